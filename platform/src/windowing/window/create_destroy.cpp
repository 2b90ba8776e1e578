// CreateWindowExW and DestroyWindow: the life of a window record.
#include "window/window_manager.h"

#include "gdi/surface.h"
#include "host/host.h"
#include "system/display.h"
#include "window/hook_registry.h"

#include <algorithm>

using namespace rt;

namespace {

bool IsMenuLikePopup(DWORD style, DWORD exStyle) {
  // Popups without a caption (menus, tool tips) are not managed by the
  // desktop and never take activation.
  return (style & WS_POPUP) && (style & WS_CAPTION) != WS_CAPTION;
}

void Unlink(Window* w) {
  WindowManager& m = Manager();
  if (w->parent) {
    auto& c = w->parent->children;
    c.erase(std::remove(c.begin(), c.end(), w), c.end());
  } else {
    m.topLevels.erase(std::remove(m.topLevels.begin(), m.topLevels.end(), w), m.topLevels.end());
  }
  for (auto& other : m.windows)
    if (other.second->owner == w) other.second->owner = nullptr;
}

// WM_PARENTNOTIFY to the parent and on up the ancestors, as long as the
// window it passes through is a child without WS_EX_NOPARENTNOTIFY.
void NotifyAncestors(HWND child, UINT event) {
  const Window* c = FindWindowRecord(child);
  const WPARAM wParam = MAKEWPARAM(event, c ? static_cast<WORD>(c->id) : 0);
  for (HWND hwnd = child;;) {
    Window* w = FindWindowRecord(hwnd);
    if (!w || !(w->style & WS_CHILD) || (w->exStyle & WS_EX_NOPARENTNOTIFY) || !w->parent) return;
    const HWND parent = w->parent->handle;
    SendMessageW(parent, WM_PARENTNOTIFY, wParam, reinterpret_cast<LPARAM>(child));
    hwnd = parent;
  }
}

// Windows that can be sized by the user or are overlapped are asked their
// size limits before they are created.
bool AsksMinMax(DWORD style) { return (style & WS_THICKFRAME) || !(style & (WS_POPUP | WS_CHILD)); }

void ApplyMinMaxInfo(HWND hwnd, int* width, int* height) {
  MINMAXINFO info{};
  info.ptMaxSize = POINT{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  info.ptMaxPosition = POINT{0, 0};
  info.ptMinTrackSize = POINT{0, 0};
  info.ptMaxTrackSize = POINT{0x7FFF, 0x7FFF};
  SendMessageW(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  *width = std::clamp(*width, static_cast<int>(info.ptMinTrackSize.x),
                      std::max(static_cast<int>(info.ptMinTrackSize.x), static_cast<int>(info.ptMaxTrackSize.x)));
  *height = std::clamp(*height, static_cast<int>(info.ptMinTrackSize.y),
                       std::max(static_cast<int>(info.ptMinTrackSize.y), static_cast<int>(info.ptMaxTrackSize.y)));
}

// DestroyWindow hides a visible window first, as a hiding with
// SetWindowPos does: WM_SHOWWINDOW, WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED.
void HideForDestroy(Window* w) {
  const HWND hwnd = w->handle;
  SendMessageW(hwnd, WM_SHOWWINDOW, FALSE, 0);
  if (!(w = FindWindowRecord(hwnd))) return;
  WINDOWPOS pos{};
  pos.hwnd = hwnd;
  pos.x = w->rect.left;
  pos.y = w->rect.top;
  pos.cx = w->rect.right - w->rect.left;
  pos.cy = w->rect.bottom - w->rect.top;
  pos.flags = SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER;
  SendMessageW(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
  if (!(w = FindWindowRecord(hwnd))) return;
  if (w->style & WS_VISIBLE) {
    if (w->parent) InvalidateUnderWindow(w);
    w->style &= ~WS_VISIBLE;
    if (w->hostWindow) host::CurrentHost().ShowHostWindow(w->hostWindow, false);
  }
  SendMessageW(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
}

// withDestroy is false for a window whose WM_NCCREATE failed: it was never
// created, so it gets WM_NCDESTROY (to free what WM_NCCREATE made) only.
void DestroyRecursive(Window* w, bool withDestroy = true) {
  WindowManager& m = Manager();
  HWND hwnd = w->handle;
  w->destroying = true;
  WindowGoingAway(w);
  if (withDestroy) SendMessageW(hwnd, WM_DESTROY, 0, 0);
  std::vector<Window*> children = w->children;
  for (Window* child : children)
    if (FindWindowRecord(child->handle)) DestroyRecursive(child);
  SendMessageW(hwnd, WM_NCDESTROY, 0, 0);
  if (w->hostWindow) host::CurrentHost().DestroyHostWindow(w->hostWindow);
  NotifyTeardown(w);
  Unlink(w);
  auto it = m.windows.find(hwnd);
  if (it != m.windows.end()) {
    SetHandleSlot(hwnd, nullptr);
    m.graveyard.push_back(std::move(it->second));
    m.windows.erase(it);
  }
  m.changedSinceIdle = true;
}

}  // namespace

extern "C" HWND WINAPI CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x,
                                       int y, int width, int height, HWND parentHandle, HMENU menu,
                                       HINSTANCE instance, LPVOID param) {
  WindowManager& m = Manager();
  WindowClass* cls = FindWindowClass(className, instance);
  if (!cls) {
    SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
    return nullptr;
  }
  Window* parent = nullptr;
  Window* owner = nullptr;
  if (style & WS_CHILD) {
    parent = FindWindowRecord(parentHandle);
    if (!parent) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return nullptr;
    }
  } else if (parentHandle && parentHandle != HWND_MESSAGE) {
    owner = FindWindowRecord(parentHandle);
    if (owner) owner = TopLevelOf(owner);
  }
  if (x == CW_USEDEFAULT) {
    x = parent ? 0 : 120;
    y = parent ? 0 : 90;
  }
  if (width == CW_USEDEFAULT) {
    width = 480;
    height = 360;
  }
  width = std::max(0, width);
  height = std::max(0, height);

  auto record = std::make_unique<Window>();
  Window* w = record.get();
  w->handle = AllocateHandle();
  w->windowClass = cls;
  w->proc = cls->proc;
  w->style = style & ~WS_VISIBLE;  // shown below, after WM_CREATE
  w->exStyle = exStyle;
  if ((style & WS_CAPTION) == WS_CAPTION) w->exStyle |= WS_EX_WINDOWEDGE;
  w->id = (style & WS_CHILD) ? reinterpret_cast<UINT_PTR>(menu) : 0;
  w->instance = instance;
  w->parent = parent;
  w->owner = owner;
  w->extra.assign(static_cast<size_t>(cls->windowExtra), 0);
  w->rect = RECT{x, y, x + width, y + height};
  w->client = RECT{0, 0, width, height};
  m.windows[w->handle] = std::move(record);
  SetHandleSlot(w->handle, w);
  if (parent)
    parent->children.push_back(w);  // new children go to the bottom: tab order = creation order
  else
    m.topLevels.push_back(w);  // new top-level windows go on top
  m.changedSinceIdle = true;
  HWND hwnd = w->handle;
  w->sizeMovePending = !(style & (WS_POPUP | WS_CHILD));

  if (AsksMinMax(style)) {
    // The window exists only as a record yet: its procedure hears first of
    // its size limits.
    ApplyMinMaxInfo(hwnd, &width, &height);
    if (!(w = FindWindowRecord(hwnd))) return nullptr;
    w->rect = RECT{x, y, x + width, y + height};
    w->client = RECT{0, 0, width, height};
  }

  if (!parent) {
    bool popup = IsMenuLikePopup(style, exStyle);
    // Drawn at the display's resolution: the host shows each logical
    // pixel as the display's scale of device pixels.
    w->surface = gdi::CreateSurface(std::max(1, width), std::max(1, height), system::CurrentDisplay().scale);
    w->hostWindow = host::CurrentHost().CreateHostWindow(w->rect, popup, windowName ? windowName : u"");
    DescribeToHost(w);
  }

  CREATESTRUCTW cs{};
  cs.lpCreateParams = param;
  cs.hInstance = instance;
  cs.hMenu = menu;
  cs.hwndParent = parentHandle;
  cs.cx = width;
  cs.cy = height;
  cs.x = x;
  cs.y = y;
  cs.style = static_cast<LONG>(style);
  cs.lpszName = windowName;
  cs.lpszClass = className;
  cs.dwExStyle = exStyle;

  if (!SendMessageW(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
    if ((w = FindWindowRecord(hwnd)) && !w->destroying) {
      DestroyRecursive(w, /*withDestroy=*/false);
      FreeGraveyardIfIdle();
    }
    return nullptr;
  }
  if (!FindWindowRecord(hwnd)) return nullptr;
  RecalcNonClient(w);
  if (SendMessageW(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    if (FindWindowRecord(hwnd)) DestroyWindow(hwnd);
    return nullptr;
  }
  if (!(w = FindWindowRecord(hwnd))) return nullptr;
  if (!w->sizeMovePending) {
    SendMessageW(hwnd, WM_SIZE, SIZE_RESTORED,
                 MAKELPARAM(w->client.right - w->client.left, w->client.bottom - w->client.top));
    if (!(w = FindWindowRecord(hwnd))) return nullptr;
    RECT inParent = ClientRectInParent(w);
    SendMessageW(hwnd, WM_MOVE, 0, MAKELPARAM(inParent.left, inParent.top));
  }
  if ((style & WS_VISIBLE) && FindWindowRecord(hwnd)) {
    bool noActivate = IsMenuLikePopup(style, exStyle) || (style & WS_CHILD);
    ShowWindow(hwnd, noActivate ? SW_SHOWNA : SW_SHOW);
  }
  if (FindWindowRecord(hwnd)) NotifyAncestors(hwnd, WM_CREATE);
  return FindWindowRecord(hwnd) ? hwnd : nullptr;
}

extern "C" BOOL WINAPI DestroyWindow(HWND hwnd) {
  Window* w = FindWindowRecord(hwnd);
  if (!w) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  if (w->destroying) return TRUE;
  // The ancestors hear of it before anything else is done.
  NotifyAncestors(hwnd, WM_DESTROY);
  if (!(w = FindWindowRecord(hwnd)) || w->destroying) return TRUE;
  WindowManager& m = Manager();
  // Owned top-level windows go first, as on the platform.
  std::vector<HWND> owned;
  for (auto& other : m.windows)
    if (other.second->owner == w && !other.second->parent) owned.push_back(other.first);
  for (HWND o : owned)
    if (FindWindowRecord(o)) DestroyWindow(o);
  if (!(w = FindWindowRecord(hwnd))) return TRUE;
  if (w->style & WS_VISIBLE) {
    HideForDestroy(w);
    if (!(w = FindWindowRecord(hwnd)) || w->destroying) return TRUE;
  }
  DestroyRecursive(w);
  FreeGraveyardIfIdle();
  return TRUE;
}
