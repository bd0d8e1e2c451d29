// The page probe program: runs the real windows headless and prints what a page shows
// (see PageProbe.h for the options and the output).
#include <QApplication>
#include <QTextStream>
#include <cstdio>

#include "pageprobe/PageProbe.h"
#include "platform/AppSetup.h"

int main(int argc, char** argv) {
  zv::prepareHeadlessRun();
  QApplication app(argc, argv);
  zv::setUpApplication();
  QTextStream out(stdout);
  QTextStream err(stderr);
  return zv::RunPageProbe(QApplication::arguments().mid(1), out, err);
}
