// Final answers of the graph, circle, slope, algebra, data-analysis and quiz pages, typed
// through the page probe (or drawn from a fixed seed and read back from the page) and checked
// against the answer worked exactly, or in long double where a sine or a root makes it
// irrational, from the decimals the page was given or shows.
#include "ExactPageRows.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace {

// A result after its sign: "= 4.55", or "\u2248 4.42" where the figure rounds the value worked.
bool isResult(const QString& text) {
  return text.startsWith(QLatin1String("= ")) || text.startsWith(QStringLiteral("\u2248 "));
}

using namespace exactanswers;

// What the page probe prints for `arguments`, one line a row, split at its tabs.
std::vector<QStringList> probe(const QStringList& arguments) {
  const ProbeRun run = runPageProbe(arguments);
  EXPECT_EQ(run.code, 0) << run.err.toStdString();
  std::vector<QStringList> rows;
  for (const QString& line : run.out.split(QLatin1Char('\n')))
    if (!line.isEmpty()) rows.push_back(line.split(QLatin1Char('\t')));
  return rows;
}

// The texts drawn on the page, in drawing order.
QStringList textsOf(const std::vector<QStringList>& rows) {
  QStringList texts;
  for (const QStringList& row : rows)
    if (row.size() >= 7 && row[0] == QLatin1String("text")) texts << row[6];
  return texts;
}

Q numberIn(const QString& text) {
  const std::optional<Shown> s = shownNumber(text);
  if (!s) throw std::invalid_argument("no number in " + text.toStdString());
  return s->value;
}

class ExactStatisticsAlgebraAnswers : public ExactPagesTest {
 protected:
  ExactStatisticsAlgebraAnswers() { random.seed(3305); }  // fixed: a failure names the values it typed
};

// Floor of an exact rational.
Q floorOf(const Q& q) {
  Int128 f = q.n / q.d;
  if (q.n < 0 && f * q.d != q.n) --f;
  return Q{f, 1};
}

// The nearest whole number, a half away from zero.
Q nearestWhole(const Q& q) {
  const Q half = Q::of(1, 2);
  return q.n < 0 ? -floorOf(half - q) : floorOf(q + half);
}

TEST_F(ExactStatisticsAlgebraAnswers, CircleSlopeAndGraphPages) {
  checkExactCases(
      {
          // The distance across the tangents' meeting point: the radius over the cosine of ø.
          ExactCase{"TangentDistance",
                    55,
                    2,
                    perInput({{{1, 100, 1}}, {{1, 80, 0}}}),
                    {{"80", "60"}, {"33.3", "47.5"}, {"10", "45"}},
                    QStringLiteral("d = "),
                    nullptr}
              .near([](const R& v) { return real(v[0] / sinDegrees(90 - v[1])); }),
          ExactCase{"ChordLength",
                    103,
                    2,
                    perInput({{{1, 100, 1}}, {{1, 180, 0}}}),
                    {{"25", "35"}, {"10", "60"}, {"12.5", "90"}},
                    QStringLiteral("Length of chord = "),
                    nullptr}
              .near([](const R& v) { return real(2 * v[0] * sinDegrees(v[1] / 2)); }),
          ExactCase{"SubtendedAngle",
                    112,
                    2,
                    perInput({{{0, 90, 0}}, {{91, 360, 0}}}),
                    {{"50", "285"}, {"1", "2"}},
                    QStringLiteral("Subtended angle = "),
                    [](const V& v) { return some(v[1] - v[0]); }},
          ExactCase{"CircumferenceAngle",
                    112,
                    2,
                    perInput({{{0, 90, 0}}, {{91, 360, 0}}}),
                    {{"50", "285"}, {"1", "2"}},
                    QStringLiteral("= "),
                    [](const V& v) { return some((v[1] - v[0]) / Q::whole(2)); }}
              .onPage(QStringLiteral("calc")),
          // Chord A to B of the quadrilateral in a circle of radius 1m, from the arc's degrees as
          // typed (a chord of 60 degrees is exactly the radius, 100cm, never 99.99cm).
          ExactCase{"CyclicChord",
                    113,
                    4,
                    perInput({{{0, 60, 0}}, {{90, 150, 0}}, {{180, 240, 0}}, {{270, 330, 0}}}),
                    {{"35", "105", "173", "264"}, {"0", "90", "180", "270"}, {"0", "60", "120", "300"}},
                    QStringLiteral(") \u00D7 100"),
                    nullptr}
              .onPage(QStringLiteral("calc"))
              .near([](const R& v) { return real(200 * sinDegrees((v[1] - v[0]) / 2)); }),
          ExactCase{"SlopeOfLine",
                    206,
                    4,
                    each(-12, 12, 2),
                    {{"5", "-6", "-3", "6"}, {"1", "1", "4", "2"}, {"0.1", "0.2", "0.4", "0.3"}},
                    QStringLiteral("Slope of line = "),
                    [](const V& v) { return some((v[3] - v[1]) / (v[2] - v[0])); }},
          ExactCase{
              "TranslatedX",
              207,
              6,
              perInput(
                  {{{-12, 12, 0}}, {{-12, 12, 0}}, {{1, 6, 0}}, {{1, 6, 0}}, {{-8, 9, 0}}, {{-8, 9, 0}}}),
              {{"-9", "-7", "4", "2", "-3", "6"}},
              QStringLiteral("Translated Position  x + x1 = "),
              [](const V& v) { return some(v[0] + v[4]); }},
          ExactCase{
              "TranslatedY",
              207,
              6,
              perInput(
                  {{{-12, 12, 0}}, {{-12, 12, 0}}, {{1, 6, 0}}, {{1, 6, 0}}, {{-8, 9, 0}}, {{-8, 9, 0}}}),
              {{"-9", "-7", "4", "2", "-3", "6"}},
              QStringLiteral("Translated Position  y + y1 = "),
              [](const V& v) { return some(v[1] + v[5]); }},
          ExactCase{"SineAmplitude",
                    210,
                    2,
                    perInput({{{1, 100, 1}}, {{0, 360, 0}}}),
                    {{"75", "45"}, {"75", "90"}, {"7.5", "30"}, {"10", "270"}},
                    QStringLiteral("Amplitude at"),
                    nullptr}
              .near([](const R& v) { return real(v[0] * sinDegrees(v[1])); }),
          // Where y = -x meets y = mx + c: x = -c / (m + 1), y = c / (m + 1).
          ExactCase{"IntersectionX",
                    198,
                    2,
                    perInput({{{-5, 5, 2}}, {{-20, 20, 2}}}),
                    {{"0.45", "-4"}, {"-2.5", "3.3"}, {"0", "0.01"}},
                    QStringLiteral("= "),
                    [](const V& v) { return some(-v[1] / (v[0] + Q::whole(1))); }}
              .onPage(QStringLiteral("calc"))
              .skipping(1),
          ExactCase{"IntersectionY",
                    198,
                    2,
                    perInput({{{-5, 5, 2}}, {{-20, 20, 2}}}),
                    {{"0.45", "-4"}, {"-2.5", "3.3"}},
                    QStringLiteral("(x , y) = ("),
                    [](const V& v) { return some(v[1] / (v[0] + Q::whole(1))); }}
              .onPage(QStringLiteral("calc"))
              .answerAfter(QStringLiteral(",")),
          // The chord's angle from its two ends: tan⁻¹ of the rise over the run with their signs,
          // from -90 to 90 degrees. An upright chord (a run of 0) has no gradient to take it from.
          ExactCase{
              "ChordAngle",
              200,
              4,
              each(-12, 12, 2),
              {{"5", "-5", "7.7", "-1"}, {"1", "1", "2", "2"}, {"-3", "2", "4", "2"}, {"7", "3", "2", "-2"}},
              QStringLiteral(" gradient = "),
              nullptr}
              .near([](const R& v) -> std::optional<long double> {
                if (v[2] == v[0]) return std::nullopt;
                return std::atan((v[3] - v[1]) / (v[2] - v[0])) * 180 / kPi;
              }),
      },
      random);
}

