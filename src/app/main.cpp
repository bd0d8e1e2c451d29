// The program: a QApplication, the font set-up and the main window.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

#include "platform/AppSetup.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Zalvetta"));
  zv::setUpApplication();

  QMainWindow main;
  main.setWindowTitle(QStringLiteral("Zalvetta"));
  auto* area = new QMdiArea(&main);
  main.setCentralWidget(area);
  main.resize(1024, 768);
  main.show();
  return app.exec();
}
