// Repetition blocks: DUP opens a block, the line parser records the lines
// that follow into it, and the matching EDUP replays them.
#include "modes/tarvex/repeat.h"

#include <cstdio>
#include <cstring>

#include "driver/driver.h"
#include "driver/errors.h"
#include "driver/limits.h"
#include "driver/messages.h"
#include "io/listing.h"
#include "io/reader.h"
#include "io/script_block.h"
#include "modes/directives.h"
#include "modes/kelvo/rewrite.h"
#include "parser/expression.h"
#include "parser/lexer.h"
#include "parser/parser.h"
#include "parser/substitution.h"
#include "tables/defines.h"
#include "tables/labels.h"
#include "tables/macros.h"

std::deque<SRepeatStack> RepeatStack;  // open repetition blocks, survives passes

namespace {

size_t closingWordOffset = 0;  // where the block word starts in the line being recorded
bool blockReplayed = false;    // the recorded line closed a block and replayed it

bool TopIsRecording() { return !RepeatStack.empty() && !RepeatStack.back().replaying; }

// Reports a block that was never closed at its DUP line.
void ReportNotClosed(const SRepeatStack& block, EStatus status) {
  ErrorAt(block.fileName.c_str(), block.localLine, msg::RepeatNotClosed, status);
}

// A block that records across a pass start was never closed: the rest of
// the sources went into it, so nothing could be assembled.
void CheckBlockOpenedThisPass(const SRepeatStack& block) {
  if (block.openPass != pass) ReportNotClosed(block, EStatus::Fatal);
}

// "##n" rounds the MAP counter up to a multiple of n (4 when n is missing);
// applied while recording too, as the parser would.
void AlignMap(char* p) {
  synerr = false;
  aint n;
  aint mask = Parse::Expression(p, n) ? WrapSub(n, 1) : 3;
  synerr = true;
  AddressOfMAP = WrapAdd(AddressOfMAP, WrapNeg(AddressOfMAP) & mask);
}

// A recorded line as its replay will read it: defines and macro arguments
// replaced, comments dropped. What acts on a line while it is recorded (the
// count of a nested DUP, "##") reads it through here, since taken raw such a
// name would be looked up as a label, reported as missing in pass 3 and read
// as 0. The block-comment state belongs to the lines around and is kept.
char* AsReplayed(char* text) {
  const int savedComlin = comlin, savedComnxtlin = comnxtlin, savedSteps = replacedefineteller;
  comlin = comnxtlin = replacedefineteller = 0;
  char* replayed = ReplaceDefine(text);
  comlin = savedComlin;
  comnxtlin = savedComnxtlin;
  replacedefineteller = savedSteps;
  return replayed;
}

// Nodes from `from` up to, not including, `to` (the list end when absent).
int Distance(const CStringsList* from, const CStringsList* to) {
  int n = 0;
  for (; from && from != to; from = from->next) ++n;
  return n;
}

// Blocks opened by the body of a replay and not closed in it have recorded
// the rest of that body; they are dropped with the replay.
void DiscardBlocksAbove(size_t index) {
  if (RepeatStack.size() <= index + 1) return;
  ReportNotClosed(RepeatStack[index + 1], EStatus::FromPass2);
  while (RepeatStack.size() > index + 1) {
    delete RepeatStack.back().first;
    RepeatStack.pop_back();
  }
}

// One run over the body. The reader takes its lines from the body while it
// runs, so that conditionals inside it read the body, not the source file;
// lines they consume advance the line numbers as if they had been replayed.
// An END in the body ends the replay.
void ReplayOnce(const SRepeatStack& block) {
  CurrentGlobalLine = block.globalLine;
  CurrentLocalLine = block.localLine;
  lijstp = block.first;
  while (lijstp && IsRunning) {
    CStringsList* node = lijstp;
    CopyCut(line, LINEMAX, node->string);
    lijstp = node->next;
    CountReplayedLine(node->string);
    Parse::LineSafe(true);
    int advance = 1 + Distance(node->next, lijstp);
    CurrentLocalLine += advance;
    CurrentGlobalLine += advance;
    CompiledCurrentLine += advance;
  }
}

// Replays the top block `count` times and removes it from the stack.
void ReplayTopBlock() {
  size_t index = RepeatStack.size() - 1;
  SRepeatStack& block = RepeatStack[index];
  block.replaying = true;
  // The closing word is never replayed: its line keeps what precedes it.
  size_t kept = strlen(block.last->string);
  block.last->string[closingWordOffset < kept ? closingWordOffset : kept] = 0;
  if (ReplayDepth >= MAX_REPLAY_DEPTH) Error(msg::ReplaysNestedTooDeep, nullptr, EStatus::Fatal, 2);

  char savedLine[LINEMAX];
  CopyCut(savedLine, sizeof savedLine, line);
  int savedLocalLine = CurrentLocalLine, savedGlobalLine = CurrentGlobalLine;
  bool savedListmacro = listmacro, savedLijst = lijst;
  CStringsList* savedLijstp = lijstp;
  listmacro = lijst = true;
  ++ReplayDepth;
  // Elements of a deque keep their address while blocks above are pushed
  // and popped, so `block` stays valid through nested replays.
  while (block.count > 0 && IsRunning) {
    --block.count;
    ReplayOnce(block);
  }
  --ReplayDepth;
  CurrentLocalLine = savedLocalLine;
  CurrentGlobalLine = savedGlobalLine;
  DiscardBlocksAbove(index);
  delete block.first;
  RepeatStack.pop_back();
  lijst = savedLijst;
  lijstp = savedLijstp;
  listmacro = savedListmacro;
  CopyCut(line, LINEMAX, savedLine);
  CodeGen::ListFile();
  blockReplayed = true;
}

// After a LUA line the block records the script's lines whole, up to the
// one with ENDLUA, without looking for block words in them: the script
// directive takes them from the body when it is replayed.
void RecordScriptLines(SRepeatStack& top) {
  while (ReadScriptLine()) {
    top.last->next = new CStringsList(line);
    top.last = top.last->next;
    top.lineStart = line;
    CodeGen::ListFileSkip(line);
    if (FindScriptEnd(line)) return;
  }
}

}  // namespace

