// The X11 host (Xlib only): the class shared by the files of this folder.
//
// Each top-level window of the runtime becomes an undecorated X window
// (_MOTIF_WM_HINTS without decorations: the runtime draws its own frame);
// popups (menus) become override-redirect windows the desktop's window
// manager does not touch. Pixels go to the server straight from the
// window's surface; an Expose has the window manager present them again.
//
// At a display of more than 96 dpi (Xft.dpi) every window is shown at its
// device rectangle, Scale() device pixels per logical pixel, and event
// positions are mapped back (host/device_mapping.h).
//
// The files, one concern each:
//   x11_connection.cpp    opening the display, the visual, the screen
//   x11_atoms.cpp         the atoms the host uses
//   x11_resources.cpp     values of the X resource database (Xft.dpi)
//   x11_font_settings.cpp the desktop's text rendering (Xft.*, XSETTINGS)
//   x11_window_props.cpp  creating windows and what the window manager
//                         reads from them (names, class, hints, placement)
//   x11_wm_contract.cpp   roles, owners, modality, icons, the work area
//   x11_window_ops.cpp    showing, moving, raising, focusing
//   x11_events.cpp        reading X events and turning them into host events
//   x11_wm_messages.cpp   the window manager's client messages (close,
//                         take focus, ping)
//   x11_focus.cpp         focus changes and the key state read back
//   x11_structure.cpp     mapping, and where the window manager put a window
//   x11_keyboard.cpp      key events
//   x11_input_method.cpp  the X input method: text in UTF-8, dead keys
//   x11_key_layout.cpp    virtual keys of the keyboard layout's keys
//   x11_presentation.cpp  sending presented pixels to the X server
//   x11_pointer.cpp       cursors, pointer grabs, the pointer position
//   x11_coordinates.cpp   device positions and logical ones (the scale)
//   x11_desktop_property.cpp string properties of the root window
#pragma once

// host.h names event kinds and cursor shapes that Xlib defines as macros
// (Expose, FocusIn, FocusOut, None, CursorShape): it comes first, and the
// names are taken before the X headers are included.
#include "host/host.h"

