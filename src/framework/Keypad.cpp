#include "framework/Keypad.h"

#include "platform/FormWindow.h"

namespace zv {

std::vector<KeypadKey> GridKeys(const std::vector<const char*>& captions, const KeyGrid& grid) {
  std::vector<KeypadKey> keys;
  keys.reserve(captions.size());
  for (int k = 0; k < static_cast<int>(captions.size()); ++k)
    keys.push_back({k, captions[static_cast<std::size_t>(k)], grid.left + grid.stepX * (k % grid.columns),
                    grid.top + grid.stepY * (k / grid.columns), grid.width});
  return keys;
}

void BuildKeypad(Keypad& keys, const QString& name, QWidget* parent, const std::vector<KeypadKey>& table,
                 const std::function<void(int)>& press, const KeypadStyle& style) {
  keys.setName(name);
  for (const KeypadKey& key : table) {
    auto* button = new QPushButton(parent);
    if (key.caption) button->setText(QString::fromLatin1(key.caption));
    if (key.tip) button->setToolTip(QString::fromLatin1(key.tip));
    placeTwips(button, key.left, key.top, key.width, style.height);
    if (!style.takesFocus) button->setFocusPolicy(Qt::NoFocus);
    const int index = key.index;
    QObject::connect(button, &QPushButton::clicked, parent, [press, index] { press(index); });
    keys.put(index, button);
  }
}

std::vector<QAction*> BuildToolbar(QToolBar& toolbar, const QString& name,
                                   const std::vector<ToolbarButton>& buttons,
                                   const std::function<void(int)>& press) {
  std::vector<QAction*> actions;
  actions.reserve(buttons.size());
  for (const ToolbarButton& spec : buttons) {
    const int button = static_cast<int>(actions.size()) + 1;
    QAction* action = toolbar.addAction(spec.icon, spec.caption);
    if (!spec.tip.isEmpty()) action->setToolTip(spec.tip);
    action->setObjectName(ControlElementName(name, button));
    QObject::connect(action, &QAction::triggered, &toolbar, [press, button] { press(button); });
    actions.push_back(action);
  }
  return actions;
}

QToolBar* BuildWindowToolbar(QWidget* window, int width, const std::vector<ToolbarButton>& buttons,
                             const std::function<void(int)>& press) {
  auto* toolbar = new QToolBar(window);
  placeTwips(toolbar, 0, 0, width, 420);
  BuildToolbar(*toolbar, QStringLiteral("Toolbar1"), buttons, press);
  nameControls({{toolbar, "Toolbar1"}});
  return toolbar;
}

}  // namespace zv
