#include "framework/FontGrowth.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/PictureBox.h"
#include "platform/FormWindow.h"
#include "platform/TextRoom.h"
#include "platform/WindowFonts.h"
#include "platform/WindowRegistry.h"

namespace zv {

namespace {

// The size a control needs for its text to show whole, what lies around the text (a frame, a
// button's margins) keeping its size, or a bar as wide as all its buttons; 0 along a way it asks no
// length (a wrapping label's width), and 0 by 0 where it shows no text.
QSize neededSize(const QWidget& control) {
  // A bar's height is its style's, whatever its buttons ask.
  if (const auto* bar = qobject_cast<const QToolBar*>(&control)) return {bar->sizeHint().width(), 0};
  const TextRoom text = TextRoomOf(control);
  if (text.text.isEmpty()) return {0, 0};
  const QSize around = control.size() - text.room;
  return {text.needed.width() > 0 ? text.needed.width() + around.width() : 0,
          text.needed.height() > 0 ? text.needed.height() + around.height() : 0};
}

// How many times its place a control needs for its text to show whole: 1 or less where it shows
// whole already (or shows no text).
double growthForText(const QWidget& control) {
  const QSize needed = neededSize(control);
  const QSize place = control.size();
  if (place.isEmpty()) return 1;
  return std::max(static_cast<double>(needed.width()) / place.width(),
                  static_cast<double>(needed.height()) / place.height());
}

// A place `factor` times as far from its holder's corner and as large, its edges rounded so
// that controls laid side by side stay side by side.
QRect grown(const QRect& place, double factor) {
  const auto times = [factor](int length) { return static_cast<int>(std::lround(length * factor)); };
  const QPoint topLeft(times(place.left()), times(place.top()));
  return {topLeft, QPoint(times(place.left() + place.width()) - 1, times(place.top() + place.height()) - 1)};
}

// A control's extent along one axis of its holder, from `start` to before `end`, and the least
// length it needs; a control that keeps its length (a page) only moves.
struct Span {
  int start;
  int end;
  int needed;
  bool keepsLength;
};

// Room put in at `at` along the axis: what starts there or beyond moves on by `by`, and what
// spans it (or ends there) grows by `by`.
struct Widening {
  int at;
  int by;
};

int movedBy(const std::vector<Widening>& widenings, int edge) {
  int by = 0;
  for (const Widening& widening : widenings)
    if (widening.at <= edge) by += widening.by;
  return by;
}

// The least room to put in, control by control from the one ending first, each getting what it
// still lacks at its own end: room put in for one control helps every control spanning that end.
std::vector<Widening> wideningsFor(const std::vector<Span>& spans) {
  std::vector<const Span*> byEnd;
  for (const Span& span : spans)
    if (!span.keepsLength) byEnd.push_back(&span);
  std::stable_sort(byEnd.begin(), byEnd.end(), [](const Span* a, const Span* b) { return a->end < b->end; });
  std::vector<Widening> widenings;
  for (const Span* span : byEnd) {
    const int length =
        span->end + movedBy(widenings, span->end) - span->start - movedBy(widenings, span->start);
    if (length < span->needed) widenings.push_back({span->end, span->needed - length});
  }
  return widenings;
}

bool isHolder(const QWidget& control) {
  const QMetaObject* kind = control.metaObject();
  return (kind == &QWidget::staticMetaObject || kind == &QFrame::staticMetaObject ||
          kind == &QGroupBox::staticMetaObject || qobject_cast<const PictureBox*>(&control)) &&
         !control.layout();
}

// The controls a window places itself: its children, and theirs where they are frames, boxes or
// pages holding controls (not what a scroll area, a combo box or a bar lays out), each after its
// holder, with its holder's index (-1: the window).
void collectPlaced(QWidget& parent, int parentIndex, std::vector<std::pair<QWidget*, int>>& placed) {
  for (QObject* child : parent.children()) {
    auto* control = qobject_cast<QWidget*>(child);
    if (!control || control->isWindow()) continue;
    placed.emplace_back(control, parentIndex);
    if (isHolder(*control)) collectPlaced(*control, static_cast<int>(placed.size()) - 1, placed);
  }
}

// The largest inside size at which `window`, its frame counted, lies wholly in view: within the
// main window's area for a window inside it, else within its screen's available area. Invalid
// where there is neither.
QSize roomInView(const FormWindow& window) {
  QMdiArea* area = window.subWindow() ? window.subWindow()->mdiArea() : nullptr;
  if (!area && window.isMdiChild()) area = WindowRegistry::instance().mdiArea();
  const QWidget* ground = area ? static_cast<const QWidget*>(area) : &window;
  // A frame not made yet is reckoned as its style draws one: a title bar over a border.
  const QStyle* style = ground->style();
  const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, ground);
  QSize frame(2 * border, style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, ground) + border);
  if (area) {
    if (window.subWindow()) frame = window.subWindow()->size() - window.size();
    return area->viewport()->size() - frame;
  }
  const QScreen* screen = window.screen();
  if (!screen) return {};
  const QSize framed = window.frameGeometry().size() - window.size();
  if (window.isVisible() && !framed.isEmpty()) frame = framed;
  return screen->availableGeometry().size() - frame;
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
    if (!laidOut_.empty()) fit();
  });
  window.installEventFilter(this);
}

