#pragma once
// The yardstick for the drawing benchmarks: a page's draw log replayed with one raw QPainter
// onto an image of the same size (the same shapes, pens, fills, draw modes and texts),
// and a loop that times the framework's redraw and this replay in turn, pair by pair.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/PaintStyles.h"
#include "platform/Picture.h"

namespace zvbench {

constexpr double kPi = 3.141592653589793;

// Draws what each call records: its pen (width, line style, ends), its fill, its draw mode;
// boxes and figures of the inside-solid style inset; arcs with the radii their negative angles ask for.
inline void replayRaw(const std::vector<zv::DrawCall>& log, double pixelsPerUnitX, QImage& image) {
  QPainter painter(&image);
  QFont font;
  QString fontKey;
  double ascent = 0;
  for (const zv::DrawCall& c : log) {
    if (c.drawMode == zv::kNop) continue;
    painter.setCompositionMode(zv::compositionForDrawMode(c.drawMode));
    const QPointF p1(c.px, c.py), p2(c.px2, c.py2);
    const bool forBox = c.kind == zv::DrawKind::Box;
    painter.setPen(zv::linePenFor(c.colour, c.width, c.style, forBox));
    painter.setBrush(QBrush(c.fillColour, zv::brushStyleForFill(c.fillStyle)));
    const double inset = c.style == zv::kInsideSolid && c.width > 1 ? (c.width - 1) / 2.0 : 0;
    switch (c.kind) {
      case zv::DrawKind::Cls:
        painter.fillRect(image.rect(), Qt::white);
        break;
      case zv::DrawKind::Line:
        painter.drawLine(p1, p2);
        break;
      case zv::DrawKind::Box:
        painter.drawRect(QRectF(p1, p2).normalized().adjusted(inset, inset, -inset, -inset));
        break;
      case zv::DrawKind::FilledBox:
        painter.setPen(Qt::NoPen);
        painter.drawRect(QRectF(p1, p2).normalized().adjusted(0, 0, 1, 1));
        break;
      case zv::DrawKind::Point:
        painter.setPen(QPen(QBrush(c.colour), c.width, Qt::SolidLine, Qt::RoundCap));
        painter.drawPoint(p1);
        break;
      case zv::DrawKind::Circle:
      case zv::DrawKind::Ellipse:
      case zv::DrawKind::Arc:
      case zv::DrawKind::Pie: {
        const double r = c.radius * std::fabs(pixelsPerUnitX);
        const double ratio = std::fabs(c.aspect);
        const double rx = ratio > 1 ? r / ratio : r;
        const double ry = ratio > 1 ? r : r * ratio;
        const QRectF rect =
            QRectF(p1.x() - rx, p1.y() - ry, 2 * rx, 2 * ry).adjusted(inset, inset, -inset, -inset);
        const double a0 = std::fabs(c.start), a1 = std::fabs(c.end);
        double sweep = a1 - a0;
        if (sweep < 0) sweep += 2 * kPi;
        const int from = static_cast<int>(std::lround(a0 * 180 / kPi * 16));
        const int span = static_cast<int>(std::lround(sweep * 180 / kPi * 16));
        if (c.kind == zv::DrawKind::Arc) {
          painter.drawArc(rect, from, span);
          for (const double a : {c.start, c.end})
            if (a < 0) painter.drawLine(p1, QPointF(p1.x() + rx * std::cos(a), p1.y() + ry * std::sin(a)));
        } else if (c.kind == zv::DrawKind::Pie) {
          painter.drawPie(rect, from, span);
        } else {
          painter.drawEllipse(rect);
          if (c.start < 0 || c.end < 0)
            painter.drawLine(p1, QPointF(p1.x() + rx * std::cos(a0), p1.y() - ry * std::sin(a0)));
        }
        break;
      }
      case zv::DrawKind::Text: {
        const QString key = c.fontName + QString::number(c.fontSize) + QLatin1Char(c.bold ? 'b' : '-') +
                            QLatin1Char(c.italic ? 'i' : '-') + QLatin1Char(c.underline ? 'u' : '-');
        if (key != fontKey) {
          font = QFont(c.fontName);
          font.setPointSizeF(c.fontSize);
          font.setBold(c.bold);
          font.setItalic(c.italic);
          font.setUnderline(c.underline);
          painter.setFont(font);
          ascent = QFontMetricsF(font, &image).ascent();
          fontKey = key;
        }
        painter.setPen(c.colour);
        painter.drawText(QPointF(p1.x(), p1.y() + ascent), c.text);
        break;
      }
    }
  }
}

// Times `redraw` (which draws the page on `picture`) and the raw replay of its log in turn;
// the iteration time is the framework's; counters give both in microseconds and their ratio.
inline void timeAgainstRaw(benchmark::State& state, zv::Picture& picture,
                           const std::function<void()>& redraw) {
  redraw();
  const std::vector<zv::DrawCall> log = picture.log();
  const double pixelsPerUnitX = picture.pixelSize().width() / picture.scaleWidth();
  QImage raw(picture.pixelSize(), QImage::Format_RGB32);
  double framework = 0, replay = 0;
  QElapsedTimer timer;
  for (auto _ : state) {
    timer.start();
    redraw();
    benchmark::DoNotOptimize(picture.image().constBits());
    const double ours = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    timer.start();
    replayRaw(log, pixelsPerUnitX, raw);
    benchmark::DoNotOptimize(raw.constBits());
    replay += static_cast<double>(timer.nsecsElapsed()) / 1e9;
    framework += ours;
    state.SetIterationTime(ours);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["ours_us"] = framework / n * 1e6;
  state.counters["raw_us"] = replay / n * 1e6;
  state.counters["ratio"] = framework / replay;
  state.counters["calls"] = static_cast<double>(log.size());
}

}  // namespace zvbench
