// Script directives (LUA ... ENDLUA, INCLUDELUA), how script text is
// collected and run, how script errors are reported, and the host services
// the scripting interface calls.
#include "lua/script.h"

#include <spawn.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "codegen/codegen.h"
#include "driver/count_defines.h"
#include "driver/driver.h"
#include "driver/errors.h"
#include "driver/messages.h"
#include "driver/options.h"
#include "driver/safe_mode.h"
#include "hw/devices/zx/spectrum/device.h"
#include "io/listing.h"
#include "io/output_guard.h"
#include "io/reader.h"
#include "io/script_block.h"
#include "lua/lua.h"
#include "lua/sandbox.h"
#include "modes/registry.h"
#include "parser/expression.h"
#include "parser/lexer.h"
#include "parser/parser.h"
#include "parser/substitution.h"
#include "tables/defines.h"
#include "tables/labels.h"

extern char** environ;

int LuaLine = -1;  // line of the LUA or INCLUDELUA directive while its script runs, else -1

namespace {

// False while a block taken from a macro body runs: every line of a macro
// expansion is reported at the line of the call, the script's too.
bool ScriptLinesCount = true;

// The source line of a report from the script's line.
int ReportLine(int scriptLine) { return ScriptLinesCount ? LuaLine + scriptLine : LuaLine; }

constexpr size_t SCRIPT_LIMIT = 32759;  // text stored plus the next line may not exceed this

enum ScriptPass { NoPass = 0, Pass1 = 1, Pass2 = 2, Pass3 = 3, AllPasses = 4 };

// The pass word after LUA; NoPass (after a report) for an unknown word.
ScriptPass ReadPassWord() {
  char* word = GetID(lp);
  if (!word || !*word) return Pass3;
  static const struct {
    const char* keyword;
    ScriptPass pass;
  } words[] = {{"pass1", Pass1}, {"pass2", Pass2}, {"pass3", Pass3}, {"allpass", AllPasses}};
  for (const auto& w : words) {
    char* p = word;
    if (cmphstr(p, w.keyword)) return w.pass;
  }
  Error("[LUA] Syntax error", word, EStatus::FromPass2);
  return NoPass;
}

bool RunsNow(ScriptPass when) { return when == AllPasses || (when != NoPass && when == pass); }

// Ends a report with a line end, also when the text runs to the end of the
// buffer or has line ends only inside it, so that the next report starts on
// a line of its own.
void EndLine(char* text, size_t size) {
  size_t len = strlen(text);
  if (len && text[len - 1] == '\n') return;
  if (len >= size - 1) len = size - 2;
  text[len] = '\n';
  text[len + 1] = '\0';
}

void AppendScriptLine(std::string& text, const char* from, size_t length) {
  if (text.size() + length > SCRIPT_LIMIT)
    Error("[LUA] Maximum size of Lua script is 32768 bytes", nullptr, EStatus::Fatal, -1);
  text.append(from, length);
  text.push_back('\n');
}

const char* RunningChunk = nullptr;  // source name of the chunk being called ("script", "@path"), else null
int ChunkLine = -1;                  // line of that chunk active when its call failed, -1 when unknown
char ChunkPosition[LUA_IDSIZE];      // how the interpreter names that chunk in error positions

// Message handler of a chunk call: notes the innermost line of the chunk
// itself on the call stack. An error raised in other code (the bit and hex
// helpers, a function of an included file) carries that code's position, and
// the report names the script line that made the failing call instead.
int NoteChunkLine(lua_State* L) {
  lua_Debug ar;
  for (int level = 0; lua_getstack(L, level, &ar); ++level) {
    if (!RunningChunk || !lua_getinfo(L, "Sl", &ar) || ar.currentline <= 0 || strcmp(ar.source, RunningChunk) != 0)
      continue;
    ChunkLine = ar.currentline;
    snprintf(ChunkPosition, sizeof ChunkPosition, "%s", ar.short_src);
    break;
  }
  return 1;
}

// Calls the chunk on top of the stack, named source, in protected mode; a
// failure is reported. A script may run another one (a line it assembles can
// be INCLUDELUA), so the caller's chunk is restored afterwards.
void CallChunk(const char* source) {
  const char* outer = RunningChunk;
  RunningChunk = source;
  ChunkLine = -1;
  lua_pushcfunction(LUA, NoteChunkLine);
  lua_insert(LUA, -2);
  const int status = lua_pcall(LUA, 0, 0, -2);
  if (status) _lua_showerror();
  lua_pop(LUA, 1);  // the message handler
  // What a script that ran out of memory built is garbage now; collected at
  // once, so that the next script starts with the memory free again.
  if (status == LUA_ERRMEM) lua_gc(LUA, LUA_GCCOLLECT, 0);
  RunningChunk = outer;
  ChunkLine = -1;
}

void RunChunk(const std::string& text, int line, bool linesCount) {
  const int outer = LuaLine;  // -1 unless a script runs this block
  const bool outerCount = ScriptLinesCount;
  LuaLine = line;
  ScriptLinesCount = linesCount;
  lua::Start();
  if (luaL_loadbuffer(LUA, text.data(), text.size(), "script")) _lua_showerror();
  else CallChunk("script");
  LuaLine = outer;
  ScriptLinesCount = outerCount;
}

// Writes a script report in the form "file(line): kind: text[: fragment]".
void ScriptReport(const char* kind, int scriptLine, const char* message, const char* fragment) {
  int n = snprintf(ErrorLine, sizeof ErrorLine, "%s(%i): %s: %s", filename, ReportLine(scriptLine), kind, message);
  size_t len = n < 0 ? 0 : (size_t)n >= sizeof ErrorLine ? sizeof ErrorLine - 1 : (size_t)n;
  if (fragment) snprintf(ErrorLine + len, sizeof ErrorLine - len, ": %s", fragment);
  EndLine(ErrorLine, sizeof ErrorLine);
  // A script's error report ends the run (ErrorFromLua), so it is shown as fatal.
  WriteReport(ErrorLine, strcmp(kind, "warning") ? Console::Fatal : Console::Warning);
}

void CountError() {
  ++ErrorCount;
  SetErrorCountDefines(ErrorCount);
}

// The line of the Lua function that called into the assembler.
int CallerLine() {
  lua_Debug ar;
  if (!lua_getstack(LUA, 1, &ar) || !lua_getinfo(LUA, "l", &ar)) return 0;
  return ar.currentline > 0 ? ar.currentline : 0;
}

// Copies a script's text into the line buffer and assembles it there.
void ParseScriptLine(const char* text, bool parseLabel) {
  if (strlen(text) >= LINEMAX - 1) Error(msg::LineTooLong, nullptr, EStatus::Fatal, 2);
  std::unique_ptr<char[]> saved(new (std::nothrow) char[LINEMAX]);
  if (!saved) Error(msg::NoEnoughMemory, nullptr, EStatus::Fatal, -1);
  memcpy(saved.get(), line, LINEMAX);
  strcpy(line, text);
  Parse::LineSafe(parseLabel);
  memcpy(line, saved.get(), LINEMAX);
}

}  // namespace

