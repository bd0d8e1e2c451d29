// The four answers of a question: their values, texts by key, places and grades, and the grade a
// chosen answer earns.
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "quiz/AnswerChoices.h"
#include "quiz/QuizOperands.h"
#include "quiz/QuizTestSupport.h"

namespace {

using namespace zv::quiz;

constexpr std::array<int, 4> kInOrder{0, 1, 2, 3};

// The captions in grade order 0 to 3 (one button a grade).
std::array<QString, 4> ByGrade(const AnswerChoices& c) {
  std::array<QString, 4> texts;
  for (std::size_t b = 0; b < 4; ++b) texts[static_cast<std::size_t>(c.grades[b])] = c.captions[b];
  return texts;
}

class AnswerChoicesTest : public zv::test::FixedRandomTest {};

TEST_F(AnswerChoicesTest, SixtyAsAWholeNumberWithPatternZero) {
  const AnswerChoices c = BuildAnswerChoices(IntegerKey, 60, QStringLiteral("LCM"), 0, {2, 0, 3, 1});
  EXPECT_EQ(c.frameCaption, "Select 'LCM'");
  EXPECT_EQ(c.answerText, "60");
  // Value k on button positions[k], graded k.
  EXPECT_EQ(c.captions, (std::array<QString, 4>{"54", "30", "60", "45"}));
  EXPECT_EQ(c.grades, (std::array<int16_t, 4>{1, 3, 0, 2}));
}

TEST_F(AnswerChoicesTest, EachPatternBitChoosesTheSignOfOneWrongAnswer) {
  const struct {
    int pattern;
    std::array<QString, 4> texts;
  } cases[] = {{0, {"100", "90", "75", "50"}},   {1, {"100", "110", "75", "50"}},
               {2, {"100", "90", "125", "50"}},  {3, {"100", "110", "125", "50"}},
               {4, {"100", "90", "75", "150"}},  {5, {"100", "110", "75", "150"}},
               {6, {"100", "90", "125", "150"}}, {7, {"100", "110", "125", "150"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pattern);
    EXPECT_EQ(ByGrade(BuildAnswerChoices(DecimalKey, 100, "x", c.pattern, kInOrder)), c.texts);
  }
}

TEST_F(AnswerChoicesTest, TextsByKey) {
  struct Case {
    const char* name;
    QString key;
    double answer;
    std::array<QString, 4> texts;  // pattern 7: +10 %, +25 %, +50 %
  };
  const Case cases[] = {
      {"Integer", IntegerKey, 70, {"70", "77", "87", "105"}},
      {"Decimal", DecimalKey, 5.08, {"5.08", "5.59", "6.35", "7.62"}},
      // Written alike: a whole answer among decimal ones shows its decimals too.
      {"WholeAmongDecimals", DecimalKey, 2801, {"2801.00", "3081.10", "3501.25", "4201.50"}},
      {"WholeAmongDecimalsInPounds", CurrencyKey, 2801, {"£2801.00", "£3081.10", "£3501.25", "£4201.50"}},
      {"WholeAmongSmallDecimals", DecimalKey, 0.08, {"0.080", "0.088", "0.100", "0.120"}},
      {"Percentage", PercentageKey, 100, {"100%", "110%", "125%", "150%"}},
      {"Currency", CurrencyKey, 100, {"£100", "£110", "£125", "£150"}},
      // A length's or an area's four in the true answer's unit, none in cm among others in m.
      {"Length", LengthKey, 90, {"90.00cm", "99.00cm", "112.50cm", "135.00cm"}},
      {"LengthInMetres", LengthKey, 189.48, {"1.89m", "2.08m", "2.37m", "2.84m"}},
      {"Area", AreaKey, 8000, {"8000cm²", "8800cm²", "10000cm²", "12000cm²"}},
      {"AreaInSquareMetres", AreaKey, 11026, {"1.10m²", "1.21m²", "1.38m²", "1.65m²"}},
      {"StandardForm", StandardFormKey, 2.5e11, {"2.5 × 10¹¹", "2.75 × 10¹¹", "3.125 × 10¹¹", "3.75 × 10¹¹"}},
      // A whole mantissa among decimal ones takes a zero decimal ("9 × 10¹²" alone stood out).
      {"StandardFormWholeAmongDecimals",
       StandardFormKey,
       9e12,
       {"9.0 × 10¹²", "9.9 × 10¹²", "1.125 × 10¹³", "1.35 × 10¹³"}},
      {"Volume", VolumeKey, 3333.3333, {"3333.33cm³", "3666.67cm³", "4166.67cm³", "5000.00cm³"}},
      {"Angle", AngleKey, 30, {" 30.00°", " 33.00°", "37.50°", " 45.00°"}},
      {"Phase", PhaseKey, 30.5, {"30.50°", "33.55°", "38.13°", "45.75°"}},
      // All four at the same places, two at least: in their own digits a recurring answer stood out
      // among wrong ones that end ("0.3333333" beside "0.5"), a whole one among decimals.
      {"NoneRound", NoneRoundKey, 1.0 / 3, {"0.33", "0.37", "0.42", "0.50"}},
      {"NoneRoundWhole", NoneRoundKey, 1, {"1.00", "1.10", "1.25", "1.50"}},
      // At two places 1/81 and its wrong answers read alike: three tell them apart.
      {"NoneRoundSmall", NoneRoundKey, 1.0 / 81, {"0.012", "0.014", "0.015", "0.019"}},
      {"Unknown", QStringLiteral("Colour."), 5, {"", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AnswerChoices choices = BuildAnswerChoices(c.key, c.answer, "x", 7, kInOrder);
    EXPECT_EQ(choices.captions, c.texts);
    EXPECT_EQ(choices.answerText, c.texts[0]);
    EXPECT_EQ(choices.grades, (std::array<int16_t, 4>{0, 1, 2, 3}));  // an empty text keeps its grade
  }
}

// An answer bound to a range gets no wrong answer written at or beyond its ends: a wrong value the
// pattern puts outside turns to the other side of the answer (an angle beside the right angle of
// 77° plus 50 % read "115.50°", a hypotenuse of 43.01cm beside a side of 35cm less 50 % "21.51cm").
TEST_F(AnswerChoicesTest, EveryAnswerLiesWithinThePossibleRange) {
  struct Case {
    const char* name;
    QString key;
    double answer;
    PossibleRange possible;
    int pattern;
    std::array<QString, 4> texts;
  };
  const Case cases[] = {
      {"AngleOnlyTheLargestTurns", AngleKey, 50, {0, 90}, 7, {" 50.00°", " 55.00°", "62.50°", " 75.00°"}},
      {"AngleTwoTurn", AngleKey, 70, {0, 90}, 7, {" 70.00°", " 77.00°", "87.50°", " 35.00°"}},
      // 81.818 + 10 % is 89.9998°, written "90.00°".
      {"AngleWrittenAsTheBound", AngleKey, 81.818, {0, 90}, 7, {"81.82°", "73.64°", "61.36°", "40.91°"}},
      {"LengthInMetres", LengthKey, 107.14, {0, 120.92}, 7, {"1.07m", "1.18m", "0.80m", "0.54m"}},
      // 121cm is written "1.21m", as the hypotenuse of 120.92cm is in metres.
      {"LengthWrittenAsTheBound", LengthKey, 110, {0, 120.92}, 7, {"1.10m", "0.99m", "0.83m", "0.55m"}},
      // Smaller values turn larger at a bound below: 43.20 - 25 % is 32.40, shorter than a side of 35.
      {"LengthAboveABound", LengthKey, 43.2, {35}, 0, {"43.20cm", "38.88cm", "54.00cm", "64.80cm"}},
      // A negative value within a peak of 10 either way: -9.6 + 10 % is -10.56, beyond it.
      {"NegativeWithinAPeak", DecimalKey, -9.6, {-10, 10}, 0, {"(-9.60)", "(-8.64)", "(-7.20)", "(-4.80)"}},
      {"NegativeTurnsWithinAPeak",
       DecimalKey,
       -9.6,
       {-10, 10},
       7,
       {"(-9.60)", "(-8.64)", "(-7.20)", "(-4.80)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(BuildAnswerChoices(c.key, c.answer, "x", c.pattern, kInOrder, {}, c.possible).captions,
              c.texts);
  }
}

TEST_F(AnswerChoicesTest, RectangularReadsBothPartsFromTheText) {
  const AnswerChoices c =
      BuildAnswerChoices(RectangularKey, 0, QStringLiteral("Result"), 0, kInOrder, QStringLiteral("4$+j3"));
  EXPECT_EQ(c.captions, (std::array<QString, 4>{"4+j3", "3.60+j2.70", "3+j2.25", "2+j1.50"}));
  // No "$" in the text: both parts read as 0.
  EXPECT_EQ(BuildAnswerChoices(RectangularKey, 7, "x", 0, kInOrder, "4+j3").captions[0], "0+j0");
}

TEST_F(AnswerChoicesTest, AWrongAnswerThatReadsAsTheTrueOneIsGradedCorrect) {
  // 3 as a whole number: 3.3 and 3.75 read "3" too; 4.5 reads "4".
  const AnswerChoices c = BuildAnswerChoices(IntegerKey, 3, "x", 7, {1, 3, 0, 2});
  EXPECT_EQ(c.captions, (std::array<QString, 4>{"3", "3", "4", "3"}));
  EXPECT_EQ(c.grades, (std::array<int16_t, 4>{GradeCorrect, GradeCorrect, GradeWrong, GradeCorrect}));
  EXPECT_EQ(GradeWord(c.grades[0]), "Correct.");
}

TEST_F(AnswerChoicesTest, EachButtonHoldsTheTrueAnswerAboutAQuarterOfTheTime) {
  std::array<int, 4> trueAt{};
  constexpr int kQuestions = 4000;
  for (int i = 0; i < kQuestions; ++i) {
    const AnswerChoices c = BuildAnswerChoices(IntegerKey, 60, "x");
    std::set<int16_t> grades(c.grades.begin(), c.grades.end());
    ASSERT_EQ(grades.size(), 4u) << "one button a grade";
    for (std::size_t b = 0; b < 4; ++b)
      if (c.grades[b] == GradeCorrect) ++trueAt[b];
  }
  for (std::size_t b = 0; b < 4; ++b) {
    SCOPED_TRACE(b);
    EXPECT_NEAR(trueAt[b], kQuestions / 4, kQuestions / 20);
  }
}

TEST_F(AnswerChoicesTest, EverySignPatternIsDrawn) {
  std::set<std::array<QString, 4>> seen;
  for (int i = 0; i < 400; ++i) seen.insert(ByGrade(BuildAnswerChoices(DecimalKey, 100, "x")));
  EXPECT_EQ(seen.size(), 8u);
}

TEST_F(AnswerChoicesTest, TheSameSeedDrawsTheSameAnswers) {
  seedRandom(5);
  const AnswerChoices first = BuildAnswerChoices(LengthKey, 43.01, "Hypotenuse");
  seedRandom(5);
  const AnswerChoices second = BuildAnswerChoices(LengthKey, 43.01, "Hypotenuse");
  EXPECT_EQ(first.captions, second.captions);
  EXPECT_EQ(first.grades, second.grades);
}

TEST(GradeWordTest, NamesTheFourGrades) {
  EXPECT_EQ(GradeWord(GradeCorrect), "Correct.");
  EXPECT_EQ(GradeWord(GradeClose), "Close.");
  EXPECT_EQ(GradeWord(GradeNotQuite), "Not Quite.");
  EXPECT_EQ(GradeWord(GradeWrong), "Wrong.");
  EXPECT_EQ(GradeWord(4), "");
}

}  // namespace
