// Error and warning reporting.
#include "driver/errors.h"

#include <cstdio>
#include <cstring>

#include "driver/count_defines.h"
#include "driver/driver.h"
#include "io/listing.h"
#include "io/reader.h"

int ErrorCount = 0;          // errors over all passes, never reset
int WarningCount = 0;        // warnings over all passes, never reset
char ErrorLine[4096];        // text of the last report
int PreviousErrorLine = -1;  // CurrentLocalLine of the last reported error
bool IsSkipErrors = false;   // the last reported error suppresses the rest of its line

namespace {

// True when an error of this class is not shown now.
bool ErrorDropped(EStatus status) {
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

}  // namespace

void WriteReport(const char* text, Console kind) {
  if (FP_ListingFile) fputs(text, FP_ListingFile);
  if (ConsoleShows(kind)) fputs(text, stderr);
}

void Error(const char* message, const char* bad, EStatus status, int exitStatus) {
  if (ErrorDropped(status)) return;
  IsSkipErrors = status == EStatus::FromPass2SkipLine;
  PreviousErrorLine = CurrentLocalLine;
  ++ErrorCount;
  SetErrorCountDefines(ErrorCount);
  BuildReport("error", message, bad);
  WriteReport(ErrorLine, status == EStatus::Fatal ? Console::Fatal : Console::Error);
  if (status == EStatus::Fatal) ExitASM(exitStatus);
}

void Warning(const char* message, const char* bad, EStatus status) {
  if (status == EStatus::FirstPass && pass != 1) return;
  if (status == EStatus::FromPass2 && pass == 1) return;
  ++WarningCount;
  SetWarningCountDefines(WarningCount);
  BuildReport("warning", message, bad);
  WriteReport(ErrorLine, Console::Warning);
}
