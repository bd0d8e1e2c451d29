#include "framework/TextPrimitives.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <QStringList>

#include "framework/DrawState.h"
#include "framework/PageFit.h"
#include "platform/ColourNumber.h"
#include "platform/Picture.h"
#include "support/OutputPageTest.h"

namespace zv {
namespace {

// A page-sized picture as the output surface, the shared state at its start values.
class TextPrimitivesTest : public test::OutputPageTest {
 protected:
  std::vector<DrawCall> texts() const { return pic.calls(DrawKind::Text); }

  // Width of a text in the page font at `points`, rounded half to even.
  int widthAt(const QString& text, double points, bool bold = false) {
    Picture probe(QSize(701, 420));
    probe.setScale(701, 420);
    probe.setFontName(QStringLiteral("Verdana"));
    probe.setFontSize(points);
    probe.setFontBold(bold);
    return static_cast<int>(std::nearbyint(probe.textWidth(text)));
  }
  double rawWidthAt(const QString& text, double points) {
    Picture probe(QSize(701, 420));
    probe.setScale(701, 420);
    probe.setFontName(QStringLiteral("Verdana"));
    probe.setFontSize(points);
    return probe.textWidth(text);
  }
};

TEST_F(TextPrimitivesTest, PrintTextAppliesOriginAndHandsBackWidth) {
  OriginX = 20;
  ScaleY = 1.28f;
  int16_t bold = 0;
  PrintText(100, 25, QStringLiteral("  Area = 12 "), 12, 8, bold);

  const int width = widthAt(QStringLiteral("Area = 12"), 9);
  ASSERT_GT(width, 20);
  EXPECT_EQ(bold, width);
  const auto t = texts();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].text, QStringLiteral("Area = 12"));  // trimmed
  EXPECT_DOUBLE_EQ(t[0].x, 120);                      // x + OriginX
  EXPECT_DOUBLE_EQ(t[0].y, 32);                       // 25 * 1.28
  EXPECT_EQ(t[0].colour, QColor(255, 0, 0));
  EXPECT_EQ(t[0].fontName, QStringLiteral("Verdana"));
  EXPECT_DOUBLE_EQ(t[0].fontSize, 9);
  EXPECT_FALSE(t[0].bold);
  // The pen's x is the caller's x + width (no origin), its y one line below; the pen is black.
  EXPECT_FLOAT_EQ(pic.currentX(), 100 + width);
  EXPECT_GT(pic.currentY(), 32);
  EXPECT_EQ(pic.foreColor(), QColor(0, 0, 0));

  // The width handed back makes the next item bold; PrintTextRight leaves the pen at X.
  PrintTextRight(100, 50, QStringLiteral("cm"), 0, 8, bold);
  const int boldWidth = widthAt(QStringLiteral("cm"), 9, true);
  EXPECT_EQ(bold, boldWidth);
  ASSERT_EQ(texts().size(), 2u);
  EXPECT_TRUE(texts()[1].bold);
  EXPECT_DOUBLE_EQ(texts()[1].x, 120 - boldWidth);
  EXPECT_DOUBLE_EQ(texts()[1].y, 64);
  EXPECT_FLOAT_EQ(pic.currentX(), 120);
}

TEST_F(TextPrimitivesTest, ZoomRoundingAndEmptyText) {
  struct Case {
    float zoom, scaleY;
    int16_t y;
    double points, pictureY;
  } cases[] = {
      {0, 1.0f, 40, 9, 40}, {2, 1.0f, 40, 11, 40}, {2.5f, 1.0f, 40, 11, 40},  // zoom rounds half to even
      {3, 1.5f, 5, 12, 8},  {0, 1.5f, 7, 9, 10},                              // 7.5 -> 8, 10.5 -> 10
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&c - &cases[0]));
    pic.cls();
    Zoom = c.zoom;
    ScaleY = c.scaleY;
    int16_t bold = 0;
    PrintText(10, c.y, QStringLiteral("3"), 0, 8, bold);
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_DOUBLE_EQ(texts()[0].fontSize, c.points) << c.zoom;
    EXPECT_DOUBLE_EQ(texts()[0].y, c.pictureY) << c.y << " at " << c.scaleY;
  }

  pic.cls();
  int16_t bold = -1;
  PrintText(70, 10, QStringLiteral("   "), 0, 8, bold);
  EXPECT_EQ(bold, 0);
  EXPECT_TRUE(texts().empty());
  EXPECT_FLOAT_EQ(pic.currentX(), 70);
}

