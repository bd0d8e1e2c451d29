#pragma once
// Runs one input twice, on an engine that builds its fast forms and on one that builds only the
// general forms, and records all that each run lets a program or its host see: every shown
// value, every dialog, the value or error (number, text, line and column) of each operation, and
// a few variables at the end. Both runs have the same fixed clock and random sequence, so the
// two records must be equal; the fuzz target fuzz_script_forms and the script tests compare them.
//
// The input is read as fuzz_script reads it: the first byte chooses how the rest reaches the
// engine (0 code and Main, 1 expressions, 2 code then a statement and an expression, 3 the BASIC
// dialect). A run that meets one of the engine's limits (time, memory, text length, stack) is
// set aside: where a limit falls depends on the nodes built.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "script/BasicConverter.h"
#include "script/ScriptControl.h"

namespace zv::script::differential {

// A value's kind and contents: a number's bits, a text in full, an array's bounds and elements.
inline void describe(const Value& v, std::string& out, std::size_t& budget) {
  out += typeName(v);
  switch (v.type()) {
    case VType::Boolean:
    case VType::Integer:
    case VType::Long:
      out += ' ' + std::to_string(v.intPayload());
      break;
    case VType::Single:
    case VType::Double:
    case VType::Date: {
      const double d = v.realPayload();
      uint64_t bits;
      std::memcpy(&bits, &d, sizeof bits);
      char hex[20];
      std::snprintf(hex, sizeof hex, " %016llx", static_cast<unsigned long long>(bits));
      out += hex;
      break;
    }
    case VType::String:
      out += " \"" + v.str() + '"';
      break;
    case VType::Array: {
      const ArrayBlock* a = v.arrayBlock();
      out += '(';
      for (int32_t u : a->upper) out += std::to_string(u) + ',';
      out += "){";
      // Charged before the nested call: the call may spend the rest, and an unsigned budget
      // taken below zero would show every element after all.
      for (std::size_t i = 0; i < a->size() && budget > 0; ++i) {
        --budget;
        describe(a->get(i), out, budget);
        out += ';';
      }
      out += '}';
      break;
    }
    default:
      break;
  }
}

inline std::string describe(const Value& v) {
  std::string out;
  std::size_t budget = 4096;  // elements of arrays shown, over all their nesting
  describe(v, out, budget);
  return out;
}

// The host: a fixed clock, the engine's own random sequence never reseeded, and dialogs that
// answer from their prompt alone; each dialog is recorded.
class FixedHost : public ScriptHost {
 public:
  explicit FixedHost(std::string& record) : record_(record) {}
  bool localTime(LocalTime& now) override {
    now = LocalTime{2024, 3, 15, 10, 30, 45, 250};
    return true;
  }
  std::string inputBox(const std::string& prompt, const std::string& title,
                       const std::string& defaultText) override {
    record_ += "input " + prompt + '|' + title + '|' + defaultText + '\n';
    return prompt.size() % 2 ? "3" : "abc";
  }
  int msgBox(const std::string& prompt, int buttons, const std::string& title) override {
    record_ += "msgbox " + prompt + '|' + std::to_string(buttons) + '|' + title + '\n';
    return 1;
  }
  bool randomize() override { return true; }

 private:
  std::string& record_;
};

struct Outcome {
  std::string record;
  bool metLimit = false;
};

// One run of `input` with the fast forms on or off, stopped after timeoutMs.
inline Outcome runForms(const std::string& input, bool fastForms, int timeoutMs) {
  Outcome o;
  if (input.empty()) return o;
  const unsigned long limitsBefore = limitErrorsMade();
  std::string& r = o.record;
  FixedHost host(r);
  CallbackObject output("ProgramClass");
  output.addMethod("Show", [&r](std::vector<Value>& args) {
    r += "show";
    for (const Value& v : args) r += ' ' + describe(v);
    r += '\n';
    return Value();
  });
  output.addMethod("Clear", [&r](std::vector<Value>&) {
    r += "clear\n";
    return Value();
  });
  ScriptControl engine;
  engine.setTimeout(timeoutMs);
  engine.setFastForms(fastForms);
  engine.setHost(&host);
  engine.addObject("Output", &output, true);
  // Each operation's value, or its error as the engine reports it.
  const auto step = [&](const char* what, auto&& operation) {
    r += what;
    try {
      r += " = " + describe(operation()) + '\n';
    } catch (const ScriptException& e) {
      const ScriptErrorInfo& i = engine.error();
      r += " error " + std::to_string(e.info.number) + ' ' + e.info.description + " @" +
           std::to_string(i.line) + ':' + std::to_string(i.column) + '\n';
    }
  };
  const auto code = [&](const std::string& text) {
    step("code", [&] {
      engine.addCode(text);
      return Value();
    });
    if (engine.hasProcedure("Main")) step("main", [&] { return engine.run("Main"); });
  };
  const std::string text = input.substr(1);
  switch (static_cast<uint8_t>(input[0]) % 4) {
    case 0:
      code(text);
      break;
    case 1:
      step("declare", [&] {
        engine.executeStatement("Public a, b, c, x, k(6)");
        return Value();
      });
      step("eval", [&] { return engine.eval(text); });
      step("again", [&] { return engine.eval(text); });  // the cached tree
      break;
    case 2: {
      const std::size_t br = text.find('\n');
      code(text.substr(0, br));
      if (br != std::string::npos) {
        const std::string rest = text.substr(br + 1);
        step("statement", [&] {
          engine.executeStatement(rest);
          return Value();
        });
        step("eval", [&] { return engine.eval(rest); });
      }
      break;
    }
    case 3:
      code(convertProgram(text));
      break;
  }
  for (const char* name : {"s", "t", "x", "a", "i", "n"}) step(name, [&] { return engine.eval(name); });
  step("after", [&] { return engine.eval("1 + 1"); });
  o.metLimit = limitErrorsMade() != limitsBefore;
  return o;
}

// Both runs of `input`; `same` is false when they differ and neither met a limit.
struct Comparison {
  Outcome fast, general;
  bool setAside() const { return fast.metLimit || general.metLimit; }
  bool same() const { return setAside() || fast.record == general.record; }
};

// Where the two records part: the line of each from the first character that differs, cut
// short (a record may hold megabytes of text).
inline std::string difference(const Comparison& c) {
  const std::string& a = c.fast.record;
  const std::string& b = c.general.record;
  std::size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  const std::size_t from = a.rfind('\n', at == 0 ? 0 : at - 1);
  const std::size_t start = from == std::string::npos ? 0 : from + 1;
  const auto excerpt = [start](const std::string& r) { return r.substr(start, 300) + '\n'; };
  return "--- fast forms:\n" + excerpt(a) + "--- general forms:\n" + excerpt(b);
}

inline Comparison compareForms(const std::string& input, int timeoutMs) {
  Comparison c;
  c.fast = runForms(input, true, timeoutMs);
  c.general = runForms(input, false, timeoutMs);
  return c;
}

}  // namespace zv::script::differential
