#pragma once
// What the statistics editor's charts compute from the rows, apart from any window: the
// frequency scale rounded up to a multiple of ten, the densities of classes of unequal width,
// the five-number summary of grouped data, and the pie's wedge angles. Frequencies are 16-bit
// as the grid holds them; every total and count works in 32 bits or wider.
#include <cstdint>
#include <optional>
#include <vector>

namespace zv {

// The largest frequency raised to the next multiple of ten (7 -> 10, 45 -> 50, 110 stays
// 110, 0 stays 0, 32767 -> 32770).
int32_t RoundedScaleTop(const std::vector<int32_t>& frequencies);

// One class of grouped data: lower and upper limits as typed and its frequency.
struct ClassRow {
  double from = 0;
  double to = 0;
  int32_t frequency = 0;
};

// A class of unequal width: its width x2 - x1 + 1 and its frequency density rounded to a whole
// number (halves to even). A class of width 0 or less has no density and no share of the base.
struct DensityBar {
  double width = 0;
  std::optional<int32_t> density;
};
std::vector<DensityBar> UnequalDensities(const std::vector<ClassRow>& rows);

// The five-number summary of grouped data: every class expanded into its observations, each at
// the class's lower limit plus `half`; the quartiles are observations number n/4, n/2 and 3n/4
// (rounded halves to even; a position below 1 takes the first observation, so that one or two
// observations give quartiles among them). Empty when there is no observation.
struct FiveNumbers {
  double lowest = 0, lowerQuartile = 0, median = 0, upperQuartile = 0, highest = 0;
  int32_t count = 0;
};
std::optional<FiveNumbers> GroupedFiveNumbers(const std::vector<ClassRow>& rows, double half);

// The pie's wedges: the running angle starts at 1 degree and each wedge ends at the whole
// degree nearest (halves to even) to the angle plus its share of 360; the first wedge starts
// at 0.001 degrees, an end past 360 is cut to 360. `direction` is the middle of the share.
struct PieWedge {
  double start = 0;
  int32_t end = 0;
  double direction = 0;
};
std::vector<PieWedge> PieWedges(const std::vector<int32_t>& frequencies);

}  // namespace zv
