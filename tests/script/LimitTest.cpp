// Limits that hold whatever the program does: time (also inside long built-ins), the size of
// the program text, the memory the parser takes, and a line for every error.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "script/Lexer.h"
#include "script/ScriptControl.h"

namespace {

using zv::script::ScriptControl;
using zv::script::ScriptException;
namespace err = zv::script::err;

// How long a run took, for failure messages only: no test asserts on elapsed time (the
// overshoot past the limit is measured by bench_script).
std::string tookText(std::chrono::steady_clock::duration took) {
  return std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()) + " ms";
}

// A clock for the time limit that is past every deadline from its third read on: a run reads it
// once as it starts, so the run stops at its second look at the limit, however fast the machine.
int g_clockReads = 0;
std::chrono::steady_clock::time_point lateFromTheThirdRead() {
  const auto late = ++g_clockReads >= 3 ? std::chrono::hours(2) : std::chrono::hours(0);
  return std::chrono::steady_clock::now() + late;
}

// Sets a clock for the time limit while alive.
struct RunClockSet {
  explicit RunClockSet(zv::script::RunClock clock) { zv::script::setRunClock(clock); }
  ~RunClockSet() { zv::script::setRunClock(nullptr); }
  RunClockSet(const RunClockSet&) = delete;
  RunClockSet& operator=(const RunClockSet&) = delete;
};

