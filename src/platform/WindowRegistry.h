#pragma once
// Creates each window class once, on first use, gives it back by type, and destroys it on unload.
// Naming a window that is not loaded creates it and runs its Form_Load; closing one that does
// not exist does nothing.
#include <functional>
#include <map>
#include <typeindex>
#include <vector>

#include "platform/FormWindow.h"

class QMdiArea;

namespace zv {

class WindowRegistry {
 public:
  static WindowRegistry& instance();

  // The main window's area that holds child windows (may be null in tests: windows stay top-level).
  void setMdiArea(QMdiArea* area);
  QMdiArea* mdiArea() const { return mdiArea_; }

  template <typename W>
  W& get() {
    if (FormWindow* existing = lookup(typeid(W))) return *static_cast<W*>(existing);
    auto* window = new W();
    factories_[typeid(W)] = [this]() -> FormWindow* { return &get<W>(); };
    add(typeid(W), window);
    window->Form_Load();
    return *window;
  }

  template <typename W>
  W* find() const {
    return static_cast<W*>(lookup(typeid(W)));
  }

  template <typename W>
  void unload() {
    if (FormWindow* window = lookup(typeid(W))) unload(window);
  }

  // The loaded window of this class, or a fresh one (its Form_Load run) if it was unloaded.
  // Null only for a class that was never created.
  FormWindow* getByType(std::type_index type);
  FormWindow* findByType(std::type_index type) const { return lookup(type); }

  // Runs Form_Unload, forgets the window and destroys it once control returns to the event loop.
  // The window used last before it becomes the active one (FormWindow::activatePrevious).
  void unload(FormWindow* window);

  // Unloads every window (at shutdown and between tests).
  void unloadAll();

  bool isLoaded(const FormWindow* window) const;
  int loadedCount() const { return static_cast<int>(windows_.size()); }
  std::vector<FormWindow*> loaded() const;

 private:
  friend class FormWindow;
  FormWindow* lookup(std::type_index type) const;
  void add(std::type_index type, FormWindow* window);
  void host(FormWindow* window);

  std::map<std::type_index, FormWindow*> windows_;
  std::map<std::type_index, std::function<FormWindow*()>> factories_;
  QMdiArea* mdiArea_ = nullptr;
  bool unloadingAll_ = false;
};

// A reference to a window that survives its unloading: using it afterwards creates the window
// afresh, as naming a closed window with Form<W>() does.
class WindowRef {
 public:
  WindowRef() = default;
  WindowRef(FormWindow* window);  // NOLINT: assigned from `this` as the pages do
  FormWindow* get() const;        // creates the window afresh when it was unloaded
  FormWindow* peek() const;       // the loaded window, or null
  bool empty() const { return !hasType_; }
  bool is(const FormWindow* window) const;
  template <typename W>
  bool is() const {
    return hasType_ && type_ == typeid(W);
  }
  explicit operator bool() const { return hasType_; }

 private:
  std::type_index type_ = typeid(void);
  bool hasType_ = false;
};

// Shorthand for naming a window, as the pages do: Form<CalcForm>().setCaption(...).
template <typename W>
W& Form() {
  return WindowRegistry::instance().get<W>();
}

}  // namespace zv
