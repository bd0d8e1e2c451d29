#pragma once
// A topic window's sub-topic table: for each sub-topic the toolbar tools it offers, the
// captions of the extra buttons it shows and its input pairs. From it TopicWindow restores
// the defaults, sets a sub-topic up, tells the input window the value-type key and takes a
// typed value; a window supplies the table through its SubTopics() hook.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "framework/InputLimits.h"
#include "framework/TopicWindow.h"

namespace zv {

// The window's value that an input pair edits: a float, double, int16_t or int32_t member of
// the window, named as &Window::Member.
class InputField {
 public:
  template <typename W, typename T>
  InputField(T W::*member) : member_(static_cast<T TopicWindow::*>(member)) {}

  double read(const TopicWindow& window) const;
  // Sets the value (a default) as it is.
  void assign(TopicWindow& window, double value) const;
  // TopicWindow::StoreInput of a typed value, or its keep-old form; false when nothing was
  // stored (NaN, or a value kept out).
  bool store(TopicWindow& window, double value, bool keepOld = false) const;
  // LimitInputValue on the value.
  void limit(TopicWindow& window, double bound, int16_t mode) const;

 private:
  std::variant<float TopicWindow::*, double TopicWindow::*, int16_t TopicWindow::*, int32_t TopicWindow::*>
      member_;
};

// How an input label shows its value.
enum class LabelForm {
  Value,     // ValueText: two decimals, whole numbers without
  Decimals,  // NumberText(value, 0): up to eight decimals
  Money,     // MoneyText
  Length,    // LengthText
  Percent,   // ValueText and "%"
  Unit,      // the unit text of the pair's value-type key (ValueUnitText)
  Angle,     // AngleText
  Signed,    // the trimmed signed text of the single: ".5", "1.2345", "129.85"
};

// What a typed value is held to: its magnitude (a negative typed value taken as positive)
// and a range clamp of LimitInputValue. keepOld: a value beyond the variable's range keeps the
// old value (StoreInputOrKeep) instead of being held at the range's end.
struct InputLimit {
  bool magnitude = false;
  std::optional<double> bound;
  int16_t mode = LimitAtMost;
  bool keepOld = false;
};
inline InputLimit NoLimit() { return {}; }
inline InputLimit AtMost(double bound) { return {false, bound, LimitAtMost}; }
inline InputLimit Magnitude() { return {true, std::nullopt, LimitAtMost}; }
inline InputLimit MagnitudeAtMost(double bound) { return {true, bound, LimitAtMost}; }
// The same limit, with a value beyond the variable's range keeping the old value.
inline InputLimit KeepOld(InputLimit limit) {
  limit.keepOld = true;
  return limit;
}
// A whole number that keeps its old value past the variable's range, then at most |bound|.
inline InputLimit KeepOldAtMost(double bound) { return KeepOld(AtMost(bound)); }

// One input pair: the value button's caption, the value, its default, the input window's
// value-type key, the label's form and the limit.
struct InputRow {
  QString caption;
  InputField value;
  double defaultValue;
  QString key;
  LabelForm label = LabelForm::Value;
  InputLimit limit = {};
};

// One sub-topic: the toolbar mask (ToolbarTool bits), the captions of the extra buttons shown
// from the first (the rest hidden) and the input pairs from the first.
struct SubTopicRow {
  int16_t tools = 0;
  QStringList triggers;
  std::vector<InputRow> inputs;
};

// Which values a set-up restores to their defaults.
enum class DefaultsScope {
  EverySubTopic,  // all values of the table
  SubTopicOnly,   // only the sub-topic's own; the others keep what was typed
};

// How a value button gives the input window its key.
enum class KeyPassing {
  ThroughInputType,  // the key becomes the pending InputType, which the input window is opened with
  Directly,          // the key goes to the input window; InputType keeps what it held
};

struct SubTopicTable {
  std::vector<SubTopicRow> subTopics;
  DefaultsScope defaults = DefaultsScope::EverySubTopic;
  KeyPassing keys = KeyPassing::ThroughInputType;

  // The row of a sub-topic and of one of its inputs; null beyond the table.
  const SubTopicRow* subTopic(int32_t index) const;
  const InputRow* input(int32_t subTopic, int16_t index) const;
};

// The text of an input label in its form; `key` is the pair's value-type key (LabelForm::Unit).
// May fail (StepFailed) where a unit formatter does.
QString LabelText(LabelForm form, double value, const QString& key = {});

}  // namespace zv
