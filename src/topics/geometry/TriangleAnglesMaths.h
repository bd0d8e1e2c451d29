#pragma once
// The triangle angles window: the angles of a random triangle, congruent triangles, a random
// quadrilateral, exterior angles, a regular octagon, a locus followed by an object the learner
// drags, and enlargement by positive and negative scale factors. Its pages are
// TriangleAnglesPages'.
#include <cstdint>

#include "topics/geometry/TriangleAnglesPages.h"

namespace zv {

class TriangleAnglesMaths : public TriangleAnglesPages {
  Q_OBJECT

 public:
  static constexpr int16_t Slot = 135;
  // Where the locus object stands when its sub-topic opens (its top, in the page's units).
  static constexpr double LocusTop = 85;

  TriangleAnglesMaths();
};

}  // namespace zv
