// Inclusion, export and the miscellaneous directives. PROVISIONAL: INCLUDE only.
#include "io/listing.h"
#include "io/reader.h"
#include "modes/directives.h"
#include "parser/lexer.h"

// INCLUDE file
void dirINCLUDE() {
  bool currentDirFirst = true;
  char* name = GetFileName(lp, currentDirFirst);
  CodeGen::ListFile();
  IncludeFile(name, currentDirFirst);
  donotlist = true;
  delete[] name;
}

void dirEXPORT() {}
void dirASSERT() {}
void dirDEFINE() {}
void dirDISPLAY() {}
void dirSHELLEXEC() {}
void dirENCODING() {}
void dirLABELSLIST() {}
void dirDEFARRAY() {}
void dirUNDEFINE() {}
