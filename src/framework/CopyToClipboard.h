#pragma once
// The copy command's work: puts on the clipboard what belongs to the window the learner last
// activated, as CopySource says: 0 the current window's page (or its chart, for the graph
// topic and the graph editor), 1 its calculation page, 2 the notes text, 3 the chart window's
// chart, 4 the sub-text window's text. CopySource is 0 again after a copy. A page goes on the
// clipboard as its image and, beside it, its texts as plain text (PageTextInReadingOrder).
#include <QString>

#include "framework/PageReading.h"

namespace zv {

class FormWindow;
class PictureBox;

// The notice the copy command draws on a topic's page for its copy; the copied text reads it first,
// on a line of its own.
QString CopyNotice();

// Clears the clipboard, then copies. A failing step (no current window, a window without the
// picture asked for) fails with StepFailed; the clipboard stays cleared and CopySource keeps
// its value.
void CopyToClipboard();

// The picture box a window carries under `name` ("Picture1" or "Calcbox"): a topic window's
// own, or a child PictureBox of that object name. Fails (error 5) when there is none.
PictureBox& WindowPicture(FormWindow* window, const QString& name);

// The graph editor is reached by name, as "GraphEditor": its chart is a child ChartControl
// named "MSChart1" and its flag DummyTrig1 a property of that name (0: the chart shows).

}  // namespace zv
