// The language's built-in functions: Null and out-of-range arguments, options and rounding.
#include "Conformance.h"

namespace {

using C = zv::script::testing::ConformanceCase;

ZV_CONFORMANCE_TABLE(
    Functions,
    // Null and out-of-range arguments
    C{"SqrOfNull", "Show Sqr(Null)", "error 94@1"}, C{"ChrOfNull", "Show Chr(Null)", "error 94@1"},
    C{"LeftCountNull", "Show Left(\"abc\", Null)", "error 94@1"},
    C{"MidStartNull", "Show Mid(\"abc\", Null)", "error 94@1"},
    C{"MidLengthNullPastTheEnd", "Show Mid(\"abc\", 5, Null)", "error 94@1"},
    C{"MidLengthNegativePastTheEnd", "Show Mid(\"abc\", 5, -1)", "error 5@1"},
    C{"InStrRevCompareCheckedPastTheEnd", "Show InStrRev(\"abc\", \"a\", 9, \"x\")", "error 13@1"},
    C{"ReplaceOfNull", "Show Replace(Null, \"a\", \"b\")", "error 94@1"},
    C{"LenOfNullIsNull", "Show IsNull(Len(Null))", "True"},
    C{"MidOfNullIsNull", "Show IsNull(Mid(Null, 1))", "True"},
    C{"InStrOfNullIsNull", "Show IsNull(InStr(\"abc\", Null))", "True"},
    C{"AbsOfNullIsNull", "Show IsNull(Abs(Null))", "True"},
    C{"MidStartZero", "Show Mid(\"abc\", 0)", "error 5@1"}, C{"SpaceNegative", "Show Space(-1)", "error 5@1"},
    C{"SqrNegative", "Show Sqr(-1)", "error 5@1"}, C{"AscOfEmptyText", "Show Asc(\"\")", "error 5@1"},
    C{"JoinOfText", "Show Join(\"x\")", "error 13@1"},
    // A Null text gives Null where the function returns a text or a place; StrReverse takes none.
    C{"InStrRevOfNull", "Show IsNull(InStrRev(Null, \"abcd\", 2, 0))", "True"},
    C{"InStrRevFindNull", "Show IsNull(InStrRev(\"abcd\", Null))", "True"},
    C{"InStrRevStartNull", "Show InStrRev(\"abcd\", \"a\", Null)", "error 94@1"},
    C{"StringOfNull", "Show IsNull(String(Null, \"a\")) & IsNull(String(3, Null))", "TrueTrue"},
    C{"StrReverseOfNull", "Show StrReverse(Null)", "error 94@1"},
    C{"MidStartMissing", "Show Mid(\"abc\", , 2)", "error 5@1"},
    C{"MidStartNegative", "Show Mid(\"abc\", -1)", "error 5@1"},
    C{"MidLengthNull", "Show Mid(\"abc\", 1, Null)", "error 94@1"},
    C{"CIntOfNull", "Show CInt(Null)", "error 94@1"}, C{"CDblOfNull", "Show CDbl(Null)", "error 94@1"},
    C{"ReplaceWithNull", "s = \"abc\"\nShow Replace(s, \"a\", Null)", "error 94@2"},
    C{"RightCountNegative", "Show Right(\"test\", -1)", "error 5@1"},
    C{"MidLengthNegative", "Show Mid(\"abc\", 1, -1)", "error 5@1"},
    C{"JoinOfNull", "Show Join(Null)", "error 94@1"},
    C{"JoinWithNullElement", "Show Join(Array(1, Null))", "error 13@1"},
    C{"JoinOfTwoDimensions", "Dim m(1, 1)\nShow Join(m)", "error 13@2"},
    // Conversions
    C{"CDblOfText", "Show CDbl(\"abc\")", "error 13@1"}, C{"CIntOfText", "Show CInt(\"abc\")", "error 13@1"},
    C{"CLngOfText", "Show CLng(\"abc\")", "error 13@1"}, C{"CSngOfText", "Show CSng(\"abc\")", "error 13@1"},
    C{"CByteOfText", "Show CByte(\"abc\")", "error 13@1"},
    C{"CCurOfText", "Show CCur(\"abc\")", "error 13@1"},
    // A text that is a number too large to hold overflows, as the number itself would; it is
    // still no number to IsNumeric, and one too small to hold is 0.
    C{"NumberTextTooLarge", "Show CDbl(\"1e400\")", "error 6@1"},
    C{"NumberTextTooLargeInASum", "x = \"-1\" & String(400, \"0\")\nShow x + 1", "error 6@2"},
    C{"NumberTextTooLargeComparedWithANumber", "Show \"1e400\" = 1", "error 6@1"},
    C{"HexTextPast32Bits", "Show CLng(\"&H1FFFFFFFF\")", "error 6@1"},
    C{"NumberTextTooLargeIsNoNumber", "Show IsNumeric(\"1e400\") & CDbl(\"1e-400\") & IsNumeric(\"1e400x\")",
      "False0False"},
    C{"NumberTextTooLargeWithMoreAfterIt", "Show CDbl(\"1e400x\") ", "error 13@1"},
    C{"CCurKeepsFourPlaces", "Show CCur(\"1.23456\") & \" \" & CCur(2)", "1.2346 2"},
    C{"ConversionOfArray", "Show CLng(Array(1))", "error 13@1"},
    C{"ConversionOfObject", "Show CStr(Nothing)", "error 13@1"},
    C{"CBoolOfHashedWords", "Show CBool(\"#TRUE#\") & CBool(\"#FALSE#\")", "TrueFalse"},
    // Round keeps a Boolean's and a whole number's kind.
    C{"RoundKeepsBooleanAndWholeKinds",
      "Show TypeName(Round(True)) & TypeName(Round(False, 2)) & TypeName(Round(7)) & "
      "TypeName(Round(CLng(7))) & "
      "Round(True)",
      "BooleanBooleanIntegerLongTrue"},
    // Case over every letter of Windows-1252, the engine's character set, whatever the locale.
    C{"UCaseAccentedLetters",
      "Show UCase(\"\xE9l\xE8ve gr\xFCn \x9C"
      "uvre \xFF \x9A \x9E \xE0\xF6\xF8\xFE\")",
      "\xC9L\xC8VE GR\xDCN \x8CUVRE \x9F \x8A \x8E \xC0\xD6\xD8\xDE"},
    C{"LCaseAccentedLetters",
      "Show LCase(\"\xC9"
      "COLE \xC0\xD6\xD8\xDE \x8C \x9F \x8A \x8E\")",
      "\xE9"
      "cole \xE0\xF6\xF8\xFE \x9C \xFF \x9A \x9E"},
    C{"CaseLeavesSignsAndSharpS", "Show UCase(\"\xDF\xD7\xF7\xB5\xAA\") & LCase(\"\xD7\xF7\xDF\")",
      "\xDF\xD7\xF7\xB5\xAA\xD7\xF7\xDF"},
    C{"TextCompareAccentedLetters",
      "Show StrComp(\"\xE9\", \"\xC9\", 1) & \" \" & InStr(1, \"\xC9"
      "cole\", \"\xE9\", 1) & \" \" & "
      "Replace(\"\xC9t\xE9\", \"\xE9\", \"e\", 1, -1, 1) & \" \" & InStrRev(\"a\xC9"
      "b\", \"\xE9\", -1, 1) & "
      "\" \" & UBound(Split(\"a\xC9"
      "b\xE9"
      "c\", \"\xE9\", -1, 1)) & \" \" & StrComp(\"\xE9\", \"\xC9\")",
      "0 1 ete 2 2 1"},
    // Options
    C{"SplitTextCompare", "Show UBound(Split(\"aXbxc\", \"x\", -1, 1)) & UBound(Split(\"aXbxc\", \"x\"))",
      "21"},
    C{"FormatNumberHalvesAwayFromZero",
      "Show FormatNumber(0.5, 0) & \" \" & FormatNumber(2.5, 0) & \" \" & "
      "FormatNumber(-2.5, 0)",
      "1 3 -3"},
    C{"FormatNumberDefaults", "Show FormatNumber(1234.567)", "1,234.57"},
    C{"FormatNumberOmittedArguments", "Show FormatNumber(-1234.5, , , -1)", "(1,234.50)"},
    C{"FormatNumberWithoutLeadingDigit", "Show FormatNumber(0.5, 1, 0)", ".5"},
    C{"FormatNumberWithoutGrouping", "Show FormatNumber(1234.5, 1, , , 0)", "1234.5"},
    // A negative that rounds to zero shows no sign; signs and brackets go around grouped digits.
    C{"FormatNumberSignsAndGroups",
      "Show FormatNumber(-0.001, 2) & \" \" & FormatNumber(-0.5, 1, 0) & \" \" & "
      "FormatNumber(-1234567.891, 2, , -1) & \" \" & FormatNumber(-123456, 0) & \" \" & "
      "FormatNumber(999.996, 2)",
      "0.00 -.5 (1,234,567.89) -123,456 1,000.00"},
    // DateSerial: a year 0 to 99 is 1900 to 1999; months and days past their ranges carry into
    // the year and month; a date outside the years 100 to 9999 is refused.
    C{"DateSerialTwoDigitYears", "Show DateSerial(99, 12, 31) & \" \" & DateSerial(0, 1, 1)",
      "12/31/1999 1/1/1900"},
    C{"DateSerialCarries",
      "Show DateSerial(2000, 1, 100001) & \" \" & DateSerial(2024, -23, 1) & \" \" & DateSerial(5, 1, 0)",
      "10/16/2273 1/1/2022 12/31/1904"},
    // A date on the day 0 (30 December 1899) is written as its time alone, midnight too; another
    // day's midnight as its date alone.
    C{"TimesOfTheDayZero",
      "Show TimeSerial(0, 0, 0) & \", \" & TimeSerial(12, 30, 0) & \", \" & TimeSerial(24, 0, 0) & \", \" & "
      "(DateSerial(2024, 1, 1) + 0.5)",
      "12:00:00 AM, 12:30:00 PM, 12/31/1899, 1/1/2024 12:00:00 PM"},
    C{"DateSerialBeforeTheYear100", "Show DateSerial(100, 1, 0)", "error 5@1"},
    C{"DateSerialAfterTheYear9999", "Show DateSerial(9999, 12, 32)", "error 5@1"},
    C{"DateSerialNegativeYear", "Show DateSerial(-1, 1, 1)", "error 5@1"},
    // Pieces joined in one step: literals, numbers, Null and Empty among them.
    C{"ConcatenationChain", "x = Empty\nShow \"a\" & 1 & Null & x & 2.5 & (\"b\") & True", "a12.5bTrue"},
    // Before any other Rnd the most recent number is the seed itself.
    C{"RndZeroBeforeAnyRnd", "Show Rnd(0)", "0.01953125"},
    C{"RndZeroRepeatsTheLast", "x = Rnd\nShow (Rnd(0) = x) & \" \" & Rnd(0)", "True 0.7055475"},
    C{"RndNegativeIgnoresTheState", "a = Rnd(-2)\nx = Rnd\nShow (Rnd(-2) = a) & (Rnd(-2) = Rnd(-2))",
      "TrueTrue"},
    C{"RndSequenceStart", "Show Rnd & \" \" & Rnd", "0.7055475 0.533424"});

}  // namespace
