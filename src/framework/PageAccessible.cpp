/*
 * Lets a screen reader go through a drawn page line by line, although the page's widget holds no
 * text of its own. The public functions attach a line source to the view as a child object, and
 * the interface factory takes a widget for a page when it finds that child. The page interface
 * pulls: its queries call sync(), which fetches the source's lines, compares them with those last
 * reported and sends events only where they differ. A redrawn picture or newly set lines push
 * through announce() into the same sync().
 */
#include "framework/PageAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "framework/PageReading.h"
#include "platform/ChartControl.h"
#include "platform/Picture.h"

namespace zv {

namespace {

// One watcher serves the whole process; it is empty until WatchPageEvents sets it, and a later one
// replaces it.
std::function<void(QAccessibleEvent*)>& watcher() {
  static std::function<void(QAccessibleEvent*)> watching;
  return watching;
}

// The watcher is told before Qt, and whether or not assistive technology listens. Events live on
// the caller's stack, so a watcher must not keep the pointer.
void send(QAccessibleEvent& event) {
  if (watcher()) watcher()(&event);
  QAccessible::updateAccessibility(&event);
}

// The lines a page view shows, kept with the view: taken again from its picture after it is drawn,
// or as set. After a drawing, while assistive technology listens, the page is told once the
// drawing is done (the next turn of the event loop), so that it reports what changed.
class PageLinesSource : public QObject {
 public:
  explicit PageLinesSource(QWidget* view) : QObject(view), view_(view) {
    setObjectName(QStringLiteral("zvPageLines"));
  }

  void readFrom(Picture* picture) {
    picture_ = picture;
    stale_ = true;
    connect(picture, &Picture::changed, this, &PageLinesSource::drawn);
  }

  // Clearing stale_ makes the set lines stand until a picture, if there is one, next changes. They
  // are announced at once, not on the next turn as a drawing is.
  void setLines(const QStringList& lines) {
    lines_ = lines;
    stale_ = false;
    announce();
  }

  void readFrom(std::function<QStringList()> lines) { read_ = std::move(lines); }

  const QStringList& lines() {
    // A reading function wins over a picture and over set lines, and runs on each call, since no
    // signal marks its lines stale. Once the picture is destroyed picture_ is null, and the last
    // lines taken stay.
    if (read_)
      lines_ = read_();
    else if (stale_ && picture_)
      lines_ = PageLines(*picture_);
    stale_ = false;
    return lines_;
  }

 private:
  void drawn() {
    // Set before the early return, so that a query made later still reads the new drawing even if
    // nobody was listening now.
    stale_ = true;
    if (scheduled_ || !QAccessible::isActive()) return;
    scheduled_ = true;
    // scheduled_ folds the many changes of one drawing into a single announcement. It is cleared
    // before announce(), so that a change made meanwhile can schedule another. With this as
    // context, the timer's call is dropped if the source is destroyed first.
    QTimer::singleShot(0, this, [this] {
      scheduled_ = false;
      announce();
    });
  }

  void announce();

  QWidget* view_;
  QPointer<Picture> picture_;
  std::function<QStringList()> read_;
  QStringList lines_;
  bool stale_ = false;
  bool scheduled_ = false;
};

// The class has no Q_OBJECT macro, so the object name is what identifies it: no other direct child
// of a view may carry that name. A null view gives null, which pageFactory relies on for objects
// that are not widgets.
PageLinesSource* sourceOf(QWidget* view) {
  return view ? view->findChild<PageLinesSource*>(QStringLiteral("zvPageLines"), Qt::FindDirectChildrenOnly)
              : nullptr;
}

class PageAccessible;

// One line of the page, read as spoken.
class PageLineAccessible : public QAccessibleInterface {
 public:
  PageLineAccessible(PageAccessible* page, QString spoken) : page_(page), spoken_(std::move(spoken)) {}

  // forgetPage clears the pointer before the line is deleted; from then on the line is invalid and
  // its window, parent and rectangle are empty.
  bool isValid() const override { return page_ != nullptr; }
  // A line has no QObject behind it; SpokenPageLines tells lines from placed controls by this
  // null.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? spoken_ : QString(); }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::StaticText; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.readOnly = true;
    return state;
  }

