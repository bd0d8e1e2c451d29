#include "topics/geometry/TriangleAngles.h"

namespace zv {

TriangleAngles::TriangleAngles()
    : TriangleAnglesPages(QStringLiteral("TriangleAngles"), Slot,
                          {
                              148,                      // interior angles' calculations
                              148,                      // quadrilateral's
                              148,                      // octagon's
                              148,                      // negative scale factor's
                              520,                      // "Internal." head, above the row names
                              QStringLiteral("  *  "),  // "135°  *  8 sides"
                              105,                      // the locus object when its sub-topic opens
                              105,                      // and at every redraw, across the locus
                              250,                      // "Direction of travel", below the figure
                              6,                        // joining lines
                              QString(),                // distances without a unit
                              true,                     // buttons beyond the table hidden
                          }) {}

}  // namespace zv
