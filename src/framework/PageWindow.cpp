#include "framework/PageWindow.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "framework/SharedState.h"
#include "framework/Theory.h"
#include "framework/ToolbarState.h"
#include "platform/StepFailure.h"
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

}  // namespace

PageWindow::PageWindow(const QString& name, const QString& caption, QWidget* parent) : FormWindow(parent) {
  setObjectName(name);
  setCaption(caption);
  Picture1 = new PictureBox(this);
  Calcbox = new PictureBox(this);
  Calcbox->hide();
  nameControls({{Picture1, "Picture1"}, {Calcbox, "Calcbox"}});
}

PageWindow::~PageWindow() = default;

void PageWindow::Form_Activate() { DisableToolbar(); }

void PageWindow::growWithFont() {
  if (designPlaces_.empty()) {
    designSize_ = size();
    std::vector<QWidget*> placed;
    collectPlaced(*this, placed);
    for (QWidget* control : placed) designPlaces_.push_back({control, control->geometry()});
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
      if (laid.control && laid.control->isVisibleTo(this))
        needed = std::max(needed, growthForText(*laid.control));
    if (needed <= 1) break;
    factor *= needed;
    growLayout(factor);
  }
}

void PageWindow::growLayout(double factor) {
  for (const LaidOut& laid : designPlaces_) {
    if (!laid.control || laid.control == Calcbox) continue;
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
  fixSizeTwips(pixelsToTwips(size.width()), pixelsToTwips(size.height()));
  keepInArea();
}

void PageWindow::changeEvent(QEvent* event) {
  FormWindow::changeEvent(event);
  // The desktop's font changed while the window is open: it grows or shrinks with it, once every
  // control has taken the new font (a control with a style sheet of its own takes it later).
  if (event->type() != QEvent::FontChange || designPlaces_.empty() || refitPending_) return;
  refitPending_ = true;
  QTimer::singleShot(0, this, [this] {
    refitPending_ = false;
    growWithFont();
  });
}

bool PageWindow::redraw(PageFrame frame, const std::function<void()>& draw, RedrawZoom zoom) {
  return redrawPage(Picture1->picture(), frame, draw, zoom);
}

void PageWindow::fillNotes(int block) {
  Step([this] { Form<Theory>().setCaption(caption()); });
  TheoryText1.clear();
  TheoryText2.clear();
  TheoryText3.clear();
  TheoryText4.clear();
  FillTheoryFromNotes(objectName(), block);
}

}  // namespace zv
