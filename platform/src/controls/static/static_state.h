// Instance state of a "Static" control: one record per window, made on
// WM_NCCREATE, freed on WM_NCDESTROY, reached through the window's extra
// bytes.
#pragma once

#include <windows.h>

namespace rt::statics {

struct StaticState {
  HFONT font = nullptr;  // WM_SETFONT; null = system font
  HICON icon = nullptr;  // SS_ICON: STM_SETICON; not owned (icons are shared)
};

StaticState* GetStaticState(HWND hwnd);
StaticState* CreateStaticState(HWND hwnd);
void DestroyStaticState(HWND hwnd);

// STM_SETICON: stores the icon, sizes an SS_ICON control to it and
// redraws; returns the previous icon.
LRESULT OnSetIcon(HWND hwnd, StaticState& state, HICON icon);

// WM_SETFONT: the font the text is drawn with; redraws when asked.
LRESULT OnSetFont(HWND hwnd, StaticState& state, HFONT font, bool redraw);

// The pixel size of an icon; {0, 0} for none.
SIZE IconSize(HICON icon);

}  // namespace rt::statics
