#pragma once
// A topic window's sub-topic table: for each sub-topic the toolbar tools it offers, the
// captions of the extra buttons it shows and its input pairs. From it TopicWindow restores
// the defaults, sets a sub-topic up, tells the input window the value-type key and takes a
// typed value; a window supplies the table through its SubTopics() hook.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "framework/InputLimits.h"
#include "framework/TopicWindow.h"

namespace zv {

// The window's value that an input pair edits: a double, int16_t, int32_t or QString member of
// the window, named as &Window::Member. A value declared single is a double member: it holds
// the typed value's every digit, within the single range. A QString member holds a typed text (binary
// or hexadecimal digits, an exponent form); what it takes from the input window is the pair's
// value-type key's text check (TextEntry.h), and as a number it reads as its leading number.
class InputField {
 public:
  template <typename W, typename T>
  InputField(T W::*member) : member_(static_cast<T TopicWindow::*>(member)) {}

  bool holdsText() const { return std::holds_alternative<QString TopicWindow::*>(member_); }
  // A 16- or 32-bit integer member: the input window refuses a typed decimal for it with its
  // message (a value put past it is rounded, a half to even).
  bool holdsWholeNumbers() const {
    return std::holds_alternative<int16_t TopicWindow::*>(member_) ||
           std::holds_alternative<int32_t TopicWindow::*>(member_);
  }
  // The value as a number (a text: its leading number).
  double read(const TopicWindow& window) const;
  // The text of a text member; empty for a number.
  QString text(const TopicWindow& window) const;
  // Sets the value (a default) as it is.
  void assign(TopicWindow& window, double value) const;
  void assignText(TopicWindow& window, const QString& text) const;
  // TopicWindow::StoreInput of a typed value, or its keep-old form; false when nothing was
  // stored (NaN, or a value kept out). Not for a text member.
  bool store(TopicWindow& window, double value, bool keepOld = false) const;
  // LimitInputValue on the value (a text: on the number it holds).
  void limit(TopicWindow& window, double bound, int16_t mode) const;

 private:
  std::variant<double TopicWindow::*, int16_t TopicWindow::*, int32_t TopicWindow::*, QString TopicWindow::*>
      member_;
};

// The default of a text member, written TextDefault{"11011011"}.
struct TextDefault {
  const char* text;
};

// A pair's default: a number, or the text of a text member.
struct InputDefault {
  InputDefault(double value) : number(value) {}
  InputDefault(TextDefault value) : text(value.text) {}
  double number = 0;
  const char* text = "";  // Latin-1
};

// How an input label shows its value.
enum class LabelForm {
  Value,     // TypedValueText: two decimals, whole numbers without, a third typed decimal kept
  Decimals,  // NumberText(value, 0): up to eight decimals
  Money,     // TypedMoneyText
  Length,    // TypedLengthText
  Percent,   // TypedValueText and "%"
  Unit,      // the unit text of the pair's value-type key (ValueUnitText; a text: TextUnitText)
  Angle,     // TypedAngleText
  Signed,    // the trimmed signed text of the value: ".5", "1.2345", "129.85"
  Text,      // a text member's text as it is
};

// One clamp of a typed value by LimitInputValue: the bound, fixed or read from another value of
// the window at the time (plus `offset`), and the clamp mode.
struct InputClamp {
  std::optional<double> bound;
  std::optional<InputField> boundOf;
  int16_t mode = LimitAtMost;
  double offset = 0;
  // The bound as a refusing mode's message names it, where its digits are not exact ("2π"); empty:
  // the bound's unit text.
  QString boundText = {};
};

// What a typed value is held to: whether it cannot be negative (the input window refuses a typed
// negative with its message; a value put past the window is taken as its magnitude), then the
// clamps in order. keepOld: a value beyond the variable's range keeps the old value
// (StoreInputOrKeep) instead of being held at the range's end. Every clamp that moves the value
// tells the learner in the one "Input range limited." message and shows the bound in the label.
struct InputLimit {
  // Constructed, not aggregate-initialised: every row's default limit is then set in full.
  InputLimit() {}
  InputLimit(bool takesMagnitude, bool keepsOld, std::vector<InputClamp> clampsInOrder)
      : magnitude(takesMagnitude), keepOld(keepsOld), clamps(std::move(clampsInOrder)) {}

  bool magnitude = false;
  bool keepOld = false;
  std::vector<InputClamp> clamps;

