// A host with its own generator answers Rnd and Randomize; without one the engine's own does.
#include <gtest/gtest.h>

#include "script/ScriptControl.h"

namespace {

using zv::script::ScriptControl;

// Answers each request for a random number with a fixed value and records the requests, so the
// first test can tell that the engine asked its host. The second test sets no host and compares
// two engines with each other.
class CountingHost : public zv::script::ScriptHost {
 public:
  std::string inputBox(const std::string&, const std::string&, const std::string& d) override { return d; }
  int msgBox(const std::string&, int, const std::string&) override { return 1; }
  bool rnd(double argument, float& value) override {
    arguments.push_back(argument);
    // A quarter is exact in a float, so the tests can compare it as a double with equality.
    value = 0.25f;
    return true;
  }
  bool randomize() override {
    ++randomized;
    return true;
  }
  std::vector<double> arguments;
  int randomized = 0;
};

TEST(HostRandom, TheHostsGeneratorAnswersRndAndRandomize) {
  ScriptControl engine;
  CountingHost host;
  engine.setHost(&host);
  EXPECT_EQ(engine.eval("Rnd").toDouble(), 0.25);
  EXPECT_EQ(engine.eval("Rnd(-3)").toDouble(), 0.25);
  engine.executeStatement("Randomize");
  // A bare Rnd reaches the host as argument 1.
  EXPECT_EQ(host.arguments, (std::vector<double>{1.0, -3.0}));
  EXPECT_EQ(host.randomized, 1);
}

TEST(HostRandom, WithoutAHostGeneratorTheEngineKeepsItsOwnSequence) {
  ScriptControl a, b;
  // The negative argument restarts the sequence, so both engines must then agree.
  EXPECT_EQ(a.eval("Rnd(-1) + Rnd").toDouble(), b.eval("Rnd(-1) + Rnd").toDouble());
  const double first = a.eval("Rnd").toDouble();
  EXPECT_GE(first, 0.0);
  EXPECT_LT(first, 1.0);
}

}  // namespace
