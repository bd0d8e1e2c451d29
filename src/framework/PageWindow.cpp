/*
 * Sets up a window's page and hidden calculations page, then hands font growth, redrawing and
 * notes to shared helpers, with growth_ staying null until growWithFont first runs.
 */
#include "framework/PageWindow.h"

#include "framework/FontGrowth.h"
#include "framework/SharedState.h"
#include "framework/Theory.h"
#include "framework/ToolbarState.h"
#include "platform/StepFailure.h"

namespace zv {

PageWindow::PageWindow(const QString& name, const QString& caption, QWidget* parent) : FormWindow(parent) {
  setObjectName(name);
  setCaption(caption);
  Picture1 = new PictureBox(this);
  Calcbox = new PictureBox(this);
  Calcbox->hide();
  nameControls({{Picture1, "Picture1"}, {Calcbox, "Calcbox"}});
}

PageWindow::~PageWindow() = default;

void PageWindow::Form_Activate() { DisableToolbar(); }

void PageWindow::growWithFont() {
  // Made on the first call only; later calls fit again with the same object.
  if (!growth_) growth_ = new FontGrowth(*this, {Calcbox});
  growth_->fit();
}

void PageWindow::layOutAgain(const std::function<void()>& place) {
  // Before growWithFont has run there is no growth to keep, so the placing runs directly.
  if (growth_)
    growth_->layOutAgain(place);
  else
    place();
}

bool PageWindow::redraw(PageFrame frame, const std::function<void()>& draw, RedrawZoom zoom) {
  return redrawPage(Picture1->picture(), frame, draw, zoom);
}

void PageWindow::fillNotes(int block) {
  Step([this] { Form<Theory>().setCaption(caption()); });
  TheoryText1.clear();
  TheoryText2.clear();
  TheoryText3.clear();
  TheoryText4.clear();
  // The object name set in the constructor selects the notes, so changing it later changes what is
  // looked up here.
  FillTheoryFromNotes(objectName(), block);
}

}  // namespace zv
