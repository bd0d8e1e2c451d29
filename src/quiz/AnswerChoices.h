#pragma once
// The four answers of a question: the true answer and three wrong ones 10 %, 25 % and 50 % away
// from it, in random places, each with its grade; and the grade word a chosen answer earns.
#include <QString>
#include <array>
#include <cstdint>
#include <limits>

namespace zv::quiz {

// The answer keys: how the four values are rounded and written.
inline const QString NoneRoundKey = QStringLiteral("NoneRound No.");
inline const QString PercentageKey = QStringLiteral("Percentage.");
inline const QString CurrencyKey = QStringLiteral("Currency.");
inline const QString RectangularKey = QStringLiteral("Rectangular.");
inline const QString AreaKey = QStringLiteral("Area.");
inline const QString VolumeKey = QStringLiteral("Volume.");
inline const QString StandardFormKey = QStringLiteral("Standard Form.");

// A value in standard form, m × 10 to a whole power with 1 <= |m| < 10, m at up to five
// significant figures without trailing zeros and the power in raised digits: "2.5 × 10¹¹",
// "1.575 × 10⁻³", "(-4 × 10²)"; 0 as "0". The key StandardFormKey writes the answers so.
QString StandardFormText(double value);
// A whole index in raised digits: 11 as "¹¹", -3 as "⁻³".
QString RaisedIndex(int index);
// ("Integer No.", "Decimal No.", "Length.", "Angle." and "Phase." are in QuizOperands.h.)

// Grades: 0 the true answer, 1 the wrong answer 10 % away, 2 the one 25 % away, 3 the one 50 %.
enum : int16_t { GradeCorrect = 0, GradeClose = 1, GradeNotQuite = 2, GradeWrong = 3 };

// "Correct.", "Close.", "Not Quite." or "Wrong."; empty for any other number.
QString GradeWord(int16_t grade);

// The open range the answer of a question lies in (the answer itself within it): an acute angle of
// a right-angled triangle between 0° and 90°, its adjacent side shorter than the hypotenuse, the
// hypotenuse longer than either other side, a length increased or a sum grown at interest more than
// it was. Unbounded by default.
struct PossibleRange {
  double above = -std::numeric_limits<double>::infinity();
  double below = std::numeric_limits<double>::infinity();
};

struct AnswerChoices {
  QString frameCaption;             // "Select 'LCM'"
  std::array<QString, 4> captions;  // of answer buttons 0 to 3
  std::array<int16_t, 4> grades{};  // of answer buttons 0 to 3
  QString answerText;               // the true answer's text
};

// Value k (0 true, 1 to 3 wrong) is written on button positions[k] (a permutation of 0 to 3)
// with grade k. The wrong values are a ± 10 %, a ± 25 %, a ± 50 % with the signs of `pattern`
// (0 to 7): bit 0 set adds the 10 %, bit 1 the 25 %, bit 2 the 50 %; a clear bit subtracts.
// Texts by key, the same rule for all four:
//   "Angle.", "Phase."  AngleText            "Decimal No."   two decimals (ValueText)
//   "Integer No."       of the whole part    "NoneRound No." all four at the fewest places, two
//                                                                at least, that tell them apart
//   "Percentage."       two decimals & "%"   "Currency."     "£" & two decimals
//   "Length."           cm, m, km            "Area."         cm², m²        "Volume."  cm³
//                       (a length's or an area's four all in the unit of the true answer's text)
//   "Standard Form."    StandardFormText
//   "Rectangular."      re & "+j" & im, from `complexText` read as re, "$", two characters,
//                       im (the answer itself is not read); both parts moved by the pattern
//   another key         empty (the grades are still set).
// The learner can only judge what is shown, so every button whose text equals the true answer's
// (rounding can make a wrong value read the same) is graded correct.
// An answer bound to a range passes it as `possible`: a wrong value the pattern puts outside it, as
// written, is taken on the other side of the answer where it is within, so that every answer
// offered is a possible one.
AnswerChoices BuildAnswerChoices(const QString& key, double answer, const QString& quantityName, int pattern,
                                 const std::array<int, 4>& positions, const QString& complexText = {},
                                 const PossibleRange& possible = {});

// The same with the pattern and the places drawn at random: the pattern by Int(Rnd * 8), then
// each place, seeded from the clock, until it differs from those already taken.
AnswerChoices BuildAnswerChoices(const QString& key, double answer, const QString& quantityName,
                                 const QString& complexText = {}, const PossibleRange& possible = {});

}  // namespace zv::quiz
