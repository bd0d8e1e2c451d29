#include "topics/algebra/Algebra0Working.h"

#include <algorithm>
#include <cmath>

#include "framework/NumberText.h"
#include "framework/PageFit.h"
#include "framework/TextPrimitives.h"
#include "platform/Random.h"
#include "platform/StepFailure.h"

namespace zv {

namespace {

// Int(Rnd × range) + 1.
int16_t RandomWhole(int range) { return static_cast<int16_t>(std::floor(Rnd() * range) + 1); }

}  // namespace

RectangleSums RectangleOf(double widthA, double heightB) {
  RectangleSums sums;
  sums.perimeter = Derive([&] { return 2 * widthA + 2 * heightB; });
  sums.area = Derive([&] { return widthA * heightB; });
  sums.drawn = Derive<DrawnRectangle>([&] {
    // A tall rectangle is drawn smaller, whole, so that it stays above the working under it.
    const double scale = CappedFitScale(checkedDiv(250.0, widthA + heightB), 170.0, heightB);
    const double width = checkedWithinSingle(scale * widthA);
    return DrawnRectangle{width, checkedWithinSingle(scale * heightB * 0.75), toInt16(width / 2.0)};
  });
  return sums;
}

Balance BalanceOf(const std::array<double, 8>& n) {
  Balance b;
  b.left = Derive([&] { return checkedDiv((n[1] + n[2]) * n[0], n[3]); });
  b.right = Derive([&] { return checkedDiv((n[5] + n[6]) * n[4], n[7]); });
  // Sides equal but for the last bits binary fractions leave (0.1 × (0.2 + 0.1) against
  // 0.3 × 0.1) balance.
  if (b.left && b.right) {
    const double off = *b.left - *b.right, size = std::max(std::fabs(*b.left), std::fabs(*b.right));
    b.tilt = std::fabs(off) <= 1e-12 * size ? 0 : (off > 0 ? 5 : -5);
  }
  return b;
}

OperationOperands DrawOperationOperands() {
  Randomize();
  OperationOperands r;
  r.r1 = RandomWhole(8);
  r.r2 = RandomWhole(8);
  r.r3 = RandomWhole(8);
  r.r4 = RandomWhole(8);
  r.r5 = RandomWhole(8);
  r.exponent = RandomWhole(4);
  return r;
}

std::vector<WorkedLine> OrderOfOperationsLines(const OperationOperands& r) {
  // Whole numbers but for the quotient and what follows from it, each a whole number over R3.
  const int s = r.r1 + r.r2;                    // the bracket
  const double q = std::pow(r.r4, r.exponent);  // the power (at most 8^4)
  const double t = q + 6;                       // the second bracket
  const int f = s * r.r5;                       // the first product; f / R3 the quotient (R3 is 1 to 8)
  const long long h = static_cast<long long>(r.r1) * f;      // the second product, over R3
  const long long u = static_cast<long long>(t) * r.r3 + h;  // the sum, over R3
  const QString x = Times();
  // The quotient, what follows from it and the answer with the digits they hold (up to eight
  // decimals), so that each row holds as written: 40 / 7 written 5.71 made "5.71 × 7" give 40.
  // Each is a whole number over R3; where eight decimals only begin it (35 / 6), they are its first
  // eight, cut and not rounded, and "..." says that it runs on: 2 / 3 is 0.66666666..., which
  // 0.66666667... is not.
  const auto held = [&r](long long overR3) {
    const long long whole = overR3 / r.r3;
    long long remainder = overR3 % r.r3;
    QString decimals;
    for (int place = 0; place < 8 && remainder != 0; ++place) {
      remainder *= 10;
      decimals += QChar(u'0' + static_cast<char16_t>(remainder / r.r3));
      remainder %= r.r3;
    }
    const QString text =
        decimals.isEmpty() ? ValueText(whole) : ValueText(whole) + QLatin1Char('.') + decimals;
    return remainder == 0 ? text : text + QStringLiteral("...");
  };
  const QString power = ValueText(r.r4) + QStringLiteral("^") + ValueText(r.exponent);
  const QString product = ValueText(r.r5) + x + ValueText(s);
  const QString beforeBracket = product + QStringLiteral(" / ") + ValueText(r.r3) + x + ValueText(r.r1);
  const QString rest = QStringLiteral(" + ") + ValueText(t) + QStringLiteral(" - 7");
  return {
      {35,
       {{ValueText(r.r5), 0, 0},
        {QStringLiteral("(") + ValueText(r.r1) + QStringLiteral(" + ") + ValueText(r.r2) +
             QStringLiteral(")"),
         12, 0},
        {QStringLiteral(" / ") + ValueText(r.r3) + x + ValueText(r.r1) + QStringLiteral(" + (") + power +
             QStringLiteral(" + 6) - 7"),
         0, 5}},
       QStringLiteral("Working left to right calculate first parenthesis.")},
      {60,
       {{beforeBracket + QStringLiteral(" + ("), 0, 0}, {power, 12, 1}, {QStringLiteral("+ 6) - 7"), 0, 5}},
       QStringLiteral("Find exponent value within parenthesis.")},
      {85,
       {{beforeBracket + QStringLiteral(" + "), 0, 0},
        {QStringLiteral("(") + ValueText(q) + QStringLiteral(" + 6)"), 12, 5},
        {QStringLiteral(" - 7"), 0, 5}},
       QStringLiteral("Add values and remove parenthesis.")},
      {110,
       {{product, 12, 0}, {QStringLiteral(" / ") + ValueText(r.r3) + x + ValueText(r.r1) + rest, 0, 5}},
       QStringLiteral("Working left to right complete first multiplication.")},
      {135,
       {{ValueText(f) + QStringLiteral(" / ") + ValueText(r.r3), 12, 0},
        {MultiplySign() + " " + ValueText(r.r1) + rest, 0, 5}},
       QStringLiteral("Left to right carry out division.")},
      {160,
       {{held(f) + x + ValueText(r.r1), 12, 0}, {rest, 0, 5}},
       QStringLiteral("Complete multiplication.")},
      {185,
       {{held(h) + QStringLiteral(" + ") + ValueText(t), 12, 0}, {QStringLiteral(" - 7"), 0, 5}},
       QStringLiteral("Complete addition.")},
      {210, {{held(u) + QStringLiteral(" - 7"), 12, 0}}, QStringLiteral("Complete subtraction.")},
      {235, {{held(u - 7LL * r.r3), 0, 0}}, QStringLiteral("Answer.")},
  };
}

LikeTermsOperands DrawLikeTermsOperands() {
  Randomize();
  LikeTermsOperands v{};
  for (int16_t& value : v) value = RandomWhole(8);
  return v;
}

std::vector<WorkedLine> LikeTermsLines(const LikeTermsOperands& v) {
  const auto [v1, v2, v3, v4, v5, v6, v7] = v;
  const int p = v1 + v2 - 1, xa = v3 - v6, yb = v4 + 1, z = v5 - v7;
  const auto line = [](int16_t y, int32_t colour, const QString& text, const char* note) {
    return WorkedLine{y, {{text, colour, 0}}, QString::fromLatin1(note)};
  };
  return {
      line(50, 12, ValueText(v1) + QStringLiteral("a + ") + ValueText(v2) + QStringLiteral("a - a"),
           "Group the coefficients."),
      line(85, 12,
           QStringLiteral("(") + ValueText(v1) + QStringLiteral(" + ") + ValueText(v2) +
               QStringLiteral(" - 1)a"),
           "Calculate the coefficients inside the brackets."),
      line(120, 12, ValueText(p) + QStringLiteral("a"), "Simplified expression."),
      line(195, 6,
           ValueText(v3) + QStringLiteral("a + ") + ValueText(v4) + QStringLiteral("b + ") + ValueText(v5) +
               QStringLiteral(" - ") + ValueText(v6) + QStringLiteral("a + b - ") + ValueText(v7),
           "Group the terms with the same variables."),
      line(220, 6,
           QStringLiteral("(") + ValueText(v3) + QStringLiteral("a - ") + ValueText(v6) +
               QStringLiteral("a) + (") + ValueText(v4) + QStringLiteral("b + 1b) + (") + ValueText(v5) +
               QStringLiteral(" - ") + ValueText(v7) + QStringLiteral(")"),
           "Calculate inside the brackets."),
      line(245, 6,
           ValueText(xa) + QStringLiteral("a + ") + ValueText(yb) + QStringLiteral("b + ") + ValueText(z),
           "Simplified expression."),
  };
}

ComplexEquation SolveComplexEquation(const std::array<double, 6>& n) {
  const ExactDecimal n1 = ExactDecimal::Of(n[0]), n2 = ExactDecimal::Of(n[1]), n3 = ExactDecimal::Of(n[2]),
                     n4 = ExactDecimal::Of(n[3]), n5 = ExactDecimal::Of(n[4]), n6 = ExactDecimal::Of(n[5]);
  // The exact value, or none where its double lies past the single range.
  const auto withinSingle = [](const ExactDecimal& value) -> std::optional<ExactDecimal> {
    if (!Derive([&] { return value.ToDouble(); })) return std::nullopt;
    return value;
  };
  ComplexEquation e;
  e.fromBracket = withinSingle(n2 * n3);
  e.constant = withinSingle(n2 * n4);
  e.leftA = withinSingle(n2 * n3 + n1);
  e.rightConst = withinSingle(n5 - n2 * n4);
  e.coefficient = withinSingle(n2 * n3 + n1 - n6);
  if (e.rightConst && e.coefficient) {
    const double r = e.rightConst->ToDouble(), f = e.coefficient->ToDouble();
    e.answer = Derive([&] { return checkedDiv(r, f); });
  }
  return e;
}

QString StepText(const ExactDecimal& step) {
  const QString text = ValueText(step.ToDouble());
  return ExactResultSign(step, text) == QLatin1String(" = ") ? text : ValueText(step);
}

}  // namespace zv
