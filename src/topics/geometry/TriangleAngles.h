#pragma once
// The older edition of the triangle angles window: the same eight pages (TriangleAnglesPages')
// with a few placings, colours and texts of its own, and notes that add paragraphs on
// electronics. No contents node opens it.
#include <cstdint>

#include "topics/geometry/TriangleAnglesPages.h"

namespace zv {

class TriangleAngles : public TriangleAnglesPages {
  Q_OBJECT

 public:
  static constexpr int16_t Slot = 56;

  TriangleAngles();
};

}  // namespace zv
