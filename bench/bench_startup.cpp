// Start-up time to the first painted frame: the program against two anchors built beside this
// benchmark with the same flags, linking only Qt Widgets: a bare Qt main window with an empty
// child-window area (bare_window), and the program's first frame rebuilt from Qt's own widgets
// without icons (replica_window), which tells how much of the start-up is the frame's content.
// All three run headless under ZV_EXIT_WHEN_SHOWN and report once their contents (our contents
// tree, the bare window's area, the replica's tree) have been painted and the event loop has gone
// idle; the time runs from starting the process to that report. They are started in turn, round
// by round, and the ratios are taken within each round, so the machine's drift moves all alike.
// Each start has its own runtime folder (a running copy of the program, holding its lock, never
// makes it wait on the "already running" box) and a time limit.
//
// Usage: bench_startup [ROUNDS]   (default 30). ZV_PROGRAM, ZV_BARE and ZV_REPLICA name the three
// programs; by default ../src/zalvetta, ./bare_window and ./replica_window beside this benchmark.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Spread.h"

namespace {

constexpr int kTimeLimitMs = 20000;

struct Start {
  double ms = -1;     // process start to the report, measured here
  double peakKb = 0;  // the child's own peak resident memory at the report
  int paints = 0;
};

QString programNamed(const char* variable, const QString& fallback) {
  const QString given = qEnvironmentVariable(variable);
  return given.isEmpty() ? QCoreApplication::applicationDirPath() + fallback : given;
}

Start timeStart(const QString& program) {
  QProcess process;
  QTemporaryDir runtime;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("ZV_EXIT_WHEN_SHOWN"), QStringLiteral("1"));
  process.setProcessEnvironment(env);
  process.setProcessChannelMode(QProcess::SeparateChannels);
  QElapsedTimer timer;
  timer.start();
  process.start(program, {});
  QByteArray err;
  Start result;
  while (timer.elapsed() < kTimeLimitMs) {
    process.waitForReadyRead(50);
    err += process.readAllStandardError();
    if (result.ms < 0 && err.contains("shown after"))
      result.ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    if (result.ms >= 0 && err.contains("kB\n")) break;
    if (process.state() == QProcess::NotRunning) break;
  }
  static const QRegularExpression report(QStringLiteral("(\\d+) paint events, peak (\\d+) kB"));
  const QRegularExpressionMatch match = report.match(QString::fromLocal8Bit(err));
  if (match.hasMatch()) {
    result.paints = match.captured(1).toInt();
    result.peakKb = match.captured(2).toDouble();
  }
  if (!process.waitForFinished(kTimeLimitMs)) process.kill();
  process.waitForFinished(1000);
  return result;
}

void print(const char* what, const zvbench::Spread& s, const char* unit) {
  std::printf("%-34s median %9.3f  (min %9.3f, max %9.3f) %s\n", what, s.median, s.min, s.max, unit);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
  const QString ours = programNamed("ZV_PROGRAM", QStringLiteral("/../src/zalvetta"));
  const QString bare = programNamed("ZV_BARE", QStringLiteral("/bare_window"));
  const QString replica = programNamed("ZV_REPLICA", QStringLiteral("/replica_window"));
  for (const QString& program : {ours, bare, replica}) {
    if (!QFileInfo::exists(program)) {
      std::fprintf(stderr, "not built: %s\n", qPrintable(program));
      return 1;
    }
  }
  // One unmeasured start of each fills the file caches.
  timeStart(ours);
  timeStart(bare);
  timeStart(replica);
  std::vector<double> oursMs, bareMs, replicaMs, oursToBare, replicaToBare, oursToReplica, oursKb, bareKb,
      replicaKb;
  int oursPaints = 0, barePaints = 0, replicaPaints = 0;
  for (int i = 0; i < rounds; ++i) {
    const Start a = timeStart(ours);
    const Start b = timeStart(bare);
    const Start c = timeStart(replica);
    if (a.ms < 0 || b.ms < 0 || c.ms < 0) {
      std::fprintf(stderr, "round %d: %s did not report its first frame in time\n", i,
                   a.ms < 0   ? "ours"
                   : b.ms < 0 ? "bare"
                              : "replica");
      return 1;
    }
    oursMs.push_back(a.ms);
    bareMs.push_back(b.ms);
    replicaMs.push_back(c.ms);
    oursToBare.push_back(a.ms / b.ms);
    replicaToBare.push_back(c.ms / b.ms);
    oursToReplica.push_back(a.ms / c.ms);
    oursKb.push_back(a.peakKb);
    bareKb.push_back(b.peakKb);
    replicaKb.push_back(c.peakKb);
    oursPaints = a.paints;
    barePaints = b.paints;
    replicaPaints = c.paints;
  }
  std::printf("start-up to the first painted frame, %d interleaved rounds\n", rounds);
  print("ours (ms)", zvbench::spreadOf(oursMs), "");
  print("bare window (ms)", zvbench::spreadOf(bareMs), "");
  print("replica of our first frame (ms)", zvbench::spreadOf(replicaMs), "");
  print("ratio ours / bare", zvbench::spreadOf(oursToBare), "(goal <= 1.3)");
  print("ratio replica / bare", zvbench::spreadOf(replicaToBare), "(Qt alone, same frame)");
  print("ratio ours / replica", zvbench::spreadOf(oursToReplica), "");
  print("peak memory ours (kB)", zvbench::spreadOf(oursKb), "");
  print("peak memory bare (kB)", zvbench::spreadOf(bareKb), "");
  print("peak memory replica (kB)", zvbench::spreadOf(replicaKb), "");
  std::printf("paint events before the report: ours %d, bare %d, replica %d\n", oursPaints, barePaints,
              replicaPaints);
  return 0;
}
