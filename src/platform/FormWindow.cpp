#include "platform/FormWindow.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <functional>
#include <utility>

#include "platform/WindowRegistry.h"

namespace zv {

void nameControls(std::initializer_list<ControlName> controls) {
  for (const ControlName& c : controls)
    if (c.control) c.control->setObjectName(QString::fromLatin1(c.name));
}

namespace {

// What a fixed window's frame holds: the window, scrolled where the frame is smaller than it. A
// close of the frame is the window's to answer, and the keys the window leaves go on to the
// main window as they did without the scroller.
class InsideScroller : public QScrollArea {
 public:
  explicit InsideScroller(FormWindow& window) : window_(window) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidget(&window);
    setFocusProxy(&window);
  }

 protected:
  void closeEvent(QCloseEvent* event) override { event->setAccepted(window_.close()); }
  void keyPressEvent(QKeyEvent* event) override { QWidget::keyPressEvent(event); }

 private:
  FormWindow& window_;
};

// Runs `refit` whenever the area's viewport changes size (the main window maximised, restored
// or dragged).
class AreaResizeWatch : public QObject {
 public:
  AreaResizeWatch(QWidget& viewport, QObject& owner, std::function<void()> refit)
      : QObject(&owner), refit_(std::move(refit)) {
    viewport.installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize) refit_();
    return false;
  }

 private:
  std::function<void()> refit_;
};

}  // namespace