TEST(TimeLimit, HoldsInHeavyBodiesAndLongBuiltins) {
  // A text of 4 million "a" against a needle of 2 million "a" and a "b": every position nearly
  // matches, so a plain search would run for hours. The setup runs without a limit first; the
  // timed run must stop inside the body (a loop may stop at its "Do" as well as inside its
  // statement).
  const std::string setup = "s = String(4000000, \"a\")\nt = String(2000000, \"a\") & \"b\"\n";
  const struct {
    const char* name;
    const char* body;
    int firstLine;
    int lastLine;
  } cases[] = {{"ReplaceLoop", "Do\n u = Replace(s, \"a\", \"bb\")\nLoop", 1, 2},
               {"InStr", "x = InStr(s, t)", 1, 1},
               {"InStrText", "x = InStr(1, s, t, 1)", 1, 1},
               {"InStrRev", "x = InStrRev(s, t)", 1, 1},
               {"Split", "x = Split(s, t)", 1, 1},
               {"Replace", "x = Replace(s, t, \"c\")", 1, 1},
               {"SplitJoinLoop", "Do\n x = Len(Join(Split(s, \"a\", 300000)))\nLoop", 1, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptControl engine;
    engine.setTimeout(0);
    engine.addCode(setup);
    engine.setTimeout(150);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(engine.addCode(c.body), ScriptException);
    // The run's duration goes into any failure message; only what happened is asserted.
    SCOPED_TRACE("stopped after " + tookText(std::chrono::steady_clock::now() - start));
    EXPECT_EQ(engine.error().number, err::TimedOut);
    EXPECT_EQ(engine.error().description, "Script timed out");
    EXPECT_GE(engine.error().line, c.firstLine);
    EXPECT_LE(engine.error().line, c.lastLine);
  }
}

// Single long operations look at the time limit as they go: each statement below, run after the
// set-up ran without a limit, under an hour's limit on a clock that is past it once the
// statement has looked at the limit twice, would otherwise finish without an error.
TEST(TimeLimit, StopsInsideSingleLongOperations) {
  const RunClockSet clock(lateFromTheThirdRead);
  struct {
    const char* setup;
    const char* statement;
  } cases[] = {
      {"ReDim a(4000000)", "ReDim Preserve a(4000001)"},
      {"ReDim a(4000000)\nFor i = 0 To 4000000: a(i) = i: Next", "a(1) = \"x\""},         // made general
      {"ReDim a(4000000)\nFor i = 0 To 4000000: a(i) = \"x\": Next", "b = a: b(1) = 1"},  // copied
      // Two million small arrays nested 21 deep, copied: the copy counts them all as it goes.
      {"a = Array(1, 2)\nFor i = 1 To 20: a = Array(a, a): Next", "b = a"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.statement);
    ScriptControl engine;
    engine.setTimeout(0);
    engine.addCode(c.setup);
    engine.setTimeout(3600000);
    g_clockReads = 0;
    EXPECT_THROW(engine.executeStatement(c.statement), ScriptException);
    EXPECT_EQ(engine.error().number, err::TimedOut);
    EXPECT_EQ(engine.error().description, "Script timed out");
    EXPECT_EQ(engine.error().line, 1);
  }
}

// A program that copies deeply nested arrays, without end, ends with the time limit, as a loop
// would (each copy of two million arrays is long, so most looks come inside one).
TEST(TimeLimit, HoldsWhileNestedArraysAreCopied) {
  ScriptControl engine;
  engine.setTimeout(200);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_THROW(engine.addCode("a = Array(1, 2): For i = 1 To 20: a = Array(a, a): Next\nDo: b = a: Loop"),
               ScriptException);
  SCOPED_TRACE("stopped after " + tookText(std::chrono::steady_clock::now() - start));
  EXPECT_EQ(engine.error().number, err::TimedOut);
}

// A copy of many small nested arrays looks at the time limit for the blocks it makes as well as
// the elements it copies: at most 2048 blocks, a few milliseconds of work, pass between looks.
TEST(TimeLimit, NestedCopyLooksAtTheLimitByItsBlocks) {
  const struct {
    const char* name;
    const char* setup;
    std::size_t blocks;
  } cases[] = {{"TreeOfPairs", "a = Array(1, 2)\nFor i = 1 To 14: a = Array(a, a): Next", 32767},
               {"ListOfSingles", "Dim a(99999)\nFor i = 0 To 99999: a(i) = Array(i): Next", 100001}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptControl engine;
    engine.addCode(c.setup);
    const std::size_t before = zv::script::runLimitLooks();
    engine.executeStatement("b = a");
    EXPECT_GE(zv::script::runLimitLooks() - before, c.blocks / 2048);
    EXPECT_EQ(engine.eval("UBound(b)").toString(), engine.eval("UBound(a)").toString());
  }
}

// Runs one after another keep the watchdog armed between them: each must still stop at its own
// limit, a raise that comes while the engine is idle must not fail the next run, and an engine
// destroyed while armed must not be raised (the sanitizer sees a write to a freed engine).
TEST(TimeLimit, HoldsForRunsOneAfterAnother) {
  ScriptControl engine;
  engine.setTimeout(150);
  for (int i = 0; i < 50; ++i) engine.executeStatement("x = x + 1");
  EXPECT_THROW(engine.addCode("Do\nLoop"), ScriptException);
  EXPECT_EQ(engine.error().number, err::TimedOut);
  engine.executeStatement("x = 1");
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // past that run's deadline
  EXPECT_NO_THROW(engine.executeStatement("x = 2"));
  EXPECT_EQ(engine.eval("x").toString(), "2");
  EXPECT_THROW(engine.addCode("Do\nLoop"), ScriptException);
  EXPECT_EQ(engine.error().number, err::TimedOut);
  engine.setTimeout(1000000);
  engine.executeStatement("x = 3");  // armed far ahead: a loop stopped only then would hang the test
  engine.setTimeout(100);
  EXPECT_THROW(engine.addCode("Do\nLoop"), ScriptException);  // an earlier deadline
  EXPECT_EQ(engine.error().number, err::TimedOut);
  for (int i = 0; i < 3; ++i) {
    ScriptControl brief;
    brief.setTimeout(20);
    brief.executeStatement("y = 1");
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
}

TEST(TimeLimit, StopsWhileALongTextIsRead) {
  std::string code = "Show = 0\n";
  while (code.size() + 40 < zv::script::kMaxProgramLength) code += "x = \"some text\" & 12345 + y * 2\n";
  ScriptControl engine;
  engine.setTimeout(1);
  EXPECT_THROW(engine.addCode(code), ScriptException);
  EXPECT_EQ(engine.error().number, err::TimedOut);
  EXPECT_GT(engine.error().line, 1);  // on the line being read, none of them run
  engine.setTimeout(0);
  EXPECT_EQ(engine.eval("IsEmpty(x)").toString(), "True");
}

TEST(MemoryBudget, EveryAllocationCounts) {
  struct {
    const char* code;
    int line;
  } cases[] = {
      // Short texts, each smaller than the block that holds it.
      {"Dim a(1000000)\nFor i = 0 To 1000000\n a(i) = \"t\" & i\nNext", 3},
      // A nested array doubled: copies of copies.
      {"a = Array(1, 2)\nDo\n a = Array(a, a)\n b = a\n b(0) = 0\nLoop", 4},
      // Texts as long as the length cap allows, until the budget is spent.
      {"a = Space(8000000)\nb = Space(8000000)\nc = Space(8000000)", 3},
      // More pieces than an array may hold: Split stops at the cap.
      {"s = String(8000000, \",\")\nx = Split(s, \",\")", 2},
  };
  const std::size_t budget = zv::script::memoryBudget();
  zv::script::setMemoryBudget(20u << 20);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    ScriptControl engine;
    EXPECT_THROW(engine.addCode(c.code), ScriptException);
    EXPECT_EQ(engine.error().number, err::OutOfMemory);
    EXPECT_EQ(engine.error().description, "Out of memory");
    EXPECT_EQ(engine.error().line, c.line);
  }
  zv::script::setMemoryBudget(budget);
  EXPECT_LT(zv::script::memoryInUse(), 1u << 20);  // everything given back
}

TEST(MemoryBudget, TextAndNumberCountOnce) {
  ScriptControl engine;
  engine.addCode("s = Space(1000000)");
  const std::size_t one = zv::script::memoryInUse();
  engine.addCode("t = s & 1");
  const std::size_t more = zv::script::memoryInUse() - one;
  EXPECT_GT(more, 1000000u);
  EXPECT_LT(more, 1100000u);
}

// Each thread counts short texts against bytes taken ahead from the shared count: an engine run
// on a thread of its own gives everything back when the thread ends, and the count read on this
// thread is what is in use.
TEST(MemoryBudget, ThreadsGiveBackWhatTheyTookAhead) {
  const std::size_t before = zv::script::memoryInUse();
  std::thread worker([] {
    ScriptControl engine;
    engine.addCode(
        "Dim a(2000)\nFor i = 0 To 2000: a(i) = \"item \" & i: Next\ns = \"\"\n"
        "For i = 1 To 3000: s = s & Chr(65 + i Mod 26): Next");
  });
  worker.join();
  EXPECT_EQ(zv::script::memoryInUse(), before);
  {
    ScriptControl engine;
    engine.addCode("t = Space(100000) & \"x\"");
    EXPECT_GT(zv::script::memoryInUse(), before + 100000);
  }
  EXPECT_EQ(zv::script::memoryInUse(), before);
}

TEST(Globals, GrowAsTextsAddThemAndKeepTheirValues) {
  ScriptControl engine;
  engine.addCode("Sub Inc(v)\n v = v + 1\nEnd Sub\ng0 = 1");
  std::string more;
  for (int i = 1; i < 5000; ++i) more += "g" + std::to_string(i) + " = " + std::to_string(i) + "\n";
  engine.addCode(more);
  engine.addCode("Inc g0\nInc g4999\nPublic late\nlate = g1 + g2");
  EXPECT_EQ(engine.eval("g0 & \" \" & g4999 & \" \" & late").toString(), "2 5000 3");
}

TEST(ProgramSize, LongTextIsRefusedWithItsLine) {
  std::string code;
  while (code.size() <= zv::script::kMaxProgramLength) code += "x = 1\n";
  ScriptControl engine;
  EXPECT_THROW(engine.addCode(code), ScriptException);
  EXPECT_EQ(engine.error().number, err::ProgramTooLong);
  EXPECT_EQ(engine.error().description, "Program text too long");
  EXPECT_EQ(engine.error().line, static_cast<int>(zv::script::kMaxProgramLength / 6) + 1);
  EXPECT_NO_THROW(engine.addCode(code.substr(0, 6000)));  // a text under the limit still runs
}

TEST(ProgramSize, ParsingIsChargedToTheMemoryBudget) {
  const std::size_t budget = zv::script::memoryBudget();
  zv::script::setMemoryBudget(8u << 20);
  std::string code;
  while (code.size() + 2 < zv::script::kMaxProgramLength) code += "a:";  // tokens only
  {
    ScriptControl engine;
    EXPECT_THROW(engine.addCode(code), ScriptException);
    EXPECT_EQ(engine.error().number, err::OutOfMemory);
    EXPECT_NO_THROW(engine.addCode("b = 2"));
  }
  zv::script::setMemoryBudget(budget);
  EXPECT_LT(zv::script::memoryInUse(), 1u << 20);  // the parser's share given back
}

TEST(ErrorLines, NoErrorIsAtLineZero) {
  ScriptControl engine;
  engine.addCode("x = 1\n\nSub Main(a)\nEnd Sub");
  EXPECT_THROW(engine.run("Main"), ScriptException);  // wrong number of arguments
  EXPECT_EQ(engine.error().number, err::WrongArguments);
  EXPECT_EQ(engine.error().line, 3);
  EXPECT_THROW(engine.run("Missing"), ScriptException);
  EXPECT_EQ(engine.error().number, err::ProcNotDefined);
  EXPECT_EQ(engine.error().line, 1);
  EXPECT_THROW(engine.eval("1 / 0"), ScriptException);
  EXPECT_EQ(engine.error().line, 1);
}

}  // namespace
