/*
 * Passes each call straight to the application's one clipboard object, so the application object
 * must exist first.
 */
#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace zv {

void ClipboardClear() { QGuiApplication::clipboard()->clear(); }
void ClipboardSetText(const QString& text) { QGuiApplication::clipboard()->setText(text); }
void ClipboardSetImage(const QImage& image) { QGuiApplication::clipboard()->setImage(image); }
void ClipboardSetImageAndText(const QImage& image, const QString& text) {
  // Both formats travel in one object, because a second set call would replace the first; the
  // clipboard takes ownership of it.
  auto* data = new QMimeData;
  data->setImageData(image);
  data->setText(text);
  QGuiApplication::clipboard()->setMimeData(data);
}
QString ClipboardText() { return QGuiApplication::clipboard()->text(); }
QImage ClipboardImage() { return QGuiApplication::clipboard()->image(); }

}  // namespace zv
