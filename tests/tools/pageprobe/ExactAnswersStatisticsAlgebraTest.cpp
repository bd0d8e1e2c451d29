// Final answers of the graph, circle, slope, algebra, data-analysis and quiz pages, typed
// through the page probe (or drawn from a fixed seed and read back from the page) and checked
// against the answer worked exactly, or in long double where a sine or a root makes it
// irrational, from the decimals the page was given or shows.
#include "ExactAnswers.h"
#include "shell/TopicGroups.h"
#include "topics/TopicTestSupport.h"
#include "topics/numbers/NumberSystems.h"

namespace {

using namespace exactanswers;
using V = std::vector<Q>;
using R = std::vector<long double>;
using Draw = std::function<QString(std::mt19937&, int)>;

constexpr long double kPi = 3.141592653589793238462643383279502884L;

std::optional<Q> some(Q q) { return q; }
std::optional<long double> real(long double x) { return x; }
long double sinDegrees(long double d) { return std::sin(d * kPi / 180); }
long double cosDegrees(long double d) { return std::cos(d * kPi / 180); }

// Input k drawn from its own range (lo, hi, decimals).
Draw perInput(std::vector<std::array<int, 3>> ranges) {
  return [=](std::mt19937& r, int k) {
    const auto& g = ranges[static_cast<std::size_t>(k)];
    return decimalIn(r, g[0], g[1], g[2]);
  };
}
Draw each(int lo, int hi, int decimals) {
  return [=](std::mt19937& r, int) { return decimalIn(r, lo, hi, decimals); };
}

// What the page probe prints for `arguments`, one line a row, split at its tabs.
std::vector<QStringList> probe(const QStringList& arguments) {
  QString out, err;
  QTextStream outStream(&out), errStream(&err);
  EXPECT_EQ(zv::RunPageProbe(arguments, outStream, errStream), 0) << err.toStdString();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  outStream.flush();
  std::vector<QStringList> rows;
  for (const QString& line : out.split(QLatin1Char('\n')))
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

// Floor of an exact rational.
Q floorOf(const Q& q) {
  Int128 f = q.n / q.d;
  if (q.n < 0 && f * q.d != q.n) --f;
  return Q{f, 1};
}

class ExactStatisticsAlgebraAnswers : public zv::test::TopicWindowTest<zv::NumberSystems> {
 protected:
  void SetUp() override {
    zv::test::TopicWindowTest<zv::NumberSystems>::SetUp();
    zv::RegisterWindows();
  }
  std::mt19937 random{3305};  // fixed: a failure names the values it typed
};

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
          // Chord A to B of the quadrilateral in a circle of radius 1m: the page takes the whole
          // degrees of the arc and the whole centimetres of the chord (a chord of 60 degrees is
          // exactly the radius, 1m, never 99cm).
          ExactCase{"CyclicChord",
                    113,
                    4,
                    perInput({{{0, 60, 0}}, {{90, 150, 0}}, {{180, 240, 0}}, {{270, 330, 0}}}),
                    {{"35", "105", "173", "264"}, {"0", "90", "180", "270"}, {"0", "60", "120", "300"}},
                    QStringLiteral(") \u00D7 100"),
                    nullptr}
              .onPage(QStringLiteral("calc"))
              .near([](const R& v) {
                return real(std::floor(200 * sinDegrees(std::floor(v[1] - v[0]) / 2) + 1e-12L));
              }),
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
                    QStringLiteral("= ("),
                    [](const V& v) { return some(v[1] / (v[0] + Q::whole(1))); }}
              .onPage(QStringLiteral("calc"))
              .answerAfter(QStringLiteral(",")),
          // The chord's angle from its two ends: the page takes the rise and the run as
          // distances, so that the angle lies from 0 to 90 degrees.
          ExactCase{
              "ChordAngle",
              200,
              4,
              each(-12, 12, 2),
              {{"5", "-5", "7.7", "-1"}, {"1", "1", "2", "2"}, {"-3", "2", "4", "2"}, {"7", "3", "2", "-2"}},
              QStringLiteral("= "),
              nullptr}
              .near([](const R& v) {
                return real(std::atan(std::fabs(v[3] - v[1]) / std::fabs(v[2] - v[0])) * 180 / kPi);
              }),
      },
      random);
}

}  // namespace
