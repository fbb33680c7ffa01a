// Source reader: reads source files in chunks, cuts the byte stream into
// logical lines (one statement each) for the line parser, nests included
// files and reads the blocks of conditionals and macro definitions.
#include "io/reader.h"

#include <cstdint>
#include <cstring>
#include <new>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "codegen/codegen.h"
#include "driver/driver.h"
#include "driver/errors.h"
#include "driver/limits.h"
#include "driver/messages.h"
#include "driver/options.h"
#include "driver/safe_mode.h"
#include "io/listing.h"
#include "io/output_guard.h"
#include "io/script_block.h"
#include "parser/lexer.h"
#include "parser/parser.h"
#include "parser/substitution.h"
#include "tables/defines.h"

char line[LINEMAX];              // the current logical line
char* lp;                        // shared parse cursor
char filename[LINEMAX];          // name of the file being read, for messages
int CurrentLocalLine = 0;        // physical line number within the current file
int CurrentGlobalLine = 0;       // physical lines read in this pass over all files
int CompiledCurrentLine = 0;     // logical lines handled in this pass, replays included
int SourceLinesRead = 0;         // physical lines read in this pass, skipped ones too; replays add none
int maxlin = 0;                  // largest CurrentLocalLine any file reached, never reset
int IncludeLevel = -1;           // nesting depth of open source files, 0 for a command-line file
bool IsRunning = true;           // cleared by END: nothing more is read in this pass
bool lijst = false;              // block readers take lines from lijstp (macro replay)
CStringsList* lijstp = nullptr;  // next replayed line in list mode
FILE* FP_Input = nullptr;        // the file being read

char rlbuf[RL_CHUNK];         // the chunk of the current file read last
char* rlpbuf = rlbuf;         // next byte of the chunk to take
int RL_Readed = 0;            // bytes of the chunk not yet taken
char* rlppos = line;          // where the next character of the logical line goes
bool rlcolon = false;         // the logical line continues a physical line after a colon
bool rlspace = false;         // a blank was seen outside quotations and comments
bool rlcomment = false;       // a comment has started on this physical line
bool rlsquotes = false;       // inside a quotation opened by a single quote
bool rldquotes = false;       // inside a quotation opened by a double quote
bool rlnewline = true;        // the physical line being read is not counted yet
bool rlsplitcounted = false;  // a statement colon counted this physical line early

