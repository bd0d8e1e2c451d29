/*
 * Holds the contents tree as two fixed tables, one of group headings and one of node captions, and
 * registers window classes under the names they are opened by. A node is known by its number from
 * 1, a group by its row from 1, and the lookups turn one into the other. Text ties the parts
 * together: a row's window name has to match a name given in RegisterWindows, which has to run
 * before a window is asked for by name. The last function uses the same table to tell topic
 * windows from tools such as the editors.
 */
#include "shell/TopicGroups.h"

#include "editors/AlgebraEditor.h"
#include "editors/EquationEditor.h"
#include "editors/GraphEditor.h"
#include "editors/StatsEditor.h"
#include "quiz/AssessmentMaths.h"
#include "topics/algebra/Algebra0.h"
#include "topics/algebra/Algebra1.h"
#include "topics/algebra/Algebra1Maths.h"
#include "topics/algebra/Algebra2.h"
#include "topics/algebra/AlgebraRules.h"
#include "topics/algebra/LinearEquations.h"
#include "topics/algebra/Simplifying.h"
#include "topics/arithmetic/Fractions.h"
#include "topics/arithmetic/Percentages.h"
#include "topics/arithmetic/PersonalFinance.h"
#include "topics/arithmetic/Ratio.h"
#include "topics/arithmetic/RatioMaths.h"
#include "topics/binary/BinaryArithmetic.h"
#include "topics/binary/BinaryNumbers.h"
#include "topics/geometry/AnglesParallel.h"
#include "topics/geometry/CircleAngles.h"
#include "topics/geometry/Geometry.h"
#include "topics/geometry/TriangleAngles.h"
#include "topics/geometry/TriangleAnglesMaths.h"
#include "topics/geometry/TriangleRatios.h"
#include "topics/graphs/Graphing.h"
#include "topics/graphs/SlopeTranslation.h"
#include "topics/graphs/Vectors.h"
#include "topics/mensuration/AreaOccupied.h"
#include "topics/mensuration/SurfaceAreaSymmetry.h"
#include "topics/mensuration/Volume.h"
#include "topics/numbers/NumberConversion.h"
#include "topics/numbers/NumberSystems.h"
#include "topics/numbers/NumberTypes.h"
#include "topics/powers_rules/CompoundMeasures.h"
#include "topics/powers_rules/Laws.h"
#include "topics/powers_rules/MathematicalRules.h"
#include "topics/powers_rules/PowersIndices.h"
#include "topics/powers_rules/Roots.h"
#include "topics/statistics/DataAnalysis.h"
#include "topics/waves_complex/ComplexNumbers.h"
#include "topics/waves_complex/CurvesAngleConversion.h"
#include "trainer/Instr_1.h"
#include "workbench/Programming.h"

#include <map>

#include "framework/Plotform.h"
#include "framework/ToolbarState.h"
#include "framework/TopicWindow.h"
#include "framework/WindowRegistration.h"
#include "platform/StepFailure.h"

