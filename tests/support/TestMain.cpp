// Test entry point: a QApplication exists for the whole run, so widgets and fonts work headless.
// No test may block on a real dialog: unexpected message boxes fail the test that showed them,
// and so do unexpected input dialogs; file and print dialogs are cancelled.
#include <gtest/gtest.h>
#include <QApplication>
#include <QStandardPaths>

#include "platform/AppSetup.h"
#include "platform/Dialogs.h"

int main(int argc, char** argv) {
  // A run on a display of its own (scripts/check-on-display.sh) keeps the platform it was given.
  if (qEnvironmentVariableIsSet("ZV_TEST_ON_DISPLAY"))
    zv::prepareRun();
  else
    zv::prepareHeadlessRun();
  QApplication app(argc, argv);
  zv::setUpApplication();
  // A run on a display keeps away from the learner's own settings too (a remembered window
  // state would change what the tests see), as a headless run does.
  QStandardPaths::setTestModeEnabled(true);
  zv::setMessageBoxResponder([](const zv::MessageBoxCall& call) {
    ADD_FAILURE() << "unexpected message box \"" << call.title.toStdString()
                  << "\": " << call.text.toStdString();
    return static_cast<int>(zv::MbResultOk);
  });
  zv::setFileDialogResponder([](const zv::FileDialogCall&) { return QString(); });
  zv::setInputDialogResponder([](const zv::InputDialogCall& call) {
    ADD_FAILURE() << "unexpected input dialog \"" << call.title.toStdString()
                  << "\": " << call.prompt.toStdString();
    return QString();
  });
  zv::setPrintDialogResponder([](QPrinter&) { return false; });
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