bool RecordRepeatLine() {
  if (!TopIsRecording()) return false;
  SRepeatStack& top = RepeatStack.back();
  lp = line;
  top.last->next = new CStringsList(line);
  top.last = top.last->next;
  top.lineStart = line;
  ParseDirective_REPT();
  return true;
}

// A line recorded into the top block: only DUP, REPT, EDUP, ENDR and ENDM
// as its first word act (a word after a label is not seen).
void ParseDirective_REPT() {
  if (RepeatStack.empty()) return;
  CheckBlockOpenedThisPass(RepeatStack.back());
  char* start = lp;
  SkipBlanks(lp);
  blockReplayed = false;
  if (lp[0] == '#' && lp[1] == '#') {
    AlignMap(AsReplayed(lp + 2));
  } else {
    char* wordStart = lp;
    char* word = getinstr(lp);
    closingWordOffset = (size_t)(wordStart - start);
    if (word) DirectivesTable_dup.zoek(word);
  }
  if (blockReplayed) return;
  CodeGen::ListFileSkip(line);
  if (IsScriptStart(line)) RecordScriptLines(RepeatStack.back());
}

// DUP count
void dirDUP() {
  IsLabelNotFound = 0;
  aint count;
  if (TopIsRecording()) {
    // A DUP inside the body being recorded: only its EDUP must be matched.
    char* replayed = AsReplayed(lp);
    if (Parse::Expression(replayed, count))
      ++RepeatStack.back().nestLevel;
    else
      Error(msg::DupSyntaxError, nullptr, EStatus::FromPass3OncePerLine);
    return;
  }
  if (!Parse::Expression(lp, count)) {
    Error(msg::DupSyntaxError, nullptr, EStatus::FromPass3OncePerLine);
    return;
  }
  if (IsLabelNotFound) Warning("[DUP/REPT] Forward reference", nullptr, EStatus::EveryPass);
  if (count <= 0) {
    Error("[DUP/REPT] Illegal repeat value", nullptr, EStatus::FromPass3OncePerLine);
    return;
  }
  insideKelvoStyleMacroDefinition = false;
  CStringsList* first = new CStringsList(lp);
  RepeatStack.push_back(
      SRepeatStack{count, CurrentGlobalLine, CurrentLocalLine, first, first, false, 0, lp, pass, filename});
}

// EDUP (also ENDR, and ENDM while a block is open)
void dirEDUP() {
  // A block that is replaying has no EDUP left to meet: such a word comes
  // from a body line whose own DUP opened nothing.
  if (!TopIsRecording()) {
    Error(msg::EndRepeatWithoutRepeat, nullptr, EStatus::FromPass2);
    return;
  }
  SRepeatStack& top = RepeatStack.back();
  if (top.nestLevel > 0) {
    --top.nestLevel;
    return;
  }
  ReplayTopBlock();
}
