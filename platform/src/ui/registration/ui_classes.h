// The window classes of the user-interface tier; registration/ui_hooks.cpp
// hands them to the window manager.
#pragma once

namespace rt {
void RegisterDialogClass();  // "#32770" (dialog/dialog_proc.cpp)
void RegisterMenuClass();    // "#32768", popup menu windows (menu/menu_window.cpp)
}  // namespace rt
