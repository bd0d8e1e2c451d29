#include "workbench/InputTextForm.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <algorithm>

#include "framework/FontGrowth.h"
#include "platform/WindowFonts.h"
#include "platform/WindowRegistry.h"

namespace zv {

namespace {

constexpr int DeleteKey = 18;
constexpr int SpaceKey = 40;
constexpr int KeyPitch = 360;
constexpr int KeySize = 255;

// The keys of each row, left to right.
constexpr int RowKeys[3][18] = {
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 16, 17, 39, 41, 42, 49, 44, 48},
    {10, 11, 12, 13, 14, 15, 19, 20, 21, 22, 23, 24, 25, 26, 27, DeleteKey, 46, -1},
    {28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, SpaceKey, 45, 47, 43, 50, -1, -1},
};

// A key's width in twips: Delete takes two places, Space three.
int keyWidth(int key) { return key == DeleteKey ? 615 : key == SpaceKey ? 975 : KeySize; }

// Where a window of `size` stands: beside `caller` (right, left, below, above) wholly on
// `screen`, else over the caller's bottom right corner kept on the screen; never over `keepClear`.
QPoint placeBeside(const QRect& caller, const QSize& size, const QRect& screen, const QRect& keepClear) {
  const auto onScreen = [&](QPoint at) {
    at.setX(std::clamp(at.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - size.width())));
    at.setY(std::clamp(at.y(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - size.height())));
    return QRect(at, size);
  };
  const QRect beside[] = {onScreen({caller.right() + 1, caller.top()}),
                          onScreen({caller.left() - size.width(), caller.top()}),
                          onScreen({caller.left(), caller.bottom() + 1}),
                          onScreen({caller.left(), caller.top() - size.height()})};
  for (const QRect& place : beside)
    if (!place.intersects(caller) && !place.intersects(keepClear)) return place.topLeft();
  QRect over = onScreen({caller.right() + 1 - size.width(), caller.bottom() + 1 - size.height()});
  if (over.intersects(keepClear)) over = onScreen({over.left(), keepClear.bottom() + 1});
  return over.topLeft();
}

}  // namespace

QString InputTextForm::KeyText(int index) {
  if (index >= 0 && index <= 9) return QString::number(index);
  if (index >= 10 && index <= 15) return QString(QLatin1Char(static_cast<char>('A' + index - 10)));
  if (index >= 19 && index <= 38) return QString(QLatin1Char(static_cast<char>('G' + index - 19)));
  switch (index) {
    case 16:
      return QStringLiteral(".");
    case 17:
      return QStringLiteral("-");
    case 39:
      return QStringLiteral(", ");
    case SpaceKey:
      return QStringLiteral(" ");
    case 41:
      return QStringLiteral(">");
    case 42:
      return QStringLiteral("<");
    case 43:
      return QStringLiteral("(");
    case 44:
      return QStringLiteral(" = ");
    case 45:
      return QStringLiteral(" + ");
    case 46:
      return QStringLiteral(" && ");
    case 47:
      return QStringLiteral(" * ");
    case 48:
      return QStringLiteral(" / ");
    case 49:
      return QStringLiteral("\"");
    case 50:
      return QStringLiteral(")");
    default:
      return QString();
  }
}

QString InputTextForm::KeyCaption(int index) {
  switch (index) {
    case DeleteKey:
      return QStringLiteral("Delete");
    case SpaceKey:
      return QStringLiteral("Space");
    case 39:
      return QStringLiteral(",");
    case 44:
      return QStringLiteral("=");
    case 45:
      return QStringLiteral("+");
    case 46:
      return QStringLiteral("&&");  // a button shows "&&" as "&"
    case 47:
      return QStringLiteral("*");
    case 48:
      return QStringLiteral("/");
    default:
      return KeyText(index);
  }
}

InputTextForm::InputTextForm() : HelperWindow(QStringLiteral("InputTextForm")) {
  setWindowFlag(Qt::Window);
  buildControls();
}

