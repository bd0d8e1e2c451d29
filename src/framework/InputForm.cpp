#include "framework/InputForm.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMdiArea>
#include <QMenu>
#include <QMimeData>
#include <QStringList>
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "framework/FontGrowth.h"
#include "framework/InputHooks.h"
#include "framework/NumberText.h"
#include "framework/SharedState.h"
#include "framework/TopicWindow.h"
#include "platform/Charset.h"
#include "platform/Dialogs.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"
#include "platform/WindowFonts.h"
#include "platform/WindowFrame.h"
#include "platform/WindowRegistry.h"

namespace zv {

namespace {

const QString kExponentKey = QStringLiteral("Exponent No.");

void colour(QLabel* label, const QColor& text, const QColor& back) {
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, text);
  p.setColor(QPalette::Window, back);
  label->setPalette(p);
  label->setAutoFillBackground(true);
}

// A value held within the double range, so that no multiplier gives an infinity.
double heldFinite(double value) {
  if (std::isnan(value)) return 0.0;
  return std::clamp(value, -DBL_MAX, DBL_MAX);
}

// Zero values that a topic cannot compute with, by key: the reason shown.
QString zeroCorrection(const QString& key) {
  if (key == QLatin1String("Resistance."))
    return QStringLiteral("Zero resistance is a short-circuit and has been adjusted to 1 Ohm.");
  if (key == QLatin1String("Voltage.") || key == QLatin1String("Positive Voltage."))
    return QStringLiteral("To avoid calculation errors 0V is not allowed and has been adjusted to 1V.");
  if (key == QLatin1String("Inductance."))
    return QStringLiteral("Zero inductance is a short-circuit and has been adjusted to 1H.");
  if (key == QLatin1String("Capacitance."))
    return QStringLiteral("Zero capacitance is an open-circuit and has been adjusted to 1\u00B5F.");
  if (key == QLatin1String("Frequency."))
    return QStringLiteral(
        "Zero frequency is DC. To avoid inaccurate calculations this has been adjusted to 1Hz.");
  return QString();
}

// The hourglass for the length of a scope.
class BusyCursor {
 public:
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

// The keypad's places: three rows of keys 255 twips square, 360 apart; Delete is two columns
// wide.
std::vector<KeypadKey> InputKeys() {
  std::vector<KeypadKey> keys;
  for (int i = 0; i < KeypadButtonCount; ++i) {
    int row = 0;
    int column = i;
    if (i >= 10 && i <= 23) {
      row = 1;
      column = i <= KeypadDelete ? i - 10 : i - 9;
    } else if (i >= 24) {
      row = 2;
      column = i - 24;
    }
    keys.push_back({i, nullptr, 120 + 360 * column, 720 + 360 * row, i == KeypadDelete ? 615 : 255});
  }
  return keys;
}

}  // namespace

// --- The typing box ---

namespace {

// A value whose keys enter no point takes whole numbers only.
bool takesWholeNumbersOnly(const ValueTypeKey& key) { return !key.keyboard.contains(QLatin1Char('.')); }

// The typed character that is a decimal point: the point, or the comma where the locale writes a
// decimal comma.
bool isDecimalPoint(QChar typed) {
  return typed == QLatin1Char('.') ||
         (typed == QLatin1Char(',') && QLocale().decimalPoint() == QLatin1String(","));
}

// The refusals below are boxes of the input window (`form`): closed, they hand the keyboard back to
// it; a box of the main window raised the main window over it, and a window manager kept it there.

// A decimal for a whole-number value is refused as a limit is told: taken without its point,
// "12.5" would be held as 125; rounded, 45.5 would be worked as 46.
void tellWholeNumbersOnly(QWidget* form) {
  MsgBox(form, QStringLiteral("This value is a whole number: a number with a decimal point cannot be taken."),
         MbOkOnly, QStringLiteral("Input range limited."));
}

// A negative value for a quantity that cannot be negative is refused the same way: taken without
// its sign, -3 would be worked as 3.
void tellNotNegative(QWidget* form) {
  MsgBox(form, QStringLiteral("This value cannot be negative: a number with a minus sign cannot be taken."),
         MbOkOnly, QStringLiteral("Input range limited."));
}

// A typed value the window changes (a zero a topic cannot compute with, an angle past a turn):
// the reason, under "Input changed.".
void tellChanged(const QString& reason) {
  MsgBox(reason + ParagraphBreak +
             QStringLiteral("See CHANGING VALUES in 'Additional Information' from Window Menu."),
         MbOkOnly, QStringLiteral("Input changed."));
}

// Any other key the value's keys do not take is refused the same way: dropped silently, 12.3 typed
// for a binary number would be taken as 1.
void tellKeysTaken(QWidget* form, const ValueTypeKey& key, QChar typed) {
  QStringList keys;
  for (const QChar c : key.keyboard) keys << QString(c);
  MsgBox(form,
         QStringLiteral("This value is typed with the keys %1 only: %2 cannot be taken.")
             .arg(keys.join(QLatin1Char(' ')), QString(typed)),
         MbOkOnly, QStringLiteral("Input range limited."));
}

// A text that does not read as one number is refused the same way: read by its leading number,
// "1.2.3" would be taken as 1.2 and "3-2" as 3. A number of more figures than are held would be
// taken rounded to fifteen of them.
void tellNotOneNumber(QWidget* form, TypedShape shape, const QString& typed) {
  QString why;
  switch (shape) {
    case TypedShape::SecondPoint:
      why = QStringLiteral("A number has one decimal point: %1 cannot be taken.");
      break;
    case TypedShape::MinusInside:
      why = QStringLiteral("A minus sign stands before the number: %1 cannot be taken.");
      break;
    default:
      why = QStringLiteral("A number is held to fifteen significant figures at most: %1 cannot be taken.");
      break;
  }
  MsgBox(form, why.arg(typed.trimmed()), MbOkOnly, QStringLiteral("Input range limited."));
}

// The nearest to 0 a typed value may lie, but 0 itself: nearer, a double holds it with fewer of its
// digits or as 0, and a time of 10⁻³³¹ s was taken as 0 and written "0µs" without a word.
constexpr double kNearestZeroTaken = 1e-307;

// Whether a typed text names a number other than 0: a digit 1 to 9 before any exponent.
bool namesNonZero(const QString& typed) {
  for (const QChar c : typed) {
    if (c == QLatin1Char('e') || c == QLatin1Char('E')) return false;
    if (c >= QLatin1Char('1') && c <= QLatin1Char('9')) return true;
  }
  return false;
}

// A value nearer 0 than the program holds is refused the same way, not taken as 0.
void tellTooNearZero(QWidget* form) {
  MsgBox(form, QStringLiteral("This value is too small: a number nearer 0 than 1 × 10⁻³⁰⁷ cannot be taken."),
         MbOkOnly, QStringLiteral("Input range limited."));
}

// Tells at once of an edit that leaves the text no longer one number (a second point, a minus
// inside); the text stays in the box and is refused on OK unless the learner mends it first.
void tellIfNoLongerOneNumber(QWidget* form, const ValueTypeKey& key, const QString& before,
                             const QString& after) {
  const TypedShape shape = ShapeOfTyped(key, after);
  if (shape != TypedShape::OneNumber && ShapeOfTyped(key, before) == TypedShape::OneNumber)
    tellNotOneNumber(form, shape, after);
}

// A value whose keys enter a minus sign (the keyboard's or the keypad's) can be negative.
bool keyTypesMinus(const ValueTypeKey& key) {
  return key.keyboard.contains(QLatin1Char('-')) || ((key.keypad >> KeypadMinus) & 1U) != 0;
}

}  // namespace

InputBox::InputBox(InputForm& form, QWidget* parent) : QLineEdit(parent), form_(form) {}

void InputBox::insertFiltered(const QString& pasted) {
  // Blanks around a copied number are not part of it.
  const QString text = pasted.trimmed();
  const ValueTypeKey& key = form_.keyRow();
  if (takesWholeNumbersOnly(key) && std::any_of(text.begin(), text.end(), isDecimalPoint)) {
    tellWholeNumbersOnly(&form_);  // the whole text refused, not read without its point
    return;
  }
  if (!form_.takesMinusSign() && text.contains(QLatin1Char('-'))) {
    tellNotNegative(&form_);  // the whole text refused, not read without its sign
    return;
  }
  // Every character passes the key filter as a typed one, or the whole text is refused: with the
  // characters dropped, "12abc.3" was taken as 12.3 without a word.
  QString kept;
  for (const QChar c : text) {
    const QChar k = isDecimalPoint(c) ? QChar(QLatin1Char('.')) : FilterTypedCharacter(key, c);
    if (k.isNull() || k == QChar(8)) {
      tellKeysTaken(&form_, key, c);
      return;
    }
    kept += k;
  }
  if (kept.isEmpty()) return;
  const QString before = this->text();
  insert(kept);
  tellIfNoLongerOneNumber(&form_, key, before, this->text());
  form_.textEditedByUser();
}

void InputBox::pasteFiltered() {
  if (isReadOnly()) return;
  insertFiltered(QGuiApplication::clipboard()->text());
}

void InputBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->ignore();  // the input window takes it as Cancel
    return;
  }
  int16_t code = -1;
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
    code = 13;
  else if (event->key() == Qt::Key_Backspace)
    code = 8;
  if (code >= 0) {
    form_.InputValue_KeyPress(code);
    event->accept();
    return;
  }
  if (event->matches(QKeySequence::Paste)) {
    pasteFiltered();
    event->accept();
    return;
  }
  const QString typed = event->text();
  const bool printable = !typed.isEmpty() &&
                         std::all_of(typed.begin(), typed.end(), [](QChar c) { return c.isPrint(); }) &&
                         !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
  if (printable) {
    for (QChar c : typed) {
      int16_t ascii = static_cast<int16_t>(c.unicode());
      form_.InputValue_KeyPress(ascii);
    }
    event->accept();
    return;
  }
  // Caret movement, the Delete key, cut, undo: the box does them; an edit refreshes the value.
  const QString before = text();
  QLineEdit::keyPressEvent(event);
  if (text() != before) form_.textEditedByUser();
}

