// The program: a QApplication, the font set-up and the main window, which runs start-up.
#include <QApplication>
#include <QElapsedTimer>
#include <QTreeWidget>
#include <cstdio>
#include <memory>
#include <optional>

#include "platform/AppSetup.h"
#include "platform/CommandLine.h"
#include "platform/FirstFrameReport.h"
#include "platform/SingleInstance.h"
#include "platform/StyleIcon.h"
#include "shell/MDIForm1.h"

int main(int argc, char** argv) {
  // --help, --version and a mistyped option are answered before anything needs a display.
  if (const std::optional<int> answered = zv::answerCommandLine(argc, argv)) return *answered;
  if (zv::noDisplayToOpen(argc, argv)) {
    std::fputs("zalvetta: no display could be opened: neither DISPLAY nor WAYLAND_DISPLAY is set\n", stderr);
    return 1;
  }
  QElapsedTimer sinceStart;
  sinceStart.start();
  zv::prepareRun();  // quiet and self-contained when started offscreen
  // Without a runtime folder, Qt and the one-copy lock share the user's private fallback folder,
  // so Qt has one to use and says nothing about it.
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
    if (const QString folder = zv::lockFolder(); !folder.isEmpty())
      qputenv("XDG_RUNTIME_DIR", folder.toLocal8Bit());
  zv::chooseWindowSystem(argc, argv);
  auto opening = std::make_unique<zv::DisplayOpening>();  // one line and exit 1 where it cannot open
  QApplication app(argc, argv);
  opening.reset();
  zv::setUpApplication();
  zv::installQtTranslations();  // Qt's dialogs and buttons in the learner's language
  zv::useIconsWhenDrawn();      // the style's icons made when first drawn, not while windows are built

  zv::MDIForm1 main;
  main.resize(1024, 768);
  // Development switch for the start-up benchmark: report and end once the first frame with the
  // contents tree painted is complete.
  zv::FirstFrameReport firstFrame(sinceStart, main, [](QObject* watched) {
    return qobject_cast<QTreeWidget*>(watched->parent()) != nullptr;  // the tree's viewport
  });
  if (qEnvironmentVariableIsSet("ZV_EXIT_WHEN_SHOWN")) app.installEventFilter(&firstFrame);
  // Another copy is running: the learner has been told, nothing is shown.
  if (!main.MDIForm_Load()) return 0;
  return app.exec();
}
