// Final answers typed through the page probe, checked in exact arithmetic: edge values and
// random decimals are typed into a page as a learner types them, and every answer the page
// shows must be the exact answer, worked in rationals from the typed decimals, rounded to the
// digits the page writes. A value worked in single precision anywhere on the way shows
// digits that fail this (99999.99 for 100 / 0.001, 5.37823954204561 for 1.4 to the 5th).
#include "ExactAnswers.h"
#include "shell/TopicGroups.h"
#include "topics/TopicTestSupport.h"

namespace {

using namespace exactanswers;

// Each row gives a page, the number of values typed, a generator told by k which value it is
// drawing, edge rows, the label the answer stands behind, and a function that works the answer.
// The count has to match the width of each edge row, since the functions index v directly. The
// SquareRoot and PythagoreanHypotenuse rows return the square and end in 2, because the root
// itself is seldom a fraction: 3 and 4 return 25.
std::vector<ExactCase> exactCases() {
  using V = std::vector<Q>;
  // The sum is kept as a fraction, so 0.1 and 0.2 give exactly 0.3, where a double gives
  // 0.30000000000000004.
  const auto sum = [](const V& v) { return std::optional<Q>(v[0] + v[1]); };
  return {
      {"Addition",
       8,
       2,
       [](std::mt19937& r, int) { return decimalIn(r, -999, 999, 3); },
       {{"23.6", "13.5"}, {"0.1", "0.2"}, {"-0.3", "0.1"}},
       QStringLiteral("= "),
       sum},
      {"Subtraction",
       9,
       2,
       [](std::mt19937& r, int) { return decimalIn(r, -999, 999, 3); },
       {{"0.3", "0.1"}, {"100", "99.99"}},
       QStringLiteral("= "),
       [](const V& v) { return std::optional<Q>(v[0] - v[1]); }},
      {"MultiplicationByDecimalPlaces",
       10,
       2,
       [](std::mt19937& r, int) { return withPoint(r, 0, 99, 4); },
       {{"44.1623", "51.723"}, {"0.1", "0.3"}},
       QStringLiteral("Insert decimal point = "),
       [](const V& v) { return std::optional<Q>(v[0] * v[1]); }},
      {"Division",
       11,
       2,
       [](std::mt19937& r, int) { return withPoint(r, 1, 99, 3); },
       {{"100", "0.001"}, {"63.2", "0.000000001"}, {"1", "3"}, {"0.3", "0.1"}},
       QStringLiteral("Answer c = "),
       [](const V& v) { return std::optional<Q>(v[0] / v[1]); }},
      {"Powers",
       171,
       2,
       [](std::mt19937& r, int k) {
         // The exponent must be whole: the answer function divides n by d and casts to int, and a
         // fractional exponent would make most answers irrational. Both ends, 1 and 6, can be
         // drawn.
         return k == 0 ? decimalIn(r, 1, 20, 2)
                       : QString::number(std::uniform_int_distribution<int>(1, 6)(r));
       },
       {{"1.4", "5"}, {"1.1", "6"}, {"0.5", "3"}},
       QStringLiteral("=  "),
       [](const V& v) { return std::optional<Q>(power(v[0], static_cast<int>(v[1].n / v[1].d))); }},
      {"SquareRoot",
       38,
       1,
       [](std::mt19937& r, int) { return decimalIn(r, 1, 100000, 3); },
       {{"286"}, {"2"}, {"0.5"}},
       QStringLiteral("Square root = "),
       [](const V& v) { return std::optional<Q>(v[0]); },
       Halves::EitherWay,
       2},
      {"RoundingToPlaces",
       18,
       2,
       [](std::mt19937& r, int k) {
         // At most 3 places are asked of a value drawn with 4, so there is a digit left to round
         // off. The row's last function turns places into a power of ten, 2 becoming -2. Halves go
         // away from zero: 2.675 to 2 places is 2.68, though the nearest double lies just below
         // the half and would round to 2.67.
         return k == 0 ? fixedDecimals(r, 0, 1000, 4)
                       : QString::number(std::uniform_int_distribution<int>(1, 3)(r));
       },
       {{"2.675", "2"}, {"1.0005", "3"}, {"0.125", "2"}, {"8.345", "2"}},
       QStringLiteral("Rounded to "),
       [](const V& v) { return std::optional<Q>(v[0]); },
       Halves::AwayFromZero,
       false,
       [](const V& v) { return std::optional<int>(-static_cast<int>(v[1].n)); }},
      {"SignificantFigures",
       19,
       2,
       [](std::mt19937& r, int k) {
         // The last function finds the power of ten of the last figure kept. For 6842.561 to 2
         // figures it is 3 - 2 + 1 = 2, the hundreds, giving 6800; for 10.05 to 3 it is 1 - 3 + 1
         // = -1, giving 10.1.
         return k == 0 ? withPoint(r, 1, 10000, 4)
                       : QString::number(std::uniform_int_distribution<int>(2, 4)(r));
       },
       {{"10.05", "3"}, {"2.675", "3"}, {"6842.561", "2"}, {"0.0012345", "3"}},
       QStringLiteral("Number corrected to"),
       [](const V& v) { return std::optional<Q>(v[0]); },
       Halves::AwayFromZero,
       false,
       [](const V& v) { return std::optional<int>(leadingPower(v[0]) - static_cast<int>(v[1].n) + 1); }},
      {"PercentageError",
       70,
       2,
       [](std::mt19937& r, int) { return withPoint(r, 1, 100, 2); },
       {{"13.59", "13.5"}, {"10.1", "10"}},
       QStringLiteral("Error. = "),
       [](const V& v) { return std::optional<Q>((v[0] - v[1]) / v[1] * Q::whole(100)); }},
      {"Reliability",
       74,
       4,
       [](std::mt19937& r, int) {
         // Drawing from 50 to 99 keeps two digits after the point; a number below 10 would need a
         // leading zero, as 5 would read as 0.5.
         return QStringLiteral("0.") + QString::number(std::uniform_int_distribution<int>(50, 99)(r));
       },
       {{"0.8", "0.95", "0.75", "0.89"}, {"0.9", "0.9", "0.9", "0.9"}},
       QStringLiteral("% of time operational = f"),
       [](const V& v) { return std::optional<Q>(v[0] * v[1] * v[2] * v[3] * Q::whole(100)); }},
      {"TrapeziumArea",
       116,
       3,
       [](std::mt19937& r, int) { return decimalIn(r, 1, 40, 1); },
       {{"28", "19", "13"}, {"0.1", "0.2", "0.3"}},
       QStringLiteral("Area = "),
       [](const V& v) { return std::optional<Q>((v[0] + v[2]) * Q::of(1, 2) * v[1]); }},
      {"AmplitudeAtWholeAngles",
       210,
       2,
       [](std::mt19937& r, int k) {
         // Angles are multiples of 30 from 0 to 360, because the answer function sorts them by
         // their twelfth of a turn.
         return k == 0 ? decimalIn(r, 1, 99, 1)
                       : QString::number(30 * std::uniform_int_distribution<int>(0, 12)(r));
       },
       {{"15", "180"}, {"15", "360"}, {"7.5", "90"}, {"7.5", "270"}, {"15", "0"}},
       QStringLiteral("Amplitude at"),
       [](const V& v) -> std::optional<Q> {
         // Only n is read, so the angle has to be whole. 270 gives 9, and 360 gives 12, which
         // wraps to 0.
         const int k = static_cast<int>((v[1].n / 30) % 12);
         // These are 60, 120, 240 and 300 degrees, where the sine is half the root of 3, plus or
         // minus.
         if (k == 2 || k == 4 || k == 8 || k == 10) return std::nullopt;  // sine not rational there
         // The angles left have sines of 0, a half or 1, with either sign: 7.5 at 270 gives -7.5.
         return v[0] * sineOf(v[1]);
       }},
      {"PythagoreanHypotenuse",
       48,
       2,
       [](std::mt19937& r, int) { return decimalIn(r, 1, 70, 2); },
       {{"3", "4"}, {"0.1", "0.2"}, {"69.99", "1"}},
       QStringLiteral("hypotenuse = "),
       [](const V& v) { return std::optional<Q>(v[0] * v[0] + v[1] * v[1]); },
       Halves::EitherWay,
       2},
      {"CircleTheoremThirdAngle",
       110,
       1,
       [](std::mt19937& r, int) { return decimalIn(r, 0, 89, 2); },
       {{"48"}, {"47.5"}, {"0.01"}, {"89"}},
       QStringLiteral("angle c = "),
       [](const V& v) { return std::optional<Q>(Q::whole(90) - v[0]); }},
      {"CircumferenceAngle",
       111,
       2,
       [](std::mt19937& r, int) { return decimalIn(r, 0, 360, 2); },
       {{"50", "285"}, {"300", "285"}, {"0", "360"}, {"0.01", "0.02"}},
       QStringLiteral("angle \u00F8 = "),
       [](const V& v) {
         // A position at 0 or 360 is the vertex itself: no chord, so no angle is given.
         for (const Q& p : v)
           if (p.n == 0 || (p.n == 360 && p.d == 1)) return std::optional<Q>();
         // The angle at the circumference is half the arc between the two positions. The smaller
         // is taken from the larger, so typing order does not matter: 50 and 285 give 235 / 2 =
         // 117.5.
         return std::optional<Q>((v[0] <= v[1] ? v[1] - v[0] : v[0] - v[1]) * Q::of(1, 2));
       }},
      {"JourneySpeed",
       201,
       4,
       [](std::mt19937& r, int k) { return k < 2 ? decimalIn(r, 900, 1700, 1) : decimalIn(r, 0, 240, 2); },
       {{"900", "1700", "0", "240"}, {"1300", "1330", "12.5", "100"}, {"1300", "1300", "125", "135"}},
       QStringLiteral("= "),
       [](const V& v) {
         // Times are hours x 100; equal times give no speed, a division by 0.
         const Q hours = (v[1] - v[0]) * Q::of(1, 100);
         // The two distances are drawn independently, so this can be negative, as can the hours;
         // both lose their sign in the division below. From 900 to 1700 and 0 to 240 is 240 miles
         // in 8 hours, a speed of 30.
         const Q miles = v[3] - v[2];
         return std::optional<Q>((miles < Q::whole(0) ? -miles : miles) /
                                 (hours < Q::whole(0) ? -hours : hours));
       }},
      {"SlopeOfLine",
       206,
       4,
       [](std::mt19937& r, int) { return decimalIn(r, -11, 12, 2); },  // within the grid
       {{"5", "-6", "-3", "6"}, {"1", "1", "4", "2"}, {"2", "0", "2", "-5"}, {"0.1", "0.2", "0.3", "0.1"}},
       QStringLiteral("Slope of line = "),
       [](const V& v) {
         // A vertical line has no slope: the page says so in words.
         if ((v[2] - v[0]).n == 0) return std::optional<Q>();
         // Both differences run from the first point to the second, which keeps the sign right:
         // (5, -6) to (-3, 6) gives 12 / -8 = -1.5.
         return std::optional<Q>((v[3] - v[1]) / (v[2] - v[0]));
       }},
  };
}

class ExactAnswers : public zv::test::TopicTest {};

TEST_F(ExactAnswers, TypedValuesGiveTheExactAnswerRoundedToTheDigitsShown) {
  zv::RegisterWindows();
  // The draws advance this generator, so a value depends on how many were drawn before it. The
  // engine's sequence is fixed by the C++ standard but the distributions' results are not, so
  // another standard library may type other values from the same seed.
  std::mt19937 random(33);  // fixed: a failure names the values it typed
  checkExactCases(exactCases(), random);
}

}  // namespace
