// Source rewriting of the alternative dialect. PROVISIONAL stubs.
#include "modes/kelvo/rewrite.h"

bool insideKelvoStyleMacroDefinition = false;  // a dialect-style macro header was rewritten

void ReformatKelvoStyleMacro(char*) {}
void ReplaceAtToUnderscore(char*) {}
void ConvertKelvoStyleLocalLabels(char*) {}
