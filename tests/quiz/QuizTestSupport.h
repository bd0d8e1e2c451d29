#pragma once
// What the quiz's tests share: a fixed random sequence; a question built on two pictures the size of the
// window's, with that sequence, and its pages read back from their draw logs.
#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "framework/DrawState.h"
#include "platform/Picture.h"
#include "quiz/QuestionTypes.h"
#include "topics/TopicTestSupport.h"

namespace zv::test {

// The world's fixed random sequence and clock, from the quiz's own seed.
class FixedRandomTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    seedRandom(3);
  }
};

class QuestionTest : public FixedRandomTest {
 protected:
  void SetUp() override {
    FixedRandomTest::SetUp();
    ResetDrawState();
  }
  void TearDown() override {
    ResetDrawState();
    FixedRandomTest::TearDown();
  }

  // Builds a question of `type` from these operands (then random ones), as the window's question
  // cycle sets the pages up for it.
  const quiz::BuiltQuestion& build(int type, std::vector<double> operands = {}) {
    page.cls();
    calc.cls();
    OriginX = 0;
    ScaleY = 1.28f;
    Zoom = 0;
    OutputBox = &page;
    source = quiz::OperandSource(std::move(operands));
    builder.emplace(page, calc, source);
    const quiz::QuestionType* t = quiz::FindQuestionType(type);
    EXPECT_NE(t, nullptr);
    if (t && t->generate) t->generate(*builder);
    OutputBox = nullptr;
    return builder->built();
  }

  QStringList pageTexts() const { return page.texts(); }
  QStringList calcTexts() const { return calc.texts(); }

  Picture page{QSize(385, 273)};
  Picture calc{QSize(337, 273)};
  quiz::OperandSource source;
  std::optional<quiz::QuestionBuilder> builder;
};

}  // namespace zv::test
