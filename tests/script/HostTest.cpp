// What the host gives a script beyond its dialogs: the time limit stands still while a dialog
// is open, a stop the host asks for in a dialog or a poll ends the run there, and Date, Time,
// Now and Timer read the host's clock when it keeps one.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <optional>
#include <thread>

#include "script/ScriptControl.h"
#include "support/CaseName.h"

namespace {

using zv::script::LocalTime;
using zv::script::ScriptControl;
using zv::script::ScriptException;
namespace err = zv::script::err;

// The time limit's clock: the steady clock moved on by every leap a dialog made, so that a dialog
// can outlast any limit without the test waiting for it.
std::atomic<long long> g_leapedMs{0};
std::chrono::steady_clock::time_point leapingClock() {
  return std::chrono::steady_clock::now() + std::chrono::milliseconds(g_leapedMs.load());
}

// A host slow to answer its dialogs (it waits `delay`, and moves the leaping clock on by `leap`),
// with a clock that a test may fix.
class SlowHost : public zv::script::ScriptHost {
 public:
  std::chrono::milliseconds delay{0};
  std::chrono::milliseconds leap{0};
  std::optional<LocalTime> clock;
  int dialogs = 0;
  std::string inputBox(const std::string&, const std::string&, const std::string&) override {
    wait();
    return "42";
  }
  int msgBox(const std::string&, int, const std::string&) override {
    wait();
    return 6;
  }
  bool localTime(LocalTime& now) override {
    if (!clock) return false;
    now = *clock;
    return true;
  }

