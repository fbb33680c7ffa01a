// The report totals as the sources read them: predefined defines that every
// report overwrites with the running total.
#pragma once

// _ERRORS and __ERRORS__ become count, in decimal.
void SetErrorCountDefines(int count);
// _WARNINGS and __WARNINGS__ become count, in decimal.
void SetWarningCountDefines(int count);
