// Structures: STRUCT ... ENDS record layouts with field labels and defaults,
// and instances that emit one record and define its labels.
#include "tables/structures.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "codegen/codegen.h"
#include "driver/driver.h"
#include "driver/errors.h"
#include "driver/limits.h"
#include "driver/messages.h"
#include "io/listing.h"
#include "io/reader.h"
#include "modes/directives.h"
#include "parser/expression.h"
#include "parser/lexer.h"
#include "parser/substitution.h"
#include "tables/labels.h"
#include "tables/modules.h"

CStructureTable StructureTable;  // structures of the current pass
char* PreviousIsLabel = nullptr;  // label of the definition line being read (owned)

namespace {

char* CopyText(const char* text) {
  size_t n = strlen(text);
  char* s = new char[n + 1];
  memcpy(s, text, n + 1);
  return s;
}

int Bucket(const char* name) { return (unsigned char)name[0] & 127; }

// Skips blanks and an '@' that marks a global name; true when there was one.
bool SkipGlobalMark(char*& p) {
  SkipBlanks(p);
  if (*p != '@') return false;
  ++p;
  return true;
}

// Reads an optional expression; without one the cursor and value stay put.
bool OptionalExpression(char*& p, aint& value) {
  char* start = p;
  bool saved = synerr;
  synerr = false;
  aint read = 0;
  bool ok = Parse::Expression(p, read);
  synerr = saved;
  if (ok) value = read;
  else p = start;
  return ok;
}

void SkipOptionalComma(char*& p) {
  SkipBlanks(p);
  if (*p == ',') ++p;
}

// True and past it when the next non-blank character is c.
bool TakeChar(char*& p, char c) {
  SkipBlanks(p);
  if (*p != c) return false;
  ++p;
  return true;
}

// Defines a structure or instance label: inserted in pass 1, re-valued in
// pass 2 as every label is (code before an instance may change size after
// pass 1, an offset may be a forward reference), compared with the value
// settled in pass 2 in the third.
void DefineStructureLabel(const std::string& text, aint value) {
  CountText(TABLE_ENTRY_COST + (int64_t)text.size());
  size_t length;
  const char* name = ComposeLabel(text.c_str(), length);
  if (!name) {
    Error("Illegal labelname", text.c_str(), EStatus::FirstPass);
    return;
  }
  if (pass == 3) {
    char* cursor = const_cast<char*>(text.c_str());
    aint old = 0;
    if (!GetLabelValue(cursor, old)) Error(msg::InternalErrorParseLabel, nullptr, EStatus::Fatal, 1);
    if (old != value) Error("Label has different value in pass 2", name, EStatus::FromPass2);
  } else if (pass == 2) {
    LabelTable.InsertOrUpdate(CLabelTable::KeyOf(name, length), value, false);
  } else if (!LabelTable.Insert(CLabelTable::KeyOf(name, length), value, false, false)) {
    Error(msg::DuplicateLabel, name, EStatus::FirstPass);
  }
}

// Member keyword of a definition line, or SMEMBUNKNOWN (cursor unmoved).
EStructureMembers GetStructMemberId(char*& p) {
  struct Keyword {
    const char* word;
    EStructureMembers kind;
  };
  static const Keyword keywords[] = {
      {"align", SMEMBALIGN}, {"ds", SMEMBBLOCK},  {"defs", SMEMBBLOCK}, {"block", SMEMBBLOCK},
      {"db", SMEMBBYTE},     {"defb", SMEMBBYTE}, {"byte", SMEMBBYTE},  {"dw", SMEMBWORD},
      {"defw", SMEMBWORD},   {"word", SMEMBWORD}, {"dd", SMEMBDWORD},   {"defd", SMEMBDWORD},
      {"dword", SMEMBDWORD}, {"d24", SMEMBD24},
  };
  if (p[0] == '#' && p[1] == '#') {
    p += 2;
    return SMEMBALIGN;
  }
  if (*p == '#') {
    ++p;
    return SMEMBBLOCK;
  }
  for (const Keyword& k : keywords)
    if (cmphstr(p, k.word)) return k.kind;
  return SMEMBUNKNOWN;
}

// The field label at the start of a definition line, recorded at the current size.
void ParseStructLabel(CStructure* st) {
  delete[] PreviousIsLabel;
  PreviousIsLabel = nullptr;
  if (!*lp || IsBlank(*lp)) return;
  if (*lp == '.') ++lp;
  char* start = lp;
  while (islabchar(*lp)) ++lp;
  std::string label(start, lp);
  if (*lp == ':') ++lp;
  SkipBlanks(lp);
  if (label.empty()) return;
  if (isdigit((unsigned char)label[0])) {
    Error("[STRUCT] Number labels not allowed within structs", nullptr, EStatus::FromPass2);
    return;
  }
  PreviousIsLabel = CopyText(label.c_str());
  st->AddLabel(PreviousIsLabel);
}

void AddField(CStructure* st, EStructureMembers kind, aint len, bool (*check)(aint, bool)) {
  aint value = 0;
  if (OptionalExpression(lp, value) && check) check(value, true);
  st->AddMember(new CStructureEntry2{st->size, len, value, kind, nullptr});
}

bool NoCheck(aint, bool) { return true; }

void AddBlock(CStructure* st) {
  aint count = 1, fill = 0;
  if (!OptionalExpression(lp, count)) {
    Error("[STRUCT] Expression expected", nullptr, EStatus::FirstPass);
    count = 1;
  }
  if (comma(lp)) {
    if (!OptionalExpression(lp, fill)) {
      Error("[STRUCT] Expression expected", nullptr, EStatus::FirstPass);
      fill = 0;
    }
    check8(fill, true);
  }
  if (count < 0) count = 0;
  st->AddMember(new CStructureEntry2{st->size, count, fill & 255, SMEMBBLOCK, nullptr});
}

// A nested structure on a definition line: [@]name [values].
void AddNested(CStructure* st) {
  char* start = lp;
  bool global = SkipGlobalMark(lp);
  char* id = GetID(lp);
  CStructure* other = id && *id ? StructureTable.zoek(id, global) : nullptr;
  if (!other) {
    lp = start;
    return;
  }
  if (other == st) {
    Error("[STRUCT] Use structure itself", nullptr, EStatus::FromPass3OncePerLine);
    return;
  }
  // A refused structure is not copied: its use is reported, and the
  // structure being defined stays small.
  if (other->tooLarge) {
    Error(other->Refusal(), other->name, EStatus::FirstPass);
    lp += strlen(lp);
    return;
  }
  if (st->tooLarge) {
    lp += strlen(lp);
    return;
  }
  st->CopyLabels(other);
  st->CopyMembers(other, lp);
}

void ReadStructMember(CStructure* st) {
  EStructureMembers kind = GetStructMemberId(lp);
  switch (kind) {
    case SMEMBALIGN: {
      // An alignment of 0 or less would move the offset back over fields
      // already laid out; it aligns nothing.
      aint n = 4;
      if (!OptionalExpression(lp, n)) n = 4;
      if (n > 0) st->Align(WrapSub(n, 1) & WrapNeg(st->size));
      break;
    }
    case SMEMBBYTE: AddField(st, kind, 1, check8); break;
    case SMEMBWORD: AddField(st, kind, 2, check16); break;
    case SMEMBD24: AddField(st, kind, 3, check24); break;
    case SMEMBDWORD: AddField(st, kind, 4, NoCheck); break;
    case SMEMBBLOCK: AddBlock(st); break;
    default: AddNested(st); break;
  }
}

// Appends the low bytes of value, least significant first.
void PushBytes(std::vector<int>& out, aint value, int count) {
  for (int i = 0; i < count; ++i) out.push_back((int)(((uint32_t)value >> (8 * i)) & 255));
}

}  // namespace