void InputTextForm::buildControls() {
  SetControlFont(*this, Arial(8.25));
  setCaption(QStringLiteral("Program line entry."));
  setFixedSize(twipsToPixels(7020), twipsToPixels(4020));

  Input_Value_Box = new QGroupBox(this);
  placeTwips(Input_Value_Box, 120, 0, 6780, 3900);

  Message = new QLabel(Input_Value_Box);
  placeTwips(Message, 120, 240, 6540, 405);
  Message->setWordWrap(true);

  std::vector<KeypadKey> keys;
  for (int row = 0; row < 3; ++row) {
    int x = 120;
    for (int key : RowKeys[row]) {
      if (key < 0) break;
      keys.push_back({key, nullptr, x, 720 + KeyPitch * row, keyWidth(key)});
      x += keyWidth(key) + (KeyPitch - KeySize);
    }
  }
  // The captions are written when the window loads; the line keeps the focus.
  BuildKeypad(Digits, QStringLiteral("Digits"), Input_Value_Box, keys,
              [this](int index) { Digits_Click(static_cast<int16_t>(index)); }, {KeySize, false});

  InputValue = new QLineEdit(Input_Value_Box);
  placeTwips(InputValue, 120, 1860, 6540, 375);
  SetControlFont(*InputValue, Arial(9, true));
  Check1 = new QCheckBox(QStringLiteral("Lower Case"), Input_Value_Box);
  placeTwips(Check1, 120, 2310, 1815, 255);
  Check1->setFocusPolicy(Qt::NoFocus);

  // Cancel, its button and Escape as in any box.
  Commands = std::make_unique<WindowCommands>(
      *this, QStringLiteral("InputTextForm"),
      WindowCommands::Handlers{{CommandId::CancelLine, [this] { Cancel_Click(); }}});
  addAction(Commands->action(CommandId::CancelLine));
  Cancel = new QPushButton(Input_Value_Box);
  placeTwips(Cancel, 3960, 2310, 1215, 375);
  Commands->bindButton(CommandId::CancelLine, *Cancel);
  OK = new QPushButton(QStringLiteral("OK"), Input_Value_Box);
  placeTwips(OK, 5400, 2310, 1260, 375);
  OK->setDefault(true);
  connect(OK, &QPushButton::clicked, this, [this] { OK_Click(); });
  connect(InputValue, &QLineEdit::returnPressed, this, [this] { OK_Click(); });

  Label1 = new QLabel(Input_Value_Box);
  placeTwips(Label1, 120, 2790, 6540, 975);
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  growth_ = new FontGrowth(*this);
  nameControls({{Input_Value_Box, "Input_Value_Box"},
                {InputValue, "InputValue"},
                {Check1, "Check1"},
                {Message, "Message"},
                {Label1, "Label1"},
                {OK, "OK"},
                {Cancel, "Cancel"}});
}

void InputTextForm::setExample(const QString& example) {
  // A label shows "&&" as "&", as the window toolkit shows captions.
  Message->setText(
      QString(QStringLiteral("EXAMPLE : ") + example).replace(QStringLiteral("&&"), QStringLiteral("&")));
}

void InputTextForm::showBeside(const QWidget& caller, const QRect& keepClear) {
  growth_->fit();  // its texts all set
  const QRect callerFrame(
      caller.mapToGlobal(QPoint(0, 0)) - (caller.geometry().topLeft() - caller.frameGeometry().topLeft()),
      caller.frameGeometry().size());
  // Before its first showing the window's frame is not known: the caller's window's frame stands in.
  QSize size = frameGeometry().size();
  if (size == this->size()) size += caller.window()->frameGeometry().size() - caller.window()->size();
  move(placeBeside(callerFrame, size, caller.screen()->availableGeometry(), keepClear));
  showWindow();
  // Without a window manager nothing gives a new window the keyboard: Escape and the typed keys
  // would wait for a click.
  bringToFront();
}

void InputTextForm::Form_Load() {
  InputValue->clear();
  HelperWindow::Form_Load();
  for (int i = 0; i < KeyCount; ++i) Digits(i).setText(KeyCaption(i));
}

void InputTextForm::Form_Activate() {
  wasActive_ = true;
  bringToFront();
}

void InputTextForm::Digits_Click(int16_t index) {
  if (index == DeleteKey) {
    QString line = InputValue->text();
    line.chop(1);  // an empty line stays empty
    InputValue->setText(line);
    return;
  }
  QString text = KeyText(index);
  if (Check1->isChecked()) text = text.toLower();
  text.replace(QStringLiteral("&&"), QStringLiteral("&"));
  // Appended at the end, wherever the caret stands.
  InputValue->setText(InputValue->text() + text);
  InputValue->end(false);
}

void InputTextForm::AcceptProgramLine() {
  if (closing_) return;
  const QString line = InputValue->text();
  closing_ = true;  // the workbench's insertion does not count as leaving the keyboard
  if (!line.isEmpty() && lineMailbox_) lineMailbox_->setCaption(line);
  unloadWindow();
}

void InputTextForm::Cancel_Click() { unloadWindow(); }

void InputTextForm::Form_Deactivate() {
  if (closing_) return;
  unloadWindow();  // the line is dropped
}

void InputTextForm::unloadWindow() {
  closing_ = true;
  WindowRegistry::instance().unload(this);
}

void InputTextForm::changeEvent(QEvent* event) {
  HelperWindow::changeEvent(event);
  if (event->type() != QEvent::ActivationChange || isActiveWindow() || !wasActive_) return;
  // Another window of the program became active; a message box, or another program, does not
  // close the keyboard.
  if (QApplication::activeModalWidget() || !QApplication::activeWindow()) return;
  Form_Deactivate();
}

}  // namespace zv
