#include "platform/FormWindow.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "platform/WindowRegistry.h"

namespace zv {

void nameControls(std::initializer_list<ControlName> controls) {
  for (const ControlName& c : controls)
    if (c.control) c.control->setObjectName(QString::fromLatin1(c.name));
}

FormWindow::FormWindow(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_DeleteOnClose, false); }

FormWindow::~FormWindow() {
  // A window destroyed by its owner must not stay in the registry.
  WindowRegistry& registry = WindowRegistry::instance();
  if (registry.isLoaded(this)) {
    for (auto it = registry.windows_.begin(); it != registry.windows_.end(); ++it) {
      if (it->second == this) {
        registry.windows_.erase(it);
        break;
      }
    }
  }
}

QString FormWindow::caption() const { return frame()->windowTitle(); }

void FormWindow::setCaption(const QString& caption) {
  setWindowTitle(caption);
  if (subWindow_) subWindow_->setWindowTitle(caption);
}

QWidget* FormWindow::frame() { return subWindow_ ? static_cast<QWidget*>(subWindow_) : this; }
const QWidget* FormWindow::frame() const {
  return subWindow_ ? static_cast<const QWidget*>(subWindow_) : this;
}

int FormWindow::widthTwips() const { return pixelsToTwips(frame()->width()); }
int FormWindow::heightTwips() const { return pixelsToTwips(frame()->height()); }
int FormWindow::leftTwips() const { return pixelsToTwips(frame()->x()); }
int FormWindow::topTwips() const { return pixelsToTwips(frame()->y()); }

void FormWindow::setSizeTwips(int width, int height) {
  const QSize size(twipsToPixels(width), twipsToPixels(height));
  if (frame()->size() == size) return;
  sizingByCode_ = true;
  frame()->resize(size);
  sizingByCode_ = false;
  Form_Resize();
}

void FormWindow::fixSizeTwips(int width, int height) {
  const QSize size(twipsToPixels(width), twipsToPixels(height));
  sizingByCode_ = true;
  resize(size);
  frame()->setFixedSize(size);
  fixedSize_ = true;
  sizingByCode_ = false;
}

void FormWindow::moveTwips(int left, int top) { frame()->move(twipsToPixels(left), twipsToPixels(top)); }

void FormWindow::ensureHosted() {
  QMdiArea* area = WindowRegistry::instance().mdiArea();
  if (subWindow_ || !area || !isMdiChild()) return;
  const QSize size = this->size();
  subWindow_ = area->addSubWindow(this);
  subWindow_->setAttribute(Qt::WA_DeleteOnClose, false);
  subWindow_->setWindowTitle(windowTitle());
  subWindow_->resize(size);
  if (fixedSize_) {
    // The frame now carries the fixed outer size; the contents fill it.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    subWindow_->setFixedSize(size);
  }
}

void FormWindow::showWindow() {
  ensureHosted();
  frame()->show();
  show();
}

void FormWindow::hideWindow() { frame()->hide(); }

bool FormWindow::isShown() const { return frame()->isVisible(); }

void FormWindow::bringToFront() {
  frame()->raise();
  if (subWindow_ && subWindow_->mdiArea())
    subWindow_->mdiArea()->setActiveSubWindow(subWindow_);
  else
    activateWindow();
}

void FormWindow::sendToBack() { frame()->lower(); }

void FormWindow::requestClose() {
  bool cancel = false;
  Form_QueryUnload(cancel);
  if (!cancel) WindowRegistry::instance().unload(this);
}

void FormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A size set by code has already run the handler; this is the user dragging the frame.
  if (!sizingByCode_ && !unloading_ && isVisible()) Form_Resize();
}

void FormWindow::closeEvent(QCloseEvent* event) {
  if (unloading_) {
    event->accept();
    return;
  }
  event->ignore();
  requestClose();
}

void FormWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !subWindow_) Form_Activate();
}

}  // namespace zv
