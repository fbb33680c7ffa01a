// Define substitution: every step copies the text into one of the two
// substitution buffers, replacing defined names (and macro parameters during
// an expansion) and dropping comments. Steps repeat, alternating between the
// buffers, as long as one of them replaced something.
#include "parser/substitution.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "driver/errors.h"
#include "driver/limits.h"
#include "driver/options.h"
#include "io/reader.h"
#include "modes/kelvo/rewrite.h"
#include "parser/expression.h"
#include "parser/lexer.h"
#include "tables/defines.h"
#include "tables/labels.h"

char sline[SUBST_BUFLEN];     // odd-numbered substitution steps write here
char sline2[SUBST_BUFLEN];    // even-numbered steps write here
int replacedefineteller = 0;  // substitution steps made for the current line
int comlin = 0;               // block-comment depth at the start of the line
int comnxtlin = 0;            // block comments opened and still open on this line
bool CutPlainStatement = false;

namespace {

constexpr int MAX_STEPS = 20;
constexpr int MAX_RESULT = 2047;  // characters a step may produce

char overlapCopy[SUBST_BUFLEN];  // input of a step that lies in its own output buffer

// The words after which a name is never replaced: the names these
// directives define or test. The look-back only compares the end of the
// preceding word, so "undefine" protects its name as "define" does.
constexpr const char* ProtectingWords[] = {"ifdef", "ifndef", "define", "defarray"};

// Character classes of the scanner, as flags. Ordinary characters are
// copied in runs; a name starts with a letter or '_' and goes on with the
// name characters; the special ones may start a comment or a quotation, or
// end the text.
enum CharFlags : unsigned char { NAME_CHAR = 1, NAME_START = 2, SPECIAL = 4 };

struct CharClasses {
  unsigned char of[256];
};

constexpr CharClasses MakeCharClasses() {
  CharClasses t{};
  for (int c = '0'; c <= '9'; ++c) t.of[c] = NAME_CHAR;
  for (char c : {'.', '?', '!', '@', '#'}) t.of[(unsigned char)c] = NAME_CHAR;
  for (int c = 'a'; c <= 'z'; ++c) t.of[c] = t.of[c - 'a' + 'A'] = NAME_CHAR | NAME_START;
  t.of[(unsigned char)'_'] = NAME_CHAR | NAME_START;
  for (char c : {'\0', ';', '/', '"', '\''}) t.of[(unsigned char)c] = SPECIAL;
  return t;
}

constexpr CharClasses Classes = MakeCharClasses();

unsigned char ClassOf(char c) { return Classes.of[(unsigned char)c]; }
bool IsNameChar(char c) { return ClassOf(c) & NAME_CHAR; }
bool IsOrdinary(char c) { return !(ClassOf(c) & (NAME_START | SPECIAL)); }

struct Step {
  const char* start;  // beginning of the input
  char* in;           // input cursor
  char* outStart;
  char* out;
  bool odd;  // odd-numbered step (first, third, ...)
  bool replaced = false;
  bool stopped = false;  // an array error ended the result early