void InputBox::inputMethodEvent(QInputMethodEvent* event) {
  // Composed characters count as typed ones; text still being composed is not shown.
  for (QChar c : event->commitString()) {
    int16_t ascii = static_cast<int16_t>(c.unicode());
    form_.InputValue_KeyPress(ascii);
  }
  event->accept();
}

void InputBox::dropEvent(QDropEvent* event) {
  if (!event->mimeData() || !event->mimeData()->hasText()) {
    event->ignore();
    return;
  }
  setCursorPosition(cursorPositionAt(event->position().toPoint()));
  insertFiltered(event->mimeData()->text());
  event->acceptProposedAction();
}

QMenu* InputBox::createFilteredContextMenu() {
  QMenu* menu = createStandardContextMenu();
  for (QAction* action : menu->actions()) {
    // Found by the same (translated) text the standard menu gives it.
    if (action->objectName() == QLatin1String("edit-paste") ||
        action->text().startsWith(QLineEdit::tr("&Paste"))) {
      disconnect(action, &QAction::triggered, nullptr, nullptr);
      connect(action, &QAction::triggered, this, &InputBox::pasteFiltered);
    }
  }
  return menu;
}

void InputBox::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createFilteredContextMenu();
  const QString before = text();
  menu->exec(event->globalPos());
  delete menu;
  if (text() != before) form_.textEditedByUser();
}

