// The ComplexNumbers window driven as a learner drives it: a sub-topic chosen, values typed
// in the input window, the pages read back from the pictures' draw logs.
#include "topics/waves_complex/ComplexNumbers.h"

#include <gtest/gtest.h>

#include <QTextStream>
#include <cmath>

#include <vector>

#include "framework/SharedState.h"
#include "pageprobe/PageProbe.h"
#include "platform/ColourNumber.h"
#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "platform/Runtime.h"
#include "shell/TopicGroups.h"
#include "support/CaseName.h"
#include "support/PostedEvents.h"
#include "support/TestSigns.h"
#include "topics/PageCases.h"
#include "topics/TopicTestSupport.h"

namespace {

using zv::ComplexNumbers;
using zv::DrawCall;
using zv::DrawKind;
using zv::test::InOrder;
using zv::test::NoNumberFaults;

using namespace zv::test::signs;

// Opens the window at a sub-topic, types into its numbered inputs or sets its fields, and compares
// the texts on the page and in the calculations tool with worked examples. Sub-topics are numbered
// 0 to 7 and inputs from 0, and the expected figures rest on the default values that opening a
// sub-topic puts in place. A test therefore opens first, then types, then reads the texts. The
// parameterised page cases carry the bulk of the figures, while the single tests cover input
// checks, polar angles, zeros, notes and the resetting of values.
class ComplexTest : public zv::test::TopicWindowTest<ComplexNumbers> {};

TEST_F(ComplexTest, SubTopicsShowTheirInputsAndTheCalculationsTool) {
  struct Case {
    int subTopic;
    QString page;
    QStringList buttons, labels, keys;
  };
  // These lists serve two sub-topics apiece: addition and subtraction share one set of inputs and
  // defaults, multiplication and division the other.
  const QStringList twoNumbers = {"1st Real", "1st Imaginary", "2nd Real", "2nd Imaginary"};
  const QStringList twoNumberLabels = {"3.30", "(-2.50)", "(-6.90)", "7.30"};
  const QStringList decimals = {"Decimal No.", "Decimal No.", "Decimal No.", "Decimal No."};
  const QStringList twoPolar = {"Polar Amp A", "Phase Angle A", "Polar Amp B", "Phase Angle B"};
  // The blank before a positive angle is part of the label, as is the bracket round a negative
  // number in the list above.
  const QStringList twoPolarLabels = {"2V", " 45" + kDeg, "3V", " 250" + kDeg};
  const QStringList twoPolarKeys = {"Voltage.", "Angle.", "Voltage.", "Angle."};
  const Case cases[] = {
      {0,
       "Polar to Rectangular Number Conversion.",
       {"Polar Amplitude", "Phase Angle"},
       {"6.20V", " 45" + kDeg},
       {"Voltage.", "Angle."}},
      {1,
       "Rectangular to Polar Form.",
       {"Real", "Imaginary"},
       {"(-2.60)", "5.40"},
       {"Decimal No.", "Decimal No."}},
      {2, "Rectangular Addition.", twoNumbers, twoNumberLabels, decimals},
      {3, "Rectangular Subtraction.", twoNumbers, twoNumberLabels, decimals},
      {4, "Complex Number Multiplication.", twoPolar, twoPolarLabels, twoPolarKeys},
      {5, "Complex Number Division.", twoPolar, twoPolarLabels, twoPolarKeys},
      {6,
       "RC Series in Complex Form.",
       {"V", "Resistor R", "Capacitor C", "Frequency F"},
       {"100V", "60R", "350\u00B5F", "12Hz"},
       {"Voltage.", "Resistance.", "Capacitance.", "Frequency."}},
      {7,
       "Circuit Values from Complex Numbers.",
       {"V", "Frequency F", "Z r", "Z j"},
       {"100V", "12Hz", "2.60", "5.40"},
       {"Voltage.", "Frequency.", "Decimal No.", "Decimal No."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subTopic);
    ComplexNumbers& w = open(c.subTopic);
    EXPECT_EQ(w.caption(), "COMPLEX NUMBERS:   " + c.page);
    // The toolbar flags have the same value in all eight sub-topics, so a change for one of them
    // shows up here.
    EXPECT_EQ(zv::ToolbarFlags[ComplexNumbers::Slot], 15);
    zv::test::ExpectInputPairs(w, c.buttons, c.labels, c.keys);
    // The calculations tool must have text as soon as a sub-topic opens, before anything is typed.
    EXPECT_FALSE(calcTexts(w).isEmpty());
    EXPECT_TRUE(NoNumberFaults(w));
  }
}

TEST_F(ComplexTest, ThePageProbeReachesTheWindow) {
  // The probe is handed a window by its name alone, so the windows are registered before it runs.
  zv::RegisterWindows();
  const struct {
    const char* window;
    const char* caption;
  } cases[] = {{"ComplexNumbers", "caption\tCOMPLEX NUMBERS:   Polar to Rectangular Number Conversion."},
               {"CurvesAngleConversion", "caption\tCURVES AND ANGLE CONVERSION:   "}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window);
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    // A result of 0 means the probe succeeded; what it wrote to the error stream becomes the
    // failure message.
    ASSERT_EQ(zv::RunPageProbe({"--window", c.window, "--subtopic", "0"}, outStream, errStream), 0)
        << err.toStdString();
    // Events still queued by this probe run are handled here, so that they do not spill into the
    // next window's turn.
    zv::test::RunPostedEvents();
    outStream.flush();
    // The caption has to open the output. For the second window the expected text is just the
    // beginning of the line, so whatever follows the blanks is accepted.
    EXPECT_TRUE(out.startsWith(QString::fromLatin1(c.caption))) << out.left(200).toStdString();
    // The newline in front ties the match to the start of an output line, so "text" inside a
    // caption or a value does not count.
    EXPECT_TRUE(out.contains(QStringLiteral("\ntext\t"))) << "the probe printed no page text";
  }
}

using zv::test::PageCase;

// Joins the window fixture with a PageCase parameter, so that googletest runs and reports each row
// of the table as a test of its own, with a new fixture object.
class ComplexPages : public ComplexTest, public ::testing::WithParamInterface<PageCase> {};

// The body is the same for every row; to add a worked example, add a PageCase below and leave this
// alone.
TEST_P(ComplexPages, ShowTheWorkedExample) { zv::test::RunPageCase<ComplexNumbers>(GetParam()); }

// A row holds its name, the sub-topic, the inputs to type as index and text, the texts expected on
// the page, those expected in the working, and last, where given, texts that must not appear.
// Inputs left out keep their defaults, so {{1, "-30"}} changes the angle and leaves the amplitude
// at 6.2. Products and quotients keep their angle as added or subtracted: 45 + 250 stays 295 and
// 45 - 250 stays -205, whereas the polar form of a rectangular result lies within 180 either way.
// The names become part of the test names, so keep them unique.
INSTANTIATE_TEST_SUITE_P(
    Complex, ComplexPages,
    ::testing::Values(
        PageCase{"PolarToRectangularDefaults",
                 0,
                 {},
                 {"Polar Amplitude = 6.2", "Phase Angle = 45" + kDeg, "Polar form = 6.2", "45" + kDeg,
                  "(4.38)", "(+j4.38)", "Rectangular form ≈ 4.38 +j4.38"},
                 // The cosine and sine to the digits the parts are worked from ("6.20 × 0.71" is 4.40),
                 // each rounded figure after "≈".
                 {"r = V" + kSpacedTimes + "Cos \u00F8 ≈ 6.20" + kSpacedTimes + "0.7071067812 ≈ 4.38",
                  "j = V" + kSpacedTimes + "Sin \u00F8 ≈ 6.20" + kSpacedTimes + "0.7071067812 ≈ +j4.38",
                  "≈ 4.38 +j4.38"},
                 {"0.71 "}},
        PageCase{"PolarStraightUp", 0, {{0, "5"}, {1, "90"}}, {"Rectangular form = .0 +j5.0"}, {}},
        PageCase{"PolarNegativeAngle", 0, {{1, "-30"}}, {"Phase Angle = -30" + kDeg}, {}},
        PageCase{"RectangularToPolarDefaults",
                 1,
                 {},
                 {"Real No. = (-2.6)", "Imaginary No. = +j5.4", "Amplitude ≈ 5.99",
                  "Phase Angle ≈ 115.71" + kDeg, "+ 180" + kDeg},
                 {"≈ 5.99", "≈ -64.29" + kDeg + " + 180" + kDeg + " = 115.71" + kDeg, "Polar form ≈ 5.99"}},
        PageCase{"RectangularFirstQuadrant",
                 1,
                 {{0, "3"}, {1, "4"}},
                 {"Amplitude = 5.0", "Phase Angle ≈ 53.13" + kDeg},
                 {"≈ 53.13" + kDeg}},
        PageCase{"RectangularThirdQuadrant",
                 1,
                 {{0, "-3"}, {1, "-4"}},
                 {"Phase Angle ≈ -126.87" + kDeg, "- 180" + kDeg},
                 {"≈ 53.13" + kDeg + " - 180" + kDeg + " = -126.87" + kDeg}},
        PageCase{"RectangularNegativeRealAxis",
                 1,
                 {{0, "-5"}, {1, "0"}},
                 {"Phase Angle = 180" + kDeg, "+ 180" + kDeg},
                 {"= 0" + kDeg + " + 180" + kDeg + " = 180" + kDeg}},
        PageCase{"RectangularOnTheJAxis",
                 1,
                 {{0, "0"}},
                 {"Real No. = 0", "Amplitude = 5.4", "Phase Angle = 90" + kDeg},
                 // j ÷ 0 has no value: the angle is the axis's, said in words, not tan⁻¹(5.40 / 0).
                 {kAngle + " = 90" + kDeg + ": on the +j axis, r is 0, and a division by 0 has no value."}},
        PageCase{"RectangularAtTheOrigin",
                 1,
                 {{0, "0"}, {1, "0"}},
                 {},
                 {kAngle + ": none, as r and j are 0, and a division by 0 has no value."}},
        PageCase{"AdditionDefaults",
                 2,
                 {},
                 {"1st Rectangular No. = 3.3 -j2.5", "2nd Rectangular No. = (-6.9) +j7.3",
                  "Result = (-3.6) +j4.8", "Polar form ≈ 6.0", "126.87" + kDeg},
                 {"Resultant real value = 3.3 + (-6.9) = (-3.6)",
                  "Resultant imaginary value = -j2.5 + +j7.3 = +j4.8", "Rectangular Result = (-3.6) +j4.8"}},
        PageCase{"SubtractionDefaults",
                 3,
                 {},
                 {"Result = 10.2 -j9.8", "Polar form ≈ 14.14", "-43.85" + kDeg},
                 {"Resultant real value = 3.3 - (-6.9) = 10.2",
                  "Resultant imaginary value = -j2.5 - +j7.3 = -j9.8"}},
        PageCase{"SubtractionToTheJAxis",
                 3,
                 {{0, "-1"}, {1, "1"}, {2, "-1"}, {3, "-1"}},
                 {"Result = .0 +j2.0", "Polar form = 2.0", "90" + kDeg},
                 {}},
        PageCase{"AdditionOnTheNegativeRealAxis",
                 2,
                 {{0, "-4"}, {1, "0"}, {2, "1"}, {3, "0"}},
                 {"Result = (-3.0) +j.0", "180" + kDeg},
                 {}},
        PageCase{"MultiplicationDefaults",
                 4,
                 {},
                 {"Rectangular form 1.41+j1.41", "Rectangular form (-1.03)-j2.82",
                  "Resultant Amplitude = 6.0", "Resultant Phase = 295" + kDeg, "Rectangular form 2.54-j5.44"},
                 {"Resultant Amplitude = 2" + kSpacedTimes + "3 = 6.0",
                  "Resultant Phase = 45 + 250 = 295" + kDeg}},
        PageCase{"DivisionDefaults",
                 5,
                 {},
                 {"Resultant Amplitude ≈ .67", "Resultant Phase = -205" + kDeg, "Polar form ≈ .67",
                  "Rectangular form (-.6)+j.28"},
                 // 2 ÷ 3 only rounds to .67: "=" wrote it as equal.
                 {"≈ .67", "Resultant Phase = 45 - 250 = -205" + kDeg, "Polar form ≈ .67"},
                 {"= .67"}},
        // A product the two decimals round, after "≈"; a polar form of exact figures after "=".
        PageCase{"MultiplicationRounded",
                 4,
                 {{0, "1.25"}, {2, "1.25"}},
                 {"Polar form = 1.25", "Resultant Amplitude ≈ 1.56", "Polar form ≈ 1.56"},
                 {"Resultant Amplitude = 1.25" + kSpacedTimes + "1.25 ≈ 1.56", "Polar form ≈ 1.56"},
                 {"= 1.56"}},
        PageCase{
            "NegativeAngleInTheWorking", 4, {{3, "-15"}}, {}, {"Resultant Phase = 45 + (-15) = 30" + kDeg}},
        PageCase{"RCSeriesDefaults",
                 6,
                 {},
                 {"Frequency = 12Hz", "Xc ≈ 37.89R", "Impedance Z ≈ 70.96R", "Phase Angle -32.28" + kDeg,
                  "Polar form ≈ 100V", "-32.28" + kDeg},
                 // The later lines from the reactance, impedance and current as worked: from two
                 // decimals "1.41 × 60 = 84.55" and "tan⁻¹(37.89 / 60) = 32.28°" did not hold.
                 {"37.89403407" + kSquared + " + 60" + kSquared, "37.89403407", ") ≈ -32.28" + kDeg,
                  "70.96448279", "Vr = 1.409155624" + kSpacedTimes + "60 ≈ 84.55 = 84.55V",
                  "Vc = 1.409155624" + kSpacedTimes + "37.89403407 ≈ 53.40 = 53.40V"}},
        // A current below an amp in amps to the digits its milliamps show: "0.22 = 218.02mA".
        PageCase{"RCSeriesMilliamps",
                 6,
                 {{3, "1"}},
                 {},
                 {"≈ 0.2180217973 ≈ 218.02mA", "Vr = 0.2180217973" + kSpacedTimes + "60 ≈ 13.08 = 13.08V"},
                 {"0.22 = "}},
        PageCase{"CircuitValuesDefaults",
                 7,
                 {},
                 {"Rectangular form 2.6+j5.4", "L", "71.62mH", "64.29" + kDeg, "Resistance R = 2.6",
                  "Reactance XL = +j5.4"},
                 // The inductance in henries to the digits its millihenries show: "0.072 = 71.62mH".
                 {"≈ 0.07161972439 ≈ 71.62mH", "≈ 5.99 = 5.99R", "5.993329626", "≈ 16.69 = 16.69A"},
                 {"0.072 = "}},
        // The reactance is the typed j, as typed.
        PageCase{"CircuitValuesTypedReactance",
                 7,
                 {{3, "5.405"}},
                 {},
                 {"5.405", "2.60" + kSquared + " + 5.405" + kSquared}},
        PageCase{"CircuitValuesCapacitive",
                 7,
                 {{3, "-5.4"}},
                 {"Rectangular form 2.6-j5.4", "+", "C", "-64.29" + kDeg, "Reactance Xc = -j5.4"},
                 {}},
        // The supply and the components the learner typed, as typed on the circuit and its lines.
        PageCase{"RCSeriesTypedValues",
                 6,
                 {{0, "12.345"}, {1, "12.345"}, {2, "12.345"}, {3, "12.345"}},
                 {"V = 12.345V", "12.345R", "12.345" + kMicro + "F", "Frequency = 12.345Hz",
                  "Polar form ≈ 12.345V"},
                 {},
                 {"12.35"}},
        PageCase{"RCSeriesLargestSupply",
                 6,
                 {{0, "99999.999"}, {3, "99999.999"}},
                 {"V = 99.999999kV", "Frequency = 99.999999kHz", "Polar form ≈ 99.999999kV"},
                 {},
                 {"V = 100kV", "100kHz"}},
        PageCase{"CircuitValuesTypedSupply",
                 7,
                 {{0, "12.345"}, {1, "99999.999"}, {2, "0.125"}},
                 {"0.125R", "12.345V @ 99.999999kHz"},
                 {},
                 {"12.35V", "100kHz", ".13R"}},
        // A negative real part is bracketed once beside its phasor, as on its value line.
        PageCase{"PhasorOfANegativeRealPart", 1, {}, {"(-2.6)", "(+j5.4)"}, {}, {"((-2.6))"}},
        PageCase{"PhasorsOfASum", 2, {}, {"(3.3)", "(-6.9)", "(+j7.3)", "(-3.6)"}, {}, {"(("}}),
    zv::test::CaseName());

TEST_F(ComplexTest, ImpedanceChecksChangeTheValueAndTellTheLearner) {
  // The message is compared whole, including its line break after "input".
  const QString zero = QStringLiteral(
      "Zero input could result in calculation errors your input\nhas been increased to 1. Numbers less than "
      "one are "
      "valid.");
  struct Case {
    const char* name;
    int16_t index;
    QString typed;
    double stored;
    QString label;
    QStringList messages;
  };
  // Inputs 2 and 3 are treated differently. A resistance of -3 is stored as 3 with a message, but
  // a reactance of -5 stays -5 without one, since its sign tells a capacitive circuit from an
  // inductive one. A 0 in either becomes 1, with the same message for both.
  const Case cases[] = {{"NegativeResistance", 2, "-3", 3, "3", {"Only positive resistor values are valid."}},
                        {"ZeroResistance", 2, "0", 1, "1", {zero}},
                        {"ZeroReactance", 3, "0", 1, "1", {zero}},
                        {"NegativeReactanceKept", 3, "-5", -5, "(-5)", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ComplexNumbers& w = open(7);
    // A new recorder for each case starts with an empty list, so the count below covers this
    // case's messages alone.
    zv::MessageBoxRecorder boxes;
    type(w, c.index, c.typed);
    // Input 2 feeds RealPart and input 3 feeds ImaginaryPart; a case with another index would need
    // its own field here.
    EXPECT_DOUBLE_EQ(c.index == 2 ? w.RealPart : w.ImaginaryPart, c.stored);
    // The count must match before the loop indexes into the recorded calls.
    ASSERT_EQ(boxes.calls().size(), static_cast<size_t>(c.messages.size()));
    for (int i = 0; i < c.messages.size(); ++i) {
      EXPECT_EQ(boxes.calls()[static_cast<size_t>(i)].title, "Input changed.");
      EXPECT_EQ(boxes.calls()[static_cast<size_t>(i)].text, c.messages[i]);
    }
    // The label shows the corrected value, not the text typed: "-3" leaves "3" behind. A negative
    // value that is kept appears in brackets.
    EXPECT_EQ(w.InputLabel(c.index).caption(), c.label);
    EXPECT_TRUE(NoNumberFaults(w));
  }
  // -3 for the resistance draws the page with 3.
  ComplexNumbers& w = open(7);
  zv::MessageBoxRecorder boxes;
  type(w, 2, "-3");
  EXPECT_TRUE(pageTexts(w).contains("Resistance R = 3"));
}

// The polar form of a rectangular number, in every quadrant, on each axis and at 0: its angle is
// the number's own (atan2 of the parts typed), with its sign, and "=" stands before it only where
// the magnitude and the angle written are exact (5.99 and 115.71° were written after "=").
TEST_F(ComplexTest, ThePolarFormOfEachQuadrantAndAxisIsTheNumbersOwn) {
  struct Case {
    const char* name;
    const char *real, *imaginary;
    const char *polar, *angle;
  };
  // "=" needs both figures to be exact. For 3 and 4 the magnitude is exactly 5, but 53.13° is
  // rounded, so "≈" is expected. The last case shows the same for the angle: -5 and 0 give "180°",
  // while -1000 and 0.001 fall just short of a half turn and give "180.00°".
  const Case cases[] = {
      {"First", "3", "4", "Polar form ≈ 5.0", "53.13°"},
      {"Second", "-2.6", "5.4", "Polar form ≈ 5.99", "115.71°"},
      {"Third", "-2.6", "-5.4", "Polar form ≈ 5.99", "-115.71°"},
      {"Fourth", "2.6", "-5.4", "Polar form ≈ 5.99", "-64.29°"},
      {"PlusJ", "0", "5", "Polar form = 5.0", "90°"},
      {"MinusJ", "0", "-5", "Polar form = 5.0", "-90°"},
      {"PlusR", "5", "0", "Polar form = 5.0", "0°"},
      {"MinusR", "-5", "0", "Polar form = 5.0", "180°"},
      {"Origin", "0", "0", "Polar form = .0", "0°"},
      {"NearlyMinusR", "-1000", "0.001", "Polar form ≈ 1000.0", "180.00°"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ComplexNumbers& w = open(1);
    type(w, 0, c.real);
    type(w, 1, c.imaginary);
    // The reference angle is worked from the typed strings, independently of the window; acos(-1)
    // supplies pi. At the origin atan2 gives 0, which agrees with the "0°" in the table.
    const double degrees =
        std::atan2(QString(c.imaginary).toDouble(), QString(c.real).toDouble()) * 180 / std::acos(-1.0);
    // The page and the calculations tool must agree, so the same checks run over both lists of
    // texts.
    for (const QStringList& texts : {pageTexts(w), calcTexts(w)}) {
      // The magnitude and its angle are separate texts, the angle straight after. indexOf matches
      // a whole text and returns -1 when it is absent, which the next assertion catches.
      const qsizetype at = texts.indexOf(QString::fromUtf8(c.polar));
      ASSERT_GE(at, 0) << texts.join(" | ").toStdString();
      // Guards the read of the following text in case the polar form is the last one.
      ASSERT_LT(at + 1, texts.size());
      EXPECT_EQ(texts[at + 1], QString::fromUtf8(c.angle));
      // 0.005 is half of the second decimal, the most that correct rounding to two decimals can
      // take off.
      EXPECT_NEAR(zv::Val(texts[at + 1]), degrees, 0.005);
    }
  }
  // Left of the j axis the working turns the quotient's angle: "=" where the figures add up.
  ComplexNumbers& w = open(1);
  // The parts are typed one after the other, and the working is read once both are in.
  type(w, 0, "-2.6");
  type(w, 1, "5.4");
  // 5.4 / -2.6 alone gives -64.29°, and the rounded figures add up exactly to 115.71°, so the last
  // sign is "=".
  EXPECT_TRUE(calcTexts(w).contains("≈ -64.29° + 180° = 115.71°")) << calcTexts(w).join(" | ").toStdString();
  type(w, 0, "-1000");
  type(w, 1, "0.001");
  // The quotient's angle is so small that two decimals would show it as 0, so it is written as a
  // power of ten. Added to 180° it only rounds to 180.00°, hence the second "≈".
  EXPECT_TRUE(calcTexts(w).contains("≈ -5.729578 × 10⁻⁵° + 180° ≈ 180.00°"))
      << calcTexts(w).join(" | ").toStdString();
}

TEST_F(ComplexTest, PolarFormSignSitsUnderTheAngle) {
  ComplexNumbers& w = open(6);
  // Held by reference: the pointers below aim into this picture's log, so nothing may redraw the
  // page before the last check.
  const zv::Picture& pic = w.Picture1->picture();
  const DrawCall* polar = nullptr;
  const DrawCall* angle = nullptr;
  const std::vector<DrawCall>& log = pic.log();
  // Writing the bound as i + 1 < size() keeps an empty log from wrapping round, as size() - 1
  // would with an unsigned type.
  for (size_t i = 0; i + 1 < log.size(); ++i)
    if (log[i].kind == DrawKind::Text && log[i].text == "Polar form ≈ 100V") {
      polar = &log[i];
      // Other kinds of draw call may lie between the two texts, so the search goes on to the next
      // Text entry instead of taking the next call.
      for (size_t k = i + 1; k < log.size(); ++k)
        if (log[k].kind == DrawKind::Text) {
          angle = &log[k];
          break;
        }
      break;
    }
  // Both are checked because the angle stays null if the polar form was the last text drawn.
  ASSERT_NE(polar, nullptr);
  ASSERT_NE(angle, nullptr);
  EXPECT_EQ(angle->text, "-32.28" + kDeg);
  // The angle starts 8 units after the polar-form text, on the same line.
  EXPECT_NEAR(angle->x - polar->x2, 8, 1.0);
  EXPECT_DOUBLE_EQ(angle->y, polar->y);
}

// Zeros that the input window never lets through (it raises a typed 0 volts, ohms, farads or
// hertz to 1) still draw a sound page when they come from elsewhere.
TEST_F(ComplexTest, ZeroValuesFromCodeDrawWithoutFaults) {
  struct Case {
    const char* name;
    int subTopic;
    // A pointer to a member lets the table name the field to be set to 0, so one loop serves
    // fields of several sub-topics.
    double ComplexNumbers::*value;
    QStringList page;
  };
  // A quotient that has no value is shown as 0: dividing by an amplitude of 0 gives ".0", and a
  // frequency or capacitance of 0 gives a reactance of 0R, which leaves Z at the 60R of the
  // resistor. Without resistance Z is the 37.89R of the capacitor alone, and the phase is given as
  // 0°, not -90°.
  const Case cases[] = {
      {"ZeroPolarAmplitude", 0, &ComplexNumbers::PolarAmplitude, {"Rectangular form = .0 +j.0"}},
      {"DivisionByZero",
       5,
       &ComplexNumbers::PolarAmplitudeB,
       {"Resultant Amplitude = .0", "Rectangular form .0+j.0"}},
      {"NoFrequency",
       6,
       &ComplexNumbers::SupplyFrequency,
       {"Xc = 0R", "Impedance Z = 60R", "Phase Angle  0" + kDeg}},
      {"NoCapacitance", 6, &ComplexNumbers::SeriesCapacitance, {"Xc = 0R", "Impedance Z = 60R"}},
      {"NoResistance",
       6,
       &ComplexNumbers::SeriesResistance,
       {"Impedance Z ≈ 37.89R", "Phase Angle  0" + kDeg}},
      {"NoVoltage", 6, &ComplexNumbers::SupplyVoltage, {"Polar form ≈ 0\u00B5V"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Opening again also brings the defaults back. The NoResistance case needs this: its 37.89R
    // holds only with 12Hz and 350µF, which the two cases before it set to 0.
    ComplexNumbers& w = open(c.subTopic);
    // Setting the field directly passes by the checks on typed input; results() must follow, or
    // the page would still show the old figures.
    w.*c.value = 0;
    w.results();
    EXPECT_TRUE(InOrder(pageTexts(w), c.page));
    EXPECT_TRUE(NoNumberFaults(w));
  }
}

TEST_F(ComplexTest, NotesHoldTheParagraphsOfEachSubTopic) {
  // The number of notes that are filled in, by sub-topic: division has one, the last sub-topic has
  // all four.
  const int paragraphs[] = {3, 3, 3, 3, 3, 1, 3, 4};
  for (int subTopic = 0; subTopic < 8; ++subTopic) {
    SCOPED_TRACE(subTopic);
    ComplexNumbers& w = open(subTopic);
    // The button fills the shared theory texts, so they are copied after it is pressed.
    w.TheoryButton();
    const QString texts[] = {zv::TheoryText1, zv::TheoryText2, zv::TheoryText3, zv::TheoryText4};
    // Checks both ways: notes up to the count hold text and those beyond it are empty. Sub-topic 5
    // comes after one with three notes, so texts left over from before would fail at i = 1.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(texts[i].isEmpty(), i >= paragraphs[subTopic]) << i;
  }
  // The first paragraph of the first sub-topic keeps its closing blank.
  open(0).TheoryButton();
  EXPECT_TRUE(zv::TheoryText1.endsWith("phase angle. "));
}

TEST_F(ComplexTest, TypedValuesDoNotCarryToAnotherSubTopic) {
  // The reference stays in use after later calls to open, so this test relies on open showing the
  // new sub-topic in the same window.
  ComplexNumbers& w = open(2);
  type(w, 0, "9");
  EXPECT_DOUBLE_EQ(w.FirstReal, 9);
  // Sub-topics 2 and 3 share FirstReal, so the typed 9 would show up in the subtraction if opening
  // did not put 3.3 back.
  open(3);
  EXPECT_DOUBLE_EQ(w.FirstReal, 3.3);
  EXPECT_EQ(w.InputLabel(0).caption(), "3.30");
  // RealPart is shared too, but with a default for each sub-topic: -2.6 in 1 and 2.6 in 7, where
  // it is the resistance.
  open(1);
  EXPECT_DOUBLE_EQ(w.RealPart, -2.6);
  open(7);
  EXPECT_DOUBLE_EQ(w.RealPart, 2.6);
}

}  // namespace

// A part the learner typed is written as typed, on the page and in the working: with a third
// decimal where it has one, a whole number without a point (2 was written "2.0"); the "#.0#" form
// stays for what it shows whole.
TEST_F(ComplexTest, ATypedPartIsWrittenAsTyped) {
  struct Case {
    const char* name;
    int subTopic;
    // Input index and text, typed in the order listed; inputs not named keep their defaults.
    std::vector<std::pair<int, const char*>> typed;
    // Chooses where the texts are looked for: the calculations tool when true, the page when
    // false.
    bool working;
    QStringList page;
  };
  // In the last case the typed 1.125 and 12.345 stand in full, and the results are rounded after
  // "≈": 1.125 × 3 is 3.375, shown as 3.38, and 12.345 + 250 is 262.345, shown as 262.35. The 3
  // and 250 are defaults. A part below 1 drops its leading zero, so 0.125 becomes "+j.125".
  const Case cases[] = {
      {"PolarAmplitude", 0, {{0, "12.345"}}, false, {"Polar Amplitude = 12.345"}},
      {"RealAndImaginary",
       1,
       {{0, "-12.345"}, {1, "0.125"}},
       false,
       {"Real No. = (-12.345)", "Imaginary No. = +j.125", "Rectangular form. = (-12.345) +j.125"}},
      {"WholeParts",
       1,
       {{0, "2"}, {1, "-3"}},
       false,
       {"Real No. = 2", "Imaginary No. = -j3", "Rectangular form. = 2 -j3"}},
      {"SumOfParts", 2, {{0, "1.125"}, {3, "-0.001"}}, false, {"1st Real No. = 1.125"}},
      {"ProductWorking",
       4,
       {{0, "1.125"}, {1, "12.345"}},
       true,
       {"Resultant Amplitude = 1.125 " + kTimes + " 3 ≈ 3.38",
        "Resultant Phase = 12.345 + 250 ≈ 262.35" + kDeg}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ComplexNumbers& w = open(c.subTopic);
    for (const auto& [index, text] : c.typed) type(w, index, text);
    EXPECT_TRUE(InOrder(c.working ? calcTexts(w) : pageTexts(w), c.page));
  }
}
