// Final answers typed through the page probe, checked in exact arithmetic: edge values and
// random decimals are typed into a page as a learner types them, and every answer the page
// shows must be the exact answer, worked in rationals from the typed decimals, rounded to the
// digits the page writes. A value worked in single precision anywhere on the way shows
// digits that fail this (99999.99 for 100 / 0.001, 5.37823954204561 for 1.4 to the 5th).
#include <gtest/gtest.h>

#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <random>
#include <stdexcept>
#include <vector>

#include "pageprobe/PageProbe.h"
#include "shell/TopicGroups.h"
#include "topics/TopicTestSupport.h"
#include "topics/numbers/NumberSystems.h"

namespace {

__extension__ typedef __int128 Int128;

Int128 gcdOf(Int128 a, Int128 b) {
  if (a < 0) a = -a;
  if (b < 0) b = -b;
  while (b != 0) {
    const Int128 r = a % b;
    a = b;
    b = r;
  }
  return a;
}

Int128 checkedMul(Int128 a, Int128 b) {
  Int128 r = 0;
  if (__builtin_mul_overflow(a, b, &r)) throw std::overflow_error("rational product");
  return r;
}

Int128 checkedAdd(Int128 a, Int128 b) {
  Int128 r = 0;
  if (__builtin_add_overflow(a, b, &r)) throw std::overflow_error("rational sum");
  return r;
}

// An exact rational number, kept in lowest terms with a positive denominator.
struct Q {
  Int128 n = 0, d = 1;

  static Q of(Int128 num, Int128 den) {
    if (den == 0) throw std::domain_error("zero denominator");
    if (den < 0) {
      num = -num;
      den = -den;
    }
    const Int128 g = gcdOf(num, den);
    return g > 1 ? Q{num / g, den / g} : Q{num, den};
  }
  static Q whole(long long v) { return Q{v, 1}; }
  static Q tenTo(int power) {
    Int128 p = 1;
    for (int i = 0; i < (power < 0 ? -power : power); ++i) p = checkedMul(p, 10);
    return power < 0 ? Q{1, p} : Q{p, 1};
  }
};

Q operator+(Q a, Q b) {
  const Int128 g = gcdOf(a.d, b.d);
  return Q::of(checkedAdd(checkedMul(a.n, b.d / g), checkedMul(b.n, a.d / g)), checkedMul(a.d / g, b.d));
}
Q operator-(Q a) { return Q{-a.n, a.d}; }
Q operator-(Q a, Q b) { return a + (-b); }
Q operator*(Q a, Q b) {
  const Int128 g1 = gcdOf(a.n, b.d), g2 = gcdOf(b.n, a.d);
  const Int128 s1 = g1 == 0 ? 1 : g1, s2 = g2 == 0 ? 1 : g2;
  return Q::of(checkedMul(a.n / s1, b.n / s2), checkedMul(a.d / s2, b.d / s1));
}
Q operator/(Q a, Q b) {
  if (b.n == 0) throw std::domain_error("division by zero");
  return a * Q::of(b.d, b.n);
}
bool operator<(Q a, Q b) { return (a - b).n < 0; }
bool operator<=(Q a, Q b) { return (a - b).n <= 0; }
Q power(Q base, int index) {
  Q r = Q::whole(1);
  for (int i = 0; i < (index < 0 ? -index : index); ++i) r = r * base;
  return index < 0 ? Q::whole(1) / r : r;
}

// A decimal text ("44.1623", "-0.001", "1E-09") read exactly; `places` receives the unit of its
// last written digit as a power of ten (-4 for "44.1623").
Q decimalOf(const QString& text, int* places = nullptr) {
  QString t = text.trimmed();
  bool negative = false;
  if (t.startsWith(QLatin1Char('-'))) {
    negative = true;
    t.remove(0, 1);
  }
  int exponent = 0;
  const qsizetype e = t.indexOf(QLatin1Char('E'));
  if (e >= 0) {
    exponent = t.mid(e + 1).toInt();
    t = t.left(e);
  }
  const qsizetype point = t.indexOf(QLatin1Char('.'));
  const int decimals = point < 0 ? 0 : static_cast<int>(t.size() - point - 1);
  const QString digits = QString(t).remove(QLatin1Char('.'));
  if (digits.isEmpty()) throw std::invalid_argument("no digits in " + text.toStdString());
  Int128 n = 0;
  for (const QChar c : digits) {
    if (!c.isDigit()) throw std::invalid_argument("not a decimal: " + text.toStdString());
    n = checkedAdd(checkedMul(n, 10), c.digitValue());
  }
  if (places) *places = exponent - decimals;
  const Q value = Q{n, 1} * Q::tenTo(exponent - decimals);
  return negative ? -value : value;
}

// The number a page writes after `from` in `text`: "(-x)" is negative, "+x" directed; a pound sign before it
// and a unit after it are passed over.
struct Shown {
  Q value;
  int places = 0;  // the unit of the last digit written, as a power of ten
};
std::optional<Shown> shownNumber(const QString& text) {
  qsizetype i = 0;
  while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QChar(0xA3))) ++i;
  bool negative = false;
  if (text.mid(i, 2) == QLatin1String("(-")) {
    negative = true;
    i += 2;
  } else if (i < text.size() && text[i] == QLatin1Char('-')) {
    negative = true;
    ++i;
  } else if (i < text.size() && text[i] == QLatin1Char('+')) {
    ++i;  // a directed number: "+0.75"
  }
  qsizetype j = i;
  while (j < text.size() && (text[j].isDigit() || text[j] == QLatin1Char('.'))) ++j;
  if (j < text.size() && text[j] == QLatin1Char('E')) {
    j += 2;  // "E+" or "E-"
    while (j < text.size() && text[j].isDigit()) ++j;
  }
  if (j == i) return std::nullopt;
  Shown s;
  s.value = decimalOf(text.mid(i, j - i), &s.places);
  if (negative) s.value = -s.value;
  return s;
}

