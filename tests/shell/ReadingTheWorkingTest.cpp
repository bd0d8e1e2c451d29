// What a learner who cannot see the page, or who pastes it elsewhere, gets of the working: the
// copied text of a page, the page's text for a screen reader and its update after new values, and
// a name for every control of the main window.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "MainWindowFixture.h"
#include "framework/PageAccessible.h"
#include "framework/PageReading.h"
#include "framework/PictureBox.h"
#include "framework/SharedState.h"
#include "framework/TopicWindow.h"
#include "framework/WindowRegistration.h"
#include "platform/ChartControl.h"
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "platform/WindowRegistry.h"
#include "shell/MDIForm1.h"
#include "shell/MathsTreeIndex.h"
#include "support/PostedEvents.h"

namespace {

using zv::Form;
using zv::TopicWindow;
using zv::test::InOrder;

constexpr int SubtractionNode = 4, SquareRootsNode = 38, CubeRootsNode = 40, AppreciationNode = 72,
              DepreciationNode = 73, ProperFractionsNode = 79, AdditionOfFractionsNode = 81,
              PowersOfANumberNode = 171, FractionalIndicesNode = 172, RemovingBrackets1Node = 177,
              HorizontalGraphNode = 192, StraightLineGraphNode = 195, CorrelationNode = 234,
              MovingAverageNode = 235;

// The accessibility events sent while a test listens.
std::vector<std::pair<QObject*, QAccessible::Event>>& heard() {
  static std::vector<std::pair<QObject*, QAccessible::Event>> events;
  return events;
}

class ReadingTheWorkingTest : public zvtest::StartedMainWindowTest {
 protected:
  void SetUp() override {
    StartedMainWindowTest::SetUp();
    heard().clear();
    zv::WatchPageEvents(
        [](QAccessibleEvent* event) { heard().emplace_back(event->object(), event->type()); });
  }
  void TearDown() override {
    zv::WatchPageEvents({});
    StartedMainWindowTest::TearDown();
  }

  // The learner picks contents node `node` and types the values, one a value button.
  TopicWindow& open(int node, const QStringList& values) {
    zv::MathsTreeIndex& index = Form<zv::MathsTreeIndex>();
    index.TreeView1_NodeClick(index.Node(node));
    auto* window = dynamic_cast<TopicWindow*>(zv::CurrentForm.get());
    EXPECT_NE(window, nullptr);
    for (int i = 0; i < values.size(); ++i) zv::test::TypeValue(*window, static_cast<int16_t>(i), values[i]);
    return *window;
  }