  void Put(char c) {
    if (out - outStart >= MAX_RESULT) Error("line too long after macro expansion", nullptr, EStatus::Fatal, 2);
    *out++ = c;
  }
  void Put(const char* from, size_t n) {
    if (n > (size_t)(MAX_RESULT - (out - outStart)))
      Error("line too long after macro expansion", nullptr, EStatus::Fatal, 2);
    memcpy(out, from, n);
    out += n;
  }
  void Put(const char* text) { Put(text, strlen(text)); }
  // Copies input characters while they belong to the given test.
  template <typename Test>
  void CopyWhile(Test test) {
    char* from = in;
    while (test(*in)) ++in;
    Put(from, (size_t)(in - from));
  }
  char Before(int n) const { return in - start >= n ? in[-n] : 0; }
};

bool InComment() { return comlin || comnxtlin; }

// A single quote right after "af" closes the register name AF' instead of
// opening a quotation. The two kinds of step test the characters before it
// differently.
bool EndsAFRegister(const Step& s) {
  char c1 = s.Before(1);
  char c2 = s.Before(2);
  if (s.odd) return (c2 == 'a' && c1 == 'f') || (c2 == 'A' && c1 == 'F');
  return c1 == 'F' || (c1 == 'f' && (c2 == 'a' || c2 == 'A')) || c2 == 'A';
}

// Passes over a quotation whose opening quote is at the cursor, copying it
// when write is set. A backslash takes the next character with it.
void Quotation(Step& s, bool write) {
  char quote = *s.in;
  bool afRegister = quote == '\'' && EndsAFRegister(s);
  if (write) s.Put(quote);
  ++s.in;
  if (afRegister) return;
  while (*s.in) {
    char c = *s.in++;
    if (write) s.Put(c);
    if (c == quote) return;
    if (c == '\\' && *s.in) {
      if (write) s.Put(*s.in);
      ++s.in;
    }
  }
}

// True when the output just written ends with a protecting word followed by
// at least one blank.
bool AfterProtectingWord(const Step& s) {
  const char* end = s.out;
  while (end > s.outStart && IsBlank(end[-1])) --end;
  if (end == s.out) return false;
  for (const char* word : ProtectingWords) {
    size_t n = strlen(word);
    if ((size_t)(end - s.outStart) < n) continue;
    char* candidate = const_cast<char*>(end - n);
    if (cmphstr(candidate, word)) return true;
  }
  return false;
}

// The text of the array cell selected by "[index]" after a DEFARRAY name, or
// null after a report (the result then ends).
const char* SelectCell(Step& s, CStringsList* cells) {
  char* p = s.in;
  while (IsBlank(*p) || *p == '[') ++p;
  aint index;
  if (!ParseExpLogOr(p, index)) {
    Error("[ARRAY] Expression error", nullptr, EStatus::FromPass3OncePerLine);
    return nullptr;
  }
  while (*p == ']') ++p;
  if (index < 0) {
    Error("Number of cell must be positive", nullptr, EStatus::FromPass3OncePerLine);
    return nullptr;
  }
  // The cells are a list: each one passed is work that the line's length
  // does not show.
  int64_t passed = 0;
  for (; cells && index; --index, ++passed) cells = cells->next;
  CountText(passed);
  if (!cells) {
    Error("Cell of array not found", nullptr, EStatus::FromPass3OncePerLine);
    return nullptr;
  }
  s.in = p;
  return cells->string;
}

bool MayBeReplaced(const char* name) {
  if (DefineTable.IsFirstCharUsed(*name)) return true;
  return macrolabp && MacroDefineTable.MayReplace(name);
}

// A name at the cursor: copied unchanged unless it is a define (or a macro
// parameter during an expansion) outside a protected position.
void Name(Step& s) {
  char* nameStart = s.in;
  if (!MayBeReplaced(s.in)) return s.CopyWhile(IsNameChar);
  char* id = GetID(s.in);
  const char* value = DefineTable.Get(id);
  CStringsList* cells = value ? DefineTable.lastArray : nullptr;
  if (!value && macrolabp) value = MacroDefineTable.getverv(id);
  if (!value || AfterProtectingWord(s)) return s.Put(nameStart, (size_t)(s.in - nameStart));
  if (cells && !(value = SelectCell(s, cells))) {
    s.stopped = true;
    return;
  }
  s.Put(value);
  s.replaced = true;
}

// The end of the run at in of ordinary characters and names that no define
// can replace: the first special character or name that may be replaced.
char* UnreplaceableEnd(char* in) {
  for (;;) {
    const unsigned char cls = ClassOf(*in);
    if (!(cls & (NAME_START | SPECIAL))) {
      ++in;
    } else if ((cls & SPECIAL) || MayBeReplaced(in)) {
      return in;
    } else {
      do ++in;
      while (IsNameChar(*in));
    }
  }
}

// Copies that run in one piece. A run that does not fit into the result is
// left to the rules below, whose Put reports the token that passes the limit.
void CopyUnreplaceable(Step& s) {
  char* const end = UnreplaceableEnd(s.in);
  const size_t n = (size_t)(end - s.in);
  if (n > (size_t)(s.outStart + MAX_RESULT - s.out)) return;
  memcpy(s.out, s.in, n);
  s.in = end;
  s.out += n;
}

// The end of the text, or a comment that ends it, outside a comment.
bool EndsText(const char* in) { return !*in || *in == ';' || (*in == '/' && in[1] == '/'); }

// One token outside a comment; false at the end of the text.
bool Plain(Step& s) {
  CopyUnreplaceable(s);
  char c = *s.in;
  if (IsOrdinary(c)) {
    s.CopyWhile(IsOrdinary);
  } else if (ClassOf(c) & NAME_START) {
    Name(s);
  } else if (EndsText(s.in)) {
    return false;
  } else if (c == '/' && s.in[1] == '*') {
    ++comnxtlin;
    s.in += 2;
  } else if (c == '"' || c == '\'') {
    Quotation(s, true);
  } else {
    s.Put(c);  // a single '/'
    ++s.in;
  }
  return true;
}

// One character position inside a block comment; false at the end of the text.
bool Commented(Step& s) {
  char c = *s.in;
  if (!c) return false;
  if (c == '*' && s.in[1] == '/') {
    s.Put(' ');
    if (comnxtlin > 0)
      --comnxtlin;
    else
      --comlin;
    s.in += 2;
  } else if (c == '/' && s.in[1] == '*') {
    ++comnxtlin;
    s.in += 2;
  } else if (c == '"' || c == '\'') {
    Quotation(s, false);
  } else {
    ++s.in;
  }
  return true;
}

// For a letter or '_' at q: it starts a name unless it continues one. A
// name runs on over the name characters, so q continues a name when a letter
// or '_' stands before it with only name characters between.
bool StartsName(const char* text, const char* q) {
  while (q > text && IsNameChar(q[-1]))
    if (ClassOf(*--q) & NAME_START) return false;
  return true;
}

bool IsSpecial(char c) { return ClassOf(c) & SPECIAL; }

// A name whose first character begins a define.
bool MayBeDefine(const char* text, const char* q) {
  return (ClassOf(*q) & NAME_START) && DefineTable.IsFirstCharUsed(*q) && StartsName(text, q);
}

#if defined(__SSE2__)
// The bytes that may end the run, as blocks to compare with: the first
// characters of the defines, each in every byte of its block.
struct FirstCharBlocks {
  __m128i of[CDefineTable::FIRST_CHARS_MAX];
  int count;
  FirstCharBlocks(const char* firsts, int n) : count(n) {
    for (int i = 0; i < n; ++i) of[i] = _mm_set1_epi8(firsts[i]);
  }
};

// A bit for every byte of the block that may end the run: the end of the
// text, the other special characters and the first characters of the defines.
unsigned Stoppers(__m128i v, const FirstCharBlocks& firsts) {
  __m128i any = _mm_or_si128(_mm_cmpeq_epi8(v, _mm_setzero_si128()), _mm_cmpeq_epi8(v, _mm_set1_epi8(';')));
  any = _mm_or_si128(any, _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('/')), _mm_cmpeq_epi8(v, _mm_set1_epi8('"'))));
  any = _mm_or_si128(any, _mm_cmpeq_epi8(v, _mm_set1_epi8('\'')));
  for (int i = 0; i < firsts.count; ++i) any = _mm_or_si128(any, _mm_cmpeq_epi8(v, firsts.of[i]));
  return (unsigned)_mm_movemask_epi8(any);
}
#endif

