// Macro headers with the macro's name in the label column.
#pragma once

// When the substituted line at text is "name: MACRO params" or
// "name MACRO params", rewrites it in place into the statement
// "MACRO name params" and returns true; the line then defines the macro and
// no label. Any other line is left as it is. columnEnd is where the label
// column ends: the first blank, ':' or '=' (or the end) of the text.
bool RewriteLabelColumnMacro(char* text, char* columnEnd);
