#include "topics/algebra/BracketRules.h"

#include <QString>

#include "framework/TextPrimitives.h"

namespace zv {

void DrawBracketRules(int16_t textX, int16_t rulesX, int16_t top) {
  PrintText(textX, top, QStringLiteral("Rules for removing brackets."), 0, 8, Bold, LineUnderline);
  PrintParagraph(textX, static_cast<int16_t>(top + 15), 15,
                 {QStringLiteral("A minus sign in front of an open"),
                  QStringLiteral("bracket reverses the signs between"),
                  QStringLiteral("the brackets when they are removed.")},
                 0, 8, Regular);
  PrintParagraph(rulesX, top, 15,
                 {QStringLiteral("a + (b + c) = a + b + c"), QStringLiteral("a + (b - c) = a + b - c"),
                  QStringLiteral("a - (b + c) = a - b - c"), QStringLiteral("a - (b - c) = a - b + c")},
                 0, 8, Regular);
}

}  // namespace zv
