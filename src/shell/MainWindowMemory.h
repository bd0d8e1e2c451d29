#pragma once
// What the main window remembers between runs: its place, size and state, and the scale step
// the topic windows open at (their size and Zoom), in the learner's settings (Remembered.h).
#include <QMargins>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

namespace zv {

struct MainWindowPlace {
  QRect normal;  // the window's inside, where it stands when neither maximised nor minimised
  bool maximised = false;
};

// What a window manager's frame may take around the main window's inside (its title bar above,
// its borders), allowed for before the frame is there to be measured.
constexpr QMargins FrameAllowance(8, 32, 8, 8);

// `inside` moved and, where it must be, made smaller, so that it and its `frame` lie wholly within
// `available`: where it fits it stays as it is.
QRect FitOnScreen(const QRect& inside, const QMargins& frame, const QRect& available);

// The place remembered, where its title bar still lies on one of today's screens, brought wholly
// onto that screen; none for a first start, a damaged settings file or a screen that is gone.
std::optional<MainWindowPlace> RememberedPlace();
void RememberPlace(const QWidget& main);

// Gives the topic windows the scale step remembered, where it is one Scale Up and Scale Down
// could have left and the topic window it gives fits `roomTwips`; otherwise leaves them as they
// are.
void RestoreScaleStep(const QSize& roomTwips);
void RememberScaleStep();

}  // namespace zv