void FontGrowth::fit() {
  if (laidOut_.empty()) {
    designSize_ = window_.size();
    std::vector<std::pair<QWidget*, int>> placed;
    collectPlaced(window_, -1, placed);
    // A control left alone drops out, and the indexes of the holders after it with it.
    std::vector<int> indexOf(placed.size(), -1);
    for (std::size_t i = 0; i < placed.size(); ++i) {
      auto [control, holder] = placed[i];
      const bool alone = std::find(leftAlone_.begin(), leftAlone_.end(), control) != leftAlone_.end();
      if (alone || (holder >= 0 && indexOf[static_cast<std::size_t>(holder)] < 0)) continue;
      indexOf[i] = static_cast<int>(laidOut_.size());
      const int heldBy = holder >= 0 ? indexOf[static_cast<std::size_t>(holder)] : -1;
      laidOut_.push_back({control, control->geometry(), control->geometry(), heldBy});
      control->installEventFilter(this);
    }
  }
  growLayout(1);
  // A hidden control (a note shown on request) does not set the size: a long wrapped note
  // would otherwise make the window far wider than any screen.
  double needed = 1;
  for (const LaidOut& laid : laidOut_)
    if (laid.control && laid.control->isVisibleTo(&window_))
      needed = std::max(needed, growthForText(*laid.control));
  grown_ = needed > 1;
  QSize content = designSize_;
  if (grown_) {
    // The whole layout grows as the font did, and then each control as far as its text needs.
    const double factor = std::min(ControlPoints(UsualDesktopPoints) / UsualDesktopPoints, needed);
    growLayout(factor);
    content = QSize(static_cast<int>(std::ceil(designSize_.width() * factor)),
                    static_cast<int>(std::ceil(designSize_.height() * factor)));
    // A margin a button keeps whatever its size can make the need a little more than measured:
    // measured again until everything fits.
    for (int round = 0; round < 3 && anyTextCut(); ++round) {
      content.setWidth(reflow(Qt::Horizontal, content.width()));
      content.setHeight(reflow(Qt::Vertical, content.height()));
    }
  }
  showWithin(content);
}

void FontGrowth::layOutAgain(const std::function<void()>& place) {
  if (laidOut_.empty()) {
    place();
    return;
  }
  growLayout(1);
  place();
  for (LaidOut& laid : laidOut_)
    if (laid.control) laid.design = laid.control->geometry();
  fit();
}