// --- The window ---

InputForm::InputForm() : HelperWindow(QStringLiteral("InputForm")) {
  setWindowFlag(Qt::Window);
  buildControls();
}

void InputForm::buildControls() {
  SetControlFont(*this, Arial(8.25));
  setCaption(QStringLiteral("Parameters."));
  setFixedSize(twipsToPixels(5730), twipsToPixels(3495));

  Input_Value_Box = new QGroupBox(this);
  placeTwips(Input_Value_Box, 120, 0, 5535, 3375);

  // The places below keep each caption whole in the window's fonts: the two-line note, and the
  // value labels taken to the frame's left margin and wrapped, are a little taller than their
  // design rows, centred on them.
  Message = new QLabel(Input_Value_Box);
  placeTwips(Message, 480, 195, 2295, 465);

  Heading = new CaptionLabel(Input_Value_Box);
  placeTwips(Heading, 2880, 360, 1935, 255);
  colour(Heading, Qt::yellow, Qt::blue);
  connect(Heading, &CaptionLabel::captionChanged, this, [this] { Heading_Change(); });

  // The captions are written when the window loads; the typed value keeps the focus.
  BuildKeypad(Digits, QStringLiteral("Digits"), Input_Value_Box, InputKeys(),
              [this](int index) { Digits_Click(static_cast<int16_t>(index)); }, {255, false});

  Label1 = new QLabel(QStringLiteral("Actual Value"), Input_Value_Box);
  placeTwips(Label1, 120, 1755, 975, 465);
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  InputValue = new InputBox(*this, Input_Value_Box);
  placeTwips(InputValue, 1200, 1800, 1935, 375);
  SetControlFont(*InputValue, Arial(9, true));
  Label2 = new QLabel(QStringLiteral("Formatted Value"), Input_Value_Box);
  placeTwips(Label2, 120, 2235, 975, 465);
  Label2->setWordWrap(true);
  Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  OutputValue = new QLabel(Input_Value_Box);
  placeTwips(OutputValue, 1200, 2280, 1935, 375);
  SetControlFont(*OutputValue, Arial(9, true));
  colour(OutputValue, Qt::white, Qt::red);

  for (int i = 0; i < 3; ++i) {
    auto* button = new QPushButton(QStringLiteral("Command1"), Input_Value_Box);
    placeTwips(button, 3240, 1800 + 480 * i, 2175, 375);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::clicked, this,
            [this, i] { MultOption_Click(static_cast<int16_t>(i + 1)); });
    multOption_[static_cast<std::size_t>(i)] = button;
  }

  Cancel = new QPushButton(QStringLiteral("Cancel"), Input_Value_Box);
  placeTwips(Cancel, 240, 2760, 855, 375);
  SetControlFont(*Cancel, Arial(9));
  connect(Cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
  OK = new QPushButton(QStringLiteral("OK"), Input_Value_Box);
  placeTwips(OK, 1200, 2760, 1935, 375);
  SetControlFont(*OK, Arial(9));
  connect(OK, &QPushButton::clicked, this, [this] { OK_Click(); });

  growth_ = new FontGrowth(*this);
  nameControls({{Input_Value_Box, "Input_Value_Box"},
                {Message, "Message"},
                {Heading, "Heading"},
                {Label1, "Label1"},
                {InputValue, "InputValue"},
                {Label2, "Label2"},
                {OutputValue, "OutputValue"},
                {multOption_[0], "MultOption(1)"},
                {multOption_[1], "MultOption(2)"},
                {multOption_[2], "MultOption(3)"},
                {Cancel, "Cancel"},
                {OK, "OK"}});
}

