#include "platform/StyleIcon.h"

#include <QApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPaintDevice>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace zv {

namespace {

// The style's image files for one icon: "<folder>/<stem>-<size>.png", one for each size, and
// those "<stemOn>-<size>.png" drawn for the state On when it has its own. Some icons have the
// style's own pixmap for the icon, of side pixmapSide, before their files.
struct IconFiles {
  QStyle::StandardPixmap which;
  const char* stem;
  std::array<int, 3> sizes;  // 0 = none
  const char* stemOn = nullptr;
  int pixmapSide = 0;  // 0 = none
  const char* folder = "styles/commonstyle/images";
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
    {QStyle::SP_TitleBarMenuButton, "qtlogo", {64, 0, 0}, nullptr, 16, "qmessagebox/images"},
};

int area(const QSize& size) { return size.width() * size.height(); }

// One of the style's image files, read as the icon would read it, but without loading the
// image-format plugins to ask whether one of them reads it first: the style's files are PNG.
QPixmap readPng(const QString& file) {
  QImageReader reader(file, "png");
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(reader.read());
}

// One image file per size; each is read, as an icon of its own, the first time it is drawn.
class WhenDrawnEngine : public QIconEngine {
 public:
  WhenDrawnEngine(const IconFiles& files, const QStyle& style) : style_(&style), which_(files.which) {
    if (files.pixmapSide)
      entries_.push_back({QString(), QSize(files.pixmapSide, files.pixmapSide), QIcon::Off, nullptr});
    for (QIcon::State state : {QIcon::Off, QIcon::On}) {
      const char* stem = state == QIcon::Off ? files.stem : files.stemOn;
      if (!stem) continue;
      for (int size : files.sizes) {
        if (size == 0) continue;
        const QString file = QStringLiteral(":/qt-project.org/%1/%2-%3.png")
                                 .arg(QLatin1String(files.folder), QLatin1String(stem))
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
      if (!entry.file.isEmpty())
        entry.icon->addPixmap(readPng(entry.file));
      else if (style_)
        entry.icon->addPixmap(style_->standardPixmap(which_));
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
    QString file;  // none: the style's own pixmap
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

  QPointer<const QStyle> style_;
  QStyle::StandardPixmap which_;
  std::vector<Entry> entries_;
};

// An icon made the first time it is drawn or looked at, by make(); copies share it.
class FirstUseEngine : public QIconEngine {
 public:
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().pixmap(size, 1.0, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return icon().availableSizes(mode, state);
  }
  QString iconName() override { return icon().name(); }
  bool isNull() override { return icon().isNull(); }

 protected:
  virtual QIcon make() = 0;
  const QIcon& icon() {
    if (!icon_) icon_ = std::make_shared<QIcon>(make());
    return *icon_;
  }

 private:
  std::shared_ptr<QIcon> icon_;  // made on first use, shared by copies of the icon
};

// A command's icon from the icon theme or our own file.
class CommandEngine : public FirstUseEngine {
 public:
  CommandEngine(QString themeName, QString ownFile)
      : themeName_(std::move(themeName)), ownFile_(std::move(ownFile)) {}
  bool isNull() override { return false; }  // answered without reading anything
  QString key() const override { return QStringLiteral("CommandEngine"); }
  QIconEngine* clone() const override { return new CommandEngine(*this); }

 protected:
  QIcon make() override {
    // The theme is asked only where the desktop names one.
    if (!themeName_.isEmpty() && !QIcon::themeName().isEmpty() && QIcon::hasThemeIcon(themeName_))
      return QIcon::fromTheme(themeName_);
    QIcon own;
    own.addPixmap(readPng(ownFile_));
    return own;
  }

 private:
  QString themeName_;
  QString ownFile_;
};

// The base style's icon, asked for with the same option and widget the first time it is drawn
// or looked at. The nested icon is asked at the device pixel ratio 1, so this engine is only
// used while the application draws at that ratio.
class WhenUsedEngine : public FirstUseEngine {
 public:
  WhenUsedEngine(QStyle* base, QStyle::StandardPixmap which, const QStyleOption* option,
                 const QWidget* widget)
      : base_(base), which_(which), widget_(const_cast<QWidget*>(widget)) {
    if (option) option_ = *option;
  }
  QString key() const override { return QStringLiteral("WhenUsedEngine"); }
  QIconEngine* clone() const override { return new WhenUsedEngine(*this); }

 protected:
  QIcon make() override {
    // A widget gone meanwhile is not passed on; a style gone leaves no icon.
    if (!base_) return QIcon();
    return base_->standardIcon(which_, option_ ? &*option_ : nullptr, widget_.data());
  }

 private:
  QPointer<QStyle> base_;
  QStyle::StandardPixmap which_;
  std::optional<QStyleOption> option_;
  QPointer<QWidget> widget_;
};

// The icons asked for while toolbars, menu bars and child windows are built.
bool askedWhileBuilding(QStyle::StandardPixmap which) {
  switch (which) {
    case QStyle::SP_TitleBarMenuButton:
    case QStyle::SP_TitleBarMinButton:
    case QStyle::SP_TitleBarMaxButton:
    case QStyle::SP_TitleBarCloseButton:
    case QStyle::SP_TitleBarNormalButton:
    case QStyle::SP_ToolBarHorizontalExtensionButton:
    case QStyle::SP_ToolBarVerticalExtensionButton:
      return true;
    default:
      return false;
  }
}

// The icon read from the style's image files when drawn, or a null icon where the style would
// draw it otherwise or it is not listed.
QIcon filesIcon(const QStyle& style, QStyle::StandardPixmap which) {
  const QStyle* own = &style;
  while (const auto* proxy = qobject_cast<const QProxyStyle*>(own)) own = proxy->baseStyle();
  // The files below are the Fusion style's own, drawn left to right, when no icon theme
  // stands in for them.
  const bool ownFiles = own->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0 &&
                        QIcon::themeName().isEmpty() && !QGuiApplication::isRightToLeft();
  if (ownFiles) {
    for (const IconFiles& files : kIconFiles)
      if (files.which == which) return QIcon(new WhenDrawnEngine(files, *own));
  }
  return QIcon();
}

}  // namespace

WhenDrawnIconStyle::WhenDrawnIconStyle(QStyle* base) : QProxyStyle(base) {}

QIcon WhenDrawnIconStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                                       const QWidget* widget) const {
  if (!option || option->direction == Qt::LeftToRight) {
    const QIcon icon = filesIcon(*this, which);
    if (!icon.isNull()) return icon;
  }
  // Only a plain option is kept for later; at other pixel ratios the icon is made at once.
  const bool plainOption =
      !option || (option->type == QStyleOption::SO_Default && option->version == QStyleOption::Version);
  if (askedWhileBuilding(which) && plainOption && !(qApp->devicePixelRatio() > 1.0))
    return QIcon(new WhenUsedEngine(baseStyle(), which, option, widget));
  return QProxyStyle::standardIcon(which, option, widget);
}

void useIconsWhenDrawn() { QApplication::setStyle(new WhenDrawnIconStyle); }

QIcon CommandIcon(const QString& themeName, const QString& ownFile) {
  return QIcon(new CommandEngine(themeName, ownFile));
}

}  // namespace zv
