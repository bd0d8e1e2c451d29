#include "framework/Keypad.h"

#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "platform/FormWindow.h"
#include "platform/StyleIcon.h"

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

ToolbarButton ToolbarButtonOf(const ToolbarButtonSpec& spec) {
  ToolbarButton button{QString::fromLatin1(spec.caption)};
  if (*spec.file)
    button.icon = CommandIcon(QString::fromLatin1(spec.themeName),
                              QStringLiteral(":/icons/%1.png").arg(QLatin1String(spec.file)));
  button.tip = QString::fromLatin1(spec.tip);
  for (const QKeySequence& key : QKeySequence::listFromString(QString::fromLatin1(spec.keys)))
    if (!key.isEmpty()) button.keys << key;
  button.menu = QString::fromLatin1(spec.menu);
  return button;
}

std::vector<ToolbarButton> ToolbarButtonsOf(const std::vector<ToolbarButtonSpec>& specs) {
  std::vector<ToolbarButton> buttons;
  buttons.reserve(specs.size());
  for (const ToolbarButtonSpec& spec : specs) buttons.push_back(ToolbarButtonOf(spec));
  return buttons;
}

std::vector<QAction*> BuildToolbar(QToolBar& toolbar, const QString& name,
                                   const std::vector<ToolbarButton>& buttons,
                                   const std::function<void(int)>& press) {
  std::vector<QAction*> actions;
  actions.reserve(buttons.size());
  for (const ToolbarButton& spec : buttons) {
    const int button = static_cast<int>(actions.size()) + 1;
    QAction* action = toolbar.addAction(spec.icon, spec.caption);
    // The button keeps the caption's mnemonic, which a text made from the caption would drop.
    if (toolbar.toolButtonStyle() == Qt::ToolButtonTextOnly) action->setIconText(spec.caption);
    action->setShortcuts(spec.keys);
    QString tip = spec.tip;
    if (!spec.keys.isEmpty()) {
      if (tip.isEmpty()) tip = QString(spec.caption).remove(QLatin1Char('&'));
      tip += QStringLiteral(" (%1)").arg(spec.keys.first().toString(QKeySequence::NativeText));
    }
    if (!tip.isEmpty()) action->setToolTip(tip);
    // A button that shows its picture alone is named by its tip for a screen reader.
    QWidget* shown = toolbar.widgetForAction(action);
    if (shown && spec.caption.isEmpty()) shown->setAccessibleName(spec.tip);
    action->setObjectName(ControlElementName(name, button));
    QObject::connect(action, &QAction::triggered, &toolbar, [press, button] { press(button); });
    actions.push_back(action);
  }
  return actions;
}

std::vector<QMenu*> AddToMenus(QMenuBar& bar, const std::vector<ToolbarButton>& buttons,
                               const std::vector<QAction*>& actions) {
  std::vector<QMenu*> menus;
  for (std::size_t i = 0; i < buttons.size() && i < actions.size(); ++i) {
    if (buttons[i].menu.isEmpty()) continue;
    const auto named = std::find_if(menus.begin(), menus.end(),
                                    [&](const QMenu* menu) { return menu->title() == buttons[i].menu; });
    QMenu* menu = named != menus.end() ? *named : menus.emplace_back(bar.addMenu(buttons[i].menu));
    menu->addAction(actions[i]);
  }
  return menus;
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
