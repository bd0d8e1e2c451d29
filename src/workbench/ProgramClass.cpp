/*
 * Lets scripts write to the run pane by member name: memberIndex turns a lower-case name into a
 * number, and invoke checks the argument count and runs that member. Text crosses between QString
 * and the engine's Windows-1252 bytes on the way.
 */
#include "workbench/ProgramClass.h"

#include "platform/Charset.h"
#include "script/ScriptError.h"
#include "workbench/ProgramPane.h"

namespace zv {

namespace {
// The invoke method takes any index but ShowMember as Clear, so a further member needs its own
// branch there.
enum Member { ShowMember, ClearMember };
}  // namespace

QString ScriptText(const std::string& bytes) {
  return FromWindows1252(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string EngineText(const QString& text) { return ToWindows1252(text).toStdString(); }

int ProgramClass::memberIndex(std::string_view lowerName) const {
  if (lowerName == "show") return ShowMember;
  if (lowerName == "clear") return ClearMember;
  return -1;
}

script::Value ProgramClass::invoke(int member, std::vector<script::Value>& args) {
  if (member == ShowMember) {
    if (args.size() != 1) script::raise(script::err::WrongArguments);
    Show(args[0]);
  } else {
    if (!args.empty()) script::raise(script::err::WrongArguments);
    Clear();
  }
  return script::Value();
}

void ProgramClass::Show(const script::Value& Message) {
  // Null shows as nothing; a value without a text (an array, an object) fails the statement.
  runPane_.appendLine(Message.isNull() ? QString() : ScriptText(Message.toString()));
}

void ProgramClass::Clear() { runPane_.clear(); }

}  // namespace zv
