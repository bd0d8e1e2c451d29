// The program: a QApplication, the font set-up and the main window, which runs start-up.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>

#include "platform/AppSetup.h"
#include "shell/MDIForm1.h"

int main(int argc, char** argv) {
  QElapsedTimer sinceStart;
  sinceStart.start();
  zv::prepareRun();  // quiet and self-contained when started offscreen
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Zalvetta"));
  zv::setUpApplication();

  zv::MDIForm1 main;
  main.resize(1024, 768);
  // Another copy is running: the learner has been told, nothing is shown.
  if (!main.MDIForm_Load()) return 0;

  // Development switch for the start-up benchmark: once the first frame with the contents tree
  // has been handled, print the time since the program started and end.
  if (qEnvironmentVariableIsSet("ZV_EXIT_WHEN_SHOWN")) {
    QTimer::singleShot(0, &main, [&] {
      std::fprintf(stderr, "shown after %.3f ms\n", static_cast<double>(sinceStart.nsecsElapsed()) / 1e6);
      main.close();
    });
  }
  return app.exec();
}
