#pragma once
// A drawing surface with its own scale units: the page every diagram and text is drawn on.
//
// The drawing is kept in a QImage (what copy uses; a window shows it). Coordinates are in the
// picture's scale units, mapped onto pixels by scaleWidth/scaleHeight, which are independent of
// the pixel size. The pixels are the page's own (96 to the inch, what the log records and text is
// measured in); the image may hold more of them (renderScale: a screen's device pixel ratio, a
// page magnified to fill its window), drawn from the same calls, never stretched. The pen state (current
// position, colours, width, style, fill, draw mode, font) follows the rules of a classic picture box:
//   - after line/box the current position is the second point, after a circle its centre,
//     after pset the point, after text see printText/printLine;
//   - a colour passed to a call is used for that call only; the fore colour stays;
//   - draw styles 1 to 4 (patterns) draw solid when the draw width is above 1.
// Every call that draws is recorded in a log (kind, coordinates, text, colour, pen, fill,
// font) that tests read.
//
// Failures: non-finite coordinates, a negative radius and angles beyond one turn raise
// StepFailed(RunError::InvalidCall) before anything is drawn; the caller decides (see
// platform/StepFailure.h).
#include <QColor>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QFontMetricsF;
class QPainter;

namespace zv {

enum class DrawKind { Line, Box, FilledBox, Circle, Ellipse, Arc, Pie, Point, Text, Cls };

// Draw styles (line patterns).
enum DrawStyleValue : int {
  kSolid = 0,
  kDash = 1,
  kDot = 2,
  kDashDot = 3,
  kDashDotDot = 4,
  kTransparentLine = 5,
  kInsideSolid = 6,
};

// Fill styles.
enum FillStyleValue : int {
  kFillSolid = 0,
  kFillTransparent = 1,
  kFillHorizontal = 2,
  kFillVertical = 3,
  kFillUpwardDiagonal = 4,
  kFillDownwardDiagonal = 5,
  kFillCross = 6,
  kFillDiagonalCross = 7,
};

// Draw modes: how the pen combines with the picture (1 to 16; the common ones named).
enum DrawModeValue : int {
  kInvert = 6,      // NOT picture
  kXorPen = 7,      // pen XOR picture
  kNotXorPen = 10,  // NOT (pen XOR picture)
  kNop = 11,        // nothing drawn
  kCopyPen = 13,    // the pen as it is (normal)
};

// One recorded drawing call. Coordinates in scale units as passed: x/y the first point, the
// centre or the text's top-left; x2/y2 the second point or the text's bottom-right.
// px/py and px2/py2 are the same points in pixels.
struct DrawCall {
  DrawKind kind = DrawKind::Line;
  double x = 0, y = 0, x2 = 0, y2 = 0;
  double px = 0, py = 0, px2 = 0, py2 = 0;
  double radius = 0, aspect = 1, start = 0, end = 0;  // circles: angles as passed, radians
  QString text;
  double textWidth = 0;  // scale units
  QColor colour;         // the pen colour the page asked for
  QColor drawnColour;    // texts: the shade drawn, darker where `colour` would not read on its ground
  int width = 1;         // draw width in pixels
  int style = 0;         // draw style
  int fillStyle = kFillTransparent;
  QColor fillColour;
  int drawMode = kCopyPen;
  QString fontName;
  double fontSize = 0;
  bool bold = false, italic = false, underline = false;
  double pixelRadius = 0;  // circles: the radius in pixels
  bool pieRadii = false;   // circles: drawn as a pie, both radii whatever the angles' signs
};

// What a picture has drawn, to draw it again elsewhere (a printer): its log, its size in pixels and
// its back colour.
struct PictureDrawing {
  std::vector<DrawCall> log;
  QSize pixelSize;
  QColor backColour;
  // Whether every call draws over what is there (no draw mode that reads the picture), so that it
  // can be drawn as shapes and text on any device.
  bool drawsOver() const;
};

// Draws a picture's calls on `painter`, whose units are the picture's pixels (its transform maps
// them onto the device), starting from the back colour: the same shapes, pens, fills and draw modes
// as the picture drew; texts as text in their fonts, sized for the painter's device.
void ReplayDrawing(QPainter& painter, const PictureDrawing& drawing);

class Picture : public QObject {
  Q_OBJECT

 public:
  explicit Picture(QSize pixelSize = QSize(701, 420), QObject* parent = nullptr);
  ~Picture() override;

