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
#include <limits>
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
// so a handle's slot in g_recordSlots is its distance from the base in
// steps of two.
constexpr uintptr_t kHandleBase = 0x10010;

struct WindowManager {
  std::unordered_map<HWND, std::unique_ptr<Window>> windows;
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

// The live records of WindowManager::windows again, by handle slot
// (HandleSlot), null where a window is gone: every message looks its window
// up, and this look-up is one bounds check and one load. Kept beside the
// manager rather than in it, so that looking up needs no manager (before
// the first window there are no slots). Written only by SetHandleSlot; like
// the manager it lives until the process ends.
struct RecordSlots {
  Window** slots = nullptr;
  size_t count = 0;     // slots in use: one past the highest handle's
  size_t capacity = 0;  // slots allocated
};
extern RecordSlots g_recordSlots;

// Slot of a handle in g_recordSlots. Handles are even and above the base:
// the rotation by one turns any other value into a slot far beyond every
// real one (an odd value gets the top bit, one below the base wraps
// around), and the base itself into slot 0, which no window has.
inline size_t HandleSlot(HWND hwnd) {
  const uintptr_t distance = reinterpret_cast<uintptr_t>(hwnd) - kHandleBase;
  constexpr int kTopBit = std::numeric_limits<uintptr_t>::digits - 1;
  return static_cast<size_t>((distance >> 1) | (distance << kTopBit));
}

// FindWindowRecord (window.h) for the hot paths of this folder.
inline Window* LookUpRecord(HWND hwnd) {
  const size_t slot = HandleSlot(hwnd);
  return slot < g_recordSlots.count ? g_recordSlots.slots[slot] : nullptr;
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
