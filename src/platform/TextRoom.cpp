#include "platform/TextRoom.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

namespace zv {

namespace {

TextRoom labelRoom(const QLabel& label) {
  if (label.text().isEmpty() || !label.pixmap().isNull()) return {};
  if (label.wordWrap())
    return {label.text(), QSize(0, label.heightForWidth(label.width())), QSize(0, label.height())};
  const QSize frame = label.size() - label.contentsRect().size();
  return {label.text(), label.sizeHint() - frame, label.contentsRect().size()};
}

TextRoom buttonRoom(const QAbstractButton& button) {
  if (button.text().isEmpty()) return {};
  const QSize text = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
  QStyle::SubElement part = QStyle::SE_PushButtonContents;
  if (qobject_cast<const QCheckBox*>(&button))
    part = QStyle::SE_CheckBoxContents;
  else if (qobject_cast<const QRadioButton*>(&button))
    part = QStyle::SE_RadioButtonContents;
  else if (!qobject_cast<const QPushButton*>(&button))
    return {button.text(), QSize(button.sizeHint().width(), text.height()), button.size()};
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  return {button.text(), text, button.style()->subElementRect(part, &option, &button).size()};
}

TextRoom titleRoom(const QGroupBox& box) {
  if (box.title().isEmpty()) return {};
  QStyleOptionGroupBox option;
  option.initFrom(&box);
  option.text = box.title();
  option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
  const QRect title =
      box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
  return {box.title(), QSize(box.fontMetrics().horizontalAdvance(box.title()), 0),
          QSize(box.width() - title.left(), 0)};
}

// A line box's line is as tall as its style asks for its font; its text scrolls across it. An
// empty box keeps that room for what is typed.
TextRoom lineRoom(const QWidget& box, const QString& text) {
  return {text.isEmpty() ? QStringLiteral(" ") : text, QSize(0, box.sizeHint().height()),
          QSize(0, box.height())};
}

// A combo box's longest item, with the arrow and frame its style draws around it, within the whole
// box: the box shows each item whole once chosen. Its height is the one a bar or its window gives
// it.
TextRoom comboRoom(const QComboBox& box) {
  const QFontMetrics metrics = box.fontMetrics();
  QString longest;
  int widest = 0;
  for (int i = 0; i < box.count(); ++i) {
    const QString item = box.itemText(i);
    // Measured as the box's own size hint measures it.
    if (const int width = metrics.boundingRect(item).width(); width > widest) {
      widest = width;
      longest = item;
    }
  }
  if (longest.isEmpty()) return {};
  QStyleOptionComboBox option;
  option.initFrom(&box);
  option.editable = box.isEditable();
  option.frame = box.hasFrame();
  option.currentText = longest;
  const QSize whole =
      box.style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(widest, metrics.height()), &box);
  return {longest, QSize(whole.width(), 0), QSize(box.width(), 0)};
}

}  // namespace

TextRoom TextRoomOf(const QWidget& control) {
  if (const auto* label = qobject_cast<const QLabel*>(&control)) return labelRoom(*label);
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return buttonRoom(*button);
  if (const auto* box = qobject_cast<const QGroupBox*>(&control)) return titleRoom(*box);
  if (const auto* line = qobject_cast<const QLineEdit*>(&control)) return lineRoom(*line, line->text());
  if (const auto* combo = qobject_cast<const QComboBox*>(&control)) return comboRoom(*combo);
  return {};
}

}  // namespace zv
