// The engine interface as the editors and the workbench use it.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "EngineFixture.h"

namespace {

using zv::script::CallbackObject;
using zv::script::ScriptControl;
using zv::script::ScriptException;
using zv::script::Value;
using zv::script::testing::EngineWithOutput;

// Statements run one at a time share the engine's globals, and names ignore case: "A = (-5.3)" is
// read back as a. The Public line leaves out r and pi, so assigning to them is enough to create
// them.
TEST(Interface, EditorStatementsAndEvaluation) {
  ScriptControl engine;
  // The number in k(6) is the highest index, not the count: k(0) to k(6) exist, so k(6) can be set
  // below while k(7) raises error 9.
  engine.executeStatement("Public a, b, c, d, m, n, x1, x2, k(6), q(2)");
  const char* const statements[] = {"A = (-5.3)",  "b =  2",   "k(3) = 14", "k(6) = 1",
                                    "q(0) = -5.3", "r = 57.3", "pi = 3.142"};
  for (const char* s : statements) engine.executeStatement(s);
  struct {
    const char* expr;
    const char* text;
  } cases[] = {{"a + k(3)", "8.7"},
               {"B * 2", "4"},
               {"k(6) + k(0)", "1"},
               {"r", "57.3"},
               {"x1", ""},
               {"1 + 2 = 2 + 1", "True"},
               {"Sin(30 / r)", "0.499966600341574"},
               {"pi * 2 ^ 2", "12.568"}};
  // Unset values count as nothing: k(6) + k(0) is 1 plus an Empty element, and x1 prints as empty
  // text. In eval the = compares, so 1 + 2 = 2 + 1 gives True instead of assigning. Power binds
  // before the product: 3.142 * 4 is 12.568.
  for (const auto& c : cases) EXPECT_EQ(engine.eval(c.expr).toString(), c.text) << c.expr;
  EXPECT_TRUE(engine.eval("").isEmpty());
  EXPECT_THROW(engine.eval("k(7)"), ScriptException);
  EXPECT_EQ(engine.error().number, 9);
  EXPECT_THROW(engine.executeStatement("a = 3 +"), ScriptException);
  EXPECT_EQ(engine.eval("a").toString(), "-5.3");  // a refused value leaves the variable alone
}

// The expression text is the same on each pass while x goes from 0 to 4, so the results must be 1,
// 2, 5, 10, 17. Keeping the first result for the text, instead of working it out again, would fail
// at i = 1.
TEST(Interface, CachedExpressionSeesNewValues) {
  ScriptControl engine;
  for (int i = 0; i < 5; ++i) {
    engine.executeStatement("x = " + std::to_string(i));
    EXPECT_EQ(engine.eval("x * x + 1").toString(), std::to_string(i * i + 1));
  }
}

// Both statements start from an Empty variable, which adds as 0 and joins as "", so three runs of
// the same texts leave n = 3 and s = "xxx".
TEST(Interface, StatementRunAgainActsOnTheCurrentState) {
  ScriptControl engine;
  engine.executeStatement("Public n, s");
  for (int i = 1; i <= 3; ++i) {
    engine.executeStatement("n = n + 1");
    engine.executeStatement("s = s & \"x\"");
    EXPECT_EQ(engine.eval("n").toString(), std::to_string(i));
  }
  EXPECT_EQ(engine.eval("s").toString(), "xxx");
  // After a reset, new code or a new name the same text is resolved again: the variable it names
  // may now stand in another place, or be an array, or be gone.
  engine.reset();
  // Before the reset n was declared first, now it comes third. If the repeated statement still
  // used the old place, it would write to a, so the checks below want n = 1 and a still empty.
  engine.executeStatement("Public a, b, n");
  engine.executeStatement("n = n + 1");
  EXPECT_EQ(engine.eval("n").toString(), "1");
  EXPECT_TRUE(engine.eval("a").isEmpty());
  // Here q becomes an array through addCode, and below, after another reset, through
  // executeStatement. Adding 1 to a whole array must fail both times, while its element q(1) can
  // still be set.
  engine.addCode("Dim q(3)");
  EXPECT_THROW(engine.executeStatement("q = q + 1"), ScriptException);
  engine.reset();
  engine.executeStatement("Dim q(3)");
  EXPECT_THROW(engine.executeStatement("q = q + 1"), ScriptException);
  engine.executeStatement("q(1) = 4");
  EXPECT_EQ(engine.eval("q(1)").toString(), "4");
  // A statement that fails runs again when asked, and fails again.
  EXPECT_THROW(engine.executeStatement("n = 1 / 0"), ScriptException);
  EXPECT_THROW(engine.executeStatement("n = 1 / 0"), ScriptException);
  EXPECT_EQ(engine.error().number, 11);
}

// The first eval fails with error 35 because G is unknown. That failure must not stick to the
// text: once G exists, the same "G(2)" calls it and gives 2 * 3 = 6.
TEST(Interface, ExpressionMeetsProcedureAddedLater) {
  ScriptControl engine;
  EXPECT_THROW(engine.eval("G(2)"), ScriptException);
  EXPECT_EQ(engine.error().number, 35);
  engine.addCode("Function G(n)\n G = n * 3\nEnd Function");
  EXPECT_EQ(engine.eval("G(2)").toString(), "6");
}

TEST(Interface, ProcedureAddedLaterGetsTheArgumentsOfItsCalls) {
  EngineWithOutput e;
  // Main is accepted while neither G nor H exists, so its calls can only be matched to them later.
  // The text given to run defines both; Main then shows G(2) = 6 and the joined arguments 3 and 4
  // as "34".
  e.engine.addCode("Sub Main()\n Show G(2)\n H 3, 4\nEnd Sub");
  EXPECT_EQ(e.run("Function G(n)\n G = n * 3\nEnd Function\nSub H(a, b)\n Show a & b\nEnd Sub"), "6|34");
}

TEST(Interface, AddingAgainReplacesProcedures) {
  EngineWithOutput e;
  EXPECT_EQ(e.run("Sub Main()\n Show 1\nEnd Sub"), "1");
  // Drops the line shown by the first Main, so the next check sees only what its replacement
  // shows.
  e.lines.clear();
  EXPECT_EQ(e.run("Sub Main()\n Show 2\nEnd Sub"), "2");
}

// A procedure's undeclared name is looked up at each call: a global made by a later text is found.
TEST(Interface, ProcedureFindsTheGlobalALaterTextMakes) {
  EngineWithOutput e;
  e.engine.addCode("Sub P()\n Show \"[\" & g & \"]\"\n g = 2\nEnd Sub");
  // The first P finds no value in g and shows []. After g = 5 the second P shows [5], and its own
  // g = 2 now reaches the global, which the last Show prints as 2.
  EXPECT_EQ(e.run("P\ng = 5\nP\nShow g"), "[]|[5]|2");
}

TEST(Interface, RunPassesArgumentsAndReturnsTheResult) {
  ScriptControl engine;
  engine.addCode("Function Add(a, b)\n Add = a + b\nEnd Function");
  // The host's procedure name ignores case too: "ADD" finds Add. An integer and a real may be
  // mixed, 2 + 0.5 giving 2.5, but the argument count must match exactly or the call ends with
  // error 450.
  EXPECT_EQ(engine.run("ADD", {Value::integer(2), Value::real(0.5)}).toString(), "2.5");
  EXPECT_THROW(engine.run("Add", {Value::integer(2)}), ScriptException);
  EXPECT_EQ(engine.error().number, 450);
}

// After the reset g is just an unknown name, and reading one gives Empty, not an error. Were the
// old variable still there, eval would return 5.
TEST(Interface, ResetForgetsCodeAndVariables) {
  ScriptControl engine;
  engine.addCode("Dim g\ng = 5\nFunction F()\nF = 1\nEnd Function");
  engine.reset();
  EXPECT_FALSE(engine.hasProcedure("F"));
  EXPECT_TRUE(engine.eval("g").isEmpty());
}

TEST(Interface, DialogsGoThroughTheHost) {
  EngineWithOutput e;
  e.host.answers = {"Ann"};
  // Only one answer is queued, so the second InputBox returns empty text. In "Ann||1" the first
  // bar comes from the script's own text and the second joins the two shown lines; 1 is what
  // MsgBox returned.
  EXPECT_EQ(
      e.run(
          "n = InputBox(\"Name?\")\nShow n & \"|\" & InputBox(\"Again?\")\nr = MsgBox(\"Hi \" & n)\nShow r"),
      "Ann||1");
  ASSERT_EQ(e.host.prompts.size(), 3u);
  EXPECT_EQ(e.host.prompts[0], "Name?");
  EXPECT_EQ(e.host.prompts[2], "Hi Ann");
}

TEST(Interface, HostCallbackCannotReenterTheEngine) {
  ScriptControl engine;
  CallbackObject hook;
  // This runs while addCode is still busy with the script that called it. The expression "1" is
  // valid by itself, so it is the nested entry that gets refused.
  hook.addMethod("Again", [&engine](std::vector<Value>&) { return engine.eval("1"); });
  engine.addObject("Hook", &hook);
  EXPECT_THROW(engine.addCode("x = Hook.Again()"), ScriptException);
  EXPECT_EQ(engine.eval("1 + 1").toString(), "2");  // still usable afterwards
}

TEST(Interface, HostFailureBecomesAScriptError) {
  ScriptControl engine;
  CallbackObject hook;
  // Throws a plain C++ exception, not a ScriptException, so the engine has to turn it into error
  // 51. The return type is spelled out because a body that only throws would be deduced as void.
  hook.addMethod("Fail", [](std::vector<Value>&) -> Value { throw std::runtime_error("disk gone"); });
  engine.addObject("Hook", &hook);
  EXPECT_THROW(engine.addCode("Hook.Fail"), ScriptException);
  EXPECT_EQ(engine.error().number, 51);
  EXPECT_EQ(engine.eval("2 + 2").toString(), "4");  // not left busy
}

TEST(Interface, HostObjectMembersWithoutGlobalNames) {
  ScriptControl engine;
  CallbackObject obj;
  obj.addMethod("Twice", [](std::vector<Value>& a) { return Value::real(a.at(0).toDouble() * 2); });
  // With false as the last argument, Twice is reachable only through Obj; the bare name counts as
  // an undefined procedure, error 35.
  engine.addObject("Obj", &obj, false);
  EXPECT_EQ(engine.eval("Obj.Twice(4)").toString(), "8");
  EXPECT_THROW(engine.eval("Twice(4)"), ScriptException);
  EXPECT_EQ(engine.error().number, 35);
}

// ---- limits: nothing a program does may hang or exhaust the machine.

TEST(Limits, EndlessLoopEndsAtTheTimeout) {
  // Each loop stops with the time-out error inside itself, however long the machine took.
  const struct {
    const char* code;
    int firstLine;
    int lastLine;
  } loops[] = {{"Do\nLoop", 1, 1},
               {"On Error Resume Next\nDo\n x = 1 / 0\nLoop", 2, 3},
               {"While True: Wend", 1, 1},
               {"For i = 1 To 2 Step 0: Next", 1, 1},
               {"Sub R()\n R2\nEnd Sub\nSub R2()\n On Error Resume Next\n R\n R\nEnd Sub\nR", 1, 9}};
  for (const auto& loop : loops) {
    SCOPED_TRACE(loop.code);
    ScriptControl engine;
    engine.setTimeout(150);
    // Two of the programs use On Error Resume Next, which carries on after ordinary errors. The
    // time-out must not be skipped that way, or this call would never return.
    EXPECT_THROW(engine.addCode(loop.code), ScriptException);
    EXPECT_EQ(engine.error().number, zv::script::err::TimedOut);
    EXPECT_EQ(engine.error().description, "Script timed out");
    EXPECT_GE(engine.error().line, loop.firstLine);
    EXPECT_LE(engine.error().line, loop.lastLine);
  }
}

TEST(Limits, StopRequestFromAnotherThread) {
  ScriptControl engine;
  // Zero turns the time limit off, so only the stop request can end the loop.
  engine.setTimeout(0);
  std::atomic<bool> done{false};
  std::thread stopper([&] {
    while (!done) {  // asks until the run has ended, however late it started
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      engine.requestStop();
    }
  });
  EXPECT_THROW(engine.addCode("Do\nLoop"), ScriptException);
  // Reached even if the check above failed, since EXPECT_THROW does not leave the test. The thread
  // must be told to finish and then joined: destroying a joinable std::thread ends the whole
  // process.
  done = true;
  stopper.join();
  EXPECT_EQ(engine.error().number, zv::script::err::Stopped);
}

TEST(Limits, GrowingTextsAndArraysEndWithAnError) {
  struct {
    const char* code;
    // Expected error: 14 where a single text outgrows its limit, 7 where an array or the total
    // memory does. Dim a(3000, 3000), for instance, asks for 3001 * 3001 = 9,006,001 elements.
    int number;
  } cases[] = {{"s = \"x\"\nDo\n s = s & s\nLoop", 14},
               {"s = \"x\"\nDo\n s = s + s\nLoop", 14},
               {"s = String(1000, \"x\")\nDo\n s = Replace(s, \"x\", \"xx\")\nLoop", 14},
               {"n = 1\nDo\n ReDim a(n)\n n = n * 2\nLoop", 7},
               {"Dim a(3000, 3000)", 7},
               {"Dim a(1000000)\ns = Space(4000)\nFor i = 0 To 1000000\n a(i) = s & i\nNext", 7},
               {"a = Array(1)\nDo\n a = Array(a)\nLoop", 7},
               {"Dim a(0)\nDo\n a(0) = a\nLoop", 7},
               {"a = Array(1, 2)\nFor i = 1 To 30\n a = Array(a, a)\nNext\nb = a\nb(0) = 1", 7}};
  // The budget is shared by the whole process, so the old value is kept and put back after the
  // loop for the tests that follow.
  const std::size_t budget = zv::script::memoryBudget();
  zv::script::setMemoryBudget(48u << 20);  // reach the limit without taxing the machine
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&c - &cases[0]));
    ScriptControl engine;
    engine.setTimeout(0);  // only the memory limit ends these loops, however slow the machine
    EXPECT_THROW(engine.addCode(c.code), ScriptException) << c.code;
    EXPECT_EQ(engine.error().number, c.number) << c.code;
  }
  zv::script::setMemoryBudget(budget);
  EXPECT_LT(zv::script::memoryInUse(), 1u << 20);  // everything given back
}

TEST(Limits, DeepNestingInTheTextIsRefused) {
  ScriptControl engine;
  EXPECT_THROW(engine.eval(std::string(5000, '(') + "1" + std::string(5000, ')')), ScriptException);
  EXPECT_EQ(engine.error().number, 28);
  // No brackets here, but 1+1+1 groups as (1+1)+1, so 20000 additions nest as deeply as brackets
  // would.
  std::string chain = "1";
  for (int i = 0; i < 20000; ++i) chain += "+1";
  EXPECT_THROW(engine.eval(chain), ScriptException);
  std::string ifs;
  for (int i = 0; i < 2000; ++i) ifs += "If True Then\n";
  EXPECT_THROW(engine.addCode(ifs), ScriptException);
  EXPECT_EQ(engine.eval("2 * 3").toString(), "6");
}

}  // namespace
