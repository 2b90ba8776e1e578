// The window record: one per HWND, owned by the window manager.
//
// Terms used throughout the runtime:
//   window rect   - the whole window including its frame; for a child in
//                   the parent's client coordinates, for a top-level window
//                   in screen coordinates (Window::rect).
//   client rect   - the part inside the frame, caption, border and scroll
//                   bars, in window coordinates (origin = top-left of the
//                   window rect) (Window::client).
//   top-level     - a window without WS_CHILD; it has a host window and a
//                   surface that it and all its descendants paint into.
//
// Only the window manager (platform/src/windowing/window) creates and frees these
// records. Other modules look windows up by handle with FindWindowRecord and
// must not keep the pointer across a call that can destroy the window.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gdi/surface.h"

namespace rt {

struct WindowClass {
  std::u16string name;  // as registered; compared without case
  ATOM atom = 0;
  UINT style = 0;
  WNDPROC proc = nullptr;
  int classExtra = 0;
  int windowExtra = 0;
  HINSTANCE instance = nullptr;
  HICON icon = nullptr;
  HICON iconSmall = nullptr;
  HCURSOR cursor = nullptr;
  HBRUSH background = nullptr;
  bool system = false;  // built-in class of the runtime (global)
};

// Scroll bar state of one bar of a window (SB_HORZ or SB_VERT).
struct ScrollBarState {
  int minPos = 0;
  int maxPos = 0;
  UINT page = 0;
  int pos = 0;
  int trackPos = 0;
  bool tracking = false;
  UINT disabledArrows = ESB_ENABLE_BOTH;  // EnableScrollBar (ESB_DISABLE_*)
};

struct Window {
  HWND handle = nullptr;
  WindowClass* windowClass = nullptr;
  WNDPROC proc = nullptr;
  DWORD style = 0;
  DWORD exStyle = 0;
  UINT_PTR id = 0;  // control id (GWLP_ID) for children
  HINSTANCE instance = nullptr;
  Window* parent = nullptr;    // null for top-level windows
  Window* owner = nullptr;     // top-level windows only
  std::vector<Window*> children;  // z-order, topmost first (= creation order)
  RECT rect{};    // window rect: parent-client coordinates, or screen for top-level
  RECT client{};  // client rect in window coordinates
  std::u16string text;
  std::vector<uint8_t> extra;  // cbWndExtra bytes (GetWindowLongPtr with index >= 0)
  LONG_PTR userData = 0;       // GWLP_USERDATA

  // Painting. The update rectangle is in client coordinates.
  RECT update{};
  bool hasUpdate = false;
  bool eraseNeeded = false;
  bool frameNeedsPaint = false;  // non-client area must be redrawn
  bool redrawOff = false;        // WM_SETREDRAW FALSE default handling
  bool minimized = false;
  bool maximized = false;
  bool active = false;  // top-level: caption drawn active

  // Non-client state.
  HICON iconBig = nullptr;
  HICON iconSmall = nullptr;
  HMENU systemMenu = nullptr;   // the window's own copy, made by GetSystemMenu
  ScrollBarState scroll[2];     // SB_HORZ, SB_VERT
  int hotNonClient = HTNOWHERE; // part under the mouse (close button hover)
  int pressedNonClient = HTNOWHERE;

  // Theme applied with SetWindowTheme; empty = the application's default.
  std::u16string themeSubApp;
  bool themeSet = false;

  // Top-level only.
  uint64_t hostWindow = 0;
  std::unique_ptr<gdi::Surface> surface;
  RECT surfaceDirty{};  // window coordinates; flushed to the host when idle
  bool surfaceHasDirty = false;

  bool destroying = false;  // WM_DESTROY sent; no new messages are painted
  // An overlapped window gets its first WM_SIZE and WM_MOVE when it is
  // first shown or placed, not while it is created.
  bool sizeMovePending = false;
};

// Look-ups. Null for a handle that names no (live) window.
Window* FindWindowRecord(HWND hwnd);
WindowClass* FindWindowClass(const char16_t* nameOrAtom, HINSTANCE instance);

// Top-level ancestor of a window (the window itself for a top-level one).
Window* TopLevelOf(Window* w);
// Offset of the window's window-rect origin inside its top-level's surface.
POINT WindowOriginInSurface(Window* w);
// Screen position of the window's window-rect origin.
POINT WindowOriginOnScreen(Window* w);
// Where `screenRect` (logical screen coordinates, a part of window w) is
// on the device screen, as the host shows w's top-level window.
RECT DeviceScreenRect(Window* w, const RECT& screenRect);
// Visible: the window and all its ancestors have WS_VISIBLE.
bool IsReallyVisible(Window* w);
// All live top-level windows, bottom of the z-order first.
std::vector<Window*> TopLevelWindows();
// Raise a top-level window to the top of the z-order (and on the host).
void BringToTop(Window* w);

// Marks part of a window (window coordinates) as changed on its top-level
// surface, so the host receives it at the next idle point.
void MarkSurfaceDirty(Window* w, const RECT& windowCoords);

// Sends WM_NCCALCSIZE and stores the new client rect; invalidates the frame.
void RecalcNonClient(Window* w);

}  // namespace rt
