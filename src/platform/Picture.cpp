#include "platform/Picture.h"

#include "platform/ColourNumber.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/PaintStyles.h"
#include "platform/StepFailure.h"

namespace zv {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kDegreesPerRadian = 57.29577951308232;
// Angles are taken in single precision by callers: allow its rounding of one full turn.
constexpr double kAngleSlack = 1e-6;
// Keeps far-off coordinates inside what the rasteriser handles.
constexpr double kPixelLimit = 4.0e6;
// 96 dots per inch: text of n points is n * 4 / 3 pixels high, the size the pages are laid out for.
constexpr int kDotsPerMeter = 3780;

void requireFinite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) failStep(RunError::InvalidCall);
}

double clampPixel(double v) { return std::clamp(v, -kPixelLimit, kPixelLimit); }

QPointF roundedPixel(QPointF p) {
  return QPointF(std::round(clampPixel(p.x())), std::round(clampPixel(p.y())));
}

// The angle (degrees) that Qt's arcs take for the point where the ray at true angle
// `theta` meets an ellipse of radii rx, ry: Qt's angles are those of the unstretched circle.
double ellipseParameterDegrees(double theta, double rx, double ry) {
  if (rx <= 0 || ry <= 0 || rx == ry) return theta * kDegreesPerRadian;
  return std::atan2(std::sin(theta) * rx, std::cos(theta) * ry) * kDegreesPerRadian;
}

// The sweep from angle a0 to a1 (radians, both at least 0), within one turn.
double sweepBetween(double a0, double a1) {
  double sweep = a1 - a0;
  if (sweep < 0) sweep += kTwoPi;
  return std::min(sweep, kTwoPi);
}

// The box an ellipse is drawn in about `centre`: r pixels on the x scale, the aspect stretching
// one axis, shrunk by `inset` on every side (half a thick inside-solid pen).
struct EllipseBox {
  double rx;
  double ry;
  QRectF rect;
};
EllipseBox ellipseBox(QPointF centre, double r, double aspect, double inset) {
  const double ratio = std::fabs(aspect);
  const double rx = ratio > 1 ? r / ratio : r;
  const double ry = ratio > 1 ? r : r * ratio;
  QRectF rect(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
  if (inset > 0) rect = rect.adjusted(inset, inset, -inset, -inset);
  return {rx, ry, rect};
}

void setPoints(DrawCall& call, double x1, double y1, double x2, double y2, QPointF p1, QPointF p2) {
  call.x = x1;
  call.y = y1;
  call.x2 = x2;
  call.y2 = y2;
  call.px = p1.x();
  call.py = p1.y();
  call.px2 = p2.x();
  call.py2 = p2.y();
}

}  // namespace

Picture::Picture(QSize pixelSize, QObject* parent)
    : QObject(parent),
      scaleWidth_(std::max(1, pixelSize.width())),
      scaleHeight_(std::max(1, pixelSize.height())) {
  pixelSize_ = pixelSize.expandedTo(QSize(1, 1));
  image_ = QImage(pixelSize_, QImage::Format_RGB32);
  image_.setDotsPerMeterX(kDotsPerMeter);
  image_.setDotsPerMeterY(kDotsPerMeter);
}

void Picture::setPixelSize(QSize size) {
  size = size.expandedTo(QSize(1, 1));
  if (size == pixelSize_) return;
  remakeImage(size, renderScale_);
}

void Picture::setRenderScale(double scale) {
  if (!std::isfinite(scale) || scale <= 0 || scale == renderScale_) return;
  remakeImage(pixelSize_, scale);
}

