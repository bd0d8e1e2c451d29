#include "framework/CopyToClipboard.h"

#include <QVariant>

#include "framework/PageReading.h"
#include "framework/Plotform.h"
#include "framework/SetupChart.h"
#include "framework/SharedState.h"
#include "framework/SubText.h"
#include "framework/Theory.h"
#include "framework/ToolbarState.h"
#include "framework/TopicWindow.h"
#include "platform/ChartControl.h"
#include "platform/Clipboard.h"
#include "platform/StepFailure.h"

namespace zv {

namespace {

constexpr int GraphingSlot = 73;

FormWindow& currentWindow() {
  FormWindow* form = CurrentForm.get();
  if (!form) failStep(RunError::InvalidCall);
  return *form;
}

// Whether the current window shows its graph in a chart rather than on its page.
bool copiesChart(FormWindow& form) {
  const QString name = FormName(&form);
  if (name == QLatin1String("GraphEditor")) {
    const QVariant flag = form.property("DummyTrig1");
    return flag.isValid() && flag.toInt() == 0;
  }
  if (name == QLatin1String("Graphing")) {
    const int32_t sub = SubTopic[GraphingSlot];
    return !(sub == 0 || sub == 1 || sub == 7 || sub == 8 || sub == 9);
  }
  return false;
}

// The caption of the current window, three line feeds, then a text window's text.
QString textCopy(const QString& body) {
  return currentWindow().caption() + ParagraphBreak + QChar('\n') + body;
}

// The page's image with its texts beside it.
void copyPage(const Picture& picture) {
  ClipboardSetImageAndText(picture.image(), PageTextInReadingOrder(picture));
}

}  // namespace

PictureBox& WindowPicture(FormWindow* window, const QString& name) {
  PictureBox* box = nullptr;
  if (auto* topic = dynamic_cast<TopicWindow*>(window)) {
    if (name == QLatin1String("Picture1"))
      box = topic->Picture1;
    else if (name == QLatin1String("Calcbox"))
      box = topic->Calcbox;
  } else if (window) {
    box = window->findChild<PictureBox*>(name);
  }
  if (!box) failStep(RunError::InvalidCall);
  return *box;
}

void CopyToClipboard() {
  ClipboardClear();
  switch (CopySource) {
    case 0: {
      FormWindow& form = currentWindow();
      PictureBox& page = WindowPicture(&form, QStringLiteral("Picture1"));
      OutputBox = &page.picture();
      if (copiesChart(form))
        WindowChart(&form).editCopy();
      else
        copyPage(page.picture());
      break;
    }
    case 1:
      copyPage(WindowPicture(&currentWindow(), QStringLiteral("Calcbox")).picture());
      break;
    case 2:
      ClipboardSetText(textCopy(Form<Theory>().Theorylabel->text()));
      break;
    case 3:
      Form<Plotform>().MSChart1->editCopy();
      break;
    case 4:
      ClipboardSetText(textCopy(Form<SubText>().SubTextLabel->text()));
      break;
    default:
      break;
  }
  CopySource = 0;
}

}  // namespace zv
