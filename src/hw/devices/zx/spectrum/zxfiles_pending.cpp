// Snapshot, tape, disk-image and Hobeta directives. PROVISIONAL stubs until
// the ZX Spectrum file writers are built.
#include "modes/directives.h"

void dirSAVEHOB() {}
void dirSAVETRD() {}
void dirEMPTYTRD() {}
void dirINCHOB() {}
void dirINCTRD() {}
