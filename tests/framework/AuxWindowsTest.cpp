/*
 * Checks a set of auxiliary windows and the chart control that one of them holds. The window tests
 * get each window through Form, set shared globals such as Zoom or CurrentForm, call
 * Form_Activate, and then read back sizes, text and the CopySource number that the window leaves
 * behind. Since those globals carry over between steps, a value has to be set before the
 * activation that reads it. The chart tests need no fixture or registry: each builds its own
 * ChartControl and drives it directly.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <functional>

#include "SampleTopic.h"
#include "framework/CalcForm.h"
#include "framework/Copy_right.h"
#include "framework/Plotform.h"
#include "framework/Printing.h"
#include "framework/SubText.h"
#include "framework/Theory.h"
#include "platform/ChartControl.h"
#include "platform/Clipboard.h"
#include "platform/StepFailure.h"

using namespace zv;

namespace {

class AuxWindowsTest : public zvtest::FrameworkTest {};

template <typename W>
void expectCountsItself() {
  // Works from the difference to the starting count, so it holds for whatever number of helper
  // windows is already counted. The type name is added to each failure because all window types
  // share these lines.
  auto& registry = WindowRegistry::instance();
  const int16_t before = HelperWindowCount;
  Form<W>();
  Form<W>();  // naming it again loads nothing
  EXPECT_EQ(HelperWindowCount, before + 1) << typeid(W).name();
  registry.unload<W>();
  EXPECT_EQ(HelperWindowCount, before) << typeid(W).name();
  registry.unload<W>();  // closing a window that does not exist does nothing
  EXPECT_EQ(HelperWindowCount, before) << typeid(W).name();
}

TEST_F(AuxWindowsTest, EachAuxiliaryWindowCountsWhileLoaded) {
  // Starting above zero shows that windows add to and subtract from the count rather than setting
  // it outright: each call goes from 3 to 4 and back.
  HelperWindowCount = 3;
  expectCountsItself<Theory>();
  expectCountsItself<CalcForm>();
  expectCountsItself<Plotform>();
  expectCountsItself<Printing>();
  expectCountsItself<SubText>();
  expectCountsItself<Copy_right>();
  EXPECT_EQ(HelperWindowCount, 3);
}

TEST_F(AuxWindowsTest, NotesWindowJoinsTheParagraphsAndSizesToTheZoom) {
  ParagraphBreak = "\n\n";
  Theory& notes = Form<Theory>();
  EXPECT_EQ(notes.caption(), "Topic Theory.");
  notes.Form_Activate();
  // Four empty paragraphs keep their three breaks.
  EXPECT_EQ(notes.Theorylabel->text(), QString(6, QChar('\n')));
  EXPECT_EQ(CopySource, 2);

  struct Case {
    float zoom;
    int labelWidth, fontSize;
  };
  // Only zoom 0 gives the narrow label and small font; 1 and 2 share the larger layout. Running 0
  // first makes the same window grow between passes.
  for (const Case& c : {Case{0, 7935, 10}, Case{2, 10000, 14}, Case{1, 10000, 14}}) {
    Zoom = c.zoom;
    TheoryText1 = "First paragraph of the notes.";
    TheoryText4 = "Last.";
    notes.Form_Activate();
    EXPECT_EQ(notes.labelWidthTwips(), c.labelWidth);
    EXPECT_EQ(notes.Theorylabel->width(), twipsToPixels(c.labelWidth));
    EXPECT_EQ(notes.Theorylabel->font().pointSize(), c.fontSize);
    // The expected width takes the same trip through whole pixels as the window's own size, since
    // a plain sum in twips could differ by the rounding. The height check below does likewise.
    EXPECT_EQ(notes.widthTwips(),
              pixelsToTwips(twipsToPixels(pixelsToTwips(notes.Theorylabel->width()) + 550)));
    EXPECT_EQ(notes.Theorylabel->text(), "First paragraph of the notes.\n\n\n\n\n\nLast.");
    const int labelHeight = pixelsToTwips(notes.Theorylabel->height());
    EXPECT_GT(labelHeight, 0);
    EXPECT_EQ(notes.heightTwips(), pixelsToTwips(twipsToPixels(labelHeight + 1100)));
  }

  SubText& sub = Form<SubText>();
  Zoom = 0;
  sub.Form_Activate();
  EXPECT_EQ(CopySource, 4);
  EXPECT_EQ(sub.labelWidthTwips(), 7935);
  EXPECT_TRUE(sub.SubTextLabel->text().isEmpty());
}

TEST_F(AuxWindowsTest, CalculationsWindowShowsTheCurrentCalculationPage) {
  zvtest::SampleTopic& topic = Form<zvtest::SampleTopic>();
  topic.Calcbox->setSizePx(417, 346);
  CalcForm& calc = Form<CalcForm>();
  EXPECT_EQ(calc.caption(), "Calculations.");
  // Any nonzero value would do; it makes the reset to 0 visible.
  NumberMode = 5;
  calc.Form_Activate();
  EXPECT_EQ(CopySource, 1);
  EXPECT_EQ(NumberMode, 0);
  EXPECT_EQ(calc.CalcPicture->pixmap().size(), QSize(417, 346));
  EXPECT_EQ(calc.size(), QSize(twipsToPixels(6605), twipsToPixels(5940)));

  // With no topic window current the picture step is skipped, the rest still runs.
  CurrentForm = &Form<zvtest::NamedWindow>();
  // The first activation already left 1 here, so without clearing it the check below would pass
  // even if nothing ran.
  CopySource = 0;
  calc.Form_Activate();
  EXPECT_EQ(CopySource, 1);
}

TEST_F(AuxWindowsTest, ChartWindowSizesByZoom) {
  zvtest::SampleTopic& topic = Form<zvtest::SampleTopic>();
  Plotform& plot = Form<Plotform>();
  CurrentForm = &topic;
  // The topic that fills the chart captions it; activated, the chart keeps that caption.
  const QString filledBy = QStringLiteral("Filled by the topic");
  plot.setCaption(filledBy);
  struct Case {
    float zoom;
    int width, height;
  };
  for (const Case& c : {Case{0, 7990, 6450}, Case{1, 11835, 9310}, Case{2, 11835, 9310}}) {
    Zoom = c.zoom;
    plot.Form_Activate();
    EXPECT_EQ(CopySource, 3);
    EXPECT_EQ(plot.caption(), filledBy);
    EXPECT_EQ(plot.size(), QSize(twipsToPixels(c.width), twipsToPixels(c.height))) << c.zoom;
    // The margins are taken off in twips before converting, so rounding happens once. At zoom 0
    // the chart is 7990 - 100 = 7890 by 6450 - 1315 = 5135 twips.
    EXPECT_EQ(plot.MSChart1->size(), QSize(twipsToPixels(c.width - 100), twipsToPixels(c.height - 1315)))
        << c.zoom;
    EXPECT_EQ(plot.Picture1->y(), plot.MSChart1->y() + plot.MSChart1->height() + 1);
    EXPECT_FALSE(plot.Picture1->isHidden());
  }
}

TEST_F(AuxWindowsTest, SplashShowsTheVersionAndClosesItselfOnItsTimer) {
  HelperWindowCount = 3;
  Copy_right& splash = Form<Copy_right>();
  EXPECT_EQ(splash.Picture1->picture().texts(),
            QStringList({"Zalvetta", "Mathematics tutor", "Version " + QCoreApplication::applicationVersion(),
                         "Free software under the GNU GPL, version 3 or later"}));
  // With an empty version the text comparison above would still match, on a bare "Version " line.
  EXPECT_FALSE(QCoreApplication::applicationVersion().isEmpty());
  EXPECT_EQ(HelperWindowCount, 4);
  EXPECT_TRUE(splash.Timer1->isActive());
  EXPECT_EQ(splash.Timer1->interval(), 5000);
  splash.Timer1->start(10);  // the same timeout, sooner
  QEventLoop loop;
  // Waits for destruction, not just for the window to hide, because the registry and the count are
  // checked next. The splash reference dangles once the loop has ended this way.
  QObject::connect(&splash, &QObject::destroyed, &loop, &QEventLoop::quit);
  QTimer::singleShot(3000, &loop, &QEventLoop::quit);  // in case it never closes
  loop.exec();
  EXPECT_EQ(WindowRegistry::instance().find<Copy_right>(), nullptr);
  EXPECT_EQ(HelperWindowCount, 3);
}

// --- The chart control ---

std::vector<std::vector<QVariant>> table(int rows) {
  std::vector<std::vector<QVariant>> data;
  // The bound is inclusive, so table(4) has five rows, labelled -2 to 2. Column 0 stays empty,
  // column 1 is the label, and the last two hold the series 2r and -r.
  for (int r = 0; r <= rows; ++r)
    data.push_back({QVariant(), QString::number(r - rows / 2), r * 2.0, -r * 1.0});
  return data;
}

TEST(ChartControlTest, TableLoadsLabelsAndSeriesByColumn) {
  ChartControl chart;
  chart.setRowCount(4);
  chart.setColumnCount(3);
  chart.setChartData(table(4));
  // Loading replaces the counts set above: five rows arrive, and of the four table columns only
  // the last two become series.
  EXPECT_EQ(chart.rowCount(), 5);
  EXPECT_EQ(chart.columnCount(), 2);
  EXPECT_EQ(chart.rowLabel(1), "-2");
  EXPECT_EQ(chart.rowLabel(5), "2");
  // Rows count from 1, so row 3 is r = 2, giving 4 and -2.
  EXPECT_DOUBLE_EQ(chart.value(3, 1), 4.0);
  EXPECT_DOUBLE_EQ(chart.value(3, 2), -2.0);
  // A single row (an x range of 0) is a chart of one row.
  chart.setRowCount(0);
  chart.setChartData(table(0));
  EXPECT_EQ(chart.rowCount(), 1);
}

TEST(ChartControlTest, CellByCellWritingKeepsWhatWasNotWritten) {
  ChartControl chart;
  chart.setColumnCount(3);
  chart.setRowCount(3);
  // Column and row select the current cell, which setData, data and the rowLabel calls without an
  // index then use.
  chart.setColumn(2);
  chart.setRow(2);
  chart.setData("12.5");
  chart.setRowLabel("x");
  EXPECT_EQ(chart.data(), "12.5");
  EXPECT_EQ(chart.rowLabel(), "x");
  EXPECT_THROW(chart.setData("-1.#IND"), StepFailed);  // refused: the cell keeps its value
  EXPECT_DOUBLE_EQ(chart.value(2, 2), 12.5);
  // A cell never written reads as NaN, which equals nothing, itself included, so it needs isnan.
  EXPECT_TRUE(std::isnan(chart.value(1, 2)));
  // Positions run from 1 to the count; 4 is past the three rows and 0 lies before the first
  // column.
  EXPECT_THROW(chart.setRow(4), StepFailed);
  EXPECT_THROW(chart.setColumn(0), StepFailed);
  EXPECT_THROW(chart.setRowCount(-1), StepFailed);
  EXPECT_EQ(chart.rowCount(), 3);
  chart.setRowCount(5);  // growing keeps the data
  EXPECT_DOUBLE_EQ(chart.value(2, 2), 12.5);
}

TEST(ChartControlTest, PensTitlesScaleAndStatisticsAreKept) {
  ChartControl chart;
  chart.setSeriesColour(1, QColor(132, 134, 51));
  chart.setColumnCount(1);  // pens outlive column changes
  chart.setColumnCount(3);
  EXPECT_EQ(chart.seriesPen(1).colour, QColor(132, 134, 51));
  const QColor before = chart.seriesPen(2).colour;
  chart.setSeriesPenStyle(2, ChartControl::PenDotted);
  EXPECT_EQ(chart.seriesPen(2).colour, before);
  EXPECT_EQ(chart.seriesPen(2).style, ChartControl::PenDotted);

  chart.setAxisTitle(0, "Weeks");
  chart.setAxisTitle(1, "Data");
  EXPECT_EQ(chart.axisTitle(0), "Weeks");
  EXPECT_THROW(chart.setAxisTitle(2, "z"), StepFailed);

  chart.setRowCount(200);
  // 200 rows over ten labels gives a spacing of 20.
  EXPECT_EQ(chart.labelSpacing(), 20);  // automatic: about ten labels
  chart.setCategoryScale({false, 90, 90, true});
  EXPECT_EQ(chart.labelSpacing(), 90);

  chart.setStatisticFlags(1, ChartControl::StatMean | ChartControl::StatTrend);
  chart.setStatisticColour(1, Qt::red);
  chart.setStatisticStyle(1, ChartControl::StatMean, ChartControl::PenDotted);
  // Mean and trend combine to 20, and setting the colour and style afterwards must leave those
  // flags alone.
  EXPECT_EQ(chart.statisticLine(1).flags, 20);
  EXPECT_THROW(chart.setStatisticFlags(1, 64), StepFailed);
  EXPECT_THROW(chart.setChartType(99), StepFailed);
  chart.setChartType(ChartControl::Bar2d);
  EXPECT_EQ(chart.chartType(), ChartControl::Bar2d);
}

TEST(ChartControlTest, CopiesItsImageToTheClipboard) {
  ChartControl chart;
  chart.resize(300, 200);
  chart.setChartData(table(20));
  // 31 sets the five lowest flag bits together, so each chart type is drawn with all of them on.
  chart.setStatisticFlags(1, 31);
  for (int type : {ChartControl::Line2d, ChartControl::Bar2d, ChartControl::Area2d}) {
    chart.setChartType(type);
    const QImage image = chart.image();
    EXPECT_EQ(image.size(), QSize(300, 200)) << type;
  }
  // Emptied first so that the image found afterwards can only come from editCopy.
  ClipboardClear();
  chart.editCopy();
  EXPECT_EQ(ClipboardImage().size(), QSize(300, 200));
}

}  // namespace
