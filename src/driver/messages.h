// Message texts that more than one place reports, spelled exactly as printed.
// One-off bracketed directive texts stay literal at their single call site.
// Each area appends its own texts to its own section.
#pragma once

namespace msg {

// Driver, diagnostics and the source reader.
inline constexpr char NoEnoughMemory[] = "No enough memory!";
inline constexpr char ErrorOpeningFile[] = "Error opening file";
inline constexpr char UnexpectedEndOfFile[] = "Unexpected end of file";
inline constexpr char LineTooLong[] = "Line too long";
inline constexpr char OverFilesNested[] = "Over 20 files nested";
inline constexpr char TooManyErrors[] = "Too many errors";
inline constexpr char TooManyWarnings[] = "Too many warnings, the rest are counted but not shown";

// Bounds on the work of one pass and on the files of one run.
inline constexpr char TooManyLines[] = "Over 2097152 lines of source, macros and repeat blocks in one pass";
inline constexpr char TooMuchText[] = "Over 67108864 characters of source, macros and repeat blocks in one pass";
inline constexpr char TooManyBytes[] = "Over 16777216 bytes emitted in one pass";
inline constexpr char TooManyFilesWritten[] = "Over 1024 files written in one run";
inline constexpr char TooMuchDeviceMemory[] = "Over 268435456 bytes of device memory in one run";

// Scanning and expressions.
inline constexpr char SyntaxError[] = "Syntax error";
inline constexpr char Overflow[] = "Overflow";
inline constexpr char BytesLost[] = "Bytes lost";
inline constexpr char OffsetOutOfRange[] = "Offset out of range";
inline constexpr char ExpressionExpected[] = "Expression expected";
inline constexpr char TooManyArguments[] = "Too many arguments";
inline constexpr char DigitNotInBase[] = "Digit not in base";
inline constexpr char UnknownEscape[] = "Unknown escape";
inline constexpr char CommaExpected[] = "Comma expected";
inline constexpr char NoClosingFormat[] = "No closing '%c'";  // the missing closing character
inline constexpr char DivisionByZero[] = "Division by zero";
inline constexpr char ParenExpected[] = "')' expected";
inline constexpr char BraceExpected[] = "'}' expected";
inline constexpr char AddressInBraces[] = "Address in {..} must be less than FFFEh";

// Labels, modules and the line parser.
inline constexpr char Unexpected[] = "Unexpected";
inline constexpr char DuplicateLabel[] = "Duplicate label";
inline constexpr char ForwardReference[] = "Forward reference";
inline constexpr char InvalidLabelname[] = "Invalid labelname";
inline constexpr char LabelTooLong[] = "Label too long";
inline constexpr char InternalErrorParseLabel[] = "Internal error. ParseLabel()";
inline constexpr char LabelNotFound[] = "Label not found";

// Emission, output files, devices and the data, layout and conditional directives.
inline constexpr char IllegalInstruction[] = "Illegal instruction";
inline constexpr char RamLimitExceeded[] = "RAM limit exceeded %lu";
inline constexpr char RamLimitExceededBlock[] = "RAM limit exceeded";
inline constexpr char ReadError[] = "Read error";
inline constexpr char WriteError[] = "Write error (disk full?)";

// The instruction encoder.
inline constexpr char UnrecognizedInstruction[] = "Unrecognized instruction";
inline constexpr char OperandExpected[] = "Operand expected";
inline constexpr char SyntaxOptionNotSupported[] = "Syntax option '%c' is not supported";  // the letter

// Defines, macros, repetition and the remaining directives.
inline constexpr char NotEnoughArgumentsForMacro[] = "Not enough arguments for macro";
inline constexpr char TooManyArgumentsForMacro[] = "Too many arguments for macro";
inline constexpr char DupSyntaxError[] = "[DUP/REPT] Syntax error";
inline constexpr char EndRepeatWithoutRepeat[] = "[EDUP/ENDR] End repeat without repeat";
inline constexpr char RepeatNotClosed[] = "[DUP/REPT] Repeat block not closed";
inline constexpr char ReplaysNestedTooDeep[] = "Over 128 macro expansions or repeat blocks nested";
inline constexpr char DisplaySyntaxError[] = "[DISPLAY] Syntax error";
inline constexpr char OptSyntaxError[] = "[OPT] Syntax error";

// Output files that would overwrite an input or another output of the run.
inline constexpr char OutputIsSource[] = "Output file is also a source file";
inline constexpr char OutputIsOtherOutput[] = "Output file is also another output file";

// Structures.
inline constexpr char StructureTooLarge[] = "[STRUCT] Structure larger than 65536 bytes";
inline constexpr char StructureTooManyEntries[] = "[STRUCT] Structure of more than 1048576 members or field labels";

// ZX Spectrum file formats.
inline constexpr char ErrorOpeningFileForWriting[] = "Error opening file for writing";
inline constexpr char SaveTapNoParameters[] = "[SAVETAP] Syntax error. No parameters";
inline constexpr char SaveTapSyntaxError[] = "[SAVETAP] Syntax error";
inline constexpr char SaveTapNegativeValue[] = "[SAVETAP] Negative values are not allowed";
inline constexpr char SaveTapValueOverFFFF[] = "[SAVETAP] Values more than FFFFh are not allowed";

}  // namespace msg