void Picture::remakeImage(QSize pixelSize, double renderScale) {
  endPainting();
  const QSize pixels(static_cast<int>(std::ceil(pixelSize.width() * renderScale - 1e-9)),
                     static_cast<int>(std::ceil(pixelSize.height() * renderScale - 1e-9)));
  QImage resized(pixels.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  resized.setDotsPerMeterX(kDotsPerMeter);
  resized.setDotsPerMeterY(kDotsPerMeter);
  resized.setDevicePixelRatio(renderScale);
  // The drawing is copied only when its pixels are next read or drawn on: a window resized or
  // magnified draws its page again at once, and a copy at every step of a drag cost more than the
  // drawing. What a smaller size cut off stays cut off.
  if (!fillPending_) {
    if (kept_.drawing.isNull()) kept_ = KeptDrawing{image_, QSizeF(pixelSize_), QSizeF(pixelSize_)};
    kept_.area = kept_.area.boundedTo(QSizeF(pixelSize));
  }
  image_ = std::move(resized);
  pixelSize_ = pixelSize;
  renderScale_ = renderScale;
  fontChanged();
  emit changed();
}

void Picture::setScale(double width, double height) {
  requireFinite({width, height});
  if (width == 0 || height == 0) failStep(RunError::InvalidCall);
  scaleWidth_ = width;
  scaleHeight_ = height;
}

double Picture::pixelsPerUnitX() const { return pixelSize_.width() / scaleWidth_; }
double Picture::pixelsPerUnitY() const { return pixelSize_.height() / scaleHeight_; }

QPointF Picture::toPixels(double x, double y) const {
  return QPointF(x * pixelsPerUnitX(), y * pixelsPerUnitY());
}

void Picture::setDrawWidth(int pixels) { drawWidth_ = std::max(1, pixels); }

void Picture::setDrawStyle(int style) {
  if (style < kSolid || style > kInsideSolid) failStep(RunError::InvalidCall);
  drawStyle_ = style;
}

void Picture::setFillStyle(int style) {
  if (style < kFillSolid || style > kFillDiagonalCross) failStep(RunError::InvalidCall);
  fillStyle_ = style;
}

void Picture::setDrawMode(int mode) {
  if (mode < 1 || mode > 16) failStep(RunError::InvalidCall);
  drawMode_ = mode;
}

void Picture::setBackColor(const QColor& colour) {
  backColor_ = colour;
  endPainting();
  fillPending_ = true;
  kept_ = KeptDrawing{};
  emit changed();
}

Picture::~Picture() = default;

void Picture::setFontSize(double points) {
  requireFinite({points});
  if (points <= 0) failStep(RunError::InvalidCall);
  if (points == fontSize_) return;
  fontSize_ = points;
  fontChanged();
}

void Picture::setFontName(const QString& name) {
  if (name == fontName_) return;
  fontName_ = name;
  fontChanged();
}

void Picture::setFontBold(bool on) {
  if (on == bold_) return;
  bold_ = on;
  fontChanged();
}

void Picture::setFontItalic(bool on) {
  if (on == italic_) return;
  italic_ = on;
  fontChanged();
}

void Picture::setFontUnderline(bool on) {
  if (on == underline_) return;
  underline_ = on;
  fontChanged();
}

void Picture::fontChanged() {
  currentFont_ = nullptr;
  painterFontSet_ = false;
}

// A text shaped once into glyph runs, with the baseline of its one line (not drawable: left to drawText).
struct Picture::LaidOutText {
  bool drawable = false;
  QList<QGlyphRun> runs;
  double ascent = 0;
};

struct Picture::FontEntry {
  QString name;
  double size;
  bool bold, italic, underline;
  QFont font;
  QFontMetricsF metrics;
  QHash<QString, double> advances;
  QHash<QString, LaidOutText> laidOut;
};

Picture::FontEntry& Picture::fontEntry() const {
  if (currentFont_) return *currentFont_;
  for (const auto& entry : fonts_) {
    if (entry->size == fontSize_ && entry->bold == bold_ && entry->italic == italic_ &&
        entry->underline == underline_ && entry->name == fontName_) {
      currentFont_ = entry.get();
      return *currentFont_;
    }
  }
  if (fonts_.size() >= 32) fonts_.clear();  // a page uses a few; scaling adds sizes
  QFont f(fontName_);
  f.setPointSizeF(fontSize_);
  f.setBold(bold_);
  f.setItalic(italic_);
  f.setUnderline(underline_);
  // Metrics for the picture's resolution (always the same), so that measuring agrees with drawing.
  fonts_.push_back(std::make_unique<FontEntry>(
      FontEntry{fontName_, fontSize_, bold_, italic_, underline_, f, QFontMetricsF(f, &image_), {}, {}}));
  currentFont_ = fonts_.back().get();
  return *currentFont_;
}

QFont Picture::font() const { return fontEntry().font; }

const QFontMetricsF& Picture::metrics() const { return fontEntry().metrics; }

void Picture::setToolTipText(const QString& text) {
  if (text == toolTip_) return;
  toolTip_ = text;
  emit toolTipTextChanged(toolTip_);
}

// --- state helpers ---

QPainter& Picture::painter() {
  if (!painter_) {
    painter_ = std::make_unique<QPainter>(&pixels());
    painter_->setRenderHint(QPainter::Antialiasing, false);
    // A hatch is part of its figure: drawn at a render scale, its lines keep their spacing in the
    // page's pixels.
    painter_->setRenderHint(QPainter::NonCosmeticBrushPatterns);
    painterFontSet_ = false;
  }
  return *painter_;
}

void Picture::endPainting() const { painter_.reset(); }

const QImage& Picture::image() const {
  endPainting();
  return pixels();
}

QImage& Picture::pixels() const {
  if (fillPending_) {
    image_.fill(backColor_);
    fillPending_ = false;
  } else if (!kept_.drawing.isNull()) {
    image_.fill(backColor_);
    QPainter painter(&image_);
    painter.setClipRect(QRectF(QPointF(0, 0), kept_.area));
    painter.drawImage(QRectF(QPointF(0, 0), kept_.size), kept_.drawing);
  }
  kept_ = KeptDrawing{};
  return image_;
}

double Picture::advance(const QString& text) const {
  FontEntry& entry = fontEntry();
  const auto known = entry.advances.constFind(text);
  if (known != entry.advances.constEnd()) return *known;
  if (entry.advances.size() >= 4096) entry.advances.clear();  // bounded: values typed change texts
  const double measured = entry.metrics.horizontalAdvance(text);
  entry.advances.insert(text, measured);
  return measured;
}

namespace {

// Whether a text runs left to right whatever the painter's direction: no right-to-left or
// embedding characters, no control characters (tabs and line ends, which drawText treats its
// own way), and nothing beyond the basic plane (whose direction a code unit does not tell).
bool plainLeftToRight(const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() < 0x20 || c.isSurrogate()) return false;
    switch (c.direction()) {
      case QChar::DirL:
      case QChar::DirEN:
      case QChar::DirES:
      case QChar::DirET:
      case QChar::DirCS:
      case QChar::DirON:
      case QChar::DirWS:
      case QChar::DirNSM:
        break;
      default:
        return false;
    }
  }
  return true;
}

}  // namespace

