#pragma once
// How the picture's draw modes, line styles and fill styles are drawn with QPainter: the
// picture draws with these, and a replay of its log draws the same.
#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QPen>

#include "platform/Picture.h"

namespace zv {

// A draw mode (1 to 16) as a composition mode; copy pen draws over.
inline QPainter::CompositionMode compositionForDrawMode(int mode) {
  switch (mode) {
    case 1:
      return QPainter::RasterOp_ClearDestination;  // blackness
    case 2:
      return QPainter::RasterOp_NotSourceAndNotDestination;  // not merge pen
    case 3:
      return QPainter::RasterOp_NotSourceAndDestination;  // mask not pen
    case 4:
      return QPainter::RasterOp_NotSource;  // not copy pen
    case 5:
      return QPainter::RasterOp_SourceAndNotDestination;  // mask pen not
    case 6:
      return QPainter::RasterOp_NotDestination;  // invert
    case 7:
      return QPainter::RasterOp_SourceXorDestination;  // xor pen
    case 8:
      return QPainter::RasterOp_NotSourceOrNotDestination;  // not mask pen
    case 9:
      return QPainter::RasterOp_SourceAndDestination;  // mask pen
    case 10:
      return QPainter::RasterOp_NotSourceXorDestination;  // not xor pen
    case 12:
      return QPainter::RasterOp_NotSourceOrDestination;  // merge not pen
    case 14:
      return QPainter::RasterOp_SourceOrNotDestination;  // merge pen not
    case 15:
      return QPainter::RasterOp_SourceOrDestination;  // merge pen
    case 16:
      return QPainter::RasterOp_SetDestination;  // whiteness
    default:
      return QPainter::CompositionMode_SourceOver;  // copy pen
  }
}

// A fill style's brush pattern; the transparent style has none.
inline Qt::BrushStyle brushStyleForFill(int fillStyle) {
  switch (fillStyle) {
    case kFillSolid:
      return Qt::SolidPattern;
    case kFillHorizontal:
      return Qt::HorPattern;
    case kFillVertical:
      return Qt::VerPattern;
    case kFillUpwardDiagonal:
      return Qt::BDiagPattern;
    case kFillDownwardDiagonal:
      return Qt::FDiagPattern;
    case kFillCross:
      return Qt::CrossPattern;
    case kFillDiagonalCross:
      return Qt::DiagCrossPattern;
    default:
      return Qt::NoBrush;
  }
}

// The pen of a line or outline: no pen for the transparent style; patterns only exist for the
// thinnest pen (wider pens draw solid, with round ends); boxes have mitred corners.
inline QPen linePenFor(const QColor& colour, int width, int drawStyle, bool forBox) {
  if (drawStyle == kTransparentLine) return QPen(Qt::NoPen);
  Qt::PenStyle style = Qt::SolidLine;
  if (width == 1) {
    switch (drawStyle) {
      case kDash:
        style = Qt::DashLine;
        break;
      case kDot:
        style = Qt::DotLine;
        break;
      case kDashDot:
        style = Qt::DashDotLine;
        break;
      case kDashDotDot:
        style = Qt::DashDotDotLine;
        break;
      default:
        break;
    }
  }
  return QPen(QBrush(colour), width, style, width > 1 ? Qt::RoundCap : Qt::SquareCap,
              forBox ? Qt::MiterJoin : Qt::RoundJoin);
}

}  // namespace zv
