// The areas and volumes of the mensuration pages, as the pages write them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "framework/NumberText.h"
#include "platform/StepFailure.h"
#include "support/CaseName.h"
#include "topics/mensuration/Mensuration.h"

namespace {

using namespace zv;

// Checks mensuration formulas by number, with no window open. Each table row pairs a deferred
// calculation with the text expected on the page, and one parameterised test formats the result
// through ValueText and compares the strings, so rounding is tested along with the arithmetic. Two
// separate tests cover what the table can't express: an absent result and a thrown failure.
struct FormulaCase {
  const char* name;
  // Run inside the test body, so a StepFailed thrown by one formula fails that case alone.
  std::function<double()> compute;
  // Two decimals for a fraction, as in 389.50, but none for a whole number, as in 3192.
  const char* shown;  // ValueText of the result
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in FormulaCase's namespace;
// without it a failing case is printed as raw bytes.
void PrintTo(const FormulaCase& c, std::ostream* os) { *os << c.name; }

class Formulas : public ::testing::TestWithParam<FormulaCase> {};

TEST_P(Formulas, GiveTheShownValue) {
  const FormulaCase& c = GetParam();
  EXPECT_EQ(ValueText(c.compute()).toStdString(), c.shown);
}

// Cone arguments are diameter, then slant height: ConeSurface(7, 13) gives 360 × 3.5 / 13 ≈ 96.92.
// That row dereferences the optional angle, so its slant must not be zero.
INSTANTIATE_TEST_SUITE_P(
    Mensuration, Formulas,
    ::testing::Values(
        FormulaCase{"ParallelogramHeight", [] { return Parallelogram(28, 14, 60).height; }, "12.12"},
        FormulaCase{"ParallelogramArea", [] { return Parallelogram(28, 14, 60).area; }, "339.48"},
        FormulaCase{"Trapezium", [] { return TrapeziumArea(28, 13, 19); }, "389.50"},
        FormulaCase{"TriangleArea", [] { return Triangle(28, 14, 60).area; }, "169.74"},
        FormulaCase{"AnnulusOuter", [] { return Annulus(33, 22).outer; }, "3421.19"},
        FormulaCase{"AnnulusRing", [] { return Annulus(33, 22).ring; }, "1900.66"},
        FormulaCase{"CylinderTotal", [] { return CylinderSurface(10, 15).total; }, "1570.80"},
        // The curved surface with a full-precision 2 pi (a single-precision one gave 3532406.89).
        FormulaCase{"CylinderCurvedWide", [] { return CylinderSurface(10000, 56.22).curved; }, "3532406.78"},
        FormulaCase{"CylinderCurvedWideShort", [] { return CylinderSurface(10000, 32).curved; },
                    "2010619.30"},
        FormulaCase{"PyramidNetSurface", [] { return PyramidNet(28, 43).surface; }, "3192"},
        FormulaCase{"PyramidNetLarge", [] { return PyramidNet(150, 200).surface; }, "82500"},
        FormulaCase{"ConeSector", [] { return *ConeSurface(7, 13).sectorAngle; }, "96.92"},
        FormulaCase{"ConeCurved", [] { return ConeSurface(75, 100).curved; }, "11780.97"},
        FormulaCase{"ConeBase", [] { return ConeSurface(75, 100).base; }, "4417.86"},
        FormulaCase{"SphereSurface", [] { return SphereSurfaceArea(75); }, "17671.46"},
        FormulaCase{"CylinderVolume99", [] { return CylinderVolume(99, 99).volume; }, "3048284.21"},
        FormulaCase{"PrismVolume", [] { return PrismVolume(5, 4).volume; }, "50"},
        FormulaCase{"PyramidVolume", [] { return PyramidVolume(5, 10).volume; }, "83.33"},
        FormulaCase{"ConeVolume", [] { return ConeVolume(2.5, 10).volume; }, "65.45"},
        FormulaCase{"SphereVolume", [] { return SphereVolume(75).volume; }, "220893.23"},
        FormulaCase{"FitScaleOfNothing", [] { return FitScale(150, 0, 0); }, "0"},
        FormulaCase{"FitScale", [] { return FitScale(150, -10, 5); }, "10"}),
    zv::test::CaseName());

TEST(Mensuration, NoSlantHeightHasNoSectorAngle) {
  const ConeSurfaceValues v = ConeSurface(75, 0);
  // The angle divides by the slant height, so it is empty here rather than infinite.
  EXPECT_FALSE(v.sectorAngle.has_value());
  EXPECT_EQ(v.curved, 0.0);
  // With no curved part the total is the base alone, π × 37.5².
  EXPECT_EQ(ValueText(v.total).toStdString(), "4417.86");
}

// The inputs fit in a float but the results do not: 1e20 squared is 1e40, past about 3.4e38. A
// double would hold them, so the limit must be checked explicitly.
TEST(Mensuration, ResultsBeyondSinglePrecisionFailTheStatement) {
  EXPECT_THROW(CircleArea(1e30), StepFailed);
  EXPECT_THROW(PyramidNet(1e20, 1e20), StepFailed);
  EXPECT_THROW(SphereVolume(1e20), StepFailed);
}

}  // namespace
