// The CurvesAngleConversion window driven as a learner drives it: a sub-topic chosen, values
// typed in the input window, the pages read back from the pictures' draw logs.
#include "topics/waves_complex/CurvesAngleConversion.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTextStream>
#include <QTreeWidget>

#include <cmath>
#include <optional>
#include <vector>

#include "framework/PageReading.h"
#include "framework/SharedState.h"
#include "pagefit/PageFit.h"
#include "pageprobe/PageProbe.h"
#include "platform/ColourNumber.h"
#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "platform/WindowRegistry.h"
#include "shell/MathsTreeIndex.h"
#include "shell/TopicGroups.h"
#include "support/CaseName.h"
#include "support/PostedEvents.h"
#include "support/TestSigns.h"
#include "topics/PageCases.h"
#include "topics/TextBoxes.h"
#include "topics/TopicTestSupport.h"

namespace {

using zv::CurvesAngleConversion;
using zv::DrawCall;
using zv::DrawKind;
using zv::test::InOrder;
using zv::test::NoNumberFaults;

using namespace zv::test::signs;

// NoNumberFaults, past the tangent page's own sentence "peaks at infinity. ...".
::testing::AssertionResult NoFaults(zv::TopicWindow& w) {
  QStringList shown = zv::test::PageTexts(w) + zv::test::CalcTexts(w);
  shown.removeAll(QStringLiteral("peaks at infinity. Y scale is only a relative value."));
  return NoNumberFaults(shown);
}

class CurvesTest : public zv::test::TopicWindowTest<CurvesAngleConversion> {};

TEST_F(CurvesTest, SubTopicsShowTheirInputsAndTheCalculationsTool) {
  struct Case {
    int subTopic;
    QString page;
    QStringList buttons, labels, keys;
  };
  const Case cases[] = {
      {0,
       "Sine Curve.",
       {"Peak Amplitude", "Phase angle"},
       {"75cm", " 45" + kDeg},
       {"Length.", "Positive Angle."}},
      {1,
       "Combining Sine Curves.",
       {"Sine Curve A", "Sine Curve B", "angle A, B"},
       {"5cm", "10cm", " 45" + kDeg},
       {"Length.", "Length.", "Positive Angle."}},
      {2,
       "Cosine Curve.",
       {"Peak Amplitude", "Phase angle"},
       {"75cm", " 45" + kDeg},
       {"Length.", "Positive Angle."}},
      {3, "Tangent Curve.", {"Phase angle"}, {" 45" + kDeg}, {"Positive Angle."}},
      {4, "Degrees to Radians.", {"angle " + kAngle}, {" 45" + kDeg}, {"Positive Angle."}},
      {5, "Radians to Degrees.", {kAngle + " in Radians"}, {"2.30"}, {"Positive Decimal No."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subTopic);
    CurvesAngleConversion& w = open(c.subTopic);
    EXPECT_EQ(w.caption(), "CURVES AND ANGLE CONVERSION:   " + c.page);
    EXPECT_EQ(zv::ToolbarFlags[CurvesAngleConversion::Slot], 15);
    zv::test::ExpectInputPairs(w, c.buttons, c.labels, c.keys);
    EXPECT_FALSE(calcTexts(w).isEmpty());
    EXPECT_TRUE(NoFaults(w));
    // Every page is drawn 50 units right of its logical x.
    const DrawCall* label = findText(w, c.subTopic < 4 ? "0" + kDeg : "0 or 360" + kDeg);
    ASSERT_NE(label, nullptr);
    EXPECT_DOUBLE_EQ(label->x, c.subTopic == 1 ? 95 : c.subTopic < 4 ? 152 : 410);
  }
}

TEST_F(CurvesTest, ContentsNodesOpenTheSixSubTopics) {
  zv::RegisterWindows();
  zv::MathsTreeIndex& index = zv::Form<zv::MathsTreeIndex>();
  for (int node = 210; node <= 215; ++node) {
    SCOPED_TRACE(node);
    // The learner clicks the node in the contents tree.
    QTreeWidgetItem* item = index.Node(node);
    ASSERT_NE(item, nullptr);
    emit index.TreeView1->itemClicked(item, 0);
    EXPECT_EQ(zv::SubTopic[CurvesAngleConversion::Slot], node - 210);
    auto* window = zv::WindowRegistry::instance().find<CurvesAngleConversion>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->caption().startsWith(QStringLiteral("CURVES AND ANGLE CONVERSION:   ")));
  }
}

using zv::test::PageCase;

class CurvesPages : public CurvesTest, public ::testing::WithParamInterface<PageCase> {};

// Each page shows its worked example, every line of it holding for the figures it writes.
TEST_P(CurvesPages, ShowTheWorkedExample) {
  EXPECT_TRUE(zv::test::RunPageCase<CurvesAngleConversion>(GetParam()).empty());
  const zv::Picture& calc = zv::WindowRegistry::instance().find<CurvesAngleConversion>()->Calcbox->picture();
  EXPECT_EQ(zv::test::FitFindings(calc, QRectF(QPointF(0, 0), QSizeF(calc.pixelSize())))
                .filter(QStringLiteral("the working")),
            QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Curves, CurvesPages,
    ::testing::Values(
        PageCase{
            "SineDefaults",
            0,
            {},
            {"Peak amplitude = 75cm", "angle \u00F8 = 45" + kDeg, "Amplitude at 45" + kDeg + " ≈ 53.03cm",
             "Instantaneous values of y = Sin(\u00F8)" + kSpacedTimes + "peak amplitude."},
            {"= Sin(45)" + kSpacedTimes + "75", "≈ 0.7071067812" + kSpacedTimes + "75", "≈ 53.03cm"}},
        // The angle and the peak as typed, the sine to the digits the amplitude is worked from:
        // "= 0.21 × 12.35" and "= 2.64cm" did not agree.
        PageCase{"SineTypedWithThreeDecimals",
                 0,
                 {{0, "12.345"}, {1, "12.345"}},
                 {},
                 {"= Sin(12.345)" + kSpacedTimes + "12.345", "≈ 0.2137976903" + kSpacedTimes + "12.345",
                  "≈ 2.64cm"},
                 {"Sin(12.35)", "0.21 "}},
        PageCase{"SineAt270IsNegative",
                 0,
                 {{1, "270"}},
                 {"Amplitude at 270" + kDeg + " = (-75)cm"},
                 {"= Sin(270)" + kSpacedTimes + "75", "= (-1)" + kSpacedTimes + "75", "= (-75)cm"}},
        PageCase{"SineMetresInTheValueLinesOnly",
                 0,
                 {{0, "150"}, {1, "90"}},
                 {"Peak amplitude = 1.50m", "Amplitude at 90" + kDeg + " = 1.50m"},
                 {"= 150cm"}},
        // A sine or cosine that is no decimal gives an amplitude no figure states: 74.9957452126452 ×
        // sin 45° is 53.029999999999998..., and the cosine of a hair is held as 1 but is not 1.
        PageCase{"SineOfAFifteenFigurePeakIsOnlyRounded",
                 0,
                 {{0, "74.9957452126452"}},
                 {"Amplitude at 45" + kDeg + " ≈ 53.03cm"},
                 {"≈ 53.03cm"},
                 {"= 53.03cm"}},
        // The angle's decimal rest below a turn, 10⁻¹² degrees: its double's gave a sine of
        // -1.785788671 × 10⁻¹⁴, 2% out.
        PageCase{"SineAHairShortOfATurn",
                 0,
                 {{1, "359.999999999999"}},
                 {"Amplitude at 359.999999999999" + kDeg + " ≈ (-1.308997 × 10⁻¹²)cm"},
                 {"≈ (-1.745329252 × 10⁻¹⁴)" + kSpacedTimes + "75", "≈ (-1.308997 × 10⁻¹²)cm"}},
        PageCase{"CosineOfAHairIsOnlyRounded",
                 2,
                 {{1, "0.000000000000001"}},
                 {"Amplitude at 0.000000000000001" + kDeg + " ≈ 75cm"},
                 {"≈ 1" + kSpacedTimes + "75", "≈ 75cm"}},
        PageCase{"CosineOfSixtyIsAHalf",
                 2,
                 {{1, "60"}},
                 {"Amplitude at 60" + kDeg + " = 37.50cm"},
                 {"= 0.50" + kSpacedTimes + "75", "= 37.50cm"}},
        PageCase{"CosineDefaults",
                 2,
                 {},
                 {"Peak amplitude = 75cm", "Amplitude at 45" + kDeg + " ≈ 53.03cm"},
                 {"= Cos(45)" + kSpacedTimes + "75", "≈ 0.7071067812" + kSpacedTimes + "75", "≈ 53.03cm"}},
        PageCase{"TangentDefaults",
                 3,
                 {},
                 {"Y Scale = 10", "angle \u00F8 = 45" + kDeg, "Amplitude at 45" + kDeg + " = 10cm",
                  "peaks at infinity. Y scale is only a relative value."},
                 {"= Tan(45)" + kSpacedTimes + "10", "= 1" + kSpacedTimes + "10", "= 10cm"}},
        PageCase{"TangentAtItsLimit",
                 3,
                 {{0, "80"}},
                 {"Amplitude at 80" + kDeg + " ≈ 56.71cm"},
                 {"= Tan(80)" + kSpacedTimes + "10", "≈ 5.67128182" + kSpacedTimes + "10", "≈ 56.71cm"}},
        // Below a millionth the tangent's ten digits in standard form: its plain digits ran to 26
        // decimals, the double's binary tail past its fifteen digits with them.
        PageCase{"TangentOfAMillionthOfADegree",
                 3,
                 {{0, "0.000001"}},
                 {"Amplitude at 0.000001" + kDeg + " ≈ 1.745329 × 10⁻⁷cm"},
                 {"= Tan(0.000001)" + kSpacedTimes + "10", "≈ 1.745329252 × 10⁻⁸" + kSpacedTimes + "10",
                  "≈ 1.745329 × 10⁻⁷cm"},
                 {"0.0000000174"}},
        PageCase{
            "CombinedDefaults",
            1,
            {},
            {"Sine Curve A. Amplitude = 5cm", "Sine Curve B. Amplitude = 10cm",
             "Angle between A and B = 45" + kDeg, "Resultant Amplitude ≈ 13.99cm",
             "Resultant angle. ≈ 14.64" + kDeg,
             "Instantaneous Amplitude a = Sin(\u00F8)" + kSpacedTimes + "A"},
            // The resultant and its angle worked from a and b to ten digits: tan⁻¹(3.54 / 13.54)
            // is 14.66 degrees.
            {"Instantaneous Amplitude a = Sin(45)" + kSpacedTimes + "5 ≈ 3.535533906",
             "Instantaneous Amplitude b = (Cos(45)" + kSpacedTimes + "5 ) + 10 ≈ 13.53553391",
             "3.535533906² + 13.53553391²", "≈ 13.99cm", "3.535533906", "13.53553391", ") ≈ 14.64" + kDeg}},
        // Past nine whole digits a and b to their two true decimals: ten digits padded with a 0
        // wrote 213797690.078 as "213797690.10".
        PageCase{"CombinedLargestAmplitude",
                 1,
                 {{0, "999999999"}, {1, "12.345"}, {2, "12.345"}},
                 {},
                 {"≈ 213797690.08", "≈ 976877970.80", "213797690.08² + 976877970.80²",
                  "≈ 1000000011.06cm ≈ 10000km"},
                 {"213797690.10"}},
        // With cos φ irrational, √(A² + B² + 2AB cos φ) is: 12 only rounds it, whatever the digits.
        PageCase{"CombinedResultantOfAFifteenFigureBIsOnlyRounded",
                 1,
                 {{1, "7.93181103524698"}},
                 {"Resultant Amplitude ≈ 12cm"},
                 {"≈ 12cm"},
                 {"= 12cm"}},
        // Its angle is irrational in degrees but at 0, φ and φ / 2: B 16.5154752574256 makes it
        // 9.99999999999999...°, no 10.00°.
        PageCase{"CombinedAngleOfAFifteenFigureBIsOnlyRounded",
                 1,
                 {{1, "16.5154752574256"}},
                 {"Resultant angle. ≈ 10.00" + kDeg},
                 {") ≈ 10.00" + kDeg},
                 {"= 10.00"}},
        PageCase{"CombinedEqualAmplitudesHalveTheAngle",
                 1,
                 {{0, "10"}, {2, "60"}},
                 {"Resultant Amplitude ≈ 17.32cm", "Resultant angle. = 30" + kDeg},
                 {") = 30" + kDeg}},
        PageCase{"CombinedInPhase",
                 1,
                 {{2, "0"}},
                 {"Resultant Amplitude = 15cm", "Resultant angle. = 0" + kDeg},
                 {}},
        // cos 90° held in single precision is not quite 0; the resultant is still at 90°.
        PageCase{"CombinedRightAngleWithoutB",
                 1,
                 {{1, "0"}, {2, "90"}},
                 {"Resultant Amplitude = 5cm", "Resultant angle. = 90" + kDeg},
                 {"Resultant angle = 90" + kDeg + ": b is 0, and a division by 0 has no value."}},
        // No angle on either page: the main page wrote "Resultant angle. = 0°" beside the working's none.
        PageCase{"CombinedBothFlat",
                 1,
                 {{0, "0"}, {1, "0"}},
                 {"Resultant Amplitude = 0cm", "Resultant angle: none, as a and b are 0."},
                 {"Resultant angle: none: a and b are 0, and a division by 0 has no value."},
                 {"Resultant angle. ="}},
        // Amplitudes whose resultant is past the largest number a page writes: said in words, not
        // written 0.
        PageCase{"CombinedPastTheLargestNumber",
                 1,
                 {{0, "250000000000000000000000000000000000000"},
                  {1, "250000000000000000000000000000000000000"},
                  {2, "90"}},
                 {"Resultant Amplitude = too large to write"},
                 {"= too large to write"},
                 {"0cm"}},
        PageCase{"DegreesToRadiansDefault",
                 4,
                 {},
                 {"0 or 360" + kDeg, "Degrees = 45" + kDeg, "Radians ≈ 0.79", "Degrees" + kSpacedTimes + "π",
                  "180", "1 radian = 180/π" + kDeg + " ≈ 57.3" + kDeg,
                  "2" + kSpacedTimes + "π radians = 360" + kDeg + ", and 2" + kSpacedTimes + "π ≈ 6.28"},
                 {"45" + kSpacedTimes + "π", "180", "≈ 0.79"}},
        PageCase{"DegreesNinety", 4, {{0, "90"}}, {"Radians ≈ 1.57"}, {"≈ 1.57"}},
        // A multiple of π is no decimal: 57.2957795130823° is 0.9999999999999996 radians and
        // 1.74532925199433 radians 100.00000000000002°, though their doubles' digits read 1 and 100.
        PageCase{"DegreesOfFifteenFiguresOnlyRoundARadian",
                 4,
                 {{0, "57.2957795130823"}},
                 {"Radians ≈ 1"},
                 {"≈ 1"},
                 {"Radians = 1"}},
        PageCase{"RadiansOfFifteenFiguresOnlyRoundTheDegrees",
                 5,
                 {{0, "1.74532925199433"}},
                 {"Degrees ≈ 100" + kDeg},
                 {"≈ 100" + kDeg},
                 {"= 100" + kDeg}},
        PageCase{"DegreesNoneAreNoRadians", 4, {{0, "0"}}, {"Radians = 0"}, {"= 0"}},
        // An angle typed with a third decimal is worked as typed, and a radian is 180/π degrees, not
        // 57.3 (2.125 × 57.3 is 121.76; 2.125 × 180/π is 121.75).
        PageCase{"DegreesAsTyped", 4, {{0, "44.981"}}, {}, {"44.981" + kSpacedTimes + "π", "180", "≈ 0.79"}},
        PageCase{
            "RadiansAsTyped", 5, {{0, "2.125"}}, {}, {"Degrees = 2.125 ×", "180", "π", "≈ 121.75" + kDeg}},
        PageCase{"RadiansToDegreesDefault",
                 5,
                 {},
                 {"Radians = 2.30", "Degrees ≈ 131.78" + kDeg, "Degrees = Radians ×", "180", "π"},
                 {"Degrees = 2.30 ×", "180", "π", "≈ 131.78" + kDeg}},
        // 6.28 radians is a little short of a whole turn, not written as 360 degrees.
        PageCase{
            "RadiansNearlyAWholeTurn", 5, {{0, "6.28"}}, {"Degrees ≈ 359.82" + kDeg}, {"≈ 359.82" + kDeg}},
        PageCase{"RadiansOne", 5, {{0, "1"}}, {"Degrees ≈ 57.30" + kDeg}, {}}),
    zv::test::CaseName());

TEST_F(CurvesTest, LimitsHoldTheTypedAngles) {
  struct Case {
    zv::test::LimitCase entry;
    double CurvesAngleConversion::*value;
    double stored;
  };
  const Case cases[] = {
      {{"PhaseDifferenceAbove90", 1, 2, "100", "", true}, &CurvesAngleConversion::PhaseDifference, 90},
      {{"TangentAbove80", 3, 0, "85", "", true}, &CurvesAngleConversion::PhaseAngle, 80},
      {{"TangentAt80", 3, 0, "80", "", false}, &CurvesAngleConversion::PhaseAngle, 80},
      // Radians go up to a full turn, 2π, as degrees go up to 360: a turn to seven places is taken
      // as typed (6.28 held it below 6.2832), and a value past 2π is refused, the old one kept.
      {{"RadiansAtAFullTurn", 5, 0, "6.2831853", "6.2831853", false},
       &CurvesAngleConversion::Radians,
       6.2831853},
      {{"RadiansPastAFullTurn", 5, 0, "6.2832", "2.30", true,
        "Your input value is out of range and must be less than or equal to 2" + kPiSign + ", a full turn."},
       &CurvesAngleConversion::Radians,
       2.3},
      {{"RadiansAbove7", 5, 0, "7", "2.30", true}, &CurvesAngleConversion::Radians, 2.3},
      // Past 360 the input window holds an angle with a word ("Input changed.", InputFormTest).
      {{"DegreesAtAWholeTurn", 4, 0, "360", "", false}, &CurvesAngleConversion::Degrees, 360},
      {{"SinePhaseHasNoLimitOfItsOwn", 0, 1, "300", "", false}, &CurvesAngleConversion::PhaseAngle, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry.name);
    CurvesAngleConversion& w = zv::test::RunLimitCase<CurvesAngleConversion>(c.entry);
    EXPECT_DOUBLE_EQ(w.*c.value, c.stored);
    EXPECT_TRUE(NoFaults(w));
  }
  // The page is drawn for the held value.
  CurvesAngleConversion& w = open(1);
  zv::MessageBoxRecorder boxes;
  type(w, 2, "100");
  EXPECT_EQ(w.InputLabel(2).caption(), " 90" + kDeg);
  EXPECT_TRUE(pageTexts(w).contains("Angle between A and B = 90" + kDeg));
}

TEST_F(CurvesTest, NotesHoldTheParagraphsOfEachSubTopic) {
  const int paragraphs[] = {3, 4, 2, 3, 3, 3};
  for (int subTopic = 0; subTopic < 6; ++subTopic) {
    SCOPED_TRACE(subTopic);
    CurvesAngleConversion& w = open(subTopic);
    w.TheoryButton();
    const QString texts[] = {zv::TheoryText1, zv::TheoryText2, zv::TheoryText3, zv::TheoryText4};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(texts[i].isEmpty(), i >= paragraphs[subTopic]) << i;
  }
  EXPECT_EQ(zv::TheoryText3,
            "A radian is the angle produced when the arc of a circle equals the length of the radius.");
}

TEST_F(CurvesTest, OpeningASubTopicRestoresEveryDefault) {
  CurvesAngleConversion& w = open(0);
  type(w, 0, "20");
  EXPECT_DOUBLE_EQ(w.PeakAmplitude, 20);
  open(2);
  EXPECT_DOUBLE_EQ(w.PeakAmplitude, 75);
  EXPECT_EQ(w.InputLabel(0).caption(), "75cm");
  // A conversion's result does not reach the other conversion.
  open(5);
  EXPECT_NEAR(w.Degrees, 131.78, 0.01);
  open(4);
  EXPECT_TRUE(pageTexts(w).contains("Degrees = 45" + kDeg));
}

TEST_F(CurvesTest, CurvesHaveNinetySegmentsAndTheirOwnExtras) {
  // Sine: the curve in colour 12 starts at the origin; its peak at 0° phase, 150 at its scale, is
  // drawn 100 above the axis, the most the page has room for.
  CurvesAngleConversion& w = open(0);
  type(w, 1, "0");
  std::vector<DrawCall> curve;
  for (const DrawCall& c : w.Picture1->picture().calls(DrawKind::Line))
    if (c.colour == zv::ColourFromNumber(12)) curve.push_back(c);
  ASSERT_EQ(curve.size(), 90u);
  EXPECT_DOUBLE_EQ(curve.front().x, 150);  // 100 + OriginX 50
  EXPECT_NEAR(curve.front().y, 140 * 1.28, 1e-3);
  double top = 1e9;
  for (const DrawCall& c : curve) top = std::min(top, c.y2);
  EXPECT_NEAR(top, (140 - 100 * std::sin(88 * M_PI / 180)) * 1.28, 0.01);  // the points nearest 90°

  // Cosine: the first segment white, the y axis drawn again after the curve.
  CurvesAngleConversion& cosine = open(2);
  const std::vector<DrawCall> lines = cosine.Picture1->picture().calls(DrawKind::Line);
  int white = 0;
  for (const DrawCall& c : lines) white += c.colour == zv::ColourFromNumber(15);
  EXPECT_EQ(white, 1);
  // Tangent: a white box over the jumps below the diagram.
  CurvesAngleConversion& tangent = open(3);
  const std::vector<DrawCall> boxes = tangent.Picture1->picture().calls(DrawKind::FilledBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].colour, zv::ColourFromNumber(15));
  EXPECT_DOUBLE_EQ(boxes[0].x, 150);
}

// The tangent has no value at 90 or 270 degrees: its curve breaks there rather than joining +28.6 at
// 88 degrees to -28.6 at 92 through the axis, as if it were 0 at 90. Either side it reaches the break.
TEST_F(CurvesTest, TheTangentCurveBreaksAtItsAsymptotes) {
  CurvesAngleConversion& w = open(3);
  std::vector<DrawCall> curve;
  for (const DrawCall& c : w.Picture1->picture().calls(DrawKind::Line))
    if (c.colour == zv::ColourFromNumber(12)) curve.push_back(c);
  for (const double asymptote : {150.0 + 90 / 2, 150.0 + 270 / 2}) {  // 2 degrees a unit, OriginX 50
    SCOPED_TRACE(asymptote);
    int before = 0, after = 0;
    for (const DrawCall& c : curve) {
      EXPECT_FALSE(c.x < asymptote && asymptote < c.x2) << "segment from x " << c.x << " to " << c.x2;
      before += c.x2 == asymptote - 1;
      after += c.x == asymptote + 1;
    }
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 1);
  }
}

