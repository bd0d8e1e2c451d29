// Every drawing and text primitive keeps its promise: a call whose coordinates leave the range
// the page works in is skipped inside it, nothing escapes to the caller and nothing is drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "framework/DrawMacro.h"
#include "framework/DrawPrimitives.h"
#include "framework/DrawState.h"
#include "framework/TextPrimitives.h"
#include "framework/VectorMarks.h"
#include "platform/Picture.h"
#include "support/OutputPageTest.h"

namespace zv {
namespace {

// One row of the table, with a primitive's call held back as a closure. The rows are built while
// the tests are being registered, before any fixture exists, so the call has to wait until the
// test body runs it against the state the fixture's constructor has set.
struct OutOfRangeCase {
  // Becomes the last part of the test's name through the lambda that ends the table, so it must be
  // unique among the rows and hold only letters, digits and underscores.
  const char* name;
  std::function<void()> call;
};

// Logical x 1000 lands at picture x 33000 and logical y 1000 at picture y 40000; the pen
// already stands beyond 16 bits, so nothing drawn from it can land on the page either.
constexpr int16_t kFar = 1000;
// NaN answers false to <, > and ==, so a check that only asks whether a value is below the minimum
// or above the maximum lets it pass. The rows that use it need a check that also turns down values
// which are not numbers.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Wrapping TestWithParam in the page fixture gives each row both a fresh output page and
// GetParam().
class PrimitivesOutOfRange : public test::OutputPageTestOf<::testing::TestWithParam<OutOfRangeCase>> {
 protected:
  // Runs anew for each row, after the base has been built. In x, 32000 + 1000 = 33000 passes the
  // 16-bit limit of 32767, and in y, 1000 * 40 = 40000 does too. A logical y of 10 gives only 400,
  // so a row that pairs kFar with 10 is out of range through x alone.
  PrimitivesOutOfRange() {
    OriginX = 32000;
    ScaleY = 40.0f;
    pic.setCurrentX(40000);
    pic.setCurrentY(40000);
    // Comes last, because the test takes whatever it finds in the log as drawn by the primitive;
    // an entry left over from the set-up would fail the row.
    pic.clearLog();
  }

