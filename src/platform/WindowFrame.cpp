#include "platform/WindowFrame.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace zv {

QSize FrameAround(const QWidget& window) { return window.frameGeometry().size() - window.size(); }

namespace {

// Runs a placement again at the window's first exposure where its frame is not the one it had.
class PlaceOnceFramed : public QObject {
 public:
  PlaceOnceFramed(QWidget& window, std::function<void()> place)
      : QObject(&window), window_(window), frame_(FrameAround(window)), place_(std::move(place)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && window_.isVisible()) {
      watched->removeEventFilter(this);
      if (FrameAround(window_) != frame_) place_();
      deleteLater();
    }
    return false;
  }

 private:
  QWidget& window_;
  QSize frame_;
  std::function<void()> place_;
};

}  // namespace

void PlaceAgainOnceFramed(QWidget& window, std::function<void()> place) {
  window.winId();  // the native window, whose exposure tells that the frame is there
  window.windowHandle()->installEventFilter(new PlaceOnceFramed(window, std::move(place)));
}

}  // namespace zv