namespace {

constexpr size_t STREAM_BUFFER = 16 * RL_CHUNK;  // bytes a source file is read from the system at a time
char* streamBuffers[MAX_INCLUDE_LEVEL + 1];       // the stream buffer of each nesting depth, kept once made

bool AtFileEnd() { return !FP_Input || feof(FP_Input) || ferror(FP_Input); }

// True when a byte is waiting; the next chunk is read when the last one is
// used up and reading has not been stopped.
bool HaveByte() {
  if (RL_Readed > 0) return true;
  if (!IsRunning || AtFileEnd()) return false;
  RL_Readed = (int)fread(rlbuf, 1, RL_CHUNK, FP_Input);
  rlpbuf = rlbuf;
  if (ferror(FP_Input)) Error(msg::ErrorOpeningFile, filename, EStatus::Fatal, 4);
  CountText(RL_Readed);
  return RL_Readed > 0;
}

char TakeByte() {
  --RL_Readed;
  return *rlpbuf++;
}

bool NextByteIs(char c) { return HaveByte() && *rlpbuf == c; }

void SkipColons() {
  while (NextByteIs(':')) TakeByte();
}

void AdvanceLineCounters() {
  ++CurrentLocalLine;
  ++CompiledCurrentLine;
  ++CurrentGlobalLine;
  ++SourceLinesRead;
}

// A logical line may hold at most LINEMAX - 2 characters. The report names
// the physical line being read even when its end has not been reached yet.
void PutChar(char c) {
  if (rlppos >= line + LINEMAX - 2) {
    if (rlnewline) ++CurrentLocalLine;
    Error(msg::LineTooLong, nullptr, EStatus::Fatal, 2);
  }
  *rlppos++ = c;
}

void FinishLine() { *rlppos = 0; }

// Ends a statement taken from the file: one more line of the pass's bound.
void FinishStatement() {
  FinishLine();
  CountSourceLine();
}

// Starts a logical line. One that continues a physical line after a colon
// starts with a blank, so that its first word is not taken for a label.
void BeginLine(char blank) {
  rlppos = line;
  if (blank) {
    *rlppos++ = blank;
    rlspace = true;
  }
  FinishLine();
}

void ClearLineFlags() { rlcolon = rlspace = rlcomment = rlsquotes = rldquotes = false; }

bool InQuoteOrComment() { return rlsquotes || rldquotes || rlcomment; }

// Blanks for the colon rules: control codes, the space and every code from 128 on.
bool IsColonBlank(char c) {
  unsigned char u = (unsigned char)c;
  return (u >= 1 && u <= 32) || u >= 128;
}

// Copies a byte that is neither a line end nor a colon, keeping track of
// quotations, comments and blanks. The quote of AF' opens a quotation too.
void CopyByte(char c) {
  if (c == '\'' && !rldquotes && !rlcomment) {
    rlsquotes = !rlsquotes;
  } else if (c == '"' && !rlsquotes && !rlcomment) {
    rldquotes = !rldquotes;
  } else if (!rlsquotes && !rldquotes) {
    if (c == ';' || (c == '/' && rlppos > line && rlppos[-1] == '/'))
      rlcomment = true;
    else if (!rlcomment && IsColonBlank(c))
      rlspace = true;
  }
  PutChar(c);
}

// What the line cutter has to look at in each byte. A run of bytes that need
// no decision is copied in one tight loop; the byte that stops the run goes
// through the byte-by-byte rules above.
enum CutFlags : unsigned char {
  CUT_LINE_END = 1,  // '\n' and '\r': end the physical line everywhere
  CUT_SQUOTE = 2,    // ends a quotation opened by a single quote, or opens one
  CUT_DQUOTE = 4,    // ends a quotation opened by a double quote, or opens one
  CUT_OTHER = 8,     // ':', ';' and '/': statement ends and comment starts
  CUT_BLANK = 16,    // a blank for the colon rules (copied in the run)
};

struct CutTable {
  unsigned char of[256];
};

constexpr CutTable MakeCutTable() {
  CutTable t{};
  for (int c = 1; c <= 32; ++c) t.of[c] = CUT_BLANK;
  for (int c = 128; c < 256; ++c) t.of[c] = CUT_BLANK;
  t.of[(unsigned char)'\n'] = t.of[(unsigned char)'\r'] = CUT_LINE_END;
  t.of[(unsigned char)'\''] = CUT_SQUOTE;
  t.of[(unsigned char)'"'] = CUT_DQUOTE;
  for (char c : {':', ';', '/'}) t.of[(unsigned char)c] = CUT_OTHER;
  return t;
}

constexpr CutTable CutClasses = MakeCutTable();

// The bytes that stop a run in the current state: inside a comment only the
// line end matters, inside a quotation also its closing quote.
unsigned char RunStoppers() {
  if (rlcomment) return CUT_LINE_END;
  if (rlsquotes) return CUT_LINE_END | CUT_SQUOTE;
  if (rldquotes) return CUT_LINE_END | CUT_DQUOTE;
  return CUT_LINE_END | CUT_SQUOTE | CUT_DQUOTE | CUT_OTHER;
}

// A run is copied into the line while it is scanned. Sixteen bytes at a time
// are stored at once, those after the stopping byte included: the line has
// room for them, and its end is set where the run stops.
struct Run {
  char* from;       // next byte of the chunk
  const char* end;  // end of what may be taken
  char* out;        // next byte of the line
  bool blank;       // a blank has been copied (only kept outside quotations and comments)
};

#if defined(__SSE2__)
// Sixteen bytes at a time: a bit for every byte equal to one of the given ones.
template <char... Bytes>
unsigned MatchingBytes(__m128i v) {
  __m128i any = _mm_setzero_si128();
  ((any = _mm_or_si128(any, _mm_cmpeq_epi8(v, _mm_set1_epi8(Bytes)))), ...);
  return (unsigned)_mm_movemask_epi8(any);
}

// A bit for every blank of the colon rules: codes 1 to 32 and from 128 on,
// which are the bytes below 33 as signed values, apart from 0.
unsigned BlankBytes(__m128i v) {
  const __m128i blankOrZero = _mm_cmplt_epi8(v, _mm_set1_epi8(33));
  return (unsigned)_mm_movemask_epi8(_mm_andnot_si128(_mm_cmpeq_epi8(v, _mm_setzero_si128()), blankOrZero));
}

// The bits of a block's bytes before its first marked one; all sixteen
// when none is marked.
unsigned BitsBefore(unsigned marks) { return marks ? (marks & -marks) - 1 : 0xFFFFu; }

// Copies whole blocks up to the first byte that the test marks; stops there,
// or where fewer than sixteen bytes are left. With noteBlanks, a blank before
// that byte sets r.blank. Each block is also given to `also` with its marks
// and the place in the line it went to.
struct NothingMore {
  void operator()(__m128i, unsigned, const char*) const {}
};

template <bool noteBlanks, typename Test, typename Also = NothingMore>
void CopyBlocks(Run& r, Test test, Also also = Also()) {
  for (; r.end - r.from >= 16; r.from += 16, r.out += 16) {
    const __m128i v = _mm_loadu_si128((const __m128i*)r.from);
    _mm_storeu_si128((__m128i*)r.out, v);
    const unsigned stops = test(v);
    also(v, stops, r.out);
    if (noteBlanks && !r.blank) r.blank = BlankBytes(v) & BitsBefore(stops);
    if (stops) {
      const int n = __builtin_ctz(stops);
      r.from += n;
      r.out += n;
      return;
    }
  }
}
#endif

// Copies bytes up to the first one of the stop classes, or to the end.
template <bool noteBlanks>
void CopyBytes(Run& r, unsigned char stop) {
  for (; r.from < r.end; ++r.from) {
    const unsigned char cls = CutClasses.of[(unsigned char)*r.from];
    if (cls & stop) return;
    if (noteBlanks && (cls & CUT_BLANK)) r.blank = true;
    *r.out++ = *r.from;
  }
}

// The run up to the line end, in a comment.
void CopyComment(Run& r) {
#if defined(__SSE2__)
  CopyBlocks<false>(r, MatchingBytes<'\n', '\r'>);
  if (r.end - r.from >= 16) return;
#endif
  CopyBytes<false>(r, CUT_LINE_END);
}

// The run up to the line end or the closing quote, in a quotation.
template <char quote>
void CopyQuoted(Run& r) {
#if defined(__SSE2__)
  CopyBlocks<false>(r, MatchingBytes<'\n', '\r', quote>);
  if (r.end - r.from >= 16) return;
#endif
  CopyBytes<false>(r, RunStoppers());
}

// The run outside quotations and comments, noting its blanks. An empty
// run, as at an empty line, is told by its first byte.
void CopyPlain(Run& r) {
  constexpr unsigned char stops = CUT_LINE_END | CUT_SQUOTE | CUT_DQUOTE | CUT_OTHER;
  if (r.from < r.end && (CutClasses.of[(unsigned char)*r.from] & stops)) return;
#if defined(__SSE2__)
  CopyBlocks<true>(r, MatchingBytes<'\n', '\r', '\'', '"', ':', ';', '/'>);
  if (r.end - r.from >= 16) return;
#endif
  CopyBytes<true>(r, stops);
}

#if defined(__SSE2__)
// A bit for every byte of the block whose preceding byte (the one before the
// block for the first) is a letter or '_': such a byte continues a name.
unsigned AfterNameStarts(__m128i v, char before) {
  const __m128i previous = _mm_or_si128(_mm_slli_si128(v, 1), _mm_cvtsi32_si128((unsigned char)before));
  const __m128i offset = _mm_sub_epi8(_mm_or_si128(previous, _mm_set1_epi8(0x20)), _mm_set1_epi8('a'));
  const __m128i letter = _mm_cmpeq_epi8(_mm_subs_epu8(offset, _mm_set1_epi8(25)), _mm_setzero_si128());
  const __m128i underscore = _mm_cmpeq_epi8(previous, _mm_set1_epi8('_'));
  return (unsigned)_mm_movemask_epi8(_mm_or_si128(letter, underscore));
}

// The first characters of the defines, each in every byte of a block, as
// the statement copy compares them; made again when the define table says
// they may have changed. count is -1 when there are more than it takes.
struct DefineStarts {
  __m128i of[CDefineTable::FIRST_CHARS_MAX];
  int count = 0;
  unsigned version = 0;
  bool made = false;

