#pragma once
// Creates each window class once, on first use, gives it back by type, and destroys it on unload.
// Naming a window that is not loaded creates it and runs its Form_Load; closing one that does
// not exist does nothing.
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

  // Runs Form_Unload, forgets the window and destroys it once control returns to the event loop.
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
  QMdiArea* mdiArea_ = nullptr;
};

// Shorthand for naming a window, as the pages do: Form<CalcForm>().setCaption(...).
template <typename W>
W& Form() {
  return WindowRegistry::instance().get<W>();
}

}  // namespace zv
