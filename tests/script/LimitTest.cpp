// Limits that hold whatever the program does: time (also inside long built-ins), the size of
// the program text, the memory the parser takes, and a line for every error.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "script/Lexer.h"
#include "script/ScriptControl.h"

namespace {

using zv::script::ScriptControl;
using zv::script::ScriptException;
namespace err = zv::script::err;

TEST(TimeLimit, HoldsInHeavyBodiesAndLongBuiltins) {
  // A text of 4 million "a" against a needle of 2 million "a" and a "b": every position nearly
  // matches, so a plain search would run for hours.
  const std::string setup = "s = String(4000000, \"a\")\nt = String(2000000, \"a\") & \"b\"\n";
  const char* const bodies[] = {"Do\n u = Replace(s, \"a\", \"bb\")\nLoop",
                                "x = InStr(s, t)",
                                "x = InStr(1, s, t, 1)",
                                "x = InStrRev(s, t)",
                                "x = Split(s, t)",
                                "x = Replace(s, t, \"c\")",
                                "Do\n x = Len(Join(Split(s, \"a\", 300000)))\nLoop"};
  constexpr int kLimitMs = 150;
  for (const char* body : bodies) {
    SCOPED_TRACE(body);
    ScriptControl engine;
    engine.setTimeout(kLimitMs);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(engine.addCode(setup + body), ScriptException);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(engine.error().number, err::TimedOut);
    EXPECT_GE(engine.error().line, 3);
    // Well within a second past the limit, even in a sanitizer build.
    EXPECT_LT(took, std::chrono::milliseconds(kLimitMs + 700));
  }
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