// The resultant drawn is the sum of the two curves drawn: it lags A by the angle between them less
// its own angle (drawn at its own angle from A, it crossed the axis 16 degrees early at 5, 10 and 45).
TEST_F(CurvesTest, TheResultantDrawnIsTheSumOfTheTwoCurves) {
  // The height above the axis (y 130 at ScaleY 1.28) of a curve of one colour at page x.
  const auto heightAt = [](const zv::Picture& p, int32_t colour, double x) -> std::optional<double> {
    for (const DrawCall& c : p.calls(DrawKind::Line))
      if (c.colour == zv::ColourFromNumber(colour) && c.x <= x && x <= c.x2 && c.x2 > c.x)
        return 130 * 1.28 - (c.y + (c.y2 - c.y) * (x - c.x) / (c.x2 - c.x));
    return std::nullopt;
  };
  const std::vector<std::vector<std::pair<int16_t, QString>>> cases = {
      {}, {{0, "10"}, {1, "5"}, {2, "80"}}, {{0, "7"}, {1, "7"}, {2, "30"}}, {{0, "2"}, {1, "12"}, {2, "0"}}};
  for (const auto& typed : cases) {
    CurvesAngleConversion& w = open(1);
    for (const auto& [index, text] : typed) type(w, index, text);
    SCOPED_TRACE((zv::test::PageTexts(w).filter("Angle between")).join(' ').toStdString());
    const zv::Picture& p = w.Picture1->picture();
    // Where all three are drawn: from the last start, B's or the resultant's, to A's end.
    for (double x = 150; x <= 280; x += 10) {
      const auto a = heightAt(p, 12, x), b = heightAt(p, 5, x), r = heightAt(p, 2, x);
      if (!a || !b || !r) continue;
      // Each curve is drawn through whole units: three halves of a unit at ScaleY 1.28 apart at most.
      EXPECT_NEAR(*r, *a + *b, 3 * 1.28) << "x " << x;
    }
  }
}