FormWindow* FormWindow::framedBy(const QMdiSubWindow* sub) {
  if (!sub) return nullptr;
  if (auto* scroller = qobject_cast<const QScrollArea*>(sub->widget()))
    return qobject_cast<FormWindow*>(scroller->widget());
  return qobject_cast<FormWindow*>(sub->widget());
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

int FormWindow::widthTwips() const {
  return pixelsToTwips(
      asGiven(frameMaximised() && normalFrameSize_.isValid() ? normalFrameSize_ : frame()->size()).width());
}
int FormWindow::heightTwips() const {
  return pixelsToTwips(
      asGiven(frameMaximised() && normalFrameSize_.isValid() ? normalFrameSize_ : frame()->size()).height());
}

QSize FormWindow::asGiven(QSize size) const {
  return fittedFrameSize_.isValid() && size == fittedFrameSize_ ? givenFrameSize_ : size;
}

QSize FormWindow::areaRoom() const {
  const QMdiArea* area = subWindow_ ? subWindow_->mdiArea() : nullptr;
  if (!area) return {};
  QSize room = area->viewport()->size();
  if (area->verticalScrollBar()->isVisible()) room.rwidth() += area->verticalScrollBar()->width();
  if (area->horizontalScrollBar()->isVisible()) room.rheight() += area->horizontalScrollBar()->height();
  return room.expandedTo(QSize(1, 1));
}

QSize FormWindow::fittedToArea(QSize size) const {
  if (!showsLayoutMagnified() || areaRoom().isEmpty()) return size;
  return size.boundedTo(areaRoom());
}

bool FormWindow::frameMaximised() const { return subWindow_ && subWindow_->isMaximized(); }

QSize FormWindow::laidOutSize() const { return laidOutSize_.isValid() ? laidOutSize_ : size(); }
int FormWindow::leftTwips() const { return pixelsToTwips(frame()->x()); }
int FormWindow::topTwips() const { return pixelsToTwips(frame()->y()); }

QSize FormWindow::givenSizeTwips() const {
  if (!codeSize_.isValid()) return QSize(widthTwips(), heightTwips());
  return QSize(pixelsToTwips(codeSize_.width()), pixelsToTwips(codeSize_.height()));
}

FormWindow::KeptSize FormWindow::keptSize() const {
  const QSize frameNow = frameMaximised() && normalFrameSize_.isValid() ? normalFrameSize_ : frame()->size();
  return KeptSize{givenSizeTwips(), frameNow};
}

void FormWindow::restoreSize(const KeptSize& kept) {
  setSizeTwips(kept.givenTwips.width(), kept.givenTwips.height());
  if (frameMaximised()) {
    // Restored, the frame comes back as the learner left it.
    if (normalFrameSize_ != kept.normalFrame) normalFrameSize_ = restoreTo_ = kept.normalFrame;
    return;
  }
  // The frame the learner dragged, taken as a drag is: the layout stays the one code gave.
  if (!frame()->isMinimized() && frame()->size() != kept.normalFrame) frame()->resize(kept.normalFrame);
}

void FormWindow::setSizeTwips(int width, int height) {
  const QSize size(twipsToPixels(width), twipsToPixels(height));
  codeSize_ = size;
  const QSize shown = fittedToArea(size);
  if (frameMaximised()) {
    // The learner's maximised window keeps the area; it comes back at this size.
    if (normalFrameSize_.isValid() && asGiven(normalFrameSize_) == size) return;
    givenFrameSize_ = size;
    fittedFrameSize_ = shown != size ? shown : QSize();
    normalFrameSize_ = shown;
    restoreTo_ = shown;
    laidOutSize_ = size.shrunkBy(QMargins(0, 0, normalBorders_.width(), normalBorders_.height()));
    Form_Resize();
    return;
  }
  const bool changed = asGiven(frame()->size()) != size;
  if (changed) {
    givenFrameSize_ = size;
    fittedFrameSize_ = shown != size ? shown : QSize();
    sizingByCode_ = true;
    frame()->resize(shown);
    sizingByCode_ = false;
    // Fitted to the area, the window is laid out for the size it was given and shown smaller.
    const QSize borders = frame()->size() - this->size();
    laidOutSize_ =
        shown != size ? size.shrunkBy(QMargins(0, 0, borders.width(), borders.height())) : this->size();
  }
  if (subWindow_ && !subWindow_->isMinimized()) {
    normalFrameSize_ = frame()->size();
    normalBorders_ = frame()->size() - this->size();
  }
  if (!changed) return;
  keepInArea();
  Form_Resize();
}

void FormWindow::frameStateChanged(Qt::WindowStates before, Qt::WindowStates now) {
  const bool restored =
      (before & Qt::WindowMaximized) && !(now & (Qt::WindowMaximized | Qt::WindowMinimized));
  if (!restored) return;
  // A size given while maximised wins over the one the frame had before.
  if (restoreTo_.isValid()) normalFrameSize_ = restoreTo_;
  restoreTo_ = QSize();
  if (!normalFrameSize_.isValid() || frame()->size() == normalFrameSize_) return;
  sizingByCode_ = true;
  frame()->resize(normalFrameSize_);
  sizingByCode_ = false;
  keepInArea();
  Form_Resize();
}

void FormWindow::fixSizeTwips(int width, int height) {
  sizingByCode_ = true;
  setFixedSize(twipsToPixels(width), twipsToPixels(height));
  fixedSize_ = true;
  fixFrameSize();
  sizingByCode_ = false;
}

void FormWindow::fixFrameSize() {
  if (!subWindow_ || !fixedSize_) return;
  QSize frame = size().grownBy(subWindow_->contentsMargins());
  const QSize room = areaRoom();
  if (scroller_ && !room.isEmpty()) {
    // Cut to the area, the frame makes room for the scroll bar of the other direction.
    const int bar = scroller_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroller_);
    const bool down = frame.height() > room.height();
    if (down) frame.rwidth() += bar;
    if (frame.width() > room.width()) {
      frame.rheight() += bar;
      if (!down && frame.height() > room.height()) frame.rwidth() += bar;
    }
    frame = frame.boundedTo(room);
  }
  subWindow_->setFixedSize(frame);
}

void FormWindow::moveTwips(int left, int top) {
  frame()->move(twipsToPixels(left), twipsToPixels(top));
  keepInArea();
}

void FormWindow::keepInArea() {
  QMdiArea* area = subWindow_ ? subWindow_->mdiArea() : nullptr;
  if (!area) return;
  QSize view = area->viewport()->size();
  const QRect place = subWindow_->geometry();
  // The area shows the scroll bar for a window reaching past it only when it next lays itself
  // out; the window keeps clear of the bar that it is about to bring.
  const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
  const bool down = !area->verticalScrollBar()->isVisible() && place.height() > view.height();
  if (down) view.rwidth() -= bar;
  if (!area->horizontalScrollBar()->isVisible() && place.width() > view.width()) {
    view.rheight() -= bar;
    if (!down && !area->verticalScrollBar()->isVisible() && place.height() > view.height())
      view.rwidth() -= bar;
  }
  const int left = std::min(place.left(), std::max(0, view.width() - place.width()));
  const int top = std::min(place.top(), std::max(0, view.height() - place.height()));
  if (left != place.left() || top != place.top()) subWindow_->move(left, top);
}

