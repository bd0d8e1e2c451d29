// Expressions: precedence, coercions, literals, number text and built-in functions.
#include <gtest/gtest.h>

#include <string>

#include "script/ScriptControl.h"

using zv::script::ScriptControl;
using zv::script::ScriptException;
using zv::script::Value;

namespace {

struct ExprCase {
  const char* expr;
  const char* text;  // CStr of the value
  const char* type;  // TypeName of the value
};

class Expression : public ::testing::TestWithParam<ExprCase> {};

TEST_P(Expression, EvaluatesWithTheLanguageRules) {
  const ExprCase& c = GetParam();
  ScriptControl engine;
  Value v;
  try {
    v = engine.eval(c.expr);
  } catch (const ScriptException& e) {
    FAIL() << c.expr << " raised " << e.info.number << " " << e.info.description;
  }
  EXPECT_EQ(v.toString(), c.text) << c.expr;
  EXPECT_EQ(zv::script::typeName(v), c.type) << c.expr;
}

INSTANTIATE_TEST_SUITE_P(
    Precedence, Expression,
    ::testing::Values(ExprCase{"-3^2", "9", "Double"}, ExprCase{"2^3^2", "64", "Double"},
                      ExprCase{"6^-2", "0.0277777777777778", "Double"}, ExprCase{"1 + 2 * 3", "7", "Integer"},
                      ExprCase{"2 * 3 \\ 4", "1", "Integer"}, ExprCase{"7 \\ 2 Mod 2", "1", "Integer"},
                      ExprCase{"1 + 2 & 3", "33", "String"}, ExprCase{"1 + 1 = 2", "True", "Boolean"},
                      ExprCase{"3 > 2 = True", "True", "Boolean"}, ExprCase{"Not 1 = 2", "True", "Boolean"},
                      ExprCase{"True Or False And False", "True", "Boolean"},
                      ExprCase{"False Imp False", "True", "Boolean"},
                      ExprCase{"True Eqv False", "False", "Boolean"},
                      ExprCase{"-(2 + 3) * 2", "-10", "Integer"}, ExprCase{"2 - -1", "3", "Integer"}));

INSTANTIATE_TEST_SUITE_P(
    Coercion, Expression,
    ::testing::Values(
        ExprCase{"\"2\" + 0 + \"3\" + 0 + \"4\"", "9", "Double"}, ExprCase{"\"2\" + \"3\"", "23", "String"},
        ExprCase{"\"5\" - \"3\"", "2", "Double"}, ExprCase{"\"abc\" & 1.5", "abc1.5", "String"},
        ExprCase{"Empty + 1", "1", "Integer"}, ExprCase{"Empty & \"x\"", "x", "String"},
        ExprCase{"True + 0", "-1", "Integer"}, ExprCase{"32767 + 1", "32768", "Long"},
        ExprCase{"2147483647 + 1", "2147483648", "Double"}, ExprCase{"200 * 200", "40000", "Long"},
        ExprCase{"10 / 4", "2.5", "Double"}, ExprCase{"7.5 \\ 2", "4", "Long"},
        ExprCase{"-7 Mod 3", "-1", "Integer"}, ExprCase{"\"10\" = 10", "True", "Boolean"},
        ExprCase{"\"abc\" < \"abd\"", "True", "Boolean"}, ExprCase{"\"B\" < \"a\"", "True", "Boolean"},
        ExprCase{"Empty = 0", "True", "Boolean"}, ExprCase{"Empty = \"\"", "True", "Boolean"},
        ExprCase{"5 And 3", "1", "Integer"}, ExprCase{"1 Or 2", "3", "Integer"},
        ExprCase{"5 Xor 1", "4", "Integer"}, ExprCase{"Not 0", "-1", "Integer"},
        ExprCase{"Not True", "False", "Boolean"}, ExprCase{"IsNull(Null + 1)", "True", "Boolean"}));

INSTANTIATE_TEST_SUITE_P(
    Literals, Expression,
    ::testing::Values(ExprCase{"1E-05", "1E-05", "Double"}, ExprCase{".5", "0.5", "Double"},
                      ExprCase{"0.1 + 0.2", "0.3", "Double"}, ExprCase{"1/3", "0.333333333333333", "Double"},
                      ExprCase{"1E15", "1E+15", "Double"},
                      ExprCase{"123456789012345", "123456789012345", "Double"},
                      ExprCase{"2/3*1E20", "6.66666666666667E+19", "Double"},
                      ExprCase{"-0.5", "-0.5", "Double"}, ExprCase{"&HFF", "255", "Integer"},
                      ExprCase{"&HFFFF", "-1", "Integer"}, ExprCase{"&H10000", "65536", "Long"},
                      ExprCase{"\"a\"\"b\"", "a\"b", "String"}, ExprCase{"\"\"", "", "String"},
                      ExprCase{"vbCrLf", "\r\n", "String"}, ExprCase{"Len(vbTab)", "1", "Long"},
                      ExprCase{"TypeName(Nothing)", "Nothing", "String"},
                      ExprCase{"IsNull(Null)", "True", "Boolean"}, ExprCase{"", "", "Empty"},
                      ExprCase{"  ", "", "Empty"}, ExprCase{"1 + _\n 2", "3", "Integer"}));

INSTANTIATE_TEST_SUITE_P(
    Maths, Expression,
    ::testing::Values(
        ExprCase{"Abs(-2.5)", "2.5", "Double"}, ExprCase{"Abs(-3)", "3", "Integer"},
        ExprCase{"Int(-2.5)", "-3", "Double"}, ExprCase{"Fix(-2.5)", "-2", "Double"},
        ExprCase{"Sgn(-3)", "-1", "Integer"}, ExprCase{"Sqr(16)", "4", "Double"},
        ExprCase{"Exp(0)", "1", "Double"}, ExprCase{"Log(Exp(2))", "2", "Double"},
        ExprCase{"Atn(1) * 4", "3.14159265358979", "Double"}, ExprCase{"Cos(0) + Sin(0)", "1", "Double"},
        ExprCase{"Tan(0)", "0", "Double"}, ExprCase{"Round(2.5)", "2", "Double"},
        ExprCase{"Round(3.5)", "4", "Double"}, ExprCase{"Round(3.14159, 2)", "3.14", "Double"},
        ExprCase{"CInt(2.5)", "2", "Integer"}, ExprCase{"CInt(\"3.5\")", "4", "Integer"},
        ExprCase{"CLng(\"12\")", "12", "Long"}, ExprCase{"CDbl(\"1.5\")", "1.5", "Double"},
        ExprCase{"CSng(1/3)", "0.3333333", "Single"}, ExprCase{"CBool(\"True\")", "True", "Boolean"},
        ExprCase{"CStr(1E+16)", "1E+16", "String"}, ExprCase{"Hex(255)", "FF", "String"},
        ExprCase{"Hex(-1)", "FFFF", "String"}, ExprCase{"Oct(8)", "10", "String"},
        ExprCase{"Rnd( ) < 1", "True", "Boolean"}, ExprCase{"Rnd(0) = Rnd(0)", "True", "Boolean"},
        ExprCase{"FormatNumber(1234.567)", "1,234.57", "String"},
        ExprCase{"FormatNumber(-0.5, 1)", "-0.5", "String"}));

INSTANTIATE_TEST_SUITE_P(
    Text, Expression,
    ::testing::Values(
        ExprCase{"Len(\"hello\")", "5", "Long"},
        ExprCase{"Left(\"abc\", 2) & Right(\"abc\", 2)", "abbc", "String"},
        ExprCase{"Mid(\"abcdef\", 3)", "cdef", "String"}, ExprCase{"Mid(\"abcdef\", 2, 3)", "bcd", "String"},
        ExprCase{"Mid(\"abc\", 9)", "", "String"},
        ExprCase{"UCase(\"aB\") & LCase(\"aB\")", "ABab", "String"},
        ExprCase{"\"[\" & Trim(\"  x  \") & LTrim(\" y \") & RTrim(\" z \") & \"]\"", "[xy  z]", "String"},
        ExprCase{"InStr(\"hello\", \"l\")", "3", "Long"}, ExprCase{"InStr(4, \"hello\", \"l\")", "4", "Long"},
        ExprCase{"InStr(\"hello\", \"z\")", "0", "Long"}, ExprCase{"InStrRev(\"hello\", \"l\")", "4", "Long"},
        ExprCase{"Replace(\"a-b-c\", \"-\", \"+\")", "a+b+c", "String"},
        ExprCase{"Space(3) & \"|\"", "   |", "String"}, ExprCase{"String(3, \"*\")", "***", "String"},
        ExprCase{"StrReverse(\"abc\")", "cba", "String"}, ExprCase{"StrComp(\"a\", \"b\")", "-1", "Integer"},
        ExprCase{"StrComp(\"A\", \"a\", 1)", "0", "Integer"},
        ExprCase{"Chr(65) & Asc(\"A\")", "A65", "String"},
        ExprCase{"Join(Split(\"a b c\"), \",\")", "a,b,c", "String"},
        ExprCase{"UBound(Split(\"\"))", "-1", "Long"}, ExprCase{"UBound(Array(1, 2, 3))", "2", "Long"},
        ExprCase{"LBound(Array(1))", "0", "Long"}, ExprCase{"IsNumeric(\" 12.5 \")", "True", "Boolean"},
        ExprCase{"IsNumeric(\"1a\")", "False", "Boolean"}, ExprCase{"IsEmpty(Empty)", "True", "Boolean"},
        ExprCase{"IsArray(Array())", "True", "Boolean"}, ExprCase{"TypeName(Array())", "Variant()", "String"},
        ExprCase{"Month(DateSerial(2024, 2, 29)) & \"/\" & Day(DateSerial(2024, 2, 29))", "2/29", "String"},
        ExprCase{"Weekday(DateSerial(2024, 1, 1))", "2", "Integer"},
        ExprCase{"Year(Now) > 2000", "True", "Boolean"},
        ExprCase{"Hour(TimeSerial(13, 5, 0)) * 100 + Minute(TimeSerial(13, 5, 0))", "1305", "Integer"},
        ExprCase{"Timer >= 0", "True", "Boolean"}));

}  // namespace