  void forgetPage() { page_ = nullptr; }

 private:
  PageAccessible* page_;
  QString spoken_;
};

// The page: a read-only document whose text is its spoken lines, its children the controls
// placed on it and then one child a line.
class PageAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit PageAccessible(QWidget* view) : QAccessibleWidget(view, QAccessible::Document) {}

  ~PageAccessible() override { dropLines(); }

  // Takes the view's lines again; where they changed, the old line children are reported gone,
  // the new ones created and the text updated.
  void sync() const {
    PageLinesSource* source = sourceOf(widget());
    const QStringList written = source ? source->lines() : QStringList();
    // This also ends a recursion: a reader told of the events below may call childCount, child or
    // text, which enter sync() again and stop here while the lines are unchanged.
    if (written == written_) return;
    QStringList spoken;
    for (const QString& line : written) spoken.append(SpokenMaths(line));
    // What the reader is given is set first: a reader that asks again while told of the change
    // finds it already made.
    const QString before = whole_;
    written_ = written;
    whole_ = spoken.join(QLatin1Char('\n'));
    // One changed line replaces all the line children, so a child interface kept from before the
    // change must not be used after it.
    dropLines();
    for (const QString& line : spoken) {
      auto* child = new PageLineAccessible(const_cast<PageAccessible*>(this), line);
      lines_.push_back(QAccessible::registerAccessibleInterface(child));
      QAccessibleEvent created(child, QAccessible::ObjectCreated);
      send(created);
    }
    QAccessibleTextUpdateEvent text(widget(), 0, before, whole_);
    send(text);
    QAccessibleEvent reorder(widget(), QAccessible::ObjectReorder);
    send(reorder);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      const QString name = QAccessibleWidget::text(t);
      if (!name.isEmpty()) return name;
      return qobject_cast<ChartControl*>(widget()) ? QStringLiteral("Chart") : QStringLiteral("Page");
    }
    return QAccessibleWidget::text(t);
  }

  int childCount() const override {
    sync();
    return QAccessibleWidget::childCount() + static_cast<int>(lines_.size());
  }

  // Controls come first, then lines: with 2 controls and 3 lines, index 3 is the second line and
  // index 5 gives null.
  QAccessibleInterface* child(int index) const override {
    sync();
    const int placed = QAccessibleWidget::childCount();
    if (index < placed) return QAccessibleWidget::child(index);
    const auto line = static_cast<std::size_t>(index - placed);
    return line < lines_.size() ? QAccessible::accessibleInterface(lines_[line]) : nullptr;
  }

  // The inverse of child(): with 2 controls the second line is at 2 + 1 = 3. The base class knows
  // only the widget's own children, so it is asked when no line matches.
  int indexOfChild(const QAccessibleInterface* child) const override {
    sync();
    const auto at = std::find_if(lines_.begin(), lines_.end(), [&](QAccessible::Id id) {
      return QAccessible::accessibleInterface(id) == child;
    });
    if (at == lines_.end()) return QAccessibleWidget::indexOfChild(child);
    return QAccessibleWidget::childCount() + static_cast<int>(at - lines_.begin());
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType t) override {
    // The result is a void pointer, so the cast to the text base has to be made here: that base
    // lies at another address than the object's first one.
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  // The text: the whole working, read only, without selections or caret movement.
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  // Offsets count the spoken text, not the written one, with one "\n" between lines: for "ab" and
  // "cd" the count is 5 and text(3, 5) is "cd".
  QString text(int start, int end) const override {
    sync();
    return whole_.mid(start, end - start);
  }
  int characterCount() const override {
    sync();
    return static_cast<int>(whole_.size());
  }
  QRect characterRect(int) const override { return QRect(); }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return QString();
  }

 private:
  void dropLines() const {
    std::vector<QAccessible::Id> gone;
    // Emptied first, so that a reader calling back during the events below no longer finds the
    // departing lines, and the loop runs over a list that nothing else changes.
    gone.swap(lines_);
    for (const QAccessible::Id id : gone) {
      if (auto* line = static_cast<PageLineAccessible*>(QAccessible::accessibleInterface(id))) {
        QAccessibleEvent removed(line, QAccessible::ObjectDestroyed);
        // Once the widget itself is gone isValid() is false, and the lines are deleted without an
        // event.
        if (isValid()) send(removed);
        line->forgetPage();
      }
      QAccessible::deleteAccessibleInterface(id);
    }
  }

  // What the reader was last given: the view's lines as written, the line children, the text.
  mutable QStringList written_;
  // Ids and not pointers, because registering a line hands it to Qt's cache; it has to be deleted
  // there by its id.
  mutable std::vector<QAccessible::Id> lines_;
  mutable QString whole_;
};