QPushButton& InputForm::MultOption(int index) const { return *checkedAt(multOption_, index - 1); }

const ValueTypeKey& InputForm::keyRow() const {
  const ValueTypeKey* row = FindValueTypeKey(key());
  return row ? *row : FallbackValueTypeKey();
}

bool InputForm::takesNegatives() const { return negatives_ && keyTypesMinus(keyRow()); }

bool InputForm::takesMinusSign() const { return key() == kExponentKey || takesNegatives(); }

void InputForm::Form_Load() {
  FormattedValue.clear();
  setInputText(QString());
  pointTypedForWholeNumber_ = false;
  refusedKeys_.clear();
  OutputValue->clear();
  EnableMultipliers(FlagFalse);
  HelperWindow::Form_Load();
  for (int i = 0; i < KeypadButtonCount; ++i) Digits(i).setText(KeypadCaption(i));
  for (int i = 0; i < KeypadButtonCount; ++i)
    Digits(i).setEnabled(i <= 9 || i == KeypadPoint || i == KeypadMinus);
}

void InputForm::Form_Unload() {
  closing_ = true;
  // However the entry ends (OK, Cancel, another window, or the main window closing the input
  // window), captions written by code afterwards are never taken as typed values.
  InputLocked = FlagTrue;
  // Where no window manager hands the keyboard on, it would stay with this closed window and
  // every key would go nowhere: the main window takes it back.
  if (isActiveWindow()) {
    if (const QMdiArea* area = WindowRegistry::instance().mdiArea()) area->window()->activateWindow();
  }
  HelperWindow::Form_Unload();
}

