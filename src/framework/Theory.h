#pragma once
// The notes window: the four notes paragraphs of the current topic, rebuilt at every
// activation and sized to its text.
#include <QFrame>
#include <QLabel>

#include "framework/HelperWindow.h"

namespace zv {

// The text window layout shared by Theory and SubText: a label that wraps its text at a
// width set by the zoom, framed by Picture1, and the window sized around both.
class TextWindow : public HelperWindow {
  Q_OBJECT

 public:
  TextWindow(const QString& name, const QString& caption);

  QFrame* Picture1 = nullptr;

  // Label width in twips and font size as the last layout set them.
  int labelWidthTwips() const { return labelWidthTwips_; }

 protected:
  // Zoom 1 or more: 10000 twips in 14 point; otherwise 7935 twips in 10 point. The label takes
  // the height its text needs; the frame and the window get fixed margins around it.
  void layOutText(QLabel& label);
  QLabel* makeLabel();

 private:
  int labelWidthTwips_ = 0;
};

// Fills TheoryText1 to TheoryText4 with the paragraphs of block `block` of the notes file of
// window `windowName` (NotesFile.h); those past the block's paragraphs, and all four when the
// window has no such block, are left as they are.
void FillTheoryFromNotes(const QString& windowName, int block);

class Theory : public TextWindow {
  Q_OBJECT

 public:
  Theory();

  void Form_Activate() override;

  QLabel* Theorylabel = nullptr;
};

}  // namespace zv
