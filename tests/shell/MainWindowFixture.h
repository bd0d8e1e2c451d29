#pragma once
// The real main window with the real topic windows: the shell's tests of what a learner meets
// once the program has started.
#include <QSize>
#include <QTemporaryDir>
#include <memory>

#include "platform/Dialogs.h"
#include "shell/MDIForm1.h"
#include "topics/TopicTestSupport.h"

namespace zvtest {

// The main window after its start-up, at mainSize() rather than maximised (unless openMaximised()),
// keeping its lock in a folder of its own; the topic world with the real input window around it.
class StartedMainWindowTest : public zv::test::TopicTest {
 protected:
  void SetUp() override {
    TopicTest::SetUp();
    main_ = std::make_unique<zv::MDIForm1>();
    main_->LockFolder = lockDir_.path();
    main_->OpenMaximised = openMaximised();
    main_->resize(mainSize());
    ASSERT_TRUE(main_->MDIForm_Load());
  }
  void TearDown() override {
    main_.reset();
    TopicTest::TearDown();
  }
  virtual QSize mainSize() const { return {1024, 768}; }
  virtual bool openMaximised() const { return false; }

  QTemporaryDir lockDir_;
  std::unique_ptr<zv::MDIForm1> main_;
};

// The main window with the real message and input boxes showing, no responder answering them, so
// that a test sees a box's parent and stacking as a learner would.
template <class Base = StartedMainWindowTest>
class RealBoxesTest : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    zv::setInputDialogResponder({});
    zv::setMessageBoxResponder({});
  }
  void TearDown() override {
    zv::setInputDialogResponder(previousInput_);
    zv::setMessageBoxResponder(previousMessage_);
    Base::TearDown();
  }

 private:
  zv::InputDialogResponder previousInput_ = zv::inputDialogResponder();
  zv::MessageBoxResponder previousMessage_ = zv::messageBoxResponder();
};

}  // namespace zvtest
