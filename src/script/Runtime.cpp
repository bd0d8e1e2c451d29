#include "script/Runtime.h"

#include <cctype>

namespace zv::script {

Engine::Engine() { globalFrame.slots = nullptr; }

void Engine::allocateStack() {
  stack = std::make_unique<Value[]>(kStackSlots);
  slotStack = std::make_unique<Value*[]>(kStackSlots);
}

Engine::~Engine() = default;

void Engine::slowCheckpoint() {
  if (stopRequested.load(std::memory_order_relaxed)) {
    stopRequested = false;
    ScriptException e(err::Stopped, errorDescription(err::Stopped));
    e.fatal = true;
    throw e;
  }
  if (hasDeadline && std::chrono::steady_clock::now() > deadline) {
    ScriptException e(err::TimedOut, errorDescription(err::TimedOut));
    e.fatal = true;
    throw e;
  }
}

namespace {
enum ErrMember { Number, Description, Source, Clear, Raise, HelpFile, HelpContext };
}

int ErrObject::memberIndex(std::string_view name) const {
  if (name == "number") return Number;
  if (name == "description") return Description;
  if (name == "source") return Source;
  if (name == "clear") return Clear;
  if (name == "raise") return Raise;
  if (name == "helpfile") return HelpFile;
  if (name == "helpcontext") return HelpContext;
  return -1;
}

Value ErrObject::invoke(int member, std::vector<Value>& args) {
  switch (member) {
    case Number:
      if (!args.empty()) raise(err::WrongArguments);
      return Value::longValue(info.number);
    case Description:
      if (!args.empty()) raise(err::WrongArguments);
      return Value::string(info.description);
    case Source:
      return Value::string(info.number ? "Runtime error" : "");
    case Clear:
      clear();
      return Value();
    case Raise: {
      if (args.empty() || args.size() > 5) raise(err::WrongArguments);
      const int32_t number = args[0].toLong();
      if (number <= 0 || number > 65535) raise(err::InvalidCall);
      std::string description =
          args.size() > 2 && !args[2].isEmpty() ? args[2].toString() : errorDescription(number);
      raise(number, description);
    }
    case HelpFile:
      return Value::string(std::string());
    case HelpContext:
      return Value::longValue(0);
    default:
      raise(err::NoSuchMember);
  }
}

bool ErrObject::assign(int member, const Value& value) {
  if (member == Number) {
    info.number = value.toLong();
    if (info.description.empty()) info.description = errorDescription(info.number);
    return true;
  }
  if (member == Description) {
    info.description = value.toString();
    return true;
  }
  return false;
}

void CallbackObject::addMethod(const std::string& name, Method method) {
  std::string lower = name;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  methods_.emplace_back(std::move(lower), std::move(method));
}

int CallbackObject::memberIndex(std::string_view lowerName) const {
  for (std::size_t i = 0; i < methods_.size(); ++i)
    if (methods_[i].first == lowerName) return static_cast<int>(i);
  return -1;
}

Value CallbackObject::invoke(int member, std::vector<Value>& args) {
  if (member < 0 || static_cast<std::size_t>(member) >= methods_.size()) raise(err::NoSuchMember);
  return methods_[static_cast<std::size_t>(member)].second(args);
}

}  // namespace zv::script
