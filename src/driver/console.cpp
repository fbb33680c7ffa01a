// The --msg levels: which kinds of output each one lets through.
#include "driver/console.h"

namespace Options {
MsgLevel Messages = MsgLevel::All;  // --msg; all until the option says otherwise
}

namespace {

struct LevelRow {
  const char* name;  // the value of --msg, compared exactly
  MsgLevel level;
  bool shows[5];  // Progress, Display, Warning, Error, Fatal
};

// clang-format off
constexpr LevelRow Levels[] = {
    {"all",  MsgLevel::All,      {true,  true,  true,  true,  true}},
    {"war",  MsgLevel::Warnings, {false, true,  true,  true,  true}},
    {"err",  MsgLevel::Errors,   {false, true,  false, true,  true}},
    {"none", MsgLevel::None,     {false, false, false, false, true}},  // fatal errors only
};
// clang-format on
static_assert(Levels[(int)MsgLevel::None].level == MsgLevel::None, "rows in the order of MsgLevel");

}  // namespace

bool Options::SetMsgLevel(const std::string& value) {
  for (const LevelRow& row : Levels) {
    if (value != row.name) continue;
    Messages = row.level;
    return true;
  }
  return false;
}

bool ConsoleShows(Console kind) { return Levels[(int)Options::Messages].shows[(int)kind]; }
