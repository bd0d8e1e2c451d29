// Feeds arbitrary text to the script engine: as code (then Main), as an expression and as a
// statement, and through the BASIC converter. Any crash, hang or sanitizer report is a bug;
// script errors are the expected outcome for most inputs.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "script/BasicConverter.h"
#include "script/ScriptControl.h"

namespace {

using zv::script::ScriptException;
using zv::script::Value;

class QuietHost : public zv::script::ScriptHost {
 public:
  std::string inputBox(const std::string& prompt, const std::string&, const std::string&) override {
    return prompt.size() % 2 ? "3" : "abc";
  }
  int msgBox(const std::string&, int, const std::string&) override { return 1; }
};

template <typename F>
void attempt(F&& f) {
  try {
    f();
  } catch (const ScriptException&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const uint8_t mode = data[0];
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

  QuietHost host;
  zv::script::CallbackObject output("ProgramClass");
  std::size_t shown = 0;
  output.addMethod("Show", [&shown](std::vector<Value>& args) {
    for (const Value& v : args)
      if (!v.isNull()) shown += v.toString().size();
    return Value();
  });
  output.addMethod("Clear", [](std::vector<Value>&) { return Value(); });

  zv::script::ScriptControl engine;
  engine.setTimeout(50);
  engine.setHost(&host);
  engine.addObject("Output", &output, true);

  switch (mode % 4) {
    case 0:
      attempt([&] { engine.addCode(text); });
      if (engine.hasProcedure("Main")) attempt([&] { engine.run("Main"); });
      break;
    case 1:
      attempt([&] { engine.executeStatement("Public a, b, c, x, k(6)"); });
      attempt([&] { engine.eval(text); });
      attempt([&] { engine.eval(text); });  // the cached tree again
      break;
    case 2: {
      // Code up to the first line break, then statements and expressions from the rest.
      const std::size_t br = text.find('\n');
      attempt([&] { engine.addCode(text.substr(0, br)); });
      if (br != std::string::npos) {
        const std::string rest = text.substr(br + 1);
        attempt([&] { engine.executeStatement(rest); });
        attempt([&] { engine.eval(rest); });
      }
      break;
    }
    case 3: {
      const std::string script = zv::script::convertProgram(text);
      attempt([&] { engine.addCode(script); });
      if (engine.hasProcedure("Main")) attempt([&] { engine.run("Main"); });
      break;
    }
  }
  // The engine stays usable after whatever happened.
  attempt([&] { engine.eval("1 + 1"); });
  return 0;
}
