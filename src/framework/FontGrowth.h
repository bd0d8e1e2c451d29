#pragma once
// A window laid out once (fixSizeTwips) whose controls take the desktop's font grows with that
// font: its size and its controls' places, as laid out, grow together by the least factor (never
// below 1) at which every label, button, frame title and combo box shown shows its whole text
// (platform/TextRoom.h). A page keeps its own size and drawing, shown magnified over its grown
// place. At a font the layout fits, nothing moves. Fitted again whenever the window's font
// changes.
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <functional>
#include <vector>

namespace zv {

class FormWindow;

// Calls `refit` whenever `window`'s font changes (the desktop's changed), once every control has
// taken the new font (a control with a style sheet of its own takes it later).
void RefitOnFontChange(QWidget& window, std::function<void()> refit);

class FontGrowth : public QObject {
 public:
  // leftAlone: controls that never move (a hidden calculations page).
  explicit FontGrowth(FormWindow& window, std::vector<QWidget*> leftAlone = {});

  // Grows the window as its texts need, from its layout as it was at the first call (once its
  // controls are placed). Called whenever its texts have been set.
  void fit();

 private:
  // Places every control laid out, and the window's size, `factor` times as laid out.
  void growLayout(double factor);

  struct LaidOut {
    QPointer<QWidget> control;
    QRect place;
  };
  FormWindow& window_;
  std::vector<QWidget*> leftAlone_;
  std::vector<LaidOut> designPlaces_;
  QSize designSize_;
};

}  // namespace zv
