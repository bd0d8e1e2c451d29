#pragma once
// The windows the program opens by name (the contents tree's group windows, the editors, the
// quiz, the workbench, and the windows only the page probe opens). One registration serves
// every kind: RegisterWindow<W>(name) records how to create W and, where W has one, how to
// call its Proc_1. Whether a window is a topic window comes from its registration: W derived
// from TopicWindow is one; any other registered window is not, so the toolbar and the layout
// leave it alone (IsNonTopicForm in ToolbarState.h).
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "framework/TopicWindow.h"
#include "platform/WindowRegistry.h"

namespace zv {

enum class WindowKind { Topic, NotTopic };

using OpenWindowFn = std::function<FormWindow*()>;        // the window, created on first use
using Proc1Fn = std::function<void(FormWindow& window)>;  // calls that window's Proc_1

void RegisterWindow(const QString& windowName, WindowKind kind, OpenWindowFn open, Proc1Fn proc1 = {});

namespace detail {
template <typename W, typename = void>
struct HasProc1 : std::false_type {};
template <typename W>
struct HasProc1<W, std::void_t<decltype(std::declval<W&>().Proc_1())>> : std::true_type {};
}  // namespace detail

// The kind by default: a TopicWindow is a topic window, any other window is not. A stand-in
// for a topic window in tests names its kind.
template <typename W>
constexpr WindowKind KindOf() {
  return std::is_base_of_v<TopicWindow, W> ? WindowKind::Topic : WindowKind::NotTopic;
}

template <typename W>
void RegisterWindow(const QString& windowName, WindowKind kind = KindOf<W>()) {
  static_assert(std::is_base_of_v<FormWindow, W>, "a registered window is a FormWindow");
  Proc1Fn proc1;
  if constexpr (detail::HasProc1<W>::value)
    proc1 = [](FormWindow& window) { static_cast<W&>(window).Proc_1(); };
  RegisterWindow(
      windowName, kind, [] { return static_cast<FormWindow*>(&Form<W>()); }, std::move(proc1));
}

// Forgets every registration (tests).
void ForgetWindows();
bool IsWindowRegistered(const QString& windowName);
// Every registered window name, in alphabetical order.
QStringList RegisteredWindowNames();
// The kind a window name was registered with; empty for a name never registered.
std::optional<WindowKind> RegisteredKind(const QString& windowName);

// Shows the named window, creating it first; null when no such window is registered.
FormWindow* OpenWindow(const QString& windowName);

// Calls Proc_1 of a window: a registered window's, or any TopicWindow's. Returns whether the
// window has one.
bool CallProc1(FormWindow* window);

}  // namespace zv
