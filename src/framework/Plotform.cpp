#include "framework/Plotform.h"

#include "framework/PageAccessible.h"
#include "framework/SharedState.h"
#include "framework/TopicLayout.h"

namespace zv {

Plotform::Plotform() : HelperWindow(QStringLiteral("Plotform")) {
  setCopySource(3);
  resize(twipsToPixels(7990), twipsToPixels(6450));
  Picture2 = new PictureBox(this, size());
  MSChart1 = new ChartControl(this);
  MSChart1->setGeometry(0, 0, twipsToPixels(7890), twipsToPixels(5135));
  ReadChartAloud(MSChart1);
  Picture1 = new PictureBox(this, QSize(twipsToPixels(7890), twipsToPixels(600)));
  Picture1->move(0, MSChart1->height() + 1);
  nameControls({{Picture1, "Picture1"}, {Picture2, "Picture2"}, {MSChart1, "MSChart1"}});
}

void Plotform::Form_Load() {
  HelperWindow::Form_Load();
  Picture1->raise();
}

void Plotform::Form_QueryUnload(bool& cancel) {
  cancel = true;
  hideWindow();
}

void Plotform::Form_Activate() {
  // The chart keeps the caption of the topic that filled it: activated as another window
  // closes, it would otherwise take that window's name, or bring a closed one back.
  CopySource = 3;
  const int windowWidth = Zoom == 0 ? 7990 : 11835;
  const int windowHeight = Zoom == 0 ? 6450 : 9310;
  setSizeTwips(windowWidth, windowHeight);
  Picture1->show();
  MSChart1->resize(twipsToPixels(windowWidth - 100), twipsToPixels(windowHeight - 615 - 700));
  Picture2->setSizePx(twipsToPixels(pixelsToTwips(width()) - 15),
                      twipsToPixels(pixelsToTwips(height()) - 15));
  Picture1->move(Picture1->x(), MSChart1->y() + MSChart1->height() + twipsToPixels(15));
  CentreInMainWindow(*this);
}

}  // namespace zv
