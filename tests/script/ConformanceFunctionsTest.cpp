// The language's built-in functions: Null and out-of-range arguments, options and rounding.
#include "Conformance.h"

namespace {

using C = zv::script::testing::ConformanceCase;

ZV_CONFORMANCE_TABLE(Functions,
                     // Null and out-of-range arguments
                     C{"SqrOfNull", "Show Sqr(Null)", "error 94@1"},
                     C{"ChrOfNull", "Show Chr(Null)", "error 94@1"},
                     C{"LeftCountNull", "Show Left(\"abc\", Null)", "error 94@1"},
                     C{"MidStartNull", "Show Mid(\"abc\", Null)", "error 94@1"},
                     C{"ReplaceOfNull", "Show Replace(Null, \"a\", \"b\")", "error 94@1"},
                     C{"LenOfNullIsNull", "Show IsNull(Len(Null))", "True"},
                     C{"MidOfNullIsNull", "Show IsNull(Mid(Null, 1))", "True"},
                     C{"InStrOfNullIsNull", "Show IsNull(InStr(\"abc\", Null))", "True"},
                     C{"AbsOfNullIsNull", "Show IsNull(Abs(Null))", "True"},
                     C{"MidStartZero", "Show Mid(\"abc\", 0)", "error 5@1"},
                     C{"SpaceNegative", "Show Space(-1)", "error 5@1"},
                     C{"SqrNegative", "Show Sqr(-1)", "error 5@1"},
                     C{"AscOfEmptyText", "Show Asc(\"\")", "error 5@1"},
                     C{"JoinOfText", "Show Join(\"x\")", "error 13@1"},
                     // Options
                     C{"SplitTextCompare",
                       "Show UBound(Split(\"aXbxc\", \"x\", -1, 1)) & UBound(Split(\"aXbxc\", \"x\"))", "21"},
                     C{"FormatNumberHalvesAwayFromZero",
                       "Show FormatNumber(0.5, 0) & \" \" & FormatNumber(2.5, 0) & \" \" & "
                       "FormatNumber(-2.5, 0)",
                       "1 3 -3"},
                     C{"FormatNumberDefaults", "Show FormatNumber(1234.567)", "1,234.57"},
                     C{"FormatNumberOmittedArguments", "Show FormatNumber(-1234.5, , , -1)", "(1,234.50)"},
                     C{"FormatNumberWithoutLeadingDigit", "Show FormatNumber(0.5, 1, 0)", ".5"},
                     C{"FormatNumberWithoutGrouping", "Show FormatNumber(1234.5, 1, , , 0)", "1234.5"},
                     C{"RndZeroBeforeAnyRnd", "Show Rnd(0)", "0.7055475"},
                     C{"RndSequenceStart", "Show Rnd & \" \" & Rnd", "0.7055475 0.533424"});

}  // namespace