// How the page rounds to the digits it shows.
enum class Halves {
  EitherWay,     // the exact answer lies within half a unit of the last digit either side
  AwayFromZero,  // ... and an exact half has gone away from zero, as the rounding notes teach
};

// Whether `shown` is `exact` rounded to the digits shown.
::testing::AssertionResult roundsTo(const Shown& shown, Q exact, Halves halves) {
  const Q half = Q::tenTo(shown.places) * Q::of(1, 2);
  const Q off = exact - shown.value;  // the exact answer minus what is shown
  bool ok = -half <= off && off <= half;
  if (halves == Halves::AwayFromZero) ok = ok && (exact.n >= 0 ? off < half : -half < off);
  if (ok) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "exact " << static_cast<long double>(exact.n) / exact.d;
}

// One page: the node, what is typed (index and text, built from the values drawn), the text
// the answer follows, and the exact answer.
struct ExactCase {
  const char* name;
  int node;
  int inputs;                                       // values typed, into SelectButton 0, 1, ...
  std::function<QString(std::mt19937&, int)> draw;  // a random value for input k
  std::vector<std::vector<const char*>> edges;      // edge values, typed as they are
  QString marker;                                   // the first page text starting so shows the answer
  std::function<std::optional<Q>(const std::vector<Q>&)> exact;  // nothing: no answer shown
  Halves halves = Halves::EitherWay;
  bool squareRoot = false;  // the answer is the root of `exact`: checked through its square
  // The unit the page rounds to, as a power of ten, where the digits shown do not tell it (a
  // whole number rounded to tens shows as "6800"); nothing: the last digit shown.
  std::function<std::optional<int>(const std::vector<Q>&)> unit = [](const std::vector<Q>&) {
    return std::optional<int>();
  };
};

// A decimal from `lo` to `hi` with up to `decimals` decimals (a whole number drawn as such).
QString decimalIn(std::mt19937& random, int lo, int hi, int decimals) {
  std::uniform_int_distribution<long long> whole(lo, hi - 1);
  std::uniform_int_distribution<long long> fraction(0, static_cast<long long>(std::pow(10, decimals)) - 1);
  std::uniform_int_distribution<int> places(0, decimals);
  const int d = places(random);
  QString text = QString::number(whole(random));
  if (d > 0)
    text += QLatin1Char('.') +
            QString::number(fraction(random)).rightJustified(decimals, QLatin1Char('0')).left(d);
  return text;
}

// A number with `decimals` decimals, its last one not 0, so that all of them are written.
QString fixedDecimals(std::mt19937& random, int lo, int hi, int decimals) {
  QString text = QString::number(std::uniform_int_distribution<int>(lo, hi - 1)(random)) + QLatin1Char('.');
  for (int i = 0; i < decimals; ++i)
    text += QString::number(std::uniform_int_distribution<int>(i + 1 < decimals ? 0 : 1, 9)(random));
  return text;
}

// The power of ten of the leading figure of x (not 0): 3 for 6842.561, -2 for 0.05.
int leadingPower(Q x) {
  if (x.n < 0) x = -x;
  int e = 0;
  while (Q::tenTo(e + 1) <= x) ++e;
  while (x < Q::tenTo(e)) --e;
  return e;
}

QString withPoint(std::mt19937& random, int lo, int hi, int decimals) {
  QString t = decimalIn(random, lo, hi, decimals);
  return t.contains(QLatin1Char('.')) ? t : t + QStringLiteral(".5");
}

// sin of a whole multiple of 30 degrees, exactly.
Q sineOf(const Q& degrees) {
  if (degrees.d != 1 || degrees.n % 30 != 0) throw std::domain_error("not a multiple of 30");
  const int k = static_cast<int>(((degrees.n / 30) % 12 + 12) % 12);
  const int halves[] = {0, 1,  2,  2,  2,  1,
                        0, -1, -2, -2, -2, -1};  // sin in halves; 60 and 120 are not rational
  if (k == 2 || k == 4 || k == 8 || k == 10) throw std::domain_error("sine not rational");
  return Q::of(halves[k], 2);
}

