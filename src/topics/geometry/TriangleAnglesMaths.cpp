#include "topics/geometry/TriangleAnglesMaths.h"

#include "platform/Charset.h"

namespace zv {

TriangleAnglesMaths::TriangleAnglesMaths()
    : TriangleAnglesPages(QStringLiteral("TriangleAnglesMaths"), Slot,
                          {
                              134,  // interior angles' calculations
                              134,  // quadrilateral's
                              134,  // octagon's
                              134,  // negative scale factor's
                              505,  // "Internal." head
                              QStringLiteral("  ") + MultiplySign() + QLatin1Char(' '),  // "135°  × 8 sides"
                              LocusTop,
                              std::nullopt,  // the locus object keeps its top
                              250,           // "Direction of travel", below the figure
                              8,             // joining lines
                              QStringLiteral(" cm"),
                              false,  // buttons beyond the table stay as they were
                          }) {}

}  // namespace zv
