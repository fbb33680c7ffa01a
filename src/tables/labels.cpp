// Label table, the composition of stored label names, reference resolution
// and the numbered temporary labels.
#include "tables/labels.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "driver/driver.h"
#include "driver/errors.h"
#include "driver/messages.h"
#include "io/reader.h"
#include "parser/lexer.h"
#include "tables/defines.h"
#include "tables/macros.h"
#include "tables/modules.h"
#include "tables/structures.h"

namespace {
char parentName[LABEL_NAME_MAX + 1] = "_";  // storage behind vorlabp
}  // namespace

CLabelTable LabelTable;            // every label of the run, never cleared between passes
CLocalLabelTable LocalLabelTable;  // numbered temporary labels, recorded in pass 1
char* vorlabp = parentName;        // parent of local labels, reset to "_" each pass
char* macrolabp = nullptr;         // expansion prefix inside a macro, else null; reset each pass
int macronummer = 0;               // macro expansions in this pass
int IsLabelNotFound = 0;           // set by lookups that find no defined label
char temp[2048];                   // last composed reference name

namespace {

constexpr int SLOT_MASK = CLabelTable::SLOTS - 1;

bool IsLabelStart(char c) { return isalpha((unsigned char)c) || c == '_'; }

void SetParent(const char* name, size_t len) {
  CopyNameText(parentName, name, len);
  vorlabp = parentName;
}

char* CopyName(const char* name, size_t len, int exitStatus) {
  char* copy = new (std::nothrow) char[len + 1];
  if (!copy) Error(msg::NoEnoughMemory, nullptr, EStatus::Fatal, exitStatus);
  memcpy(copy, name, len + 1);
  return copy;
}

// Composes a referenced name. The whole name is kept, however long the
// module path in front of it is, so that it matches the stored name of the
// definition; temp receives a copy, cut to its size, for the messages of
// other parts. The text keeps its capacity, so composing does not allocate
// once it has grown.
std::string composedName;  // the name being composed, reused by every reference

class NameBuilder {
 public:
  NameBuilder() { composedName.clear(); }
  void Add(const char* s, size_t n) { composedName.append(s, n); }
  void Add(const char* s) { composedName.append(s); }
  void Add(char c) { composedName.push_back(c); }
  size_t Length() const { return composedName.size(); }
  // The composed name, also copied into temp.
  const char* Text() const {
    size_t n = composedName.size() < sizeof temp - 1 ? composedName.size() : sizeof temp - 1;
    memcpy(temp, composedName.data(), n);
    temp[n] = 0;
    return composedName.c_str();
  }
};

// Reads a referenced name at s into the builder. A bad first character is
// reported quoting what has been composed so far; names are cut to 64.
bool ScanReference(char*& s, NameBuilder& b, bool reportLong) {
  if (!IsLabelStart(*s)) {
    Error(msg::InvalidLabelname, b.Text(), EStatus::FromPass2);
    return false;
  }
  const char* start = s;
  while (islabchar(*s)) ++s;
  size_t n = (size_t)(s - start);
  b.Add(start, n > LABEL_NAME_MAX ? LABEL_NAME_MAX : n);
  if (n > LABEL_NAME_MAX && reportLong) Error(msg::LabelTooLong, b.Text(), EStatus::FromPass2);
  return true;
}

// A plain name of at most LABEL_NAME_MAX characters at s, outside any
// module: the reference is the name itself, copied into temp where the
// builder would leave it, with its length and index hash. False, with s and
// temp unchanged, for anything else. The name is measured first (the line's
// end mark stops the scan), then copied and hashed a block at a time.
bool ScanPlainReference(char*& s, size_t& length, uint32_t& hash) {
  if (!IsLetterChar(*s) && *s != '_') return false;
  if (!Modules.GetPrefix().empty()) return false;
  size_t n = 1;
  while (islabchar(s[n])) ++n;
  if (n > LABEL_NAME_MAX) return false;
  CopyNameText(temp, s, n);
  hash = CLabelTable::IndexHash(s, n);
  s += n;
  length = n;
  return true;
}

// Inside a macro expansion a reference ".name" tries the expansion-local
// names from the innermost expansion outwards ("2.0>x", then "0>x").
// Returns 1 when found, 0 for a malformed name, -1 to go on as an ordinary
// local reference.
int FindMacroLocal(char*& p, aint& value, int savedNotFound) {
  char* s = p + 1;
  NameBuilder b;
  b.Add(macrolabp);
  b.Add('>');
  if (!ScanReference(s, b, true)) return 0;
  char name[LABEL_NAME_MAX + 1];
  size_t nameLen = b.Length() - (strlen(macrolabp) + 1);
  memcpy(name, composedName.data() + b.Length() - nameLen, nameLen);
  name[nameLen] = 0;
  for (const char* chain = macrolabp; chain;) {
    NameBuilder candidate;
    const char* dot = strchr(chain, '.');
    candidate.Add(chain);
    candidate.Add('>');
    candidate.Add(name);
    if (LabelTable.GetValue(candidate.Text(), value)) {
      p = s;
      return 1;
    }
    IsLabelNotFound = savedNotFound;
    chain = dot ? dot + 1 : nullptr;
  }
  return -1;
}

}  // namespace