bool Within(const char* text, const char* buffer, size_t size) {
  return (uintptr_t)text >= (uintptr_t)buffer && (uintptr_t)text < (uintptr_t)buffer + size;
}

// The end of the buffer a text lies in when that is the line or a
// substitution buffer, else null. Their texts may be read in blocks that run
// past the text's end, never past the buffer's.
const char* BufferEnd(const char* text) {
  if (Within(text, line, LINEMAX)) return line + LINEMAX;
  if (Within(text, sline, SUBST_BUFLEN)) return sline + SUBST_BUFLEN;
  if (Within(text, sline2, SUBST_BUFLEN)) return sline2 + SUBST_BUFLEN;
  return nullptr;
}

// UnreplaceableEnd outside a macro expansion for a text in a buffer that
// ends at limit, copying the text into out on the way (out may receive up to
// fifteen bytes past the end returned). The first characters of the defines
// are tested sixteen bytes at a time; a match inside a name is passed over.
const char* CopyUnreplaceableRun(const char* text, const char* limit, char* out, const char* firsts, int count) {
  const char* p = text;
#if defined(__SSE2__)
  const FirstCharBlocks blocks(firsts, count);
  for (; limit - p >= 16 && p - text <= MAX_RESULT; p += 16) {
    const __m128i v = _mm_loadu_si128((const __m128i*)p);
    _mm_storeu_si128((__m128i*)(out + (p - text)), v);
    for (unsigned m = Stoppers(v, blocks); m; m &= m - 1) {
      const char* q = p + __builtin_ctz(m);
      if (IsSpecial(*q) || StartsName(text, q)) return q;
    }
  }
#else
  (void)limit, (void)firsts, (void)count;
#endif
  for (; p - text <= MAX_RESULT; ++p) {
    out[p - text] = *p;
    if (IsSpecial(*p) || MayBeDefine(text, p)) return p;
  }
  return p;
}

