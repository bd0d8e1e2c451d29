#pragma once
// The base of a window that draws pages but is no topic window: the quiz, the editors, the
// workbench. It carries what the framework finds by name on any window (the page Picture1
// and the hidden calculations page Calcbox, which printing, copying and the page probe reach
// as they reach a topic window's), and the habits every such window shares:
//   - its controls are placed in twips (placeTwips, FormWindow.h) and named in one place
//     (nameControls; an element of a control array "NAME(I)", ControlArray::setName);
//   - a window laid out once fixes its size (fixSizeTwips), which runs no Form_Resize, and
//     overrides no Form_Resize: the size stays as fixed; one whose controls are set in the
//     desktop's font grows with that font (growWithFont);
//   - its input pairs open the input window and write their labels through InputPair.h;
//   - on activation the toolbar's seven buttons become unavailable (DisableToolbar);
//   - it redraws its page through redraw (redrawPage, PageDrawing.h), as a topic window's
//     redraw does: set up, draw, and OutputBox, OriginX and ScaleY put back however the draw
//     ended;
//   - its notes are blocks of resources/notes/<window name>.txt, read as a topic window's.
// It is registered with RegisterWindow<W>(name) (WindowRegistration.h) like any window, and
// counts as a window that is not a topic window.
#include <QRect>
#include <cstdint>
#include <functional>
#include <vector>

#include "framework/PageDrawing.h"
#include "framework/PictureBox.h"
#include "platform/FormWindow.h"

namespace zv {

class FontGrowth;

class PageWindow : public FormWindow {
  Q_OBJECT

 public:
  // name: the window's name (its object name, its notes file, what it is registered under);
  // caption: its title.
  PageWindow(const QString& name, const QString& caption, QWidget* parent = nullptr);
  ~PageWindow() override;

  // Makes the toolbar unavailable. A window that also becomes CurrentForm on activation
  // overrides this and calls it.
  void Form_Activate() override;

  // Shows the window's own notes (an editor's, the workbench's) as its Notes command does, for
  // Help > "Help for this window"; false for a window without notes of its own.
  virtual bool ShowOwnNotes() { return false; }

  // The page and the calculations page, named "Picture1" and "Calcbox". Both exist from the
  // constructor on, the page shown at the top left and Calcbox hidden; a window places them.
  PictureBox* Picture1 = nullptr;
  PictureBox* Calcbox = nullptr;

 protected:
  // For a window laid out once (fixSizeTwips) whose controls take the desktop's font: grows it
  // as its texts need (FontGrowth.h), the page shown magnified, its drawing unchanged. Called
  // once the controls are placed and their texts set.
  void growWithFont();
  // Runs `place`, which moves or resizes controls as laid out (placeTwips, a move in twips), and
  // keeps the window grown with the font over the new layout (FontGrowth::layOutAgain).
  void layOutAgain(const std::function<void()>& place);

  // Redraws Picture1: `draw` runs with OutputBox on it in `frame`; afterwards OutputBox is
  // Picture1, OriginX 0 and ScaleY frame.scaleY (redrawPage). Clearing the page is the
  // caller's. Returns whether the draw completed.
  bool redraw(PageFrame frame, const std::function<void()>& draw, RedrawZoom zoom = RedrawZoom::AsSet);
  // The notes of block `block`: the notes window takes this window's caption, and TheoryText1
  // to TheoryText4 are emptied, then filled from the window's notes file.
  void fillNotes(int block);

 private:
  FontGrowth* growth_ = nullptr;
};

}  // namespace zv
