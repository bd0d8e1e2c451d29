// The graph editor's sweep: up to 20000 rows for each of three series written cell by cell,
// then one redraw of the chart.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "platform/AppSetup.h"
#include "platform/ChartControl.h"

namespace {

// Callers set three columns first. Rows and series count from 1, and setColumn and setRow pick the
// cell that setData then writes: row 200 of series 3 gets 200 * 0.01 * 3 = 6.
void fillCells(zv::ChartControl& chart, int rows) {
  chart.setRowCount(rows);
  for (int series = 1; series <= 3; ++series) {
    chart.setColumn(series);
    for (int row = 1; row <= rows; ++row) {
      chart.setRow(row);
      chart.setData(QString::number(row * 0.01 * series));
      // Rows are shared by the three series, so their labels are written in the first pass only.
      if (series == 1) chart.setRowLabel(QString::number(row));
    }
  }
}

void BM_ChartWriteCells(benchmark::State& state) {
  zv::ChartControl chart;
  chart.setColumnCount(3);
  for (auto _ : state) fillCells(chart, static_cast<int>(state.range(0)));
  // Counts data cells, not labels: 20000 rows make 60000 items an iteration.
  state.SetItemsProcessed(state.iterations() * state.range(0) * 3);
}
BENCHMARK(BM_ChartWriteCells)->Arg(200)->Arg(20000);

void BM_ChartRedraw(benchmark::State& state) {
  zv::ChartControl chart;
  chart.resize(640, 400);
  chart.setColumnCount(3);
  // Filled before the loop, so the cell writes stay out of the redraw's time.
  fillCells(chart, static_cast<int>(state.range(0)));
  chart.setStatisticFlags(1, zv::ChartControl::StatMean | zv::ChartControl::StatTrend);
  for (auto _ : state) benchmark::DoNotOptimize(chart.image());
}
BENCHMARK(BM_ChartRedraw)->Arg(200)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Comes before QApplication, whose constructor settles the platform plugin.
  zv::prepareHeadlessRun();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
