#pragma once
// A window laid out once (fixSizeTwips) whose controls take the desktop's font grows with that
// font: its size and its controls' places, as laid out, grow together as the desktop's font grew
// from its usual size (never more than the most any control needs), and then each control whose
// text still does not show whole (platform/TextRoom.h: a label, button, frame title or combo box)
// widens or heightens alone, what lies right of or below it moving along and what spans it (a
// frame around it, a pane beside a column of buttons) growing with it. A page keeps its own size
// and drawing, shown magnified over its grown place. A window grown past what the screen shows
// (the main window's area, or the screen's for a window outside it) is as large as that, and
// its controls scroll within it. At a font the layout fits, nothing moves. Fitted again whenever
// the window's font changes.
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <functional>
#include <vector>

class QScrollBar;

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

  // Runs `place`, which moves or resizes controls in the layout's own terms (twips as laid out, at
  // the usual desktop font), with every control at its place as laid out; takes what it placed as
  // the layout, and fits the window to it again.
  void layOutAgain(const std::function<void()>& place);

 protected:
  // The wheel scrolls a window grown past the screen, and a control reached by the keyboard
  // is scrolled into view; shown where the room differs from the room it was fitted to, the
  // window fits again.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct LaidOut {
    QPointer<QWidget> control;
    QRect design;  // as laid out, in its holder
    QRect place;   // grown, in its holder, as if unscrolled
    int holder;    // the index of the laid-out control holding it; -1: the window
  };
  // Places every control laid out `factor` times as far from its holder's corner and as large.
  void growLayout(double factor);
  // Sets every control at its place, those the window holds scrolled by offset_.
  void placeControls();
  // Widens (or heightens) every control whose text needs it, in each holder from the innermost
  // out; returns the window's inside length along `along` that holds them.
  int reflow(Qt::Orientation along, int windowLength);
  // The window at the size that shows `content`, or the room in view, scrolling beyond that.
  void showWithin(QSize content);
  void scrollTo(QPoint offset);
  // Scrolls `control` into view.
  void bringIntoView(QWidget* control);
  bool anyTextCut() const;

  FormWindow& window_;
  std::vector<QWidget*> leftAlone_;
  std::vector<LaidOut> laidOut_;
  QSize designSize_;
  bool grown_ = false;
  QSize room_;     // the room in view the window was last fitted to
  QSize content_;  // the grown layout's size
  QPoint offset_;  // how far the window's controls are scrolled
  QScrollBar* across_ = nullptr;
  QScrollBar* down_ = nullptr;
};

}  // namespace zv