namespace zv {

namespace {

// Each row starts with the heading's node number, and the rows stand in ascending order. A group
// reaches up to the node before the next heading: Number Systems is 2 to 16 because Number
// Conversion is 17, and the last group runs from 254 to 283. A caption inserted after node 16
// would therefore raise the number in each later row by one. The third column repeats the
// heading's text in NodeCaptions. Key and window name are separate because they differ in four
// rows, such as Ratio with RatioMaths.
const std::array<TopicGroup, GroupCount> Groups = {{
    {2, "NumberSystems", "Number Systems", "NumberSystems", 51},
    {17, "NumberConversion", "Number Conversion", "NumberConversion", 52},
    {23, "NumberTypes", "Number Types", "NumberTypes", 53},
    {30, "CompoundMeasures", "Compound Measures", "CompoundMeasures", 8},
    {37, "Roots", "Roots", "Roots", 54},
    {41, "AnglesParallel", "Angles and Parallels", "AnglesParallel", 120},
    {47, "TriangleRatios", "Triangle Ratios", "TriangleRatios", 55},
    {56, "TriangleAngles", "Triangle Angles", "TriangleAnglesMaths", 135},
    {65, "Percentages", "Percentages", "Percentages", 60},
    {75, "Ratio", "Ratios", "RatioMaths", 134},
    {78, "Fractions", "Fractions", "Fractions", 62},
    {87, "Vectors", "Vectors", "Vectors", 63},
    {90, "Geometry", "Geometry", "Geometry", 128},
    {100, "CircleAngles", "Circle Angles", "CircleAngles", 64},
    {114, "AreaOccupied", "Area", "AreaOccupied", 57},
    {121, "SurfaceAreaSymmetry", "Surface Area and Symmetry", "SurfaceAreaSymmetry", 58},
    {128, "Volume", "Volume", "Volume", 59},
    {134, "Laws", "Laws", "Laws", 65},
    {140, "Algebra0", "Algebra 0.", "Algebra0", 137},
    {149, "Algebra1", "Algebra 1.", "Algebra1Maths", 133},
    {158, "Algebra2", "Algebra 2.", "Algebra2", 68},
    {163, "MathematicalRules", "Mathematical Rules", "MathematicalRules", 69},
    {170, "PowersIndices", "Powers and Indices", "PowersIndices", 70},
    {176, "Simplifying", "Simplifying", "Simplifying", 71},
    {183, "LinearEquations", "Equations", "LinearEquations", 72},
    {191, "Graphing", "Graphing", "Graphing", 73},
    {202, "SlopeTranslation", "Slope and Translation", "SlopeTranslation", 74},
    {209, "CurvesAngleConversion", "Curves and Angle Conversion", "CurvesAngleConversion", 76},
    {216, "PersonalFinance", "Personal Finance", "PersonalFinance", 116},
    {223, "DataAnalysis", "Data Analysis", "DataAnalysis", 78},
    {237, "BinaryNumbers", "Binary Numbers", "BinaryNumbers", 89},
    {246, "BinaryArithmetic", "Binary Arithmetic", "BinaryArithmetic", 90},
    {254, "Assessment", "Self Assessment Questions", "AssessmentMaths", 136},
}};

// Node n's caption at index n - 1, in the order the tree adds them.
const std::array<const char*, ContentsNodeCount> NodeCaptions = {
    "Mathematics",                                                   // 1
    "Number Systems",                                                // 2
    "Addition",                                                      // 3
    "Subtraction",                                                   // 4
    "Multiplication",                                                // 5
    "Division",                                                      // 6
    "Types of Numbers",                                              // 7
    "Further Addition",                                              // 8
    "Further Subtraction",                                           // 9
    "Further Multiplication",                                        // 10
    "Further Division",                                              // 11
    "Directed Numbers",                                              // 12
    "Finding Next Number in a Sequence",                             // 13
    "Temperature Conversion Application.",                           // 14
    "Matrices Addition",                                             // 15
    "Matrices Multiplication",                                       // 16
    "Number Conversion",                                             // 17
    "Rounding Numbers",                                              // 18
    "Significant Figures",                                           // 19
    "Exponent To Ordinary Form",                                     // 20
    "Standard Form or Index (SI) To Ordinary Form",                  // 21
    "Ordinary to Standard Form or Index (SI)",                       // 22
    "Number Types",                                                  // 23
    "Rational and Irrational Numbers",                               // 24
    "Factors of n",                                                  // 25
    "Prime Numbers",                                                 // 26
    "Prime Factors",                                                 // 27
    "Lowest Common Multiple",                                        // 28
    "Highest Common Factor",                                         // 29
    "Compound Measures",                                             // 30
    "Density.",                                                      // 31
    "Mass.",                                                         // 32
    "Volume.",                                                       // 33
    "Speed.",                                                        // 34
    "Distance.",                                                     // 35
    "Time.",                                                         // 36
    "Roots",                                                         // 37
    "Square Roots",                                                  // 38
    "Square Root of a Product",                                      // 39
    "Cube Roots",                                                    // 40
    "Angles and Parallels",                                          // 41
    "Angle Names",                                                   // 42
    "Vertically Opposite Angles",                                    // 43
    "Alternate Angles",                                              // 44
    "Corresponding Angles",                                          // 45
    "Supplementary Angles",                                          // 46
    "Triangle Ratios",                                               // 47
    "Pythagorean Theorem",                                           // 48
    "Sine",                                                          // 49
    "Cosine",                                                        // 50
    "Tangent",                                                       // 51
    "Find Length of Opposite Side using Sin",                        // 52
    "Find Length of Adjacent Side using Cos",                        // 53
    "Find Length of Opposite side using Tan",                        // 54
    "Tangent Properties",                                            // 55
    "Triangle Angles",                                               // 56
    "Interior Angles",                                               // 57
    "Congruent",                                                     // 58
    "Quadrilateral",                                                 // 59
    "Exterior Angles",                                               // 60
    "Octagonal",                                                     // 61
    "Locus",                                                         // 62
    "Enlargement",                                                   // 63
    "Negative Scale Factor",                                         // 64
    "Percentages",                                                   // 65
    "Decimal to Percentage",                                         // 66
    "Percentage to Decimal",                                         // 67
    "Measurement 1 as a % of Measurement 2",                         // 68
    "Percentage Change",                                             // 69
    "Percentage Error",                                              // 70
    "Compound Interest",                                             // 71
    "Appreciation",                                                  // 72
    "Depreciation",                                                  // 73
    "Product of Percentages",                                        // 74
    "Ratios",                                                        // 75
    "Ratio",                                                         // 76
    "Proportional Parts Quantity Division",                          // 77
    "Fractions",                                                     // 78
    "Proper and Improper Fractions",                                 // 79
    "Mixed Numbers",                                                 // 80
    "Addition of Fractions",                                         // 81
    "Subtraction of Fractions",                                      // 82
    "Multiplication of Fractions",                                   // 83
    "Division of Fractions",                                         // 84
    "Fractions to Decimals",                                         // 85
    "Fractions to Percentages",                                      // 86
    "Vectors",                                                       // 87
    "Bearings",                                                      // 88
    "Vector Parallelogram",                                          // 89
    "Geometry",                                                      // 90
    "Bisect a Line at Right Angles",                                 // 91
    "Construct Perpendicular Line",                                  // 92
    "Dividing Longer Lengths or Distances",                          // 93
    "Bisecting an Angle",                                            // 94
    "Finding the Centre of Rhombus",                                 // 95
    "Finding the Centre of a Circle",                                // 96
    "Repeating an Angle",                                            // 97
    u8"Draw Fixed Angles of 30\u00B0 and 60\u00B0",                  // 98
    u8"Draw Fixed Angles of 90\u00B0 and 45\u00B0",                  // 99
    "Circle Angles",                                                 // 100
    "Radius of a Circle",                                            // 101
    "Circle Area",                                                   // 102
    "Chord of a Circle",                                             // 103
    "Tangent of a Circle",                                           // 104
    "Arc of a Circle",                                               // 105
    "Length of an Arc",                                              // 106
    "Segment of a Circle",                                           // 107
    "Area of a Segment",                                             // 108
    "Sector Area",                                                   // 109
    "Circle Theorem",                                                // 110
    "Circumference Angle",                                           // 111
    "Subtended Angle",                                               // 112
    "Cyclic Quadrilaterals",                                         // 113
    "Area",                                                          // 114
    "Parallelogram",                                                 // 115
    "Trapezium Area",                                                // 116
    "Triangle Area",                                                 // 117
    "Annulus Area",                                                  // 118
    "Cylinder Surface Area",                                         // 119
    "Pyramid Net and Surface Area",                                  // 120
    "Surface Area and Symmetry",                                     // 121
    "Surface Area of a Cone",                                        // 122
    "Sphere Surface Area",                                           // 123
    "Lines of Symmetry",                                             // 124
    "Planes of Symmetry",                                            // 125
    "Pyramid",                                                       // 126
    "Cube",                                                          // 127
    "Volume",                                                        // 128
    "Cylinder Volume",                                               // 129
    "Triangular Prism Volume",                                       // 130
    "Pyramid Volume",                                                // 131
    "Cone Volume",                                                   // 132
    "Sphere Volume",                                                 // 133
    "Laws",                                                          // 134
    "Associative Laws",                                              // 135
    "Non Associative Laws",                                          // 136
    "Commutative Laws",                                              // 137
    "Non Commutative Laws",                                          // 138
    "Distributive Laws",                                             // 139
    "Algebra 0.",                                                    // 140
    "Simplest of Algebra.",                                          // 141
    "Balancing an Equation.",                                        // 142
    "Algebra Rules",                                                 // 143
    "Order of Operations",                                           // 144
    "Solving Addition and Subtraction Equations",                    // 145
    "Solving Multiplication and Division Equations",                 // 146
    "Simplify an Expression by Combining Like Terms",                // 147
    "Solving more Complex Equations",                                // 148
    "Algebra 1.",                                                    // 149
    "Combining of Like Terms.",                                      // 150
    "Combining of Unlike Terms.",                                    // 151
    "Changing the Signs.",                                           // 152
    "Formula Transformation",                                        // 153
    "Addition",                                                      // 154
    "Subtraction",                                                   // 155
    "Addition and Subtraction",                                      // 156
    "Subtraction and Addition",                                      // 157
    "Algebra 2.",                                                    // 158
    "Multiplication",                                                // 159
    "Division",                                                      // 160
    "Multiplication and Division",                                   // 161
    "Further Algebra Division",                                      // 162
    "Mathematical Rules",                                            // 163
    "Sign Rules",                                                    // 164
    "Identity Law for Addition",                                     // 165
    "Identity Multiplication Law",                                   // 166
    "Inverse Addition",                                              // 167
    "Inverse Multiplication",                                        // 168
    "Inequalities",                                                  // 169
    "Powers and Indices",                                            // 170
    "Powers of a Number",                                            // 171
    "Fractional Indices",                                            // 172
    "Multiplying Numbers with Indices",                              // 173
    "Dividing Numbers with Indices",                                 // 174
    "Multiplying and Dividing Standard Form or Index (SI) Numbers",  // 175
    "Simplifying",                                                   // 176
    "Removing Brackets 1.",                                          // 177
    "Removing Brackets 2.",                                          // 178
    "Removing Brackets 3.",                                          // 179
    "Factorising 1.",                                                // 180
    "Factorising 2.",                                                // 181
    "Factorising 3.",                                                // 182
    "Equations",                                                     // 183
    "Simple Linear Equation. 1.",                                    // 184
    "Simple Linear Equation. 2.",                                    // 185
    "Simple Linear Equation. 3.",                                    // 186
    "Simple Linear Equation. 4.",                                    // 187
    "Solving Linear Equation. 5.",                                   // 188
    "Solving Linear Equation. 6.",                                   // 189
    "Solving Linear Equation. 7.",                                   // 190
    "Graphing",                                                      // 191
    "Horizontal Graph: y = n",                                       // 192
    "Vertical Graph: x = n",                                         // 193
    "Diagonals Graph: y = x and y = Nx",                             // 194
    "Straight Line Graph: y = mx + c",                               // 195
    u8"Quadratic Graph: y = ax\u00B2",                               // 196
    u8"Quadratic Graph: y = ax\u00B2 + bx + c",                      // 197
    "Simultaneous Equations: y = -x, y = mx + c",                    // 198
    "Gradient of a Point on a Curve",                                // 199
    "Gradient of a Curve",                                           // 200
    "Distance / Time Graph",                                         // 201
    "Slope and Translation",                                         // 202
    "Positive Gradient or Elevation",                                // 203
    "Negative Gradient or Depression",                               // 204
    "X-Y Coordinates",                                               // 205
    "The Slope of a Line",                                           // 206
    "Translation",                                                   // 207
    "Reflection",                                                    // 208
    "Curves and Angle Conversion",                                   // 209
    "Sine Curve",                                                    // 210
    "Combining Sine Curves",                                         // 211
    "Cosine Curve",                                                  // 212
    "Tangent Curve",                                                 // 213
    "Degrees to Radians",                                            // 214
    "Radians to Degrees",                                            // 215
    "Personal Finance",                                              // 216
    "Wages and Salaries",                                            // 217
    "VAT (Value Added Tax)",                                         // 218
    "Hire Purchase and Credit",                                      // 219
    "Simple Interest",                                               // 220
    "Foreign Currency Conversion",                                   // 221
    "Income Tax",                                                    // 222
    "Data Analysis",                                                 // 223
    "Frequency Distribution",                                        // 224
    "Standard Deviation",                                            // 225
    "Pie Chart",                                                     // 226
    "Probability Tree",                                              // 227
    "Probability Addition Law",                                      // 228
    "Probability Multiplication Law",                                // 229
    "Quartiles",                                                     // 230
    "Cumulative Frequency, Box Plot",                                // 231
    "Continuous Even Distribution",                                  // 232
    "Sampling Theory",                                               // 233
    "Correlation Analysis",                                          // 234
    "Moving Average",                                                // 235
    "Seasonality",                                                   // 236
    "Binary Numbers",                                                // 237
    "Simple Decimal To Binary",                                      // 238
    "Simple Binary to Decimal",                                      // 239
    "Decimal To Binary",                                             // 240
    "Binary to Decimal",                                             // 241
    "Decimal to Octal",                                              // 242
    "Octal to Decimal",                                              // 243
    "Decimal to Hexadecimal",                                        // 244
    "Hexadecimal to Decimal",                                        // 245
    "Binary Arithmetic",                                             // 246
    "Sign and Magnitude",                                            // 247
    "Ones Complement Numbers",                                       // 248
    "Twos Complement Numbers",                                       // 249
    "Decimal to BCD",                                                // 250
    "Binary Addition",                                               // 251
    "Binary Subtraction",                                            // 252
    "Floating Point Binary Numbers",                                 // 253
    "Self Assessment Questions",                                     // 254
    "Lowest Common Multiple",                                        // 255
    "Square Roots",                                                  // 256
    "Pythagorean Theorem",                                           // 257
    "Angle using Sine",                                              // 258
    "Find Adjacent using Cos",                                       // 259
    "Parallelogram Area",                                            // 260
    "Triangle Area",                                                 // 261
    "Cylinder Surface Area",                                         // 262
    "Sphere Surface Area",                                           // 263
    "Cylinder Volume",                                               // 264
    "Pyramid Volume",                                                // 265
    "L1 as a percentage of L2",                                      // 266
    "Percentage Change",                                             // 267
    "Compound Interest",                                             // 268
    "Proportional Parts Quantity Division",                          // 269
    "Multiplication of Fractions",                                   // 270
    "Sector Area",                                                   // 271
    "Distributive Laws",                                             // 272
    "Algebra Addition",                                              // 273
    "Algebra Subtraction and Addition",                              // 274
    "Algebra Multiplication and Division",                           // 275
    "Multiplying and Dividing Standard Form Numbers",                // 276
    "Removing Brackets",                                             // 277
    "Factorising",                                                   // 278
    "Solving Linear Equation",                                       // 279
    "Gradient",                                                      // 280
    "Sine Curve",                                                    // 281
    "Degrees to Radians",                                            // 282
    "Standard Deviation",                                            // 283
};

}  // namespace

// Groups count from 1 and the array from 0, so g = 1 gives Number Systems and g = 33 the quiz
// questions. The index goes through checkedAt and not plain brackets, because HeaderGroup's 0 for
// no group would become -1 here.
const TopicGroup& TopicGroupAt(int g) { return checkedAt(Groups, g - 1); }

// Node 1 is at index 0, hence n - 1. The bytes have to be read as UTF-8, because some captions
// hold a degree sign or a raised 2: in node 98 the sign after 30 takes two bytes, which Latin-1
// would show as two characters. Captions do not identify a node, since several occur more than
// once: Addition is both node 3 and node 154, and Square Roots both 38 and 256. Code that needs
// one node has to go by its number.
QString ContentsNodeCaption(int n) { return QString::fromUtf8(checkedAt(NodeCaptions, n - 1)); }

// Answers only for headings, not for the topics below them: 17 gives 2, the second row, while 18
// gives 0 although it belongs to that group. To find the group of an ordinary node, a caller would
// have to look for the last heading that is not above it.
int HeaderGroup(int n) {
  // A plain search from the top is enough, as there are only 33 rows and each heading number
  // occurs once, so the first match is the only one. g runs from 1 so that it can be returned as
  // it is, and only the array access subtracts one.
  for (int g = 1; g <= GroupCount; ++g)
    if (Groups[g - 1].header == n) return g;
  // 0 is free to mean no heading, because group numbers start at 1. It also covers the root, node
  // 1, and numbers above 283.
  return 0;
}

// Only the root and the headings have keys; the other nodes get a null string, which callers can
// test with isEmpty(). Node 56 gives TriangleAngles, the key column, not TriangleAnglesMaths, the
// name of the window, so the result must not be used to open a window.
QString ContentsNodeKey(int n) {
  // The root has no row in Groups, so it needs its own answer before the table is asked; without
  // this line it would come out with no key, like an ordinary topic.
  if (n == 1) return QString::fromLatin1(RootKey);
  const int g = HeaderGroup(n);
  // g is both the test and the index: 0 means no heading and skips the table, where it would read
  // index -1.
  return g ? QString::fromLatin1(Groups[g - 1].key) : QString();
}

// Empties the shared navigation state by writing zero to all four variables together, so that the
// current topic, the ranges and the index can't disagree after a partial reset. No window is
// closed here and the tree is not touched, so a caller has to see to those itself.
void nav::Reset() {
  CurrentTopic = 0;
  // fill writes the whole array, so nothing from an earlier topic stays behind beyond the index.
  TopicRangeFirst.fill(0);
  TopicRangeLast.fill(0);
  TopicRangeIndex = 0;
}

// Ties each class to the name it is opened by. The compiler checks the class but not the text: a
// name spelled differently from the window column of Groups still builds, and the row then names a
// window that is not registered. So the names have to be kept in step with that column, with calls
// that open a window by text, and with what is typed after the probe's --window. A new topic
// window needs its header included above, a line here and, to be reached from the tree, a row in
// Groups with its captions.
void RegisterWindows() {
  // Nodes 78 to 86 in the tree. The order of these lines does not follow the tree, so look a
  // window up by name and not by position.
  RegisterWindow<Fractions>(QStringLiteral("Fractions"));
  // Nodes 65 to 74. The quiz has some of the same subjects under its own nodes, such as Compound
  // Interest at 71 and again at 268.
  RegisterWindow<Percentages>(QStringLiteral("Percentages"));
  // Nodes 75 to 77. The row's key is Ratio but its window is RatioMaths, and Ratio is registered
  // below as a window of its own, so swapping the two names would still build and open the wrong
  // window.
  RegisterWindow<RatioMaths>(QStringLiteral("RatioMaths"));
  // Nodes 216 to 222. Simple Interest is here at 220, while Compound Interest is with Percentages
  // at 71.
  RegisterWindow<PersonalFinance>(QStringLiteral("PersonalFinance"));
  // The binary topics are split over two windows: BinaryNumbers has the conversions at nodes 237
  // to 245, and BinaryArithmetic has signed numbers, BCD, sums and floating point at 246 to 253.
  RegisterWindow<BinaryNumbers>(QStringLiteral("BinaryNumbers"));
  RegisterWindow<BinaryArithmetic>(QStringLiteral("BinaryArithmetic"));
  // Nodes 2 to 16. Matrices are here as well, at 15 and 16, since the tree has no heading of their
  // own for them.
  RegisterWindow<NumberSystems>(QStringLiteral("NumberSystems"));
  // Nodes 170 to 175. Standard form is split: its conversions are in NumberConversion at 21 and
  // 22, its multiplication and division here at 175.
  RegisterWindow<PowersIndices>(QStringLiteral("PowersIndices"));
  RegisterWindow<Roots>(QStringLiteral("Roots"));
  // Nodes 30 to 36. Its topic "Volume." at 33 ends in a full stop, which is all that sets it apart
  // from the heading "Volume" at 128 when captions are compared.
  RegisterWindow<CompoundMeasures>(QStringLiteral("CompoundMeasures"));
  // Nodes 163 to 169. Not to be confused with AlgebraRules further down, which has a similar name
  // but no row in Groups.
  RegisterWindow<MathematicalRules>(QStringLiteral("MathematicalRules"));
  // Nodes 134 to 139. The identity laws are not here but in MathematicalRules, at 165 and 166.
  RegisterWindow<Laws>(QStringLiteral("Laws"));
  // Nodes 114 to 120, under the heading Area. Heading and window name differ here, and it is the
  // window name that has to be registered.
  RegisterWindow<AreaOccupied>(QStringLiteral("AreaOccupied"));
  // Nodes 121 to 127. It shares the subject of surface areas with AreaOccupied: cylinder and
  // pyramid are there at 119 and 120, cone and sphere here at 122 and 123.
  RegisterWindow<SurfaceAreaSymmetry>(QStringLiteral("SurfaceAreaSymmetry"));
  RegisterWindow<Volume>(QStringLiteral("Volume"));
  // Nodes 191 to 201. Gradients are at 199 and 200 here and, as elevation and depression, at 203
  // and 204 in SlopeTranslation.
  RegisterWindow<Graphing>(QStringLiteral("Graphing"));
  RegisterWindow<Vectors>(QStringLiteral("Vectors"));
  RegisterWindow<SlopeTranslation>(QStringLiteral("SlopeTranslation"));
  RegisterWindow<DataAnalysis>(QStringLiteral("DataAnalysis"));
  RegisterWindow<NumberConversion>(QStringLiteral("NumberConversion"));
  // Nodes 23 to 29. Lowest Common Multiple is node 28 in this group and node 255 in the quiz, so a
  // search by caption meets it twice.
  RegisterWindow<NumberTypes>(QStringLiteral("NumberTypes"));
  // Nodes 149 to 157. The row's key is Algebra1, but its window column names this class; Algebra1
  // is registered below as well, for opening by name alone.
  RegisterWindow<Algebra1Maths>(QStringLiteral("Algebra1Maths"));
  // Nodes 158 to 162, multiplication and division; addition and subtraction are in Algebra1Maths
  // at 154 to 157.
  RegisterWindow<Algebra2>(QStringLiteral("Algebra2"));
  RegisterWindow<Simplifying>(QStringLiteral("Simplifying"));
  // Nodes 183 to 190, under the shorter heading Equations; HeaderGroup(183) gives 25, this
  // window's row.
  RegisterWindow<LinearEquations>(QStringLiteral("LinearEquations"));
  // Nodes 47 to 55, the sides and ratios of triangles; their angles are another group, 56 to 64,
  // whose window is TriangleAnglesMaths.
  RegisterWindow<TriangleRatios>(QStringLiteral("TriangleRatios"));
  // Nodes 100 to 113. Circle Area is here at 102, not under Area, whose group starts at 114.
  RegisterWindow<CircleAngles>(QStringLiteral("CircleAngles"));
  RegisterWindow<AnglesParallel>(QStringLiteral("AnglesParallel"));
  // No tree node opens Ratio; the page probe's --window Ratio does.
  RegisterWindow<Ratio>(QStringLiteral("Ratio"));
  // Nor Algebra1, whose pages the tree reaches through Algebra1Maths; --window Algebra1 does.
  RegisterWindow<Algebra1>(QStringLiteral("Algebra1"));
  RegisterWindow<CurvesAngleConversion>(QStringLiteral("CurvesAngleConversion"));
  // No tree node opens ComplexNumbers either; the page probe's --window ComplexNumbers does.
  RegisterWindow<ComplexNumbers>(QStringLiteral("ComplexNumbers"));
  // Nothing opens Instr_1 either; pageprobe --window Instr_1 does.
  RegisterWindow<Instr_1>(QStringLiteral("Instr_1"));
  // Nodes 140 to 148. The topic Algebra Rules at 143 belongs to this group; the class
  // AlgebraRules, registered next, is a separate window.
  RegisterWindow<Algebra0>(QStringLiteral("Algebra0"));
  // No tree node opens AlgebraRules; pageprobe --window AlgebraRules does.
  RegisterWindow<AlgebraRules>(QStringLiteral("AlgebraRules"));
  RegisterWindow<Geometry>(QStringLiteral("Geometry"));
  // Nodes 56 to 64, whose key is TriangleAngles. As with RatioMaths, the class named like the key
  // is a different window, registered just below.
  RegisterWindow<TriangleAnglesMaths>(QStringLiteral("TriangleAnglesMaths"));
  // No tree node opens TriangleAngles; the page probe's --window TriangleAngles does.
  RegisterWindow<TriangleAngles>(QStringLiteral("TriangleAngles"));

  // Windows that are not topic windows: the toolbar and the layout leave them alone.
  RegisterWindow<Plotform>(QStringLiteral("Plotform"));
  // The BASIC workbench, item 10 of the Editors menu.
  RegisterWindow<Programming>(QStringLiteral("Programming"));
  // The quiz: the contents tree opens it for nodes 255 to 283.
  RegisterWindow<AssessmentMaths>(QString::fromLatin1(QuizWindowName));
  // The editors, opened by the Editors menu and the topics' "Equation Editor" buttons.
  RegisterWindow<EquationEditor>(QStringLiteral("EquationEditor"));
  // The editors have no row in Groups and no node in the tree, so the name test in
  // IsDisposableTopicWindow does not match them.
  RegisterWindow<GraphEditor>(QStringLiteral("GraphEditor"));
  RegisterWindow<AlgebraEditor>(QStringLiteral("AlgebraEditor"));
  RegisterWindow<StatsEditor>(QStringLiteral("StatsEditor"));
}

// Decides in two ways, by class and by name. A TopicWindow counts whatever it is called, so one
// opened only by name needs no row in Groups; a window of another class counts when its name is in
// the window column, as the quiz window's is. The workbench, the plot window and the editors have
// no row, so the name test passes them over.
bool IsDisposableTopicWindow(const FormWindow* window) {
  // A null pointer is answered with false before its name is asked for, so callers can pass on
  // whatever they hold, even nothing.
  if (!window) return false;
  // The cast succeeds for each class derived from TopicWindow, so a new topic window is covered
  // without a change here.
  if (dynamic_cast<const TopicWindow*>(window)) return true;
  // The name is compared with the window column and not with the key, which matters for the four
  // rows where they differ: the quiz is matched as AssessmentMaths, not as Assessment.
  const QString name = FormName(window);
  // The comparison is exact, including case, so a window that the cast does not catch drops out
  // when it is renamed and its row is not.
  for (const TopicGroup& group : Groups)
    if (name == QLatin1String(group.window)) return true;
  // A window that neither test recognises gets false, so a new kind of tool window is not
  // disposable unless it is given a row.
  return false;
}

}  // namespace zv