TEST_F(TextPrimitivesTest, LineModesDrawOnlyForTheirCall) {
  int16_t bold = 0;
  PrintText(10, 10, QStringLiteral("under"), 4, 8, bold, LineUnderline);
  PrintText(10, 30, QStringLiteral("plain"), 4, 8, bold = 0);
  auto t = texts();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_TRUE(t[0].underline);
  EXPECT_FALSE(t[1].underline);
  EXPECT_FALSE(pic.fontUnderline());

  // Bars are filled boxes in the console colour; a colour outside 0..15 draws them black and
  // the text still prints in its own colour.
  pic.cls();
  bold = 0;
  PrintText(10, 50, QStringLiteral("1011"), 7, 8, bold, LineBar);
  const int16_t w = bold;
  PrintText(10, 80, QStringLiteral("1011"), 12, 8, bold = 0, LineTwoBars);
  PrintText(10, 110, QStringLiteral("1011"), 40000, 8, bold = 0, LineBar);
  PrintTextMarked(10, 140, QStringLiteral("1011"), 9, 8, bold = 0, LineBar);
  PrintTextMarked(10, 170, QStringLiteral("1011"), 9, 8, bold = 0, LineTwoBars);
  const auto boxes = pic.calls(DrawKind::FilledBox);
  ASSERT_EQ(boxes.size(), 5u);
  struct Bar {
    double x1, y1, x2, y2;
    QColor colour;
  } expected[] = {
      {10, 50, 10.0 + w - 2, 51, QColor(192, 192, 192)}, {10, 78, 10.0 + w - 2, 79, QColor(255, 0, 0)},
      {10, 81, 10.0 + w - 2, 82, QColor(255, 0, 0)},     {10, 110, 10.0 + w - 2, 111, QColor(0, 0, 0)},
      {9, 139, 9.0 + w, 140, QColor(0, 0, 255)},
  };
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    EXPECT_DOUBLE_EQ(boxes[i].x, expected[i].x1) << i;
    EXPECT_DOUBLE_EQ(boxes[i].y, expected[i].y1) << i;
    EXPECT_DOUBLE_EQ(boxes[i].x2, expected[i].x2) << i;
    EXPECT_DOUBLE_EQ(boxes[i].y2, expected[i].y2) << i;
    EXPECT_EQ(boxes[i].colour, expected[i].colour) << i;
  }
  ASSERT_EQ(texts().size(), 5u);
  EXPECT_EQ(texts()[2].colour, ColourFromNumber(40000));
}

TEST_F(TextPrimitivesTest, CentredAndRightToLeftDigits) {
  OriginX = 30;
  PrintTextCentred(100, 20, QStringLiteral("Mean"), 2, 10, 0);
  const int w = widthAt(QStringLiteral("Mean"), 11);
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_DOUBLE_EQ(texts()[0].x, 130 - w / 2.0);  // half width not rounded
  EXPECT_FLOAT_EQ(pic.currentX(), 130);

  pic.cls();
  OriginX = 0;
  int16_t bold = 0;
  PrintDigitsRightToLeft(200, 40, QStringLiteral("101"), 1, 10, bold);
  const auto t = texts();
  ASSERT_EQ(t.size(), 3u);
  EXPECT_DOUBLE_EQ(t[0].x, 190);
  EXPECT_DOUBLE_EQ(t[1].x, 180);
  EXPECT_DOUBLE_EQ(t[2].x, 170);
  EXPECT_EQ(t[1].text, QStringLiteral("0"));
  EXPECT_EQ(bold, 2 * widthAt(QStringLiteral("1"), 11) + widthAt(QStringLiteral("0"), 11) + 6);

  bold = 5;
  PrintDigitsRightToLeft(200, 40, QString(), 1, 10, bold);
  EXPECT_EQ(bold, 0);
}

