// The phasor, the circuit symbols and the waveform arithmetic, read from the picture's draw
// log and from named case tables.
#include "topics/waves_complex/CircuitSymbols.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "framework/DrawState.h"
#include "platform/ColourNumber.h"
#include "platform/Picture.h"
#include "support/CaseName.h"
#include "support/OutputPageTest.h"
#include "topics/waves_complex/WaveformMaths.h"

namespace zv {
namespace {

// Draws single circuit symbols and phasors on a test picture and checks what was logged, then
// checks the waveform formulas by number alone. The symbol tests share the fixture's picture, so a
// test that draws more than once calls pic.cls() in between; otherwise its counts of boxes, lines
// and texts would include the earlier symbol. The arithmetic tests at the end are plain TEST cases
// and need no picture.
class SymbolTest : public test::OutputPageTest {
 protected:
  std::vector<DrawCall> calls(DrawKind kind) const { return pic.calls(kind); }
  // Filled boxes in a colour number.
  int filledBoxes(int32_t colour) const {
    int n = 0;
    for (const DrawCall& c : calls(DrawKind::FilledBox)) n += c.colour == ColourFromNumber(colour);
    return n;
  }
  // Returns the first logged text equal to t, or null when there is none. The pointer reaches into
  // the picture's own log, so use it before anything more is drawn or cleared.
  const DrawCall* text(const QString& t) const {
    for (const DrawCall& c : pic.log())
      if (c.kind == DrawKind::Text && c.text == t) return &c;
    return nullptr;
  }
};

TEST_F(SymbolTest, CapacitorPlatesPolariseFromOneMicrofarad) {
  struct Case {
    const char* name;
    double farads;
    bool polarised;
    QString value;
  };
  // The limit itself counts as polarised: 1e-6 F gets the hollow plate and "+", 0.5e-6 F does not.
  // The texts also fix the format: whole figures carry no decimals, 4.7 carries two.
  const Case cases[] = {{"HalfMicrofarad", 0.5e-6, false, QStringLiteral("500nF")},
                        {"OneMicrofarad", 1e-6, true, QStringLiteral("1\u00B5F")},
                        {"FourPointSeven", 4.7e-6, true, QStringLiteral("4.70\u00B5F")}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Vertical: two filled plates, or a hollow upper plate (white, outlined) and "+".
    pic.cls();
    DrawCapacitor(180, 76, QString(), 12, c.farads);
    // The two plates are shared between colours 12 and 15: 2 + 0 when plain, 1 + 1 when polarised.
    EXPECT_EQ(filledBoxes(12), c.polarised ? 1 : 2);
    EXPECT_EQ(filledBoxes(15), c.polarised ? 1 : 0);
    EXPECT_EQ(calls(DrawKind::Box).size(), c.polarised ? 1u : 0u);
    EXPECT_EQ(text(QStringLiteral("+")) != nullptr, c.polarised);
    // Stops the test on a missing text, because the next check reads through the pointer.
    ASSERT_NE(text(c.value), nullptr);
    EXPECT_DOUBLE_EQ(text(c.value)->x, 195);
    EXPECT_NE(text(QStringLiteral("C")), nullptr);
    // The upper lead is one unit shorter above a hollow plate.
    const DrawCall lead = calls(DrawKind::Line).front();
    EXPECT_DOUBLE_EQ(lead.y2 - lead.y, c.polarised ? 22 : 23);

    // Horizontal, polarity true: "+" left of a hollow left plate.
    pic.cls();
    // The last argument is the polarity: -1 puts "+" at 307, 10 right of the start at 297, while 0
    // further down puts it at 334, 37 right of it.
    DrawCapacitorAcross(297, 50, QString(), 5, c.farads, -1);
    EXPECT_EQ(filledBoxes(5), c.polarised ? 1 : 2);
    const DrawCall* plus = text(QStringLiteral("+"));
    EXPECT_EQ(plus != nullptr, c.polarised);
    if (plus) {
      EXPECT_DOUBLE_EQ(plus->x, 307);
    }
  }
  // Polarity 0 puts "+" right of the plates.
  pic.cls();
  DrawCapacitorAcross(297, 50, QString(), 5, 1e-6, 0);
  ASSERT_NE(text(QStringLiteral("+")), nullptr);
  EXPECT_DOUBLE_EQ(text(QStringLiteral("+"))->x, 334);
}

TEST_F(SymbolTest, InductorBlanksANameWithoutANumber) {
  struct Case {
    const char* name;
    QString label;
    QString kept;
    QString shown;
  };
  const Case cases[] = {{"Zero", "0", "", "L"},
                        {"Empty", "", "", "L"},
                        {"SubscriptMarkup", "sub(1)", "", "L"},
                        {"Two", "2", "2", "L2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pic.cls();
    // DrawInductor changes the label it is given, so a copy of the constant case is passed and
    // then compared: "sub(1)" comes back empty, "2" comes back as it was.
    QString label = c.label;
    DrawInductor(285, 50, label, 5, 0.0716);
    EXPECT_EQ(label, c.kept);
    EXPECT_NE(text(c.shown), nullptr);
    EXPECT_NE(text(QStringLiteral("71.60mH")), nullptr);
    // Three half turns centred 16 apart from x + 23, and the lead ending at x + 76.
    const std::vector<DrawCall> arcs = calls(DrawKind::Arc);
    ASSERT_EQ(arcs.size(), 3u);
    // The centres work out at 308, 324 and 340.
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(arcs[static_cast<size_t>(i)].x, 285 + 23 + 16 * i);
    EXPECT_DOUBLE_EQ(calls(DrawKind::Line).back().x2, 285 + 76);
  }
}

TEST_F(SymbolTest, ZeroValueShowsTheNameAloneAndGreyBodiesAreFilledLight) {
  DrawResistor(200, 50, QString(), 8, 0);
  EXPECT_NE(text(QStringLiteral("R")), nullptr);
  // The whole list is compared, so a value text such as "0R" beside the name would fail here.
  EXPECT_EQ(pic.texts(), QStringList{QStringLiteral("R")});
  EXPECT_EQ(filledBoxes(7), 1);
  EXPECT_EQ(text(QStringLiteral("R"))->colour, ColourFromNumber(8));

  pic.cls();
  DrawResistorUpright(180, 30, QString(), 6, 60);
  EXPECT_EQ(pic.texts(), (QStringList{QStringLiteral("R"), QStringLiteral("60R")}));
  EXPECT_EQ(filledBoxes(6), 1);
}

TEST_F(SymbolTest, PhasorIsTrueOnThePageAndItsHeadFollowsTheLine) {
  // The scale must not stretch the phasor: its length is still 100 with ScaleY at 1.28.
  ScaleY = 1.28;
  DrawPhasor(200, 140, 1, 100, 90, QStringLiteral(".0"), QStringLiteral("+j5.0"), 1);
  const std::vector<DrawCall> lines = calls(DrawKind::Line);
  ASSERT_GE(lines.size(), 3u);
  // Straight up, 100 picture units long.
  EXPECT_NEAR(lines[0].x2 - lines[0].x, 0, 1e-3);
  // y grows down the page, so a tip above the start has the smaller y.
  EXPECT_NEAR(lines[0].y - lines[0].y2, 100, 1e-3);
  EXPECT_EQ(pic.texts(), (QStringList{QStringLiteral("(.0)"), QStringLiteral("(+j5.0)")}));

  // A negative length points the other way; the head is turned with it.
  pic.cls();
  ScaleY = 1;
  DrawPhasor(200, 140, 1, -50, 0, QString(), QString(), 1);
  const std::vector<DrawCall> back = calls(DrawKind::Line);
  EXPECT_NEAR(back[0].x2, 150, 1e-3);
  // Head lines run from the tip back toward the start of the line, i.e. to the right.
  EXPECT_GT(back[1].x2, back[1].x);
}

// --- Waveform arithmetic ---

TEST(QuadrantAngle, AnglesInEveryQuadrantAndOnTheAxes) {
  struct Case {
    const char* name;
    double r, j, degrees;
  };
  // Left of the j axis the quotient's angle is turned by half a circle: 5.4 / -2.6 gives -64.29,
  // and + 180 makes 115.71. The negative real axis itself is +180, while a point just below it is
  // near -180. On the j axis and at the origin there is no quotient to use, yet a plain number
  // must come back.
  const Case cases[] = {{"FirstQuadrant", 3, 4, 53.13},
                        {"SecondQuadrant", -2.6, 5.4, 115.71},
                        {"ThirdQuadrant", -3.6, -4.8, -126.87},
                        {"NegativeRealAxis", -5, 0, 180},
                        {"FourthQuadrant", 1, -1, -45},
                        {"JustBelowNegativeAxis", -1, -0.001, -179.94},
                        {"PositiveJAxis", 0, 5.4, 90},
                        {"NegativeJAxis", 0, -2, -90},
                        {"Origin", 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(QuadrantAngle(c.r, c.j), c.degrees, 0.01);
  }
}

TEST(CombineSines, ResultantAmplitudeAndAngle) {
  struct Case {
    const char* name;
    double a, b, phi, amplitude, angle;
  };
  // The angle is measured from curve b, with a ahead of it by phi. For 5, 10 and 45 the parts are
  // 10 + 3.54 = 13.54 along b and 3.54 across it, which gives 13.99 at 14.64 degrees.
  const Case cases[] = {{"Defaults", 5, 10, 45, 13.99, 14.64},   {"InPhase", 5, 10, 0, 15, 0},
                        {"RightAngle", 5, 10, 90, 11.18, 26.57}, {"NoCurveA", 0, 10, 45, 10, 0},
                        {"RightAngleNoB", 5, 0, 90, 5, 90},      {"BothFlat", 0, 0, 45, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CombinedSines s = CombineSines(c.a, c.b, c.phi);
    EXPECT_NEAR(s.amplitude, c.amplitude, 0.005);
    EXPECT_NEAR(s.angle, c.angle, 0.005);
    // With both amplitudes 0 the shift must still be a number.
    EXPECT_FALSE(std::isnan(s.shift));
  }
}

TEST(CircuitValues, RCSeriesAndImpedanceAtTheDefaults) {
  // 1 / (2 pi x 12 x 0.00035) is 37.89, and with 60 at right angles to it 70.96; 100 / 70.96 is
  // 1.41. The phase comes back positive here, though the page writes it as -32.28.
  const RCSeries rc = SolveRCSeries(100, 60, 0.00035, 12);
  EXPECT_NEAR(rc.reactance, 37.89, 0.01);
  EXPECT_NEAR(rc.impedance, 70.96, 0.01);
  EXPECT_NEAR(rc.current, 1.41, 0.01);
  EXPECT_NEAR(rc.resistorVoltage, 84.55, 0.02);
  EXPECT_NEAR(rc.capacitorVoltage, 53.40, 0.02);
  EXPECT_NEAR(rc.phase, 32.28, 0.01);
  // No capacitance: no reactance, Z = R, no phase.
  const RCSeries open = SolveRCSeries(100, 60, 0, 12);
  EXPECT_EQ(open.reactance, 0);
  EXPECT_DOUBLE_EQ(open.impedance, 60);
  EXPECT_EQ(open.phase, 0);

  // Inductance and capacitance are both worked from the same j of 5.4: 5.4 / (2 pi x 12) and 1 /
  // (2 pi x 12 x 5.4). The sign of j shows in the phase.
  const ImpedanceCircuit z = SolveImpedance(100, 12, 2.6, 5.4);
  EXPECT_NEAR(z.inductance, 0.0716, 0.0001);
  EXPECT_NEAR(z.capacitance, 0.002456, 0.000001);
  EXPECT_NEAR(z.impedance, 5.99, 0.01);
  EXPECT_NEAR(z.current, 16.69, 0.01);
  EXPECT_NEAR(z.phase, 64.29, 0.01);
  EXPECT_NEAR(SolveImpedance(100, 12, 2.6, -5.4).phase, -64.29, 0.01);
}

}  // namespace
}  // namespace zv