  // Size and scale. Resizing keeps the drawing at the top left and fills new area with the
  // back colour. Pixel sizes below 1 are taken as 1. A scale of 0 or a non-finite scale fails.
  QSize pixelSize() const { return pixelSize_; }
  void setPixelSize(QSize size);
  // Image pixels to a page pixel (above 0; 1 by default). A change keeps the drawing until the
  // page is drawn again.
  double renderScale() const { return renderScale_; }
  void setRenderScale(double scale);
  double scaleWidth() const { return scaleWidth_; }
  double scaleHeight() const { return scaleHeight_; }
  void setScale(double width, double height);
  void setScaleWidth(double width) { setScale(width, scaleHeight_); }
  void setScaleHeight(double height) { setScale(scaleWidth_, height); }
  QPointF toPixels(double x, double y) const;

  // Current position, in scale units.
  float currentX() const { return currentX_; }
  float currentY() const { return currentY_; }
  void setCurrentX(float x) { currentX_ = x; }
  void setCurrentY(float y) { currentY_ = y; }

  // Pen and fill state.
  QColor foreColor() const { return foreColor_; }
  void setForeColor(const QColor& colour) { foreColor_ = colour; }
  int drawWidth() const { return drawWidth_; }
  void setDrawWidth(int pixels);  // below 1 is taken as 1
  int drawStyle() const { return drawStyle_; }
  void setDrawStyle(int style);  // 0..6; others fail
  QColor fillColor() const { return fillColor_; }
  void setFillColor(const QColor& colour) { fillColor_ = colour; }
  int fillStyle() const { return fillStyle_; }
  void setFillStyle(int style);  // 0..7; others fail
  int drawMode() const { return drawMode_; }
  void setDrawMode(int mode);  // 1..16; others fail
  QColor backColor() const { return backColor_; }
  // Setting the back colour repaints the whole picture in it: the drawing is erased
  // (as the classic surface did); the current position and the log are kept.
  void setBackColor(const QColor& colour);

  // Font of text output and measuring; size in points.
  QString fontName() const { return fontName_; }
  void setFontName(const QString& name);
  double fontSize() const { return fontSize_; }
  void setFontSize(double points);  // must be above 0
  bool fontBold() const { return bold_; }
  void setFontBold(bool on);
  bool fontItalic() const { return italic_; }
  void setFontItalic(bool on);
  bool fontUnderline() const { return underline_; }
  void setFontUnderline(bool on);
  // The QFont that text is drawn and measured with.
  QFont font() const;

  QString toolTipText() const { return toolTip_; }
  void setToolTipText(const QString& text);

  // Drawing. A colour left out means the fore colour.
  // Clears to the back colour and puts the current position at (0, 0). Starts a new log
  // that holds one Cls entry.
  void cls();
  void line(double x1, double y1, double x2, double y2, std::optional<QColor> colour = {});
  // A line from the current position.
  void lineTo(double x2, double y2, std::optional<QColor> colour = {});
  // Outline of the box with corners (x1, y1) and (x2, y2), its inside filled by the fill style
  // and fill colour unless the fill style is transparent.
  void box(double x1, double y1, double x2, double y2, std::optional<QColor> colour = {});
  // The box filled in the pen colour; the fill style is not used.
  void filledBox(double x1, double y1, double x2, double y2, std::optional<QColor> colour = {});
  // Circle, ellipse or arc about (x, y). The radius is in units of the x scale; aspect is the
  // vertical radius over the horizontal one (above 1 the radius is the vertical one). Angles
  // in radians, anticlockwise from 3 o'clock, at most one turn in size; the arc runs
  // anticlockwise from start to end; a negative angle draws the radius to that point (both
  // negative: a pie). Equal angles (0 and 0 included) draw the whole figure. Closed figures
  // (whole figures and pies) are filled by the fill style and fill colour.
  void circle(double x, double y, double radius, std::optional<QColor> colour = {}, double start = 0,
              double end = 0, double aspect = 1);
  // A pie (both radii drawn) from start to end, whatever the signs of the angles.
  void pie(double x, double y, double radius, std::optional<QColor> colour, double start, double end,
           double aspect = 1);
  // One point (a dot of the draw width).
  void pset(double x, double y, std::optional<QColor> colour = {});