// The data-analysis pages draw their data at random: each seed's page is read back, its
// statistics worked exactly from the data as shown, and compared with the answers it shows.
struct DrawnText {
  double x, y;
  int colour;
  bool bold;
  QString text;
};
std::vector<DrawnText> drawnTexts(int node, int seed, const char* page) {
  std::vector<DrawnText> texts;
  for (const QStringList& row :
       probe({QStringLiteral("--node"), QString::number(node), QStringLiteral("--seed"),
              QString::number(seed), QStringLiteral("--page"), QString::fromLatin1(page)}))
    if (row.size() >= 7 && row[0] == QLatin1String("text"))
      texts.push_back(
          {row[1].toDouble(), row[2].toDouble(), row[3].toInt(), row[5] == QLatin1String("1"), row[6]});
  return texts;
}
// A text that is one number alone ("12.5", " 7", ".7", "(-3)").
bool isNumberText(const QString& text) {
  static const QRegularExpression number(QStringLiteral("^\\s*(\\(-)?-?[0-9]*(\\.?[0-9]+)\\)?$"));
  return number.match(text).hasMatch();
}
// The numbers written in a text, in order, as the page writes them ("(-0.02)", ".53", "12");
// a digit inside a name ("n1", "Qrt.3") is not one.
std::vector<Q> numbersIn(const QString& text) {
  static const QRegularExpression pattern(QStringLiteral("(?<![A-Za-z0-9.])(\\(-|-)?(\\d*\\.?\\d+)"));
  std::vector<Q> found;
  for (auto m = pattern.globalMatch(text); m.hasNext();) {
    const QRegularExpressionMatch match = m.next();
    const Q value = decimalOf(match.captured(2));
    found.push_back(match.captured(1).isEmpty() ? value : -value);
  }
  return found;
}

::testing::AssertionResult showsExactly(const QString& text, const Q& exact) {
  const std::optional<Shown> shown = shownNumber(text);
  if (!shown) return ::testing::AssertionFailure() << "no number in " << text.toStdString();
  return roundsTo(*shown, exact, Halves::EitherWay) << " shown " << text.toStdString();
}