void _lua_showerror() {
  const char* message = lua_tostring(LUA, -1);
  if (!message) message = "(error object is not a string)";
  // The interpreter writes "chunk:line: text". The line counts when the
  // chunk is the one that was called (or no call was traced, as for a load
  // error); otherwise the traced line of the called chunk is reported, and
  // without either the directive's line.
  int scriptLine = ChunkLine > 0 ? ChunkLine : 0;
  const char* text = message;
  for (const char* p = strchr(message, ':'); p; p = strchr(p + 1, ':')) {
    const char* digits = p + 1;
    const char* q = digits;
    while (isdigit((unsigned char)*q)) ++q;
    if (q > digits && *q == ':') {
      const size_t nameLength = (size_t)(p - message);
      if (ChunkLine < 0 || (strlen(ChunkPosition) == nameLength && !strncmp(message, ChunkPosition, nameLength)))
        scriptLine = atoi(digits);
      text = q + 1;
      break;
    }
  }
  snprintf(ErrorLine, sizeof ErrorLine, "%s(%i): error: [LUA]%s", filename, ReportLine(scriptLine), text);
  EndLine(ErrorLine, sizeof ErrorLine);
  WriteReport(ErrorLine);
  PreviousErrorLine = ReportLine(scriptLine);
  CountError();
  lua_pop(LUA, 1);
}

void ErrorFromLua(const char* message, const char* fragment) {
  CountError();
  ScriptReport("error", CallerLine(), message, fragment);
  ExitASM(1);
}

void WarningFromLua(const char* message, const char* fragment) {
  ++WarningCount;
  SetWarningCountDefines(WarningCount);
  ScriptReport("warning", CallerLine(), message, fragment);
}

