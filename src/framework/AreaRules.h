#pragma once
// The area rules that both the topic pages and the quiz's questions state beside a figure.
#include <QString>
#include <cstdint>

namespace zv {

// A triangle's area from two of its sides and the angle between them, at x: its height
// "height = Sin(ø) × <side>" on row y, then "Area = base × height" over 2 on row fractionY, size 8,
// each in its own colour.
void PrintTriangleAreaRule(int16_t x, int16_t y, int16_t fractionY, const QString& side, int32_t heightColour,
                           int32_t areaColour, int16_t bold);

}  // namespace zv
