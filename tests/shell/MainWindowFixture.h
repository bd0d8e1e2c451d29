#pragma once
// The real main window with the real topic windows: the shell's tests of what a learner meets
// once the program has started.
#include <QSize>
#include <QTemporaryDir>
#include <memory>

#include "shell/MDIForm1.h"
#include "topics/TopicTestSupport.h"

namespace zvtest {

// The main window after its start-up, at mainSize() rather than maximised, keeping its lock in a
// folder of its own; the topic world with the real input window around it.
class StartedMainWindowTest : public zv::test::TopicTest {
 protected:
  void SetUp() override {
    TopicTest::SetUp();
    main_ = std::make_unique<zv::MDIForm1>();
    main_->LockFolder = lockDir_.path();
    main_->OpenMaximised = false;
    main_->resize(mainSize());
    ASSERT_TRUE(main_->MDIForm_Load());
  }
  void TearDown() override {
    main_.reset();
    TopicTest::TearDown();
  }
  virtual QSize mainSize() const { return {1024, 768}; }

  QTemporaryDir lockDir_;
  std::unique_ptr<zv::MDIForm1> main_;
};

}  // namespace zvtest
