#pragma once
// Written working read back from a page and checked with interval arithmetic.
//
// A row of working ("Volume = 19.635 × 4 = 78.54cm³", "200 over 100 × 17.13 = £34.26") is read
// as the page shows it: the texts standing on one row, left to right, with each fraction drawn
// as a numerator and a denominator either side of a bar read as "(a)/(b)". Each two neighbouring
// parts of the row between its "=" signs, one of them a sum, must agree for the figures the row
// writes: a learner checks the line with a calculator, keying in what it shows. Every figure of a
// sum is the number it writes, and π is π; only a result, a part that is a figure alone, stands
// for what rounds to it (half a unit of its last digit either side). "1.13 + 2.13 = 3.25" is false
// however 1.125 and 2.125 were typed; "2.65 × 2.65 = 7.02" holds. A check ("Check 1.71428571 × 7 =
// 12") shows that the working gives the figure back, so its result is held exactly: a rounded
// check hides what it checks. Of two sums either side of an "=", the first is as written and the
// second goes on with its results, rounded ("√(2.30 × 0.64 × 3.20) = √(4.71)"). A sum that divides
// by a written 0 has no value to agree with. A unit written after a figure is not converted: every
// figure of a line is in the unit the line states, so working in centimetres that ends in metres
// does not agree.
//
// A row whose last part after "=" holds a sign or a pound sign and no figure has lost its result.
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/Picture.h"
#include "platform/Runtime.h"

namespace zv::test {

// A closed range of real values.
struct Span {
  long double lo = 0, hi = 0;
  bool whole() const { return std::isinf(lo) && std::isinf(hi); }
};

inline Span Everything() {
  return {-std::numeric_limits<long double>::infinity(), std::numeric_limits<long double>::infinity()};
}
inline Span SpanOf(long double a, long double b, long double c, long double d) {
  return {std::min({a, b, c, d}), std::max({a, b, c, d})};
}
inline Span operator+(Span a, Span b) { return {a.lo + b.lo, a.hi + b.hi}; }
inline Span operator-(Span a) { return {-a.hi, -a.lo}; }
inline Span operator-(Span a, Span b) { return a + (-b); }
inline Span operator*(Span a, Span b) {
  if (a.whole() || b.whole()) return Everything();
  return SpanOf(a.lo * b.lo, a.lo * b.hi, a.hi * b.lo, a.hi * b.hi);
}
inline Span operator/(Span a, Span b) {
  if (b.lo <= 0 && b.hi >= 0) return Everything();  // a divisor that may be 0 allows anything
  return a * Span{1 / b.hi, 1 / b.lo};
}
inline Span PowerOf(Span a, int n) {
  Span r{1, 1};
  for (int i = 0; i < n; ++i) r = r * a;
  if (n % 2 == 0 && a.lo <= 0 && a.hi >= 0) r.lo = 0;  // an even power of a range across 0
  return r;
}
// sin or cos (degrees) over a range: the ends, and 1 or -1 where a peak or a trough lies within.
inline Span TrigOf(Span degrees, bool cosine) {
  if (degrees.whole() || degrees.hi - degrees.lo >= 360) return {-1, 1};
  const long double shift = cosine ? 90 : 0;  // cos x = sin(x + 90)
  const long double lo = degrees.lo + shift, hi = degrees.hi + shift;
  // At a whole number of right angles the sine is exactly 0, 1 or -1 (Cos 90 is 0, not the
  // long double's 1E-20 that a large length would make a figure of).
  if (lo == hi && std::fmod(lo, 90.0L) == 0) {
    const long double quarter = std::fmod(std::fmod(lo / 90, 4) + 4, 4);
    const long double exact = quarter == 1 ? 1 : quarter == 3 ? -1 : 0;
    return {exact, exact};
  }
  const auto sine = [](long double d) { return std::sin(d * static_cast<long double>(M_PI) / 180); };
  Span r = SpanOf(sine(lo), sine(hi), sine(lo), sine(hi));
  const auto within = [&](long double at) { return std::ceil((lo - at) / 360) * 360 + at <= hi; };
  if (within(90)) r.hi = 1;
  if (within(270)) r.lo = -1;
  return r;
}
inline Span TanOf(Span degrees) {
  if (degrees.whole()) return Everything();
  const long double k = std::floor((degrees.lo + 90) / 180);
  if (degrees.hi >= k * 180 + 90) return Everything();  // an asymptote within
  const auto tangent = [](long double d) { return std::tan(d * static_cast<long double>(M_PI) / 180); };
  return {tangent(degrees.lo), tangent(degrees.hi)};
}

// The angle in degrees (from -90 to 180) whose sine, cosine or tangent (f: 's', 'c', 't') lies in
// the range: Sin^-1 and the others.
inline Span InverseTrigOf(Span v, char f) {
  const long double toDegrees = 180 / static_cast<long double>(M_PI);
  if (f == 't') return {std::atan(v.lo) * toDegrees, std::atan(v.hi) * toDegrees};
  const long double lo = std::clamp<long double>(v.lo, -1, 1), hi = std::clamp<long double>(v.hi, -1, 1);
  if (f == 's') return {std::asin(lo) * toDegrees, std::asin(hi) * toDegrees};
  return {std::acos(hi) * toDegrees, std::acos(lo) * toDegrees};
}

// Reads a line of working: sums of written figures and π with + - × x ÷ / "over", brackets, ² ³
// and ^ (a whole written index), √, Sin Cos Tan of degrees and their inverses (Sin^-1, Sin⁻¹). A
// figure may have a pound or dollar sign before it and a unit after it (letters, °, ² and ³ after
// the letters) or a per cent sign, read as a hundredth; a figure with π after it ("2π") is their
// product.
class WorkingReader {
 public:
  // `rounded`: each figure stands for what rounds to it; otherwise for the number it writes.
  explicit WorkingReader(const QString& text, bool rounded = false) : s_(text), rounded_(rounded) {}

