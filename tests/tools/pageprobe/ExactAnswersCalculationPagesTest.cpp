// Final answers of the calculation pages, and of the speed, distance and time pages whose times
// change unit, typed through the page probe and checked against the answer worked exactly (or,
// where pi, a sine or a root makes it irrational, in long double) from the typed decimals.
#include <QRegularExpression>

#include <algorithm>

#include "ExactPageRows.h"

namespace {

using namespace exactanswers;

// Exact, unlike a floating division by 100: a typed rate of 5.5 becomes 11/200, so the factor
// 1.055 built from it in growth carries no rounding into its powers.
Q hundredth(const Q& q) { return q / Q::whole(100); }
// Absolute value kept in exact fractions, since std::fabs would mean leaving Q. The bearing,
// gradient and journey answers use it on differences, so that two inputs typed in either order
// give the same expected answer: 300 then 285 gives 15, just as 285 then 300 does.
Q magnitude(const Q& q) { return q < Q::whole(0) ? -q : q; }

// A time worked in seconds, as the pages write it.
const std::vector<std::pair<QString, Q>> kTimeUnits = {{QStringLiteral("hours"), Q::whole(3600)},
                                                       {QStringLiteral("hour"), Q::whole(3600)},
                                                       {QStringLiteral("mins"), Q::whole(60)},
                                                       {QStringLiteral("min"), Q::whole(60)},
                                                       {QStringLiteral("s"), Q::whole(1)},
                                                       {QStringLiteral("ms"), Q::of(1, 1000)},
                                                       {QStringLiteral("\u00B5s"), Q::of(1, 1000000)}};

// A row of the calculation page.
ExactCase calc(ExactCase c) { return c.onCalculationPage(); }

// Adds nothing to the shared fixture; deriving from it only gives these tests a suite name of
// their own, so that they can be picked out or run by that name.
class ExactCalculationPages : public ExactPagesTest {};

// Each formula is written once and handed to two cases, the page itself and its calculation page,
// so both are held to the same exact value. The times are worked in seconds throughout, and
// inUnits is given kTimeUnits so that a time shown in another unit can be brought back to seconds.
// Density, mass and volume involve no time, so they go without units, and only their calculation
// pages are checked here.
TEST_F(ExactCalculationPages, SpeedDistanceAndTimeInTheirUnits) {
  // Distance in miles, time in seconds (shown in hours, minutes, seconds or milliseconds), speed in mph.
  const Draw distanceAndTime = perInput({{{1, 1000, 2}}, {{1, 100000, 1}}});
  // The ranges stand in the order the inputs are typed, which is also the order the formulas index
  // them: v[0] is the speed and v[1] the time in seconds.
  const Draw speedAndTime = perInput({{{1, 200, 2}}, {{1, 100000, 1}}});
  // The speed is the divisor in the time formula, so its range starts at 1 and a random row cannot
  // divide by zero.
  const Draw distanceAndSpeed = perInput({{{1, 1000, 2}}, {{1, 200, 2}}});
  // The seconds are turned into hours first, as the answer is in miles per hour: 1 mile in 3600 s
  // is 1 / (3600 / 3600) = 1, and 125.5 miles in 0.5 s is 903600.
  const auto speed = [](const V& v) { return some(v[0] / (v[1] / Q::whole(3600))); };
  // Miles per hour times seconds has to be divided by 3600 to give miles: 60 mph for 30 s is 1800
  // / 3600 = 0.5.
  const auto distance = [](const V& v) { return some(v[0] * v[1] / Q::whole(3600)); };
  // The quotient is in hours and is multiplied up to seconds, the base kTimeUnits is written in.
  // An answer left in hours would be 3600 times too small beside a shown time converted with that
  // table.
  const auto time = [](const V& v) { return some(v[0] / v[1] * Q::whole(3600)); };
  // The rows are kept as text, so what is typed and what the exact answer is worked from are the
  // same decimals. The second row comes out at exactly 1 mph; the third, half a second, gives a
  // very large speed.
  const std::vector<std::vector<const char*>> speedEdges = {
      {"125", "12560"}, {"1", "3600"}, {"125.5", "0.5"}};
  // The answers are a long decimal (65 × 2500 / 3600 = 45.1388...), an exact half mile, and 0.5 ×
  // 7.2 / 3600 = 0.001 mile, which is less than two decimals can show.
  const std::vector<std::vector<const char*>> distanceEdges = {{"65", "2500"}, {"60", "30"}, {"0.5", "7.2"}};
  // Chosen so that the answers differ widely in size: 560 / 55 is 10.18 hours, 1 / 99 of an hour
  // is 36.36 s, 1 / 30 is 120 s or 2 minutes, and 0.01 / 90 is 0.4 s or 400 ms. A row replaced
  // here should keep that spread, or a unit may go untried.
  const std::vector<std::vector<const char*>> timeEdges = {
      {"560", "55"}, {"1", "99"}, {"1", "30"}, {"0.01", "90"}};
  // A case lists its name, the page's node number, how many inputs are typed, the random draw, the
  // fixed rows, the text the answer is found by, and the exact formula. The count has to agree
  // with the length of the fixed rows and with the indexes the formula reads; a formula reading
  // v[1] needs two typed values.
  checkWithFourRandomRuns(
      {
          ExactCase{"Speed", 34, 2, distanceAndTime, speedEdges, QStringLiteral("= "), speed}.inUnits(
              kTimeUnits),
          calc(ExactCase{"SpeedWorking", 34, 2, distanceAndTime, speedEdges, QStringLiteral("= "), speed})
              .inUnits(kTimeUnits),
          ExactCase{"Distance", 35, 2, speedAndTime, distanceEdges, QStringLiteral("D = "), distance}.inUnits(
              kTimeUnits),
          calc(ExactCase{"DistanceWorking", 35, 2, speedAndTime, distanceEdges, QStringLiteral("D = "),
                         distance})
              .inUnits(kTimeUnits),
          ExactCase{"Time", 36, 2, distanceAndSpeed, timeEdges, QStringLiteral("= "), time}.inUnits(
              kTimeUnits),
          calc(ExactCase{"TimeWorking", 36, 2, distanceAndSpeed, timeEdges, QStringLiteral("= "), time})
              .inUnits(kTimeUnits),
          calc(ExactCase{"DensityWorking",
                         31,
                         2,
                         each(1, 100, 2),
                         {{"70", "35"}, {"1", "3"}},
                         QStringLiteral("= "),
                         [](const V& v) { return some(v[0] / v[1]); }}),
          calc(ExactCase{"MassWorking",
                         32,
                         2,
                         each(1, 100, 2),
                         {{"15.36", "12.5"}, {"0.1", "0.3"}},
                         QStringLiteral("M = "),
                         [](const V& v) { return some(v[0] * v[1]); }}),
          calc(ExactCase{"VolumeWorking",
                         33,
                         2,
                         each(1, 100, 2),
                         {{"19.55", "23.36"}},
                         QStringLiteral("= "),
                         [](const V& v) { return some(v[0] / v[1]); }}),
      },
      random);
  // On a rounding boundary: 2.675 (hours, mph, miles) shows as 2.68, a half going away from zero as
  // every two-decimal number text does; worked in single precision it shows 2.67.
  std::vector<ExactCase> boundaries;
  // All three rows land on 2.675 exactly: 2.675 miles in 3600 s, 2.675 mph for 3600 s, and 2.675
  // miles at 1 mph, which is 9630 s or 2.675 hours.
  for (const ExactCase& c : std::vector<ExactCase>{
           ExactCase{
               "SpeedOnAHalf", 34, 2, distanceAndTime, {{"2.675", "3600"}}, QStringLiteral("= "), speed},
           ExactCase{
               "DistanceOnAHalf", 35, 2, speedAndTime, {{"2.675", "3600"}}, QStringLiteral("D = "), distance},
           ExactCase{"TimeOnAHalf", 36, 2, distanceAndSpeed, {{"2.675", "1"}}, QStringLiteral("= "), time}}) {
    // Each of the three is tried as the page itself and as its calculation page, so six boundary
    // cases are collected. The units and the rounding rule are set below for both alike.
    for (const ExactCase& page : {c, calc(c)}) {
      // No random rows: only the fixed one is known to fall on a half, and random rows of these
      // formulas are already tried above.
      ExactCase b = page.inUnits(kTimeUnits).randomRuns(0);
      // The direction is the whole point of these cases. Under a rule that let a half go either
      // way, 2.67 would pass as well as 2.68.
      b.halves = Halves::AwayFromZero;
      boundaries.push_back(b);
    }
  }
  // Handed over directly and not through the helper that asks for four random runs, because these
  // cases have had their runs set to zero.
  checkExactCases(boundaries, random);
}

TEST_F(ExactCalculationPages, ArithmeticAndPercentagePages) {
  // Seven-digit numbers, three at a time, can add up to 29999997. That is past 16777216, beyond
  // which single precision no longer holds every whole number, so a sum worked that way can show a
  // wrong last digit.
  const Draw bigWhole = each(0, 9999999, 0);
  // A sum of money, a yearly percentage and a number of years. The years must be drawn whole,
  // because growth uses them as a power.
  const Draw money = perInput({{{100, 5000, 2}}, {{1, 15, 2}}, {{1, 9, 0}}});
  // One formula for growth and for loss, with sign as 1 or -1. For 1000 at 5.5 over 5 years it
  // gives 1000 × 1.055^5 = 1306.96 rising and 1000 × 0.945^5 = 753.63 falling.
  const auto growth = [](const V& v, int sign) {
    // The power is taken from the numerator of v[2], which equals the number of years only while
    // that input is whole. A typed 2.5 would pass on the numerator of a fraction instead, so both
    // the draw and the fixed rows keep to whole years.
    return some(v[0] * power(Q::whole(1) + Q::whole(sign) * hundredth(v[1]), static_cast<int>(v[2].n)));
  };
  // Makes the formula for one of three shares, k being 1, 2 or 3 as v[0] is the quantity to be
  // divided. For 500 in the parts 25, 12 and 5 the parts total 42, and the shares are 297.62,
  // 142.86 and 59.52.
  const auto share = [](int k) {
    // k is captured by value because the inner lambda is kept in the case long after share has
    // returned; a reference to it would dangle. The division comes before the multiplication,
    // which costs nothing in exact fractions.
    return [k](const V& v) { return some(v[0] / (v[1] + v[2] + v[3]) * v[static_cast<std::size_t>(k)]); };
  };
  // Each part is at least 1, so the total the quantity is divided by cannot be zero.
  const Draw quantityAndParts = perInput({{{1, 10000, 0}}, {{1, 100, 0}}, {{1, 100, 0}}, {{1, 100, 0}}});
  // The second row divides 100 into three equal parts, an endless 33.333..., so each share must be
  // shown rounded, and the three shown shares add to 99.99 and not to 100.
  const std::vector<std::vector<const char*>> partsEdges = {{"500", "25", "12", "5"}, {"100", "1", "1", "1"}};
  // Where several answers on a page follow the same text, skipping(n) passes over the first n of
  // them. The three shares all follow "× ", so B skips one and C skips two; their order on the
  // page is therefore part of what is checked, and a new figure before them would shift all three.
  // The two cases on node 74 need no skipping, as each looks for a text of its own.
  checkWithFourRandomRuns(
      {
          calc(ExactCase{"AdditionWorking",
                         3,
                         3,
                         bigWhole,
                         {{"1234567", "654321", "100"}, {"9999999", "9999999", "9999999"}},
                         QString(),
                         [](const V& v) { return some(v[0] + v[1] + v[2]); }}),
          calc(ExactCase{
              "SubtractionWorking",
              4,
              2,
              perInput({{{5000000, 9999999, 0}}, {{0, 5000000, 0}}}),  // a smaller number taken away
              {{"2700", "132"}, {"9999999", "1"}},
              QString(),
              [](const V& v) { return some(v[0] - v[1]); }}),
          calc(ExactCase{"MultiplicationWorking",
                         5,
                         2,
                         each(0, 9999, 0),
                         {{"2527", "1234"}, {"4567", "9871"}},
                         QString(),
                         [](const V& v) { return some(v[0] * v[1]); }}),
          // The divisor first, then the number divided.
          calc(ExactCase{"DivisionWorking",
                         6,
                         2,
                         perInput({{{1, 100, 0}}, {{0, 99999, 0}}}),
                         {{"17", "45656"}, {"3", "1"}},
                         QString(),
                         [](const V& v) { return some(v[1] / v[0]); }}),
          calc(ExactCase{"SquareRootOfProductWorking",
                         39,
                         3,
                         each(1, 50, 2),
                         {{"5", "2.3", "9.4"}, {"2", "0.5", "1"}},
                         QStringLiteral("= "),
                         [](const V& v) { return some(v[0] * v[1] * v[2]); }})
              .rootOf(2),
          calc(ExactCase{"CompoundInterestWorking",
                         71,
                         3,
                         money,
                         {{"1000", "5.5", "5"}},
                         QStringLiteral("= "),
                         [=](const V& v) { return growth(v, 1); }}),
          calc(ExactCase{"AppreciationWorking",
                         72,
                         3,
                         money,
                         {{"1000", "5.5", "5"}},
                         QStringLiteral("= "),
                         [=](const V& v) { return growth(v, 1); }}),
          calc(ExactCase{"DepreciationWorking",
                         73,
                         3,
                         money,
                         {{"1000", "5.5", "5"}},
                         QStringLiteral("= "),
                         [=](const V& v) { return growth(v, -1); }}),
          calc(ExactCase{"ReliabilityFactorWorking",
                         74,
                         4,
                         [](std::mt19937& r, int) {
                           // Builds the text "0.50" to "0.99", both ends included, by putting two
                           // digits after the point. The lower end must keep two digits: a drawn 5
                           // would be written "0.5", which is 0.50 and not 0.05. The input's index
                           // is ignored, as all four factors share one range.
                           return QStringLiteral("0.") +
                                  QString::number(std::uniform_int_distribution<int>(50, 99)(r));
                         },
                         {{"0.8", "0.95", "0.75", "0.89"}},
                         QStringLiteral("Reliability factor f"),
                         [](const V& v) { return some(v[0] * v[1] * v[2] * v[3]); }}),
          calc(ExactCase{"OperationalTimeWorking",
                         74,
                         4,
                         [](std::mt19937& r, int) {
                           // Same draw as for the factor itself. The percentage is the exact
                           // product times 100 and not the rounded factor times 100: four factors
                           // of 0.9 give 0.6561 and so 65.61, where a factor first rounded to 0.66
                           // would give 66.
                           return QStringLiteral("0.") +
                                  QString::number(std::uniform_int_distribution<int>(50, 99)(r));
                         },
                         {{"0.8", "0.95", "0.75", "0.89"}, {"0.9", "0.9", "0.9", "0.9"}},
                         QStringLiteral("% of time operational"),
                         [](const V& v) { return some(v[0] * v[1] * v[2] * v[3] * Q::whole(100)); }}),
          // The three shares stand only on the calculation page.
          calc(ExactCase{"ShareA", 77, 4, quantityAndParts, partsEdges, QStringLiteral("× "), share(1)}),
          calc(ExactCase{"ShareB", 77, 4, quantityAndParts, partsEdges, QStringLiteral("× "), share(2)})
              .skipping(1),
          calc(ExactCase{"ShareC", 77, 4, quantityAndParts, partsEdges, QStringLiteral("× "), share(3)})
              .skipping(2),
      },
      random);
}

// Answers are stated in two ways. A rational one has an exact formula, with rootOf(2) added when
// the formula gives the square of the length shown. One that depends on a sine, a tangent or pi
// has nullptr in the formula's place and a long double formula in near, which receives the typed
// values as R. A new case needs one of the two.
TEST_F(ExactCalculationPages, TriangleBearingAndCirclePages) {
  // Both legs come from one range, as no order between them is needed: the hypotenuse is worked
  // from them and is longer than either.
  const Draw twoSides = each(1, 70, 2);
  // 3 and 4 give a whole hypotenuse of 5. 3.3 and 7.1 give squares of 10.89 and 50.41 and a root
  // of 61.3, about 7.83. 0.1 and 0.2, which binary floating point cannot hold exactly, give 0.05
  // under the root.
  const std::vector<std::vector<const char*>> sideEdges = {{"3", "4"}, {"3.3", "7.1"}, {"0.1", "0.2"}};
  // The first side is kept well below the second, so that their ratio stays under 1. An arcsine or
  // arccosine of more than 1 has no real value, and the expected angle would be NaN.
  const Draw shortThenLong = perInput({{{1, 5, 2}}, {{10, 100, 2}}});
  // The angle is held off 0 and 90 degrees. Towards 90 the cosine goes to zero, so the tangent,
  // and the distance that is divided by the cosine, would grow without limit.
  const Draw lengthAndAngle = perInput({{{1, 100, 2}}, {{1, 89, 1}}});
  // Rows with simple results are among them: 10 at 30 degrees has an opposite side of 5, and 5 at
  // 60 degrees an adjacent side of 2.5, so a sine taken for a cosine shows up at once.
  const std::vector<std::vector<const char*>> angleEdges = {{"5", "60"}, {"7.3", "35.5"}, {"10", "30"}};
  // Points on a map of whole miles, each step rounded to the nearest mile.
  const Draw points = [](std::mt19937& r, int k) {
    // The six inputs are three points, each typed across and then up. Even indexes are therefore
    // the across values, with twice the range of the up values at odd indexes.
    return k % 2 == 0 ? decimalIn(r, -240, 241, 0) : decimalIn(r, -120, 121, 0);
  };
  // In the first row A to B is 180 across and 125 up, a square of 48025 and a length of 219.15,
  // shown as 219. In the second the three points lie on one line, and the steps are exactly 5, 5
  // and 10.
  const std::vector<std::vector<const char*>> pointEdges = {{"-80", "-70", "100", "55", "-170", "-20"},
                                                            {"0", "0", "3", "4", "6", "8"}};
  // Makes the squared distance between two of the points, numbered 0 to 2. The square stays an
  // exact fraction, so the root is left to rootOf(2) on each case that uses it; without that call
  // the shown length would be compared with its own square.
  const auto step = [](std::size_t from, std::size_t to) {
    // The point numbers are copied into the returned lambda, which outlives this call.
    return [=](const V& v) {
      // Point n has its across value at 2n and its up value at 2n + 1. Both differences are
      // squared, so the direction of a step makes no difference and step(2, 0) equals step(0, 2).
      const Q dx = v[2 * to] - v[2 * from], dy = v[2 * to + 1] - v[2 * from + 1];
      return some(dx * dx + dy * dy);
    };
  };
  // Positions on the circle, in degrees to two decimals; either of the two may be the larger.
  const Draw twoPositions = each(0, 360, 2);
  // 50 to 285 is an arc of 235 degrees, more than half the circle. 300 to 285 runs backwards. 0.01
  // to 0.02 has half an arc of 0.005, which lies midway between two figures of two decimals.
  const std::vector<std::vector<const char*>> positionEdges = {
      {"50", "285"}, {"300", "285"}, {"0.01", "0.02"}};
  // The angle at the circumference is half the arc between the positions. The arc is the plain
  // difference and is not replaced by the smaller way round: 50 and 285 give 235 / 2 = 117.5, not
  // 62.5.
  const auto circumferenceAngle = [](const V& v) { return some(magnitude(v[1] - v[0]) * Q::of(1, 2)); };
  // On node 48 the text "= " is met three times in turn, for the two legs and then the hypotenuse,
  // hence no skipping, then one, then two. On nodes 49 and 50 the ratio comes first and its angle
  // second: 3 / 5 = 0.6, then 36.87 degrees. The chord is twice the radius times the sine of half
  // the angle: radius 10 at 60 degrees gives 10, and at 180 degrees the full diameter, 20.
  checkWithFourRandomRuns(
      {
          calc(ExactCase{"LegSquared", 48, 2, twoSides, sideEdges, QStringLiteral("a² = "),
                         [](const V& v) { return some(v[0] * v[0]); }}),
          calc(ExactCase{"OtherLegSquared", 48, 2, twoSides, sideEdges, QStringLiteral("b² = "),
                         [](const V& v) { return some(v[1] * v[1]); }}),
          calc(ExactCase{"HypotenuseSquared", 48, 2, twoSides, sideEdges, QStringLiteral("c² = "),
                         [](const V& v) { return some(v[0] * v[0] + v[1] * v[1]); }}),
          calc(ExactCase{"LegFromHypotenuse", 48, 2, twoSides, sideEdges, QStringLiteral("= "),
                         [](const V& v) { return some(v[0]); }}),
          calc(ExactCase{"OtherLegFromHypotenuse", 48, 2, twoSides, sideEdges, QStringLiteral("= "),
                         [](const V& v) { return some(v[1]); }})
              .skipping(1),
          calc(ExactCase{"Hypotenuse", 48, 2, twoSides, sideEdges, QStringLiteral("= "),
                         [](const V& v) { return some(v[0] * v[0] + v[1] * v[1]); }})
              .skipping(2)
              .rootOf(2),
          calc(ExactCase{"SineRatio",
                         49,
                         2,
                         shortThenLong,
                         {{"3", "5"}, {"3.3", "7.1"}},
                         QStringLiteral("= "),
                         [](const V& v) { return some(v[0] / v[1]); }}),
          calc(ExactCase{
                   "SineAngleWorking", 49, 2, shortThenLong, {{"3", "5"}}, QStringLiteral("= "), nullptr})
              .skipping(1)
              .near([](const R& v) { return real(degreesOf(std::asin(v[0] / v[1]))); }),
          calc(ExactCase{"CosineRatio",
                         50,
                         2,
                         shortThenLong,
                         {{"4", "5"}, {"3.3", "7.1"}},
                         QStringLiteral("= "),
                         [](const V& v) { return some(v[0] / v[1]); }}),
          calc(ExactCase{
                   "CosineAngleWorking", 50, 2, shortThenLong, {{"4", "5"}}, QStringLiteral("= "), nullptr})
              .skipping(1)
              .near([](const R& v) { return real(degreesOf(std::acos(v[0] / v[1]))); }),
          calc(ExactCase{"TangentAngleWorking",
                         51,
                         2,
                         each(1, 100, 2),
                         {{"3", "4"}},
                         QStringLiteral(") = "),
                         nullptr})
              .near([](const R& v) { return real(degreesOf(std::atan(v[0] / v[1]))); }),
          calc(ExactCase{"ThirdAngle",
                         51,
                         2,
                         each(1, 100, 2),
                         {{"3", "4"}, {"5", "5"}},
                         QStringLiteral("Third angle"),
                         nullptr})
              .near([](const R& v) { return real(90 - degreesOf(std::atan(v[0] / v[1]))); }),
          calc(ExactCase{"SineValue", 52, 2, lengthAndAngle, angleEdges, QStringLiteral("Sin ("), nullptr})
              .near([](const R& v) { return real(sinDegrees(v[1])); }),
          calc(ExactCase{"OppositeBySineWorking", 52, 2, lengthAndAngle, angleEdges, QStringLiteral("Sin ("),
                         nullptr})
              .skipping(1)
              .near([](const R& v) { return real(v[0] * sinDegrees(v[1])); }),
          calc(ExactCase{"CosineValue", 53, 2, lengthAndAngle, angleEdges, QStringLiteral("Cos ("), nullptr})
              .near([](const R& v) { return real(cosDegrees(v[1])); }),
          calc(ExactCase{"AdjacentByCosineWorking", 53, 2, lengthAndAngle, angleEdges,
                         QStringLiteral("Cos ("), nullptr})
              .skipping(1)
              .near([](const R& v) { return real(v[0] * cosDegrees(v[1])); }),
          calc(ExactCase{"TangentValue", 54, 2, lengthAndAngle, angleEdges, QStringLiteral("Tan ("), nullptr})
              .near([](const R& v) { return real(tanDegrees(v[1])); }),
          calc(ExactCase{"OppositeByTangentWorking", 54, 2, lengthAndAngle, angleEdges,
                         QStringLiteral("Tan ("), nullptr})
              .skipping(1)
              .near([](const R& v) { return real(v[0] * tanDegrees(v[1])); }),
          // Two tangents from a point at distance d: d = radius / sin(90 - angle).
          ExactCase{"TangentDistance",
                    55,
                    2,
                    lengthAndAngle,
                    {{"80", "60"}, {"100", "45"}, {"12.5", "30"}},
                    QStringLiteral("d = "),
                    nullptr}
              .near([](const R& v) { return real(v[0] / cosDegrees(v[1])); }),
          calc(ExactCase{"TangentDistanceWorking",
                         55,
                         2,
                         lengthAndAngle,
                         {{"80", "60"}, {"12.5", "30"}},
                         QStringLiteral("= "),
                         nullptr})
              .near([](const R& v) { return real(v[0] / cosDegrees(v[1])); }),
          calc(ExactCase{"BearingAB", 88, 6, points, pointEdges, QStringLiteral("AB = "), step(0, 1)})
              .rootOf(2),
          calc(ExactCase{"BearingBC", 88, 6, points, pointEdges, QStringLiteral("BC = "), step(1, 2)})
              .rootOf(2),
          calc(ExactCase{"BearingCA", 88, 6, points, pointEdges, QStringLiteral("= "), step(2, 0)}).rootOf(2),
          calc(ExactCase{"RadiusWorking",
                         101,
                         1,
                         each(1, 100, 2),
                         {{"2.64"}, {"0.01"}},
                         QStringLiteral("= "),
                         [](const V& v) { return some(v[0] / Q::whole(2)); }}),
          calc(ExactCase{"CircleAreaWorking",
                         102,
                         1,
                         each(1, 99, 1),
                         {{"55"}, {"23.5"}},
                         QStringLiteral("= "),
                         nullptr})
              .near([](const R& v) { return real(kPi * v[0] * v[0]); }),
          ExactCase{"Chord",
                    103,
                    2,
                    perInput({{{1, 100, 2}}, {{1, 180, 1}}}),
                    {{"25", "35"}, {"10", "60"}},
                    QStringLiteral("Length of chord = "),
                    nullptr}
              .near([](const R& v) { return real(2 * v[0] * sinDegrees(v[1] / 2)); }),
          calc(ExactCase{"ChordWorking",
                         103,
                         2,
                         perInput({{{1, 100, 2}}, {{1, 180, 1}}}),
                         {{"25", "35"}, {"10", "60"}, {"10", "180"}},
                         QStringLiteral(") ×"),
                         nullptr})
              .near([](const R& v) { return real(2 * v[0] * sinDegrees(v[1] / 2)); }),
          calc(ExactCase{"ThirdAngleWorking",
                         110,
                         1,
                         each(0, 89, 2),
                         {{"48"}, {"47.5"}},
                         QStringLiteral("angle"),
                         [](const V& v) { return some(Q::whole(90) - v[0]); }}),
          calc(ExactCase{"CircumferenceAngleWorking", 111, 2, twoPositions, positionEdges,
                         QStringLiteral("= "), circumferenceAngle}),
          calc(ExactCase{"CircumferenceAngleOfSubtended", 112, 2, twoPositions, positionEdges,
                         QStringLiteral("= "), circumferenceAngle}),
          calc(ExactCase{"SubtendedAngle", 112, 2, twoPositions, positionEdges,
                         QStringLiteral("Subtended angle"),
                         [](const V& v) { return some(magnitude(v[1] - v[0])); }}),
      },
      random);
}

// Each side of the quadrilateral is the chord of its arc, in the degrees the positions were typed
// with, on a radius of 100cm.
TEST_F(ExactCalculationPages, CyclicQuadrilateralSides) {
  // A chord is twice the radius times the sine of half its arc, and 200 is twice the 100cm radius.
  // The last side goes from A to D the long way, which does no harm: for 35 and 264 the arc is
  // 229, half of it is 114.5, and its sine is that of 65.5, half the remaining 131 degrees. Both
  // give 181.99.
  const auto chord = [](std::size_t from, std::size_t to) {
    // Both indexes are copied, as the formula is called after chord has returned.
    return [=](const R& v) { return real(200 * sinDegrees(std::fabs(v[to] - v[from]) / 2)); };
  };
  // Random positions are whole degrees and are not sorted, so a later point may lie before an
  // earlier one; the fabs in chord takes care of that. The decimals are left to the fixed row that
  // starts at 2.05.
  const Draw wholePositions = each(0, 360, 0);
  // Arcs of 60 and 180 degrees have whole chords (100cm and 200cm); 2.05 to 32.05 is a whole 30.
  const std::vector<std::vector<const char*>> edges = {
      {"35", "105", "173", "264"}, {"0", "60", "240", "300"}, {"2.05", "32.05", "92.05", "272.05"}};
  // The four sides follow the same text in the order AB, BC, CD, DA, so each case skips one more
  // than the last. For 0, 60, 240 and 300 the sides are 100, 200, 100 and 100. The last case reads
  // AB from the page itself and not from its calculation page; its label contains more than one
  // word, so answerAfter names the piece after which the figure starts.
  checkWithFourRandomRuns(
      {
          calc(ExactCase{"SideAB", 113, 4, wholePositions, edges, QStringLiteral(") × "), nullptr})
              .near(chord(0, 1)),
          calc(ExactCase{"SideBC", 113, 4, wholePositions, edges, QStringLiteral(") × "), nullptr})
              .skipping(1)
              .near(chord(1, 2)),
          calc(ExactCase{"SideCD", 113, 4, wholePositions, edges, QStringLiteral(") × "), nullptr})
              .skipping(2)
              .near(chord(2, 3)),
          calc(ExactCase{"SideDA", 113, 4, wholePositions, edges, QStringLiteral(") × "), nullptr})
              .skipping(3)
              .near(chord(0, 3)),
          ExactCase{"SideABOnThePicture", 113, 4, wholePositions, edges, QStringLiteral("Distance A to B "),
                    nullptr}
              .answerAfter(QStringLiteral("B "))
              .near(chord(0, 1)),
      },
      random);
}

// Steps of a working, such as a height or a base area, have cases of their own beside the final
// answer. When a total is wrong, the failing names then show whether the mistake began in a step
// or in the last sum.
TEST_F(ExactCalculationPages, AreaAndVolumePages) {
  // Lengths to one decimal, shared by the solids below; what each input means, a radius, a
  // diameter or a side, is settled by the formula of the case.
  const Draw draw = each(1, 100, 1);
  // Two sides and the angle between them in whole degrees. The parallelogram and the triangle
  // share it, since the triangle's area is half the parallelogram's.
  const Draw sidesAndAngle = perInput({{{1, 100, 1}}, {{1, 100, 1}}, {{20, 91, 0}}});
  // At 90 degrees the height is the side itself: 10 by 10 gives areas of 100 and 50. At 30 degrees
  // it is half the side: 8 gives a height of 4, and with a base of 12 areas of 48 and 24.
  const std::vector<std::vector<const char*>> sidesAndAngleEdges = {
      {"28", "14", "60"}, {"10", "10", "90"}, {"12", "8", "30"}};
  // A slant height, then a base diameter (areas up to 10000cm²: beyond, the page writes square metres).
  const Draw cone = perInput({{{20, 40, 1}}, {{1, 30, 1}}});
  // The order of the inputs matters. The trapezium's height is typed second, between the parallel
  // sides: (28 + 13) / 2 × 19 = 389.5. The cone on node 122 has its slant height first and then a
  // diameter, so 13 and 7 give a sector of 3.5 / 13 × 360 = 96.92 degrees. The spheres also take a
  // diameter, hence pi d² for the surface and 4 pi d³ / 24 for the volume. The annulus draws its
  // outer radius from 50 up and its inner one below that, so its area stays positive.
  checkWithFourRandomRuns(
      {
          calc(ExactCase{"ParallelogramHeight", 115, 3, sidesAndAngle, sidesAndAngleEdges,
                         QStringLiteral("height = "), nullptr})
              .near([](const R& v) { return real(v[1] * sinDegrees(v[2])); }),
          calc(ExactCase{"ParallelogramAreaWorking", 115, 3, sidesAndAngle, sidesAndAngleEdges,
                         QStringLiteral("Area = "), nullptr})
              .near([](const R& v) { return real(v[0] * v[1] * sinDegrees(v[2])); }),
          calc(ExactCase{"TrapeziumAreaWorking",
                         116,
                         3,
                         each(1, 40, 1),
                         {{"28", "19", "13"}, {"0.1", "0.2", "0.3"}},
                         QStringLiteral("Area = "),
                         [](const V& v) { return some((v[0] + v[2]) * Q::of(1, 2) * v[1]); }}),
          calc(ExactCase{"TriangleHeight", 117, 3, sidesAndAngle, sidesAndAngleEdges,
                         QStringLiteral("height = "), nullptr})
              .near([](const R& v) { return real(v[1] * sinDegrees(v[2])); }),
          calc(ExactCase{"TriangleAreaWorking", 117, 3, sidesAndAngle, sidesAndAngleEdges,
                         QStringLiteral("= "), nullptr})
              .near([](const R& v) { return real(v[0] * v[1] * sinDegrees(v[2]) / 2); }),
          calc(ExactCase{"OuterCircleArea",
                         118,
                         2,
                         perInput({{{50, 99, 1}}, {{1, 49, 1}}}),
                         {{"33", "22"}},
                         QStringLiteral("Area within A = "),
                         nullptr})
              .near([](const R& v) { return real(kPi * v[0] * v[0]); }),
          calc(ExactCase{"InnerCircleArea",
                         118,
                         2,
                         perInput({{{50, 99, 1}}, {{1, 49, 1}}}),
                         {{"33", "22"}},
                         QStringLiteral("Area within B = "),
                         nullptr})
              .near([](const R& v) { return real(kPi * v[1] * v[1]); }),
          calc(ExactCase{"AnnulusAreaWorking",
                         118,
                         2,
                         perInput({{{50, 99, 1}}, {{1, 49, 1}}}),
                         {{"33", "22"}},
                         QStringLiteral("Annulus area = "),
                         nullptr})
              .near([](const R& v) { return real(kPi * (v[0] * v[0] - v[1] * v[1])); }),
          calc(ExactCase{"CylinderEndArea",
                         119,
                         2,
                         draw,
                         {{"10", "15"}, {"0.1", "0.2"}},
                         QStringLiteral("End Area = "),
                         nullptr})
              .near([](const R& v) { return real(kPi * v[0] * v[0]); }),
          // The curved area in all its digits (a single-precision 2 pi wrote 3532406.89 for
          // 3532406.78).
          calc(ExactCase{"CylinderCurvedArea",
                         119,
                         2,
                         draw,
                         {{"10", "15"}, {"0.1", "0.2"}, {"10000", "56.22"}, {"10000", "32"}},
                         QStringLiteral("Curved area = "),
                         nullptr})
              .near([](const R& v) { return real(2 * kPi * v[0] * v[1]); }),
          calc(ExactCase{"CylinderSurfaceAreaWorking",
                         119,
                         2,
                         draw,
                         {{"10", "15"}, {"0.1", "0.2"}, {"93.9", "25.4"}, {"10000", "56.22"}},
                         QStringLiteral("Total surface area = "),
                         nullptr})
              .carriedOn()
              .near([](const R& v) { return real(2 * kPi * v[0] * v[1] + 2 * kPi * v[0] * v[0]); }),
          calc(ExactCase{"PyramidBaseArea",
                         120,
                         2,
                         draw,
                         {{"28", "43"}, {"0.1", "0.3"}},
                         QStringLiteral("Area base = "),
                         [](const V& v) { return some(v[0] * v[0]); }}),
          calc(ExactCase{"PyramidFaceArea",
                         120,
                         2,
                         draw,
                         {{"28", "43"}, {"0.1", "0.3"}},
                         QStringLiteral("Area triangle"),
                         [](const V& v) { return some(v[0] / Q::whole(2) * v[1]); }}),
          calc(ExactCase{"PyramidSurfaceAreaWorking",
                         120,
                         2,
                         draw,
                         {{"28", "43"}, {"0.1", "0.3"}},
                         QStringLiteral("Surface area = "),
                         [](const V& v) { return some(v[0] * v[0] + Q::whole(2) * v[0] * v[1]); }}),
          calc(ExactCase{"ConeSectorAngle",
                         122,
                         2,
                         cone,
                         {{"13", "7"}, {"20", "20"}},
                         QStringLiteral("× 360"),
                         [](const V& v) { return some(v[1] / Q::whole(2) / v[0] * Q::whole(360)); }}),
          calc(ExactCase{"ConeCurvedArea",
                         122,
                         2,
                         cone,
                         {{"13", "7"}},
                         QStringLiteral("Curved Surface Area = "),
                         nullptr})
              .near([](const R& v) { return real(kPi * v[1] / 2 * v[0]); }),
          calc(ExactCase{
                   "ConeBaseArea", 122, 2, cone, {{"13", "7"}}, QStringLiteral("Area of Base = "), nullptr})
              .near([](const R& v) { return real(kPi * v[1] * v[1] / 4); }),
          calc(ExactCase{"ConeSurfaceAreaWorking",
                         122,
                         2,
                         cone,
                         {{"13", "7"}},
                         QStringLiteral("Total Surface Area"),
                         nullptr})
              .near([](const R& v) { return real(kPi * v[1] * v[1] / 4 + kPi * v[1] / 2 * v[0]); }),
          calc(ExactCase{"SphereSurfaceAreaWorking",
                         123,
                         1,
                         each(1, 56, 1),
                         {{"12.5"}, {"50"}},
                         QStringLiteral("Surface Area = "),
                         nullptr})
              .near([](const R& v) { return real(kPi * v[0] * v[0]); }),
          calc(ExactCase{"CylinderVolumeEndArea",
                         129,
                         2,
                         draw,
                         {{"2.5", "4"}},
                         QStringLiteral("End Area = "),
                         nullptr})
              .near([](const R& v) { return real(kPi * v[0] * v[0]); }),
          calc(ExactCase{"CylinderVolumeWorking",
                         129,
                         2,
                         draw,
                         {{"2.5", "4"}},
                         QStringLiteral("Volume = "),
                         nullptr})
              .near([](const R& v) { return real(kPi * v[0] * v[0] * v[1]); }),
          calc(ExactCase{"PrismEndArea",
                         130,
                         2,
                         draw,
                         {{"5", "4"}, {"0.1", "0.3"}},
                         QStringLiteral("= "),
                         [](const V& v) { return some(v[0] * v[0] / Q::whole(2)); }}),
          calc(ExactCase{"PrismVolumeWorking",
                         130,
                         2,
                         draw,
                         {{"5", "4"}, {"0.1", "0.3"}},
                         QStringLiteral("Volume = "),
                         [](const V& v) { return some(v[0] * v[0] / Q::whole(2) * v[1]); }}),
          calc(ExactCase{"PyramidVolumeWorking",
                         131,
                         2,
                         draw,
                         {{"5", "10"}, {"0.1", "0.3"}},
                         QStringLiteral("× "),
                         [](const V& v) { return some(v[0] * v[0] * v[1] / Q::whole(3)); }}),
          calc(ExactCase{"ConeBaseAreaForVolume",
                         132,
                         2,
                         draw,
                         {{"2.5", "10"}},
                         QStringLiteral("base area = "),
                         nullptr})
              .near([](const R& v) { return real(kPi * v[0] * v[0]); }),
          calc(ExactCase{"ConeVolumeWorking", 132, 2, draw, {{"2.5", "10"}}, QStringLiteral("= "), nullptr})
              .near([](const R& v) { return real(kPi * v[0] * v[0] * v[1] / 3); }),
          calc(ExactCase{
                   "SphereVolumeWorking", 133, 1, draw, {{"75"}, {"0.3"}}, QStringLiteral("× "), nullptr})
              .near([](const R& v) { return real(4 * kPi * v[0] * v[0] * v[0] / 24); }),
      },
      random);
}

// Several pages here show a chain of figures, and a case is given for each link with the same draw
// and the same fixed rows. Formulas used by more than one case, such as weekly and credit, are
// named first, so that a part and the total containing it cannot drift apart.
TEST_F(ExactCalculationPages, GraphCurveAndFinancePages) {
  // The distance across comes first and is the divisor of the gradient; its range starts at 1, so
  // it is not zero.
  const Draw acrossAndUp = each(1, 100, 2);
  // A whole turn of angles, so the sine and cosine answers are tried with both signs and near
  // zero.
  const Draw amplitudeAndAngle = perInput({{{1, 100, 1}}, {{0, 360, 0}}});
  // Two points on a grid, typed as across, up, across, up. The values may be of either sign, and
  // two points may share the same across value, a case the slope formula handles separately.
  const Draw grid = each(-11, 12, 2);
  // From (5, -6) to (-3, 6) the vertical distance is 12 and the horizontal one 8, both without
  // sign, while the slope keeps its sign: 12 / -8 = -1.5. The second row has a slope of -0.1 / 0.2
  // = -0.5.
  const std::vector<std::vector<const char*>> gridEdges = {{"5", "-6", "-3", "6"},
                                                           {"0.1", "0.2", "0.3", "0.1"}};
  // Two amplitudes and the angle between them, in whole degrees. The range of the angle goes no
  // further than about a right angle, which the arctangent for the resultant's angle relies on.
  const Draw twoSines = perInput({{{1, 100, 0}}, {{1, 100, 0}}, {{0, 91, 0}}});
  // 3 and 4 at 90 degrees give a resultant of exactly 5, at an angle of 36.87 degrees. 5 and 10 at
  // 45 degrees give about 13.99 at 14.64 degrees.
  const std::vector<std::vector<const char*>> twoSinesEdges = {{"5", "10", "45"}, {"3", "4", "90"}};
  // Annual salary, monthly deductions, weekly hours and hourly rate, then overtime hours and
  // multiplier at the standard and at the higher rate.
  const Draw wages = perInput({{{5000, 90000, 2}},
                               {{1, 500, 2}},
                               {{1, 50, 1}},
                               {{1, 30, 2}},
                               {{0, 20, 0}},
                               {{1, 2, 1}},
                               {{0, 20, 0}},
                               {{2, 4, 0}}});
  // In the last row the lines are 374.625, 62.4375 and 52.4475. Rounded to the penny they are
  // 374.63, 62.44 and 52.45, which add to 489.52, while the unrounded sum is 489.51; that row
  // tells the two ways of adding apart. In the second row half an hour at 0.01 earns half a penny.
  const std::vector<std::vector<const char*>> wageEdges = {
      {"17500", "230.67", "37.5", "5.9", "7", "1.5", "5", "2"},
      {"10000.01", "0.01", "0.5", "0.01", "1", "1.5", "1", "2"},
      // Two overtime lines with a half penny or more past the penny: the total is the lines' sum.
      {"17500", "230.67", "37.5", "9.99", "5", "1.25", "3", "1.75"}};
  // Hours times hourly rate, left unrounded: 37.5 × 5.9 = 221.25. The total applies pence to it,
  // so rounding here would hide the exact value from the case that checks the line alone.
  const auto weekly = [](const V& v) { return v[2] * v[3]; };
  // The hours at v[4] are typed before their multiplier at v[5], and both act on the ordinary
  // hourly rate at v[3]: 1.5 × 7 × 5.9 = 61.95.
  const auto standard = [](const V& v) { return v[5] * v[4] * v[3]; };
  // Same shape as the standard rate, from the next pair of inputs: 2 × 5 × 5.9 = 59.
  const auto higher = [](const V& v) { return v[7] * v[6] * v[3]; };
  // Cash price, deposit as a percentage, monthly repayment and number of repayments. The last is
  // drawn whole, as it counts payments.
  const Draw hirePurchase = perInput({{{100, 5000, 2}}, {{1, 50, 2}}, {{10, 500, 2}}, {{1, 48, 0}}});
  // The deposit is 1475 × 12.5 / 100 = 184.375 and the repayments are 86.33 × 24 = 2071.92, so the
  // credit price is 2256.295 and the saving for cash 781.295. Three of these four end on half a
  // penny.
  const std::vector<std::vector<const char*>> hireEdges = {{"1475", "12.5", "86.33", "24"}};
  // The deposit goes in exact and not rounded to the penny, unlike the lines of the weekly wage:
  // 184.375 + 2071.92 = 2256.295. The saving is this figure less the cash price.
  const auto credit = [](const V& v) { return v[0] * v[1] / Q::whole(100) + v[2] * v[3]; };
  // Five inputs are typed because the page takes them, but the two answers checked here use only
  // the first two: twelve times the monthly pay, and that less the allowance.
  const Draw tax =
      perInput({{{500, 5000, 2}}, {{1000, 8000, 2}}, {{1, 40, 1}}, {{5000, 40000, 2}}, {{20, 60, 1}}});
  // The first row gives 1200 × 12 = 14400 and then 14400 - 4768 = 9632. The second carries pence
  // through both steps: 12000.12, then 7232.12.
  const std::vector<std::vector<const char*>> taxEdges = {{"1200", "4768", "23", "9200", "40"},
                                                          {"1000.01", "4768", "22.5", "9200", "40.5"}};
  // A sum, a yearly percentage and a number of years. Here the years are a plain factor and not a
  // power, so the formula would hold for part years too.
  const Draw simple = perInput({{{100, 50000, 2}}, {{1, 15, 2}}, {{1, 25, 0}}});
  // 15000 at 4.5 for 8 years earns 5400, a total of 20400. The second row earns 0.0001, too little
  // to show at two decimals, so its total should still read as the 0.1 put in.
  const std::vector<std::vector<const char*>> simpleEdges = {{"15000", "4.5", "8"}, {"0.1", "0.1", "1"}};
  // On node 204 the gradient and the angle follow the same text, so the angle skips one: 20 across
  // and 15 down give -0.75 and then -36.87 degrees. The sine, cosine and tangent amplitudes pass
  // over two earlier figures to reach the result. The total weekly wage adds lines already rounded
  // to the penny, while the other totals, such as the one with VAT, are worked from unrounded
  // parts: 125.3 + 21.9275 = 147.2275.
  checkWithFourRandomRuns(
      {
          calc(ExactCase{"JourneySpeedWorking",
                         201,
                         4,
                         [](std::mt19937& r, int k) {
                           // The first two inputs are times and the last two distances, so the
                           // index decides both the range and the number of decimals. Neither pair
                           // is ordered; the formula takes magnitudes.
                           return k < 2 ? decimalIn(r, 900, 1700, 1) : decimalIn(r, 0, 240, 2);
                         },
                         {{"1300", "1400", "125", "163"}, {"1300", "1330", "12.5", "100"}},
                         QStringLiteral("= "),
                         [](const V& v) {
                           // Times are hours x 100; equal times count as a sixtieth of an hour.
                           const Q hours =
                               (v[1] - v[0]).n == 0 ? Q::of(1, 60) : magnitude(v[1] - v[0]) / Q::whole(100);
                           // Exact and without sign, whichever way the journey runs. From 1300 to
                           // 1400 and 125 to 163 it is 38 in one hour. 1330 counts as 13.3 hours
                           // and not as half past one, so from 1300 it is 0.3 of an hour, and 87.5
                           // / 0.3 = 291.67. The sixtieth for equal times, set above, keeps this
                           // division from being by zero.
                           return some(magnitude(v[3] - v[2]) / hours);
                         }}),
          calc(ExactCase{"PositiveGradientWorking",
                         203,
                         2,
                         acrossAndUp,
                         {{"20", "15"}, {"0.5", "1"}},
                         QStringLiteral("= "),
                         [](const V& v) { return some(v[1] / v[0]); }}),
          calc(ExactCase{"ElevationAngleWorking",
                         203,
                         2,
                         acrossAndUp,
                         {{"20", "15"}, {"10", "10"}},
                         QStringLiteral(") = "),
                         nullptr})
              .near([](const R& v) { return real(degreesOf(std::atan(v[1] / v[0]))); }),
          calc(ExactCase{"NegativeGradientWorking",
                         204,
                         2,
                         acrossAndUp,
                         {{"20", "15"}, {"99.99", "150"}},
                         QStringLiteral(") = "),
                         [](const V& v) { return some(-v[1] / v[0]); }}),
          calc(ExactCase{"DepressionAngleWorking",
                         204,
                         2,
                         acrossAndUp,
                         {{"20", "15"}},
                         QStringLiteral(") = "),
                         nullptr})
              .near([](const R& v) { return real(-degreesOf(std::atan(v[1] / v[0]))); })
              .skipping(1),
          calc(ExactCase{"VerticalDistance", 206, 4, grid, gridEdges, QStringLiteral("Vertical distance"),
                         [](const V& v) { return some(magnitude(v[3] - v[1])); }}),
          calc(ExactCase{"HorizontalDistance", 206, 4, grid, gridEdges, QStringLiteral("Horizontal distance"),
                         [](const V& v) { return some(magnitude(v[2] - v[0])); }}),
          calc(ExactCase{"SlopeWorking", 206, 4, grid, gridEdges, QStringLiteral("= "),
                         [](const V& v) {
                           // A vertical line is taken one unit across.
                           return some((v[2] - v[0]).n == 0 ? v[3] - v[1] : (v[3] - v[1]) / (v[2] - v[0]));
                         }}),
          calc(ExactCase{"SineAmplitudeWorking",
                         210,
                         2,
                         amplitudeAndAngle,
                         {{"75", "45"}, {"15", "180"}},
                         QStringLiteral("= "),
                         nullptr})
              .skipping(2)
              .near([](const R& v) { return real(v[0] * sinDegrees(v[1])); }),
          calc(ExactCase{"InstantaneousAmplitudeA", 211, 3, twoSines, twoSinesEdges,
                         QStringLiteral("Instantaneous Amplitude a"), nullptr})
              .near([](const R& v) { return real(v[0] * sinDegrees(v[2])); }),
          calc(ExactCase{"InstantaneousAmplitudeB", 211, 3, twoSines, twoSinesEdges,
                         QStringLiteral("Instantaneous Amplitude b"), nullptr})
              .near([](const R& v) { return real(v[0] * cosDegrees(v[2]) + v[1]); }),
          calc(ExactCase{"ResultantAmplitudeWorking", 211, 3, twoSines, twoSinesEdges, QStringLiteral("= "),
                         nullptr})
              .near([](const R& v) {
                // The cosine rule with a plus sign, because the angle is the one between the two
                // amplitudes and not the inner angle of the triangle they form. At 90 degrees the
                // last term drops out: 9 + 16 = 25, root 5.
                return real(std::sqrt(v[0] * v[0] + v[1] * v[1] + 2 * v[0] * v[1] * cosDegrees(v[2])));
              }),
          calc(ExactCase{"ResultantAngle", 211, 3, twoSines, twoSinesEdges, QStringLiteral(") = "), nullptr})
              .near([](const R& v) {
                // The same two parts as the instantaneous amplitudes a and b, divided: 3 / 4 at 90
                // degrees gives 36.87. A one-argument arctangent gives the right direction only
                // while the divisor is positive, so a row with an angle well past 90 degrees,
                // where the divisor can turn negative, would need atan2 here.
                return real(degreesOf(std::atan(v[0] * sinDegrees(v[2]) / (v[0] * cosDegrees(v[2]) + v[1]))));
              }),
          calc(ExactCase{"CosineAmplitudeWorking",
                         212,
                         2,
                         amplitudeAndAngle,
                         {{"75", "45"}, {"75", "90"}},
                         QStringLiteral("= "),
                         nullptr})
              .skipping(2)
              .near([](const R& v) { return real(v[0] * cosDegrees(v[1])); }),
          calc(ExactCase{"TangentAmplitudeWorking",
                         213,
                         1,
                         each(0, 60, 0),
                         {{"45"}, {"30"}, {"0"}},
                         QStringLiteral("= "),
                         nullptr})
              .skipping(2)
              .near([](const R& v) { return real(10 * tanDegrees(v[0])); }),
          // The working multiplies by pi/180 (or 180/pi), not by a rounded 57.3.
          calc(ExactCase{"DegreesToRadiansWorking",
                         214,
                         1,
                         each(0, 360, 0),
                         {{"45"}, {"180"}},
                         QStringLiteral("= "),
                         nullptr})
              .near([](const R& v) { return real(v[0] * kPi / 180); }),
          calc(ExactCase{"RadiansToDegreesWorking",
                         215,
                         1,
                         each(0, 6, 2),
                         {{"2.3"}, {"1"}},
                         QStringLiteral("= "),
                         nullptr})
              .near([](const R& v) { return real(v[0] * 180 / kPi); }),
          calc(ExactCase{"GrossMonthlyIncome", 217, 8, wages, wageEdges, QStringLiteral("= "),
                         [](const V& v) { return some(v[0] / Q::whole(12)); }}),
          calc(ExactCase{"NetMonthlyIncomeWorking", 217, 8, wages, wageEdges,
                         QStringLiteral("Nett monthly income"),
                         [](const V& v) { return some(v[0] / Q::whole(12) - v[1]); }}),
          calc(ExactCase{"WeeklyWage", 217, 8, wages, wageEdges, QStringLiteral("Normal weekly wage"),
                         [=](const V& v) { return some(weekly(v)); }}),
          calc(ExactCase{"OvertimeAtStandardRate", 217, 8, wages, wageEdges,
                         QStringLiteral("Overtime pay at standard rate"),
                         [=](const V& v) { return some(standard(v)); }}),
          calc(ExactCase{"OvertimeAtHigherRate", 217, 8, wages, wageEdges,
                         QStringLiteral("Overtime pay at higher rate"),
                         [=](const V& v) { return some(higher(v)); }}),
          calc(ExactCase{
              "TotalWeeklyWage", 217, 8, wages, wageEdges, QStringLiteral("Total wage for week"),
              [=](const V& v) { return some(pence(weekly(v)) + pence(standard(v)) + pence(higher(v))); }}),
          calc(ExactCase{"VatAmount",
                         218,
                         2,
                         perInput({{{1, 5000, 2}}, {{1, 30, 2}}}),
                         {{"125.3", "17.5"}, {"0.1", "17.5"}},
                         QStringLiteral("× "),
                         [](const V& v) { return some(v[0] * v[1] / Q::whole(100)); }}),
          calc(ExactCase{"VatTotalWorking",
                         218,
                         2,
                         perInput({{{1, 5000, 2}}, {{1, 30, 2}}}),
                         {{"125.3", "17.5"}, {"0.1", "17.5"}},
                         QStringLiteral("Total cost"),
                         [](const V& v) { return some(v[0] + v[0] * v[1] / Q::whole(100)); }}),
          calc(ExactCase{"Deposit", 219, 4, hirePurchase, hireEdges, QStringLiteral("× "),
                         [](const V& v) { return some(v[0] * v[1] / Q::whole(100)); }}),
          calc(ExactCase{"TotalOfRepayments", 219, 4, hirePurchase, hireEdges,
                         QStringLiteral("Total of repayments"),
                         [](const V& v) { return some(v[2] * v[3]); }}),
          calc(ExactCase{"CreditPriceWorking", 219, 4, hirePurchase, hireEdges,
                         QStringLiteral("Credit price"), [=](const V& v) { return some(credit(v)); }}),
          calc(ExactCase{"SavingForCash", 219, 4, hirePurchase, hireEdges, QStringLiteral("Saving for cash"),
                         [=](const V& v) { return some(credit(v) - v[0]); }}),
          calc(ExactCase{"SimpleInterestAmount", 220, 3, simple, simpleEdges, QStringLiteral("= "),
                         [](const V& v) { return some(v[0] * v[1] * v[2] / Q::whole(100)); }}),
          calc(ExactCase{"SimpleInterestTotalWorking", 220, 3, simple, simpleEdges,
                         QStringLiteral("End of year"),
                         [](const V& v) { return some(v[0] + v[0] * v[1] * v[2] / Q::whole(100)); }}),
          calc(ExactCase{"ForeignCurrencyWorking",
                         221,
                         2,
                         perInput({{{1, 5000, 2}}, {{0, 3, 2}}}),
                         {{"250", "1.6"}},
                         QStringLiteral("US Dollars"),
                         [](const V& v) { return some(v[0] * v[1]); }}),
          calc(ExactCase{"AnnualIncome", 222, 5, tax, taxEdges, QStringLiteral("Annual income"),
                         [](const V& v) { return some(v[0] * Q::whole(12)); }}),
          calc(ExactCase{"TaxableIncome", 222, 5, tax, taxEdges, QStringLiteral("Taxable income"),
                         [](const V& v) { return some(v[0] * Q::whole(12) - v[1]); }}),
      },
      random);

  // Sums of money on a rounding boundary (2.675, 1000.005, 109.675) go to the cent above, as
  // the notes teach; worked in single precision they come out a cent below.
  std::vector<ExactCase> boundaries = {
      calc(ExactCase{"VatOnAHalf",
                     218,
                     2,
                     nullptr,
                     {{"10.7", "25"}},
                     QStringLiteral("× "),
                     [](const V& v) { return some(v[0] * v[1] / Q::whole(100)); }}),
      calc(ExactCase{"SimpleInterestOnAHalf",
                     220,
                     3,
                     nullptr,
                     {{"107", "2.5", "1"}},
                     QStringLiteral("= "),
                     [](const V& v) { return some(v[0] * v[1] * v[2] / Q::whole(100)); }}),
      calc(ExactCase{"SimpleInterestTotalOnAHalf",
                     220,
                     3,
                     nullptr,
                     {{"107", "2.5", "1"}},
                     QStringLiteral("End of year"),
                     [](const V& v) { return some(v[0] + v[0] * v[1] * v[2] / Q::whole(100)); }}),
      calc(ExactCase{"ForeignCurrencyOnAHalf",
                     221,
                     2,
                     nullptr,
                     {{"1.07", "2.5"}},
                     QStringLiteral("US Dollars"),
                     [](const V& v) { return some(v[0] * v[1]); }}),
      calc(ExactCase{"GrossMonthlyIncomeOnAHalf",
                     217,
                     1,
                     nullptr,
                     {{"12000.06"}},
                     QStringLiteral("= "),
                     [](const V& v) { return some(v[0] / Q::whole(12)); }}),
  };
  // Taken by reference, so that the settings reach the cases held in the vector; with a copy the
  // check after the loop would see them unchanged.
  for (ExactCase& b : boundaries) {
    // With a half allowed to go either way, 2.67 would pass for the exact 2.675 and these rows
    // would prove nothing.
    b.halves = Halves::AwayFromZero;
    // Required here, not merely convenient: these cases were given nullptr as their draw, so there
    // is nothing to make a random row from.
    b.runs = 0;
  }
  // The exact values are 10.7 × 25 / 100 = 2.675, 107 × 2.5 / 100 = 2.675 and with the sum
  // 109.675, 1.07 × 2.5 = 2.675, and 12000.06 / 12 = 1000.005. Only the salary is typed on node
  // 217, as the gross monthly income depends on nothing else.
  checkExactCases(boundaries, random);
}

// A working multiplies centimetres: its result is written in centimetres, and where the page shows
// it in metres, the metres after it ("4 × 3.142 × 49999.50² = 3141529.82m²" stated the cm figures'
// product in square metres). Every "a cm = b m" says the same length or area, and "a cm ≈ b m" the
// same rounded.
TEST_F(ExactCalculationPages, AWorkingInCentimetresStatesItsResultInCentimetres) {
  // One page to run, what to type into it and one line it must show. These expected lines are
  // literal text and not worked by formula, so that wording, units and the choice of "=" or "≈"
  // are checked as well as the figures.
  struct Case {
    // Goes into the trace of each failure, as all the pages run inside this one test.
    const char* name;
    // The page's number, handed to the probe as --node; the same numbers are used in the cases
    // above.
    int node;
    // Texts for inputs 0, 1 and so on, in order. The list may be shorter than the page's inputs:
    // the chord page gets only its radius, and the quadrilateral nothing at all, so their expected
    // lines also depend on the values those pages start with.
    std::vector<const char*> typed;
    QString line;  // how a line of the calculation page ends
  };
  // Lengths of 1250 and 99999 make the results large enough for the page to add metres. "=" stands
  // before a figure that is exact, as in 625cm = 6.25m, and "≈" before a rounded one:
  // 9999800001cm² is 999980.0001m², written ≈ 999980m².
  const Case cases[] = {
      {"SphereSurfaceArea",
       123,
       {"99999"},
       QStringLiteral("Surface Area = 4 × π × 49999.50² ≈ 31415298220.51cm² ≈ 3141529.82m²")},
      {"CylinderSurfaceArea",
       119,
       {"2.5", "99999"},
       QStringLiteral(
           "Total surface area = 2 × π × 2.50 × 99999 + (π × 2.50² × 2) ≈ 1570819.89cm² ≈ 157.08m²")},
      {"PyramidNet",
       120,
       {"99999", "99999"},
       QStringLiteral("Area base = 99999 × 99999 = 9999800001cm² ≈ 999980m²")},
      {"AdjacentUsingCos", 53, {"1250", "12.5"}, QStringLiteral("Cos (12.50) × 1250 ≈ 1220.37cm ≈ 12.20m")},
      {"OppositeUsingSin", 52, {"1250", "12.5"}, QStringLiteral("Sin (12.50) × 1250 ≈ 270.55cm ≈ 2.71m")},
      {"RadiusOfACircle", 101, {"1250"}, QStringLiteral("= 625cm = 6.25m")},
      {"CircleArea", 102, {"1250"}, QStringLiteral("≈ 4908738.52cm² ≈ 490.87m²")},
      {"ChordOfACircle", 103, {"1250"}, QStringLiteral(") × 1250 × 2 ≈ 751.76cm ≈ 7.52m")},
      {"CyclicQuadrilateral", 113, {}, QStringLiteral(") × 100 × 2 ≈ 114.72cm ≈ 1.15m")},
      {"CombiningSineCurves", 211, {"99", "99"}, QStringLiteral("≈ 182.93cm ≈ 1.83m")},
      {"TangentProperties", 55, {"1250"}, QStringLiteral("= 2500cm = 25m")},
  };
  // Captures the centimetre figure, its ² if any, the metre figure, a k for kilometres, and the ²
  // after the metres. Both figures must stand side by side with one "=" or "≈" between them, so
  // the earlier factors of a working do not match.
  const QRegularExpression pair(QStringLiteral("([0-9.]+)cm(²?) [=≈] ([0-9.]+)(k?)m(²?)"));
  // Matches a row that ends in metres or kilometres. The unit must follow a digit directly, which
  // keeps centimetres out: in "625cm" a c stands between the digit and the m, while "6.25m"
  // matches.
  const QRegularExpression metresEnd(QStringLiteral("[0-9]k?m²?$"));
  // Each page is run once and its text is then checked three ways: the expected line is there, no
  // row ends in metres without centimetres, and every pair of figures agrees.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Asks for the calculation page and not the page itself, as the workings are written there.
    QStringList arguments = {QStringLiteral("--node"), QString::number(c.node), QStringLiteral("--page"),
                             QStringLiteral("calc")};
    // Each input becomes two arguments, the flag and then index=text, for example --type and
    // 0=1250.
    for (std::size_t k = 0; k < c.typed.size(); ++k)
      arguments << QStringLiteral("--type")
                << QString::number(k) + QLatin1Char('=') + QLatin1String(c.typed[k]);
    // Carries back the exit code, the output and the error text; the first two are used by the
    // checks and the third explains a failed run.
    const ProbeRun run = runPageProbe(arguments);
    // An ASSERT and not an EXPECT: the output of a failed run would only add misleading failures
    // below. It leaves the whole test, so the pages after this one are not tried.
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    // The page's lines, a row carried on at its " = " or " ≈ " joined to the row before.
    QStringList texts;
    // The probe's output is read line by line, with tab-separated fields; what a row of the page
    // says is in the seventh.
    for (const QString& line : run.out.split(QLatin1Char('\n'))) {
      const QStringList fields = line.split(QLatin1Char('\t'));
      // The length is tested first because fields[6] is read below. That also drops the empty
      // piece left by split after a final line break. Lines of another kind than "text" are passed
      // over.
      if (fields.size() < 7 || fields[0] != QLatin1String("text")) continue;
      // Without this joining, a result written on a row of its own would lose the working it
      // belongs to: the expected endings, which run across the break, would not be found, and a
      // row holding only "≈ 12.20m" would seem to lack its centimetres. The last row is trimmed so
      // that a single space is left at the join. The isEmpty test keeps last() from being called
      // on an empty list, so a first row starting with "= " is simply stored.
      if ((fields[6].startsWith(QStringLiteral("= ")) || fields[6].startsWith(QStringLiteral("≈ "))) &&
          !texts.isEmpty())
        texts.last() = texts.last().trimmed() + QLatin1Char(' ') + fields[6];
      else
        texts << fields[6];
    }
    if (!c.line.isEmpty()) {
      // Only the end of a row has to agree, so an expected text may leave out how the row begins,
      // as "= 625cm = 6.25m" does. On failure the joined rows are printed, which shows what the
      // page said instead.
      EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const QString& t) {
        return t.endsWith(c.line);
      })) << texts.join(QLatin1Char('\n')).toStdString();
    }
    // Counted because the loop below passes silently when nothing matches; the check at the end
    // turns a page without a single pair into a failure.
    int pairs = 0;
    for (const QString& text : texts) {
      // No figure ends a working in metres without the centimetres it was worked in.
      if (text.contains(metresEnd)) {
        // Looks anywhere in the joined row, so the centimetres may stand earlier in the working
        // and need not be next to the metres; the pairs below are stricter.
        EXPECT_TRUE(text.contains(QStringLiteral("cm"))) << text.toStdString();
      }
      // A row can hold more than one pair, so all matches in it are gone through and not just the
      // first.
      for (auto m = pair.globalMatch(text); m.hasNext();) {
        const QRegularExpressionMatch p = m.next();
        ++pairs;
        // The power of ten that divides the centimetre figure: 2 for metres, 5 for kilometres and
        // 4 for square metres. So 1220.37cm is divided by 100 to 12.2037, and 4908738.52cm² by
        // 10000 to 490.873852.
        const int power = p.captured(2).isEmpty() ? (p.captured(4).isEmpty() ? 2 : 5) : 4;
        // Holds the metre figure as printed, its value together with its number of decimals, since
        // roundsTo has to know how finely the page rounded.
        Shown metres;
        // The second argument receives the count of decimals in the text. It cannot be had from
        // the value alone: "12.20" and "12.2" are equal, but only the first claims two decimals.
        metres.value = decimalOf(p.captured(3), &metres.places);
        // Halves may go either way because the centimetre figure may itself be rounded. 100.50cm
        // divides to 1.005, but the length behind it may lie a little above or below, so both 1.00
        // and 1.01 are fair. Away from a half there is one answer: 270.55cm is 2.7055 and must
        // show as 2.71.
        EXPECT_TRUE(roundsTo(metres, decimalOf(p.captured(1)) / Q::tenTo(power), Halves::EitherWay))
            << text.toStdString();
      }
    }
    // Guards the checks above against passing on nothing, for instance if the page's wording
    // changed so that the pattern no longer matched.
    EXPECT_GT(pairs, 0) << texts.join(QLatin1Char('\n')).toStdString();
  }
}

}  // namespace