bool Picture::drawLaidOut(QPainter& painter, QPointF baseline, const QString& text) const {
  FontEntry& entry = fontEntry();
  // Glyph runs draw an underline of their own length, which can be a pixel off drawText's.
  if (entry.underline || painter.layoutDirection() == Qt::RightToLeft) return false;
  auto known = entry.laidOut.find(text);
  if (known == entry.laidOut.end()) {
    if (entry.laidOut.size() >= 1024) entry.laidOut.clear();  // bounded: a page shows a few hundred
    LaidOutText laidOut;
    if (plainLeftToRight(text)) {
      QTextLayout layout(text, entry.font, &image_);
      QTextOption option;
      option.setTextDirection(Qt::LeftToRight);
      option.setWrapMode(QTextOption::NoWrap);
      layout.setTextOption(option);
      layout.beginLayout();
      const QTextLine line = layout.createLine();
      layout.endLayout();
      if (line.isValid()) laidOut = LaidOutText{true, layout.glyphRuns(), line.ascent()};
    }
    known = entry.laidOut.insert(text, laidOut);
  }
  if (!known->drawable) return false;
  const QPointF origin(baseline.x(), baseline.y() - known->ascent);
  for (const QGlyphRun& run : std::as_const(known->runs)) painter.drawGlyphRun(origin, run);
  return true;
}

DrawCall Picture::makeCall(DrawKind kind, const QColor& colour) const {
  DrawCall call;
  call.kind = kind;
  call.colour = colour;
  call.width = drawWidth_;
  call.style = drawStyle_;
  call.fillStyle = fillStyle_;
  call.fillColour = fillColor_;
  call.drawMode = drawMode_;
  call.fontName = fontName_;
  call.fontSize = fontSize_;
  call.bold = bold_;
  call.italic = italic_;
  call.underline = underline_;
  return call;
}

