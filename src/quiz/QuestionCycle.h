#pragma once
// One question as the quiz window builds it, on its question page and its worked-solution page:
// the pages cleared, the generator of the type run at zoom 0 with ScaleY 1.28, the note under
// the worked solution, and the zoom, origin, scale and output picture put back for the window.
#include <QString>

#include "quiz/QuestionBuilder.h"

namespace zv {
class Picture;
}

namespace zv::quiz {

// The note every worked solution ends with, and where it stands on the worked-solution page.
inline const QString RoundingNote = QStringLiteral("Most values are rounded to two decimal places.");
constexpr int16_t RoundingNoteY = 195;

struct CycleQuestion {
  QString title;  // ":   " & the type's title; empty for a type that builds nothing
  BuiltQuestion built;
};

// Builds a question of `type` (0 to 28; any other builds nothing and leaves the pages holding
// only the note) from the chosen operands (ChosenOperands) and then random ones. Zoom is held
// (rounded to a whole number) and given back; afterwards OriginX is 0, ScaleY 1.28 and OutputBox
// the question page.
CycleQuestion BuildQuestion(int type, Picture& page, Picture& calc, bool randomValues = true);

}  // namespace zv::quiz
