#include "script/ScriptRunner.h"

#include <utility>
#include <vector>

#include "script/BasicConverter.h"
#include "script/ScriptControl.h"

namespace zv::script {

namespace {

class StreamHost : public ScriptHost {
 public:
  StreamHost(std::deque<std::string> answers, std::ostream& err) : answers_(std::move(answers)), err_(err) {}
  std::string inputBox(const std::string&, const std::string&, const std::string&) override {
    if (answers_.empty()) return std::string();
    std::string a = std::move(answers_.front());
    answers_.pop_front();
    return a;
  }
  int msgBox(const std::string& prompt, int, const std::string&) override {
    err_ << prompt << '\n';
    return 1;
  }

 private:
  std::deque<std::string> answers_;
  std::ostream& err_;
};

}  // namespace

namespace {
// The converter reads lines ending in CR LF; a file saved with LF alone is read the same way.
std::string withCrLf(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
  }
  return out;
}
}  // namespace

int runProgram(const std::string& program, RunOptions options, std::ostream& out, std::ostream& err) {
  const std::string code = options.basic ? convertProgram(withCrLf(program)) : program;
  StreamHost host(std::move(options.answers), err);
  CallbackObject output("ProgramClass");
  output.addMethod("Show", [&out](std::vector<Value>& args) {
    if (args.size() != 1) raise(err::WrongArguments);
    out << (args[0].isNull() ? std::string() : args[0].toString()) << '\n';
    return Value();
  });
  output.addMethod("Clear", [](std::vector<Value>& args) {
    if (!args.empty()) raise(err::WrongArguments);
    return Value();
  });
  ScriptControl engine;
  engine.setTimeout(options.timeoutMs);
  engine.setHost(&host);
  engine.addObject("Output", &output, true);
  try {
    engine.addCode(code);
    if (engine.hasProcedure("Main")) engine.run("Main");
  } catch (const ScriptException&) {
    const ScriptErrorInfo& e = engine.error();
    out.flush();
    err << "Error " << e.number << ": " << e.description << " (line " << e.line << ", column " << e.column
        << ")\n";
    return 1;
  }
  return 0;
}

}  // namespace zv::script