// ---------------------------------------------------------------------------
// CLabelTable

// calloc hands blocks of these sizes out as fresh zero pages from the system.
// The block has a cache line more than the entries need, so that they can
// start on a line and no entry is split over two.
void CLabelTable::MakeEntries() {
  constexpr size_t LINE = 64;
  entryBlock = calloc(1, SLOTS * sizeof(CLabelTableEntry) + LINE);
  if (!entryBlock) Error(msg::NoEnoughMemory, nullptr, EStatus::Fatal, 1);
  const uintptr_t at = ((uintptr_t)entryBlock + LINE - 1) & ~(uintptr_t)(LINE - 1);
  entries = reinterpret_cast<CLabelTableEntry*>(at);
}

// The names that did not fit in their entries have their own blocks.
void CLabelTable::FreeEntries() {
  for (int i = 1; i < nextLocation; ++i)
    if (entries[i].name != entries[i].text) delete[] entries[i].name;
  free(entryBlock);
  entryBlock = nullptr;
  entries = nullptr;
}

void CLabelTable::BuildSlots() {
  if (storage) return;
  storage = static_cast<Slots*>(calloc(1, sizeof(Slots)));
  if (!storage) Error(msg::NoEnoughMemory, nullptr, EStatus::Fatal, 1);
  writtenSlotPages = 0;
  // Every entry still has its name: a removal builds the slots first.
  for (int i = 1; i < nextLocation; ++i) TakeSlot(entries[i].name, i);
}

const int* CLabelTable::HashSlots() {
  BuildSlots();
  return storage->hashSlots;
}

// PJW hash over the name's bytes taken as signed values.
int CLabelTable::Hash(const char* name) {
  uint32_t h = 0;
  for (const char* s = name; *s; ++s) {
    h = (h << 4) + (uint32_t)(int32_t)(signed char)*s;
    uint32_t g = h & 0xF0000000u;
    if (g) h = (h ^ (g >> 24)) & ~g;
  }
  return (int)(h & SLOT_MASK);
}

uint32_t CLabelTable::IndexHash(const char* name) { return IndexHash(name, strlen(name)); }

