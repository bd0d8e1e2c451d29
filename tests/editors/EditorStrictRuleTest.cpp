// The four editors meet the rule every page meets (PageFit.h, PageReadingRule.h), as the page
// sweeps apply it: what each window draws and what it gives a reader, a chain of "=" read as one
// statement, and no number in a calculator's exponent form in any text it shows, at ordinary
// values, a value of three decimals, the edges of what its boxes take and every box at once.
#include <QCoreApplication>
#include <QLabel>
#include <QRegularExpression>
#include <vector>

#include "editors/AlgebraEditor.h"
#include "editors/EquationEditor.h"
#include "editors/GraphEditor.h"
#include "editors/StatsEditor.h"
#include "framework/PageAccessible.h"
#include "framework/PictureBox.h"
#include "pagefit/ChartTexts.h"
#include "pagefit/PageFit.h"
#include "pagefit/PageReadingRule.h"
#include "support/WindowTestSupport.h"

namespace {

using zv::test::ReadsWholeChains;

// One learner's action on a control of the window: a value typed through its input window, a
// text set, a click.
struct Step {
  enum Verb { Type, Set, Click } verb;
  const char* control;
  const char* text;
};

struct EditorCase {
  const char* window;
  const char* name;
  std::vector<Step> steps;
};

class EditorStrictRuleTest : public zv::test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    ReadsWholeChains() = true;
  }
  void TearDown() override {
    ReadsWholeChains() = false;
    WorldTest::TearDown();
  }
  void resetWorld() override {
    WorldTest::resetWorld();
    zv::ResetGraphEditorState();
  }
  // The editor `name` opened in a clean world, as the program opens it.
  zv::FormWindow* openAfresh(const char* name) {
    resetWorld();
    seedRandom(kFixedSeed);
    zv::InstallInputWindow();
    zv::HelperWindowCount = 3;  // the main, contents and sponsor windows
    zv::RegisterWindow<zv::EquationEditor>(QStringLiteral("EquationEditor"));
    zv::RegisterWindow<zv::AlgebraEditor>(QStringLiteral("AlgebraEditor"));
    zv::RegisterWindow<zv::GraphEditor>(QStringLiteral("GraphEditor"));
    zv::RegisterWindow<zv::StatsEditor>(QStringLiteral("StatsEditor"));
    return zv::OpenWindow(QString::fromLatin1(name));
  }
};

// The numbers in a calculator's exponent form in texts a window shows ("2.143347E-05").
QStringList ExponentFormIn(const QStringList& texts, const QString& where) {
  static const QRegularExpression e(QStringLiteral("(?<![\\w.])\\d*\\.?\\d+E[-+]\\d+(?![\\w.])"));
  QStringList found;
  for (const QString& text : texts)
    if (const QRegularExpressionMatch m = e.match(text); m.hasMatch())
      found << QStringLiteral("%1 \"%2\" writes %3 in exponent form").arg(where, text, m.captured());
  return found;
}

// What the rule finds on `window`: its page where it draws one (fit and reading), its chart where
// it shows one, the working a reader is given where it draws none, and every label it shows.
QStringList StrictFindings(zv::FormWindow& window) {
  // The window laid out as it is shown: the chart's view fills its room.
  QCoreApplication::processEvents();
  QStringList found;
  QStringList labels;
  for (const QLabel* label : window.findChildren<QLabel*>())
    if (label->isVisibleTo(&window)) labels << label->text();
  found << ExponentFormIn(labels, QStringLiteral("the label"));
  std::vector<QWidget*> views;
  auto* page = window.findChild<zv::PictureBox*>(QStringLiteral("Picture1"));
  if (page != nullptr && page->isVisibleTo(&window)) views.push_back(page);
  if (auto* frame = qobject_cast<zv::AlgebraEditor*>(&window)) views.push_back(frame->Frame);
  auto* chart = window.findChild<zv::ChartControl*>();
  if (chart != nullptr && chart->isVisibleTo(&window)) views.push_back(chart);
  for (QWidget* view : views) {
    const QStringList written = zv::WrittenPageLines(view);
    const QStringList spoken = zv::SpokenPageLines(view);
    found << ExponentFormIn(written, QStringLiteral("the reading's line"));
    if (view == chart) {
      found << zv::test::ChartReadingFindings(*chart, written, spoken) << zv::test::ChartFitFindings(*chart)
            << ExponentFormIn(zv::test::ShownChartTexts(*chart), QStringLiteral("the chart's text"));
      continue;
    }
    const zv::Picture& picture = page->picture();
    const bool draws = view == page && !picture.texts().isEmpty();
    if (!draws) {
      found << zv::test::SpokenOrFalseFindings(written, spoken);
      continue;
    }
    found << zv::test::FitFindings(picture, QRectF(QPointF(0, 0), QSizeF(picture.pixelSize())))
          << zv::test::ReadingFindings(picture, written, spoken);
  }
  return found;
}

