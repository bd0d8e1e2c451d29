/*
 * Runs a caller's paint function on a vector device and reports whether a picture came of it. PDF
 * pages are made here with QPdfWriter, while SVG goes to the chart and print module and gives
 * false when there is no module. Both refuse an empty size.
 */
#include "platform/PictureFiles.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "platform/ChartPrintModule.h"

namespace zv {

namespace {
constexpr int PixelsPerInch = 96;
}  // namespace

bool WritePdfFile(const QString& path, const QString& title, const QSize& size,
                  const std::function<void(QPainter&)>& paint) {
  if (size.isEmpty()) return false;
  QPdfWriter writer(path);
  writer.setTitle(title);
  writer.setCreator(QStringLiteral("Zalvetta"));
  // A painter unit is then one pixel: 960 pixels become 720 points, or 10 inches, again 960 units.
  writer.setResolution(PixelsPerInch);
  // The page is the drawing's own size, without margins: a pixel is 3/4 of a point.
  writer.setPageSize(
      QPageSize(QSizeF(size) * 72.0 / PixelsPerInch, QPageSize::Point, QString(), QPageSize::ExactMatch));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  QPainter painter;
  if (!painter.begin(&writer)) return false;
  paint(painter);
  // The size is looked at last, since end() completes the file.
  return painter.end() && QFileInfo(path).size() > 0;
}

bool WriteSvgFile(const QString& path, const QString& title, const QSize& size,
                  const std::function<void(QPainter&)>& paint) {
  const ChartPrintModule* module = chartPrintModule();
  return module && !size.isEmpty() && module->writeSvg(path, title, size, paint);
}

}  // namespace zv