  void Refresh() {
    if (made && version == DefineTable.FirstCharsVersion()) return;
    const char* firsts;
    count = DefineTable.FirstChars(firsts);
    for (int i = 0; i < count; ++i) of[i] = _mm_set1_epi8(firsts[i]);
    version = DefineTable.FirstCharsVersion();
    made = true;
  }
};
#else
struct DefineStarts {
  int count = 0;
  void Refresh() {
    const char* firsts;
    count = DefineTable.FirstChars(firsts);
  }
};
#endif

DefineStarts defineStarts;

// The statement of a simple line, copied as CopyPlain copies a run but
// without noting blanks; every byte also goes to the same place in sline,
// where the line parser can take it as its substituted text. `definable` is
// set when a name in it may be replaced by a define (MayBeDefinedAt), or
// when that cannot be told (more first characters of defines than the block
// test takes). A byte that follows a letter or '_' continues a name, so it
// is passed over at once.
void CopyStatement(Run& r, bool& definable, const DefineStarts& starts) {
  constexpr unsigned char stops = CUT_LINE_END | CUT_SQUOTE | CUT_DQUOTE | CUT_OTHER;
  if (r.from < r.end && (CutClasses.of[(unsigned char)*r.from] & stops)) return;
  const int count = starts.count;
  if (count < 0) definable = true;
#if defined(__SSE2__)
  const __m128i* const first = starts.of;
  CopyBlocks<false>(r, MatchingBytes<'\n', '\r', '\'', '"', ':', ';', '/'>,
                    [&](__m128i v, unsigned stopped, const char* out) {
                      _mm_storeu_si128((__m128i*)(sline + (out - line)), v);
                      if (definable || count <= 0) return;
                      __m128i any = _mm_cmpeq_epi8(v, first[0]);
                      for (int i = 1; i < count; ++i) any = _mm_or_si128(any, _mm_cmpeq_epi8(v, first[i]));
                      unsigned m = (unsigned)_mm_movemask_epi8(any) & BitsBefore(stopped);
                      if (m) m &= ~AfterNameStarts(v, out > line ? out[-1] : 0);
                      for (; m && !definable; m &= m - 1) definable = MayBeDefinedAt(line, out + __builtin_ctz(m));
                    });
  if (r.end - r.from >= 16) return;
#endif
  // The bytes that a block cannot take are copied and tested one at a time.
  char* const tail = r.out;
  CopyBytes<false>(r, stops);
  memcpy(sline + (tail - line), tail, (size_t)(r.out - tail));
  for (const char* q = tail; q < r.out && !definable; ++q) definable = MayBeDefinedAt(line, q);
}

// Copies the bytes of the chunk up to the next one that needs a decision;
// for all of them CopyByte would only copy and note a blank outside
// quotations and comments. A ';' there starts a comment, as CopyByte would
// note, and the comment is taken in the same piece up to the line end.
// Stops short of the line's size limit, so that PutChar reports it.
void CopyRun() {
  char* const from = rlpbuf;
  const ptrdiff_t room = line + LINEMAX - 2 - rlppos;
  Run r{from, from + (RL_Readed < room ? RL_Readed : room), rlppos, rlspace};
  if (!(rlcomment | rlsquotes | rldquotes)) {
    CopyPlain(r);
    rlspace = r.blank;
    if (r.from < r.end && *r.from == ';') {
      rlcomment = true;
      *r.out++ = *r.from++;
      CopyComment(r);
    }
  } else if (rlcomment) {
    CopyComment(r);
  } else if (rlsquotes) {
    CopyQuoted<'\''>(r);
  } else {
    CopyQuoted<'"'>(r);
  }
  RL_Readed -= (int)(r.from - from);
  rlpbuf = r.from;
  rlppos = r.out;
}

// The logical line so far starts with a directive's name (as "ENDM" in
// "ENDM:"); a colon after anything else closes a label.
bool StartsWithDirective() {
  char* p = line;
  int slot;
  const char* word = getinstr(p, slot);
  return word && DirectivesTable.Find(word, slot);
}

// Runs the line parser on the finished statement; false when END stopped reading.
bool ParseStatement() {
  Parse::Line(true);
  return IsRunning;
}

// Ends the statement that a line end closes, counts the physical line
// unless a statement colon counted it early, and clears the cutter's state
// for the next physical line.
void ClosePhysicalLine() {
  FinishStatement();
  if (!rlsplitcounted) AdvanceLineCounters();
  rlnewline = true;
  rlsplitcounted = false;
  ClearLineFlags();
}

// A label and its colon at the start of a line ("name:" with no blank
// before the colon) are taken as ColonBeforeBlank takes them: the colons
// become ": " and the line goes on. The run copied by CopyStatement stops at
// the first colon. False, with nothing taken, where those rules would do
// more (a directive before the colon) or where the colons reach the end of
// what the run may take.
bool TakeLabelColon(Run& r) {
  if (r.from >= r.end || *r.from != ':' || rlppos != line || r.out == line || rlcolon || rlspace) return false;
  if (line + LINEMAX - 2 - r.out < 2) return false;
  for (const char* q = line; q < r.out; ++q)
    if (IsColonBlank(*q)) return false;
  *r.out = 0;
  if (StartsWithDirective()) return false;
  const char* after = r.from;
  while (after < r.end && *after == ':') ++after;
  if (after >= r.end) return false;
  r.from = const_cast<char*>(after);
  char* const mirror = sline + (r.out - line);
  mirror[0] = r.out[0] = ':';
  mirror[1] = r.out[1] = ' ';
  r.out += 2;
  return true;
}

// The common case of a file being assembled: a physical line ended by a
// lone line feed in the chunk, with no colon, quotation or slash before it
// (a ';' comment runs to its end), is cut and parsed here in one piece. No
// byte of it needs one of the rules above, and its blanks and its comment
// would only steer the colon rules. Anything else is left to those rules,
// with the cutter's state as it was. False when END stopped the reading.
bool CutSimpleLines() {
  while (!(rlcomment | rlsquotes | rldquotes)) {
    char* const from = rlpbuf;
    const char* const chunkEnd = from + RL_Readed;
    const ptrdiff_t room = line + LINEMAX - 2 - rlppos;
    Run r{from, from + (RL_Readed < room ? RL_Readed : room), rlppos, false};
    bool definable = false;
    defineStarts.Refresh();
    for (bool lineStart = true;; lineStart = false) {
      CopyStatement(r, definable, defineStarts);
      if (!lineStart || !TakeLabelColon(r)) break;
    }
    char* const statementEnd = r.out;
    if (r.from < r.end && *r.from == ';') {
      *r.out++ = *r.from++;
      CopyComment(r);
    }
    if (r.from >= r.end || *r.from != '\n' || r.from + 1 >= chunkEnd || r.from[1] == '\r') return true;
    // The text before the run (a blank after a colon, a label cut by the
    // rules above) is in the line already; the statement is plain only
    // when that text is too.
    const bool plain = !definable && (rlppos == line || CopyIfPlain(line, rlppos, sline));
    sline[statementEnd - line] = 0;
    rlppos = r.out;
    rlpbuf = r.from + 1;
    RL_Readed -= (int)(rlpbuf - from);
    ClosePhysicalLine();
    CutPlainStatement = plain;
    if (!ParseStatement()) return false;
    BeginLine(rlcolon ? ' ' : 0);
  }
  return true;
}

// A line feed or carriage return ends the physical line; the other half of a
// CR LF or LF CR pair is taken with it. True when reading goes on.
bool EndPhysicalLine(char c, bool parse) {
  if (NextByteIs(c == '\n' ? '\r' : '\n')) TakeByte();
  ClosePhysicalLine();
  if (!parse || !ParseStatement()) return false;
  // A block read inside the statement may have stopped after a colon.
  BeginLine(rlcolon ? ' ' : 0);
  return true;
}

// A colon after a blank separates two statements of one physical line. The
// line is counted here, so that every statement of it carries its number.
bool EndStatementAtColon(bool parse) {
  SkipColons();
  FinishStatement();
  if (rlnewline) {
    AdvanceLineCounters();
    rlnewline = false;
    rlsplitcounted = true;
  }
  rlcolon = true;
  if (!parse || !ParseStatement()) return false;
  BeginLine(' ');
  return true;
}

// A colon before any blank: after a directive name (ENDM:...) it ends the
// statement, and the line is counted once more at its end; after anything
// else it closes a label and the logical line goes on.
bool ColonBeforeBlank(bool parse) {
  FinishLine();
  const bool directive = StartsWithDirective();
  SkipColons();
  if (!directive) {
    PutChar(':');
    PutChar(' ');
    rlspace = true;
    return true;
  }
  CountSourceLine();
  if (rlnewline) {
    AdvanceLineCounters();
    rlnewline = false;
  }
  rlcolon = true;
  if (!parse || !ParseStatement()) return false;
  BeginLine(' ');
  return true;
}

// The text left at the end of the file is a last logical line; it is counted
// only when its physical line has not been counted yet.
void EndOfFile(bool parse) {
  FinishStatement();
  if (rlnewline) AdvanceLineCounters();
  rlnewline = true;
  rlsplitcounted = false;
  ClearLineFlags();
  if (parse) ParseStatement();
}

// Takes the next line of a block into `line`: from the replay list in list
// mode, otherwise from the file. False when the block ends without a keyword.
bool NextBlockLine() {
  if (!IsRunning) return false;
  if (lijst) {
    if (!lijstp) return false;
    CountReplayedLine(lijstp->string);
    CopyCut(line, LINEMAX, lijstp->string);
    lijstp = lijstp->next;
    return true;
  }
  if (RL_Readed == 0 && AtFileEnd()) Error(msg::UnexpectedEndOfFile, nullptr, EStatus::Fatal, 2);
  ReadBufLine(false, true);
  return true;
}

// The first word of a block line: after blanks and one '.'.
char* BlockWord() {
  char* p = line;
  SkipBlanks(p);
  if (*p == '.') ++p;
  return p;
}

// Leaves the parse cursor on the substituted text after a closing keyword.
// A block comment opened there goes on in the lines after it, as it would
// after any other statement.
void SetCursorAfterKeyword(char* rest) {
  replacedefineteller = 0;
  comnxtlin = 0;
  lp = ReplaceDefine(rest);
  comlin += comnxtlin;
}

bool IsBlockEnd(char*& p) { return cmphstr(p, "endif") || (Options::IsKelvoCompatibilityMode && cmphstr(p, "endc")); }

// Counts the words that open a nested block inside a skipped one, each tried
// in turn on the cursor that a match moves on. In the alternative dialect a
// nested COND opens a block too, so that its ENDC does not end the skip.
int BlockOpeners(char*& p) {
  static const char* const openers[] = {"if", "ifn", "ifused", "ifnused", "ifdef"};
  int opened = 0;
  for (const char* word : openers) opened += cmphstr(p, word);
  if (Options::IsKelvoCompatibilityMode) opened += cmphstr(p, "cond");
  return opened;
}

// Everything IncludeFile puts back once the included file has been read: the
// including file's reader state and the statement being parsed in it. The
// buffers live at fixed addresses, so the pointers into them stay valid once
// their contents are back.
struct SavedReader {
  FILE* input;
  char chunk[RL_CHUNK];
  char* chunkNext;
  int readed;
  char* linePos;
  bool colon, space, comment, squotes, dquotes, newline, splitCounted;
  bool listMode;
  CStringsList* listNext;
  char text[LINEMAX];
  char substituted[SUBST_BUFLEN];
  char substituted2[SUBST_BUFLEN];
  char* cursor;
};

void SaveReader(SavedReader& s) {
  s.input = FP_Input;
  memcpy(s.chunk, rlbuf, RL_CHUNK);
  s.chunkNext = rlpbuf;
  s.readed = RL_Readed;
  s.linePos = rlppos;
  s.colon = rlcolon, s.space = rlspace, s.comment = rlcomment;
  s.squotes = rlsquotes, s.dquotes = rldquotes;
  s.newline = rlnewline, s.splitCounted = rlsplitcounted;
  s.listMode = lijst, s.listNext = lijstp;
  memcpy(s.text, line, LINEMAX);
  memcpy(s.substituted, sline, SUBST_BUFLEN);
  memcpy(s.substituted2, sline2, SUBST_BUFLEN);
  s.cursor = lp;
}

void RestoreReader(const SavedReader& s) {
  FP_Input = s.input;
  memcpy(rlbuf, s.chunk, RL_CHUNK);
  rlpbuf = s.chunkNext;
  RL_Readed = s.readed;
  rlppos = s.linePos;
  rlcolon = s.colon, rlspace = s.space, rlcomment = s.comment;
  rlsquotes = s.squotes, rldquotes = s.dquotes;
  rlnewline = s.newline, rlsplitcounted = s.splitCounted;
  lijst = s.listMode, lijstp = s.listNext;
  memcpy(line, s.text, LINEMAX);
  memcpy(sline, s.substituted, SUBST_BUFLEN);
  memcpy(sline2, s.substituted2, SUBST_BUFLEN);
  lp = s.cursor;
}

}  // namespace

