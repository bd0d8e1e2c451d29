#include "quiz/AnswerChoices.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "framework/NumberText.h"
#include "framework/PagePieces.h"
#include "framework/TextPrimitives.h"
#include "framework/UnitText.h"
#include "platform/Charset.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "quiz/QuizOperands.h"

namespace zv::quiz {

namespace {

// The four values: the answer, then 10 %, 25 % and 50 % away with the pattern's signs. Each is
// the answer times a factor, so a wrong value whose exact worth is whole is worked whole (the
// factors 0.9 and 1.1 are stored just above their worth, and the product rounds back to it).
std::array<double, 4> choiceValues(double a, int pattern) {
  static constexpr double kBelow[] = {0.9, 0.75, 0.5};
  static constexpr double kAbove[] = {1.1, 1.25, 1.5};
  std::array<double, 4> v{a, 0, 0, 0};
  for (std::size_t i = 0; i < 3; ++i) v[i + 1] = a * ((pattern >> i) & 1 ? kAbove[i] : kBelow[i]);
  return v;
}

// Whether a value can be written: the texts are written in single precision.
bool writable(double value) { return std::fabs(value) <= std::numeric_limits<float>::max(); }

// The text of one value by key; empty when the value lies beyond the range the texts are written in.
QString choiceText(const QString& key, double v) {
  if (!writable(v)) return {};
  if (key == AngleKey || key == PhaseKey) return AngleText(v);
  if (key == DecimalKey) return ValueText(v);
  if (key == IntegerKey) return ValueText(Int(v));
  if (key == PercentageKey) return ValueText(v) + QStringLiteral("%");
  if (key == CurrencyKey) return PoundSign() + ValueText(v);
  if (key == LengthKey) return LengthText(v);
  if (key == AreaKey) return AreaText(v);
  if (key == VolumeKey) return VolumeText(v);
  if (key == StandardFormKey) return StandardFormText(v);
  return {};
}

// The four texts of a length or an area, all in the unit the true answer is written in: each by
// itself, 0.5 x 1.29m would read "64.67cm" among answers in m.
std::array<QString, 4> inTheAnswersUnit(const QString& key, const std::array<double, 4>& values) {
  struct Unit {
    QString suffix;
    double size;  // in cm or cm²
  };
  // "cm" before "m", which it ends with.
  static const std::vector<Unit> lengths = {
      {QStringLiteral("km"), 1e5}, {QStringLiteral("cm"), 1}, {QStringLiteral("m"), 1e2}};
  static const std::vector<Unit> areas = {{QStringLiteral("cm") + SquaredSign(), 1},
                                          {QStringLiteral("m") + SquaredSign(), 1e4}};
  std::array<QString, 4> texts;
  texts[0] = choiceText(key, values[0]);
  const Unit* unit = nullptr;
  for (const Unit& u : key == LengthKey ? lengths : areas)
    if (!unit && texts[0].endsWith(u.suffix)) unit = &u;
  for (std::size_t i = 1; i < 4; ++i) {
    if (!unit || !writable(values[i])) continue;
    texts[i] = ValueText(values[i] / unit->size) + unit->suffix;
  }
  return texts;
}

// The four texts written alike: where some show decimals, a whole one among them is written
// with as many zero decimals ("2801.00" beside "4201.50"), so that its form does not give it
// away; a text's first number only (a mantissa before its "× 10ⁿ"), to at most `most` places.
// Only zeros are added: every text keeps its worth. Texts in exponent form are left.
void writeAlike(std::array<QString, 4>& texts, int most = std::numeric_limits<int>::max()) {
  static const QRegularExpression number(QStringLiteral("(\\d+)(\\.(\\d+))?"));
  int places = 0;
  for (const QString& text : texts) {
    if (text.contains(QLatin1Char('E'))) return;
    const QRegularExpressionMatch m = number.match(text);
    if (m.hasMatch()) places = std::max(places, static_cast<int>(m.capturedLength(3)));
  }
  places = std::min(places, most);
  if (places == 0) return;
  for (QString& text : texts) {
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch() || m.capturedLength(3) >= places) continue;
    const QString zeros(places - static_cast<int>(m.capturedLength(3)), QLatin1Char('0'));
    text.insert(m.capturedEnd(0), (m.capturedLength(2) == 0 ? QStringLiteral(".") : QString()) + zeros);
  }
}

// The four texts of a decimal answer at the fewest places, two at least, that keep them apart, all
// at the same places: in their own digits a whole answer ("1" among "1.1", "0.75", "1.5") or a
// recurring one ("0.2666667" among "0.24", "0.4", "0.2") stood out from the wrong ones.
std::array<QString, 4> atCommonPlaces(const std::array<double, 4>& values) {
  std::array<QString, 4> texts;
  for (int places = 2; places <= 7; ++places) {
    const QString pattern = QStringLiteral("#0.") + QString(places, QLatin1Char('0'));
    for (std::size_t i = 0; i < 4; ++i)
      texts[i] = writable(values[i]) ? FormatPattern(values[i], pattern) : QString();
    if (std::set<QString>(texts.begin(), texts.end()).size() == 4) break;
  }
  return texts;
}

// The four texts of an answer and its wrong values by key (all but "Rectangular.").
std::array<QString, 4> choiceTexts(const QString& key, const std::array<double, 4>& values) {
  std::array<QString, 4> texts;
  if (key == LengthKey || key == AreaKey) {
    texts = inTheAnswersUnit(key, values);
  } else if (key == NoneRoundKey) {
    texts = atCommonPlaces(values);
  } else {
    for (std::size_t i = 0; i < 4; ++i) texts[i] = choiceText(key, values[i]);
  }
  if (key == DecimalKey || key == PercentageKey || key == CurrencyKey || key == LengthKey || key == AreaKey ||
      key == VolumeKey || key == AngleKey || key == PhaseKey)
    writeAlike(texts);
  // A whole mantissa among others with decimals takes one zero decimal: "9.0 × 10¹²" beside
  // "6.75 × 10¹²", as standard form writes a mantissa with no more than it needs.
  if (key == StandardFormKey) writeAlike(texts, 1);
  return texts;
}

// The number an answer's text writes, in its unit: a sum of money is read after its pound sign.
double shownValue(const QString& text) {
  return ShownNumber(text.startsWith(PoundSign()) ? text.mid(PoundSign().size()) : text);
}

// A bound of the possible answers as the answers write it, read in the unit the answer is written
// in; the bound itself where it is not finite or cannot be written.
double writtenBound(const QString& key, double answer, double bound) {
  if (!std::isfinite(bound) || !writable(bound)) return bound;
  return shownValue(choiceTexts(key, {answer, bound, bound, bound})[1]);
}

// The pattern with each wrong value on the side where it is possible: a larger value written at or
// beyond the range's top is taken smaller, a smaller one written at or below its bottom larger,
// where that one is possible. A wrong value possible either way keeps the pattern's side.
int patternWithin(const QString& key, double answer, int pattern, const PossibleRange& possible) {
  if (!std::isfinite(possible.above) && !std::isfinite(possible.below)) return pattern;
  const double above = writtenBound(key, answer, possible.above);
  const double below = writtenBound(key, answer, possible.below);
  const auto within = [&](const QString& text) {
    const double v = shownValue(text);
    return text.isEmpty() || (above < v && v < below);
  };
  const std::array<QString, 4> larger = choiceTexts(key, choiceValues(answer, 7));
  const std::array<QString, 4> smaller = choiceTexts(key, choiceValues(answer, 0));
  for (std::size_t i = 0; i < 3; ++i) {
    const int bit = 1 << i;
    const bool largerWithin = within(larger[i + 1]), smallerWithin = within(smaller[i + 1]);
    if ((pattern & bit) && !largerWithin && smallerWithin) pattern &= ~bit;
    if (!(pattern & bit) && !smallerWithin && largerWithin) pattern |= bit;
  }
  return pattern;
}

// A part of a complex answer held as a currency value: four decimals.
double currency(double value) { return Round(value, 4); }

}  // namespace

