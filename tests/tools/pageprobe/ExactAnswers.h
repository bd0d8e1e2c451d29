// The exact-answers check shared by the tests that type values through the page probe: exact
// rationals worked from the typed decimals, the page's answer read back from its draw log, and a
// runner that types each row's edge and random values and compares the two.
#ifndef ZV_TESTS_EXACTANSWERS_H
#define ZV_TESTS_EXACTANSWERS_H

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <functional>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "pageprobe/PageProbe.h"
#include "platform/Runtime.h"
#include "support/PostedEvents.h"

namespace exactanswers {

__extension__ typedef __int128 Int128;

inline Int128 gcdOf(Int128 a, Int128 b) {
  if (a < 0) a = -a;
  if (b < 0) b = -b;
  while (b != 0) {
    const Int128 r = a % b;
    a = b;
    b = r;
  }
  return a;
}

inline Int128 checkedMul(Int128 a, Int128 b) {
  Int128 r = 0;
  if (__builtin_mul_overflow(a, b, &r)) throw std::overflow_error("rational product");
  return r;
}

inline Int128 checkedAdd(Int128 a, Int128 b) {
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

inline Q operator+(Q a, Q b) {
  const Int128 g = gcdOf(a.d, b.d);
  return Q::of(checkedAdd(checkedMul(a.n, b.d / g), checkedMul(b.n, a.d / g)), checkedMul(a.d / g, b.d));
}
inline Q operator-(Q a) { return Q{-a.n, a.d}; }
inline Q operator-(Q a, Q b) { return a + (-b); }
inline Q operator*(Q a, Q b) {
  const Int128 g1 = gcdOf(a.n, b.d), g2 = gcdOf(b.n, a.d);
  const Int128 s1 = g1 == 0 ? 1 : g1, s2 = g2 == 0 ? 1 : g2;
  return Q::of(checkedMul(a.n / s1, b.n / s2), checkedMul(a.d / s2, b.d / s1));
}
inline Q operator/(Q a, Q b) {
  if (b.n == 0) throw std::domain_error("division by zero");
  return a * Q::of(b.d, b.n);
}
inline bool operator<(Q a, Q b) { return (a - b).n < 0; }
inline bool operator<=(Q a, Q b) { return (a - b).n <= 0; }
inline Q power(Q base, int index) {
  Q r = Q::whole(1);
  for (int i = 0; i < (index < 0 ? -index : index); ++i) r = r * base;
  return index < 0 ? Q::whole(1) / r : r;
}

// An amount rounded to the penny, a half away from zero, as a payslip's line is.
inline Q pence(const Q& q) {
  const Q cents = q * Q::whole(100);
  const Int128 magnitude = cents.n < 0 ? -cents.n : cents.n;
  const Int128 rounded = (2 * magnitude + cents.d) / (2 * cents.d);
  return Q::of(cents.n < 0 ? -rounded : rounded, 100);
}

// A decimal text as a long double, read with a point whatever the C library's locale (stold
// follows it, and a comma locale read "82.9" as 82).
inline long double realOf(const QString& text) {
  const std::string t = text.trimmed().toStdString();
  const char* first = t.data() + (t.size() > 1 && t[0] == '+' ? 1 : 0);
  long double value = 0;
  const auto r = std::from_chars(first, t.data() + t.size(), value);
  if (r.ec != std::errc() || r.ptr != t.data() + t.size()) throw std::invalid_argument("not a number: " + t);
  return value;
}

// A decimal text ("44.1623", "-0.001", "1E-09") read exactly; `places` receives the unit of its
// last written digit as a power of ten (-4 for "44.1623").
inline Q decimalOf(const QString& text, int* places = nullptr) {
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

// The number a page writes after `from` in `text`: "(-x)" is negative; a pound or dollar sign before it
// and a unit after it are passed over.
struct Shown {
  Q value;
  int places = 0;  // the unit of the last digit written, as a power of ten
};
inline std::optional<Shown> shownNumber(const QString& text) {
  qsizetype i = 0;
  while (i < text.size() &&
         (text[i] == QLatin1Char(' ') || text[i] == QChar(0xA3) || text[i] == QLatin1Char('$')))
    ++i;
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
  // Standard form: "2.143347 × 10⁻⁵", the power read as the program reads it.
  if (long long exponent = 0; const qsizetype length = zv::ReadTimesTenToThe(text, j, &exponent)) {
    s.value = s.value * Q::tenTo(static_cast<int>(exponent));
    s.places += static_cast<int>(exponent);
    j += length;
  }
  // Pages measured in centimetres and grams write a large answer in metres or kilograms: the
  // answer is read back in the page's small unit.
  const QString unit = text.mid(j);
  int power = 0;
  if (unit.startsWith(QStringLiteral("m²")))
    power = 4;
  else if (unit.startsWith(QStringLiteral("m³")))
    power = 6;
  else if (unit.startsWith(QStringLiteral("kg")))
    power = 3;
  else if (unit.startsWith(QLatin1Char('m')) && (unit.size() == 1 || !unit[1].isLetter()))
    power = 2;
  s.value = s.value * Q::tenTo(power);
  s.places += power;
  return s;
}

// How the page rounds to the digits it shows.
enum class Halves {
  EitherWay,     // the exact answer lies within half a unit of the last digit either side
  AwayFromZero,  // ... and an exact half has gone away from zero, as the rounding notes teach
};

// Whether `shown` is `exact` rounded to the digits shown.
inline ::testing::AssertionResult roundsTo(const Shown& shown, Q exact, Halves halves) {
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
  int root = 1;  // 2 or 3: the answer is that root of `exact`, checked through its power
  // The unit the page rounds to, as a power of ten, where the digits shown do not tell it (a
  // whole number rounded to tens shows as "6800"); nothing: the last digit shown.
  std::function<std::optional<int>(const std::vector<Q>&)> unit = [](const std::vector<Q>&) {
    return std::optional<int>();
  };
  // For answers that are not rational (pi, sines, roots to a power): the answer worked in long
  // double from the typed values, with `exact` left empty. The page's digits must lie within half
  // a unit of the last digit shown of it, give or take a few parts in 10^12 for the reference's
  // own rounding; a single-precision working is off by parts in 10^7 and fails that.
  std::function<std::optional<long double>(const std::vector<long double>&)> reference = nullptr;
  QString after = QStringLiteral("=");  // the answer is the number after the last such text
  int skip = 0;                         // lines starting with `marker` passed over first
  bool carried = false;                 // the rows after the answer's line starting "= " belong to it
  int runs = 8;                         // random runs besides the edges
  QString page = {};                    // the page the answer is on ("calc"); empty: the main page

  ExactCase near(std::function<std::optional<long double>(const std::vector<long double>&)> f) const {
    ExactCase c = *this;
    c.reference = std::move(f);
    return c;
  }
  ExactCase answerAfter(const QString& text) const {
    ExactCase c = *this;
    c.after = text;
    return c;
  }
  ExactCase skipping(int lines) const {
    ExactCase c = *this;
    c.skip = lines;
    return c;
  }
  ExactCase rootOf(int index) const {
    ExactCase c = *this;
    c.root = index;
    return c;
  }
  ExactCase randomRuns(int n) const {
    ExactCase c = *this;
    c.runs = n;
    return c;
  }
  // A line too long for the page carries on at its " = " on the rows below.
  ExactCase carriedOn() const {
    ExactCase c = *this;
    c.carried = true;
    return c;
  }

  // Units the page may write after a number (its answer or an input's label), each with its size
  // in the unit the row works in: a time worked in seconds shows as "3.49hours" or "500ms".
  std::vector<std::pair<QString, Q>> units = {};

  ExactCase onCalculationPage() const { return onPage(QStringLiteral("calc")); }
  ExactCase inUnits(std::vector<std::pair<QString, Q>> sizes) const {
    ExactCase c = *this;
    c.units = std::move(sizes);
    return c;
  }
  ExactCase onPage(const QString& name) const {
    ExactCase c = *this;
    c.page = name;
    return c;
  }
};

// A decimal from `lo` to `hi` with up to `decimals` decimals (a whole number drawn as such).
inline QString decimalIn(std::mt19937& random, int lo, int hi, int decimals) {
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
inline QString fixedDecimals(std::mt19937& random, int lo, int hi, int decimals) {
  QString text = QString::number(std::uniform_int_distribution<int>(lo, hi - 1)(random)) + QLatin1Char('.');
  for (int i = 0; i < decimals; ++i)
    text += QString::number(std::uniform_int_distribution<int>(i + 1 < decimals ? 0 : 1, 9)(random));
  return text;
}

// The power of ten of the leading figure of x (not 0): 3 for 6842.561, -2 for 0.05.
inline int leadingPower(Q x) {
  if (x.n < 0) x = -x;
  int e = 0;
  while (Q::tenTo(e + 1) <= x) ++e;
  while (x < Q::tenTo(e)) --e;
  return e;
}

// A number that is not whole, written with its point: "95.0" would be the whole number 95.
inline QString withPoint(std::mt19937& random, int lo, int hi, int decimals) {
  QString t = decimalIn(random, lo, hi, decimals);
  if (!t.contains(QLatin1Char('.'))) return t + QStringLiteral(".5");
  while (t.endsWith(QLatin1Char('0'))) t.chop(1);
  return t.endsWith(QLatin1Char('.')) ? t + QLatin1Char('5') : t;
}

// sin of a whole multiple of 30 degrees, exactly.
inline Q sineOf(const Q& degrees) {
  if (degrees.d != 1 || degrees.n % 30 != 0) throw std::domain_error("not a multiple of 30");
  const int k = static_cast<int>(((degrees.n / 30) % 12 + 12) % 12);
  const int halves[] = {0, 1,  2,  2,  2,  1,
                        0, -1, -2, -2, -2, -1};  // sin in halves; 60 and 120 are not rational
  if (k == 2 || k == 4 || k == 8 || k == 10) throw std::domain_error("sine not rational");
  return Q::of(halves[k], 2);
}

// The size of the unit written after the number that starts `text` ("3.49hours"), from the row's
// `units`; 1 where the page writes none of them.
inline Q unitSize(const std::vector<std::pair<QString, Q>>& units, const QString& text) {
  qsizetype i = 0;
  while (i < text.size() && !text[i].isDigit()) ++i;
  while (i < text.size() && (text[i].isDigit() || text[i] == QLatin1Char('.'))) ++i;
  if (i + 1 < text.size() && text[i] == QLatin1Char('E')) {
    i += 2;
    while (i < text.size() && text[i].isDigit()) ++i;
  }
  if (i < text.size() && text[i] == QLatin1Char(')')) ++i;
  const QString unit = text.mid(i);
  const std::pair<QString, Q>* longest = nullptr;
  for (const auto& u : units)
    if (unit.startsWith(u.first) && (!longest || u.first.size() > longest->first.size())) longest = &u;
  return longest ? longest->second : Q::whole(1);
}

// What the page probe prints for `arguments`, with its exit code and errors.
struct ProbeRun {
  int code = 0;
  QString out, err;
};
inline ProbeRun runPageProbe(const QStringList& arguments) {
  ProbeRun run;
  QTextStream outStream(&run.out), errStream(&run.err);
  run.code = zv::RunPageProbe(arguments, outStream, errStream);
  zv::test::RunPostedEvents();
  outStream.flush();
  errStream.flush();
  return run;
}

// The random draws a row makes: its own number, or fewer where ZV_EXACT_RANDOM_RUNS says so. The
// comma-locale pass sets it: every row and every edge is checked again there, and a decimal read
// or written by the C library's locale fails on any run that types one.
inline int randomRunsOf(const ExactCase& c) {
  bool set = false;
  const int most = qEnvironmentVariableIntValue("ZV_EXACT_RANDOM_RUNS", &set);
  return set && most >= 0 ? std::min(c.runs, most) : c.runs;
}

// Types each row's edge values and its random draws through the page probe and checks the
// answer the page shows against the exact (or reference) answer.
inline void checkExactCases(const std::vector<ExactCase>& cases, std::mt19937& random) {
  for (const ExactCase& c : cases) {
    std::vector<std::vector<QString>> runs;
    for (const auto& edge : c.edges) {
      std::vector<QString> values;
      for (const char* v : edge) values.push_back(QString::fromLatin1(v));
      runs.push_back(values);
    }
    for (int i = 0; i < randomRunsOf(c); ++i) {
      std::vector<QString> values;
      for (int k = 0; k < c.inputs; ++k) values.push_back(c.draw(random, k));
      runs.push_back(values);
    }
    int checkedRuns = 0;
    for (const std::vector<QString>& values : runs) {
      QStringList arguments = {QStringLiteral("--node"), QString::number(c.node)};
      if (!c.page.isEmpty()) arguments << QStringLiteral("--page") << c.page;
      std::vector<Q> typed;
      std::vector<long double> typedReal;
      for (std::size_t k = 0; k < values.size(); ++k) {
        arguments << QStringLiteral("--type") << QString::number(k) + QLatin1Char('=') + values[k];
        typed.push_back(decimalOf(values[k]));
        typedReal.push_back(realOf(values[k]));
      }
      SCOPED_TRACE(std::string(c.name) + ": " + arguments.join(QLatin1Char(' ')).toStdString());
      const ProbeRun run = runPageProbe(arguments);
      ASSERT_EQ(run.code, 0) << run.err.toStdString();
      const QString& out = run.out;

      // A value the page limits (a range clamp, a key it refuses) shows in its label as another
      // number: the page then works another sum, so a random run like that is not checked. The
      // edge values are all within the limits and must show as typed.
      bool asTyped = true;
      for (const QString& line : out.split(QLatin1Char('\n'))) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() < 3 || fields[0] != QLatin1String("label")) continue;
        const std::size_t k = fields[1].toUInt();
        const std::optional<Shown> label = k < typed.size() ? shownNumber(fields[2]) : std::nullopt;
        if (label && !c.units.empty()) {
          // A label in a larger unit shows the value rounded to its digits.
          if (!roundsTo(*label, typed[k] / unitSize(c.units, fields[2]), Halves::EitherWay)) asTyped = false;
        } else if (label && (label->value.n != typed[k].n || label->value.d != typed[k].d)) {
          asTyped = false;
        }
      }
      if (&values - runs.data() < static_cast<std::ptrdiff_t>(c.edges.size())) {
        ASSERT_TRUE(asTyped) << "an edge value was not taken as typed";
      } else if (!asTyped) {
        continue;
      }
      ++checkedRuns;

      std::optional<Q> exact;
      std::optional<long double> reference;
      try {
        if (c.exact)
          exact = c.exact(typed);
        else
          reference = c.reference(typedReal);
      } catch (const std::domain_error&) {
        exact.reset();  // no answer to a division by zero
      }
      QString answer;
      int skip = c.skip;
      bool found = false;
      for (const QString& line : out.split(QLatin1Char('\n'))) {
        QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() < 7 || fields[0] != QLatin1String("text")) continue;
        // A rounded answer stands after "≈", an exact one after "=": either is the page's answer,
        // whose digits are checked below.
        fields[6].replace(QChar(0x2248), QLatin1Char('='));
        if (found) {
          if (!c.carried || !fields[6].startsWith(QStringLiteral("= "))) break;
          answer += QLatin1Char(' ') + fields[6];
        } else if (fields[6].startsWith(c.marker) && skip-- == 0) {
          answer = fields[6];
          found = true;
        }
      }
      if (!exact && !reference) continue;
      ASSERT_FALSE(answer.isEmpty()) << "no answer on the page";
      const qsizetype at = answer.lastIndexOf(c.after);
      QString answerText = answer.mid(at < 0 ? 0 : at + c.after.size());
      // A working in centimetres ends at its figure in cm, then states it in metres: the figure
      // in cm is read, in all its digits ("= 3532406.78cm² = 353.24m²").
      static const QRegularExpression inCentimetres(QStringLiteral("[0-9]cm[²³]?$"));
      const QString before = answer.left(at < 0 ? 0 : at).trimmed();
      if (c.after == QLatin1String("=") && before.contains(inCentimetres)) {
        const qsizetype from = before.lastIndexOf(c.after);
        answerText = before.mid(from < 0 ? 0 : from + c.after.size());
      }
      // Prose says a rounded figure is "about" it ("is about 96.62% of").
      if (answerText.startsWith(QStringLiteral("about "))) answerText = answerText.mid(6);
      std::optional<Shown> shown = shownNumber(answerText);
      ASSERT_TRUE(shown) << answer.toStdString();
      if (!c.units.empty()) {
        // The answer in the unit the page writes it in.
        const Q size = unitSize(c.units, answerText);
        if (exact) exact = *exact / size;
        if (reference)
          reference = *reference * static_cast<long double>(size.d) / static_cast<long double>(size.n);
      }
      if (const std::optional<int> unit = c.unit(typed)) shown->places = *unit;
      const Q half = Q::tenTo(shown->places) * Q::of(1, 2);
      if (reference) {
        const long double value = static_cast<long double>(shown->value.n) / shown->value.d;
        const long double halfUnit = static_cast<long double>(half.n) / half.d;
        EXPECT_LE(std::fabs(value - *reference), halfUnit + 1e-12L * (1 + std::fabs(*reference)))
            << answer.toStdString() << " against " << static_cast<double>(*reference);
      } else if (c.root > 1) {
        // Root shown r with its half unit h: (r - h)^k <= x <= (r + h)^k.
        const Q low = shown->value - half, high = shown->value + half;
        EXPECT_TRUE(power(low, c.root) <= *exact && *exact <= power(high, c.root)) << answer.toStdString();
      } else {
        EXPECT_TRUE(roundsTo(*shown, *exact, c.halves)) << answer.toStdString();
      }
    }
    // The random draws lie mostly within the page's limits, or the row checks little (judged
    // where the row makes all its draws).
    if (randomRunsOf(c) == c.runs) {
      EXPECT_GE(checkedRuns, static_cast<int>(c.edges.size()) + c.runs / 2) << c.name;
    }
  }
}

}  // namespace exactanswers

#endif