TEST_F(ExactStatisticsAlgebraAnswers, DataAnalysisPagesWorkTheDataTheyShow) {
  for (int seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    {
      // Frequency distribution: each row's x × f, the totals and the mean.
      const std::vector<DrawnText> calc = drawnTexts(224, seed, "calc");
      std::map<double, std::vector<QString>> rows;
      QString mean;
      for (const DrawnText& t : calc) {
        if (t.text.startsWith(QLatin1String("= ")))
          mean = t.text.mid(2);
        else if (shownNumber(t.text) && t.text.at(0).isDigit())
          rows[t.y].push_back(t.text);
      }
      Q sumF, sumXF;
      int tableRows = 0;
      for (const auto& [y, row] : rows) {
        if (row.size() != 3 || tableRows == 10) continue;
        ++tableRows;
        const Q x = numberIn(row[0]), f = numberIn(row[1]);
        EXPECT_TRUE(showsExactly(row[2], x * f));
        sumF = sumF + f;
        sumXF = sumXF + x * f;
      }
      ASSERT_EQ(tableRows, 10);
      ASSERT_FALSE(mean.isEmpty());
      EXPECT_TRUE(showsExactly(mean, sumXF / sumF));
    }
    {
      // Moving average: each window's sum and average from the weekly data shown, and the
      // example sum on the calculations page.
      const std::vector<DrawnText> page = drawnTexts(235, seed, "main");
      std::vector<Q> data{Q{}};  // weeks from 1, in drawing order
      QStringList sums;          // weeks from the window's width
      for (const DrawnText& t : page) {
        if (t.bold || !isNumberText(t.text)) continue;
        if (t.colour == 0x800000) data.push_back(numberIn(t.text));  // dark blue: the data
        if (t.colour == 0x0000FF) sums << t.text;                    // red: the sums
      }
      ASSERT_GE(data.size(), 10u);
      ASSERT_FALSE(sums.empty());
      const int weeks = static_cast<int>(data.size()) - 1;
      const int points = weeks - static_cast<int>(sums.size()) + 1;
      for (int week = points; week <= weeks; ++week) {
        Q total;
        for (int w = week - points + 1; w <= week; ++w) total = total + data[static_cast<std::size_t>(w)];
        EXPECT_TRUE(showsExactly(sums[week - points], total)) << "week " << week;
      }
      const QStringList calc =
          textsOf(probe({QStringLiteral("--node"), QStringLiteral("235"), QStringLiteral("--seed"),
                         QString::number(seed), QStringLiteral("--page"), QStringLiteral("calc")}));
      ASSERT_FALSE(calc.isEmpty());
      // "Sum for week W = S + (A - B) = T"
      const QString line = calc.first();
      const qsizetype eq = line.indexOf(QLatin1String(" = ")), plus = line.indexOf(QLatin1String(" + ("));
      const qsizetype minus = line.indexOf(QLatin1String(" - "), plus),
                      last = line.lastIndexOf(QLatin1String(" = "));
      const Q before = numberIn(line.mid(eq + 3, plus - eq - 3)),
              in = numberIn(line.mid(plus + 4, minus - plus - 4)), out = numberIn(line.mid(minus + 3));
      EXPECT_TRUE(showsExactly(line.mid(last + 3), before + in - out)) << line.toStdString();
    }
    {
      // Standard deviation: the mean, the total of the squared deviations, the variance and
      // the standard deviation of the twelve values listed first on the calculations page.
      const std::vector<DrawnText> calc = drawnTexts(225, seed, "calc");
      std::vector<Q> data;
      QStringList answers, totals;
      for (const DrawnText& t : calc) {
        if (t.x == 50 && isNumberText(t.text)) data.push_back(numberIn(t.text));
        if (isResult(t.text)) answers << t.text.mid(2);
        // "Total ≈" where the total's two decimals round the sum of the squares written.
        if (t.text.startsWith(QLatin1String("Total = ")) ||
            t.text.startsWith(QStringLiteral("Total \u2248 ")))
          totals << t.text.mid(8);
      }
      ASSERT_EQ(data.size(), 12u);
      ASSERT_EQ(answers.size(), 3);
      ASSERT_EQ(totals.size(), 2);
      Q sum;
      for (const Q& x : data) sum = sum + x;
      const Q n = Q::whole(12), mean = sum / n;
      Q squares;
      for (const Q& x : data) squares = squares + (x - mean) * (x - mean);
      EXPECT_TRUE(showsExactly(totals[0], sum));
      EXPECT_TRUE(showsExactly(answers[0], mean));
      EXPECT_TRUE(showsExactly(totals[1], squares));
      EXPECT_TRUE(showsExactly(answers[1], squares / n));
      const std::optional<Shown> deviation = shownNumber(answers[2]);
      ASSERT_TRUE(deviation);
      const Q half = Q::tenTo(deviation->places) * Q::of(1, 2);
      EXPECT_TRUE(power(deviation->value - half, 2) <= squares / n &&
                  squares / n <= power(deviation->value + half, 2))
          << answers[2].toStdString();
    }
    {
      // Pie chart: each slice's whole degrees, value × 360 / total cut to its whole part.
      std::map<double, QStringList> rows;
      for (const DrawnText& t : drawnTexts(226, seed, "calc"))
        if (t.y > 60) rows[t.y] << t.text;
      std::vector<std::pair<Q, QString>> slices;
      Q total;
      for (const auto& [y, row] : rows) {
        if (row.size() != 3 || !row[1].startsWith(QStringLiteral("\u00D7"))) continue;
        slices.emplace_back(numberIn(row[0]), row[2]);
        total = total + numberIn(row[0]);
      }
      ASSERT_EQ(slices.size(), 10u);
      for (const auto& [value, angle] : slices) {
        // Each angle rounded to the whole degree, half up.
        const Q shown = numberIn(angle), whole = floorOf(value * Q::whole(360) / total + Q::of(1, 2));
        EXPECT_TRUE(shown.n == whole.n && shown.d == whole.d) << angle.toStdString();
      }
      // Six dice all showing one number: one chance in 6^6.
      QString chance;
      for (const DrawnText& t : drawnTexts(229, seed, "main"))
        if (isResult(t.text.trimmed()) && t.text.contains(QStringLiteral(" \u00D7 10")))
          chance = t.text.trimmed().mid(2);
      EXPECT_TRUE(showsExactly(chance, Q::of(1, 46656)));
    }
    {
      // Sampling: the percentage is twice the table's area shown, as a percentage.
      const QStringList calc =
          textsOf(probe({QStringLiteral("--node"), QStringLiteral("233"), QStringLiteral("--seed"),
                         QString::number(seed), QStringLiteral("--page"), QStringLiteral("calc")}));
      const QString prefix = QStringLiteral("Using table data for 'P' = 2 \u00D7 ");
      const auto line =
          std::find_if(calc.begin(), calc.end(), [&](const QString& t) { return t.startsWith(prefix); });
      ASSERT_NE(line, calc.end());
      const QString rest = line->mid(prefix.size());
      const Q area = numberIn(rest.left(rest.indexOf(QLatin1Char(' '))));
      EXPECT_TRUE(showsExactly(rest.mid(rest.lastIndexOf(QLatin1String("= ")) + 2), Q::whole(200) * area))
          << line->toStdString();
    }
    {
      // Seasonality: the trend line's slope from the sums shown, its intercept from the slope
      // shown, and the example's trend value from both as shown.
      const QStringList calc =
          textsOf(probe({QStringLiteral("--node"), QStringLiteral("236"), QStringLiteral("--seed"),
                         QString::number(seed), QStringLiteral("--page"), QStringLiteral("calc")}));
      ASSERT_GE(calc.size(), 10);
      ASSERT_EQ(calc[0], QStringLiteral("m ="));
      const std::vector<Q> top = numbersIn(calc[1]), bottom = numbersIn(calc[2]);
      ASSERT_EQ(top.size(), 4u);
      ASSERT_EQ(bottom.size(), 3u);  // (12 × sum x²) - (sum x)²
      const Q slope = (top[0] * top[1] - top[2] * top[3]) / (bottom[0] * bottom[1] - bottom[2] * bottom[2]);
      EXPECT_TRUE(showsExactly(calc[3].mid(2), slope)) << calc[1].toStdString();
      const Q m = numberIn(calc[3].mid(2));
      const std::vector<Q> intercept = numbersIn(calc[5]);
      ASSERT_EQ(intercept.size(), 3u);
      EXPECT_TRUE(showsExactly(calc[7].mid(2), (intercept[0] - m * intercept[2]) / numberIn(calc[6])));
      const Q c = numberIn(calc[7].mid(2));
      const auto example = std::find_if(calc.begin(), calc.end(), [](const QString& t) {
        return t.startsWith(QLatin1String("Year ")) && t.contains(QLatin1String(" + "));
      });
      ASSERT_NE(example, calc.end());
      const std::vector<Q> trend = numbersIn(example->mid(example->indexOf(QLatin1String(" = ")) + 3));
      ASSERT_EQ(trend.size(), 4u) << example->toStdString();  // m × x + c = t
      EXPECT_TRUE(trend[0].n == m.n && trend[0].d == m.d && trend[2].n == c.n && trend[2].d == c.d)
          << example->toStdString();
      EXPECT_TRUE(showsExactly(example->mid(example->lastIndexOf(QLatin1String("= ")) + 2), m * trend[1] + c))
          << example->toStdString();
    }
    {
      // Correlation: r from the five pairs shown, and the check sum of the calculations page.
      const std::vector<DrawnText> page = drawnTexts(234, seed, "main");
      std::map<double, std::vector<QString>> rows;
      QString r;
      for (const DrawnText& t : page) {
        if (isResult(t.text)) r = t.text.mid(2);
        if (isNumberText(t.text)) rows[t.y].push_back(t.text);
      }
      std::vector<std::pair<long double, long double>> pairs;
      for (const auto& [y, row] : rows)  // the five pairs, then their sums
        if (row.size() == 7 && pairs.size() < 5) pairs.emplace_back(realOf(row[0]), realOf(row[1]));
      ASSERT_EQ(pairs.size(), 5u);
      long double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
      for (const auto& [x, y] : pairs) {
        sx += x;
        sy += y;
        sxx += x * x;
        syy += y * y;
        sxy += x * y;
      }
      const long double n = 5;
      const long double exactR = (n * sxy - sx * sy) / std::sqrt((n * sxx - sx * sx) * (n * syy - sy * sy));
      ASSERT_FALSE(r.isEmpty());
      EXPECT_NEAR(realOf(r), exactR, 0.005L + 1e-12L) << r.toStdString();
    }
  }
}

