// Runs the same small programs in the script engine and in Python 3, side by side, and
// prints each one's best time and the ratio (engine time / Python time; at most 1 means the
// engine is as fast or faster), in-process and as whole processes with their start-up. The programs live in
// script_vs_python/ beside this file. Both sides count processor time, best of five runs, so that a busy
// machine disturbs them less.
//
//   bench_script_vs_python [--no-python]
#include <time.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "script/ScriptControl.h"

namespace {

double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

std::string workloadDir() {
  std::string f = __FILE__;
  return f.substr(0, f.find_last_of('/')) + "/script_vs_python/";
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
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

// The engine's time for one program file: parsing and running its top-level code.
double engineTime(const std::string& file) {
  const std::string code = readFile(workloadDir() + file);
  return bestOf(5, [&] {
    zv::script::ScriptControl engine;
    engine.setTimeout(0);
    engine.addCode(code);
  });
}

// The graph editor's pattern: a statement sets x, then one cached expression is evaluated.
double engineEvaluate() {
  return bestOf(5, [] {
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

// Python's best time, measured inside Python so that its start-up is not counted.
double pythonTime(const std::string& pyFile) {
  const std::string cmd =
      std::string(kPython) + " '" + workloadDir() + "run.py' '" + workloadDir() + pyFile + "'";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return -1;
  char buf[128] = {0};
  const bool ok = fgets(buf, sizeof buf, p) != nullptr;
  if (pclose(p) != 0 || !ok) return -1;
  return std::atof(buf);
}

double wallSeconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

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

std::string scriptrunPath(const char* argv0) {
  std::string self = argv0;
  const std::size_t slash = self.find_last_of('/');
  const std::string dir = slash == std::string::npos ? "." : self.substr(0, slash);
  return dir + "/../tools/scriptrun";
}

}  // namespace

int main(int argc, char** argv) {
  const bool python = !(argc > 1 && std::strcmp(argv[1], "--no-python") == 0);
  const std::string scriptrun = scriptrunPath(argv[0]);
  struct Row {
    const char* name;
    const char* vbs;  // nullptr: the engine side is a function here
    std::function<double()> engine;
    const char* py;
  } rows[] = {
      {"counted loop with arithmetic", "loop.vbs", nullptr, "loop.py"},
      {"string building", "strings.vbs", nullptr, "strings.py"},
      {"recursive function", "recursion.vbs", nullptr, "recursion.py"},
      {"array fill and sum", "arrays.vbs", nullptr, "arrays.py"},
      {"top-level globals", "globals.vbs", nullptr, "globals.py"},
      {"sieve over a large array", "sieve.vbs", nullptr, "sieve.py"},
      {"text scan with Mid and Asc", "textscan.vbs", nullptr, "textscan.py"},
      {"string formatting", "format.vbs", nullptr, "format.py"},
      {"nested calls, 3 arguments", "calls.vbs", nullptr, "calls.py"},
      {"Select Case dispatch", "select.vbs", nullptr, "select.py"},
      {"2-D arrays: matrix product", "matrix.vbs", nullptr, "matrix.py"},
      {"numeric formatting", "numformat.vbs", nullptr, "numformat.py"},
      {"cached expression x120000", nullptr, engineEvaluate, "evaluate.py"},
  };
  // Ratios are engine time / Python time: at most 1 means the engine is as fast or faster.
  std::printf("%-30s %10s %10s %7s %10s %10s %7s\n", "program", "engine s", "python3 s", "ratio", "engine+rt",
              "python+rt", "ratio");
  std::vector<double> ratios;
  for (const Row& r : rows) {
    const double e = r.vbs ? engineTime(r.vbs) : r.engine();
    const double p = python ? pythonTime(r.py) : -1;
    double ep = -1, pp = -1;
    if (python && r.vbs) {
      ep = processTime("'" + scriptrun + "' --timeout-ms 0 '" + workloadDir() + r.vbs + "'");
      pp = processTime(std::string(kPython) + " -c \"import runpy; runpy.run_path('" + workloadDir() + r.py +
                       "')['work']()\"");
    }
    std::printf("%-30s %10.4f ", r.name, e);
    if (p > 0) {
      ratios.push_back(e / p);
      std::printf("%10.4f %7.2f ", p, e / p);
    } else {
      std::printf("%10s %7s ", "-", "-");
    }
    if (ep > 0 && pp > 0)
      std::printf("%10.4f %10.4f %7.2f\n", ep, pp, ep / pp);
    else
      std::printf("%10s %10s %7s\n", "-", "-", "-");
  }
  if (!ratios.empty()) {
    std::sort(ratios.begin(), ratios.end());
    std::printf("in-process ratio: worst %.2f, median %.2f\n", ratios.back(), ratios[ratios.size() / 2]);
  }
  std::printf("Lua 5.4: %s\n", std::system("command -v lua5.4 >/dev/null 2>&1") == 0
                                   ? "installed, no Lua workloads written yet"
                                   : "not installed, no Lua ratios");
  return 0;
}