std::vector<ExactCase> exactCases() {
  using V = std::vector<Q>;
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
       true},
      {"RoundingToPlaces",
       18,
       2,
       [](std::mt19937& r, int k) {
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
         return k == 0 ? decimalIn(r, 1, 99, 1)
                       : QString::number(30 * std::uniform_int_distribution<int>(0, 12)(r));
       },
       {{"15", "180"}, {"15", "360"}, {"7.5", "90"}, {"7.5", "270"}, {"15", "0"}},
       QStringLiteral("Amplitude at"),
       [](const V& v) -> std::optional<Q> {
         const int k = static_cast<int>((v[1].n / 30) % 12);
         if (k == 2 || k == 4 || k == 8 || k == 10) return std::nullopt;  // sine not rational there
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
       true},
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
       [](const V& v) { return std::optional<Q>((v[0] <= v[1] ? v[1] - v[0] : v[0] - v[1]) * Q::of(1, 2)); }},
      {"JourneySpeed",
       201,
       4,
       [](std::mt19937& r, int k) { return k < 2 ? decimalIn(r, 900, 1700, 1) : decimalIn(r, 0, 240, 2); },
       {{"900", "1700", "0", "240"}, {"1300", "1330", "12.5", "100"}, {"1300", "1300", "125", "135"}},
       QStringLiteral("= "),
       [](const V& v) {
         // Times are hours x 100; equal times count as a sixtieth of an hour.
         const Q hours = (v[1] - v[0]).n == 0 ? Q::of(1, 60) : (v[1] - v[0]) * Q::of(1, 100);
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
         // A vertical line is taken one unit across.
         return std::optional<Q>((v[2] - v[0]).n == 0 ? v[3] - v[1] : (v[3] - v[1]) / (v[2] - v[0]));
       }},
  };
}

class ExactAnswers : public zv::test::TopicWindowTest<zv::NumberSystems> {};

TEST_F(ExactAnswers, TypedValuesGiveTheExactAnswerRoundedToTheDigitsShown) {
  zv::RegisterWindows();
  std::mt19937 random(33);  // fixed: a failure names the values it typed
  constexpr int kRandomRuns = 8;
  for (const ExactCase& c : exactCases()) {
    std::vector<std::vector<QString>> runs;
    for (const auto& edge : c.edges) {
      std::vector<QString> values;
      for (const char* v : edge) values.push_back(QString::fromLatin1(v));
      runs.push_back(values);
    }
    for (int i = 0; i < kRandomRuns; ++i) {
      std::vector<QString> values;
      for (int k = 0; k < c.inputs; ++k) values.push_back(c.draw(random, k));
      runs.push_back(values);
    }
    for (const std::vector<QString>& values : runs) {
      QStringList arguments = {QStringLiteral("--node"), QString::number(c.node)};
      std::vector<Q> typed;
      for (std::size_t k = 0; k < values.size(); ++k) {
        arguments << QStringLiteral("--type") << QString::number(k) + QLatin1Char('=') + values[k];
        typed.push_back(decimalOf(values[k]));
      }
      SCOPED_TRACE(std::string(c.name) + ": " + arguments.join(QLatin1Char(' ')).toStdString());
      QString out, err;
      QTextStream outStream(&out), errStream(&err);
      ASSERT_EQ(zv::RunPageProbe(arguments, outStream, errStream), 0) << err.toStdString();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      outStream.flush();

      std::optional<Q> exact;
      try {
        exact = c.exact(typed);
      } catch (const std::domain_error&) {
        exact.reset();  // no answer to a division by zero
      }
      QString answer;
      for (const QString& line : out.split(QLatin1Char('\n'))) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() >= 7 && fields[0] == QLatin1String("text") && fields[6].startsWith(c.marker)) {
          answer = fields[6];
          break;
        }
      }
      if (!exact) continue;
      ASSERT_FALSE(answer.isEmpty()) << "no answer on the page";
      // The answer is the number after the last "=" of the line.
      const qsizetype equals = answer.lastIndexOf(QLatin1Char('='));
      std::optional<Shown> shown = shownNumber(answer.mid(equals + 1));
      ASSERT_TRUE(shown) << answer.toStdString();
      if (const std::optional<int> unit = c.unit(typed)) shown->places = *unit;
      if (c.squareRoot) {
        // Root shown r with its half unit h: (r - h)^2 <= x <= (r + h)^2.
        const Q half = Q::tenTo(shown->places) * Q::of(1, 2);
        const Q low = shown->value - half, high = shown->value + half;
        EXPECT_TRUE(low * low <= *exact && *exact <= high * high) << answer.toStdString();
      } else {
        EXPECT_TRUE(roundsTo(*shown, *exact, c.halves)) << answer.toStdString();
      }
    }
  }
}

}  // namespace