CStructure::CStructure(const char* nname, const char* ffullName, aint offset, CStructure* nnext)
    : name(CopyText(nname)), fullName(CopyText(ffullName)), size(0), next(nnext) {
  if (offset) AddMember(new CStructureEntry2{0, offset, 0, SMEMBBLOCK, nullptr});
}

CStructure::~CStructure() {
  delete[] name;
  delete[] fullName;
  while (labelsFirst) {
    CStructureEntry1* gone = labelsFirst;
    labelsFirst = gone->next;
    delete[] gone->name;
    delete gone;
  }
  while (membersFirst) {
    CStructureEntry2* gone = membersFirst;
    membersFirst = gone->next;
    delete gone;
  }
}

namespace {

// Reports a structure that passes a bound (once) and marks it refused.
void RefuseStructure(CStructure* st, const char* message) {
  if (!st->tooLarge) Error(message, st->name, EStatus::FirstPass);
  st->tooLarge = true;
}

// True when one more member or label fits; copying counts as work.
bool TakeEntry(CStructure* st) {
  if (st->tooLarge) return false;
  CountText(TABLE_ENTRY_COST);
  if (++st->entries <= MAX_STRUCTURE_ENTRIES) return true;
  RefuseStructure(st, msg::StructureTooManyEntries);
  return false;
}

bool WithinSize(int64_t bytes) { return bytes <= MAX_STRUCTURE_SIZE && bytes >= -MAX_STRUCTURE_SIZE; }

}  // namespace

