#pragma once
// What the statistics editor's charts compute from the rows, apart from any window: the
// frequency scale rounded up to a multiple of ten, the densities of classes, the cumulative
// frequency polygon with the quartiles read from it, and the pie's wedge angles. Frequencies are 16-bit
// as the grid holds them; every total and count works in 32 bits or wider.
#include <cstdint>
#include <optional>
#include <vector>

namespace zv {

// The largest frequency raised to the next multiple of ten (7 -> 10, 45 -> 50, 110 stays
// 110, 0 stays 0, 32767 -> 32770).
int32_t RoundedScaleTop(const std::vector<int32_t>& frequencies);

// The least step of 1, 2 or 5 times a power of ten that is at least `least` (0.3 -> 0.5, 655.34
// -> 1000, 4 -> 5); 0 for `least` 0 or less.
double ScaleStepAtLeast(double least);

// One class of grouped data: lower and upper limits as typed and its frequency.
struct ClassRow {
  double from = 0;
  double to = 0;
  int32_t frequency = 0;
};

// A class of grouped data as a histogram draws it: whole-number classes 16-20 run from 15.5 to
// 20.5, so its width is x2 - x1 + 1, and its frequency density the frequency over that width
// (not rounded). A class of width 0 or less has no density and no share of the base. Values
// between a class and the one before it (0-9 then 12-20: 10 and 11) belong to none: the bar
// stands that gap apart from the one before it.
struct DensityBar {
  double width = 0;
  std::optional<double> density;
  double gapBefore = 0;
};
double ClassWidth(const ClassRow& row);
std::vector<DensityBar> UnequalDensities(const std::vector<ClassRow>& rows);

// A value read from the cumulative frequency polygon at a height (a cumulative frequency).
struct PolygonReading {
  double value = 0;
  double position = 0;  // where it lies along the polygon's points (0 the first, 1.5 midway 1 to 2)
  // The polygon is flat at that height (no value in the classes between): `value` is the middle
  // of the flat stretch from flatFrom to flatTo.
  bool flat = false;
  double flatFrom = 0, flatTo = 0;
};

// The cumulative frequency polygon of grouped data: a point at the lower boundary of the first
// class at 0, then one at each class's upper boundary at the running total (a boundary lies
// midway between a class's x2 and the next class's x1, so 5.5 between 1-5 and 6-10). The
// quartiles and the median are read from it by straight-line interpolation at n/4, n/2 and
// 3n/4; lowest and highest are x1 and x2 of the first and last class that hold data.
struct CumulativePolygon {
  std::vector<double> boundaries;  // one more than the classes
  std::vector<int64_t> running;    // at each boundary
  int64_t count = 0;
  // Present when count > 0.
  std::optional<PolygonReading> lowerQuartile, median, upperQuartile;
  double lowest = 0, highest = 0;
};
CumulativePolygon CumulativeFrequencyPolygon(const std::vector<ClassRow>& rows);

// The pie's wedges: each wedge spans its share of 360 degrees exactly, following the one before
// from 0 (the first starts at 0.001, or halfway along a thinner one, so that its first edge is drawn);
// `direction` is the middle of the share. Equal frequencies give equal wedges. All zero: every wedge is
// empty.
struct PieWedge {
  double start = 0;
  double end = 0;
  double direction = 0;
};
std::vector<PieWedge> PieWedges(const std::vector<int32_t>& frequencies);

}  // namespace zv