void Picture::record(DrawCall call) {
  if (logging_) log_.push_back(std::move(call));
}

// --- drawing ---

void Picture::cls() {
  endPainting();
  fillPending_ = true;
  kept_ = KeptDrawing{};
  currentX_ = 0;
  currentY_ = 0;
  log_.clear();
  record(makeCall(DrawKind::Cls, foreColor_));
  emit changed();
}

// --- shapes ---

// Every shape opens the same way: its coordinates must be finite (else it fails before
// anything is drawn), its colour is the one passed or the fore colour, and its points are
// placed on whole pixels. The log entry starts from these.
DrawCall Picture::openShape(DrawKind kind, std::optional<QColor> colour, double x1, double y1, double x2,
                            double y2) const {
  requireFinite({x1, y1, x2, y2});
  DrawCall call = makeCall(kind, colour.value_or(foreColor_));
  setPoints(call, x1, y1, x2, y2, roundedPixel(toPixels(x1, y1)), roundedPixel(toPixels(x2, y2)));
  return call;
}

// And closes the same way: painted unless the draw mode draws nothing, recorded, the current
// position left at its second point (a circle's or point's is its first), the view told.
void Picture::closeShape(DrawCall call, const std::function<void(QPainter&)>& paint) {
  if (drawMode_ != kNop) {
    QPainter& p = painter();
    p.setCompositionMode(compositionForDrawMode(drawMode_));
    paint(p);
  }
  currentX_ = static_cast<float>(call.x2);
  currentY_ = static_cast<float>(call.y2);
  record(std::move(call));
  emit changed();
}

// How each recorded shape is painted: the picture paints a call with these as it records it, and a
// replay of the log (a printer) paints the same.
namespace {

void paintLine(QPainter& painter, const DrawCall& call) {
  painter.setPen(linePenFor(call.colour, call.width, call.style, false));
  painter.setBrush(Qt::NoBrush);
  painter.drawLine(QPointF(call.px, call.py), QPointF(call.px2, call.py2));
}

void paintBox(QPainter& painter, const DrawCall& call) {
  const QRectF corners = QRectF(QPointF(call.px, call.py), QPointF(call.px2, call.py2)).normalized();
  if (call.fillStyle != kFillTransparent) {
    // Fill covers both corner pixels.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(call.fillColour, brushStyleForFill(call.fillStyle)));
    painter.drawRect(corners.adjusted(0, 0, 1, 1));
  }
  QRectF outline = corners;
  if (call.style == kInsideSolid && call.width > 1) {
    const double inset = (call.width - 1) / 2.0;
    outline = corners.adjusted(inset, inset, -inset, -inset);
  }
  painter.setBrush(Qt::NoBrush);
  painter.setPen(linePenFor(call.colour, call.width, call.style, true));
  painter.drawRect(outline);
}

void paintFilledBox(QPainter& painter, const DrawCall& call) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(QBrush(call.colour));
  painter.drawRect(
      QRectF(QPointF(call.px, call.py), QPointF(call.px2, call.py2)).normalized().adjusted(0, 0, 1, 1));
}

