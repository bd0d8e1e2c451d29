/*
 * Keeps one table from window name to kind, opener and optional Proc_1 caller, which registration
 * fills and the lookups, OpenWindow and CallProc1 read. Names must be registered before they are
 * opened; an unknown name gives an empty result, not an error.
 */
#include "framework/WindowRegistration.h"

#include <map>

#include "framework/ToolbarState.h"

namespace zv {

namespace {

struct Registration {
  WindowKind kind = WindowKind::Topic;
  OpenWindowFn open;
  Proc1Fn proc1;
};

std::map<QString, Registration>& registrations() {
  // Built on first call, so registrations made during static initialisation in other source files
  // find it ready.
  static std::map<QString, Registration> table;
  return table;
}

}  // namespace

void RegisterWindow(const QString& windowName, WindowKind kind, OpenWindowFn open, Proc1Fn proc1) {
  // Registering a name again replaces its whole entry.
  registrations()[windowName] = Registration{kind, std::move(open), std::move(proc1)};
}

void ForgetWindows() { registrations().clear(); }

bool IsWindowRegistered(const QString& windowName) { return registrations().count(windowName) != 0; }

QStringList RegisteredWindowNames() {
  QStringList names;
  for (const auto& entry : registrations()) names << entry.first;
  return names;
}

std::optional<WindowKind> RegisteredKind(const QString& windowName) {
  auto it = registrations().find(windowName);
  if (it == registrations().end()) return std::nullopt;
  return it->second.kind;
}

FormWindow* OpenWindow(const QString& windowName) {
  auto it = registrations().find(windowName);
  if (it == registrations().end() || !it->second.open) return nullptr;
  FormWindow* window = it->second.open();
  if (window) window->showWindow();
  return window;
}

bool CallProc1(FormWindow* window) {
  if (!window) return false;
  // The registered caller comes first; a window without one can still answer as a TopicWindow
  // below.
  auto it = registrations().find(FormName(window));
  if (it != registrations().end() && it->second.proc1) {
    it->second.proc1(*window);
    return true;
  }
  if (auto* topic = dynamic_cast<TopicWindow*>(window)) {
    topic->Proc_1();
    return true;
  }
  return false;
}

}  // namespace zv