QString RaisedIndex(int index) {
  static const QString raised = QString::fromUtf16(RaisedForms);
  static const QString plain = QString::fromUtf16(ShiftablePlain);
  QString text;
  for (const QChar c : QString::number(index)) text += raised.at(plain.indexOf(c));
  return text;
}

QString StandardFormText(double value) {
  if (value == 0 || !std::isfinite(value)) return ValueText(value);
  int power = static_cast<int>(std::floor(std::log10(std::fabs(value))));
  double mantissa = Round(value / std::pow(10.0, power), 4);
  // Rounding can carry the mantissa to 10 (9.99996 -> 10).
  if (std::fabs(mantissa) >= 10) {
    ++power;
    mantissa = Round(mantissa / 10, 4);
  }
  const QString text = PlainText(std::fabs(mantissa)) + Times() + QStringLiteral("10") + RaisedIndex(power);
  return mantissa < 0 ? QStringLiteral("(-") + text + QLatin1Char(')') : text;
}

QString GradeWord(int16_t grade) {
  switch (grade) {
    case GradeCorrect:
      return QStringLiteral("Correct.");
    case GradeClose:
      return QStringLiteral("Close.");
    case GradeNotQuite:
      return QStringLiteral("Not Quite.");
    case GradeWrong:
      return QStringLiteral("Wrong.");
    default:
      return {};
  }
}

