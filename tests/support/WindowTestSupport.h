#pragma once
// The fixtures for the tests of windows. WorldTest: the clean world, with a fixed clock and
// random sequence, that every such test starts from. WindowTest<W>, on it, for any window W,
// topic window or not: the real input window installed, W registered under its class name, and
// the learner's actions on W's controls by name, the same verbs as the page probe's
// (ControlDriver.h). Each verb fails the test when the control, item or value is not there, and
// returns whether it acted. Dialogs are answered through the platform's seams: queue an answer
// before the action.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <cstdint>
#include <deque>
#include <optional>
#include <type_traits>

#include "framework/ControlDriver.h"
#include "framework/InputForm.h"
#include "framework/InputHooks.h"
#include "framework/SharedState.h"
#include "framework/ToolbarState.h"
#include "framework/WindowRegistration.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "platform/WindowRegistry.h"
#include "support/PostedEvents.h"

namespace zv::test {

namespace detail {
template <typename W, typename = void>
struct NamesItself : std::false_type {};
template <typename W>
struct NamesItself<W, std::void_t<decltype(W::WindowName)>> : std::true_type {};
}  // namespace detail

// The name W is registered under: its class name without the namespace, or, for a window
// class without a meta-object of its own (a test's window), its static WindowName.
template <typename W>
QString WindowClassName() {
  if constexpr (detail::NamesItself<W>::value) return QString::fromLatin1(W::WindowName);
  return QString::fromLatin1(W::staticMetaObject.className()).section(QStringLiteral("::"), -1);
}

// No windows loaded, no registrations, shared state at its start values.
inline void ResetWindowWorld() {
  WindowRegistry::instance().unloadAll();
  zv::test::RunPostedEvents();
  ForgetWindows();
  ResetSharedState();
  DisableToolbar();
  SetWindowHooks({});
}

// The world every test of a window starts from: cleared before and after each test, the clock
// fixed and the random generator seeded, so that a page drawn from random values (or from the
// clock, which Randomize mixes in) is the same on every run.
class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetWorld();
    fixClock(fixedNow());
    seedRandom(kFixedSeed);
  }
  void TearDown() override {
    resetWorld();
    setClockForTests({});
  }
  // What SetUp and TearDown clear; a fixture with more shared state clears that as well.
  virtual void resetWorld() { ResetWindowWorld(); }

  // The generator's sequence from `seed` on, for a test that needs a particular one.
  static void seedRandom(uint64_t seed) { SeedRandomForTests(seed); }
  // The clock reads `now` until the test ends.
  static void fixClock(const QDateTime& now) {
    setClockForTests([now] { return now; });
  }
  static constexpr uint64_t kFixedSeed = 1;
  static QDateTime fixedNow() { return QDateTime(QDate(2026, 3, 1), QTime(9, 30)); }
};

// World is the world W's tests clear: WorldTest, or a fixture on it that clears more.
template <typename W, typename World = WorldTest>
class WindowTest : public World {
 protected:
  void SetUp() override {
    World::SetUp();
    InstallInputWindow();
    // The main, contents and sponsor windows count as open, as after the program's start-up.
    HelperWindowCount = 3;
    RegisterWindow<W>(WindowClassName<W>());
  }
  void TearDown() override {
    setInputDialogResponder(previousInput_);
    setFileDialogResponder(previousFile_);
    messageBoxes_.reset();
    World::TearDown();
  }

  // W, opened as its registration opens it (shown, and its Form_Load run on first use).
  static W& show() { return static_cast<W&>(*OpenWindow(WindowClassName<W>())); }

  // --- The learner's actions on W's controls (or "WINDOW.NAME") ---
  static bool click(const QString& name) { return done(driver().click(name)); }
  static bool choose(const QString& name, int item) { return done(driver().choose(name, item)); }
  static bool typeInto(const QString& name, const QString& text) {
    return done(driver().typeInto(name, text));
  }
  static bool setText(const QString& name, const QString& text) { return done(driver().setText(name, text)); }
  static bool select(const QString& name, int start, int length) {
    return done(driver().select(name, start, length));
  }
  static bool slide(const QString& name, int value) { return done(driver().slide(name, value)); }
  static bool spin(const QString& name, bool up) { return done(driver().spin(name, up)); }
  static bool drop(const QString& name, double x, double y) { return done(driver().drop(name, x, y)); }
  // The text control NAME shows; fails the test for a control that shows none.
  static QString controlText(const QString& name) {
    QString error;
    const QString text = driver().text(name, &error);
    EXPECT_EQ(error, QString()) << "controlText(" << name.toStdString() << ")";
    return text;
  }
  // The error a verb gives (empty when it acted): for the tests of wrong names and values.
  static ControlDriver driver() { return ControlDriver(WindowRegistry::instance().find<W>()); }

  // --- Answered dialogs ---
  // Records every message box from the first call on and answers them from its queue.
  MessageBoxRecorder& messageBoxes() {
    if (!messageBoxes_) messageBoxes_.emplace();
    return *messageBoxes_;
  }
  // The next input dialog gets `answer`: a text (Cancel: "") or InputDialogAnswer::Stop();
  // unanswered ones fail the test.
  void answerInput(const InputDialogAnswer& answer) {
    inputAnswers_.push_back(answer);
    setInputDialogResponder([this](const InputDialogCall& call) {
      inputCalls.push_back(call);
      if (inputAnswers_.empty()) {
        ADD_FAILURE() << "unexpected input dialog: " << call.prompt.toStdString();
        return InputDialogAnswer();
      }
      const InputDialogAnswer next = inputAnswers_.front();
      inputAnswers_.pop_front();
      return next;
    });
  }
  void answerInput(const QString& text) { answerInput(InputDialogAnswer(text)); }
  // The next file dialog gets `path` ("" cancels); unanswered ones fail the test.
  void answerFile(const QString& path) {
    fileAnswers_.push_back(path);
    setFileDialogResponder([this](const FileDialogCall& call) {
      fileCalls.push_back(call);
      if (fileAnswers_.empty()) {
        ADD_FAILURE() << "unexpected file dialog: " << call.title.toStdString();
        return QString();
      }
      const QString answer = fileAnswers_.front();
      fileAnswers_.pop_front();
      return answer;
    });
  }
  std::vector<InputDialogCall> inputCalls;
  std::vector<FileDialogCall> fileCalls;

 private:
  static bool done(const QString& error) {
    // Only the deletions: a test may look at what stands before the loop runs again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(error, QString());
    return error.isEmpty();
  }
  std::optional<MessageBoxRecorder> messageBoxes_;
  // The responders the test run installed, put back after each test.
  InputDialogResponder previousInput_ = inputDialogResponder();
  FileDialogResponder previousFile_ = fileDialogResponder();
  std::deque<InputDialogAnswer> inputAnswers_;
  std::deque<QString> fileAnswers_;
};

}  // namespace zv::test
