// What the assembler prints on the console, chosen with --msg. The listing
// file receives every report whatever the level.
#pragma once
#include <string>

// The kinds of console output.
enum class Console {
  Progress,  // the logo, the pass lines, the summary, the SHELLEXEC command line
  Display,   // DISPLAY texts
  Warning,   // warnings
  Error,     // errors that let the run go on
  Fatal,     // errors that end the run
};

// The --msg levels, from the most talkative.
enum class MsgLevel { All, Warnings, Errors, None };

namespace Options {
extern MsgLevel Messages;
// --msg=all|war|err|none; false for any other value.
bool SetMsgLevel(const std::string& value);
}  // namespace Options

// True when output of this kind reaches the console at the chosen level.
bool ConsoleShows(Console kind);