 private:
  void wait() {
    ++dialogs;
    std::this_thread::sleep_for(delay);
    g_leapedMs += leap.count();
  }
};

struct DialogCase {
  const char* name;
  const char* code;
  const char* expected;
};

class SlowDialog : public ::testing::TestWithParam<DialogCase> {};

TEST_P(SlowDialog, AnsweredAfterTheLimitDoesNotTimeTheScriptOut) {
  const DialogCase& c = GetParam();
  // Each dialog takes two hours of the limit's clock, the limit is one hour; the replacement made after
  // the dialogs looks at the limit as it goes.
  SlowHost host;
  host.leap = std::chrono::hours(2);
  zv::script::setRunClock(leapingClock);
  ScriptControl engine;
  engine.setHost(&host);
  engine.setTimeout(3600000);
  engine.addCode(c.code);
  EXPECT_NO_THROW(engine.run("Main"));
  zv::script::setRunClock(nullptr);
  EXPECT_EQ(engine.error().number, 0) << engine.error().description;
  EXPECT_EQ(engine.eval("r").toString(), c.expected);
  EXPECT_EQ(host.dialogs, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Host, SlowDialog,
    ::testing::Values(DialogCase{"InputBox",
                                 "Dim r\nSub Main()\n r = InputBox(\"a\") & InputBox(\"b\")\n x = "
                                 "Replace(Space(200000), \" \", \"a\")\nEnd Sub\n",
                                 "4242"},
                      DialogCase{"MsgBox",
                                 "Dim r\nSub Main()\n r = MsgBox(\"a\", 4) + MsgBox(\"b\", 4)\n x = "
                                 "Replace(Space(200000), \" \", \"a\")\nEnd Sub\n",
                                 "12"}),
    zv::test::CaseName());

TEST(SlowDialog, TheLimitStillHoldsAfterTheDialog) {
  SlowHost host;
  host.delay = std::chrono::milliseconds(50);
  ScriptControl engine;
  engine.setHost(&host);
  engine.setTimeout(200);
  engine.addCode("Sub Main()\n r = InputBox(\"a\")\n Do\n Loop\nEnd Sub\n");
  try {
    engine.run("Main");
    FAIL() << "an endless loop after the dialog ran without a time-out";
  } catch (const ScriptException&) {
    EXPECT_EQ(engine.error().number, err::TimedOut);
    EXPECT_GE(engine.error().line, 3);  // in the loop, not in the dialog
  }
}

// A host that asks for a stop from inside its dialogs or its polls, as a window does when the
// learner closes a box or clicks Stop.
class StoppingHost : public zv::script::ScriptHost {
 public:
  ScriptControl* engine = nullptr;
  int stopAtPoll = 0;  // the poll that asks for the stop; 0: none does
  int polls = 0;
  int dialogs = 0;
  std::string inputBox(const std::string&, const std::string&, const std::string&) override {
    ++dialogs;
    engine->requestStop();
    return "1";
  }
  int msgBox(const std::string&, int, const std::string&) override {
    ++dialogs;
    engine->requestStop();
    return 1;
  }
  void poll() override {
    if (++polls == stopAtPoll) engine->requestStop();
  }
};

struct StopCase {
  const char* name;
  const char* code;
};

class StopInADialog : public ::testing::TestWithParam<StopCase> {};

TEST_P(StopInADialog, EndsTheRunBeforeTheAnswerIsUsed) {
  StoppingHost host;
  zv::script::CallbackObject output;
  std::vector<std::string> shown;
  output.addMethod("Show", [&](std::vector<zv::script::Value>& args) {
    shown.push_back(args.at(0).toString());
    return zv::script::Value();
  });
  ScriptControl engine;
  host.engine = &engine;
  engine.setHost(&host);
  engine.addObject("Output", &output);
  engine.addCode(GetParam().code);
  EXPECT_THROW(engine.run("Main"), ScriptException);
  EXPECT_EQ(engine.error().number, err::Stopped);
  EXPECT_EQ(host.dialogs, 1);
  EXPECT_TRUE(shown.empty());
  // The next run is not stopped by the last one's request.
  EXPECT_EQ(engine.eval("1 + 1").toString(), "2");
}

INSTANTIATE_TEST_SUITE_P(
    Host, StopInADialog,
    ::testing::Values(StopCase{"MsgBoxInALoop", "Sub Main()\n Do\n  MsgBox \"again\"\n Loop\nEnd Sub\n"},
                      StopCase{"MsgBoxThenShow",
                               "Sub Main()\n On Error Resume Next\n r = MsgBox(\"a\")\n Show r\nEnd Sub\n"},
                      StopCase{"InputBoxThenShow", "Sub Main()\n Show InputBox(\"a\")\nEnd Sub\n"}),
    zv::test::CaseName());

TEST(HostPoll, IsCalledWhileARunGoesOnAndItsStopEndsTheRun) {
  StoppingHost host;
  host.stopAtPoll = 3;
  ScriptControl engine;
  host.engine = &engine;
  engine.setHost(&host);
  engine.setTimeout(0);  // nothing but the stop ends the loop
  engine.setPollInterval(10);
  engine.addCode("Sub Main()\n Do\n Loop\nEnd Sub\n");
  EXPECT_THROW(engine.run("Main"), ScriptException);
  EXPECT_EQ(engine.error().number, err::Stopped);
  EXPECT_EQ(engine.error().line, 2);  // the loop's
  EXPECT_EQ(host.polls, 3);
  // The time limit holds beside the polls; without an interval there are none.
  for (const int interval : {10, 0}) {
    SCOPED_TRACE(interval);
    engine.setPollInterval(interval);
    engine.setTimeout(1000);  // long enough for a poll on a loaded machine
    host.stopAtPoll = 0;
    host.polls = 0;
    EXPECT_THROW(engine.run("Main"), ScriptException);
    EXPECT_EQ(engine.error().number, err::TimedOut);
    EXPECT_EQ(host.polls > 0, interval > 0);
  }
}

struct ClockCase {
  const char* name;
  const char* expression;
  const char* expected;
};

class HostClock : public ::testing::TestWithParam<ClockCase> {};

TEST_P(HostClock, DateAndTimeFunctionsReadTheHostsClock) {
  const ClockCase& c = GetParam();
  SlowHost host;
  host.clock = LocalTime{2024, 2, 29, 13, 45, 30, 250};
  ScriptControl engine;
  engine.setHost(&host);
  EXPECT_EQ(engine.eval(c.expression).toString(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Host, HostClock,
                         ::testing::Values(ClockCase{"DateYear", "Year(Date)", "2024"},
                                           ClockCase{"DateHasNoTime", "Hour(Date) + Minute(Date)", "0"},
                                           ClockCase{"DateDay", "Month(Date) * 100 + Day(Date)", "229"},
                                           ClockCase{"TimeHasNoDate", "Year(Time)", "1899"},
                                           ClockCase{"TimeOfDay", "Hour(Time) * 100 + Minute(Time)", "1345"},
                                           ClockCase{"NowBoth", "Day(Now) * 100 + Second(Now)", "2930"},
                                           ClockCase{"TimerSeconds", "Timer", "49530.25"}),
                         zv::test::CaseName());

TEST(HostClock, WithoutAClockTheSystemsIsRead) {
  SlowHost host;  // keeps no clock
  ScriptControl engine;
  engine.setHost(&host);
  const std::time_t tt = std::time(nullptr);
  std::tm local{};
  localtime_r(&tt, &local);
  const double year = engine.eval("Year(Now)").toDouble();
  EXPECT_GE(year, local.tm_year + 1900);
  EXPECT_LE(year, local.tm_year + 1901);  // the year may turn between the two readings
}

}  // namespace