  // Lists the kinds as their enum numbers, in drawing order, so that a failing row shows which
  // part of a compound figure got through.
  std::string drawnKinds() const {
    std::string kinds;
    for (const DrawCall& c : pic.log()) kinds += std::to_string(static_cast<int>(c.kind)) + " ";
    return kinds;
  }
};

// Both checks are needed: a primitive could swallow its error after drawing half a figure, or draw
// nothing and still throw. EXPECT rather than ASSERT lets a row that throws also report what it
// had drawn by then.
TEST_P(PrimitivesOutOfRange, IsSkippedInsideAndDrawsNothing) {
  EXPECT_NO_THROW(GetParam().call());
  EXPECT_TRUE(pic.log().empty()) << "drawn kinds: " << drawnKinds();
}

// Stands at namespace scope so that the lambdas in the table can use it without capturing it.
const QString kText = QStringLiteral("x sup(2)");

// Rows whose coordinates look harmless depend on the pen the fixture put at 40000:
// DrawLineFromPenBy passes only zeros as its position and is out of range just because of where it
// starts. SubSupWidth takes no position, so its row uses 32767, the largest 16-bit value, as the
// size instead. A new primitive needs a row here with at least one value out of range, or it would
// draw and fail.
INSTANTIATE_TEST_SUITE_P(
    Primitives, PrimitivesOutOfRange,
    ::testing::Values(
        // Text primitives.
        OutOfRangeCase{"PrintText", [] { PrintText(kFar, 10, kText, 1, 8, 0, LineTwoBars); }},
        OutOfRangeCase{"PrintTextMarked", [] { PrintTextMarked(kFar, 10, kText, 1, 8, 0, LineBar); }},
        OutOfRangeCase{"PrintTextRight", [] { PrintTextRight(kFar, 10, kText, 1, 8, 0); }},
        OutOfRangeCase{"PrintTextRightArial", [] { PrintTextRightArial(kFar, 10, kText, 1, 8, 0); }},
        OutOfRangeCase{"PrintTextCentred",
                       [] { PrintTextCentred(kFar, 10, kText, 1, 8, FlagFalse, LineBar); }},
        OutOfRangeCase{"PrintDigitsRightToLeft", [] { PrintDigitsRightToLeft(kFar, 10, "1011", 1, 8, 0); }},
        OutOfRangeCase{"PrintSubSup", [] { PrintSubSup(kFar, 10, kText, 1, 8, 0); }},
        OutOfRangeCase{"SubSupWidth", [] { SubSupWidth(kText, 32767, FlagFalse); }},
        OutOfRangeCase{"PrintFraction", [] { PrintFraction(kFar, kFar, 8, "a", 1, FlagTrue, "1", "2", 0); }},
        OutOfRangeCase{"PrintRoot", [] { PrintRoot(kFar, kFar, 8, "a", 1, FlagTrue, "2", FlagFalse); }},
        OutOfRangeCase{"PrintRootPair", [] { PrintRootPair(kFar, kFar, 8, "a", 1, FlagTrue, "1", "2", 0); }},
        OutOfRangeCase{"PrintRootFraction",
                       [] { PrintRootFraction(kFar, kFar, 8, "a", 1, FlagTrue, "1", "2", 0); }},
        OutOfRangeCase{"PrintTextWidth", [] { PrintTextWidth(40000, -40000, kText, 1, 8, true); }},
        OutOfRangeCase{"PrintFractionEnd",
                       [] { PrintFractionEnd(40000, -40000, 8, "a", 1, true, "1", "2", false); }},
        // Lines, boxes and figures.
        OutOfRangeCase{"DrawLine", [] { DrawLine(0, kFar, kFar, 0, 5, 5, 1, QString()); }},
        OutOfRangeCase{"DrawLineAbsolute", [] { DrawLine(12, kFar, 10, -1, 5, 5, 1, QString()); }},
        OutOfRangeCase{"DrawBox", [] { DrawLine(0, kFar, 10, 0, 5, 5, 1, "B"); }},
        OutOfRangeCase{"DrawFilledBox", [] { DrawLine(0, kFar, 10, 0, 5, 5, 1, "BF"); }},
        OutOfRangeCase{"DrawShadowBox", [] { DrawLine(0, kFar, 10, 0, 5, 5, 1, "BS"); }},
        OutOfRangeCase{"DrawShadowFilledBox", [] { DrawLine(0, kFar, 10, 0, 5, 5, 1, "BFS"); }},
        OutOfRangeCase{"DrawLineFromPenMoved", [] { DrawLine(-1, 5, 5, 0, 5, 5, 1, "BF"); }},
        OutOfRangeCase{"DrawLineFromPenBy", [] { DrawLine(-2, 0, 0, 0, 5, 5, 1, QString()); }},
        OutOfRangeCase{"DrawLineFromPenTo", [] { DrawLine(-3, 0, 0, 0, kFar, 5, 1, QString()); }},
        OutOfRangeCase{"DrawLineNaN", [] { DrawLine(0, kNaN, 10, -1, 5, 5, 1, QString()); }},
        OutOfRangeCase{"DrawLineXY", [] { DrawLineXY(kFar, 10, 5, 5, 1); }},
        OutOfRangeCase{"DrawCircle", [] { DrawCircle(0, kFar, 10, 5, 1, 0, 0, 1.0f); }},
        OutOfRangeCase{"DrawCircleWide", [] { DrawCircle(12, kFar, 10, 5, 1, 0.5f, 1.0f, 1.0f); }},
        OutOfRangeCase{"DrawCircleFromPen", [] { DrawCircle(-1, 5, 5, 5, 1, 0.5f, 1.0f, 1.0f); }},
        OutOfRangeCase{"DrawCircleFromPenWide", [] { DrawCircle(-6, 5, 5, 5, 1, 0.5f, 1.0f, 1.0f); }},
        OutOfRangeCase{"DrawDisc", [] { DrawCircle(-2, kFar, 10, 5, 1, 0, 0, 1.0f); }},
        OutOfRangeCase{"DrawOutlinedDisc", [] { DrawCircle(-3, kFar, 10, 5, 1, 0, 0, 1.0f); }},
        OutOfRangeCase{"DrawSector", [] { DrawCircle(-4, kFar, 10, 5, 1, 0.5f, 1.0f, 1.0f); }},
        OutOfRangeCase{"DrawTwoArcs", [] { DrawCircle(-5, kFar, 10, 5, 1, 0.5f, 1.0f, 1.0f); }},
        OutOfRangeCase{"DrawOutlinedSector", [] { DrawCircle(-7, kFar, 10, 5, 1, 0.5f, 1.0f, 1.0f); }},
        OutOfRangeCase{"DrawBlackArc", [] { DrawCircle(-9, kFar, 10, 5, 1, 0.5f, 1.0f, 1.0f); }},
        OutOfRangeCase{"DrawCircleNaN", [] { DrawCircle(0, 10, kNaN, 5, 1, 0, 0, 1.0f); }},
        OutOfRangeCase{"DrawDot2", [] { DrawDot2(kFar, 10, 1); }},
        OutOfRangeCase{"DrawDot3", [] { DrawDot3(kFar, 10, 1); }},
        OutOfRangeCase{"DrawWedge", [] { DrawWedge(kFar, 10, 30.0f, 1, 5); }},
        OutOfRangeCase{"DrawWedgeDown", [] { DrawWedgeDown(kFar, 10, 1, 5); }},
        OutOfRangeCase{"DrawWedgeUp", [] { DrawWedgeUp(kFar, 10, 1, 5); }},
        OutOfRangeCase{"DrawWedgeRight", [] { DrawWedgeRight(kFar, 10, 1, 5); }},
        OutOfRangeCase{"DrawWedgeLeft", [] { DrawWedgeLeft(kFar, 10, 1, 5); }},
        // Vectors and dimension marks.
        OutOfRangeCase{"DrawVector", [] { DrawVector(0, kFar, 10, 50, 30.0f, 1, FlagTrue); }},
        OutOfRangeCase{"DrawLabelledVector",
                       [] { DrawLabelledVector(0, kFar, 10, 50, 30.0f, 1, FlagTrue, "F", 0); }},
        OutOfRangeCase{"DrawArrowhead",
                       [] {
                         // None of the arguments of DrawArrowhead is a position, so the row spoils
                         // the pen instead. The fixture's constructor has already run, so this
                         // replaces its x of 40000 while y stays at 40000.
                         OutputBox->setCurrentX(kNaN);
                         DrawArrowhead(30.0f, 1, 8);
                       }},
        OutOfRangeCase{"DrawWidthMark", [] { DrawWidthMark(kFar, 10, 40, 1, "5 cm", FlagTrue, FlagTrue); }},
        OutOfRangeCase{"DrawHeightMark",
                       [] { DrawHeightMark(kFar, 100, 20, 1, -1, "5 cm", FlagTrue, FlagTrue); }},
        // Draw macros.
        OutOfRangeCase{"DrawMacro", [] { DrawMacro(kFar, 10, "c4 w2 r10 d10 m5,5"); }},
        OutOfRangeCase{"DrawDivider", [] { DrawDivider(kFar, 1); }},
        OutOfRangeCase{"DrawPointer", [] { DrawPointer(kFar, 10, 1); }},
        OutOfRangeCase{"DrawSigma", [] { DrawSigma(kFar, 10, 1); }},
        OutOfRangeCase{"DrawBracketLabels", [] { DrawBracketLabels(kFar, 10, 10, 1, "a", "b", "c", 0); }},
        OutOfRangeCase{"DrawFormulaTriangle",
                       [] { DrawFormulaTriangle(kFar, 10, "V", "I", "R", 1, 2, 3, 0); }}),
    [](const ::testing::TestParamInfo<OutOfRangeCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace zv
