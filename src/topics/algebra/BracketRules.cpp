#include "topics/algebra/BracketRules.h"

#include <QString>

#include "framework/TextPrimitives.h"

namespace zv {

void DrawBracketRules(int16_t textX, int16_t rulesX, int16_t top) {
  const char* text[] = {"A minus sign in front of an open", "bracket reverses the signs between",
                        "the brackets when they are removed."};
  const char* rules[] = {"a + (b + c) = a + b + c", "a + (b - c) = a + b - c", "a - (b + c) = a - b - c",
                         "a - (b - c) = a - b + c"};
  PrintText(textX, top, QStringLiteral("Rules for removing brackets."), 0, 8, Bold, LineUnderline);
  for (int i = 0; i < 3; ++i)
    PrintText(textX, static_cast<int16_t>(top + 15 * (i + 1)), QLatin1String(text[i]), 0, 8, Regular);
  for (int i = 0; i < 4; ++i)
    PrintText(rulesX, static_cast<int16_t>(top + 15 * i), QLatin1String(rules[i]), 0, 8, Regular);
}

}  // namespace zv
