// The language's operators: logic with Null and Empty, comparisons and literal forms.
#include "Conformance.h"

namespace {

using C = zv::script::testing::ConformanceCase;

ZV_CONFORMANCE_TABLE(
    Operators,
    // Three-valued logic
    C{"NullOrTrue", "Show Null Or True", "True"},
    C{"NullOrFalseIsNull", "Show IsNull(Null Or False)", "True"},
    C{"FalseAndNull", "Show False And Null", "False"},
    C{"TrueAndNullIsNull", "Show IsNull(True And Null)", "True"},
    C{"FalseImpNull", "Show False Imp Null", "True"}, C{"NullImpTrue", "Show Null Imp True", "True"},
    C{"TrueImpNullIsNull", "Show IsNull(True Imp Null)", "True"},
    C{"NullXorIsNull", "Show IsNull(Null Xor False)", "True"},
    C{"NotNullIsNull", "Show IsNull(Not Null)", "True"},
    // Result types
    C{"NotEmpty", "Show TypeName(Not Empty) & Not Empty", "Long-1"},
    C{"EmptyAndEmpty", "Show TypeName(Empty And Empty) & (Empty And Empty)", "Long0"},
    C{"HexFullPatternFitsInteger", "Show TypeName(&hFFFFFFFF&) & (&hFFFFFFFF&)", "Integer-1"},
    C{"HexMixedCaseWithSuffix", "Show TypeName(&hffFFffFF&) & (&hffFFffFF&)", "Integer-1"},
    C{"HexLeadingZeros", "Show TypeName(&H00000000000000FF) & (&H00000000000000FF)", "Integer255"},
    C{"HexIntegerLiteral", "Show TypeName(&hFFFF) & (&hFFFF)", "Integer-1"},
    C{"HexPastSixteenBits", "Show TypeName(&h10000) & (&h10000)", "Long65536"},
    // The Long suffix reads the digits as a 32-bit pattern, whatever their number.
    C{"HexLongSuffixGreen", "Show TypeName(&h00ff00&) & (&h00ff00&)", "Long65280"},
    C{"HexLongSuffixFourDigits", "Show TypeName(&hff00&) & (&hff00&)", "Long65280"},
    C{"HexLongSuffixTopBit", "Show TypeName(&h8000&) & (&h8000&)", "Long32768"},
    C{"HexLongSuffixAllOnes", "Show TypeName(&hffff&) & (&hffff&)", "Long65535"},
    C{"HexLongSuffixSmall", "Show TypeName(&h7fff&) & (&h7fff&)", "Integer32767"},
    C{"OctalIntegerPattern", "Show TypeName(&o177777) & (&o100000)", "Integer-32768"},
    C{"OctalLongSuffixAllOnes", "Show TypeName(&o177777&) & (&o177777&)", "Long65535"},
    C{"OctalLongSuffixTopBit", "Show TypeName(&O100000&) & (&O100000&)", "Long32768"},
    C{"HexLongSuffixInSum", "Show &hff00& + &h8000& & \"|\" & (&hffff& And &hff00&)", "98048|65280"},
    // Comparisons
    // A text that is no number against a number literal cannot be compared;
    // against a number held in a variable it is the greater.
    // A negated number is no literal: compared with a text as a number held.
    C{"TextAgainstNegativeNumber", "Show (\"abc\" = -5) & (\"-5\" = -5) & (\"abc\" <> -5.5)",
      "FalseTrueTrue"},
    C{"TextEqualsNumberLiteral", "Show \"abc\" = 5", "error 13@1"},
    C{"EmptyTextEqualsNumberLiteral", "Show \"\" = 5", "error 13@1"},
    C{"BlankEqualsZeroLiteral", "Show \" \" = 0", "error 13@1"},
    C{"TextAboveNumberLiteral", "Show \"abc\" > 5", "error 13@1"},
    C{"NumberLiteralAboveText", "Show 5 > \"abc\"", "error 13@1"},
    C{"TextAgainstRealLiteral", "Show \"abc\" = 5.5", "error 13@1"},
    C{"TextAgainstExponentLiteral", "Show \"abc\" < 1e2", "error 13@1"},
    C{"TextAgainstHexLiteral", "Show \"abc\" <> &hff", "error 13@1"},
    C{"TextAgainstLongLiteral", "Show \"abc\" >= 100000", "error 13@1"},
    C{"TextVariableAgainstNumberLiteral", "t = \"abc\"\nShow t = 5", "error 13@2"},
    C{"TextAgainstNumberVariable", "x = 5\nShow (\"abc\" > x) & (\"abc\" = x) & (x < \"abc\")",
      "TrueFalseTrue"},
    C{"TextAgainstNegativeNumberVariable", "x = -5\nShow \"abc\" = x", "False"},
    C{"ArrowForms", "Show (2 => 1) & (1 =< 1) & (1 >< 2)", "TrueTrueTrue"},
    C{"NumericTextAgainstNumber", "Show \"10\" = 10", "True"},
    // Concatenation
    C{"AmpersandBeforeName", "hi = 1\nShow \"x\" &hi", "x1"},
    C{"AmpersandBeforeHexLikeName", "hex = 2\nShow \"x\" &hex", "x2"},
    C{"AmpersandHexLiteral", "Show \"x\" & &h10", "x16"},
    // Hex digits end where an operator word begins, even one starting with a digit's letter.
    C{"HexBeforeOperatorWord", "Show &h01Or&h02\nShow &h0Fmod 4\nShow &h3And&h1\nShow &o7Xor&o1", "3|3|1|6"},
    // An array operand fails its "&" once both operands are evaluated: a first piece after the
    // second has run, a later one before the pieces after it run.
    C{"ChainChecksEachPieceInTurn",
      "Function F()\n Show \"ran\"\nEnd Function\nOn Error Resume Next\nx = Array() & F() & \"x\"\n"
      "Show Err.Number\nErr.Clear\nx = \"a\" & Array() & F() & 1\nShow Err.Number",
      "ran|13|13"});

}  // namespace
