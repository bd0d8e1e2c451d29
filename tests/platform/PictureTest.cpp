#include <gtest/gtest.h>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "platform/ColourNumber.h"
#include "platform/Picture.h"
#include "platform/StepFailure.h"

namespace zv {
namespace {

const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 128, 0);

// A page-sized picture: 701 x 420 units on 701 x 420 pixels, white, black pen.
class PictureTest : public ::testing::Test {
 protected:
  PictureTest() : pic(QSize(701, 420)) { pic.setScale(701, 420); }

  // The colour at distance `fraction` of the radius from (cx, cy) in direction `angle`
  // (anticlockwise from 3 o'clock), on a picture whose units are pixels.
  QColor atAngle(double cx, double cy, double radius, double angle, double fraction = 0.6) const {
    return pic.point(cx + fraction * radius * std::cos(angle), cy - fraction * radius * std::sin(angle));
  }

  Picture pic;
};

TEST_F(PictureTest, LogAndCurrentPositionFollowEachCall) {
  pic.setForeColor(kBlue);
  pic.line(10, 20, 110, 40);
  EXPECT_FLOAT_EQ(pic.currentX(), 110);
  EXPECT_FLOAT_EQ(pic.currentY(), 40);

  pic.lineTo(200, 40, kRed);  // from the current position, in a colour for this call only
  pic.box(300, 100, 250, 50);
  EXPECT_FLOAT_EQ(pic.currentX(), 250);  // the second corner, even when it is the smaller one
  EXPECT_FLOAT_EQ(pic.currentY(), 50);

  pic.filledBox(20, 300, 40, 320, kGreen);
  pic.circle(400, 200, 30);
  EXPECT_FLOAT_EQ(pic.currentX(), 400);
  EXPECT_FLOAT_EQ(pic.currentY(), 200);

  pic.pset(5, 6);
  pic.setCurrentX(50);
  pic.setCurrentY(60);
  pic.setFontName(QStringLiteral("Verdana"));
  pic.setFontSize(9);
  pic.setFontBold(true);
  pic.printText(QStringLiteral("Area"));

  const auto& log = pic.log();
  ASSERT_EQ(log.size(), 7u);
  const DrawKind kinds[] = {DrawKind::Line,   DrawKind::Line,  DrawKind::Box, DrawKind::FilledBox,
                            DrawKind::Circle, DrawKind::Point, DrawKind::Text};
  for (std::size_t i = 0; i < log.size(); ++i) EXPECT_EQ(log[i].kind, kinds[i]) << i;

  EXPECT_DOUBLE_EQ(log[1].x, 110);  // lineTo started where the first line ended
  EXPECT_EQ(log[1].colour, kRed);
  EXPECT_EQ(pic.foreColor(), kBlue);  // the call's colour did not stay
  EXPECT_EQ(log[2].colour, kBlue);
  EXPECT_EQ(log[3].colour, kGreen);
  EXPECT_DOUBLE_EQ(log[4].radius, 30);

  const DrawCall& text = log[6];
  EXPECT_EQ(text.text, QStringLiteral("Area"));
  EXPECT_DOUBLE_EQ(text.x, 50);
  EXPECT_DOUBLE_EQ(text.y, 60);
  EXPECT_EQ(text.fontName, QStringLiteral("Verdana"));
  EXPECT_DOUBLE_EQ(text.fontSize, 9);
  EXPECT_TRUE(text.bold);
  EXPECT_GT(text.textWidth, 0);
  EXPECT_EQ(pic.texts(), QStringList{QStringLiteral("Area")});

  // What was logged was drawn.
  EXPECT_EQ(pic.point(60, 30), kBlue);
  EXPECT_EQ(pic.point(150, 40), kRed);
  EXPECT_EQ(pic.point(30, 310), kGreen);
  EXPECT_EQ(pic.point(430, 200), kBlue);
  EXPECT_EQ(pic.point(400, 200), kWhite);  // transparent fill at rest
}

TEST_F(PictureTest, TextMovesTheCurrentPositionByItsSizeInUnits) {
  pic.setFontSize(10);
  pic.setCurrentX(100);
  pic.setCurrentY(50);
  const float width = pic.textWidth(QStringLiteral("1234"));
  pic.printText(QStringLiteral("1234"));
  EXPECT_FLOAT_EQ(pic.currentX(), 100 + width);  // same line, after the text
  EXPECT_FLOAT_EQ(pic.currentY(), 50);

  pic.printLine(QStringLiteral("5"));
  EXPECT_FLOAT_EQ(pic.currentX(), 0);  // the line ended
  EXPECT_FLOAT_EQ(pic.currentY(), 50 + pic.textHeight(QStringLiteral("5")));
  EXPECT_EQ(pic.texts(), (QStringList{QStringLiteral("1234"), QStringLiteral("5")}));

  // Width agrees with the font that draws: 10 points at 96 dots per inch.
  QFont f(QStringLiteral("Verdana"));
  f.setPointSizeF(10);
  QFontMetricsF metrics(f, &pic.image());
  EXPECT_NEAR(width, metrics.horizontalAdvance(QStringLiteral("1234")), 1e-3);
  EXPECT_GT(metrics.height(), 12.0);  // about 13.3 px for a 10-point font
  EXPECT_LT(metrics.height(), 18.0);

  // Twice as many pixels per unit: the same text is half as many units wide and high.
  const float height = pic.textHeight();
  pic.setScale(350.5, 210);
  EXPECT_NEAR(pic.textWidth(QStringLiteral("1234")), width / 2, 1e-3);
  EXPECT_NEAR(pic.textHeight(), height / 2, 1e-3);

  // An empty text draws and records nothing but still ends the line.
  pic.clearLog();
  pic.setCurrentY(10);
  pic.printLine(QString());
  EXPECT_TRUE(pic.log().empty());
  EXPECT_GT(pic.currentY(), 10);
}

// Texts kept from an earlier redraw come out pixel for pixel as drawText draws them: plain,
// with glyphs from a fallback font, underlined, with a tab, right to left.
TEST_F(PictureTest, RepeatedTextsDrawAsDrawTextDoes) {
  struct Case {
    const char* name;
    QString text;
    bool bold, italic, underline;
  };
  const Case cases[] = {
      {"plain", QStringLiteral("Area = 12.5 cm"), false, false, false},
      {"bold italic", QStringLiteral("x + y = 7"), true, true, false},
      {"fallback glyphs", QStringLiteral("45\u00b0 \u221a2 \u03c0r\u00b2"), false, false, false},
      {"underlined", QStringLiteral("Example."), false, false, true},
      {"tab", QStringLiteral("a\tb"), false, false, false},
      {"right to left", QStringLiteral("\u05d0\u05d1 12"), false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pic.setFontSize(9);
    pic.setFontBold(c.bold);
    pic.setFontItalic(c.italic);
    pic.setFontUnderline(c.underline);
    for (int redraw = 0; redraw < 2; ++redraw) {
      pic.cls();
      pic.setCurrentX(30);
      pic.setCurrentY(40);
      pic.printText(c.text);
    }
    QImage expected(pic.image().size(), pic.image().format());
    expected.setDotsPerMeterX(pic.image().dotsPerMeterX());
    expected.setDotsPerMeterY(pic.image().dotsPerMeterY());
    expected.fill(kWhite);
    QPainter painter(&expected);
    painter.setFont(pic.font());
    painter.setPen(Qt::black);
    painter.drawText(QPointF(30, 40 + QFontMetricsF(pic.font(), &expected).ascent()), c.text);
    painter.end();
    EXPECT_EQ(pic.image(), expected);
  }
}

TEST_F(PictureTest, ScaleMapsUnitsOntoPixelsAndResizingKeepsTheDrawing) {
  Picture big(QSize(1402, 840));
  big.setScale(701, 420);
  big.setForeColor(kRed);
  big.filledBox(100, 100, 110, 105);
  const auto& call = big.log().back();
  EXPECT_DOUBLE_EQ(call.px, 200);
  EXPECT_DOUBLE_EQ(call.py2, 210);
  EXPECT_EQ(big.image().pixelColor(205, 205), kRed);
  EXPECT_EQ(big.image().pixelColor(225, 205), kWhite);

  big.setPixelSize(QSize(1500, 900));
  EXPECT_EQ(big.image().size(), QSize(1500, 900));
  EXPECT_EQ(big.image().pixelColor(205, 205), kRed);     // the drawing stays
  EXPECT_EQ(big.image().pixelColor(1450, 880), kWhite);  // new area in the back colour
  big.filledBox(0, 0, 1, 1, kBlue);                      // units now cover 1500/701 pixels
  EXPECT_NEAR(big.toPixels(701, 420).x(), 1500, 1e-9);
  EXPECT_EQ(big.image().pixelColor(2, 2), kBlue);

  // Cut by a smaller size and magnified before it is read again, the drawing comes back as cut.
  big.setPixelSize(QSize(203, 900));
  big.setRenderScale(2);
  big.setPixelSize(QSize(1500, 900));
  EXPECT_EQ(big.image().size(), QSize(3000, 1800));
  EXPECT_EQ(big.image().pixelColor(4, 4), kBlue);
  EXPECT_EQ(big.image().pixelColor(403, 411), kRed);    // page pixel (201, 205)
  EXPECT_EQ(big.image().pixelColor(421, 411), kWhite);  // page pixel (210, 205), cut off

  EXPECT_THROW(big.setScale(0, 420), StepFailed);
}

// Clearing, a new back colour and resizing leave every pixel in the back colour until drawn on,
// however the picture got there.
TEST_F(PictureTest, ClearedPictureIsAllBackColour) {
  const auto allPixels = [](const QImage& image, const QColor& colour) {
    QImage expected(image.size(), image.format());
    expected.fill(colour);
    return image.convertToFormat(QImage::Format_RGB32) == expected.convertToFormat(QImage::Format_RGB32);
  };
  Picture fresh(QSize(40, 30));
  EXPECT_EQ(fresh.point(5, 5), kWhite);
  fresh.setBackColor(kBlue);
  fresh.setPixelSize(QSize(60, 50));
  EXPECT_TRUE(allPixels(fresh.image(), kBlue));
  fresh.setForeColor(kRed);
  fresh.filledBox(0, 0, 10, 10);
  fresh.setPixelSize(QSize(70, 60));
  EXPECT_EQ(fresh.point(5, 5), kRed);
  EXPECT_EQ(fresh.point(38, 28), kBlue);  // new area
  fresh.cls();
  EXPECT_TRUE(allPixels(fresh.image(), kBlue));
  fresh.filledBox(0, 0, 10, 10);
  fresh.setBackColor(kGreen);
  EXPECT_TRUE(allPixels(fresh.image(), kGreen));
}

TEST_F(PictureTest, FullTurnPieFromJustUnderTwoPiToZeroIsASliverNotADisc) {
  pic.setFillStyle(kFillSolid);
  pic.setFillColor(kRed);
  pic.pie(200, 200, 50, kRed, 6.2831852, 0);
  ASSERT_EQ(pic.log().back().kind, DrawKind::Pie);
  for (double angle : {0.5, 1.6, 3.1, 4.7, 5.9}) EXPECT_EQ(atAngle(200, 200, 50, angle), kWhite) << angle;

  // The same wedge asked for with signed angles, as in a fraction pie: 270 degrees round to
  // a ten-thousandth of a degree leaves only the last quarter painted.
  pic.cls();
  pic.circle(200, 200, 50, kRed, -4.712389, -0.0001 * 0.017453292);
  ASSERT_EQ(pic.log().back().kind, DrawKind::Pie);
  EXPECT_EQ(atAngle(200, 200, 50, 5.5), kRed);
  for (double angle : {0.5, 1.6, 3.1, 4.5}) EXPECT_EQ(atAngle(200, 200, 50, angle), kWhite) << angle;
}

TEST_F(PictureTest, PieWrappingThroughZeroCoversOnlyItsWedge) {
  pic.setFillStyle(kFillSolid);
  pic.setFillColor(kBlue);
  pic.pie(300, 200, 80, kBlue, 5.5, 0.5);
  const DrawCall& call = pic.log().back();
  EXPECT_EQ(call.kind, DrawKind::Pie);
  EXPECT_DOUBLE_EQ(call.start, 5.5);
  EXPECT_DOUBLE_EQ(call.end, 0.5);
  for (double angle : {5.6, 6.0, 0.0, 0.2, 0.45}) EXPECT_EQ(atAngle(300, 200, 80, angle), kBlue) << angle;
  for (double angle : {0.7, 1.57, 3.14, 4.7, 5.3}) EXPECT_EQ(atAngle(300, 200, 80, angle), kWhite) << angle;

  // Only the radii ask for a pie: unsigned angles give an open arc, which is never filled.
  pic.cls();
  pic.circle(300, 200, 80, kBlue, 5.5, 0.5);
  EXPECT_EQ(pic.log().back().kind, DrawKind::Arc);
  EXPECT_EQ(atAngle(300, 200, 80, 0.0), kWhite);
  EXPECT_EQ(atAngle(300, 200, 80, 0.0, 1.0), kBlue);  // on the rim
}

TEST_F(PictureTest, AspectStretchesTheOtherAxisAndAnglesStayTrue) {
  // Aspect 0.5: the radius is horizontal, the vertical radius half of it.
  pic.circle(200, 200, 100, kBlue, 0, 0, 0.5);
  EXPECT_EQ(pic.log().back().kind, DrawKind::Ellipse);
  EXPECT_EQ(pic.point(300, 200), kBlue);
  EXPECT_EQ(pic.point(200, 150), kBlue);
  EXPECT_EQ(pic.point(200, 110), kWhite);

  // Aspect 2: the radius is the vertical one, the horizontal radius half of it.
  pic.cls();
  pic.circle(200, 200, 100, kBlue, 0, 0, 2);
  EXPECT_EQ(pic.point(200, 100), kBlue);
  EXPECT_EQ(pic.point(150, 200), kBlue);
  EXPECT_EQ(pic.point(290, 200), kWhite);

  // On a flattened ellipse, a radius at 45 degrees runs along the true 45-degree ray, ending
  // where that ray meets the rim (at about 44.7 units from the centre for radii 100 and 50).
  pic.cls();
  pic.circle(200, 200, 100, kRed, -0.7853982, 3.0, 0.5);
  const double rim = 100 * 50 / std::sqrt(100.0 * 100.0 / 2 + 50.0 * 50.0 / 2);
  for (double f : {0.3, 0.6, 0.9}) EXPECT_EQ(atAngle(200, 200, rim, 0.7853982, f), kRed) << f;
  EXPECT_EQ(atAngle(200, 200, rim, 0.7853982, 1.3), kWhite);
}

TEST_F(PictureTest, FillStylesApplyToBoxOutlinesButNotToFilledBoxes) {
  pic.setFillColor(kGreen);
  pic.box(10, 10, 60, 60, kRed);  // fill transparent at rest
  EXPECT_EQ(pic.point(35, 35), kWhite);
  EXPECT_EQ(pic.point(10, 35), kRed);

  pic.setFillStyle(kFillSolid);
  pic.box(100, 10, 150, 60, kRed);
  EXPECT_EQ(pic.point(125, 35), kGreen);
  EXPECT_EQ(pic.point(150, 60), kRed);

  pic.filledBox(200, 10, 250, 60, kBlue);  // the pen colour, whatever the fill
  EXPECT_EQ(pic.point(225, 35), kBlue);
  EXPECT_EQ(pic.point(250, 60), kBlue);  // both corners included
  EXPECT_EQ(pic.point(251, 61), kWhite);

  // A hatch leaves some of the inside clear.
  pic.setFillStyle(kFillDiagonalCross);
  pic.circle(400, 100, 40, kRed);
  int green = 0, white = 0;
  for (int dx = -20; dx <= 20; ++dx) {
    const QColor c = pic.point(400 + dx, 100);
    green += c == kGreen;
    white += c == kWhite;
  }
  EXPECT_GT(green, 3);
  EXPECT_GT(white, 3);
}

TEST_F(PictureTest, LineStylesAndWidths) {
  auto countSet = [&](double y) {
    int n = 0;
    for (int x = 20; x < 220; ++x) n += pic.point(x, y) != kWhite;
    return n;
  };
  pic.setDrawStyle(kDot);
  pic.line(20, 50, 220, 50);
  const int dotted = countSet(50);
  EXPECT_GT(dotted, 20);
  EXPECT_LT(dotted, 180);

  pic.setDrawWidth(3);  // patterns exist only for the thinnest pen
  pic.line(20, 100, 220, 100);
  EXPECT_EQ(countSet(100), 200);
  EXPECT_EQ(countSet(101), 200);
  EXPECT_EQ(pic.log().back().width, 3);

  pic.setDrawStyle(kTransparentLine);
  pic.line(20, 150, 220, 150);
  EXPECT_EQ(countSet(150), 0);
  EXPECT_FLOAT_EQ(pic.currentX(), 220);  // still moves the pen
}

TEST_F(PictureTest, NotXorPenDrawnTwiceRestoresThePicture) {
  pic.filledBox(0, 0, 100, 100, kRed);
  const QImage before = pic.image().copy();
  pic.setDrawMode(kNotXorPen);
  pic.filledBox(50, 50, 150, 150, QColor(255, 0, 255));
  EXPECT_EQ(pic.point(75, 75), QColor(255, 255, 0));    // NOT (magenta XOR red)
  EXPECT_EQ(pic.point(125, 125), QColor(255, 0, 255));  // NOT (magenta XOR white) = magenta
  pic.filledBox(50, 50, 150, 150, QColor(255, 0, 255));
  EXPECT_EQ(pic.image(), before);

  pic.setDrawMode(kInvert);
  pic.pset(10, 10);
  EXPECT_EQ(pic.point(10, 10), QColor(0, 255, 255));
  EXPECT_EQ(pic.log().back().drawMode, kInvert);
}

TEST_F(PictureTest, ClsClearsToTheBackColourAndStartsANewLog) {
  pic.line(0, 0, 100, 100);
  pic.printText(QStringLiteral("x"));
  pic.setBackColor(kBlue);
  EXPECT_EQ(pic.point(50, 50), kBlue);  // a new back colour repaints the picture
  pic.line(0, 0, 100, 100);
  pic.cls();
  EXPECT_EQ(pic.point(50, 50), kBlue);
  EXPECT_FLOAT_EQ(pic.currentX(), 0);
  EXPECT_FLOAT_EQ(pic.currentY(), 0);
  ASSERT_EQ(pic.log().size(), 1u);
  EXPECT_EQ(pic.log()[0].kind, DrawKind::Cls);
  EXPECT_TRUE(pic.texts().isEmpty());
}

TEST_F(PictureTest, InvalidArgumentsFailBeforeDrawing) {
  const std::function<void()> calls[] = {
      [&] { pic.circle(100, 100, 10, {}, 7.0, 0); },  // more than a turn
      [&] { pic.circle(100, 100, 10, {}, 0, -6.5); },
      [&] { pic.circle(100, 100, -1); },  // negative radius
      [&] { pic.line(0, std::nan(""), 10, 10); },
      [&] { pic.pie(100, 100, HUGE_VAL, {}, 1, 2); },
      [&] { pic.setDrawMode(17); },
      [&] { pic.setFillStyle(8); },
  };
  for (const auto& call : calls) EXPECT_THROW(call(), StepFailed);
  EXPECT_TRUE(pic.log().empty());
  EXPECT_EQ(pic.image().pixelColor(100, 100), kWhite);

  // A whole turn in single precision is accepted, and huge coordinates draw without harm.
  EXPECT_NO_THROW(pic.circle(100, 100, 10, {}, 0, static_cast<float>(6.283185307179586)));
  EXPECT_NO_THROW(pic.line(-1e30, -1e30, 1e30, 1e30));
  EXPECT_EQ(pic.log().size(), 2u);
}

// Shapes of every kind, pen, fill and mode, on the picture `p`; with `xor`, one in an XOR mode.
void drawEveryShape(Picture& p, bool xorMode) {
  p.setDrawWidth(3);
  p.line(10, 10, 200, 40, kRed);
  p.setDrawWidth(1);
  p.setDrawStyle(kDash);
  p.line(10, 60, 200, 60, kBlue);
  p.setDrawStyle(kSolid);
  p.setFillStyle(kFillDiagonalCross);
  p.setFillColor(kGreen);
  p.box(220, 10, 320, 90, kBlue);
  p.setFillStyle(kFillTransparent);
  p.setDrawWidth(5);
  p.setDrawStyle(kInsideSolid);
  p.box(340, 10, 420, 90, kRed);
  p.setDrawStyle(kSolid);
  p.setDrawWidth(1);
  p.filledBox(440, 10, 480, 50, kGreen);
  p.setFillStyle(kFillSolid);
  p.setFillColor(kBlue);
  p.circle(80, 200, 50, kRed);
  p.setFillStyle(kFillTransparent);
  p.circle(220, 200, 50, kBlue, -0.5, 2.5);
  p.circle(360, 200, 60, kGreen, 0, 0, 0.5);
  p.pie(500, 200, 50, kRed, 5.5, 0.5);
  p.setDrawWidth(4);
  p.pset(600, 300, kBlue);
  p.setDrawWidth(1);
  if (xorMode) {
    p.setDrawMode(kNotXorPen);
    p.filledBox(150, 150, 450, 250, QColor(255, 0, 255));
    p.setDrawMode(kCopyPen);
  }
}

TEST_F(PictureTest, ReplayingTheLogDrawsTheSamePicture) {
  for (const bool xorMode : {false, true}) {
    SCOPED_TRACE(xorMode);
    Picture drawn(QSize(701, 420));
    drawn.setScale(701, 420);
    drawn.cls();
    drawEveryShape(drawn, xorMode);
    const PictureDrawing drawing = drawn.drawing();
    EXPECT_EQ(drawing.drawsOver(), !xorMode);
    EXPECT_EQ(drawing.pixelSize, QSize(701, 420));
    QImage replayed(drawing.pixelSize, QImage::Format_RGB32);
    replayed.setDotsPerMeterX(drawn.image().dotsPerMeterX());
    replayed.setDotsPerMeterY(drawn.image().dotsPerMeterY());
    replayed.fill(Qt::black);
    {
      QPainter painter(&replayed);
      ReplayDrawing(painter, drawing);
    }
    EXPECT_EQ(replayed, drawn.image());
  }
}

// Replayed larger (as on a printer) or drawn at a render scale (a magnified page, a scaled
// desktop), a hatched figure is hatched as at its own size, only larger: the hatch's lines as far
// apart for the figure's size, not packed at the device's pixels.
TEST_F(PictureTest, DrawnLargerAHatchScalesWithItsFigure) {
  constexpr int Scale = 4;
  const auto drawHatchedBox = [](Picture& picture) {
    picture.setFillColor(kGreen);
    picture.setFillStyle(kFillHorizontal);
    picture.box(10, 10, 90, 90, kRed);
  };
  drawHatchedBox(pic);
  Picture rendered(pic.pixelSize());
  rendered.setScale(pic.scaleWidth(), pic.scaleHeight());
  rendered.setRenderScale(Scale);
  rendered.cls();
  drawHatchedBox(rendered);
  QImage replayed(pic.pixelSize() * Scale, QImage::Format_RGB32);
  {
    QPainter painter(&replayed);
    painter.scale(Scale, Scale);
    ReplayDrawing(painter, pic.drawing());
  }
  // The rows, down the middle of the box, where a hatch line starts.
  const auto hatchRows = [](const std::function<QColor(int)>& colourAt, int from, int to) {
    std::vector<int> rows;
    for (int y = from; y < to; ++y)
      if (colourAt(y) == kGreen && colourAt(y - 1) != kGreen) rows.push_back(y);
    return rows;
  };
  const std::vector<int> shown = hatchRows([&](int y) { return pic.point(50, y); }, 12, 88);
  ASSERT_GE(shown.size(), 3u);
  const QImage& renderedImage = rendered.image();
  for (const QImage* larger : {static_cast<const QImage*>(&replayed), &renderedImage}) {
    SCOPED_TRACE(larger == &replayed ? "replayed" : "rendered");
    const std::vector<int> rows =
        hatchRows([&](int y) { return QColor(larger->pixel(50 * Scale, y)); }, 12 * Scale, 88 * Scale);
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[1] - rows[0], Scale * (shown[1] - shown[0]));
    EXPECT_NEAR(static_cast<double>(rows.size()), static_cast<double>(shown.size()), 1);
  }
}

TEST_F(PictureTest, ARenderScaleDrawsMorePixelsFromTheSameCalls) {
  pic.cls();
  drawEveryShape(pic, true);
  pic.setFontSize(12);
  pic.setCurrentX(20);
  pic.setCurrentY(330);
  pic.printText(QStringLiteral("Scaled text"));
  const std::vector<DrawCall> atOne = pic.log();
  for (const double scale : {1.25, 2.0}) {
    SCOPED_TRACE(scale);
    Picture scaled(QSize(701, 420));
    scaled.setScale(701, 420);
    scaled.setRenderScale(scale);
    scaled.cls();
    drawEveryShape(scaled, true);
    scaled.setFontSize(12);
    scaled.setCurrentX(20);
    scaled.setCurrentY(330);
    scaled.printText(QStringLiteral("Scaled text"));
    EXPECT_EQ(scaled.pixelSize(), QSize(701, 420));
    EXPECT_EQ(scaled.image().size(),
              QSize(static_cast<int>(std::ceil(701 * scale)), static_cast<int>(std::ceil(420 * scale))));
    EXPECT_DOUBLE_EQ(scaled.image().devicePixelRatio(), scale);
    // The log, in units and in the page's pixels, is the one drawn at 1.
    ASSERT_EQ(scaled.log().size(), atOne.size());
    for (std::size_t i = 0; i < atOne.size(); ++i) {
      EXPECT_EQ(scaled.log()[i].px, atOne[i].px) << i;
      EXPECT_EQ(scaled.log()[i].py2, atOne[i].py2) << i;
      EXPECT_EQ(scaled.log()[i].x2, atOne[i].x2) << i;
      EXPECT_EQ(scaled.log()[i].textWidth, atOne[i].textWidth) << i;
    }
    // Drawn at the scale, not stretched: a filled box's edge is as sharp as at 1.
    EXPECT_EQ(scaled.point(440, 10), kGreen);
    EXPECT_EQ(scaled.point(439, 10), kWhite);
  }
}

TEST_F(PictureTest, ATextTooPaleForItsGroundIsDrawnAShadeDarker) {
  struct Case {
    const char* name;
    QColor pen;
    std::optional<QColor> ground;  // a filled box under the text; none: the white page
    bool kept;                     // drawn in its own colour
  };
  const Case cases[] = {
      {"grey on the page", QColor(128, 128, 128), std::nullopt, false},
      {"red on the page", kRed, std::nullopt, false},
      {"olive on the page", QColor(128, 128, 0), std::nullopt, false},
      {"grey on the light button face", QColor(128, 128, 128), QColor(0xef, 0xef, 0xef), false},
      {"blue on navy", kBlue, QColor(0, 0, 128), false},
      {"blue on the page", kBlue, std::nullopt, true},
      {"green on the page", kGreen, std::nullopt, true},
      {"white on the page (an erasure)", kWhite, std::nullopt, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pic.cls();
    const QColor ground = c.ground.value_or(kWhite);
    if (c.ground) {
      pic.setFillStyle(kFillSolid);
      pic.setFillColor(ground);
      pic.box(10, 10, 300, 60, ground);
    }
    pic.setForeColor(c.pen);
    pic.setCurrentX(20);
    pic.setCurrentY(20);
    pic.printText(QStringLiteral("Check. 304/16 = 19"));
    const DrawCall text = pic.calls(DrawKind::Text).back();
    // The log keeps the colour the page asked for; the shade drawn is kept beside it.
    EXPECT_EQ(text.colour, c.pen);
    if (c.kept) {
      EXPECT_EQ(text.drawnColour, c.pen);
      continue;
    }
    EXPECT_GE(ContrastRatio(text.drawnColour, ground), ReadableContrast);
    EXPECT_NEAR(text.drawnColour.hue(), c.pen.hue(), 2);
    // The fore colour stays: only this text is drawn darker.
    EXPECT_EQ(pic.foreColor(), c.pen);
    // A replay (print, save) draws the darker shade too: on a light ground its darkest ink is
    // darker than the pale hue, which smoothing only ever lightens.
    if (c.ground && RelativeLuminance(ground) < 0.18) continue;
    QImage replayed(pic.image().size(), QImage::Format_RGB32);
    QPainter painter(&replayed);
    ReplayDrawing(painter, pic.drawing());
    painter.end();
    double darkest = 1;
    for (int y = 0; y < replayed.height(); ++y)
      for (int x = 0; x < replayed.width(); ++x)
        darkest = std::min(darkest, RelativeLuminance(replayed.pixelColor(x, y)));
    EXPECT_LT(darkest, RelativeLuminance(c.pen) - 0.01);
  }
}

}  // namespace
}  // namespace zv
