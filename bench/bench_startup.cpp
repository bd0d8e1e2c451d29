// Start-up time: from starting the program's process to its windows shown (the contents tree
// built and shown), beside a bare Qt main window started the same way on the same machine.
// Both run headless (offscreen) and end themselves once the first frame has been handled; the
// time is taken when the child reports that moment. The program is looked for beside this
// benchmark's build folder (../src/zalvetta) unless ZV_PROGRAM names it. Each start gets its own
// runtime folder, so a copy of the program already running (and holding its lock) never blocks it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMainWindow>
#include <QMdiArea>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "platform/AppSetup.h"

namespace {

QString g_self;

QString ProgramPath() {
  const QString given = qEnvironmentVariable("ZV_PROGRAM");
  if (!given.isEmpty()) return given;
  return QFileInfo(g_self).absolutePath() + QStringLiteral("/../src/zalvetta");
}

// Runs the program once; returns the seconds until it reported its windows shown, or -1.
double TimeToShown(const QString& program, const QStringList& arguments) {
  QProcess process;
  QTemporaryDir runtime;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("ZV_EXIT_WHEN_SHOWN"), QStringLiteral("1"));
  process.setProcessEnvironment(env);
  QElapsedTimer timer;
  timer.start();
  process.start(program, arguments);
  QByteArray err;
  double seconds = -1;
  while (process.state() != QProcess::NotRunning || process.bytesAvailable() > 0) {
    process.waitForReadyRead(100);
    err += process.readAllStandardError();
    if (seconds < 0 && err.contains("shown after")) seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    if (process.state() == QProcess::NotRunning) break;
  }
  process.waitForFinished(30000);
  return seconds;
}

void Run(benchmark::State& state, const QString& program, const QStringList& arguments) {
  if (!QFileInfo::exists(program)) {
    state.SkipWithError("program not built");
    return;
  }
  for (auto _ : state) {
    const double seconds = TimeToShown(program, arguments);
    if (seconds < 0) {
      state.SkipWithError("the program did not report its windows shown");
      return;
    }
    state.SetIterationTime(seconds);
  }
}

void BM_StartupProgram(benchmark::State& state) { Run(state, ProgramPath(), {}); }
void BM_StartupBareQtWindow(benchmark::State& state) {
  Run(state, g_self, {QStringLiteral("--bare-window")});
}

BENCHMARK(BM_StartupProgram)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartupBareQtWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The comparison: a main window holding an empty child-window area, nothing else.
int BareWindow(int argc, char** argv) {
  zv::prepareRun();
  QApplication app(argc, argv);
  QMainWindow main;
  main.setWindowTitle(QStringLiteral("Bare"));
  main.setCentralWidget(new QMdiArea(&main));
  main.resize(1024, 768);
  main.show();
  QTimer::singleShot(0, &main, [&] {
    std::fprintf(stderr, "shown after\n");
    main.close();
  });
  return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--bare-window") == 0) return BareWindow(argc, argv);
  g_self = QString::fromLocal8Bit(argv[0]);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
