#pragma once
// What a chart control shows: the texts its view draws (titles and axis labels), read from the
// view's scene once the chart is drawn, and the rule that no label of its x axis is cut short.
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QStringList>

#include <algorithm>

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

// The labels under the chart's x axis (its rows' labels) that it shows cut short to fit their
// room, ending in an ellipsis: one finding each.
inline QStringList ChartFitFindings(ChartControl& chart) {
  QStringList labels;
  for (int row = 1; row <= chart.rowCount(); ++row) labels << chart.rowLabel(row).trimmed();
  QStringList findings;
  for (const QString& text : ShownChartTexts(chart)) {
    QString stem = text;
    if (stem.endsWith(QLatin1String("...")))
      stem.chop(3);
    else if (stem.endsWith(QChar(0x2026)))
      stem.chop(1);
    else
      continue;
    stem = stem.trimmed();
    if (std::any_of(labels.begin(), labels.end(), [&](const QString& l) { return l.startsWith(stem); }))
      findings << QLatin1Char('"') + text + QStringLiteral("\" under the chart's x axis is cut short");
  }
  return findings;
}

}  // namespace zv::test
