#include "framework/PictureBox.h"

#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "framework/PageAccessible.h"
#include "framework/SharedState.h"

namespace zv {

PictureBox::PictureBox(QWidget* parent, QSize pixelSize)
    : QWidget(parent), picture_(pixelSize), baseHeight_(pixelSize.height()) {
  resize(pixelSize);
  followScreen();
  connect(&picture_, &Picture::changed, this, qOverload<>(&QWidget::update));
  connect(&picture_, &Picture::toolTipTextChanged, this, &QWidget::setToolTip);
  setAcceptDrops(true);
  ReadPageAloud(this, &picture_);
}

PictureBox::~PictureBox() { ForgetPicture(&picture_); }

void PictureBox::setSizePx(int width, int height) {
  picture_.setPixelSize(QSize(std::max(1, width), std::max(1, height)));
  fitToPage();
}

void PictureBox::setHeightPx(int height) {
  setSizePx(picture_.pixelSize().width(), height);
  baseHeight_ = picture_.pixelSize().height();
}

void PictureBox::setMagnification(double magnification) {
  if (!std::isfinite(magnification) || magnification <= 0) return;
  const double was = magnification_;
  magnification_ = magnification;
  fitToPage();
  if (magnification != was) magnifyPlaced(was);
}

namespace {
// Where a control placed on a page stands on the page unmagnified, and where it was last put for
// it, so that magnifying back and forth brings it back to the very pixel.
const char* const UnmagnifiedPlace = "zvUnmagnifiedPlace";
const char* const MagnifiedPlace = "zvMagnifiedPlace";
}  // namespace

// What a page placed on itself keeps its spot on the page; a picture placed on it is magnified
// with it. A page that places its controls again when it is drawn puts them where they belong.
void PictureBox::magnifyPlaced(double was) {
  for (QWidget* placed : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    const QVariant last = placed->property(MagnifiedPlace);
    const QPointF unmagnified = last.isValid() && last.toPoint() == placed->pos()
                                    ? placed->property(UnmagnifiedPlace).toPointF()
                                    : QPointF(placed->pos()) / was;
    const QPointF at = unmagnified * magnification_;
    placed->move(static_cast<int>(std::lround(at.x())), static_cast<int>(std::lround(at.y())));
    placed->setProperty(UnmagnifiedPlace, unmagnified);
    placed->setProperty(MagnifiedPlace, placed->pos());
    if (auto* picture = qobject_cast<PictureBox*>(placed)) picture->setMagnification(magnification_);
  }
}

void PictureBox::placeOnPage(QWidget* control) {
  const QPoint at = control->pos() - pos();
  const bool hidden = control->isHidden();
  control->setParent(this);
  control->move(at);
  control->setHidden(hidden);
}

QSize PictureBox::magnifiedSize() const {
  const QSize page = picture_.pixelSize();
  return QSize(std::max(1, static_cast<int>(std::lround(page.width() * magnification_))),
               std::max(1, static_cast<int>(std::lround(page.height() * magnification_))));
}

void PictureBox::fitToPage() {
  resize(magnifiedSize());
  followScreen();
}

void PictureBox::followScreen() { picture_.setRenderScale(magnification_ * devicePixelRatioF()); }

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QImage& image = picture_.image();
  // One image pixel to a device pixel.
  painter.drawImage(QRectF(QPointF(0, 0), image.deviceIndependentSize() * magnification_), image);
}

void PictureBox::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  followScreen();  // the screen it is shown on may scale otherwise than the one it was made for
}

void PictureBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A size set from outside (a window placing the box) is the page's size at the magnification.
  if (size() != magnifiedSize())
    picture_.setPixelSize(QSize(std::max(1, static_cast<int>(std::lround(width() / magnification_))),
                                std::max(1, static_cast<int>(std::lround(height() / magnification_)))));
}

namespace {
// Marks a drag of one of the program's own controls (the source widget travels with the event).
const QString ControlDragType = QStringLiteral("application/x-zalvetta-control");
}  // namespace

QPointF PictureBox::toUnits(QPointF pixels) const {
  return {pixels.x() * picture_.scaleWidth() / std::max(1, width()),
          pixels.y() * picture_.scaleHeight() / std::max(1, height())};
}

QPointF PictureBox::toPixels(QPointF units) const {
  return {units.x() * std::max(1, width()) / picture_.scaleWidth(),
          units.y() * std::max(1, height()) / picture_.scaleHeight()};
}

void PictureBox::dropControl(QWidget* source, QPointF position) { emit dragDrop(source, position); }

void PictureBox::mousePressEvent(QMouseEvent* event) {
  QWidget::mousePressEvent(event);
  if (draggable_ && event->button() == Qt::LeftButton) {
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    data->setData(ControlDragType, objectName().toUtf8());
    drag->setMimeData(data);
    drag->setPixmap(grab());
    drag->exec(Qt::MoveAction);
    return;
  }
  emit mouseDown(event->button(), event->modifiers(), toUnits(event->position()));
  if (event->button() == Qt::LeftButton) emit clicked();
}

void PictureBox::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasFormat(ControlDragType) && event->source())
    event->acceptProposedAction();
  else
    event->ignore();
}

void PictureBox::dropEvent(QDropEvent* event) {
  auto* source = qobject_cast<QWidget*>(event->source());
  if (!source || !event->mimeData()->hasFormat(ControlDragType)) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  dropControl(source, toUnits(event->position()));
}

}  // namespace zv
