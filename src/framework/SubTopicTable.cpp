#include "framework/SubTopicTable.h"

#include "framework/NumberText.h"
#include "framework/UnitText.h"
#include "framework/ValueTypeKeys.h"

namespace zv {

double InputField::read(const TopicWindow& window) const {
  return std::visit([&](auto member) { return static_cast<double>(window.*member); }, member_);
}

void InputField::assign(TopicWindow& window, double value) const {
  std::visit(
      [&](auto member) {
        using T = std::remove_reference_t<decltype(window.*member)>;
        window.*member = static_cast<T>(value);
      },
      member_);
}

bool InputField::store(TopicWindow& window, double value) const {
  return std::visit([&](auto member) { return StoreInputValue(window.*member, value); }, member_);
}

void InputField::limit(TopicWindow& window, double bound, int16_t mode) const {
  std::visit([&](auto member) { LimitInputValue(window.*member, bound, mode); }, member_);
}

const SubTopicRow* SubTopicTable::subTopic(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(subTopics.size())) return nullptr;
  return &subTopics[static_cast<std::size_t>(index)];
}

const InputRow* SubTopicTable::input(int32_t subTopicIndex, int16_t index) const {
  const SubTopicRow* row = subTopic(subTopicIndex);
  if (row == nullptr || index < 0 || index >= static_cast<int16_t>(row->inputs.size())) return nullptr;
  return &row->inputs[static_cast<std::size_t>(index)];
}

QString LabelText(LabelForm form, double value, const QString& key) {
  const auto v = static_cast<float>(value);
  switch (form) {
    case LabelForm::Value:
      return ValueText(v);
    case LabelForm::Decimals:
      return NumberText(v, int16_t{0});
    case LabelForm::Money:
      return MoneyText(v);
    case LabelForm::Length:
      return LengthText(v);
    case LabelForm::Percent:
      return ValueText(v) + QStringLiteral("%");
    case LabelForm::Unit:
      return ValueUnitText(key, value);
  }
  return {};
}

}  // namespace zv
