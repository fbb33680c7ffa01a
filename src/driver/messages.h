// Message texts that more than one place reports. One-off directive messages
// stay literal at their single call site.
#pragma once

namespace msg {
inline constexpr char NoEnoughMemory[] = "No enough memory!";
inline constexpr char ErrorOpeningFile[] = "Error opening file";
inline constexpr char SyntaxError[] = "Syntax error";
inline constexpr char Unexpected[] = "Unexpected";
inline constexpr char UnexpectedEndOfFile[] = "Unexpected end of file";
inline constexpr char LineTooLong[] = "Line too long";
inline constexpr char UnrecognizedInstruction[] = "Unrecognized instruction";
inline constexpr char Overflow[] = "Overflow";
inline constexpr char BytesLost[] = "Bytes lost";
inline constexpr char OffsetOutOfRange[] = "Offset out of range";
inline constexpr char OperandExpected[] = "Operand expected";
inline constexpr char IllegalInstruction[] = "Illegal instruction";
inline constexpr char DuplicateLabel[] = "Duplicate label";
inline constexpr char ForwardReference[] = "Forward reference";
inline constexpr char InvalidLabelname[] = "Invalid labelname";
inline constexpr char LabelTooLong[] = "Label too long";
inline constexpr char ExpressionExpected[] = "Expression expected";
inline constexpr char TooManyArguments[] = "Too many arguments";
inline constexpr char InternalErrorParseLabel[] = "Internal error. ParseLabel()";
inline constexpr char RamLimitExceeded[] = "RAM limit exceeded %lu";
}  // namespace msg