TEST_F(TextPrimitivesTest, CoordinatesBeyondSixteenBitsSkipTheCall) {
  OriginX = 32000;
  int16_t bold = 1;
  PrintText(1000, 10, QStringLiteral("far"), 0, 8, bold);
  PrintSubSup(1000, 10, QStringLiteral("x sup(2)"), 0, 8, bold);
  EXPECT_EQ(bold, 1);
  EXPECT_TRUE(texts().empty());
  OriginX = 0;
  PrintText(10, 10, QStringLiteral("x"), 0, 32767, bold);  // font size leaves 16 bits
  EXPECT_TRUE(texts().empty());
}

TEST_F(TextPrimitivesTest, SubSupPiecesAndMarkers) {
  ScaleY = 1.28f;
  OriginX = 10;
  int16_t bold = 0;
  PrintSubSup(100, 50, QStringLiteral("x sub(1) + 2"), 5, 8, bold);
  auto t = texts();
  ASSERT_EQ(t.size(), 3u);
  const int w1 = widthAt(QStringLiteral("x "), 9);
  EXPECT_EQ(t[0].text, QStringLiteral("x "));
  EXPECT_DOUBLE_EQ(t[0].x, 110);
  EXPECT_DOUBLE_EQ(t[0].y, 64);
  EXPECT_EQ(t[1].text, QStringLiteral("1"));
  EXPECT_DOUBLE_EQ(t[1].fontSize, 8);  // one point smaller
  EXPECT_DOUBLE_EQ(t[1].x, 110 + w1);
  EXPECT_NEAR(t[1].y, 64 + 8 * 0.25 * 1.28, 1e-4);  // lowered, not rounded
  EXPECT_EQ(t[2].text, QStringLiteral(" + 2"));
  EXPECT_NEAR(t[2].x, 110 + w1 + rawWidthAt(QStringLiteral("1"), 8), 1e-3);
  EXPECT_DOUBLE_EQ(t[2].y, 64);
  const int width = static_cast<int>(std::nearbyint(rawWidthAt(QStringLiteral("x "), 9) +
                                                    rawWidthAt(QStringLiteral("1"), 9) +
                                                    rawWidthAt(QStringLiteral(" + 2"), 9)));
  EXPECT_EQ(bold, width);                        // all pieces measured at the normal size
  EXPECT_FLOAT_EQ(pic.currentX(), 110 + width);  // origin included
  EXPECT_EQ(SubSupWidth(QStringLiteral("x sub(1) + 2"), 8, 0), width);

  struct Case {
    const char* text;
    std::vector<const char*> pieces;  // non-empty pieces printed, in order
    double shift;                     // of the middle piece, 0 without a marker
  } cases[] = {
      {"a sup(2) b sub(3)", {"a sup(2) b ", "3"}, 2},  // "sub(" wins wherever it stands
      {"m sup(2)", {"m ", "2"}, -2},
      {"x sub(1", {"x sub(1"}, 0},  // unclosed: printed as it stands
      {"ab sub()cd", {"ab ", "cd"}, 0},
      {"y sup(2) + z sup(3)", {"y ", "2", " + z sup(3)"}, -2},  // only the first marker
  };
  ScaleY = 1.0f;
  OriginX = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&c - &cases[0]));
    pic.cls();
    PrintSubSup(0, 100, QString::fromUtf8(c.text), 0, 8, bold = 0);
    t = texts();
    ASSERT_EQ(t.size(), c.pieces.size()) << c.text;
    for (std::size_t i = 0; i < t.size(); ++i) EXPECT_EQ(t[i].text, QString::fromUtf8(c.pieces[i])) << c.text;
    if (c.shift != 0) {
      EXPECT_DOUBLE_EQ(t[1].y, 100 + c.shift) << c.text;
    }
  }

  // A raised part stands one unit clear of the letters before it, and what follows it moves on
  // with it; the width handed back stays that of the pieces.
  pic.cls();
  PrintSubSup(0, 100, QStringLiteral("Cossup(-1)("), 0, 8, bold = 1);
  t = texts();
  ASSERT_EQ(t.size(), 3u);
  const int cos = widthAt(QStringLiteral("Cos"), 9, true);
  EXPECT_DOUBLE_EQ(t[1].x, cos + 1);
  EXPECT_GT(t[2].x, cos + 1);
  EXPECT_EQ(bold, SubSupWidth(QStringLiteral("Cossup(-1)("), 8, 1));
}