void CStructure::AddLabel(const char* label) { CopyLabel(label, size); }

void CStructure::CopyLabel(const char* label, aint offset) {
  if (!TakeEntry(this)) return;
  CStructureEntry1* entry = new CStructureEntry1{CopyText(label), offset, nullptr};
  if (labelsLast) labelsLast->next = entry;
  else labelsFirst = entry;
  labelsLast = entry;
}

// A member lies at the current size; an instance fills any gap before it
// and then emits the member's length.
void CStructure::AddMember(CStructureEntry2* member) {
  const int64_t record = std::max<int64_t>(recordLength, size) + std::max<aint>(member->len, 0);
  const int64_t after = (int64_t)size + member->len;
  if (!TakeEntry(this) || !WithinSize(record) || !WithinSize(after)) {
    RefuseStructure(this, msg::StructureTooLarge);
    delete member;
    return;
  }
  recordLength = (aint)record;
  if (membersLast) membersLast->next = member;
  else membersFirst = member;
  membersLast = member;
  size = WrapAdd(size, member->len);
}

void CStructure::CopyMember(CStructureEntry2* member, aint def) {
  AddMember(new CStructureEntry2{size, member->len, def, member->type, nullptr});
}

void CStructure::Align(aint gap) {
  if (tooLarge) return;
  if (WithinSize((int64_t)size + gap)) size = WrapAdd(size, gap);
  else RefuseStructure(this, msg::StructureTooLarge);
}

const char* CStructure::Refusal() const {
  return entries > MAX_STRUCTURE_ENTRIES ? msg::StructureTooManyEntries : msg::StructureTooLarge;
}

void CStructure::CopyLabels(CStructure* other) {
  if (!PreviousIsLabel) return;
  for (CStructureEntry1* f = other->labelsFirst; f; f = f->next) {
    std::string label = std::string(PreviousIsLabel) + "." + f->name;
    CopyLabel(label.c_str(), WrapAdd(f->offset, size));
  }
}

// The copy keeps the other structure's layout: its alignment gaps lie
// between members, so each member goes to the base plus its own offset, and
// the copy ends after the other structure's whole size (a trailing gap too).
void CStructure::CopyMembers(CStructure* other, char*& p) {
  int braces = 0;
  const aint base = size;
  AddMember(new CStructureEntry2{size, 0, 0, SMEMBPARENOPEN, nullptr});
  if (TakeChar(p, '{')) ++braces;
  for (CStructureEntry2* m = other->membersFirst; m && !tooLarge; m = m->next) {
    aint def = m->def;
    if (WrapSub(WrapAdd(base, m->offset), size) > 0) size = WrapAdd(base, m->offset);
    switch (m->type) {
      case SMEMBBLOCK: CopyMember(m, m->def); break;
      case SMEMBPARENOPEN:
        if (TakeChar(p, '{')) ++braces;
        CopyMember(m, 0);
        break;
      case SMEMBPARENCLOSE:
        if (braces && TakeChar(p, '}')) {
          --braces;
          SkipOptionalComma(p);
        }
        CopyMember(m, 0);
        break;
      case SMEMBBYTE:
      case SMEMBWORD:
      case SMEMBDWORD:
      case SMEMBD24:
        OptionalExpression(p, def);
        SkipOptionalComma(p);
        CopyMember(m, def);
        break;
      default: Error("internalerror CStructure::CopyMembers", nullptr, EStatus::Fatal, 1);
    }
  }
  for (; braces; --braces)
    if (!TakeChar(p, '}')) Error("closing } missing", nullptr, EStatus::FromPass2);
  if (WrapSub(WrapAdd(base, other->size), size) > 0) size = WrapAdd(base, other->size);
  AddMember(new CStructureEntry2{size, 0, 0, SMEMBPARENCLOSE, nullptr});
}