// The cases: each editor at ordinary values, at a value of three decimals, at the edges of what
// its boxes take (the largest a box holds, a negative, 0) and with every box typed at once.
const std::vector<EditorCase>& Cases() {
  using S = Step;
  static const std::vector<EditorCase> cases = {
      {"EquationEditor",
       "Ordinary",
       {{S::Set, "EquationTextBox", "a * x^2 + b / 4"}, {S::Click, "Enter", ""}}},
      {"EquationEditor",
       "ThreeDecimals",
       {{S::Type, "SelectButton(0)", "12.345"},
        {S::Set, "EquationTextBox", "a * 3 + 1.005"},
        {S::Click, "Enter", ""},
        {S::Click, "Rounding", ""}}},
      {"EquationEditor",
       "Largest",
       {{S::Type, "SelectButton(4)", "3.402823E+38"},
        {S::Set, "EquationTextBox", "x * 10"},
        {S::Click, "Enter", ""}}},
      {"EquationEditor",
       "Smallest",
       {{S::Type, "SelectButton(4)", "0.0000123"},
        {S::Set, "EquationTextBox", "x / 7"},
        {S::Click, "Enter", ""}}},
      {"EquationEditor",
       "ZeroAndNegative",
       {{S::Type, "SelectButton(0)", "0"},
        {S::Type, "SelectButton(1)", "-2.5"},
        {S::Set, "EquationTextBox", "a - b = 2.5"},
        {S::Click, "Enter", ""}}},
      {"EquationEditor",
       "EveryBox",
       {{S::Type, "SelectButton(0)", "1.5"},
        {S::Type, "SelectButton(1)", "-2.25"},
        {S::Type, "SelectButton(2)", "3.125"},
        {S::Type, "SelectButton(3)", "40"},
        {S::Type, "SelectButton(4)", "0.5"},
        {S::Type, "SelectButton(5)", "99999"},
        {S::Set, "EquationTextBox", "a + b * c - d / x + y"},
        {S::Click, "Enter", ""}}},
      {"AlgebraEditor", "Samples", {{S::Click, "Clear(1)", ""}, {S::Click, "Clear(0)", ""}}},
      {"AlgebraEditor",
       "ThreeDecimals",
       {{S::Click, "Clear(1)", ""},
        {S::Click, "Clear(0)", ""},
        {S::Type, "SelectButton(0)", "12.345"},
        {S::Set, "ExpressionTextBox(7)", "a / 3"},
        {S::Click, "ReFreshButton", ""}}},
      {"AlgebraEditor",
       "Largest",
       {{S::Type, "SelectButton(0)", "3.402823E+38"},
        {S::Set, "ExpressionTextBox(0)", "a * a"},
        {S::Set, "ExpressionTextBox(1)", "a / 1000"},
        {S::Click, "ReFreshButton", ""}}},
      {"AlgebraEditor",
       "Smallest",
       {{S::Type, "SelectButton(0)", "0.0000123"},
        {S::Set, "ExpressionTextBox(0)", "a / 9"},
        {S::Click, "ReFreshButton", ""}}},
      {"AlgebraEditor",
       "EveryBox",
       {{S::Type, "SelectButton(0)", "1.5"},
        {S::Type, "SelectButton(1)", "-2"},
        {S::Type, "SelectButton(2)", "0"},
        {S::Type, "SelectButton(3)", "3.125"},
        {S::Type, "SelectButton(4)", "7"},
        {S::Type, "SelectButton(5)", "-0.5"},
        {S::Type, "SelectButton(6)", "100"},
        {S::Type, "SelectButton(7)", "2"},
        {S::Type, "SelectButton(8)", "9.75"},
        {S::Type, "SelectButton(9)", "-11"},
        {S::Type, "SelectButton(10)", "12"},
        {S::Type, "SelectButton(11)", "0.001"},
        {S::Type, "SelectButton(12)", "13.5"},
        {S::Type, "SelectButton(13)", "64"},
        {S::Click, "Clear(0)", ""}}},
      {"GraphEditor", "Defaults", {}},
      {"GraphEditor",
       "ThreeDecimals",
       {{S::Type, "SelectButton(6)", "12.345"}, {S::Type, "SelectButton(0)", "-1.125"}}},
      {"GraphEditor", "Range", {{S::Type, "SelectButton(7)", "-1000"}, {S::Type, "SelectButton(8)", "1000"}}},
      {"GraphEditor",
       "Largest",
       {{S::Type, "SelectButton(0)", "3.402823E+38"}, {S::Type, "SelectButton(6)", "0"}}},
      {"GraphEditor", "FormatY", {{S::Click, "Check2", ""}, {S::Type, "SelectButton(6)", "-0.005"}}},
      {"GraphEditor",
       "EveryBox",
       {{S::Type, "SelectButton(0)", "1.5"},
        {S::Type, "SelectButton(1)", "-2"},
        {S::Type, "SelectButton(2)", "0"},
        {S::Type, "SelectButton(3)", "3.125"},
        {S::Type, "SelectButton(4)", "7"},
        {S::Type, "SelectButton(5)", "-0.5"},
        {S::Type, "SelectButton(6)", "2.5"},
        {S::Type, "SelectButton(7)", "-20"},
        {S::Type, "SelectButton(8)", "30"},
        {S::Type, "SelectButton(9)", "1"},
        {S::Type, "SelectButton(10)", "2"},
        {S::Type, "SelectButton(11)", "3"},
        {S::Type, "SelectButton(12)", "4"},
        {S::Type, "SelectButton(13)", "5"},
        {S::Type, "SelectButton(14)", "6"},
        {S::Type, "SelectButton(15)", "7"},
        {S::Type, "SelectButton(16)", "8.5"},
        {S::Type, "SelectButton(17)", "-9"},
        {S::Type, "SelectButton(18)", "10"}}},
  };
  return cases;
}

