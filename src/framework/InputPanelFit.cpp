#include "framework/InputPanelFit.h"

#include <QFrame>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "framework/TopicLayout.h"
#include "framework/TopicWindow.h"
#include "platform/StepFailure.h"
#include "platform/TextRoom.h"
#include "platform/WindowFonts.h"

namespace zv {

namespace {

const char* const LaidOutPlace = "zvLaidOutPlace";
const char* const FittedToFont = "zvFittedToFont";

// The place `control` was laid out at: the one it had when its panel was first fitted.
QRect laidOutPlace(QWidget& control) {
  const QVariant place = control.property(LaidOutPlace);
  if (place.isValid()) return place.toRect();
  control.setProperty(LaidOutPlace, control.geometry());
  return control.geometry();
}

// The width and height `control` needs for its text in its font, what lies around the text (a
// frame, a button's margins) kept as it is; 0 for a length its text does not set (no text, a
// wrapping label's width).
QSize neededSize(const QWidget& control) {
  const TextRoom text = TextRoomOf(control);
  if (text.text.isEmpty()) return {0, 0};
  const QSize around = control.size() - text.room;
  return {text.needed.width() > 0 ? text.needed.width() + around.width() : 0,
          text.needed.height() > 0 ? text.needed.height() + around.height() : 0};
}

struct Placed {
  QWidget* control;
  QRect laid;
  QSize needed;
};

// The shown controls laid out at one left edge (a value button over its label).
struct Column {
  int left = 0;   // as laid out
  int right = 0;  // as laid out, past its last pixel
  int width = 0;  // as it needs
  std::vector<const Placed*> controls;
};

bool restoreLaidOut(QFrame& panel, const std::vector<Placed>& placed, QSize laidPanel) {
  if (!panel.property(FittedToFont).toBool()) return false;
  panel.setProperty(FittedToFont, false);
  for (const Placed& p : placed) p.control->setGeometry(p.laid);
  const bool resized = panel.size() != laidPanel;
  panel.resize(laidPanel);
  return resized;
}

// The columns in bands: each band as many columns as stand side by side in it, the design's gap
// between neighbours, no band's last column past `right`.
using Bands = std::vector<std::vector<const Column*>>;
Bands formBands(const std::map<int, Column>& byLeft, int margin, int right) {
  Bands bands(1);
  int end = margin;
  const Column* before = nullptr;
  for (const auto& [left, column] : byLeft) {
    // A column laid out far right of the one before (an extra button at the panel's right) may
    // stand a margin from it.
    int gap = before ? std::clamp(column.left - before->right, -1, margin) : 0;
    if (before && end + gap + column.width > right) {
      bands.emplace_back();
      gap = 0;
      end = margin;
    }
    end = (bands.back().empty() ? margin : end + gap) + column.width;
    bands.back().push_back(&column);
    before = &column;
  }
  return bands;
}

// Places each band's controls, a band `pitch` below the one before, and gives the right edge of
// what they cover.
int placeBands(const Bands& bands, int margin, int right, int pitch, double growth) {
  const auto taller = [growth](int length) { return static_cast<int>(std::ceil(length * growth - 1e-9)); };
  const auto lower = [growth](int length) { return static_cast<int>(std::lround(length * growth)); };
  int contentRight = 0;
  for (std::size_t b = 0; b < bands.size(); ++b) {
    const std::vector<const Column*>& band = bands[b];
    if (band.empty()) continue;
    // The first band keeps each column at its place, pushed right by the one before as it grew,
    // then drawn back left from the room's edge; a further band lies packed from the margin.
    std::vector<int> x(band.size());
    std::vector<int> gaps(band.size(), 0);
    for (std::size_t k = 0; k < band.size(); ++k) {
      if (k > 0) gaps[k] = std::clamp(band[k]->left - band[k - 1]->right, -1, margin);
      const int packed = k == 0 ? margin : x[k - 1] + band[k - 1]->width + gaps[k];
      x[k] = b == 0 ? std::max(band[k]->left, packed) : packed;
    }
    if (x.back() + band.back()->width > right) {
      x.back() = right - band.back()->width;
      for (std::size_t k = band.size() - 1; k-- > 0;)
        x[k] = std::min(x[k], x[k + 1] - gaps[k + 1] - band[k]->width);
      if (x.front() < margin) {
        const int shift = margin - x.front();
        for (int& left : x) left += shift;
      }
    }
    const int down = static_cast<int>(b) * pitch;
    for (std::size_t k = 0; k < band.size(); ++k) {
      for (const Placed* p : band[k]->controls)
        p->control->setGeometry(x[k], lower(p->laid.top()) + down, band[k]->width, taller(p->laid.height()));
      contentRight = std::max(contentRight, x[k] + band[k]->width);
    }
  }
  return contentRight;
}

}  // namespace

bool FitInputPanel(QFrame& panel, int roomWidth) {
  const QSize laidPanel = laidOutPlace(panel).size();
  std::vector<Placed> placed;
  for (QObject* child : panel.children())
    if (auto* control = qobject_cast<QWidget*>(child); control && !control->isWindow())
      placed.push_back({control, laidOutPlace(*control), neededSize(*control)});

  // The rows grow with the font, whichever texts are shown: the panel's height, and with it the
  // page's room, change with the font alone.
  double growth = 1;
  for (const Placed& p : placed)
    if (p.needed.height() > 0 && p.laid.height() > 0)
      growth = std::max(growth, static_cast<double>(p.needed.height()) / p.laid.height());
  bool fits = growth <= 1;
  for (const Placed& p : placed)
    if (p.control->isVisibleTo(&panel) && p.needed.width() > p.laid.width()) fits = false;
  // At the usual font the layout stands as designed, whatever is typed into it.
  if (fits || !DesktopFontLarger()) return restoreLaidOut(panel, placed, laidPanel);
  panel.setProperty(FittedToFont, true);

  const auto taller = [growth](int length) { return static_cast<int>(std::ceil(length * growth - 1e-9)); };
  const auto lower = [growth](int length) { return static_cast<int>(std::lround(length * growth)); };
  // The panel's margin: the narrower of the design's at its left and right edges.
  int margin = laidPanel.width(), top = laidPanel.height();
  std::map<int, Column> byLeft;
  for (const Placed& p : placed) {
    margin = std::min({margin, p.laid.left(), laidPanel.width() - p.laid.left() - p.laid.width()});
    top = std::min(top, p.laid.top());
    if (!p.control->isVisibleTo(&panel)) {
      // Shown later without a fit (a page shows it as it draws): at least as tall as its font.
      p.control->setGeometry(p.laid.left(), lower(p.laid.top()), p.laid.width(), taller(p.laid.height()));
      continue;
    }
    Column& column = byLeft[p.laid.left()];
    column.left = p.laid.left();
    column.right = std::max(column.right, p.laid.left() + p.laid.width());
    column.width = std::max({column.width, p.laid.width(), p.needed.width()});
    column.controls.push_back(&p);
  }
  const int right = roomWidth - margin;  // where a band's last column ends at the most
  const int pitch = taller(laidPanel.height() - top);

  const Bands bands = formBands(byLeft, margin, right);
  const int contentRight = placeBands(bands, margin, right, pitch, growth);

  const int width = std::min(std::max(laidPanel.width(), contentRight + margin),
                             std::max(roomWidth, contentRight + margin));
  const QSize size(width, taller(laidPanel.height()) + static_cast<int>(bands.size() - 1) * pitch);
  const bool resized = panel.size() != size;
  panel.resize(size);
  return resized;
}

int InputPanelGrowth(const QFrame& panel) {
  const QVariant place = panel.property(LaidOutPlace);
  return place.isValid() ? std::max(0, panel.height() - place.toRect().height()) : 0;
}

void FitTopicToFont(TopicWindow& form) {
  if (!form.Panel3D1 || form.Panel3D1->isHidden()) return;
  if (FitInputPanel(*form.Panel3D1, form.width() - 2 * form.Panel3D1->x()))
    Step([&] { LayoutTopicForm(form); });
  // The caption panel repeats the window's title: at a larger font it shows where it shows whole,
  // in the window.
  if (QLabel* caption = form.SSPanel1)
    caption->setVisible(!DesktopFontLarger() ||
                        (TextRoomOf(*caption).fits() && form.rect().contains(caption->geometry())));
}

}  // namespace zv
