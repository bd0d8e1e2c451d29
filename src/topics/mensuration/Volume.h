#pragma once
// The topic window of volumes: cylinder, triangular prism, square-based pyramid, cone and sphere.
#include <cstdint>

#include "framework/TopicWindow.h"

namespace zv {

class Volume : public TopicWindow {
  Q_OBJECT

 public:
  static constexpr int16_t Slot = 59;

  Volume();

  // Example values in cm, shared by the sub-topics that use them; Proc_1 restores the defaults.
  double Radius = 2.5;
  double SolidLength = 4;
  double BaseSide = 5;
  double VerticalHeight = 10;
  double Diameter = 75;

 protected:
  const SubTopicTable& SubTopics() const override;
  void WorkedExample(int32_t subTopic) override;

 private:
  void CylinderVolumePage();
  void TriangularPrismVolumePage();
  void PyramidVolumePage();
  void ConeVolumePage();
  void SphereVolumePage();
  void drawSphereFigure(double x0, double y0, double d);
};

}  // namespace zv
