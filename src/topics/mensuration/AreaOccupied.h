#pragma once
// The topic window of the contents group "Area": the areas of a parallelogram, a trapezium, a
// triangle and an annulus, the surface area of a cylinder, and a square pyramid's net.
#include <cstdint>

#include "framework/TopicWindow.h"

namespace zv {

class AreaOccupied : public TopicWindow {
  Q_OBJECT

 public:
  static constexpr int16_t Slot = 57;

  AreaOccupied();

  // Example values, in cm and degrees (an angle as typed: 45.5 is worked as 45.5); Proc_1 restores the
  // defaults (ShapeHeight is 43 on the pyramid net). The triangle page stores its computed height in
  // ShapeHeight.
  double ShapeBase = 28;
  double ShapeHeight = 19;
  double ShapeTop = 13;
  double ShapeAngle = 60;
  double ShapeSide = 14;
  double OuterRadius = 33;
  double InnerRadius = 22;
  double CylinderRadius = 10;
  double CylinderLength = 15;

 protected:
  const SubTopicTable& SubTopics() const override;
  void WorkedExample(int32_t subTopic) override;
  // The table's store, then the angle and radius range rules in their order.
  float DefaultScaleY() const override { return 1.0; }

 private:
  void ParallelogramAreaPage();
  void TrapeziumAreaPage();
  void TriangleAreaPage();
  void AnnulusAreaPage();
  void CylinderSurfaceAreaPage();
  void PyramidNetAndSurfaceAreaPage();
};

}  // namespace zv
