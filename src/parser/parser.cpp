// Line parser: takes one logical line through substitution, the label
// definition, macro and structure instances, the directive table and the
// instruction encoder.
#include "parser/parser.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "codegen/codegen.h"
#include "driver/driver.h"
#include "driver/errors.h"
#include "driver/limits.h"
#include "driver/messages.h"
#include "driver/options.h"
#include "hw/cpu/cpu.h"
#include "io/listing.h"
#include "io/reader.h"
#include "modes/directives.h"
#include "modes/kelvo/rewrite.h"
#include "modes/tarvex/repeat.h"
#include "parser/expression.h"
#include "parser/label_macro.h"
#include "parser/lexer.h"
#include "parser/substitution.h"
#include "tables/defines.h"
#include "tables/labels.h"
#include "tables/macros.h"
#include "tables/structures.h"

char* bp = nullptr;                  // start of the current directive, set per directive
char* LastParsedLabel = nullptr;     // full name of the last EQU, field or address label; per pass
aint AddressOfMAP = 0;               // layout counter of field labels, reset each pass
CFunctionTable DirectivesTable;      // every directive of the selected dialects, filled at start-up
CFunctionTable DirectivesTable_dup;  // block words seen while a repeat block records

namespace {

// Texts of the substitution buffers saved by the nested LineSafe calls in
// progress, innermost last. Its capacity is kept, so replayed lines do not
// allocate once it has grown.
std::vector<char> savedBuffers;

char* NewText(size_t size) {
  char* text = new (std::nothrow) char[size];
  if (!text) Error(msg::NoEnoughMemory, nullptr, EStatus::Fatal, -1);
  return text;
}

// Pushes a copy of a non-empty buffer; returns its length with the end mark.
size_t SaveBuffer(const char* buffer) {
  if (!*buffer) return 0;
  size_t n = strlen(buffer) + 1;
  savedBuffers.insert(savedBuffers.end(), buffer, buffer + n);
  return n;
}

// Puts a saved text back; a buffer that was empty is left empty.
void RestoreBuffer(char* buffer, size_t at, size_t length) {
  if (length)
    memcpy(buffer, savedBuffers.data() + at, length);
  else
    buffer[0] = 0;
}

// ---------------------------------------------------------------------------
// Steps of a line

// While a repeat block records, the raw line only goes into its body.
bool RecordIntoRepeatBlock() {
  if (RepeatStack.empty() || RepeatStack.back().replaying) return false;
  SRepeatStack& block = RepeatStack.back();
  lp = line;
  CStringsList* node = new CStringsList(line);
  if (block.last)
    block.last->next = node;
  else
    block.first = node;
  block.last = node;
  block.lineStart = line;
  ParseDirective_REPT();
  return true;
}

void ConvertToDos866(char* text) {
  for (; *text; ++text)
    if ((unsigned char)*text >= 128) *text = (char)win2dos[(unsigned char)*text - 128];
}

// The first word after the label as a macro call or a structure instance.
// The line parser has passed the blanks before it.
void ExpandMacroOrStructure() {
  char* p = lp;
  bool global = *p == '@';
  char* first = p;
  if (global) SkipBlanks(++first);
  if (!MacroTable.MayStartWith(*first) && !StructureTable.MayStartWith(*first, global)) return;  // nothing could match
  if (global) ++p;
  char* name = GetID(p);
  if (!name || !*name) return;
  if (MacroTable.Emit(name, p)) {
    lp = p;  // text after the arguments is parsed as the rest of the line
    return;
  }
  if (StructureTable.Emit(name, nullptr, p, global)) lp = p;
}

// ---------------------------------------------------------------------------
// Labels

// The rest of a line whose label definition was refused is not parsed as a
// statement: it is the value of that definition.
void DropRestOfLine() { lp += strlen(lp); }

// EQU and DEFL values; an unreadable expression counts as 0.
aint LabelExpression() {
  SkipBlanks();
  char* start = lp;
  aint value;
  if (!Parse::Expression(lp, value)) {
    Error("Expression error", start, EStatus::FromPass2);
    DropRestOfLine();
    value = 0;
  }
  if (IsLabelNotFound) Warning(msg::ForwardReference, nullptr, EStatus::FirstPass);
  return value;
}

// A field label takes the MAP counter, which then grows by the size given.
aint FieldValue() {
  aint value = AddressOfMAP;
  aint size;
  synerr = false;
  if (Parse::Expression(lp, size)) AddressOfMAP = WrapAdd(AddressOfMAP, size);
  synerr = true;
  if (IsLabelNotFound) Warning(msg::ForwardReference, nullptr, EStatus::FirstPass);
  return value;
}

// "label struct-name operands" defines the label through the instance.
bool EmitLabelledStructure(const char* label) {
  if (StructureTable.IsEmpty()) return false;
  char* p = lp;
  SkipBlanks(p);
  bool global = *p == '@';
  if (global) ++p;
  char* name = GetID(p);
  if (!name || !*name || !StructureTable.Emit(name, label, p, global)) return false;
  lp = p;
  return true;
}

// Every pass records its temporary labels with their addresses in that
// pass, so that code before one that changed size after pass 1 moves it as
// it moves an ordinary label.
void DefineNumberedLabel(const char* label) {
  if (NeedEQU() || NeedDEFL() || NeedField()) {
    Error("Number labels only allowed as address labels", nullptr, EStatus::FromPass2);
    DropRestOfLine();
    return;
  }
  uint32_t number = 0;
  for (const char* c = label; isdigit((unsigned char)*c); ++c) number = number * 10 + (uint32_t)(*c - '0');
  LocalLabelTable.Insert((aint)number, CurAddress);
}

// Pass 3 compares the value settled in pass 2 with the one met now; a
// change means the code moved after the label was settled. A label that the
// earlier passes never defined (one made by a pass-3 script, say) reads as 0,
// as any unresolved reference does.
void CheckPass3Value(const CLabelTable::Key& key, aint value) {
  const char* const name = key.name;
  aint previous;
  if (!LabelTable.GetValue(key, previous)) Error(msg::LabelNotFound, name, EStatus::FromPass2);
  if (previous == value) return;
  char detail[64];
  snprintf(detail, sizeof detail, "previous value %lu not equal %lu", (unsigned long)(uint32_t)previous,
           (unsigned long)(uint32_t)value);
  Warning("Label has different value in pass 3", detail, EStatus::FromPass2);
  LabelTable.Update(key, value);
}

// The definition rules of each pass. Pass 2 re-values what pass 1 found, so
// a second definition is only reported in pass 1 (and, for DEFL over an
// ordinary label, in pass 3).
void DefineLabel(const char* name, size_t length, aint value, bool isDefl) {
  const CLabelTable::Key key = CLabelTable::KeyOf(name, length);
  if (pass == 3 && !isDefl) return CheckPass3Value(key, value);
  if (pass == 3) {
    if (!LabelTable.Insert(key, value, false, true)) Error(msg::DuplicateLabel, name, EStatus::FromPass3);
  } else if (pass == 2) {
    LabelTable.InsertOrUpdate(key, value, isDefl);
  } else if (!LabelTable.Insert(key, value, false, isDefl)) {
    Error(msg::DuplicateLabel, name, EStatus::FirstPass);
  }
}

size_t lastParsedRoom = 0;  // bytes of LastParsedLabel's buffer, 0 while there is none

// The name becomes the last parsed label, in its buffer when it fits there,
// so that most definitions do not allocate.
void SetLastParsedLabel(const char* name, size_t length) {
  ReserveText(LastParsedLabel, lastParsedRoom, length);
  CopyNameText(LastParsedLabel, name, length);
}

// The characters that end the label in the first column: the end of the
// text, a blank, ':' and '='.
struct LabelEnds {
  bool of[256];
};

constexpr LabelEnds MakeLabelEnds() {
  LabelEnds t{};
  for (int c = 0; c <= ' '; ++c) t.of[c] = true;
  t.of[(unsigned char)':'] = t.of[(unsigned char)'='] = true;
  return t;
}

constexpr LabelEnds kLabelEnds = MakeLabelEnds();

// The label column of a line, copied out of it: the text up to a blank, ':'
// or '=', cut to a line's length.
struct LabelColumn {
  char text[LINEMAX];
  size_t length;     // characters of text
  size_t nameChars;  // label characters (islabchar) the text starts with; all of them for a name
};

// Copies the label column at lp in one scan that also counts its leading
// label characters, so that neither the macro header test nor the label's
// name reads it again. Returns where the column ends in the line.
char* ScanLabelColumn(LabelColumn& column) {
  constexpr size_t room = sizeof column.text - 1;
  size_t n = 0;
  for (; n < room && islabchar(lp[n]); ++n) column.text[n] = lp[n];
  column.nameChars = n;
  for (; n < room && !kLabelEnds.of[(unsigned char)lp[n]]; ++n) column.text[n] = lp[n];
  column.text[n] = 0;
  column.length = n;
  char* end = lp + n;
  while (!kLabelEnds.of[(unsigned char)*end]) ++end;  // past a cut
  return end;
}

// Which of EQU, DEFL and FIELD may follow a label: only the one whose sign
// ('=' for DEFL, '#' for FIELD) or whose first two letters (in either case,
// after an optional '.') start the text, so that most lines, where an
// instruction follows, try none.
enum class LabelKeyword { None, Equ, Defl, Field };

LabelKeyword LabelKeywordAt(const char* p) {
  if (*p == '=') return LabelKeyword::Defl;
  if (*p == '#') return LabelKeyword::Field;
  if (*p == '.') ++p;
  const char first = *p | 0x20;
  if (first == 'e' && (p[1] | 0x20) == 'q') return LabelKeyword::Equ;
  if (first == 'd' && (p[1] | 0x20) == 'e') return LabelKeyword::Defl;
  if (first == 'f' && (p[1] | 0x20) == 'i') return LabelKeyword::Field;
  return LabelKeyword::None;
}

// The label of the first column, scanned at lp.
void DefineLabelOfLine(const LabelColumn& column) {
  const char* const label = column.text;
  lp += column.length;
  if (*lp == ':') ++lp;
  SkipBlanks();
  IsLabelNotFound = 0;
  if (isdigit((unsigned char)label[0])) return DefineNumberedLabel(label);
  aint value;
  bool isDefl = false;
  const LabelKeyword keyword = LabelKeywordAt(lp);
  if (keyword == LabelKeyword::Equ && NeedEQU()) {
    value = LabelExpression();
  } else if (keyword == LabelKeyword::Defl && NeedDEFL()) {
    value = LabelExpression();
    isDefl = true;
  } else if (keyword == LabelKeyword::Field && NeedField()) {
    value = FieldValue();
  } else {
    if (EmitLabelledStructure(label)) return;
    value = CurAddress;
  }
  size_t length;
  const char* name = ComposeLabel(label, column.nameChars, length);
  if (!name) return;
  if (isDefl) return DefineLabel(name, length, value, true);
  SetLastParsedLabel(name, length);
  DefineLabel(LastParsedLabel, length, value, false);
}

// A macro header with the name in the label column, or else the label.
// Kept out of line, so that the lines without a label, most of them, do not
// pay for the column's buffer on entering ParseLabel.
[[gnu::noinline]] void LabelColumnStatement() {
  LabelColumn column;
  if (RewriteLabelColumnMacro(lp, ScanLabelColumn(column))) return;
  DefineLabelOfLine(column);
}

// ---------------------------------------------------------------------------
// Line prefixes

// "##N" rounds the MAP counter up to a multiple of N (4 when N is missing).
void AlignMap() {
  lp += 2;
  aint n;
  synerr = false;
  bool ok = Parse::Expression(lp, n);
  synerr = true;
  aint mask = ok ? WrapSub(n, 1) : 3;
  AddressOfMAP = WrapAdd(AddressOfMAP, WrapNeg(AddressOfMAP) & mask);
}

// The count of a ".N" or ".(expr)" prefix; 0 when the word is no such
// prefix or the count is not acceptable (reported).
aint RepeatCount(const char* word) {
  aint count;
  bool ok;
  if (isdigit((unsigned char)word[1])) {
    char text[LINEMAX];
    snprintf(text, sizeof text, "%s", word + 1);
    char* p = text;
    ok = Parse::Expression(p, count);
  } else if (*lp == '(') {
    ok = Parse::Expression(lp, count);
  } else {
    return 0;
  }
  if (!ok) {
    Error(msg::SyntaxError, nullptr, EStatus::FromPass3OncePerLine);
    return 0;
  }
  if (count <= 0) {
    Error(".X must be positive integer", nullptr, EStatus::FromPass3OncePerLine);
    return 0;
  }
  return count;
}

// Runs the rest of the line count times as a statement of its own; the blank
// in front keeps it from being taken for a label.
void RepeatStatement(aint count) {
  SkipBlanks();
  size_t n = strlen(lp);
  if (n > LINEMAX - 2) n = LINEMAX - 2;
  char* statement = NewText(n + 2);
  statement[0] = ' ';
  memcpy(statement + 1, lp, n);
  statement[n + 1] = 0;
  lp += strlen(lp);
  char* savedLine = NewText(LINEMAX);
  memcpy(savedLine, line, LINEMAX);
  bool savedListmacro = listmacro;
  listmacro = true;
  for (aint i = 0; i < count; ++i) {
    CountReplayedLine(statement);
    memcpy(line, statement, n + 2);
    Parse::LineSafe(true);
  }
  memcpy(line, savedLine, LINEMAX);
  listmacro = savedListmacro;
  donotlist = true;
  delete[] savedLine;
  delete[] statement;
}

}  // namespace