namespace {

constexpr uint64_t HASH_MULTIPLIER = 0x9E3779B97F4A7C15ull;
constexpr uint64_t SECOND_MULTIPLIER = 0xBF58476D1CE4E5B9ull;

uint64_t Load8(const char* p) {
  uint64_t v;
  memcpy(&v, p, 8);
  return v;
}

uint64_t Load4(const char* p) {
  uint32_t v;
  memcpy(&v, p, 4);
  return v;
}

// Whether n bytes at a and at b agree, compared as IndexHash reads a name:
// blocks of eight (the last one ending at the n-th byte), two overlapping
// halves, or the first, middle and last bytes. Nothing past n is read.
bool SameBytes(const char* a, const char* b, size_t n) {
  if (n >= 8) {
    for (size_t i = 0; i + 8 < n; i += 8)
      if (Load8(a + i) != Load8(b + i)) return false;
    return Load8(a + n - 8) == Load8(b + n - 8);
  }
  if (n >= 4) return Load4(a) == Load4(b) && Load4(a + n - 4) == Load4(b + n - 4);
  return a[0] == b[0] && a[n / 2] == b[n / 2] && a[n - 1] == b[n - 1];
}

// Whether an entry holds the name of length characters. A name short
// enough to be kept in the entry is only compared with one kept there, and
// the other way round, so that no stored name is read past its end when the
// lengths differ; the end marks are compared too. A name kept apart is
// compared no further than its own end mark, which may come first.
bool HoldsName(const CLabelTableEntry& e, const char* name, size_t length) {
  if (length < CLabelTableEntry::SHORT_NAME) return e.name == e.text && SameBytes(e.text, name, length + 1);
  return e.name && e.name != e.text && !strncmp(e.name, name, length + 1);  // removed: no name
}

// A block into the state: a multiplication whose high half is folded back,
// so that every byte reaches the low bits that the index uses.
uint64_t MixBlock(uint64_t h, uint64_t block) {
  h = (h ^ block) * HASH_MULTIPLIER;
  return h ^ (h >> 32);
}

// The whole 128-bit product of two words, its halves folded together:
// every bit of either word reaches the low bits that the index uses.
uint64_t FoldedProduct(uint64_t a, uint64_t b) {
  const unsigned __int128 product = (unsigned __int128)a * b;
  return (uint64_t)product ^ (uint64_t)(product >> 64);
}

}  // namespace

// A name of up to sixteen characters (most are) is read as two blocks of
// eight, the first and the last (they may overlap), as two overlapping
// halves, or as its first, middle and last bytes, and hashed by one
// multiplication of the two blocks, each mixed with a constant whose top
// byte is no name character, so that neither factor is zero. A longer name
// goes in as blocks of eight, the last block ending at the name's end, the
// length starting the state and a last mix spreading the bits. Nothing past
// the name is read.
uint32_t CLabelTable::IndexHash(const char* name, size_t length) {
  if (length <= 16) {
    uint64_t first = 0, last = 0;
    if (length >= 8) {
      first = Load8(name);
      last = Load8(name + length - 8);
    } else if (length >= 4) {
      first = Load4(name) | Load4(name + length - 4) << 32;
    } else if (length) {
      const uint64_t middle = (unsigned char)name[length / 2], end = (unsigned char)name[length - 1];
      first = (unsigned char)name[0] | middle << 8 | end << 16;
    }
    return (uint32_t)FoldedProduct(first ^ HASH_MULTIPLIER, last ^ length ^ SECOND_MULTIPLIER);
  }
  uint64_t h = length * HASH_MULTIPLIER;
  for (size_t i = 0; i + 8 < length; i += 8) h = MixBlock(h, Load8(name + i));
  h = MixBlock(h, Load8(name + length - 8));
  h *= SECOND_MULTIPLIER;
  return (uint32_t)(h ^ (h >> 29));
}

int CLabelTable::Locate(const char* name) const { return Locate(name, strlen(name), IndexHash(name)); }

// Removed entries have no name and are passed over, so a name defined again
// after its removal is found in its new entry.
int CLabelTable::Locate(const char* name, size_t length, uint32_t hash) const {
  if (!index) return 0;
  for (size_t slot = hash;; ++slot) {
    const IndexSlot& s = index[slot & indexMask];
    if (!s.entry) return 0;
    if (s.hash != hash) continue;
    if (HoldsName(entries[s.entry], name, length)) return s.entry;
  }
}

// Walks the used slots from slot on in steps of their known runs, then
// lets every slot passed know the whole run up to the free one found.
int CLabelTable::FirstFreeSlot(int slot) {
  uint16_t* const usedRun = storage->usedRun;
  int free = slot;
  while ((writtenSlotPages >> (free >> SLOTS_PER_PAGE_SHIFT) & 1) && storage->hashSlots[free])
    free = (free + usedRun[free]) & SLOT_MASK;
  while (slot != free) {
    int next = (slot + usedRun[slot]) & SLOT_MASK;
    usedRun[slot] = (uint16_t)((free - slot) & SLOT_MASK);
    slot = next;
  }
  return free;
}

