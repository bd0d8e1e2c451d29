#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "SampleTopic.h"
#include "framework/InputForm.h"
#include "framework/InputLimits.h"
#include "platform/Dialogs.h"
#include "support/TestSigns.h"

using namespace zv;

namespace {

using namespace zv::test::signs;

const QString kRestricted = QStringLiteral("Your input value is out of range and has been restricted to ");
const QString kGreater =
    QStringLiteral("Your input value is out of range and must be greater than or equal to ");
const QString kLess = QStringLiteral("Your input value is out of range and must be less than or equal to ");
const QString kGreaterOrEqual =
    QStringLiteral("Your input value is out of range and must be greater than or equal to ");

// A value label that records the captions written into it and what InputLocked was then.
class InputLimitsTest : public zvtest::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    label = new CaptionLabel();
    label->setCaption(QStringLiteral("before"));
    QObject::connect(label, &CaptionLabel::captionChanged, label, [this] { lockedAtWrite << InputLocked; });
    CurrentInput = label;
  }
  void TearDown() override {
    FrameworkTest::TearDown();
    delete label;
  }
  CaptionLabel* label = nullptr;
  QList<int16_t> lockedAtWrite;
};

struct LimitCase {
  const char* key;
  int16_t mode;
  double limit;
  double value;
  double expected;
  QString message;  // empty: no message box
  QString label;    // empty: the label is not written
};

TEST_F(InputLimitsTest, EveryModeOnBothSidesOfItsLimit) {
  const LimitCase cases[] = {
      {"Decimal No.", -1, 100, 150, 100, kRestricted + "100", "100"},
      {"Decimal No.", -1, 100, -150, -100, kRestricted + "(-100)", "(-100)"},
      {"Decimal No.", -1, 100, 100, 100, "", ""},
      {"Decimal No.", -1, 100, -100, -100, "", ""},
      {"Decimal No.", 1, 100, 150, 100, kRestricted + "100", "100"},
      {"Decimal No.", 1, 100, -150, -100, kRestricted + "(-100)", "(-100)"},
      {"Decimal No.", 1, 100, 99.5, 99.5, "", ""},
      {"Decimal No.", 0, 5, 3, 5, kGreater + "5", "5"},
      {"Decimal No.", 0, 5, 0, 5, kGreater + "5", "5"},
      {"Decimal No.", 0, 5, -3, -5, kLess + "(-5)", "(-5)"},  // -3 is greater than -5: too small in size
      {"Decimal No.", 0, 5, 5, 5, "", ""},
      {"Decimal No.", 0, 5, -7, -7, "", ""},
      {"Positive Integer No.", 2, 2, 1, 2, kGreaterOrEqual + "2", "2"},
      {"Positive Integer No.", 2, 2, 0, 2, kGreaterOrEqual + "2", "2"},
      {"Positive Integer No.", 2, 2, -1, 2, kGreaterOrEqual + "2", "2"},
      {"Positive Integer No.", 2, 2, -3, -3, "", ""},
      {"Positive Integer No.", 2, 2, 2, 2, "", ""},
      {"Decimal No.", 4, 0, -3, 0, "", "0"},
      {"Decimal No.", 4, 0, 0, 0, "", ""},
      {"Decimal No.", 4, 0, 3, 3, "", ""},
      {"Decimal No.", 5, 100, 150, 100, "", "100"},  // held silently, the label shows the bound
      {"Decimal No.", 5, 100, 100, 100, "", ""},
      {"Decimal No.", 5, 100, -150, -150, "", ""},
      {"Decimal No.", 3, 1, 50, 50, "", ""},
      // By value, not size: a temperature down to absolute zero, held at either end and told.
      {"Decimal No.", 3, -273.15, -300, -273.15, kGreaterOrEqual + "(-273.15)", "(-273.15)"},
      {"Decimal No.", 3, -273.15, -40, -40, "", ""},
      {"Decimal No.", 6, 100, 150, 100, kLess + "100", "100"},
      {"Decimal No.", 6, 100, -200, -200, "", ""},
      {"Decimal No.", 6, -10, -5, -10, kLess + "(-10)", "(-10)"},
      {"Capacitance.", 0, 1e-6, 0, 1e-6, kGreater + "1" + kMicro + "F", "1" + kMicro + "F"},
      {"Length.", -1, 1000, 5000, 1000, kRestricted + "10m", "10m"},
      {"Angle.", -1, 360, 400, 360, kRestricted + " 360\u00B0", " 360\u00B0"},
      {"Binary No.", -1, 255, 300, 255, kRestricted + "00000255", "00000255"},
      {"Hexadecimal.", -1, 99, 150, 99, kRestricted + "99h", "99h"},
      {"Time.", 0, 1, 0.5, 1, kGreater + "1000ms", "1000ms"},  // a key beyond the clamp's own table
      {"Money.", -1, 1000, 2000, 1000, kRestricted + "\u00A31000.00", "\u00A31000.00"},
      {"Not a key.", -1, 10, 20, 10, kRestricted + "10", "10"},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 mode %2 value %3").arg(c.key).arg(c.mode).arg(c.value).toStdString());
    MessageBoxRecorder boxes;
    InputType = c.key;
    InputLocked = FlagFalse;
    label->setText("before");
    lockedAtWrite.clear();
    QString captionWhileAsking, asked;
    setMessageBoxResponder([&](const MessageBoxCall& call) {
      captionWhileAsking = label->caption();
      asked = call.text;
      return MbResultOk;
    });
    double value = c.value;
    LimitInputValue(value, c.limit, c.mode);
    EXPECT_DOUBLE_EQ(value, c.expected);
    EXPECT_EQ(asked, c.message);
    if (c.message.isEmpty()) {
      EXPECT_EQ(captionWhileAsking, "");  // no message asked
    } else {
      EXPECT_EQ(captionWhileAsking, "before");  // the message comes before the label changes
    }
    if (c.label.isEmpty()) {
      EXPECT_EQ(label->caption(), "before");
      EXPECT_EQ(InputLocked, FlagFalse);
      EXPECT_TRUE(lockedAtWrite.isEmpty());
    } else {
      EXPECT_EQ(label->caption(), c.label);
      EXPECT_EQ(lockedAtWrite, QList<int16_t>{FlagTrue});
    }
  }
  setMessageBoxResponder({});
}

