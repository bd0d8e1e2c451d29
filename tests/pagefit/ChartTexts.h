#pragma once
// What a chart control shows: the texts its view draws (titles and axis labels), read from the
// view's scene once the chart is drawn, and the rule that none is cut short.
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QStringList>

#include "platform/ChartControl.h"

namespace zv::test {

// The texts the chart shows, as drawn.
inline QStringList ShownChartTexts(ChartControl& chart) {
  chart.image();
  QStringList shown;
  auto* view = chart.findChild<QGraphicsView*>();
  if (view == nullptr || view->scene() == nullptr) return shown;
  for (QGraphicsItem* item : view->scene()->items())
    if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text != nullptr && text->isVisible())
      shown << text->toPlainText();
  return shown;
}

// The chart's texts cut short to fit their room (ending in an ellipsis), one finding each.
inline QStringList ChartFitFindings(ChartControl& chart) {
  QStringList findings;
  for (const QString& text : ShownChartTexts(chart))
    if (text.endsWith(QLatin1String("...")) || text.contains(QChar(0x2026)))
      findings << QLatin1Char('"') + text + QStringLiteral("\" on the chart is cut short");
  return findings;
}

}  // namespace zv::test
