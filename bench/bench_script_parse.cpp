// How much memory and time the script engine takes to parse a large program: the programs of
// script_vs_python/, each made a procedure of its own, repeated under new names up to about
// 1 MB. Prints the heap's peak while the text is added, per byte of program text, and the
// parse time. Only procedures are defined, so nothing runs.
//
//   bench_script_parse [--bytes N]
#include <malloc.h>

#include <dirent.h>
#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "ScriptWorkloads.h"
#include "script/ScriptControl.h"

namespace {

using zvbench::readFile;
using zvbench::workloadDir;

// Bytes the program holds from operator new, and the most it held since the last reset.
std::atomic<std::size_t> g_live{0};
std::atomic<std::size_t> g_peak{0};

void noteAlloc(void* p) {
  if (!p) return;
  const std::size_t now = g_live.fetch_add(malloc_usable_size(p)) + malloc_usable_size(p);
  std::size_t peak = g_peak.load();
  while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
  }
}

void noteFree(void* p) {
  if (p) g_live.fetch_sub(malloc_usable_size(p));
}

std::vector<std::string> workloads() {
  std::vector<std::string> names;
  if (DIR* d = opendir(workloadDir().c_str())) {
    while (dirent* e = readdir(d)) {
      const std::string n = e->d_name;
      if (n.size() > 4 && n.compare(n.size() - 4, 4, ".vbs") == 0) names.push_back(n);
    }
    closedir(d);
  }
  std::sort(names.begin(), names.end());
  std::vector<std::string> texts;
  for (const std::string& n : names) texts.push_back(readFile(workloadDir() + n));
  return texts;
}

bool startsWithWord(const std::string& line, const char* word) {
  const std::size_t n = std::strlen(word);
  return line.size() > n && line.compare(0, n, word) == 0 && line[n] == ' ';
}

bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// Every whole-word `name` in `text` followed by `suffix`.
std::string renamed(const std::string& text, const std::string& name, const std::string& suffix) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    if (text.compare(i, name.size(), name) == 0 && (i == 0 || !isNameChar(text[i - 1])) &&
        (i + name.size() >= text.size() || !isNameChar(text[i + name.size()]))) {
      out += name + suffix;
      i += name.size();
    } else {
      out += text[i++];
    }
  }
  return out;
}

// One workload as copy k: its procedures renamed with a suffix of their own, and its top-level
// statements made the procedure P<k>_<i>.
std::string copyOf(const std::string& text, int k, std::size_t i) {
  const std::string suffix = "_" + std::to_string(k) + "_" + std::to_string(i);
  std::string procs, top, body = text;
  std::istringstream names(text);
  for (std::string line; std::getline(names, line);) {
    for (const char* word : {"Function", "Sub"}) {
      if (!startsWithWord(line, word)) continue;
      const std::size_t from = std::strlen(word) + 1;
      std::size_t to = from;
      while (to < line.size() && isNameChar(line[to])) ++to;
      body = renamed(body, line.substr(from, to - from), suffix);
    }
  }
  std::istringstream lines(body);
  bool inProc = false;
  for (std::string line; std::getline(lines, line);) {
    if (startsWithWord(line, "Function") || startsWithWord(line, "Sub")) inProc = true;
    (inProc ? procs : top) += line + "\n";
    if (line.rfind("End Function", 0) == 0 || line.rfind("End Sub", 0) == 0) inProc = false;
  }
  return procs + "Sub P" + suffix + "()\n" + top + "End Sub\n";
}

// The workloads, copy after copy, until the text reaches `bytes`.
std::string largeProgram(std::size_t bytes) {
  const std::vector<std::string> texts = workloads();
  std::string out;
  for (int k = 0; !texts.empty(); ++k) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const std::string proc = copyOf(texts[i], k, i);
      if (out.size() + proc.size() > bytes) return out;
      out += proc;
    }
  }
  return out;
}

}  // namespace

void* operator new(std::size_t n) {
  void* p = std::malloc(n ? n : 1);
  if (!p) throw std::bad_alloc();
  noteAlloc(p);
  return p;
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept {
  noteFree(p);
  std::free(p);
}
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }

int main(int argc, char** argv) {
  std::size_t bytes = 1000000;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--bytes") == 0 && i + 1 < argc) {
      bytes = static_cast<std::size_t>(std::strtoull(argv[++i], nullptr, 10));
    } else {
      std::fprintf(stderr, "usage: bench_script_parse [--bytes N]\n");
      return 2;
    }
  }
  const std::string code = largeProgram(bytes);
  if (code.empty()) {
    std::fprintf(stderr, "bench_script_parse: no programs in %s\n", workloadDir().c_str());
    return 1;
  }
  double best = 1e30;
  std::size_t peak = 0;
  for (int run = 0; run < 5; ++run) {
    zv::script::ScriptControl engine;
    engine.setTimeout(0);
    const std::size_t before = g_live.load();
    g_peak = before;
    const auto t0 = std::chrono::steady_clock::now();
    engine.addCode(code);
    const auto t1 = std::chrono::steady_clock::now();
    peak = std::max(peak, g_peak.load() - before);
    best = std::min(best, std::chrono::duration<double>(t1 - t0).count());
  }
  std::printf(
      "parsing %zu bytes of program: peak heap %.1f MB, %.1f bytes per program byte; best of 5 %.3f s\n",
      code.size(), static_cast<double>(peak) / 1e6,
      static_cast<double>(peak) / static_cast<double>(code.size()), best);
  return 0;
}
