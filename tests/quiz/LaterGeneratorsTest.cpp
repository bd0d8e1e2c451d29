// What the generators of types 15 to 28 do beyond their texts (those are cases of
// QuestionGeneratorsTest): answers of zero, the range of the standard-form answers, and the
// figures they draw.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cmath>

#include "framework/DrawState.h"
#include "framework/NumberText.h"
#include "framework/PageReading.h"
#include "platform/ColourNumber.h"
#include "platform/Picture.h"
#include "platform/Runtime.h"
#include "quiz/QuizPage.h"
#include "quiz/QuizTestSupport.h"
#include "topics/TextBoxes.h"

namespace {

using zv::DrawCall;
using zv::DrawKind;
using zv::test::InOrder;
using zv::test::NoNumberFaults;

class LaterGeneratorsTest : public zv::test::QuestionTest {
 protected:
  static bool allTheSame(const std::array<QString, 4>& captions, const QString& text) {
    for (const QString& caption : captions)
      if (caption != text) return false;
    return true;
  }
};

TEST_F(LaterGeneratorsTest, AnAnswerOfZeroGradesEveryButtonShowingItCorrect) {
  const struct {
    const char* name;
    int type;
    std::vector<double> operands;
  } cases[] = {{"Factorising", 23, {12, 4, 5}}, {"TwelveEqualValues", 28, std::vector<double>(12, 5.0)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const zv::quiz::BuiltQuestion& built = build(c.type, c.operands);
    ASSERT_TRUE(built.choices);
    EXPECT_TRUE(allTheSame(built.choices->captions, "0"));
    for (const int16_t grade : built.choices->grades) EXPECT_EQ(grade, zv::quiz::GradeCorrect);
  }
  EXPECT_TRUE(InOrder(calcTexts(), {"0.00", "12", "= 0.00"}));
}

// The value a standard-form text stands for, "1.715 × 10²¹" as 1.715E21; NaN for another text.
double StandardFormValue(const QString& text) {
  static const QRegularExpression form(QStringLiteral("^(\\d(?:\\.\\d+)?) × 10([⁰¹²³⁴⁵⁶⁷⁸⁹⁻]+)$"));
  const QRegularExpressionMatch m = form.match(text);
  if (!m.hasMatch()) return std::nan("");
  static const QString raised = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
  int power = 0;
  bool negative = false;
  for (const QChar c : m.captured(2)) {
    if (c == QChar(0x207B)) {
      negative = true;
      continue;
    }
    power = power * 10 + static_cast<int>(raised.indexOf(c));
  }
  return m.captured(1).toDouble() * std::pow(10.0, negative ? -power : power);
}

// The four answers are written alike in standard form, and the true one is the exact value of
// (n1 × n2) / (n3 ÷ n4) for the numbers the question gives, over many draws.
TEST_F(LaterGeneratorsTest, StandardFormAnswersAreExactAndAllInStandardForm) {
  const struct {
    const char* name;
    std::vector<double> operands;
    const char* answer;
  } cases[] = {
      {"Largest",
       {7, 7, 7, 7, 2, 2, 7, 7},
       "1.715 × 10²¹"},  // 7 × 7 × 7 ÷ 2 × 10^19
                         // A divisor 7 is taken as 8; the whole mantissa takes a decimal as the others have.
      {"Smallest", {2, 2, 2, 2, 7, 7, 2, 2}, "1.0 × 10⁻¹"},
      {"FiveSignificantFigures", {7, 3, 7, 3, 8, 3, 7, 3}, "4.2875 × 10⁷"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const zv::quiz::BuiltQuestion& built = build(21, c.operands);
    ASSERT_TRUE(built.choices);
    EXPECT_EQ(built.choices->answerText, c.answer);
    EXPECT_TRUE(calcTexts().contains(QStringLiteral("= ") + c.answer));
  }
  static const QRegularExpression given(QStringLiteral("n\\d = (\\d) × 10([⁰¹²³⁴⁵⁶⁷⁸⁹]+)"));
  for (int seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    seedRandom(seed);
    const zv::quiz::BuiltQuestion& built = build(21);
    ASSERT_TRUE(built.choices);
    for (const QString& caption : built.choices->captions)
      EXPECT_FALSE(std::isnan(StandardFormValue(caption))) << caption.toStdString();
    // The numbers as the question states them, worked exactly: the mantissas' quotient ends
    // within five figures, so the text holds it exactly.
    std::vector<double> mantissas, powers;
    for (QRegularExpressionMatchIterator it = given.globalMatch(built.questionText); it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      mantissas.push_back(m.captured(1).toDouble());
      powers.push_back(StandardFormValue(QStringLiteral("1 × 10") + m.captured(2)));
    }
    ASSERT_EQ(mantissas.size(), 4u) << built.questionText.toStdString();
    const double exact = mantissas[0] * mantissas[1] * mantissas[3] / mantissas[2] * powers[0] * powers[1] *
                         powers[3] / powers[2];
    EXPECT_NEAR(StandardFormValue(built.choices->answerText) / exact, 1.0, 1e-12)
        << built.choices->answerText.toStdString();
    EXPECT_TRUE(NoNumberFaults(calcTexts()));
  }
}

// The four numbers read as they stand, each 10 raised to its index: the copy read "n1 = 7 × 105".
TEST_F(LaterGeneratorsTest, StandardFormNumbersReadWithTheirIndicesRaised) {
  build(21, {7, 5, 4, 5, 8, 2, 4, 7});
  const QStringList lines = zv::PageLines(page);
  for (const char* number : {"n1 = 7 × 10⁵", "n2 = 4 × 10⁵", "n3 = 8 × 10²", "n4 = 4 × 10⁷"})
    EXPECT_TRUE(lines.join(' ').contains(QString::fromUtf8(number))) << number << "\n"
                                                                     << lines.join('\n').toStdString();
}

TEST_F(LaterGeneratorsTest, StandardFormBarSpansTheLongerLine) {
  build(21, {2, 5, 3, 5, 7, 7, 6, 6});
  const std::vector<DrawCall> lines = page.calls(DrawKind::Line);
  ASSERT_EQ(lines.size(), 3u);  // two rules and the bar
  const DrawCall& bar = lines[2];
  EXPECT_EQ(bar.x, 100);
  EXPECT_NEAR(bar.y, 98 * 1.28, 1e-3);
  // The bar ends where the longer line's closing bracket ends.
  double end = 0;
  for (const DrawCall& text : page.calls(DrawKind::Text))
    if (text.text == ")") end = std::max(end, std::nearbyint(text.x + text.textWidth));
  EXPECT_NEAR(bar.x2, end, 1.0);
}

// The general rule stands on the page, above the lower rule at y 160 (it once stood below it,
// off the page).
TEST_F(LaterGeneratorsTest, TheFractionRuleStandsOnThePageAboveTheLowerRule) {
  build(15, {3, 4, 5, 8});
  const DrawCall rule = zv::test::TextCall(page, "n = numerator : d = denominator.");
  EXPECT_EQ(rule.x, 20);
  EXPECT_NEAR(rule.y, 140 * 1.28, 1.0);
  EXPECT_LT(rule.y + 14, 160 * 1.28);
  EXPECT_TRUE(rule.bold);
  EXPECT_EQ(rule.colour, zv::ColourFromNumber(10));
  EXPECT_FALSE(calcTexts().contains("= 0"));  // 15/32 gets no mixed-number line
}

// A product below one reduces to a proper fraction, which has no whole part to write: "= 3/4",
// never "= 0 3/4".
TEST_F(LaterGeneratorsTest, AProperFractionFollowsTheEqualsSignWithoutAWholePart) {
  build(15, {4, 4, 6, 8});
  EXPECT_FALSE(calcTexts().contains("= 0"));
  const zv::DrawCall* equals = zv::test::FindText(calc, "=", 2);  // the product's two come first
  ASSERT_NE(equals, nullptr);
  const zv::DrawCall numerator = zv::test::TextCall(calc, "3");
  EXPECT_NEAR(numerator.y, equals->y, 20);
  EXPECT_GT(numerator.x, zv::test::TextBox(*equals).right());
}

TEST_F(LaterGeneratorsTest, TheSectorIsADiscWithARedPieAndTheFillIsResetAfterwards) {
  build(16, {72.53, 40, 102});
  const std::vector<DrawCall> discs = page.calls(DrawKind::Circle);
  ASSERT_EQ(discs.size(), 1u);
  EXPECT_NEAR(discs[0].radius, 72.53, 1e-4);
  EXPECT_EQ(discs[0].fillStyle, zv::kFillSolid);
  EXPECT_EQ(discs[0].fillColour, zv::ColourFromNumber(10));
  const std::vector<DrawCall> pies = page.calls(DrawKind::Pie);
  ASSERT_EQ(pies.size(), 1u);
  EXPECT_NEAR(pies[0].start, 40 * M_PI / 180, 1e-5);
  EXPECT_NEAR(pies[0].end, 102 * M_PI / 180, 1e-5);
  EXPECT_EQ(pies[0].colour, zv::ColourFromNumber(12));
  EXPECT_EQ(page.fillStyle(), zv::kFillTransparent);
}

// Drawn from 40.3° to 102.9°, the sector is written and worked as 62°: the pie shows 62°, not 62.6°.
TEST_F(LaterGeneratorsTest, TheSectorIsDrawnAtTheAngleItWrites) {
  build(16, {72.53, 40.3, 102.9});
  EXPECT_TRUE(pageTexts().contains("Minor sector angle.62°"));
  const std::vector<DrawCall> pies = page.calls(DrawKind::Pie);
  ASSERT_EQ(pies.size(), 1u);
  EXPECT_NEAR((pies[0].end - pies[0].start) * 180 / M_PI, 62, 1e-4);
}

TEST_F(LaterGeneratorsTest, ASectorBelowTenDegreesIsDrawnAgain) {
  const zv::quiz::BuiltQuestion& built = build(16, {60, 100, 105});
  EXPECT_FALSE(pageTexts().contains("Minor sector angle.5°"));
  EXPECT_FALSE(built.questionText.isEmpty());
  const QString angleLine = pageTexts().filter("Minor sector angle.").value(0);
  EXPECT_GE(zv::Val(angleLine.mid(QStringLiteral("Minor sector angle.").size())), 10.0);
  EXPECT_EQ(built.answerChoicesCalls, 1);
}

TEST_F(LaterGeneratorsTest, TheSineCurveIsOneCycleAndItsMarkerMeetsIt) {
  build(26, {25, 45});
  std::vector<DrawCall> curve, marker;
  for (const DrawCall& line : page.calls(DrawKind::Line)) {
    if (line.colour == zv::ColourFromNumber(12)) curve.push_back(line);
    if (line.colour == zv::ColourFromNumber(10)) marker.push_back(line);
  }
  ASSERT_EQ(curve.size(), 90u);
  EXPECT_EQ(curve.front().x, 80);
  EXPECT_NEAR(curve.back().x2, 260, 1e-4);
  EXPECT_NEAR(curve.back().y2, 100 * 1.28, 1e-3);
  ASSERT_EQ(marker.size(), 2u);
  // k = 100 / (25 + 17.68): the value stands 41.4 units above the axis at x 102.5.
  const double v = std::sin(M_PI / 4) * 25, k = 100 / (25 + v);
  EXPECT_NEAR(marker[0].x, 102.5, 1e-4);
  EXPECT_NEAR(marker[0].y - marker[0].y2, v * k * 1.28, 1e-3);
  EXPECT_NEAR(marker[1].x2, 80, 1e-3);
}

TEST_F(LaterGeneratorsTest, TheRadiansDiscIsHatchedAndItsSectorSolid) {
  build(27, {90});
  const std::vector<DrawCall> discs = page.calls(DrawKind::Circle);
  ASSERT_EQ(discs.size(), 1u);
  EXPECT_EQ(discs[0].fillStyle, zv::kFillDiagonalCross);
  EXPECT_EQ(discs[0].fillColour, zv::ColourFromNumber(14));
  const std::vector<DrawCall> sectors = page.calls(DrawKind::Pie);
  ASSERT_EQ(sectors.size(), 1u);
  EXPECT_NEAR(sectors[0].end, -M_PI / 2, 1e-5);
  EXPECT_EQ(sectors[0].fillStyle, zv::kFillSolid);
  EXPECT_EQ(page.fillStyle(), zv::kFillTransparent);
}

TEST_F(LaterGeneratorsTest, TwelveRandomValuesBetweenOneAndTen) {
  for (const int seed : {3, 8, 21}) {
    SCOPED_TRACE(seed);
    seedRandom(static_cast<uint64_t>(seed));
    const zv::quiz::BuiltQuestion& built = build(28);
    QStringList values;
    for (const DrawCall& text : page.calls(DrawKind::Text))
      if (text.x >= 200 && text.y > 70 * 1.28) values << text.text;
    ASSERT_EQ(values.size(), 12);
    for (const QString& value : values) {
      EXPECT_GE(zv::Val(value), 1.0);
      EXPECT_LE(zv::Val(value), 10.0);
    }
    ASSERT_TRUE(built.choices);
    EXPECT_LE(zv::Val(built.choices->answerText), 4.5);
  }
}

}  // namespace
