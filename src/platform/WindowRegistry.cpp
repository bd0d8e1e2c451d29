#include "platform/WindowRegistry.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace zv {

WindowRegistry& WindowRegistry::instance() {
  static WindowRegistry registry;
  return registry;
}

void WindowRegistry::setMdiArea(QMdiArea* area) {
  mdiArea_ = area;
  if (!area) return;
  // Closing a window gives the activation back to the window used before it.
  area->setActivationOrder(QMdiArea::ActivationHistoryOrder);
  QObject::connect(area, &QMdiArea::subWindowActivated, area, [](QMdiSubWindow* sub) {
    if (!sub) return;
    if (FormWindow* window = FormWindow::framedBy(sub)) window->Form_Activate();
  });
}

FormWindow* WindowRegistry::lookup(std::type_index type) const {
  auto it = windows_.find(type);
  return it == windows_.end() ? nullptr : it->second;
}

void WindowRegistry::add(std::type_index type, FormWindow* window) { windows_[type] = window; }

bool WindowRegistry::isLoaded(const FormWindow* window) const {
  for (const auto& entry : windows_)
    if (entry.second == window) return true;
  return false;
}

std::vector<FormWindow*> WindowRegistry::loaded() const {
  std::vector<FormWindow*> out;
  for (const auto& entry : windows_) out.push_back(entry.second);
  return out;
}

void WindowRegistry::unload(FormWindow* window) {
  if (!window || window->unloading_ || !isLoaded(window)) return;
  window->unloading_ = true;
  window->Form_Unload();
  for (auto it = windows_.begin(); it != windows_.end(); ++it) {
    if (it->second == window) {
      windows_.erase(it);
      break;
    }
  }
  // The window the learner used last before this one takes over, with its own handlers run;
  // at shutdown nothing is activated any more.
  if (!unloadingAll_) window->activatePrevious();
  window->frame()->hide();
  // Handlers of this window may still be on the stack: destroy it from the event loop.
  if (QMdiSubWindow* sub = window->subWindow_) {
    if (QMdiArea* area = sub->mdiArea()) area->removeSubWindow(sub);
    sub->deleteLater();
  } else {
    window->deleteLater();
  }
}

FormWindow* WindowRegistry::getByType(std::type_index type) {
  if (FormWindow* window = lookup(type)) return window;
  auto it = factories_.find(type);
  return it == factories_.end() ? nullptr : it->second();
}

WindowRef::WindowRef(FormWindow* window) {
  if (window) {
    type_ = typeid(*window);
    hasType_ = true;
  }
}

FormWindow* WindowRef::get() const {
  return hasType_ ? WindowRegistry::instance().getByType(type_) : nullptr;
}

FormWindow* WindowRef::peek() const {
  return hasType_ ? WindowRegistry::instance().findByType(type_) : nullptr;
}

bool WindowRef::is(const FormWindow* window) const {
  return hasType_ && window && type_ == std::type_index(typeid(*window));
}

void WindowRegistry::unloadAll() {
  unloadingAll_ = true;
  while (!windows_.empty()) unload(windows_.begin()->second);
  unloadingAll_ = false;
}

}  // namespace zv
