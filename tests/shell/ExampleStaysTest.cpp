// A page that draws its example at random keeps it until the learner asks for a new one: every such
// page of the contents tree, in the real main window, shows the same texts after it is maximised,
// scaled up and down, restored, printed and copied, and prints and copies the values on screen;
// opened again or given new values, it draws a new example.
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <map>

#include "MainWindowFixture.h"
#include "framework/SharedState.h"
#include "framework/ToolbarCommands.h"
#include "framework/TopicWindow.h"
#include "platform/Printer.h"
#include "shell/MathsTreeIndex.h"
#include "shell/TopicGroups.h"
#include "support/PdfTools.h"

namespace {

using zv::TopicWindow;

using zv::CommandId;

// What the learner reads of a page: its texts and its calculation page's, in order, a working
// line carried on a row lower at its " = " (as a narrower page carries it) read as one line.
QStringList Shown(TopicWindow& window) {
  QStringList lines;
  for (const QString& text : zv::test::PageTexts(window) + zv::test::CalcTexts(window)) {
    if (text.startsWith(QLatin1String("= ")) && !lines.isEmpty())
      lines.last() = lines.last().trimmed() + QLatin1Char(' ') + text;
    else
      lines << text;
  }
  return lines;
}

// How often each number (a run of digits) stands in `texts`.
std::map<QString, int> Numbers(const QString& texts) {
  std::map<QString, int> counts;
  static const QRegularExpression digits(QStringLiteral("\\d+"));
  for (auto it = digits.globalMatch(texts); it.hasNext();) ++counts[it.next().captured()];
  return counts;
}

// Every number of the page stands in `output`, as often as on the page where `counted` (a copy's
// text writes a number that stands twice in one place once): a printout or a copy of another
// example lacks some of them.
void ExpectNumbersOf(const QStringList& page, const QString& output, const char* what, bool counted) {
  const std::map<QString, int> shown = Numbers(page.join(QLatin1Char('\n')));
  const std::map<QString, int> out = Numbers(output);
  for (const auto& [number, count] : shown) {
    const auto found = out.find(number);
    EXPECT_GE(found == out.end() ? 0 : found->second, counted ? count : 1)
        << what << " lacks " << number.toStdString();
  }
}

class ExampleStaysTest : public zvtest::StartedMainWindowTest {
 protected:
  void TearDown() override {
    zv::setPrinterPdfOutput(QString());
    StartedMainWindowTest::TearDown();
  }
  static TopicWindow* open(int node) {
    zv::MathsTreeIndex& index = zv::Form<zv::MathsTreeIndex>();
    index.TreeView1_NodeClick(index.Node(node));
    QCoreApplication::processEvents();
    return qobject_cast<TopicWindow*>(zv::CurrentForm.peek());
  }
  // The topic pages that draw at random: opened at two seeds, they show different texts.
  std::vector<int> randomPages() {
    std::vector<int> nodes;
    // The topics lie between the first header and the quiz's (group GroupCount).
    for (int group = 1; group < zv::GroupCount; ++group) {
      for (int node = zv::TopicGroupAt(group).header + 1; node < zv::TopicGroupAt(group + 1).header; ++node) {
        seedRandom(1);
        TopicWindow* window = open(node);
        if (!window) continue;
        const QStringList atOne = Shown(*window);
        seedRandom(2);
        if (Shown(*open(node)) != atOne) nodes.push_back(node);
      }
    }
    return nodes;
  }
};

TEST_F(ExampleStaysTest, ARandomPageKeepsItsExampleUntilTheLearnerAsksForANewOne) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
  zv::setPrinterPdfOutput(pdf);
  const std::vector<int> nodes = randomPages();
  // The matrices, the geometry and circle figures, the algebra exercises and the statistics (the
  // frequency distribution and the correlation draw theirs as the window loads, and so are not
  // told apart by the seed).
  EXPECT_GE(nodes.size(), 27u);
  const struct {
    const char* name;
    std::function<void(TopicWindow&)> act;
  } redraws[] = {
      {"maximised", [](TopicWindow& w) { w.subWindow()->showMaximized(); }},
      {"scaled up", [](TopicWindow&) { zv::ToolbarCommand(CommandId::ScaleUp); }},
      {"scaled down", [](TopicWindow&) { zv::ToolbarCommand(CommandId::ScaleDown); }},
      {"scaled up again", [](TopicWindow&) { zv::ToolbarCommand(CommandId::ScaleUp); }},
      {"restored", [](TopicWindow& w) { w.subWindow()->showNormal(); }},
      {"activated", [](TopicWindow& w) { w.Form_Activate(); }},
      {"printed", [](TopicWindow&) { zv::ToolbarCommand(CommandId::Print); }},
      {"copied", [](TopicWindow&) { zv::ToolbarCommand(CommandId::CopyPage); }},
      {"scaled down again", [](TopicWindow&) { zv::ToolbarCommand(CommandId::ScaleDown); }},
  };
  for (const int node : nodes) {
    SCOPED_TRACE(QStringLiteral("node %1 \"%2\"").arg(node).arg(zv::ContentsNodeCaption(node)).toStdString());
    seedRandom(static_cast<uint64_t>(node));
    TopicWindow* window = open(node);
    ASSERT_NE(window, nullptr);
    const QStringList example = Shown(*window);
    const QStringList page = zv::test::PageTexts(*window);  // what a copy takes
    QFile::remove(pdf);
    for (const auto& redraw : redraws) {
      SCOPED_TRACE(redraw.name);
      redraw.act(*window);
      QCoreApplication::processEvents();
      EXPECT_EQ(Shown(*window), example);
    }
    // What was printed and copied is the example on screen.
    ExpectNumbersOf(example,
                    zv::test::PdfToolOutput(QStringLiteral("pdftotext"),
                                            {QStringLiteral("-raw"), pdf, QStringLiteral("-")}),
                    "the printout", true);
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    ExpectNumbersOf(page, copied->text(), "the copy", false);

    // Opened again, and given new values where the page offers them, it draws a new example.
    EXPECT_NE(Shown(*open(node)), example) << "opened again";
    for (int16_t i = 0; i < static_cast<int16_t>(window->Trigger.size()); ++i) {
      QPushButton& button = window->Trigger(i);
      const QString caption = button.text();
      if (!button.isVisible() || !button.isEnabled() ||
          !(caption.startsWith(QLatin1String("New")) || caption.startsWith(QLatin1String("Random"))))
        continue;
      SCOPED_TRACE(caption.toStdString());
      const QStringList before = Shown(*window);
      button.click();
      EXPECT_NE(Shown(*window), before) << "new values";
    }
  }
}

}  // namespace
