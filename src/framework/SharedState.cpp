/*
 * Clears the state the windows share in one call, the drawing state first through its own reset.
 * The chart kept for printing is held elsewhere and dropped by ForgetChart.
 */
#include "framework/SharedState.h"

namespace zv {

void ResetSharedState() {
  ResetDrawState();
  CurrentForm = WindowRef();
  SavedWidth = 0;
  SavedHeight = 0;
  PrintAvailable = CopyAvailable = TheoryAvailable = CalcAvailable = GraphAvailable = FlagFalse;
  ToolbarFlags.fill(0);
  ShowWorking = FlagFalse;
  HelperWindowCount = 0;
  SubTopic.fill(0);
  TheoryText1.clear();
  TheoryText2.clear();
  TheoryText3.clear();
  TheoryText4.clear();
  ParagraphBreak.clear();
  CopySource = 0;
  // Only the pointer is dropped; the input it named is not deleted here.
  CurrentInput = nullptr;
  InputType.clear();
  InputLocked = FlagFalse;
  LastInputIndex = 0;
  NumberMode = 0;
  TableIndex = 0;
}

}  // namespace zv
