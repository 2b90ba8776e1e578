// The window classes of the controls; registration/control_hooks.cpp
// hands them to the window manager.
#pragma once

namespace rt {
void RegisterButtonClass();    // "Button"
void RegisterStaticClass();    // "Static"
void RegisterHeaderClass();    // "SysHeader32"
void RegisterListViewClass();  // "SysListView32"
}  // namespace rt