TEST_F(CurvesTest, ZeroPeakDrawsAFlatCurve) {
  for (int subTopic : {0, 2}) {
    SCOPED_TRACE(subTopic);
    CurvesAngleConversion& w = open(subTopic);
    type(w, 0, "0");
    EXPECT_TRUE(pageTexts(w).contains("Peak amplitude = 0cm"));
    EXPECT_TRUE(pageTexts(w).contains("Amplitude at 45" + kDeg + " = 0cm"));
    for (const DrawCall& c : w.Picture1->picture().calls(DrawKind::Line))
      if (c.colour == zv::ColourFromNumber(subTopic == 0 ? 12 : 1)) {
        EXPECT_NEAR(c.y2, 140 * 1.28, 1e-3);
      }
    EXPECT_TRUE(NoFaults(w));
  }
}

// A long amplitude moves the cosine's three value lines left together, so that the longest ends on
// the page; and the combined curves' working takes each long result to a line of its own.
TEST_F(CurvesTest, LongAmplitudesKeepTheirValuesOnThePages) {
  CurvesAngleConversion& cosine = open(2);
  zv::test::TypeOrEnter(cosine, 0, "340282300000000000000000000000000000000");
  const zv::Picture& page = cosine.Picture1->picture();
  std::vector<double> lefts;
  for (const DrawCall& c : page.calls(DrawKind::Text))
    if (c.text.startsWith("Peak amplitude = ") || c.text.startsWith("angle ") ||
        c.text.startsWith("Amplitude at "))
      lefts.push_back(c.x);
  ASSERT_EQ(lefts.size(), 3u);
  EXPECT_EQ(lefts[0], lefts[1]);
  EXPECT_EQ(lefts[1], lefts[2]);
  EXPECT_TRUE(zv::test::Fits(page));

  CurvesAngleConversion& combined = open(1);
  zv::test::TypeOrEnter(combined, 0, "340282300000000000000000000000000000000");
  const QStringList calc = zv::test::CalcTexts(combined);
  EXPECT_TRUE(InOrder(
      calc, {"Instantaneous Amplitude a = Sin(45)" + kSpacedTimes + "3.402823 × 10³⁸", "≈ 2.406159 × 10³⁸",
             "Instantaneous Amplitude b = (Cos(45)" + kSpacedTimes + "3.402823 × 10³⁸ ) + 10",
             "≈ 2.406159 × 10³⁸"}));
  EXPECT_TRUE(zv::test::Fits(combined.Calcbox->picture()));
}

