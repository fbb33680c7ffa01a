// Error and warning reporting with per-pass classes.
#pragma once
#include "driver/console.h"
#include "driver/types.h"

// The class of a report: decides in which passes it is shown.
enum class EStatus {
  EveryPass = 0,
  FirstPass = 1,
  FromPass2 = 2,
  FromPass3 = 3,
  Fatal = 4,
  FromPass3OncePerLine = 5,
  FromPass2SkipLine = 6,
};

extern int ErrorCount;
extern int WarningCount;
extern int MaxErrors;
extern char ErrorLine[4096];
extern int PreviousErrorLine;
extern bool IsSkipErrors;

// True when an error of this class is shown now; Error drops the others
// without a trace, so a caller may spare itself building their text.
bool ErrorShown(EStatus status);
// Reports an error; a fatal one does not return.
void Error(const char* message, const char* bad, EStatus status = EStatus::FromPass2, int exitStatus = 2);
// Reports an error at line `localLine` of `file` instead of the line being
// assembled (a block left open, at the line that opened it); the position of
// the line being assembled is kept.
void ErrorAt(const char* file, int localLine, const char* message, EStatus status, int exitStatus = 2);
// Reports a warning.
void Warning(const char* message, const char* bad, EStatus status = EStatus::FromPass2);

// What the reports need from the program around them, installed by the
// driver at start-up: the number of the pass being run, which decides where a
// report is shown and in which form, and the fatal stop, which ends the
// process. Until then reports take the form of the time before pass 1, and a
// fatal one ends the process at once.
void InstallReportHooks(const int* passNumber, void (*fatalStop)(int exitStatus));

// Writes a finished report to the listing (when open) and, when the --msg
// level shows its kind, to standard error.
void WriteReport(const char* text, Console kind = Console::Error);