// A new entry takes the first empty slot of its probe run; at most
// MAX_ENTRIES slots are ever used, so there always is one.
void CLabelTable::TakeSlot(const char* name, int entry) {
  int slot = FirstFreeSlot(Hash(name));
  storage->usedRun[slot] = 1;
  storage->hashSlots[slot] = entry;
  writtenSlotPages |= 1u << (slot >> SLOTS_PER_PAGE_SHIFT);
}

// Doubles the index; the slots of removed entries are left behind.
void CLabelTable::GrowIndex() {
  IndexSlot* const old = index;
  const size_t oldSize = old ? indexMask + 1 : 0;
  const size_t size = old ? 2 * oldSize : FIRST_INDEX_SLOTS;
  index = static_cast<IndexSlot*>(calloc(size, sizeof(IndexSlot)));
  if (!index) Error(msg::NoEnoughMemory, nullptr, EStatus::Fatal, 1);
  indexMask = size - 1;
  indexUsed = 0;
  for (size_t i = 0; i < oldSize; ++i) {
    if (!old[i].entry || !entries[old[i].entry].name) continue;
    size_t slot = old[i].hash;
    while (index[slot & indexMask].entry) ++slot;
    index[slot & indexMask] = old[i];
    ++indexUsed;
  }
  free(old);
}

// The index stays at most two thirds full, so an empty slot is always reached.
void CLabelTable::AddToIndex(uint32_t h, int entry) {
  if (!index || 3 * (indexUsed + 1) > 2 * (indexMask + 1)) GrowIndex();
  size_t slot = h;
  while (index[slot & indexMask].entry) ++slot;
  index[slot & indexMask] = {h, entry};
  ++indexUsed;
}

CLabelTable::Key CLabelTable::KeyOf(const char* name, size_t length) { return {name, length, IndexHash(name, length)}; }

bool CLabelTable::Insert(const char* name, aint value, bool undefined, bool isDefl) {
  return Insert(KeyOf(name, strlen(name)), value, undefined, isDefl);
}

bool CLabelTable::Insert(const Key& key, aint value, bool undefined, bool isDefl) {
  const char* const name = key.name;
  // Checked first, so even a call that would only update an entry stops here.
  if (nextLocation > MAX_ENTRIES) Error("Label table full", nullptr, EStatus::Fatal, 1);
  if (int entry = Locate(name, key.length, key.hash)) {
    CLabelTableEntry& e = entries[entry];
    if (!e.isDefl && e.isUndefined != -1) return false;
    e.isUndefined = 0;
    e.value = value;
    e.isDefl = isDefl;
    return true;
  }
  Append(key, value, undefined, isDefl);
  return true;
}

void CLabelTable::InsertOrUpdate(const Key& key, aint value, bool isDefl) {
  // The same stop as Insert's, before anything else.
  if (nextLocation > MAX_ENTRIES) Error("Label table full", nullptr, EStatus::Fatal, 1);
  if (int entry = Locate(key.name, key.length, key.hash)) {
    CLabelTableEntry& e = entries[entry];
    if (e.isDefl || e.isUndefined == -1) {
      e.isUndefined = 0;
      e.isDefl = isDefl;
    }
    e.value = value;
    return;
  }
  Append(key, value, false, isDefl);
}

void CLabelTable::Append(const Key& key, aint value, bool undefined, bool isDefl) {
  const char* const name = key.name;
  if (!entries) MakeEntries();
  CLabelTableEntry& e = entries[nextLocation];
  if (key.length < CLabelTableEntry::SHORT_NAME) {
    CopyNameText(e.text, name, key.length);
    e.name = e.text;
  } else {
    e.name = CopyName(name, key.length, 1);
  }
  e.isDefl = isDefl;
  e.value = value;
  e.used = undefined ? 1 : -1;
  e.isUndefined = undefined ? -1 : 0;
  if (storage) TakeSlot(e.name, nextLocation);
  AddToIndex(key.hash, nextLocation++);
}

bool CLabelTable::Update(const char* name, aint value) { return Update(KeyOf(name, strlen(name)), value); }

