#include "framework/LabelPlacer.h"

#include <algorithm>
#include <cmath>

#include "framework/Degrees.h"
#include "framework/DrawState.h"
#include "framework/TextPrimitives.h"
#include "platform/Picture.h"

namespace zv {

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

namespace {

// Whether the box meets one of the lines or one of the boxes taken.
bool MeetsAny(const QRectF& box, const std::vector<QLineF>& lines, const std::vector<QRectF>& taken) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const QLineF& line) { return SegmentMeetsBox(line.p1(), line.p2(), box); }) ||
         std::any_of(taken.begin(), taken.end(), [&](const QRectF& other) { return other.intersects(box); });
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
        if (within.contains(box) && !MeetsAny(box, lines, taken)) return centre;
      }
    }
  }
  return std::nullopt;
}

std::vector<QLineF> ArcLines(QPointF centre, double radius, double from, double to, double scaleY) {
  double sweep = SweepAnticlockwise(from, to);
  if (sweep == 0) sweep = 360.0;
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

namespace {

// A corner as its label's place is searched: the vertex, the ends of its arms, its bisector and
// sweep (degrees), and its arc's radius less and more the gap (picture units; arc 0: none drawn).
struct CornerShape {
  QPointF vertex, armFrom, armTo;
  double bisector, sweep;
  double arc, inner, outer, scaleY, gap;
};

CornerShape ShapeOf(QPointF vertex, double from, double to, const CornerPlace& place, double scaleY,
                    double gap) {
  // Equal ends: the whole turn.
  double sweep = SweepAnticlockwise(from, to);
  if (sweep == 0) sweep = 360.0;
  return {vertex,
          vertex + Towards(from) * place.reach,
          vertex + Towards(to) * place.reach,
          from + sweep / 2,
          sweep,
          place.arc,
          place.arc - gap * scaleY,
          place.arc + gap * scaleY,
          scaleY,
          gap};
}

// The box of a label of `size` with its middle at `centre`, the gap taken round it.
QRectF BoxWithGap(QPointF centre, QSizeF size, double gap) {
  const QSizeF half(size.width() / 2 + gap, size.height() / 2 + gap);
  return {centre - QPointF(half.width(), half.height()), 2 * half};
}

// Whether a label of `size` with its middle at `centre` keeps the gap clear of the corner's arms
// and its arc, and of all `clearOf` (where given) keeps its labels clear of.
bool FitsCorner(const CornerShape& c, QPointF centre, QSizeF size, const LabelPlacer* clearOf) {
  const QRectF box = BoxWithGap(centre, size, c.gap);
  if (SegmentMeetsBox(c.vertex, c.armFrom, box) || SegmentMeetsBox(c.vertex, c.armTo, box)) return false;
  if (c.arc > 0) {
    // The nearest and furthest points of the box from the vertex, in picture units.
    const QPointF v = c.vertex;
    const double nx = std::clamp(v.x(), box.left(), box.right()) - v.x();
    const double ny = (std::clamp(v.y(), box.top(), box.bottom()) - v.y()) * c.scaleY;
    const double fx = std::max(std::fabs(box.left() - v.x()), std::fabs(box.right() - v.x()));
    const double fy = std::max(std::fabs(box.top() - v.y()), std::fabs(box.bottom() - v.y())) * c.scaleY;
    if (std::hypot(fx, fy) > c.inner && std::hypot(nx, ny) < c.outer) return false;
  }
  return clearOf == nullptr || clearOf->isClear(BoxWithGap(centre, size, 0));
}

// The first place out from the vertex, no further than `farthest`, where a label of `size` fits
// the corner: on the bisector; with `clearOf`, also turned from it towards either arm, 5 degrees
// at a time, so that a text or a line across the bisector does not push the label out of the
// corner.
std::optional<QPointF> FirstPlaceInCorner(const CornerShape& c, QSizeF size, double farthest,
                                          const LabelPlacer* clearOf) {
  const double widest = clearOf != nullptr ? c.sweep / 2 : 0;
  for (double d = 0; d <= farthest; d += 0.5)
    for (double turn = 0; turn == 0 || turn < widest; turn += 5)
      for (const double side : {1.0, -1.0}) {
        if (turn == 0 && side < 0) continue;
        const QPointF centre = c.vertex + Towards(c.bisector + side * turn) * d;
        if (FitsCorner(c, centre, size, clearOf)) return centre;
      }
  return std::nullopt;
}

// Just outside the corner's opening: on its bisector past the arms' ends (`reach` out), no
// further than the label's half diagonal beyond them nor than `farthest`, within the placer's part
// of the page.
std::optional<QPointF> PlacePastTheOpening(const CornerShape& c, QSizeF size, double reach, double farthest,
                                           const LabelPlacer& clearOf) {
  const double past = std::hypot(size.width() / 2 + c.gap, size.height() / 2 + c.gap);
  for (double d = reach; d <= std::min(reach + past, farthest); d += 0.5) {
    const QPointF centre = c.vertex + Towards(c.bisector) * d;
    if (clearOf.within().contains(BoxWithGap(centre, size, c.gap)) && FitsCorner(c, centre, size, &clearOf))
      return centre;
  }
  return std::nullopt;
}

}  // namespace

std::optional<QPointF> AngleLabelCentre(QPointF vertex, double from, double to, QSizeF size,
                                        const CornerPlace& place, double scaleY, double gap) {
  const double farthest = std::min(place.reach, place.farthest.value_or(place.reach));
  return FirstPlaceInCorner(ShapeOf(vertex, from, to, place, scaleY, gap), size, farthest, nullptr);
}

std::pair<std::vector<QLineF>, std::vector<QRectF>> LabelPlacer::obstacles() const {
  std::vector<QRectF> taken = DrawnTextBoxes();
  taken.insert(taken.end(), areas_.begin(), areas_.end());
  std::vector<QLineF> lines = DrawnLines(linesFrom_);
  lines.insert(lines.end(), lines_.begin(), lines_.end());
  return {lines, taken};
}

QPointF LabelPlacer::centreFor(QPointF point, double towards, double distance, QSizeF box) const {
  const auto [lines, taken] = obstacles();
  return ClearLabelCentre(point, box, distance, towards, lines, within_, taken, gap_)
      .value_or(point + Towards(towards) * distance);
}

bool LabelPlacer::isClear(const QRectF& box) const {
  const auto [lines, taken] = obstacles();
  return !MeetsAny(box.adjusted(-gap_, -gap_, gap_, gap_), lines, taken);
}

std::optional<QRectF> LabelPlacer::clearAlong(QRectF box, QPointF step) const {
  if (step.isNull()) return isClear(box) ? std::optional<QRectF>(box) : std::nullopt;
  const auto [lines, taken] = obstacles();
  for (; within_.contains(box); box.translate(step))
    if (!MeetsAny(box.adjusted(-gap_, -gap_, gap_, gap_), lines, taken)) return box;
  return std::nullopt;
}

void LabelPlacer::place(QPointF point, double towards, double distance, const QString& text, int32_t colour,
                        int16_t size, int16_t bold) {
  PrintTextAround(centreFor(point, towards, distance, LabelSize(text, size, bold)), text, colour, size, bold);
}

void LabelPlacer::placeOnGround(QPointF point, double towards, double distance, const QString& text,
                                int32_t colour, int16_t size, int16_t bold) {
  const QSizeF box = LabelSize(text, size, bold);
  const QPointF centre = centreFor(point, towards, distance, box);
  PrintTextOnGround(static_cast<int16_t>(std::lround(centre.x() - box.width() / 2)),
                    static_cast<int16_t>(std::lround(centre.y() - box.height() / 2)), text, colour, size,
                    bold);
}

QPointF CornerLabelCentre(QPointF vertex, double from, double to, QSizeF size, const CornerPlace& place,
                          const LabelPlacer* clearOf) {
  const CornerShape corner = ShapeOf(vertex, from, to, place, ScaleY, 2.0);
  const double farthest = std::min(place.reach, place.farthest.value_or(place.reach));
  if (const std::optional<QPointF> inside = FirstPlaceInCorner(corner, size, farthest, clearOf))
    return *inside;
  // A whole turn has no opening.
  if (clearOf != nullptr && corner.sweep < 360)
    if (const std::optional<QPointF> past =
            PlacePastTheOpening(corner, size, place.reach, place.farthest.value_or(HUGE_VAL), *clearOf))
      return *past;
  // Beside the vertex, the box's nearest corner clear of it by the gap's width twice over.
  const double away = place.away > 0 ? place.away : std::hypot(size.width() / 2, size.height() / 2) + 4;
  const double aside = place.aside.value_or(HalfwayAnticlockwise(from, to) + 180);
  if (clearOf != nullptr) return clearOf->centreFor(vertex, aside, away, size);
  return vertex + Towards(aside) * away;
}

void PrintCornerLabel(QPointF vertex, double from, double to, const QString& text, int32_t colour,
                      const CornerPlace& place, const LabelPlacer* clearOf) {
  const QSizeF size = LabelSize(text, place.size, place.bold);
  PrintTextAround(CornerLabelCentre(vertex, from, to, size, place, clearOf), text, colour, place.size,
                  place.bold);
}

std::vector<QRectF> DrawnTextBoxes() {
  std::vector<QRectF> boxes;
  if (OutputBox == nullptr) return boxes;
  for (const DrawCall& call : OutputBox->log()) {
    if (call.kind != DrawKind::Text || call.text.isEmpty()) continue;
    boxes.emplace_back(QPointF(call.x - OriginX, call.y / ScaleY),
                       QPointF(call.x2 - OriginX, call.y2 / ScaleY));
  }
  return boxes;
}

namespace {

// The sides of the box from (x1, y1) to (x2, y2).
void addSides(std::vector<QLineF>& lines, QPointF a, QPointF b) {
  const QRectF box = QRectF(a, b).normalized();
  lines.insert(lines.end(), {{box.topLeft(), box.topRight()},
                             {box.topRight(), box.bottomRight()},
                             {box.bottomRight(), box.bottomLeft()},
                             {box.bottomLeft(), box.topLeft()}});
}

// A circle's or an arc's outline, with the radii a negative end asks for.
void addArc(std::vector<QLineF>& lines, QPointF centre, const DrawCall& call) {
  const double from = std::fabs(call.start) / RadiansPerDegree, to = std::fabs(call.end) / RadiansPerDegree;
  const std::vector<QLineF> arc = ArcLines(centre, call.radius, from, to, ScaleY);
  lines.insert(lines.end(), arc.begin(), arc.end());
  if (call.kind != DrawKind::Arc) return;
  if (call.start < 0) lines.emplace_back(centre, arc.front().p1());
  if (call.end < 0) lines.emplace_back(centre, arc.back().p2());
}

}  // namespace

std::size_t DrawLogSize() { return OutputBox != nullptr ? OutputBox->log().size() : 0; }

std::vector<QLineF> DrawnLines(std::size_t from) {
  std::vector<QLineF> lines;
  if (OutputBox == nullptr) return lines;
  const std::vector<DrawCall>& log = OutputBox->log();
  for (std::size_t i = from; i < log.size(); ++i) {
    const DrawCall& call = log[i];
    if (call.drawMode == kNop || call.style == kTransparentLine) continue;
    const QPointF a(call.x - OriginX, call.y / ScaleY), b(call.x2 - OriginX, call.y2 / ScaleY);
    if (call.kind == DrawKind::Line) lines.emplace_back(a, b);
    if (call.kind == DrawKind::Box ||
        (call.kind == DrawKind::FilledBox && call.colour != OutputBox->backColor()))
      addSides(lines, a, b);
    if ((call.kind == DrawKind::Circle || call.kind == DrawKind::Arc) && call.aspect == 1)
      addArc(lines, a, call);
  }
  return lines;
}

}  // namespace zv
