#include "shell/MainWindowMemory.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

#include "framework/DrawState.h"
#include "framework/SharedState.h"
#include "platform/FormWindow.h"
#include "platform/Remembered.h"

namespace zv {

namespace {

const QString PlaceKey = QStringLiteral("MainWindow/geometry");
const QString MaximisedKey = QStringLiteral("MainWindow/maximised");
const QString ZoomKey = QStringLiteral("View/zoom");
const QString WidthKey = QStringLiteral("View/topicWidth");
const QString HeightKey = QStringLiteral("View/topicHeight");

// The screen on which the learner can take hold of the title bar (a stretch of the window's top
// edge lies on it, below its top), where most of it lies; none where it lies on none.
const QScreen* TitleBarScreen(const QRect& window) {
  const QRect titleBar(window.left(), window.top(), window.width(), 1);
  const QScreen* best = nullptr;
  int widest = std::min(100, window.width()) - 1;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const int shared = titleBar.intersected(screen->availableGeometry()).width();
    if (shared > widest) {
      widest = shared;
      best = screen;
    }
  }
  return best;
}

// Scale Up starts Zoom at 2 and adds one a step; Scale Down sets 0.
bool ReachableZoom(int zoom) { return zoom == 0 || (zoom >= 2 && zoom <= 40); }

}  // namespace

QRect FitOnScreen(const QRect& inside, const QMargins& frame, const QRect& available) {
  const QRect room = available.marginsRemoved(frame);
  const QSize size = inside.size().boundedTo(room.size()).expandedTo(QSize(1, 1));
  const int left = std::max(room.left(), std::min(inside.left(), room.left() + room.width() - size.width()));
  const int top = std::max(room.top(), std::min(inside.top(), room.top() + room.height() - size.height()));
  return QRect(QPoint(left, top), size);
}

std::optional<MainWindowPlace> RememberedPlace() {
  const std::optional<QRect> normal = RememberedRect(PlaceKey);
  const std::optional<bool> maximised = RememberedBool(MaximisedKey);
  if (!normal || !maximised || normal->width() < 200 || normal->height() < 150) return std::nullopt;
  const QScreen* screen = TitleBarScreen(*normal);
  if (!screen) return std::nullopt;
  // Left on a larger screen, it comes back whole on this one, its frame buttons within reach.
  return MainWindowPlace{FitOnScreen(*normal, FrameAllowance, screen->availableGeometry()), *maximised};
}

void RememberPlace(const QWidget& main) {
  Remember(PlaceKey, main.normalGeometry());
  Remember(MaximisedKey, main.isMaximized());
}

void RestoreScaleStep(const QSize& roomTwips) {
  const std::optional<int> zoom = RememberedInt(ZoomKey);
  const std::optional<int> width = RememberedInt(WidthKey);
  const std::optional<int> height = RememberedInt(HeightKey);
  if (!zoom || !width || !height || !ReachableZoom(*zoom)) return;
  if (*width < 1 || *height < 1 || *width > roomTwips.width() || *height > roomTwips.height()) return;
  Zoom = static_cast<float>(*zoom);
  SavedWidth = static_cast<int16_t>(*width);
  SavedHeight = static_cast<int16_t>(*height);
}

void RememberScaleStep() {
  // No topic window has opened: the step is the one the next start would open at.
  if (SavedWidth <= 0 || SavedHeight <= 0) return;
  Remember(ZoomKey, static_cast<int>(std::nearbyint(Zoom)));
  Remember(WidthKey, static_cast<int>(SavedWidth));
  Remember(HeightKey, static_cast<int>(SavedHeight));
}

}  // namespace zv