void paintPoint(QPainter& painter, const DrawCall& call) {
  painter.setPen(QPen(QBrush(call.colour), call.width, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  painter.drawPoint(QPointF(call.px, call.py));
}

// A circle, ellipse, arc or pie: its outline (closed for whole figures and pies) and the radii
// that negative angles, or a pie, ask for.
struct FigurePaths {
  QPainterPath path;
  QPainterPath radii;
  bool closed = true;
};

FigurePaths figurePaths(const DrawCall& call) {
  const bool radiusToStart = call.pieRadii || call.start < 0;
  const bool radiusToEnd = call.pieRadii || call.end < 0;
  const double a0 = std::fabs(call.start);
  const double a1 = std::fabs(call.end);
  const QPointF centre(call.px, call.py);
  const double inset = call.style == kInsideSolid && call.width > 1 ? (call.width - 1) / 2.0 : 0.0;
  const EllipseBox box = ellipseBox(centre, call.pixelRadius, call.aspect, inset);
  FigurePaths out;
  if (a0 == a1) {
    out.path.addEllipse(box.rect);
    if (radiusToStart || radiusToEnd) {
      QPainterPath rim;
      rim.arcMoveTo(box.rect, ellipseParameterDegrees(a0, box.rx, box.ry));
      out.radii.moveTo(centre);
      out.radii.lineTo(rim.currentPosition());
    }
    return out;
  }
  const double t0 = ellipseParameterDegrees(a0, box.rx, box.ry);
  double span = ellipseParameterDegrees(a1, box.rx, box.ry) - t0;
  const double sweepDegrees = sweepBetween(a0, a1) * kDegreesPerRadian;
  span += 360.0 * std::round((sweepDegrees - span) / 360.0);  // same turn as the true sweep
  if (radiusToStart && radiusToEnd) {
    out.path.moveTo(centre);
    out.path.arcTo(box.rect, t0, span);
    out.path.closeSubpath();
    return out;
  }
  out.closed = false;
  out.path.arcMoveTo(box.rect, t0);
  const QPointF first = out.path.currentPosition();
  out.path.arcTo(box.rect, t0, span);
  if (radiusToStart) {
    out.radii.moveTo(centre);
    out.radii.lineTo(first);
  }
  if (radiusToEnd) {
    out.radii.moveTo(centre);
    out.radii.lineTo(out.path.currentPosition());
  }
  return out;
}

void paintFigure(QPainter& painter, const DrawCall& call) {
  const FigurePaths figure = figurePaths(call);
  painter.setPen(linePenFor(call.colour, call.width, call.style, false));
  painter.setBrush(figure.closed ? QBrush(call.fillColour, brushStyleForFill(call.fillStyle)) : QBrush());
  painter.drawPath(figure.path);
  if (!figure.radii.isEmpty()) {
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(figure.radii);
  }
}

}  // namespace

void Picture::line(double x1, double y1, double x2, double y2, std::optional<QColor> colour) {
  const DrawCall call = openShape(DrawKind::Line, colour, x1, y1, x2, y2);
  closeShape(call, [&](QPainter& painter) { paintLine(painter, call); });
}

void Picture::lineTo(double x2, double y2, std::optional<QColor> colour) {
  line(currentX_, currentY_, x2, y2, colour);
}

void Picture::box(double x1, double y1, double x2, double y2, std::optional<QColor> colour) {
  const DrawCall call = openShape(DrawKind::Box, colour, x1, y1, x2, y2);
  closeShape(call, [&](QPainter& painter) { paintBox(painter, call); });
}

void Picture::filledBox(double x1, double y1, double x2, double y2, std::optional<QColor> colour) {
  DrawCall call = openShape(DrawKind::FilledBox, colour, x1, y1, x2, y2);
  call.fillStyle = kFillSolid;
  call.fillColour = call.colour;
  closeShape(call, [&](QPainter& painter) { paintFilledBox(painter, call); });
}

void Picture::circle(double x, double y, double radius, std::optional<QColor> colour, double start,
                     double end, double aspect) {
  paintEllipse(x, y, radius, colour, start, end, aspect, false);
}

void Picture::pie(double x, double y, double radius, std::optional<QColor> colour, double start, double end,
                  double aspect) {
  paintEllipse(x, y, radius, colour, start, end, aspect, true);
}

void Picture::paintEllipse(double x, double y, double radius, std::optional<QColor> colour, double start,
                           double end, double aspect, bool forcePie) {
  requireFinite({radius, start, end, aspect});
  DrawCall call = openShape(DrawKind::Circle, colour, x, y, x, y);
  if (radius < 0 || std::fabs(start) > kTwoPi + kAngleSlack || std::fabs(end) > kTwoPi + kAngleSlack)
    failStep(RunError::InvalidCall);

  // A negative angle asks for the radius to that point; -0 counts as 0.
  const bool radiusToStart = forcePie || start < 0;
  const bool radiusToEnd = forcePie || end < 0;
  const bool whole = std::fabs(start) == std::fabs(end);
  if (whole)
    call.kind = aspect == 1 ? DrawKind::Circle : DrawKind::Ellipse;
  else
    call.kind = radiusToStart && radiusToEnd ? DrawKind::Pie : DrawKind::Arc;
  call.radius = radius;
  call.aspect = aspect;
  call.start = start;
  call.end = end;
  call.pieRadii = forcePie;
  // The radius is measured on the x scale.
  call.pixelRadius = std::min(radius * std::fabs(pixelsPerUnitX()), kPixelLimit);
  if (call.kind == DrawKind::Arc) call.fillStyle = kFillTransparent;
  closeShape(call, [&](QPainter& painter) { paintFigure(painter, call); });
}

void Picture::pset(double x, double y, std::optional<QColor> colour) {
  const DrawCall call = openShape(DrawKind::Point, colour, x, y, x, y);
  closeShape(call, [&](QPainter& painter) { paintPoint(painter, call); });
}

namespace {

// The colour a text drawn over `area` (page pixels) stands on: the commonest colour of a grid of
// points over it, so that a line crossing it is not its ground.
QColor groundUnder(const QImage& image, double renderScale, const QRectF& area, const QColor& back) {
  std::vector<std::pair<QRgb, int>> seen;
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 7; ++column) {
      const double x = area.left() + area.width() * (column + 0.5) / 7;
      const double y = area.top() + area.height() * (row + 0.5) / 3;
      const QPoint pixel(static_cast<int>(std::floor(x * renderScale)),
                         static_cast<int>(std::floor(y * renderScale)));
      if (!image.rect().contains(pixel)) continue;
      const QRgb rgb = image.pixel(pixel);
      auto at = std::find_if(seen.begin(), seen.end(), [&](const auto& s) { return s.first == rgb; });
      if (at == seen.end())
        seen.emplace_back(rgb, 1);
      else
        ++at->second;
    }
  if (seen.empty()) return back;
  return QColor(std::max_element(seen.begin(), seen.end(), [](const auto& a, const auto& b) {
                  return a.second < b.second;
                })->first);
}

}  // namespace

