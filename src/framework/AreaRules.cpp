/*
 * Composes the two rules' wording and passes it on to the shared text and fraction printers, which
 * do the drawing.
 */
#include "framework/AreaRules.h"

#include "framework/DrawState.h"
#include "framework/TextPrimitives.h"
#include "platform/Charset.h"

namespace zv {

void PrintTriangleAreaRule(int16_t x, int16_t y, int16_t fractionY, const QString& side, int32_t heightColour,
                           int32_t areaColour, int16_t bold) {
  // One weight serves both rules, so the pair is bold or plain together.
  int16_t heightBold = bold, areaBold = bold;
  PrintText(x, y, QStringLiteral("height = Sin(") + AngleLetter() + QStringLiteral(")") + Times() + side,
            heightColour, 8, heightBold);
  PrintFraction(x, fractionY, 8, QStringLiteral("Area"), areaColour, FlagTrue,
                QStringLiteral("base") + Times() + QStringLiteral("height"), QStringLiteral("2"), areaBold);
}

}  // namespace zv