  // This limit's clamps, then those of `next`.
  InputLimit then(const InputLimit& next) const {
    InputLimit both = *this;
    both.clamps.insert(both.clamps.end(), next.clamps.begin(), next.clamps.end());
    return both;
  }
};
inline InputLimit NoLimit() { return {}; }
// |value| <= bound, and |value| >= bound keeping the sign (LimitAtMost, LimitAtLeast).
inline InputLimit AtMost(double bound) { return {false, false, {{bound, std::nullopt, LimitAtMost}}}; }
inline InputLimit AtLeast(double bound) { return {false, false, {{bound, std::nullopt, LimitAtLeast}}}; }
// Above the bound the value silently becomes the bound (LimitSilentAtMost); the label shows it.
inline InputLimit SilentAtMost(double bound) {
  return {false, false, {{bound, std::nullopt, LimitSilentAtMost}}};
}
// Within lo to hi: at most hi, then at least lo by `lowMode` (LimitAtLeast, LimitAtLeastPositive,
// LimitNotBelow or LimitSilentNegative). LimitNotBelow and LimitSilentNegative go first, so that
// every negative value becomes lo with one message or none (at most hi first would tell of -hi for
// one below -hi, then store lo). With 0 <= lo <= hi at most one of the two moves a value.
inline InputLimit Between(double lo, double hi, int16_t lowMode = LimitAtLeast) {
  const InputClamp high = {hi, std::nullopt, LimitAtMost}, low = {lo, std::nullopt, lowMode};
  if (lowMode == LimitSilentNegative || lowMode == LimitNotBelow) return {false, false, {low, high}};
  return {false, false, {high, low}};
}
// Within lo to hi by value, not magnitude (a negative lo too: a temperature down to absolute
// zero); a value past either end is held at it and told.
inline InputLimit Within(double lo, double hi) {
  return {false, false, {{lo, std::nullopt, LimitNotBelow}, {hi, std::nullopt, LimitNotAbove}}};
}
// |value| below the bound, an open end: a value at or past it is refused and the old value kept
// (LimitBelow), never held at a value near the bound.
inline InputLimit Below(double bound) { return {false, false, {{bound, std::nullopt, LimitBelow}}}; }
// |value| at least the bound, else refused and the old value kept (LimitAtLeastElseRefused): a
// value below it has no meaning here, and held at the bound it would be worked as another number.
inline InputLimit AtLeastElseRefused(double bound) {
  return {false, false, {{bound, std::nullopt, LimitAtLeastElseRefused}}};
}
// |value| at most the bound, else refused and the old value kept (LimitAtMostElseRefused); the
// message names the bound by `boundText` (a full turn, "2π", which no label writes exactly).
inline InputLimit AtMostElseRefused(double bound, const QString& boundText) {
  return {false, false, {{bound, std::nullopt, LimitAtMostElseRefused, 0, boundText}}};
}
// A bound read from another value of the window when the value is typed: at least
// (LimitAtLeast) or at most (LimitAtMost) what &W::Other holds; AtLeastOf(&W::Other, 10) at
// least what it holds plus 10.
template <typename W, typename T>
InputLimit AtLeastOf(T W::*other, double offset = 0) {
  return {false, false, {{std::nullopt, InputField(other), LimitAtLeast, offset}}};
}
template <typename W, typename T>
InputLimit AtMostOf(T W::*other) {
  return {false, false, {{std::nullopt, InputField(other), LimitAtMost}}};
}
// Signed ends of a range: at most (LimitNotAbove) or at least (LimitNotBelow) what &W::Other
// holds, by value, not magnitude; past it the value is held at it and told.
template <typename W, typename T>
InputLimit NotAboveOf(T W::*other) {
  return {false, false, {{std::nullopt, InputField(other), LimitNotAbove}}};
}
template <typename W, typename T>
InputLimit NotBelowOf(T W::*other) {
  return {false, false, {{std::nullopt, InputField(other), LimitNotBelow}}};
}
// A value that cannot be negative (a typed negative refused with the box's message), then the
// limit's clamps.
inline InputLimit Magnitude(InputLimit limit = {}) {
  limit.magnitude = true;
  return limit;
}
inline InputLimit MagnitudeAtMost(double bound) { return Magnitude(AtMost(bound)); }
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
  InputDefault defaultValue;
  QString key;
  LabelForm label = LabelForm::Value;
  InputLimit limit = {};

  // The label's text of the value the window holds. May fail (StepFailed) where a unit
  // formatter does.
  QString labelText(const TopicWindow& window) const;
};

// Whether a sub-topic shows the input panel (its value buttons and extra buttons).
enum class InputPanel {
  Shown,
  None,  // a drawing without values: the panel is hidden and the page takes its room
};

// One sub-topic: the toolbar mask (ToolbarTool bits), the captions of the extra buttons shown
// from the first (the rest hidden), the input pairs from the first, the page's origin (OriginX
// while the page is drawn: how far right of its logical x the page is drawn) and whether it
// shows the input panel.
struct SubTopicRow {
  int16_t tools = 0;
  QStringList triggers;
  std::vector<InputRow> inputs;
  int16_t origin = 0;
  InputPanel panel = InputPanel::Shown;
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
// The same for a text member's text.
QString LabelText(LabelForm form, const QString& text, const QString& key);

}  // namespace zv
