#pragma once
// A topic window's input panel at the desktop's font. At a font its layout fits the panel is left
// as laid out. At a larger one each column (a value button over its label, an extra button) takes
// the width its shown texts need, and every row the height its font needs; the columns keep their
// order and their places as far as room allows, and a column with no room left in its band begins
// a further band under it, so that the panel never reaches past the room it is given.
class QFrame;

namespace zv {

class TopicWindow;

// Fits `panel`'s controls to their fonts within `roomWidth` pixels (the widest the panel may be).
// Returns whether the panel's size changed.
bool FitInputPanel(QFrame& panel, int roomWidth);

// How many pixels taller than laid out `panel` stands (0 at a font its layout fits).
int InputPanelGrowth(const QFrame& panel);

// A topic window's input panel fitted to the desktop's font and the texts shown now, its page laid
// out again over it where its size changed; at a larger font than usual its caption panel shows
// only where it shows its whole text in the window. At the usual font the panels stand as laid out.
void FitTopicToFont(TopicWindow& form);

}  // namespace zv
