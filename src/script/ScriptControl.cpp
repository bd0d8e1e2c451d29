#include "script/ScriptControl.h"

#include <algorithm>
#include <cctype>
#include <new>
#include <unordered_map>

#include "script/Lexer.h"
#include "script/Nodes.h"
#include "script/Parser.h"
#include "script/Runtime.h"

namespace zv::script {

namespace {
constexpr std::size_t kMaxCachedExpressions = 4096;
// Enough for the graph editor's sweep: 20,000 values of x, run once for each expression.
constexpr std::size_t kMaxCachedStatements = 32768;

// An error found outside the program's statements: it names the first line.
ScriptErrorInfo unlocatedError(int number, std::string description) {
  ScriptErrorInfo info;
  info.number = number;
  info.description = std::move(description);
  info.line = 1;
  info.column = 1;
  return info;
}

ScriptException locatedCopy(const ScriptErrorInfo& info) {
  ScriptException e(info.number, info.description);
  e.info = info;
  e.located = true;
  return e;
}

std::string lowerCase(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}
}  // namespace

struct ScriptControl::Cache {
  std::unordered_map<std::string, ExprPtr> expressions;
  // Statements whose parsing declared no name, by their text: running one again runs its tree.
  std::unordered_map<std::string, Block> statements;
  bool busy = false;

