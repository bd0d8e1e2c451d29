#pragma once
// An engine with an "Output" object whose Show collects lines, and a host whose dialogs
// answer from a queue and record what they were asked.
#include <deque>
#include <string>
#include <vector>

#include "script/ScriptControl.h"

namespace zv::script::testing {

class RecordingHost : public ScriptHost {
 public:
  std::deque<std::string> answers;
  std::vector<std::string> prompts;
  std::string inputBox(const std::string& prompt, const std::string&, const std::string&) override {
    prompts.push_back(prompt);
    if (answers.empty()) return std::string();
    std::string a = answers.front();
    answers.pop_front();
    return a;
  }
  int msgBox(const std::string& prompt, int, const std::string&) override {
    prompts.push_back(prompt);
    return 1;
  }
};

struct EngineWithOutput {
  ScriptControl engine;
  CallbackObject output{"ProgramClass"};
  RecordingHost host;
  std::vector<std::string> lines;

  EngineWithOutput() {
    output.addMethod("Show", [this](std::vector<Value>& args) {
      if (args.size() != 1) raise(err::WrongArguments);
      lines.push_back(args[0].isNull() ? std::string() : args[0].toString());
      return Value();
    });
    output.addMethod("Clear", [this](std::vector<Value>&) {
      lines.clear();
      return Value();
    });
    engine.setHost(&host);
    engine.addObject("Output", &output, true);
  }

  // Adds the code, runs Main when present, and returns the shown lines joined by "|".
  std::string run(const std::string& code) {
    engine.addCode(code);
    if (engine.hasProcedure("Main")) engine.run("Main");
    return joined();
  }
  std::string joined() const {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) out += (i ? "|" : "") + lines[i];
    return out;
  }
};

}  // namespace zv::script::testing