void DvioInit() {
  lijst = false;
  lijstp = nullptr;
  CurAddress = 0;
  CompiledCurrentLine = CurrentLocalLine = CurrentGlobalLine = SourceLinesRead = 0;
  listmacro = false;
  PreviousAddress = 0;
  epadres = 0;
  IsRunning = true;
}

void ResetLineCutter() {
  rlpbuf = rlbuf;
  RL_Readed = 0;
  rlppos = line;
  ClearLineFlags();
  rlnewline = true;
  rlsplitcounted = false;
}

void ReadBufLine(bool parse, bool splitByColon) {
  BeginLine(rlcolon ? '\t' : 0);
  if (!IsRunning) return;
  while (HaveByte()) {
    if (parse) {
      if (!CutSimpleLines()) return;
      if (!RL_Readed) continue;
    }
    CopyRun();
    if (!RL_Readed) continue;
    char c = TakeByte();
    bool goOn = true;
    if (c == '\n' || c == '\r') {
      goOn = EndPhysicalLine(c, parse);
    } else if (c != ':' || InQuoteOrComment()) {
      CopyByte(c);
    } else if (splitByColon && rlspace) {
      goOn = EndStatementAtColon(parse);
    } else if (!rlspace && !rlcolon) {
      goOn = ColonBeforeBlank(parse);
    } else {
      PutChar(c);
    }
    if (!goOn) return;
  }
  if (IsRunning) EndOfFile(parse);
}