void FormWindow::activatePrevious() {
  QMdiArea* area = subWindow_ ? subWindow_->mdiArea() : nullptr;
  if (!area || area->currentSubWindow() != subWindow_) return;
  const QList<QMdiSubWindow*> used = area->subWindowList(QMdiArea::ActivationHistoryOrder);
  for (auto it = used.crbegin(); it != used.crend(); ++it) {
    QMdiSubWindow* sub = *it;
    if (sub == subWindow_ || !sub->isVisible() || sub->isMinimized()) continue;
    const FormWindow* window = framedBy(sub);
    if (window && window->unloading_) continue;
    area->setActiveSubWindow(sub);
    return;
  }
}

void FormWindow::ensureHosted() {
  QMdiArea* area = WindowRegistry::instance().mdiArea();
  if (subWindow_ || !area || !isMdiChild()) return;
  const QSize size = this->size();
  if (!laidOutSize_.isValid()) laidOutSize_ = size;
  // A place given before the window was first shown is kept: the area would put a new window
  // where it overlaps least, which is often its far corner.
  const bool placed = testAttribute(Qt::WA_Moved);
  const QPoint place = pos();
  if (fixedSize_) {
    scroller_ = new InsideScroller(*this);
    subWindow_ = area->addSubWindow(scroller_);
    new AreaResizeWatch(*area->viewport(), *this, [this] {
      if (!frame()->isVisible()) return;
      fixFrameSize();
      keepInArea();
    });
  } else {
    subWindow_ = area->addSubWindow(this);
  }
  if (placed) subWindow_->move(place);
  subWindow_->setAttribute(Qt::WA_DeleteOnClose, false);
  connect(subWindow_, &QMdiSubWindow::windowStateChanged, this, &FormWindow::frameStateChanged);
  subWindow_->setWindowTitle(windowTitle());
  if (fixedSize_)
    fixFrameSize();
  else
    subWindow_->resize(size);
}

void FormWindow::showWindow() {
  ensureHosted();
  // A window the learner minimised comes back at its size: shown, it would stay a title bar.
  if (frame()->isMinimized())
    frame()->showNormal();
  else
    frame()->show();
  show();
  fixFrameSize();  // the area may have changed size while the window was hidden
  keepInArea();
}

void FormWindow::hideWindow() {
  activatePrevious();
  frame()->hide();
}

bool FormWindow::isShown() const { return frame()->isVisible(); }

void FormWindow::bringToFront() {
  frame()->raise();
  if (subWindow_ && subWindow_->mdiArea())
    subWindow_->mdiArea()->setActiveSubWindow(subWindow_);
  else
    activateWindow();
}

void FormWindow::sendToBack() { frame()->lower(); }

bool FormWindow::requestClose() {
  bool cancel = false;
  Form_QueryUnload(cancel);
  if (!cancel) WindowRegistry::instance().unload(this);
  return !cancel;
}

void FormWindow::askPutOffCloseAgain() {
  if (!closePutOff_) return;
  closePutOff_ = false;
  emit putOffCloseAnswered(requestClose());
}

void FormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (!subWindow_) {
    laidOutSize_ = size();  // no learner drags it: its size is the one it is laid out for
  } else if (!sizingByCode_ && !subWindow_->isMaximized() && !subWindow_->isMinimized()) {
    normalFrameSize_ = frame()->size();
  }
  // A size set by code has already run the handler; this is the user dragging the frame.
  if (!sizingByCode_ && !unloading_ && isVisible()) {
    Form_Resize();
  } else if (subWindow_ && shownBefore_ && !sizingByCode_ && !unloading_) {
    // The frame maximised resizes a window it hides for a moment: laid out once shown again.
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (isVisible() && !unloading_) Form_Resize();
        },
        Qt::QueuedConnection);
  }
}

void FormWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  shownBefore_ = true;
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
