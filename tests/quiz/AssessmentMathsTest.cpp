// The quiz window driven as the learner drives it: a question node clicked in the contents tree,
// an answer clicked, "New Values." pressed; the pages read back from the pictures' draw logs.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "framework/DrawState.h"
#include "framework/PageAccessible.h"
#include "framework/PageReading.h"
#include "framework/SharedState.h"
#include "framework/ToolbarState.h"
#include "platform/ColourNumber.h"
#include "platform/Picture.h"
#include "quiz/AssessmentMaths.h"
#include "quiz/QuestionCycle.h"
#include "quiz/QuizOperands.h"
#include "support/PostedEvents.h"
#include "support/WindowTestSupport.h"
#include "topics/TopicTestSupport.h"

namespace {

using zv::AssessmentMaths;
using zv::test::InOrder;

class AssessmentMathsTest : public zv::test::WindowTest<AssessmentMaths, zv::test::TopicWorldTest> {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    seedRandom(3);
  }
  void TearDown() override {
    zv::quiz::ChooseOperands({});
    WindowTest::TearDown();
  }

  // The learner clicks contents node n (255 + question type).
  static AssessmentMaths* clickNode(int n) {
    zv::MathsTreeIndex& index = zv::Form<zv::MathsTreeIndex>();
    index.TreeView1_NodeClick(index.Node(n));
    return zv::WindowRegistry::instance().find<AssessmentMaths>();
  }
  static QString button(int k) { return QStringLiteral("SSOption1(%1)").arg(k); }
  // The answer button holding grade g.
  static int buttonGraded(const AssessmentMaths& quiz, int16_t g) {
    for (int k = 0; k < 4; ++k)
      if (quiz.AnswerGrade[static_cast<std::size_t>(k)] == g) return k;
    ADD_FAILURE() << "no button graded " << g;
    return 0;
  }
  static QStringList pageTexts(const AssessmentMaths& quiz) { return quiz.Picture1->picture().texts(); }
  static QStringList calcTexts(const AssessmentMaths& quiz) { return quiz.Calcbox->picture().texts(); }
  static QStringList captions(const AssessmentMaths& quiz) {
    QStringList texts;
    for (QRadioButton* option : quiz.SSOption1) texts << option->text();
    return texts;
  }
};

TEST_F(AssessmentMathsTest, AQuestionNodeShowsItsQuestionAndFourAnswers) {
  AssessmentMaths* quiz = clickNode(255);
  ASSERT_NE(quiz, nullptr);
  EXPECT_TRUE(zv::CurrentForm.is(quiz));
  EXPECT_EQ(quiz->caption(), "Self Assessment Questions :   Lowest Common Multiple.");
  EXPECT_EQ(quiz->QuestionTitle, ":   Lowest Common Multiple.");
  EXPECT_EQ(quiz->SSFrame1->title(), "Select 'LCM'");
  EXPECT_EQ(quiz->SSFrame3->title(), "Question.");
  EXPECT_TRUE(quiz->Label1->text().startsWith("Find the lowest common number into which both "));
  const QStringList answers = captions(*quiz);
  EXPECT_EQ(std::set<QString>(answers.begin(), answers.end()).size(), 4u);
  for (const QString& a : answers) {
    bool whole = false;
    a.toInt(&whole);
    EXPECT_TRUE(whole) << a.toStdString();
  }
  EXPECT_EQ(std::set<int16_t>(quiz->AnswerGrade.begin(), quiz->AnswerGrade.end()),
            (std::set<int16_t>{0, 1, 2, 3}));
  // Nothing is marked and the worked solution stays hidden until an answer is chosen.
  EXPECT_EQ(quiz->Label2->text(), "");
  EXPECT_FALSE(quiz->SSFrame2->isEnabled());
  EXPECT_TRUE(quiz->Picture2->pixmap().isNull());
  for (QRadioButton* option : quiz->SSOption1) EXPECT_FALSE(option->isChecked());
  EXPECT_TRUE(InOrder(calcTexts(*quiz), {"Check.", "Check.", zv::quiz::RoundingNote}));
  EXPECT_TRUE(zv::test::NoNumberFaults(pageTexts(*quiz) + calcTexts(*quiz)));
}

