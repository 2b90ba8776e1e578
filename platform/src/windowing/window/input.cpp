// Host input turned into window messages: which window a mouse event
// belongs to (capture, hit testing, disabled windows), double clicks,
// keyboard messages for the focus window, and the key state.
#include "window/window_manager.h"
#include "window/hook_registry.h"

#include "host/host.h"

#include <algorithm>
#include <cstdlib>

using namespace rt;
using host::HostEvent;

namespace {

// In milliseconds; RouteMouse and GetDoubleClickTime share it, so programs are told the limit that
// is really applied.
constexpr DWORD kDoubleClickTime = 500;

Window* TopLevelForHostWindow(uint64_t id) {
  for (Window* w : Manager().topLevels)
    if (w->hostWindow == id) return w;
  return nullptr;
}

// Reads the message-side key table, so a table set through SetKeyboardState shows up in the flags
// too. RouteMouse updates the button's bit first: a press carries its own button's flag, a release
// does not.
WPARAM MouseKeyFlags() {
  WindowManager& m = Manager();
  WPARAM f = 0;
  if (m.keyState[VK_LBUTTON] & 0x80) f |= MK_LBUTTON;
  if (m.keyState[VK_RBUTTON] & 0x80) f |= MK_RBUTTON;
  if (m.keyState[VK_MBUTTON] & 0x80) f |= MK_MBUTTON;
  if (m.keyState[VK_SHIFT] & 0x80) f |= MK_SHIFT;
  if (m.keyState[VK_CONTROL] & 0x80) f |= MK_CONTROL;
  return f;
}

UINT ButtonVk(int button) { return button == 1 ? VK_LBUTTON : button == 3 ? VK_RBUTTON : VK_MBUTTON; }

// Client-area message for a button event; NC messages are these + the
// distance between the two ranges.
UINT ClientButtonMessage(int button, bool down, bool dbl) {
  // Down, up and double-click messages are consecutive for each button: WM_LBUTTONDOWN is 0x201,
  // so + 1 gives WM_LBUTTONUP (0x202) and + 2 gives WM_LBUTTONDBLCLK (0x203).
  UINT base = button == 1 ? WM_LBUTTONDOWN : button == 3 ? WM_RBUTTONDOWN : WM_MBUTTONDOWN;
  if (dbl) return base + 2;
  return down ? base : base + 1;
}

UINT NonClientButtonMessage(int button, bool down, bool dbl) {
  // The 0 tells RouteMouse to queue nothing.
  if (button == 2) return 0;  // no non-client middle button messages here
  UINT base = button == 1 ? WM_NCLBUTTONDOWN : WM_NCRBUTTONDOWN;
  if (dbl) return base + 2;
  return down ? base : base + 1;
}

void Push(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, DWORD time, POINT pt) {
  Manager().input.push_back(MSG{hwnd, msg, wParam, lParam, time, pt});
}

// Updates the key state, settles a pending leave request, finds the target, then sends the hit
// test, cursor and activation messages at once and queues the mouse message itself. Handlers run
// in between, so the target is checked by handle after each of those steps.
void RouteMouse(const HostEvent& e, DWORD time) {
  WindowManager& m = Manager();
  POINT pt = e.screenPoint;
  m.cursorPos = pt;
  bool down = e.kind == HostEvent::Kind::ButtonDown;
  bool up = e.kind == HostEvent::Kind::ButtonUp;
  // Recorded before a target is sought, so the button state stays right even when the event
  // reaches no window.
  if (down) m.keyState[ButtonVk(e.button)] |= 0x80;
  if (up) m.keyState[ButtonVk(e.button)] &= ~0x80;
  if (down || up) m.physicalKeyDown[ButtonVk(e.button)] = down;

  if (m.leaveTracked && e.kind == HostEvent::Kind::MouseMove) {
    // The pointer left the tracked window's client area: tell it once.
    HWND under = WindowFromPoint(pt);
    Window* tracked = FindWindowRecord(m.leaveTracked);
    bool inside = false;
    // Being over the window is not enough: its frame counts as outside, so the point is tested
    // against the client rectangle as well.
    if (tracked && under == m.leaveTracked) {
      POINT c = pt;
      ScreenToClient(m.leaveTracked, &c);
      RECT client;
      GetClientRect(m.leaveTracked, &client);
      inside = PtInRect(&client, c);
    }
    if (!inside) {
      HWND left = m.leaveTracked;
      // One request yields one WM_MOUSELEAVE; the program has to call TrackMouseEvent again for
      // the next. A window that is gone just drops the request.
      m.leaveTracked = nullptr;
      if (tracked) Push(left, WM_MOUSELEAVE, 0, 0, time, pt);
    }
  }

  Window* target = nullptr;
  LRESULT hit = HTCLIENT;
  if (m.capture) {
    // Under capture there is no hit test and hit stays HTCLIENT, so the window gets client
    // messages even with the pointer outside it, where the client coordinates may be negative.
    target = FindWindowRecord(m.capture);
  } else {
    target = FindWindowRecord(WindowFromPoint(pt));
    if (!target) return;
    HWND h = target->handle;
    hit = SendMessageW(h, WM_NCHITTEST, 0, MAKELPARAM(static_cast<short>(pt.x), static_cast<short>(pt.y)));
    // A window answering HTTRANSPARENT passes the event to its parent, which is asked in turn. The
    // climb ends at the first other answer or at the top-level window.
    while (hit == HTTRANSPARENT && (target = FindWindowRecord(h)) && target->parent) {
      target = target->parent;
      h = target->handle;
      hit = SendMessageW(h, WM_NCHITTEST, 0, MAKELPARAM(static_cast<short>(pt.x), static_cast<short>(pt.y)));
    }
    target = FindWindowRecord(h);
    if (!target) return;
    Window* top = TopLevelOf(target);
    if (top->style & WS_DISABLED) {
      // A window disabled by a modal dialog ignores the mouse; a press
      // brings the dialog forward instead.
      if (down) {
        BringModalDialogForward(top);
        MessageBeep(0);
      }
      return;
    }
  }
  if (!target) return;
  HWND hwnd = target->handle;
  bool client = hit == HTCLIENT;

  // The cursor is settled on moves and presses only, and not while a window holds the capture.
  if (!m.capture && (e.kind == HostEvent::Kind::MouseMove || down)) {
    UINT mouseMsg = e.kind == HostEvent::Kind::MouseMove ? WM_MOUSEMOVE : ClientButtonMessage(e.button, true, false);
    SendMessageW(hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(hit, mouseMsg));
    if (!FindWindowRecord(hwnd)) return;
  }
  // Activation comes before the press is queued, so the window is active by the time it reads the
  // click. Windows without a caption, such as menus, are not activated by a click.
  if (down && !m.capture) {
    Window* top = TopLevelOf(target);
    if ((top->style & WS_CAPTION) == WS_CAPTION && m.active != top->handle) ActivateWindow(top, false);
    if (!FindWindowRecord(hwnd)) return;
  }

  bool dbl = false;
  if (down) {
    UINT plain = client ? ClientButtonMessage(e.button, true, false) : NonClientButtonMessage(e.button, true, false);
    // Client double clicks need CS_DBLCLKS on the class; non-client ones do not.
    bool classWantsDouble = !client || (target->windowClass->style & CS_DBLCLKS);
    int dx = std::abs(pt.x - m.lastClickPos.x), dy = std::abs(pt.y - m.lastClickPos.y);
    // A double click cannot start another one: presses at 0, 200, 400 and 600 ms on one spot give
    // plain, double, plain, double. The unsigned time difference stays right when the tick count
    // wraps.
    if (classWantsDouble && !m.lastClickWasDouble && m.lastClickWindow == hwnd && m.lastClickMessage == plain &&
        time - m.lastClickTime <= kDoubleClickTime && dx <= GetSystemMetrics(SM_CXDOUBLECLK) &&
        dy <= GetSystemMetrics(SM_CYDOUBLECLK)) {
      dbl = true;
    }
    m.lastClickWasDouble = dbl;
    m.lastClickWindow = hwnd;
    // The plain message is stored even for a double click, so that a left press never pairs with a
    // right one, nor a client press with a frame press.
    m.lastClickMessage = plain;
    m.lastClickTime = time;
    m.lastClickPos = pt;
  }

  // Client messages carry client coordinates and key flags; non-client messages carry screen
  // coordinates and the hit test code.
  if (client) {
    POINT c = pt;
    ScreenToClient(hwnd, &c);
    LPARAM lp = MAKELPARAM(static_cast<short>(c.x), static_cast<short>(c.y));
    if (e.kind == HostEvent::Kind::MouseMove)
      Push(hwnd, WM_MOUSEMOVE, MouseKeyFlags(), lp, time, pt);
    else
      Push(hwnd, ClientButtonMessage(e.button, down, dbl), MouseKeyFlags(), lp, time, pt);
  } else {
    LPARAM lp = MAKELPARAM(static_cast<short>(pt.x), static_cast<short>(pt.y));
    if (e.kind == HostEvent::Kind::MouseMove) {
      Push(hwnd, WM_NCMOUSEMOVE, static_cast<WPARAM>(hit), lp, time, pt);
    } else if (UINT msg = NonClientButtonMessage(e.button, down, dbl)) {
      Push(hwnd, msg, static_cast<WPARAM>(hit), lp, time, pt);
    }
  }
}

void RouteWheel(const HostEvent& e, DWORD time) {
  WindowManager& m = Manager();
  m.cursorPos = e.screenPoint;
  // The wheel follows the keyboard focus; the window under the pointer gets it only when nothing
  // has the focus.
  HWND target = m.focus ? m.focus : WindowFromPoint(e.screenPoint);
  Window* w = FindWindowRecord(target);
  if (!w || (TopLevelOf(w)->style & WS_DISABLED)) return;
  WPARAM wp = MAKEWPARAM(MouseKeyFlags(), static_cast<short>(e.wheelDelta));
  // Wheel messages carry screen coordinates, unlike the other client mouse messages.
  Push(target, e.horizontal ? WM_MOUSEHWHEEL : WM_MOUSEWHEEL, wp, MAKELPARAM(static_cast<short>(e.screenPoint.x), static_cast<short>(e.screenPoint.y)),
       time, e.screenPoint);
}

void SetKeyDown(UINT vk, bool down) {
  WindowManager& m = Manager();
  if (vk >= 256) return;
  if (down) {
    // The toggle bit flips only on the change from up to down, so auto-repeat leaves it alone. Two
    // full presses take an entry from 0x00 through 0x81, 0x01 and 0x80 back to 0x00.
    if (!(m.keyState[vk] & 0x80)) m.keyState[vk] ^= 0x01;  // toggle state
    m.keyState[vk] |= 0x80;
  } else {
    m.keyState[vk] &= ~0x80;
  }
  m.physicalKeyDown[vk] = down;
}

void RouteKey(const HostEvent& e, DWORD time) {
  WindowManager& m = Manager();
  bool down = e.kind == HostEvent::Kind::KeyDown;
  UINT vk = e.vk;
  if (!vk) {
    // Characters an input method made without a key of their own.
    HWND target = m.focus ? m.focus : m.active;
    if (!down || !FindWindowRecord(target)) return;
    // One message per UTF-16 unit, so a character outside the basic plane arrives as two.
    for (char16_t c : e.text) Push(target, WM_CHAR, c, 1, time, m.cursorPos);
    return;
  }
  // Has to be read before SetKeyDown sets the bit, or each first press would look like a repeat.
  bool wasDown = vk < 256 && (m.keyState[vk] & 0x80);
  SetKeyDown(vk, down);
  bool alt = (m.keyState[VK_MENU] & 0x80) != 0;
  bool ctrl = (m.keyState[VK_CONTROL] & 0x80) != 0;
  // Alt with Ctrl is AltGr on many layouts: its keys are no system keys.
  bool system = (alt && !ctrl) || vk == VK_F10 || (vk == VK_MENU && !ctrl);
  // Without a focus window the active window gets the keys. The key state above is updated even if
  // neither exists.
  HWND target = m.focus ? m.focus : m.active;
  Window* w = FindWindowRecord(target);
  if (!w) return;
  LPARAM lp = 1;
  // Bit 29 is Alt held, bit 30 the key was down before, bit 31 a release, and the low word a
  // repeat count of 1. Alt+A repeating gives 0x60000001; releasing A without Alt gives 0xC0000001
  // in the low 32 bits.
  if (alt) lp |= 1 << 29;
  if (down && (wasDown || e.repeat)) lp |= 1 << 30;
  if (!down) lp |= (1u << 30) | (1u << 31);
  UINT msg = system ? (down ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (down ? WM_KEYDOWN : WM_KEYUP);
  Push(target, msg, vk, lp, time, m.cursorPos);
  if (!down) return;
  std::u16string text = e.text;
  if (text.empty()) {
    // Keys that produce a character even when the host reports no text.
    if (vk == VK_RETURN) text = u"\r";
    else if (vk == VK_ESCAPE) text = u"\x1b";
    else if (vk == VK_TAB) text = u"\t";
    else if (vk == VK_BACK) text = u"\b";
    else if (vk == VK_SPACE) text = u" ";
    else if (alt && vk >= 'A' && vk <= 'Z') text = std::u16string(1, char16_t(vk - 'A' + 'a'));
  }
  if (text.empty()) return;
  // The text is not queued as WM_CHAR here but kept with its key's time, code and window. Only the
  // latest 64 entries stay; older ones are dropped.
  m.pendingCharacters.push_back(PendingCharacters{time, vk, target, text, system && vk != VK_F10});
  while (m.pendingCharacters.size() > 64) m.pendingCharacters.pop_front();
}

}  // namespace

namespace rt {

// Window events take effect at once, while mouse and key events are only stored in arrival order.
// The key state therefore changes when TranslateNextInput takes an event, not when the host
// delivers it.
void PumpHostEvents() {
  host::Host& h = host::CurrentHost();
  HostEvent e;
  while (h.PollEvent(&e)) {
    if (!e.time) e.time = GetTickCount();
    switch (e.kind) {
      case HostEvent::Kind::MouseMove:
      case HostEvent::Kind::ButtonDown:
      case HostEvent::Kind::ButtonUp:
      case HostEvent::Kind::Wheel:
      case HostEvent::Kind::KeyDown:
      case HostEvent::Kind::KeyUp:
      case HostEvent::Kind::KeyState:
        Manager().rawInput.push_back(e);
        break;
      case HostEvent::Kind::Expose:
        if (Window* w = TopLevelForHostWindow(e.window)) {
          // In window coordinates, hence from (0, 0): the whole window is marked for showing
          // again, with no paint message sent.
          w->surfaceDirty = RECT{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
          w->surfaceHasDirty = true;
        }
        break;
      case HostEvent::Kind::CloseRequest:
        if (Window* w = TopLevelForHostWindow(e.window)) HostCloseRequest(w);
        break;
      case HostEvent::Kind::Moved:
        if (Window* w = TopLevelForHostWindow(e.window)) {
          // The host has already moved the window, so rect is changed directly; going through
          // ApplyNewRect would ask the host to move it again.
          OffsetRect(&w->rect, e.screenPoint.x - w->rect.left, e.screenPoint.y - w->rect.top);
          RECT c = ClientRectInParent(w);
          SendMessageW(w->handle, WM_MOVE, 0, MAKELPARAM(c.left, c.top));
          Manager().changedSinceIdle = true;
        }
        break;
      case HostEvent::Kind::FocusIn:
        if (Window* w = TopLevelForHostWindow(e.window)) HostFocusIn(w);
        break;
      case HostEvent::Kind::FocusOut:
        HostFocusOut();
        break;
      case HostEvent::Kind::None:
        break;
    }
  }
}

bool TranslateNextInput() {
  WindowManager& m = Manager();
  if (m.rawInput.empty()) return false;
  HostEvent e = m.rawInput.front();
  // Copied and removed before routing, because routing sends messages and a handler that pumps
  // input must find the next event here, not this one.
  m.rawInput.pop_front();
  switch (e.kind) {
    case HostEvent::Kind::MouseMove:
    case HostEvent::Kind::ButtonDown:
    case HostEvent::Kind::ButtonUp:
      RouteMouse(e, e.time);
      break;
    case HostEvent::Kind::Wheel:
      RouteWheel(e, e.time);
      break;
    case HostEvent::Kind::KeyDown:
    case HostEvent::Kind::KeyUp:
      RouteKey(e, e.time);
      break;
    case HostEvent::Kind::KeyState:
      ApplyHostKeyState(e.keysDown);
      break;
    default:
      break;
  }
  // True means an event was consumed, not that a message was queued: a key state update or a mouse
  // event over no window adds none.
  return true;
}

bool InputPending() {
  WindowManager& m = Manager();
  return !m.rawInput.empty() || !m.input.empty();
}

}  // namespace rt

// The high bit makes the result negative while the key is down; bit 0 is the toggle. An entry of
// 0x81 gives 0x8001, and a code outside 0 to 255 gives 0.
extern "C" SHORT WINAPI GetKeyState(int vk) {
  if (vk < 0 || vk >= 256) return 0;
  BYTE s = Manager().keyState[vk];
  SHORT result = (s & 0x80) ? static_cast<SHORT>(0x8000) : 0;
  if (s & 0x01) result |= 1;
  return result;
}

// The key table GetKeyState reads: bit 7 down, bit 0 toggled. A program
// may replace it (to make the controls see Shift held, say); input that
// arrives afterwards updates the replaced table. GetAsyncKeyState answers
// from the keys really held, which the replacement leaves alone.
extern "C" BOOL WINAPI GetKeyboardState(PBYTE keyState) {
  if (!keyState) return FALSE;
  std::copy(std::begin(Manager().keyState), std::end(Manager().keyState), keyState);
  return TRUE;
}

// The caller's buffer must hold 256 bytes, one per virtual key.
extern "C" BOOL WINAPI SetKeyboardState(LPBYTE keyState) {
  if (!keyState) return FALSE;
  std::copy(keyState, keyState + 256, std::begin(Manager().keyState));
  return TRUE;
}

extern "C" SHORT WINAPI GetAsyncKeyState(int vk) {
  if (vk < 0 || vk >= 256) return 0;
  return Manager().physicalKeyDown[vk] ? static_cast<SHORT>(0x8000) : 0;
}

extern "C" BOOL WINAPI GetCursorPos(LPPOINT pt) {
  if (!pt) return FALSE;
  *pt = Manager().cursorPos;
  return TRUE;
}

extern "C" BOOL WINAPI SetCursorPos(int x, int y) {
  // Sets the position GetCursorPos reports, until the next mouse event overwrites it.
  Manager().cursorPos = POINT{x, y};
  return TRUE;
}

extern "C" BOOL WINAPI TrackMouseEvent(LPTRACKMOUSEEVENT track) {
  WindowManager& m = Manager();
  if (!track || track->cbSize < sizeof(TRACKMOUSEEVENT)) return FALSE;
  if (track->dwFlags & TME_QUERY) {
    track->dwFlags = m.leaveTracked ? TME_LEAVE : 0;
    track->hwndTrack = m.leaveTracked;
    return TRUE;
  }
  if (!(track->dwFlags & TME_LEAVE)) return TRUE;  // hover tracking is not offered
  if (track->dwFlags & TME_CANCEL) {
    // A cancel from a window that is not the tracked one leaves the other window's request in
    // place.
    if (m.leaveTracked == track->hwndTrack) m.leaveTracked = nullptr;
    return TRUE;
  }
  if (!FindWindowRecord(track->hwndTrack)) return FALSE;
  // One window is tracked at a time: a new request replaces the last.
  m.leaveTracked = track->hwndTrack;
  return TRUE;
}

extern "C" UINT WINAPI GetDoubleClickTime(void) { return kDoubleClickTime; }

extern "C" BOOL WINAPI DragDetect(HWND hwnd, POINT pt) {
  // Watches the input until the mouse leaves the drag rectangle (TRUE) or
  // the left button is released (FALSE); the release stays queued for
  // the window.
  WindowManager& m = Manager();
  if (!FindWindowRecord(hwnd)) return FALSE;
  POINT screenStart = pt;
  ClientToScreen(hwnd, &screenStart);
  int cx = GetSystemMetrics(SM_CXDRAG), cy = GetSystemMetrics(SM_CYDRAG);
  // With the capture set, moves keep going to this window after the pointer leaves it, so the
  // distance can still be measured.
  SetCapture(hwnd);
  for (;;) {
    PumpHostEvents();
    while (!m.input.empty() || TranslateNextInput()) {
      // Translating an event may queue nothing, so the queue is tested again before its front is
      // read.
      if (m.input.empty()) continue;
      MSG msg = m.input.front();
      if (msg.message == WM_MOUSEMOVE) {
        m.input.pop_front();
        // Strictly greater: with a drag width of 4, a move of 4 pixels is still a click and 5
        // starts the drag.
        if (std::abs(msg.pt.x - screenStart.x) > cx || std::abs(msg.pt.y - screenStart.y) > cy) {
          ReleaseCapture();
          return TRUE;
        }
        continue;
      }
      if (msg.message == WM_LBUTTONUP || msg.message == WM_RBUTTONUP || msg.message == WM_KEYDOWN) {
        ReleaseCapture();
        return FALSE;
      }
      // Messages that do not decide the matter are dropped, so that the loop can reach those
      // behind them.
      m.input.pop_front();
    }
    if (!FindWindowRecord(hwnd)) return FALSE;
    // Waits only when there is no idle work, and at most 50 ms, so that the window's existence is
    // checked again regularly.
    if (!RunIdleWork()) WaitForEvents(50);
  }
}