bool CLabelTable::Update(const Key& key, aint value) {
  if (int entry = Locate(key.name, key.length, key.hash)) entries[entry].value = value;
  return true;
}

bool CLabelTable::GetValue(const char* name, aint& value) {
  return GetValue(name, strlen(name), IndexHash(name), value);
}

bool CLabelTable::GetValue(const char* name, size_t length, uint32_t hash, aint& value) {
  if (GetDefinedValue(name, length, hash, value)) return true;
  value = 0;
  int entry = Locate(name, length, hash);
  if (!entry) {
    Insert(Key{name, length, hash}, 0, true, false);  // every name ever looked up gets an entry
    IsLabelNotFound = 1;
    return false;
  }
  CLabelTableEntry& e = entries[entry];
  if (e.used == -1 && pass != 3) e.used = 1;
  IsLabelNotFound = 2;  // only referenced so far
  return false;
}

bool CLabelTable::GetDefinedValue(const char* name, size_t length, uint32_t hash, aint& value) {
  int entry = Locate(name, length, hash);
  if (!entry || entries[entry].isUndefined == -1) return false;
  CLabelTableEntry& e = entries[entry];
  if (e.used == -1 && pass != 3) e.used = 1;
  value = e.value;
  return true;
}

bool CLabelTable::Find(const char* name) {
  int entry = Locate(name);
  return entry && entries[entry].isUndefined != -1;
}

bool CLabelTable::IsUsed(const char* name) {
  int entry = Locate(name);
  return entry && entries[entry].used > 0;
}

bool CLabelTable::Remove(const char* name) {
  int entry = Locate(name);
  if (!entry) return false;
  BuildSlots();  // while the name is there to be hashed
  CLabelTableEntry& e = entries[entry];
  if (e.name != e.text) delete[] e.name;
  e.name = nullptr;  // its index slot now leads nowhere
  e.value = 0;
  e.used = 0;
  e.isUndefined = 0;
  return true;
}

void CLabelTable::RemoveAll() {
  if (!entries) return;
  FreeEntries();
  MakeEntries();
  free(storage);
  storage = nullptr;
  free(index);
  index = nullptr;
  indexMask = indexUsed = 0;
  nextLocation = 1;
}

// ---------------------------------------------------------------------------
// Temporary labels

namespace {

// True when the label lies before the point: an earlier line, or the same
// line with fewer labels met before it than the current pass has met there.
bool IsBefore(const CLocalLabelTableEntry& e, aint atLine, aint met) {
  return e.line < atLine || (e.line == atLine && e.ordinal < met);
}

}  // namespace

// The vectors keep their capacity, so that after the first passes
// recording a label allocates nothing.
void CLocalLabelTable::StartPass() {
  previous.swap(recorded);
  recorded.clear();
  position = 0;
}

aint CLocalLabelTable::MetOnThisLine() const {
  if (recorded.empty() || recorded.back().line != SourceLinesRead) return 0;
  return recorded.back().ordinal + 1;
}

void CLocalLabelTable::Insert(aint number, aint value) {
  CLocalLabelTableEntry e{SourceLinesRead, MetOnThisLine(), number, value};
  try {
    recorded.push_back(e);
  } catch (const std::bad_alloc&) {
    Error(msg::NoEnoughMemory, nullptr, EStatus::Fatal, -1);
  }
}

// The first label with the number that the previous pass met after the
// current point. The point only moves forward within a pass, so the search
// goes on from where the last one stopped.
aint CLocalLabelTable::zoekf(aint number) {
  const aint atLine = SourceLinesRead, met = MetOnThisLine();
  if (position && !IsBefore(previous[position - 1], atLine, met)) position = 0;
  while (position < previous.size() && IsBefore(previous[position], atLine, met)) ++position;
  for (size_t i = position; i < previous.size(); ++i)
    if (previous[i].number == number) return previous[i].value;
  return -1;
}

// The last label with the number that this pass has met, the one on the
// current line included.
aint CLocalLabelTable::zoekb(aint number) {
  for (size_t i = recorded.size(); i-- > 0;)
    if (recorded[i].number == number) return recorded[i].value;
  return -1;
}

// ---------------------------------------------------------------------------
// Names