uint32_t LuaCalculate(const char* text) {
  std::string copy(text);
  char* p = &copy[0];
  aint value;
  return Parse::Expression(p, value) ? (uint32_t)value : 0;
}

void LuaParseLine(const char* text) { ParseScriptLine(text, true); }
void LuaParseCode(const char* text) { ParseScriptLine(text, false); }

bool LuaSetPage(aint page) {
  if (!DeviceID || !CheckDeviceIndex(page, Device->PagesCount, "dv.set_page: negative page number are not allowed",
                                     "dv.set_page: page number must be in range 0..%lu"))
    return false;
  Slot->Page = Device->GetPage(page);
  CodeGen::CheckPage();
  return true;
}

bool LuaSetSlot(aint slot) {
  if (!DeviceID || !CheckDeviceIndex(slot, Device->SlotsCount, "dv.set_slot: negative slot number are not allowed",
                                     "dv.set_slot: slot number must be in range 0..%lu"))
    return false;
  Slot = Device->GetSlot(slot);
  Device->CurrentSlot = Slot->Number;
  CodeGen::CheckPage();
  return true;
}

// The command line of a script is the job: it runs through the shell,
// without waiting for it.
void LuaShellExec(const char* command) {
  if (Options::IsSafeMode) Error("dv.shellexec: not allowed with --safe", command, EStatus::Fatal, SAFE_MODE_EXIT);
  const char* argv[] = {"/bin/sh", "-c", command, nullptr};
  pid_t pid;
  posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char* const*>(argv), environ);
}

bool LuaGetLabel(const char* name, aint& value) { return LabelTable.GetValue(name, value); }

// LUA [pass1 | pass2 | pass3 | allpass] ... ENDLUA
// Met while a macro or repeat body is replayed, the block is the body's
// lines up to ENDLUA, and the replay goes on after them; inside a macro
// expansion its reports name the line of the call.
void dirLUA() {
  const ScriptPass when = ReadPassWord();
  const int startLine = CurrentLocalLine;
  CodeGen::ListFile();
  const bool runs = RunsNow(when);
  std::string text;
  bool closed = false;
  while (ReadScriptLine()) {
    char* end = FindScriptEnd(line);
    if (!end) {
      if (runs) AppendScriptLine(text, line, strlen(line));
      CodeGen::ListFileSkip(line);
      continue;
    }
    if (runs) AppendScriptLine(text, line, (size_t)(end - line));
    char* rest = *end == '.' ? end + 1 : end;
    cmphstr(rest, "endlua");
    lp = ReplaceDefine(rest);
    closed = true;
    break;
  }
  if (!closed) {
    Error("[LUA] Unexpected end of lua script", nullptr, EStatus::FromPass3);
    lp = line + strlen(line);
  }
  if (runs) RunChunk(text, startLine, !macrolabp);
}

// ENDLUA outside a block
void dirENDLUA() { Error("[ENDLUA] End of lua script without script", nullptr, EStatus::FromPass2); }

// INCLUDELUA file: runs a script file in pass 1.
void dirINCLUDELUA() {
  bool currentDirFirst = true;
  std::unique_ptr<char[]> name(GetFileName(lp, currentDirFirst));
  if (pass != 1) return;
  std::unique_ptr<char[]> path(GetPath(name.get(), currentDirFirst));
  // A file found nowhere has an empty path: the report names it as written.
  if (!FileExists(path.get()))
    return Error("[INCLUDELUA] File doesn't exist", *path.get() ? path.get() : name.get(), EStatus::FirstPass);
  const int outer = LuaLine;  // -1 unless a script runs this directive
  const bool outerCount = ScriptLinesCount;
  LuaLine = CurrentLocalLine;
  ScriptLinesCount = true;
  NoteSourceFile(path.get(), name.get());
  const std::string source = std::string("@") + path.get();
  CheckFileAccess(path.get());
  lua::Start();
  if (lua::LoadScriptFile(LUA, path.get())) _lua_showerror();
  else CallChunk(source.c_str());
  LuaLine = outer;
  ScriptLinesCount = outerCount;
}

namespace lua {

namespace {
const DirectiveRow ScriptDirectives[] = {
    {"lua", dirLUA},
    {"endlua", dirENDLUA},
    {"includelua", dirINCLUDELUA},
};
}  // namespace

void InsertDirectives() { RegisterDirectives(DirectivesTable, ScriptDirectives, true); }

}  // namespace lua
