// The script engine on the workloads the workbench and the editors give it: a counted loop,
// string building, recursion, arrays, and one cached expression evaluated at many points; and
// how far past its time limit a run inside a long built-in stops, as a ratio to the limit.
// bench_script_vs_python runs the same programs beside Python 3.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "script/ScriptControl.h"

namespace {

void runCode(benchmark::State& state, const std::string& code) {
  for (auto _ : state) {
    zv::script::ScriptControl engine;
    engine.setTimeout(0);
    engine.addCode(code);
  }
}

void BM_CountedLoop(benchmark::State& state) {
  runCode(state, "s = 0\nFor i = 1 To 300000\n s = s + i * 2 Mod 7 - i \\ 3 + 1\nNext");
}
BENCHMARK(BM_CountedLoop)->Unit(benchmark::kMillisecond);

void BM_StringBuilding(benchmark::State& state) {
  runCode(state, "s = \"\"\nFor i = 1 To 100000\n s = s & \"x\" & (i Mod 10)\nNext");
}
BENCHMARK(BM_StringBuilding)->Unit(benchmark::kMillisecond);

void BM_Recursion(benchmark::State& state) {
  runCode(state,
          "Function Fib(n)\n If n < 2 Then\n  Fib = n\n Else\n  Fib = Fib(n - 1) + Fib(n - 2)\n End If\n"
          "End Function\nr = Fib(20)");
}
BENCHMARK(BM_Recursion)->Unit(benchmark::kMillisecond);

void BM_ArrayFillAndSum(benchmark::State& state) {
  runCode(
      state,
      "Dim a(100000)\nFor i = 0 To 100000\n a(i) = i * 3\nNext\nFor i = 0 To 100000\n t = t + a(i)\nNext");
}
BENCHMARK(BM_ArrayFillAndSum)->Unit(benchmark::kMillisecond);

// One point of the graph editor's sweep: set x by a statement, evaluate the cached expression.
void BM_GraphPoint(benchmark::State& state) {
  zv::script::ScriptControl engine;
  engine.executeStatement("Public a, b, c, x");
  engine.executeStatement("a = -4: b = 6: c = -4");
  char stmt[64];
  int j = 0;
  for (auto _ : state) {
    std::snprintf(stmt, sizeof stmt, "x = %.15G", (j++ % 2000 - 1000) / 100.0);
    engine.executeStatement(stmt);
    benchmark::DoNotOptimize(engine.eval("a * x ^ 2 + b * x + c + Abs(x) / 3"));
  }
}
BENCHMARK(BM_GraphPoint);

// A run stopped by its time limit inside a long built-in: the time it took against the limit
// itself (the anchor), as "took/limit". 1.0 would be a stop exactly at the limit.
void BM_TimeoutOvershoot(benchmark::State& state) {
  static const char* const bodies[] = {"x = InStr(s, t)", "x = Split(s, t)", "x = Replace(s, t, \"c\")",
                                       "Do\n x = Len(Join(Split(s, \"a\", 300000)))\nLoop"};
  const std::string setup = "s = String(4000000, \"a\")\nt = String(2000000, \"a\") & \"b\"\n";
  const std::string code = setup + bodies[state.range(0)];
  constexpr int kLimitMs = 150;
  double worst = 0;
  for (auto _ : state) {
    zv::script::ScriptControl engine;
    engine.setTimeout(kLimitMs);
    const auto start = std::chrono::steady_clock::now();
    try {
      engine.addCode(code);
    } catch (const zv::script::ScriptException&) {
    }
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    const double ratio = took.count() / kLimitMs;
    if (ratio > worst) worst = ratio;
    state.SetIterationTime(took.count() / 1000.0);
  }
  state.counters["worst_took/limit"] = worst;
}
BENCHMARK(BM_TimeoutOvershoot)
    ->DenseRange(0, 3)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
