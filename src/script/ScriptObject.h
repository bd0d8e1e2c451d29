#pragma once
// Objects and dialogs that the host gives to scripts.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "script/Value.h"

namespace zv::script {

// An object that scripts can call by name ("Output.Show x"). The host owns it and keeps it
// alive as long as the engine it was added to.
class ScriptObject {
 public:
  virtual ~ScriptObject() = default;
  virtual std::string typeName() const { return "Object"; }
  // Index of the member with this lower-case name, or -1.
  virtual int memberIndex(std::string_view lowerName) const = 0;
  // Calls a member; returns its value (Empty for a method without one).
  // Throw ScriptException (or call raise()) to fail the calling statement.
  virtual Value invoke(int member, std::vector<Value>& args) = 0;
  // Assigns a property ("obj.x = v"); false when the member is not assignable.
  virtual bool assign(int member, const Value& value) { return false; }
};

// A ScriptObject made of named callbacks; convenient for hosts and tests.
class CallbackObject : public ScriptObject {
 public:
  using Method = std::function<Value(std::vector<Value>&)>;
  explicit CallbackObject(std::string type = "Object") : type_(std::move(type)) {}
  // name is matched without regard to case.
  void addMethod(const std::string& name, Method method);

  std::string typeName() const override { return type_; }
  int memberIndex(std::string_view lowerName) const override;
  Value invoke(int member, std::vector<Value>& args) override;

 private:
  std::string type_;
  std::vector<std::pair<std::string, Method>> methods_;
};

// A local date and time, as Date, Time, Now and Timer read it.
struct LocalTime {
  int year = 1899, month = 12, day = 30;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
};

// The dialogs that InputBox and MsgBox open; the host answers them. While one is open the
// time limit is paused.
class ScriptHost {
 public:
  virtual ~ScriptHost() = default;
  // The current local time from the host's clock (true), or the system's (false).
  virtual bool localTime(LocalTime& /*now*/) { return false; }
  virtual std::string inputBox(const std::string& prompt, const std::string& title,
                               const std::string& defaultText) = 0;
  // Returns the button pressed: 1 OK, 2 Cancel, 6 Yes, 7 No, ...
  virtual int msgBox(const std::string& prompt, int buttons, const std::string& title) = 0;
  // Rnd and Randomize from the host's generator when it has one (true), else the engine's own.
  virtual bool rnd(double /*argument*/, float& /*value*/) { return false; }
  virtual bool randomize() { return false; }
  // Called on the engine's thread about every poll interval while code runs
  // (ScriptControl::setPollInterval), so that a window can take the learner's clicks; a stop
  // requested here ends the run at once. The time spent here does not count to the time limit.
  virtual void poll() {}
};

}  // namespace zv::script
