#pragma once
// The quiz's operands: a nominal value drawn at random to between half and one and a half times
// itself and rounded to what its text shows, so that every answer is worked from the numbers the
// learner sees; and the seam through which tests and the page probe choose the operands instead.
#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

namespace zv::quiz {

// An operand as the question shows it: the value equals the number its text shows.
struct Operand {
  double value = 0;
  QString text;
};

// The value-type keys of the operands.
inline const QString IntegerKey = QStringLiteral("Integer No.");
inline const QString DecimalKey = QStringLiteral("Decimal No.");
inline const QString LengthKey = QStringLiteral("Length.");
inline const QString AngleKey = QStringLiteral("Angle.");
inline const QString PhaseKey = QStringLiteral("Phase.");

// An operand around `nominal`. The generator is seeded from the clock (Randomize), then, unless
// `chosen` gives the value, a value is drawn uniformly from [nominal / 2, 1.5 nominal + 1e-6)
// (Rnd), worked in millionths and rounded to two decimals of them. The text by key:
//   "Integer No."      the whole part: "23";
//   "Decimal No."      two decimals, whole numbers without: "12.35", "12";
//   "Length."          as "Decimal No." followed by "cm": "12.35cm";
//   "Angle.", "Phase." two decimals and the degree sign ("35.27°"), a whole angle with a blank
//                      before it (" 45°");
// and the value becomes the number the text shows (a negative value, shown as "(-x)", reads 0;
// the angle keys keep their sign). Another key gives an empty text and keeps the drawn value.
Operand RandomiseOperand(const QString& key, double nominal, std::optional<double> chosen = std::nullopt);

// Where a question's operands come from: the chosen values in the order the generator draws its
// operands, then (once they are used up, as in a generator's retry) the random draw.
class OperandSource {
 public:
  OperandSource() = default;
  explicit OperandSource(std::vector<double> chosen) : chosen_(std::move(chosen)) {}
  // The next chosen value, or nothing once they are used up.
  std::optional<double> next();

 private:
  std::vector<double> chosen_;
  std::size_t used_ = 0;
};

// The values every question built from now on starts from (empty: all drawn at random). Tests and
// the page probe's --operands set them.
void ChooseOperands(std::vector<double> values);
const std::vector<double>& ChosenOperands();

// "1" or "0", each about half the time (seeded from the clock first). Kept for the quiz window
// (AssessmentMaths); no question asks for a binary digit yet.
QString RandomBinaryDigit();

}  // namespace zv::quiz
