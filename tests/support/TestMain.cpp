// Test entry point: a QApplication exists for the whole run, so widgets and fonts work headless.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/AppSetup.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  zv::setUpApplication();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
