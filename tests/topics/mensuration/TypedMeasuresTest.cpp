// A length or angle the learner types is written on the page and in its value label with every
// decimal it was typed with, in the unit the page picks for it, on lengths, areas and angles
// alike; only what the page works out from it is rounded.
#include <gtest/gtest.h>

#include <QString>

#include "platform/Charset.h"
#include "topics/PageCases.h"
#include "topics/TopicTestSupport.h"
#include "topics/geometry/TriangleRatios.h"
#include "topics/mensuration/AreaOccupied.h"
#include "topics/mensuration/SurfaceAreaSymmetry.h"
#include "topics/mensuration/Volume.h"

namespace {

using zv::test::PageCase;

struct TypedMeasureCase {
  PageCase page;
  int16_t input;  // the value button typed for
  QString label;  // its value label afterwards
  void (*run)(const TypedMeasureCase&);
};

template <typename W>
void RunTypedMeasure(const TypedMeasureCase& c) {
  EXPECT_TRUE(zv::test::RunPageCase<W>(c.page).empty());
  EXPECT_EQ(zv::Form<W>().InputLabel(c.input).caption(), c.label);
}

class TypedMeasuresTest : public zv::test::TopicTest {};

TEST_F(TypedMeasuresTest, ATypedValueIsWrittenAsTyped) {
  const QString deg = zv::DegreeSign();
  const TypedMeasureCase cases[] = {
      {{"cylinder radius with a third decimal",
        0,
        {{0, "12.345"}},
        {"radius = 12.345cm"},
        {"End Area = π × 12.345² ≈ 478.78cm²"},
        {"12.35cm"}},
       0,
       "12.345cm",
       RunTypedMeasure<zv::Volume>},
      {{"a fourth decimal below 0.1 kept", 0, {{1, "0.0625"}}, {"length = 0.0625cm"}, {}, {"0.062cm"}},
       1,
       "0.0625cm",
       RunTypedMeasure<zv::Volume>},
      {{"length written in metres", 0, {{0, "1234.5"}}, {"opposite = 12.345m"}, {}, {"opposite = 12.35m"}},
       0,
       "12.345m",
       RunTypedMeasure<zv::TriangleRatios>},
      {{"largest three-decimal length in metres",
        4,
        {{1, "99999.999"}},
        {"length = 999.99999m"},
        {"Curved area = 2 × π × 10 × 99999.999 ≈ 6283185.24cm²"},
        {"length = 1000m"}},
       1,
       "999.99999m",
       RunTypedMeasure<zv::AreaOccupied>},
      {{"trapezium sides beside its area",
        1,
        {{0, "12.345"}, {2, "0.001"}},
        {"base = 12.345cm", "top = 0.001cm", "Area ≈ 117.29cm²"},
        {},
        {"12.35cm"}},
       0,
       "12.345cm",
       RunTypedMeasure<zv::AreaOccupied>},
      {{"annulus radii in metres beside the areas",
        3,
        {{0, "1234.567"}, {1, "100.7"}},
        {"Outer radius Ra = 12.34567m", "Inner radius Rb = 1.007m", "Annulus area ≈ 475.64m²"},
        {},
        {"12.35m", "1.01m"}},
       1,
       "1.007m",
       RunTypedMeasure<zv::AreaOccupied>},
      // A radius halved from a typed diameter with every decimal it holds, as its working uses it.
      {{"sphere radius from a third decimal",
        1,
        {{0, "12.345"}},
        {"Sphere diameter = 12.345cm", "Sphere radius = 6.1725cm"},
        {},
        {"6.17cm"}},
       0,
       "12.345cm",
       RunTypedMeasure<zv::SurfaceAreaSymmetry>},
      {{"sphere volume radius from a third decimal",
        4,
        {{0, "12.345"}},
        {"sphere diameter = 12.345cm", "sphere radius = 6.1725cm"},
        {},
        {"6.17cm"}},
       0,
       "12.345cm",
       RunTypedMeasure<zv::Volume>},
      {{"cone radius from the largest diameter",
        0,
        {{1, "99999.999"}},
        {"Diameter = 999.99999m", "Radius = 499.999995m"},
        {},
        {"Radius = 500m"}},
       1,
       "999.99999m",
       RunTypedMeasure<zv::SurfaceAreaSymmetry>},
      {{"angle with a third decimal",
        4,
        {{0, "12.345"}, {1, "12.345"}},
        {"hypotenuse = 12.345cm", "angle = 12.345" + deg},
        {},
        {"12.35" + deg}},
       1,
       "12.345" + deg,
       RunTypedMeasure<zv::TriangleRatios>},
  };
  for (const TypedMeasureCase& c : cases) {
    SCOPED_TRACE(c.page.name);
    c.run(c);
  }
}

}  // namespace