// A stacked fraction at two zoom levels: k = round(size - Zoom / 2) sets the gap after the
// prefix and the drop of the bar; the numerator's y is worked in single precision.
TEST_F(TextPrimitivesTest, StackedFractionAtTwoZoomLevels) {
  struct Case {
    float zoom;
    int16_t k;
    double points;
  } cases[] = {{0, 8, 9}, {2, 7, 11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&c - &cases[0]));
    pic.cls();
    Zoom = c.zoom;
    ScaleY = 1.28f;
    OriginX = 20;
    // Measured first, without drawing (the texts below are the fraction's only).
    const int16_t measured =
        FractionWidth(8, QStringLiteral("x"), -1, QStringLiteral("1"), QStringLiteral("12"), 0);
    int16_t bold = 0;
    PrintFraction(100, 100, 8, QStringLiteral("x"), 9, -1, QStringLiteral("1"), QStringLiteral("12"), bold);

    const int wp = widthAt(QStringLiteral("x ="), c.points);  // " = " trimmed to "="
    const int wn = widthAt(QStringLiteral("1"), c.points);
    const int wd = widthAt(QStringLiteral("12"), c.points);
    const int xs = 100 + c.k + wp;
    EXPECT_EQ(bold, xs + wd) << c.zoom;
    EXPECT_EQ(measured, bold - 100) << c.zoom;
    EXPECT_FLOAT_EQ(pic.currentX(), xs + wd);

    const auto t = texts();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].text, QStringLiteral("x ="));
    EXPECT_DOUBLE_EQ(t[0].x, 120);
    EXPECT_DOUBLE_EQ(t[0].y, 128);
    EXPECT_EQ(t[1].text, QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(t[1].x, 20 + xs + std::nearbyint((wd - wn) / 2.0)) << c.zoom;
    // Zoom 0: 106 - 16 / 1.28 is 93.5 in single precision, so 94; zoom 2: 105 - 10.9375 gives 94.
    EXPECT_DOUBLE_EQ(t[1].y, std::nearbyint(94 * 1.28f)) << c.zoom;
    EXPECT_EQ(t[2].text, QStringLiteral("12"));
    EXPECT_DOUBLE_EQ(t[2].x, 20 + xs);
    EXPECT_DOUBLE_EQ(t[2].y, std::nearbyint(static_cast<float>(100 + c.k) * 1.28f));
    for (const DrawCall& call : t) EXPECT_DOUBLE_EQ(call.fontSize, c.points);

    const auto lines = pic.calls(DrawKind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_DOUBLE_EQ(lines[0].x, 20 + xs);
    EXPECT_DOUBLE_EQ(lines[0].x2, 20 + xs + wd);
    EXPECT_NEAR(lines[0].y, (100 + c.k - 1) * 1.28, 1e-4);
    EXPECT_EQ(lines[0].colour, QColor(0, 0, 255));
  }

  // Equal widths: both parts start at the bar's left end; no prefix: the bar starts k after x.
  pic.cls();
  Zoom = 0;
  ScaleY = 1;
  OriginX = 0;
  int16_t bold = 0;
  PrintFraction(50, 60, 8, QString(), 0, 0, QStringLiteral("34"), QStringLiteral("56"), bold);
  const auto t = texts();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_DOUBLE_EQ(t[0].x, 58);
  EXPECT_DOUBLE_EQ(t[1].x, 58);
  EXPECT_EQ(bold, 58 + widthAt(QStringLiteral("56"), 9));
  EXPECT_EQ(FractionWidth(8, QString(), 0, QStringLiteral("34"), QStringLiteral("56"), 0), bold - 50);
}

