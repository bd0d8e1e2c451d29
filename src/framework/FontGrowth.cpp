#include "framework/FontGrowth.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/PictureBox.h"
#include "platform/FormWindow.h"
#include "platform/TextRoom.h"

namespace zv {

namespace {

// How many times its place a control needs for its text to show whole: 1 or less where it shows
// whole already (or shows no text). What lies around the text (a frame, a button's margins) keeps
// its size as the place grows.
double growthForText(const QWidget& control) {
  const TextRoom text = TextRoomOf(control);
  const QSize place = control.size();
  if (text.text.isEmpty() || place.isEmpty()) return 1;
  const QSize around = place - text.room;
  return std::max(static_cast<double>(text.needed.width() + around.width()) / place.width(),
                  static_cast<double>(text.needed.height() + around.height()) / place.height());
}

// A place `factor` times as far from the window's corner and as large, its edges rounded so that
// controls laid side by side stay side by side.
QRect grown(const QRect& place, double factor) {
  const auto times = [factor](int length) { return static_cast<int>(std::lround(length * factor)); };
  const QPoint topLeft(times(place.left()), times(place.top()));
  return {topLeft, QPoint(times(place.left() + place.width()) - 1, times(place.top() + place.height()) - 1)};
}

// The controls a window places itself: its children, and theirs where they are frames, boxes or
// pages holding controls (not what a scroll area, a combo box or a bar lays out).
void collectPlaced(QWidget& parent, std::vector<QWidget*>& placed) {
  for (QObject* child : parent.children()) {
    auto* control = qobject_cast<QWidget*>(child);
    if (!control || control->isWindow()) continue;
    placed.push_back(control);
    const QMetaObject* kind = control->metaObject();
    const bool holder = kind == &QWidget::staticMetaObject || kind == &QFrame::staticMetaObject ||
                        kind == &QGroupBox::staticMetaObject || qobject_cast<PictureBox*>(control);
    if (holder && !control->layout()) collectPlaced(*control, placed);
  }
}

class FontChangeWatch : public QObject {
 public:
  FontChangeWatch(QWidget& window, std::function<void()> refit)
      : QObject(&window), window_(window), refit_(std::move(refit)) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::FontChange && !pending_) {
      pending_ = true;
      QTimer::singleShot(0, this, [this] {
        pending_ = false;
        refit_();
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget& window_;
  std::function<void()> refit_;
  bool pending_ = false;
};

}  // namespace

void RefitOnFontChange(QWidget& window, std::function<void()> refit) {
  new FontChangeWatch(window, std::move(refit));
}

FontGrowth::FontGrowth(FormWindow& window, std::vector<QWidget*> leftAlone)
    : QObject(&window), window_(window), leftAlone_(std::move(leftAlone)) {
  // The desktop's font changed while the window is open: it grows or shrinks with it.
  RefitOnFontChange(window, [this] {
    if (!designPlaces_.empty()) fit();
  });
}

void FontGrowth::fit() {
  if (designPlaces_.empty()) {
    designSize_ = window_.size();
    std::vector<QWidget*> placed;
    collectPlaced(window_, placed);
    for (QWidget* control : placed)
      if (std::find(leftAlone_.begin(), leftAlone_.end(), control) == leftAlone_.end())
        designPlaces_.push_back({control, control->geometry()});
  }
  growLayout(1);
  // A margin a button keeps whatever its size makes the need a little more than the font's
  // growth: measured again at each size until everything fits.
  double factor = 1;
  for (int round = 0; round < 4; ++round) {
    double needed = 1;
    // A hidden control (a note shown on request) does not set the size: a long wrapped note
    // would otherwise make the window far wider than any screen.
    for (const LaidOut& laid : designPlaces_)
      if (laid.control && laid.control->isVisibleTo(&window_))
        needed = std::max(needed, growthForText(*laid.control));
    if (needed <= 1) break;
    factor *= needed;
    growLayout(factor);
  }
}

void FontGrowth::growLayout(double factor) {
  for (const LaidOut& laid : designPlaces_) {
    if (!laid.control) continue;
    const QRect place = grown(laid.place, factor);
    if (auto* page = qobject_cast<PictureBox*>(laid.control.data())) {
      // The page keeps its own size and drawing, shown magnified over its place.
      page->move(place.topLeft());
      page->setMagnification(factor);
    } else {
      laid.control->setGeometry(place);
    }
  }
  const QSize size(static_cast<int>(std::ceil(designSize_.width() * factor)),
                   static_cast<int>(std::ceil(designSize_.height() * factor)));
  window_.fixSizeTwips(pixelsToTwips(size.width()), pixelsToTwips(size.height()));
  window_.keepInArea();
}

}  // namespace zv
