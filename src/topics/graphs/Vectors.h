#pragma once
// The vectors window: bearings worked from three points on a map with column vectors, and the
// vector parallelogram of two vectors from one origin with their resultant.
#include <QPoint>
#include <cstdint>
#include <optional>

#include "framework/TopicWindow.h"

namespace zv {

class Vectors : public TopicWindow {
  Q_OBJECT

 public:
  static constexpr int16_t Slot = 63;

  Vectors();

  // Bearings: the points A, B and C in miles from the centre, x to the right, y downwards.
  int16_t PointAX = -80, PointAY = -70;
  int16_t PointBX = 100, PointBY = 55;
  int16_t PointCX = -170, PointCY = -20;
  // Parallelogram: the two vectors from O, lengths and angles in degrees anticlockwise.
  double LengthOA = 100;
  double AngleOA = 56;
  double LengthOB = 75;
  double AngleOB = -85;

  // A control dropped on the page: one whose value is 0 moves there, onto the page; the page is
  // redrawn. The learner drags a value label there with the mouse.
  void Picture1_DragDrop(QWidget* source, float x, float y) override;

 protected:
  // A value label pressed, moved past the drag distance and released over the page is dropped
  // there.
  bool eventFilter(QObject* watched, QEvent* event) override;

  const SubTopicTable& SubTopics() const override;
  void WorkedExample(int32_t subTopic) override;
  float DefaultScaleY() const override { return 1.0f; }

 private:
  void BearingsPage();
  void VectorParallelogramPage();
  // top over bottom in round brackets, each with its sign ("+180" over "-75"), the narrower
  // centred on the wider, one point smaller than PrintText sets it. Returns the x just after
  // the wider entry; the pen is left at the centre of the last bracket's arc, where the next
  // sign goes.
  int16_t PrintColumnVector(int16_t x, int16_t y, int16_t size, int32_t colour, double top, double bottom,
                            int16_t bold);

  std::optional<QPoint> dragFrom_;  // where a value label was pressed, while the button is held
  bool dragging_ = false;
};

}  // namespace zv
