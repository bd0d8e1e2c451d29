#include "framework/PictureBox.h"

#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "framework/SharedState.h"

namespace zv {

PictureBox::PictureBox(QWidget* parent, QSize pixelSize)
    : QWidget(parent), picture_(pixelSize), baseHeight_(pixelSize.height()) {
  resize(pixelSize);
  connect(&picture_, &Picture::changed, this, qOverload<>(&QWidget::update));
  connect(&picture_, &Picture::toolTipTextChanged, this, &QWidget::setToolTip);
  setAcceptDrops(true);
}

PictureBox::~PictureBox() { ForgetPicture(&picture_); }

void PictureBox::setSizePx(int width, int height) {
  resize(std::max(1, width), std::max(1, height));
  picture_.setPixelSize(size());
}

void PictureBox::setHeightPx(int height) {
  setSizePx(width(), height);
  baseHeight_ = this->height();
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, picture_.image());
}

void PictureBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  picture_.setPixelSize(size());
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