// The structure's labels are global names. A definition started by a line of
// a macro expansion must not have them read as that expansion's names (where
// '@' only escapes the expansion prefix), so the expansion is set aside.
void CStructure::deflab() {
  char* expansion = macrolabp;
  macrolabp = nullptr;
  DefineStructureLabel(std::string("@") + fullName, size);
  for (CStructureEntry1* f = labelsFirst; f; f = f->next)
    DefineStructureLabel(std::string("@") + fullName + "." + f->name, f->offset);
  macrolabp = expansion;
}

// Each field label is an ordinary label and so becomes the parent of local
// labels in turn; the local labels after the line belong to the instance,
// so its own label takes that place back once the fields are defined.
void CStructure::emitlab(const char* labelText) {
  DefineStructureLabel(labelText, CurAddress);
  char parent[LABEL_NAME_MAX + 1];
  snprintf(parent, sizeof parent, "%s", vorlabp);
  for (CStructureEntry1* f = labelsFirst; f; f = f->next)
    DefineStructureLabel(std::string(labelText) + "." + f->name, WrapAdd(CurAddress, f->offset));
  SetLocalLabelParent(parent);
}

namespace {

// An instance's record as runs of field bytes and fills, emitted only once
// every value has been read, so that '$' in the values is the record's start.
struct RecordRun {
  bool fill;
  aint value;   // fill byte
  aint length;  // bytes of the run
};

// The bytes of a fill go one by one while the line's listing entry has room
// for them, so that the listing shows the whole record; the rest of a long
// fill goes as one block, which the full entry no longer records.
void EmitFill(aint value, aint length) {
  aint done = 0;
  for (; done < length && nEB < EB_MAX; ++done) CodeGen::Emit((int)value);
  if (done < length) CodeGen::EmitBlock(value, (unsigned)(length - done), false);
}

struct Record {
  std::vector<int> bytes;  // field bytes, in order
  std::vector<RecordRun> runs;
  aint length = 0;

  void Field(aint value, int width) {
    if (runs.empty() || runs.back().fill) runs.push_back({false, 0, 0});
    PushBytes(bytes, value, width);
    runs.back().length += width;
    length += width;
  }
  void Fill(aint value, aint count) {
    if (count <= 0) return;
    runs.push_back({true, value, count});
    length += count;
  }
  void Emit() {
    const aint start = CurAddress;
    size_t next = 0;
    for (const RecordRun& run : runs) {
      if (run.fill) {
        EmitFill(run.value, run.length);
        continue;
      }
      std::vector<int> list(bytes.begin() + (long)next, bytes.begin() + (long)(next + (size_t)run.length));
      next += (size_t)run.length;
      list.push_back(-1);
      CodeGen::EmitBytes(list.data());
    }
    if (!runs.empty()) PreviousAddress = start;
  }
};

}  // namespace

void CStructure::emitmembs(char*& p) {
  CountText(entries);  // every member is visited, also those that emit nothing
  Record record;
  int braces = TakeChar(p, '{') ? 1 : 0;
  for (CStructureEntry2* m = membersFirst; m; m = m->next) {
    // Alignment gaps lie between members: they are emitted as zero bytes.
    record.Fill(0, WrapSub(m->offset, record.length));
    aint value = m->def;
    switch (m->type) {
      case SMEMBBYTE:
      case SMEMBWORD:
      case SMEMBD24:
      case SMEMBDWORD: {
        static const int widths[] = {0, 0, 1, 2, 0, 4, 3};
        OptionalExpression(p, value);
        if (m->type == SMEMBBYTE) check8(value, true);
        if (m->type == SMEMBWORD) check16(value, true);
        if (m->type == SMEMBD24) check24(value, true);
        record.Field(value, widths[m->type]);
        SkipOptionalComma(p);
        break;
      }
      case SMEMBBLOCK: record.Fill(m->def & 255, m->len); break;
      case SMEMBPARENOPEN:
        if (TakeChar(p, '{')) ++braces;
        break;
      case SMEMBPARENCLOSE:
        if (braces && TakeChar(p, '}')) {
          --braces;
          SkipOptionalComma(p);
        }
        break;
      default: Error("Internal Error CStructure::emitmembs", nullptr, EStatus::Fatal, 1);
    }
  }
  record.Fill(0, WrapSub(size, record.length));
  for (; braces; --braces)
    if (!TakeChar(p, '}')) Error("closing } missing", nullptr, EStatus::FromPass2);
  SkipBlanks(p);
  if (*p) {
    // One report for the surplus values; the line parser sees no rest.
    Error("[STRUCT] Syntax error - too many arguments?", nullptr, EStatus::FromPass2);
    p += strlen(p);
  }
  record.Emit();
}