void InputForm::Open(const QString& typeKey, const QString& frameCaption, bool wholeNumbers, bool negatives) {
  wholeNumbers_ = wholeNumbers;
  negatives_ = negatives;
  Input_Value_Box->setTitle(frameCaption);
  OutputValue->clear();
  Heading->setCaption(typeKey);
  setInputText(QString());
  pointTypedForWholeNumber_ = false;
  refusedKeys_.clear();
  focusInput();
  // The keypad follows the key at once, not only when the platform activates the window.
  setUpKeypad();
  growth_->fit();  // its texts all set
}

void InputForm::Form_Activate() {
  wasActive_ = true;
  bringToFront();
  setUpKeypad();
}

void InputForm::setUpKeypad() {
  const ValueTypeKey& row = keyRow();
  if (!row.note.isEmpty()) Message->setText(row.note);
  for (int i = 0; i < KeypadButtonCount; ++i) {
    const bool allowed = (row.keypad >> i) & 1U;
    // Delete follows the text, except under a key that offers every button.
    if (i == KeypadDelete && !allowed) continue;
    Digits(i).setEnabled(allowed && (i != KeypadMinus || takesMinusSign()));
  }
}

void InputForm::Heading_Change() {
  for (QPushButton* b : multOption_) b->setVisible(true);
  const ValueTypeKey& row = keyRow();
  switch (row.layout) {
    case MultiplierLayout::Three:
      for (int i = 0; i < 3; ++i) MultOption(i + 1).setText(row.captions[static_cast<std::size_t>(i)]);
      break;
    case MultiplierLayout::ThirdHidden:
      MultOption(1).setText(row.captions[0]);
      MultOption(2).setText(row.captions[1]);
      MultOption(3).setVisible(false);
      break;
    case MultiplierLayout::HiddenKeepCaptions:
      for (QPushButton* b : multOption_) b->setVisible(false);
      break;
    case MultiplierLayout::HiddenClearCaptions:
      for (QPushButton* b : multOption_) {
        b->setText(QString());
        b->setVisible(false);
      }
      break;
  }
}

void InputForm::EnableMultipliers(int16_t on) {
  for (int i = 3; i >= 1; --i) MultOption(i).setEnabled(on != 0);
  if (on) focusInput();
}

void InputForm::focusInput() { InputValue->setFocus(Qt::OtherFocusReason); }

void InputForm::setInputText(const QString& text) { InputValue->setText(text); }

bool InputForm::formatEntry(const QString& typed, double entry, QString& shown) const {
  return EntryUnitText(keyRow(), typed, entry, shown);
}

void InputForm::refreshShownValue() {
  const QString typed = InputValue->text();
  EntryValue = ReadInputValue(typed);
  QString shown;
  if (formatEntry(typed, EntryValue, shown)) FormattedValue = shown;
  BaseValue = EntryValue;
  OutputValue->setText(FormattedValue);
}