// The "Calculations." heading stands over the hidden solution before an answer is chosen, its
// frame off: it was drawn in the off state's grey, at 1.62:1 against the window.
TEST_F(AssessmentMathsTest, TheCalculationsHeadingReadsWhileItsFrameIsOff) {
  AssessmentMaths* quiz = clickNode(255);
  ASSERT_NE(quiz, nullptr);
  ASSERT_FALSE(quiz->SSFrame2->isEnabled());
  const QPalette& palette = quiz->SSFrame2->palette();
  EXPECT_GE(zv::ContrastRatio(palette.color(QPalette::Disabled, QPalette::WindowText),
                              palette.color(QPalette::Disabled, QPalette::Window)),
            zv::ReadableContrast);
}

TEST_F(AssessmentMathsTest, AClickedAnswerShowsItsGradeAndTheWorkedSolution) {
  AssessmentMaths* quiz = clickNode(255);
  ASSERT_NE(quiz, nullptr);
  ASSERT_TRUE(click(button(buttonGraded(*quiz, 1))));
  EXPECT_EQ(controlText("Label2"), "Close.");
  EXPECT_TRUE(quiz->SSFrame2->isEnabled());
  EXPECT_FALSE(quiz->Picture2->pixmap().isNull());
  // Another answer: its own grade; the worked solution stays.
  const struct {
    int16_t grade;
    const char* word;
  } grades[] = {{0, "Correct."}, {2, "Not Quite."}, {3, "Wrong."}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.word);
    ASSERT_TRUE(click(button(buttonGraded(*quiz, g.grade))));
    EXPECT_EQ(controlText("Label2"), g.word);
    EXPECT_FALSE(quiz->Picture2->pixmap().isNull());
  }
}

// An answer chosen through assistive technology (its toggle action checks the button without a
// click) is graded as a click is, and the worked solution it opens is read.
TEST_F(AssessmentMathsTest, AnAnswerChosenThroughAssistiveTechnologyIsGraded) {
  AssessmentMaths* quiz = clickNode(255);
  ASSERT_NE(quiz, nullptr);
  QAccessibleInterface* option =
      QAccessible::queryAccessibleInterface(&quiz->SSOption1(buttonGraded(*quiz, 2)));
  ASSERT_NE(option, nullptr);
  ASSERT_NE(option->actionInterface(), nullptr);
  option->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_TRUE(option->state().checked);
  EXPECT_EQ(controlText("Label2"), "Not Quite.");
  EXPECT_TRUE(quiz->SSFrame2->isEnabled());
  EXPECT_FALSE(zv::SpokenPageLines(quiz->Picture2).isEmpty());
}

// A screen reader reads the worked solution once it shows, line by line as spoken, and nothing
// while it is hidden.
TEST_F(AssessmentMathsTest, AScreenReaderReadsTheWorkedSolutionWhileItShows) {
  AssessmentMaths* quiz = clickNode(255);
  ASSERT_NE(quiz, nullptr);
  EXPECT_TRUE(zv::SpokenPageLines(quiz->Picture2).isEmpty());
  ASSERT_TRUE(click(button(buttonGraded(*quiz, 1))));
  QStringList spoken;
  for (const QString& line : zv::PageLines(quiz->Calcbox->picture())) spoken << zv::SpokenMaths(line);
  EXPECT_EQ(zv::SpokenPageLines(quiz->Picture2), spoken);
  // Its checks read as spoken sums ("Check. 28 over 14 = 2").
  ASSERT_GE(spoken.size(), 2);
  for (int i = 0; i < 2; ++i)
    EXPECT_TRUE(spoken[i].startsWith("Check. ") && spoken[i].contains(" over ")) << spoken[i].toStdString();
  ASSERT_TRUE(click("NewVals"));
  EXPECT_TRUE(zv::SpokenPageLines(quiz->Picture2).isEmpty());
}

// Every name the window gives assistive technology, walking its whole tree.
void CollectAccessibleNames(QAccessibleInterface* node, QStringList& names, int depth = 0) {
  if (node == nullptr || depth > 40) return;
  names << node->text(QAccessible::Name);
  for (int i = 0; i < node->childCount(); ++i) CollectAccessibleNames(node->child(i), names, depth + 1);
}

