// Error and warning reporting.
#include "driver/errors.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "driver/count_defines.h"
#include "driver/messages.h"
#include "io/listing.h"
#include "io/reader.h"

int ErrorCount = 0;          // errors over all passes, never reset
int WarningCount = 0;        // warnings over all passes, never reset
char ErrorLine[4096];        // text of the last report
int PreviousErrorLine = -1;  // CurrentLocalLine of the last reported error
bool IsSkipErrors = false;   // the last reported error suppresses the rest of its line
int MaxErrors = 1000;        // --max-errors: errors before the run stops, 0 for no limit

namespace {

const int beforePasses = 0;
const int* reportPass = &beforePasses;  // the driver's pass number, once installed
void (*stopProgram)(int) = nullptr;     // the driver's fatal stop, once installed

// True when an error of this class is not shown now.
bool ErrorDropped(EStatus status) {
  const int pass = *reportPass;
  if (IsSkipErrors && PreviousErrorLine == CurrentLocalLine && status != EStatus::Fatal) return true;
  switch (status) {
    case EStatus::FromPass3OncePerLine:
      return PreviousErrorLine == CurrentLocalLine || pass < 3;
    case EStatus::FirstPass:
      return pass != 1;
    case EStatus::FromPass3:
      return pass < 3;
    case EStatus::FromPass2:
    case EStatus::FromPass2SkipLine:
      return pass == 1;
    default:
      return false;
  }
}

// Builds "file(line):: kind: message[: bad]\n" (short form after pass 3, and
// before pass 1, where reports about the command line have no place) into
// ErrorLine. Texts longer than the buffer are cut, keeping the final line end.
void BuildReport(const char* kind, const char* message, const char* bad) {
  const int pass = *reportPass;
  const size_t cap = sizeof ErrorLine;
  int n = pass >= 1 && pass <= 3
              ? snprintf(ErrorLine, cap, "%s(%lu):: %s: %s", filename, (unsigned long)CurrentLocalLine, kind, message)
              : snprintf(ErrorLine, cap, "%s: %s", kind, message);
  size_t len = n < 0 ? 0 : (size_t)n >= cap ? cap - 1 : (size_t)n;
  if (bad) {
    n = snprintf(ErrorLine + len, cap - len, ": %s", bad);
    len = n < 0 ? len : len + (size_t)n >= cap ? cap - 1 : len + (size_t)n;
  }
  if (!strchr(ErrorLine, '\n')) {
    if (len >= cap - 1) len = cap - 2;
    ErrorLine[len] = '\n';
    ErrorLine[len + 1] = 0;
  }
}

[[noreturn]] void StopProgram(int exitStatus) {
  if (stopProgram) stopProgram(exitStatus);
  exit(exitStatus);
}

// A flood of warnings (one faulty line repeated a million times) would take
// longer to print than to assemble: past the limit they are only counted.
bool WarningShown() {
  if (!MaxErrors || WarningCount <= MaxErrors) return true;
  if (WarningCount == MaxErrors + 1) {
    BuildReport("warning", msg::TooManyWarnings, nullptr);
    WriteReport(ErrorLine, Console::Warning);
  }
  return false;
}

}  // namespace

void InstallReportHooks(const int* passNumber, void (*fatalStop)(int exitStatus)) {
  reportPass = passNumber ? passNumber : &beforePasses;
  stopProgram = fatalStop;
}

void WriteReport(const char* text, Console kind) {
  if (FP_ListingFile) fputs(text, FP_ListingFile);
  if (ConsoleShows(kind)) fputs(text, stderr);
}

bool ErrorShown(EStatus status) { return !ErrorDropped(status); }

void Error(const char* message, const char* bad, EStatus status, int exitStatus) {
  if (ErrorDropped(status)) return;
  IsSkipErrors = status == EStatus::FromPass2SkipLine;
  PreviousErrorLine = CurrentLocalLine;
  ++ErrorCount;
  // A fatal report allocates nothing, so that it can also tell of exhausted
  // memory; no line is assembled after it that could read the count.
  if (status != EStatus::Fatal) SetErrorCountDefines(ErrorCount);
  BuildReport("error", message, bad);
  WriteReport(ErrorLine, status == EStatus::Fatal ? Console::Fatal : Console::Error);
  if (status == EStatus::Fatal) StopProgram(exitStatus);
  if (MaxErrors && ErrorCount >= MaxErrors) Error(msg::TooManyErrors, nullptr, EStatus::Fatal, 2);
}

void ErrorAt(const char* file, int localLine, const char* message, EStatus status, int exitStatus) {
  char savedName[LINEMAX];
  CopyCut(savedName, sizeof savedName, filename);
  const int savedLine = CurrentLocalLine;
  CopyCut(filename, sizeof filename, file);
  CurrentLocalLine = localLine;
  Error(message, nullptr, status, exitStatus);
  CopyCut(filename, sizeof filename, savedName);
  CurrentLocalLine = savedLine;
}

void Warning(const char* message, const char* bad, EStatus status) {
  const int pass = *reportPass;
  if (status == EStatus::FirstPass && pass != 1) return;
  if (status == EStatus::FromPass2 && pass == 1) return;
  ++WarningCount;
  SetWarningCountDefines(WarningCount);
  if (!WarningShown()) return;
  BuildReport("warning", message, bad);
  WriteReport(ErrorLine, Console::Warning);
}