void Picture::printText(const QString& text) { printTextImpl(text, false); }
void Picture::printLine(const QString& text) { printTextImpl(text, true); }

void Picture::printTextImpl(const QString& text, bool endLine) {
  const QFontMetricsF& metrics = this->metrics();
  const double advancePixels = advance(text);
  const double widthUnits = advancePixels / pixelsPerUnitX();
  const QPointF topLeft = roundedPixel(toPixels(currentX_, currentY_));
  if (!text.isEmpty()) {
    QPainter& p = painter();
    if (!painterFontSet_) {
      p.setFont(fontEntry().font);
      painterFontSet_ = true;
    }
    // Text always draws in copy mode, whatever the draw mode.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QPointF bottomRight(topLeft.x() + advancePixels, topLeft.y() + metrics.lineSpacing());
    // Every text reads against what it stands on: a hue too pale there is drawn a shade darker.
    const QColor colour =
        ReadableOn(foreColor_, groundUnder(image_, renderScale_, QRectF(topLeft, bottomRight), backColor_));
    p.setPen(colour);
    const QPointF baseline(topLeft.x(), topLeft.y() + metrics.ascent());
    if (!drawLaidOut(p, baseline, text)) p.drawText(baseline, text);
    DrawCall call = makeCall(DrawKind::Text, foreColor_);
    call.drawnColour = colour;
    setPoints(call, currentX_, currentY_, currentX_ + widthUnits,
              currentY_ + metrics.lineSpacing() / pixelsPerUnitY(), topLeft, bottomRight);
    call.text = text;
    call.textWidth = widthUnits;
    call.drawMode = kCopyPen;
    record(std::move(call));
    emit changed();
  }
  if (endLine) {
    currentX_ = 0;
    currentY_ = static_cast<float>(currentY_ + textHeight(text));
  } else {
    currentX_ = static_cast<float>(currentX_ + widthUnits);
  }
}

float Picture::textWidth(const QString& text) const {
  double widest = 0;
  if (!text.contains(QLatin1Char('\n')))
    widest = advance(text);
  else
    for (const QString& part : text.split(QLatin1Char('\n')))
      widest = std::max(widest, metrics().horizontalAdvance(part));
  return static_cast<float>(widest / pixelsPerUnitX());
}

float Picture::textHeight(const QString& text) const {
  const auto lines = text.count(QLatin1Char('\n')) + 1;
  return static_cast<float>(lines * metrics().lineSpacing() / pixelsPerUnitY());
}

