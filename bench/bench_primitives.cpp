// Cost of one worked-example page written with the shared primitives: 200 calls of texts,
// sub/superscripts, stacked fractions, root signs, lines, circles, vectors and dimension marks
// on a 701 x 420 page at ScaleY 1.28, as a topic redraw does after every typed value.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QString>

#include "RawReplay.h"
#include "framework/DrawPrimitives.h"
#include "framework/DrawState.h"
#include "framework/TextPrimitives.h"
#include "framework/VectorMarks.h"
#include "platform/AppSetup.h"
#include "platform/Picture.h"

namespace {

constexpr int kPrimitivesPerPage = 200;

// 200 calls: 60 texts, 20 sub/superscript lines, 20 fractions, 4 root signs, 40 lines,
// 30 circles, 20 vectors and 6 dimension marks.
void drawPage(zv::Picture& pic) {
  pic.cls();
  zv::OriginX = 20;
  zv::ScaleY = 1.28f;
  for (int i = 0; i < 60; ++i) {
    int16_t bold = static_cast<int16_t>(i % 2);
    zv::PrintText(static_cast<int16_t>(10 + (i % 3) * 220), static_cast<int16_t>(5 + (i / 3) * 15),
                  QStringLiteral("Area = length x width = 12.5 cm"), i % 16, 8, bold);
  }
  for (int i = 0; i < 20; ++i) {
    zv::PrintSubSup(static_cast<int16_t>(400 + (i % 2) * 120), static_cast<int16_t>(10 + i * 15),
                    QStringLiteral("x sup(2) + y sup(2)"), 1, 8, 0);
  }
  for (int i = 0; i < 20; ++i) {
    int16_t bold = 0;
    zv::PrintFraction(static_cast<int16_t>(20 + (i % 4) * 160), static_cast<int16_t>(40 + (i / 4) * 50), 8,
                      QStringLiteral("P"), 4, -1, QStringLiteral("3"), QStringLiteral("16"), bold);
  }
  for (int i = 0; i < 4; ++i) {
    zv::PrintRoot(static_cast<int16_t>(30 + i * 150), 290, 9, QStringLiteral("r"), 9, -1,
                  QStringLiteral("30"), 0);
  }
  for (int i = 0; i < 40; ++i) {
    zv::DrawLine(static_cast<int16_t>(i % 3 == 0 ? 12 : 0), static_cast<float>(10 + i * 15), 250, 0, 40,
                 static_cast<float>(10 + i % 7), i % 16, i % 5 == 0 ? QStringLiteral("B") : QString());
  }
  for (int i = 0; i < 30; ++i) {
    float aspect = 0;
    zv::DrawCircle(static_cast<float>(i % 4 == 0 ? -2 : 0), static_cast<float>(30 + i * 20), 200, 8, 9, 0, 0,
                   aspect);
  }
  for (int i = 0; i < 20; ++i) {
    zv::DrawVector(0, static_cast<int16_t>(50 + i * 30), 150, 40, static_cast<float>(i * 18), 12,
                   static_cast<int16_t>(i % 2 == 0 ? -1 : 0));
  }
  for (int i = 0; i < 3; ++i) {
    zv::DrawWidthMark(static_cast<float>(50 + i * 200), 310, 60, 1, QStringLiteral("12cm"), -1, -1);
    zv::DrawHeightMark(static_cast<float>(30 + i * 200), 300, 30, 12, -1, QStringLiteral("5cm"), -1, -1);
  }
}

void BM_PrimitivePage(benchmark::State& state) {
  zv::Picture pic(QSize(701, 420));
  pic.setScale(701, 420);
  zv::OutputBox = &pic;
  for (auto _ : state) {
    drawPage(pic);
    benchmark::DoNotOptimize(pic.image().constBits());
  }
  state.SetItemsProcessed(state.iterations() * kPrimitivesPerPage);
  zv::ResetDrawState();
}
BENCHMARK(BM_PrimitivePage)->Unit(benchmark::kMicrosecond);

// The same page against one raw QPainter replaying its draw log (ratio: ours over raw).
void BM_PrimitivePageVsRaw(benchmark::State& state) {
  zv::Picture pic(QSize(701, 420));
  pic.setScale(701, 420);
  zv::OutputBox = &pic;
  zvbench::timeAgainstRaw(state, pic, [&] { drawPage(pic); });
  zv::ResetDrawState();
}
BENCHMARK(BM_PrimitivePageVsRaw)->UseManualTime()->Unit(benchmark::kMicrosecond);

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
