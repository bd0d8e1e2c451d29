#pragma once
// The statistics chart editor: up to sixteen rows of a value, a class interval or a label with
// its frequency, typed cell by cell through the input window, drawn as one of seven charts
// (frequency polygons, bar chart, histograms of equal and unequal classes, cumulative
// frequency polygon with box plot, pie chart) after every accepted entry. It is no topic
// window: it keeps its chart type in SubTopic(126) itself and shows its notes in Label9.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QRectF>
#include <QToolBar>
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "framework/Commands.h"
#include "framework/PageWindow.h"
#include "platform/CaptionLabel.h"

namespace zv {

struct CumulativePolygon;

class StatsEditor : public PageWindow {
  Q_OBJECT

 public:
  StatsEditor();
  ~StatsEditor() override;

  // The fixed inside size, in twips: wide enough for the data panel's three columns of cells that
  // show five figures whole at the usual desktop font.
  static constexpr int FixedWidth = 14910;
  static constexpr int FixedHeight = 10665;

  void Form_Load() override;
  void Form_Activate() override;
  bool ShowOwnNotes() override;
  void Form_QueryUnload(bool& cancel) override;

  // The window's commands, one action each (framework/Commands.h).
  std::unique_ptr<WindowCommands> Commands;

  QToolBar* Toolbar1 = nullptr;
  QComboBox* Combo1 = nullptr;
  QComboBox* Combo2 = nullptr;
  QLabel* Label9 = nullptr;  // the notes, over the chart
  QFrame* SSPanel1 = nullptr;
  QLabel* SSPanel2 = nullptr;  // repeats the window caption
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;  // the grid's column header
  ControlArray<QLabel> Nlabel;
  ControlArray<CaptionLabel> Values;
  ControlArray<CaptionLabel> Values1;
  ControlArray<CaptionLabel> Freq;

  QString TopicTitle;
  int16_t ChartType = 0;
  int16_t LastRow = 15;
  int16_t InputColumn = 0;
  // Copies of the grid's rows 0 to LastRow; element 16 stays 0.
  std::array<double, 17> RowValue{};
  std::array<double, 17> RowValueTo{};
  std::array<int16_t, 17> RowFrequency{};

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void buildToolbar();
  void SetupChartType();
  void LayoutRows();
  void LoadDefaultData();
  void FillClassIntervals();
  // Clears the pages, reads the rows and redraws the chart of ChartType at zoom 0.
  void DrawChart();
  void drawChartOfType();
  void ShowNotes();
  // TheoryText1 to 4 := the notes of the chart type (printed under the chart).
  void fillNotesTexts();
  void offerPrintAndCopy();
  void Combo1_Click(int item);
  void Combo2_Click();
  // The toolbar: the notes of the chart type, and back to the chart.
  void Notes_Click();
  void Graphs_Click();
  void Cell_Click(int column, int index);
  // A value of column 0 (x1) or 1 (x2) of row `index` typed.
  void Values_Change(int column, int index);
  // Whether an end typed for an unequal class is refused, told, for putting its class into the
  // class of the row above or below.
  bool refusedOverlap(int column, int index, double typed, const QString& keptText);
  // Whether showing the rows up to `lastRow` is refused, told, for a class that would overlap the
  // one above it.
  bool refusedShownOverlap(int lastRow);
  void Freq_Change(int index);
  void Picture1_Click();

  // The charts and the frame they share.
  void openChart(int16_t calcHeight);
  double frequencyScale();
  void DrawFrequencyPolygon();
  void DrawGroupedPolygon();
  void DrawBarChart();
  void DrawHistogram();
  void DrawUnequalHistogram();
  void DrawCumulativePolygon();
  void drawPolygonAndReadings(const CumulativePolygon& polygon);
  void drawRunningTotals();
  void drawPolygonNumbers(const CumulativePolygon& polygon);
  void drawBoxPlot(const CumulativePolygon& polygon);
  void DrawPieChart();
  void drawPieKey(const std::vector<int>& rows, const std::vector<QRectF>& taken);
  int16_t labelSize() const { return LastRow < 11 ? 8 : 6; }

  // The grid as laid out in twips (at the usual desktop font; a larger font grows it, FontGrowth.h):
  // the data panel's left edge, the x (or x1, or label) column's left edge and the gap between a
  // label's cell and the frequencies. Every cell is CellWidth wide, as wide as shows the largest
  // number a cell holds (32767) whole, and the columns follow from it.
  static constexpr int PanelLeft = 11820, ValueLeft = 420, LabelGap = 130;
  int CellWidth = 495;
  int valueToLeft() const { return ValueLeft + CellWidth + 45; }
  int frequencyLeft() const { return valueToLeft() + CellWidth + 105; }
  // The frequencies beside x alone: where they have stood (1260), or just past x's cells.
  int frequencyBesideX() const { return std::max(1260, valueToLeft()); }
  // The data panel reaches to the window's right edge, a margin short of it.
  static constexpr int panelWidth() { return FixedWidth - PanelLeft - 60; }
};

}  // namespace zv
