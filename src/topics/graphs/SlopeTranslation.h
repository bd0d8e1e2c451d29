#pragma once
// The slope and translation window: gradients and angles of elevation and depression, x-y
// coordinates, the slope of a line through two points, and the translation and reflection of
// a box on a coordinate grid.
#include <cstddef>
#include <cstdint>

#include "framework/TopicWindow.h"

namespace zv {

class SlopeTranslation : public TopicWindow {
  Q_OBJECT

 public:
  static constexpr int16_t Slot = 74;

  SlopeTranslation();

  // Elevation and depression: the horizontal distance AB and the vertical height BC.
  double DistanceAB = 20;
  double HeightBC = 15;
  // The point (coordinates), the two points of a line (slope), the translation (PointX2, PointY2).
  double PointX1 = 5;
  double PointY1 = -6;
  double PointX2 = -3;
  double PointY2 = 6;
  // The box: its top-left corner and its size in grid units.
  int16_t StartX = -9;
  int16_t StartY = -7;
  int16_t BoxWidth = 4;
  int16_t BoxHeight = 2;

 protected:
  const SubTopicTable& SubTopics() const override;
  void WorkedExample(int32_t subTopic) override;

 private:
  struct SlopePage;
  void PositiveGradientPage();
  void NegativeGradientPage();
  void CoordinatesPage();
  void LineSlopePage();
  void TranslationPage();
  void ReflectionPage();
  // The right-angled triangle ABC of a gradient page, with its texts and calculations page.
  void drawSlope(const SlopePage& page);
  void drawSlopeCalc(const SlopePage& page, const QString& gradient, const QString& angle);
  // The grid of `reach` squares each side of its axes (12 by 12 units a square at 12), with its
  // axes and axis labels, its left edge at page x `left`.
  void DrawCoordinateGrid(int16_t left, int reach = 12);
  // The grid of `reach` squares each side, the box's texts and the original box with its
  // corner's cross and label; y0 is the page y of grid row 0, sizeColour the colour of the size
  // lines. Returns where the figure begins in the draw log, after the grid (DrawLogSize).
  std::size_t drawStartBox(double y0, int32_t sizeColour, bool labelLater, int reach);
  // The side of a square of the translation and reflection grids, in picture units.
  double Square = 12;
};

}  // namespace zv