TEST_F(ExactStatisticsAlgebraAnswers, AlgebraPages) {
  const Draw values = each(-20, 20, 2);
  const auto row = [&](const char* name, int node, int inputs, const char* marker,
                       std::function<Q(const V&)> exact, int skip) {
    return ExactCase{name,
                     node,
                     inputs,
                     values,
                     {},
                     QString::fromUtf8(marker),
                     [exact](const V& v) { return some(exact(v)); }}
        .skipping(skip);
  };
  const Q two = Q::whole(2);
  checkExactCases(
      {
          // The rectangle's sides in centimetres; the perimeter and the area.
          ExactCase{"RectanglePerimeter",
                    141,
                    2,
                    each(1, 100, 2),
                    {{"100", "75"}, {"33.3", "75"}},
                    QStringLiteral("c = "),
                    [](const V& v) { return some(Q::whole(2) * (v[0] + v[1])); }}
              .skipping(3),
          ExactCase{"RectangleArea",
                    141,
                    2,
                    each(1, 100, 2),
                    {{"100", "75"}, {"33.3", "75"}},
                    QStringLiteral("d = "),
                    [](const V& v) { return some(v[0] * v[1]); }}
              .skipping(2),
          ExactCase{"DivisionEquation",
                    146,
                    2,
                    perInput({{{1, 20, 0}}, {{1, 100, 0}}}),
                    {{"2", "30"}, {"3", "10"}},
                    QStringLiteral("= "),
                    [](const V& v) { return some(v[1] / v[0]); }}
              .skipping(1),
          ExactCase{"MultiplicationEquation",
                    146,
                    2,
                    perInput({{{1, 20, 0}}, {{1, 100, 0}}}),
                    {{"2", "30"}},
                    QStringLiteral("= "),
                    [](const V& v) { return some(v[1] * v[0]); }}
              .skipping(4),
          row(
              "LikeTermsResult", 150, 1, "Result when a is", [](const V& v) { return Q::whole(10) * v[0]; },
              0),
          row(
              "UnlikeTermsA", 151, 4, "(-3a)", [](const V& v) { return Q::whole(2) * v[0]; }, 0),
          row(
              "UnlikeTermsB", 151, 4, "(-5b)", [](const V& v) { return Q::whole(-12) * v[1]; }, 0),
          row(
              "UnlikeTermsC", 151, 4, "9c + 4c", [](const V& v) { return Q::whole(15) * v[2]; }, 0),
          row(
              "UnlikeTermsD", 151, 4, "4d", [](const V& v) { return Q::whole(12) * v[3]; }, 0),
          row(
              "SignsInsideAdded", 152, 4,
              "a + (b - c + d) = ", [](const V& v) { return v[0] + v[1] - v[2] + v[3]; }, 0),
          row(
              "SignsInsideSubtracted", 152, 4,
              "a - (b + c - d) = ", [](const V& v) { return v[0] - v[1] - v[2] + v[3]; }, 0),
          ExactCase{"FormulaArea",
                    153,
                    2,
                    each(0, 9, 2),
                    {{"9", "6"}, {"2.5", "0.4"}},
                    QStringLiteral("Area c = "),
                    [](const V& v) { return some(v[0] * v[1]); }},
          row(
              "AdditionOfTerms", 154, 2, "= ",
              [](const V& v) { return Q::whole(8) * v[0] + Q::whole(5) * v[1]; }, 3),
          row(
              "SubtractionOfTerms", 155, 1, "= ", [](const V& v) { return Q::whole(-2) * v[0]; }, 3),
          row(
              "AdditionAndSubtraction", 156, 1, "= ", [](const V& v) { return Q::whole(7) * v[0]; }, 3),
          row(
              "SubtractionAndAddition", 157, 2, "= ",
              [](const V& v) { return Q::whole(11) * v[0] - Q::whole(2) * v[1]; }, 3),
          row(
              "Multiplication", 159, 3, "= ", [](const V& v) { return Q::whole(-64) * v[0] * v[1] * v[2]; },
              3)
              .onPage(QStringLiteral("calc")),
          // 2a²b²c / abc: an a, b or c of 0 divides by 0, and the page shows no value.
          row(
              "Division", 160, 3, "= ",
              [two](const V& v) { return two * v[0] * v[0] * v[1] * v[1] * v[2] / (v[0] * v[1] * v[2]); }, 1)
              .onPage(QStringLiteral("calc")),
          // (3ab / 4c) × (6a²c / 5ab) = 0.9a²; (4a²b / 2ab) ÷ (9(ab)² / 4b) = 8 / 9ab.
          row(
              "MultiplicationAndDivision", 161, 3, "= ",
              [](const V& v) {
                return Q::whole(3) * v[0] * v[1] / (Q::whole(4) * v[2]) *
                       (Q::whole(6) * v[0] * v[0] * v[2] / (Q::whole(5) * v[0] * v[1]));
              },
              0),
          row(
              "FurtherDivision", 162, 2, "= ",
              [](const V& v) { return Q::whole(8) / (Q::whole(9) * v[0] * v[1]); }, 0),
          // Whole numbers only: the keys refuse a decimal point.
          ExactCase{"LinearPlus",
                    185,
                    2,
                    each(-500, 500, 0),
                    {{"5", "2"}},
                    QStringLiteral("x = "),
                    [](const V& v) { return some(v[1] - v[0]); }},
          ExactCase{"LinearMinus",
                    186,
                    2,
                    each(-500, 500, 0),
                    {{"5", "2"}},
                    QStringLiteral("x = "),
                    [](const V& v) { return some(v[1] + v[0]); }},
      },
      random);
}

