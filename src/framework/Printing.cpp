/*
 * Builds a window whose one picture, 7935 by 4875 twips, sets the room for a topic's printed
 * chart.
 */
#include "framework/Printing.h"

namespace zv {

Printing::Printing() : HelperWindow(QStringLiteral("Printing")) {
  setCaption(QStringLiteral("Form1"));
  Picture1 = new PictureBox(this, QSize(twipsToPixels(7935), twipsToPixels(4875)));
  Picture1->move(twipsToPixels(120), twipsToPixels(120));
  nameControls({{Picture1, "Picture1"}});
}

}  // namespace zv
