// Expressions: precedence, coercions, literals, number text and built-in functions.
#include <gtest/gtest.h>

#include <string>

#include "script/ScriptControl.h"
#include "support/CaseName.h"

using zv::script::ScriptControl;
using zv::script::ScriptException;
using zv::script::Value;

namespace {

// Evaluates one script expression per table row and checks both the text and the type name of the
// result, so that a right value of the wrong type, such as a Double where an Integer belongs,
// still fails. The tables below feed the same parameterized test, grouped by subject. The last
// test stands apart: it keeps one engine through a switch of its maths rules and back, and
// compares texts alone.
struct ExprCase {
  const char* name;
  const char* expr;
  const char* text;  // CStr of the value
  const char* type;  // TypeName of the value
};

class Expression : public ::testing::TestWithParam<ExprCase> {};

TEST_P(Expression, EvaluatesWithTheLanguageRules) {
  const ExprCase& c = GetParam();
  // A new engine for each row, so no variable or random sequence carries over from another row.
  ScriptControl engine;
  Value v;
  try {
    v = engine.eval(c.expr);
  } catch (const ScriptException& e) {
    // FAIL leaves the test at once, so a raised error is reported with its number and description
    // and v is not compared while still unset.
    FAIL() << c.expr << " raised " << e.info.number << " " << e.info.description;
  }
  EXPECT_EQ(v.toString(), c.text) << c.expr;
  EXPECT_EQ(zv::script::typeName(v), c.type) << c.expr;
}

INSTANTIATE_TEST_SUITE_P(
    Precedence, Expression,
    ::testing::Values(ExprCase{"NegationBeforePower", "-3^2", "9", "Double"},
                      ExprCase{"PowersFromTheLeft", "2^3^2", "64", "Double"},
                      ExprCase{"NegativeExponent", "6^-2", "0.0277777777777778", "Double"},
                      ExprCase{"TimesBeforePlus", "1 + 2 * 3", "7", "Integer"},
                      ExprCase{"TimesBeforeIntegerDivide", "2 * 3 \\ 4", "1", "Integer"},
                      ExprCase{"IntegerDivideBeforeMod", "7 \\ 2 Mod 2", "1", "Integer"},
                      ExprCase{"PlusBeforeJoin", "1 + 2 & 3", "33", "String"},
                      ExprCase{"ArithmeticBeforeComparison", "1 + 1 = 2", "True", "Boolean"},
                      ExprCase{"ComparisonsFromTheLeft", "3 > 2 = True", "True", "Boolean"},
                      ExprCase{"ComparisonBeforeNot", "Not 1 = 2", "True", "Boolean"},
                      ExprCase{"AndBeforeOr", "True Or False And False", "True", "Boolean"},
                      ExprCase{"Imp", "False Imp False", "True", "Boolean"},
                      ExprCase{"Eqv", "True Eqv False", "False", "Boolean"},
                      ExprCase{"NegatedBrackets", "-(2 + 3) * 2", "-10", "Integer"},
                      ExprCase{"MinusNegative", "2 - -1", "3", "Integer"}),
    zv::test::CaseName());

INSTANTIATE_TEST_SUITE_P(
    Coercion, Expression,
    ::testing::Values(ExprCase{"PlusWithNumberAddsTexts", "\"2\" + 0 + \"3\" + 0 + \"4\"", "9", "Double"},
                      ExprCase{"PlusOfTextsJoins", "\"2\" + \"3\"", "23", "String"},
                      ExprCase{"MinusOfTextsSubtracts", "\"5\" - \"3\"", "2", "Double"},
                      ExprCase{"JoinNumberToText", "\"abc\" & 1.5", "abc1.5", "String"},
                      ExprCase{"EmptyPlusNumber", "Empty + 1", "1", "Integer"},
                      ExprCase{"EmptyJoinText", "Empty & \"x\"", "x", "String"},
                      ExprCase{"TrueIsMinusOne", "True + 0", "-1", "Integer"},
                      ExprCase{"IntegerOverflowsToLong", "32767 + 1", "32768", "Long"},
                      ExprCase{"LongOverflowsToDouble", "2147483647 + 1", "2147483648", "Double"},
                      ExprCase{"ProductOverflowsToLong", "200 * 200", "40000", "Long"},
                      ExprCase{"DivideGivesDouble", "10 / 4", "2.5", "Double"},
                      ExprCase{"IntegerDivideRoundsFirst", "7.5 \\ 2", "4", "Long"},
                      ExprCase{"ModKeepsTheSign", "-7 Mod 3", "-1", "Integer"},
                      ExprCase{"TextEqualsNumber", "\"10\" = 10", "True", "Boolean"},
                      ExprCase{"TextsCompared", "\"abc\" < \"abd\"", "True", "Boolean"},
                      ExprCase{"TextsComparedByCode", "\"B\" < \"a\"", "True", "Boolean"},
                      ExprCase{"EmptyEqualsZero", "Empty = 0", "True", "Boolean"},
                      ExprCase{"EmptyEqualsEmptyText", "Empty = \"\"", "True", "Boolean"},
                      ExprCase{"BitwiseAnd", "5 And 3", "1", "Integer"},
                      ExprCase{"BitwiseOr", "1 Or 2", "3", "Integer"},
                      ExprCase{"BitwiseXor", "5 Xor 1", "4", "Integer"},
                      ExprCase{"BitwiseNot", "Not 0", "-1", "Integer"},
                      ExprCase{"LogicalNot", "Not True", "False", "Boolean"},
                      ExprCase{"NullPropagates", "IsNull(Null + 1)", "True", "Boolean"}),
    zv::test::CaseName());

// A long chain of & mixes the kinds of value, including the lowest 16-bit and 32-bit whole
// numbers. Empty and Null add nothing between their bars, hence the "||" before "end". Only when
// all the operands are Null does the result stay Null, which the second row pins.
INSTANTIATE_TEST_SUITE_P(Joining, Expression,
                         ::testing::Values(ExprCase{"JoinChainOfEveryKind",
                                                    "\"n\" & 7 & \"|\" & -32768 & \"|\" & 100000 & \"|\" & "
                                                    "(-2147483647 - 1) & \"|\" & True & \"|\" & "
                                                    "2.5 & \"|\" & Empty & \"|\" & Null & \"end\"",
                                                    "n7|-32768|100000|-2147483648|True|2.5||end", "String"},
                                           ExprCase{"JoinChainOfNulls", "IsNull(Null & Null & Null)", "True",
                                                    "Boolean"}),
                         zv::test::CaseName());

// Doubles show at most fifteen significant digits, so 0.1 + 0.2 reads 0.3. A whole number of
// fifteen digits is written out, while 1E15, with sixteen, takes an exponent. A literal too small
// for a Double becomes 0 without an error, but 4.9E-324 must remain above zero. Four hex digits
// are read as a signed 16-bit number, so &HFFFF is -1; &H10000 needs a Long. An empty or blank
// expression yields Empty rather than a syntax error.
INSTANTIATE_TEST_SUITE_P(
    Literals, Expression,
    ::testing::Values(
        ExprCase{"SmallExponent", "1E-05", "1E-05", "Double"},
        ExprCase{"LeadingPoint", ".5", "0.5", "Double"},
        ExprCase{"FifteenDigitsShown", "0.1 + 0.2", "0.3", "Double"},
        ExprCase{"Third", "1/3", "0.333333333333333", "Double"},
        ExprCase{"LargeExponent", "1E15", "1E+15", "Double"}, ExprCase{"TrailingPoint", "5.", "5", "Double"},
        ExprCase{"LargestDouble", "1.7976931348623157E308 / 1E308", "1.79769313486232", "Double"},
        ExprCase{"BelowTheSmallestNormal", "4.9E-324 > 0", "True", "Boolean"},
        ExprCase{"UnderflowsToZero", "1E-400", "0", "Double"},
        ExprCase{"ManyDigitsRounded", "0.1000000000000000055511151231257827", "0.1", "Double"},
        ExprCase{"FifteenDigitWhole", "123456789012345", "123456789012345", "Double"},
        ExprCase{"RoundedLargeExponent", "2/3*1E20", "6.66666666666667E+19", "Double"},
        ExprCase{"NegativeFraction", "-0.5", "-0.5", "Double"}, ExprCase{"Hex", "&HFF", "255", "Integer"},
        ExprCase{"HexIntegerWraps", "&HFFFF", "-1", "Integer"},
        ExprCase{"HexLong", "&H10000", "65536", "Long"},
        ExprCase{"DoubledQuote", "\"a\"\"b\"", "a\"b", "String"}, ExprCase{"EmptyText", "\"\"", "", "String"},
        ExprCase{"VbCrLf", "vbCrLf", "\r\n", "String"}, ExprCase{"VbTab", "Len(vbTab)", "1", "Long"},
        ExprCase{"Nothing", "TypeName(Nothing)", "Nothing", "String"},
        ExprCase{"Null", "IsNull(Null)", "True", "Boolean"}, ExprCase{"EmptyExpression", "", "", "Empty"},
        ExprCase{"BlankExpression", "  ", "", "Empty"},
        ExprCase{"LineContinuation", "1 + _\n 2", "3", "Integer"}),
    zv::test::CaseName());

// Negative input separates Int, which goes down to -3, from Fix, which cuts to -2. Halves round to
// the even neighbour: 2.5 gives 2, 3.5 gives 4, and CInt follows the same rule even from a text. A
// Single shows seven digits. Hex(-1) has four digits because -1 is a 16-bit Integer. Rnd(0)
// repeats the last number, so both sides of its comparison agree whatever that number is.
INSTANTIATE_TEST_SUITE_P(
    Maths, Expression,
    ::testing::Values(
        ExprCase{"AbsOfDouble", "Abs(-2.5)", "2.5", "Double"},
        ExprCase{"AbsOfInteger", "Abs(-3)", "3", "Integer"},
        ExprCase{"IntRoundsDown", "Int(-2.5)", "-3", "Double"},
        ExprCase{"FixTruncates", "Fix(-2.5)", "-2", "Double"}, ExprCase{"Sgn", "Sgn(-3)", "-1", "Integer"},
        ExprCase{"Sqr", "Sqr(16)", "4", "Double"}, ExprCase{"Exp", "Exp(0)", "1", "Double"},
        ExprCase{"Log", "Log(Exp(2))", "2", "Double"},
        ExprCase{"Atn", "Atn(1) * 4", "3.14159265358979", "Double"},
        ExprCase{"CosAndSin", "Cos(0) + Sin(0)", "1", "Double"}, ExprCase{"Tan", "Tan(0)", "0", "Double"},
        ExprCase{"RoundHalfDownToEven", "Round(2.5)", "2", "Double"},
        ExprCase{"RoundHalfUpToEven", "Round(3.5)", "4", "Double"},
        ExprCase{"RoundToPlaces", "Round(3.14159, 2)", "3.14", "Double"},
        ExprCase{"CIntRoundsToEven", "CInt(2.5)", "2", "Integer"},
        ExprCase{"CIntOfText", "CInt(\"3.5\")", "4", "Integer"},
        ExprCase{"CLng", "CLng(\"12\")", "12", "Long"}, ExprCase{"CDbl", "CDbl(\"1.5\")", "1.5", "Double"},
        ExprCase{"CSng", "CSng(1/3)", "0.3333333", "Single"},
        ExprCase{"CBool", "CBool(\"True\")", "True", "Boolean"},
        ExprCase{"CStrOfLargeNumber", "CStr(1E+16)", "1E+16", "String"},
        ExprCase{"HexOfNumber", "Hex(255)", "FF", "String"},
        ExprCase{"HexOfNegative", "Hex(-1)", "FFFF", "String"}, ExprCase{"Oct", "Oct(8)", "10", "String"},
        ExprCase{"RndBelowOne", "Rnd( ) < 1", "True", "Boolean"},
        ExprCase{"RndZeroRepeats", "Rnd(0) = Rnd(0)", "True", "Boolean"},
        ExprCase{"FormatNumber", "FormatNumber(1234.567)", "1,234.57", "String"},
        ExprCase{"FormatNumberNegative", "FormatNumber(-0.5, 1)", "-0.5", "String"}),
    zv::test::CaseName());

// Positions count from 1, and a start beyond the end gives an empty text or 0, not an error: InStr
// from 3 finds the "a" at 4, from 6 nothing, joined as "40". Replace with a start drops what lies
// before it: "abcabc" from 3 is "cabc", giving "caXYc". A last argument of 1 ignores case. Weekday
// counts from Sunday as 1, so Monday 1 January 2024 is 2. Now and Timer depend on the moment of
// the run, so only bounds are checked.
INSTANTIATE_TEST_SUITE_P(
    Text, Expression,
    ::testing::Values(ExprCase{"Len", "Len(\"hello\")", "5", "Long"},
                      ExprCase{"LeftAndRight", "Left(\"abc\", 2) & Right(\"abc\", 2)", "abbc", "String"},
                      ExprCase{"MidToTheEnd", "Mid(\"abcdef\", 3)", "cdef", "String"},
                      ExprCase{"MidWithLength", "Mid(\"abcdef\", 2, 3)", "bcd", "String"},
                      ExprCase{"MidBeyondTheEnd", "Mid(\"abc\", 9)", "", "String"},
                      ExprCase{"UCaseAndLCase", "UCase(\"aB\") & LCase(\"aB\")", "ABab", "String"},
                      ExprCase{"Trims", "\"[\" & Trim(\"  x  \") & LTrim(\" y \") & RTrim(\" z \") & \"]\"",
                               "[xy  z]", "String"},
                      ExprCase{"InStr", "InStr(\"hello\", \"l\")", "3", "Long"},
                      ExprCase{"InStrFrom", "InStr(4, \"hello\", \"l\")", "4", "Long"},
                      ExprCase{"InStrMissing", "InStr(\"hello\", \"z\")", "0", "Long"},
                      ExprCase{"InStrRev", "InStrRev(\"hello\", \"l\")", "4", "Long"},
                      ExprCase{"Replace", "Replace(\"a-b-c\", \"-\", \"+\")", "a+b+c", "String"},
                      ExprCase{"ReplaceFrom", "Replace(\"abcabc\", \"b\", \"XY\", 3)", "caXYc", "String"},
                      ExprCase{"ReplaceCounted", "Replace(\"abab\", \"b\", \"X\", 1, 1)", "aXab", "String"},
                      ExprCase{"ReplaceText", "Replace(\"aBAb\", \"b\", \"-\", 1, -1, 1)", "a-A-", "String"},
                      ExprCase{"InStrOneCharFrom", "InStr(3, \"abcab\", \"a\") & InStr(6, \"abcab\", \"a\")",
                               "40", "String"},
                      ExprCase{"Space", "Space(3) & \"|\"", "   |", "String"},
                      ExprCase{"String", "String(3, \"*\")", "***", "String"},
                      ExprCase{"StrReverse", "StrReverse(\"abc\")", "cba", "String"},
                      ExprCase{"StrComp", "StrComp(\"a\", \"b\")", "-1", "Integer"},
                      ExprCase{"StrCompAsText", "StrComp(\"A\", \"a\", 1)", "0", "Integer"},
                      ExprCase{"ChrAndAsc", "Chr(65) & Asc(\"A\")", "A65", "String"},
                      ExprCase{"JoinSplit", "Join(Split(\"a b c\"), \",\")", "a,b,c", "String"},
                      ExprCase{"SplitOfEmptyText", "UBound(Split(\"\"))", "-1", "Long"},
                      ExprCase{"UBound", "UBound(Array(1, 2, 3))", "2", "Long"},
                      ExprCase{"LBound", "LBound(Array(1))", "0", "Long"},
                      ExprCase{"IsNumeric", "IsNumeric(\" 12.5 \")", "True", "Boolean"},
                      ExprCase{"IsNumericNot", "IsNumeric(\"1a\")", "False", "Boolean"},
                      ExprCase{"IsEmpty", "IsEmpty(Empty)", "True", "Boolean"},
                      ExprCase{"IsArray", "IsArray(Array())", "True", "Boolean"},
                      ExprCase{"TypeNameOfArray", "TypeName(Array())", "Variant()", "String"},
                      ExprCase{"MonthAndDayOfLeapDay",
                               "Month(DateSerial(2024, 2, 29)) & \"/\" & Day(DateSerial(2024, 2, 29))",
                               "2/29", "String"},
                      ExprCase{"Weekday", "Weekday(DateSerial(2024, 1, 1))", "2", "Integer"},
                      ExprCase{"Now", "Year(Now) > 2000", "True", "Boolean"},
                      ExprCase{"HourAndMinute",
                               "Hour(TimeSerial(13, 5, 0)) * 100 + Minute(TimeSerial(13, 5, 0))", "1305",
                               "Integer"},
                      ExprCase{"Timer", "Timer >= 0", "True", "Boolean"}),
    zv::test::CaseName());

// Delimiters at the ends and side by side leave empty pieces, so ",a,,b," has five. A count of 2
// stops after one cut and keeps the rest whole, delimiters included; a count of 0 gives an array
// with no elements, upper bound -1. An empty delimiter gives the whole text as one piece, hence
// bound 0 joined to "abc". Ignoring case affects only the matching: the pieces keep theirs.
INSTANTIATE_TEST_SUITE_P(
    Splitting, Expression,
    ::testing::Values(
        ExprCase{"SplitKeepsEmptyPieces", "Join(Split(\",a,,b,\", \",\"), \"|\")", "|a||b|", "String"},
        ExprCase{"SplitCounted", "Join(Split(\"a,,b,c\", \",\", 2), \"|\")", "a|,b,c", "String"},
        ExprCase{"SplitCountedZero", "UBound(Split(\"a,b\", \",\", 0))", "-1", "Long"},
        ExprCase{"SplitWithoutDelimiter", "UBound(Split(\"abc\", \"\")) & Split(\"abc\", \"\")(0)", "0abc",
                 "String"},
        ExprCase{"SplitAsTextKeepsCase", "Join(Split(\"AxBXcx\", \"X\", -1, 1), \"|\")", "A|B|c|", "String"},
        ExprCase{"SplitLongDelimiter", "Join(Split(\"one<>two<>three\", \"<>\"), \"|\")", "one|two|three",
                 "String"}),
    zv::test::CaseName());

// The expression editors' mode: a power binds tighter than a sign before it, stacked powers
// work from the top and numbers compare as written. A text parsed before the switch is parsed
// again, and statements follow the mode as expressions do.
TEST(MathsRules, PowersAndComparisonsFollowMathematicsOnlyWhereSelected) {
  ScriptControl engine;
  // Evaluated before the switch on purpose: the first row below repeats this very text and must
  // now give -4, not a remembered 4.
  EXPECT_EQ(engine.eval("-2^2").toString(), "4");
  engine.setMathsRules(true);
  // The sign is applied after the power: 3 - -2^2 is 3 - (-4) = 7. Stacked powers start at the
  // right: 2^3^2 is 2^9 = 512, and -2^2^0 is -(2^1) = -2. Brackets still hold a sign inside the
  // base.
  const std::pair<const char*, const char*> cases[] = {
      {"-2^2", "-4"},      {"-3^2 + 10", "1"}, {"3 - -2^2", "7"}, {"2^3^2", "512"},   {"2^-1", "0.5"},
      {"2 * -3^2", "-18"}, {"(-2)^2", "4"},    {"-2^2^0", "-2"},  {"1 + 2 * 3", "7"}, {"-(1 + 1)^2", "-4"}};
  for (const auto& [expression, value] : cases)
    EXPECT_EQ(engine.eval(expression).toString(), value) << expression;
  // The assignment leaves x in the engine, where the next eval reads it.
  engine.executeStatement("x = -3^2");
  EXPECT_EQ(engine.eval("x").toString(), "-9");
  // Numbers compare at the fifteen digits written; texts and whole numbers as before.
  const std::pair<const char*, const char*> comparisons[] = {
      {"0.1 + 0.2 = 0.3", "True"}, {"0.1 + 0.2 <> 0.3", "False"}, {"0.3 < 0.1 + 0.2", "False"},
      {"1 / 3 = 0.3333", "False"}, {"1 = 1 = True", "True"},      {"\"5\" = 5", "True"},
      {"\"a\" < \"b\"", "True"}};
  // As binary doubles 0.1 + 0.2 lies slightly above 0.3; at fifteen digits they are equal, so =
  // holds and both <> and < fail. 1 / 3 and 0.3333 differ at the fifth digit and stay unequal.
  for (const auto& [expression, value] : comparisons)
    EXPECT_EQ(engine.eval(expression).toString(), value) << expression;
  // Switching back must restore the first answers, also for texts already evaluated under the
  // other rules.
  engine.setMathsRules(false);
  EXPECT_EQ(engine.eval("-2^2").toString(), "4");
  EXPECT_EQ(engine.eval("2^3^2").toString(), "64");
  EXPECT_EQ(engine.eval("0.1 + 0.2 = 0.3").toString(), "False");
}

}  // namespace