// The chart graphs: every row of the chart holds the series values of its whole x;
// the calculations tables of the quadratics show the whole parts of their values at x = step,
// 2 step, ..., 13 step (step: a tenth of an x range beyond 20, else 1).
TEST_F(ExactStatisticsAlgebraAnswers, ChartGraphValuesAndTables) {
  struct ChartCase {
    const char* name;
    int node;
    int inputs;  // typed values before the x range
    std::function<std::vector<Q>(const V&, const Q&)> series;
  };
  const ChartCase charts[] = {
      {"Diagonals", 194, 1,
       [](const V& v, const Q& x) {
         return std::vector<Q>{x, x * v[0]};
       }},
      {"StraightLine", 195, 2, [](const V& v, const Q& x) { return std::vector<Q>{v[0] * x + v[1]}; }},
      {"Quadratic", 196, 1, [](const V& v, const Q& x) { return std::vector<Q>{v[0] * x * x}; }},
      {"FullQuadratic", 197, 3,
       [](const V& v, const Q& x) { return std::vector<Q>{v[0] * x * x + v[1] * x + v[2]}; }},
      {"Simultaneous", 198, 2,
       [](const V& v, const Q& x) {
         return std::vector<Q>{v[0] * x + v[1], -x};
       }},
  };
  for (const ChartCase& c : charts) {
    for (int run = 0; run < 4; ++run) {
      QStringList arguments = {QStringLiteral("--node"), QString::number(c.node), QStringLiteral("--page"),
                               QStringLiteral("chart")};
      V typed;
      for (int k = 0; k < c.inputs; ++k) {
        const QString text = run == 0 ? QStringLiteral("0.1") : decimalIn(random, -20, 20, 2);
        arguments << QStringLiteral("--type") << QString::number(k) + QLatin1Char('=') + text;
        typed.push_back(decimalOf(text));
      }
      const int range = std::uniform_int_distribution<int>(1, 30)(random);
      arguments << QStringLiteral("--type")
                << QString::number(c.inputs) + QStringLiteral("=") + QString::number(range);
      SCOPED_TRACE(std::string(c.name) + ": " + arguments.join(QLatin1Char(' ')).toStdString());
      int rows = 0;
      for (const QStringList& row : probe(arguments)) {
        if (row.size() < 4 || row[0] != QLatin1String("row")) continue;
        ++rows;
        const Q x = decimalOf(row[2]);
        const std::vector<Q> expected = c.series(typed, x);
        ASSERT_EQ(row.size(), static_cast<qsizetype>(3 + expected.size()));
        // Plotted values, not texts: true to a double's working (a single's is off by parts in 10^7).
        for (std::size_t s = 0; s < expected.size(); ++s) {
          const long double want = static_cast<long double>(expected[s].n) / expected[s].d;
          EXPECT_NEAR(realOf(row[static_cast<qsizetype>(3 + s)]), want, 1e-12L * (1 + std::fabs(want)))
              << "x " << row[2].toStdString();
        }
      }
      EXPECT_EQ(rows, 2 * range + 1);
    }
  }

  for (const int node : {196, 197}) {
    for (int run = 0; run < 4; ++run) {
      const int inputs = node == 196 ? 1 : 3;
      QStringList arguments = {QStringLiteral("--node"), QString::number(node), QStringLiteral("--page"),
                               QStringLiteral("calc")};
      V typed;
      for (int k = 0; k < inputs; ++k) {
        const QString text = run == 0 ? QStringLiteral("100") : decimalIn(random, -20, 20, 2);
        arguments << QStringLiteral("--type") << QString::number(k) + QLatin1Char('=') + text;
        typed.push_back(decimalOf(text));
      }
      // 21 has a step of 2.1, whose multiples squared are whole numbers a double misses.
      const int range = run == 0 ? 21 : std::uniform_int_distribution<int>(1, 100)(random);
      arguments << QStringLiteral("--type")
                << QString::number(inputs) + QStringLiteral("=") + QString::number(range);
      SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
      const Q step = range > 20 ? Q::of(range, 10) : Q::whole(1);
      // A row of the table for each x, under the headings.
      std::map<double, QStringList> rows;
      for (const DrawnText& t : [&] {
             std::vector<DrawnText> texts;
             for (const QStringList& row : probe(arguments))
               if (row.size() >= 7 && row[0] == QLatin1String("text") && isNumberText(row[6]) &&
                   row[2].toDouble() > 30)
                 texts.push_back({row[1].toDouble(), row[2].toDouble(), 0, false, row[6]});
             return texts;
           }())
        rows[t.y] << t.text;
      ASSERT_EQ(rows.size(), 13u);
      int k = 0;
      for (const auto& [y, cells] : rows) {
        const Q value = step * Q::whole(++k);
        const std::vector<Q> expected =
            node == 196 ? std::vector<Q>{value, value * value, typed[0] * value * value}
                        : std::vector<Q>{value, typed[0] * value * value, typed[1] * value,
                                         typed[0] * value * value + typed[1] * value + typed[2]};
        ASSERT_EQ(cells.size(), static_cast<qsizetype>(expected.size()));
        for (std::size_t i = 0; i < expected.size(); ++i) {
          const Q shown = numberIn(cells[static_cast<qsizetype>(i)]);
          // The table says its results are rounded; x itself is written as it is.
          const Q whole = i == 0 ? expected[i] : nearestWhole(expected[i]);
          EXPECT_TRUE(shown.n == whole.n && shown.d == whole.d)
              << "x " << static_cast<double>(value.n) / value.d << ": "
              << cells[static_cast<qsizetype>(i)].toStdString();
        }
      }
    }
  }
}

