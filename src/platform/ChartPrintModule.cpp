#include "platform/ChartPrintModule.h"

#include <QFileInfo>
#include <QLibrary>
#include <QtGlobal>

#include "platform/AppSetup.h"

namespace zv {

namespace {

using ModuleEntry = const ChartPrintModule* (*)();

// In its installed folder or beside the program; where the build made it for tests and tools.
QString modulePath() {
  const QString found = moduleFilePath(QStringLiteral(ZV_CHARTPRINT_FILE));
  return QFileInfo::exists(found) ? found : QStringLiteral(ZV_CHARTPRINT_PATH);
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
