#include "framework/PictureBox.h"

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

void PictureBox::mousePressEvent(QMouseEvent* event) {
  QWidget::mousePressEvent(event);
  const QPointF pixels = event->position();
  const QPointF units(pixels.x() * picture_.scaleWidth() / std::max(1, width()),
                      pixels.y() * picture_.scaleHeight() / std::max(1, height()));
  emit mouseDown(event->button(), event->modifiers(), units);
  if (event->button() == Qt::LeftButton) emit clicked();
}

}  // namespace zv
