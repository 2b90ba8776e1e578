// The window manager's own state, private to platform/src/windowing/window/.
//
// One process-wide instance holds every window record, the registered
// classes, the message queues, and who has focus, activation and capture.
// There is one user-interface thread, so nothing here is locked.
#pragma once

#include "window/window.h"
#include "window/window_hooks.h"

#include "host/host.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace rt {

// A key press waiting for TranslateMessage to turn it into characters.
struct PendingCharacters {
  DWORD time = 0;
  UINT vk = 0;
  HWND hwnd = nullptr;
  std::u16string text;
  bool system = false;  // Alt was down: WM_SYSCHAR instead of WM_CHAR
};

// Handles are kHandleBase + 2, + 4, ... in creation order and never reused,
// so a handle's slot in WindowManager::byHandle is its distance from the
// base in steps of two.
constexpr uintptr_t kHandleBase = 0x10010;

struct WindowManager {
  std::unordered_map<HWND, std::unique_ptr<Window>> windows;
  // The same live records by handle slot (HandleSlot): every message looks
  // its window up, and this look-up is an index. Null where a window is gone.
  std::vector<Window*> byHandle;
  // Records of destroyed windows, freed when no message is being sent, so
  // that a caller up the stack that still holds a pointer stays safe.
  std::vector<std::unique_ptr<Window>> graveyard;
  std::vector<Window*> topLevels;  // z-order, bottom first
  std::vector<std::unique_ptr<WindowClass>> classes;
  uintptr_t nextHandle = kHandleBase;
  ATOM nextAtom = 0xC000;
  bool builtinsRegistered = false;

  std::deque<MSG> posted;  // PostMessageW
  // Host input waits here untranslated; it becomes messages one event at
  // a time when the queue is read, so that capture or focus set while
  // handling one input message decides where the next one goes.
  std::deque<host::HostEvent> rawInput;
  std::deque<MSG> input;  // messages of the event translated last
  std::deque<PendingCharacters> pendingCharacters;
  bool quitPosted = false;
  int quitCode = 0;

  HWND focus = nullptr;
  HWND active = nullptr;
  // One of the application's windows is the desktop's active window (a
  // window of another program is, while this is false).
  bool appActive = false;
  HWND capture = nullptr;
  HCURSOR cursor = nullptr;
  HWND leaveTracked = nullptr;  // TrackMouseEvent(TME_LEAVE): gets WM_MOUSELEAVE

  int sendDepth = 0;
  DWORD messageTime = 0;
  POINT messagePos{};
  POINT cursorPos{};
  BYTE keyState[256] = {};        // GetKeyState's table (SetKeyboardState replaces it)
  bool physicalKeyDown[256] = {};  // keys (and buttons) held, as input reported them
  // Double-click detection.
  HWND lastClickWindow = nullptr;
  UINT lastClickMessage = 0;
  DWORD lastClickTime = 0;
  POINT lastClickPos{};
  bool lastClickWasDouble = false;

  bool changedSinceIdle = true;
  bool inIdle = false;
};

// The one window manager, made with the host on first use (registry.cpp).
extern WindowManager* g_manager;
WindowManager& MakeManager();
inline WindowManager& Manager() { return g_manager ? *g_manager : MakeManager(); }

void EnsureBuiltinClasses();
HWND AllocateHandle();

// Slot of a handle in byHandle; SIZE_MAX for a value no handle can have.
inline size_t HandleSlot(HWND hwnd) {
  const uintptr_t value = reinterpret_cast<uintptr_t>(hwnd);
  if (value <= kHandleBase || (value & 1) != 0) return SIZE_MAX;
  return (value - kHandleBase) >> 1;
}

// FindWindowRecord (window.h) for the hot paths of this folder. Before the
// manager exists no window does, so looking up does not make it.
inline Window* LookUpRecord(HWND hwnd) {
  if (!g_manager) return nullptr;
  const std::vector<Window*>& slots = g_manager->byHandle;
  const size_t slot = HandleSlot(hwnd);
  return slot < slots.size() ? slots[slot] : nullptr;
}
// Enters or clears a record's slot as the window is made or freed.
void SetHandleSlot(HWND hwnd, Window* w);

// Message plumbing (messages.cpp).
LRESULT CallProc(Window* w, WNDPROC proc, UINT msg, WPARAM wParam, LPARAM lParam);
void FreeGraveyardIfIdle();
// RunIdleWork (window_hooks.h) presents the surfaces first.
void PresentSurfaces();

// Input (input.cpp): PumpHostEvents drains the host's events (window
// events are handled at once, input is queued raw); TranslateNextInput
// turns the oldest raw input event into messages in Manager().input.
void PumpHostEvents();
bool TranslateNextInput();
bool InputPending();

// Painting (paint.cpp).
Window* NextWindowToPaint();
// Sends the WM_NCPAINT a window's frame still waits for (after WM_PAINT,
// whose BeginPaint normally sends it).
void PaintPendingFrame(Window* w);
std::vector<RECT> VisibleClientRegion(Window* w);  // surface coordinates
std::vector<RECT> VisibleWindowRegion(Window* w);  // surface coordinates
void InvalidateWholeWindow(Window* w, bool erase);
// Invalidates the part of w's parent client area (or screen area) that w covers.
void InvalidateUnderWindow(Window* w);

// Focus and activation (focus.cpp).
void ActivateWindow(Window* w, bool fromHost);
void WindowGoingAway(Window* w);  // fixes focus, activation and capture

// The desktop's focus (host_activation.cpp): the host's focus coming to
// one of our windows or leaving the application, a click or a close
// request on a window a modal dialog disabled, and the key state the host
// read back.
void HostFocusIn(Window* top);
void HostFocusOut();
void HostCloseRequest(Window* top);
// For a window disabled by a modal dialog: raises and activates that
// dialog (the deepest one, when it has a modal dialog of its own). False
// when no enabled owned window is shown.
bool BringModalDialogForward(Window* disabledTop);
void ApplyHostKeyState(const std::vector<uint8_t>& keysDown);

// What the host tells the desktop about each top-level window
// (host_window_info.cpp): its role and owner when it is made, whether it
// is modal when its owner is enabled or disabled, its icons.
void DescribeToHost(Window* top);
void UpdateHostModality(Window* owner);
void UpdateHostIcons(Window* top);

// Geometry (geometry.cpp).
RECT ClientRectInParent(Window* w);  // client rect in parent-client (or screen) coordinates
// The WM_SIZE and WM_MOVE an overlapped window did not get while it was
// created, when it is first shown.
void SendPendingSizeMove(HWND hwnd);

}  // namespace rt
