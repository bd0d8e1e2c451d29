// The statistics editor driven as the learner drives it: chart types and row counts, cells typed
// through the input window, the notes, and each chart read back from the page's draw log.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QRegularExpression>
#include <cmath>

#include "editors/EditorLayout.h"
#include "editors/StatsCharts.h"
#include "editors/StatsEditor.h"
#include "framework/CalcForm.h"
#include "framework/CopyToClipboard.h"
#include "framework/DrawState.h"
#include "framework/InputForm.h"
#include "framework/LabelPlacer.h"
#include "framework/PageAccessible.h"
#include "framework/Plotform.h"
#include "framework/PrintTopic.h"
#include "framework/SharedState.h"
#include "pagefit/PageReadingRule.h"
#include "platform/Clipboard.h"
#include "platform/ColourNumber.h"
#include "platform/TextRoom.h"
#include "platform/WindowRegistry.h"
#include "support/CaseName.h"
#include "support/PostedEvents.h"
#include "support/WindowTestSupport.h"

namespace {

using zv::DrawCall;
using zv::DrawKind;
using zv::StatsEditor;

constexpr double kPi = 3.14159265358979323846;

class StatsEditorTest : public zv::test::WindowTest<StatsEditor> {
 protected:
  static const std::vector<DrawCall>& log() { return show().Picture1->picture().log(); }
  static QStringList texts() { return show().Picture1->picture().texts(); }
  // The texts whose right edge stands at x (the vertical scale's labels), top to bottom.
  static QStringList rightAlignedAt(double x) {
    QStringList found;
    for (const DrawCall& c : log())
      if (c.kind == DrawKind::Text && std::abs(c.x + c.textWidth - x) < 0.5) found.push_back(c.text);
    return found;
  }
  // The vertical scale's labels ending at x `right`, 0 at the foot: each label's middle level with
  // the height of the value it reads, `unit` page units a step above the base line (y 400).
  static void expectScaleLevel(double right, double unit) {
    const double halfLine = zv::LabelSize(QStringLiteral("0")).height() / 2;
    int k = 0;
    for (const DrawCall& c : log()) {
      if (c.kind == DrawKind::Text && std::abs(c.x + c.textWidth - right) < 0.5) {
        EXPECT_NEAR(c.y + halfLine, 400 - unit * k++, 0.5) << c.text.toStdString();
      }
    }
    EXPECT_GT(k, 10);
  }
  static std::vector<const DrawCall*> calls(DrawKind kind) {
    std::vector<const DrawCall*> found;
    for (const DrawCall& c : log())
      if (c.kind == kind) found.push_back(&c);
    return found;
  }
  // The light blue dots on the points of a polygon.
  static std::vector<const DrawCall*> dots() {
    std::vector<const DrawCall*> found;
    for (const DrawCall& c : log())
      if (c.kind == DrawKind::Circle && std::abs(c.radius - 3) < 1e-9) found.push_back(&c);
    return found;
  }
  static const DrawCall* textStarting(const QString& start) {
    for (const DrawCall& c : log())
      if (c.kind == DrawKind::Text && c.text.startsWith(start)) return &c;
    return nullptr;
  }
  static void typeFrequencies(const std::vector<int>& values) {
    for (std::size_t i = 0; i < values.size(); ++i)
      typeInto(QStringLiteral("Freq(%1)").arg(i), QString::number(values[i]));
  }
  static bool shown(const QString& name) { return !show().findChild<QWidget*>(name)->isHidden(); }
  static void expectNoNumberFaults() {
    for (const QString& text : texts()) {
      SCOPED_TRACE(text.toStdString());
      EXPECT_FALSE(text.contains(QLatin1String("inf")) || text.contains(QLatin1String("nan")) ||
                   text.contains(QLatin1String("Error")));
    }
  }
};

TEST_F(StatsEditorTest, OpensOnTheFrequencyPolygonWithThirteenRows) {
  StatsEditor& w = show();
  EXPECT_EQ(w.caption(), "STATISTICS EDITOR:   Frequency Polygon.");
  EXPECT_EQ(controlText("SSPanel2"), w.caption());
  EXPECT_EQ(w.Combo1->currentText(), "Frequency Polygon.");
  // The row count box says what it counts and shows the rows the table holds.
  EXPECT_EQ(controlText("Label1"), "No. Rows");
  EXPECT_EQ(w.Combo2->currentText(), "13");
  EXPECT_EQ(zv::SubTopic[126], 0);
  EXPECT_EQ(w.widthTwips(), 14910);
  EXPECT_EQ(w.heightTwips(), 10665);
  EXPECT_TRUE(shown("Freq(12)"));
  EXPECT_FALSE(shown("Freq(13)"));
  EXPECT_FALSE(shown("Values1(0)"));
  EXPECT_FALSE(!w.Label9->isHidden());
  // Blanks set "Freq.(f)" over its column (EveryCellShowsFiveFiguresWholeAtTheUsualAndALargerFont).
  EXPECT_TRUE(QRegularExpression("^Data\\(x\\) +Freq\\.\\(f\\)$").match(controlText("Label2")).hasMatch());
  for (int i = 0; i < 16; ++i) {
    const int f = controlText(QStringLiteral("Freq(%1)").arg(i)).toInt();
    EXPECT_TRUE(f >= 1 && f <= 10) << i;
  }
  EXPECT_EQ(texts().filter(QStringLiteral("Data Values x")).size(), 1);
}

TEST_F(StatsEditorTest, FrequencyPolygonScaleAndPoints) {
  show();
  choose("Combo2", 0);  // "5": rows 0 to 4
  EXPECT_FALSE(shown("Freq(5)"));
  typeFrequencies({3, 7, 2, 5, 1});
  EXPECT_EQ(controlText("Freq(1)"), "7");
  // Up to the axis's top: an "11" above it stood past the page's top.
  EXPECT_EQ(rightAlignedAt(40), QStringList({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
  const std::vector<const DrawCall*> points = dots();
  ASSERT_EQ(points.size(), 5u);
  const double xs[] = {50, 170, 290, 410, 530}, fs[] = {3, 7, 2, 5, 1};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(points[i]->x, xs[i], 1e-9);
    EXPECT_NEAR(points[i]->y, 400 - fs[i] * 37, 1e-6);
  }
  expectScaleLevel(40, 37);
  int segments = 0;
  for (const DrawCall* line : calls(DrawKind::Line))
    if (line->colour == QColor(255, 0, 0) && line->x2 != line->x) ++segments;
  EXPECT_EQ(segments, 4);
}

TEST_F(StatsEditorTest, AFrequencyPastTheSixteenBitRangeKeepsTheOldValue) {
  show();
  choose("Combo2", 0);
  typeFrequencies({3, 7, 2, 5, 1});
  messageBoxes().clear();
  typeInto("Freq(1)", "40000");
  // Told, not kept silently.
  ASSERT_EQ(messageBoxes().calls().size(), 1u);
  EXPECT_EQ(messageBoxes().calls()[0].text,
            "Your input value is out of range and must be less than or equal to 32767");
  EXPECT_EQ(controlText("Freq(1)"), "7");
  EXPECT_EQ(show().RowFrequency[1], 7);
  EXPECT_EQ(dots().size(), 5u);
  EXPECT_NEAR(dots()[1]->y, 400 - 7 * 37, 1e-6);
  // The largest frequency there is: the scale rounds it up in 32 bits.
  typeInto("Freq(0)", "32767");
  EXPECT_EQ(rightAlignedAt(40)[10], "32770");
  expectNoNumberFaults();
}

// The largest frequency shows whole in its cell, in every chart type's layout, and the cell
// stands whole within the data panel, which stands within the window (a cell 33 pixels wide
// showed "3276" for 32767).
TEST_F(StatsEditorTest, TheLargestFrequencyShowsWholeInItsCellAndTheTable) {
  StatsEditor& w = show();
  for (int type = 0; type < 7; ++type) {
    SCOPED_TRACE(type);
    choose("Combo1", type);
    typeInto("Freq(3)", "32767");
    ASSERT_EQ(controlText("Freq(3)"), "32767");
    const QWidget& cell = *w.findChild<QWidget*>("Freq(3)");
    const zv::TextRoom room = zv::TextRoomOf(cell);
    EXPECT_TRUE(room.fits()) << room.needed.width() << " needed, " << room.room.width() << " had";
    const QRect inPanel(cell.pos(), cell.size());
    EXPECT_TRUE(QRect(QPoint(), w.SSPanel1->size()).contains(inPanel))
        << "cell right " << inPanel.right() << ", panel width " << w.SSPanel1->width();
    EXPECT_TRUE(w.rect().contains(w.SSPanel1->geometry()));
    // The column stands as one: every frequency cell as wide as the others.
    EXPECT_EQ(w.findChild<QWidget*>("Freq(0)")->geometry().width(), cell.width());
    EXPECT_EQ(w.findChild<QWidget*>("Freq(0)")->x(), cell.x());
  }
}

// Every cell, x, x1 and x2 as the frequencies, shows the largest number a cell holds whole, at the
// usual desktop font and at 16 pt, typed into a chart's cells; every chart type's cells stand
// within the data panel, clear of one another. x, x1 and x2 were narrower ("3276" for 32767); at
// 16 pt the frequencies were moved onto x2 by a chart's layout, and a typed cell kept its width
// until the window was opened again. The header's "Freq.(f)" stands over the frequencies.
TEST_F(StatsEditorTest, EveryCellShowsFiveFiguresWholeAtTheUsualAndALargerFont) {
  // The desktop's font put back however the test ends.
  const struct Kept {
    QFont font = QApplication::font();
    ~Kept() { QApplication::setFont(font); }
  } usual;
  for (const double points : {0.0, 16.0}) {
    SCOPED_TRACE(points);
    QFont font = usual.font;
    if (points > 0) font.setPointSizeF(points);
    QApplication::setFont(font);
    QCoreApplication::processEvents();
    StatsEditor& w = show();
    for (int type = 0; type < 7; ++type) {
      SCOPED_TRACE(type);
      choose("Combo1", type);
      QCoreApplication::processEvents();
      // The header's "Freq.(f)" starts over the frequencies, within a blank of their left edge.
      const QString header = w.Label2->text();
      const QFontMetrics metrics = w.Label2->fontMetrics();
      const int headerAt = w.Label2->x() + w.Label2->contentsMargins().left() +
                           metrics.horizontalAdvance(header.left(header.indexOf("Freq.(f)")));
      EXPECT_NEAR(headerAt, w.findChild<QWidget*>("Freq(0)")->x(), 1.5 * metrics.horizontalAdvance(' ') + 1)
          << header.toStdString();
      for (int row = 0; row <= w.LastRow; ++row) {
        std::vector<const QWidget*> cells;
        for (const char* column : {"Values", "Values1", "Freq"})
          if (const auto* cell = w.findChild<QWidget*>(QStringLiteral("%1(%2)").arg(column).arg(row));
              cell && !cell->isHidden())
            cells.push_back(cell);
        for (const QWidget* cell : cells) {
          EXPECT_TRUE(QRect(QPoint(), w.SSPanel1->size()).contains(cell->geometry())) << row;
          for (const QWidget* other : cells)
            EXPECT_TRUE(cell == other || !cell->geometry().intersects(other->geometry())) << row;
        }
      }
    }
    // The unequal histogram takes x1, x2 and f in every row (in the last, whose class may reach
    // 32767 with no class below it).
    choose("Combo1", 4);
    for (const char* name : {"Values1(12)", "Values(12)", "Freq(12)"}) {
      SCOPED_TRACE(name);
      typeInto(name, "32767");
      QCoreApplication::processEvents();
      ASSERT_EQ(controlText(name), "32767");
      const zv::TextRoom room = zv::TextRoomOf(*w.findChild<QWidget*>(name));
      EXPECT_TRUE(room.fits()) << room.needed.width() << " needed, " << room.room.width() << " had";
    }
    // At 16 pt the window may pass the screen, and scrolls to its panel.
    if (points == 0) EXPECT_TRUE(w.rect().contains(w.SSPanel1->geometry()));
    zv::WindowRegistry::instance().unload<StatsEditor>();
  }
}

TEST_F(StatsEditorTest, CellsAskThroughTheInputWindowWithTheirPrompts) {
  show();
  choose("Combo1", 4);
  const struct {
    const char* cell;
    const char* prompt;
  } cases[] = {{"Values(2)", "Value (2)"}, {"Values1(5)", "Value to (5)"}, {"Freq(3)", "Frequency (3)"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cell);
    click(c.cell);
    auto* input = zv::WindowRegistry::instance().find<zv::InputForm>();
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->Input_Value_Box->title(), c.prompt);
    EXPECT_EQ(zv::PendingInputKey(), "Positive Integer No.");
  }
}

TEST_F(StatsEditorTest, NotesShowAndHide) {
  StatsEditor& w = show();
  click("Toolbar1(1)");
  EXPECT_TRUE(!w.Label9->isHidden());
  EXPECT_TRUE(controlText("Label9").contains(QLatin1String("frequency polygon")));
  EXPECT_TRUE(texts().isEmpty());
  click("Toolbar1(2)");
  EXPECT_FALSE(!w.Label9->isHidden());
  EXPECT_FALSE(texts().isEmpty());

  choose("Combo1", 6);
  click("Toolbar1(1)");
  EXPECT_TRUE(controlText("Label9").contains(QLatin1String("Pie charts")));
  typeInto("Freq(2)", "4");
  EXPECT_FALSE(!w.Label9->isHidden());
}

TEST_F(StatsEditorTest, ChartTypeAndRowCount) {
  StatsEditor& w = show();
  choose("Combo2", 5);  // "10"
  EXPECT_EQ(w.Combo2->currentText(), "10");
  EXPECT_TRUE(shown("Freq(9)"));
  EXPECT_FALSE(shown("Freq(10)"));
  typeInto("Freq(3)", "12");
  choose("Combo2", 11);  // "16": the rows that reappear keep their values
  const QString kept = controlText("Freq(3)");
  EXPECT_EQ(kept, "12");
  choose("Combo2", 0);
  choose("Combo2", 11);
  EXPECT_EQ(controlText("Freq(3)"), "12");

  choose("Combo1", 1);
  EXPECT_EQ(w.caption(), "STATISTICS EDITOR:   Frequency Polygon (Grouped Data).");
  EXPECT_EQ(w.LastRow, 12);
  EXPECT_EQ(w.Combo2->currentText(), "13");  // the new type's rows, not the last choice
  EXPECT_TRUE(shown("Values1(12)"));
  EXPECT_FALSE(shown("Values1(13)"));
  EXPECT_EQ(controlText("Values(1)"), "6");
  EXPECT_EQ(controlText("Values1(1)"), "10");
  EXPECT_FALSE(w.Values(1).isEnabled());
  EXPECT_TRUE(w.Values1(0).isEnabled());
  EXPECT_TRUE(texts().contains("6-10"));

  choose("Combo1", 2);
  EXPECT_EQ(controlText("Values(2)"), "MAR 07");
  EXPECT_FALSE(shown("Values1(0)"));
  EXPECT_TRUE(texts().contains("MAR 07"));

  choose("Combo1", 5);
  EXPECT_TRUE(shown("Freq(15)"));
  EXPECT_EQ(w.Combo2->currentText(), "16");
  EXPECT_FALSE(w.Combo2->isEnabled());
  EXPECT_EQ(zv::SubTopic[126], 5);
}

TEST_F(StatsEditorTest, ChartsAreDrawnAtZoomZeroAndTheZoomReturns) {
  StatsEditor& w = show();
  zv::Zoom = 2;
  zv::OutputBox = nullptr;
  zv::OriginX = 5;
  click("Toolbar1(2)");
  EXPECT_EQ(zv::Zoom, 2);
  // The chart's redraw leaves the page as the output, in the editor's origin and scale.
  EXPECT_EQ(zv::OutputBox, &w.Picture1->picture());
  EXPECT_EQ(zv::OriginX, 0);
  EXPECT_FLOAT_EQ(zv::ScaleY, 1.0f);
  const DrawCall* title = textStarting(QStringLiteral("Data Values x"));
  ASSERT_NE(title, nullptr);
  EXPECT_DOUBLE_EQ(title->fontSize, 9);
}

TEST_F(StatsEditorTest, EqualClassesFillFromRowZero) {
  show();
  choose("Combo1", 3);
  typeInto("Values1(0)", "10");
  for (int i = 1; i <= 12; ++i) {
    EXPECT_EQ(controlText(QStringLiteral("Values(%1)").arg(i)), QString::number(1 + 10 * i)) << i;
    EXPECT_EQ(controlText(QStringLiteral("Values1(%1)").arg(i)), QString::number(10 + 10 * i)) << i;
  }
  // Rows past the last in use keep their captions.
  EXPECT_EQ(controlText("Values(13)"), "66");
  // The last label closes the base line: x1 of the last row (121) plus the width, 10.
  EXPECT_TRUE(texts().contains("131"));
  EXPECT_TRUE(texts().contains("Frequency of class interval"));

  typeInto("Values1(0)", "1");  // x2 = x1: plain frequencies, no fraction
  EXPECT_EQ(controlText("Values(2)"), "3");
  EXPECT_FALSE(texts().contains("Frequency of class interval"));
}

TEST_F(StatsEditorTest, UnequalClassesDefaultTable) {
  show();
  choose("Combo1", 4);
  // Every default class is at least two values wide (x2 above x1).
  for (int i = 0; i < 16; ++i)
    EXPECT_GT(controlText(QStringLiteral("Values1(%1)").arg(i)).toInt(),
              controlText(QStringLiteral("Values(%1)").arg(i)).toInt())
        << i;
  EXPECT_EQ(rightAlignedAt(40)[10], "40");
  EXPECT_TRUE(texts().contains("Width of class interval (x2 - x1 + 1)"));
  // Each bar stands at its class's frequency over x2 - x1 + 1, not rounded (64 / 12 = 5.33,
  // 23 / 2 = 11.5), as wide as that share of the 480 units.
  const double densities[] = {64.0 / 12, 23.0 / 2, 7.0 / 4,  56.0 / 4, 12.0 / 2, 65.0 / 8, 14.0 / 4,
                              23.0 / 4,  47.0 / 2, 76.0 / 2, 42.0 / 4, 85.0 / 5, 34.0 / 2};
  const double classWidths[] = {12, 2, 4, 4, 2, 8, 4, 4, 2, 2, 4, 5, 2};
  const std::vector<const DrawCall*> bars = calls(DrawKind::FilledBox);
  ASSERT_EQ(bars.size(), 13u);
  for (std::size_t i = 0; i < bars.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(bars[i]->y - bars[i]->y2, densities[i] * 330.0 / 40, 1e-6);
    EXPECT_NEAR(bars[i]->x2 - bars[i]->x, 480.0 * classWidths[i] / 55, 1e-3);
  }
  EXPECT_NEAR(bars.back()->x2, 530, 1e-3);
}

// The equal-interval histogram reads its bars with the same width: whole-number classes 16-20
// run from 15.5 to 20.5, so 20 values there stand at density 4.
TEST_F(StatsEditorTest, EqualClassHistogramWorksTheSameWidth) {
  show();
  choose("Combo1", 3);
  typeFrequencies({1, 2, 3, 20, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  const std::vector<const DrawCall*> bars = calls(DrawKind::FilledBox);
  ASSERT_EQ(bars.size(), 13u);
  // The scale's label at the tallest bar (20 values) reads 20 / 5.
  const QStringList labels = rightAlignedAt(40);
  ASSERT_EQ(labels.size(), 12);
  EXPECT_EQ(labels[10], "4");
  EXPECT_NEAR(bars[3]->y - bars[3]->y2, 330, 1e-6);
  expectScaleLevel(40, 33);
  EXPECT_TRUE(texts().contains("Width of class interval (x2 - x1 + 1)"));
}

// Frequencies so large that the scale's tenths would read "2621.36" beside the upright title step
// by a round thousand instead, and the tallest bar stands at its density on that scale.
TEST_F(StatsEditorTest, AHistogramOfLargeFrequenciesStepsItsScaleRoundly) {
  show();
  choose("Combo1", 3);
  typeFrequencies({1, 2, 32767});
  const QStringList labels = rightAlignedAt(40);
  ASSERT_EQ(labels.size(), 12);
  EXPECT_EQ(labels[1], "1000");
  EXPECT_EQ(labels[11], "11000");
  expectScaleLevel(40, 33);
  const std::vector<const DrawCall*> bars = calls(DrawKind::FilledBox);
  ASSERT_GT(bars.size(), 2u);
  // 32767 over a width of 5 is a density of 6553.4: 6.5534 steps of 33 units.
  EXPECT_NEAR(bars[2]->y - bars[2]->y2, 6.5534 * 33, 1e-3);
  EXPECT_TRUE(zv::test::PageTextsApart(show().Picture1->picture()));
}

// Classes 32767 wide: the base line's labels ("32768-65534", "32767.5") that would run into the
// one before them are left out, and the polygon's quartiles of six figures end on the page.
TEST_F(StatsEditorTest, ClassesOfTheWidestValuesKeepTheirLabelsApartAndOnThePage) {
  StatsEditor& w = show();
  for (const int type : {1, 3, 4, 5}) {
    SCOPED_TRACE(type);
    choose("Combo1", type);
    if (type == 4) {
      // Unequal classes do not overlap: the widest is the last row's, its x1 at the page's end.
      typeInto("Values1(12)", "32767");
      typeInto("Values(12)", "32767");
    } else {
      typeInto("Values1(0)", "32767");
    }
    EXPECT_TRUE(zv::test::PageTextsApart(w.Picture1->picture()));
    for (const DrawCall* text : calls(DrawKind::Text)) EXPECT_LE(text->x2, 581) << text->text.toStdString();
  }
}

TEST_F(StatsEditorTest, EveryChartTypeIsReadable) {
  StatsEditor& w = show();
  for (int type = 0; type < 7; ++type) {  // the bar chart's wide label cells come before type 3
    SCOPED_TRACE(type);
    choose("Combo1", type);
    EXPECT_TRUE(zv::test::ControlsReadable(w));
    EXPECT_TRUE(zv::test::PageTextsApart(w.Picture1->picture()));
  }
  // Classes one value wide typed by the learner: a label with no room is left out.
  choose("Combo1", 4);
  typeInto("Values1(1)", "14");
  typeInto("Values(2)", "15");
  typeInto("Values1(2)", "15");
  EXPECT_TRUE(zv::test::PageTextsApart(w.Picture1->picture()));
  EXPECT_TRUE(texts().contains("14"));
  EXPECT_EQ(calls(DrawKind::FilledBox).size(), 13u);
}

// Each chart is read as it is drawn (the reading rule of every page, PageReadingRule.h), at its
// default data and at other data (large frequencies, wider classes: the cells take whole numbers
// only), and Copy writes the lines the reader is given.
TEST_F(StatsEditorTest, EveryChartReadsAsItIsDrawn) {
  StatsEditor& w = show();
  const auto expectReads = [&](const QString& where) {
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w.Picture1)->text(QAccessible::Name),
              w.Combo1->currentText());
    const zv::Picture& page = w.Picture1->picture();
    const QStringList written = zv::WrittenPageLines(w.Picture1);
    EXPECT_FALSE(written.isEmpty()) << where.toStdString();
    const QStringList findings = zv::test::ReadingFindings(page, written, zv::SpokenPageLines(w.Picture1));
    EXPECT_TRUE(findings.isEmpty()) << where.toStdString() << ": " << findings.join('\n').toStdString();
    zv::CurrentForm = &w;
    zv::CopyToClipboard();
    EXPECT_EQ(zv::ClipboardText().split(QLatin1Char('\n'), Qt::SkipEmptyParts).join('|').toStdString(),
              written.join('|').toStdString())
        << where.toStdString();
  };
  for (int type = 0; type < 7; ++type) {
    choose("Combo1", type);
    expectReads(w.Combo1->currentText());
  }
  // An axis reads whole and as shown: the labels of the x axis on one line, its upright title on
  // a line of its own, not with the scale's label beside its middle.
  choose("Combo1", 0);
  const QStringList lines = zv::WrittenPageLines(w.Picture1);
  EXPECT_TRUE(lines.contains("0 1 2 3 4 5 6 7 8 9 10 11 12")) << lines.join('|').toStdString();
  EXPECT_TRUE(lines.contains("Frequency")) << lines.join('|').toStdString();
  // The scale's label past the page's top is not shown, and not read.
  EXPECT_FALSE(lines.contains("11")) << lines.join('|').toStdString();
  // The cumulative chart's results read on lines of their own, not beside the scale's labels.
  choose("Combo1", 5);
  const QStringList cumulative = zv::WrittenPageLines(w.Picture1);
  for (const char* result : {"Lowest value = 1", "Lower Quartile \u2248 35.17", "Median \u2248 40.24",
                             "Upper Quartile \u2248 45.49", "Highest value = 80"})
    EXPECT_TRUE(cumulative.contains(result)) << result << ": " << cumulative.join('|').toStdString();
  // Labels at the middles of the histogram's bars, each place rounded, read on one line.
  choose("Combo1", 3);
  const QStringList histogram = zv::WrittenPageLines(w.Picture1);
  EXPECT_TRUE(histogram.contains("1 6 11 16 21 26 31 36 41 46 51 56 61 66"))
      << histogram.join('|').toStdString();
  struct OtherData {
    int type;
    std::vector<std::pair<const char*, const char*>> typed;
  };
  const OtherData others[] = {
      {0, {{"Freq(3)", "1234"}, {"Freq(4)", "0"}}},
      {1, {{"Values1(0)", "50"}, {"Freq(0)", "250"}}},
      {2, {{"Freq(0)", "32000"}}},
      {3, {{"Values1(0)", "9"}, {"Freq(5)", "999"}}},
      {4, {{"Values1(0)", "9"}, {"Values(1)", "12"}, {"Values(2)", "17"}, {"Freq(2)", "999"}}},
      {5, {{"Values1(0)", "20"}}},
      {6, {{"Freq(0)", "32000"}, {"Freq(1)", "0"}}},
  };
  for (const OtherData& d : others) {
    choose("Combo1", d.type);
    for (const auto& [cell, value] : d.typed) typeInto(QString::fromLatin1(cell), QString::fromLatin1(value));
    expectReads(w.Combo1->currentText() + QStringLiteral(" with other data"));
  }
}

// A class runs from x1 up to x2: an end typed past the other is refused with a message that says
// which to type first, the class and its bar kept (x2 12 under x1 14 was taken, and the class left
// out of the chart without a word).
TEST_F(StatsEditorTest, AClassTypedOutOfOrderIsRefusedWithAMessage) {
  StatsEditor& w = show();
  choose("Combo1", 4);
  const struct {
    const char* cell;
    const char* typed;
    const char* message;
  } cases[] = {
      {"Values1(1)", "12",
       "x2 cannot be less than x1 (14): the class runs from x1 up to x2. To move it below 14, type x1 "
       "first."},
      {"Values(1)", "16",
       "x1 cannot be more than x2 (15): the class runs from x1 up to x2. To move it above 15, type x2 "
       "first."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cell);
    messageBoxes().clear();
    typeInto(c.cell, c.typed);
    ASSERT_EQ(messageBoxes().calls().size(), 1u);
    EXPECT_EQ(messageBoxes().calls()[0].title, "Input range limited.");
    EXPECT_EQ(messageBoxes().calls()[0].text.toStdString(), c.message);
    EXPECT_EQ(controlText("Values(1)"), "14");
    EXPECT_EQ(controlText("Values1(1)"), "15");
    EXPECT_EQ(w.RowValue[1], 14);
    EXPECT_EQ(w.RowValueTo[1], 15);
    EXPECT_EQ(calls(DrawKind::FilledBox).size(), 13u);
  }
  // A class of one value (x1 = x2) is taken.
  messageBoxes().clear();
  typeInto("Values1(1)", "14");
  EXPECT_TRUE(messageBoxes().calls().empty());
  EXPECT_EQ(w.RowValueTo[1], 14);
  expectNoNumberFaults();
}

// The last class's x2 typed past what a value holds is held at the end of the single range and
// told (it was taken held without a word); a value refused for a reason of its own says only
// that reason.
TEST_F(StatsEditorTest, AClassEndPastTheSingleRangeIsToldHeld) {
  show();
  choose("Combo1", 4);
  const QString past = "999999999999999" + QString(30, QLatin1Char('0'));
  messageBoxes().clear();
  typeInto("Values1(12)", past);
  ASSERT_EQ(messageBoxes().calls().size(), 1u);
  EXPECT_EQ(messageBoxes().calls()[0].text,
            "Your input value is out of range and has been restricted to 3.402823 × 10³⁸");
  EXPECT_EQ(controlText("Values1(12)"), "3.402823 × 10³⁸");
  messageBoxes().clear();
  typeInto("Values(0)", past);
  ASSERT_EQ(messageBoxes().calls().size(), 1u);
  EXPECT_TRUE(messageBoxes().calls()[0].text.startsWith("x1 cannot be more than x2 (13)"));
}

// Unequal classes may not share a value: 10-20 then 15-25, or 30-40 above 10-20, were drawn as
// if they were a histogram. An end that reaches into the class above or below is refused, told;
// a class touching the next one is taken.
TEST_F(StatsEditorTest, AnUnequalClassReachingIntoItsNeighbourIsRefusedWithAMessage) {
  StatsEditor& w = show();
  choose("Combo1", 4);
  ASSERT_EQ(w.LastRow, 12);
  const QString x1 = QStringLiteral(": a value belongs to one class only, so x1 must be more than %1.");
  const QString x2 = QStringLiteral(": a value belongs to one class only, so x2 must be less than %1.");
  const struct {
    const char* cell;
    const char* typed;
    QString message;
  } cases[] = {
      {"Values(1)", "13", "The class 13 to 15 (row 1) would overlap the class 2 to 13 (row 0)" + x1.arg(13)},
      {"Values(2)", "15", "The class 15 to 19 (row 2) would overlap the class 14 to 15 (row 1)" + x1.arg(15)},
      {"Values1(0)", "14", "The class 2 to 14 (row 0) would overlap the class 14 to 15 (row 1)" + x2.arg(14)},
      {"Values1(0)", "40", "The class 2 to 40 (row 0) would overlap the class 14 to 15 (row 1)" + x2.arg(14)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cell + std::string(" ") + c.typed);
    const QString before = controlText(c.cell);
    messageBoxes().clear();
    typeInto(c.cell, c.typed);
    ASSERT_EQ(messageBoxes().calls().size(), 1u);
    EXPECT_EQ(messageBoxes().calls()[0].title, "Input range limited.");
    EXPECT_EQ(messageBoxes().calls()[0].text, c.message);
    EXPECT_EQ(controlText(c.cell), before);
    EXPECT_EQ(w.RowValueTo[0], 13);
    EXPECT_EQ(w.RowValue[1], 14);
    EXPECT_EQ(w.RowValue[2], 16);
    EXPECT_EQ(w.RowValueTo[12], 56);
    EXPECT_EQ(calls(DrawKind::FilledBox).size(), 13u);
  }
  // Classes that touch (2-12 then 13-15) share no value and are taken; so is the last row's class
  // reaching past the next row's, which is not shown.
  messageBoxes().clear();
  typeInto("Values1(0)", "12");
  typeInto("Values(1)", "13");
  typeInto("Values1(12)", "60");
  EXPECT_TRUE(messageBoxes().calls().empty());
  EXPECT_EQ(w.RowValueTo[0], 12);
  EXPECT_EQ(w.RowValue[1], 13);
  EXPECT_EQ(w.RowValueTo[12], 60);
  // Showing that next row (57-61) is refused until the class above it ends before it.
  choose("Combo2", 10);
  ASSERT_EQ(messageBoxes().calls().size(), 1u);
  EXPECT_EQ(messageBoxes().calls()[0].text,
            "The class 57 to 61 (row 13) would overlap the class 55 to 60 (row 12): a value belongs to one "
            "class only. To show row 13, first type an x2 less than 57 in row 12.");
  EXPECT_EQ(w.LastRow, 12);
  EXPECT_EQ(w.Combo2->currentText(), "13");
  EXPECT_EQ(calls(DrawKind::FilledBox).size(), 13u);
  messageBoxes().clear();
  typeInto("Values1(12)", "56");
  choose("Combo2", 10);
  EXPECT_TRUE(messageBoxes().calls().empty());
  EXPECT_EQ(w.LastRow, 14);
  EXPECT_EQ(calls(DrawKind::FilledBox).size(), 15u);
  expectNoNumberFaults();
}

// Equal classes fill in from row 0's x2, whose x1 cannot be typed: an x2 below x1 is refused
// without telling the learner to type x1 first, and one too far above x1 for the classes below to
// step by (a 16-bit whole number) is refused rather than taken with the rows below left as they
// were (1-40000 followed by 6-10).
TEST_F(StatsEditorTest, AnEqualClassX2IsTakenWithItsRowsOrRefusedWithAMessage) {
  StatsEditor& w = show();
  choose("Combo1", 3);
  const struct {
    const char* typed;
    const char* message;  // "": taken
    const char* x2;
    const char* nextX1;
    const char* lastX2;
  } cases[] = {
      {"0", "x2 cannot be less than x1 (1): the class runs from x1 up to x2.", "5", "6", "65"},
      {"40000",
       "Your input value is out of range and must be less than or equal to 32768 (x1 + 32767), for the "
       "classes below to fill in from it.",
       "5", "6", "65"},
      {"32768", "", "32768", "32769", "425984"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    messageBoxes().clear();
    typeInto("Values1(0)", c.typed);
    if (*c.message == 0) {
      EXPECT_TRUE(messageBoxes().calls().empty());
    } else {
      ASSERT_EQ(messageBoxes().calls().size(), 1u);
      EXPECT_EQ(messageBoxes().calls()[0].title, "Input range limited.");
      EXPECT_EQ(messageBoxes().calls()[0].text.toStdString(), c.message);
    }
    EXPECT_EQ(controlText("Values1(0)"), c.x2);
    EXPECT_EQ(controlText("Values(1)"), c.nextX1);
    EXPECT_EQ(controlText(QStringLiteral("Values1(%1)").arg(w.LastRow)), c.lastX2);
    expectNoNumberFaults();
  }
}

// Values between two classes belong to neither: the bars stand that gap apart (classes 2-9 and
// 12-15 were drawn touching, as if 10 and 11 were in one of them).
TEST_F(StatsEditorTest, AGapBetweenUnequalClassesIsDrawnAsAGap) {
  show();
  choose("Combo1", 4);
  typeInto("Values1(0)", "9");
  typeInto("Values(1)", "12");
  const std::vector<const DrawCall*> bars = calls(DrawKind::FilledBox);
  ASSERT_EQ(bars.size(), 13u);
  // 2-9 is 8 wide, the gap 10-11 is 2, 12-15 is 4: the bars and the gap share the 480 units
  // from 1.5 to 56.5 (the last of the 13 classes is 55-56).
  const double total = 55;
  EXPECT_NEAR(bars[0]->x2 - bars[0]->x, 480 * 8 / total, 1e-3);
  EXPECT_NEAR(bars[1]->x - bars[0]->x2, 480 * 2 / total, 1e-3);
  EXPECT_NEAR(bars[1]->x2 - bars[1]->x, 480 * 4 / total, 1e-3);
  EXPECT_NEAR(bars.back()->x2, 530, 1e-3);
  expectNoNumberFaults();
}

// A frequency's minus key is told, never dropped (a typed -3 became 3 without a word).
TEST_F(StatsEditorTest, AFrequencysMinusKeyIsTold) {
  StatsEditor& w = show();
  choose("Combo2", 0);
  typeFrequencies({3, 7, 2, 5, 1});
  messageBoxes().clear();
  click("Freq(1)");
  zv::InputForm* form = zv::WindowRegistry::instance().find<zv::InputForm>();
  ASSERT_NE(form, nullptr);
  int16_t minus = '-';
  form->InputValue_KeyPress(minus);
  EXPECT_EQ(form->InputValue->text(), "-");
  ASSERT_EQ(messageBoxes().calls().size(), 1u);
  EXPECT_EQ(messageBoxes().calls()[0].text,
            "This value cannot be negative: a number with a minus sign cannot be taken.");
  // The digits after it do not make the value taken without its sign (-3 was worked as 3).
  int16_t three = '3';
  form->InputValue_KeyPress(three);
  form->AcceptInput();
  zv::test::RunPostedEvents();
  ASSERT_EQ(messageBoxes().calls().size(), 2u);
  EXPECT_EQ(messageBoxes().calls()[1].text, messageBoxes().calls()[0].text);
  EXPECT_EQ(w.RowFrequency[1], 7);
  EXPECT_EQ(controlText("Freq(1)"), "7");
}

TEST_F(StatsEditorTest, CumulativeDefaultData) {
  show();
  choose("Combo1", 5);
  const QStringList page = texts();
  const QStringList running = {"2",   "25",   "30",   "44",   "66",   "126",  "313",  "617",
                               "902", "1058", "1136", "1172", "1190", "1197", "1201", "1202"};
  for (const QString& total : running) EXPECT_TRUE(page.contains(total)) << total.toStdString();
  // Read from the polygon at 300.5, 601 and 901.5: 30.5 + 5 x 174.5 / 187, 35.5 + 5 x 288 / 304
  // and 40.5 + 5 x 284.5 / 285.
  EXPECT_TRUE(page.contains("Lower Quartile \u2248 35.17"));
  EXPECT_TRUE(page.contains("Median \u2248 40.24"));
  EXPECT_TRUE(page.contains("Upper Quartile \u2248 45.49"));
  EXPECT_TRUE(page.contains("Lowest value = 1"));
  EXPECT_TRUE(page.contains("Highest value = 80"));
  EXPECT_TRUE(page.contains("Read from the polygon"));
  EXPECT_TRUE(page.contains("at n/4, n/2 and 3n/4,"));
  EXPECT_TRUE(page.contains("n = 1202."));
  // The points stand at the class boundaries, 0.5 to 80.5.
  EXPECT_EQ(dots().size(), 17u);
  EXPECT_TRUE(page.contains("0.5"));
  EXPECT_TRUE(page.contains("80.5"));
  const std::vector<const DrawCall*> boxes = calls(DrawKind::Box);
  ASSERT_EQ(boxes.size(), 1u);
  // The box plot stands on the polygon's scale (a class boundary every 30 units from 0.5 at x 50):
  // its box from the lower quartile 35.17 to the upper 45.49, its median mark at 40.24.
  EXPECT_NEAR(boxes[0]->x, 50 + 30 * (6 + (35.1658 - 30.5) / 5), 0.01);
  EXPECT_NEAR(boxes[0]->x2, 50 + 30 * (8 + (45.4912 - 40.5) / 5), 0.01);
  const DrawCall* medianMark = nullptr;
  for (const DrawCall& c : log())
    if (c.kind == DrawKind::Line && std::abs(c.y - 103) < 1e-9 && std::abs(c.y2 - 48) < 1e-9) medianMark = &c;
  ASSERT_NE(medianMark, nullptr);
  EXPECT_NEAR(medianMark->x, 50 + 30 * (7 + (40.2368 - 35.5) / 5), 0.01);
  typeInto("Values1(0)", "10");
  EXPECT_EQ(controlText("Values(1)"), "11");
  EXPECT_EQ(controlText("Values1(15)"), "160");
  EXPECT_TRUE(texts().contains("Lower Quartile \u2248 69.83"));
  EXPECT_TRUE(texts().contains("Median \u2248 79.97"));
  EXPECT_TRUE(texts().contains("Upper Quartile \u2248 90.48"));
}

// The median and quartiles of three tables, read from the polygon: where it is flat at the
// height read, the page says so and takes the middle of the flat stretch; lowest and highest
// come from the classes that hold data.
TEST_F(StatsEditorTest, CumulativeReadingsFollowThePolygon) {
  const struct {
    const char* name;
    std::vector<int> frequencies;  // rows 0 on, the rest 0
    QStringList lines;
    const char* flatNote;
  } cases[] = {
      {"NineValues",
       {0, 4, 1, 4},
       {"Lower Quartile \u2248 8.31", "Median = 13", "Upper Quartile \u2248 17.69", "Lowest value = 6",
        "Highest value = 20"},
       nullptr},
      {"TwoFarApart",
       {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
       {"Lower Quartile = 3", "Median = 40.50", "Upper Quartile = 78", "Lowest value = 1",
        "Highest value = 80"},
       "Median: flat 5.5 to 75.5;"},
      {"OneClass",
       {0, 0, 0, 0, 8},
       {"Lower Quartile = 21.75", "Median = 23", "Upper Quartile = 24.25", "Lowest value = 21",
        "Highest value = 25", "Lowest value 21", "Highest value 25"},
       nullptr},
      // Five close labels at either end: stacked down a line each, they ran onto the polygon and
      // over "Read from the polygon".
      {"LastClass",
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3},
       {"Lower Quartile = 76.75", "Median = 78", "Upper Quartile = 79.25", "Lowest value 76",
        "Highest value 80"},
       nullptr},
      {"FirstTwoClasses",
       {1, 1},
       {"Lower Quartile = 3", "Median = 5.50", "Upper Quartile = 8", "Lowest value 1", "Highest value 10"},
       nullptr},
  };
  show();
  choose("Combo1", 5);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (int i = 0; i < 16; ++i)
      typeInto(QStringLiteral("Freq(%1)").arg(i),
               QString::number(static_cast<std::size_t>(i) < c.frequencies.size() ? c.frequencies[i] : 0));
    for (const QString& line : c.lines) EXPECT_TRUE(texts().contains(line)) << line.toStdString();
    // The box plot's labels stand apart however close its values are, above the polygon's top
    // (y 130, its dots 3 units round).
    EXPECT_TRUE(zv::test::PageTextsApart(show().Picture1->picture()));
    for (const DrawCall& c : log())
      if (c.kind == DrawKind::Text && c.colour == QColor(128, 128, 128))  // the box plot's grey
        EXPECT_LT(std::max(c.y, c.y2), 127) << c.text.toStdString();
    if (c.flatNote) {
      EXPECT_TRUE(texts().contains(c.flatNote));
      EXPECT_TRUE(texts().contains("the middle is taken."));
    } else {
      EXPECT_EQ(textStarting(QStringLiteral("Median: flat")), nullptr);
    }
    expectNoNumberFaults();
  }
}

TEST_F(StatsEditorTest, CumulativeLabelsFollowThePointsAndAllZeroLeavesOutTheBoxPlot) {
  show();
  choose("Combo1", 5);
  // The label of half the total stands at the height of half the total.
  const DrawCall* half = nullptr;
  for (const DrawCall& c : log())
    if (c.kind == DrawKind::Text && std::abs(c.x + c.textWidth - 45) < 0.5 && c.text == "601") half = &c;
  ASSERT_NE(half, nullptr);
  expectScaleLevel(45, 27);
  for (int i = 0; i < 16; ++i) typeInto(QStringLiteral("Freq(%1)").arg(i), "0");
  EXPECT_TRUE(calls(DrawKind::Box).empty());
  EXPECT_EQ(textStarting(QStringLiteral("Median")), nullptr);
  EXPECT_EQ(textStarting(QStringLiteral("Lowest value")), nullptr);  // no data has no lowest value
  EXPECT_EQ(dots().size(), 17u);
  expectNoNumberFaults();
}

// Every frequency 0: each chart's scale still counts up from 0 at its foot (eleven labels of 0
// gave every height the value 0), and the polygons and bars lie along 0.
TEST_F(StatsEditorTest, AllFrequenciesZeroKeepAScaleThatCounts) {
  StatsEditor& w = show();
  for (int type = 0; type <= 5; ++type) {
    SCOPED_TRACE(type);
    choose("Combo1", type);
    for (int i = 0; i <= w.LastRow; ++i) typeInto(QStringLiteral("Freq(%1)").arg(i), "0");
    QStringList labels = rightAlignedAt(type == 5 ? 45 : 40);
    ASSERT_GE(labels.size(), 11) << labels.join('|').toStdString();
    EXPECT_EQ(labels.front(), "0");
    EXPECT_EQ(labels.removeDuplicates(), 0) << labels.join('|').toStdString();
    for (const DrawCall* dot : dots()) EXPECT_NEAR(dot->y, 400, 1e-9);
    expectNoNumberFaults();
  }
}

TEST_F(StatsEditorTest, PieWedgesAreTheirShares) {
  show();
  choose("Combo1", 6);
  choose("Combo2", 0);  // five rows
  typeFrequencies({3, 3, 3, 3, 3});
  std::vector<const DrawCall*> wedges = calls(DrawKind::Pie);
  ASSERT_EQ(wedges.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(wedges[i]->end * 180 / kPi, 72.0 * (i + 1), 1e-4);
    if (i > 0) {
      EXPECT_NEAR(wedges[i]->start * 180 / kPi, 72.0 * i, 1e-4);
    }
  }
  typeFrequencies({1, 2, 0, 3, 6});  // 30, 60, none, 90 and 180 degrees
  wedges = calls(DrawKind::Pie);
  ASSERT_EQ(wedges.size(), 4u);
  const double ends[] = {30, 90, 180, 360};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(wedges[i]->end * 180 / kPi, ends[i], 1e-4) << i;
  EXPECT_TRUE(texts().contains("JAN 07"));
  EXPECT_EQ(calls(DrawKind::Circle).size(), 1u);
}

// Rows of frequency 0 have no wedge and share one direction: their labels stand apart all the
// same, each clear of the others.
TEST_F(StatsEditorTest, PieLabelsOfZeroFrequenciesStandApart) {
  StatsEditor& w = show();
  choose("Combo1", 6);
  for (int i = 3; i <= 7; ++i) typeInto(QStringLiteral("Freq(%1)").arg(i), "0");
  EXPECT_TRUE(zv::test::PageTextsApart(w.Picture1->picture()));
  for (const char* month : {"APR 07", "MAY 07", "JUN 07", "JUL 07", "AUG 07"})
    EXPECT_TRUE(texts().contains(month));
  // The white lines that lead to the labels lie under the wedges: a label turned aside had its
  // line drawn over an earlier wedge, a white cut that split it in two.
  bool wedgeDrawn = false;
  for (const DrawCall& c : log()) {
    if (c.kind == DrawKind::Pie) wedgeDrawn = true;
    if (c.kind == DrawKind::Line && c.colour == QColor(Qt::white)) EXPECT_FALSE(wedgeDrawn);
  }
}

// Beside a slice of 32767, slices of a few degrees' hundredths have no room for their labels by
// the pie: each label stands by its wedge or in the key, a square of its wedge's colour beside it,
// and none stands on another.
TEST_F(StatsEditorTest, PieLabelsOfSlicesTooThinToPartAreKeyed) {
  StatsEditor& w = show();
  choose("Combo1", 6);
  typeFrequencies({7, 9, 32767, 8, 1, 1, 1, 10, 4, 10, 9, 10, 2});
  EXPECT_TRUE(zv::test::PageTextsApart(w.Picture1->picture()));
  const std::vector<const DrawCall*> swatches = calls(DrawKind::FilledBox);
  EXPECT_GE(swatches.size(), 10u);
  for (int i = 0; i <= 12; ++i) {
    SCOPED_TRACE(i);
    const QString month = controlText(QStringLiteral("Values(%1)").arg(i));
    EXPECT_EQ(texts().count(month), 1);
    const DrawCall* label = textStarting(month);
    ASSERT_NE(label, nullptr);
    // A keyed label: a square of the row's colour level with it, to its left.
    const auto swatch = std::find_if(swatches.begin(), swatches.end(), [&](const DrawCall* s) {
      return std::abs(s->y - label->y) < 8 && s->x2 < label->x && label->x - s->x2 < 8;
    });
    const bool keyed = swatch != swatches.end();
    if (keyed) EXPECT_EQ((*swatch)->colour, zv::ColourFromNumber(i));
    // Only the wide slice and the few thin ones with room keep their labels by the pie.
    if (i == 2) EXPECT_FALSE(keyed);
  }
  EXPECT_EQ(calls(DrawKind::Circle).size(), 1u);
}

// The equal-class charts fill in from row 0's x2: its x1 cannot be typed, whichever chart was
// shown before (the unequal histogram types both), and the notes give the width the charts use.
TEST_F(StatsEditorTest, EqualClassesTakeOnlyTheFirstX2AndTheNotesGiveTheirWidth) {
  show();
  for (const int before : {0, 4}) {
    SCOPED_TRACE(before);
    choose("Combo1", before);
    for (const int type : {1, 3, 5}) {
      choose("Combo1", type);
      EXPECT_FALSE(show().Values(0).isEnabled()) << type;
      EXPECT_TRUE(show().Values1(0).isEnabled()) << type;
      EXPECT_FALSE(show().Values1(1).isEnabled()) << type;
    }
  }
  choose("Combo1", 1);
  click("Toolbar1(1)");
  EXPECT_TRUE(controlText("Label9").contains(QLatin1String("x2 - x1 + 1")))
      << controlText("Label9").toStdString();
}

// The printed chart fits the paper's width whole, and nothing printed after it (its empty
// calculations box) lies over its foot, where the class boundaries and the axis stand.
TEST_F(StatsEditorTest, ThePrintedCumulativeChartIsWholeOnThePage) {
  StatsEditor& w = show();
  choose("Combo1", 5);
  zv::CurrentForm = &w;
  const zv::PrintPage page = zv::LayOutTopicPage();
  const zv::PrintItem* chart = nullptr;
  for (const zv::PrintItem& item : page.items()) {
    if (item.kind != zv::PrintItem::Kind::Drawing) continue;
    if (chart == nullptr) {
      chart = &item;
      continue;
    }
    EXPECT_GE(item.y, chart->y + chart->height);
  }
  ASSERT_NE(chart, nullptr);
  // No wider than a topic's page (10650 twips from x 600), which an A4 sheet holds whole; the
  // chart on the screen is 11655 twips wide.
  EXPECT_LE(chart->x + chart->width, 600 + 10650);
  EXPECT_NEAR(static_cast<double>(chart->height) / chart->width, 9615.0 / 11655, 0.01);
}

TEST_F(StatsEditorTest, ReopeningMakesNewDefaults) {
  show();
  choose("Combo1", 4);
  zv::WindowRegistry::instance().unloadAll();
  zv::test::RunPostedEvents();
  StatsEditor& w = show();
  EXPECT_EQ(w.ChartType, 0);
  EXPECT_EQ(controlText("Values(3)"), "3");
}

// What the charts compute, without the window.
struct ScaleCase {
  const char* name;
  std::vector<int32_t> frequencies;
  int32_t top;
};

class RoundedScaleTopTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(RoundedScaleTopTest, RisesToTheNextTen) {
  EXPECT_EQ(zv::RoundedScaleTop(GetParam().frequencies), GetParam().top);
}

INSTANTIATE_TEST_SUITE_P(StatsCharts, RoundedScaleTopTest,
                         ::testing::Values(ScaleCase{"Seven", {3, 7, 2}, 10}, ScaleCase{"Ten", {10}, 10},
                                           ScaleCase{"Eleven", {11, 2}, 20}, ScaleCase{"Tens", {110}, 110},
                                           ScaleCase{"AllZero", {0, 0}, 0},
                                           ScaleCase{"Largest", {32767}, 32770}),
                         zv::test::CaseName());

TEST(StatsChartsTest, DensitiesAreFrequencyOverTheClassWidth) {
  const std::vector<zv::DensityBar> bars =
      zv::UnequalDensities({{1, 2, 7}, {16, 20, 20}, {1, 5, 7}, {5, 3, 9}, {1, 0.5, 3}});
  ASSERT_EQ(bars.size(), 5u);
  EXPECT_EQ(bars[0].density, 3.5);
  EXPECT_EQ(bars[1].density, 4);  // 15.5 to 20.5
  EXPECT_EQ(bars[2].density, 1.4);
  EXPECT_FALSE(bars[3].density);  // x2 below x1
  EXPECT_EQ(bars[4].density, 6);  // width 0.5
  // The gap before a class, from the last class with a bar: 3-15 lie between 1-2 and 16-20;
  // overlapping classes have none.
  EXPECT_EQ(bars[0].gapBefore, 0);
  EXPECT_EQ(bars[1].gapBefore, 13);
  EXPECT_EQ(bars[2].gapBefore, 0);
  EXPECT_EQ(bars[4].gapBefore, 0);
}

TEST(StatsChartsTest, PolygonOfFewAndOfManyObservations) {
  // One observation in 6-10: the polygon rises from 5.5 to 10.5 across its one class.
  const zv::CumulativePolygon one = zv::CumulativeFrequencyPolygon({{1, 5, 0}, {6, 10, 1}});
  ASSERT_TRUE(one.median);
  EXPECT_DOUBLE_EQ(one.lowerQuartile->value, 6.75);
  EXPECT_DOUBLE_EQ(one.median->value, 8);
  EXPECT_EQ(one.boundaries, (std::vector<double>{0.5, 5.5, 10.5}));
  EXPECT_FALSE(zv::CumulativeFrequencyPolygon({{1, 5, 0}}).median);
  // Counts past the 16-bit range.
  const zv::CumulativePolygon big = zv::CumulativeFrequencyPolygon({{1, 5, 32767}, {6, 10, 32767}});
  EXPECT_EQ(big.count, 65534);
  EXPECT_DOUBLE_EQ(big.median->value, 5.5);
  EXPECT_FALSE(big.median->flat);
  EXPECT_EQ(big.highest, 10);
}

TEST(StatsChartsTest, PieOfAllZeroAndOfLargeTotals) {
  const std::vector<zv::PieWedge> empty = zv::PieWedges({0, 0, 0});
  for (const zv::PieWedge& wedge : empty) EXPECT_EQ(wedge.end, 0);
  const std::vector<zv::PieWedge> large = zv::PieWedges({32767, 32767});
  EXPECT_EQ(large[0].end, 180);
  EXPECT_EQ(large[1].start, 180);
  EXPECT_EQ(large[1].end, 360);
  // A first wedge thinner than 0.001 degrees starts inside it, not past its end (a whole circle).
  std::vector<int32_t> thin(16, 32767);
  thin[0] = 1;
  const zv::PieWedge first = zv::PieWedges(thin)[0];
  EXPECT_GT(first.end, first.start);
  EXPECT_LT(first.end, 0.001);
}

TEST(StatsChartsTest, ScaleStepsAreOneTwoOrFiveTimesAPowerOfTen) {
  const std::pair<double, double> cases[] = {{0.3, 0.5}, {0.1, 0.1},     {655.34, 1000}, {4, 5},
                                             {2, 2},     {3276.7, 5000}, {0.0123, 0.02}, {0, 0}};
  for (const auto& [least, step] : cases) EXPECT_DOUBLE_EQ(zv::ScaleStepAtLeast(least), step) << least;
}

TEST_F(StatsEditorTest, KeepsItsSize) {
  EXPECT_TRUE(zv::test::SizeKept(show(), zv::StatsEditor::FixedWidth, zv::StatsEditor::FixedHeight));
}

TEST_F(StatsEditorTest, ACellPutsTheCalculationsAwayAndLeavesTheChartWindow) {
  show();
  zv::Form<zv::CalcForm>().showWindow();
  zv::Form<zv::Plotform>().showWindow();
  click("Freq(0)");
  EXPECT_FALSE(zv::Form<zv::CalcForm>().isShown());
  EXPECT_TRUE(zv::Form<zv::Plotform>().isShown());
}

}  // namespace