void InputForm::Digits_Click(int16_t index) {
  if (index < 0 || index >= KeypadButtonCount || !Digits(index).isEnabled()) return;
  if (index != KeypadDelete) EnableMultipliers(FlagTrue);
  Digits(KeypadDelete).setEnabled(true);
  QString text = InputValue->text();
  if (index == KeypadMinus) {
    if (key() == kExponentKey) {
      text += QLatin1Char('-');
    } else if (ShapeOfTyped(keyRow(), text) != TypedShape::OneNumber) {
      // A text the value would be refused for changes only its sign, so that the learner still
      // sees what was typed (written afresh, "1.2.3" became -1.2 and a sixteenth figure was lost).
      const QString number = text.trimmed();
      text =
          number.startsWith(QLatin1Char('-')) ? QLatin1Char(' ') + number.mid(1) : QLatin1Char('-') + number;
    } else {
      const double negated = -ReadInputValue(text);
      text = PlainText(heldFinite(negated));
      if (!(negated < 0)) text.prepend(QLatin1Char(' '));
    }
  } else if (index == KeypadDelete) {
    text.chop(1);
  } else {
    text += Digits(index).text();
  }
  tellIfNoLongerOneNumber(this, keyRow(), InputValue->text(), text);
  setInputText(text);
  refreshShownValue();
  if (text.isEmpty()) {
    OutputValue->clear();
    Digits(KeypadDelete).setEnabled(false);
  }
  if (MultOption(1).isEnabled()) focusInput();
}

void InputForm::InputValue_KeyPress(int16_t& KeyAscii) {
  if (KeyAscii == 13) {
    KeyAscii = 0;
    AcceptInput();
    return;
  }
  EnableMultipliers(FlagTrue);
  QChar typed(static_cast<char16_t>(KeyAscii));
  // Where the locale writes a decimal comma, its comma key is the decimal point; elsewhere a
  // comma is refused as any key the value does not take.
  if (isDecimalPoint(typed)) typed = QLatin1Char('.');
  if (typed == QLatin1Char('-') && !takesMinusSign()) {
    tellNotNegative(this);
    keepRefusedKey(typed);
    return;
  }
  // A point typed for a whole number stays in the box, so that the value is refused whole when it
  // is accepted rather than read with the digits either side run together.
  const bool wholeNumberPoint = typed == QLatin1Char('.') && takesWholeNumbersOnly(keyRow());
  if (wholeNumberPoint) pointTypedForWholeNumber_ = true;
  const QChar kept = wholeNumberPoint ? typed : FilterTypedCharacter(keyRow(), typed);
  KeyAscii = static_cast<int16_t>(kept.unicode());
  if (kept.isNull() && typed.isPrint()) {
    tellKeysTaken(this, keyRow(), typed);
    KeyAscii = static_cast<int16_t>(typed.unicode());
    keepRefusedKey(typed);
    return;
  }
  if (KeyAscii == 8) {
    InputValue->backspace();
  } else if (KeyAscii != 0) {
    const QString before = InputValue->text();
    InputValue->insert(QString(kept));
    tellIfNoLongerOneNumber(this, keyRow(), before, InputValue->text());
  }
  refreshShownValue();
  if (MultOption(1).isEnabled()) focusInput();
}

// A key the box cannot take is told and kept in the box: dropped, the keys typed next were taken
// without it (-2.5 worked as 2.5, 12.3 for a binary number as 1); kept, the value is refused whole
// on OK unless the learner deletes it first.
void InputForm::keepRefusedKey(QChar typed) {
  if (!refusedKeys_.contains(typed)) refusedKeys_ += typed;
  InputValue->insert(QString(typed));
  refreshShownValue();
  if (MultOption(1).isEnabled()) focusInput();
}

bool InputForm::refusedWhole(const QString& typed, double value) {
  const auto refused =
      std::find_if(refusedKeys_.begin(), refusedKeys_.end(), [&typed](QChar c) { return typed.contains(c); });
  const bool wholeRefused = (pointTypedForWholeNumber_ && typed.contains(QLatin1Char('.'))) ||
                            (wholeNumbers_ && std::isfinite(value) && value != std::floor(value));
  if (wholeRefused)
    tellWholeNumbersOnly(this);
  else if (refused != refusedKeys_.end() && *refused != QLatin1Char('-'))
    tellKeysTaken(this, keyRow(), *refused);
  else if (refused != refusedKeys_.end() || (value < 0 && !takesNegatives()))
    tellNotNegative(this);
  else if (const TypedShape shape = ShapeOfTyped(keyRow(), typed); shape != TypedShape::OneNumber)
    tellNotOneNumber(this, shape, typed);
  else if (TakesDecimalDigits(keyRow()) && std::fabs(value) < kNearestZeroTaken &&
           (value != 0 || namesNonZero(typed)))
    tellTooNearZero(this);
  else
    return false;
  return true;
}

