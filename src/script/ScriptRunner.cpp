/*
 * Runs one script program from start to finish with text streams for its output and dialogs. The
 * text is brought into the engine's encoding if it came from a file, converted from BASIC if
 * asked, and then executed by a fresh engine that knows the host and the Output object. A script
 * error ends as a line on err and the result 1.
 */
#include "script/ScriptRunner.h"

#include <utility>
#include <vector>

#include "script/BasicConverter.h"
#include "script/Letters.h"
#include "script/ScriptControl.h"

namespace zv::script {

namespace {

class StreamHost : public ScriptHost {
 public:
  StreamHost(std::deque<std::string> answers, std::ostream& err, bool utf8)
      : answers_(std::move(answers)), err_(err), utf8_(utf8) {}
  std::string outward(const std::string& text) const { return utf8_ ? utf8FromEngineText(text) : text; }
  // The default text is ignored: with the single answer "3" the first call gives "3" and the
  // second "".
  std::string inputBox(const std::string&, const std::string&, const std::string&) override {
    if (answers_.empty()) return std::string();
    std::string a = std::move(answers_.front());
    answers_.pop_front();
    return a;
  }
  int msgBox(const std::string& prompt, int, const std::string&) override {
    err_ << outward(prompt) << '\n';
    return 1;
  }

 private:
  std::deque<std::string> answers_;
  std::ostream& err_;
  bool utf8_;
};

}  // namespace

namespace {
// The converter reads lines ending in CR LF; a file saved with LF alone is read the same way.
std::string withCrLf(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Checks the source text, so an existing CR LF pair gets no second CR; a line feed at index 0
    // has no character before it to look at.
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
  }
  return out;
}
}  // namespace

int runProgram(const std::string& program, RunOptions options, std::ostream& out, std::ostream& err) {
  const std::string text = options.fileText ? engineTextFromFile(program) : program;
  const std::string code = options.basic ? convertProgram(withCrLf(text)) : text;
  if (options.fileText)
    for (std::string& answer : options.answers) answer = engineTextFromFile(answer);
  // host and output are declared before engine and so destroyed after it, as the engine requires
  // of both.
  StreamHost host(std::move(options.answers), err, options.fileText);
  CallbackObject output("ProgramClass");
  output.addMethod("Show", [&out, &host](std::vector<Value>& args) {
    if (args.size() != 1) raise(err::WrongArguments);
    // toString raises 94 for Null, so Null is written as an empty line instead.
    out << host.outward(args[0].isNull() ? std::string() : args[0].toString()) << '\n';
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
    // Brings the program's output out before the error text when both streams end in one place.
    out.flush();
    err << "Error " << e.number << ": " << host.outward(e.description) << " (line " << e.line << ", column "
        << e.column << ")\n";
    return 1;
  }
  return 0;
}

}  // namespace zv::script