// The step of most texts: outside a comment, nothing to replace up to the
// end of the text or a comment that ends it, which the rules below would
// copy as it is. False, with nothing done to the counters, for any other
// text.
bool CopyPlainText(char* text, char* out) {
  if (InComment() || (text >= out && text < out + SUBST_BUFLEN)) return false;
  // An empty line, or one that is a comment only, is told by its start.
  if (IsSpecial(*text)) {
    if (!EndsText(text)) return false;
    *out = 0;
    return true;
  }
  const char* firsts;
  const int count = DefineTable.FirstChars(firsts);
  const char* const limit = BufferEnd(text);
  if (macrolabp || count < 0 || !limit) {
    const char* end = UnreplaceableEnd(text);
    const size_t n = (size_t)(end - text);
    if (!EndsText(end) || n > (size_t)MAX_RESULT) return false;
    memcpy(out, text, n);
    out[n] = 0;
    return true;
  }
  const char* end = CopyUnreplaceableRun(text, limit, out, firsts, count);
  if (!EndsText(end) || end - text > MAX_RESULT) return false;
  out[end - text] = 0;
  return true;
}

// The rules of a step, for the texts CopyPlainText leaves; kept out of line,
// so that the common step stays a small function.
[[gnu::noinline]] bool RunFullStep(char* text, char* out, bool odd) {
  if (text >= out && text < out + SUBST_BUFLEN) {
    size_t n = strnlen(text, (size_t)(out + SUBST_BUFLEN - text));
    if (n >= sizeof overlapCopy) n = sizeof overlapCopy - 1;
    memcpy(overlapCopy, text, n);
    overlapCopy[n] = 0;
    text = overlapCopy;
  }
  Step s{text, text, out, out, odd};
  while (!s.stopped && (InComment() ? Commented(s) : Plain(s))) {
  }
  *s.out = 0;
  return s.replaced;
}

// Runs one step from text into out; returns whether it replaced something.
bool RunStep(char* text, char* out, bool odd) {
  if (++replacedefineteller > MAX_STEPS) Error("Over 20 defines nested", nullptr, EStatus::Fatal, 2);
  return !CopyPlainText(text, out) && RunFullStep(text, out, odd);
}

char* RunSteps(char* text, bool odd) {
  for (;;) {
    char* out = odd ? sline : sline2;
    if (!RunStep(text, out, odd)) return out;
    // A step that replaced something is followed by another over its whole
    // result: a chain of defines costs a line length per step.
    CountText((int64_t)strlen(out));
    text = out;
    odd = !odd;
  }
}

}  // namespace

char* ReplaceDefine(char* text) {
  if (insideKelvoStyleMacroDefinition) {
    ConvertKelvoStyleLocalLabels(text);
    ReplaceAtToUnderscore(text);
  }
  return RunSteps(text, true);
}

char* ReplaceDefineNext(char* text) { return RunSteps(text, false); }

// The cutter's copy stands for the first step as CopyPlainText would make
// it, outside a block comment and a macro expansion (whose parameters the
// cutter does not know), and where nothing rewrites the line before it.
char* ReplaceDefineInLine(bool cutPlain) {
  if (cutPlain && !InComment() && !macrolabp && !insideKelvoStyleMacroDefinition &&
      !Options::IsKelvoCompatibilityMode) {
    ++replacedefineteller;
    return sline;
  }
  return ReplaceDefine(line);
}

bool MayBeDefinedAt(const char* text, const char* q) { return MayBeDefine(text, q); }

// A name is tested at its first character, as the rest of it starts no
// name. The texts are short: what the line cutter copied before a simple
// run, most often the blank after a colon.
bool CopyIfPlain(const char* start, const char* end, char* out) {
  for (const char* q = start; q < end;) {
    const unsigned char cls = ClassOf(*q);
    if (cls & SPECIAL) return false;
    if (!(cls & NAME_START)) {
      *out++ = *q++;
      continue;
    }
    if (DefineTable.IsFirstCharUsed(*q) && StartsName(start, q)) return false;
    do *out++ = *q++;
    while (q < end && IsNameChar(*q));
  }
  return true;
}