// The refusing modes: a value past the end is refused, never held, the learner told the end and
// the label showing the value kept; a value at or inside the end passes, and so does any value
// under a mode that holds instead.
TEST_F(InputLimitsTest, TheRefusingModesRefuseOnlyPastTheirEnd) {
  const QString prefix = QStringLiteral("Your input value is out of range and must be ");
  struct Case {
    const char* name;
    int16_t mode;
    double bound;
    const char* boundText;
    double typed;
    QString message;  // "" where the value passes
  } cases[] = {
      {"BelowAtItsBound", LimitBelow, 10, "", 10, prefix + "less than 10 in size."},
      {"BelowANegativePast", LimitBelow, 10, "", -12.5, prefix + "less than 10 in size."},
      {"BelowJustInside", LimitBelow, 10, "", 9.95, ""},
      {"AtLeastBelowIt", LimitAtLeastElseRefused, 1, "", 0.5, prefix + "greater than or equal to 1 in size."},
      {"AtLeastZero", LimitAtLeastElseRefused, 1, "", 0, prefix + "greater than or equal to 1 in size."},
      {"AtLeastAtItsBound", LimitAtLeastElseRefused, 1, "", -1, ""},
      {"AtMostPastNamedBound", LimitAtMostElseRefused, 6.283185307179586, "2\u03C0", 6.2832,
       prefix + "less than or equal to 2\u03C0."},
      {"AtMostJustInside", LimitAtMostElseRefused, 6.283185307179586, "2\u03C0", 6.2831853, ""},
      {"AHoldingModeRefusesNothing", LimitAtMost, 1, "", 100, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MessageBoxRecorder boxes;
    InputType = "Decimal No.";
    InputLocked = FlagFalse;
    label->setCaption(QStringLiteral("before"));
    const bool refused = RefusedOutside(c.typed, c.bound, c.mode, QString::fromUtf8(c.boundText), "kept");
    EXPECT_EQ(refused, !c.message.isEmpty());
    ASSERT_EQ(boxes.calls().size(), refused ? 1u : 0u);
    if (!refused) {
      EXPECT_EQ(label->caption(), "before");
      continue;
    }
    EXPECT_EQ(boxes.calls()[0].title, "Input range limited.");
    EXPECT_EQ(boxes.calls()[0].text, c.message);
    EXPECT_EQ(label->caption(), "kept");
    EXPECT_EQ(InputLocked, FlagTrue);
  }
}

TEST_F(InputLimitsTest, MessageTextAndTitle) {
  MessageBoxRecorder boxes;
  InputType = "Decimal No.";
  double value = 3;
  LimitInputValue(value, 5, 2);
  ASSERT_EQ(boxes.calls().size(), 1u);
  EXPECT_EQ(boxes.calls()[0].text, kGreaterOrEqual + "5");
  EXPECT_EQ(boxes.calls()[0].title, "Input range limited.");
  EXPECT_EQ(boxes.calls()[0].style, MbOkOnly);
}

TEST_F(InputLimitsTest, TheKeyComesFromTheLoadedInputWindow) {
  MessageBoxRecorder boxes;
  InputType = "Decimal No.";
  Form<InputForm>().Heading->setCaption("Resistance.");
  double value = 5000;
  LimitInputValue(value, 1000, -1);
  EXPECT_EQ(label->caption(), "1k");
  // Reading the key when the window is not loaded does not load it.
  WindowRegistry::instance().unload<InputForm>();
  EXPECT_EQ(PendingInputKey(), "Decimal No.");
  EXPECT_EQ(WindowRegistry::instance().find<InputForm>(), nullptr);
}

TEST_F(InputLimitsTest, OtherVariableTypesTakeTheBoundInTheirOwnType) {
  MessageBoxRecorder boxes;
  InputType = "Integer No.";
  int16_t small = 150;
  LimitInputValue(small, 100, -1);
  EXPECT_EQ(small, 100);
  int32_t large = -1;
  LimitInputValue(large, 2.5, 0);  // a half goes to the even neighbour
  EXPECT_EQ(large, -2);
  EXPECT_EQ(label->caption(), "(-2)");
  double precise = 0.25;
  LimitInputValue(precise, 0.5, 2);
  EXPECT_EQ(precise, 0.5);
  QString text = "150";
  LimitInputValue(text, 100, 1);
  EXPECT_EQ(text, "100");
  double unknown = std::numeric_limits<double>::quiet_NaN();
  LimitInputValue(unknown, 10, -1);
  EXPECT_EQ(unknown, 10.0);
  EXPECT_EQ(boxes.calls().size(), 5u);
}

TEST_F(InputLimitsTest, StoringAValueBeyondTheVariableHoldsItAndTellsTheUser) {
  struct Case {
    double typed;
    int16_t expected;
    QString label;  // empty: no message, no write
  } cases[] = {
      {40000, 32767, "32767"}, {-40000, -32768, "(-32768)"},
      {32767.4, 32767, ""},    {32767.5, 32767, "32767"},  // rounds to 32768, which does not fit
      {-12.5, -12, ""},
  };
  InputType = "Integer No.";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    MessageBoxRecorder boxes;
    label->setText("before");
    int16_t target = 1;
    EXPECT_TRUE(StoreInputValue(target, c.typed));
    EXPECT_EQ(target, c.expected);
    if (c.label.isEmpty()) {
      EXPECT_TRUE(boxes.calls().empty());
      EXPECT_EQ(label->caption(), "before");
    } else {
      ASSERT_EQ(boxes.calls().size(), 1u);
      EXPECT_EQ(boxes.calls()[0].text, kRestricted + c.label);
      EXPECT_EQ(boxes.calls()[0].title, "Input range limited.");
      EXPECT_EQ(label->caption(), c.label);
    }
  }

  MessageBoxRecorder boxes;
  InputType = "Exponent No.";
  double single = 0;
  EXPECT_TRUE(StoreInputValue(single, -1e39));
  EXPECT_EQ(single, -FLT_MAX);
  EXPECT_EQ(label->caption(), "-3.40 × 10³⁸");
  int32_t whole = 0;
  EXPECT_TRUE(StoreInputValue(whole, 1e10));
  EXPECT_EQ(whole, std::numeric_limits<int32_t>::max());
  EXPECT_FALSE(StoreInputValue(single, std::nan("")));
  EXPECT_EQ(single, -FLT_MAX);
}