namespace rt::host::x11 {
using Kind = HostEvent::Kind;
constexpr Kind kMouseMove = Kind::MouseMove;
constexpr Kind kButtonDown = Kind::ButtonDown;
constexpr Kind kButtonUp = Kind::ButtonUp;
constexpr Kind kWheel = Kind::Wheel;
constexpr Kind kKeyDown = Kind::KeyDown;
constexpr Kind kKeyUp = Kind::KeyUp;
constexpr Kind kExpose = Kind::Expose;
constexpr Kind kCloseRequest = Kind::CloseRequest;
constexpr Kind kFocusIn = Kind::FocusIn;
constexpr Kind kFocusOut = Kind::FocusOut;
constexpr Kind kMoved = Kind::Moved;
using Shape = CursorShape;
}  // namespace rt::host::x11

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace rt::host::x11 {

class X11Host : public Host {
 public:
  explicit X11Host(Display* display);
  ~X11Host() override;

  const char* Name() const override { return "x11"; }
  SIZE ScreenSize() const override;
  system::PixelScale Scale() const override { return scale_; }

  uint64_t CreateHostWindow(const RECT& screenRect, bool popup, const std::u16string& title) override;
  void DestroyHostWindow(uint64_t window) override;
  void ShowHostWindow(uint64_t window, bool show) override;
  void MoveHostWindow(uint64_t window, const RECT& screenRect) override;
  void RaiseHostWindow(uint64_t window) override;
  void SetHostWindowTitle(uint64_t window, const std::u16string& title) override;
  void IconifyHostWindow(uint64_t window) override;
  void FocusHostWindow(uint64_t window) override;

  void Present(uint64_t window, const uint32_t* pixels, int width, int height, int stride,
               const RECT& dirty) override;

  RECT DeviceRectOnScreen(uint64_t window, const RECT& logical) const override;

  void SetCursorShape(Shape shape) override;
  void GrabPointer(uint64_t window) override;
  void UngrabPointer() override;
  POINT PointerPosition() const override;

  bool PollEvent(HostEvent* event) override;
  void WaitForEvent(int timeoutMs, std::vector<pollfd>& extra) override;
  void InjectEvent(const HostEvent& event) override { injected_.push_back(event); }
  void Sync() override { XSync(display_, False); }
  // x11_desktop_property.cpp
  std::string DesktopProperty(const char* name) override;

  void SetHostWindowRole(uint64_t window, WindowRole role) override;
  void SetHostWindowOwner(uint64_t window, uint64_t owner) override;
  void SetHostWindowModal(uint64_t window, bool modal) override;
  void SetHostWindowIcons(uint64_t window, const std::vector<IconImage>& icons) override;
  system::FontRendering DesktopFontRendering() const override { return fontRendering_; }

 private:
  struct HostWindow {
    ::Window xid = 0;
    bool popup = false;
    bool mapped = false;     // MapNotify seen (focus requests need a viewable window)
    bool wantFocus = false;  // focus asked for before the window was mapped
    bool cursorDefined = false;  // carries the current cursor (set once it is mapped and drawn)
    bool shownOnce = false;       // shown at least once: later moves are the program's own
    bool movedByProgram = false;  // moved after it was shown (USPosition from then on)
    bool modal = false;      // _NET_WM_STATE_MODAL asked for
    RECT rect{};             // screen rectangle as last set or reported, logical
    RECT shown{};            // the same in device pixels: where the X window is
    ::Window frame = 0;      // the window manager's frame after a reparent (0 = none)
    XIC inputContext = nullptr;
  };

  struct Atoms {
    Atom wmProtocols, wmDeleteWindow, wmTakeFocus, netWmPing, motifHints, netWmName, utf8String,
        netActiveWindow, netWmPid, netWmIcon, netWmWindowType, netWmWindowTypeNormal, netWmWindowTypeDialog,
        netWmWindowTypePopupMenu, netWmState, netWmStateModal, netWorkarea, netCurrentDesktop, xsettingsSelection,
        xsettingsSettings;
  };

  HostWindow* Find(uint64_t window);
  // The host window `xid` is, or that `xid` is the frame of.
  HostWindow* FindByFrame(::Window xid);
  bool IsOurs(::Window xid);
  // x11_atoms.cpp
  void InternAtoms();
  // x11_window_props.cpp
  void SetTitle(::Window xid, const std::u16string& title);
  void SetSizeHints(const HostWindow& w);
  void SetDesktopProperties(::Window xid);
  // x11_wm_contract.cpp
  void ReadWorkArea();
  void SendNetWmState(const HostWindow& w, bool add, Atom state);
  // x11_font_settings.cpp
  void ReadFontSettings();
  // x11_focus.cpp
  bool TranslateFocus(XEvent& xe, HostEvent* out);
  HostEvent KeyStateNow();
  // x11_wm_messages.cpp
  bool TranslateClientMessage(XEvent& xe, HostEvent* out);
  // x11_input_method.cpp
  void OpenInputMethod();
  void PrepareInputContext(::Window xid);
  void CreateInputContext(HostWindow& w);
  void DestroyInputContext(HostWindow& w);
  std::string LookupText(HostWindow* w, XKeyEvent& key, KeySym* sym);
  // x11_key_layout.cpp
  UINT VirtualKeyForKeycode(unsigned int keycode, unsigned int state);
  // x11_window_ops.cpp
  void RequestActivation(::Window xid);
  // x11_pointer.cpp
  Cursor CursorFor(Shape shape);
  void ShowCursorOn(HostWindow& w);
  void ShowDueCursors();
  // x11_events.cpp: one X event into a host event; false when it makes none.
  bool Translate(XEvent& xe, HostEvent* out);
  bool TranslateStructure(XEvent& xe, HostEvent* out);
  // Asks the server where `w` is; a Moved event when that differs.
  bool QueryPosition(HostWindow& w, HostEvent* out);
  void FillPointer(HostEvent* out, ::Window xid, int xRoot, int yRoot, Time time);
  // x11_keyboard.cpp
  bool TranslateKey(XEvent& xe, bool filtered, HostEvent* out);
  // x11_coordinates.cpp: a device position of the screen as a logical
  // one, through the window it lies in (the event's own first), else
  // through the screen.
  POINT ToLogical(POINT device, ::Window xid) const;

  Display* display_;
  int screen_;
  ::Window root_;
  Visual* visual_;
  int depth_;
  Colormap colormap_;
  GC gc_ = nullptr;
  system::PixelScale scale_;
  Atoms atoms_{};
  std::map<uint64_t, HostWindow> windows_;  // keyed by X window id
  std::deque<HostEvent> injected_;
  std::deque<HostEvent> translated_;  // further events made from the last X event
  Time lastUserTime_ = CurrentTime;   // of the last key or button event
  XIM inputMethod_ = nullptr;
  bool inputMethodOpened_ = false;  // tried (with the first key press)
  std::map<unsigned long, UINT> keycodeVk_;  // (keycode, group) -> VK_*, cleared on a mapping change
  system::FontRendering fontRendering_;
  std::map<Shape, Cursor> cursors_;
  Shape cursorShape_ = Shape::Arrow;
  bool cursorsDue_ = false;  // a window was mapped and waits for its cursor
  ::Window grabbed_ = 0;
};

// x11_resources.cpp: Xft.dpi from the display's resource database, else 96.
int DpiFromResources(Display* display);

}  // namespace rt::host::x11