// Before an answer is chosen no line of the worked solution is in the window's accessible tree
// (its drawing is kept in a hidden page): a screen reader cannot read the answer first.
TEST_F(AssessmentMathsTest, TheWorkedSolutionIsNotReadBeforeAnAnswer) {
  zv::quiz::ChooseOperands({1085.27, 3.53, 3});
  AssessmentMaths* quiz = clickNode(268);  // compound interest
  ASSERT_NE(quiz, nullptr);
  const QStringList solution = zv::PageLines(quiz->Calcbox->picture());
  ASSERT_FALSE(solution.isEmpty());
  const auto readable = [&] {
    QStringList names;
    CollectAccessibleNames(QAccessible::queryAccessibleInterface(quiz), names);
    return names;
  };
  const QString answerLine = zv::SpokenMaths(solution.last());
  EXPECT_FALSE(readable().contains(answerLine)) << answerLine.toStdString();
  ASSERT_TRUE(click(button(buttonGraded(*quiz, 3))));
  EXPECT_TRUE(readable().contains(answerLine)) << answerLine.toStdString();
}

// Compound interest's working reads with its bracket: the power is of (1 + rate/100), in the
// formula and in the worked solution.
TEST_F(AssessmentMathsTest, CompoundInterestReadsWithItsBracket) {
  zv::quiz::ChooseOperands({1085.27, 3.53, 3});
  AssessmentMaths* quiz = clickNode(268);
  ASSERT_NE(quiz, nullptr);
  const QStringList page = zv::PageLines(quiz->Picture1->picture());
  EXPECT_TRUE(page.filter(QStringLiteral("(1 + interest/100)")).size() == 1) << page.join('|').toStdString();
  const QStringList calc = zv::PageLines(quiz->Calcbox->picture());
  EXPECT_TRUE(calc.filter(QStringLiteral("1085.27 \u00D7 (1 + 3.53/100)\u00B3")).size() == 1)
      << calc.join('|').toStdString();
}

TEST_F(AssessmentMathsTest, NewValuesClearsTheMarkAndBuildsANewQuestion) {
  AssessmentMaths* quiz = clickNode(255);
  ASSERT_NE(quiz, nullptr);
  const QString firstQuestion = quiz->Label1->text();
  ASSERT_TRUE(click(button(buttonGraded(*quiz, 0))));
  ASSERT_TRUE(click("NewVals"));
  EXPECT_EQ(quiz->Label2->text(), "");
  EXPECT_FALSE(quiz->SSFrame2->isEnabled());
  EXPECT_TRUE(quiz->Picture2->pixmap().isNull());
  for (QRadioButton* option : quiz->SSOption1) EXPECT_FALSE(option->isChecked());
  EXPECT_NE(quiz->Label1->text(), firstQuestion);
  EXPECT_EQ(quiz->caption(), "Self Assessment Questions :   Lowest Common Multiple.");
  EXPECT_EQ(quiz->RandomValues, zv::FlagFalse);
}

TEST_F(AssessmentMathsTest, ChosenOperandsGiveTheWorkedExamples) {
  const struct {
    int node;
    std::vector<double> operands;
    QString answer;
    QString calcLine;
  } cases[] = {{257, {25, 35}, "43.01cm", "1850 = 1225 + 625"},
               {259, {140, 22.5}, "1.29m", "Cos (22.50\u00B0) × 140 ≈ 129.34cm"},
               {262, {25, 20}, "5654.87cm²", "Total surface = 2π × 20 × 25 + 2π × 20²"},
               {269, {500, 5, 8, 4}, "117.65", "Quantity = 147.06 + 235.29 + 117.65 = 500"},
               {276, {5, 5, 5, 5, 5, 5, 5, 5}, "2.5 × 10¹¹", "= 2.5 × 10¹¹"},
               // "68.46cm over a distance of 1.17m": worked from 117cm, not 117.03cm (0.58).
               {280, {117.03, 68.46}, "0.59", "117cm"},
               {283, {4, 4, 4, 4, 4, 4, 6, 6, 6, 6, 6, 6}, "1.00", "= 1.00"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.node);
    zv::quiz::ChooseOperands(c.operands);
    AssessmentMaths* quiz = clickNode(c.node);
    ASSERT_NE(quiz, nullptr);
    EXPECT_TRUE(captions(*quiz).contains(c.answer));
    EXPECT_EQ(quiz->SSOption1(buttonGraded(*quiz, 0)).text(), c.answer);
    EXPECT_TRUE(calcTexts(*quiz).contains(c.calcLine));
  }
}