// The quiz: for each seed's question, the answer the quiz grades correct (grade 0) is the
// exact answer of the question as its text states the operands, to the digits the answer shows.
TEST_F(ExactStatisticsAlgebraAnswers, QuizGradesTheExactAnswerCorrect) {
  using Operands = std::vector<long double>;
  struct QuizCase {
    const char* name;
    int node;
    std::function<long double(const Operands&)> answer;  // from the question's numbers in order
    std::vector<QString> chosen = {};                    // further runs on these --operands
  };
  const auto degrees = [](long double radians) { return radians * 180 / kPi; };
  const QuizCase cases[] = {
      {"SquareRoot", 256, [](const Operands& o) { return std::sqrt(o[0]); }},
      {"Pythagoras", 257, [](const Operands& o) { return std::hypot(o[0], o[1]); }},
      {"AngleUsingSine", 258, [=](const Operands& o) { return degrees(std::asin(o[1] / o[0])); }},
      {"AdjacentUsingCos", 259, [](const Operands& o) { return o[1] * cosDegrees(o[0]); }},
      {"ParallelogramArea", 260, [](const Operands& o) { return o[0] * o[1]; }},
      {"TriangleArea", 261, [](const Operands& o) { return o[0] * o[1] * sinDegrees(o[2]) / 2; }},
      {"CylinderSurface", 262,
       [](const Operands& o) { return 2 * kPi * o[0] * o[0] + 2 * kPi * o[0] * o[1]; }},
      {"SphereSurface", 263, [](const Operands& o) { return kPi * o[0] * o[0]; }},
      {"CylinderVolume", 264, [](const Operands& o) { return kPi * o[0] * o[0] * o[1]; }},
      {"PyramidVolume", 265, [](const Operands& o) { return o[0] * o[1] * o[2] / 3; }},
      {"LengthAsPercentage", 266, [](const Operands& o) { return o[0] / o[1] * 100; }},
      {"PercentageChange", 267, [](const Operands& o) { return o[0] * (1 + o[1] / 100); }},
      {"CompoundInterest", 268, [](const Operands& o) { return o[0] * std::pow(1 + o[2] / 100, o[1]); }},
      // A distance of a metre or more is stated in metres to two decimals.
      {"Gradient", 280, [](const Operands& o) { return o[0] / o[1]; }, {"117.03,68.46", "104.49,145.6"}},
      {"SineCurve", 281, [](const Operands& o) { return o[1] * sinDegrees(o[0]); }},
      {"DegreesToRadians", 282, [](const Operands& o) { return o[0] * kPi / 180; }},
      {"DistributiveLaw", 272, [](const Operands& o) { return o[0] * (o[1] + o[2]); }},
  };
  // A number not part of a name ("n1"), with its unit: metres are read in centimetres.
  static const QRegularExpression number(
      QStringLiteral("(?<![A-Za-z0-9.])(\\d+(?:\\.\\d+)?)(m(?![a-z²³]))?"));
  for (const QuizCase& c : cases) {
    std::vector<QStringList> runs;
    for (int seed = 1; seed <= 5; ++seed)
      runs.push_back({QStringLiteral("--node"), QString::number(c.node), QStringLiteral("--seed"),
                      QString::number(seed)});
    for (const QString& operands : c.chosen)
      runs.push_back({QStringLiteral("--operands"), operands, QStringLiteral("--node"),
                      QString::number(c.node), QStringLiteral("--seed"), QStringLiteral("1")});
    for (const QStringList& run : runs) {
      const std::vector<QStringList> rows = probe(run);
      QString question;
      std::map<QString, QString> options;
      QString correct;
      for (const QStringList& row : rows) {
        if (row.size() >= 3 && row[0] == QLatin1String("control") && row[1] == QLatin1String("Label1"))
          question = row[2];
        if (row.size() >= 3 && row[0] == QLatin1String("control") &&
            row[1].startsWith(QLatin1String("SSOption1(")))
          options[row[1].mid(10, 1)] = row[2];
        if (row.size() >= 3 && row[0] == QLatin1String("grade") && row[2] == QLatin1String("0"))
          correct = row[1];
      }
      SCOPED_TRACE(std::string(c.name) + " " + run.join(QLatin1Char(' ')).toStdString() + ": " +
                   question.toStdString());
      ASSERT_FALSE(question.isEmpty());
      ASSERT_TRUE(options.count(correct));
      Operands operands;
      for (auto m = number.globalMatch(question); m.hasNext();) {
        const QRegularExpressionMatch match = m.next();
        operands.push_back(realOf(match.captured(1)) * (match.captured(2).isEmpty() ? 1 : 100));
      }
      const std::optional<Shown> shown = shownNumber(options[correct]);
      ASSERT_TRUE(shown) << options[correct].toStdString();
      const long double value = static_cast<long double>(shown->value.n) / shown->value.d;
      const long double half = static_cast<long double>(Q::tenTo(shown->places).n) /
                               static_cast<long double>(Q::tenTo(shown->places).d) / 2;
      const long double want = c.answer(operands);
      EXPECT_LE(std::fabs(value - want), half + 1e-12L * (1 + std::fabs(want)))
          << options[correct].toStdString() << " against " << static_cast<double>(want);
    }
  }

  // Standard deviation of the twelve values the question shows, over the twelve.
  for (int seed = 1; seed <= 5; ++seed) {
    std::vector<long double> data;
    QString correct;
    std::map<QString, QString> options;
    for (const QStringList& row : probe({QStringLiteral("--node"), QStringLiteral("283"),
                                         QStringLiteral("--seed"), QString::number(seed)})) {
      if (row.size() >= 7 && row[0] == QLatin1String("text") && isNumberText(row[6]))
        data.push_back(realOf(row[6]));
      if (row.size() >= 3 && row[0] == QLatin1String("control") &&
          row[1].startsWith(QLatin1String("SSOption1(")))
        options[row[1].mid(10, 1)] = row[2];
      if (row.size() >= 3 && row[0] == QLatin1String("grade") && row[2] == QLatin1String("0"))
        correct = row[1];
    }
    SCOPED_TRACE("standard deviation, seed " + std::to_string(seed));
    ASSERT_EQ(data.size(), 12u);
    long double sum = 0, squares = 0;
    for (const long double x : data) sum += x;
    for (const long double x : data) squares += (x - sum / 12) * (x - sum / 12);
    EXPECT_NEAR(realOf(options[correct]), std::sqrt(squares / 12), 0.005L + 1e-12L)
        << options[correct].toStdString();
  }

  // Standard form: (n1 × n2) / (n3 ÷ n4), each n given as m × 10 to a raised index. The answer
  // graded right is the exact value, in standard form.
  static const QString raisedDigits = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
  const auto raisedIndex = [](const QString& text) {
    int index = 0;
    for (const QChar c : text) index = 10 * index + static_cast<int>(raisedDigits.indexOf(c));
    return index;
  };
  static const QRegularExpression given(QStringLiteral("n\\d = (\\d+) × 10([⁰¹²³⁴⁵⁶⁷⁸⁹]+)"));
  static const QRegularExpression standardForm(QStringLiteral("^(\\d(?:\\.\\d+)?) × 10([⁰¹²³⁴⁵⁶⁷⁸⁹]+)$"));
  for (int seed = 1; seed <= 5; ++seed) {
    QString question, correct;
    std::map<QString, QString> options;
    for (const QStringList& row : probe({QStringLiteral("--node"), QStringLiteral("276"),
                                         QStringLiteral("--seed"), QString::number(seed)})) {
      if (row.size() >= 3 && row[0] == QLatin1String("control") && row[1] == QLatin1String("Label1"))
        question = row[2];
      if (row.size() >= 3 && row[0] == QLatin1String("control") &&
          row[1].startsWith(QLatin1String("SSOption1(")))
        options[row[1].mid(10, 1)] = row[2];
      if (row.size() >= 3 && row[0] == QLatin1String("grade") && row[2] == QLatin1String("0"))
        correct = row[1];
    }
    SCOPED_TRACE(question.toStdString());
    std::vector<Q> n;
    for (auto m = given.globalMatch(question); m.hasNext();) {
      const QRegularExpressionMatch term = m.next();
      n.push_back(decimalOf(term.captured(1)) * Q::tenTo(raisedIndex(term.captured(2))));
    }
    ASSERT_EQ(n.size(), 4u);
    const Q want = n[0] * n[1] / (n[2] / n[3]);
    const QRegularExpressionMatch shown = standardForm.match(options[correct]);
    ASSERT_TRUE(shown.hasMatch()) << options[correct].toStdString();
    const Q value = decimalOf(shown.captured(1)) * Q::tenTo(raisedIndex(shown.captured(2)));
    EXPECT_TRUE(value.n == want.n && value.d == want.d)
        << options[correct].toStdString() << " against " << static_cast<long double>(want.n) / want.d;
  }
}

// The random arc and segment pages: each answer from the angle and radius the calculations
// page writes.
TEST_F(ExactStatisticsAlgebraAnswers, RandomArcAndSegmentPages) {
  const auto near = [](const QString& text, long double want) -> ::testing::AssertionResult {
    const std::optional<Shown> shown = shownNumber(text);
    if (!shown) return ::testing::AssertionFailure() << "no number in " << text.toStdString();
    const long double value = static_cast<long double>(shown->value.n) / shown->value.d;
    const long double half =
        static_cast<long double>(Q::tenTo(shown->places).n) / Q::tenTo(shown->places).d / 2;
    if (std::fabs(value - want) <= half + 1e-12L * (1 + std::fabs(want)))
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << text.toStdString() << " against " << static_cast<double>(want);
  };
  const auto real = [](const Q& q) { return static_cast<long double>(q.n) / q.d; };
  for (int seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const auto calc = [&](int node) {
      return textsOf(probe({QStringLiteral("--node"), QString::number(node), QStringLiteral("--seed"),
                            QString::number(seed), QStringLiteral("--page"), QStringLiteral("calc")}));
    };
    // "Arc length =", angle, "360", "× 2 × π × r = L"
    const QStringList arc = calc(106);
    ASSERT_EQ(arc.size(), 4);
    const std::vector<Q> arcNumbers = numbersIn(arc[3]);
    // The length in cm, then in m where the page shows metres: "≈ L cm ≈ M m" (π rounds it).
    ASSERT_GE(arcNumbers.size(), 3u);
    EXPECT_TRUE(near(arc[3].section(QStringLiteral("≈ "), 1, 1).trimmed(),
                     real(numberIn(arc[1])) / 360 * 2 * kPi * real(arcNumbers[1])));
    // Sector, triangle and segment of a circle of radius r cm.
    const QStringList segment = calc(108);
    ASSERT_EQ(segment.size(), 6);
    // "× π × r² = A": the radius is the first figure.
    const long double angle = real(numberIn(segment[1])), r = real(numbersIn(segment[3])[0]);
    const long double sector = angle / 360 * kPi * r * r, triangle = sinDegrees(angle) * r * r / 2;
    // The area in cm², before any figure in m², after the last sign, "=" or "≈".
    const auto answer = [](const QString& t) {
      const qsizetype metres = t.indexOf(QStringLiteral("cm² "));
      const QString inCentimetres = metres < 0 ? t : t.left(metres + 3);
      return inCentimetres.mid(std::max(inCentimetres.lastIndexOf(QLatin1String("= ")),
                                        inCentimetres.lastIndexOf(QStringLiteral("≈ "))) +
                               2);
    };
    EXPECT_TRUE(near(answer(segment[3]), sector));
    EXPECT_TRUE(near(answer(segment[4]), triangle));
    EXPECT_TRUE(near(answer(segment[5]), sector - triangle));
  }
}

