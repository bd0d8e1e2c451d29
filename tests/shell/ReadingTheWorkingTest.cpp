// What a learner who cannot see the page, or who pastes it elsewhere, gets of the working: the
// copied text of a page, the page's text for a screen reader and its update after new values, and
// a name for every control of the main window.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QSet>
#include <QStringList>
#include <vector>

#include "MainWindowFixture.h"
#include "framework/PageAccessible.h"
#include "framework/PageReading.h"
#include "framework/PictureBox.h"
#include "framework/SharedState.h"
#include "framework/TopicWindow.h"
#include "platform/Clipboard.h"
#include "shell/MDIForm1.h"
#include "shell/MathsTreeIndex.h"

namespace {

using zv::Form;
using zv::TopicWindow;
using zv::test::InOrder;

constexpr int SubtractionNode = 4, SquareRootsNode = 38, ProperFractionsNode = 79;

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
    main_->Toolbar1_ButtonClick(2);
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
       {"Number ...  27", "= \u221A27", "5.196 = \u221A27", "N = \u221An when N\u00B2 = n"},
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

// Every control of the main window, and of the windows it opens at start-up, has a name a screen
// reader says.
TEST_F(ReadingTheWorkingTest, EveryControlOfTheMainWindowIsNamed) {
  const QSet<QAccessible::Role> controls = {
      QAccessible::PushButton, QAccessible::CheckBox,     QAccessible::RadioButton,
      QAccessible::ComboBox,   QAccessible::EditableText, QAccessible::SpinBox,
      QAccessible::Slider,     QAccessible::ButtonMenu,   QAccessible::ButtonDropDown};
  QStringList unnamed;
  std::vector<QAccessibleInterface*> open = {QAccessible::queryAccessibleInterface(main_.get())};
  while (!open.empty()) {
    QAccessibleInterface* iface = open.back();
    open.pop_back();
    if (!iface || iface->state().invisible) continue;
    if (controls.contains(iface->role()) && iface->text(QAccessible::Name).trimmed().isEmpty())
      unnamed << (iface->object() ? iface->object()->objectName() + QLatin1Char(' ') +
                                        QString::fromLatin1(iface->object()->metaObject()->className())
                                  : QStringLiteral("?"));
    for (int i = 0; i < iface->childCount(); ++i) open.push_back(iface->child(i));
  }
  EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QStringLiteral(", ")).toStdString();
}

}  // namespace
