/*
 * On each activation, copies the current topic's Calcbox picture into a label, then sizes the
 * window round it and centres it.
 */
#include "framework/CalcForm.h"

#include <QPixmap>

#include "framework/SharedState.h"
#include "framework/TopicLayout.h"
#include "framework/TopicWindow.h"
#include "platform/StepFailure.h"

namespace zv {

CalcForm::CalcForm() : HelperWindow(QStringLiteral("CalcForm")) {
  setCaption(QStringLiteral("Calculations."));
  setCopySource(1);
  CalcPicture = new QLabel(this);
  CalcPicture->move(twipsToPixels(120), twipsToPixels(120));
  nameControls({{CalcPicture, "CalcPicture"}});
}

void CalcForm::Form_Activate() {
  CopySource = 1;
  NumberMode = 0;
  Step([this] {
    PictureBox* calc = CurrentTopic().Calcbox;
    if (!calc) failStep(RunError::InvalidCall);
    CalcPicture->setPixmap(QPixmap::fromImage(calc->picture().image()));
    CalcPicture->resize(calc->size());
    // Twips, at 15 to a pixel: a picture 200 pixels wide asks for 3000 + 350 = 3350.
    setSizeTwips(15 * calc->width() + 350, 15 * calc->height() + 750);
  });
  CentreInMainWindow(*this);
}

}  // namespace zv