QWindow* PageLineAccessible::window() const { return page_ ? page_->window() : nullptr; }
QAccessibleInterface* PageLineAccessible::parent() const { return page_; }
// A line does not know where it was drawn, so it reports the whole page's rectangle.
QRect PageLineAccessible::rect() const { return page_ ? page_->rect() : QRect(); }

void PageLinesSource::announce() {
  // The query creates the page interface if the view has none yet; its first sync() then reports
  // each line as new.
  if (auto* page = dynamic_cast<PageAccessible*>(QAccessible::queryAccessibleInterface(view_))) page->sync();
}

QAccessibleInterface* pageFactory(const QString&, QObject* object) {
  auto* view = qobject_cast<QWidget*>(object);
  // The class name is ignored, as the attached source decides. Null leaves the object to Qt's
  // other factories.
  return sourceOf(view) ? new PageAccessible(view) : nullptr;
}

void installFactory() {
  // The static's initialiser runs once, so the factory is installed a single time however many
  // views are set up.
  static const bool installed = [] {
    QAccessible::installFactory(pageFactory);
    return true;
  }();
  (void)installed;
}

PageLinesSource& ensureSource(QWidget* view) {
  installFactory();
  if (PageLinesSource* source = sourceOf(view)) return *source;
  // The source must be attached before the interface is queried or dropped, because pageFactory
  // recognises the page by it when Qt next asks for an interface.
  auto* source = new PageLinesSource(view);
  // An interface made for the view before it showed a page (a name set on it) gives way to the
  // page's.
  QAccessibleInterface* made = QAccessible::queryAccessibleInterface(view);
  if (made && !dynamic_cast<PageAccessible*>(made))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
  return *source;
}

}  // namespace

void ReadPageAloud(QWidget* view, Picture* picture) { ensureSource(view).readFrom(picture); }

void SetShownPageLines(QWidget* view, const QStringList& lines) { ensureSource(view).setLines(lines); }

void ReadLinesAloud(QWidget* view, std::function<QStringList()> lines) {
  ensureSource(view).readFrom(std::move(lines));
}

void ReadChartAloud(ChartControl* chart) {
  // The captured pointer lasts as long as it is needed: the source that keeps the function is a
  // child of the chart and is deleted with it.
  ReadLinesAloud(chart, [chart] { return ChartLines(*chart); });
}

// An empty function ends the watching, since send() tests for one. The parameter hides the
// function of the same name, hence the zv:: in front.
void WatchPageEvents(std::function<void(QAccessibleEvent*)> watcher) { zv::watcher() = std::move(watcher); }

QStringList WrittenPageLines(QWidget* view) {
  PageLinesSource* source = sourceOf(view);
  return source ? source->lines() : QStringList();
}

QStringList SpokenPageLines(QWidget* view) {
  QStringList out;
  QAccessibleInterface* page = QAccessible::queryAccessibleInterface(view);
  if (!dynamic_cast<PageAccessible*>(page)) return out;
  // Walks the tree as a reader would, so childCount() and child() bring the page up to date on
  // each pass and may send events.
  for (int i = 0; i < page->childCount(); ++i) {
    QAccessibleInterface* child = page->child(i);
    if (child && child->object() == nullptr) out.append(child->text(QAccessible::Name));
  }
  return out;
}

}  // namespace zv