// The root sign is a draw macro: tick 5 down-right, stroke 5 right and 2.5 * size up, then the
// bar round(width + size) over the radicand.
TEST_F(TextPrimitivesTest, RootSignAtTwoZoomLevels) {
  struct Case {
    float zoom;
    double points;
  } cases[] = {{0, 10}, {3, 13}};  // size 9 + Zoom + 1
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&c - &cases[0]));
    pic.cls();
    Zoom = c.zoom;
    OriginX = 0;
    ScaleY = 1;
    PrintRoot(100, 101, 9, QStringLiteral("r"), 9, -1, QStringLiteral("30"), 0);
    const int wp = widthAt(QStringLiteral("r ="), c.points);
    const auto t = texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_DOUBLE_EQ(t[0].y, 102);  // odd size and odd y: one below y
    EXPECT_DOUBLE_EQ(t[1].x, 100 + wp + 18);
    EXPECT_DOUBLE_EQ(t[1].y, 102);
    EXPECT_DOUBLE_EQ(t[1].fontSize, c.points);

    const auto lines = pic.calls(DrawKind::Line);
    ASSERT_EQ(lines.size(), 3u) << c.zoom;
    const double sx = 100 + wp + 9 / 4.0;
    const double sy = 106 + 9;
    const double bar = std::nearbyint(rawWidthAt(QStringLiteral("30"), c.points) + 9);
    EXPECT_NEAR(lines[0].x, sx, 1e-4);
    EXPECT_NEAR(lines[0].y, sy, 1e-4);
    EXPECT_NEAR(lines[0].x2, sx + 5, 1e-4);
    EXPECT_NEAR(lines[0].y2, sy + 5, 1e-4);
    EXPECT_NEAR(lines[1].x2, sx + 10, 1e-4);
    EXPECT_NEAR(lines[1].y2, sy + 5 - 22, 1e-4);  // round(2.5 * 9) = 22
    EXPECT_NEAR(lines[2].x2, sx + 10 + bar, 1e-4);
    EXPECT_EQ(lines[2].colour, QColor(0, 0, 255));
    EXPECT_NEAR(pic.currentX(), sx + 10 + bar, 1e-4);  // the end of the bar
  }
}

TEST_F(TextPrimitivesTest, RootOverFractionLayouts) {
  int16_t bold = 0;
  PrintRootPair(100, 100, 8, QStringLiteral("s"), 0, -1, QStringLiteral("1"), QStringLiteral("144"), bold);
  const int wp = widthAt(QStringLiteral("s ="), 9);
  EXPECT_EQ(bold, wp);
  auto t = texts();
  ASSERT_EQ(t.size(), 3u);
  const double h = t[0].y2 - t[0].y;  // one text line
  const int hi = static_cast<int>(std::nearbyint(h));
  const int yc = static_cast<int>(std::nearbyint(100 + hi / 2.0));
  EXPECT_DOUBLE_EQ(t[2].x, 100 + wp + hi);  // the wider denominator at the bar's left end
  EXPECT_DOUBLE_EQ(t[1].y, yc - hi + 2);
  EXPECT_DOUBLE_EQ(t[2].y, yc + 1);
  auto lines = pic.calls(DrawKind::Line);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_DOUBLE_EQ(lines[0].y, yc);  // the fraction bar, then the sign
  const int L = widthAt(QStringLiteral("144"), 9);
  EXPECT_NEAR(lines.back().x2 - lines.back().x, L + 5, 1e-4);

  pic.cls();
  PrintRootFraction(100, 100, 8, QStringLiteral("s"), 0, -1, QStringLiteral("1"), QStringLiteral("144"),
                    bold = 0);
  t = texts();
  ASSERT_EQ(t.size(), 3u);
  EXPECT_DOUBLE_EQ(t[1].y, yc - hi);
  EXPECT_DOUBLE_EQ(t[2].y, std::nearbyint(yc + hi / 3.0));
  lines = pic.calls(DrawKind::Line);
  EXPECT_NEAR(lines.back().x2 - lines.back().x, L, 1e-4);
}

