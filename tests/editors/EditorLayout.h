#pragma once
// Whether an editor window can be read: every control it shows lies inside the window and inside
// what holds it (no edge cuts it off) and covers no other, every caption fits its control (font
// metrics), and no text of a page overprints another text or a bar (the page's draw log).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QToolBar>
#include <QWidget>
#include <vector>

#include "platform/ChartControl.h"
#include "platform/FormWindow.h"
#include "platform/Picture.h"

namespace zv::test {

namespace layout {

// A control the learner sees as one thing: its parts (a toolbar's buttons) are not looked into.
inline bool isControl(const QWidget* w) {
  return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w) ||
         qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
         qobject_cast<const QToolBar*>(w) || qobject_cast<const ChartControl*>(w);
}

inline QString describe(const QWidget* w) {
  QString text;
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) text = b->text();
  if (const auto* l = qobject_cast<const QLabel*>(w)) text = l->text().left(30);
  return w->objectName() + QStringLiteral(" [") + QString::fromLatin1(w->metaObject()->className()) +
         QStringLiteral("] \"") + text + QStringLiteral("\"");
}

inline QRect placeIn(const QWidget& window, const QWidget& w) {
  return QRect(w.mapTo(&window, QPoint(0, 0)), w.size());
}

// The part of `window` a control inside it can show: what each widget around the control leaves
// of it (a control reaching past its parent is cut off at the parent's edge).
inline QRect shownIn(const QWidget& window, const QWidget& w) {
  QRect shown = window.rect();
  for (const QWidget* around = w.parentWidget(); around && around != &window; around = around->parentWidget())
    shown &= placeIn(window, *around);
  return shown;
}

// The controls shown inside `parent`, and the frames and pictures shown empty.
inline void collect(const QWidget& window, const QWidget& parent, std::vector<const QWidget*>& found) {
  for (const QObject* child : parent.children()) {
    const auto* w = qobject_cast<const QWidget*>(child);
    if (w == nullptr || w->isWindow() || !w->isVisibleTo(&window)) continue;
    if (isControl(w)) {
      found.push_back(w);
      continue;
    }
    const std::size_t before = found.size();
    collect(window, *w, found);
    // A frame or picture shown empty is a control, unless it is the surface of the whole window.
    if (found.size() == before && !placeIn(window, *w).contains(window.rect())) found.push_back(w);
  }
}

// Whether the caption of a control fits it as its font draws it.
inline bool captionFits(const QWidget& w) {
  const QFontMetrics metrics = w.fontMetrics();
  if (const auto* label = qobject_cast<const QLabel*>(&w)) {
    if (label->text().isEmpty()) return true;
    const QRect inside = label->contentsRect();
    if (label->wordWrap()) return label->heightForWidth(label->width()) <= label->height();
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest <= inside.width() && metrics.height() * static_cast<int>(lines.size()) <= inside.height();
  }
  if (const auto* box = qobject_cast<const QCheckBox*>(&w)) return box->sizeHint().width() <= box->width();
  if (const auto* button = qobject_cast<const QPushButton*>(&w))
    return metrics.horizontalAdvance(button->text()) + 4 <= button->width();
  if (const auto* group = qobject_cast<const QGroupBox*>(&w))
    return metrics.horizontalAdvance(group->title()) + 8 <= group->width();
  return true;
}

}  // namespace layout

// Every control shown lies inside the window and inside what holds it, none overlaps another, and
// every caption fits.
inline ::testing::AssertionResult ControlsReadable(const QWidget& window) {
  std::vector<const QWidget*> controls;
  layout::collect(window, window, controls);
  QStringList faults;
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const QRect at = layout::placeIn(window, *controls[i]);
    if (!window.rect().contains(at))
      faults << layout::describe(controls[i]) + QStringLiteral(" lies outside the window");
    else if (!layout::shownIn(window, *controls[i]).contains(at))
      faults << layout::describe(controls[i]) + QStringLiteral(" reaches past the edge of what holds it");
    if (!layout::captionFits(*controls[i]))
      faults << layout::describe(controls[i]) + QStringLiteral(" does not fit its caption");
    for (std::size_t j = i + 1; j < controls.size(); ++j)
      if (at.intersects(layout::placeIn(window, *controls[j])))
        faults << layout::describe(controls[i]) + QStringLiteral(" overlaps ") +
                      layout::describe(controls[j]);
  }
  // A group box's title, which no control shows.
  for (const QGroupBox* group : window.findChildren<QGroupBox*>())
    if (group->isVisibleTo(&window) && !layout::captionFits(*group))
      faults << layout::describe(group) + QStringLiteral(" does not fit its title ") + group->title();
  if (faults.isEmpty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << faults.join(QLatin1Char('\n')).toStdString();
}

// No text drawn on the page overprints or runs into another text, nor overprints a filled bar.
inline ::testing::AssertionResult PageTextsApart(const Picture& page) {
  std::vector<const DrawCall*> texts, bars;
  for (const DrawCall& c : page.log()) {
    if (c.kind == DrawKind::Text && !c.text.trimmed().isEmpty()) texts.push_back(&c);
    if (c.kind == DrawKind::FilledBox) bars.push_back(&c);
  }
  const auto rect = [](const DrawCall& c) {
    return QRectF(QPointF(c.x, c.y), QPointF(c.x2, c.y2)).normalized();
  };
  // Texts side by side keep a gap of at least 2 units, or they read as one ("1415").
  const auto spaced = [&](const DrawCall& c) { return rect(c).adjusted(-1, 0, 1, 0); };
  QStringList faults;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const QRectF at = rect(*texts[i]);
    for (std::size_t j = i + 1; j < texts.size(); ++j)
      if (spaced(*texts[i]).intersects(spaced(*texts[j])))
        faults << QStringLiteral("\"%1\" overprints \"%2\"").arg(texts[i]->text, texts[j]->text);
    for (const DrawCall* bar : bars)
      if (at.intersects(rect(*bar))) faults << QStringLiteral("\"%1\" overprints a bar").arg(texts[i]->text);
  }
  if (faults.isEmpty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << faults.join(QLatin1Char('\n')).toStdString();
}

// A window laid out once keeps its inside size of `width` by `height` twips when code sets
// another size, with no Form_Resize of its own.
inline ::testing::AssertionResult SizeKept(FormWindow& window, int width, int height) {
  window.setSizeTwips(width / 2, height / 2);
  const QSize expected(twipsToPixels(width), twipsToPixels(height));
  if (window.size() == expected) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << window.width() << "x" << window.height() << " pixels, not "
                                       << expected.width() << "x" << expected.height();
}

}  // namespace zv::test
