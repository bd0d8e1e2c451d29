#pragma once
// A chart control with the model the pages fill: a grid of rows (points of the x axis, each
// with a label) and columns (series), a current row and column whose cell and row label can be
// written one at a time, axis titles, a pen per series, a statistic line per series that the
// chart computes itself, the category scale's label spacing, a chart type, a copy of its
// image to the clipboard, and its picture, which a printer draws again as lines and texts. The
// chart module draws it (platform/ChartPrintModule.h).
//
// Rows and columns count from 1. Cells never written are empty and not drawn. Values that
// the control refuses (a negative count, a row or column outside the grid, a cell text that
// is no number) fail with StepFailed, so the caller decides (platform/StepFailure.h).
// Writing data is cheap; the drawing is rebuilt once control returns to the event loop (a
// hidden chart when it is shown), or at once when the image is taken.
#include <QColor>
#include <QImage>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

class QPainter;

namespace zv {

struct ChartDrawing;

// A chart as it was when taken, kept to be drawn again on another device (a printer's page) as
// lines, areas and texts. Null until taken from a chart.
class ChartPicture {
 public:
  bool isNull() const { return drawing_ == nullptr; }
  // The room the chart had on screen, in pixels.
  QSize size() const { return size_; }
  // Draws the chart into `target` on `painter`, scaled whole: laid out as wide as on screen and as
  // high as the target's proportions ask, then scaled alike both ways to fill the target.
  void paint(QPainter& painter, const QRectF& target) const;

 private:
  friend class ChartControl;
  std::shared_ptr<const ChartDrawing> drawing_;
  QSize size_;
};

class ChartControl : public QWidget {
  Q_OBJECT

 public:
  // Chart types as the pages number them; the 3-D kinds are drawn as their 2-D forms.
  enum ChartType : int {
    Bar3d = 0,
    Bar2d = 1,
    Line3d = 2,
    Line2d = 3,
    Area3d = 4,
    Area2d = 5,
    Step3d = 6,
    Step2d = 7,
    Combination3d = 8,
    Combination2d = 9,
    Pie2d = 14,
    XY2d = 16,
  };
  // Statistic flags of a series (summed).
  enum Statistic : int { StatMinimum = 1, StatMaximum = 2, StatMean = 4, StatStdDev = 8, StatTrend = 16 };
  // Pen styles as the pages number them.
  enum PenStyle : int {
    PenNull = 0,
    PenSolid = 1,
    PenDashed = 2,
    PenDotted = 3,
    PenDashDot = 4,
    PenDashDotDot = 5
  };

  struct CategoryScale {
    bool autoScale = true;
    int divisionsPerLabel = 1;
    int divisionsPerTick = 1;
    bool labelTick = true;
  };

  struct Pen {
    QColor colour;
    int style = PenSolid;
    double width = 1.0;
  };

  struct StatisticLine {
    int flags = 0;  // Statistic values summed; 0 draws none
    QColor colour;
    std::map<int, int> styles;  // statistic flag -> pen style (solid when absent)
  };

  explicit ChartControl(QWidget* parent = nullptr);
  ~ChartControl() override;

  // Grid size. Shrinking drops rows or columns; growing adds empty ones.
  int rowCount() const { return static_cast<int>(labels_.size()); }
  void setRowCount(int rows);
  int columnCount() const { return columns_; }
  void setColumnCount(int columns);

  // The current cell.
  int row() const { return row_; }
  void setRow(int row);
  int column() const { return column_; }
  void setColumn(int column);
  QString data() const;               // the current cell as text; "" when empty
  void setData(const QString& text);  // a number as text
  void setDataValue(double value);
  QString rowLabel() const;  // of the current row
  void setRowLabel(const QString& label);

  // Direct access for tests and for drawing (NaN when empty).
  double value(int row, int column) const;
  QString rowLabel(int row) const;

  // Loads a whole table: row r of the table is chart row r + 1; column 0 is ignored, column 1
  // holds the row labels, column c >= 2 is series c - 1. Row and column counts follow it.
  void setChartData(const std::vector<std::vector<QVariant>>& table);

  // Axis titles: 0 the x (category) axis, 1 the y (value) axis.
  QString axisTitle(int axis) const;
  void setAxisTitle(int axis, const QString& title);

  // Pens per series (kept when the column count changes).
  Pen seriesPen(int series) const;
  void setSeriesColour(int series, const QColor& colour);
  void setSeriesPenStyle(int series, int style);
  void setSeriesPenWidth(int series, double width);

  // The statistics drawn for a series, their colour and line styles.
  StatisticLine statisticLine(int series) const;
  void setStatisticFlags(int series, int flags);
  void setStatisticColour(int series, const QColor& colour);
  void setStatisticStyle(int series, int statistic, int style);

  CategoryScale categoryScale() const { return scale_; }
  void setCategoryScale(const CategoryScale& scale);
  // The label spacing in rows that the drawing uses.
  int labelSpacing() const;

  int chartType() const { return chartType_; }
  void setChartType(int type);

  // The size of the axes' labels and titles in points (above 0), so that they grow with the page
  // the chart stands on; 0 (the start) leaves the chart library's own.
  double textPoints() const { return textPoints_; }
  void setTextPoints(double points);

  // A graph of a function: a line is not drawn across a cell left empty (a point the function
  // has no value at) nor across a break marked after a row, and the value axis spans the bulk
  // of the values, so that the few huge ones beside a pole run off the chart instead of
  // flattening the rest. Off (the default), a line joins the written cells and the axis
  // spans every value.
  void setFunctionGraph(bool on);
  // Marks a break in the current column's line between the current row and the next (a jump
  // across an asymptote); forgotten when the row count is set.
  void breakAfterRow();

  // What the chart draws as it stands.
  ChartDrawing drawing() const;

  // The chart drawn at the widget's size.
  QImage image();
  // The chart as it stands, to be drawn again elsewhere at the size image() draws it.
  ChartPicture picture() const;
  // Copies the image to the clipboard.
  void editCopy();

  // Rebuilds the drawing now (normally done once control returns to the event loop).
  void refresh();

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* view();
  QSize drawnSize() const;
  void checkSeries(int series) const;
  void touch();
  double& cell(int row, int column);

  QWidget* view_ = nullptr;                  // the chart module's view, made on first drawing
  QSize grabbedSize_;                        // the view's size when its picture was last taken
  std::vector<QString> labels_;              // per row
  std::vector<std::vector<double>> values_;  // per column, per row
  int columns_ = 0;
  int row_ = 1;
  int column_ = 1;
  QString titles_[2];
  std::map<int, Pen> pens_;
  std::map<int, StatisticLine> statistics_;
  CategoryScale scale_;
  int chartType_ = Line2d;
  double textPoints_ = 0;
  bool dirty_ = false;
  bool refreshQueued_ = false;
  bool functionGraph_ = false;
  std::set<std::pair<int, int>> breaks_;  // (column, row) whose line ends at that row
};

}  // namespace zv