namespace Parse {

void Init() {
  comlin = 0;
  delete[] LastParsedLabel;
  LastParsedLabel = nullptr;
  lastParsedRoom = 0;
  AddressOfMAP = 0;
}

void Line(bool parseLabel) {
  // Whatever this line does, the cutter's note belongs to it alone.
  const bool cutPlain = CutPlainStatement;
  CutPlainStatement = false;
  // A line inside a block comment defines no macro, so it is no header either.
  if (Options::IsKelvoCompatibilityMode && !comlin) ReformatKelvoStyleMacro(line);
  if (insideKelvoStyleMacroDefinition) ReplaceAtToUnderscore(line);
  comnxtlin = 0;
  replacedefineteller = 0;
  if (RecordIntoRepeatBlock()) return;
  lp = ReplaceDefineInLine(cutPlain);
  if (Options::ConvertEncoding == 0) ConvertToDos866(lp);
  if (comlin) {  // the whole line lies inside a block comment
    comlin += comnxtlin;
    return CodeGen::ListFileSkip(line);
  }
  comlin = comnxtlin;
  if (!*lp) return CodeGen::ListFile();
  if (parseLabel) ParseLabel();
  if (SkipBlanks()) return CodeGen::ListFile();
  ExpandMacroOrStructure();
  if (SkipBlanks()) return CodeGen::ListFile();
  ParseInstruction();
  if (SkipBlanks()) return CodeGen::ListFile();
  Error(msg::Unexpected, lp, EStatus::FromPass3);
  CodeGen::ListFile();
}

void LineSafe(bool parseLabel) {
  char* savedLp = lp;
  size_t mark = savedBuffers.size();
  size_t first = SaveBuffer(sline);
  size_t second = SaveBuffer(sline2);
  ++CompiledCurrentLine;
  Line(parseLabel);
  // The vector may have moved during the nested line; offsets stay valid.
  RestoreBuffer(sline, mark, first);
  RestoreBuffer(sline2, mark + first, second);
  savedBuffers.resize(mark);
  lp = savedLp;
}

}  // namespace Parse