  // The lines Copy puts beside the page's image.
  QStringList copied() {
    main_->carryOut(zv::CommandId::CopyPage);
    return zv::ClipboardText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }
};

TEST_F(ReadingTheWorkingTest, CopiedTextIsReadableMathematics) {
  struct Case {
    const char* name;
    int node;
    QStringList values;
    QStringList lines;   // whole lines, in this order
    QStringList absent;  // lines a page set in pieces gave before
  };
  const Case cases[] = {
      {"fractions",
       ProperFractionsNode,
       {"2.75"},
       {"Decimal Number = 2.75", "Expressed as an Improper Fraction 275/100",
        "As a simplified Improper Fraction 11/4"},
       {"275", "100", "11", "4"}},
      {"square roots",
       SquareRootsNode,
       {"27"},
       {"Number ...  27", "Square root = \u221A27", "5.196 ≈ \u221A27", "N = \u221An when N\u00B2 = n"},
       {"5.196 = 27", "27"}},
      {"subtraction", SubtractionNode, {"2700", "132"}, {"2700", "- 132", "2568"}, {"27 6 0 9 10 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(c.node, c.values);
    const QStringList lines = copied();
    EXPECT_TRUE(InOrder(lines, c.lines)) << lines.join(QLatin1Char('|')).toStdString();
    for (const QString& line : c.lines) EXPECT_TRUE(lines.contains(line)) << line.toStdString();
    for (const QString& line : c.absent) EXPECT_FALSE(lines.contains(line)) << line.toStdString();
    EXPECT_EQ(lines.count(QStringLiteral("\u00A9 Zalvetta")), 1)
        << lines.join(QLatin1Char('|')).toStdString();
  }
}

// Working a page sets beside a figure, or in texts of its own, is read and copied as the page
// means it: a stacked fraction as one ("2 over 5", "2/5"), a raised index with its base ("7 to the
// power 4", "7\u2074"), an index set past a bracket drawn as two arcs with the bracket (read, and
// copied from the Calculations window, on the line of working it belongs to), never as the digits
// side by side or the index on a line of its own.
TEST_F(ReadingTheWorkingTest, FractionsAndPowersSetInTextsOfTheirOwnReadAsOne) {
  struct Case {
    const char* name;
    int node;
    QStringList values;
    bool calculation;  // on the calculation page
    const char* spoken;
    const char* copied;
    QStringList absent;  // copied lines the digits side by side gave
  };
  const Case cases[] = {
      {"fractions beside the pies",
       AdditionOfFractionsNode,
       {},
       false,
       "2 over 5 + 1 over 8 = 21 over 40",
       "2/5 + 1/8 = 21/40",
       {"2 + 1 = 21", "5 8 40"}},
      {"a raised index",
       PowersOfANumberNode,
       {"7", "4"},
       false,
       "n = 7 to the power 4",
       "n = 7\u2074",
       {"n = 74"}},
      {"a cube past a bracket",
       AppreciationNode,
       {"1000", "5", "3"},
       true,
       "Value after n years = 1000 times ((100 + 5) over 100) cubed \u2248 \u00A31157.63",
       "Value after n years = 1000 \u00D7 ((100 + 5)/100)\u00B3 \u2248 \u00A31157.63",
       {"3"}},
      // A root's index, set over the root sign's tick, belongs to the root: it was read "square
      // root of 64" beside a lone "3", and "=³ √(4 × 4 × 4)" as "cubed square root of".
      {"a cube root", CubeRootsNode, {"64"}, false, "= cube root of 64", "= \u221B64", {"3", "= \u221A64"}},
      {"a cube root of a product",
       CubeRootsNode,
       {},
       false,
       "= cube root of (4 times 4 times 4)",
       "= \u221B(4 \u00D7 4 \u00D7 4)",
       {"=\u00B3 \u221A(4 \u00D7 4 \u00D7 4)"}},
      {"a fourth root",
       FractionalIndicesNode,
       {"7", "4"},
       false,
       "= fourth root of 7",
       "= \u221C7",
       {"4", "= \u221A7"}},
      {"a fifth root and its fractional index",
       FractionalIndicesNode,
       {"7", "5"},
       false,
       "N = 7 to the power (1 over 5)",
       "N = 7^(1/5)",
       {"1/5", "5"}},
      // "Cube root. N = √N": its fractional index and its root's index were lost.
      {"the cube root rule",
       FractionalIndicesNode,
       {},
       false,
       "Cube root. N to the power (1 over 3) = cube root of N",
       "Cube root. N^(1/3) = \u221BN",
       {"1/3 3"}},
      {"a power past a bracket",
       DepreciationNode,
       {"1000", "5", "7"},
       true,
       "Value after n years = 1000 times ((100 - 5) over 100) to the power 7 \u2248 \u00A3698.34",
       "Value after n years = 1000 \u00D7 ((100 - 5)/100)\u2077 \u2248 \u00A3698.34",
       {"7"}},
  };
  // A page sets its texts with blanks of its own: lines are compared without them.
  const auto holds = [](const QStringList& lines, const char* line) {
    const auto blankless = [](QString text) { return text.remove(QLatin1Char(' ')); };
    return std::any_of(lines.begin(), lines.end(),
                       [&](const QString& l) { return blankless(l) == blankless(QString::fromUtf8(line)); });
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TopicWindow& window = open(c.node, c.values);
    const QStringList spoken = zv::SpokenPageLines(c.calculation ? window.Calcbox : window.Picture1);
    EXPECT_TRUE(holds(spoken, c.spoken)) << spoken.join('|').toStdString();
    if (c.calculation)
      main_->carryOut(zv::CommandId::Calculations);  // the Calculations window, whose page Copy copies
    const QStringList lines = copied();
    EXPECT_TRUE(holds(lines, c.copied)) << lines.join('|').toStdString();
    for (const QString& line : c.absent) EXPECT_FALSE(lines.contains(line)) << line.toStdString();
  }
}

// A chart page is read, and copied, as what it shows: its title, the ranges of its axes, the
// points a learner reads off it (where it meets each axis, its lowest and highest) and the
// equation with its values.
TEST_F(ReadingTheWorkingTest, AChartPageReadsItsRangesKeyPointsAndEquation) {
  TopicWindow& window = open(StraightLineGraphNode, {});
  ASSERT_FALSE(window.MSChart1->isHidden());
  QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(window.MSChart1);
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->role(), QAccessible::Document);
  EXPECT_EQ(chart->text(QAccessible::Name), "Chart");
  ASSERT_NE(chart->textInterface(), nullptr);
  EXPECT_GT(chart->textInterface()->characterCount(), 0);
  const QStringList spoken = zv::SpokenPageLines(window.MSChart1);
  const QStringList shown = {"Equation 4. y = mx + c",
                             "x from -100 to 100",
                             "y from -49 to 41",
                             "at x = 0, y = -4",
                             "y = 0 at x \u2248 8.89",
                             "lowest y = -49 at x = -100",
                             "highest y = 41 at x = 100",
                             "m = 0.45",
                             "c = (-4)"};
  EXPECT_TRUE(InOrder(spoken, shown)) << spoken.join('|').toStdString();
  EXPECT_TRUE(spoken.contains("y = (0.45 times x) + (-4)")) << spoken.join('|').toStdString();
  const QStringList lines = copied();
  EXPECT_TRUE(InOrder(lines, shown)) << lines.join('|').toStdString();
  EXPECT_TRUE(lines.contains("y = (0.45 \u00D7 x) + (-4)")) << lines.join('|').toStdString();
}

// Each column of the subtraction stays whole: the example column is not read into the working.
TEST_F(ReadingTheWorkingTest, TheSubtractionsColumnsAreEachWhole) {
  open(SubtractionNode, {"2700", "132"});
  const QStringList lines = copied();
  const auto at = [&](const char* text) { return lines.indexOf(QString::fromUtf8(text)); };
  ASSERT_GE(at("2700"), 0);
  ASSERT_GE(at("Examples."), 0);
  EXPECT_EQ(at("- 132"), at("2700") + 1);
  EXPECT_EQ(at("2568"), at("- 132") + 1);
  EXPECT_EQ(at("a = 2256 : b = 39"), at("Examples.") + 1);
  EXPECT_EQ(at("Equation Editor."), at("a = 9999999 : b = 1") + 1);
  EXPECT_EQ(at("a - b"), at("Equation Editor.") + 1);
}

// A line is read whole, left to right, and columns side by side one after the other: an axis's
// labels however near another text one of them stands, a paragraph beside a list of rules, working
// beside a column of examples (whether that column starts as high, or higher, than the working),
// each read whole, as Copy Page writes them with its notice on the page.
TEST_F(ReadingTheWorkingTest, ALineIsReadWholeAndColumnsOneAfterTheOther) {
  struct Case {
    const char* name;
    int node;
    QStringList values;
    std::vector<QStringList> together;  // each: lines copied one after the other
  };
  const Case cases[] = {
      {"an axis", HorizontalGraphNode, {}, {{"0 100 200 300 400 500 600 700 800", "Values of x"}}},
      {"a paragraph beside rules",
       RemovingBrackets1Node,
       {},
       {{"Rules for removing brackets.", "A minus sign in front of an open",
         "bracket reverses the signs between", "the brackets when they are removed.",
         "a + (b + c) = a + b + c"}}},
      {"working beside examples that start as high",
       AdditionOfFractionsNode,
       {},
       {{"2/5 + 1/8", "16/40 + 5/40", "n1 = n1 \u00D7 8 : n2 = n2 \u00D7 5", "Find LCM of 5 and 8.",
         "= 21/40"},
        {"Examples.", "7/8 + 1/4 : 23/5 + 5/16 + 2/32", "Equation Editor.",
         "(7 / 8) + (1 / 4)  :  (23 / 5) + (5 / 16) + (2 / 32)"}}},
      {"working beside an example that starts higher",
       SquareRootsNode,
       {"27"},
       {{"Number ...  27", "Square root = \u221A27", "Square root ≈  5.196152"},
        {"Example.", "5.196 ≈ \u221A27", "Equation Editor.", "Sqr(27)"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(c.node, c.values);
    const QStringList lines = copied();
    for (const QStringList& together : c.together) {
      const qsizetype first = lines.indexOf(together.front());
      ASSERT_GE(first, 0) << lines.join('|').toStdString();
      EXPECT_EQ(lines.mid(first, together.size()).join('|').toStdString(), together.join('|').toStdString())
          << lines.join('|').toStdString();
    }
  }
}

// A table's row is read as its row: the mark standing between two cells (the moving average's
// window sum, "=" before the first sum) is read with its label after the table, never as a false
// sum; a summation sign drawn in strokes reads as one.
TEST_F(ReadingTheWorkingTest, ATablesRowsReadAsRows) {
  open(MovingAverageNode, {});
  QStringList lines = copied();
  const QRegularExpression falseSum(QStringLiteral("^\\d+ [\\d.]+ = [\\d.]+"));
  EXPECT_TRUE(lines.filter(falseSum).isEmpty()) << lines.join('|').toStdString();
  // The weeks are read with their data, under the headings, not as a block of their own.
  const qsizetype heading = lines.indexOf("Week Data Sum Moving average");
  ASSERT_GE(heading, 0) << lines.join('|').toStdString();
  EXPECT_TRUE(lines.value(heading + 1).startsWith("1 ")) << lines.value(heading + 1).toStdString();
  EXPECT_EQ(lines.value(heading + 21), "5 weeks") << lines.join('|').toStdString();

  open(CorrelationNode, {});
  lines = copied();
  EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^\u03A3 [\\d.]+ [\\d.]+"))).size(), 1)
      << lines.join('|').toStdString();
  EXPECT_TRUE(lines.contains(QStringLiteral("\u03A3 Sum of values"))) << lines.join('|').toStdString();
}

TEST_F(ReadingTheWorkingTest, AScreenReaderReadsThePageAndItsUpdateAfterNewValues) {
  TopicWindow& window = open(ProperFractionsNode, {"2.75"});
  QAccessibleInterface* page = QAccessible::queryAccessibleInterface(window.Picture1);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->role(), QAccessible::Document);
  QStringList spoken;
  for (const QString& line : zv::PageLines(window.Picture1->picture())) spoken << zv::SpokenMaths(line);
  EXPECT_EQ(zv::SpokenPageLines(window.Picture1), spoken);
  EXPECT_TRUE(spoken.contains("As a simplified Improper Fraction 11 over 4"))
      << spoken.join('|').toStdString();
  QAccessibleTextInterface* text = page->textInterface();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(0, text->characterCount()), spoken.join(QLatin1Char('\n')));

  // New values: the reader is told the text and the lines changed, and reads the new working.
  heard().clear();
  zv::test::TypeValue(window, 0, "1.5");
  const QStringList after = zv::SpokenPageLines(window.Picture1);
  EXPECT_TRUE(after.contains("As a simplified Improper Fraction 3 over 2")) << after.join('|').toStdString();
  EXPECT_FALSE(after.contains("As a simplified Improper Fraction 11 over 4"));
  const auto told = [&](QAccessible::Event type, QObject* object) {
    return std::any_of(heard().begin(), heard().end(), [&](const auto& e) {
      return e.second == type && (object == nullptr || e.first == object);
    });
  };
  EXPECT_TRUE(told(QAccessible::TextUpdated, window.Picture1));
  EXPECT_TRUE(told(QAccessible::ObjectCreated, nullptr));
  EXPECT_TRUE(told(QAccessible::ObjectDestroyed, nullptr));
}

// Every control of the main window and of every window it opens (each window the shell registers,
// as its menus and the contents tree open them) has a name a screen reader says.
TEST_F(ReadingTheWorkingTest, EveryControlOfEveryWindowIsNamed) {
  const QSet<QAccessible::Role> controls = {
      QAccessible::PushButton,     QAccessible::CheckBox, QAccessible::RadioButton, QAccessible::ComboBox,
      QAccessible::EditableText,   QAccessible::SpinBox,  QAccessible::Slider,      QAccessible::ButtonMenu,
      QAccessible::ButtonDropDown, QAccessible::Tree,     QAccessible::List,        QAccessible::Table};
  const auto unnamedIn = [&](QWidget* window) {
    QStringList unnamed;
    std::vector<QAccessibleInterface*> open = {QAccessible::queryAccessibleInterface(window)};
    while (!open.empty()) {
      QAccessibleInterface* iface = open.back();
      open.pop_back();
      if (!iface || iface->state().invisible) continue;
      if (controls.contains(iface->role()) && iface->text(QAccessible::Name).trimmed().isEmpty())
        unnamed << (iface->object() ? iface->object()->objectName() + QLatin1Char(' ') +
                                          QString::fromLatin1(iface->object()->metaObject()->className())
                                    : QStringLiteral("?"));
      // A list's or a table's items are named by what they hold; their controls are the list's.
      if (iface->role() == QAccessible::Tree || iface->role() == QAccessible::List ||
          iface->role() == QAccessible::Table)
        continue;
      for (int i = 0; i < iface->childCount(); ++i) open.push_back(iface->child(i));
    }
    return unnamed;
  };
  EXPECT_TRUE(unnamedIn(main_.get()).isEmpty()) << unnamedIn(main_.get()).join(", ").toStdString();
  const QStringList names = zv::RegisteredWindowNames();
  ASSERT_GT(names.size(), 40);
  zv::MessageBoxRecorder boxes;
  int counted = 0;
  for (const QString& name : names) {
    zv::FormWindow* window = zv::OpenWindow(name);
    ASSERT_NE(window, nullptr) << name.toStdString();
    QCoreApplication::processEvents();
    ++counted;
    const QStringList unnamed = unnamedIn(window);
    EXPECT_TRUE(unnamed.isEmpty()) << name.toStdString() << ": " << unnamed.join(", ").toStdString();
    zv::WindowRegistry::instance().unload(window);
    zv::test::RunPostedEvents();
  }
  EXPECT_EQ(counted, names.size());
}

}  // namespace
