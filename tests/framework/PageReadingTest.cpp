// A page's texts as lines a person reads: mathematics set over several texts on one line, columns
// side by side each whole, a table row by row; and a line as it is spoken.
#include "framework/PageReading.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <functional>

#include "framework/DrawMacro.h"
#include "framework/DrawPrimitives.h"
#include "framework/DrawState.h"
#include "framework/PageAccessible.h"
#include "framework/PagePieces.h"
#include "framework/PictureBox.h"
#include "framework/TextPrimitives.h"
#include "platform/Picture.h"
#include "support/OutputPageTest.h"

namespace zv {
namespace {

// Draws onto a recorded picture with the page's own drawing calls, then asks PageLines for the
// lines and compares them with those a person would read. Most tests hold a table of cases: each
// case's function draws at fixed places, and expectLines clears the shared picture, runs it and
// checks both the splitting into lines and their order. The last two tests leave the tables, one
// turning written mathematics into spoken words, the other following a page box through Qt's
// accessibility interface. Positions carry the meaning here, so moving a text by a few units can
// turn a case into a different one.
class PageReadingTest : public test::OutputPageTest {};

// One row of a test table. The drawing is a std::function rather than a plain pointer because some
// cases capture the fixture to reach its picture's log.
struct DrawnCase {
  const char* name;
  std::function<void()> draw;
  QStringList lines;
};

// Clears the picture before drawing, so a case never sees texts or marks of the one before. The
// lines are joined with a bar before comparing, so a wrong split, a wrong order and a wrong text
// each show in one readable failure message.
void expectLines(Picture& pic, const DrawnCase& c) {
  SCOPED_TRACE(c.name);
  pic.cls();
  c.draw();
  EXPECT_EQ(PageLines(pic).join(QLatin1Char('|')).toStdString(),
            c.lines.join(QLatin1Char('|')).toStdString());
}

TEST_F(PageReadingTest, MathematicsSetOverSeveralTextsReadsOnOneLine) {
  const DrawnCase cases[] = {
      {"fraction after its words",
       [] { PrintFraction(80, 60, 10, "Expressed as a Proper Fraction", 1, FlagTrue, "2", "5", Bold); },
       {"Expressed as a Proper Fraction = 2/5"}},
      {"fraction then more of its line",
       [] {
         // An empty lead and 0 in place of FlagTrue give the bare fraction, where the case above
         // gets its words and an equals sign.
         PrintFraction(20, 60, 10, QString(), 1, 0, "11", "4", Bold);
         // The x is taken from where the fraction left the pen, so this call has to follow it
         // directly; the reading must then carry on the same line after 11/4.
         PrintText(PenXAfter(10), 60, "= 2.75", 1, 10, Bold);
       },
       {"11/4 = 2.75"}},
      {"terms bracketed",
       [] { PrintFraction(20, 60, 10, QString(), 1, 0, "a + b", "c", Bold); },
       {"(a + b)/c"}},
      {"a bracketed value is not bracketed again",
       [] { PrintFraction(20, 60, 10, QString(), 1, 0, "(-2.5)", "(4) + (2)", Bold); },
       {"(-2.5)/((4) + (2))"}},
      {"exponent form is one term",
       [] { PrintFraction(20, 60, 10, QString(), 1, 0, "1.5E-05", "3", Bold); },
       {"1.5E-05/3"}},
      {"a product under the bar is bracketed, a number in exponent form is not",
       [] {
         // Written on one line, 3ab/4c could be taken as 3ab/4 times c, so the product below gets
         // brackets while the one above needs none. 1.5E-05 holds a letter and a minus sign but is
         // one number, and stays bare.
         PrintFraction(20, 60, 10, QString(), 1, 0, "3ab", "4c", Bold);
         PrintFraction(20, 120, 10, QString(), 1, 0, "3", "1.5E-05", Bold);
       },
       {"3ab/(4c)", "3/1.5E-05"}},
      {"a product under a bar the page draws",
       [] {
         // With 0 as the fourth argument the end is given as a step from the start, so this bar
         // runs from x 262 to 302 at height 248. The two texts, at 232 and 255, lie over and under
         // it, and nothing but their places tells that they are a fraction.
         DrawLine(0, 262, 248, 0, 40, 0, 12, BoxKind::Line);
         PrintText(270, 232, "3ab", 12, 8, Regular);
         PrintText(272, 255, "4c", 12, 8, Regular);
       },
       {"3ab/(4c)"}},
      {"root after its value",
       [] { PrintRoot(425, 260, 8, "5.196", 8, FlagTrue, "27", Regular); },
       {"5.196 = \u221A27"}},
      {"root of a product",
       [] { PrintRoot(20, 100, 10, QString(), 6, 0, " a \u00D7 b", Bold); },
       {"\u221A(a \u00D7 b)"}},
      {"root of a fraction",
       [] { PrintRootPair(20, 100, 10, "r", 6, FlagTrue, "9", "16", Bold); },
       {"r = \u221A(9/16)"}},
      {"raised power", [] { PrintSubSup(20, 60, "xsup(2) + 1", 0, 10, Bold); }, {"x\u00B2 + 1"}},
      {"raised minus one", [] { PrintSubSup(20, 60, "Cossup(-1)", 0, 10, Bold); }, {"Cos\u207B\u00B9"}},
      {"power in letters", [] { PrintSubSup(20, 60, "asup(x)", 0, 10, Bold); }, {"a^x"}},
      {"lowered index", [] { PrintSubSup(20, 60, "Vsub(1) = 3", 0, 10, Bold); }, {"V\u2081 = 3"}},
      {"digits in columns",
       [] {
         // Two numbers 24 units apart in height; each must come out as one unbroken run of digits
         // on a line of its own.
         PrintDigitsRightToLeft(380, 69, "2700", 5, 18, Bold);
         PrintDigitsRightToLeft(380, 93, "132", 6, 18, Bold);
       },
       {"2700", "132"}},
      {"a summation sign drawn in strokes, in its row",
       [] {
         // The sign is made of strokes and not of a character, yet it must be read as a sigma at
         // the head of the row of figures beside it.
         DrawSigma(46, 100, 12);
         PrintText(80, 95, "23.11", 0, 8, Regular);
         PrintText(140, 95, "34.19", 0, 8, Regular);
       },
       {"\u03A3 23.11 34.19"}},
      {"a word down the page", [] { PrintVerticalText(10, 50, "Frequency", 0, Regular, 12); }, {"Frequency"}},
      // A page that sets a fraction itself: its parts centred over and under a bar of its own.
      {"fraction over a filled bar",
       [] {
         // The plus ends left of the bar, which spans x 54 to 66, so it stays outside the fraction
         // although its height, 223, lies between the tops of the two parts.
         PrintText(20, 223, "+", 0, 10, Bold);
         PrintTextCentred(60, 218, "2", 12, 8, Bold);
         PrintTextCentred(60, 232, "5", 12, 8, Bold);
         DrawBox(54, 230, 12, 1, 12, BoxKind::Filled);
       },
       {"+ 2/5"}},
      {"fraction over a line",
       [] {
         // The words stand left of the bar's start at 262, and so go before the fraction. The 2 pi
         // below is two factors, hence its brackets.
         PrintText(235, 240, "Y = ", 12, 8, Regular);
         DrawLine(0, 262, 248, 0, 40, 0, 12, BoxKind::Line);
         PrintText(275, 232, "1", 12, 8, Regular);
         PrintText(265, 255, "2 pi", 12, 8, Regular);
       },
       {"Y = 1/(2 pi)"}},
      {"a bracket set clear of the fraction it holds",
       [] {
         // The opening bracket goes in as the fraction's leading words and the closing one is set
         // 8 units past the pen. The gaps must not become spaces inside the brackets, and no
         // second pair may be added.
         PrintText(10, 60, "Angle = Sin", 1, 9, Regular);
         PrintFraction(100, 60, 9, "(", 1, 0, "opposite", "hypotenuse", Regular);
         PrintText(PenXAfter(8), 60, ")", 1, 9, Regular);
       },
       {"Angle = Sin (opposite/hypotenuse)"}},
      {"index set smaller and higher at its base's end",
       [] {
         // The 4 is both smaller, size 8 against 10, and higher, 66 against 70, and starts where
         // the 7 ended; together these make it a raised index.
         PrintText(100, 70, "n = 7", 12, 10, Bold);
         PrintText(PenXAfter(), 66, "4", 9, 8, Bold);
       },
       {"n = 7\u2074"}},
      {"a smaller text on the same top is not raised",
       [] {
         // The same two texts with equal tops: being smaller is not enough to make an index, so
         // the digits simply run together as 74.
         PrintText(100, 70, "n = 7", 12, 10, Bold);
         PrintText(PenXAfter(), 70, "4", 9, 8, Bold);
       },
       {"n = 74"}},
  };
  for (const DrawnCase& c : cases) expectLines(pic, c);
}

TEST_F(PageReadingTest, ColumnsSideBySideReadWholeATableRowByRow) {
  const DrawnCase cases[] = {
      {"two columns",
       [] {
         // The left lines stand at 40, 60 and 80, the right ones at 50, 65, 80, 95 and 110. "Left
         // three" and "a = 2" share height 80, yet must not be joined, because the two columns
         // keep different steps.
         PrintParagraph(20, 40, 20, {"Left one", "Left two", "Left three"}, 0, 10, Bold);
         PrintParagraph(450, 50, 15, {"Examples.", "a = 1", "a = 2", "Equation Editor.", "a + b"}, 8, 8,
                        Regular);
       },
       {"Left one", "Left two", "Left three", "Examples.", "a = 1", "a = 2", "Equation Editor.", "a + b"}},
      {"a table",
       [] {
         // Cells are 150 apart across and 20 down, with 3 * row + col as their value, so the
         // second row must read 3 4 5. Here the shared heights in each row outweigh the wide gaps
         // between columns.
         for (int row = 0; row < 3; ++row)
           for (int col = 0; col < 3; ++col)
             PrintText(static_cast<int16_t>(20 + 150 * col), static_cast<int16_t>(40 + 20 * row),
                       QString::number(3 * row + col), 0, 8, Regular);
       },
       {"0 1 2", "3 4 5", "6 7 8"}},
      {"a note far along its row",
       [] {
         // One text on each side and nothing between them: a gap of some 280 units alone does not
         // part a row.
         PrintText(20, 40, "Check.", 0, 8, Regular);
         PrintText(300, 40, "= 2.75", 0, 8, Regular);
       },
       {"Check. = 2.75"}},
      {"a heading over a rule and a row under it are not a fraction",
       [] {
         // The rule runs from x 15 to 215 at height 55, far wider than the 12 under it, and both
         // texts start near its left end instead of being centred on it. Taken for a fraction,
         // this would read Frequency./12.
         PrintText(20, 40, "Frequency.", 0, 8, Bold);
         DrawLine(0, 15, 55, 0, 200, 0, 0, BoxKind::Line);
         PrintText(30, 58, "12", 0, 8, Regular);
       },
       {"Frequency.", "12"}},
      {"an axis's labels along their line, whatever stands near one of them",
       [] {
         // The upright axis: labels from 40 down to -40 at heights 10 to 106, in one column. The
         // last stands just 14 units above the row of the other axis, and must not be drawn into
         // it.
         for (int k = 0; k <= 4; ++k)
           PrintText(82, static_cast<int16_t>(10 + 24 * k), QString::number(40 - 20 * k), 0, 9, Regular);
         // The level axis: nine labels at height 120, from x 110 to 590, which must stay one line
         // from end to end.
         for (int k = 0; k <= 8; ++k)
           PrintText(static_cast<int16_t>(110 + 60 * k), 120, QString::number(100 * k), 0, 9, Regular);
         // The title lies 16 units under the row and close to the labels 300 and 400. It must not
         // pull either of them out of the row to form a small column with itself.
         PrintText(306, 136, "Values of x", 0, 9, Bold);
       },
       {"40", "20", "0", "-20", "-40", "0 100 200 300 400 500 600 700 800", "Values of x"}},
      {"a paragraph beside a list, row for row",
       [] {
         // Both paragraphs start at 160 and step by 15, so their four lines are exactly level, as
         // the rows of a table would be. They are still two running texts, and each must be read
         // through before the other.
         PrintParagraph(280, 160, 15,
                        {"Rules for removing brackets.", "A minus sign in front of an open",
                         "bracket reverses the signs between", "the brackets when they are removed."},
                        0, 9, Regular);
         PrintParagraph(540, 160, 15,
                        {"a + (b + c) = a + b + c", "a + (b - c) = a + b - c", "a - (b + c) = a - b - c",
                         "a - (b - c) = a - b + c"},
                        0, 9, Regular);
       },
       {"Rules for removing brackets.", "A minus sign in front of an open",
        "bracket reverses the signs between", "the brackets when they are removed.",
        "a + (b + c) = a + b + c", "a + (b - c) = a + b - c", "a - (b + c) = a - b - c",
        "a - (b - c) = a - b + c"}},
      {"a mark between a table's cells: each cell under its heading, never a false sum",
       [] {
         // The last heading takes two lines, at 5 and 17. It is read as two lines where it stands,
         // but as one name, Moving average, when a cell below is named by it.
         PrintText(20, 5, "Week", 0, 8, Bold);
         PrintText(60, 5, "Data", 0, 8, Bold);
         PrintText(100, 5, "Sum", 0, 8, Bold);
         PrintText(140, 5, "Moving", 0, 8, Bold);
         PrintText(140, 17, "average", 0, 8, Bold);
         // The three values add up to 30.91, which divided by three gives the 10.3 of the last
         // column. The sum thus belongs to the whole column and not to the last row's 12.67.
         const char* data[] = {"1.31", "16.93", "12.67"};
         for (int w = 1; w <= 3; ++w) {
           // The rows come out at heights 32, 44 and 56; the figures set after the loop at 56
           // therefore belong to the row of week 3.
           const auto y = static_cast<int16_t>(20 + 12 * w);
           PrintTextRight(40, y, QString::number(w), 0, 8, Regular);
           PrintTextRight(90, y, data[w - 1], 0, 8, Regular);
         }
         // The mark lies between the Data column, which ends at 90, and the Sum column, which ends
         // at 135, and 3 units higher than its row. Read straight across, the row would claim
         // 12.67 = 30.91, so its cells are named by their headings. Rows 1 and 2 have no mark and
         // stay plain.
         PrintText(93, 53, "=", 0, 8, Bold);
         PrintTextRight(135, 56, "30.91", 0, 8, Regular);
         PrintTextRight(180, 56, "10.3", 0, 8, Regular);
       },
       {"Week Data Sum Moving", "average", "1 1.31", "2 16.93",
        "Week 3, Data 12.67, Sum = 30.91, Moving average 10.3"}},
      {"a sum within one column of a table is its cell's own, read as it stands",
       [] {
         // The counterpart of the case above: here the equals sign stands inside one column, so
         // the row needs no headings to be read rightly.
         PrintText(20, 5, "Class", 0, 8, Bold);
         PrintText(80, 5, "Frequency.", 0, 8, Bold);
         PrintText(160, 5, "Cumulative Frequency.", 0, 8, Bold);
         // The third and fourth entries make up the start of the sum in the last column. The
         // doubled space in the class names must come through unchanged.
         const char* rows[][4] = {{"0  to 48", "33", "33 +", "0"}, {"49  to 96", "63", "63 +", "33"}};
         for (int r = 0; r < 2; ++r) {
           const auto y = static_cast<int16_t>(25 + 15 * r);
           PrintText(20, y, rows[r][0], 0, 8, Regular);
           PrintText(90, y, rows[r][1], 0, 8, Regular);
           PrintText(160, y, rows[r][2], 0, 8, Regular);
           PrintText(196, y, rows[r][3], 0, 8, Regular);
           // At x 214 the mark has the whole sum around it, from 160 to 228, under the heading
           // that starts at 160. Row 2 then reads 63 + 33 = 96, which is true as it stands.
           PrintText(214, y, "=", 0, 8, Regular);
           PrintText(228, y, r == 0 ? "33" : "96", 0, 8, Regular);
         }
       },
       {"Class Frequency. Cumulative Frequency.", "0  to 48 33 33 + 0 = 33", "49  to 96 63 63 + 33 = 96"}},
      {"a label inside a figure's arrows and the working left of it, each by itself",
       [] {
         // The working stands at heights 40 and 55, exactly level with the labels +1s and +2s set
         // further down, so height alone would join them.
         PrintParagraph(20, 40, 15, {"Count = 24", "Tolerance = 0.80"}, 0, 8, Regular);
         for (int k = 0; k < 2; ++k) {
           const auto y = static_cast<int16_t>(45 + 15 * k);
           // With -1 as the fourth argument the end is a point on the page, not a step: the arrow
           // runs from x 300 to 340 and stands between the working and its label.
           DrawLine(0, 300, y, -1, 340, y, 0, BoxKind::Line);
           PrintText(345, static_cast<int16_t>(y - 5), k == 0 ? "+1s" : "+2s", 0, 8, Regular);
         }
       },
       {"Count = 24", "Tolerance = 0.80", "+1s", "+2s"}},
      {"a figure's label and a formula right of the figure, each by itself",
       [] {
         // The two texts have the x places of the joined "Check." case, 20 and 300, and are level
         // like them. What parts them is the outlined box from x 100 to 200 between them.
         PrintText(20, 100, "1.36cm", 0, 8, Regular);
         DrawLine(0, 100, 70, 0, 100, 100, 0, BoxKind::Outline);
         PrintText(300, 100, "= 2.54", 0, 8, Regular);
       },
       {"1.36cm", "= 2.54"}},
      {"a table's cells either side of its solid rules, row by row",
       [] {
         // The rule is a single upright line at x 150, from height 30 to 90, through both rows.
         // Unlike an outlined figure, it divides cells and must not break the rows into columns.
         DrawLine(0, 150, 30, 0, 0, 60, 0, BoxKind::Line);
         for (int row = 0; row < 2; ++row)
           for (int col = 0; col < 2; ++col)
             PrintText(static_cast<int16_t>(20 + 200 * col), static_cast<int16_t>(40 + 20 * row),
                       QString::number(2 * row + col), 0, 8, Regular);
       },
       {"0 1", "2 3"}},
      {"two matrices in their brackets, a sign between each two read where it stands",
       [] {
         // Sets a title at height 19 and the rows 10 units in from x, then the two brackets. The
         // heights are parameters because a matrix of two rows is centred beside those of three:
         // 56 and 82 against 47, 68 and 89.
         const auto matrix = [](int16_t x, const char* title, const QStringList& rows, int16_t top,
                                int16_t gap) {
           PrintText(x, 19, title, 0, 8, Regular);
           for (int r = 0; r < rows.size(); ++r)
             PrintText(static_cast<int16_t>(x + 10), static_cast<int16_t>(top + gap * r), rows[r], 0, 8,
                       Regular);
           // The brackets: arcs of radius 70 about points 70 right and left of their ends; the rows
           // of the second stand further apart than their height.
           DrawCircle(0, static_cast<float>(x + 70), 77, 70, 0, 2.79f, 3.49f, 1.0f);
           // The start angle is greater than the end angle, so the arc passes through zero and
           // bulges right, reaching x + 50. The other arc bulges left to x itself. For the first
           // matrix the brackets thus stand at 30 and 80.
           DrawCircle(0, static_cast<float>(x - 20), 77, 70, 0, 5.93f, 0.35f, 1.0f);
         };
         matrix(30, "Matrix A", {"8 3", "5 8", "6 5"}, 47, 21);
         // The sign stands in the clear space between the brackets at 80 and 130, level with no
         // row of either matrix, and must come between the two as a line of its own.
         PrintText(95, 64, "\u00D7", 0, 11, Bold);
         matrix(130, "Matrix B", {"2 7 2", "1 8 3"}, 56, 26);
         PrintText(205, 64, "=", 0, 11, Bold);
         // The rows have the same heights as those of the first matrix. They must not be joined
         // across, so the reading has to finish one bracketed block before the next.
         matrix(250, "Result", {"19 80 25", "18 99 34", "17 82 27"}, 47, 21);
       },
       {"Matrix A", "8 3", "5 8", "6 5", "\u00D7", "Matrix B", "2 7 2", "1 8 3", "=", "Result", "19 80 25",
        "18 99 34", "17 82 27"}},
      {"a list the page marks to be read apart beside the working it stands between",
       [this] {
         // Remembers how long the log is before the list is drawn; what is drawn from here on is
         // what the mark below will cover.
         const std::size_t from = pic.log().size();
         PrintParagraph(20, 30, 20, {"N1 = 16", "N2 = 4", "N3 = 3", "N4 = 3"}, 12, 10, Bold);
         // Marked before the working is drawn, so that the mark takes in the four list lines and
         // nothing after them.
         MarkReadApart(pic, from);
         // These lines stand at 15, 42, 69 and 96, among list lines at 30, 50, 70 and 90. "N3 = 3"
         // and the third of these are a single unit apart and would otherwise look like one row.
         for (int r = 0; r < 4; ++r)
           PrintText(90, static_cast<int16_t>(15 + 27 * r), QStringLiteral("%1 \u00D7 a = 12").arg(r + 2), 6,
                     10, Bold);
       },
       {"N1 = 16", "N2 = 4", "N3 = 3", "N4 = 3", "2 \u00D7 a = 12", "3 \u00D7 a = 12", "4 \u00D7 a = 12",
        "5 \u00D7 a = 12"}},
      {"a figure's labels marked apart, the first set higher, after the values left of them",
       [this] {
         PrintText(20, 51, "Sphere diameter = 38.37cm", 13, 8, Regular);
         PrintText(20, 90, "Sphere radius = 19.185cm", 14, 8, Regular);
         // Taken after the two values, so these remain outside the mark. The label d stands at 19,
         // above both values, and must still be read after them.
         const std::size_t from = pic.log().size();
         PrintText(267, 19, "d", 13, 8, Regular);
         PrintText(267, 86, "Radius.", 14, 8, Regular);
         MarkReadApart(pic, from);
       },
       {"Sphere diameter = 38.37cm", "Sphere radius = 19.185cm", "d", "Radius."}},
      {"lines marked to be read in order, whatever their places, each left to right",
       [] {
         // The second argument opens a block; the two lines after it go on in that block. Their
         // heights run 150, 40, then 80 and 60, so the expected order can come only from the order
         // of drawing.
         DrawReadLine([] { PrintText(20, 150, "First", 0, 8, Regular); }, true);
         DrawReadLine([] { PrintText(20, 40, "Second", 0, 8, Regular); });
         // Two texts 20 units apart in height make one line because they are drawn inside one
         // call; within it, x decides the order.
         DrawReadLine([] {
           PrintText(60, 80, "\u00BD", 0, 8, Regular);
           PrintText(90, 60, "H", 0, 8, Bold);
         });
         // Not marked, and level with "Second" at 40. It must neither join that line nor come
         // between the marked ones.
         PrintText(200, 40, "After", 0, 8, Regular);
       },
       {"First", "Second", "\u00BD H", "After"}},
      {"columns of figures marked a value to a line, never joined across as a row",
       [] {
         // Drawn column by column, with 2 * col + row + 1 as the value: the first column holds 1
         // and 2, the next 3 and 4. Joined by height, the page would read 1 3 5 7 instead.
         for (int col = 0; col < 4; ++col)
           for (int row = 0; row < 2; ++row)
             DrawReadLine([&] {
               PrintTextRight(static_cast<int16_t>(40 + 40 * col), static_cast<int16_t>(40 + 15 * row),
                              QString::number(2 * col + row + 1), 0, 8, Regular);
             });
       },
       {"1", "2", "3", "4", "5", "6", "7", "8"}},
      {"a line marked to open a block begins one of its own, not the table drawn before",
       [] {
         // Only the heading passes true, so each table is one block made of its heading and the
         // two rows after it. Without it the right table would carry on the left one's block.
         const auto table = [](int16_t x, const char* heading, int first) {
           DrawReadLine([&] { PrintText(x, 20, heading, 0, 8, Regular); }, true);
           for (int row = 0; row < 2; ++row)
             DrawReadLine([&] {
               PrintText(x, static_cast<int16_t>(40 + 15 * row), QString::number(first + row), 0, 8, Regular);
             });
         };
         table(20, "Left", 1);
         table(200, "Right", 3);
         // Drawn last and unmarked, but under the left table, so it is read before the right one:
         // whole blocks are placed by where they stand, not by when they were drawn.
         PrintText(20, 120, "Note", 0, 8, Regular);
       },
       {"Left", "1", "2", "Note", "Right", "3", "4"}},
      {"a column's last figure over the rule of its total is no fraction",
       [] {
         // The figures stand at heights 136, 148 and 160, the last one right above the rule drawn
         // for the total.
         for (int v = 7; v <= 9; ++v)
           PrintTextRight(40, static_cast<int16_t>(12 * v + 52), QString::number(v), 9, 8, Regular);
         // Goes into the call as the style and is used after it as the printed width, so the text
         // has to be drawn before the rule that depends on it.
         int16_t width = Regular;
         PrintTextRight(40, 175, "24", 9, 8, width);
         // The rule spans exactly the total's width, ending at 40 like the figures, and lies at
         // the total's top. With the 9 above and 24 below it has the very shape of a fraction, and
         // must not read 9/24.
         DrawLine(0, static_cast<float>(40 - width), 175, 0, width, 0, 9, BoxKind::Line);
       },
       {"7", "8", "9", "24"}},
      {"a note ending in a figure, far left of a fraction level with it, is no mixed number",
       [] {
         // Ends in the digit 1, one unit off the height of the fraction that starts at x 210.
         // Joined, the two would read as one and seven thirds.
         PrintText(20, 71, "n2 = n2 \u00D7 1", 1, 8, Regular);
         PrintFraction(210, 70, 11, QString(), 1, 0, "7", "3", Bold);
         // Starts at the pen left by the first fraction, with the plus as its leading words, so
         // both make one line.
         PrintFraction(PenXAfter(5), 70, 11, " + ", 1, 0, "2", "3", Bold);
       },
       {"7/3 + 2/3", "n2 = n2 \u00D7 1"}},
      {"the copy notice on its own line",
       [] {
         // The right column starts at 10 and the left text at 30, so the column is read first. The
         // notice, just 9 units above that column, must not become its first line or join it.
         PrintText(620, 1, "\u00A9 Zalvetta", 0, 7, Regular);
         PrintParagraph(450, 10, 15, {"Examples.", "a = 1"}, 8, 8, Regular);
         PrintText(20, 30, "Number ...  27", 2, 10, Bold);
       },
       {"\u00A9 Zalvetta", "Examples.", "a = 1", "Number ...  27"}},
  };
  for (const DrawnCase& c : cases) expectLines(pic, c);
}

// A figure's names are read with the figure, beside the working level with it: never between two
// lines of that working, nor after what stands under the figure.
TEST_F(PageReadingTest, AFiguresNamesAreReadWithTheirFigure) {
  const DrawnCase cases[] = {
      {"a root's bar across half the page parts no section: its line is read with the line above it",
       [] {
         // The box spans 100 to 200 across and 84 to 184 down. The measure left of it, at 130, is
         // nearly level with the root at 132, but is drawn first and expected last, after the
         // working has been read whole.
         DrawBox(100, 84, 100, 100, 0, BoxKind::Outline);
         PrintText(50, 130, "1.36cm", 255, 9, Regular);
         PrintText(280, 18, "Cube number = 2.54", 0, 11, Bold);
         PrintRoot(258, 132, 11, "Side", 0, FlagTrue, "2.54", Bold);
         // This long root lies below the box's foot at 184. Its wide bar must not be taken for a
         // rule that closes a section, which would let the figure's measure in between this line
         // and the one above.
         PrintRoot(300, 192, 11, "\u2248", 0, 0, "1.36440899 \u00D7 1.36440899 \u00D7 1.36440899", Bold);
       },
       {"Cube number = 2.54", "Side = \u221A2.54",
        "\u2248 \u221A(1.36440899 \u00D7 1.36440899 \u00D7 1.36440899)", "1.36cm"}},
      {"a formula under a figure, below the values beside it, after the figure's names marked apart",
       [this] {
         PrintText(20, 51, "Sphere diameter = 38.37cm", 13, 8, Regular);
         PrintText(20, 90, "Sphere radius = 19.185cm", 14, 8, Regular);
         // A circle about (270, 147) with radius 75, so its foot is at 222; the formula at 243
         // lies clear below it.
         DrawCircle(0, 270, 147, 75, 0, 0, 0, 1.0f);
         // Three strokes go up from the circle's left edge to height 27, across 150 units, which
         // is its diameter, and down to its right edge. The label d sits just above the middle
         // one.
         DrawLine(0, 195, 147, 0, 0, -120, 0, BoxKind::Line);
         DrawLine(0, 195, 27, 0, 150, 0, 0, BoxKind::Line);
         DrawLine(0, 345, 27, 0, 0, 120, 0, BoxKind::Line);
         const std::size_t from = pic.log().size();
         PrintText(267, 19, "d", 13, 8, Regular);
         PrintText(267, 86, "Radius.", 14, 8, Regular);
         MarkReadApart(pic, from);
         // Starts at x 20 like the two values and would be read straight after them by column
         // alone; being under the figure, it has to wait for the figure's names.
         PrintText(20, 243, "Surface Area = 4 \u00D7 \u03C0 \u00D7 r\u00B2", 0, 9, Regular);
       },
       {"Sphere diameter = 38.37cm", "Sphere radius = 19.185cm", "d", "Radius.",
        "Surface Area = 4 \u00D7 \u03C0 \u00D7 r\u00B2"}},
      {"formulas under a figure, below the values beside it, after the figure's names",
       [] {
         PrintText(50, 51, "radius = 21.47cm", 0, 9, Regular);
         PrintText(50, 77, "length = 23.35cm", 0, 9, Regular);
         // The box ends at height 184. The names at 58 and 124 are not marked apart here, so the
         // drawn figure itself must keep them from the values and ahead of the formulas at 218 and
         // 243.
         DrawBox(202, 84, 96, 100, 0, BoxKind::Outline);
         PrintText(289, 58, "Radius", 0, 9, Regular);
         PrintText(308, 124, "Length", 0, 9, Regular);
         PrintText(20, 218, "End area = \u03C0 \u00D7 R\u00B2", 0, 9, Regular);
         PrintText(20, 243, "Volume = End Area \u00D7 length", 0, 9, Regular);
       },
       {"radius = 21.47cm", "length = 23.35cm", "Radius", "Length", "End area = \u03C0 \u00D7 R\u00B2",
        "Volume = End Area \u00D7 length"}},
      {"formulas under a figure after its names, before a column beside them that starts higher",
       [] {
         PrintText(20, 40, "Ra = 33cm", 0, 9, Bold);
         PrintText(20, 60, "Rb = 22cm", 0, 9, Bold);
         // Two circles about one point; the larger reaches from height 35 to 215, which puts the
         // formulas at 300 and 320 under the figure.
         DrawCircle(0, 400, 125, 90, 0, 0, 0, 1.0f);
         DrawCircle(0, 400, 125, 60, 0, 0, 0, 1.0f);
         PrintText(327, 83, "A", 0, 9, Regular);
         PrintText(436, 96, "B", 0, 9, Regular);
         PrintText(20, 300, "Area A = pi \u00D7 Ra\u00B2", 0, 9, Bold);
         PrintText(20, 320, "Area B = pi \u00D7 Rb\u00B2", 0, 9, Bold);
         // Begins at 260, higher than the formulas at 300, but in a column of its own at x 520. It
         // must not be read before them or between them.
         PrintParagraph(520, 260, 20, {"Example.", "Ra (a) = 45cm", "Rb (b) = 25cm"}, 0, 9, Regular);
       },
       {"Ra = 33cm", "Rb = 22cm", "A", "B", "Area A = pi \u00D7 Ra\u00B2", "Area B = pi \u00D7 Rb\u00B2",
        "Example.", "Ra (a) = 45cm", "Rb (b) = 25cm"}},
      {"a list's last step, level with a title under the figure, is read with the list",
       [] {
         for (int k = 0; k < 3; ++k)
           PrintText(20, static_cast<int16_t>(15 + 40 * k), QStringLiteral("%1. step").arg(k + 1), 0, 9,
                     Regular);
         // The step down to this line is 55 instead of 40, and it lies below the box's foot at
         // 100. Neither may cut it off from its list, or it would be read after the figure's
         // names.
         PrintText(20, 150, "4. step", 0, 9, Regular);
         DrawBox(300, 20, 100, 80, 0, BoxKind::Outline);
         PrintText(285, 75, "Y", 0, 9, Regular);
         PrintText(320, 125, "Values of X", 0, 9, Regular);
       },
       {"1. step", "2. step", "3. step", "4. step", "Y", "Values of X"}},
      {"working going on past a figure's foot without a gap is read whole",
       [] {
         // Ten lines from height 40 to 220, 20 apart, while the box ends at 120. With no wider gap
         // at that point there is nothing to show that a new part begins, so "Side" must wait
         // until x = 9 has been read.
         for (int k = 0; k < 10; ++k)
           PrintText(20, static_cast<int16_t>(40 + 20 * k), QStringLiteral("x = %1").arg(k), 0, 9, Regular);
         DrawBox(300, 40, 100, 80, 0, BoxKind::Outline);
         PrintText(410, 70, "Side", 0, 9, Regular);
       },
       {"x = 0", "x = 1", "x = 2", "x = 3", "x = 4", "x = 5", "x = 6", "x = 7", "x = 8", "x = 9", "Side"}},
  };
  for (const DrawnCase& c : cases) expectLines(pic, c);
}

// Only what the page shows is read: a text a filled box is drawn over whole is hidden; one written
// on a filled box is not, nor one the box covers only in part.
TEST_F(PageReadingTest, ATextPaintedOverIsNotRead) {
  const DrawnCase cases[] = {
      {"a score boxed out and written again",
       [] {
         PrintText(20, 40, "Score = 1", 1, 10, Bold);
         // Covers x 10 to 210 and height 35 to 60, which takes in the whole of the first text. The
         // second is written after it at the same place, so the order of the calls decides which
         // one shows.
         DrawBox(10, 35, 200, 25, 15, BoxKind::Filled);
         PrintText(20, 40, "Score = 2", 1, 10, Bold);
       },
       {"Score = 2"}},
      {"a box drawn first is the text's ground",
       [] {
         DrawBox(10, 35, 200, 25, 14, BoxKind::Filled);
         PrintText(20, 40, "Score = 2", 1, 10, Bold);
       },
       {"Score = 2"}},
      {"a box over the text's right part, its middle too",
       [] {
         PrintText(20, 40, "Score = 1", 1, 10, Bold);
         // Starts at x 40, so the text's first 20 units stay in view. Testing just the middle of
         // the text would wrongly count it as hidden.
         DrawBox(40, 30, 200, 30, 15, BoxKind::Filled);
       },
       {"Score = 1"}},
  };
  for (const DrawnCase& c : cases) expectLines(pic, c);
}

// A piece holds only while the page shows it: drawn afresh without it, the texts read as drawn.
TEST_F(PageReadingTest, APieceIsForgottenWhenThePageIsDrawnAfresh) {
  // Printing a fraction also leaves a note of which texts belong together; this first reading
  // shows that the note is in use before the page is cleared.
  PrintFraction(20, 60, 10, QString(), 1, 0, "3", "4", Bold);
  EXPECT_EQ(PageLines(pic), QStringList{"3/4"});
  pic.cls();
  // The same digits with no bar, 40 units apart. A note left over from before the clearing could
  // still turn them into 3/4.
  PrintText(20, 40, "3", 1, 10, Bold);
  PrintText(20, 80, "4", 1, 10, Bold);
  EXPECT_EQ(PageLines(pic), (QStringList{"3", "4"}));
}

// Needs no page, since the function works on a string alone. Powers of two and three have words of
// their own, while others, such as a raised -3, are spelt out as a power. The equals sign and
// plain words pass through unchanged.
TEST(SpokenMathsTest, MathematicsIsReadAsWords) {
  const struct {
    const char* written;
    const char* spoken;
  } cases[] = {
      {"2/5", "2 over 5"},
      {"\u221A27", "square root of 27"},
      {"5.196 = \u221A27", "5.196 = square root of 27"},
      {"\u221A(a \u00D7 b)", "square root of (a times b)"},
      {"x\u00B2", "x squared"},
      {"N\u00B2 = n", "N squared = n"},
      {"a\u00B3", "a cubed"},
      {"10\u207B\u00B3", "10 to the power -3"},
      {"a^x", "a to the power x"},
      {"V\u2081 = 3", "V sub 1 = 3"},
      {"11 \u00F7 4 = 2.75", "11 divided by 4 = 2.75"},
      {"3 \u00D7 4", "3 times 4"},
      {"\u03A3 23.11 34.19", "sum 23.11 34.19"},
      {"Check.", "Check."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SpokenMaths(QString::fromUtf8(c.written)), QString::fromUtf8(c.spoken));
}

// A page box gives a screen reader its lines as spoken, each a child, and the whole as its text;
// drawn again, the old lines are reported gone and the new ones created.
TEST_F(PageReadingTest, APageBoxGivesItsLinesToAScreenReader) {
  // Static so that the handler can reach it without a capture; it is emptied first because it
  // would keep its events if the test ran twice in one process.
  static std::vector<QAccessible::Event> heard;
  heard.clear();
  WatchPageEvents([](QAccessibleEvent* event) { heard.push_back(event->type()); });
  PictureBox box;
  // The drawing calls write to whatever OutputBox points at, so it has to be aimed at this box's
  // picture before anything is printed.
  OutputBox = &box.picture();
  box.picture().cls();
  PrintFraction(20, 60, 10, "n", 1, FlagTrue, "2", "5", Bold);
  PrintText(20, 120, "11 \u00F7 4", 1, 10, Bold);
  QAccessibleInterface* page = QAccessible::queryAccessibleInterface(&box);
  ASSERT_NE(page, nullptr);
  // Stops the test here if the count is wrong, since the children are used by index below.
  ASSERT_EQ(page->childCount(), 2);
  EXPECT_EQ(page->child(0)->text(QAccessible::Name), "n = 2 over 5");
  EXPECT_EQ(page->child(1)->text(QAccessible::Name), "11 divided by 4");
  // Child, index and parent must agree with each other, as a screen reader moves through the page
  // in both directions.
  EXPECT_EQ(page->indexOfChild(page->child(1)), 1);
  EXPECT_EQ(page->child(1)->parent(), page);
  QAccessibleTextInterface* text = page->textInterface();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(0, text->characterCount()), "n = 2 over 5\n11 divided by 4");

  // Drops the events of the first drawing, so that those looked for below can come only from the
  // second.
  heard.clear();
  box.picture().cls();
  PrintText(20, 40, "x\u00B2", 1, 10, Bold);
  EXPECT_EQ(SpokenPageLines(&box), QStringList{"x squared"});
  // Looks for each event anywhere in the list: their order and any further events are left open.
  for (QAccessible::Event told :
       {QAccessible::ObjectDestroyed, QAccessible::ObjectCreated, QAccessible::TextUpdated})
    EXPECT_NE(std::find(heard.begin(), heard.end(), told), heard.end()) << told;
  // The box is local and is destroyed on return, so the global pointer must not keep its picture;
  // the handler is taken off as well.
  OutputBox = nullptr;
  WatchPageEvents({});
}

}  // namespace
}  // namespace zv
