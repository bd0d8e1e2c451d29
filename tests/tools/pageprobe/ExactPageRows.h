// What the files of exact-answer rows for the topic pages share: the long-double references
// their rows work with, the ways a row draws its inputs, and a fixture with every window
// registered, so that the page probe can open any node.
#pragma once

#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <random>
#include <vector>

#include "ExactAnswers.h"
#include "shell/TopicGroups.h"
#include "topics/TopicTestSupport.h"

namespace exactanswers {

using V = std::vector<Q>;
using R = std::vector<long double>;
using Draw = std::function<QString(std::mt19937&, int)>;

constexpr long double kPi = 3.141592653589793238462643383279502884L;

inline std::optional<Q> some(Q q) { return q; }
inline std::optional<long double> real(long double x) { return x; }
inline long double sinDegrees(long double d) { return std::sin(d * kPi / 180); }
inline long double cosDegrees(long double d) { return std::cos(d * kPi / 180); }
inline long double tanDegrees(long double d) { return std::tan(d * kPi / 180); }
inline long double degreesOf(long double radians) { return radians * 180 / kPi; }

// Every input drawn alike.
inline Draw each(int lo, int hi, int decimals) {
  return [=](std::mt19937& r, int) { return decimalIn(r, lo, hi, decimals); };
}
// Input k drawn from its own range (lo, hi, decimals).
inline Draw perInput(std::vector<std::array<int, 3>> ranges) {
  return [=](std::mt19937& r, int k) {
    const auto& g = ranges[static_cast<std::size_t>(k)];
    return decimalIn(r, g[0], g[1], g[2]);
  };
}

// Each row types its edge values and four random draws.
inline void checkWithFourRandomRuns(std::vector<ExactCase> cases, std::mt19937& random) {
  for (ExactCase& c : cases) c.runs = 4;
  checkExactCases(cases, random);
}

class ExactPagesTest : public zv::test::TopicTest {
 protected:
  void SetUp() override {
    TopicTest::SetUp();
    zv::RegisterWindows();
  }
  std::mt19937 random{33};  // fixed: a failure names the values it typed
};

}  // namespace exactanswers
