// Test entry point of the binaries that link no widgets: a QGuiApplication exists for the whole
// run, so pictures, fonts and colours work headless.
#include <gtest/gtest.h>
#include <QGuiApplication>

#include "platform/AppSetup.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  zv::setUpApplication();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
