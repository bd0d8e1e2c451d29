#pragma once
// An up-down control: two arrow halves that step a whole-number value between Min and Max by
// Increment. A click on a half steps the value (changed() when it changes; at a limit it stays,
// or wraps round when Wrap is set), then raises upClicked() or downClicked().
#include <QWidget>

class QToolButton;

namespace zv {

class UpDown : public QWidget {
  Q_OBJECT

 public:
  explicit UpDown(QWidget* parent = nullptr);

  int Value() const { return value_; }
  // Held within Min to Max; changed() when the value changes.
  void setValue(int value);
  int Min = 0;
  int Max = 10;
  int Increment = 1;
  bool Wrap = false;

  // What a click on the up or the down half does.
  void clickUp();
  void clickDown();

 signals:
  void changed(int value);
  void upClicked();
  void downClicked();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void step(int by);
  QToolButton* up_ = nullptr;
  QToolButton* down_ = nullptr;
  int value_ = 0;
};

}  // namespace zv
