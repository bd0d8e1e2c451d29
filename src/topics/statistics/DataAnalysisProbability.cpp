#include "topics/statistics/DataAnalysis.h"

// The probability pages: the coin tree, the pointer game of the addition law and the dice of
// the multiplication law, with the objects they draw.

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "framework/Degrees.h"
#include "framework/DrawPrimitives.h"
#include "framework/NumberText.h"
#include "framework/PageDrawing.h"
#include "framework/PageFit.h"
#include "framework/PagePieces.h"
#include "framework/SharedState.h"
#include "framework/TextPrimitives.h"
#include "framework/TopicLayout.h"
#include "framework/VectorMarks.h"
#include "platform/Charset.h"
#include "platform/ColourNumber.h"
#include "platform/Picture.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"
#include "topics/statistics/StatisticsWorking.h"

namespace zv {

namespace {

// The ring of the addition-law game: ball k's position and the pointer angle that picks it.
struct RingPlace {
  int16_t x, y, angle;
};
const std::array<RingPlace, 9> Ring = {{
    {0, 0, -1},
    {135, 125, 180},
    {365, 125, 0},
    {250, 35, 90},
    {250, 215, 270},
    {165, 190, 225},
    {165, 60, 135},
    {335, 190, 315},
    {335, 60, 45},
}};
// The ring's centre as the pointer game draws it (the page lies 65 units right).
constexpr int16_t PointerCentreX = 315, PointerCentreY = 125, PointerRadius = 92;

// The ball the pointer stops on at `angle`; 0 for an angle that picks none.
int16_t BallAtAngle(int16_t angle) {
  for (int16_t k = 1; k <= 8; ++k)
    if (Ring[static_cast<std::size_t>(k)].angle == angle) return k;
  return 0;
}

// The left ends of the dice of a throw of 2 to 6 (a single die stands at 50).
constexpr std::array<int16_t, 6> DiceX = {25, 100, 175, 250, 323, 396};

}  // namespace

// --- The pointer game ---

void DataAnalysis::spinPointer() {
  if (SpinCount >= 8) {
    // The game is over: only "New Balls" is offered again.
    ShowTriggers(*this, true, true, false);
    return;
  }
  ++SpinCount;
  // The spin draws onto the page between redraws, in the page's origin and scale, whatever
  // another window's redraw has left.
  drawOnPage(*this, Picture1->picture(), PageFrame{0, DefaultScaleY()}, [this] {
    DrawCircle(-2, PointerCentreX, PointerCentreY, PointerRadius, 15, 0, 0, 1);
    PointerSegment = BallAtAngle(PointerAngle);
    if (PointerSegment == 0) return;
    DrawVector(12, PointerCentreX, PointerCentreY, CInt(PointerRadius - Zoom), PointerAngle, 6, FlagTrue);
    const bool hit = BallColour[static_cast<std::size_t>(PointerSegment)] == 1;
    if (hit) ++PointerScore;
    PrintText(20, static_cast<int16_t>(13 * SpinCount + 15),
              hit ? QStringLiteral("Hit.") : QStringLiteral("Miss."), hit ? 4 : 1, 8, Regular);
    Randomize();
    PointerAngle = static_cast<int16_t>(45 * Int(8 * nextRandom()));
    DrawBox(370, 225, 250, 25, 15, BoxKind::Filled);
    const QString score = ValueText(PointerScore);
    PrintFraction(380, 230, 8, QStringLiteral("Actual Score"), 9, FlagTrue, score, QStringLiteral("8"), Bold);
    if (const auto reduced = LowestTerms(PointerScore, 8))
      PrintFraction(PenXAfter(10), 230, 8, QString(), 9, FlagTrue, ValueText(reduced->numerator),
                    ValueText(reduced->denominator), Bold);
    PrintText(PenXAfter(10), 230, QStringLiteral(" = ") + PlainText(PointerScore / 8.0), 9, 8, Bold);
  });
}

void DataAnalysis::newGame() {
  SpinCount = 0;
  PointerScore = 0;
  PointerAngle = 0;
  PointerSegment = 0;
  ShowTriggers(*this, true, false, false);
}

void DataAnalysis::ProbabilityTreePage() {
  Calcbox->setHeightPx(148);
  setTriggerCaption(0, QStringLiteral("Toss Coins"));
  setTriggerCaption(1, Stage == 1   ? QStringLiteral("Two Coins")
                       : Stage == 2 ? QStringLiteral("Three Coins")
                                    : QStringLiteral("One Coin"));
  struct Outcomes {
    const char* heading;
    int16_t headingX, headingY, listX;
    std::vector<std::pair<const char*, int16_t>> rows;
  };
  static const std::array<Outcomes, 3> outcomes = {{
      {"Combinations = 2", 240, 30, 260, {{"H", 48}, {"T", 128}}},
      {"Combinations = 4", 330, 10, 340, {{"H H", 28}, {"H T", 70}, {"T H", 108}, {"T T", 151}}},
      {"Combinations = 8",
       440,
       1,
       420,
       {{"H H H", 18},
        {"H H T", 38},
        {"H T H", 58},
        {"H T T", 78},
        {"T H H", 98},
        {"T H T", 118},
        {"T T H", 138},
        {"T T T", 158}}},
  }};
  if (Stage >= 1 && Stage <= 3) {
    const Outcomes& o = outcomes[static_cast<std::size_t>(Stage - 1)];
    PrintText(o.headingX, o.headingY, QString::fromLatin1(o.heading), 12, 8, Regular);
    for (const auto& [text, y] : o.rows) PrintText(o.listX, y, QString::fromLatin1(text), 12, 8, Regular);
  }
  drawTreeLevels();

  PrintParagraph(-20, 240, 15,
                 {QStringLiteral("The probability of tossing one, two or three"),
                  QStringLiteral("heads in a row is 0.5, 0.25 and 0.125.")},
                 4, 8, Bold);
  PrintFraction(-20, 275, 8, QStringLiteral("One Head, with three coins"), 4, FlagTrue, QStringLiteral("1"),
                QStringLiteral("8"), Bold);
  for (int i = 0; i < 2; ++i)
    PrintFraction(PenXAfter(10), 275, 8, QStringLiteral("+"), 4, 0, QStringLiteral("1"), QStringLiteral("8"),
                  Bold);
  PrintFraction(PenXAfter(10), 275, 8, QString(), 4, FlagTrue, QStringLiteral("3"), QStringLiteral("8"),
                Bold);
  PrintFraction(-20, 295, 8, QStringLiteral("Three Heads"), 4, FlagTrue, QStringLiteral("1"),
                QStringLiteral("2"), Bold);
  for (int i = 0; i < 2; ++i)
    PrintFraction(PenXAfter(10), 295, 8, Times(), 4, 0, QStringLiteral("1"), QStringLiteral("2"), Bold);
  PrintFraction(PenXAfter(10), 295, 8, QString(), 4, FlagTrue, QStringLiteral("1"), QStringLiteral("8"),
                Bold);

  // The chances as decimals with their nought before the point, as the page writes them.
  beginCalcPage();
  CalcLine(10, 25, QStringLiteral("One Head, with three coins = 0.125 + 0.125 + 0.125 = 0.375"));
  // Exactly two heads of three: H H T, H T H and T H H, an eighth each.
  CalcLine(10, 50, QStringLiteral("Two Heads, with three coins = 0.125 + 0.125 + 0.125 = 0.375"));
  CalcLine(10, 75,
           QStringLiteral("Three Heads, with three coins = 0.5 ") + MultiplySign() + QStringLiteral(" 0.5 ") +
               MultiplySign() + QStringLiteral(" 0.5 = 0.125"));
}

void DataAnalysis::drawTreeLevels() {
  struct Level {
    int16_t coinY;
    const char* label;
    int16_t labelY;
    int16_t forkX;
    std::vector<std::pair<int16_t, int16_t>> forks;  // y and spread
    int16_t chanceX, chanceY;
    const char* chance;
  };
  static const std::array<Level, 3> levels = {{
      {40, "1st Coin.", 30, 148, {{95, 40}}, 180, 30, "2"},
      {95, "2nd Coin.", 85, 233, {{55, 20}, {135, 20}}, 263, 10, "4"},
      {150, "3rd Coin.", 140, 320, {{35, 10}, {75, 10}, {115, 10}, {155, 10}}, 350, 1, "8"},
  }};
  // Read level by level: the coin tossed, the chance of each outcome so far, then the branches
  // top to bottom, each branch's chance then its outcome.
  for (int16_t k = 1; k <= 3 && Stage >= k; ++k) {
    const Level& l = levels[static_cast<std::size_t>(k - 1)];
    DrawReadLine([&] {
      int16_t outcome = 0;
      TossCoin(100, l.coinY, outcome);
      PrintText(12, l.labelY, QString::fromLatin1(l.label), 2, 8, Bold);  // clear of the coin
    });
    DrawReadLine([&] {
      // The bar stays where it is; the 1 stands on it and the count hangs under it, by the
      // height the figures measure at the zoom in use.
      SubSupWidth(QStringLiteral("1"), 8, Regular);
      const double figure = OutputBox ? OutputBox->textHeight() / ScaleY : 13.0;
      const auto barY = static_cast<int16_t>(l.chanceY + 13);
      PrintText(l.chanceX, static_cast<int16_t>(std::floor(barY - figure - 1)), QStringLiteral("1"), 8, 8,
                Regular);
      DrawLine(0, l.chanceX - 2, barY, 0, 10, 0, 8, BoxKind::Line);
      PrintText(l.chanceX, static_cast<int16_t>(barY + 2), QString::fromLatin1(l.chance), 8, 8, Regular);
    });
    for (const auto& [y, spread] : l.forks) DrawTreeBranch(l.forkX, y, spread);
  }
}

void DataAnalysis::AdditionLawPage() {
  Calcbox->setHeightPx(148);
  setTriggerCaption(1, QStringLiteral("New Balls"));
  setTriggerCaption(0, QStringLiteral("Pointer"));
  RedBallCount = 0;
  // Deal until at least one ball is red.
  while (RedBallCount == 0) {
    Randomize();
    BallColour.fill(0);
    for (int16_t k = 1; k <= 8; ++k) {
      const int16_t code = CInt(Int(3 * nextRandom()) + 1);
      int32_t colour = 1;
      if (code == 2) {
        colour = 12;
        ++RedBallCount;
        BallColour[static_cast<std::size_t>(k)] = 1;
      } else if (code == 3) {
        colour = 10;
      }
      const RingPlace& place = Ring[static_cast<std::size_t>(k)];
      DrawBall(place.x, place.y, colour);
      Randomize();
    }
    if (RedBallCount == 0) OutputBox->cls();
  }

  const QString red = ValueText(RedBallCount);
  const QString chance = PlainText(RedBallCount / 8.0);
  PrintFraction(40, 15, 8, QStringLiteral("Probability."), 12, 0, red, QStringLiteral("8"), Bold);
  if (const auto reduced = LowestTerms(RedBallCount, 8))
    PrintFraction(PenXAfter(10), 15, 8, QString(), 12, FlagTrue, ValueText(reduced->numerator),
                  ValueText(reduced->denominator), Bold);
  PrintText(PenXAfter(5), 15, QStringLiteral(" = ") + chance, 12, 8, Bold);

  PrintText(-20, 250, QStringLiteral("Probability increases with the number of opportunities"), 5, 8, Bold);
  PrintFraction(-20, 270, 8, QStringLiteral("Probability of selecting a red ball"), 5, FlagTrue,
                QStringLiteral("1"), QStringLiteral("8"), Bold);
  for (int i = 0; i < 2; ++i)
    PrintFraction(PenXAfter(10), 270, 8, QStringLiteral(" + "), 5, 0, QStringLiteral("1"),
                  QStringLiteral("8"), Bold);
  PrintText(PenXAfter(10), 270, QStringLiteral("... N(red balls)"), 5, 8, Bold);
  PrintParagraph(320, 288, 12,
                 {QStringLiteral("Note the score and average over a number of tries."),
                  QStringLiteral("Example uses random coloured ball selection.")},
                 0, 7, Regular);

  beginCalcPage();
  // The sum of the red balls' eighths goes on, from its next sign, on a row below where it would
  // run past the calculation page (five eighths and more did).
  int16_t y = 25;
  const auto printNext = [&y](int width, const QString& prefix, int16_t withEquals,
                              const QString& numerator) {
    int16_t x = PenXAfter(10);
    if (!FitsOnRow(width, x)) {
      x = 10;
      y = static_cast<int16_t>(y + 45);
    }
    PrintFraction(x, y, 8, prefix, 9, withEquals, numerator, QStringLiteral("8"), Regular);
  };
  const QString one = QStringLiteral("1"), plus = QStringLiteral(" + ");
  PrintFraction(10, y, 8, QStringLiteral("Probability of selecting a red ball"), 9, FlagTrue, one,
                QStringLiteral("8"), Regular);
  for (LoopIndex = 1; LoopIndex < RedBallCount; ++LoopIndex)
    printNext(FractionWidth(8, plus, 0, one, QStringLiteral("8"), Regular), plus, 0, one);
  const QString result = QStringLiteral(" = ") + chance;
  printNext(FractionWidth(8, QString(), FlagTrue, red, QStringLiteral("8"), Regular) + 10 +
                SubSupWidth(result, 8, Regular),
            QString(), FlagTrue, red);
  CalcLine(PenXAfter(10), y, result);
}

void DataAnalysis::MultiplicationLawPage() {
  Calcbox->setHeightPx(148);
  setTriggerCaption(0, QStringLiteral("Throw Dice"));
  setTriggerCaption(1, QStringLiteral("Reset Score"));
  // The task in words: the value on every die thrown ("of 2, 4's." read as a list).
  const QString dice = DiceCount == 1
                           ? QStringLiteral("1 die")
                           : QStringLiteral("each of ") + SingleText(DiceCount) + QStringLiteral(" dice");
  PrintText(50, 140,
            QStringLiteral("Calculate the probability of ") + ValueText(DiceValue) + QStringLiteral(" on ") +
                dice + QStringLiteral(", or any other single number."),
            4, 8, Bold);
  DrawBox(-10, 50, 480, 80, 10, BoxKind::FilledShadowed);
  DrawBox(-10, 50, 480, 80, 2, BoxKind::Outline);
  if (drawingNewExample()) {
    // A throw the learner asked for is counted; drawn again, the page shows the same throw.
    std::optional<int16_t> throws;
    if (ResetScore)
      DiceThrows = 0;
    else
      throws = Derive<int16_t>([this] { return toInt16(DiceThrows + 1.0); });
    DiceShown = throws.has_value();
    if (throws) {
      DiceThrows = *throws;
      if (throwDice()) {
        if (const auto hits = Derive<int16_t>([this] { return toInt16(DiceSuccesses + 1.0); }))
          DiceSuccesses = *hits;
      }
    }
    ResetScore = false;
  } else if (DiceShown) {
    throwDice();
  }

  PrintText(100, 20, QStringLiteral("Throws = ") + ValueText(DiceThrows), 1, 10, Bold);
  PrintText(250, 20, QStringLiteral("Success = ") + ValueText(DiceSuccesses), 1, 10, Bold);
  PrintFraction(300, 180, 10, QStringLiteral("Actual"), 2, FlagTrue,
                QStringLiteral("Success ") + ValueText(DiceSuccesses),
                QStringLiteral("Throws ") + ValueText(DiceThrows), Bold);
  const double ratio = DiceThrows == 0 ? 0.0 : static_cast<double>(DiceSuccesses) / DiceThrows;
  const QString ratioText = DiceCount < 5 ? SingleText(ratio) : SingleText(Round(ratio, 4));
  // Successes over throws as a decimal: "≈" where its digits only round the fraction (1/3).
  const long double worked =
      DiceThrows == 0 ? 0.0L : static_cast<long double>(DiceSuccesses) / static_cast<long double>(DiceThrows);
  PrintText(PenXAfter(10), 180, ResultSign(worked, ratioText) + ratioText, 2, 10, Bold);

  PrintParagraph(-60, 245, 15,
                 {QStringLiteral("Probability of any number on a single dice throw is 1 ") + DivideSign() +
                      QStringLiteral(" 6"),
                  QStringLiteral("Of the same selected number on all six dice = ")},
                 3, 8, Bold);
  PrintFraction(-60, 280, 8, QString(), 3, 0, QStringLiteral("1"), QStringLiteral("6"), Bold);
  for (LoopIndex = 1; LoopIndex <= 5; ++LoopIndex)
    PrintFraction(PenXAfter(10), 280, 8, Times(), 3, 0, QStringLiteral("1"), QStringLiteral("6"), Bold);
  PrintFraction(PenXAfter(10), 280, 8, QString(), 3, FlagTrue, QStringLiteral("1"), QStringLiteral("46656"),
                Bold);
  // One chance in 6^6, written in standard form to seven figures: about it, not equal to it.
  const QString chance = SingleText(1.0 / 46656.0);
  PrintText(PenXAfter(10), 280, ResultSign(1.0L / 46656, chance) + chance, 3, 8, Bold);
  PrintText(130, 303, QStringLiteral("Probability range.  0 can never occur to 1 certainty."), 12, 8,
            Regular);

  beginCalcPage();
  int16_t x = -20;
  double product = 1;
  const int16_t count = Derive<int16_t>([this] { return CInt(DiceCount); }).value_or(0);
  for (LoopIndex = 1; LoopIndex <= count; ++LoopIndex) {
    x = static_cast<int16_t>(x + 30);
    PrintFraction(x, 25, 8, QString(), 9, 0, QStringLiteral("1"), QStringLiteral("6"), Regular);
    if (LoopIndex < DiceCount) CalcLine(static_cast<int16_t>(x + 20), 25, Times());
    product *= 6;
  }
  PrintFraction(PenXAfter(7), 25, 8, QString(), 9, FlagTrue, QStringLiteral("1"), PlainText(product),
                Regular);
}

bool DataAnalysis::throwDice() {
  Randomize();
  // Only a whole number of dice from 1 to 6 is thrown.
  if (DiceCount != std::floor(DiceCount) || DiceCount < 1 || DiceCount > 6) return false;
  const auto count = static_cast<int16_t>(DiceCount);
  bool allMatch = true;
  for (int16_t i = 1; i <= count; ++i) {
    const int16_t face = CInt(Int(6 * nextRandom()) + 1);
    int16_t x = count == 1 ? int16_t{50} : DiceX[static_cast<std::size_t>(i - 1)];
    DrawDie(x, 90, face);
    allMatch = allMatch && face == DiceValue;
  }
  return allMatch;
}

// --- The objects of the probability pages ---

void DataAnalysis::DrawBall(int16_t x, int16_t y, int32_t colour) {
  DrawCircle(-2, x, y, 20, colour, 0, 0, 1);
  // Four highlights bowed across the right half of the ball.
  struct Highlight {
    int16_t left, radius, start, end;
  };
  static const std::array<Highlight, 4> highlights = {
      {{20, 35, 330, 30}, {32, 45, 335, 25}, {44, 55, 340, 20}, {56, 70, 345, 15}}};
  for (const Highlight& h : highlights)
    DrawCircle(0, x - h.left, y, h.radius, 15, static_cast<float>(h.start * RadiansPerDegree),
               static_cast<float>(h.end * RadiansPerDegree), 1);
}

void DataAnalysis::TossCoin(int16_t x, int16_t y, int16_t& outcome) {
  DrawCircle(-3, x + 2, y, 20, 8, 0, 0, 1);
  DrawCircle(-3, x, y, 20, 14, 0, 0, 1);
  Randomize();
  outcome = static_cast<int16_t>(Int(2 * nextRandom()));
  const bool head = outcome == 1;
  PrintTextCentred(x, static_cast<int16_t>(y - 8), head ? QStringLiteral("H") : QStringLiteral("T"),
                   head ? 1 : 4, 10, Bold);
}

void DataAnalysis::DrawTreeBranch(int16_t x, int16_t y, int16_t spread) {
  DrawLine(0, x, y, 0, 70, -spread, 1, BoxKind::Line);
  DrawLine(0, x, y, 0, 70, spread, 4, BoxKind::Line);
  DrawCircle(-3, x + 75, y - spread, 10, 14, 0, 0, 1);
  DrawCircle(-3, x + 75, y + spread, 10, 14, 0, 0, 1);
  if (OutputBox) OutputBox->setFillStyle(kFillTransparent);
  // Each branch is one line read in order: its chance, then its outcome.
  const double third = spread / 3.0;
  DrawReadLine([&] {
    if (const auto upper = Derive<int16_t>([&] { return CInt((y - spread) + third); }))
      PrintText(static_cast<int16_t>(x + 45), *upper, OneHalfSign(), 8, 8, Regular);
    PrintTextCentred(static_cast<int16_t>(x + 76), static_cast<int16_t>(y - spread - 7), QStringLiteral("H"),
                     1, 8, Bold);
  });
  // The lower chance hangs under its branch where the branch leaves the chance's right edge.
  DrawReadLine([&] {
    if (const auto lower = Derive<int16_t>([&] { return CInt(y + spread * 53.0 / 70 + 1); }))
      PrintText(static_cast<int16_t>(x + 45), *lower, OneHalfSign(), 8, 8, Regular);
    PrintTextCentred(static_cast<int16_t>(x + 76), static_cast<int16_t>(y + spread - 6), QStringLiteral("T"),
                     4, 8, Bold);
  });
}

void DataAnalysis::DrawDie(int16_t& x, int16_t y, int16_t face) {
  x = static_cast<int16_t>(x + 15);
  const float X = x, Y = y;
  // The body: rounded corners of unscaled radius joined by boxes scaled in height, so that
  // body and outline close up at the page's scale.
  for (const auto& [dx, dy] :
       std::array<std::pair<float, float>, 4>{{{-20, -20}, {30, -20}, {-20, 20}, {30, 20}}})
    DrawCircle(-2, X + dx, Y + dy, 11, 11, 0, 0, 1);
  DrawLine(0, X - 20, Y - 29, 0, 50, 58, 11, BoxKind::Filled);
  DrawLine(0, X - 30, Y - 20, 0, 10, 40, 11, BoxKind::Filled);
  DrawLine(0, X + 40, Y - 20, 0, -10, 40, 11, BoxKind::Filled);
  const auto pi = static_cast<float>(Pi);
  const float oneDegree = pi / 180;
  DrawCircle(0, X - 20, Y - 20, 11, 0, pi / 2, pi, 1);
  DrawCircle(0, X + 30, Y - 20, 11, 0, oneDegree, pi / 2, 1);
  DrawCircle(0, X - 20, Y + 20, 11, 0, pi, 3 * pi / 2, 1);
  DrawCircle(0, X + 30, Y + 20, 11, 0, 3 * pi / 2, oneDegree, 1);
  DrawLine(0, X - 20, Y - 29, 0, 50, 0, 0, BoxKind::Line);
  DrawLine(0, X - 20, Y + 29, 0, 50, 0, 0, BoxKind::Line);
  DrawLine(0, X - 31, Y - 20, 0, 0, 41, 0, BoxKind::Line);
  DrawLine(0, X + 41, Y - 20, 0, 0, 41, 0, BoxKind::Line);
  x = static_cast<int16_t>(x + 4);
  const float P = x;
  using Pip = std::pair<float, float>;
  static const std::array<std::vector<Pip>, 7> pips = {{
      {},
      {{0, 0}},
      {{-18, 0}, {18, 0}},
      {{-18, -11}, {0, 0}, {18, 11}},
      {{-18, -11}, {18, -11}, {-18, 11}, {18, 11}},
      {{-18, -11}, {18, -11}, {-18, 11}, {18, 11}, {0, 0}},
      {{-18, -11}, {18, -11}, {-18, 11}, {18, 11}, {-18, 0}, {18, 0}},
  }};
  if (face >= 1 && face <= 6)
    for (const auto& [dx, dy] : pips[static_cast<std::size_t>(face)])
      DrawCircle(-2, P + dx, Y + dy, 4, 12, 0, 0, 1);
  if (OutputBox) {
    OutputBox->setForeColor(ColourFromNumber(0));
    OutputBox->setFillStyle(kFillTransparent);
  }
}

}  // namespace zv
