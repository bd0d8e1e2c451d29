#pragma once
// A window of the program: a widget with the event handlers the windows are written against
// (Form_Load, Form_Activate, ...) and its size in twips.
// Windows are single instances created on first use through WindowRegistry (WindowRegistry.h).
#include <QRect>
#include <QWidget>
#include <initializer_list>

class QMdiSubWindow;
class QScrollArea;

namespace zv {

constexpr int TwipsPerPixel = 15;
inline int twipsToPixels(int twips) { return twips / TwipsPerPixel; }
inline int pixelsToTwips(int pixels) { return pixels * TwipsPerPixel; }
// A rectangle given in twips, in pixels.
inline QRect twipsRect(int left, int top, int width, int height) {
  return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}
// Places a child control at a position and size given in twips, as the windows lay them out.
inline void placeTwips(QWidget* control, int left, int top, int width, int height) {
  control->setGeometry(twipsRect(left, top, width, height));
}

// Gives controls the object names that tests and the page probe reach them by: each window
// names its controls in one place, with the names its pages use ("Picture1", "OK").
struct ControlName {
  QObject* control;
  const char* name;
};
void nameControls(std::initializer_list<ControlName> controls);

class FormWindow : public QWidget {
  Q_OBJECT

 public:
  explicit FormWindow(QWidget* parent = nullptr);
  ~FormWindow() override;

  // The handlers, named as the pages name them. Form_Load runs once per creation, from the registry.
  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  virtual void Form_Resize() {}
  // Set cancel to true to keep the window open.
  virtual void Form_QueryUnload(bool& cancel) {}
  virtual void Form_Unload() {}

  // Child windows live inside the main window's area; others (dialog-like windows) are top-level.
  virtual bool isMdiChild() const { return true; }
  // A window that shows its layout magnified to fill whatever size it has (a topic window): given
  // a size larger than the main window's area, it takes the area and shows its layout smaller,
  // rather than making the area scroll to its inputs.
  virtual bool showsLayoutMagnified() const { return false; }

  QString caption() const;
  void setCaption(const QString& caption);

  // Outer size and position, in twips. Setting a different size runs Form_Resize at once.
  // A window moved or grown past the main window's area moves up and left until it fits
  // (keepInArea). While the learner has it maximised, its size is the one it comes back to:
  // setting it changes that size (and the layout) and leaves the window maximised. A window that
  // shows its layout magnified and was given a size larger than the area has the area's size on
  // screen, and its size here is the one it was given (its layout's).
  int widthTwips() const;
  int heightTwips() const;
  int leftTwips() const;
  int topTwips() const;
  void setSizeTwips(int width, int height);
  // Gives the window an inside (client) size that the user cannot change, without running
  // Form_Resize (for windows laid out once, in their constructor or Form_Load). Its frame inside
  // the main window adds its own title bar and borders around that size; where the area has not
  // the room for that, the frame takes the area's size and the inside scrolls within it.
  void fixSizeTwips(int width, int height);
  void moveTwips(int left, int top);
  // The inside size the window is laid out for: the size code last gave it (setSizeTwips), or, for
  // a window outside the main window's area, the size it has. The learner maximising the window
  // or dragging its frame leaves it as it was: a window shows its layout magnified to fit.
  QSize laidOutSize() const;
  // The outer size, in twips, code last gave the window (setSizeTwips), which the learner
  // dragging or maximising its frame leaves as it was; before code gave one, the size it has.
  QSize givenSizeTwips() const;
  // The window's size as it stands: the size code gave it and the frame the learner left (dragged
  // or maximised). Kept before a size is set for a while (print, copy) and given back after it
  // without making the learner's frame the window's layout.
  struct KeptSize {
    QSize givenTwips;
    QSize normalFrame;  // pixels, the frame when neither maximised nor minimised
  };
  KeptSize keptSize() const;
  void restoreSize(const KeptSize& kept);

  // Shows the window, restored when it was minimised, where it fits inside the main window's
  // area (keepInArea).
  void showWindow();
  // Hides the window; when it was the current one, the window used last before it becomes
  // active (activatePrevious).
  void hideWindow();
  bool isShown() const;
  void bringToFront();
  void sendToBack();

  // The widget that carries the window's frame: its sub-window inside the main window, or itself.
  QWidget* frame();
  const QWidget* frame() const;
  QMdiSubWindow* subWindow() const { return subWindow_; }
  // The window a sub-window of the main window's area frames, or null.
  static FormWindow* framedBy(const QMdiSubWindow* sub);

  // Asks this window to close as the user's close button does (query, then unload); true when
  // the window unloaded.
  bool requestClose();
  // True while a close this window was asked for waits until its work has ended (putOffClose).
  bool closePutOff() const { return closePutOff_; }

  // Moves a window that reaches past the right or bottom edge of the main window's area up and
  // left until it fits, never past the area's top-left corner (a window larger than the area
  // stays at that corner, and the area scrolls to the rest).
  void keepInArea();
  // When this window is the area's current one, activates the window of the area used last
  // before it that is still in view: the area itself would give the activation to whichever
  // window the keyboard moves on to.
  void activatePrevious();

 signals:
  // The close that was put off has been asked again (askPutOffCloseAgain): whether the window
  // unloaded, or stays because the learner kept it.
  void putOffCloseAnswered(bool unloaded);

 protected:
  // From Form_QueryUnload, which also sets cancel: a window that must end its work before it
  // can answer a close (a running program stops first) puts the close off, and asks it again
  // with askPutOffCloseAgain once the work has ended.
  void putOffClose() { closePutOff_ = true; }
  void askPutOffCloseAgain();

  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  friend class WindowRegistry;
  void ensureHosted();
  // The frame's fixed size around the fixed inside size, within the area where that is smaller.
  void fixFrameSize();
  // The whole area: its viewport with any scroll bar it shows now given back (empty without one).
  QSize areaRoom() const;
  bool frameMaximised() const;
  // Back from maximised: the window takes the size code gave it meanwhile.
  void frameStateChanged(Qt::WindowStates before, Qt::WindowStates now);

  QMdiSubWindow* subWindow_ = nullptr;
  // Between the frame and a window of a fixed size: scrolls the inside a smaller frame shows.
  QScrollArea* scroller_ = nullptr;
  QSize laidOutSize_;
  // The size, in pixels, setSizeTwips was last given.
  QSize codeSize_;
  // The frame's size when neither maximised nor minimised, and its borders then.
  QSize normalFrameSize_;
  QSize normalBorders_;
  // The frame's size given while the learner had the window maximised, which it takes when
  // restored (the frame comes back at the size it had before, QMdiSubWindow's own).
  QSize restoreTo_;
  // The frame's size code gave last, and the smaller size it has on screen to fit the area.
  QSize givenFrameSize_;
  QSize fittedFrameSize_;
  // The frame's size for `size` given by code: within the area for a window that magnifies.
  QSize fittedToArea(QSize size) const;
  // The size given by code for a frame of `size` (the size itself unless fitted to the area).
  QSize asGiven(QSize size) const;
  bool sizingByCode_ = false;
  bool shownBefore_ = false;
  bool fixedSize_ = false;
  bool unloading_ = false;
  bool closePutOff_ = false;
};

}  // namespace zv
