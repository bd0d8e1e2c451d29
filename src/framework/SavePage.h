#pragma once
// Saving the page in front as a file: a PDF or an SVG drawn again from the page's log as printing
// draws it (shapes as vectors, texts as text), or a PNG of the page as it is drawn on screen. The
// graph topic's chart pages save their chart. The document is titled with the window's caption.
#include <QString>

class QWidget;

namespace zv {

class FormWindow;

// The formats by the file's suffix, any case: .pdf, .svg, .png.
enum class PageFileKind { Pdf, Svg, Png, Unknown };
PageFileKind PageFileKindOf(const QString& path);

// Writes the page of `form` to `path` in the format its suffix names. False when the format is
// unknown, the window has nothing to save or the file could not be written.
bool SavePage(FormWindow& form, const QString& path);

// "Save Page As…": asks for a file (the dialog of `parent`'s window, in the folder last saved in,
// suggesting the caption as its name) and saves the current window's page there. A name without
// a known suffix is saved as PDF. Tells the learner when the file could not be written.
void SavePageAs(QWidget* parent);

}  // namespace zv