// The equation and index pages: typed values, the answer the last step shows. Lines are counted
// where the answer stands alone after its "a =".
TEST_F(ExactStatisticsAlgebraAnswers, EquationAndIndexPages) {
  const auto whole = [](const Q& q) { return static_cast<int>(q.n); };
  const Draw indices = each(-3, 4, 0);  // wider random powers outgrow the exact fractions
  const auto baseThree = [&](const V& v) {
    return power(Q::whole(3), whole(v[0])) * power(Q::whole(5), whole(v[1])) /
           (power(Q::whole(8), whole(v[2])) / power(Q::whole(6), whole(v[3])));
  };
  // The bases stand at 3, 5, 8 and 6; the four indices are typed. The answer follows the four
  // lines "= n" of the bases; past fifteen whole digits it is written at seven figures in exponent
  // form, whose digits tell the unit it is rounded to.
  ExactCase standardForm = ExactCase{
      "StandardFormProducts",
      175,
      4,
      indices,
      {{"4", "2", "5", "-3"}, {"9", "9", "-9", "9"}, {"-9", "-9", "-9", "-9"}, {"0", "0", "0", "0"}},
      QStringLiteral("= "),
      [=](const V& v) {
        return some(baseThree(v));
      }}.skipping(4);
  checkExactCases(
      {
          ExactCase{"AdditionEquation",
                    145,
                    2,
                    each(-500, 500, 2),
                    {{"5", "10"}, {"0.1", "0.3"}, {"-2.5", "7.25"}},
                    QString(),
                    [](const V& v) { return some(v[0] - v[1]); }}
              .skipping(16),
          ExactCase{"SubtractionEquation",
                    145,
                    2,
                    each(-500, 500, 2),
                    {{"5", "10"}, {"0.1", "0.2"}, {"-2.5", "7.25"}},
                    QString(),
                    [](const V& v) { return some(v[1] + v[0]); }}
              .skipping(30),
          // n1a + n2(n3a + n4) = n5 + n6a: a = (n5 - n2n4) / (n1 + n2n3 - n6); the keys take
          // whole numbers only.
          ExactCase{"ComplexEquation",
                    148,
                    6,
                    each(-20, 20, 0),
                    {{"16", "4", "3", "3", "23", "3"}, {"3", "1", "7", "2", "10", "1"}},
                    QString(),
                    [](const V& v) { return some((v[4] - v[1] * v[3]) / (v[0] + v[1] * v[2] - v[5])); }}
              .skipping(33),
          // The value line follows "= b" and the product: its positive value after a double blank.
          ExactCase{"MultiplyingIndices",
                    173,
                    4,
                    perInput({{{1, 10, 1}}, {{-3, 6, 0}}, {{0, 6, 0}}, {{0, 6, 0}}}),
                    {{"7", "4", "2", "5"}, {"2.5", "-3", "1", "0"}, {"1.1", "0", "0", "0"}},
                    QStringLiteral("=  "),
                    [=](const V& v) { return some(power(v[0], whole(v[1]) + whole(v[2]) + whole(v[3]))); }},
          // Only a positive combined index shows its value.
          ExactCase{"DividingIndices",
                    174,
                    4,
                    perInput({{{1, 10, 1}}, {{0, 10, 0}}, {{0, 4, 0}}, {{0, 4, 0}}}),
                    {{"7", "4", "2", "1"}, {"2.5", "9", "1", "3"}, {"7", "4", "2", "2"}},
                    QStringLiteral("=  "),
                    [=](const V& v) {
                      const int sum = whole(v[1]) - whole(v[2]) - whole(v[3]);
                      return sum > 0 ? some(power(v[0], sum)) : std::nullopt;
                    }},
          standardForm,
      },
      random);
}