  // New names or objects change how every cached text resolves.
  void clear() {
    expressions.clear();
    statements.clear();
  }
};

bool builtinArgumentCounts(const std::string& name, int& least, int& most) {
  BuiltinInfo info{};
  if (!findBuiltin(lowerCase(name), info)) return false;
  least = info.minArgs;
  most = info.maxArgs;
  return true;
}

ScriptControl::ScriptControl() : eng_(std::make_unique<Engine>()), cache_(std::make_unique<Cache>()) {}

ScriptControl::~ScriptControl() = default;

void ScriptControl::setHost(ScriptHost* host) { eng_->host = host; }

void ScriptControl::requestStop() {
  eng_->stopRequested = true;
  eng_->interrupt = true;
}

template <typename F>
auto ScriptControl::guarded(F&& body) -> decltype(body()) {
  if (cache_->busy) {
    // A host callback may not re-enter the engine while it runs.
    error_ = unlocatedError(err::InvalidCall, errorDescription(err::InvalidCall));
    throw locatedCopy(error_);
  }
  Engine& eng = *eng_;
  char base = 0;
  cache_->busy = true;
  eng.nativeBase = &base;
  eng.stopRequested = false;
  const auto now = runClockNow();
  eng.hasDeadline = timeoutMs_ > 0;
  if (eng.hasDeadline) eng.deadline = now + std::chrono::milliseconds(timeoutMs_);
  eng.pollEvery = std::chrono::milliseconds(std::max(pollMs_, 0));
  eng.nextPoll = now + eng.pollEvery;
  eng.globalFrame.resumeNext = false;
  DeadlineWatch watch(eng);
  try {
    auto result = body();
    cache_->busy = false;
    error_ = ScriptErrorInfo();
    return result;
  } catch (ScriptException& e) {
    cache_->busy = false;
    if (e.info.line == 0) {  // every error names a line; the first when no other is known
      e.info.line = 1;
      e.info.column = 1;
    }
    error_ = e.info;
    throw;
  } catch (const std::bad_alloc&) {
    cache_->busy = false;
    error_ = unlocatedError(err::OutOfMemory, errorDescription(err::OutOfMemory));
    throw locatedCopy(error_);
  } catch (const std::exception& e) {
    // A host object failed in its own way: the script fails with an internal error.
    cache_->busy = false;
    error_ = unlocatedError(err::Internal, errorDescription(err::Internal) + ": " + e.what());
    throw locatedCopy(error_);
  }
}

void ScriptControl::addObject(const std::string& name, ScriptObject* object, bool globalMembers) {
  AddedObject o{lowerCase(name), object, globalMembers, Value::object(object)};
  for (AddedObject& existing : eng_->objects) {
    if (existing.name == o.name) {
      existing = std::move(o);
      cache_->clear();
      return;
    }
  }
  eng_->objects.push_back(std::move(o));
  cache_->clear();
}

namespace {

// Parses a program; a syntax error declares nothing.
ParsedProgram parseProgram(Engine& eng, const std::string& code) {
  // Tokens and parser state are counted against the memory budget and gone before the run.
  BudgetCharge charge;
  Parser parser(eng, tokenize(code, &charge), &charge);
  try {
    return parser.parseProgram();
  } catch (...) {
    parser.rollback();
    throw;
  }
}

// Runs top-level statements.
void runTop(Engine& eng, const Block& top) {
  Ctx ctx{eng, &eng.globalFrame, nullptr, nullptr, eng.globals.data()};
  execBlock(top, ctx);
}

// Parses a program, installs its procedures and runs its top-level statements.
void addProgram(Engine& eng, const std::string& code) {
  ParsedProgram program = parseProgram(eng, code);
  for (auto& [slot, proc] : program.procs) eng.procs[static_cast<std::size_t>(slot)] = std::move(proc);
  runTop(eng, program.top);
}

}  // namespace

void ScriptControl::addCode(const std::string& code) {
  guarded([&] {
    cache_->clear();
    addProgram(*eng_, code);
    return 0;
  });
}

void ScriptControl::executeStatement(const std::string& statement) {
  guarded([&] {
    // The same text again ("x = 5" in a sweep) runs the tree parsed the first time.
    if (auto it = cache_->statements.find(statement); it != cache_->statements.end()) {
      runTop(*eng_, it->second);
      return 0;
    }
    const std::size_t globals = eng_->globals.size(), names = eng_->globalIndex.size(),
                      procs = eng_->procs.size();
    auto declared = [&] {
      return eng_->globals.size() != globals || eng_->globalIndex.size() != names ||
             eng_->procs.size() != procs;
    };
    ParsedProgram program;
    try {
      program = parseProgram(*eng_, statement);
    } catch (...) {
      if (declared()) cache_->clear();
      throw;
    }
    const Block* top = &program.top;
    if (declared() || !program.procs.empty()) {
      cache_->clear();
      for (auto& [slot, proc] : program.procs) eng_->procs[static_cast<std::size_t>(slot)] = std::move(proc);
    } else {
      if (cache_->statements.size() >= kMaxCachedStatements) cache_->statements.clear();
      // A sweep fills the cache: its table is made once at full size, not grown step by step.
      if (cache_->statements.size() == kMaxCachedStatements / 32)
        cache_->statements.reserve(kMaxCachedStatements);
      top = &cache_->statements.emplace(statement, std::move(program.top)).first->second;
    }
    try {
      runTop(*eng_, *top);
    } catch (...) {
      if (declared()) cache_->clear();
      throw;
    }
    if (declared()) cache_->clear();
    return 0;
  });
}

Value ScriptControl::run(const std::string& procName, std::vector<Value> args) {
  return guarded([&] {
    auto it = eng_->procIndex.find(lowerCase(procName));
    if (it == eng_->procIndex.end() || !eng_->procs[static_cast<std::size_t>(it->second)])
      raiseAt(err::ProcNotDefined, 1, 1);
    std::shared_ptr<Proc> proc = eng_->procs[static_cast<std::size_t>(it->second)];
    try {
      return callProc(*eng_, *proc, args);
    } catch (ScriptException& e) {
      // Failing before its first statement (arguments, time): the procedure's own line.
      if (!e.located) {
        e.info.line = proc->line;
        e.info.column = 1;
        e.located = true;
      }
      throw;
    }
  });
}

bool ScriptControl::hasProcedure(const std::string& procName) const {
  auto it = eng_->procIndex.find(lowerCase(procName));
  return it != eng_->procIndex.end() && eng_->procs[static_cast<std::size_t>(it->second)] != nullptr;
}

Value ScriptControl::eval(const std::string& expression) {
  return guarded([&] {
    auto it = cache_->expressions.find(expression);
    if (it == cache_->expressions.end()) {
      const std::size_t globals = eng_->globals.size(), names = eng_->globalIndex.size();
      BudgetCharge charge;
      Parser parser(*eng_, tokenize(expression, &charge), &charge);
      ExprPtr e;
      try {
        e = parser.parseWholeExpression();
      } catch (...) {
        parser.rollback();
        throw;
      }
      // New names change how other cached texts resolve.
      if (eng_->globals.size() != globals || eng_->globalIndex.size() != names)
        cache_->clear();
      else if (cache_->expressions.size() >= kMaxCachedExpressions)
        cache_->expressions.clear();
      it = cache_->expressions.emplace(expression, std::move(e)).first;
    }
    Ctx ctx{*eng_, &eng_->globalFrame, nullptr, nullptr, eng_->globals.data()};
    try {
      return it->second->eval(ctx);
    } catch (ScriptException& e) {
      if (!e.located) {
        e.info.line = 1;
        e.info.column = 1;
        e.located = true;
      }
      throw;
    }
  });
}

void ScriptControl::setFastForms(bool on) { eng_->fastForms = on; }

void ScriptControl::setMathsRules(bool on) {
  if (eng_->mathsRules == on) return;
  cache_->clear();
  eng_->mathsRules = on;
}

void ScriptControl::reset() {
  if (cache_->busy) {
    error_ = unlocatedError(err::InvalidCall, errorDescription(err::InvalidCall));
    throw locatedCopy(error_);
  }
  ScriptHost* host = eng_->host;
  const bool fastForms = eng_->fastForms;
  const bool mathsRules = eng_->mathsRules;
  cache_->clear();
  eng_ = std::make_unique<Engine>();
  eng_->host = host;
  eng_->fastForms = fastForms;
  eng_->mathsRules = mathsRules;
  error_ = ScriptErrorInfo();
}

}  // namespace zv::script