char* ValidateLabel(const char* text) {
  size_t total;
  const char* composed = ComposeLabel(text, total);
  return composed ? CopyName(composed, total, -1) : nullptr;
}

void ReserveText(char*& buffer, size_t& room, size_t length) {
  if (length < room) return;
  const size_t grown = length + 1 > 2 * room ? length + 1 : 2 * room;
  char* text = new (std::nothrow) char[grown];
  if (!text) Error(msg::NoEnoughMemory, nullptr, EStatus::Fatal, -1);
  delete[] buffer;
  buffer = text;
  room = grown;
}

namespace {
char* definedName = nullptr;  // ComposeLabel's result; grows, and is kept for the next one
size_t definedRoom = 0;       // bytes of definedName
}  // namespace

const char* ComposeLabel(const char* text, size_t& length) {
  size_t nameChars = 0;
  while (islabchar(text[nameChars])) ++nameChars;
  return ComposeLabel(text, nameChars, length);
}

const char* ComposeLabel(const char* text, size_t nameChars, size_t& length) {
  bool inMacro = macrolabp != nullptr;
  if (inMacro && *text == '@') {
    ++text;
    --nameChars;
    inMacro = false;
  }
  bool local = *text == '.';
  bool global = *text == '@';
  if (local || global) {
    ++text;
    --nameChars;
  }
  // The name keeps the character rule (letters are the ASCII ones, as
  // IsLabelStart takes them): a letter or '_', then label characters only.
  if ((!IsLetterChar(*text) && *text != '_') || text[nameChars]) {
    Error(msg::InvalidLabelname, text, EStatus::FromPass2);
    return nullptr;
  }
  size_t len = nameChars;
  if (len > LABEL_NAME_MAX) {
    Error(msg::LabelTooLong, text, EStatus::FirstPass);
    len = LABEL_NAME_MAX;
  }
  const std::string& modulePrefix = Modules.GetPrefix();
  const char* head = "";
  size_t headLen = 0;
  if (local && inMacro) {
    head = macrolabp;
    headLen = strlen(macrolabp);
  } else if (!global) {
    head = modulePrefix.c_str();
    headLen = modulePrefix.size();
  }
  const char* parent = local && !inMacro ? vorlabp : "";
  size_t parentLen = strlen(parent);
  // Most labels are plain names outside modules: the name is the text.
  if (!headLen && !parentLen && !local && len == nameChars) {
    SetParent(text, len);
    length = len;
    return text;
  }
  size_t total = headLen + (local && inMacro) + parentLen + (parentLen ? 1 : 0) + len;
  ReserveText(definedName, definedRoom, total);
  char* out = definedName;
  memcpy(out, head, headLen);
  out += headLen;
  if (local && inMacro) *out++ = '>';
  if (parentLen) {
    memcpy(out, parent, parentLen);
    out += parentLen;
    *out++ = '.';
  }
  memcpy(out, text, len);
  out[len] = 0;
  if (!local) SetParent(text, len);
  length = total;
  return definedName;
}

void SetLocalLabelParent(const char* name) {
  size_t len = strlen(name);
  SetParent(name, len < LABEL_NAME_MAX ? len : LABEL_NAME_MAX);
}

