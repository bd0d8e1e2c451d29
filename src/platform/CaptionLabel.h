#pragma once
// A label whose caption setter raises its change handler at once, inside the statement that
// wrote the caption, so that a window's InputLabel_Change sees every caption as it is written.
// Receivers guard with a flag against captions that code writes.
#include <QLabel>
#include <cstddef>
#include <map>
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

// The name of element I of the control array NAME: "NAME(I)".
inline QString ControlElementName(const QString& array, long long index) {
  return QStringLiteral("%1(%2)").arg(array).arg(index);
}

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
    if (!name_.isEmpty()) controls_[i]->setObjectName(ControlElementName(name_, static_cast<long long>(i)));
  }
  std::vector<Control*> controls_;
  QString name_;
};

// A control array whose indexes have gaps (a keypad without keys 14 and 17 to 29): elements by
// their own index, a missing one failing as in ControlArray; named "NAME(I)" as ControlArray.
template <typename Control>
class SparseControlArray {
 public:
  void put(long long index, Control* control) {
    controls_[index] = control;
    nameElement(index, control);
  }
  void setName(const QString& name) {
    name_ = name;
    for (const auto& [index, control] : controls_) nameElement(index, control);
  }
  Control& operator()(long long index) const {
    const auto found = controls_.find(index);
    if (found == controls_.end()) failStep(RunError::SubscriptOutOfRange);
    return *found->second;
  }
  bool contains(long long index) const { return controls_.count(index) != 0; }
  std::size_t size() const { return controls_.size(); }  // the elements there are

  // The elements in index order.
  class Iterator {
   public:
    explicit Iterator(typename std::map<long long, Control*>::const_iterator at) : at_(at) {}
    Control* operator*() const { return at_->second; }
    Iterator& operator++() {
      ++at_;
      return *this;
    }
    bool operator!=(const Iterator& other) const { return at_ != other.at_; }

   private:
    typename std::map<long long, Control*>::const_iterator at_;
  };
  Iterator begin() const { return Iterator(controls_.begin()); }
  Iterator end() const { return Iterator(controls_.end()); }

 private:
  void nameElement(long long index, Control* control) {
    if (!name_.isEmpty()) control->setObjectName(ControlElementName(name_, index));
  }
  std::map<long long, Control*> controls_;
  QString name_;
};

}  // namespace zv
