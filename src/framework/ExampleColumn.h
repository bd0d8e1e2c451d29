#pragma once
// The grey column of a page that shows a worked example and what to type for it in the
// equation editor: underlined headings ("Example.", "Equation Editor.") and plain lines, all
// grey (colour 8), size 8, not bold.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace zv {

// An underlined heading of the column.
void ExampleHeading(int16_t x, int16_t y, const QString& heading);
// A plain line of the column.
void ExampleLine(int16_t x, int16_t y, const QString& text);

// The whole column at x: "Example." at yExample with the example lines under it, and
// "Equation Editor." at yEditor with the editor lines under it, lines lineStep apart.
void ExampleColumn(int16_t x, int16_t yExample, const QStringList& exampleLines, int16_t yEditor,
                   const QStringList& editorLines, int16_t lineStep = 20);

}  // namespace zv
