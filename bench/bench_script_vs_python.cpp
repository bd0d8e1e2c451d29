// Runs the same small programs in the script engine and in Python 3, side by side, and
// prints each one's best time and the ratio (Python time / engine time; above 1 means the
// engine is faster). The programs live in script_vs_python/ beside this file. Both sides
// count processor time, best of five runs, so that a busy machine disturbs them less.
//
//   bench_script_vs_python [--no-python]
#include <time.h>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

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

// Python's best time, measured inside Python so that its start-up is not counted.
double pythonTime(const std::string& pyFile) {
  const std::string cmd = "python3 '" + workloadDir() + "run.py' '" + workloadDir() + pyFile + "'";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return -1;
  char buf[128] = {0};
  const bool ok = fgets(buf, sizeof buf, p) != nullptr;
  if (pclose(p) != 0 || !ok) return -1;
  return std::atof(buf);
}

}  // namespace

int main(int argc, char** argv) {
  const bool python = !(argc > 1 && std::strcmp(argv[1], "--no-python") == 0);
  struct Row {
    const char* name;
    std::function<double()> engine;
    const char* py;
  } rows[] = {
      {"counted loop with arithmetic", [] { return engineTime("loop.vbs"); }, "loop.py"},
      {"string building", [] { return engineTime("strings.vbs"); }, "strings.py"},
      {"recursive function", [] { return engineTime("recursion.vbs"); }, "recursion.py"},
      {"array fill and sum", [] { return engineTime("arrays.vbs"); }, "arrays.py"},
      {"cached expression x120000", engineEvaluate, "evaluate.py"},
  };
  std::printf("%-30s %12s %12s %8s\n", "program", "engine s", "python3 s", "ratio");
  for (const Row& r : rows) {
    const double e = r.engine();
    const double p = python ? pythonTime(r.py) : -1;
    if (p > 0)
      std::printf("%-30s %12.4f %12.4f %8.2f\n", r.name, e, p, p / e);
    else
      std::printf("%-30s %12.4f %12s %8s\n", r.name, e, "-", "-");
  }
  return 0;
}