// Standard form's working writes its result once, as the answer choice writes it: where the
// mantissas' product already lies from 1 to 10 it wrote "= 9 × 10¹²" and then "= 9.0 × 10¹²".
TEST_F(AssessmentMathsTest, StandardFormWorkingWritesItsResultOnce) {
  const struct {
    const char* name;
    std::vector<double> operands;
    QString answer;
    int results;  // the working's lines that start with "="
  } cases[] = {{"AlreadyInStandardForm", {3, 4, 3, 4, 2, 2, 2, 6}, "9.0 \u00D7 10\u00B9\u00B2", 2},
               {"One", {2, 4, 2, 4, 7, 2, 2, 6}, "1.0 \u00D7 10\u00B9\u00B2", 2},
               {"PastTen", {5, 5, 5, 5, 5, 5, 5, 5}, "2.5 \u00D7 10\u00B9\u00B9", 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    zv::quiz::ChooseOperands(c.operands);
    AssessmentMaths* quiz = clickNode(276);
    ASSERT_NE(quiz, nullptr);
    EXPECT_EQ(quiz->SSOption1(buttonGraded(*quiz, 0)).text(), c.answer);
    const QStringList results = zv::PageLines(quiz->Calcbox->picture()).filter(QRegularExpression("^= "));
    EXPECT_EQ(results.size(), c.results) << results.join(" | ").toStdString();
    ASSERT_FALSE(results.isEmpty());
    EXPECT_EQ(results.last(), "= " + c.answer);
  }
}

// Formulas are read as a teacher speaks them: the three shares one after another (they ran on as
// one line), the triangle's side labels together before the sine's formulas (its "adjacent"
// was read between them), and a figure's label never on the line of a formula or value beside it
// (the disc's "270°" ran on after the radians' formula, the sphere's "Radius." after its radius,
// the slope's letters around the gradient's formula), the sine curve's degrees from 0 to 360
// (its higher 270° and 360° were read first), and the standard form's numbers each on its own
// before their fraction read whole (two side by side ran on as "n1 = 6 × 10⁶ n2 = 3 × 10⁶", and
// the fraction's lines were read apart, without their division).
TEST_F(AssessmentMathsTest, FormulasAreReadEachOnItsOwn) {
  const struct {
    int node;
    std::vector<double> operands;
    QStringList lines;  // read one after another
  } cases[] = {
      {269,
       {500, 5, 8, 4},
       {"A = Quantity/(Total parts) \u00D7 A", "B = Quantity/(Total parts) \u00D7 B",
        "C = Quantity/(Total parts) \u00D7 C"}},
      {258, {25, 50}, {"opposite", "adjacent", "hypotenuse", "\u00F8", "Sin \u00F8 = opposite/hypotenuse"}},
      {282, {98.53}, {"Radians  = (Degrees \u00D7 \u03C0)/180"}},
      {263, {27.37}, {"Sphere radius = 13.685cm"}},
      {280, {116, 36.59}, {"A \u00F8 B", "Gradient = (distance BC)/(distance AB)"}},
      {281, {28.91, 32.93}, {"0\u00B0 90\u00B0 180\u00B0 270\u00B0 360\u00B0"}},
      {276,
       {6, 6, 3, 6, 5, 6, 6, 7},
       {"n1 = 6 \u00D7 10\u2076", "n2 = 3 \u00D7 10\u2076", "n3 = 5 \u00D7 10\u2076",
        "n4 = 6 \u00D7 10\u2077",
        "((6 \u00D7 10\u2076) \u00D7 (3 \u00D7 10\u2076))/((5 \u00D7 10\u2076) \u00F7 (6 \u00D7 "
        "10\u2077))"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.node);
    zv::quiz::ChooseOperands(c.operands);
    AssessmentMaths* quiz = clickNode(c.node);
    ASSERT_NE(quiz, nullptr);
    const QStringList lines = zv::PageLines(quiz->Picture1->picture());
    const qsizetype from = lines.indexOf(c.lines.first());
    ASSERT_GE(from, 0) << lines.join(" | ").toStdString();
    EXPECT_EQ(lines.mid(from, c.lines.size()).join(" | ").toStdString(), c.lines.join(" | ").toStdString());
  }
}

// The standard deviation's steps are read with their sum's sign and the mean's bar, which the page
// draws as strokes: they read "2. (. A)/N = A Mean." and "3. A - A Deviations.", a "Σ" apart.
TEST_F(AssessmentMathsTest, TheDeviationStepsAreReadWithTheSumAndTheMeanTheyDraw) {
  AssessmentMaths* quiz = clickNode(283);
  ASSERT_NE(quiz, nullptr);
  const QStringList lines = zv::PageLines(quiz->Picture1->picture());
  const QStringList steps = {"1. \u03A3A Sum values.",
                             "2. (\u03A3A)/N = \u0100 Mean.",
                             "3. A - \u0100 Deviations.",
                             "4. (A - \u0100)\u00B2 Squared.",
                             "5. \u03A3(A - \u0100)\u00B2 Total.",
                             "6. (\u03A3(A - \u0100)\u00B2)/N Variance.",
                             "7. \u221A((\u03A3(A - \u0100)\u00B2)/N) Standard Deviation."};
  const qsizetype from = lines.indexOf(steps.first());
  ASSERT_GE(from, 0) << lines.join(" | ").toStdString();
  EXPECT_EQ(lines.mid(from, steps.size()).join(" | ").toStdString(), steps.join(" | ").toStdString());
  EXPECT_FALSE(lines.contains("\u03A3"));
}

// The standard deviation's steps: each mean's bar stands over the last "A" of its text, where the
// picture drew that letter.
TEST_F(AssessmentMathsTest, EachMeanBarStandsOverItsLetter) {
  AssessmentMaths* quiz = clickNode(283);
  ASSERT_NE(quiz, nullptr);
  zv::Picture& page = quiz->Picture1->picture();
  const std::vector<zv::DrawCall> lines = page.calls(zv::DrawKind::Line);
  const QString squared = QStringLiteral(" \u00B2");
  const QStringList barred = {"=  A", "A - A", "(A - A)" + squared, ".  (A - A)" + squared};
  int checked = 0;
  for (const zv::DrawCall& text : page.calls(zv::DrawKind::Text)) {
    if (!barred.contains(text.text)) continue;
    ++checked;
    SCOPED_TRACE(text.text.toStdString() + " at " + std::to_string(text.y));
    page.setFontName(text.fontName);
    page.setFontSize(text.fontSize);
    page.setFontBold(text.bold);
    const double left = text.x + page.textWidth(text.text.left(text.text.lastIndexOf(QLatin1Char('A'))));
    const double right = left + page.textWidth(QStringLiteral("A"));
    const auto over = std::count_if(lines.begin(), lines.end(), [&](const zv::DrawCall& line) {
      return line.y == line.y2 && std::min(line.x, line.x2) >= left && std::max(line.x, line.x2) <= right &&
             std::abs(line.y - text.y) <= 3;
    });
    EXPECT_EQ(over, 1) << "the letter spans " << left << " to " << right;
  }
  EXPECT_EQ(checked, 6);
}

TEST_F(AssessmentMathsTest, ATypeOutsideTheQuizShowsAnEmptyQuestionThatGradesNothing) {
  AssessmentMaths* quiz = clickNode(255);
  ASSERT_NE(quiz, nullptr);
  // A type outside 0 to 28, which no node gives.
  zv::SubTopic[AssessmentMaths::Slot] = 29;
  quiz->Proc_1();
  EXPECT_EQ(quiz->caption(), "Self Assessment Questions ");
  EXPECT_TRUE(pageTexts(*quiz).isEmpty());
  EXPECT_EQ(calcTexts(*quiz), QStringList{zv::quiz::RoundingNote});
  EXPECT_EQ(captions(*quiz), (QStringList{"", "", "", ""}));
  ASSERT_TRUE(click(button(0)));
  EXPECT_EQ(quiz->Label2->text(), "");
}

TEST_F(AssessmentMathsTest, EveryButtonShowingAnAnswerOfZeroIsCorrect) {
  zv::quiz::ChooseOperands({12, 4, 5});
  AssessmentMaths* quiz = clickNode(278);  // type 23: 2a + 4b - 8c = 0
  ASSERT_NE(quiz, nullptr);
  EXPECT_EQ(captions(*quiz), (QStringList{"0", "0", "0", "0"}));
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    ASSERT_TRUE(click(button(k)));
    EXPECT_EQ(controlText("Label2"), "Correct.");
  }
}

TEST_F(AssessmentMathsTest, TheHeaderOfTheQuizGroupOpensNothing) {
  EXPECT_EQ(clickNode(254), nullptr);
  EXPECT_EQ(zv::CurrentForm.peek(), nullptr);
}

TEST_F(AssessmentMathsTest, TheQuestionIsDrawnAtZoomZeroAndTheZoomGivenBack) {
  zv::Zoom = 2;
  AssessmentMaths* quiz = clickNode(256);
  ASSERT_NE(quiz, nullptr);
  EXPECT_EQ(zv::Zoom, 2.0f);
  const std::vector<zv::DrawCall> texts = quiz->Picture1->picture().calls(zv::DrawKind::Text);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front().fontSize, 11);  // "Number ....", size 10 at zoom 0
}

