#pragma once
// The script engine as the editors and the workbench use it: add objects, add code, run a
// procedure, evaluate an expression, execute a statement, and read the last error.
//
// Every failing operation throws ScriptException and also keeps the error in error(),
// with the language's number and text and the 1-based line and column in the text given.
// The engine is single-threaded; only requestStop() may be called from another thread.
#include <memory>
#include <string>
#include <vector>

#include "script/ScriptError.h"
#include "script/ScriptObject.h"
#include "script/Value.h"

namespace zv::script {

struct Engine;

class ScriptControl {
 public:
  ScriptControl();
  ~ScriptControl();
  ScriptControl(const ScriptControl&) = delete;
  ScriptControl& operator=(const ScriptControl&) = delete;

  // Dialogs for InputBox and MsgBox; without a host InputBox gives its default text and
  // MsgBox gives 1 (OK). The host must outlive the engine or be reset to nullptr.
  void setHost(ScriptHost* host);

  // Makes `object` known to scripts as `name`; with globalMembers its methods are also
  // callable by their bare names ("Show x"). The object must outlive the engine.
  void addObject(const std::string& name, ScriptObject* object, bool globalMembers = true);

  // Parses the code, adds its procedures (replacing those of the same name) and runs its
  // top-level statements. A syntax error adds nothing.
  void addCode(const std::string& code);

  // Runs a procedure added earlier; returns a function's value (Empty for a Sub).
  Value run(const std::string& procName, std::vector<Value> args = {});

  // Whether a procedure of this name (any case) has been added.
  bool hasProcedure(const std::string& procName) const;

  // Evaluates one expression with the current globals; "" gives Empty. Parsed texts are
  // cached, so evaluating the same text again costs no parsing.
  Value eval(const std::string& expression);

  // Executes statements at global level ("Public a, b", "x = 3", "k(2) = 5"). A text whose
  // parsing declared no name is cached too, so running it again costs no parsing.
  void executeStatement(const std::string& statement);

  // Forgets all code, variables and objects; the host, time limit, language and forms stay.
  void reset();

  // The last error; number 0 after a successful operation.
  const ScriptErrorInfo& error() const { return error_; }
  void clearError() { error_ = ScriptErrorInfo(); }

  // Time limit of one operation in milliseconds; 0 or less means none. Default 10000.
  void setTimeout(int milliseconds) { timeoutMs_ = milliseconds; }
  int timeout() const { return timeoutMs_; }

  // Whether code added from now on is built with the engine's fast forms (the default) or
  // with only the general forms they stand for; the results must be the same (tests check it).
  void setFastForms(bool on);

  // Whether text parsed from now on follows mathematics' rules rather than the language's:
  // precedence for "^" (-2^2 = -4, 2^3^2 = 512, where the language has -2^2 = 4) and numbers
  // compared at the fifteen digits shown (0.1 + 0.2 = 0.3); off by default. Clears the parse cache.
  void setMathsRules(bool on);

  // Asks a running operation to end with error "Script stopped"; safe from any thread.
  void requestStop();

  // How often a running operation calls the host's poll(), in milliseconds; 0 or less (the
  // default) means never.
  void setPollInterval(int milliseconds) { pollMs_ = milliseconds; }

 private:
  template <typename F>
  auto guarded(F&& body) -> decltype(body());

  std::unique_ptr<Engine> eng_;
  ScriptErrorInfo error_;
  int timeoutMs_ = 10000;
  int pollMs_ = 0;
  struct Cache;
  std::unique_ptr<Cache> cache_;
};

// How many arguments the language's built-in function `name` (any case) takes, from `least` to
// `most`; false for a name that is no built-in function.
bool builtinArgumentCounts(const std::string& name, int& least, int& most);

}  // namespace zv::script
