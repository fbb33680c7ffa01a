// The command line as a whole: options wherever they stand, the source file
// names, "--", and what the options leave to be done once all are read.
#pragma once
#include <string>

namespace Options {
extern bool IsVersion;         // --version: show the logo line and stop
extern bool IsDefaultListing;  // --lst without a name: named after the first source

bool SetListing(const std::string& name);            // --lst[=name]
bool NoteSourceLevelDebug(const std::string& name);  // --sld[=name]
bool SetSyntax(const std::string& letters);          // --syntax=LETTERS
}  // namespace Options

// Reads every argument: the leading options as GetOptions does, then the
// arguments that name an option wherever they stand; any other argument is a
// source file name, and after "--" every one. Returns 0, or the exit status
// after a message: -3 for a refused option, -2 for a refused file name.
int ReadCommandLine(int argc, const char** argv);

// The listing of --lst without a name: the source's name with its extension
// replaced by ".lst" (".lst" added when that would be the source itself).
std::string DefaultListingName(const std::string& source);

// Reports, before pass 1, the warnings that the options left.
void ReportOptionWarnings();