TEST_F(TextPrimitivesTest, PrintVerticalTextWritesOneCharacterUnderTheOtherAtTheStep) {
  for (const int16_t step : {int16_t{10}, int16_t{12}}) {
    SCOPED_TRACE(step);
    pic.cls();
    // Each character starts bold, whatever width the one before handed back; a blank prints nothing.
    const int16_t below = PrintVerticalText(10, 110, QStringLiteral("Of y"), 4, 1, step);
    EXPECT_EQ(below, 110 + 4 * step);
    const auto t = texts();
    ASSERT_EQ(t.size(), 3u);
    const QStringList shown = {t[0].text, t[1].text, t[2].text};
    EXPECT_EQ(shown, QStringList({"O", "f", "y"}));
    EXPECT_DOUBLE_EQ(t[0].y, 110);
    EXPECT_DOUBLE_EQ(t[1].y, 110 + step);
    EXPECT_DOUBLE_EQ(t[2].y, 110 + 3 * step);
    for (const DrawCall& c : t) {
      EXPECT_DOUBLE_EQ(c.x, 10);
      EXPECT_TRUE(c.bold);
      EXPECT_DOUBLE_EQ(c.fontSize, 9);
      EXPECT_EQ(c.colour, ConsoleColour(4));
    }
  }
}

// A calculations page, 449 pixels wide.
class CalcLineWithinPageTest : public test::OutputPageTest {
 protected:
  CalcLineWithinPageTest() : OutputPageTestOf(QSize(449, 167)) {}
};

// CalcRowsWithinPage gives the rows CalcLineWithinPage then draws.
TEST_F(CalcLineWithinPageTest, ALongLineGoesOnANextRowFromTheSignWhereItWouldPassTheEdge) {
  struct Case {
    const char* name;
    QString text;
    QStringList rows;  // each 15 lower, at x 10
  };
  const QString total = QStringLiteral("Total Quantity = 2.02549E+38 + 9.722353E+37 + 4.05098E+37");
  const Case cases[] = {
      {"whole",
       "Total Quantity = 297.62 + 142.86 + 59.52 = 500",
       {"Total Quantity = 297.62 + 142.86 + 59.52 = 500"}},
      {"at its equals", total + " = 3.402823E+38", {total, "= 3.402823E+38"}},
      // A rounded result goes on from its "≈" as an exact one from its "=".
      {"at its about-equals", total + " \u2248 3.402823E+38", {total, "\u2248 3.402823E+38"}},
      {"at a plus",
       total + " + 2.02549E+38 + 9.722353E+37 = 3.402823E+38",
       {total, "+ 2.02549E+38 + 9.722353E+37 = 3.402823E+38"}},
      // The break falls before the " = ", never inside the result's standard form.
      {"not inside a power of ten",
       "Nett monthly income = 1458.33 - 3.402823 × 10³⁸ = £-3.402823 × 10³⁸ + 2.02549 × 10³⁸",
       {"Nett monthly income = 1458.33 - 3.402823 × 10³⁸", "= £-3.402823 × 10³⁸ + 2.02549 × 10³⁸"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pic.cls();
    // The rows are measured without drawing, as a page sizes its calculation box by them.
    EXPECT_EQ(CalcRowsWithinPage(10, c.text), c.rows);
    EXPECT_TRUE(pic.calls(DrawKind::Text).empty());
    const int16_t last = CalcLineWithinPage(10, 110, c.text);
    const std::vector<DrawCall> rows = pic.calls(DrawKind::Text);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].text, c.rows[static_cast<qsizetype>(i)]);
      EXPECT_DOUBLE_EQ(rows[i].x, 10);
      EXPECT_DOUBLE_EQ(rows[i].y, 110 + 15 * static_cast<double>(i));
      EXPECT_LE(rows[i].x2, PageRight());
    }
    EXPECT_EQ(last, 110 + 15 * (c.rows.size() - 1));
  }
}

