// The graph editor's sweep at "Range x/10" over x1 -1000 to x2 1000: 20,000 points for each of
// the three default expressions, two engine calls a point (120,000 calls), and the chart writes.
// The anchor is the same 120,000 engine calls on a bare engine, measured in the same run, so the
// ratio of the two shows what the window and the chart add to the engine's own work.
//
// Usage: QT_QPA_PLATFORM=offscreen bench_editors
#include <benchmark/benchmark.h>

#include <QApplication>
#include <string>

#include "editors/GraphEditor.h"
#include "platform/Runtime.h"
#include "platform/WindowRegistry.h"

namespace {

void GraphEditorSweep(benchmark::State& state) {
  zv::GraphEditor& editor = zv::Form<zv::GraphEditor>();
  editor.showWindow();
  editor.RangeX1 = -1000;
  editor.RangeX2 = 1000;
  editor.Check1->setChecked(true);  // one sweep
  for (auto _ : state) {
    editor.ReFreshButton->click();
    benchmark::DoNotOptimize(editor.MSChart1->rowCount());
  }
  state.counters["rows"] = editor.MSChart1->rowCount();
}
BENCHMARK(GraphEditorSweep)->Unit(benchmark::kMillisecond);

void BareEngineCalls(benchmark::State& state) {
  zv::script::ScriptControl engine;
  engine.executeStatement("Public a, b, c, d, m, n, x1, x2, k(6), q(2)");
  for (const char* s : {"a = -4", "b = 6", "c = -4", "d = 25", "pi = 3.142", "k(5) = 32", "q(2) = 8"})
    engine.executeStatement(s);
  const std::string expressions[] = {"k(5) * (x * q(2))",
                                     "(1 / Sqr(2 * pi * d ^ 2)) * Exp(-(x ^ 2) / (2 * d ^ 2)) * 2.5E6",
                                     "-a * x^2 + b * x + c"};
  for (auto _ : state) {
    for (const std::string& expression : expressions) {
      for (int j = -10000 + 1; j <= 10000; ++j) {
        engine.executeStatement("x = " + zv::SignedText((j - 1) / 100.0).toStdString());
        benchmark::DoNotOptimize(engine.eval(expression));
      }
    }
  }
}
BENCHMARK(BareEngineCalls)->Unit(benchmark::kMillisecond);

// The assignments alone: their share of the calls above shows what running "x = ..." costs now
// that a text run again reuses its parsed statement (parsed afresh, they took most of the calls).
void AssignmentsAlone(benchmark::State& state) {
  zv::script::ScriptControl engine;
  for (auto _ : state)
    for (int n = 0; n < 3; ++n)
      for (int j = -10000 + 1; j <= 10000; ++j)
        engine.executeStatement("x = " + zv::SignedText((j - 1) / 100.0).toStdString());
}
BENCHMARK(AssignmentsAlone)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