  // The values the text can stand for, or none where it is not a sum of written figures alone.
  // `operation`: whether it holds an operation (not a figure alone); `byZero`: whether it divides
  // by a written 0.
  std::optional<Span> read(bool* operation = nullptr, bool* byZero = nullptr) {
    i_ = 0;
    operation_ = false;
    byZero_ = false;
    const std::optional<Span> v = sum();
    skip();
    if (!v || i_ != s_.size()) return std::nullopt;
    if (operation) *operation = operation_;
    if (byZero) *byZero = byZero_;
    return v;
  }

 private:
  void skip() {
    while (i_ < s_.size() && s_[i_].isSpace()) ++i_;
  }
  bool at(const QString& word) {
    skip();
    return s_.mid(i_, word.size()) == word;
  }
  bool take(const QString& word) {
    if (!at(word)) return false;
    i_ += word.size();
    return true;
  }
  // A word operator ("x", "over") stands alone between blanks or brackets.
  bool takeWord(const QString& word) {
    if (!at(word)) return false;
    const qsizetype end = i_ + word.size();
    if (end < s_.size() && (s_[end].isLetterOrNumber() || s_[end] == QLatin1Char('.'))) return false;
    i_ = end;
    return true;
  }
  std::optional<Span> sum() {
    std::optional<Span> v = product();
    while (v) {
      if (take(QStringLiteral("+"))) {
        const auto r = product();
        if (!r) return std::nullopt;
        v = *v + *r;
      } else if (take(QStringLiteral("-")) || take(QString(QChar(0x2212)))) {
        const auto r = product();
        if (!r) return std::nullopt;
        v = *v - *r;
      } else {
        break;
      }
      operation_ = true;
    }
    return v;
  }
  std::optional<Span> product() {
    std::optional<Span> v = signedFactor();
    while (v) {
      bool divide = false;
      if (take(QString(QChar(0xD7))) || take(QStringLiteral("*")) || takeWord(QStringLiteral("x"))) {
      } else if (take(QString(QChar(0xF7))) || take(QStringLiteral("/")) ||
                 takeWord(QStringLiteral("over"))) {
        divide = true;
      } else {
        break;
      }
      const auto r = signedFactor();
      if (!r) return std::nullopt;
      if (divide && r->lo == 0 && r->hi == 0) byZero_ = true;
      v = divide ? *v / *r : *v * *r;
      operation_ = true;
    }
    return v;
  }
  std::optional<Span> signedFactor() {
    if (take(QStringLiteral("+"))) return signedFactor();
    if (take(QStringLiteral("-")) || take(QString(QChar(0x2212)))) {
      const auto v = signedFactor();
      return v ? std::optional<Span>(-*v) : std::nullopt;
    }
    return power();
  }
  std::optional<Span> power() {
    std::optional<Span> v = primary();
    while (v) {
      skip();
      if (take(QString(QChar(0xB2)))) {
        v = PowerOf(*v, 2);
      } else if (take(QString(QChar(0xB3)))) {
        v = PowerOf(*v, 3);
      } else if (take(QStringLiteral("^"))) {
        const std::optional<int> n = index();
        if (!n) return std::nullopt;
        v = *n < 0 ? Span{1, 1} / PowerOf(*v, -*n) : PowerOf(*v, *n);
      } else {
        break;
      }
      operation_ = true;
    }
    return v;
  }
  // A whole index after "^": "2", "-1", "(-3)".
  std::optional<int> index() {
    const bool bracket = take(QStringLiteral("("));
    const bool negative = take(QStringLiteral("-")) || take(QString(QChar(0x2212)));
    skip();
    qsizetype j = i_;
    while (j < s_.size() && s_[j].isDigit()) ++j;
    if (j == i_ || j - i_ > 2) return std::nullopt;
    const int n = s_.mid(i_, j - i_).toInt();
    i_ = j;
    if (bracket && !take(QStringLiteral(")"))) return std::nullopt;
    return negative ? -n : n;
  }
  std::optional<Span> primary() {
    skip();
    if (take(QStringLiteral("("))) {
      const auto v = sum();
      if (!v || !take(QStringLiteral(")"))) return std::nullopt;
      return v;
    }
    if (take(QString(QChar(0x221A)))) {
      const auto v = power();
      if (!v || v->hi < 0) return std::nullopt;
      operation_ = true;
      return Span{std::sqrt(std::max<long double>(v->lo, 0)), std::sqrt(v->hi)};
    }
    for (const char* name : {"Sin", "Cos", "Tan", "sin", "cos", "tan"}) {
      if (s_.mid(i_, 3) != QLatin1String(name) || (i_ + 3 < s_.size() && s_[i_ + 3].isLetter())) continue;
      i_ += 3;
      bool inverse = false;
      if (take(QStringLiteral("^"))) {
        if (index() != -1) return std::nullopt;
        inverse = true;
      } else if (take(QString(QChar(0x207B)) + QChar(0xB9))) {
        inverse = true;
      }
      const auto v = power();
      if (!v) return std::nullopt;
      operation_ = true;
      const char f = name[0] == 'S' || name[0] == 's' ? 's' : name[0] == 'C' || name[0] == 'c' ? 'c' : 't';
      if (inverse) return InverseTrigOf(*v, f);
      return f == 't' ? TanOf(*v) : TrigOf(*v, f == 'c');
    }
    if (take(QString(PiSign()))) return Span{Pi(), Pi()};
    const std::optional<Span> v = figure();
    if (v && take(QString(PiSign()))) {
      operation_ = true;
      return *v * Span{Pi(), Pi()};
    }
    return v;
  }
  static constexpr long double Pi() { return 3.141592653589793238462643383279502884L; }
  static QChar PiSign() { return QChar(0x3C0); }
  // A written figure: the number it writes, or where rounded_, what rounds to it (half a unit of
  // its last digit either side).
  std::optional<Span> figure() {
    skip();
    if (i_ < s_.size() && (s_[i_] == QChar(0xA3) || s_[i_] == QLatin1Char('$'))) {
      ++i_;
      if (take(QStringLiteral("-"))) {  // "£-230.67"
        const auto v = figure();
        return v ? std::optional<Span>(-*v) : std::nullopt;
      }
    }
    static const QRegularExpression number(QStringLiteral("\\G(\\d*)(?:\\.(\\d+))?(?:E([-+]\\d+))?"));
    const QRegularExpressionMatch m = number.match(s_, i_);
    if (!m.hasMatch() || (m.captured(1).isEmpty() && m.captured(2).isEmpty())) return std::nullopt;
    long double value = m.captured(0).toDouble();
    int unitPower = m.captured(3).toInt() - static_cast<int>(m.captured(2).size());
    i_ = m.capturedEnd();
    // Standard form as the pages write it: the figure's digits times a power of ten.
    if (long long power = 0; m.captured(3).isEmpty()) {
      if (const qsizetype n = zv::ReadTimesTenToThe(s_, i_, &power); n > 0 && power > -4000 && power < 4000) {
        value *= std::pow(10.0L, static_cast<long double>(power));
        unitPower += static_cast<int>(power);
        i_ += n;
      }
    }
    const long double half = rounded_ ? 0.5L * std::pow(10.0L, unitPower) : 0;
    // A unit: one of Units, then ² or ³; or a degree or per cent sign. Any other letters after a
    // figure (an unknown, "2x") make it no figure; π is read by the caller.
    qsizetype j = i_;
    while (j < s_.size() && s_[j].isLetter() && s_[j] != PiSign()) ++j;
    if (j > i_) {
      static const QStringList units = {
          QStringLiteral("mm"),    QStringLiteral("cm"),   QStringLiteral("m"),     QStringLiteral("km"),
          QStringLiteral("g"),     QStringLiteral("kg"),   QStringLiteral("ml"),    QStringLiteral("l"),
          QStringLiteral("p"),     QStringLiteral("s"),    QStringLiteral("ms"),    QStringLiteral("hours"),
          QStringLiteral("mins"),  QStringLiteral("secs"), QStringLiteral("years"), QStringLiteral("months"),
          QStringLiteral("weeks"), QStringLiteral("days")};
      if (!units.contains(s_.mid(i_, j - i_))) return std::nullopt;
      while (j < s_.size() && (s_[j] == QChar(0xB2) || s_[j] == QChar(0xB3))) ++j;
    } else if (j < s_.size() && s_[j] == QLatin1Char('%')) {
      // A per cent is a hundredth: "14.0625% = 14.0625 ÷ 100".
      i_ = j + 1;
      return Span{(value - half) / 100, (value + half) / 100};
    } else if (j < s_.size() && s_[j] == QChar(0xB0)) {
      ++j;
    }
    i_ = j;
    return Span{value - half, value + half};
  }

