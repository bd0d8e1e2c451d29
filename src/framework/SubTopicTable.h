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
  // TopicWindow::StoreInput of a typed value; false for NaN (nothing stored).
  bool store(TopicWindow& window, double value) const;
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
  Unit,      // the unit text of the row's key, as the input window writes it ("45°", "100V")
};

// What a typed value is held to: its magnitude (a negative typed value taken as positive)
// and a range clamp of LimitInputValue.
struct InputLimit {
  bool magnitude = false;
  std::optional<double> bound;
  int16_t mode = LimitAtMost;
};
inline InputLimit NoLimit() { return {}; }
inline InputLimit AtMost(double bound) { return {false, bound, LimitAtMost}; }
inline InputLimit Magnitude() { return {true, std::nullopt, LimitAtMost}; }
inline InputLimit MagnitudeAtMost(double bound) { return {true, bound, LimitAtMost}; }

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

struct SubTopicTable {
  std::vector<SubTopicRow> subTopics;
  DefaultsScope defaults = DefaultsScope::EverySubTopic;

  // The row of a sub-topic and of one of its inputs; null beyond the table.
  const SubTopicRow* subTopic(int32_t index) const;
  const InputRow* input(int32_t subTopic, int16_t index) const;
};

// The text of an input label in its form; `key` is the row's value-type key (for Unit).
QString LabelText(LabelForm form, double value, const QString& key = QString());

}  // namespace zv
