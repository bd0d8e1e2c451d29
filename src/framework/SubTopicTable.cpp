/*
 * Reads, writes and labels the window values that a sub-topic's input pairs name. An InputField
 * holds a pointer to a member of one of four types, and its methods visit that pointer to pick the
 * conversion for a number or a text. InputRow::labelText takes the value through the field and
 * hands it to the LabelText overload for its kind. The table lookups return null outside their
 * range, so callers test the pointer first.
 */
#include "framework/SubTopicTable.h"

#include <type_traits>

#include "framework/NumberText.h"
#include "framework/UnitText.h"
#include "framework/ValueTypeKeys.h"
#include "platform/Runtime.h"

namespace zv {

namespace {

template <typename T>
constexpr bool kIsText = std::is_same_v<T, QString>;

}  // namespace

double InputField::read(const TopicWindow& window) const {
  return std::visit(
      [&](auto member) {
        using T = std::remove_reference_t<decltype(window.*member)>;
        // The window is const here, so the member's type comes out const and must be stripped
        // before it is compared with QString.
        if constexpr (kIsText<std::remove_const_t<T>>)
          return ReadInputValue(window.*member);
        else
          return static_cast<double>(window.*member);
      },
      member_);
}

QString InputField::text(const TopicWindow& window) const {
  const auto* member = std::get_if<QString TopicWindow::*>(&member_);
  return member ? window.**member : QString();
}

void InputField::assign(TopicWindow& window, double value) const {
  std::visit(
      [&](auto member) {
        using T = std::remove_reference_t<decltype(window.*member)>;
        if constexpr (kIsText<T>)
          window.*member = PlainText(value);
        else
          window.*member = static_cast<T>(value);
      },
      member_);
}

void InputField::assignText(TopicWindow& window, const QString& text) const {
  if (const auto* member = std::get_if<QString TopicWindow::*>(&member_)) window.** member = text;
}

// The result tells the caller whether the member changed hands with the typed value; a text member
// answers false and stays untouched.
bool InputField::store(TopicWindow& window, double value, bool keepOld) const {
  return std::visit(
      [&](auto member) {
        using T = std::remove_reference_t<decltype(window.*member)>;
        if constexpr (kIsText<T>)
          return false;
        else
          return keepOld ? StoreInputValueOrKeep(window.*member, value)
                         : StoreInputValue(window.*member, value);
      },
      member_);
}

void InputField::limit(TopicWindow& window, double bound, int16_t mode) const {
  std::visit([&](auto member) { LimitInputValue(window.*member, bound, mode); }, member_);
}

QString InputRow::labelText(const TopicWindow& window) const {
  if (value.holdsText()) return LabelText(label, value.text(window), key);
  return LabelText(label, value.read(window), key);
}

const SubTopicRow* SubTopicTable::subTopic(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(subTopics.size())) return nullptr;
  return &subTopics[static_cast<std::size_t>(index)];
}

// An unknown sub-topic and an index past its inputs both give null, so one test covers both.
const InputRow* SubTopicTable::input(int32_t subTopicIndex, int16_t index) const {
  const SubTopicRow* row = subTopic(subTopicIndex);
  if (row == nullptr || index < 0 || index >= static_cast<int16_t>(row->inputs.size())) return nullptr;
  return &row->inputs[static_cast<std::size_t>(index)];
}

QString LabelText(LabelForm form, double value, const QString& key) {
  // Most forms show the value as HeldSingle gives it; Unit and Text pass on the value unchanged.
  const double v = HeldSingle(value);
  switch (form) {
    case LabelForm::Value:
      return TypedValueText(v);
    case LabelForm::Decimals:
      return NumberText(v, int16_t{0});
    case LabelForm::Money:
      return TypedMoneyText(v);
    case LabelForm::Length:
      return TypedLengthText(v);
    case LabelForm::Percent:
      return TypedValueText(v) + QStringLiteral("%");
    case LabelForm::Unit:
      return ValueUnitText(key, value);
    case LabelForm::Angle:
      return TypedAngleText(v);
    case LabelForm::Signed:
      return SignedText(v).trimmed();
    case LabelForm::Text:
      return PlainText(value);
  }
  return {};
}

QString LabelText(LabelForm form, const QString& text, const QString& key) {
  switch (form) {
    case LabelForm::Text:
      return text;
    case LabelForm::Unit:
      return TextUnitText(key, text);
    default:
      // The remaining forms format numbers, so the text is read as one first.
      return LabelText(form, ReadInputValue(text), key);
  }
}

}  // namespace zv