void OpenFile(const char* name, bool currentDirFirst) {
  if (++IncludeLevel > MAX_INCLUDE_LEVEL) Error(msg::OverFilesNested, nullptr, EStatus::Fatal, 2);
  if (*name == '<') ++name;
  char* filePart = nullptr;
  char* path = GetPath(name, &filePart, currentDirFirst);
  CheckFileAccess(path);
  FP_Input = *path ? fopen(path, "r") : nullptr;
  if (!FP_Input) Error(msg::ErrorOpeningFile, name, EStatus::Fatal, 4);
  // The chunks are taken from a larger stream buffer, so that one system
  // call brings sixteen of them. Each nesting depth keeps its buffer for the
  // run: a buffer freed and made again in every pass would be fresh memory
  // each time, paid for with a page fault per page.
  char*& streamBuffer = streamBuffers[IncludeLevel];
  if (!streamBuffer) streamBuffer = new (std::nothrow) char[STREAM_BUFFER];
  if (streamBuffer) setvbuf(FP_Input, streamBuffer, _IOFBF, STREAM_BUFFER);
  NoteSourceFile(path, name);
  CountText(FILE_OPEN_COST);

  int savedLine = CurrentLocalLine;
  std::string savedName = filename;
  std::string savedDir = CurrentDirectory;
  CurrentLocalLine = 0;
  snprintf(filename, sizeof filename, "%s", Options::IsShowFullPath ? path : name);
  size_t dirLength = filePart > path ? (size_t)(filePart - path - 1) : 0;
  CurrentDirectory.assign(path, dirLength);
  if (CurrentDirectory.empty()) CurrentDirectory = "/";
  delete[] path;

  ResetLineCutter();
  ReadBufLine(true, true);

  fclose(FP_Input);
  FP_Input = nullptr;
  --IncludeLevel;
  CurrentDirectory = savedDir;
  CopyCut(filename, sizeof filename, savedName.c_str());
  if (CurrentLocalLine > maxlin) maxlin = CurrentLocalLine;
  CurrentLocalLine = savedLine;
}

