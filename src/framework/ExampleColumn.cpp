/*
 * Draws a page's example column through PrintText, every piece in one colour and size, so that
 * headings differ from lines only by their underline.
 */
#include "framework/ExampleColumn.h"

#include "framework/TextPrimitives.h"

namespace zv {

namespace {
constexpr int32_t ColumnColour = 8;
constexpr int16_t ColumnSize = 8;
}  // namespace

void ExampleHeading(int16_t x, int16_t y, const QString& heading) {
  PrintText(x, y, heading, ColumnColour, ColumnSize, Regular, LineUnderline);
}

void ExampleLine(int16_t x, int16_t y, const QString& text) {
  PrintText(x, y, text, ColumnColour, ColumnSize, Regular);
}

// The editor block does not follow the example's length: from yExample 100 at step 20, three lines
// land at 120, 140 and 160, so yEditor must lie beyond those.
void ExampleColumn(int16_t x, int16_t yExample, const QStringList& exampleLines, int16_t yEditor,
                   const QStringList& editorLines, int16_t lineStep) {
  const auto block = [&](int16_t y, const QString& heading, const QStringList& lines) {
    ExampleHeading(x, y, heading);
    for (const QString& line : lines) {
      // Stepped before drawing, which keeps the first line off its heading.
      y = static_cast<int16_t>(y + lineStep);
      ExampleLine(x, y, line);
    }
  };
  block(yExample, QStringLiteral("Example."), exampleLines);
  block(yEditor, QStringLiteral("Equation Editor."), editorLines);
}

}  // namespace zv
