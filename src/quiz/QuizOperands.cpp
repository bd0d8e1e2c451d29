#include "quiz/QuizOperands.h"

#include <cmath>
#include <limits>

#include "framework/NumberText.h"
#include "platform/Random.h"
#include "platform/Runtime.h"

namespace zv::quiz {

namespace {

std::vector<double>& chosenOperands() {
  static std::vector<double> values;
  return values;
}

// A drawn value around `nominal`: worked in millionths, so that rounding to two decimals of them
// leaves no visible trace.
double drawAround(double nominal) {
  const double v = nominal * 1e6;
  const double half = 0.5 * v;
  double low = v - half;
  const double high = v + half;
  const double extra = low != high ? 1.0 : 0.0;
  if (low <= 0) low = 1;
  const double d = low + (high - low + extra) * static_cast<double>(Rnd());
  return Round(d, 2) * 1e-6;
}

}  // namespace

Operand RandomiseOperand(const QString& key, double nominal, std::optional<double> chosen) {
  Randomize();
  Operand operand;
  // The texts are written in single precision: a chosen value beyond its range is drawn instead.
  if (chosen && !(std::fabs(*chosen) <= std::numeric_limits<float>::max())) chosen.reset();
  operand.value = chosen ? *chosen : drawAround(nominal);
  if (key == IntegerKey) {
    operand.value = Int(operand.value);
    operand.text = NumberText(operand.value, -1);
  } else if (key == DecimalKey) {
    operand.text = NumberText(operand.value, -1);
  } else if (key == LengthKey) {
    operand.text = ValueText(operand.value);
  } else if (key == AngleKey || key == PhaseKey) {
    operand.text = AngleText(operand.value);
  } else {
    return operand;
  }
  operand.value = Val(operand.text);
  if (key == LengthKey) operand.text += QStringLiteral("cm");
  return operand;
}

std::optional<double> OperandSource::next() {
  if (used_ >= chosen_.size()) return std::nullopt;
  return chosen_[used_++];
}

void ChooseOperands(std::vector<double> values) { chosenOperands() = std::move(values); }

const std::vector<double>& ChosenOperands() { return chosenOperands(); }

QString RandomBinaryDigit() {
  Randomize();
  return Int(static_cast<double>(Rnd()) * 10) >= 5 ? QStringLiteral("1") : QStringLiteral("0");
}

}  // namespace zv::quiz
