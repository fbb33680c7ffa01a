// Conditional assembly. A conditional directive consumes its whole block:
// it assembles or skips the lines up to ELSE or ENDIF through the reader's
// block functions, so ELSE and ENDIF reach the directive table only when no
// conditional is open.
#include <memory>

#include "driver/errors.h"
#include "io/listing.h"
#include "io/reader.h"
#include "modes/directives.h"
#include "parser/expression.h"
#include "parser/lexer.h"
#include "parser/parser.h"
#include "tables/defines.h"
#include "tables/labels.h"

namespace {

constexpr int BLOCK_ELSE = 1;   // the branch ended at ELSE
constexpr int BLOCK_ENDIF = 2;  // the branch ended at ENDIF (or ENDC)

// The texts of one conditional directive.
struct Conditional {
  const char* syntaxError;        // the condition cannot be read
  const char* forwardReference;   // the condition uses a label not defined yet
  const char* noEndif;            // the branch after ELSE did not end at ENDIF
  const char* noEndifFirst;       // the first branch ended neither at ELSE nor at ENDIF; null: noEndif
};

// Every block being assembled nests the line parser once more, so the depth
// of open blocks is bounded: a source of endless IF lines stops with a
// message instead of exhausting the stack.
int OpenBlocks = 0;                  // conditional blocks being read, one inside the other
constexpr int MAX_OPEN_BLOCKS = 1024;  // the number in the message below

// Reads one branch: assembled when assemble is set, skipped otherwise.
int ReadBranch(bool assemble) {
  if (!assemble) return SkipFile();
  if (OpenBlocks >= MAX_OPEN_BLOCKS) Error("Over 1024 conditional blocks nested", nullptr, EStatus::Fatal, 2);
  ++OpenBlocks;
  int end = ReadFile();
  --OpenBlocks;
  return end;
}

// Lists the directive's line, then assembles the first branch when
// assemble is set and skips it otherwise; after ELSE the second branch is
// treated the other way. A null noEndifFirst reports noEndif for both faults.
void RunBlock(bool assemble, const char* noEndif, const char* noEndifFirst) {
  CodeGen::ListFile();
  int end = ReadBranch(assemble);
  if (end == BLOCK_ENDIF) return;
  if (end != BLOCK_ELSE) return Error(noEndifFirst ? noEndifFirst : noEndif, nullptr, EStatus::FromPass2);
  if (ReadBranch(!assemble) != BLOCK_ENDIF) Error(noEndif, nullptr, EStatus::FromPass2);
}

// IF, IFN, COND: the value is decided anew in every pass, so a forward
// reference can take different branches in different passes.
void ExpressionConditional(bool whenZero, const Conditional& texts) {
  IsLabelNotFound = 0;
  aint value;
  if (!Parse::Expression(lp, value)) return Error(texts.syntaxError, nullptr, EStatus::FromPass3OncePerLine);
  if (IsLabelNotFound) Warning(texts.forwardReference, nullptr, EStatus::EveryPass);
  RunBlock((value != 0) != whenZero, texts.noEndif, texts.noEndifFirst);
}

// IFDEF, IFNDEF: only defines count, labels do not.
void DefineConditional(bool whenDefined, const char* illegal, const char* noEndif, const char* noEndifFirst) {
  char* name = GetID(lp);
  if (!name) return Error(illegal, nullptr, EStatus::FirstPass);
  bool defined = *name && DefineTable.FindDuplicate(name);
  RunBlock(defined == whenDefined, noEndif, noEndifFirst);
}

// IFUSED, IFNUSED: without a plain name the most recent label is tested.
void UsedConditional(bool whenUsed, const char* noEndif, const char* noEndifFirst) {
  char* word = GetID(lp);
  std::unique_ptr<char[]> composed;
  const char* name = LastParsedLabel;
  if (word && *word) {
    composed.reset(ValidateLabel(word));
    if (!composed) return Error("[IFUSED] Invalid label name", nullptr, EStatus::FromPass3OncePerLine);
    name = composed.get();
  }
  if (!name) return Error("[IFUSED] Syntax error", nullptr, EStatus::FromPass3OncePerLine);
  RunBlock(LabelTable.IsUsed(name) == whenUsed, noEndif, noEndifFirst);
}

}  // namespace

// IF expression
void dirIF() {
  ExpressionConditional(false, {"[IF] Syntax error", "[IF] Forward reference", "[IF] No endif", "[IF] No endif!"});
}

// IFN expression
void dirIFN() {
  ExpressionConditional(true, {"[IFN] Syntax error", "[IFN] Forward reference", "[IFN] No endif", "[IFN] No endif!"});
}

// COND expression (alternative dialect); the block ends at ENDC or ENDIF
void dirCOND() {
  ExpressionConditional(false, {"[COND] Syntax error", "[COND] Forward reference", "[COND] No endc", nullptr});
}

// IFDEF name
void dirIFDEF() { DefineConditional(true, "[IFDEF] Illegal identifier", "[IFDEF] No endif", "[IFDEF] No endif!"); }

// IFNDEF name
void dirIFNDEF() { DefineConditional(false, "[IFNDEF] Illegal identifier", "[IFNDEF] No endif", "[IFNDEF] No endif!"); }

// IFUSED [label]
void dirIFUSED() { UsedConditional(true, "[IFUSED] No endif", "[IFUSED] No endif!"); }

// IFNUSED [label]
void dirIFNUSED() { UsedConditional(false, "[IFNUSED] No endif", "[IFNUSED] No endif!"); }

// ELSE without an open conditional
void dirELSE() { Error("ELSE without IF/IFN/IFUSED/IFNUSED/IFDEF/IFNDEF", nullptr, EStatus::FromPass2); }

// ENDIF without an open conditional
void dirENDIF() { Error("ENDIF without IF/IFN/IFUSED/IFNUSED/IFDEF/IFNDEF", nullptr, EStatus::FromPass2); }

// ENDC without an open COND
void dirENDC() { Error("Endc without cond", nullptr, EStatus::FromPass2); }
