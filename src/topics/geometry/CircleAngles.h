#pragma once
// The circle angles window: radius, area, chord, tangent, arcs, segments and sectors of a circle
// (several on a random circle, arc or sector drawn anew at every redraw) and four circle
// theorems on typed angles.
#include <cstddef>
#include <cstdint>

#include "framework/TopicWindow.h"
#include "framework/VectorMarks.h"

namespace zv {

class CircleAngles : public TopicWindow {
  Q_OBJECT

 public:
  static constexpr int16_t Slot = 64;

  CircleAngles();

  // Typed values; Proc_1 restores them all.
  double AngleA = 48;
  double StartAngle = 50;
  double EndAngle = 285;
  double PositionA = 35;
  double PositionB = 105;
  double PositionC = 173;
  double PositionD = 264;
  double CircleDiameter = 264;
  // The radius of "Circle Area", and the working radius the random pages set for themselves.
  double CircleRadius = 55;
  double ChordRadius = 25;
  double ChordAngle = 35;

  // "Equation Editor" where the sub-topic shows an example to type; "Next Example" draws again.
  void Trigger_Click(int16_t index) override;

 protected:
  const SubTopicTable& SubTopics() const override;
  void WorkedExample(int32_t subTopic) override;

 private:
  void RadiusOfACirclePage();
  void CircleAreaPage();
  void ChordOfACirclePage();
  void TangentOfACirclePage();
  void ArcOfACirclePage();
  void LengthOfAnArcPage();
  void SegmentOfACirclePage();
  void AreaOfASegmentPage();
  void SectorAreaPage();
  void CircleTheoremPage();
  void CircumferenceAnglePage();
  void SubtendedAnglePage();
  void CyclicQuadrilateralsPage();

  // A random chord or sector: its radius (also left in CircleRadius) and the directions of its
  // ends, drawn again until the angle between them is at least `leastAngle`.
  struct Sector {
    double radius;
    double start;
    double end;
  };
  Sector RandomSector(double leastAngle);
  // The disc, axes and scale of the two pages on a start and an end angle, and the two angles'
  // lines; it sets CircleRadius and hands back the two angles in increasing order.
  struct AngleDisc;
  struct AngleRange {
    double start;
    double end;
    LabelPlacer names;  // the disc's outline, axes and texts, for the names of what is drawn on it
    // The draw log's first entry of the values down the left: the page marks them read apart once
    // it has written its own.
    std::size_t valuesFrom;
  };
  AngleRange drawAngleDisc(const AngleDisc& disc);
};

}  // namespace zv
