#pragma once
// A page at a printer's resolution that keeps what is painted on it instead of printing it: each
// image with the rectangle it fills on the page, each text, each shape's outline. What reaches a
// printer can so be read without a PDF reader: an image's resolution on paper, and whether a text
// was drawn as text.
#include <QFont>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <QTransform>
#include <cmath>
#include <vector>

namespace zvtest {

// An image drawn on the page: its pixels and the page rectangle (device pixels) it fills.
struct RecordedImage {
  QSizeF pixels;
  QRectF place;
  // Pixels to the inch on paper, across and down, at the device's `dpi`.
  double xPpi(int dpi) const { return place.width() > 0 ? pixels.width() * dpi / place.width() : 0; }
  double yPpi(int dpi) const { return place.height() > 0 ? pixels.height() * dpi / place.height() : 0; }
};

// What was painted on the page.
struct PaintRecord {
  std::vector<RecordedImage> images;
  QStringList texts;
  // How much each text is scaled across and down (its own axes, turned or not).
  std::vector<QSizeF> textScales;
  // Each text's size on the page: its font's points (or pixels) as scaled down the page.
  std::vector<double> textPoints;
  int shapes = 0;
  // Each path, polygon and line as drawn on the page (device pixels), a polygon a subpath.
  std::vector<QPolygonF> outlines;
  // What the painting covers on the page (device pixels): shapes, texts and images.
  QRectF bounds;
};

class RecordingPaintEngine : public QPaintEngine {
 public:
  RecordingPaintEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return QPaintEngine::User; }
  void updateState(const QPaintEngineState& state) override {
    if (state.state() & QPaintEngine::DirtyTransform) transform_ = state.transform();
  }
  void drawPixmap(const QRectF& r, const QPixmap&, const QRectF& sr) override { keep(r, sr.size()); }
  void drawImage(const QRectF& r, const QImage&, const QRectF& sr, Qt::ImageConversionFlags) override {
    keep(r, sr.size());
  }
  void drawTiledPixmap(const QRectF& r, const QPixmap& pixmap, const QPointF&) override {
    keep(r, pixmap.size());
  }
  void drawTextItem(const QPointF& p, const QTextItem& textItem) override {
    record.texts << textItem.text();
    record.textScales.emplace_back(std::hypot(transform_.m11(), transform_.m12()),
                                   std::hypot(transform_.m21(), transform_.m22()));
    const QFont font = textItem.font();
    record.textPoints.push_back((font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize()) *
                                record.textScales.back().height());
    reach(QRectF(p, QSizeF(textItem.width(), 0)).adjusted(0, -textItem.ascent(), 0, textItem.descent()));
  }
  void drawPath(const QPainterPath& path) override {
    // Curves flattened as drawn at the painter's own scale, then placed on the page.
    for (const QPolygonF& polygon : path.toSubpathPolygons())
      record.outlines.push_back(transform_.map(polygon));
    shape(path.boundingRect());
  }
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override {
    QPolygonF polygon;
    for (int i = 0; i < count; ++i) polygon << points[i];
    record.outlines.push_back(transform_.map(polygon));
    shape(polygon.boundingRect());
  }
  void drawLines(const QLineF* lines, int count) override {
    for (int i = 0; i < count; ++i) {
      record.outlines.push_back(transform_.map(QPolygonF({lines[i].p1(), lines[i].p2()})));
      shape(QRectF(lines[i].p1(), lines[i].p2()).normalized());
    }
  }
  void drawRects(const QRectF* rects, int count) override {
    for (int i = 0; i < count; ++i) shape(rects[i]);
  }
  void drawEllipse(const QRectF& r) override { shape(r); }

  PaintRecord record;

 private:
  void keep(const QRectF& r, const QSizeF& pixels) {
    record.images.push_back({pixels, transform_.mapRect(r)});
    reach(r);
  }
  void shape(const QRectF& r) {
    ++record.shapes;
    reach(r);
  }
  void reach(const QRectF& r) {
    const QRectF onPage = transform_.mapRect(r);
    record.bounds = record.bounds.isNull() ? onPage : record.bounds.united(onPage);
  }
  QTransform transform_;
};

// An A4 page at `dpi` dots to the inch.
class RecordingPaintDevice : public QPaintDevice {
 public:
  explicit RecordingPaintDevice(int dpi = 1200) : dpi_(dpi) {}
  QPaintEngine* paintEngine() const override { return &engine_; }
  const PaintRecord& recorded() const { return engine_.record; }
  int dpi() const { return dpi_; }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
        return 827 * dpi_ / 100;
      case PdmHeight:
        return 1169 * dpi_ / 100;
      case PdmWidthMM:
        return 210;
      case PdmHeightMM:
        return 297;
      case PdmNumColors:
        return 0x7fffffff;
      case PdmDepth:
        return 32;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return dpi_;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
      default:
        return QPaintDevice::metric(metric);
    }
  }

 private:
  int dpi_;
  mutable RecordingPaintEngine engine_;
};

}  // namespace zvtest
