// Cost of drawing one worked-example page on a Picture: 60 texts, 100 lines and 20 circles
// on a page of 701 x 420 units, as a topic redraw does after every typed value.
#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QString>

#include "RawReplay.h"
#include "platform/AppSetup.h"
#include "platform/ColourNumber.h"
#include "platform/Picture.h"

namespace {

void drawPage(zv::Picture& pic) {
  pic.cls();
  pic.setFontName(QStringLiteral("Verdana"));
  for (int i = 0; i < 60; ++i) {
    pic.setFontSize(9 + i % 3);
    pic.setFontBold(i % 2 == 0);
    pic.setForeColor(zv::ColourFromNumber(i % 16));
    pic.setCurrentX(static_cast<float>(20 + (i % 3) * 230));
    pic.setCurrentY(static_cast<float>(10 + (i / 3) * 20));
    pic.printText(QStringLiteral("x = %1 : y = %2").arg(i * 1.25).arg(i * 7));
  }
  for (int i = 0; i < 100; ++i) {
    pic.setDrawWidth(1 + i % 3);
    pic.line(10 + i * 6, 30, 690 - i * 6, 400, zv::ColourFromNumber(i % 15));
  }
  pic.setDrawWidth(1);
  for (int i = 0; i < 20; ++i) {
    pic.setFillStyle(i % 2 == 0 ? zv::kFillSolid : zv::kFillTransparent);
    pic.setFillColor(zv::ColourFromNumber(9 + i % 6));
    if (i % 4 == 3)
      pic.pie(40 + i * 32, 300, 20, zv::ColourFromNumber(12), 5.5, 0.5);
    else
      pic.circle(40 + i * 32, 300, 20, zv::ColourFromNumber(1), 0, 0, i % 3 == 0 ? 0.5 : 1.0);
  }
}

void BM_DrawPage(benchmark::State& state) {
  zv::Picture pic(QSize(704, 404));
  pic.setScale(701, 420);
  for (auto _ : state) {
    drawPage(pic);
    benchmark::DoNotOptimize(pic.image().constBits());
  }
  state.counters["calls"] = static_cast<double>(pic.log().size());
}
BENCHMARK(BM_DrawPage)->Unit(benchmark::kMicrosecond);

// The same page against one raw QPainter replaying its draw log (ratio: ours over raw).
void BM_DrawPageVsRaw(benchmark::State& state) {
  zv::Picture pic(QSize(704, 404));
  pic.setScale(701, 420);
  zvbench::timeAgainstRaw(state, pic, [&] { drawPage(pic); });
}
BENCHMARK(BM_DrawPageVsRaw)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same page at twice the pixel size (a scaled-up window).
void BM_DrawPageLarge(benchmark::State& state) {
  zv::Picture pic(QSize(1408, 808));
  pic.setScale(701, 420);
  for (auto _ : state) {
    drawPage(pic);
    benchmark::DoNotOptimize(pic.image().constBits());
  }
}
BENCHMARK(BM_DrawPageLarge)->Unit(benchmark::kMicrosecond);

// Measuring text, which every text primitive does before it draws.
void BM_TextWidth(benchmark::State& state) {
  zv::Picture pic(QSize(704, 404));
  pic.setScale(701, 420);
  pic.setFontSize(9);
  const QString text = QStringLiteral("Area = 12.50 cm");
  for (auto _ : state) benchmark::DoNotOptimize(pic.textWidth(text));
}
BENCHMARK(BM_TextWidth);

}  // namespace

int main(int argc, char** argv) {
  zv::prepareHeadlessRun();
  QGuiApplication app(argc, argv);
  zv::setUpApplication();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