TEST_F(AssessmentMathsTest, TheToolbarIsUnavailableWhileTheQuizIsActive) {
  for (const zv::CommandId command : zv::MainToolbarCommands) zv::SetCommandAvailable(command, true);
  AssessmentMaths* quiz = clickNode(255);
  ASSERT_NE(quiz, nullptr);
  quiz->Form_Activate();
  for (const zv::CommandId command : zv::MainToolbarCommands) EXPECT_FALSE(zv::CommandAvailable(command));
  EXPECT_TRUE(zv::CurrentForm.is(quiz));
}

TEST_F(AssessmentMathsTest, TheSameSeedShowsTheSameQuestion) {
  const QString first = clickNode(258)->Label1->text();
  const QStringList firstAnswers = captions(*zv::WindowRegistry::instance().find<AssessmentMaths>());
  zv::WindowRegistry::instance().unloadAll();
  zv::test::RunPostedEvents();
  zv::SubTopic[AssessmentMaths::Slot] = 0;  // as at start-up: the window's load builds type 0 first
  seedRandom(3);
  AssessmentMaths* again = clickNode(258);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->Label1->text(), first);
  EXPECT_EQ(captions(*again), firstAnswers);
}

// The worked solution shown once an answer is picked holds every figure it draws: no text of it
// runs past the box that shows it, whatever the type and its numbers.
TEST_F(AssessmentMathsTest, TheWorkedSolutionLiesWithinItsBox) {
  for (int type = 0; type <= 28; ++type) {
    for (uint64_t seed = 1; seed <= 12; ++seed) {
      SCOPED_TRACE("type " + std::to_string(type) + ", seed " + std::to_string(seed));
      seedRandom(seed);
      AssessmentMaths* quiz = clickNode(255 + type);
      ASSERT_NE(quiz, nullptr);
      ASSERT_TRUE(click(button(0)));
      const QPixmap shown = quiz->Picture2->pixmap();
      ASSERT_FALSE(shown.isNull());
      const double width = std::min(quiz->Picture2->width(), shown.width());
      const double height = std::min(quiz->Picture2->height(), shown.height());
      for (const zv::DrawCall& t : quiz->Calcbox->picture().calls(zv::DrawKind::Text)) {
        EXPECT_GE(t.px, 0) << t.text.toStdString();
        EXPECT_LE(t.px2, width) << t.text.toStdString();
        EXPECT_LE(t.py2, height) << t.text.toStdString();
      }
    }
  }
}

TEST_F(AssessmentMathsTest, ControlsAreNamedAndPlacedAsTheWindowLaysThemOut) {
  AssessmentMaths* quiz = clickNode(255);
  ASSERT_NE(quiz, nullptr);
  EXPECT_EQ(controlText("NewVals"), "New Values.");
  EXPECT_EQ(quiz->Picture1->geometry(), QRect(8, 8, 385, 273));
  EXPECT_EQ(quiz->Calcbox->picture().pixelSize(), QSize(337, 273));
  EXPECT_EQ(quiz->Calcbox->scaleWidth(), 337);
  EXPECT_FALSE(quiz->Calcbox->isVisible());
  EXPECT_EQ(quiz->SSOption1(1).geometry(), QRect(7, 49, 153, 17));
}

}  // namespace