void InputForm::textEditedByUser() {
  EnableMultipliers(FlagTrue);
  refreshShownValue();
}

void InputForm::MultOption_Click(int16_t index) {
  if (index < 1 || index > 3 || MultOption(index).isHidden() || !MultOption(index).isEnabled()) return;
  const ValueTypeKey& row = keyRow();
  // A text the value would be refused for stays as typed, told again: written afresh from its
  // leading number, "1.2.3" became 12 and a sixteenth figure was lost.
  if (const TypedShape shape = ShapeOfTyped(row, InputValue->text()); shape != TypedShape::OneNumber) {
    tellNotOneNumber(this, shape, InputValue->text());
    return;
  }
  const double factor = row.factors[static_cast<std::size_t>(index - 1)];
  EntryValue = heldFinite((row.scalesEntry && index > 1 ? EntryValue : BaseValue) * factor);
  const QString text = PlainText(EntryValue);
  QString shown;
  if (formatEntry(text, EntryValue, shown)) FormattedValue = shown;
  setInputText(text);
  OutputValue->setText(FormattedValue);
}

void InputForm::AcceptInput() {
  if (busy_ || closing_) return;
  if (InputValue->text().isEmpty()) {
    // Nothing typed: the label keeps its value, and later captions written by code stay quiet.
    InputLocked = FlagTrue;
    endEntry();
    return;
  }
  busy_ = true;
  {
    BusyCursor hourglass;
    const ValueTypeKey& row = keyRow();
    const QString typeKey = key();
    const QString typed = InputValue->text();
    const double value = ReadInputValue(typed);
    if (refusedWhole(typed, value)) {
      // Refused whole: the label and the topic's value stay as they were.
      busy_ = false;
      InputLocked = FlagTrue;
      endEntry();
      return;
    }
    // The label shows the value the topic will read, the leading number of the text, even
    // where the shown text was left as it was (an exponent text such as "E5").
    QString shown;
    const bool formatted = row.unit == UnitRule::Scientific
                               ? Step([&] { ScientificText(HeldSingle(value), shown); })
                               : formatEntry(typed, value, shown);
    if (formatted) FormattedValue = shown;
    const QString reason = zeroCorrection(typeKey);
    if (!reason.isEmpty() && value == 0.0) {
      tellChanged(reason);
      setInputText(QStringLiteral("1"));
      if (EntryUnitText(row, QStringLiteral("1"), 1.0, shown)) FormattedValue = shown;
    }
    if (row.unit == UnitRule::Capacitance) {
      // Microfarads typed become farads; the leading number is what the label shows.
      setInputText(PlainText(ReadInputValue(InputValue->text()) * 1e-6));
    } else if (row.unit == UnitRule::Angle || row.unit == UnitRule::PositiveAngle) {
      // An angle is held within a turn either way, and the learner told so.
      const double angle = ReadInputValue(InputValue->text());
      const QString degrees = QStringLiteral("360") + DegreeSign();
      if (angle > 360) {
        tellChanged(QStringLiteral("An angle of more than ") + degrees +
                    QStringLiteral(" has been adjusted to ") + degrees + QLatin1Char('.'));
        setInputText(QStringLiteral("360"));
      } else if (angle < -360 && row.unit == UnitRule::Angle) {
        tellChanged(QStringLiteral("An angle of less than -") + degrees +
                    QStringLiteral(" has been adjusted to -") + degrees + QLatin1Char('.'));
        setInputText(QStringLiteral("-360"));
      }
    }
    // The topic's change handler runs now, with this window still loaded.
    Step([&] {
      if (CurrentInput) CurrentInput->setCaption(FormattedValue);
    });
  }
  busy_ = false;
  InputLocked = FlagTrue;
  endEntry();
}

