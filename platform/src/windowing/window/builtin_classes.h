// Registration of the runtime's built-in window classes. Each control
// module provides its function; the window manager calls them all once,
// before the first window is created.
#pragma once

namespace rt {
void RegisterButtonClass();    // "Button"
void RegisterStaticClass();    // "Static"
void RegisterDialogClass();    // "#32770"
void RegisterMenuClass();      // "#32768" (popup menu windows)
void RegisterHeaderClass();    // "SysHeader32"
void RegisterListViewClass();  // "SysListView32"
}  // namespace rt
