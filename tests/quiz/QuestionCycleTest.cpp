// One question built as the window builds it: the title, the note under the worked solution, the
// zoom held and given back, and the types that build nothing.
#include <gtest/gtest.h>

#include "framework/DrawState.h"
#include "quiz/QuestionCycle.h"
#include "quiz/QuizTestSupport.h"

namespace {

using zv::quiz::BuildQuestion;
using zv::quiz::CycleQuestion;
using zv::quiz::RoundingNote;

class QuestionCycleTest : public zv::test::QuestionTest {
 protected:
  void TearDown() override {
    // Chosen operands outlive a build, so they are emptied here or the next test would start from
    // this one's numbers.
    zv::quiz::ChooseOperands({});
    QuestionTest::TearDown();
  }
};

TEST_F(QuestionCycleTest, BuildsTheTypeAndEndsTheWorkedSolutionWithTheNote) {
  zv::quiz::ChooseOperands({12, 18});
  const CycleQuestion q = BuildQuestion(0, page, calc);
  EXPECT_EQ(q.title, ":   Lowest Common Multiple.");
  // 12 is 2² × 3 and 18 is 2 × 3², so the lowest common multiple is 2² × 3² = 36.
  EXPECT_EQ(q.built.choices->answerText, "36");
  const zv::DrawCall note = zv::test::TextCall(calc, RoundingNote);
  EXPECT_EQ(note.x, 15);
  // ScaleY stretches each y, so row 195 lands at 195 × 1.28 = 249.6.
  EXPECT_NEAR(note.y, 195 * 1.28, 0.5);
  EXPECT_EQ(note.fontSize, 8);
  EXPECT_EQ(calcTexts().back(), RoundingNote);
  // The note goes on calc, yet the shared output target must be page once the build returns.
  EXPECT_EQ(zv::OutputBox, &page);
  EXPECT_FLOAT_EQ(zv::ScaleY, 1.28f);
}

TEST_F(QuestionCycleTest, EveryQuestionStartsFromTheChosenOperands) {
  zv::quiz::ChooseOperands({25, 35});
  EXPECT_EQ(BuildQuestion(2, page, calc).built.choices->answerText, "43.01cm");
  // The second build fails if the first used the operands up; √(25² + 35²) = √1850 ≈ 43.01.
  EXPECT_EQ(BuildQuestion(2, page, calc).built.choices->answerText, "43.01cm");
}

TEST_F(QuestionCycleTest, DrawsAtZoomZeroAndGivesTheZoomBack) {
  zv::quiz::ChooseOperands({12, 18});
  zv::Zoom = 2.4f;
  BuildQuestion(0, page, calc);
  EXPECT_EQ(zv::test::TextCall(page, "n1 = 12").fontSize, 11);  // size 10 at zoom 0
  // The zoom comes back whole: 2.4 went in, 2 comes out.
  EXPECT_EQ(zv::Zoom, 2.0f);
}

TEST_F(QuestionCycleTest, ATypeThatBuildsNothingLeavesOnlyTheNote) {
  // -1 and 29 lie outside the type table; 15 and 28 have generators, but BuildQuestion runs
  // neither.
  for (const int type : {-1, 15, 28, 29}) {
    SCOPED_TRACE(type);
    page.pset(1, 1);  // something the question cycle must clear
    const CycleQuestion q = BuildQuestion(type, page, calc);
    EXPECT_EQ(q.title, "");
    EXPECT_EQ(q.built.answerChoicesCalls, 0);
    EXPECT_TRUE(pageTexts().isEmpty());
    EXPECT_EQ(page.calls(zv::DrawKind::Point).size(), 0u);
    EXPECT_EQ(calcTexts(), QStringList{RoundingNote});
  }
}

}  // namespace