// The pages that draw their own numbers, each drawn from a fixed seed: the answer from the
// numbers the page writes.
TEST_F(ExactStatisticsAlgebraAnswers, RandomPagesWorkTheNumbersTheyShow) {
  const auto real = [](const Q& q) { return static_cast<long double>(q.n) / q.d; };
  // The number written after "name = " on one of `texts`.
  const auto named = [](const QStringList& texts, const QString& name) {
    for (const QString& t : texts)
      if (t.startsWith(name + QStringLiteral(" = "))) return numberIn(t.mid(name.size() + 3));
    throw std::invalid_argument("no " + name.toStdString());
  };
  const auto lastStarting = [](const QStringList& texts, const QString& start) {
    QString found;
    for (const QString& t : texts)
      if (t.startsWith(start)) found = t;
    return found.mid(found.indexOf(start) + start.size());
  };
  // The figure after the last of `texts` that starts with `name` and "= ", or "≈ " where it is rounded.
  const auto lastResult = [](const QStringList& texts, const QString& name) {
    QString found;
    for (const QString& t : texts)
      for (const QString& sign : {QStringLiteral("= "), QStringLiteral("\u2248 ")}) {
        const QString start = name.isEmpty() ? sign : name + QLatin1Char(' ') + sign;
        if (t.startsWith(start)) found = t.mid(start.size());
      }
    return found;
  };
  const auto rounds = [](const QString& text, const Q& exact) {
    const std::optional<Shown> shown = shownNumber(text);
    if (!shown) return ::testing::AssertionFailure() << "no number in " << text.toStdString();
    return roundsTo(*shown, exact, Halves::EitherWay) << " shown " << text.toStdString();
  };
  // `text` within half its last digit of `want`, give or take `slack` for digits the page's
  // inputs do not show.
  const auto near = [](const QString& text, long double want,
                       long double slack) -> ::testing::AssertionResult {
    const std::optional<Shown> shown = shownNumber(text);
    if (!shown) return ::testing::AssertionFailure() << "no number in " << text.toStdString();
    const long double value = static_cast<long double>(shown->value.n) / shown->value.d;
    const long double half =
        static_cast<long double>(Q::tenTo(shown->places).n) / Q::tenTo(shown->places).d / 2;
    if (std::fabs(value - want) <= half + slack + 1e-12L * (1 + std::fabs(want)))
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << text.toStdString() << " against " << static_cast<double>(want);
  };
  const auto page = [](int node, int seed, const char* which, const QStringList& more = {}) {
    return textsOf(
        probe(QStringList{QStringLiteral("--node"), QString::number(node), QStringLiteral("--seed"),
                          QString::number(seed), QStringLiteral("--page"), QString::fromLatin1(which)} +
              more));
  };
  {  // Gradient: the rise over the run the ruler measures on the drawing
    const QStringList t = page(199, 1, "calc");
    ASSERT_EQ(t.size(), 6);
    EXPECT_TRUE(rounds(t[3].mid(2), numberIn(t[1]) / numberIn(t[2])));
    // The curve y = 0.12x² - 8.08 and its gradient 0.24x at the point: "... at x = X is 0.24 × X = G."
    const std::vector<Q> atPoint = numbersIn(t[4]);
    ASSERT_EQ(atPoint.size(), 4u) << t[4].toStdString();
    const Q slope = Q::of(24, 100);
    EXPECT_TRUE(atPoint[1].n == slope.n && atPoint[1].d == slope.d) << t[4].toStdString();
    EXPECT_TRUE(atPoint[0].n == atPoint[2].n && atPoint[0].d == atPoint[2].d) << t[4].toStdString();
    ASSERT_TRUE(t[4].endsWith(QLatin1Char('.'))) << t[4].toStdString();
    EXPECT_TRUE(rounds(t[4].section(QLatin1String("= "), -1).chopped(1), slope * atPoint[0]));
  }
  for (int seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    {  // n1x + n2 = n3x - n4
      const QStringList t = page(188, seed, "main");
      const Q n1 = named(t, "n1"), n2 = named(t, "n2"), n3 = named(t, "n3"), n4 = named(t, "n4");
      EXPECT_TRUE(rounds(lastResult(t, QStringLiteral("x")), (-n2 - n4) / (n1 - n3)));
    }
    {  // n1x - x / n2 = n3, n3 as the page writes it
      const QStringList t = page(189, seed, "main");
      const Q n1 = named(t, "n1"), n2 = named(t, "n2"), n3 = named(t, "n3");
      EXPECT_TRUE(rounds(lastResult(t, QString()), n3 * n2 / (n1 * n2 - Q::whole(1))));
    }
    {  // x / n1 = n2 / n3, in the working and in the check
      const QStringList t = page(190, seed, "main");
      const Q n1 = named(t, "n1"), n2 = named(t, "n2"), n3 = named(t, "n3");
      EXPECT_TRUE(rounds(lastResult(t, QStringLiteral("x")), n1 * n2 / n3));
      EXPECT_TRUE(rounds(lastResult(t, QString()), n1 * n2 / n3));
    }
    {  // Sector area: the angle and radius to seven figures, so a little slack for their last digit.
      // A large area carries its figure in metres onto a sixth line; the working in cm is the fifth.
      const QStringList t = page(109, seed, "calc");
      ASSERT_GE(t.size(), 5);
      // "× π × r² = A": the radius is the first figure.
      const long double angle = real(numberIn(t[2])), r = real(numbersIn(t[4])[0]);
      const long double rUnit = real(Q::tenTo(leadingPower(numbersIn(t[4])[0]) - 6));
      const long double circle = kPi * r * r, sector = angle / 360 * circle;
      // The figure after the line's last sign, "=" or "≈".
      const auto result = [](const QString& line) {
        return line.mid(
            std::max(line.lastIndexOf(QLatin1String("= ")), line.lastIndexOf(QStringLiteral("≈ "))) + 2);
      };
      EXPECT_TRUE(near(result(t[0]), circle, kPi * r * rUnit));
      EXPECT_TRUE(near(result(t[4]), sector, sector * (rUnit / r + 1e-6L)));
    }
    {  // The chance of the balls drawn: the fraction of eight, then its value
      const QStringList t = page(228, seed, "main");
      ASSERT_GE(t.size(), 4);
      const QString value =
          lastStarting(t.mid(0, t.indexOf(QStringLiteral("Probability increases with the number of "
                                                         "opportunities"))),
                       QStringLiteral("= "));
      EXPECT_TRUE(rounds(value, numberIn(t[1]) / numberIn(t[2])));
    }
    {  // (upper - lower) x RND + lower, RND written to two decimals, the value to the nearest whole
      const QStringList t = page(232, seed, "calc");
      ASSERT_EQ(t.size(), 60);
      for (int i = 0; i < 60; i += 3) {
        const std::vector<Q> o = numbersIn(t[i]);
        ASSERT_EQ(o.size(), 4u) << t[i].toStdString();
        const Q span = o[0] - o[1], low = o[3], least = span * (o[2] - Q::of(1, 200)) + low,
                most = span * (o[2] + Q::of(1, 200)) + low, shown = numberIn(t[i + 2]);
        EXPECT_TRUE(least - Q::of(1, 2) <= shown && shown <= most + Q::of(1, 2))
            << t[i].toStdString() << " = " << t[i + 2].toStdString();
      }
    }
    // The quiz: the option graded right, worked from the numbers the question and its page show.
    const auto quiz = [&](int node, QString* question) {
      const std::vector<QStringList> rows = probe(
          {QStringLiteral("--node"), QString::number(node), QStringLiteral("--seed"), QString::number(seed)});
      std::map<QString, QString> options;
      QString correct;
      for (const QStringList& row : rows) {
        if (row.size() >= 3 && row[0] == QLatin1String("control") && row[1] == QLatin1String("Label1"))
          *question = row[2];
        if (row.size() >= 3 && row[0] == QLatin1String("control") &&
            row[1].startsWith(QLatin1String("SSOption1(")))
          options[row[1].mid(10, 1)] = row[2];
        if (row.size() >= 3 && row[0] == QLatin1String("grade") && row[2] == QLatin1String("0"))
          correct = row[1];
      }
      return std::make_pair(textsOf(rows), options[correct]);
    };
    QString question;
    {  // A quantity shared in the parts A : B : C; C's share
      const auto [t, answer] = quiz(269, &question);
      const Q quantity = named(t, "Quantity.");
      std::vector<Q> parts;
      for (const char* name : {"A.", "B.", "C."}) parts.push_back(named(t, QString::fromLatin1(name)));
      EXPECT_TRUE(rounds(answer, quantity / (parts[0] + parts[1] + parts[2]) * parts[2]))
          << question.toStdString();
    }
    {  // Minor sector: the whole angle shown over 360 of the circle of the radius the question states
      const auto [t, answer] = quiz(271, &question);
      const std::vector<Q> radius = numbersIn(question);
      ASSERT_EQ(radius.size(), 1u) << question.toStdString();
      const QString angle = lastStarting(t, QStringLiteral("Minor sector angle."));
      const long double r = real(radius[0]);
      EXPECT_TRUE(near(answer, real(numberIn(angle)) / 360 * kPi * r * r, 0)) << question.toStdString();
    }
  }
}

}  // namespace