// The value marked at 360 degrees rises from the axis beside the "360°" label, not through it.
TEST_F(CurvesTest, TheValueMarkedAtAWholeTurnStandsClearOfItsLabel) {
  for (int subTopic : {0, 2}) {
    SCOPED_TRACE(subTopic);
    CurvesAngleConversion& w = open(subTopic);
    type(w, 1, "360");
    EXPECT_TRUE(pageTexts(w).contains("angle " + kAngle + " = 360" + kDeg));
    EXPECT_TRUE(zv::test::Fits(w.Picture1->picture()));
  }
}

TEST_F(CurvesTest, ConversionCircleIsHatchedAndTheAngleFilled) {
  struct Case {
    const char* name;
    int subTopic;
    QString typed;
    int hatch;
    int32_t sectorColour;
    double endRadians;  // 0: no sector
  };
  const Case cases[] = {{"DegreesDefault", 4, "", 7, 12, -45 * 0.017453292},
                        {"DegreesWholeTurn", 4, "360", 7, 12, -360 * 0.017453292},
                        {"RadiansDefault", 5, "", 4, 1, -2.3},
                        {"DegreesZeroHasNoSector", 4, "0", 7, 12, 0},
                        {"RadiansZeroHasNoSector", 5, "0", 4, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CurvesAngleConversion& w = open(c.subTopic);
    if (!c.typed.isEmpty()) type(w, 0, c.typed);
    const zv::Picture& pic = w.Picture1->picture();
    const std::vector<DrawCall> circles = pic.calls(DrawKind::Circle);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].fillStyle, c.hatch);
    EXPECT_DOUBLE_EQ(circles[0].x, 300);
    EXPECT_DOUBLE_EQ(circles[0].radius, 100);
    const std::vector<DrawCall> pies = pic.calls(DrawKind::Pie);
    ASSERT_EQ(pies.size(), c.endRadians == 0 ? 0u : 1u);
    if (!pies.empty()) {
      EXPECT_EQ(pies[0].fillStyle, zv::kFillSolid);
      EXPECT_EQ(pies[0].fillColour, zv::ColourFromNumber(c.sectorColour));
      EXPECT_NEAR(pies[0].end, c.endRadians, 1e-4);
    }
    EXPECT_EQ(pic.fillStyle(), zv::kFillTransparent);
    EXPECT_TRUE(NoFaults(w));
  }
}

