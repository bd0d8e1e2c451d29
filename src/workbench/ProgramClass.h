#pragma once
// The output object through which a workbench program writes: scripts reach it as "Output",
// and by the bare names of its members. Show starts a new line of the run pane with its
// message; Clear empties the run pane. It holds no data: both act on the run pane it is given.
#include <QString>
#include <string>

#include "script/ScriptObject.h"

namespace zv {

class ProgramPane;

class ProgramClass : public script::ScriptObject {
 public:
  explicit ProgramClass(ProgramPane& runPane) : runPane_(runPane) {}

  std::string typeName() const override { return "ProgramClass"; }
  int memberIndex(std::string_view lowerName) const override;
  script::Value invoke(int member, std::vector<script::Value>& args) override;

  void Show(const script::Value& Message);
  void Clear();

 private:
  ProgramPane& runPane_;
};

// The text of a value a script passes, from the engine's Windows-1252 bytes.
QString ScriptText(const std::string& bytes);
// A text for the engine, in Windows-1252 bytes.
std::string EngineText(const QString& text);

}  // namespace zv
