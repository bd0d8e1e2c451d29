#pragma once
// Where a page's texts stand, as the draw log measured them with the font they were drawn in:
// whether two texts, or a text and a line, keep clear of each other.
#include <gtest/gtest.h>

#include <QLineF>
#include <QRectF>

#include "platform/Picture.h"

namespace zv::test {

// The box a text covers on its picture: its advance across, its line spacing down.
inline QRectF TextBox(const DrawCall& text) {
  return QRectF(QPointF(text.x, text.y), QPointF(text.x2, text.y2)).normalized();
}

// Two texts stand apart, at least `gap` units between their boxes.
inline ::testing::AssertionResult TextsApart(const DrawCall& a, const DrawCall& b, double gap = 0) {
  const QRectF grown = TextBox(a).adjusted(-gap, -gap, gap, gap);
  if (!grown.intersects(TextBox(b))) return ::testing::AssertionSuccess();
  const auto describe = [](const DrawCall& c) {
    const QRectF r = TextBox(c);
    return "\"" + c.text.toStdString() + "\" (" + std::to_string(r.left()) + ", " + std::to_string(r.top()) +
           ")-(" + std::to_string(r.right()) + ", " + std::to_string(r.bottom()) + ")";
  };
  return ::testing::AssertionFailure()
         << describe(a) << " and " << describe(b) << " stand closer than " << gap;
}

// A line (as drawn from (x, y) to (x2, y2)) misses a text's box by at least `gap` units.
inline ::testing::AssertionResult LineMissesText(const DrawCall& line, const DrawCall& text, double gap = 0) {
  const QRectF box = TextBox(text).adjusted(-gap, -gap, gap, gap);
  const QLineF segment(line.x, line.y, line.x2, line.y2);
  bool meets = box.contains(segment.p1()) || box.contains(segment.p2());
  const QLineF edges[] = {{box.topLeft(), box.topRight()},
                          {box.topRight(), box.bottomRight()},
                          {box.bottomRight(), box.bottomLeft()},
                          {box.bottomLeft(), box.topLeft()}};
  for (const QLineF& edge : edges) meets = meets || segment.intersects(edge) == QLineF::BoundedIntersection;
  if (!meets) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "the line (" << line.x << ", " << line.y << ")-(" << line.x2 << ", " << line.y2
         << ") comes within " << gap << " of \"" << text.text.toStdString() << "\"";
}

// Every text of a picture stands across it within its width (its box in pixels).
inline ::testing::AssertionResult TextsWithinWidth(const Picture& picture) {
  const double width = picture.pixelSize().width();
  for (const DrawCall& c : picture.log()) {
    if (c.kind != DrawKind::Text || c.text.trimmed().isEmpty()) continue;
    const QRectF box = QRectF(QPointF(c.px, c.py), QPointF(c.px2, c.py2)).normalized();
    if (box.left() < -0.5 || box.right() > width + 0.5)
      return ::testing::AssertionFailure()
             << "\"" << c.text.toStdString() << "\" runs from " << box.left() << " to " << box.right()
             << " across a picture " << width << " wide";
  }
  return ::testing::AssertionSuccess();
}

// Every line drawn on a picture misses the first text showing `text` (TextBox shrunk by `inset`
// each side: a label set close beside its line may touch it).
inline ::testing::AssertionResult NoLineThrough(const Picture& picture, const QString& text,
                                                double inset = 1) {
  const DrawCall* label = nullptr;
  for (const DrawCall& c : picture.log())
    if (c.kind == DrawKind::Text && c.text == text && label == nullptr) label = &c;
  if (label == nullptr) return ::testing::AssertionFailure() << "no text \"" << text.toStdString() << "\"";
  DrawCall inner = *label;
  inner.x += inset, inner.y += inset, inner.x2 -= inset, inner.y2 -= inset;
  for (const DrawCall& c : picture.log())
    if (c.kind == DrawKind::Line)
      if (::testing::AssertionResult r = LineMissesText(c, inner); !r) return r;
  return ::testing::AssertionSuccess();
}

}  // namespace zv::test
