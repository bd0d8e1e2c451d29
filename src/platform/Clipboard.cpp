#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace zv {

void ClipboardClear() { QGuiApplication::clipboard()->clear(); }
void ClipboardSetText(const QString& text) { QGuiApplication::clipboard()->setText(text); }
void ClipboardSetImage(const QImage& image) { QGuiApplication::clipboard()->setImage(image); }
QString ClipboardText() { return QGuiApplication::clipboard()->text(); }
QImage ClipboardImage() { return QGuiApplication::clipboard()->image(); }

}  // namespace zv
