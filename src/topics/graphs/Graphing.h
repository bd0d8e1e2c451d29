#pragma once
// The graphing window: the lines y = n and x = n on a value grid, straight lines and quadratic
// curves charted in the chart control, simultaneous equations, the gradient at a point of a
// curve with a ruler the learner turns, the gradient of a chord, and a distance-time graph.
#include <QLabel>
#include <QPointF>
#include <QRectF>
#include <QVariant>
#include <cstdint>
#include <vector>

#include "framework/TopicWindow.h"
#include "platform/UpDown.h"

namespace zv {

class Graphing : public TopicWindow {
  Q_OBJECT

 public:
  static constexpr int16_t Slot = 73;

  Graphing();

  // Example values; every Proc_1 restores the defaults of the sub-topic table.
  double ValueN = -4.5;  // n of y = n and x = n, N of y = Nx, a of the quadratics
  double ValueM = 0.45;  // gradient m of y = mx + c
  double ValueC = -4.0;  // c of y = mx + c and of the full quadratic
  double ValueB = 6.0;   // b of the full quadratic
  int16_t XRange = 100;  // the charted rows run from x = -XRange to XRange
  double PointX1 = 6.5;  // the point on the curve; x1 of the chord; the start time (hours x 100)
  double PointY1 = -3.0;
  double PointX2 = 8.2;
  double PointY2 = -1.0;
  double RulerAngle = 56;  // the ruler's direction in degrees; the chord's angle after its page
  int16_t GridX = 0, GridY = 0;

  // The ruler's turn buttons (steps of 10 and of 1), the "Rotate" caption and the angle.
  ControlArray<UpDown> UpDown1;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;

  void results() override;
  // A click on the chart hides the notes and calculations, as a click on the page does.
  void MSChart1_Click();
  void UpDown1_UpClick(int16_t index);
  void UpDown1_DownClick(int16_t index);

 protected:
  const SubTopicTable& SubTopics() const override;
  void SetDefaults() override;
  void SetUpSubTopic(int32_t subTopic) override;
  void WorkedExample(int32_t subTopic) override;
  float DefaultScaleY() const override { return 1.0f; }

 private:
  void HorizontalGraphPage();
  void VerticalGraphPage();
  void DiagonalsGraphPage();
  void StraightLineGraphPage();
  void QuadraticGraphPage();
  void FullQuadraticGraphPage();
  void SimultaneousGraphPage();
  void GradientAtPointPage();
  void ChordGradientPage();
  void JourneyGraphPage();

  // The 40 by 24 grid of the value and journey pages: "title" downwards at the left, the left
  // scale from topLabel down in steps of 20, the axes and `caption` at the top left.
  void drawLabelledGrid(const QString& title, int16_t topLabel, const QString& caption);
  void DrawValueGrid(const QString& text);
  void DrawJourneyGrid(const QString& caption);
  void DrawCentredGrid();
  // The centred grid's axis names, drawn last over the figure.
  void drawCentredAxisLabels();
  // The parabola of the gradient pages on the centred grid.
  void drawCurve();
  // The calculations page's lines on the curve's own gradient at the point.
  void printCurveGradient();
  // The chart rows x = -XRange to XRange with one or two series, loaded into MSChart1.
  void fillChart(const std::vector<std::vector<QVariant>>& data, const std::vector<int16_t>& colours,
                 int16_t columns, const QString& xTitle);
  // The table of the quadratic pages' calculations: a row for each of 13 positive x values.
  void quadraticTable(bool full);
  // The line through p and q, carried on past each point by their distance, within `grid`.
  void drawLineThrough(QPointF p, QPointF q, const QRectF& grid);
  // The chord's gradient, rise over run with its sign, and its angle, on both pages.
  void printChordGradient(const QString& x1t, const QString& y1t, const QString& x2t, const QString& y2t);
  // Dotted lines from p and q to the two scales, and the marks of the horizontal and vertical
  // spans between them with their labels.
  void drawSpanMarks(QPointF p, QPointF q, const QString& widthLabel, const QString& heightLabel);
};

}  // namespace zv
