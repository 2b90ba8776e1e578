// What the user-interface tier plugs into the window manager: its window
// classes, and the freeing of a window's own window menu with the window.
#include "registration/ui_classes.h"

#include "window/window.h"
#include "window/window_hooks.h"

namespace {

void DestroyWindowMenu(rt::Window* window) {
  if (window->systemMenu) DestroyMenu(window->systemMenu);
  window->systemMenu = nullptr;
}

const bool g_registered = rt::AddBuiltinClassRegistrar(&rt::RegisterDialogClass) &&
                          rt::AddBuiltinClassRegistrar(&rt::RegisterMenuClass) &&
                          rt::AddTeardownObserver(&DestroyWindowMenu);

}  // namespace