void FontGrowth::growLayout(double factor) {
  for (LaidOut& laid : laidOut_) {
    if (!laid.control) continue;
    laid.place = grown(laid.design, factor);
    if (auto* page = qobject_cast<PictureBox*>(laid.control.data())) {
      // The page keeps its own size and drawing, shown magnified over its place.
      page->setMagnification(factor);
      laid.place.setSize(page->size());
    }
  }
  offset_ = QPoint();
  placeControls();
}

void FontGrowth::placeControls() {
  for (const LaidOut& laid : laidOut_) {
    if (!laid.control) continue;
    const QRect place = laid.holder < 0 ? laid.place.translated(-offset_) : laid.place;
    if (qobject_cast<PictureBox*>(laid.control.data()))
      laid.control->move(place.topLeft());
    else
      laid.control->setGeometry(place);
  }
}

int FontGrowth::reflow(Qt::Orientation along, int windowLength) {
  const bool across = along == Qt::Horizontal;
  const auto start = [across](const QRect& place) { return across ? place.x() : place.y(); };
  const auto length = [across](const QRect& place) { return across ? place.width() : place.height(); };
  // The controls each holder holds (the window's last), the innermost holders first, as each
  // holder's need is what its own controls grew to.
  std::vector<std::vector<std::size_t>> held(laidOut_.size() + 1);
  for (std::size_t i = 0; i < laidOut_.size(); ++i)
    if (laidOut_[i].control) held[static_cast<std::size_t>(laidOut_[i].holder + 1)].push_back(i);
  std::vector<int> grownTo(laidOut_.size(), 0);
  int windowGrownTo = windowLength;
  for (int holder = static_cast<int>(laidOut_.size()) - 1; holder >= -1; --holder) {
    const std::vector<std::size_t>& controls = held[static_cast<std::size_t>(holder + 1)];
    // A page's controls belong to its drawing, magnified with it.
    if (controls.empty() ||
        (holder >= 0 && qobject_cast<PictureBox*>(laidOut_[static_cast<std::size_t>(holder)].control.data())))
      continue;
    std::vector<Span> spans;
    for (std::size_t i : controls) {
      const LaidOut& laid = laidOut_[i];
      int needed = grownTo[i];
      if (laid.control->isVisibleTo(&window_))
        needed =
            std::max(needed, across ? neededSize(*laid.control).width() : neededSize(*laid.control).height());
      spans.push_back({start(laid.place), start(laid.place) + length(laid.place), needed,
                       qobject_cast<PictureBox*>(laid.control.data()) != nullptr});
    }
    const std::vector<Widening> widenings = wideningsFor(spans);
    for (std::size_t k = 0; k < controls.size(); ++k) {
      QRect& place = laidOut_[controls[k]].place;
      const Span& span = spans[k];
      const int from = span.start + movedBy(widenings, span.start);
      const int to =
          span.keepsLength ? from + span.end - span.start : span.end + movedBy(widenings, span.end);
      if (across)
        place = QRect(from, place.y(), to - from, place.height());
      else
        place = QRect(place.x(), from, place.width(), to - from);
    }
    const int extent = holder >= 0 ? length(laidOut_[static_cast<std::size_t>(holder)].place) : windowLength;
    const int extentGrown = extent + movedBy(widenings, extent);
    if (holder >= 0)
      grownTo[static_cast<std::size_t>(holder)] = extentGrown;
    else
      windowGrownTo = extentGrown;
  }
  placeControls();
  return windowGrownTo;
}

bool FontGrowth::anyTextCut() const {
  for (const LaidOut& laid : laidOut_)
    if (laid.control && laid.control->isVisibleTo(&window_)) {
      const QSize needed = neededSize(*laid.control);
      if (needed.width() > laid.control->width() || needed.height() > laid.control->height()) return true;
    }
  return false;
}

