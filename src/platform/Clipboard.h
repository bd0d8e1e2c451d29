#pragma once
// The system clipboard: what the copy command and the workbench's cut, copy and paste use.
#include <QImage>
#include <QString>

namespace zv {

void ClipboardClear();
void ClipboardSetText(const QString& text);
void ClipboardSetImage(const QImage& image);
QString ClipboardText();
QImage ClipboardImage();

}  // namespace zv
