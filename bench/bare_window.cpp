// The start-up benchmark's anchor: a bare main window holding an empty child-window area,
// 1024 x 768, linking only Qt Widgets. It ends by the same rule as the program under
// ZV_EXIT_WHEN_SHOWN: once the area has been painted and the event loop then goes idle.
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMdiArea>

#include "platform/FirstFrameReport.h"

int main(int argc, char** argv) {
  QElapsedTimer sinceStart;
  sinceStart.start();
  QApplication app(argc, argv);
  QMainWindow main;
  main.setWindowTitle(QStringLiteral("Bare"));
  auto* area = new QMdiArea(&main);
  main.setCentralWidget(area);
  main.resize(1024, 768);
  zv::FirstFrameReport firstFrame(sinceStart, main,
                                  [area](QObject* watched) { return watched == area->viewport(); });
  app.installEventFilter(&firstFrame);
  main.show();
  return app.exec();
}
