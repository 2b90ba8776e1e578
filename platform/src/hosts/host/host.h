// The host: what stands between the window manager and a real screen.
//
// Two implementations share this interface: the X11 host shows every
// top-level window as an undecorated X window (popups as override-redirect
// windows) and the headless host composes the same pixels into an
// in-memory screen that tests read and that can be written as a PNG.
// The window manager never learns which one it talks to.
//
// Coordinates: the window manager works in logical pixels, 96 to the inch
// (the program is not DPI aware). A display of more dots per inch shows
// each logical pixel as Scale() device pixels: window rectangles handed to
// the host are logical and the host places its windows at their device
// rectangles (host/device_mapping.h); the pixels presented are device
// pixels; event positions come back logical. Events injected with
// InjectEvent carry device positions, as the host's own input does.
#pragma once

#include <windows.h>
#include <poll.h>

#include "system/font_rendering.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "system/pixel_scale.h"

namespace rt::host {

enum class CursorShape { Arrow, Wait, AppStarting, IBeam, SizeWE, SizeNS, SizeAll, Hand, No, Cross };

struct HostEvent {
  enum class Kind {
    None,
    MouseMove,
    ButtonDown,
    ButtonUp,
    Wheel,       // wheelDelta in WHEEL_DELTA units, positive = away from the user
    KeyDown,     // vk, text (the characters the key produces, may be empty)
    KeyUp,
    Expose,      // the host lost pixels of `window`; present it again
    CloseRequest,
    FocusIn,
    FocusOut,
    Moved,       // the host moved `window` (screenPoint = new top-left)
    KeyState,    // the keyboard as it is now: keysDown lists the virtual keys held
  };
  Kind kind = Kind::None;
  uint64_t window = 0;  // host window the event belongs to, 0 if unknown
  POINT screenPoint{};  // pointer position on the screen (logical; device when injected)
  int button = 0;       // 1 left, 2 middle, 3 right
  int wheelDelta = 0;
  bool horizontal = false;  // Wheel: tilted sideways (positive = to the right)
  UINT vk = 0;
  std::u16string text;
  bool repeat = false;
  DWORD time = 0;  // milliseconds; 0 = let the window manager stamp it
  std::vector<uint8_t> keysDown;  // KeyState: VK_* codes (mouse buttons included)
};

// What the desktop is told a top-level window is for.
enum class WindowRole { Normal, Dialog, PopupMenu };

// One image of a window's icon: straight (not premultiplied) 0xAARRGGBB.
struct IconImage {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // width x height, rows top first
};


class Host {
 public:
  virtual ~Host() = default;
  virtual const char* Name() const = 0;  // "x11" or "headless"
  virtual SIZE ScreenSize() const = 0;  // logical pixels
  // Device pixels per logical pixel: the display's dpi / 96 (Xft.dpi for
  // the X host, TOVRELL_DPI for the headless one), at least 1.
  virtual system::PixelScale Scale() const = 0;

  // Top-level windows. `popup` windows (menus) are not managed by the
  // desktop's window manager and get no focus of their own.
  virtual uint64_t CreateHostWindow(const RECT& screenRect, bool popup, const std::u16string& title) = 0;
  virtual void DestroyHostWindow(uint64_t window) = 0;
  virtual void ShowHostWindow(uint64_t window, bool show) = 0;
  virtual void MoveHostWindow(uint64_t window, const RECT& screenRect) = 0;
  virtual void RaiseHostWindow(uint64_t window) = 0;
  virtual void SetHostWindowTitle(uint64_t window, const std::u16string& title) = 0;
  virtual void IconifyHostWindow(uint64_t window) = 0;
  virtual void FocusHostWindow(uint64_t window) = 0;

  // What the desktop's window manager learns about a window besides its
  // pixels; hosts without one ignore these. The role is set before the
  // window is first shown. `owner` is the host window of the owner (0 =
  // none); `modal` is true while the window's owner is disabled for it.
  virtual void SetHostWindowRole(uint64_t window, WindowRole role) { (void)window, (void)role; }
  virtual void SetHostWindowOwner(uint64_t window, uint64_t owner) { (void)window, (void)owner; }
  virtual void SetHostWindowModal(uint64_t window, bool modal) { (void)window, (void)modal; }
  virtual void SetHostWindowIcons(uint64_t window, const std::vector<IconImage>& icons) {
    (void)window, (void)icons;
  }
  // The desktop's text rendering settings (read when the host is made).
  virtual system::FontRendering DesktopFontRendering() const { return system::FontRendering{}; }

  // Copies `dirty` (device pixels of the window) of the window's pixels
  // to the screen. Pixels are 32-bit premultiplied ARGB, `stride` bytes
  // per row, covering the whole window (width x height device pixels).
  virtual void Present(uint64_t window, const uint32_t* pixels, int width, int height, int stride,
                       const RECT& dirty) = 0;

  // Where `logical` (screen coordinates) lies on the device screen when it
  // is drawn in `window`: through that window's own pixels, as it shows
  // them. Positions a click needs (the state dump's) come from here.
  virtual RECT DeviceRectOnScreen(uint64_t window, const RECT& logical) const = 0;

  virtual void SetCursorShape(CursorShape shape) = 0;
  // Pointer grab while a popup menu or a drag runs, so that clicks outside
  // the application's windows still reach it.
  virtual void GrabPointer(uint64_t window) = 0;
  virtual void UngrabPointer() = 0;
  virtual POINT PointerPosition() const = 0;  // logical

  // Next pending event, without waiting. False when none is pending.
  virtual bool PollEvent(HostEvent* event) = 0;
  // Waits until an event may be pending (or a short while has passed).
  void WaitForEvent(int timeoutMs) {
    std::vector<pollfd> none;
    WaitForEvent(timeoutMs, none);
  }
  // The same wait, which also ends when one of `extra` is ready: the
  // descriptors of other event sources the window manager watches along
  // with the host's (window_hooks.h). Sets their revents.
  virtual void WaitForEvent(int timeoutMs, std::vector<pollfd>& extra) = 0;

  // Queues an event as if the host had produced it; PollEvent returns
  // queued events before new ones from the host. Synthetic input of tests
  // and the Escape that ends a snapshot run come this way.
  virtual void InjectEvent(const HostEvent& event) = 0;
  // Returns once everything presented so far has reached the screen.
  virtual void Sync() = 0;

  // A text the desktop publishes for every program on the screen (on X11
  // a string property of the root window, such as AT_SPI_BUS); empty when
  // it has none. One round trip at most.
  virtual std::string DesktopProperty(const char* name) {
    (void)name;
    return {};
  }
};

// Waits until `hostFd` (-1 for none) or one of `extra` is readable, or
// `timeoutMs` passed (negative: no limit); sets the revents of `extra`.
// The hosts' WaitForEvent share it.
void WaitForDescriptors(int hostFd, int timeoutMs, std::vector<pollfd>& extra);

// The host of this process, made on first use: TOVRELL_HOST=headless or
// x11 chooses; otherwise X11 when a display can be opened, else headless.
// Making it sets the system's display (system/display.h), and so does
// DisplayChanged, for a host whose scale was changed (tests do this).
Host& CurrentHost();
bool HostIsHeadless();
void DisplayChanged();
// Asks for the headless host whatever the environment says; only before
// the host is made (the test support does this first thing).
void ChooseHeadlessHost();

// Made by the host implementations (host_select.cpp chooses).
std::unique_ptr<Host> MakeX11Host();  // null when no display can be opened
std::unique_ptr<Host> MakeHeadlessHost();

}  // namespace rt::host