TEST_F(InputLimitsTest, WholeNumbersBeyondSinglePrecisionShowAllTheirDigits) {
  MessageBoxRecorder boxes;
  InputType = "Positive Integer No.";
  int32_t whole = 0;
  label->setText("123456792");  // what the input window wrote
  EXPECT_TRUE(StoreInputValue(whole, 123456789));
  EXPECT_EQ(whole, 123456789);
  EXPECT_EQ(label->caption(), "123456789");
  whole = 1234567890;
  LimitInputValue(whole, 999999999, -1);
  EXPECT_EQ(whole, 999999999);
  ASSERT_EQ(boxes.calls().size(), 1u);
  EXPECT_EQ(boxes.calls()[0].text, kRestricted + "999999999");
  EXPECT_EQ(label->caption(), "999999999");
  // A value declared single is held as a double with every digit typed, and shows them.
  double single = 0;
  label->setText("123456792");
  EXPECT_TRUE(StoreInputValue(single, 123456789));
  EXPECT_EQ(single, 123456789.0);
  EXPECT_EQ(label->caption(), "123456789");
}

// A value beyond the variable is left out, never without a word: the user is told the end it lies
// past (it once kept the old value silently, the label alone changing back).
TEST_F(InputLimitsTest, TheKeepOldFormLeavesAValueBeyondTheVariableOutAndSaysWhy) {
  const QString above = QStringLiteral("Your input value is out of range and must be less than or equal to ");
  const QString below =
      QStringLiteral("Your input value is out of range and must be greater than or equal to ");
  struct Case {
    const char* name;
    double typed;
    int16_t expected;
    bool stored;
    QString label;    // empty: the label is not written
    QString message;  // empty: none
  } cases[] = {
      {"Beyond", 40000, 7, false, "7", above + "32767"},
      {"BelowBeyond", -40000, 7, false, "7", below + "(-32768)"},
      {"RoundsBeyond", 32767.5, 7, false, "7", above + "32767"},
      {"Largest", 32767.4, 32767, true, "", ""},
      {"HalfToEven", -12.5, -12, true, "", ""},
      {"NaN", std::nan(""), 7, false, "", ""},
  };
  InputType = "Integer No.";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MessageBoxRecorder boxes;
    label->setText("before");
    lockedAtWrite.clear();
    InputLocked = FlagFalse;
    int16_t target = 7;
    EXPECT_EQ(StoreInputValueOrKeep(target, c.typed), c.stored);
    EXPECT_EQ(target, c.expected);
    if (c.message.isEmpty()) {
      EXPECT_TRUE(boxes.calls().empty());
    } else {
      ASSERT_EQ(boxes.calls().size(), 1u);
      EXPECT_EQ(boxes.calls()[0].title, "Input range limited.");
      EXPECT_EQ(boxes.calls()[0].text, c.message);
    }
    EXPECT_EQ(label->caption(), c.label.isEmpty() ? QStringLiteral("before") : c.label);
    if (!c.label.isEmpty()) {
      EXPECT_EQ(lockedAtWrite, QList<int16_t>{FlagTrue});
    }
  }
  MessageBoxRecorder boxes;
  double single = 2.5;
  EXPECT_FALSE(StoreInputValueOrKeep(single, 1e39));
  EXPECT_EQ(single, 2.5);
  EXPECT_EQ(boxes.calls().size(), 1u);
  EXPECT_TRUE(StoreInputValueOrKeep(single, -3));
  EXPECT_EQ(single, -3.0);
}

}  // namespace
