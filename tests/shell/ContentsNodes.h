#pragma once
// The entries of the contents tree that the shell's tests open.
namespace zvtest {

constexpr int ProperAndImproperFractionsNode = 79;
constexpr int AdditionOfFractionsNode = 81;
constexpr int StraightLineGraphNode = 195;  // the graph topic's straight line chart
constexpr int MovingAverageNode = 235;
constexpr int FirstQuizNode = 255;

}  // namespace zvtest
