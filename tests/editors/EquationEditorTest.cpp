// The expression editor driven as the learner drives it: keys, typed expressions, variables
// through the input window, the evaluation message, "Rounding", and the topics' button hook.
#include <QKeyEvent>

#include "editors/EditorLayout.h"
#include "editors/EditorWindows.h"
#include "editors/EquationEditor.h"
#include "framework/CalcForm.h"
#include "framework/InputHooks.h"
#include "framework/PageAccessible.h"
#include "pagefit/PageReadingRule.h"
#include "support/CaseName.h"
#include "support/WindowTestSupport.h"

namespace {

using zv::EquationEditor;

class EquationEditorTest : public zv::test::WindowTest<EquationEditor> {
 protected:
  // Clicks keypad keys by index.
  static void keys(std::initializer_list<int> indexes) {
    for (int k : indexes) click(QStringLiteral("Digits(%1)").arg(k));
  }
  static QString result() { return controlText("Label4"); }
  static QString expression() { return controlText("EquationTextBox"); }
  static QString evaluate(const QString& text) {
    setText("EquationTextBox", text);
    click("Enter");
    return result();
  }
};

TEST_F(EquationEditorTest, OpensWithNoResultForTheEmptyExpressionAndItsFixedTexts) {
  EquationEditor& w = show();
  EXPECT_EQ(result(), "");
  EXPECT_EQ(w.caption(), "Equation Editor");
  EXPECT_EQ(controlText("Label1"),
            "Notes:  Include numerical operators. :  Radians and degrees multiply or divide by 57.3. ");
  EXPECT_EQ(controlText("Label5"),
            "Expression valid?     1 + 2 = 2 + 1 [TRUE] : 1 + 2 = 5 [FALSE]    e.g. a / b = a * b / c");
  EXPECT_EQ(controlText("SelectButton(5)"), "y");
  EXPECT_EQ(w.Digits.size(), 43u);
  EXPECT_EQ(w.Digits(41).toolTip(), "Ratio of two sides of a right triangle");
  EXPECT_EQ(controlText("Digits(49)"), " \\ ");
  EXPECT_FALSE(w.Digits.contains(14));
  EXPECT_TRUE(zv::test::ControlsReadable(w));
}

// The page gives a reader the working as mathematics: the expression with its result (nothing
// for the empty one), then the values it reads; no line of it is false working or reads back as
// other figures (the reading rule of every page, PageReadingRule.h).
TEST_F(EquationEditorTest, ThePageReadsTheWorkingAsMathematics) {
  EquationEditor& w = show();
  EXPECT_TRUE(zv::WrittenPageLines(w.Picture1).isEmpty());
  struct Case {
    const char* name;
    const char* expression;
    std::vector<std::pair<const char*, const char*>> values;  // value labels typed
    QStringList written;
    const char* spoken;
  };
  const Case cases[] = {
      {"a power and a fraction", "2^3 + 1/4", {}, {"2^3 + 1/4 = 8.25"}, "2 to the power 3 + 1 over 4 = 8.25"},
      {"a sign before a power", "-2^2", {}, {"-2^2 = -4"}, "-2 to the power 2 = -4"},
      {"decimal values",
       "a * x^2 / 4",
       {{"SelectButton(0)", "1.5"}, {"SelectButton(4)", "2.5"}},
       {"a * x^2 / 4 = 2.34375", "a = 1.5", "x = 2.5"},
       "a * x to the power 2 over 4 = 2.34375"},
      {"a comparison", "1 + 2 = 5", {}, {"1 + 2 = 5 [False]"}, "1 + 2 = 5 [False]"},
      // A figure that only rounds the value takes "≈"; one in standard form is a number, not a truth.
      {"a rounded value", "1/3", {}, {"1/3 ≈ .333333333333333"}, "1 over 3 ≈ .333333333333333"},
      {"a power of two past fifteen digits",
       "2^70",
       {},
       {"2^70 ≈ 1.18059162071741 × 10²¹"},
       "2 to the power 70 ≈ 1.18059162071741 times 10 to the power 21"},
      {"standard form", "-1E-5", {}, {"-1E-5 = -1 × 10⁻⁵"}, "-1E-5 = -1 times 10 to the power -5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& [label, value] : c.values)
      typeInto(QString::fromLatin1(label), QString::fromLatin1(value));
    evaluate(QString::fromLatin1(c.expression));
    const QStringList written = zv::WrittenPageLines(w.Picture1);
    const QStringList spoken = zv::SpokenPageLines(w.Picture1);
    EXPECT_EQ(written, c.written);
    EXPECT_TRUE(spoken.contains(QString::fromUtf8(c.spoken))) << spoken.join('|').toStdString();
    const QStringList findings = zv::test::SpokenOrFalseFindings(written, spoken);
    EXPECT_TRUE(findings.isEmpty()) << findings.join('\n').toStdString();
  }
}

// The result shown is the one of the expression as last worked: one typed since is read without
// it (it was read "2 + 4 = 5" until Enter), and with it again once worked.
TEST_F(EquationEditorTest, AnExpressionTypedSinceItWasWorkedIsReadWithoutAResult) {
  EquationEditor& w = show();
  evaluate("2 + 3");
  setText("EquationTextBox", "2 + 4");
  EXPECT_EQ(result(), " 5");
  EXPECT_EQ(zv::WrittenPageLines(w.Picture1), QStringList{"2 + 4"});
  click("Enter");
  EXPECT_EQ(zv::WrittenPageLines(w.Picture1), QStringList{"2 + 4 = 6"});
}

TEST_F(EquationEditorTest, ResultsAreTheSignedTextOfTheEngineValue) {
  show();
  const struct {
    const char* name;
    const char* expression;
    const char* shown;
  } cases[] = {
      {"EqualityHolds", "1 + 2 = 2 + 1", "True"},
      {"EqualityFails", "1 + 2 = 5", "False"},
      {"Negative", "-1 / 2", "-.5"},
      {"Small", "1E-5", " 1 × 10⁻⁵"},
      {"Whole", "7 \\ 2", " 3"},
      {"NumericText", "\"12\"", " 12"},
      {"Blank", "   ", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(evaluate(c.expression), c.shown);
  }
}

TEST_F(EquationEditorTest, VariablesComeThroughTheInputWindowAndCountInTheResult) {
  show();
  typeInto("SelectButton(0)", "6");
  typeInto("SelectButton(1)", "3");
  EXPECT_EQ(evaluate("a / b"), " 2");
  EXPECT_EQ(controlText("InputLabel(1)"), "3");
  typeInto("SelectButton(1)", "-3");
  EXPECT_EQ(controlText("InputLabel(1)"), "(-3)");
  EXPECT_EQ(result(), "-2");
  // "Clear" empties the expression and the result and keeps the variables.
  keys({53});
  EXPECT_EQ(expression(), "");
  EXPECT_EQ(result(), "");
  EXPECT_EQ(evaluate("a"), " 6");
}

// A value counts as typed: one its label writes as a power of ten (read as the label's text,
// "1 × 10⁻⁹" was no number to the engine, and the variable stayed 0), and one with more than
// eight decimals.
TEST_F(EquationEditorTest, AVariableShownAsAPowerOfTenCountsAsTyped) {
  show();
  const struct {
    const char* name;
    const char* typed;
    const char* label;
    const char* expression;
    const char* shown;
  } cases[] = {{"Small", "0.000000001", "1 × 10⁻⁹", "a * 10 ^ 9", " 1"},
               {"SmallNegative", "-0.00000000015", "(-1.5 × 10⁻¹⁰)", "a * 10 ^ 10", "-1.5"},
               {"Plain", "12.345", "12.345", "a * 2", " 24.69"},
               // More decimals than eight were cut from the label, and so from the value.
               {"TenDecimals", "1.2345678901", "1.2345678901", "a * 10 ^ 10", " 12345678901"},
               {"TenDecimalsNegative", "-0.1234567891", "(-0.1234567891)", "a * 10 ^ 10", "-1234567891"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    typeInto("SelectButton(0)", c.typed);
    EXPECT_EQ(controlText("InputLabel(0)"), QString::fromUtf8(c.label));
    EXPECT_EQ(evaluate(c.expression), c.shown);
  }
}

// A power binds tighter than a sign before it and stacked powers work from the top, as in
// mathematics; the workbench keeps its language's rule.
TEST_F(EquationEditorTest, PowersFollowMathematicsPrecedence) {
  show();
  const struct {
    const char* name;
    const char* expression;
    const char* shown;
  } cases[] = {
      {"SignBeforePower", "-2^2", "-4"},
      {"SignBeforePowerThenSum", "-3^2 + 10", " 1"},
      {"SubtractedNegatedPower", "3 - -2^2", " 7"},
      {"StackedPowersFromTheTop", "2^3^2", " 512"},
      {"NegativeIndex", "2^-1", " .5"},
      {"NegatedIndexOfPower", "2^-1^2", " .5"},
      {"BracketedBase", "(-2)^2", " 4"},
      {"ProductOfPowers", "2 * 3^2", " 18"},
      {"PowerOverProduct", "-2^2 * 3", "-12"},
      {"QuotientOfPowers", "2^3 / 2^2", " 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(evaluate(c.expression), c.shown);
  }
}

const char* const kUnderflow =
    "A step of it gives a value too near 0 for the engine's numbers (nearer than about 2.2 × 10⁻³⁰⁸ they "
    "lose "
    "digits, and nearer than about 4.9 × 10⁻³²⁴ they are 0), so its result is not written: what it would "
    "show "
    "need not be its value.";

TEST_F(EquationEditorTest, FailuresShowTheFixedMessageAndNoResult) {
  show();
  // Each message says what is wrong.
  const struct {
    const char* name;
    const char* expression;
    const char* fault;
  } cases[] = {
      {"Syntax", "1 +", "A term is missing, after a sign or within brackets."},
      {"DivisionByZero", "1 / 0", "It divides by 0, which has no value."},
      {"NoNumberText", "\"abc\"", "Its value is not a number."},
      {"Overflow", "10 ^ 400", "Its value is too large to be worked (an overflow)."},
      {"UnknownFunction", "Foo(2)",
       "It uses a name that is no function, or a text where a number is needed."},
      {"RootOfNegative", "Sqr(-4)", "It takes the square root of a negative number, which has no value."},
      {"LogOfZero", "Log(0)", "It takes the logarithm of 0 or of a negative number, which has no value."},
      // A negative number to a power that is not whole was said to be a root or a logarithm, and
      // a number past the range of numbers a syntax error.
      {"FractionalPowerOfNegative", "(-8) ^ (1 / 3)",
       "It raises a negative number to a power that is not whole, which is not worked: an odd root of a "
       "negative number is minus the root of its size, as -(8 ^ (1 / 3))."},
      {"RootOfAPower", "Sqr((-8) ^ 0.5)",
       "A function or a power is given a value it cannot take (the square root of a negative number, the "
       "logarithm of 0 or of a negative number, a negative number to a power that is not whole)."},
      {"NumberTooLarge", "2 * 1E400", "A number in it is too large to be worked (an overflow)."},
      {"MissingTimes", "2x",
       "A sign is missing between two terms: a product is written with *, as 2 * x, not 2x."},
      {"MissingBracket", "(2 + 3", "A closing bracket is missing."},
      // A call with the wrong number of arguments names the function and what it takes; a
      // variable called as a function is named as a value.
      {"TooManyArguments", "Sqr(2, 3)", "Sqr takes 1 value in its brackets, but Sqr(2, 3) gives it 2."},
      {"TooFewArguments", "Mid(\"abc\")",
       "Mid takes 2 or 3 values in its brackets, but Mid(\"abc\") gives it 1."},
      {"NoBrackets", "2 * Sqr", "Sqr takes 1 value in its brackets, but is written without brackets."},
      {"VariableCalled", "x(a + 1)",
       "x is a value, not a function, so x(a + 1) cannot be worked: a product is written with *, as x * (a + "
       "1)."},
      // A value too near 0 for a double came out as 0 (or with digits it does not hold): not written.
      {"UnderflowToZero", "Exp(-800)", kUnderflow},
      {"NumberWrittenTooSmall", "1E-400", kUnderflow},
      {"ProductUnderflow", "1E-200 * 1E-200", kUnderflow},
      {"DigitsLost", "Exp(-740)", kUnderflow},
      // A number written nearer 0 than the engine holds every digit of was written with other
      // digits (1E-320 as 9.99988867182683 × 10⁻³²¹).
      {"NumberWrittenWithDigitsLost", "1E-320", kUnderflow},
      {"NegativeWrittenWithDigitsLost", "-3E-315 * 1", kUnderflow},
      // A comparison with a side held as 0 or with lost digits need not hold: Exp(-800) = 0 was True.
      {"ComparisonOfAnUnderflow", "Exp(-800) = 0", kUnderflow},
      {"ComparisonOfANumberWrittenTooSmall", "1E-400 < 1E-401", kUnderflow},
      // A step that lost digits, made large again by a later one, wrote wrong digits:
      // Exp(-740) * 1E300 was 4.1995579896506 × 10⁻²² for 4.18873988… × 10⁻²².
      {"DigitsLostThenMadeLarge", "Exp(-740) * 1E300", kUnderflow},
      {"QuotientOfLostDigits", "Exp(-745) / Exp(-740)", kUnderflow},
      {"NumberWrittenWithDigitsLostThenMadeLarge", "1E-320 * 1E300", kUnderflow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    evaluate("2 + 3");
    messageBoxes().clear();
    EXPECT_EQ(evaluate(c.expression), "No result");
    ASSERT_EQ(messageBoxes().calls().size(), 1u);
    EXPECT_EQ(messageBoxes().calls()[0].text.toStdString(),
              std::string("Please re-check your entry\n") + c.fault);
    EXPECT_EQ(messageBoxes().calls()[0].title, "Equation evaluation error.");
  }
  // "Rounding" has no number to round; an empty entry after it shows no result either.
  click("Rounding");
  EXPECT_EQ(result(), "No result");
  EXPECT_EQ(evaluate(""), "");
}

// A value near 0 that a double holds with all its digits is written, a step that came out as 0
// (or a number written with lost digits) is no fault where it leaves the result's digits as they
// are, and a comparison of values held with every digit is written.
TEST_F(EquationEditorTest, AValueNearZeroIsWrittenWhileItKeepsItsDigits) {
  show();
  const struct {
    const char* expression;
    const char* shown;
  } cases[] = {{"Exp(-700)", " 9.85967654375977 × 10⁻³⁰⁵"},
               {"Exp(-800) + 1", " 1"},
               {"2 * 0", " 0"},
               {"2.3E-308", " 2.3 × 10⁻³⁰⁸"},
               {"1E-320 + 5", " 5"},
               {"Exp(-740) * 1E300 + 1", " 1"},
               // Whole numbers taken by Mod, CInt and Round keep their halves to even.
               {"Exp(-800) + 2.5 Mod 3", " 2"},
               {"Exp(-800) + CInt(3.5)", " 4"},
               {"Exp(-800) + Round(0.125, 2)", " .12"},
               {"Exp(-700) > 0", "True"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expression);
    messageBoxes().clear();
    EXPECT_EQ(evaluate(c.expression), QString::fromUtf8(c.shown));
    EXPECT_TRUE(messageBoxes().calls().empty());
  }
}

TEST_F(EquationEditorTest, KeypadBuildsTheExpressionWithTheExponentFlag) {
  show();
  keys({1, 58, 46, 5});
  EXPECT_EQ(expression(), "1E-5");
  click("Enter");
  EXPECT_EQ(result(), " 1 × 10⁻⁵");
  keys({46, 2});  // after Enter the sign has its blanks again
  EXPECT_EQ(expression(), "1E-5 - 2");

  keys({53, 1, 58, 5, 45, 2});  // the flag waits for the sign
  EXPECT_EQ(expression(), "1E5+2");

  keys({53, 52});  // "<Delete" on an empty expression
  EXPECT_EQ(expression(), "");
  keys({7, 45, 52});  // removes only the trailing blank
  EXPECT_EQ(expression(), "7 +");
  keys({53, 7, 54, 51, 54, 2, 59, 1});
  EXPECT_EQ(expression(), "7 Mod 2 = 1");
  click("Enter");
  EXPECT_EQ(result(), "True");
}

TEST_F(EquationEditorTest, ReturnInTheExpressionBoxEvaluatesAsEnterDoes) {
  EquationEditor& w = show();
  keys({6, 47, 7});
  EXPECT_EQ(expression(), "6 * 7");
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QCoreApplication::sendEvent(w.EquationTextBox, &press);
  EXPECT_EQ(result(), " 42");
}

// The working read after "Rounding" writes the rounded figure after "≈", and a comparison with
// its truth (the label's 0 is not the comparison's value): they were read "3.14159 = 3.14" and
// "1 = 1 = 0".
TEST_F(EquationEditorTest, RoundingGoesThroughSinglePrecision) {
  EquationEditor& w = show();
  const struct {
    const char* name;
    const char* expression;
    const char* rounded;
    const char* read;
  } cases[] = {{"Pi", "3.14159", " 3.14", "3.14159 ≈ 3.14"},
               {"HalfToEven", "0.125", " .12", "0.125 ≈ .12"},
               {"Comparison", "1 = 1", " 0", "1 = 1 [True]"},
               {"Negative", "-2.71828", "-2.72", "-2.71828 ≈ -2.72"},
               {"Unchanged", "2.5", " 2.5", "2.5 = 2.5"},
               {"BeyondSingle", "1E+300", " 1 × 10³⁰⁰", "1E+300 = 1 × 10³⁰⁰"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    evaluate(c.expression);
    click("Rounding");
    EXPECT_EQ(result(), QString::fromUtf8(c.rounded));
    EXPECT_EQ(zv::WrittenPageLines(w.Picture1), QStringList{QString::fromUtf8(c.read)});
  }
}

TEST_F(EquationEditorTest, SeededRndGivesTheSameValueOnEveryRun) {
  show();
  seedRandom(7);
  const QString first = evaluate("Rnd(1)");
  seedRandom(7);
  EXPECT_EQ(evaluate("Rnd(1)"), first);
  EXPECT_NE(evaluate("Rnd(1)"), first);
  // A result checked for lost digits near 0 is worked again with the same random numbers, and the
  // sequence goes on from where its first working left it.
  seedRandom(7);
  const QString sum = evaluate("Rnd(1) + 0.5");
  const QString next = evaluate("Rnd(1) + 0.5");
  seedRandom(7);
  EXPECT_EQ(evaluate("Rnd(1) + 0.5 + Exp(-800)"), sum);
  EXPECT_EQ(evaluate("Rnd(1) + 0.5"), next);
}

// An expression with a step near 0 is not worked again where it shows a dialog: the box came
// up three times.
TEST_F(EquationEditorTest, ADialogInAnExpressionNearZeroIsShownOnce) {
  show();
  messageBoxes().clear();
  EXPECT_EQ(evaluate("MsgBox(\"Hello\") + Exp(-800)"), " 1");
  ASSERT_EQ(messageBoxes().calls().size(), 1u);
  EXPECT_EQ(messageBoxes().calls()[0].text, "Hello");
}

TEST_F(EquationEditorTest, TheTopicsEquationEditorButtonOpensIt) {
  zv::InstallEquationEditor();
  zv::ShowEquationEditor();
  auto* w = zv::WindowRegistry::instance().find<EquationEditor>();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isShown());
  EXPECT_EQ(result(), "");
  // The input window's hooks stay installed beside it.
  EXPECT_TRUE(typeInto("SelectButton(4)", "2"));
}

TEST_F(EquationEditorTest, KeepsItsSize) {
  EXPECT_TRUE(zv::test::SizeKept(show(), zv::EquationEditor::FixedWidth, zv::EquationEditor::FixedHeight));
}

// A value typed past what a value holds is held at the end of the single range, and the learner
// is told, as a topic's box tells it: 9.99999999999999 × 10⁴⁴ was worked as 3.402823 × 10³⁸
// without a word. A value within it is taken without one.
TEST_F(EquationEditorTest, AValuePastTheSingleRangeIsToldHeld) {
  show();
  setText("EquationTextBox", "a * 2");
  messageBoxes().clear();
  typeInto("SelectButton(0)", "-999999999999999" + QString(30, QLatin1Char('0')));
  ASSERT_EQ(messageBoxes().calls().size(), 1u);
  EXPECT_EQ(messageBoxes().calls()[0].text,
            "Your input value is out of range and has been restricted to (-3.402823 × 10³⁸)");
  EXPECT_EQ(controlText("InputLabel(0)"), "(-3.402823 × 10³⁸)");
  EXPECT_EQ(result(), "-6.805646 × 10³⁸");
  messageBoxes().clear();
  typeInto("SelectButton(0)", "340282300000000000000000000000000000000");
  EXPECT_TRUE(messageBoxes().calls().empty());
  EXPECT_EQ(result(), " 6.805646 × 10³⁸");
}

TEST_F(EquationEditorTest, AValueButtonLeavesTheCalculationsWindowAsItIs) {
  show();
  zv::Form<zv::CalcForm>().showWindow();
  click("SelectButton(0)");
  EXPECT_TRUE(zv::Form<zv::CalcForm>().isShown());
}

}  // namespace