QColor Picture::point(double x, double y) const {
  if (!std::isfinite(x) || !std::isfinite(y)) return QColor();
  const QPointF p = roundedPixel(toPixels(x, y));
  if (!QRect(QPoint(0, 0), pixelSize_).contains(QPoint(static_cast<int>(p.x()), static_cast<int>(p.y()))))
    return QColor();
  // The middle of the page pixel among the image's pixels.
  const QPoint pixel(static_cast<int>(std::floor((p.x() + 0.5) * renderScale_)),
                     static_cast<int>(std::floor((p.y() + 0.5) * renderScale_)));
  if (!image_.rect().contains(pixel)) return QColor();
  return pixels().pixelColor(pixel);
}

std::vector<DrawCall> Picture::calls(DrawKind kind) const {
  std::vector<DrawCall> out;
  for (const DrawCall& c : log_)
    if (c.kind == kind) out.push_back(c);
  return out;
}

QStringList Picture::texts() const {
  QStringList out;
  for (const DrawCall& c : log_)
    if (c.kind == DrawKind::Text) out << c.text;
  return out;
}

PictureDrawing Picture::drawing() const { return PictureDrawing{log_, pixelSize_, backColor_}; }

bool PictureDrawing::drawsOver() const {
  return std::all_of(log.begin(), log.end(),
                     [](const DrawCall& call) { return call.drawMode == kCopyPen || call.drawMode == kNop; });
}

namespace {

// A text's font for a device of `dpi`, at the size it has on the page (96 to the inch), so that the
// painter's transform from page pixels sizes it as it sizes the shapes.
QFont replayFont(const DrawCall& call, double dpi) {
  QFont font(call.fontName);
  font.setPointSizeF(call.fontSize * 96.0 / dpi);
  font.setBold(call.bold);
  font.setItalic(call.italic);
  font.setUnderline(call.underline);
  return font;
}

}  // namespace

void ReplayDrawing(QPainter& painter, const PictureDrawing& drawing) {
  const QRectF page(QPointF(0, 0), QSizeF(drawing.pixelSize));
  painter.save();
  painter.setClipRect(page);
  painter.setRenderHint(QPainter::Antialiasing, false);
  // A hatch is part of its figure: its lines are spaced in the page's pixels, as on screen, not
  // packed at the printer's dots.
  painter.setRenderHint(QPainter::NonCosmeticBrushPatterns);
  painter.fillRect(page, drawing.backColour);
  // Ascents are the page's own: measured at 96 to the inch.
  QImage pageDevice(1, 1, QImage::Format_RGB32);
  pageDevice.setDotsPerMeterX(kDotsPerMeter);
  pageDevice.setDotsPerMeterY(kDotsPerMeter);
  const double dpi = painter.device() ? painter.device()->logicalDpiY() : 96.0;
  for (const DrawCall& call : drawing.log) {
    if (call.drawMode == kNop && call.kind != DrawKind::Text) continue;
    painter.setCompositionMode(call.kind == DrawKind::Text ? QPainter::CompositionMode_SourceOver
                                                           : compositionForDrawMode(call.drawMode));
    switch (call.kind) {
      case DrawKind::Cls:
        painter.fillRect(page, drawing.backColour);
        break;
      case DrawKind::Line:
        paintLine(painter, call);
        break;
      case DrawKind::Box:
        paintBox(painter, call);
        break;
      case DrawKind::FilledBox:
        paintFilledBox(painter, call);
        break;
      case DrawKind::Point:
        paintPoint(painter, call);
        break;
      case DrawKind::Circle:
      case DrawKind::Ellipse:
      case DrawKind::Arc:
      case DrawKind::Pie:
        paintFigure(painter, call);
        break;
      case DrawKind::Text: {
        QFont pageFont = replayFont(call, 96.0);
        const double ascent = QFontMetricsF(pageFont, &pageDevice).ascent();
        painter.setFont(replayFont(call, dpi));
        painter.setPen(call.drawnColour.isValid() ? call.drawnColour : call.colour);
        painter.drawText(QPointF(call.px, call.py + ascent), call.text);
        break;
      }
    }
  }
  painter.restore();
}

}  // namespace zv
