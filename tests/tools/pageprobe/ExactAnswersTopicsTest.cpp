// Final answers of the measure, percentage, finance, power and curve pages, typed through the
// page probe and checked against the answer worked exactly (or, where pi, a sine or a root makes
// it irrational, in long double) from the typed decimals.
#include "ExactPageRows.h"

namespace {

using namespace exactanswers;

// The division drops any fraction, so this suits only inputs that are typed whole. Here those are
// a number of years and a power of ten, drawn with 0 places; -6 stays -6, but 2.5 years would
// count as 2.
int wholeOf(const Q& q) { return static_cast<int>(q.n / q.d); }

// A money table worked in pence, as a statement's rows are: each year's change rounded to the
// penny and added to (sign 1) or taken from (sign -1) the year's amount as written.
Q inPenceYearByYear(const V& v, int sign) {
  // v holds the opening amount, the yearly rate in percent and the number of years, in the order
  // the CompoundInterest, Depreciation and Appreciation rows type them. The opening amount is
  // taken as typed, without rounding.
  Q amount = v[0];
  // Rounding has to happen inside the loop, because the next year's change is worked on the
  // rounded amount. 2000 at 12.5 percent becomes 2250, then 2531.25; the third change, 316.40625,
  // is written as 316.41, so the fourth year starts from 2847.66 and not 2847.65625. Rounding once
  // at the end could differ by pennies. With no years the amount comes back unchanged.
  for (int k = 0; k < wholeOf(v[2]); ++k)
    amount = amount + Q::whole(sign) * pence(v[1] / Q::whole(100) * amount);
  // This is the closing amount, not the total change. Appreciation takes the opening amount from
  // it and Depreciation takes it from the opening amount, so both totals come out positive or
  // zero. With 0.1 at 0.1 percent for one year the change rounds to no pence, and the appreciation
  // is 0.
  return amount;
}

// The empty class gives these tests their own suite name on top of the shared base. GoogleTest
// builds a new fixture object for each test, so nothing held in that object carries over from one
// test to the next.
class ExactTopicAnswers : public ExactPagesTest {};

// The answers here are all fractions, so no row needs a tolerance for pi or a root. An endless
// decimal stays exact until it is compared: 53 degrees gives 21 × 5 / 9 = 35 / 3, and 1 over 6
// stays a sixth. Powers of ten are exact as well, so 9.95 with -6 is 0.00000995 with no binary
// error.
TEST_F(ExactTopicAnswers, NumbersAndBinaryPages) {
  // A draw made with each uses one range for all the inputs of a row, while perInput lists one
  // range for each input in typing order. A range is its low end, its high end and the decimal
  // places. Inputs that count something, such as the terms of a sequence or a power of ten, get 0
  // places. When a row's inputs change, its count, ranges, edge rows and indexes into v must
  // change together.
  checkWithFourRandomRuns(
      {
          ExactCase{"DirectedNumbers",
                    12,
                    2,
                    each(-99, 99, 2),
                    {{"0.3", "0.1"}, {"-63.2", "51.72"}},
                    QStringLiteral("Answer = "),
                    [](const V& v) { return some(v[0] - v[1]); }}
              .skipping(1),
          ExactCase{"SequenceSum",
                    13,
                    3,
                    perInput({{{-99, 99, 0}}, {{-20, 20, 0}}, {{2, 10, 0}}}),
                    {{"-7", "3", "5"}},
                    QStringLiteral("Sum of the terms = "),
                    [](const V& v) {
                      // The third input is the number of terms, after the first term and the
                      // common difference.
                      const Q n = v[2];
                      // Sum of an arithmetic sequence from its first term and difference. For -7,
                      // 3 and 5 it is 5 × (-14 + 4 × 3) / 2 = -5, which matches -7 - 4 - 1 + 2 +
                      // 5.
                      return some(n * (Q::whole(2) * v[0] + (n - Q::whole(1)) * v[1]) / Q::whole(2));
                    }},
          ExactCase{"TemperatureToCelsius",
                    14,
                    1,
                    each(-40, 213, 2),
                    {{"53"}, {"-40.25"}, {"212"}, {"32.01"}},
                    QStringLiteral("= "),
                    [](const V& v) { return some((v[0] - Q::whole(32)) * Q::of(5, 9)); }},
          ExactCase{"OrdinaryToStandard",
                    22,
                    1,
                    [](std::mt19937& r, int) { return decimalIn(r, 0, 1000, 4); },
                    {{"129.85"}, {"0.002356"}, {"46256.25"}},
                    QStringLiteral("Standard Form. "),
                    [](const V& v) -> std::optional<Q> {
                      // Zero has no leading digit, so no power of ten brings it between 1 and 10.
                      // The range starts at 0, so a draw can reach this case, and the test has to
                      // come before leadingPower is asked for a power.
                      if (v[0].n == 0) return std::nullopt;
                      // Only the number in front of the power of ten is the expected value: 129.85
                      // has leading power 2 and gives 1.2985, and 0.002356 has -3 and gives 2.356.
                      return v[0] / Q::tenTo(leadingPower(v[0]));
                    }}
              .answerAfter(QStringLiteral("Standard Form. ")),
          ExactCase{"FractionAsRecurringDecimal",
                    24,
                    2,
                    each(1, 100, 0),
                    {{"5", "7"}, {"1", "6"}, {"1", "3"}},
                    QStringLiteral("= "),
                    [](const V& v) { return some(v[0] / v[1]); }},
          ExactCase{"ExponentToOrdinary",
                    20,
                    1,
                    [](std::mt19937& r, int) {
                      // Number and exponent are joined into one typed text, which is why the row
                      // has a single input. The value read from that text already includes the
                      // exponent, so the answer function returns it unchanged: 123E-2 is 1.23 and
                      // 55E-4 is 0.0055.
                      return decimalIn(r, 1, 1000, 0) + QLatin1Char('E') + decimalIn(r, -6, 7, 0);
                    },
                    {{"123E-2"}, {"55E-4"}},
                    QStringLiteral("Ordinary = "),
                    [](const V& v) { return some(v[0]); }},
          ExactCase{"DecimalToPercentage",
                    66,
                    1,
                    each(0, 100, 4),
                    {{"14.0625"}, {"0.001"}},
                    QStringLiteral("=  "),
                    [](const V& v) { return some(v[0] * Q::whole(100)); }},
          ExactCase{"PercentageToDecimal",
                    67,
                    1,
                    each(0, 100, 2),
                    {{"14.06"}, {"0.01"}},
                    QStringLiteral("=  "),
                    [](const V& v) { return some(v[0] / Q::whole(100)); }}
              .skipping(1),
          ExactCase{"FloatingPointOrdinary",
                    253,
                    2,
                    perInput({{{1, 1000, 2}}, {{0, 10, 0}}}),
                    {{"233.68", "9"}, {"0.01", "0"}},
                    QStringLiteral("Ordinary form = "),
                    [](const V& v) { return some(v[0] * Q::tenTo(wholeOf(v[1]))); }},
          ExactCase{
              "StandardToOrdinary",
              21,
              2,
              // The page takes a base with a decimal point, below 10.
              [](std::mt19937& r, int k) { return k == 0 ? withPoint(r, 1, 9, 3) : decimalIn(r, -6, 7, 0); },
              {{"2.123456", "3"}, {"9.95", "-6"}, {"1.1", "6"}},
              QStringLiteral("Ordinary form = "),
              [](const V& v) { return some(v[0] * Q::tenTo(wholeOf(v[1]))); }},
      },
      random);
}

// Density, Mass and Volume are three forms of one relation, and the order of the inputs decides
// which is divided by which. Density is the first input over the second, 70 / 35 = 2; Mass is
// their product, 15.36 × 12.5 = 192; Volume again divides the first by the second.
TEST_F(ExactTopicAnswers, CompoundMeasuresAndRootsPages) {
  // The lower end of 1 keeps zero out of the second input, which Density and Volume divide by.
  const Draw draw = each(1, 100, 2);
  // The last two rows return the number under the root and name the root with rootOf, since the
  // root is mostly irrational and could not be returned as an exact fraction. For 5, 2.3 and 9.4
  // the function gives 108.1, whose square root is about 10.397; for 64 with rootOf(3) the side is
  // 4. Returning the root itself from these functions would have it rooted twice.
  checkWithFourRandomRuns(
      {
          ExactCase{"Density",
                    31,
                    2,
                    draw,
                    {{"70", "35"}, {"1", "3"}},
                    QStringLiteral("= "),
                    [](const V& v) { return some(v[0] / v[1]); }},
          ExactCase{"Mass",
                    32,
                    2,
                    draw,
                    {{"15.36", "12.5"}, {"0.1", "0.3"}},
                    QStringLiteral("M = D × V = "),
                    [](const V& v) { return some(v[0] * v[1]); }},
          ExactCase{"Volume",
                    33,
                    2,
                    draw,
                    {{"19.55", "23.36"}},
                    QStringLiteral("= "),
                    [](const V& v) { return some(v[0] / v[1]); }},
          ExactCase{"SquareRootOfProduct",
                    39,
                    3,
                    each(1, 50, 2),
                    {{"5", "2.3", "9.4"}, {"2", "0.5", "1"}},
                    QStringLiteral("= "),
                    [](const V& v) { return some(v[0] * v[1] * v[2]); }}
              .rootOf(2),
          ExactCase{"CubeRoot",
                    40,
                    1,
                    each(1, 1000, 2),
                    {{"2.54"}, {"64"}, {"0.5"}},
                    QStringLiteral("Side = "),
                    [](const V& v) { return some(v[0]); }}
              .rootOf(3),
      },
      random);
}

// The money rows differ in where they round, and that decides the last penny. The interest tables
// round each year and IncomeTax rounds each band, while Vat, HirePurchase, SimpleInterest and
// NetMonthlyIncome stay exact to the end. Vat on 125.3 at 17.5 percent is 147.2275, and the hire
// purchase example is 184.375 + 2071.92 = 2256.295. Adding a pence call to one of these would
// round twice.
TEST_F(ExactTopicAnswers, ArithmeticPages) {
  // Percentages are typed as percentages, so the functions divide by 100 themselves. A decrease
  // needs no branch in PercentageChange, as the typed minus carries through: 84 with -25 gives 84
  // - 21 = 63. Where an input is a divisor its range starts at 1, so a draw does not divide by
  // zero.
  checkWithFourRandomRuns(
      {
          ExactCase{"MeasurementAsPercentage",
                    68,
                    2,
                    each(1, 100, 2),
                    {{"12.56", "13"}, {"1", "3"}},
                    QStringLiteral("Means measure 1. is "),
                    [](const V& v) { return some(v[0] / v[1] * Q::whole(100)); }}
              .answerAfter(QStringLiteral(" is ")),
          ExactCase{"PercentageChange",
                    69,
                    2,
                    perInput({{{1, 500, 2}}, {{0, 100, 2}}}),
                    {{"24.69", "16.5"}, {"0.1", "0.2"}, {"84", "-25"}},  // a decrease typed with its minus
                    QStringLiteral("=  "),
                    [](const V& v) { return some(v[0] + v[1] / Q::whole(100) * v[0]); }}
              .skipping(1),
          ExactCase{"CompoundInterest",
                    71,
                    3,
                    perInput({{{100, 5000, 2}}, {{1, 15, 2}}, {{1, 9, 0}}}),
                    {{"1000", "5.5", "5"}, {"2000", "12.5", "8"}},
                    QStringLiteral("Principal plus interest end year"),
                    [](const V& v) { return some(inPenceYearByYear(v, 1)); }}
              .answerAfter(QStringLiteral("£")),
          ExactCase{"Depreciation",
                    73,
                    3,
                    perInput({{{100, 5000, 2}}, {{1, 15, 2}}, {{1, 9, 0}}}),
                    {{"1000", "5.5", "5"}},
                    QStringLiteral("Total Depreciation"),
                    [](const V& v) { return some(v[0] - inPenceYearByYear(v, -1)); }},
          ExactCase{"Appreciation",
                    72,
                    3,
                    perInput({{{100, 5000, 2}}, {{1, 15, 2}}, {{1, 9, 0}}}),
                    {{"1000", "5.5", "5"}, {"0.1", "0.1", "1"}},
                    QStringLiteral("Total Appreciation"),
                    [](const V& v) { return some(inPenceYearByYear(v, 1) - v[0]); }},
          ExactCase{"RatioWhole",
                    76,
                    3,
                    each(1, 1000, 0),
                    {{"25", "12", "5"}, {"1", "1", "1"}},
                    QStringLiteral("a + b + c = "),
                    [](const V& v) { return some(v[0] + v[1] + v[2]); }},
          // The lower rate taxes the taxable income up to the band, the higher rate the rest.
          ExactCase{
              "IncomeTax",
              222,
              5,
              perInput(
                  {{{500, 5000, 2}}, {{1000, 8000, 2}}, {{1, 40, 1}}, {{5000, 40000, 2}}, {{20, 60, 1}}}),
              {{"1200", "4768", "23", "9200", "40"}, {"1000.01", "4768", "22.5", "9200", "40.5"}},
              QStringLiteral("Tax payable per annum"),
              [](const V& v) {
                // The inputs are monthly pay, the yearly allowance, the lower rate, the width of
                // the lower band and the higher rate.
                const Q zero = Q::whole(0);
                // Pay is monthly but the allowance is yearly, hence the 12. 1200 a month with 4768
                // allowed leaves 14400 - 4768 = 9632. The ranges also allow a negative result: 500
                // a month against 8000 gives -2000.
                const Q taxable = v[0] * Q::whole(12) - v[1];
                // The lower rate applies to no more than the band, so 9632 is cut to 9200, while
                // 7232.12 would pass whole.
                Q lower = taxable < v[3] ? taxable : v[3];
                // When the allowance exceeds the pay, the lower part is negative here, and without
                // this step the expected tax would be below zero.
                if (lower < zero) lower = zero;
                // What lies above the band, 9632 - 9200 = 432 in the first example. The two parts
                // add up to the taxable income whenever that is not negative, so nothing is taxed
                // twice.
                Q higher = taxable - v[3];
                // Income inside the band leaves this negative, and it would otherwise reduce the
                // tax on the lower part. In the first example the tax is 2116 + 172.80 = 2288.80;
                // in the second the higher part becomes 0 and 1627.227 rounds to 1627.23.
                if (higher < zero) higher = zero;
                // Each band's tax in pence, the tax payable their sum.
                return some(pence(lower / Q::whole(100) * v[2]) + pence(higher / Q::whole(100) * v[4]));
              }},
          ExactCase{"FractionToDecimal",
                    85,
                    2,
                    each(1, 100, 0),
                    {{"2", "5"}, {"2", "3"}, {"1", "7"}},
                    QStringLiteral("=  "),
                    [](const V& v) { return some(v[0] / v[1]); }},
          ExactCase{"FractionToPercentage",
                    86,
                    2,
                    each(1, 100, 0),
                    {{"2", "5"}, {"1", "3"}},
                    QStringLiteral("= "),
                    [](const V& v) { return some(v[0] / v[1] * Q::whole(100)); }}
              .skipping(1),
          ExactCase{"Vat",
                    218,
                    2,
                    perInput({{{1, 5000, 2}}, {{1, 30, 2}}}),
                    {{"125.3", "17.5"}, {"0.1", "17.5"}},
                    QStringLiteral("Total cost"),
                    [](const V& v) { return some(v[0] + v[0] * v[1] / Q::whole(100)); }},
          ExactCase{"HirePurchase",
                    219,
                    4,
                    perInput({{{100, 5000, 2}}, {{1, 50, 2}}, {{10, 500, 2}}, {{1, 48, 0}}}),
                    {{"1475", "12.5", "86.33", "24"}},
                    QStringLiteral("Credit price"),
                    [](const V& v) { return some(v[0] * v[1] / Q::whole(100) + v[2] * v[3]); }},
          ExactCase{"SimpleInterest",
                    220,
                    3,
                    perInput({{{100, 50000, 2}}, {{1, 15, 2}}, {{1, 25, 0}}}),
                    {{"15000", "4.5", "8"}, {"0.1", "0.1", "1"}},
                    QStringLiteral("End of year"),
                    [](const V& v) { return some(v[0] + v[0] * v[1] * v[2] / Q::whole(100)); }},
          ExactCase{"ForeignCurrency",
                    221,
                    2,
                    perInput({{{1, 5000, 2}}, {{0, 3, 2}}}),
                    {{"250", "1.6"}},
                    QStringLiteral("US Dollars"),
                    [](const V& v) { return some(v[0] * v[1]); }},
          ExactCase{"NetMonthlyIncome",
                    217,
                    2,
                    perInput({{{5000, 90000, 2}}, {{1, 500, 2}}}),
                    {{"17500", "230.67"}, {"10000.01", "0.01"}},
                    QStringLiteral("Net monthly income"),
                    [](const V& v) { return some(v[0] / Q::whole(12) - v[1]); }},
      },
      random);
}

// A row works its answer in one of two ways. Where only products and fractions are involved, as in
// PyramidSurfaceArea, PrismVolume and PyramidVolume, it has an exact function. Where pi or a sine
// comes in, the exact function is nullptr and near supplies a long double formula in its place. A
// new row needs one of the two, or there is no answer to check against.
TEST_F(ExactTopicAnswers, MensurationPages) {
  // Rows with no limit between their inputs share this range. The others need their own:
  // AnnulusArea draws the outer radius from 50 and the inner one up to 49, so the area cannot turn
  // out negative.
  const Draw draw = each(1, 100, 1);
  // Whether a length is a radius or a diameter shows only in the formula. The cylinders, the
  // annulus and ConeVolume square the typed radius, but ConeSurfaceArea and both sphere rows take
  // a diameter. So the cone's base is pi × 7 × 7 / 4 for a typed 7, and the sphere's volume
  // divides by 24, which is 3 for the formula times 8 for halving the diameter three times.
  // SphereSurfaceArea stops at 56 because pi × 56 × 56 is about 9852, while 57 would pass 10000.
  checkWithFourRandomRuns(
      {
          ExactCase{"ParallelogramArea",
                    115,
                    3,
                    perInput({{{1, 100, 1}}, {{1, 100, 1}}, {{20, 91, 0}}}),
                    {{"28", "14", "60"}, {"10", "10", "90"}, {"12", "8", "30"}},
                    QStringLiteral("Area = "),
                    nullptr}
              .near([](const R& v) { return real(v[0] * v[1] * sinDegrees(v[2])); }),
          ExactCase{"TriangleArea",
                    117,
                    3,
                    perInput({{{1, 100, 1}}, {{1, 100, 1}}, {{20, 91, 0}}}),
                    {{"28", "14", "60"}, {"10", "10", "90"}},
                    QStringLiteral("Area = "),
                    nullptr}
              .near([](const R& v) { return real(v[0] * v[1] * sinDegrees(v[2]) / 2); }),
          ExactCase{"AnnulusArea",
                    118,
                    2,
                    perInput({{{50, 99, 1}}, {{1, 49, 1}}}),
                    {{"33", "22"}},
                    QStringLiteral("Annulus area = "),
                    nullptr}
              .near([](const R& v) { return real(kPi * (v[0] * v[0] - v[1] * v[1])); }),
          ExactCase{"CylinderSurfaceArea",
                    119,
                    2,
                    draw,
                    {{"10", "15"}, {"0.1", "0.2"}},
                    QStringLiteral("Total surface area = "),
                    nullptr}
              .near([](const R& v) { return real(2 * kPi * v[0] * v[1] + 2 * kPi * v[0] * v[0]); }),
          ExactCase{"PyramidSurfaceArea",
                    120,
                    2,
                    draw,
                    {{"28", "43"}, {"0.1", "0.3"}},
                    QStringLiteral("Surface area = "),
                    [](const V& v) { return some(v[0] * v[0] + Q::whole(2) * v[0] * v[1]); }},
          // Areas up to 10000cm² (beyond, the page writes square metres).
          ExactCase{"ConeSurfaceArea",
                    122,
                    2,
                    perInput({{{20, 40, 1}}, {{1, 30, 1}}}),
                    {{"13", "7"}},
                    QStringLiteral("Total Surface Area  = "),
                    nullptr}
              .near([](const R& v) { return real(kPi * v[1] * v[1] / 4 + kPi * v[1] / 2 * v[0]); }),
          ExactCase{"SphereSurfaceArea",
                    123,
                    1,
                    each(1, 56, 1),
                    {{"12.5"}, {"50"}},
                    QStringLiteral("Surface Area = "),
                    nullptr}
              .near([](const R& v) { return real(kPi * v[0] * v[0]); }),
          ExactCase{"CylinderVolume", 129, 2, draw, {{"2.5", "4"}}, QStringLiteral("Volume = "), nullptr}
              .near([](const R& v) { return real(kPi * v[0] * v[0] * v[1]); }),
          ExactCase{"PrismVolume",
                    130,
                    2,
                    draw,
                    {{"5", "4"}, {"0.1", "0.3"}},
                    QStringLiteral("Volume = "),
                    [](const V& v) { return some(v[0] * v[0] / Q::whole(2) * v[1]); }},
          ExactCase{"PyramidVolume",
                    131,
                    2,
                    draw,
                    {{"5", "10"}, {"0.1", "0.3"}},
                    QStringLiteral("Volume = "),
                    [](const V& v) { return some(v[0] * v[0] * v[1] / Q::whole(3)); }},
          ExactCase{"ConeVolume", 132, 2, draw, {{"2.5", "10"}}, QStringLiteral("Volume = "), nullptr}.near(
              [](const R& v) { return real(kPi * v[0] * v[0] * v[1] / 3); }),
          ExactCase{"SphereVolume", 133, 1, draw, {{"75"}, {"0.3"}}, QStringLiteral("Volume = "), nullptr}
              .near([](const R& v) { return real(4 * kPi * v[0] * v[0] * v[0] / 24); }),
      },
      random);
}

// BalancedExpression types eight values, but only the first four enter the expected result, 5 ×
// (10 + 4) / 6 in the edge row. LinearTimes and LinearDivide undo opposite steps with the same
// inputs: 5 and 2 give x = 2 / 5 = 0.4 in the first and x = 2 × 5 = 10 in the second.
TEST_F(ExactTopicAnswers, PowersAlgebraAndCurvesPages) {
  // The curve rows convert degrees to radians before calling the standard functions, which take
  // radians. TangentAmplitude has a fixed amplitude of 10, so 45 degrees gives 10, and its range
  // ends at 60, well short of 90, where the tangent has no value. FractionalIndex takes the root
  // as a power of 1 / v[1], so 8 with 3 gives 2; a third has no exact binary form, which is one
  // reason for near.
  checkWithFourRandomRuns(
      {
          ExactCase{"BalancedExpression",
                    142,
                    8,
                    each(1, 20, 0),
                    {{"5", "10", "4", "6", "5", "10", "4", "6"}},
                    QStringLiteral("Result = "),
                    [](const V& v) { return some(v[0] * (v[1] + v[2]) / v[3]); }},
          ExactCase{"LinearTimes",
                    184,
                    2,
                    each(1, 100, 0),
                    {{"5", "2"}, {"3", "1"}},
                    QStringLiteral("x = "),
                    [](const V& v) { return some(v[1] / v[0]); }},
          ExactCase{"LinearDivide",
                    187,
                    2,
                    each(1, 100, 0),
                    {{"5", "2"}},
                    QStringLiteral("x = "),
                    [](const V& v) { return some(v[1] * v[0]); }},
          ExactCase{"FractionalIndex",
                    172,
                    2,
                    perInput({{{2, 1000, 0}}, {{2, 6, 0}}}),
                    {{"7", "4"}, {"8", "3"}},
                    QStringLiteral("= "),
                    nullptr}
              .near([](const R& v) { return real(std::pow(v[0], 1 / v[1])); }),
          ExactCase{"CombinedSines",
                    211,
                    3,
                    perInput({{{1, 100, 0}}, {{1, 100, 0}}, {{0, 91, 0}}}),
                    {{"5", "10", "45"}, {"3", "4", "90"}},
                    QStringLiteral("Resultant Amplitude = "),
                    nullptr}
              .near([](const R& v) {
                // The amplitude of two added sines of the same frequency whose phases differ by
                // v[2]. The sign is plus because the waves are added: at 0 degrees it gives the
                // plain sum of the amplitudes, and at 90 the middle term vanishes, so 3 and 4 give
                // 5. The value under the root is never below the squared difference of the
                // amplitudes, so it cannot be negative.
                return real(std::sqrt(v[0] * v[0] + v[1] * v[1] + 2 * v[0] * v[1] * cosDegrees(v[2])));
              }),
          ExactCase{"TangentAmplitude",
                    213,
                    1,
                    each(0, 60, 0),
                    {{"45"}, {"30"}, {"0"}},
                    QStringLiteral("Amplitude at"),
                    nullptr}
              .near([](const R& v) { return real(10 * std::tan(v[0] * kPi / 180)); }),
          ExactCase{"CosineAmplitude",
                    212,
                    2,
                    perInput({{{1, 100, 1}}, {{0, 360, 0}}}),
                    {{"75", "45"}, {"75", "90"}, {"7.5", "60"}},
                    QStringLiteral("Amplitude at"),
                    nullptr}
              .near([](const R& v) { return real(v[0] * cosDegrees(v[1])); }),
          // A radian is 180/pi degrees: 2.3 radians are 131.78 degrees, not 2.3 x 57.3 = 131.79.
          ExactCase{"DegreesToRadians",
                    214,
                    1,
                    each(0, 360, 0),
                    {{"45"}, {"180"}},
                    QStringLiteral("Radians = "),
                    nullptr}
              .near([](const R& v) { return real(v[0] * kPi / 180); }),
          ExactCase{"RadiansToDegrees",
                    215,
                    1,
                    each(0, 6, 2),
                    {{"2.3"}, {"1"}},
                    QStringLiteral("Degrees = "),
                    nullptr}
              .near([](const R& v) { return real(v[0] * 180 / kPi); }),
      },
      random);
}

// An inverse sine or cosine has a real result only for a ratio from -1 to 1, so those rows draw
// the divided length from a range that does not go above the dividing one. TangentAngle needs no
// such limit and uses one range for both lengths. The angle rows have no exact function, as the
// angles are mostly irrational.
TEST_F(ExactTopicAnswers, TriangleRatioCircleGradientAndVectorPages) {
  // A shorter side first, then a longer one, so that the ratio is a sine or cosine.
  const Draw shortThenLong = perInput({{{1, 10, 2}}, {{10, 100, 2}}});
  // The angle stays between 1 and 89 because OppositeByTangent shares this draw, and the tangent
  // grows without bound towards 90. The length is typed first and the angle second, as the
  // formulas expect: 10 at 30 degrees has an opposite side of 5.
  const Draw lengthAndAngle = perInput({{{1, 100, 2}}, {{1, 89, 1}}});
  // The inverse functions return radians while the pages show degrees. The work stays in long
  // double, so the conversion loses no more precision than the rest: asin(3 / 5) is about 0.6435,
  // which becomes 36.87. The rows capture this helper by value, so they hold no reference to a
  // local.
  const auto degrees = [](long double radians) { return radians * 180 / kPi; };
  // The gradient rows type the distance across first and the height second, so the height is
  // divided by the first input: 37.5 and 12.5 give a third. PositiveGradient and ElevationAngle
  // open the same page number but read different labels, the second expecting the arctangent of
  // that ratio, about 18.43 degrees. NegativeGradient types positive lengths as well and puts the
  // minus in the answer. RadiusFromDiameter halves exactly, so 3.35 gives 1.675.
  checkWithFourRandomRuns(
      {
          ExactCase{"SineAngle",
                    49,
                    2,
                    shortThenLong,
                    {{"3", "5"}, {"3.3", "7.1"}},
                    QStringLiteral("angle \u00F8 = "),
                    nullptr}
              .near([=](const R& v) { return real(degrees(std::asin(v[0] / v[1]))); }),
          ExactCase{"CosineAngle",
                    50,
                    2,
                    perInput({{{1, 5, 2}}, {{10, 100, 2}}}),
                    {{"3.3", "7.1"}},
                    QStringLiteral("angle \u00F8 = "),
                    nullptr}
              .near([=](const R& v) { return real(degrees(std::acos(v[0] / v[1]))); }),
          ExactCase{"TangentAngle",
                    51,
                    2,
                    each(1, 100, 2),
                    {{"3.3", "7.1"}, {"5", "5"}},
                    QStringLiteral("angle \u00F8 = "),
                    nullptr}
              .near([=](const R& v) { return real(degrees(std::atan(v[0] / v[1]))); }),
          ExactCase{"OppositeBySine",
                    52,
                    2,
                    lengthAndAngle,
                    {{"5", "60"}, {"7.3", "35.5"}, {"10", "30"}},
                    QStringLiteral("opposite = "),
                    nullptr}
              .near([](const R& v) { return real(v[0] * sinDegrees(v[1])); }),
          ExactCase{"AdjacentByCosine",
                    53,
                    2,
                    lengthAndAngle,
                    {{"5", "60"}, {"7.3", "35.5"}},
                    QStringLiteral("adjacent = "),
                    nullptr}
              .near([](const R& v) { return real(v[0] * cosDegrees(v[1])); }),
          ExactCase{"OppositeByTangent",
                    54,
                    2,
                    lengthAndAngle,
                    {{"4", "60"}, {"7.3", "45"}},
                    QStringLiteral("opposite = "),
                    nullptr}
              .near([](const R& v) { return real(v[0] * std::tan(v[1] * kPi / 180)); }),
          // A distance across, then a height (up to 1m, which the labels write in centimetres to the digit).
          ExactCase{"PositiveGradient",
                    203,
                    2,
                    each(1, 100, 2),
                    {{"37.5", "12.5"}, {"0.5", "1"}},
                    QStringLiteral("Positive Gradient n = "),
                    [](const V& v) { return some(v[1] / v[0]); }},
          ExactCase{"ElevationAngle",
                    203,
                    2,
                    each(1, 100, 2),
                    {{"37.5", "12.5"}, {"10", "10"}},
                    QStringLiteral("(Gradient) = "),
                    nullptr}
              .near([=](const R& v) { return real(degrees(std::atan(v[1] / v[0]))); }),
          ExactCase{"NegativeGradient",
                    204,
                    2,
                    each(1, 100, 2),
                    {{"37.5", "12.5"}, {"99.99", "150"}},
                    QStringLiteral("Negative gradient = "),
                    [](const V& v) { return some(-v[1] / v[0]); }},
          // Two lengths, each with its angle.
          ExactCase{"VectorResultant",
                    89,
                    4,
                    perInput({{{1, 100, 1}}, {{-90, 91, 0}}, {{1, 100, 1}}, {{-90, 91, 0}}}),
                    {{"100", "56", "75", "-85"}, {"50", "0", "50", "90"}},
                    QStringLiteral("Resultant line = "),
                    nullptr}
              .near([](const R& v) {
                // The lengths of two vectors at different angles cannot simply be added, so each
                // is split into parts along two axes. This is the sum along the first axis: for
                // 100 at 56 and 75 at -85 it is about 55.92 + 6.54 = 62.46.
                const long double x = v[0] * cosDegrees(v[1]) + v[2] * cosDegrees(v[3]);
                // The sine keeps the sign of the angle, so a negative angle pulls against a
                // positive one: here about 82.90 - 74.72 = 8.19.
                const long double y = v[0] * sinDegrees(v[1]) + v[2] * sinDegrees(v[3]);
                // Pythagoras joins the two sums into the length of the resultant, about 62.99 for
                // the first edge row. In the second the vectors stand at right angles, 50 and 50,
                // and give about 70.71. The squares remove the signs, so the direction is not
                // checked here.
                return real(std::sqrt(x * x + y * y));
              }),
          ExactCase{"RadiusFromDiameter",
                    101,
                    1,
                    each(1, 100, 2),
                    {{"2.64"}, {"3.35"}, {"0.01"}},
                    QStringLiteral("Radius = "),
                    [](const V& v) { return some(v[0] / Q::whole(2)); }},
          ExactCase{
              "CircleArea", 102, 1, each(1, 99, 1), {{"55"}, {"23.5"}}, QStringLiteral("Area = "), nullptr}
              .near([](const R& v) { return real(kPi * v[0] * v[0]); }),
      },
      random);
}
}  // namespace