void FontGrowth::showWithin(QSize content) {
  room_ = roomInView(window_);
  const int bar = window_.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &window_);
  bool across = false;
  bool down = false;
  // At the layout's own size the window stays as designed, the main window's area scrolling to
  // it where it is larger.
  if (grown_ && room_.isValid()) {
    room_ = room_.expandedTo(QSize(4 * bar, 4 * bar));
    across = content.width() > room_.width();
    down = content.height() > room_.height();
    if (down && !across) across = content.width() + bar > room_.width();
    if (across && !down) down = content.height() + bar > room_.height();
  }
  const QSize size(across ? room_.width() : content.width() + (down ? bar : 0),
                   down ? room_.height() : content.height() + (across ? bar : 0));
  if ((across || down) && !across_) {
    across_ = new QScrollBar(Qt::Horizontal, &window_);
    down_ = new QScrollBar(Qt::Vertical, &window_);
    across_->setAccessibleName(QStringLiteral("Scroll across"));
    down_->setAccessibleName(QStringLiteral("Scroll down"));
    connect(across_, &QScrollBar::valueChanged, this, [this](int x) { scrollTo({x, offset_.y()}); });
    connect(down_, &QScrollBar::valueChanged, this, [this](int y) { scrollTo({offset_.x(), y}); });
  }
  if (across_) {
    const QSize view = size - QSize(down ? bar : 0, across ? bar : 0);
    const int step = window_.fontMetrics().height();
    across_->setGeometry(0, view.height(), view.width(), bar);
    down_->setGeometry(view.width(), 0, bar, view.height());
    across_->setRange(0, std::max(0, content.width() - view.width()));
    down_->setRange(0, std::max(0, content.height() - view.height()));
    across_->setPageStep(view.width());
    down_->setPageStep(view.height());
    across_->setSingleStep(step);
    down_->setSingleStep(step);
    across_->setValue(0);
    down_->setValue(0);
    across_->setVisible(across);
    down_->setVisible(down);
    across_->raise();
    down_->raise();
  }
  window_.fixSizeTwips(pixelsToTwips(size.width()), pixelsToTwips(size.height()));
  window_.keepInArea();
}

void FontGrowth::scrollTo(QPoint offset) {
  if (offset == offset_) return;
  offset_ = offset;
  placeControls();
}

void FontGrowth::bringIntoView(QWidget* control) {
  if (!control || !across_ || !window_.isAncestorOf(control) || control == across_ || control == down_)
    return;
  const QRect place(control->mapTo(&window_, QPoint()), control->size());
  const QRect view(0, 0, down_->isVisible() ? down_->x() : window_.width(),
                   across_->isVisible() ? across_->y() : window_.height());
  // Scrolled as little as brings it whole into view; one larger than the view is scrolled to
  // only where none of it shows.
  const auto scrolledBy = [](int near, int far, int viewFar) {
    if (far - near <= viewFar) return near < 0 ? near : std::max(0, far - viewFar);
    return far < 0 || near > viewFar ? near : 0;
  };
  across_->setValue(offset_.x() + scrolledBy(place.left(), place.right(), view.right()));
  down_->setValue(offset_.y() + scrolledBy(place.top(), place.bottom(), view.bottom()));
}

bool FontGrowth::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &window_) {
    // Reached by the keyboard (the window's own activation leaves the view where it is).
    const Qt::FocusReason reason =
        event->type() == QEvent::FocusIn ? static_cast<QFocusEvent*>(event)->reason() : Qt::OtherFocusReason;
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
      bringIntoView(qobject_cast<QWidget*>(watched));
    return QObject::eventFilter(watched, event);
  }
  if (event->type() == QEvent::Wheel && across_ && (across_->isVisible() || down_->isVisible())) {
    QCoreApplication::sendEvent(down_->isVisible() ? down_ : across_, event);
    return true;
  }
  if (event->type() == QEvent::Show && grown_ && roomInView(window_) != room_) fit();
  return QObject::eventFilter(watched, event);
}

}  // namespace zv
