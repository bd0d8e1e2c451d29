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
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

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

// Whether an option (-platform, -display) or QT_QPA_PLATFORM chose the window system.
bool windowSystemChosen(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const QByteArray option = QByteArray(argv[i]).replace("--", "-");
    if (option == "-platform" || option == "-display") return true;
  }
  return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

bool waylandSession() { return qgetenv("XDG_SESSION_TYPE") == "wayland"; }

// Qt's Wayland platform (a package of its own, qt6-wayland) in Qt's plugin folder or one of
// QT_PLUGIN_PATH's.
bool waylandPluginInstalled() {
  QStringList folders{QLibraryInfo::path(QLibraryInfo::PluginsPath)};
  folders += qEnvironmentVariable("QT_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
  for (const QString& folder : folders)
    if (!QDir(folder + QStringLiteral("/platforms"))
             .entryList({QStringLiteral("libqwayland-*.so")})
             .isEmpty())
      return true;
  return false;
}

// What Qt says while the display is being opened, kept until it is open.
struct HeldMessage {
  QtMsgType type;
  QByteArray file, function, category;
  int line;
  QString message;
};
std::vector<HeldMessage> g_heldMessages;
QtMessageHandler g_beforeOpening = nullptr;

// The one line said where no display could be opened: which display was tried, and why a Wayland
// one could not be.
QByteArray noDisplayLine() {
  QStringList tried;
  for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"})
    if (!qEnvironmentVariableIsEmpty(variable))
      tried << QStringLiteral("%1=%2").arg(QLatin1String(variable), qEnvironmentVariable(variable));
  QString line = QStringLiteral("zalvetta: no display could be opened");
  if (!tried.isEmpty()) line += QStringLiteral(": cannot connect to ") + tried.join(QStringLiteral(" or "));
  if ((waylandSession() || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) && !waylandPluginInstalled())
    line += QStringLiteral(" (Qt's Wayland platform is not installed: package qt6-wayland)");
  return line.toLocal8Bit() + '\n';
}

void holdWhileOpening(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // Qt ends the program this way where no platform could open its display.
  if (type == QtFatalMsg && message.contains(QLatin1String("platform plugin"))) {
    std::fputs(noDisplayLine().constData(), stderr);
    std::fflush(stderr);
    std::_Exit(1);  // nothing was made yet that needs closing
  }
  if (type == QtFatalMsg) {
    if (g_beforeOpening) g_beforeOpening(type, context, message);
    return;  // Qt aborts
  }
  g_heldMessages.push_back({type, QByteArray(context.file), QByteArray(context.function),
                            QByteArray(context.category), context.line, message});
}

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
  if (windowSystemChosen(argc, argv)) return false;
  // A Wayland session's display has a default name.
  if (waylandSession()) return false;
  return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void chooseWindowSystem(int argc, char** argv) {
  if (windowSystemChosen(argc, argv)) return;
  const bool xDisplay = !qEnvironmentVariableIsEmpty("DISPLAY");
  if (!waylandSession() && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return;
  // Without the plugin Qt would say it is missing at every start: X (through the desktop's X
  // server) is then used quietly.
  if (waylandPluginInstalled())
    qputenv("QT_QPA_PLATFORM", xDisplay ? "wayland;xcb" : "wayland");
  else if (xDisplay)
    qputenv("QT_QPA_PLATFORM", "xcb");
}

DisplayOpening::DisplayOpening() {
  g_heldMessages.clear();
  g_beforeOpening = qInstallMessageHandler(holdWhileOpening);
}

DisplayOpening::~DisplayOpening() {
  qInstallMessageHandler(g_beforeOpening);
  for (const HeldMessage& held : g_heldMessages) {
    const QMessageLogContext context(held.file.constData(), held.line, held.function.constData(),
                                     held.category.constData());
    qt_message_output(held.type, context, held.message);
  }
  g_heldMessages.clear();
}

}  // namespace zv