// The included file is read from its own start with a fresh line cutter and
// outside list mode; afterwards the including file goes on with its next
// unread byte and its statement is as it was before the INCLUDE.
void IncludeFile(const char* name, bool currentDirFirst) {
  SavedReader* saved = new (std::nothrow) SavedReader;
  if (!saved) Error(msg::NoEnoughMemory, nullptr, EStatus::Fatal, -1);
  SaveReader(*saved);
  memset(rlbuf, 0, RL_CHUNK);
  ResetLineCutter();
  lijst = false;
  OpenFile(name, currentDirFirst);
  RestoreReader(*saved);
  delete saved;
}

bool ReadLine(bool splitByColon) {
  if (!IsRunning) return false;
  bool more = RL_Readed > 0 || !AtFileEnd();
  ReadBufLine(false, splitByColon);
  return more;
}

int ReadFile() {
  while (NextBlockLine()) {
    char* p = BlockWord();
    if (cmphstr(p, "endif")) {
      SetCursorAfterKeyword(p);
      return 2;
    }
    if (cmphstr(p, "else")) {
      CodeGen::ListFile();
      SetCursorAfterKeyword(p);
      return 1;
    }
    if (Options::IsKelvoCompatibilityMode && cmphstr(p, "endc")) return 2;
    Parse::LineSafe(true);
  }
  return 0;
}

