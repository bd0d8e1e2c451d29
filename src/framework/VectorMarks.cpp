#include "framework/VectorMarks.h"

#include <QLineF>
#include <QRectF>
#include <algorithm>
#include <cmath>

#include "framework/DrawPrimitives.h"
#include "framework/DrawState.h"
#include "framework/TextPrimitives.h"
#include "platform/Picture.h"
#include "platform/StepFailure.h"

namespace zv {

namespace {

constexpr int16_t kHeadLength = 9;
constexpr int16_t kLabelSize = 8;

// The shaft of a vector: a line by (length cos, length sin) in picture units, its vertical part
// handed to DrawLine divided by ScaleY, which multiplies it back.
void drawShaft(int16_t style, int16_t x, int16_t y, int16_t length, float angle, int32_t colour) {
  const float theta = angle * RadiansPerDegree;
  double dx = 0;
  double dy = 0;
  Step([&] { dx = checkedResult(length * std::cos(theta)); });
  Step([&] { dy = checkedDiv(length * std::sin(theta), ScaleY); });
  Step([&] { DrawLine(style, x, y, 0, checkedSingle(dx), checkedSingle(-dy), colour, QString()); });
}

// A head of 41 lines, 9 units long, back from the logical tip (tx, ty) at the whole-degree
// directions angle + 160 .. angle + 200 (turned round for a negative length).
void drawHead(int16_t tx, int16_t ty, int16_t length, float angle, int32_t colour) {
  const int turn = length < 0 ? 180 : 0;
  for (int i = 160; i <= 200; ++i) {
    Step([&] {
      const int32_t degrees = toInt32(static_cast<float>(angle + static_cast<float>(i))) + turn;
      const float phi = static_cast<float>(degrees) * RadiansPerDegree;
      const float dx = checkedSingle(kHeadLength * std::cos(phi));
      const float dy = checkedSingle(checkedDiv(-kHeadLength * std::sin(phi), ScaleY));
      DrawLine(0, tx, ty, 0, dx, dy, colour, QString());
    });
  }
}

}  // namespace

void DrawVector(int16_t style, int16_t x, int16_t y, int16_t length, float angle, int32_t colour,
                int16_t arrow) {
  Picture* p = OutputBox;
  if (p == nullptr) return;
  SetPenColor(colour);
  drawShaft(style, x, y, length, angle, colour);
  int16_t tx = 0;
  int16_t ty = 0;
  Step([&] { tx = toInt16(p->currentX()); });
  Step([&] { ty = toInt16(p->currentY()); });
  if (arrow != 0) {
    Step([&] { tx = toInt16(static_cast<float>(p->currentX() - static_cast<float>(OriginX))); });
    Step([&] { ty = toInt16(checkedDivSingle(p->currentY(), ScaleY)); });
    drawHead(tx, ty, length, angle, colour);
  }
  // Without the head: the tip's picture x and logical y; with it the y is divided once more.
  Step([&] {
    const float penY = checkedDivSingle(static_cast<float>(ty), ScaleY);
    p->setCurrentX(tx);
    p->setCurrentY(penY);
  });
}

void DrawLabelledVector(int16_t style, int16_t x, int16_t y, int16_t length, float angle, int32_t colour,
                        int16_t arrow, const QString& label, int16_t& bold) {
  Picture* p = OutputBox;
  if (p == nullptr) return;
  SetPenColor(colour);
  // Style 20 is a broad white band; any other style draws in the colour given, whatever its size.
  const int32_t drawColour = style == 20 ? 15 : colour;
  drawShaft(style, x, y, length, angle, drawColour);
  int16_t tx = 0;
  int16_t ty = 0;
  Step([&] { tx = toInt16(static_cast<float>(p->currentX() - static_cast<float>(OriginX))); });
  Step([&] { ty = toInt16(checkedDivSingle(p->currentY(), ScaleY)); });
  if (arrow != 0) drawHead(tx, ty, length, angle, drawColour);

  Step([&] {
    const int32_t lx = tx;
    const int32_t ly = ty;
    if (angle == 0.0f) {
      PrintText(toInt16(lx + 5), toInt16(ly - 8), label, colour, kLabelSize, bold, LinePlain);
    } else if (angle == 90.0f) {
      PrintTextCentred(tx, toInt16(ly - 15), label, colour, kLabelSize, bold, LinePlain);
    } else if (angle == 270.0f) {
      PrintTextCentred(tx, toInt16(ly + 5), label, colour, kLabelSize, bold, LinePlain);
    } else if (angle > 270.0f) {
      PrintText(toInt16(lx + 5), toInt16(ly + 5), label, colour, kLabelSize, bold, LinePlain);
    } else if (angle > 90.0f) {
      PrintTextRight(toInt16(lx - 5), toInt16(ly - 10), label, colour, kLabelSize, bold);
    } else {
      PrintText(toInt16(lx + 5), toInt16(ly - 10), label, colour, kLabelSize, bold, LinePlain);
    }
  });
  p->setCurrentX(tx);
  p->setCurrentY(ty);
}

void DrawArrowhead(float angle, int32_t colour, int16_t size) {
  Picture* p = OutputBox;
  if (p == nullptr) return;
  const float px = p->currentX();
  const float py = p->currentY();
  const QColor pen = ConsoleColour(colour);
  const double length = int32_t{size} + 3;
  float phi = angle + 160.0f;
  for (int i = 0; i < 21; ++i, phi += 2.0f) {
    Step([&] {
      const float radians = phi * RadiansPerDegree;
      p->line(px, py, checkedSingle(px + length * std::cos(radians)),
              checkedSingle(py - length * std::sin(radians)), pen);
    });
  }
  p->setCurrentX(px);
  p->setCurrentY(py);
}

void DrawWidthMark(float x, float y, int16_t halfLength, int32_t colour, const QString& label,
                   int16_t leftHead, int16_t rightHead) {
  Picture* p = OutputBox;
  if (p == nullptr) return;
  // The label's width, measured as PrintSubSup prints it, without drawing it off the page.
  const int16_t w = SubSupWidth(label, kLabelSize, 0);
  int16_t f = 0;
  Step([&] { f = toInt16(halfLength - w / 2.0); });
  const float rightEnd = x + 2.0f * f + w + 2.0f;
  DrawLine(0, x, y, 0, f, 0, colour, QString());
  Step([&] {
    PrintSubSup(toInt16(static_cast<float>(f + x + 2.0f)), toInt16(static_cast<float>(y - 6.0f)), label,
                colour, kLabelSize, 0);
  });
  DrawLine(0, x + f + w + 4.0f, y, 0, static_cast<float>(f - 2), 0, colour, QString());
  if (leftHead != 0) Step([&] { DrawWedgeRight(toInt16(x), toInt16(y), colour, 5); });
  if (rightHead != 0) Step([&] { DrawWedgeLeft(toInt16(rightEnd), toInt16(y), colour, 5); });
  p->setCurrentX(p->currentX() - static_cast<float>(OriginX));
}

void DrawHeightMark(float x, float y, float halfHeight, int32_t colour, int16_t labelPlace,
                    const QString& label, int16_t bottomHead, int16_t topHead) {
  Picture* p = OutputBox;
  if (p == nullptr) return;
  const float h = halfHeight;
  DrawLine(0, x, y, 0, 0, -h, colour, QString());
  DrawLine(0, x, y - (h + 15.0f), 0, 0, -h, colour, QString());
  const float topY = p->currentY();
  if (topHead != 0) Step([&] { DrawWedgeDown(toInt16(x), toInt16(y - 2.0f * h - 15.0f), colour, 7); });
  if (bottomHead != 0) Step([&] { DrawWedgeUp(toInt16(x), toInt16(y), colour, 7); });
  Step([&] {
    const int16_t labelY = toInt16(y - (h + 13.0f));
    int16_t labelX = 0;
    if (labelPlace == -1) {
      p->setFontName(QStringLiteral("Verdana"));
      p->setFontSize(Zoom + 9.0f);
      p->setFontBold(false);
      p->setFontItalic(false);
      const int16_t w = toInt16(p->textWidth(label));
      labelX = toInt16(x - w / 2.0);
    } else {
      labelX = toInt16(x);
    }
    PrintSubSup(labelX, labelY, label, colour, kLabelSize, 0);
  });
  p->setCurrentY(topY);
}

namespace {

// Whether the segment from a to b runs into the box.
bool SegmentMeetsBox(QPointF a, QPointF b, const QRectF& box) {
  if (box.contains(a) || box.contains(b)) return true;
  const QLineF segment(a, b);
  const QLineF edges[] = {{box.topLeft(), box.topRight()},
                          {box.topRight(), box.bottomRight()},
                          {box.bottomRight(), box.bottomLeft()},
                          {box.bottomLeft(), box.topLeft()}};
  return std::any_of(std::begin(edges), std::end(edges), [&](const QLineF& edge) {
    return segment.intersects(edge) == QLineF::BoundedIntersection;
  });
}

}  // namespace

std::optional<QPointF> ClearLabelCentre(QPointF point, QSizeF size, double distance, double preferred,
                                        const std::vector<QLineF>& lines, const QRectF& within,
                                        const std::vector<QRectF>& taken, double gap) {
  const QSizeF half(size.width() / 2 + gap, size.height() / 2 + gap);
  for (const double reach : {distance, distance * 1.5, distance * 2, distance * 2.5, distance * 3}) {
    for (int step = 0; step <= 12; ++step) {
      for (const int side : {1, -1}) {
        if (step == 0 && side == -1) continue;
        const double r = (preferred + side * step * 15.0) * RadiansPerDegree;
        const QPointF centre = point + QPointF(std::cos(r), -std::sin(r)) * reach;
        const QRectF box(centre - QPointF(half.width(), half.height()), 2 * half);
        if (!within.contains(box)) continue;
        const bool meets =
            std::any_of(lines.begin(), lines.end(),
                        [&](const QLineF& line) { return SegmentMeetsBox(line.p1(), line.p2(), box); }) ||
            std::any_of(taken.begin(), taken.end(),
                        [&](const QRectF& other) { return other.intersects(box); });
        if (!meets) return centre;
      }
    }
  }
  return std::nullopt;
}

std::vector<QLineF> ArcLines(QPointF centre, double radius, double from, double to, double scaleY) {
  double sweep = std::fmod(to - from, 360.0);
  if (sweep <= 0) sweep += 360.0;
  const int steps = std::max(4, static_cast<int>(std::ceil(sweep / 5)));
  std::vector<QLineF> lines;
  QPointF last;
  for (int i = 0; i <= steps; ++i) {
    const double r = (from + sweep * i / steps) * RadiansPerDegree;
    const QPointF point = centre + QPointF(std::cos(r) * radius, -std::sin(r) * radius / scaleY);
    if (i > 0) lines.emplace_back(last, point);
    last = point;
  }
  return lines;
}

QSizeF LabelSize(const QString& text, int16_t size, int16_t bold) {
  if (OutputBox == nullptr) return {};
  const double width = SubSupWidth(text, size, bold);
  // The measure left the label's font on the picture.
  return {width, OutputBox->textHeight(text) / ScaleY};
}

void PrintTextAround(QPointF centre, const QString& text, int32_t colour, int16_t size, int16_t bold) {
  const QSizeF box = LabelSize(text, size, bold);
  const QPointF topLeft = centre - QPointF(box.width() / 2, box.height() / 2);
  if (!std::isfinite(topLeft.x()) || !std::isfinite(topLeft.y()) || std::fabs(topLeft.x()) > 32000 ||
      std::fabs(topLeft.y()) > 32000)
    return;
  PrintText(static_cast<int16_t>(std::lround(topLeft.x())), static_cast<int16_t>(std::lround(topLeft.y())),
            text, colour, size, bold);
}

std::optional<QPointF> AngleLabelCentre(QPointF vertex, double from, double to, QSizeF size, double arc,
                                        double reach, double scaleY, double gap) {
  double sweep = std::fmod(to - from, 360.0);
  if (sweep <= 0) sweep += 360.0;
  const auto direction = [](double degrees) {
    const double r = degrees * RadiansPerDegree;
    return QPointF(std::cos(r), -std::sin(r));
  };
  const QPointF armFrom = vertex + direction(from) * reach, armTo = vertex + direction(to) * reach;
  const QPointF along = direction(from + sweep / 2);
  const QSizeF half(size.width() / 2 + gap, size.height() / 2 + gap);
  // The arc's radius in picture units, with the gap on either side.
  const double inner = arc - gap * scaleY, outer = arc + gap * scaleY;
  for (double d = 0; d <= reach; d += 0.5) {
    const QPointF centre = vertex + along * d;
    const QRectF box(centre - QPointF(half.width(), half.height()), 2 * half);
    if (SegmentMeetsBox(vertex, armFrom, box) || SegmentMeetsBox(vertex, armTo, box)) continue;
    if (arc > 0) {
      // The nearest and furthest points of the box from the vertex, in picture units.
      const double nx = std::clamp(vertex.x(), box.left(), box.right()) - vertex.x();
      const double ny = (std::clamp(vertex.y(), box.top(), box.bottom()) - vertex.y()) * scaleY;
      const double fx = std::max(std::fabs(box.left() - vertex.x()), std::fabs(box.right() - vertex.x()));
      const double fy =
          std::max(std::fabs(box.top() - vertex.y()), std::fabs(box.bottom() - vertex.y())) * scaleY;
      if (std::hypot(fx, fy) > inner && std::hypot(nx, ny) < outer) continue;
    }
    return centre;
  }
  return std::nullopt;
}

void LabelPlacer::take(double x, double y, const QString& text, int16_t size, int16_t bold) {
  taken_.push_back(QRectF(QPointF(x, y), LabelSize(text, size, bold)));
}

void LabelPlacer::place(QPointF point, double towards, double distance, const QString& text, int32_t colour,
                        int16_t size, int16_t bold) {
  const QSizeF box = LabelSize(text, size, bold);
  const double r = towards * RadiansPerDegree;
  const QPointF centre = ClearLabelCentre(point, box, distance, towards, lines_, within_, taken_, gap_)
                             .value_or(point + QPointF(std::cos(r), -std::sin(r)) * distance);
  taken_.push_back(QRectF(centre - QPointF(box.width() / 2, box.height() / 2), box));
  PrintTextAround(centre, text, colour, size, bold);
}

}  // namespace zv
