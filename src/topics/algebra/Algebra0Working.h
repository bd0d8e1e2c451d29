#pragma once
// The working of the Algebra0 pages as plain functions of given values: the rectangle's
// perimeter, area and drawn size, the two sides of the balance, the order of operations and the
// combining of like terms on their random operands, and the more complex equation's steps.
// A result is held in double precision; it is empty when it is no number (a zero divisor) or
// lies beyond the single range, and the page leaves out what shows it.
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "framework/ExactDecimal.h"

namespace zv {

// --- Simplest of Algebra: a rectangle of width a and height b ---

// The rectangle as drawn: a and b scaled so that width and height make 250 units (less where b
// would then pass 170), the height then flattened by 0.75; the width mark's half length is half
// the drawn width.
struct DrawnRectangle {
  double width = 0;
  double height = 0;
  int16_t halfWidthMark = 0;
};

struct RectangleSums {
  std::optional<double> perimeter;      // 2a + 2b
  std::optional<double> area;           // ab
  std::optional<DrawnRectangle> drawn;  // none when a + b is 0
};

RectangleSums RectangleOf(double widthA, double heightB);

// --- Balancing an Equation: N1 × (N2 + N3) / N4 against N5 × (N6 + N7) / N8 ---

struct Balance {
  std::optional<double> left;   // Expression 1; none when N4 is 0
  std::optional<double> right;  // Expression 2; none when N8 is 0
  // The beam's tilt in degrees: 5 when the left side is heavier (its end goes down), -5 when the
  // right side is, 0 when they balance or a side has no value.
  int16_t tilt = 0;
};

// n holds N1 to N8.
Balance BalanceOf(const std::array<double, 8>& n);

// --- Worked lines of the random pages ---

// One piece of a worked line: its text, its colour, and its gap after the previous piece.
struct LinePiece {
  QString text;
  int32_t colour = 0;
  int16_t gap = 0;
};

// A worked line at height y: its pieces drawn one after the other, then its note.
struct WorkedLine {
  int16_t y = 0;
  std::vector<LinePiece> pieces;
  QString note;
};

// --- Order of Operations: R5(R1 + R2) / R3 × R1 + (R4^Exponent + 6) - 7 ---

struct OperationOperands {
  int16_t r1 = 1, r2 = 1, r3 = 1, r4 = 1, r5 = 1;  // 1 to 8
  int16_t exponent = 1;                            // 1 to 4
};

// New operands from the shared generator, reseeded from the clock: R1 to R5 as Int(Rnd × 8) + 1,
// then the exponent as Int(Rnd × 4) + 1.
OperationOperands DrawOperationOperands();

// The nine lines, each with the part worked next in colour 12 and the rest in colour 0.
std::vector<WorkedLine> OrderOfOperationsLines(const OperationOperands& r);

// --- Combining Like Terms: V1a + V2a - a, and V3a + V4b + V5 - V6a + b - V7 ---

using LikeTermsOperands = std::array<int16_t, 7>;  // V1 to V7, 1 to 8

// Seven new operands from the shared generator, reseeded from the clock: Int(Rnd × 8) + 1 each.
LikeTermsOperands DrawLikeTermsOperands();

// The two sections' three lines each (colours 12 and 6).
std::vector<WorkedLine> LikeTermsLines(const LikeTermsOperands& v);

// --- Solving more Complex Equations: N1 × a + N2 × (N3 × a + N4) = N5 + N6 × a ---

// The steps are worked exactly from the typed whole numbers, so that each line of the working
// holds for the figures it writes: 3 × 999999999999999 is 2999999999999997, which a double's
// fifteen digits would write as 3 × 10¹⁵. A step past the single range is empty.
struct ComplexEquation {
  std::optional<ExactDecimal> fromBracket;  // B = N2 × N3, a's coefficient out of the bracket
  std::optional<ExactDecimal> constant;     // K = N2 × N4, the bracket's constant
  std::optional<ExactDecimal> leftA;        // L = N2 × N3 + N1
  std::optional<ExactDecimal> rightConst;   // R = N5 - N2 × N4
  std::optional<ExactDecimal> coefficient;  // F = N2 × N3 + N1 - N6
  std::optional<double> answer;             // A = R / F; none when F is 0
};

// n holds N1 to N6.
ComplexEquation SolveComplexEquation(const std::array<double, 6>& n);

// A step's figure: its number text where that states the exact value ("12", "1 × 10³⁰"), else
// every digit of it ("2999999999999997").
QString StepText(const ExactDecimal& step);

}  // namespace zv
