// Source rewriting of the alternative dialect.
#pragma once

extern bool insideKelvoStyleMacroDefinition;

void ReformatKelvoStyleMacro(char* line);
void ReplaceAtToUnderscore(char* text);
void ConvertKelvoStyleLocalLabels(char* text);
