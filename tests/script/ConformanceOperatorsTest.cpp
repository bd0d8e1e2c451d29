// The language's operators: logic with Null and Empty, comparisons and literal forms.
#include "Conformance.h"

namespace {

using C = zv::script::testing::ConformanceCase;

ZV_CONFORMANCE_TABLE(Operators,
                     // Three-valued logic
                     C{"NullOrTrue", "Show Null Or True", "True"},
                     C{"NullOrFalseIsNull", "Show IsNull(Null Or False)", "True"},
                     C{"FalseAndNull", "Show False And Null", "False"},
                     C{"TrueAndNullIsNull", "Show IsNull(True And Null)", "True"},
                     C{"FalseImpNull", "Show False Imp Null", "True"},
                     C{"NullImpTrue", "Show Null Imp True", "True"},
                     C{"TrueImpNullIsNull", "Show IsNull(True Imp Null)", "True"},
                     C{"NullXorIsNull", "Show IsNull(Null Xor False)", "True"},
                     C{"NotNullIsNull", "Show IsNull(Not Null)", "True"},
                     // Result types
                     C{"NotEmpty", "Show TypeName(Not Empty) & Not Empty", "Long-1"},
                     C{"EmptyAndEmpty", "Show TypeName(Empty And Empty) & (Empty And Empty)", "Long0"},
                     C{"HexLongLiteral", "Show TypeName(&hFFFFFFFF&) & (&hFFFFFFFF&)", "Long-1"},
                     C{"HexIntegerLiteral", "Show TypeName(&hFFFF) & (&hFFFF)", "Integer-1"},
                     // Comparisons
                     C{"TextAgainstNegativeNumber", "Show \"abc\" = -5", "False"},
                     C{"TextAgainstNumberLiteralOrder", "Show (\"abc\" > 5) & (\"abc\" < 5)", "TrueFalse"},
                     C{"ArrowForms", "Show (2 => 1) & (1 =< 1) & (1 >< 2)", "TrueTrueTrue"},
                     C{"NumericTextAgainstNumber", "Show \"10\" = 10", "True"},
                     // Concatenation
                     C{"AmpersandBeforeName", "hi = 1\nShow \"x\" &hi", "x1"},
                     C{"AmpersandBeforeHexLikeName", "hex = 2\nShow \"x\" &hex", "x2"},
                     C{"AmpersandHexLiteral", "Show \"x\" & &h10", "x16"});

}  // namespace
