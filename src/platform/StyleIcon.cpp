#include "platform/StyleIcon.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPaintDevice>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace zv {

namespace {

// The style's image files for one icon: "<stem>-<size>.png", one for each size, and those
// "<stemOn>-<size>.png" drawn for the state On when it has its own.
struct IconFiles {
  QStyle::StandardPixmap which;
  const char* stem;
  std::array<int, 3> sizes;  // 0 = none
  const char* stemOn = nullptr;
};

constexpr IconFiles kIconFiles[] = {
    {QStyle::SP_DialogSaveButton, "standardbutton-save", {16, 32, 128}},
    {QStyle::SP_FileDialogContentsView, "filecontents", {16, 32, 128}},
    {QStyle::SP_FileDialogInfoView, "fileinfo", {16, 32, 128}},
    {QStyle::SP_FileDialogDetailedView, "viewdetailed", {16, 32, 128}},
    {QStyle::SP_DesktopIcon, "desktop", {16, 0, 0}},
    {QStyle::SP_ArrowDown, "down", {16, 32, 128}},
    {QStyle::SP_ArrowUp, "up", {16, 32, 128}},
    {QStyle::SP_ArrowBack, "left", {16, 32, 128}},
    {QStyle::SP_ArrowForward, "right", {16, 32, 128}},
    {QStyle::SP_DirHomeIcon, "dirclosed", {16, 32, 128}, "diropen"},
};

int area(const QSize& size) { return size.width() * size.height(); }

// One image file per size; each is read, as an icon of its own, the first time it is drawn.
class WhenDrawnEngine : public QIconEngine {
 public:
  explicit WhenDrawnEngine(const IconFiles& files) {
    for (QIcon::State state : {QIcon::Off, QIcon::On}) {
      const char* stem = state == QIcon::Off ? files.stem : files.stemOn;
      if (!stem) continue;
      for (int size : files.sizes) {
        if (size == 0) continue;
        const QString file = QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png")
                                 .arg(QLatin1String(stem))
                                 .arg(size);
        entries_.push_back({file, QSize(size, size), state, nullptr});
      }
    }
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const QPaintDevice* device = painter->device();
    const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
    painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    Entry& entry = bestFor(size, state);
    if (!entry.icon) {
      entry.icon = std::make_shared<QIcon>();
      entry.icon->addFile(entry.file, entry.size);
    }
    return entry.icon->pixmap(size, 1.0, mode, state);
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State state) override {
    QSize actual = bestFor(size, state).size;
    if (actual.width() > size.width() || actual.height() > size.height())
      actual.scale(size, Qt::KeepAspectRatio);
    return actual;
  }

  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    QList<QSize> sizes;
    if (mode != QIcon::Normal) return sizes;
    for (const Entry& entry : entries_)
      if (entry.state == state) sizes.push_back(entry.size);
    return sizes;
  }

  bool isNull() override { return entries_.empty(); }
  QString key() const override { return QStringLiteral("WhenDrawnEngine"); }
  QIconEngine* clone() const override { return new WhenDrawnEngine(*this); }

 private:
  struct Entry {
    QString file;
    QSize size;
    QIcon::State state;
    std::shared_ptr<QIcon> icon;  // read on first use, shared by copies of the icon
  };

  // The file the style's icon would draw from: of those for the state (for the other state
  // when it has none), the smallest at least as large as asked, else the largest; between two
  // of the same area, the later one.
  Entry& bestFor(const QSize& size, QIcon::State state) {
    const bool ownFiles =
        std::any_of(entries_.begin(), entries_.end(), [state](const Entry& e) { return e.state == state; });
    if (!ownFiles) state = state == QIcon::On ? QIcon::Off : QIcon::On;
    const int wanted = area(size);
    Entry* best = nullptr;
    for (Entry& entry : entries_) {
      if (entry.state != state) continue;
      if (!best) {
        best = &entry;
        continue;
      }
      const int a = area(entry.size);
      const int b = area(best->size);
      const int chosen = std::min(a, b) >= wanted ? std::min(a, b) : std::max(a, b);
      if (chosen == a) best = &entry;
    }
    return *best;
  }

  std::vector<Entry> entries_;
};

}  // namespace

QIcon standardIconWhenDrawn(const QWidget& widget, QStyle::StandardPixmap which) {
  QStyle* style = widget.style();
  // The files below are the Fusion style's own, drawn left to right, when no icon theme
  // stands in for them.
  const bool ownFiles = style->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0 &&
                        QIcon::themeName().isEmpty() && !QGuiApplication::isRightToLeft();
  if (ownFiles) {
    for (const IconFiles& files : kIconFiles)
      if (files.which == which) return QIcon(new WhenDrawnEngine(files));
  }
  return style->standardIcon(which);
}

}  // namespace zv
