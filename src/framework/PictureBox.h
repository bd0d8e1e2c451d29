#pragma once
// A picture box: a widget that shows a zv::Picture. The picture's pixels are the page's own; the
// box shows them magnified (1 unless a window magnifies its page to fill it), its picture drawn at
// that magnification times the screen's device pixel ratio, so that it is as sharp as the window's
// own text. Resizing the widget resizes the picture (its scale stays as set); a press raises
// mouseDown() with the position in the picture's scale units, a left-button press then clicked(). A box made
// draggable is dragged by a left press instead; a control dropped on a box raises dragDrop()
// with the drop position in the box's scale units.
#include <QWidget>

#include "platform/Picture.h"

namespace zv {

class PictureBox : public QWidget {
  Q_OBJECT

 public:
  explicit PictureBox(QWidget* parent = nullptr, QSize pixelSize = QSize(701, 420));
  ~PictureBox() override;

  Picture& picture() { return picture_; }
  const Picture& picture() const { return picture_; }

  // The page's size in its own pixels; the widget is that times the magnification. setHeightPx
  // also records the height as the base height that SizeCalcbox doubles from (see TopicLayout.h).
  void setSizePx(int width, int height);
  void setWidthPx(int width) { setSizePx(width, picture_.pixelSize().height()); }
  void setHeightPx(int height);
  // Shows the page `magnification` times its size (above 0), drawn again at that size; what is
  // placed on the page keeps its spot on it, and a picture placed there is magnified with it.
  void setMagnification(double magnification);
  double magnification() const { return magnification_; }
  int baseHeight() const { return baseHeight_; }
  // Resizes without touching the base height (used when a page is drawn zoomed).
  void setZoomedHeightPx(int height) { setSizePx(width(), height); }

  double scaleWidth() const { return picture_.scaleWidth(); }
  double scaleHeight() const { return picture_.scaleHeight(); }
  void setScale(double width, double height) { picture_.setScale(width, height); }
  void setScaleWidth(double width) { picture_.setScaleWidth(width); }
  void setScaleHeight(double height) { picture_.setScaleHeight(height); }
  // Puts a control of the window on the page where it stands over it, so that it keeps its spot
  // on the page when the page is magnified.
  void placeOnPage(QWidget* control);
  // Pixel position on the box to scale units and back.
  QPointF toUnits(QPointF pixels) const;
  QPointF toPixels(QPointF units) const;

  // A draggable box starts a drag of itself when pressed with the left button.
  void setDraggable(bool on) { draggable_ = on; }
  bool draggable() const { return draggable_; }
  // What a drop of `source` at `position` (scale units) on this box does: raises dragDrop.
  void dropControl(QWidget* source, QPointF position);

 signals:
  void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPointF position);
  void clicked();
  void dragDrop(QWidget* source, QPointF position);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // The widget's size for the page's, and the picture's render scale for the screen.
  QSize magnifiedSize() const;
  void fitToPage();
  void followScreen();
  void magnifyPlaced(double was);

  Picture picture_;
  int baseHeight_;
  double magnification_ = 1;
  bool draggable_ = false;
};

}  // namespace zv
