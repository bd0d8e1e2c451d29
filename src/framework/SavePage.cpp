#include "framework/SavePage.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <functional>

#include "framework/CopyToClipboard.h"
#include "framework/PictureBox.h"
#include "framework/PrintTopic.h"
#include "framework/SetupChart.h"
#include "framework/SharedState.h"
#include "platform/ChartControl.h"
#include "platform/Dialogs.h"
#include "platform/PictureFiles.h"
#include "platform/Remembered.h"
#include "platform/StepFailure.h"

namespace zv {

namespace {

constexpr int PageDotsPerMeter = 3780;  // a page pixel: 96 to the inch

// What a page gives to be saved: its size in pixels, how it draws on a device, and its picture.
struct PageToSave {
  QSize size;
  std::function<void(QPainter&)> paint;
  QImage image;
};

PageToSave pageOf(FormWindow& form) {
  PageToSave page;
  if (ShowsChart(&form)) {
    ChartControl& control = WindowChart(&form);
    const ChartPicture chart = control.picture();
    if (chart.isNull() || chart.size().isEmpty()) return page;
    page.size = chart.size();
    page.paint = [chart](QPainter& painter) {
      chart.paint(painter, QRectF(QPointF(0, 0), QSizeF(chart.size())));
    };
    // The chart as shown, as the copy command takes it.
    page.image = control.image();
    return page;
  }
  const Picture& picture = WindowPicture(&form, QStringLiteral("Picture1")).picture();
  const PictureDrawing drawing = picture.drawing();
  page.size = drawing.pixelSize;
  page.paint = [drawing](QPainter& painter) {
    PaintDrawing(painter, drawing, QRectF(QPointF(0, 0), QSizeF(drawing.pixelSize)));
  };
  page.image = picture.image();
  const int dotsPerMeter = static_cast<int>(PageDotsPerMeter * picture.renderScale());
  page.image.setDotsPerMeterX(dotsPerMeter);
  page.image.setDotsPerMeterY(dotsPerMeter);
  return page;
}

// The caption as a file name: a colon (which other desktops refuse) between two parts becomes
// " - ", other characters a folder name or another desktop refuses become "-", runs of spaces one,
// and a closing full stop is dropped: "FRACTIONS:   Proper and Improper Fractions." gives
// "FRACTIONS - Proper and Improper Fractions".
QString fileNameOf(const QString& caption) {
  static const QRegularExpression colon(QStringLiteral("\\s*:\\s*"));
  QString name = caption.simplified().replace(colon, QStringLiteral(" - "));
  for (QChar& c : name)
    if (QStringLiteral("/\\*?\"<>|").contains(c) || c.category() == QChar::Other_Control)
      c = QLatin1Char('-');
  // A caption's closing full stop would stand before the suffix's.
  while (name.endsWith(QLatin1Char('.'))) name.chop(1);
  name = name.trimmed();
  return name.isEmpty() ? QStringLiteral("Page") : name;
}

}  // namespace

PageFileKind PageFileKindOf(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QLatin1String("pdf")) return PageFileKind::Pdf;
  if (suffix == QLatin1String("svg")) return PageFileKind::Svg;
  if (suffix == QLatin1String("png")) return PageFileKind::Png;
  return PageFileKind::Unknown;
}

bool SavePage(FormWindow& form, const QString& path) {
  const PageFileKind kind = PageFileKindOf(path);
  if (kind == PageFileKind::Unknown) return false;
  PageToSave page;
  // A window without a page (a failing step) has nothing to save.
  if (!Procedure([&] { page = pageOf(form); }) || page.size.isEmpty()) return false;
  const QString title = form.caption();
  switch (kind) {
    case PageFileKind::Pdf:
      return WritePdfFile(path, title, page.size, page.paint);
    case PageFileKind::Svg:
      return WriteSvgFile(path, title, page.size, page.paint);
    case PageFileKind::Png:
      return page.image.save(path, "PNG");
    case PageFileKind::Unknown:
      break;
  }
  return false;
}

void SavePageAs(QWidget* parent) {
  FormWindow* form = CurrentForm.get();
  if (!form) return;
  QString path =
      GetSaveFileName(parent, QStringLiteral("Save Page As"),
                      QStringLiteral("PDF Document|*.pdf|SVG Picture|*.svg|PNG Picture|*.png"),
                      QStringLiteral("pdf"), RememberedFolder(LastFolder::SavedPages).value_or(QString()),
                      fileNameOf(form->caption()) + QStringLiteral(".pdf"));
  if (path.isEmpty()) return;
  if (PageFileKindOf(path) == PageFileKind::Unknown) path += QStringLiteral(".pdf");
  // The folder is remembered only once the page is in it.
  if (SavePage(*form, path)) {
    RememberFolderOf(LastFolder::SavedPages, path);
    return;
  }
  MsgBox(
      parent,
      QStringLiteral("The page could not be saved as ") + QDir::toNativeSeparators(path) + QLatin1Char('.'),
      MbOkOnly + MbExclamation);
}

}  // namespace zv
