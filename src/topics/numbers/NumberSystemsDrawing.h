#pragma once
// Figures of the number-systems pages: a bracketed 3 x 3 matrix, a shop's sales table and the
// symbols of a flowchart. They draw on OutputBox like the primitives.
#include <QString>
#include <array>
#include <cstdint>

namespace zv {

using Matrix3 = std::array<std::array<int16_t, 3>, 3>;

// A 3 x 3 matrix in curved brackets, its centre line at y, entries in bold size 10.
void DrawMatrix(int16_t x, int16_t y, const Matrix3& entries, int32_t colour);

// A sales table with its top-left corner at (x, y): rows "A" to "C" (items), columns "Mon",
// "Tues", "Wed" (days), the title in the corner.
void DrawSalesTable(int16_t x, int16_t y, const Matrix3& sales, const QString& title);

// One flowchart symbol with its reference point at (x, y): "InputOutput", "ComputerProcess",
// "Decision" or "visual display" (compared exactly); any other kind draws nothing.
void DrawFlowchartSymbol(int16_t x, int16_t y, const QString& kind, const QString& text1,
                         const QString& text2, int32_t colour);

// The thermometer at the page's right: the Celsius and Fahrenheit scales, reaching down to any
// temperature below freezing, and the red column up to `celsius`.
void DrawThermometer(double celsius);

// The pale yellow of the flowchart's background and symbols.
int32_t FlowchartBackground();

// Degrees as the radians the circle primitive takes.
double Radians(double degrees);

}  // namespace zv
