#include "platform/AppSetup.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QStringList>
#include <QTranslator>
#include <memory>

namespace zv {

namespace {

const char* const kOffscreen = "offscreen";

// Warnings the offscreen platform raises for what it cannot do by design; other platforms do these.
const QStringList& offscreenOnlyWarnings() {
  static const QStringList warnings = {
      QStringLiteral("This plugin does not support propagateSizeHints()"),
      QStringLiteral("This plugin does not support raise()"),
      QStringLiteral("This plugin does not support lower()"),
      QStringLiteral("This plugin does not support setParent!"),
      QStringLiteral("This plugin does not support setting window opacity"),
      QStringLiteral("This plugin does not support setting window masks"),
      QStringLiteral("This plugin does not support grabbing the keyboard"),
      QStringLiteral("This plugin does not support grabbing the mouse"),
  };
  return warnings;
}

QtMessageHandler g_previousHandler = nullptr;

void dropOffscreenWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && offscreenOnlyWarnings().contains(message)) return;
  g_previousHandler(type, context, message);
}

bool offscreenRequested() { return qgetenv("QT_QPA_PLATFORM").startsWith(kOffscreen); }

QString programFilePath(const char* installedFromBin, const QString& file) {
  const QDir bin(QCoreApplication::applicationDirPath());
  const QString installed =
      QDir::cleanPath(bin.filePath(QString::fromUtf8(installedFromBin) + QLatin1Char('/') + file));
  if (QFileInfo::exists(installed)) return installed;
  const QString beside = bin.filePath(file);
  return QFileInfo::exists(beside) ? beside : installed;
}

}  // namespace

void setApplicationIdentity() {
  QCoreApplication::setOrganizationName(QStringLiteral("Zalvetta"));
  QCoreApplication::setOrganizationDomain(QStringLiteral("zalvetta.org"));
  QCoreApplication::setApplicationName(QStringLiteral("Zalvetta"));
  QCoreApplication::setApplicationVersion(QStringLiteral(ZV_VERSION));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
}

QIcon programIcon() {
  QIcon icon;
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
    icon.addFile(QStringLiteral(":/program-icon/%1.png").arg(size), QSize(size, size));
  return icon;
}

QString moduleFilePath(const QString& file) { return programFilePath(ZV_MODULE_FROM_BIN, file); }

QString dataFilePath(const QString& file) { return programFilePath(ZV_DATA_FROM_BIN, file); }

void setUpApplication() {
  setApplicationIdentity();
  QGuiApplication::setWindowIcon(programIcon());
  if (runsHeadless()) QStandardPaths::setTestModeEnabled(true);
  // The pages are laid out for these two faces; the Debian fonts stand in with the same metrics.
  QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
  QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
}

QTranslator* installQtTranslations(const QLocale& locale) {
  auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
  if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return nullptr;
  if (!QCoreApplication::installTranslator(translator.get())) return nullptr;
  return translator.release();
}

void prepareRun() {
  if (!offscreenRequested()) return;
  static bool prepared = false;
  if (prepared) return;
  prepared = true;
  g_previousHandler = qInstallMessageHandler(dropOffscreenWarnings);
}

void prepareHeadlessRun() {
  qputenv("QT_QPA_PLATFORM", kOffscreen);
  prepareRun();
}

bool runsHeadless() {
  if (qApp) return QGuiApplication::platformName() == QLatin1String(kOffscreen);
  return offscreenRequested();
}

bool noDisplayToOpen(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const QByteArray option = QByteArray(argv[i]).replace("--", "-");
    if (option == "-platform" || option == "-display") return false;
  }
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return false;
  // A Wayland session's display has a default name.
  if (qgetenv("XDG_SESSION_TYPE") == "wayland") return false;
  return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}  // namespace zv