void ParseLabel() {
  if (IsBlank(*lp)) return;
  if (Options::IsPseudoOpBOF && ParseDirective(true)) {
    while (*lp == ':') ++lp;
    return;
  }
  LabelColumnStatement();
}

namespace {

// A word ParseDirective read and found no directive for.
struct UnknownWord {
  const char* text = nullptr;  // the word (in getinstr's buffer); null when none was kept
  int slot = 0;                // its CFunctionTable::Slot
  char* end = nullptr;         // where it ends in the line
};

// ParseDirective, keeping the word it read when that is no directive, so
// that the instruction encoder need not read and hash it again.
bool TryDirective(bool atLineStart, UnknownWord& unknown) {
  char* start = lp;
  bp = lp;
  int slot;
  char* word = getinstr(lp, slot);
  if (!word) {
    if (lp[0] == '#' && lp[1] == '#') {
      AlignMap();
      return true;
    }
    lp = start;
    return false;
  }
  if (DirectivesTable.zoek(word, slot, atLineStart)) return true;
  if (word[0] == '.') {
    if (aint count = RepeatCount(word)) {
      RepeatStatement(count);
      return true;
    }
  } else {
    unknown = {word, slot, lp};
  }
  lp = start;
  return false;
}

}  // namespace

bool ParseDirective(bool atLineStart) {
  UnknownWord unknown;
  return TryDirective(atLineStart, unknown);
}

void ParseInstruction() {
  UnknownWord unknown;
  if (TryDirective(false, unknown)) return;
  if (unknown.text && hw::cpu::GetOpcodeOf) return hw::cpu::GetOpcodeOf(unknown.text, unknown.slot, unknown.end);
  if (hw::cpu::GetOpcode) hw::cpu::GetOpcode();
}