int SkipFile() {
  int level = 0;
  while (NextBlockLine()) {
    char* p = BlockWord();
    level += BlockOpeners(p);
    if (cmphstr(p, "ifndef")) {
      ++level;
      if (IsBlockEnd(p)) --level;
    } else if (IsBlockEnd(p)) {
      if (!level) {
        SetCursorAfterKeyword(p);
        return 2;
      }
      --level;
    }
    if (!level && cmphstr(p, "else")) {
      CodeGen::ListFile();
      SetCursorAfterKeyword(p);
      return 1;
    }
    CodeGen::ListFileSkip(line);
  }
  return 0;
}

// The lines of a script block in the body are recorded whole, as the
// script directive reads them from a file.
bool ReadFileToCStringsList(CStringsList*& list, const char* endKeyword) {
  list = nullptr;
  CStringsList** tail = &list;
  bool inScript = false;
  for (;;) {
    if (!IsRunning) return false;
    if (RL_Readed == 0 && AtFileEnd()) {
      Error(msg::UnexpectedEndOfFile, nullptr, EStatus::Fatal, 2);
      return false;
    }
    ReadBufLine(false, !inScript);
    char* p = BlockWord();
    if (*line && cmphstr(p, endKeyword)) {
      SetCursorAfterKeyword(p);
      return true;
    }
    *tail = new CStringsList(line);
    tail = &(*tail)->next;
    CodeGen::ListFileSkip(line);
    inScript = inScript ? !FindScriptEnd(line) : IsScriptStart(line);
  }
}
