#pragma once
// The yardstick for the drawing benchmarks: a page's draw log replayed with one raw QPainter
// onto an image of the same size (the same shapes, pens, fills and texts at the same pixels),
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

#include "platform/Picture.h"

namespace zvbench {

inline void replayRaw(const std::vector<zv::DrawCall>& log, double pixelsPerUnitX, QImage& image) {
  QPainter painter(&image);
  QFont font;
  QString fontKey;
  double ascent = 0;
  for (const zv::DrawCall& c : log) {
    const QPointF p1(c.px, c.py), p2(c.px2, c.py2);
    QPen pen(c.colour, c.width);
    painter.setPen(pen);
    painter.setBrush(c.fillStyle == zv::kFillSolid ? QBrush(c.fillColour) : QBrush());
    switch (c.kind) {
      case zv::DrawKind::Cls:
        painter.fillRect(image.rect(), Qt::white);
        break;
      case zv::DrawKind::Line:
        painter.drawLine(p1, p2);
        break;
      case zv::DrawKind::Box:
      case zv::DrawKind::FilledBox:
        painter.drawRect(QRectF(p1, p2).normalized());
        break;
      case zv::DrawKind::Point:
        painter.drawPoint(p1);
        break;
      case zv::DrawKind::Circle:
      case zv::DrawKind::Ellipse:
      case zv::DrawKind::Arc:
      case zv::DrawKind::Pie: {
        const double r = c.radius * pixelsPerUnitX;
        const double ratio = std::fabs(c.aspect);
        const double rx = ratio > 1 ? r / ratio : r;
        const double ry = ratio > 1 ? r : r * ratio;
        const QRectF rect(p1.x() - rx, p1.y() - ry, 2 * rx, 2 * ry);
        const int a0 = static_cast<int>(std::fabs(c.start) * 57.29578 * 16);
        const int span = static_cast<int>((std::fabs(c.end) - std::fabs(c.start)) * 57.29578 * 16);
        if (c.kind == zv::DrawKind::Arc)
          painter.drawArc(rect, a0, span);
        else if (c.kind == zv::DrawKind::Pie)
          painter.drawPie(rect, a0, span);
        else
          painter.drawEllipse(rect);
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