CStructureTable::CStructureTable() { memset(buckets, 0, sizeof buckets); }

void CStructureTable::Init() {
  count = 0;
  newest.clear();
  for (CStructure*& head : buckets) {
    while (head) {
      CStructure* gone = head;
      head = head->next;
      delete gone;
    }
  }
}

CStructure* CStructureTable::Add(const char* name, aint offset, bool global) {
  std::string full = global ? std::string(name) : Modules.GetPrefix() + name;
  if (FindDuplicate(full.c_str())) Error("Duplicate structure name", name, EStatus::FirstPass);
  CStructure*& head = buckets[Bucket(full.c_str())];
  head = new CStructure(name, full.c_str(), offset, head);
  newest.erase(head->fullName);
  newest.emplace(head->fullName, head);
  ++count;
  return head;
}

CStructure* CStructureTable::Lookup(const char* fullName) const {
  auto found = newest.find(fullName);
  return found == newest.end() ? nullptr : found->second;
}

// A plain word is tried with the module prefix first, then alone.
bool CStructureTable::MayStartWith(char c, bool global) const {
  if (buckets[Bucket(&c)]) return true;
  const std::string& prefix = Modules.GetPrefix();
  return !global && !prefix.empty() && buckets[Bucket(prefix.c_str())];
}

// Every line's first word is tried as a structure name, so the common case of
// no structure at all returns at once, and names are composed without the heap.
CStructure* CStructureTable::zoek(const char* name, bool global) {
  if (!count) return nullptr;
  const std::string& prefix = Modules.GetPrefix();
  if (!global && !prefix.empty()) {
    char full[4096];
    if (snprintf(full, sizeof full, "%s%s", prefix.c_str(), name) < (int)sizeof full)
      if (CStructure* s = Lookup(full)) return s;
  }
  return Lookup(name);
}

bool CStructureTable::FindDuplicate(const char* name) { return Lookup(name) != nullptr; }

int CStructureTable::Emit(const char* name, const char* labelText, char*& p, bool global) {
  CStructure* st = zoek(name, global);
  if (!st) return 0;
  if (labelText) st->emitlab(labelText);
  if (st->tooLarge) {
    // The record was never complete: nothing is emitted, and its values are not read.
    Error(st->Refusal(), st->name);
    p += strlen(p);
    return 1;
  }
  st->emitmembs(p);
  return 1;
}

namespace Parse {

void StructLine(CStructure* st) {
  comnxtlin = 0;
  replacedefineteller = 0;
  lp = ReplaceDefine(line);
  if (comlin) {
    comlin += comnxtlin;
    return;
  }
  comlin = comnxtlin;
  if (!*lp) return;
  ParseStructLabel(st);
  if (SkipBlanks()) return;
  ReadStructMember(st);
  if (!SkipBlanks()) Error("[STRUCT] Unexpected", lp, EStatus::FromPass2);
}

}  // namespace Parse

// STRUCT [@]name [, offset]
void dirSTRUCT() {
  bool global = SkipGlobalMark(lp);
  char* id = GetID(lp);
  if (!id || !*id) {
    Error("[STRUCT] Illegal structure name", nullptr, EStatus::FirstPass);
    return;
  }
  std::string name(id);
  aint offset = 0;
  if (comma(lp)) {
    IsLabelNotFound = 0;
    if (!Parse::Expression(lp, offset)) {
      Error("[STRUCT] Syntax error", nullptr, EStatus::FromPass3OncePerLine);
      return;
    }
    if (IsLabelNotFound) Warning("[STRUCT] Forward reference", nullptr, EStatus::EveryPass);
  }
  CStructure* st = StructureTable.Add(name.c_str(), offset, global);
  CodeGen::ListFile();
  while (ReadLine(true)) {
    char* p = line;
    SkipBlanks(p);
    if (*p == '.') ++p;
    if (cmphstr(p, "ends")) {
      replacedefineteller = 0;  // a line of its own: its substitutions count afresh
      lp = ReplaceDefine(p);
      st->deflab();
      return;
    }
    Parse::StructLine(st);
    CodeGen::ListFileSkip(line);
  }
  Error("[STRUCT] Unexpected end of structure", nullptr, EStatus::FirstPass);
  st->deflab();
}

// ENDS outside a definition
void dirENDS() { Error("[ENDS] End structure without structure", nullptr, EStatus::FromPass2); }
