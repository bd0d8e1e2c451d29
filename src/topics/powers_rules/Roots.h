#pragma once
// The roots window: the square root of a number with its check, the square root of a product
// of three numbers taken whole and factor by factor, and the cube root of a volume with a
// drawn cube whose edges carry the side length.
#include <cstdint>

#include "framework/TopicWindow.h"

namespace zv {

class Roots : public TopicWindow {
  Q_OBJECT

 public:
  static constexpr int16_t Slot = 54;

  Roots();

  // Example values; every Proc_1 restores their defaults.
  double RootNumber = 2.54;
  double FactorA = 5;
  double FactorB = 2.3;
  double FactorC = 9.4;

 protected:
  const SubTopicTable& SubTopics() const override;
  void WorkedExample(int32_t subTopic) override;
  float DefaultScaleY() const override { return 1.2; }

 private:
  void SquareRootsPage();
  void SquareRootOfProductPage();
  void CubeRootsPage();
  // The cube in oblique view, square on the picture whatever ScaleY is, and its side marks.
  void drawCube(const QString& side);
};

}  // namespace zv
