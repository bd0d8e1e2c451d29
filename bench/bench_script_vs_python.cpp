// Runs the same small programs in the script engine and in Python 3, side by side, and
// prints for each the ratio engine time / Python time (at most 1 means the engine is as fast
// or faster), in-process and as whole processes with their start-up. The programs live in
// script_vs_python/ beside this file.
//
// A busy machine makes single timings noisy, so each program is timed in pairs: an engine
// sample, then a Python sample, several pairs in turn. A sample is the best processor time of
// enough runs to fill a fifth of a second (at least three); the figure printed is the median of the pairs'
// ratios, with the lowest and highest pair ratio beside it. Python runs in one worker process (run.py)
// started once, so that its start-up is not counted in-process.
// Both sides run on one processor (the one the benchmark starts on), so that a busier or slower
// processor does not favour either.
//
// A program whose engine side is a function here is timed as a whole process by starting this
// benchmark again with --run-row N, which runs that function once and exits.
//
//   bench_script_vs_python [--no-python] [--pairs N] [--only TEXT]
#include <fcntl.h>
#include <sched.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ScriptWorkloads.h"
#include "Spread.h"
#include "script/ScriptControl.h"

namespace {

using zvbench::readFile;
using zvbench::Spread;
using zvbench::spreadOf;
using zvbench::workloadDir;

// Runs a sample takes the best of: enough for about kSampleSeconds, at least three.
constexpr double kSampleSeconds = 0.2;
int runsFor(double oneRun) {
  return std::max(3, std::min(25, static_cast<int>(kSampleSeconds / std::max(oneRun, 1e-4))));
}

double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double wallSeconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double bestOf(int runs, const std::function<void()>& work) {
  double best = 1e30;
  for (int i = 0; i < runs; ++i) {
    const double t0 = cpuSeconds();
    work();
    best = std::min(best, cpuSeconds() - t0);
  }
  return best;
}

// The engine's time for one program: parsing and running its top-level code.
double engineTime(const std::string& code, int runs) {
  return bestOf(runs, [&] {
    zv::script::ScriptControl engine;
    engine.setTimeout(0);
    engine.addCode(code);
  });
}

// The graph editor's pattern: a statement sets x, then one cached expression is evaluated.
double engineEvaluate(int runs) {
  return bestOf(runs, [] {
    zv::script::ScriptControl engine;
    engine.executeStatement("Public a, b, c, x");
    engine.executeStatement("a = -4: b = 6: c = -4");
    char stmt[64];
    for (int j = 0; j < 120000; ++j) {
      std::snprintf(stmt, sizeof stmt, "x = %.15G", (j - 60000) / 100.0);
      engine.executeStatement(stmt);
      engine.eval("a * x ^ 2 + b * x + c + Abs(x) / 3");
    }
  });
}

// The system's own Python 3 (a locally built one on PATH may be slower).
constexpr const char* kPython = "/usr/bin/python3";

// The Python worker: run.py reading requests on a pipe and answering on another.
class PythonWorker {
 public:
  PythonWorker() {
    int toChild[2], fromChild[2];
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(toChild[0], 0);
      dup2(fromChild[1], 1);
      close(toChild[1]);
      close(fromChild[0]);
      const std::string script = workloadDir() + "run.py";
      execl(kPython, kPython, script.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    if (pid_ < 0) return;
    in_ = fdopen(toChild[1], "w");
    out_ = fdopen(fromChild[0], "r");
  }
  ~PythonWorker() {
    if (in_) std::fclose(in_);
    if (out_) std::fclose(out_);
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
  }
  PythonWorker(const PythonWorker&) = delete;
  PythonWorker& operator=(const PythonWorker&) = delete;

  // The best processor time of `runs` runs of the file's work(); -1 when the worker fails.
  double time(const std::string& pyFile, int runs) {
    if (!in_ || !out_) return -1;
    std::fprintf(in_, "%d %s\n", runs, (workloadDir() + pyFile).c_str());
    std::fflush(in_);
    char buf[64] = {0};
    if (!std::fgets(buf, sizeof buf, out_)) return -1;
    return std::atof(buf);
  }

 private:
  pid_t pid_ = -1;
  FILE* in_ = nullptr;
  FILE* out_ = nullptr;
};

// Best wall time of a whole process over three runs, start-up included; -1 when it fails.
double processTime(const std::string& cmd) {
  double best = 1e30;
  for (int i = 0; i < 3; ++i) {
    const double t0 = wallSeconds();
    if (std::system((cmd + " >/dev/null 2>&1").c_str()) != 0) return -1;
    best = std::min(best, wallSeconds() - t0);
  }
  return best;
}

// This program's own path, for starting it again.
std::string selfPath() {
  char buf[4096];
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
}

std::string scriptrunPath(const std::string& self) {
  const std::size_t slash = self.find_last_of('/');
  const std::string dir = slash == std::string::npos ? "." : self.substr(0, slash);
  return dir + "/../tools/scriptrun";
}

// Pairs of engine and Python samples in turn; the ratio of each pair.
Spread pairedRatios(int pairs, const std::function<double()>& engine, const std::function<double()>& python) {
  std::vector<double> ratios;
  for (int i = 0; i < pairs; ++i) {
    const double e = engine();
    const double p = python();
    if (e <= 0 || p <= 0) return Spread{};
    ratios.push_back(e / p);
  }
  return spreadOf(ratios);
}

void printSpread(const Spread& s) {
  if (s.median < 0)
    std::printf(" %6s %13s", "-", "-");
  else
    std::printf(" %6.2f %6.2f-%-6.2f", s.median, s.min, s.max);
}

void printSummary(const char* what, const std::vector<double>& medians) {
  if (medians.empty()) return;
  const Spread s = spreadOf(medians);
  std::printf("%s ratio: worst %.2f, median %.2f\n", what, s.max, s.median);
}

}  // namespace

int main(int argc, char** argv) {
  bool python = true;
  int pairs = 7;
  std::string only;
  int runRow = -1;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--run-row") == 0 && i + 1 < argc) {
      runRow = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--no-python") == 0) {
      python = false;
    } else if (std::strcmp(argv[i], "--pairs") == 0 && i + 1 < argc) {
      pairs = std::max(1, std::atoi(argv[++i]));
    } else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc) {
      only = argv[++i];
    } else {
      std::fprintf(stderr,
                   "usage: bench_script_vs_python [--no-python] [--pairs N] [--only TEXT] [--run-row N]\n");
      return 2;
    }
  }
  const std::string self = selfPath();
  const std::string scriptrun = scriptrunPath(self.empty() ? std::string(argv[0]) : self);
  struct Row {
    const char* name;
    const char* vbs;  // nullptr: the engine side is a function here
    std::function<double(int)> engine;
    const char* py;
  } rows[] = {
      {"counted loop with arithmetic", "loop.vbs", nullptr, "loop.py"},
      {"string building", "strings.vbs", nullptr, "strings.py"},
      {"recursive function", "recursion.vbs", nullptr, "recursion.py"},
      {"recursion, global counter", "fibglobal.vbs", nullptr, "fibglobal.py"},
      {"function, undeclared own names", "ownnames.vbs", nullptr, "ownnames.py"},
      {"own and global names mixed", "mixednames.vbs", nullptr, "mixednames.py"},
      {"array fill and sum", "arrays.vbs", nullptr, "arrays.py"},
      {"top-level globals", "globals.vbs", nullptr, "globals.py"},
      {"sieve over a large array", "sieve.vbs", nullptr, "sieve.py"},
      {"bubble sort", "bubble.vbs", nullptr, "bubble.py"},
      {"text scan with Mid and Asc", "textscan.vbs", nullptr, "textscan.py"},
      {"Replace and InStr", "replace.vbs", nullptr, "replace.py"},
      {"word frequencies in arrays", "wordfreq.vbs", nullptr, "wordfreq.py"},
      {"string formatting", "format.vbs", nullptr, "format.py"},
      {"nested calls, 3 arguments", "calls.vbs", nullptr, "calls.py"},
      {"Select Case dispatch", "select.vbs", nullptr, "select.py"},
      {"2-D arrays: matrix product", "matrix.vbs", nullptr, "matrix.py"},
      {"numeric formatting", "numformat.vbs", nullptr, "numformat.py"},
      {"cached expression x120000", nullptr, engineEvaluate, "evaluate.py"},
  };
  constexpr int kRows = static_cast<int>(sizeof rows / sizeof rows[0]);
  if (runRow >= 0) {
    // A whole-process run of a program whose engine side is a function here.
    if (runRow >= kRows || !rows[runRow].engine) return 2;
    rows[runRow].engine(1);
    return 0;
  }
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(std::max(0, sched_getcpu()), &one);
  sched_setaffinity(0, sizeof one, &one);  // inherited by the Python worker and the processes timed
  PythonWorker worker;
  std::printf(
      "%d pairs a program, each sample the best of runs for about %.1f s (3 to 25); ratio = engine / python3 "
      "(median, lowest-highest)\n",
      pairs, kSampleSeconds);
  std::printf("%-30s %10s %10s %20s %20s\n", "program", "engine s", "python3 s", "in-process ratio",
              "whole-process ratio");
  std::vector<double> inProcess, wholeProcess;
  for (int row = 0; row < kRows; ++row) {
    const Row& r = rows[row];
    if (!only.empty() && std::strstr(r.py, only.c_str()) == nullptr) continue;
    const std::string code = r.vbs ? readFile(workloadDir() + r.vbs) : std::string();
    double lastEngine = -1, lastPython = -1;
    const auto engineRuns = [&](int runs) { return r.vbs ? engineTime(code, runs) : r.engine(runs); };
    const int eRuns = runsFor(engineRuns(1));
    const auto engine = [&] { return lastEngine = engineRuns(eRuns); };
    const int pRuns = python ? runsFor(worker.time(r.py, 1)) : 0;
    const auto py = [&] { return lastPython = worker.time(r.py, pRuns); };
    Spread in, whole;
    if (python) {
      in = pairedRatios(pairs, engine, py);
      if (r.vbs || !self.empty()) {
        const std::string engineCmd =
            r.vbs ? "'" + scriptrun + "' --timeout-ms 0 '" + workloadDir() + r.vbs + "'"
                  : "'" + self + "' --run-row " + std::to_string(row);
        const std::string pythonCmd = std::string(kPython) + " -c \"import runpy; runpy.run_path('" +
                                      workloadDir() + r.py + "')['work']()\"";
        whole = pairedRatios(
            pairs, [&] { return processTime(engineCmd); }, [&] { return processTime(pythonCmd); });
      }
    } else {
      engine();
    }
    std::printf("%-30s %10.4f ", r.name, lastEngine);
    if (lastPython > 0)
      std::printf("%10.4f", lastPython);
    else
      std::printf("%10s", "-");
    printSpread(in);
    printSpread(whole);
    std::printf("\n");
    std::fflush(stdout);
    if (in.median > 0) inProcess.push_back(in.median);
    if (whole.median > 0) wholeProcess.push_back(whole.median);
  }
  printSummary("in-process", inProcess);
  printSummary("whole-process", wholeProcess);
  std::printf("Lua 5.4: %s\n", std::system("command -v lua5.4 >/dev/null 2>&1") == 0
                                   ? "installed, no Lua workloads written yet"
                                   : "not installed, no Lua ratios");
  return 0;
}
