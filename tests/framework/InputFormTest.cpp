/*
 * Drives the input window the way a learner does, by keypad, keyboard, multiplier buttons, paste
 * and drop, and checks what the box shows, which messages appear and what value is taken. The
 * fixture owns a label set as CurrentInput: accepting an entry writes that label's caption, and
 * the label's handler then reads the typed text back and stores the number. Window and handler
 * share global state, chiefly InputLocked, CurrentInput and HelperWindowCount, which is set before
 * each fixture test. A case that opens the window again first closes the one before, by Cancel,
 * Enter or OK. The tests on ValueTypeKeysTest need no window and check the key table, the
 * character filter and the number readers alone.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QStyle>
#include <QStyleOption>
#include <cmath>
#include <memory>
#include <set>

#include "SampleTopic.h"
#include "framework/InputForm.h"
#include "framework/InputLimits.h"
#include "framework/ValueTypeKeys.h"
#include "platform/Dialogs.h"
#include "platform/Runtime.h"
#include "support/PostedEvents.h"
#include "support/TestSigns.h"

using namespace zv;

namespace {

using namespace zv::test::signs;

// The last paragraph of each "Input changed." message. It follows the reason after a blank line,
// which is the ParagraphBreak that SetUp sets.
const QString kSeeMore = QStringLiteral("See CHANGING VALUES in 'Additional Information' from Window Menu.");

// The input window opened for a label of the test's own, driven as a learner drives it.
class InputFormTest : public zvtest::FrameworkTest {
 protected:
  // The base class sets up first, then the globals the window works with are given known values.
  // HelperWindowCount starts at 3 so that a test can see it go to 4 while the window is open and
  // back to 3 when it unloads.
  void SetUp() override {
    FrameworkTest::SetUp();
    InstallInputWindow();
    ParagraphBreak = QStringLiteral("\n\n");
    HelperWindowCount = 3;
    target = new CaptionLabel();
    // Set before the handler is connected, so this first caption is not counted as an entry. Tests
    // of an abandoned entry look for "old" afterwards.
    target->setCaption(QStringLiteral("old"));
    // The handler does a topic's part: a caption written while input is unlocked is one entry. It
    // takes the number from the window's typed text and not from the caption, since a caption such
    // as "4.70k" is rounded and carries a unit.
    QObject::connect(target, &CaptionLabel::captionChanged, target, [this] {
      if (InputLocked) return;
      ++entries;
      typedAtEntry = InputValueText();
      StoreInputValue(topicValue, ReadInputValue(typedAtEntry));
    });
    // The window writes its accepted value to CurrentInput, so this must be set before open is
    // called.
    CurrentInput = target;
  }
  // CurrentInput holds the label's address, so the label is deleted only after the base class has
  // torn down.
  void TearDown() override {
    FrameworkTest::TearDown();
    delete target;
  }

  // Input is locked while the window opens, so a caption changed on the way is not taken for an
  // entry, and unlocked afterwards, or the handler would pass over the real one. The result is a
  // reference to the registered window: it is good only until that window is closed.
  InputForm& open(const QString& key) {
    InputLocked = FlagTrue;
    OpenInputWindow(key, 0);
    InputLocked = FlagFalse;
    return *WindowRegistry::instance().find<InputForm>();
  }
  static bool loaded() { return WindowRegistry::instance().find<InputForm>() != nullptr; }

  // Finds a button by its caption, not its index. It gives nullptr where no button has that
  // caption, and run uses the result unchecked, so a "k" step may name only characters the keypad
  // has.
  static QPushButton* keypad(InputForm& form, QChar caption) {
    for (QPushButton* b : form.Digits)
      if (b->text() == QString(caption)) return b;
    return nullptr;
  }
  // "k..." keypad characters, "t..." typed characters, "m..." a multiplier caption,
  // "del" the keypad's Delete, "bs" the keyboard's backspace, "enter".
  static void run(InputForm& form, const QStringList& steps) {
    // The whole words are compared first and the one-letter prefixes after them. Only the first
    // letter is taken off: "mkOhms" presses "kOhms" and "mmAh" presses "mAh". A multiplier caption
    // that no button has presses nothing, and click() on a disabled button does nothing either.
    for (const QString& step : steps) {
      if (step == "del") {
        form.Digits(KeypadDelete).click();
      } else if (step == "bs") {
        sendKey(form, Qt::Key_Backspace, QString());
      } else if (step == "enter") {
        sendKey(form, Qt::Key_Return, QStringLiteral("\r"));
      } else if (step.startsWith('k')) {
        for (QChar c : step.mid(1)) keypad(form, c)->click();
      } else if (step.startsWith('t')) {
        // Qt's key codes for letters are those of the capitals, so the code is raised while the
        // text keeps the case typed. The window's own filter is then what turns "a" into "A".
        for (QChar c : step.mid(1)) sendKey(form, c.toUpper().unicode(), QString(c));
      } else if (step.startsWith('m')) {
        for (int i = 1; i <= 3; ++i)
          if (form.MultOption(i).text() == step.mid(1)) form.MultOption(i).click();
      }
    }
  }
  static void sendKey(InputForm& form, int key, const QString& text) {
    // The event goes straight to the box, so the tests do not depend on the platform giving the
    // window focus. sendEvent returns after the key has been handled, and the text can be checked
    // at once.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(form.InputValue, &press);
  }
  // Collects the indices of the enabled buttons, so that a whole keypad is compared in one go and
  // an extra enabled key fails as surely as a missing one.
  static std::set<int> enabledKeypad(InputForm& form) {
    std::set<int> out;
    for (int i = 0; i < KeypadButtonCount; ++i)
      if (form.Digits(i).isEnabled()) out.insert(i);
    return out;
  }

  CaptionLabel* target = nullptr;
  // Counts captions written while input was unlocked. Loops over several cases set it back to 0,
  // since the fixture lasts for the whole test.
  int entries = 0;
  // The text the window gave at the moment of the entry, after any correction made on accepting.
  QString typedAtEntry;
  // The number the topic would hold. -1 marks that nothing has been taken.
  double topicValue = -1.0;
};

// --- The key table ---

TEST(ValueTypeKeysTest, FortyOneDistinctKeysEachEndingInAFullStop) {
  const auto& keys = AllValueTypeKeys();
  ASSERT_EQ(keys.size(), 41u);
  // A set drops repeats, so its size matches the table's only if the names differ.
  std::set<QString> names;
  for (const ValueTypeKey& k : keys) {
    EXPECT_TRUE(k.name.endsWith('.')) << k.name.toStdString();
    names.insert(k.name);
    // The lookup must return the table's own row, not a copy or an earlier row of the same name.
    EXPECT_EQ(FindValueTypeKey(k.name), &k);
  }
  EXPECT_EQ(names.size(), 41u);
  // The full stop is part of the name: without it nothing is found.
  EXPECT_EQ(FindValueTypeKey("Decimal No"), nullptr);
}

TEST(ValueTypeKeysTest, KeyboardFilterByKey) {
  struct Case {
    const char* key;
    char16_t typed;
    // The filter returns the character as it enters the box, so "f" comes back as "F" and "e" as
    // "E". The last case is the full-width digit one, which Unicode counts as a digit but which is
    // refused here: only the plain 0 to 9 will do.
    char16_t entered;  // 0: refused
  } cases[] = {
      {"Decimal No.", u'-', u'-'},   {"Decimal No.", u'a', 0},       {"Positive Decimal No.", u'-', 0},
      {"Integer No.", u'.', 0},      {"Integer No.", u'-', u'-'},    {"Positive Integer No.", u'.', 0},
      {"Binary No.", u'2', 0},       {"Binary No.", u'1', u'1'},     {"Mixed Binary No.", u'.', u'.'},
      {"Octal.", u'8', 0},           {"Octal.", u'7', u'7'},         {"Hexadecimal.", u'f', u'F'},
      {"Hexadecimal.", u'g', 0},     {"Hexadecimal.", u'.', u'.'},   {"HEX.", u'.', 0},
      {"HEX.", u'c', u'C'},          {"Exponent No.", u'e', u'E'},   {"Exponent No.", u'+', u'+'},
      {"Exponent No.", u'x', 0},     {"Current.", u'-', u'-'},       {"Density.", u'-', 0},
      {"Alpha Numeric.", u'Q', 0},   {"Alpha Numeric.", u'-', u'-'}, {"Temperature F.", u'-', u'-'},
      {"Resistance.", u'\u00B5', 0}, {"Decimal No.", u'\uFF11', 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&c - &cases[0]));
    const QChar got = FilterTypedCharacter(*FindValueTypeKey(c.key), QChar(c.typed));
    EXPECT_EQ(got.unicode(), c.entered) << c.key << " typed " << int(c.typed);
  }
  // Character 8 is the backspace, which each key must let through or a learner could not rub
  // anything out.
  for (const ValueTypeKey& k : AllValueTypeKeys()) EXPECT_EQ(FilterTypedCharacter(k, QChar(8)), QChar(8));
  // Pasted text is filtered character by character: "f" is capitalised, and the minus, the "g" and
  // the line break go. The backspace goes too, though it passes when typed.
  EXPECT_EQ(FilterPastedText(*FindValueTypeKey("Hexadecimal."), "3f-g.1\n\b"), "3F.1");
}

TEST(ValueTypeKeysTest, ReadingNeverGivesANonFiniteNumber) {
  // A number past the double range is held at its largest value with its sign kept, so no infinity
  // reaches a calculation. Text with no digits reads as 0, and "12abc" is read by its leading
  // number.
  EXPECT_EQ(ReadInputValue("1e999"), DBL_MAX);
  EXPECT_EQ(ReadInputValue(" -1e999"), -DBL_MAX);
  EXPECT_EQ(ReadInputValue(QString(10000, '9')), DBL_MAX);
  EXPECT_EQ(ReadInputValue("-"), 0.0);
  EXPECT_EQ(ReadInputValue("."), 0.0);
  EXPECT_EQ(ReadInputValue("12abc"), 12.0);
  double v = 0;
  // ReadWholeNumber, unlike ReadInputValue, needs the whole text to be one number: an exponent
  // with no digits fails, while blanks around the number do not matter.
  EXPECT_FALSE(ReadWholeNumber("1.5E", v));
  EXPECT_FALSE(ReadWholeNumber("-", v));
  EXPECT_TRUE(ReadWholeNumber(" 1.5E+3 ", v));
  EXPECT_EQ(v, 1500.0);
  // HeldSingle keeps a double within the range of a single, at either end.
  EXPECT_EQ(HeldSingle(1e300), FLT_MAX);
  EXPECT_EQ(HeldSingle(-1e300), -FLT_MAX);
}

// --- The window, driven by keypad, keyboard and multiplier buttons ---

struct Script {
  // One row of the table below: the key to open with, the steps for run, and what the two boxes
  // must read afterwards. The text typed and the value shown are checked apart because limits and
  // units change only the second.
  const char* key;
  QStringList steps;
  QString text;   // the typing box afterwards
  QString shown;  // "Formatted Value" afterwards
};

TEST_F(InputFormTest, LearnerScriptsShowTheUnitTextLive) {
  // Past fifteen whole digits the formatted value takes exponent form, as the label will show it.
  const QString nines40(40, QChar('9')), nines20(20, QChar('9'));
  // A unit button works from the number first typed, not from the last result: 4.7 with kOhms then
  // Mohms gives 4700000, not 4.7 thousand million. The "× .1" button does build up, 5 to 0.5 to
  // 0.05, until "× 1" brings back 5. Capacitance is typed in µF, so 10 with nF puts 0.01 in the
  // box. The keypad's minus turns the sign of the whole number, but under "Exponent No." it is
  // added at the end, where an exponent's sign would go.
  const Script scripts[] = {
      {"Decimal No.", {"t" + nines40}, nines40, "3.402823 × 10³⁸"},
      {"Positive Integer No.", {"t" + nines20}, nines20, "1 × 10²⁰"},
      {"Money.", {"t" + nines20}, nines20, "£1 × 10²⁰"},
      {"Resistance.", {"k4.7"}, "4.7", "4.70R"},
      {"Resistance.", {"k4.7", "mkOhms"}, "4700", "4.70k"},
      {"Resistance.", {"k4.7", "mkOhms", "mMohms"}, "4700000", "4.70M"},
      {"Resistance.", {"k4.7", "mMohms", "mOhms"}, "4.7", "4.70R"},
      {"Capacitance.", {"t10"}, "10", "10" + kMicro + "F"},
      {"Capacitance.", {"t10", "mnF"}, "0.01", "10nF"},
      {"Capacitance.", {"t10", "mpF"}, "1 × 10⁻⁵", "10pF"},
      {"Joules.", {"t5", "mDecimal No. \u00D7 .1", "mDecimal No. \u00D7 .1"}, "0.05", "50mJ"},
      {"Joules.", {"t5", "mDecimal No. \u00D7 .1", "mDecimal No. \u00D7 1"}, "5", "5J"},
      {"Amp Hours.", {"t2", "mmAh"}, "0.002", "2mAh"},
      {"Decimal No.", {"k12-"}, "-12", "(-12)"},
      {"Decimal No.", {"k12--"}, " 12", "12"},
      {"Decimal No.", {"k-"}, " 0", "0"},
      {"Decimal No.", {"t2.50", "k-"}, "-2.5", "(-2.5)"},
      {"Exponent No.", {"k1-"}, "1-", "1.00 × 10⁰"},
      {"Exponent No.", {"t1e3"}, "1E3", "1.00 × 10³"},
      {"Exponent No.", {"t1.5e"}, "1.5E", "1.50 × 10⁰"},
      {"Decimal No.", {"k1", "t2", "k3"}, "123", "123"},
      {"Density.", {"t2.7"}, "2.7", "2.70g/cm\u00B3"},
      {"Hexadecimal.", {"ta"}, "A", "Ah"},
      {"Hexadecimal.", {"k3", "tf"}, "3F", "3Fh"},
      {"Angle.", {"t400"}, "400", " 360\u00B0"},
      {"Angle.", {"t-725"}, "-725", "-360\u00B0"},
      {"Positive Angle.", {"t365"}, "365", " 360\u00B0"},
      // A key the value cannot take stays in the box, told, and is refused with the value on OK.
      {"Binary No.", {"t0123"}, "0123", "00000123"},
      // The keyboard takes the minus the keypad offers.
      {"Current.", {"t-5"}, "-5", "-5A"},
      {"Current.", {"t5", "k-"}, "-5", "-5A"},
      {"Alpha Numeric.", {"kAB"}, "AB", "AB"},
      {"Temperature C.", {"t-5.5"}, "-5.5", "(-5.50)\u00B0C"},
      {"Decimal No.", {"k5", "del"}, "", ""},
      {"Decimal No.", {"k5", "bs"}, "", "0"},
  };
  for (const Script& s : scripts) {
    SCOPED_TRACE(QStringLiteral("%1 %2").arg(s.key, s.steps.join(' ')).toStdString());
    MessageBoxRecorder refusedKeys;  // a key the value cannot take is told (tested apart)
    InputForm& form = open(s.key);
    run(form, s.steps);
    EXPECT_EQ(form.InputValue->text(), s.text);
    EXPECT_EQ(form.OutputValue->text(), s.shown);
    // Closing posts events, and they are run here so that none is left over when the next script
    // opens its window.
    form.Cancel_Click();
    zv::test::RunPostedEvents();
  }
}

// A decimal point typed for a whole number is refused with the number when it is accepted, with the
// limits' message, and the value kept: its point dropped, a typed 12.5 was held as 125. A multiplier
// that leaves a whole number is taken; pasted with a point, nothing is entered.
TEST_F(InputFormTest, AWholeNumberValueRefusesADecimalWithAMessage) {
  const QString message =
      QStringLiteral("This value is a whole number: a number with a decimal point cannot be taken.");
  struct Case {
    const char* key;
    QStringList steps;
    const char* text;   // in the box before Enter
    int refusedTyping;  // messages while typing
    // A decimal point is not a fault while typing, because a multiplier may still make the number
    // whole: 0.5 × 10 is 5. "7." is refused on Enter although its value is whole, since the point
    // itself is what counts.
    int refused;        // messages on Enter
    double value;       // taken on Enter (-1: none)
  } cases[] = {
      {"Integer No.", {"t12.5"}, "12.5", 0, 1, -1},
      {"Positive Integer No.", {"t1.125"}, "1.125", 0, 1, -1},
      {"Positive Integer No.", {"t0.5", "mPositive Integer No. × 10"}, "5", 0, 0, 5},
      {"Bytes.", {"t7."}, "7.", 0, 1, -1},
      {"Binary No.", {"t1.1"}, "1.1", 0, 1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.key, c.steps.join(' ')).toStdString());
    MessageBoxRecorder boxes;
    // The fixture is shared by the whole loop, so each case clears what the last one left.
    entries = 0;
    topicValue = -1;
    InputForm& form = open(c.key);
    run(form, c.steps);
    EXPECT_EQ(form.InputValue->text(), c.text);
    EXPECT_EQ(boxes.calls().size(), static_cast<std::size_t>(c.refusedTyping));
    run(form, {"enter"});
    zv::test::RunPostedEvents();
    // A refused value closes the window just as an accepted one does. The learner has to open it
    // again.
    EXPECT_FALSE(loaded());
    EXPECT_EQ(entries, c.value < 0 ? 0 : 1);
    EXPECT_DOUBLE_EQ(topicValue, c.value);
    ASSERT_EQ(boxes.calls().size(), static_cast<std::size_t>(c.refusedTyping + c.refused));
    for (const MessageBoxCall& call : boxes.calls()) {
      EXPECT_EQ(call.title, "Input range limited.");
      EXPECT_EQ(call.text, message);
    }
  }

  MessageBoxRecorder boxes;
  InputForm& form = open("Positive Integer No.");
  QGuiApplication::clipboard()->setText("12.5");
  // Ctrl+V sent as a key press, with no text of its own: the box reads the clipboard.
  QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString());
  QCoreApplication::sendEvent(form.InputValue, &paste);
  EXPECT_EQ(form.InputValue->text(), "");
  EXPECT_EQ(boxes.calls().size(), 1u);
  // A value that takes decimals is not told.
  form.Cancel_Click();
  zv::test::RunPostedEvents();
  run(open("Decimal No."), {"t12.5", "enter"});
  // Still the one message from the paste: 12.5 under a key that takes decimals adds none.
  EXPECT_EQ(boxes.calls().size(), 1u);
  EXPECT_DOUBLE_EQ(topicValue, 12.5);
}

TEST_F(InputFormTest, DeleteFollowsTheTextOnlyFromTheKeypad) {
  InputForm& form = open("Decimal No.");
  // With an empty box there is nothing to delete, so the key starts disabled.
  EXPECT_FALSE(form.Digits(KeypadDelete).isEnabled());
  run(form, {"k5", "del"});
  EXPECT_FALSE(form.Digits(KeypadDelete).isEnabled());
  EXPECT_EQ(form.OutputValue->text(), "");
  // A backspace empties the box too, but leaves Delete enabled and the formatted value at "0". The
  // keypad's Delete disables itself and clears the formatted value.
  run(form, {"k5", "bs"});
  EXPECT_TRUE(form.Digits(KeypadDelete).isEnabled());
  EXPECT_EQ(form.OutputValue->text(), "0");
}

TEST_F(InputFormTest, MultipliersWaitForTheFirstEditEvenARefusedCharacter) {
  InputForm& form = open("Decimal No.");
  // With nothing in the box there is no number to multiply, so all three stay disabled after
  // opening.
  for (int i = 1; i <= 3; ++i) EXPECT_FALSE(form.MultOption(i).isEnabled());
  MessageBoxRecorder boxes;
  run(form, {"tx"});
  // The key is refused with a word (it was dropped silently) and stays in the box, where the value
  // is refused with it on OK.
  EXPECT_EQ(form.InputValue->text(), "x");
  ASSERT_EQ(boxes.calls().size(), 1u);
  EXPECT_EQ(boxes.calls()[0].text,
            "This value is typed with the keys 0 1 2 3 4 5 6 7 8 9 . - only: x cannot be taken.");
  // The refused "x" still changed the box, and a change is what enables the multipliers, not a
  // valid number.
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(form.MultOption(i).isEnabled());
  EXPECT_EQ(form.MultOption(2).text(), "Decimal No. \u00D7 10");
}

TEST_F(InputFormTest, KeypadAndButtonsFollowTheKey) {
  // Digits indices 0 to 9 are the digits and 10 to 15 the letters A to F. The point, the minus and
  // the exponent's E have named indices.
  const std::set<int> digits{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  // The set is taken by value, so adding to it leaves the shared digits unchanged for the next
  // row.
  auto with = [](std::set<int> s, std::initializer_list<int> more) {
    s.insert(more);
    return s;
  };
  // The keypad offers only what the key can take: two digits for binary, eight for octal, and no
  // point for "HEX." although "Hexadecimal." has one. A name the table lacks gets the same keypad
  // as "Decimal No.".
  struct Case {
    const char* key;
    std::set<int> enabled;
  } cases[] = {
      {"Decimal No.", with(digits, {KeypadPoint, KeypadMinus})},
      {"Positive Integer No.", digits},
      {"Binary No.", {0, 1}},
      {"Octal.", {0, 1, 2, 3, 4, 5, 6, 7, KeypadPoint}},
      {"Hexadecimal.", with(digits, {10, 11, 12, 13, 14, 15, KeypadPoint})},
      {"HEX.", with(digits, {10, 11, 12, 13, 14, 15})},
      {"Exponent No.", with(digits, {KeypadPoint, KeypadMinus, KeypadLetterE})},
      {"Current.", with(digits, {KeypadPoint, KeypadMinus})},
      {"Density.", with(digits, {KeypadPoint})},
      {"Not a key.", with(digits, {KeypadPoint, KeypadMinus})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    InputForm& form = open(c.key);
    EXPECT_EQ(enabledKeypad(form), c.enabled);
    // Cancel takes the window out of the registry at once, so the next open makes a new one.
    form.Cancel_Click();
  }
  InputForm& alpha = open("Alpha Numeric.");
  EXPECT_EQ(enabledKeypad(alpha).size(), 39u);
  alpha.Cancel_Click();

  InputForm& time = open("Time.");
  EXPECT_EQ(time.Message->text(), "1 minute = 60 seconds\n1 hour = 3600 seconds.");
  time.Cancel_Click();
  zv::test::RunPostedEvents();
  // The hint goes with the key: "Length." has none, and the one shown for "Time." must not linger.
  EXPECT_EQ(open("Length.").Message->text(), "");
}

TEST_F(InputFormTest, MultiplierButtonsPerKey) {
  InputForm& form = open("Weight.");
  EXPECT_EQ(form.MultOption(1).text(), "grams");
  EXPECT_EQ(form.MultOption(2).text(), "kgrams");
  // A key with two units hides the third button, so a new key has to show it again as well as
  // caption it.
  EXPECT_TRUE(form.MultOption(3).isHidden());
  // The same window given another key shows all three again.
  form.Heading->setCaption("Resistance.");
  EXPECT_FALSE(form.MultOption(3).isHidden());
  EXPECT_EQ(form.MultOption(3).text(), "Mohms");
  form.Heading->setCaption("Density.");  // hidden, captions kept
  EXPECT_TRUE(form.MultOption(1).isHidden());
  EXPECT_EQ(form.MultOption(1).text(), "Ohms");
  form.Heading->setCaption("Angle.");  // hidden, captions cleared
  EXPECT_TRUE(form.MultOption(2).isHidden());
  EXPECT_EQ(form.MultOption(2).text(), "");
  // A hidden button does nothing even when called.
  run(form, {"t5"});
  // The handler is called directly, because run finds a button by its caption and this one's was
  // cleared.
  form.MultOption_Click(2);
  EXPECT_EQ(form.InputValue->text(), "5");
}

// Whether a caption stands whole in its control: wrapped where the control wraps, within the
// space the control gives its text.
::testing::AssertionResult CaptionFits(QWidget* control) {
  QString text;
  QRect room;
  // Used as it stands for a button. A label brings its own alignment instead.
  int flags = Qt::AlignCenter;
  if (auto* label = qobject_cast<QLabel*>(control)) {
    text = label->text();
    room = label->contentsRect();
    // The wrap flag is passed on only where the label wraps. Without it the text is measured on
    // one line and must fit the width so.
    flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
  } else if (auto* button = qobject_cast<QPushButton*>(control)) {
    QStyleOptionButton option;
    // Takes the button's size, font and state into the option, from which the style works out the
    // room inside the frame.
    option.initFrom(button);
    text = button->text();
    room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
  }
  // The text is measured at the control's real width but in a height far more than it needs, so a
  // caption that wraps to too many lines reports its full height and fails the comparison below.
  const QRect needed =
      control->fontMetrics().boundingRect(QRect(room.topLeft(), QSize(room.width(), 10000)), flags, text);
  if (needed.width() <= room.width() && needed.height() <= room.height())
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "\"" << text.toStdString() << "\" needs " << needed.width() << " x " << needed.height()
         << ", has " << room.width() << " x " << room.height();
}

TEST_F(InputFormTest, EveryCaptionStandsWholeUnderEveryKeyAndZoom) {
  // The zoom is a global and is set before the window opens, so the window is laid out at it. Each
  // key is tried at both zooms, as its captions differ in length.
  for (double zoom : {0.0, 2.0}) {
    Zoom = zoom;
    for (const ValueTypeKey& row : AllValueTypeKeys()) {
      SCOPED_TRACE(::testing::Message() << row.name.toStdString() << " at zoom " << zoom);
      InputForm& form = open(row.name);
      // isVisibleTo asks whether the control would be seen if the form were, so hidden multiplier
      // buttons are skipped whether or not the platform has shown the window.
      for (QWidget* control : form.findChildren<QWidget*>()) {
        // The typed text and the value shown while typing are values, not captions.
        if (control == form.OutputValue || !control->isVisibleTo(&form)) continue;
        if (qobject_cast<QLabel*>(control) || qobject_cast<QPushButton*>(control)) {
          EXPECT_TRUE(CaptionFits(control));
        }
      }
      form.Cancel_Click();
      zv::test::RunPostedEvents();
    }
  }
  // Put back for the tests that follow. The checks in the loop are EXPECTs, so a caption that does
  // not fit does not stop the test before this line.
  Zoom = 0;
}

// A minus sign the box cannot take is told, never dropped: typed under a key that types none, or
// for a quantity that cannot be negative (its row holds it to a magnitude). It stays in the box and
// the value is refused with it on OK: dropped, the digits after it were taken without their sign
// (-3 worked as 3, silently at first and then after the word on the minus key).
TEST_F(InputFormTest, AMinusSignTheBoxCannotTakeIsToldNotDropped) {
  const QString message =
      QStringLiteral("This value cannot be negative: a number with a minus sign cannot be taken.");
  struct Case {
    const char* name;
    const char* key;
    bool negatives;  // the quantity can be negative
    const char* typed;
    const char* text;  // in the box afterwards
    // Whether the minus draws a message as it is typed. In "1E-3" the minus belongs to the
    // exponent and not to the number, so it is taken even where the quantity cannot be negative.
    bool told;
  } cases[] = {
      {"PositiveDecimal", "Positive Decimal No.", true, "-3", "-3", true},
      {"PositiveInteger", "Positive Integer No.", true, "-3", "-3", true},
      {"Length", "Length.", true, "-3", "-3", true},
      {"Density", "Density.", true, "-3", "-3", true},
      {"MagnitudeOnly", "Decimal No.", false, "-3", "-3", true},
      {"SignedDecimal", "Decimal No.", true, "-3", "-3", false},
      {"ExponentSign", "Exponent No.", false, "1E-3", "1E-3", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MessageBoxRecorder boxes;
    InputForm& form = open(c.key);
    // Opened a second time because open has no argument for whether the quantity can be negative.
    // The last argument here gives it.
    form.Open(c.key, QString(), false, c.negatives);
    run(form, {QStringLiteral("t") + c.typed});
    EXPECT_EQ(form.InputValue->text(), c.text);
    // Keypad and keyboard have to agree: the minus key is enabled exactly where a typed minus is
    // taken.
    EXPECT_EQ(form.Digits(KeypadMinus).isEnabled(), !c.told);
    // One message for "-3": the minus is told when typed, and the 3 after it does not tell it
    // again.
    ASSERT_EQ(boxes.calls().size(), c.told ? 1u : 0u);
    if (c.told) {
      EXPECT_EQ(boxes.calls()[0].title, "Input range limited.");
      EXPECT_EQ(boxes.calls()[0].text, message);
    }
    if (c.told) {
      // Accepted with its sign still in the box, the value is refused and the topic's kept.
      entries = 0;
      // Any number other than the one typed would do. It must still be 5 after the refusal.
      topicValue = 5;
      run(form, {"enter"});
      zv::test::RunPostedEvents();
      EXPECT_EQ(entries, 0);
      EXPECT_EQ(topicValue, 5.0);
      ASSERT_EQ(boxes.calls().size(), 2u);
      EXPECT_EQ(boxes.calls()[1].text, message);
      // Enter has already closed this window, so the Cancel below is only for the cases still
      // open.
      continue;
    }
    form.Cancel_Click();
    zv::test::RunPostedEvents();
  }

  // A pasted negative is refused whole, and one put past the keys is refused on OK.
  MessageBoxRecorder boxes;
  InputForm& form = open("Positive Decimal No.");
  QGuiApplication::clipboard()->setText("-3");
  QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString());
  QCoreApplication::sendEvent(form.InputValue, &paste);
  EXPECT_EQ(form.InputValue->text(), "");
  EXPECT_EQ(boxes.calls().size(), 1u);
  entries = 0;
  topicValue = 5;
  // setText puts the text in without a key press or a paste, so this shows that OK checks the
  // value for itself and does not rely on what was refused earlier.
  form.InputValue->setText("-3");
  run(form, {"enter"});
  zv::test::RunPostedEvents();
  EXPECT_EQ(entries, 0);
  EXPECT_EQ(topicValue, 5.0);
  ASSERT_EQ(boxes.calls().size(), 2u);
  EXPECT_EQ(boxes.calls()[1].text, message);
}

// A pasted or dropped text is taken whole or refused whole, as a typed key is: with the characters
// the key filter refuses dropped, "12abc.3" was taken as 12.3 without a word.
TEST_F(InputFormTest, PastedAndDroppedTextIsTakenWholeOrRefusedWithTheBoxMessage) {
  const QString keys =
      QStringLiteral("This value is typed with the keys 0 1 2 3 4 5 6 7 8 9 . only: %1 cannot be taken.");
  // The message names the first character that cannot be taken, the "a" of "12abc.3". Blanks and a
  // line break at the ends are trimmed without a word. A second point is a character the key
  // allows, so "1.2.5" goes into the box and is told at once. A comma is read as the point only
  // where the locale writes one: elsewhere "1,5" might be meant as something else and is refused.
  struct Case {
    const char* name;
    const char* key;
    const char* before;  // in the box, the caret at its end
    const char* pasted;
    bool decimalComma;  // the locale writes a decimal comma
    const char* after;
    QString message;  // "" for none
  } cases[] = {
      {"LettersInside", "Positive Decimal No.", "", "12abc.3", false, "", keys.arg('a')},
      {"BlanksAround", "Positive Decimal No.", "", " 12.3\n", false, "12.3", ""},
      {"SecondPoint", "Positive Decimal No.", "1.2", ".5", false, "1.2.5",
       "A number has one decimal point: 1.2.5 cannot be taken."},
      {"HexCapitalised", "Hexadecimal.", "", "3f.1", false, "3F.1", ""},
      {"CommaNotAPoint", "Positive Decimal No.", "", "1,5", false, "", keys.arg(',')},
      {"DecimalComma", "Positive Decimal No.", "", "1,5", true, "1.5", ""},
  };
  // A default-constructed QLocale is a copy of the current default, kept here to be put back after
  // the loop.
  const QLocale locale;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set for each case before the window opens, so a German case does not carry over into the
    // next.
    QLocale::setDefault(c.decimalComma ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c());
    MessageBoxRecorder boxes;
    InputForm& form = open(c.key);
    // setText leaves the caret at the end, so the paste joins on after this text: "1.2" and ".5"
    // make "1.2.5".
    form.InputValue->setText(c.before);
    QGuiApplication::clipboard()->setText(c.pasted);
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString());
    QCoreApplication::sendEvent(form.InputValue, &paste);
    EXPECT_EQ(form.InputValue->text(), c.after);
    ASSERT_EQ(boxes.calls().size(), c.message.isEmpty() ? 0u : 1u);
    if (!c.message.isEmpty()) {
      EXPECT_EQ(boxes.calls()[0].title, "Input range limited.");
      EXPECT_EQ(boxes.calls()[0].text, c.message);
    }
    form.Cancel_Click();
    zv::test::RunPostedEvents();
  }
  QLocale::setDefault(locale);

  MessageBoxRecorder boxes;
  InputForm& form = open("Positive Decimal No.");
  form.InputValue->setText("12.3");
  // A drop reaches the widget that accepted the drag's entry.
  const auto drop = [&form](const QString& text) {
    QMimeData data;
    data.setText(text);
    // The point lies to the right of the short text, so what is dropped goes in at its end: 12.3
    // and 99 make 12.399.
    QDragEnterEvent enter(QPoint(200, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form.InputValue, &enter);
    QDropEvent dropped(QPointF(200, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form.InputValue, &dropped);
  };
  drop("9x9");
  // One "x" refuses the whole drop: neither 9 goes in.
  EXPECT_EQ(form.InputValue->text(), "12.3");
  EXPECT_EQ(boxes.calls().size(), 1u);
  drop("99");
  EXPECT_EQ(form.InputValue->text(), "12.399");
  EXPECT_EQ(form.OutputValue->text(), "12.399");
  // setText alone is not relied on for this: the dropped text has to count as an edit, as a typed
  // key does.
  EXPECT_TRUE(form.MultOption(1).isEnabled());

  // Paste from the box's context menu.
  form.InputValue->setText("");
  // The menu belongs to the caller, and the unique_ptr deletes it at the end of the test.
  std::unique_ptr<QMenu> menu(form.InputValue->createFilteredContextMenu());
  int pastes = 0;
  for (const char* pasted : {"7q7", "77"}) {
    QGuiApplication::clipboard()->setText(pasted);
    for (QAction* action : menu->actions()) {
      // Only the start is compared, since Qt may add the shortcut after the action's name.
      if (!action->text().startsWith("&Paste")) continue;
      // The menu is built before the clipboard is filled, so Paste may have been disabled then,
      // and trigger() does nothing on a disabled action.
      action->setEnabled(true);
      action->trigger();
      ++pastes;
    }
  }
  // Shows that the action was found both times. Otherwise a menu without Paste would pass over the
  // checks in silence.
  EXPECT_EQ(pastes, 2);
  EXPECT_EQ(form.InputValue->text(), "77");
  // One message from the drop of "9x9" and one from pasting "7q7".
  EXPECT_EQ(boxes.calls().size(), 2u);
}

// A text that is not one number is refused on OK with the box's message, and told as soon as the
// key that makes it so is typed: read by its leading number, "1.2.3" was taken as 1.2 and "3-2" as
// 3 without a word.
TEST_F(InputFormTest, ATextThatIsNotOneNumberIsRefusedWithTheBoxMessage) {
  const QString points = QStringLiteral("A number has one decimal point: %1 cannot be taken.");
  const QString minus = QStringLiteral("A minus sign stands before the number: %1 cannot be taken.");
  const QString figures =
      QStringLiteral("A number is held to fifteen significant figures at most: %1 cannot be taken.");
  // Significant figures are counted from the first that is not zero, so -0.000123456789012345 has
  // fifteen and is taken. The zero ending 1234567890123450 is not counted either. In an exponent
  // number only the part before the E counts, and binary digits are not counted at all. A minus
  // typed after a digit is wrong, but the keypad's minus goes to the front and is right.
  struct Case {
    const char* name;
    const char* key;
    QStringList steps;
    // Each message quotes the box as it was when the text first went wrong: "1.2.3" is told at
    // "1.2.", and the 3 that follows adds none. A multiplier pressed on sixteen figures tells it
    // again, since the text stays as it was.
    QStringList told;  // the messages while typing
    // The refusal quotes the whole text at the time of OK, so it can be longer than the one told
    // while typing, or carry a minus added since.
    QString refusal;   // the message on OK, "" where the value is taken
    double value;      // taken on OK
  } cases[] = {
      {"SecondPointTyped", "Decimal No.", {"t1.2.3"}, {points.arg("1.2.")}, points.arg("1.2.3"), 0},
      {"SecondPointOnKeypad", "Length.", {"k1.2.3"}, {points.arg("1.2.")}, points.arg("1.2.3"), 0},
      {"HexSecondPoint", "Hexadecimal.", {"tA.B.C"}, {points.arg("A.B.")}, points.arg("A.B.C"), 0},
      {"CapacitanceSecondPoint", "Capacitance.", {"t1.2.3"}, {points.arg("1.2.")}, points.arg("1.2.3"), 0},
      {"MinusInside", "Decimal No.", {"t3-2"}, {minus.arg("3-")}, minus.arg("3-2"), 0},
      {"MendedBeforeOk", "Decimal No.", {"t1.2.", "bs", "t5"}, {points.arg("1.2.")}, "", 1.25},
      {"KeypadMinusLeads", "Decimal No.", {"k12-"}, {}, "", -12},
      {"KeypadMinusTwice", "Decimal No.", {"k12--"}, {}, "", 12},
      {"ExponentSign", "Exponent No.", {"t1.5E-3"}, {}, "", 0.0015},
      // A sixteenth significant figure was rounded away without a word (12.3456789012345678 taken
      // as 12.3456789012346); the sign key and a multiplier keep the text as typed.
      {"SixteenthFigureTyped",
       "Decimal No.",
       {"t12.34567890123456"},
       {figures.arg("12.34567890123456")},
       figures.arg("12.34567890123456"),
       0},
      {"SixteenthFigureThenMinus",
       "Decimal No.",
       {"k1234567890123456-"},
       {figures.arg("1234567890123456")},
       figures.arg("-1234567890123456"),
       0},
      {"SixteenthFigureThenMultiplier",
       "Decimal No.",
       {"t1.234567890123456", "mDecimal No. \u00D7 10"},
       {figures.arg("1.234567890123456"), figures.arg("1.234567890123456")},
       figures.arg("1.234567890123456"),
       0},
      {"ExponentsMantissa",
       "Exponent No.",
       {"t0.0001234567890123456E-5"},
       {figures.arg("0.0001234567890123456")},
       figures.arg("0.0001234567890123456E-5"),
       0},
      {"FifteenFiguresAmongZeros", "Decimal No.", {"t-0.000123456789012345"}, {}, "", -0.000123456789012345},
      {"ZerosEndingAWholeNumber", "Integer No.", {"t1234567890123450"}, {}, "", 1234567890123450.0},
      {"MendedToFifteen",
       "Decimal No.",
       {"t1.234567890123456", "bs"},
       {figures.arg("1.234567890123456")},
       "",
       1.23456789012345},
      {"BinaryDigitsAreNotFigures", "Binary No.", {"t1111111111111111"}, {}, "", 1111111111111111.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MessageBoxRecorder boxes;
    entries = 0;
    topicValue = -1;
    InputForm& form = open(c.key);
    run(form, c.steps);
    QStringList expected = c.told;
    EXPECT_EQ(boxes.calls().size(), static_cast<std::size_t>(expected.size()));
    run(form, {"enter"});
    zv::test::RunPostedEvents();
    EXPECT_FALSE(loaded());
    const bool refused = !c.refusal.isEmpty();
    // The refusal comes last, so comparing the two lists checks the order of the messages as well
    // as their words.
    if (refused) expected << c.refusal;
    EXPECT_EQ(entries, refused ? 0 : 1);
    // A refused text leaves the -1 set above: nothing of its leading number is taken.
    EXPECT_DOUBLE_EQ(topicValue, refused ? -1 : c.value);
    QStringList texts;
    for (const MessageBoxCall& call : boxes.calls()) {
      EXPECT_EQ(call.title, "Input range limited.");
      texts << call.text;
    }
    EXPECT_EQ(texts, expected);
  }
}

// A value nearer 0 than the program holds is refused on OK with the box's message: a time of
// 10⁻³³¹ s was taken as 0 and written "0µs", and 10⁻³²¹ as 9.980126 × 10⁻³²², without a word.
TEST_F(InputFormTest, AValueTooNearZeroIsRefusedNotTakenAsZero) {
  // A point, 330 zeros and a 1 is 10⁻³³¹, below the smallest double, and reads as 0. With 320
  // zeros it is 10⁻³²¹, which a double still holds but with only a few bits, so looking for 0
  // alone would let it pass.
  const QString zeros330 = QString(330, QLatin1Char('0')), zeros320 = QString(320, QLatin1Char('0'));
  const QString refusal =
      QStringLiteral("This value is too small: a number nearer 0 than 1 × 10⁻³⁰⁷ cannot be taken.");
  const struct {
    const char* name;
    const char* key;
    QString typed;
    // Zero itself is not too near zero: "0.000" is taken as 0, and 10⁻³⁰⁰ is held in full.
    bool refused;
    double value;  // taken on OK
  } cases[] = {
      {"PastTheDoubleRange", "Decimal No.", "t0." + zeros330 + "1", true, 0},
      {"HeldWithFewerDigits", "Decimal No.", "t0." + zeros320 + "1", true, 0},
      {"ExponentPastTheRange", "Exponent No.", "t1E-400", true, 0},
      {"NegativeNearZero", "Decimal No.", "t-0." + zeros330 + "1", true, 0},
      {"ZeroWithDecimals", "Decimal No.", "t0.000", false, 0},
      {"SmallButHeld", "Exponent No.", "t1E-300", false, 1e-300},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MessageBoxRecorder boxes;
    entries = 0;
    topicValue = -1;
    InputForm& form = open(c.key);
    run(form, {c.typed, "enter"});
    zv::test::RunPostedEvents();
    EXPECT_EQ(entries, c.refused ? 0 : 1);
    // EXPECT_DOUBLE_EQ compares by the last few bits and not by a fixed margin, so 10⁻³⁰⁰ taken as
    // 0 would fail here.
    EXPECT_DOUBLE_EQ(topicValue, c.refused ? -1 : c.value);
    QStringList texts;
    for (const MessageBoxCall& call : boxes.calls()) texts << call.text;
    EXPECT_EQ(texts, c.refused ? QStringList{refusal} : QStringList());
  }
}

// --- Ending an entry ---

TEST_F(InputFormTest, OkWritesTheLabelOnceWhileTheWindowIsLoadedThenUnloads) {
  EXPECT_EQ(HelperWindowCount, 3);
  InputForm& form = open("Resistance.");
  EXPECT_EQ(HelperWindowCount, 4);
  EXPECT_EQ(form.caption(), "Parameters.");
  // The button writes 4700 into the box, so the number is in ohms before OK is pressed.
  run(form, {"k4.7", "mkOhms"});
  form.OK->click();
  EXPECT_EQ(entries, 1);
  // The handler could still read the box, so the window was there when the label was written. The
  // topic gets 4700 from this text and not from the label's "4.70k".
  EXPECT_EQ(typedAtEntry, "4700");
  EXPECT_EQ(target->caption(), "4.70k");
  EXPECT_DOUBLE_EQ(topicValue, 4700.0);
  EXPECT_FALSE(loaded());
  EXPECT_EQ(HelperWindowCount, 3);
  // Input is locked again as the window goes, so a caption changed later is not taken for an
  // entry.
  EXPECT_EQ(InputLocked, FlagTrue);
}

TEST_F(InputFormTest, EnterAccepts) {
  InputForm& form = open("Decimal No.");
  run(form, {"t2.5", "enter"});
  EXPECT_EQ(target->caption(), "2.5");
  EXPECT_DOUBLE_EQ(topicValue, 2.5);
  EXPECT_FALSE(loaded());
}

// One row of the test below: what is typed, then what accepting it does to the message, to the
// label and to the number.
struct Acceptance {
  const char* key;
  const char* typed;
  QString message;  // the reason, or empty for no message
  QString label;
  double value;  // what the topic reads
};

TEST_F(InputFormTest, AcceptingCorrectsZerosAndAngles) {
  const QString ohm = "Zero resistance is a short-circuit and has been adjusted to 1 Ohm.";
  // Zero is raised to 1 only for the keys that name a quantity not allowed to be 0. "Decimal No."
  // keeps it. "." and "0.0" also read as 0 and are corrected alike. Capacitance is typed in µF but
  // handed over in farads, so 22 is read as 22e-6 and a zero becomes 1e-6. An angle of exactly 360
  // is within the limit and gives no message.
  const Acceptance cases[] = {
      {"Resistance.", "0", ohm, "1R", 1},
      {"Resistance.", "0.0", ohm, "1R", 1},
      {"Resistance.", ".", ohm, "1R", 1},
      {"Voltage.", "0", "To avoid calculation errors 0V is not allowed and has been adjusted to 1V.", "1V",
       1},
      {"Positive Voltage.", "0", "To avoid calculation errors 0V is not allowed and has been adjusted to 1V.",
       "1V", 1},
      {"Inductance.", "0", "Zero inductance is a short-circuit and has been adjusted to 1H.", "1H", 1},
      {"Frequency.", "0",
       "Zero frequency is DC. To avoid inaccurate calculations this has been adjusted to 1Hz.", "1Hz", 1},
      {"Capacitance.", "0", "Zero capacitance is an open-circuit and has been adjusted to 1" + kMicro + "F.",
       "1" + kMicro + "F", 1e-6},
      {"Capacitance.", "22", "", "22" + kMicro + "F", 22e-6},
      // An angle past a turn is held at it with a word (it once was held silently).
      {"Angle.", "400", "An angle of more than 360\u00B0 has been adjusted to 360\u00B0.", " 360\u00B0", 360},
      {"Angle.", "-725", "An angle of less than -360\u00B0 has been adjusted to -360\u00B0.", "-360\u00B0",
       -360},
      {"Positive Angle.", "365", "An angle of more than 360\u00B0 has been adjusted to 360\u00B0.",
       " 360\u00B0", 360},
      {"Angle.", "360", "", " 360\u00B0", 360},
      {"Decimal No.", "0", "", "0", 0},
      {"Exponent No.", "1.5E", "", "1.50 × 10⁰", 1.5},
      {"Exponent No.", "E5", "", "0.00 × 10⁰", 0},
  };
  for (const Acceptance& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.key, c.typed).toStdString());
    MessageBoxRecorder boxes;
    InputForm& form = open(c.key);
    run(form, {QStringLiteral("t") + c.typed});
    form.AcceptInput();
    if (c.message.isEmpty()) {
      EXPECT_TRUE(boxes.calls().empty());
    } else {
      ASSERT_EQ(boxes.calls().size(), 1u);
      EXPECT_EQ(boxes.calls()[0].text, c.message + "\n\n" + kSeeMore);
      EXPECT_EQ(boxes.calls()[0].title, "Input changed.");
    }
    EXPECT_EQ(target->caption(), c.label);
    // Reads the text as the handler found it, which shows that the correction was put back in the
    // box before the label was written.
    EXPECT_DOUBLE_EQ(ReadInputValue(typedAtEntry), c.value);
    EXPECT_FALSE(loaded());
    zv::test::RunPostedEvents();
  }
}

TEST_F(InputFormTest, EmptyOkCancelAndDeactivationLeaveTheLabelAndLockInput) {
  using End = void (*)(InputForm&);
  // Three ways to leave without a value: OK on an empty box, Cancel, and the window losing its
  // activation. Each must end in the same state.
  const End ends[] = {
      [](InputForm& f) { f.OK->click(); },
      [](InputForm& f) { f.Cancel->click(); },
      [](InputForm& f) { f.Form_Deactivate(); },
  };
  int round = 0;
  for (End end : ends) {
    SCOPED_TRACE(round++);
    InputForm& form = open("Decimal No.");
    // The trace above has already moved round on, so the first pass sees 1 and types nothing,
    // leaving OK an empty box. The other two have 70 in the box, which must be dropped.
    if (round > 1) run(form, {"k7", "mDecimal No. \u00D7 10"});
    end(form);
    EXPECT_FALSE(loaded());
    EXPECT_EQ(InputLocked, FlagTrue);
    EXPECT_EQ(target->caption(), "old");
    EXPECT_EQ(HelperWindowCount, 3);
    zv::test::RunPostedEvents();
    // The next entry starts from a fresh window.
    InputForm& next = open("Decimal No.");
    EXPECT_EQ(next.InputValue->text(), "");
    EXPECT_EQ(next.OutputValue->text(), "");
    EXPECT_FALSE(next.MultOption(1).isEnabled());
    next.Cancel_Click();
    zv::test::RunPostedEvents();
  }
  // Counted over all three rounds: no way of leaving wrote the label even once.
  EXPECT_EQ(entries, 0);
}

TEST_F(InputFormTest, HostileTextNeverReachesTheTopicAsANonFiniteValue) {
  const char* keys[] = {"Decimal No.",  "Exponent No.", "Capacitance.", "Binary No.", "Angle.",
                        "Hexadecimal.", "Integer No.",  "Resistance.",  "Frequency.", "Alpha Numeric."};
  // Text with no number in it, numbers past the double range at both ends, signs and points alone,
  // and 9e38, which a double holds but a single does not.
  const QString texts[] = {"letters", QString(10000, '9'), "1e999", "-1E999", "-", ".", "1e-999", "9e38"};
  for (const char* key : keys) {
    for (const QString& text : texts) {
      SCOPED_TRACE(QStringLiteral("%1 %2").arg(key, text.left(12)).toStdString());
      MessageBoxRecorder boxes;
      InputForm& form = open(key);
      QGuiApplication::clipboard()->setText(text);
      // The handlers are called directly here, so each text meets the multiplier and the minus
      // under every key listed, also where those buttons are hidden or disabled.
      form.InputValue->insertFiltered(text);
      form.MultOption_Click(3);
      form.Digits_Click(KeypadMinus);
      EXPECT_FALSE(form.OutputValue->text().contains("inf", Qt::CaseInsensitive));
      EXPECT_FALSE(form.OutputValue->text().contains("nan", Qt::CaseInsensitive));
      // Starts finite, so a refused text passes as well: the check is only that what the topic
      // holds is never infinite or not a number.
      topicValue = 0;
      form.AcceptInput();
      EXPECT_TRUE(std::isfinite(topicValue));
      EXPECT_FALSE(loaded());
      zv::test::RunPostedEvents();
    }
  }
}

TEST_F(InputFormTest, ASingleTooLargeIsHeldAndTheLabelShowsTheValueInUse) {
  MessageBoxRecorder boxes;
  InputForm& form = open("Exponent No.");
  run(form, {"t1e39"});
  form.AcceptInput();
  // 10³⁹ fits a double but not a single, whose largest value is about 3.4 × 10³⁸, so the topic
  // gets that largest value. The label shows the number in use and not the one typed.
  EXPECT_EQ(topicValue, FLT_MAX);
  ASSERT_EQ(boxes.calls().size(), 1u);
  EXPECT_EQ(boxes.calls()[0].title, "Input range limited.");
  EXPECT_EQ(boxes.calls()[0].text, "Your input value is out of range and has been restricted to 3.40 × 10³⁸");
  EXPECT_EQ(target->caption(), "3.40 × 10³⁸");
}

TEST_F(InputFormTest, ActivatingAnotherWindowAbandonsTheEntry) {
  InputForm& form = open("Decimal No.");
  run(form, {"t5"});
  // Lets the platform deliver the activation first. Without an active window there is nothing to
  // deactivate, and the test is skipped.
  QCoreApplication::processEvents();
  if (!form.isActiveWindow()) GTEST_SKIP() << "the platform does not activate windows";
  // Showing and activating a second window takes the activation from the input window, which must
  // then unload as on Cancel and leave the label alone.
  zvtest::NamedWindow other;
  other.show();
  other.activateWindow();
  QCoreApplication::processEvents();
  EXPECT_FALSE(loaded());
  EXPECT_EQ(InputLocked, FlagTrue);
  EXPECT_EQ(target->caption(), "old");
}

// A topic window's value button opens the window; OK hands the topic the value.
TEST_F(InputFormTest, TopicValueButtonOpensTheWindowAndOkRedrawsTheTopic) {
  // Here the fixture's own label plays no part: the topic's button opens the window for the
  // topic's own label, so the whole path from button to stored value is tried.
  zvtest::SampleTopic& topic = Form<zvtest::SampleTopic>();
  topic.SelectButton(0).click();
  InputForm* form = WindowRegistry::instance().find<InputForm>();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->Input_Value_Box->title(), "Value a");
  // The topic chooses the key, and the disabled minus on the keypad follows from it.
  EXPECT_EQ(form->key(), "Positive Decimal No.");
  EXPECT_FALSE(form->Digits(KeypadMinus).isEnabled());
  // The topic must leave input unlocked once the window is open, as the fixture's open does, or
  // the value accepted would not be taken.
  EXPECT_EQ(InputLocked, FlagFalse);
  run(*form, {"k4.5"});
  form->OK->click();
  // Both are checked: the number stored in the topic, and the label that shows it.
  EXPECT_DOUBLE_EQ(topic.ValueA, 4.5);
  EXPECT_EQ(topic.InputLabel(0).caption(), "4.5");
  EXPECT_FALSE(loaded());
}

}  // namespace
