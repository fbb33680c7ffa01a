// Reading the whole command line, and the options whose work waits until all
// arguments are read: the default listing name and the option warnings.
#include "driver/command_line.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "driver/driver.h"
#include "driver/errors.h"
#include "driver/options.h"
#include "hw/cpu/syntax.h"

namespace Options {
bool IsVersion = false;         // --version
bool IsDefaultListing = false;  // --lst without "=": ListingFName follows the first source
}  // namespace Options

namespace {

std::vector<std::string> OptionWarnings;  // reported before pass 1, in the order of the options

void NoteUnsupportedLetter(const char* warning) { OptionWarnings.push_back(warning); }

// Copies one source file name into SourceFNames; false after a message.
bool AddSourceName(const char* name) {
  if (SourceFNamesCount >= MAX_SOURCE_FILES) {
    fprintf(stderr, "Too many source files (at most %d)\n", MAX_SOURCE_FILES);
    return false;
  }
  if (strlen(name) >= sizeof SourceFNames[0]) {
    fprintf(stderr, "Source file name too long: %s\n", name);
    return false;
  }
  strcpy(SourceFNames[SourceFNamesCount++], name);
  return true;
}

}  // namespace

bool Options::SetListing(const std::string& name) {
  IsDefaultListing = name.empty();
  ListingFName = name;
  return true;
}

bool Options::NoteSourceLevelDebug(const std::string&) {
  // No such file is written; the build goes on with one warning, however
  // often the option is given.
  static const std::string text = "Source-level debug file not written: --sld";
  if (std::find(OptionWarnings.begin(), OptionWarnings.end(), text) == OptionWarnings.end())
    OptionWarnings.push_back(text);
  return true;
}

bool Options::SetSyntax(const std::string& letters) {
  hw::cpu::syntax::Apply(letters, hw::cpu::syntax::CommandLine, NoteUnsupportedLetter);
  return true;
}

int ReadCommandLine(int argc, const char** argv) {
  int i = 1;
  if (!Options::GetOptions(argv, i)) return -3;
  bool optionsEnded = false;  // after "--" every argument is a file name
  for (; i < argc; ++i) {
    const char* argument = argv[i];
    if (!optionsEnded && !strcmp(argument, "--")) {
      optionsEnded = true;
    } else if (!optionsEnded && Options::IsOptionName(argument)) {
      if (!Options::ApplyArgument(argument)) return -3;
    } else if (!AddSourceName(argument)) {
      return -2;
    }
  }
  if (Options::IsDefaultListing && SourceFNamesCount) Options::ListingFName = DefaultListingName(SourceFNames[0]);
  return 0;
}

std::string DefaultListingName(const std::string& source) {
  size_t nameStart = source.rfind('/');
  nameStart = nameStart == std::string::npos ? 0 : nameStart + 1;
  size_t dot = source.rfind('.');
  // A dot that begins the name (".hidden") starts no extension.
  std::string stem = dot != std::string::npos && dot > nameStart ? source.substr(0, dot) : source;
  std::string name = stem + ".lst";
  return name == source ? source + ".lst" : name;
}

void ReportOptionWarnings() {
  for (const std::string& text : OptionWarnings) Warning(text.c_str(), nullptr, EStatus::EveryPass);
  OptionWarnings.clear();
}