// A number in standard form is one term: a row never breaks between its figures and its
// " × 10" and raised exponent, wherever the edge falls along the line.
TEST_F(CalcLineWithinPageTest, ARowBreakKeepsAStandardFormNumberWhole) {
  const QString sums = QStringLiteral(
      " = 2.02549 \u00D7 10\u00B3\u2078 + 9.722353 \u00D7 10\u00B3\u2077 + 4.05098 \u00D7 10\u00B3\u2077"
      " + 2.5 \u00D7 10\u207B\u2075 \u00D7 2 = 3.402823 \u00D7 10\u00B3\u2078");
  const QString exponent = QStringLiteral("\u00D7 10");
  for (int pad = 0; pad < 24; ++pad) {
    const QString text = QStringLiteral("Total") + QString(pad, QLatin1Char('x')) + sums + sums;
    SCOPED_TRACE(text.toStdString());
    const QStringList rows = CalcRowsWithinPage(10, text);
    EXPECT_GT(rows.size(), 1);
    EXPECT_EQ(rows.join(QLatin1Char(' ')), text);
    for (const QString& row : rows) EXPECT_FALSE(row.startsWith(exponent)) << row.toStdString();
  }
  // A product of plain factors still breaks at its "×".
  const QString product =
      QStringLiteral("Product = ") + QStringList(40, QStringLiteral("12.5")).join(QStringLiteral(" \u00D7 "));
  const QStringList rows = CalcRowsWithinPage(10, product);
  ASSERT_GT(rows.size(), 1);
  EXPECT_TRUE(rows[1].startsWith(QStringLiteral("\u00D7 12.5")));
}

// A number written a × 10ⁿ is one term: a long line of working or a sentence broken into rows
// never parts its " × 10ⁿ" from its digits.
TEST_F(CalcLineWithinPageTest, ANumberWithAPowerOfTenStaysWholeOnItsRow) {
  const QString n = QStringLiteral("(-3.402823 \u00D7 10\u00B3\u2078)"),
                m = QStringLiteral("7.676597 \u00D7 10\u207B\u2077\u2078");
  const QString t = QStringLiteral(" \u00D7 ");
  const QString working = "= 2" + t + n + t + n + t + n + t + n + t + n + t + n + " = " + m;
  const QString sentence = "Divide each side by " + n + " and then by " + m + " to cancel L.H.S.";
  struct Case {
    const char* name;
    QStringList rows;
  };
  const Case cases[] = {
      {"rows of working", CalcRowsWithinPage(10, working)},
      {"lines of a sentence", LinesWithinRoom(sentence, SubSupWidth(n, 8, Regular) + 20, 8, Regular)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_GT(c.rows.size(), 1);
    for (const QString& row : c.rows) {
      SCOPED_TRACE(row.toStdString());
      EXPECT_FALSE(row.startsWith(QStringLiteral("\u00D7 10")) || row.startsWith(QStringLiteral("10")));
      EXPECT_FALSE(row.endsWith(QStringLiteral("3.402823")) || row.endsWith(QStringLiteral("\u00D7")) ||
                   row.endsWith(QStringLiteral("7.676597")));
    }
  }
  EXPECT_EQ(cases[0].rows.join(' '), working);
  EXPECT_EQ(cases[1].rows.join(' '), sentence);
}

// A sentence broken into lines for a room keeps its words in order, fills each line as far as the
// room allows and lets no line of two or more words pass it; a word wider than the room stands alone.
TEST_F(CalcLineWithinPageTest, ASentenceIsBrokenBetweenItsWordsToFitARoom) {
  const QString sentence =
      QStringLiteral("Total parts = 0: Quantity \u00F7 0 is a division by 0 and has no value.");
  const int16_t whole = SubSupWidth(sentence, 10, Bold);
  struct Case {
    const char* name;
    QString text;
    double room;
    qsizetype lines;  // 0: more than one
  };
  const Case cases[] = {
      {"fits whole", sentence, static_cast<double>(whole), 1},
      {"in lines", sentence, whole / 2.5, 0},
      {"a word wider than the room", QStringLiteral("a 0.0123456789012345 b"),
       static_cast<double>(SubSupWidth(QStringLiteral("0.0123"), 10, Bold)), 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QStringList lines = LinesWithinRoom(c.text, c.room, 10, Bold);
    if (c.lines > 0)
      EXPECT_EQ(lines.size(), c.lines);
    else
      EXPECT_GT(lines.size(), 1);
    EXPECT_EQ(lines.join(' '), c.text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
      if (lines[i].contains(' ')) {
        EXPECT_LE(SubSupWidth(lines[i], 10, Bold), c.room) << lines[i].toStdString();
      }
      if (i + 1 < lines.size()) {  // the next line's first word would not have fitted on this one
        EXPECT_GT(SubSupWidth(lines[i] + ' ' + lines[i + 1].section(' ', 0, 0), 10, Bold), c.room);
      }
    }
  }
}

}  // namespace
}  // namespace zv