  QString s_;
  bool rounded_ = false;
  qsizetype i_ = 0;
  bool operation_ = false;
  bool byZero_ = false;
};

// One part of a row of working between its "=" signs, as read.
struct WorkingPart {
  Span written;  // for the figures as written
  Span result;   // for what its figures round from: results worked on the row before
  bool sum = false;
  bool byZero = false;
};

// `exactResult`: a figure alone stands for itself only (a check's result).
inline std::optional<WorkingPart> ReadWorkingPart(const QString& text, bool exactResult) {
  WorkingPart part;
  const std::optional<Span> written = WorkingReader(text).read(&part.sum, &part.byZero);
  if (!written) return std::nullopt;
  part.written = *written;
  part.result = exactResult ? *written : *WorkingReader(text, true).read();
  return part;
}

// The unit a part of working writes after its last figure ("cm" in "250cm + 25cm"), or none.
inline QString UnitOf(const QString& part) {
  static const QRegularExpression unit(
      QStringLiteral("[\\d\\x{00B2}\\x{00B3}\\x{00B9}\\x{2070}-\\x{2079}]([a-z]+[\\x{00B2}\\x{00B3}]?)"
                     "(?!.*[\\d\\x{00B2}\\x{00B3}\\x{00B9}\\x{2070}-\\x{2079}][a-z])"));
  return unit.match(part).captured(1);
}

// Whether a chain of "=" is read as one statement and a row starting with "=" (or after a row
// ending in a sign of an operation) as going on from the row above (the rules below): on for every
// page, editor and quiz question; a rule's own test may turn it off to show a pair read alone.
inline bool& ReadsWholeChains() {
  static bool on = true;
  return on;
}

// Whole-chain reading on while it stands, as it was after.
class WholeChainsRead {
 public:
  WholeChainsRead() : was_(ReadsWholeChains()) { ReadsWholeChains() = true; }
  ~WholeChainsRead() { ReadsWholeChains() = was_; }
  WholeChainsRead(const WholeChainsRead&) = delete;
  WholeChainsRead& operator=(const WholeChainsRead&) = delete;

