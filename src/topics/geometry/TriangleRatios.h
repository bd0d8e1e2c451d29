#pragma once
// The triangle ratios window: Pythagoras, the angle of a right triangle from two sides by sine,
// cosine and tangent, a side from an angle, and the tangents to a circle from an outside point.
// All eight sub-topics share five values; a value a page computes is where the next redraw of
// the same sub-topic starts.
#include <cstdint>

#include "framework/TopicWindow.h"

namespace zv {

class TriangleRatios : public TopicWindow {
  Q_OBJECT

 public:
  static constexpr int16_t Slot = 55;

  TriangleRatios();

  // Side a, opposite the angle x; side b, between the angle x and the right angle; side c (on
  // "Tangent Properties" the distance d); the angle x in degrees; the circle's radius.
  double Opposite = 3;
  double Adjacent = 4;
  double Hypotenuse = 5;
  double AngleX = 60;
  double Radius = 80;

 protected:
  const SubTopicTable& SubTopics() const override;
  void WorkedExample(int32_t subTopic) override;
  float DefaultScaleY() const override { return 1.0f; }

 private:
  void PythagoreanTheoremPage();
  void SinePage();
  void CosinePage();
  void TangentPage();
  void FindLengthOfOppositeSideUsingSinPage();
  void FindLengthOfAdjacentSideUsingCosPage();
  void FindLengthOfOppositeSideUsingTanPage();
  void TangentPropertiesPage();

  // The labelled right triangle of the two legs, its legs together 350 units long, the angle x
  // marked in `colour`; it sets AngleX from the legs. Nothing is drawn while the adjacent side
  // is 0.
  void DrawRightTriangle(int32_t colour);
  // AngleX from the two legs: 90 when only the opposite side is not 0; unchanged and false when
  // both are 0.
  bool setAngleFromLegs();
  // A vertical hypotenuse with its name and the name of the side that lies along it, drawn where
  // the adjacent side is 0 and the triangle has no width.
  void drawUprightFigure(int16_t hypotenuseY, const QString& sideName, int16_t sideY, int32_t sideColour);
  // The side-from-an-angle pages differ in data only; see the source.
  struct SideFromAngle;
  void drawSideFromAngle(const SideFromAngle& page);
  // The angle-from-two-sides pages: the angle line, the inverse function and the example lines.
  struct AngleFromSides;
  void drawAngleFromSides(const AngleFromSides& page, bool hasAngle);
};

}  // namespace zv