void InputForm::Cancel_Click() {
  InputLocked = FlagTrue;
  endEntry();
}

void InputForm::keyPressEvent(QKeyEvent* event) {
  // Escape anywhere in the window is Cancel.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    event->accept();
    Cancel_Click();
    return;
  }
  HelperWindow::keyPressEvent(event);
}

void InputForm::Form_Deactivate() {
  if (busy_ || closing_) return;
  InputLocked = FlagTrue;
  endEntry();
}

void InputForm::endEntry() {
  closing_ = true;
  WindowRegistry::instance().unload(this);
}

void InputForm::changeEvent(QEvent* event) {
  HelperWindow::changeEvent(event);
  if (event->type() != QEvent::ActivationChange || isActiveWindow() || !wasActive_) return;
  // Another window of the program became active; a message box of our own, or another
  // program, does not end the entry.
  if (QApplication::activeModalWidget() || !QApplication::activeWindow()) return;
  Form_Deactivate();
}

// --- Wiring: how the topic windows reach this window ---

namespace {

// A page begins at the top left with its heading and steps: the input window opens in the
// bottom right corner of the main window's area, its window manager's frame counted, so that it
// lies wholly inside the area. Until the window manager has framed it, the main window's frame
// stands in for its own (a maximised main window's frame may lack the borders: placed again).
void placeAtFootOfArea(InputForm& form) {
  const QMdiArea* area = WindowRegistry::instance().mdiArea();
  if (!area) return;
  const QWidget* main = area->window();
  QSize frame = FrameAround(form);
  if (frame.isNull()) frame = FrameAround(*main);
  const QRect view(area->viewport()->mapToGlobal(QPoint(0, 0)), area->viewport()->size());
  const QSize outer = form.size() + frame;
  form.move(std::max(view.left(), view.right() + 1 - outer.width()),
            std::max(view.top(), view.bottom() + 1 - outer.height()));
}

void openInputWindow(const QString& key, const QString& frameCaption, bool wholeNumbers, bool negatives) {
  InputForm& form = Form<InputForm>();
  if (!form.isVisible()) {
    placeAtFootOfArea(form);
    PlaceAgainOnceFramed(form, [&form] { placeAtFootOfArea(form); });
  }
  form.showWindow();
  form.Open(key, frameCaption, wholeNumbers, negatives);
  form.bringToFront();
}

}  // namespace

void OpenInputWindow(const QString& key, int16_t index) {
  QString frameCaption;
  bool wholeNumbers = false, negatives = true;
  Step([&] {
    auto* topic = dynamic_cast<TopicWindow*>(CurrentForm.peek());
    if (topic) frameCaption = topic->SelectButton(index).text();
  });
  Step([&] {
    auto* topic = dynamic_cast<TopicWindow*>(CurrentForm.peek());
    wholeNumbers = topic != nullptr && topic->takesWholeNumbers(index);
    negatives = topic == nullptr || topic->takesNegatives(index);
  });
  openInputWindow(key, frameCaption, wholeNumbers, negatives);
}

void OpenInputWindow(const QString& key, const QString& frameCaption) {
  openInputWindow(key, frameCaption, false, true);
}

void InstallInputWindow() {
  WindowHooks hooks = SetWindowHooks(WindowHooks{});
  hooks.openInputForm = [](const QString& key, int16_t index) { OpenInputWindow(key, index); };
  hooks.inputValueText = []() -> QString {
    if (InputForm* form = WindowRegistry::instance().find<InputForm>()) return form->InputValue->text();
    return CurrentInput ? CurrentInput->caption() : QString();
  };
  SetWindowHooks(std::move(hooks));
}

QString PendingInputKey() {
  if (InputForm* form = WindowRegistry::instance().find<InputForm>()) return form->key();
  return InputType;
}

}  // namespace zv
