#include "framework/TextEntry.h"

#include <cmath>

#include "framework/InputLimits.h"
#include "framework/ValueTypeKeys.h"
#include "platform/Dialogs.h"
#include "platform/Runtime.h"

namespace zv {

namespace {

// The hexadecimal page works up to fifteen characters, three of them after the point at most.
constexpr qsizetype HexLongest = 15, HexFractionDigits = 3;
constexpr double ExponentLargest = 1e11, ExponentSmallest = 1e-11;
const QString ExponentKey = QStringLiteral("Exponent No.");
const QString HexKey = QStringLiteral("Hexadecimal.");

// The page works every character kept, so a longer text is cut where the learner is told.
TextEntry hexadecimal(const QString& typed) {
  const QString upper = typed.trimmed().toUpper();
  QString kept = upper;
  if (const qsizetype point = kept.indexOf(QLatin1Char('.')); point >= 0)
    kept = kept.left(point + 1 + HexFractionDigits);
  kept = kept.left(HexLongest);
  if (kept.isEmpty()) return {};
  if (kept != upper)
    MsgBox(QStringLiteral("Your input value is out of range and has been restricted to ") +
               TextUnitText(HexKey, kept),
           MbOkOnly, QStringLiteral("Input range limited."));
  return {kept, kept != upper, false};
}

// The learner is told a text in ordinary form is not what this value takes.
TextEntry refusedAsOrdinaryForm() {
  MsgBox(QStringLiteral("Number input in Ordinary Form."), MbOkOnly, QStringLiteral("Incorrect input"));
  return {std::nullopt, true, true};
}

// How many exponent marks a text carries: each typed "E", and a written power of ten.
qsizetype exponentMarks(const QString& text) {
  long long power = 0;
  return text.count(QLatin1Char('E')) + (PowerOfTenIn(text, &power) >= 0 ? 1 : 0);
}

TextEntry exponentForm(const QString& typed) {
  QString text = typed;
  // A text in ordinary form is refused whatever its size: held to the limits first, a typed 0 was
  // taken as 1 × 10⁻¹¹ where a typed 5 was refused.
  if (exponentMarks(text) == 0) return refusedAsOrdinaryForm();
  // Only a text that is one number as a whole is held to the limits.
  double value = 0;
  if (ReadWholeNumber(text, value)) {
    const double typedValue = value;
    LimitInputValue(value, ExponentLargest, LimitAtMost);
    LimitInputValue(value, ExponentSmallest, LimitAtLeast);
    if (value != typedValue) {
      // The held value is taken in standard form: 10^11's plain text has none, so it is written
      // as the message wrote it ("1.00 × 10¹¹") rather than refused as ordinary form.
      text = PlainText(value);
      long long power = 0;
      if (PowerOfTenIn(text, &power) < 0) text = ValueUnitText(ExponentKey, value);
    }
  }
  // The label shows the text in use, whether this one is taken or refused. A typed "E" or a
  // written power of ten marks the exponent.
  const qsizetype marks = exponentMarks(text);
  // An "E" with digits on both sides: "1.5E" and "E5" are no number (they were worked as 1.5 and 0).
  const bool whole = !text.contains(QLatin1Char('E')) || ReadWholeNumber(text, value);
  if (marks == 1 && whole) return {text, true, false};
  if (marks == 0) return refusedAsOrdinaryForm();
  MsgBox(QStringLiteral("Error. Exponent number format incorrect."), MbOkOnly);
  return {std::nullopt, true, true};
}

}  // namespace

TextEntry CheckTypedText(const QString& key, const QString& typed, bool magnitude) {
  if (key == HexKey) return hexadecimal(typed);
  if (key == ExponentKey) return exponentForm(typed);
  const double value = ReadInputValue(typed);
  if (std::isnan(value)) return {};
  return {PlainText(magnitude ? std::fabs(value) : value), false, false};
}

}  // namespace zv
