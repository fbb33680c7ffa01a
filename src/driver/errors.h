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
extern char ErrorLine[4096];
extern int PreviousErrorLine;
extern bool IsSkipErrors;

// Reports an error; a fatal one does not return.
void Error(const char* message, const char* bad, EStatus status = EStatus::FromPass2, int exitStatus = 2);
// Reports a warning.
void Warning(const char* message, const char* bad, EStatus status = EStatus::FromPass2);

// Writes a finished report to the listing (when open) and, when the --msg
// level shows its kind, to standard error.
void WriteReport(const char* text, Console kind = Console::Error);
