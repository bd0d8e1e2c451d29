#include "platform/ChartPrintModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QString>
#include <QtGlobal>

#include "platform/AppSetup.h"

namespace zv {

namespace {

using ModuleEntry = const ChartPrintModule* (*)();

// In its installed folder or beside the program; for the tests, tools and benchmarks of a build
// tree, where the build made it, found from a folder above theirs (no build path is compiled in,
// so that the package's files are the same whatever folder it was built in).
QString modulePath() {
  const QString found = moduleFilePath(QStringLiteral(ZV_CHARTPRINT_FILE));
  if (QFileInfo::exists(found)) return found;
  QDir above(QCoreApplication::applicationDirPath());
  for (int up = 0; up < 3 && above.cdUp(); ++up) {
    const QString built = above.filePath(QStringLiteral(ZV_CHARTPRINT_IN_BUILD));
    if (QFileInfo::exists(built)) return built;
  }
  return found;
}

const ChartPrintModule* loadModule() {
  static QLibrary library;
  library.setFileName(modulePath());
  const auto entry = reinterpret_cast<ModuleEntry>(library.resolve("zvChartPrintModule"));
  if (!entry) {
    qWarning("Charts and printing are unavailable: %s", qPrintable(library.errorString()));
    return nullptr;
  }
  return entry();
}

}  // namespace

const ChartPrintModule* chartPrintModule() {
  static const ChartPrintModule* const module = loadModule();
  return module;
}

}  // namespace zv
