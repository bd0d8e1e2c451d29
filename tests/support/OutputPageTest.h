#pragma once
// A picture as the output page, for the tests that call the drawing primitives without a
// window: OutputBox is `pic`, and the drawing state (OriginX, ScaleY, Zoom, ...) is at rest
// before and after each test.
#include <gtest/gtest.h>

#include <QSize>

#include "framework/DrawState.h"
#include "platform/Picture.h"

namespace zv::test {

// Base: ::testing::Test, or ::testing::TestWithParam<Case> for a table of cases.
template <typename Base = ::testing::Test>
class OutputPageTestOf : public Base {
 protected:
  // A page of `size` pixels, one scale unit a pixel; by default the topic page's 701 x 420.
  explicit OutputPageTestOf(QSize size = QSize(701, 420)) : pic(size) {
    ResetDrawState();
    OutputBox = &pic;
  }
  ~OutputPageTestOf() override { ResetDrawState(); }

  Picture pic;
};

using OutputPageTest = OutputPageTestOf<>;

}  // namespace zv::test
