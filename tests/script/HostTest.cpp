// What the host gives a script beyond its dialogs: the time limit stands still while a dialog
// is open, and Date, Time, Now and Timer read the host's clock when it keeps one.
#include <gtest/gtest.h>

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

// A host slow to answer its dialogs, with a clock that a test may fix.
class SlowHost : public zv::script::ScriptHost {
 public:
  std::chrono::milliseconds delay{0};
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
  SlowHost host;
  host.delay = std::chrono::milliseconds(300);
  ScriptControl engine;
  engine.setHost(&host);
  engine.setTimeout(200);
  engine.addCode(c.code);
  EXPECT_NO_THROW(engine.run("Main"));
  EXPECT_EQ(engine.error().number, 0) << engine.error().description;
  EXPECT_EQ(engine.eval("r").toString(), c.expected);
  EXPECT_EQ(host.dialogs, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Host, SlowDialog,
    ::testing::Values(
        DialogCase{"InputBox", "Dim r\nSub Main()\n r = InputBox(\"a\") & InputBox(\"b\")\nEnd Sub\n",
                   "4242"},
        DialogCase{"MsgBox", "Dim r\nSub Main()\n r = MsgBox(\"a\", 4) + MsgBox(\"b\", 4)\nEnd Sub\n", "12"}),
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
