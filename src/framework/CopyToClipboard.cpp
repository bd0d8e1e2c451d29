#include "framework/CopyToClipboard.h"

#include "framework/PageAccessible.h"
#include "framework/PageReading.h"
#include "framework/Plotform.h"
#include "framework/PrintTopic.h"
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

FormWindow& currentWindow() {
  FormWindow* form = CurrentForm.get();
  if (!form) failStep(RunError::InvalidCall);
  return *form;
}

// The caption of the current window, three line feeds, then a text window's text.
QString textCopy(const QString& body) {
  return currentWindow().caption() + ParagraphBreak + QChar('\n') + body;
}

// The page's image with its texts beside it.
void copyPage(const Picture& picture) {
  ClipboardSetImageAndText(picture.image(), PageTextInReadingOrder(picture, CopyNotice()));
}

// The chart's image with what it shows beside it, as a reader is given it.
void copyChart(ChartControl& chart) {
  QStringList lines = WrittenPageLines(&chart);
  if (lines.isEmpty()) lines = ChartLines(chart);
  QString text;
  for (const QString& line : lines) text += line + QLatin1Char('\n');
  ClipboardSetImageAndText(chart.image(), text);
}

}  // namespace

// Short enough to stand whole between x 620 and the page's right edge (701) at size 7.
QString CopyNotice() { return QStringLiteral("\u00A9 Zalvetta"); }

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
      if (ShowsChart(&form))
        copyChart(WindowChart(&form));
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
      copyChart(*Form<Plotform>().MSChart1);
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