  // Text with its top-left corner at the current position, in the fore colour and font.
  // printText leaves the current position after the text on the same line
  // (x + width, y unchanged); printLine ends the line: x becomes 0 and y moves down by the
  // text height.
  void printText(const QString& text);
  void printLine(const QString& text);
  // Size of a text in scale units at the current font (the height counts its lines).
  float textWidth(const QString& text) const;
  float textHeight(const QString& text = QStringLiteral("Ag")) const;

  // The colour of the pixel under (x, y); invalid outside the picture.
  QColor point(double x, double y) const;

  // The drawing, for showing and copying (the redraw's painter is closed first): renderScale
  // image pixels to a page pixel, its device pixel ratio.
  const QImage& image() const;
  // The log, the size and the back colour, for drawing the page again on a printer.
  PictureDrawing drawing() const;

  // The log of drawing calls since the last cls() or clearLog().
  const std::vector<DrawCall>& log() const { return log_; }
  std::vector<DrawCall> calls(DrawKind kind) const;
  QStringList texts() const;
  void clearLog() { log_.clear(); }
  // Recording can be switched off where nothing reads it.
  void setLogging(bool on) { logging_ = on; }

 signals:
  // The image changed (a widget showing it repaints).
  void changed();
  void toolTipTextChanged(const QString& text);

 private:
  DrawCall openShape(DrawKind kind, std::optional<QColor> colour, double x1, double y1, double x2,
                     double y2) const;
  void closeShape(DrawCall call, const std::function<void(QPainter&)>& paint);
  void paintEllipse(double x, double y, double radius, std::optional<QColor> colour, double start, double end,
                    double aspect, bool forcePie);
  void printTextImpl(const QString& text, bool endLine);
  // The one painter a redraw draws with, opened on first use and closed when the image is read,
  // cleared or resized; each call sets on it the state it draws with.
  QPainter& painter();
  void endPainting() const;
  // A text's advance in pixels at the current font. Each font keeps the advances it measured:
  // the primitives measure a text and then print it, and a redraw repeats the same texts.
  double advance(const QString& text) const;
  // Draws a one-line text from glyph runs each font keeps (shaped on first use), as drawText
  // would with its baseline at `baseline`; false, drawing nothing, for texts it leaves to drawText
  // (underlined ones, and any that might not run left to right on one line).
  bool drawLaidOut(QPainter& painter, QPointF baseline, const QString& text) const;
  DrawCall makeCall(DrawKind kind, const QColor& colour) const;
  void record(DrawCall call);
  double pixelsPerUnitX() const;
  double pixelsPerUnitY() const;
  const QFontMetricsF& metrics() const;
  void fontChanged();
  // The image with its pixels filled in; a picture cleared to its back colour is filled only
  // when its pixels are first drawn on or read, and a resized one gets its drawing back then.
  QImage& pixels() const;

  // A new image of the page's size at the render scale, the drawing to be copied onto it.
  void remakeImage(QSize pixelSize, double renderScale);

  mutable QImage image_;
  // The drawing from before a resize, copied onto the image when its pixels are first needed
  // (dropped if it is cleared first): drawn at `size` page pixels, of which `area` is still shown.
  struct KeptDrawing {
    QImage drawing;
    QSizeF size;
    QSizeF area;
  };
  mutable KeptDrawing kept_;
  QSize pixelSize_;
  double renderScale_ = 1;
  mutable bool fillPending_ = true;
  double scaleWidth_;
  double scaleHeight_;
  float currentX_ = 0;
  float currentY_ = 0;
  QColor foreColor_{Qt::black};
  QColor backColor_{Qt::white};
  QColor fillColor_{Qt::black};
  int drawWidth_ = 1;
  int drawStyle_ = kSolid;
  int fillStyle_ = kFillTransparent;
  int drawMode_ = kCopyPen;
  QString fontName_ = QStringLiteral("Verdana");
  double fontSize_ = 8.25;
  bool bold_ = false;
  bool italic_ = false;
  bool underline_ = false;
  QString toolTip_;
  std::vector<DrawCall> log_;
  bool logging_ = true;
  // The fonts used so far with their metrics (pages switch between a few fonts for every text);
  // the current one is looked up on first use after a font change.
  struct LaidOutText;
  struct FontEntry;
  mutable std::vector<std::unique_ptr<FontEntry>> fonts_;
  mutable FontEntry* currentFont_ = nullptr;
  FontEntry& fontEntry() const;
  mutable std::unique_ptr<QPainter> painter_;
  bool painterFontSet_ = false;
};

}  // namespace zv
