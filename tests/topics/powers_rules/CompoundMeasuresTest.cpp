// The compound measures window driven as a learner drives it: the six members of the two
// formula triangles, their calculation pages, and the chart window kept blank and hidden.
#include <gtest/gtest.h>

#include "framework/CalcForm.h"
#include "framework/Plotform.h"
#include "framework/SharedState.h"
#include "framework/TextPrimitives.h"
#include "framework/Theory.h"
#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "platform/WindowRegistry.h"
#include "support/CaseName.h"
#include "support/TestSigns.h"
#include "topics/PageCases.h"
#include "topics/TopicTestSupport.h"
#include "topics/powers_rules/CompoundMeasures.h"
#include "topics/powers_rules/PowersPageChecks.h"

namespace {

using zv::CompoundMeasures;
using zv::test::InOrder;
using zv::test::NoneContains;
using zv::test::NoNumberFaults;

using namespace zv::test::signs;

class CompoundMeasuresTest : public zv::test::TopicWindowTest<CompoundMeasures> {};

TEST_F(CompoundMeasuresTest, EachSubTopicShowsItsTwoValuesInTheirUnits) {
  struct Case {
    int subTopic;
    QString heading;
    QStringList buttons, labels, keys;
  };
  const Case cases[] = {
      {0, "Density.", {"Mass", "Volume"}, {"70g", "35cm" + kCubed}, {"Weight.", "Volume."}},
      {1,
       "Mass.",
       {"Density", "Volume"},
       {"15.36g/cm" + kCubed, "12.50cm" + kCubed},
       {"Density.", "Volume."}},
      {2, "Volume.", {"Mass", "Density"}, {"19.55g", "23.36g/cm" + kCubed}, {"Weight.", "Density."}},
      {3, "Speed.", {"Distance", "Time"}, {"125miles", "3.49hours"}, {"Distance.", "Time."}},
      {4, "Distance.", {"Speed", "Time"}, {"65mph", "41.67mins"}, {"Speed.", "Time."}},
      {5, "Time.", {"Distance", "Speed"}, {"560miles", "55mph"}, {"Distance.", "Speed."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subTopic);
    CompoundMeasures& window = open(c.subTopic);
    EXPECT_EQ(window.caption(), "COMPOUND MEASURES:   " + c.heading);
    zv::test::ExpectInputPairs(window, c.buttons, c.labels, c.keys);
    EXPECT_EQ(zv::ToolbarFlags[CompoundMeasures::Slot], 15);  // print, copy, notes, calculations
    EXPECT_EQ(window.Trigger(0).text(), "Equation Editor");
    EXPECT_TRUE(window.Trigger(1).isHidden());
    window.TheoryButton();
    EXPECT_TRUE(zv::TheoryText1.startsWith("Compound measures are those with two or more variables."));
    EXPECT_FALSE(zv::TheoryText4.isEmpty());
  }
}

using zv::test::PageCase;

class MeasurePages : public CompoundMeasuresTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(MeasurePages, ShowTheWorkedExampleAndItsCalculations) {
  zv::test::RunPageCase<CompoundMeasures>(GetParam());
}

const QString kSpeedRule = "Total distance travelled = average speed" + kSpacedTimes + "time taken";

INSTANTIATE_TEST_SUITE_P(
    CompoundMeasures, MeasurePages,
    ::testing::Values(
        PageCase{"DensityDefaults",
                 0,
                 {},
                 {"Density = Mass \u00F7 Volume", "M", "D", "V", "Mass = 70g", "Volume = 35cm" + kCubed,
                  "D =", "M", "V", "= 2g/cm" + kCubed, "Examples.", "Mass a = 22.5 : Volume b = 72.6",
                  "Equation Editor.", "a / b"},
                 {"D =", "70", "35", "= 2 = 2g/cm" + kCubed},
                 {}},
        PageCase{"MassDefaults",
                 1,
                 {},
                 {"Mass = Density \u00D7 Volume", "Density = 15.36g/cm" + kCubed, "Volume = 12.50cm" + kCubed,
                  "M = D" + kSpacedTimes + "V = 192g"},
                 {"M = 15.36" + kSpacedTimes + "12.50 = 192 = 192g"},
                 {}},
        // A density is never negative: one put past the keys is refused, the page worked at the
        // density it had (it wrote "M = (-15.36) x 12.50 = (-192) = 192g").
        PageCase{"MassOfNegativeDensity",
                 1,
                 {{0, "-15.36"}},
                 {"Density = 15.36g/cm" + kCubed, "M = D" + kSpacedTimes + "V = 192g"},
                 {"M = 15.36" + kSpacedTimes + "12.50 = 192 = 192g"},
                 {"(-"}},
        // Grams written again in kilograms: the kilograms round them (it wrote "= 1234.50 = 1.23kg").
        PageCase{"MassInRoundedKilograms",
                 1,
                 {{0, "98.76"}, {1, "12.5"}},
                 {"M = D" + kSpacedTimes + "V \u2248 1.23kg"},
                 {"M = 98.76" + kSpacedTimes + "12.50 = 1234.50 \u2248 1.23kg"},
                 {}},
        // A product past a double's fifteen digits is only rounded by the figure worked in one:
        // 99999.999 x 99999.999 is 9999999800.000001 (it wrote "= 9999999800").
        PageCase{"MassPastADoublesDigits",
                 1,
                 {{0, "99999.999"}, {1, "99999.999"}},
                 {"M = D" + kSpacedTimes + "V \u2248 9999999.80kg"},
                 {"M = 99999.999" + kSpacedTimes + "99999.999 \u2248 9999999800 = 9999999.80kg"},
                 {}},
        // A quotient a double holds as a whole number only rounds past fifteen digits: 4500 over
        // 0.999999999999999 is 4500.0000000000045 (each wrote "= 4500").
        PageCase{"DensityPastADoublesDigits",
                 0,
                 {{0, "4500"}, {1, "0.999999999999999"}},
                 {"\u2248 4500g/cm" + kCubed},
                 {"\u2248 4500 = 4500g/cm" + kCubed},
                 {}},
        PageCase{"VolumePastADoublesDigits",
                 2,
                 {{0, "4500"}, {1, "0.999999999999999"}},
                 {"\u2248 4500cm" + kCubed},
                 {"\u2248 4500 = 4500cm" + kCubed},
                 {}},
        PageCase{"SpeedPastADoublesDigits",
                 3,
                 {{1, "99.9999999999999"}},
                 {"\u2248 4500mph"},
                 {"\u2248 4500 = 4500mph"},
                 {}},
        PageCase{"TimePastADoublesDigits",
                 5,
                 {{0, "4500"}, {1, "0.999999999999999"}},
                 {"\u2248 4500hours"},
                 {"\u2248 4500 = 4500hours"},
                 {}},
        // A rounded result stands after "\u2248", an exact one after "=" (it wrote "= 0.84 = 0.84cm\u00B3"
        // for 19.55 over 23.36).
        PageCase{"VolumeDefaults",
                 2,
                 {},
                 {"Volume = Mass \u00F7 Density", "Mass = 19.55g", "Density = 23.36g/cm" + kCubed,
                  "V =", "\u2248 0.84cm" + kCubed},
                 {"V =", "19.55", "23.36", "\u2248 0.84 = 0.84cm" + kCubed},
                 {}},
        PageCase{"SpeedDefaults",
                 3,
                 {},
                 // 12560 seconds are 3.4888... hours: the time is written after "\u2248".
                 {"Speed = Distance \u00F7 Time", "Distance = 125miles", "Time \u2248 3.49hours",
                  "S =", "\u2248 35.83mph", "1 minute = 60 seconds", "1 hour = 3600 seconds.",
                  "Average speed =", "Total distance travelled", "Time taken", kSpeedRule},
                 // The hours as the division the speed is worked from: 125 over 3.49 is 35.82.
                 {"S =", "125", "12560 \u00F7 3600", "\u2248 35.83 = 35.83mph"},
                 {}},
        PageCase{"DistanceDefaults",
                 4,
                 {},
                 {"Distance = Speed \u00D7 Time", "S = 65mph", "T \u2248 41.67mins",
                  "D = S" + kSpacedTimes + "T \u2248 45.14miles", "a" + kSpacedTimes + "(b / 3600)",
                  "1 minute = 60 seconds", kSpeedRule},
                 {"D = 65" + kSpacedTimes + "(2500 / 3600) \u2248 45.14 = 45.14miles"},
                 {}},
        PageCase{"TimeDefaults",
                 5,
                 {},
                 {"Time = Distance \u00F7 Speed", "Distance = 560miles", "Speed = 55mph",
                  "T =", "\u2248 10.18hours", kSpeedRule},
                 {"T =", "560", "55", "\u2248 10.18 = 10.18hours"},
                 {"1 minute = 60 seconds"}},
        // One hour is "1hour", not "1hours"; two are "2hours".
        PageCase{"TimeOfOneHour",
                 5,
                 {{0, "55"}},
                 {"Distance = 55miles", "T =", "= 1hour"},
                 {"T =", "55", "55", "= 1 = 1hour"},
                 {"1hours"}},
        PageCase{"TimeOfTwoHours", 5, {{0, "110"}}, {"= 2hours"}, {"= 2 = 2hours"}, {}},
        // A third of an hour is 20 minutes, but the 0.33 hours written before them are 19.8 (it
        // wrote "\u2248 0.33 = 20mins"); half an hour's 0.50 hours are 30 minutes.
        PageCase{"TimeOfAThirdOfAnHour",
                 5,
                 {{0, "1"}, {1, "3"}},
                 {"= 20mins"},
                 {"T =", "1", "3", "\u2248 0.33 \u2248 20mins"},
                 {"0.33 = 20mins"}},
        PageCase{"TimeOfHalfAnHour", 5, {{0, "1"}, {1, "2"}}, {"= 30mins"}, {"= 0.50 = 30mins"}, {}},
        // A time the unit text writes exactly keeps "=": 7200 seconds are 2 hours, 12.345 seconds as typed.
        PageCase{"SpeedInWholeHours", 3, {{1, "7200"}}, {"Time = 2hours"}, {}, {}},
        PageCase{"SpeedInTypedSeconds", 3, {{1, "12.345"}}, {"Time = 12.345s"}, {}, {}},
        PageCase{"MassInKilograms", 0, {{0, "1500"}}, {"Mass = 1.50kg", "\u2248 42.86g/cm" + kCubed}, {}, {}},
        // A divisor of 0: the result after the formula and on the calculation page is said in
        // words (it was left blank).
        PageCase{"DensityOfNoVolume",
                 0,
                 {{1, "0"}},
                 {"Volume = 0cm" + kCubed, "D =", "M", "V", ": none, a division by 0.", "Examples."},
                 {"D =", "70", "0", ": a division by 0 has no value."},
                 {"g/cm"}},
        PageCase{"VolumeOfNoDensity",
                 2,
                 {{1, "0"}},
                 {"Density = 0g/cm" + kCubed, "V =", ": none, a division by 0."},
                 {"V =", "19.55", "0", ": a division by 0 has no value."},
                 {"= 0cm", "= Error"}},
        PageCase{"SpeedInNoTime",
                 3,
                 {{1, "0"}},
                 {"Time = 0\u00B5s", "S =", ": none, a division by 0."},
                 {"S =", "125", "0 \u00F7 3600", ": a division by 0 has no value."},
                 {"mph"}},
        PageCase{"TimeAtNoSpeed",
                 5,
                 {{1, "0"}},
                 {"Speed = 0mph", "T =", ": none, a division by 0."},
                 {"T =", "560", "0", ": a division by 0 has no value."},
                 {"hours", "mins"}}),
    zv::test::CaseName());

// A density is never negative: its minus key is told and the density in use stays (the key once
// took a minus: "M = (-3) x 12.50 = (-37.50)" and a volume of -0.24 cm3).
TEST_F(CompoundMeasuresTest, ADensityTakesNoMinusSign) {
  for (const int16_t sub : {1, 2}) {
    SCOPED_TRACE(sub);
    CompoundMeasures& window = open(sub);
    const int16_t index = sub == 1 ? 0 : 1;
    const double before = sub == 1 ? window.DensityForMass : window.DensityForVolume;
    zv::MessageBoxRecorder boxes;
    type(window, index, QStringLiteral("-3"));
    ASSERT_GE(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].text,
              "This value cannot be negative: a number with a minus sign cannot be taken.");
    // The learner typed on after the message: the value is refused with its sign, never taken as
    // 3 (nor -3), and the density in use stays.
    EXPECT_EQ(sub == 1 ? window.DensityForMass : window.DensityForVolume, before);
    for (const QString& t : pageTexts(window) + calcTexts(window))
      EXPECT_FALSE(t.contains("(-")) << t.toStdString();
  }
}

TEST_F(CompoundMeasuresTest, TheChartWindowIsKeptBlankAndHiddenButNeverCreated) {
  open(0);
  EXPECT_EQ(zv::WindowRegistry::instance().find<zv::Plotform>(), nullptr);
  CompoundMeasures& window = zv::Form<CompoundMeasures>();
  window.Picture1_Click();
  EXPECT_EQ(zv::WindowRegistry::instance().find<zv::Plotform>(), nullptr);

  // An existing chart window: every redraw leaves its picture blank.
  zv::Plotform& chart = zv::Form<zv::Plotform>();
  zv::Picture& chartPicture = chart.Picture1->picture();
  zv::OutputBox = &chartPicture;
  zv::PrintText(10, 10, QStringLiteral("left over"), 0, 8, zv::Regular);
  ASSERT_FALSE(chartPicture.texts().isEmpty());
  window.results();
  EXPECT_TRUE(chartPicture.texts().isEmpty());
  zv::OutputBox = &chartPicture;
  zv::PrintText(10, 10, QStringLiteral("left over"), 0, 8, zv::Regular);
  window.Form_Resize();
  EXPECT_TRUE(chartPicture.texts().isEmpty());
  EXPECT_FALSE(pageTexts(window).isEmpty());  // the page itself is drawn

  // A click on the page hides the notes, the calculations and the chart.
  zv::Form<zv::Theory>().showWindow();
  zv::Form<zv::CalcForm>().showWindow();
  chart.showWindow();
  window.Picture1_Click();
  EXPECT_FALSE(zv::Form<zv::Theory>().isShown());
  EXPECT_FALSE(zv::Form<zv::CalcForm>().isShown());
  EXPECT_FALSE(chart.isShown());
}

}  // namespace
