#pragma once
// A label whose caption setter raises its change handler at once, inside the statement that
// wrote the caption (as the original's label Change event did). Receivers guard with a flag
// against captions that code writes.
#include <QLabel>
#include <cstddef>
#include <vector>

#include "platform/StepFailure.h"

namespace zv {

class CaptionLabel : public QLabel {
  Q_OBJECT

 public:
  explicit CaptionLabel(QWidget* parent = nullptr);

  QString caption() const { return text(); }
  void setCaption(const QString& caption);

 signals:
  void captionChanged();
};

// A control array: elements by index; a missing element is a failing statement (error 9),
// so the step that names it is skipped. A named array names each element "NAME(I)".
template <typename Control>
class ControlArray {
 public:
  void add(Control* control) {
    controls_.push_back(control);
    nameElement(controls_.size() - 1);
  }
  // Names the array: its elements, those added so far and later, are "NAME(0)", "NAME(1)", ...
  void setName(const QString& name) {
    name_ = name;
    for (std::size_t i = 0; i < controls_.size(); ++i) nameElement(i);
  }
  Control& operator()(long long index) const { return *checkedAt(controls_, index); }
  std::size_t size() const { return controls_.size(); }
  bool empty() const { return controls_.empty(); }
  auto begin() const { return controls_.begin(); }
  auto end() const { return controls_.end(); }

 private:
  void nameElement(std::size_t i) {
    if (!name_.isEmpty()) controls_[i]->setObjectName(QStringLiteral("%1(%2)").arg(name_).arg(i));
  }
  std::vector<Control*> controls_;
  QString name_;
};

}  // namespace zv
