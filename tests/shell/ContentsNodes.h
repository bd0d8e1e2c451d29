#pragma once
// The entries of the contents tree, and of the editors menu, that the shell's tests open.
namespace zvtest {

constexpr int ProperAndImproperFractionsNode = 79;
constexpr int AdditionOfFractionsNode = 81;
constexpr int StraightLineGraphNode = 195;  // the graph topic's straight line chart
constexpr int MovingAverageNode = 235;
constexpr int FirstQuizNode = 255;
constexpr int GraphEditorItem = 2;  // of the editors menu
constexpr int StatsEditorItem = 4;

}  // namespace zvtest
