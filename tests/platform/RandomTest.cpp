#include "platform/Random.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/Clock.h"

namespace zv {
namespace {

std::vector<float> draw(int count) {
  std::vector<float> values;
  for (int i = 0; i < count; ++i) values.push_back(Rnd());
  return values;
}

class RandomTest : public ::testing::Test {
 protected:
  // The clock stands still, as it does for calls within one tick.
  void SetUp() override {
    setClockForTests([] { return QDateTime(QDate(2024, 5, 1), QTime(10, 0, 0)); });
  }
  void TearDown() override { setClockForTests({}); }
};

TEST_F(RandomTest, AFixedSeedGivesAFixedSequence) {
  SeedRandomForTests(42);
  const auto first = draw(20);
  SeedRandomForTests(42);
  EXPECT_EQ(draw(20), first);
  SeedRandomForTests(43);
  EXPECT_NE(draw(20), first);
}

TEST_F(RandomTest, RandomizeMixesTheClockIntoTheStateInsteadOfRestarting) {
  SeedRandomForTests(7);
  Randomize();
  const float once = Rnd();
  Randomize();  // same clock reading
  const float twice = Rnd();
  EXPECT_NE(once, twice);

  // The same clock after a different history leads elsewhere.
  SeedRandomForTests(8);
  Randomize();
  EXPECT_NE(Rnd(), once);

  // And the same history with the same clock repeats: the clock is the only outside input.
  SeedRandomForTests(7);
  Randomize();
  EXPECT_EQ(Rnd(), once);
}

// A drawing recorded takes the same numbers when replayed, however it mixes the clock in; one that
// asks for more gets the generator's next numbers, kept for the next replay; the generator's own
// sequence does not move for what is replayed.
TEST_F(RandomTest, AReplayedDrawingTakesTheNumbersItWasRecordedWith) {
  const auto drawing = [](int count) {
    Randomize();
    std::vector<float> values = draw(count);
    Randomize();
    values.push_back(Rnd());
    return values;
  };
  SeedRandomForTests(5);
  RandomTape tape;
  std::vector<float> recorded;
  {
    const RandomRecording recording(tape);
    recorded = drawing(4);
  }
  // What the generator gives after such a drawing.
  SeedRandomForTests(5);
  drawing(4);
  const std::vector<float> next = draw(3);

  SeedRandomForTests(5);
  drawing(4);
  {
    const RandomReplay replay(tape);
    EXPECT_EQ(drawing(4), recorded);
  }
  std::vector<float> longer;
  {
    const RandomReplay replay(tape);
    longer = drawing(6);
  }
  std::vector<float> expected = recorded;
  expected.insert(expected.end(), {next[0], next[1]});
  EXPECT_EQ(longer, expected);
  {
    const RandomReplay replay(tape);
    EXPECT_EQ(drawing(6), longer);
  }
  EXPECT_EQ(Rnd(), next[2]);
  {
    const RandomRecording again(tape);  // a new example starts the tape anew
    EXPECT_NE(drawing(4), recorded);
  }
}

TEST_F(RandomTest, ValuesStayInTheHalfOpenUnitIntervalAndSpreadOverIt) {
  SeedRandomForTests(1);
  int buckets[10] = {};
  for (int i = 0; i < 100000; ++i) {
    const float v = Rnd();
    ASSERT_GE(v, 0.0f);
    ASSERT_LT(v, 1.0f);
    ++buckets[static_cast<int>(v * 10.0f)];
  }
  for (const int count : buckets) {
    EXPECT_GT(count, 9500);
    EXPECT_LT(count, 10500);
  }
}

TEST_F(RandomTest, ScriptFormRepeatsOrReseeds) {
  SeedRandomForTests(5);
  const float a = Rnd(1.0);
  EXPECT_EQ(Rnd(0.0), a);  // zero repeats the last number
  const float fixed = Rnd(-3.0);
  Rnd();
  EXPECT_EQ(Rnd(-3.0), fixed);  // the same negative argument, the same number
  EXPECT_NE(Rnd(-4.0), fixed);
}

}  // namespace
}  // namespace zv
