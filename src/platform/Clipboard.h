#pragma once
// The system clipboard: what the copy command and the workbench's cut, copy and paste use.
#include <QImage>
#include <QString>

namespace zv {

void ClipboardClear();
void ClipboardSetText(const QString& text);
void ClipboardSetImage(const QImage& image);
// An image and, beside it, the same as plain text (one item that a document takes either way).
void ClipboardSetImageAndText(const QImage& image, const QString& text);
QString ClipboardText();
QImage ClipboardImage();

}  // namespace zv