 private:
  bool was_;
};

// Why a line of working is false, or none where it holds (or holds no working to check).
inline std::optional<QString> FalseWorking(const QString& line) {
  QStringList parts = line.split(QLatin1Char('='));
  if (parts.size() < 2) return std::nullopt;
  // A row that starts with an operation ("+ 1.48 + ...") goes on with a sum begun on the row above.
  static const QRegularExpression goesOn(QStringLiteral("^\\s*[-+\\x{2212}\\x{00D7}\\x{00F7}]\\s"));
  if (goesOn.match(line).hasMatch()) return std::nullopt;
  // A result lost: the last part after "=" is a sign or a pound sign alone.
  static const QRegularExpression signAlone(QStringLiteral("^\\s*[-+\\x{2212}\\x{00A3}$]\\s*$"));
  if (signAlone.match(parts.back()).hasMatch()) return QStringLiteral("ends without its result");
  // A check: the word, then the working that gives the figure back.
  static const QRegularExpression check(QStringLiteral("^\\s*Check\\b"));
  const bool checking = check.match(parts.front()).hasMatch();
  if (checking) parts.front().remove(check);
  // A chain of "=" is one statement: every part equals every other, not only its neighbours.
  std::vector<std::optional<WorkingPart>> read;
  for (const QString& part : parts) read.push_back(ReadWorkingPart(part, checking));
  for (qsizetype k = 0; k + 1 < parts.size(); ++k)
    for (qsizetype j = k + 1; j < parts.size(); ++j) {
      const std::optional<WorkingPart>& left = read[static_cast<std::size_t>(k)];
      const std::optional<WorkingPart>& right = read[static_cast<std::size_t>(j)];
      if (!left || !right || (!left->sum && !right->sum)) continue;
      // Parts further apart in other units ("250cm + 25cm = 275cm = 2.75m") are joined by a change
      // of unit between them, which the figures alone do not show.
      if (j > k + 1 && (!ReadsWholeChains() || UnitOf(parts[k]) != UnitOf(parts[j]))) continue;
      const QString equation = QStringLiteral("\"%1 = %2\"").arg(parts[k].trimmed(), parts[j].trimmed());
      if (left->byZero || right->byZero) return equation + QStringLiteral(" gives a division by 0 a value");
      // A sum as written against the other part as rounded: a result, or a sum of the results it
      // goes on with ("√(2.30 × 0.64 × 3.20) = √(4.71)").
      const Span sum = left->sum ? left->written : right->written;
      const Span other = left->sum ? right->result : left->result;
      // A margin for the long double working itself.
      const long double slack =
          1e-12L * std::max<long double>(1, std::max(std::fabs(sum.hi), std::fabs(other.hi)));
      if (sum.hi + slack < other.lo || other.hi + slack < sum.lo)
        return equation + QStringLiteral(" does not hold for the figures it writes (%1 to %2)")
                              .arg(static_cast<double>(sum.lo), 0, 'g', 12)
                              .arg(static_cast<double>(sum.hi), 0, 'g', 12);
    }
  return std::nullopt;
}

// --- Rows read off a picture ---

// A text's baseline and the height of its letters, in pixels.
inline std::pair<double, double> BaselineOf(const DrawCall& text) {
  using Key = std::tuple<QString, double, bool>;
  static std::map<Key, std::pair<double, double>> measured;
  const Key key{text.fontName, text.fontSize, text.bold};
  auto at = measured.find(key);
  if (at == measured.end()) {
    static const QImage resolution(1, 1, QImage::Format_RGB32);
    QFont font(text.fontName);
    font.setPointSizeF(text.fontSize);
    font.setBold(text.bold);
    const QFontMetricsF metrics(font, &resolution);
    at = measured.emplace(key, std::make_pair(metrics.ascent(), metrics.xHeight())).first;
  }
  return {text.py + at->second.first, at->second.second};
}

// The rows of working a picture's texts make, as a learner reads them: texts (one line each)
// whose baselines meet within two pixels, left to right; a fraction (texts just above and just
// below a level bar, within its ends) read as "((numerator)/(denominator))" in the row whose
// middle its bar stands at; what stands under a root sign (a tick and a rising stroke meeting a
// level bar) as "√(...)"; a smaller text raised at a text's end as its index, "^(index)". A row
// that a circle, an arc or any other line crosses (a bracket drawn as arcs, a figure) is not
// read: what the figure adds to the working cannot be told.
// A row of working and where it stands (none for a line of a text of several lines); a row a
// figure crosses has no text.
struct WorkingRow {
  QString text;
  QRectF box;
};

inline std::vector<WorkingRow> WorkingRowsWithBoxes(const Picture& picture,
                                                    const std::vector<const DrawCall*>& texts) {
  struct Item {
    double left, right, top, bottom, baseline;  // baseline NaN: a fraction or a root
    double size;
    QString text;
    bool used = false;
  };
  std::vector<WorkingRow> rows;
  std::vector<Item> items;
  for (const DrawCall* t : texts) {
    if (t->text.contains(QLatin1Char('\n'))) {
      for (const QString& line : t->text.split(QLatin1Char('\n'))) rows.push_back({line, QRectF()});
    } else if (!t->text.trimmed().isEmpty()) {
      const double baseline = BaselineOf(*t).first;
      items.push_back({t->px, t->px2, t->py, t->py2, baseline, t->fontSize, t->text});
    }
  }
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const auto& log = picture.log();
  const auto level = [](const DrawCall& c) {
    return c.kind == DrawKind::Line && std::fabs(c.py2 - c.py) <= 0.5;
  };
  std::vector<bool> read(log.size(), false);  // lines read as bars and root signs
  // Joins the unused items `pick` chooses, left to right, marking them used; with their extent.
  const auto gather = [&](const std::function<bool(const Item&)>& pick, Item& whole) {
    std::vector<Item*> chosen;
    for (Item& item : items)
      if (!item.used && pick(item)) chosen.push_back(&item);
    std::sort(chosen.begin(), chosen.end(), [](const Item* a, const Item* b) { return a->left < b->left; });
    QString joined;
    whole = {std::numeric_limits<double>::max(),
             -std::numeric_limits<double>::max(),
             std::numeric_limits<double>::max(),
             -std::numeric_limits<double>::max(),
             nan,
             0,
             QString()};
    for (Item* item : chosen) {
      joined += item->text + QLatin1Char(' ');
      item->used = true;
      whole.left = std::min(whole.left, item->left);
      whole.right = std::max(whole.right, item->right);
      whole.top = std::min(whole.top, item->top);
      whole.bottom = std::max(whole.bottom, item->bottom);
      whole.size = std::max(whole.size, item->size);
    }
    return chosen.empty() ? QString() : joined.trimmed();
  };
  // Fractions.
  std::vector<Item> made;
  for (std::size_t k = 0; k < log.size(); ++k) {
    const DrawCall& c = log[k];
    if (!level(c) || std::fabs(c.px2 - c.px) < 4) continue;
    const double left = std::min(c.px, c.px2), right = std::max(c.px, c.px2), bar = c.py;
    const auto within = [&](const Item& i) { return i.left >= left - 3 && i.right <= right + 3; };
    const auto above = [&](const Item& i) {
      return within(i) && !std::isnan(i.baseline) && i.bottom <= bar + 3 && i.bottom >= bar - 8;
    };
    const auto below = [&](const Item& i) {
      return within(i) && !std::isnan(i.baseline) && i.top >= bar - 3 && i.top <= bar + 4;
    };
    if (std::none_of(items.begin(), items.end(), [&](const Item& i) { return !i.used && above(i); }) ||
        std::none_of(items.begin(), items.end(), [&](const Item& i) { return !i.used && below(i); }))
      continue;
    Item top, foot;
    const QString numerator = gather(above, top), denominator = gather(below, foot);
    made.push_back({left, right, top.top, foot.bottom, nan, top.size,
                    QStringLiteral("((%1)/(%2))").arg(numerator, denominator)});
    read[k] = true;
  }
  items.insert(items.end(), made.begin(), made.end());
  // Root signs: a level bar whose left end is the top of a stroke rising from a tick.
  made.clear();
  for (std::size_t k = 0; k < log.size(); ++k) {
    const DrawCall& bar = log[k];
    if (!level(bar) || read[k]) continue;
    const QPointF corner(std::min(bar.px, bar.px2), bar.py);
    std::size_t stroke = log.size();
    for (std::size_t j = 0; j < log.size(); ++j) {
      const DrawCall& s = log[j];
      if (j == k || s.kind != DrawKind::Line || level(s)) continue;
      const QPointF high = s.py < s.py2 ? QPointF(s.px, s.py) : QPointF(s.px2, s.py2);
      const QPointF low = s.py < s.py2 ? QPointF(s.px2, s.py2) : QPointF(s.px, s.py);
      if (QLineF(high, corner).length() <= 1.5 && low.x() < high.x()) stroke = j;
    }
    if (stroke == log.size()) continue;
    const double right = std::max(bar.px, bar.px2), depth = std::max(log[stroke].py, log[stroke].py2);
    Item under;
    const QString radicand = gather(
        [&](const Item& i) {
          return i.left >= corner.x() - 1 && i.right <= right + 3 && i.top >= bar.py - 3 &&
                 i.bottom <= depth + 12;
        },
        under);
    if (radicand.isEmpty()) continue;
    read[k] = read[stroke] = true;
    for (std::size_t j = 0; j < log.size(); ++j)  // the tick
      if (log[j].kind == DrawKind::Line &&
          QLineF(QPointF(log[j].px2, log[j].py2), QPointF(log[stroke].px, log[stroke].py)).length() <= 1.5)
        read[j] = true;
    made.push_back({corner.x(), right, bar.py, under.bottom, nan, under.size,
                    QString(QChar(0x221A)) + QLatin1Char('(') + radicand + QLatin1Char(')')});
  }
  items.insert(items.end(), made.begin(), made.end());
  // Indices: a smaller text raised at the end of another.
  for (Item& index : items) {
    if (index.used || std::isnan(index.baseline)) continue;
    for (Item& base : items)
      if (&base != &index && !base.used && !std::isnan(base.baseline) && index.size < base.size &&
          std::fabs(index.left - base.right) <= 3 && index.baseline < base.baseline - 1 &&
          index.baseline > base.top) {
        base.text += QStringLiteral("^(") + index.text + QLatin1Char(')');
        base.right = index.right;
        index.used = true;
        break;
      }
  }
  // Rows by baseline; a fraction or a root joins the row whose middle it stands across.
  struct Row {
    double baseline, top, bottom;
    std::vector<const Item*> items;
  };
  std::vector<Row> grouped;
  for (const Item& item : items) {
    if (item.used || std::isnan(item.baseline)) continue;
    auto r = std::find_if(grouped.begin(), grouped.end(),
                          [&](const Row& row) { return std::fabs(row.baseline - item.baseline) <= 2; });
    if (r == grouped.end()) r = grouped.insert(grouped.end(), Row{item.baseline, item.top, item.bottom, {}});
    r->top = std::min(r->top, item.top);
    r->bottom = std::max(r->bottom, item.bottom);
    r->items.push_back(&item);
  }
  for (const Item& item : items) {
    if (item.used || !std::isnan(item.baseline)) continue;
    bool placed = false;
    for (Row& row : grouped) {
      const double middle = (row.top + row.bottom) / 2;
      if (item.top < middle && item.bottom > middle) {
        row.items.push_back(&item);
        placed = true;
        break;
      }
    }
    // A fraction or a root with no text beside it is a row of its own, which a row starting
    // with "=" below it goes on from.
    if (!placed) grouped.push_back(Row{(item.top + item.bottom) / 2, item.top, item.bottom, {&item}});
  }
  // Top to bottom, so that a row goes on from the one above it.
  std::stable_sort(grouped.begin(), grouped.end(),
                   [](const Row& a, const Row& b) { return a.baseline < b.baseline; });
  for (Row& row : grouped) {
    std::sort(row.items.begin(), row.items.end(),
              [](const Item* a, const Item* b) { return a->left < b->left; });
    const QRectF band(row.items.front()->left, row.top + 2, row.items.back()->right - row.items.front()->left,
                      row.bottom - row.top - 4);
    bool crossed = false;
    for (std::size_t k = 0; k < log.size() && !crossed; ++k) {
      const DrawCall& c = log[k];
      if (read[k]) continue;
      if (c.kind == DrawKind::Line)
        crossed = QRectF(QPointF(c.px, c.py), QPointF(c.px2, c.py2))
                      .normalized()
                      .adjusted(-0.5, -0.5, 0.5, 0.5)
                      .intersects(band);
      else if (c.kind == DrawKind::Circle || c.kind == DrawKind::Ellipse || c.kind == DrawKind::Arc ||
               c.kind == DrawKind::Pie)
        crossed = QRectF(c.px - c.pixelRadius, c.py - c.pixelRadius, 2 * c.pixelRadius, 2 * c.pixelRadius)
                      .intersects(band);
    }
    const QRectF box(QPointF(row.items.front()->left, row.top), QPointF(row.items.back()->right, row.bottom));
    if (crossed) {
      rows.push_back({QString(), box});
      continue;
    }
    QString s;
    for (const Item* item : row.items) s += item->text + QLatin1Char(' ');
    rows.push_back({s.trimmed(), box});
  }
  return rows;
}

inline QStringList WorkingRowsOf(const Picture& picture, const std::vector<const DrawCall*>& texts) {
  QStringList rows;
  for (const WorkingRow& row : WorkingRowsWithBoxes(picture, texts))
    if (!row.text.isEmpty() || row.box.isNull()) rows << row.text;
  return rows;
}

// Whether `row` goes on from `above`: where it starts with "=", or where the row above ends with
// a sign of an operation ("98.77 × 98.77 ×" then "98.77 × 98.77"); the next row down, no more
// than a row's height below it, its start within the row above's width.
inline bool GoesOnFrom(const WorkingRow& row, const WorkingRow& above) {
  static const QRegularExpression open(QStringLiteral("[-+\\x{2212}\\x{00D7}\\x{00F7}]$"));
  if ((!row.text.startsWith(QLatin1Char('=')) && !open.match(above.text).hasMatch()) || row.text.isEmpty() ||
      above.text.isEmpty() || row.box.isNull() || above.box.isNull())
    return false;
  const double gap = row.box.top() - above.box.bottom();
  return gap < row.box.height() && gap > -row.box.height() / 2 && row.box.left() >= above.box.left() - 3 &&
         row.box.left() <= above.box.right() + 3;
}

// Each row of working on `picture` that is false or has lost its result.
// A row starting with "=" goes on from the row above it: "√19.60" then "= 4.43 × 4.43 = 19.60"
// says that the root is the product.
inline QStringList WorkingFindings(const Picture& picture, const std::vector<const DrawCall*>& texts) {
  QStringList findings;
  WorkingRow above;
  for (WorkingRow row : WorkingRowsWithBoxes(picture, texts)) {
    if (ReadsWholeChains() && GoesOnFrom(row, above)) row.text = above.text + QLatin1Char(' ') + row.text;
    if (const std::optional<QString> why = FalseWorking(row.text))
      findings << QStringLiteral("the working \"%1\" %2").arg(row.text, *why);
    above = row;
  }
  return findings;
}

// A number in a calculator's exponent form ("2.143347E-05"): the pages write a × 10ⁿ.
inline QStringList ENotationFindings(const std::vector<const DrawCall*>& texts) {
  // The sign sets it apart from a hexadecimal figure ("3E7").
  static const QRegularExpression e(QStringLiteral("(?<![\\w.])\\d*\\.?\\d+E[-+]\\d+(?![\\w.])"));
  QStringList findings;
  for (const DrawCall* t : texts)
    if (const QRegularExpressionMatch m = e.match(t->text); m.hasMatch())
      findings << QStringLiteral("\"%1\" writes %2 in exponent form").arg(t->text, m.captured());
  return findings;
}

}  // namespace zv::test