// Both amplitudes at their largest: the second instantaneous amplitude's working is carried on
// over rows within the calculation page.
TEST_F(CurvesTest, LargestAmplitudesKeepTheWorkingWithinTheCalculationPage) {
  CurvesAngleConversion& w = zv::test::OpenTyped<CurvesAngleConversion>(
      {"LargestAt90", 1, {{0, "3.402823e+38"}, {1, "3.402823e+38"}, {2, "90"}}});
  EXPECT_TRUE(zv::test::TextsWithinWidth(w.Calcbox->picture()));
}
}  // namespace

// The conversions' two values are read as lines of their own, apart from the circle's labels: on
// the 90° label's row they were read "90° Degrees = 45°".
TEST_F(CurvesTest, ConversionValuesAreReadApartFromTheCircleLabels) {
  struct Case {
    const char* name;
    int32_t subTopic;
    QStringList lines;
  };
  const Case cases[] = {
      {"ToRadians", 4, {"Degrees = 45" + kDeg, "Radians ≈ 0.79", "90" + kDeg}},
      {"ToDegrees", 5, {"Radians = 2.30", "Degrees ≈ 131.78" + kDeg, "90" + kDeg}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CurvesAngleConversion& w = open(c.subTopic);
    const QStringList lines = zv::PageLines(w.Picture1->picture());
    EXPECT_TRUE(InOrder(lines, c.lines)) << lines.join(QLatin1Char('\n')).toStdString();
  }
}

// The degree labels along a curve's axis, set below it up to 180° and above it after, are read as
// one line in order along the axis, then the axis's name: by rows they were read "270°", "180°",
// "360° x", "0° 90°".
TEST_F(CurvesTest, TheAxisLabelsAreReadAsOneLineAlongTheAxis) {
  const QString labels = "0" + kDeg + " 90" + kDeg + " 180" + kDeg + " 270" + kDeg + " 360" + kDeg;
  const struct {
    const char* name;
    int32_t subTopic;
    QString line;
  } cases[] = {
      {"Sine", 0, labels + " x"},
      {"Combining", 1, labels},
      {"Cosine", 2, labels + " x"},
      {"Tangent", 3, labels + " x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CurvesAngleConversion& w = open(c.subTopic);
    const QStringList lines = zv::PageLines(w.Picture1->picture());
    EXPECT_TRUE(lines.contains(c.line)) << lines.join(QLatin1Char('\n')).toStdString();
  }
}

// Opened from the contents tree, as the learner opens them, the curve pages read their value lines
// apart from the axis's "+y": on its row they were read "+y angle ø = 45°".
TEST_F(CurvesTest, CurveValuesAreReadApartFromTheAxisLabel) {
  zv::RegisterWindows();
  for (const char* node : {"210", "212"}) {
    SCOPED_TRACE(node);
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    ASSERT_EQ(zv::RunPageProbe({"--node", node, "--reading"}, outStream, errStream), 0) << err.toStdString();
    zv::test::RunPostedEvents();
    outStream.flush();
    const QStringList read =
        out.split(QLatin1Char('\n')).filter(QRegularExpression(QStringLiteral("^read\t")));
    EXPECT_TRUE(InOrder(read, {"read\tPeak amplitude = 75cm", "read\tangle " + kAngle + " = 45" + kDeg,
                               "read\tAmplitude at 45" + kDeg + " ≈ 53.03cm", "read\t+y"}));
  }
}