namespace {

// Resolves a composed reference: the whole name, then, for a plain one, the
// name without the module prefix; a miss is reported in pass 3 and reads 0.
int ResolveReference(const char* name, size_t bareStart, bool plain, int savedNotFound, aint& value,
                     bool triedWhole = false) {
  if (!triedWhole && LabelTable.GetValue(name, value)) return 1;
  IsLabelNotFound = savedNotFound;
  // Code inside a module reaches labels defined outside any module.
  if (plain && LabelTable.GetValue(name + bareStart, value)) return 1;
  if (pass == 3) Error(msg::LabelNotFound, name, EStatus::FromPass2);
  value = 0;
  return 1;
}

// GetLabelValue for the references that need their name composed: local,
// global and macro-local ones, and names inside modules. Kept out of line,
// so that the plain reference stays a small function.
[[gnu::noinline]] int GetComposedLabelValue(char*& p, aint& value, int savedNotFound) {
  char* s = p;
  bool inMacro = macrolabp != nullptr;
  if (inMacro && *s == '@') {
    ++s;
    inMacro = false;
  }
  bool reportLong = true;
  if (inMacro && *s == '.') {
    int found = FindMacroLocal(s, value, savedNotFound);
    if (found >= 0) {
      if (found) p = s;
      return found;
    }
    reportLong = false;  // already reported for the expansion-local try
  }
  const bool plain = *s != '@' && *s != '.';
  const char* name = temp;
  size_t bareStart = 0;
  size_t length;
  uint32_t hash;
  if (!plain || !ScanPlainReference(s, length, hash)) {
    NameBuilder b;
    if (*s == '@') {
      ++s;
    } else if (*s == '.') {
      ++s;
      b.Add(Modules.GetPrefix().c_str());
      b.Add(vorlabp);
      b.Add('.');
    } else {
      b.Add(Modules.GetPrefix().c_str());
    }
    bareStart = b.Length();
    if (!ScanReference(s, b, reportLong)) return 0;
    name = b.Text();
  }
  p = s;
  return ResolveReference(name, bareStart, plain, savedNotFound, value);
}

}  // namespace

namespace {

// A plain reference that GetLabelValue has not resolved itself: a name kept
// apart from its entry, or one that is no defined label, which gets its
// entry or is marked referenced, a miss being reported in pass 3. Kept out
// of line, so that the common lookup makes no call and saves few registers.
[[gnu::noinline]] int ResolvePlainMiss(size_t length, uint32_t hash, aint& value) {
  const int savedNotFound = IsLabelNotFound;
  if (LabelTable.GetValue(temp, length, hash, value)) return 1;
  return ResolveReference(temp, 0, true, savedNotFound, value, true);
}

}  // namespace

int GetLabelValue(char*& p, aint& value) {
  value = 0;
  char* s = p;
  size_t length;
  uint32_t hash;
  if (macrolabp || !ScanPlainReference(s, length, hash)) return GetComposedLabelValue(p, value, IsLabelNotFound);
  p = s;
  // Names kept in their entries are compared there, with no call made.
  if (length < CLabelTableEntry::SHORT_NAME && LabelTable.GetDefinedValue(temp, length, hash, value)) return 1;
  return ResolvePlainMiss(length, hash, value);
}

int GetLocalLabelValue(char*& p, aint& value) {
  char* s = p;
  SkipBlanks(s);
  if (!isdigit((unsigned char)*s)) return 0;
  char* digits = s;
  uint32_t number = 0;
  for (; isdigit((unsigned char)*s); ++s) number = number * 10 + (uint32_t)(*s - '0');
  char direction = *s;
  bool backward = direction == 'b' || direction == 'B';
  if (!backward && direction != 'f' && direction != 'F') return 0;
  if (isalnum((unsigned char)s[1])) return 0;  // 1bh is a number, not a reference
  aint found = backward ? LocalLabelTable.zoekb((aint)number) : LocalLabelTable.zoekf((aint)number);
  if (found != -1) {
    value = found;
    p = s + 1;
    return 1;
  }
  if (pass == 3) {
    char quoted[32];
    size_t n = (size_t)(s - digits) < sizeof quoted - 1 ? (size_t)(s - digits) : sizeof quoted - 1;
    memcpy(quoted, digits, n);
    quoted[n] = 0;
    Error("Local label not found", quoted, EStatus::FromPass2SkipLine);
    p = digits;
    return 1;
  }
  value = 0;
  p = s + 1;
  return 1;
}

// ---------------------------------------------------------------------------
// Per-pass state

namespace Table {

void Init() {
  SetParent("_", 1);
  macrolabp = nullptr;
  macronummer = 0;
  // A module left open at the end of the sources would otherwise prefix the
  // labels of the next pass differently from this one.
  while (!Modules.IsEmpty()) Modules.End();
  LocalLabelTable.StartPass();
  DefineTable.Init();
  MacroDefineTable.Init();
  MacroTable.Init();
  StructureTable.Init();
}

// The parent name lives in a fixed buffer; nothing is left to release.
void Deinit() { SetParent("_", 1); }

}  // namespace Table
