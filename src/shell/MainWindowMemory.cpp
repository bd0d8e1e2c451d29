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

// The learner can take hold of the title bar: a stretch of the window's top edge lies on a
// screen, below its top.
bool TitleBarInView(const QRect& window) {
  const QRect titleBar(window.left(), window.top(), window.width(), 1);
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect shared = titleBar.intersected(screen->availableGeometry());
    if (shared.width() >= std::min(100, window.width())) return true;
  }
  return false;
}

// Scale Up starts Zoom at 2 and adds one a step; Scale Down sets 0.
bool ReachableZoom(int zoom) { return zoom == 0 || (zoom >= 2 && zoom <= 40); }

}  // namespace

std::optional<MainWindowPlace> RememberedPlace() {
  const std::optional<QRect> normal = RememberedRect(PlaceKey);
  const std::optional<bool> maximised = RememberedBool(MaximisedKey);
  if (!normal || !maximised || normal->width() < 200 || normal->height() < 150) return std::nullopt;
  if (!TitleBarInView(*normal)) return std::nullopt;
  return MainWindowPlace{*normal, *maximised};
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