AnswerChoices BuildAnswerChoices(const QString& key, double answer, const QString& quantityName, int pattern,
                                 const std::array<int, 4>& positions, const QString& complexText,
                                 const PossibleRange& possible) {
  AnswerChoices choices;
  choices.frameCaption = QStringLiteral("Select '") + quantityName + QStringLiteral("'");
  std::array<QString, 4> texts;
  if (key == RectangularKey) {
    // Without its "$" the text holds no parts: both read 0.
    double re = 0, im = 0;
    if (const auto dollar = complexText.indexOf(QLatin1Char('$')); dollar >= 0) {
      re = currency(Val(complexText.left(dollar)));
      im = currency(Val(complexText.mid(dollar + 3)));
    }
    const std::array<double, 4> res = choiceValues(re, pattern), ims = choiceValues(im, pattern);
    for (std::size_t i = 0; i < 4; ++i)
      if (writable(res[i]) && writable(ims[i]))
        texts[i] = ValueText(res[i]) + QStringLiteral("+j") + ValueText(ims[i]);
  } else {
    texts = choiceTexts(key, choiceValues(answer, patternWithin(key, answer, pattern, possible)));
  }
  for (std::size_t k = 0; k < 4; ++k) {
    const auto button = static_cast<std::size_t>(std::clamp(positions[k], 0, 3));
    choices.captions[button] = texts[k];
    choices.grades[button] = static_cast<int16_t>(k);
  }
  choices.answerText = texts[0];
  if (!texts[0].isEmpty())
    for (std::size_t b = 0; b < 4; ++b)
      if (choices.captions[b] == texts[0]) choices.grades[b] = GradeCorrect;
  return choices;
}

AnswerChoices BuildAnswerChoices(const QString& key, double answer, const QString& quantityName,
                                 const QString& complexText, const PossibleRange& possible) {
  const int pattern = static_cast<int>(Int(static_cast<double>(Rnd()) * 8));
  std::array<int, 4> positions{-1, -1, -1, -1};
  for (std::size_t i = 0; i < 4; ++i) {
    int k = 0;
    do {
      Randomize();
      k = static_cast<int>(Int(static_cast<double>(Rnd()) * 4));
    } while (std::find(positions.begin(), positions.begin() + static_cast<std::ptrdiff_t>(i), k) !=
             positions.begin() + static_cast<std::ptrdiff_t>(i));
    positions[i] = k;
  }
  return BuildAnswerChoices(key, answer, quantityName, pattern, positions, complexText, possible);
}

}  // namespace zv::quiz
