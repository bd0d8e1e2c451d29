#include "topics/algebra/BracketRules.h"

#include <QString>

#include <cstddef>

#include "framework/DrawState.h"
#include "framework/PagePieces.h"
#include "framework/TextPrimitives.h"
#include "platform/Picture.h"

namespace zv {

void DrawBracketRules(int16_t textX, int16_t rulesX, int16_t top) {
  // Each column is read whole: its rows stand level with the other's ("A minus sign in front of an
  // open" is no beginning of "a + (b - c) = a + b - c").
  const std::size_t text = OutputBox ? OutputBox->log().size() : 0;
  PrintText(textX, top, QStringLiteral("Rules for removing brackets."), 0, 8, Bold, LineUnderline);
  PrintParagraph(textX, static_cast<int16_t>(top + 15), 15,
                 {QStringLiteral("A minus sign in front of an open"),
                  QStringLiteral("bracket reverses the signs between"),
                  QStringLiteral("the brackets when they are removed.")},
                 0, 8, Regular);
  if (OutputBox) MarkReadApart(*OutputBox, text);
  const std::size_t rules = OutputBox ? OutputBox->log().size() : 0;
  PrintParagraph(rulesX, top, 15,
                 {QStringLiteral("a + (b + c) = a + b + c"), QStringLiteral("a + (b - c) = a + b - c"),
                  QStringLiteral("a - (b + c) = a - b - c"), QStringLiteral("a - (b - c) = a - b + c")},
                 0, 8, Regular);
  if (OutputBox) MarkReadApart(*OutputBox, rules);
}

}  // namespace zv