// The statistics editor's cases, each over its seven charts.
const std::vector<EditorCase>& StatsCases() {
  using S = Step;
  static const std::vector<EditorCase> cases = {
      {"StatsEditor", "Defaults", {}},
      {"StatsEditor", "Ordinary", {{S::Type, "Freq(0)", "12"}, {S::Type, "Freq(3)", "40"}}},
      {"StatsEditor", "Largest", {{S::Type, "Freq(2)", "32767"}}},
      {"StatsEditor",
       "Zeros",
       {{S::Type, "Freq(0)", "0"}, {S::Type, "Freq(1)", "0"}, {S::Type, "Freq(2)", "0"}}},
      {"StatsEditor",
       "EveryBox",
       {{S::Type, "Freq(0)", "3"},
        {S::Type, "Freq(1)", "17"},
        {S::Type, "Freq(2)", "250"},
        {S::Type, "Freq(3)", "1"},
        {S::Type, "Freq(4)", "99"},
        {S::Type, "Freq(5)", "6"},
        {S::Type, "Freq(6)", "41"},
        {S::Type, "Freq(7)", "8"},
        {S::Type, "Freq(8)", "1000"}}},
  };
  return cases;
}

// The window's controls acted on by name; a step that cannot act fails the case.
void Carry(zv::FormWindow& window, const std::vector<Step>& steps) {
  zv::ControlDriver driver(&window);
  for (const Step& s : steps) {
    const QString control = QString::fromLatin1(s.control), text = QString::fromUtf8(s.text);
    QString error;
    switch (s.verb) {
      case Step::Type:
        error = driver.typeInto(control, text);
        break;
      case Step::Set:
        error = driver.setText(control, text);
        break;
      case Step::Click:
        error = driver.click(control);
        break;
    }
    EXPECT_EQ(error.toStdString(), "") << s.control;
  }
}

TEST_F(EditorStrictRuleTest, EveryEditorWritesTrueWorkingAndReadsAsItShows) {
  zv::MessageBoxRecorder boxes;
  for (const EditorCase& c : Cases()) {
    SCOPED_TRACE(std::string(c.window) + " " + c.name);
    zv::FormWindow* window = openAfresh(c.window);
    ASSERT_NE(window, nullptr);
    Carry(*window, c.steps);
    EXPECT_EQ(StrictFindings(*window).join(QLatin1Char('\n')).toStdString(), "");
  }
}

TEST_F(EditorStrictRuleTest, EveryStatisticsChartWritesTrueWorkingAndReadsAsItShows) {
  zv::MessageBoxRecorder boxes;
  for (const EditorCase& c : StatsCases())
    for (int type = 0; type < 7; ++type) {
      SCOPED_TRACE(std::string(c.name) + " chart " + std::to_string(type));
      zv::FormWindow* window = openAfresh(c.window);
      ASSERT_NE(window, nullptr);
      EXPECT_EQ(zv::ControlDriver(window).choose(QStringLiteral("Combo1"), type).toStdString(), "");
      Carry(*window, c.steps);
      EXPECT_EQ(StrictFindings(*window).join(QLatin1Char('\n')).toStdString(), "");
    }
}

}  // namespace
