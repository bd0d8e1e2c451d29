#include "framework/TopicLayout.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "framework/PictureBox.h"
#include "framework/SharedState.h"
#include "framework/ToolbarCommands.h"
#include "framework/ToolbarState.h"
#include "framework/TopicWindow.h"
#include "platform/StepFailure.h"

namespace zv {

namespace {
std::function<FormWindow*()> sponsorProvider;

template <typename T>
T& required(T* control) {
  if (!control) failStep(RunError::InvalidCall);
  return *control;
}
}  // namespace

TopicWindow& CurrentTopic() {
  auto* topic = dynamic_cast<TopicWindow*>(CurrentForm.get());
  if (!topic) failStep(RunError::InvalidCall);
  return *topic;
}

namespace {

// The largest magnification at which a page of `page` pixels fits `room` (at least a small one).
double fillingMagnification(QSize page, QSize room) {
  if (page.width() < 1 || page.height() < 1) return 1;
  const double across = static_cast<double>(room.width()) / page.width();
  const double down = static_cast<double>(room.height()) / page.height();
  return std::max(0.05, std::min(across, down));
}

// The caption panel in the band right of a page shown smaller than the window allows, from the
// page's top to its foot, as far from the window's right edge as the page is from its left; where
// the band is narrower than the panel's designed width it stays beside the input panel.
void placeCaptionBesidePage(TopicWindow& form) {
  const QRect page = required(form.Picture1).geometry();
  const int left = page.right() + 1 + 10;
  const int width = form.width() - page.left() - left;
  if (width < twipsToPixels(CaptionPanelWidthTwips)) return;
  required(form.SSPanel1).setGeometry(left, page.top(), width, page.height());
}

}  // namespace

void LayoutTopicForm(TopicWindow& topic) {
  SetCommandAvailable(CommandId::ScaleDown, true);
  Step([] { RefreshScaleUp(); });

  TopicWindow* form = &topic;
  // The page is laid out for the size the window was given, and shown magnified to fill the size
  // the learner made it (maximised, or its frame dragged): redrawn whole, never stretched.
  const QSize laidOut = form->laidOutSize();
  const int clientWidth = form->width();
  const int clientHeight = form->height();
  PictureBox* page = form->Picture1;

  if (form->Panel3D1 && !form->Panel3D1->isHidden()) {
    Step([&] {
      required(page).setSizePx(laidOut.width() - 15, laidOut.height() - 100);
      page->setMagnification(
          fillingMagnification(page->picture().pixelSize(), QSize(clientWidth - 15, clientHeight - 100)));
    });
    Step([&] { required(page).setScale(701, 405 + 4 * static_cast<double>(Zoom)); });
    Step([&] { form->Panel3D1->move(form->Panel3D1->x(), required(page).height() + 20); });
    QWidget* caption = form->SSPanel1;
    Step([&] { required(caption).move(caption->x(), form->Panel3D1->y()); });
    Step([&] { required(caption).move(form->Panel3D1->x() + form->Panel3D1->width() + 10, caption->y()); });
    Step([&] {
      const int width = clientWidth - 23 - form->Panel3D1->width();
      if (width <= 0) failStep(RunError::InvalidCall);  // keeps its previous width
      required(caption).resize(width, form->Panel3D1->height());
    });
    // Shown smaller than laid out (fitted to the area), the page leaves a band at its right.
    if (laidOut.width() > clientWidth || laidOut.height() > clientHeight)
      Step([&] { placeCaptionBesidePage(*form); });
  } else {
    // The page takes the panel's band too. Its size is set once: laying the window out again (as
    // activating it does) must neither crop the drawing's foot nor copy the drawing twice.
    Step([&] { required(page).setSizePx(laidOut.width() - 15, std::max(1, laidOut.height() - 100) + 80); });
    Step([&] { required(page).setScale(701, 420); });
    Step([&] {
      required(page).setMagnification(
          fillingMagnification(page->picture().pixelSize(), QSize(clientWidth - 15, clientHeight - 20)));
    });
  }
}

void SizeCalcbox() {
  PictureBox& calc = required(CurrentTopic().Calcbox);
  // Doubling always starts from the height the page last set (its base height), so a page
  // that sets none cannot make the picture grow at every zoomed redraw.
  const int base = calc.baseHeight();
  if (Zoom < 1) {
    calc.setSizePx(449, base);
    calc.setScaleHeight(base);
  } else {
    calc.setSizePx(641, 2 * base);
    calc.setScale(417, base);
  }
}

void ShowInputs(TopicWindow& form, int16_t count) {
  for (int i = 0; i < count; ++i) {
    Step([&] { form.SelectButton(i).hide(); });
    Step([&] { form.InputLabel(i).hide(); });
  }
  for (int i = 0; i <= LastInputIndex; ++i) {
    Step([&] { form.SelectButton(i).show(); });
    Step([&] { form.InputLabel(i).show(); });
  }
  LastInputIndex = 0;
}

void ShowTriggers(TopicWindow& form, bool show0, bool show1, bool show2) {
  const bool shows[3] = {show0, show1, show2};
  for (int i = 0; i < 3; ++i) {
    Step([&] { form.Trigger(i).setEnabled(shows[i]); });
    Step([&] { form.Trigger(i).setVisible(shows[i]); });
  }
}

void SetSponsorWindowProvider(std::function<FormWindow*()> provider) {
  sponsorProvider = std::move(provider);
}

void FitSponsorWindow() {
  if (!sponsorProvider) return;
  FormWindow* sponsor = sponsorProvider();
  if (!sponsor) return;
  // A maximised window would ignore the placement: restore it first.
  if (sponsor->frame()->isMaximized()) sponsor->frame()->showNormal();
  const QSize main = MainWindowSizeTwips();
  QSize size(main.width() - 100, main.height() - 1200);
  const QMdiSubWindow* sub = sponsor->subWindow();
  if (const QMdiArea* area = sub ? sub->mdiArea() : nullptr) {
    // Past the corner of an area that scrolls, it would make the area scroll: it lies at the
    // corner, within the area.
    const QSize view = area->viewport()->size();
    size = size.boundedTo(QSize(pixelsToTwips(view.width()), pixelsToTwips(view.height())));
    sponsor->moveTwips(0, 0);
  } else {
    sponsor->moveTwips(-60, -60);
  }
  sponsor->setSizeTwips(size.width(), size.height());
  sponsor->sendToBack();
}

QSize MainWindowSizeTwips() {
  QSize pixels;
  if (QMdiArea* area = WindowRegistry::instance().mdiArea()) {
    pixels = area->window()->size();
  } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
    pixels = screen->availableGeometry().size();
  }
  return QSize(pixelsToTwips(pixels.width()), pixelsToTwips(pixels.height()));
}

void CentreInMainWindow(FormWindow& window) {
  const QSize main = MainWindowSizeTwips();
  window.moveTwips((main.width() - window.widthTwips()) / 2, (main.height() - window.heightTwips()) / 2);
}

}  // namespace zv
