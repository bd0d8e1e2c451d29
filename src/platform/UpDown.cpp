/*
 * Steps a bounded whole number from two stacked arrow buttons. Clicks and code both end in
 * setValue(), which keeps the range and emits changed(), so a click's own signal follows the new
 * value.
 */
#include "platform/UpDown.h"

#include <QToolButton>
#include <algorithm>

namespace zv {

UpDown::UpDown(QWidget* parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
  up_->setAutoRepeat(true);
  down_->setAutoRepeat(true);
  connect(up_, &QToolButton::clicked, this, &UpDown::clickUp);
  connect(down_, &QToolButton::clicked, this, &UpDown::clickDown);
  resize(17, 34);
}

void UpDown::setValue(int value) {
  // std::clamp needs its low bound first, so a reversed Min and Max are put in order.
  value = std::clamp(value, std::min(Min, Max), std::max(Min, Max));
  if (value == value_) return;
  value_ = value;
  emit changed(value_);
}

void UpDown::step(int by) {
  const int low = std::min(Min, Max), high = std::max(Min, Max);
  // Min above Max reverses the arrows' direction.
  if (Min > Max) by = -by;
  // Added in 64 bits, since a value near int's limit could overflow before it is compared.
  const long long next = static_cast<long long>(value_) + by;
  if (next > high)
    setValue(Wrap ? low : high);
  else if (next < low)
    setValue(Wrap ? high : low);
  else
    setValue(static_cast<int>(next));
}

void UpDown::clickUp() {
  step(Increment);
  emit upClicked();
}

void UpDown::clickDown() {
  step(-Increment);
  emit downClicked();
}

void UpDown::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int half = height() / 2;
  up_->setGeometry(0, 0, width(), half);
  // The lower half takes the odd pixel: height 35 gives 17 and 18.
  down_->setGeometry(0, half, width(), height() - half);
}

}  // namespace zv
