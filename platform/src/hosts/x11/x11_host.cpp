// The X11 host (Xlib only).
//
// Each top-level window of the runtime becomes an undecorated X window
// (_MOTIF_WM_HINTS without decorations: the runtime draws its own frame);
// popups (menus) become override-redirect windows the desktop's window
// manager does not touch. The host keeps a copy of every window's last
// presented pixels, so Expose is answered here without a round trip.
//
// At a display of more than 96 dpi (Xft.dpi) every window is shown at its
// device rectangle, Scale() device pixels per logical pixel, and event
// positions are mapped back (host/device_mapping.h).
//
// Not handled: input methods (text comes from XLookupString: Latin-1, or
// the code point of a Unicode keysym), horizontal wheel buttons 6/7,
// resizing by the desktop's window manager.
#include "host/device_mapping.h"
#include "host/host.h"
#include "x11/x11_keys.h"
#include "system/utf8.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace {
// Xlib defines macros named like several event kinds (Expose, FocusIn,
// FocusOut, None) and like CursorShape; take the names before its headers
// are included.
using Kind = rt::host::HostEvent::Kind;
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
// X.h also defines CursorShape.
using Shape = rt::host::CursorShape;
}  // namespace

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xresource.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>
#include <X11/keysym.h>
#include <sys/select.h>

namespace rt::host {
namespace {

// Errors of requests on windows that are gone or not yet viewable (a focus
// request racing an unmap) are not fatal for the application.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

unsigned int FontCursorFor(Shape shape) {
  switch (shape) {
    case Shape::Arrow: return XC_left_ptr;
    case Shape::Wait: return XC_watch;
    case Shape::AppStarting: return XC_watch;
    case Shape::IBeam: return XC_xterm;
    case Shape::SizeWE: return XC_sb_h_double_arrow;
    case Shape::SizeNS: return XC_sb_v_double_arrow;
    case Shape::SizeAll: return XC_fleur;
    case Shape::Hand: return XC_hand2;
    case Shape::No: return XC_X_cursor;
    case Shape::Cross: return XC_crosshair;
  }
  return XC_left_ptr;
}

// Xft.dpi from the resource database of the display, else 96.
int DpiFromResources(Display* display) {
  const char* resources = XResourceManagerString(display);
  if (!resources) return 96;
  const char* found = std::strstr(resources, "Xft.dpi:");
  if (!found) return 96;
  double dpi = std::atof(found + std::strlen("Xft.dpi:"));
  return dpi >= 48 && dpi <= 480 ? static_cast<int>(dpi + 0.5) : 96;
}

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
  void WaitForEvent(int timeoutMs) override;
  void InjectEvent(const HostEvent& event) override { injected_.push_back(event); }
  void Sync() override { XSync(display_, False); }

 private:
  struct HostWindow {
    ::Window xid = 0;
    bool popup = false;
    bool mapped = false;    // MapNotify seen (focus requests need a viewable window)
    bool wantFocus = false;  // focus asked for before the window was mapped
    RECT rect{};            // screen rectangle as last set or reported, logical
    RECT shown{};           // the same in device pixels, where the X window is
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // copy of what was presented, width x height
  };

  HostWindow* Find(uint64_t window);
  void PutPixels(HostWindow& w, int left, int top, int right, int bottom);
  void SetTitle(::Window xid, const std::u16string& title);
  void SetSizeHints(::Window xid, const RECT& screenRect);
  void RequestActivation(::Window xid);
  Cursor CursorFor(Shape shape);
  // Turns one X event into a host event; false when it produces none.
  bool Translate(XEvent& xe, HostEvent* out);
  bool TranslateKey(XEvent& xe, HostEvent* out);
  void FillPointer(HostEvent* out, ::Window xid, int xRoot, int yRoot, Time time);
  // A device position of the screen as a logical one: through the window
  // it lies in (the event's own first), else through the screen.
  POINT ToLogical(POINT device, ::Window xid) const;

  Display* display_;
  int screen_;
  ::Window root_;
  Visual* visual_;
  int depth_;
  Colormap colormap_;
  GC gc_ = nullptr;
  system::PixelScale scale_;
  Atom wmProtocols_, wmDeleteWindow_, motifHints_, netWmName_, utf8String_, netActiveWindow_;
  std::map<uint64_t, HostWindow> windows_;  // keyed by X window id
  std::deque<HostEvent> injected_;
  std::map<Shape, Cursor> cursors_;
  Shape cursorShape_ = Shape::Arrow;
  ::Window grabbed_ = 0;
};

X11Host::X11Host(Display* display) : display_(display) {
  XSetErrorHandler(IgnoreXError);
  screen_ = DefaultScreen(display_);
  root_ = RootWindow(display_, screen_);
  visual_ = DefaultVisual(display_, screen_);
  depth_ = DefaultDepth(display_, screen_);
  colormap_ = DefaultColormap(display_, screen_);
  // The pixels are 32-bit words; a 24-bit TrueColor visual takes them as
  // they are. Use one when the default visual is something else.
  XVisualInfo info{};
  if (depth_ != 24 && XMatchVisualInfo(display_, screen_, 24, TrueColor, &info)) {
    visual_ = info.visual;
    depth_ = 24;
    colormap_ = XCreateColormap(display_, root_, visual_, AllocNone);
  }
  scale_ = system::PixelScale::ForDpi(DpiFromResources(display_));
  wmProtocols_ = XInternAtom(display_, "WM_PROTOCOLS", False);
  wmDeleteWindow_ = XInternAtom(display_, "WM_DELETE_WINDOW", False);
  motifHints_ = XInternAtom(display_, "_MOTIF_WM_HINTS", False);
  netWmName_ = XInternAtom(display_, "_NET_WM_NAME", False);
  utf8String_ = XInternAtom(display_, "UTF8_STRING", False);
  netActiveWindow_ = XInternAtom(display_, "_NET_ACTIVE_WINDOW", False);
}

X11Host::~X11Host() {
  for (auto& entry : cursors_) XFreeCursor(display_, entry.second);
  for (auto& entry : windows_) XDestroyWindow(display_, entry.second.xid);
  if (gc_) XFreeGC(display_, gc_);
  XCloseDisplay(display_);
}

SIZE X11Host::ScreenSize() const {
  return LogicalScreenOf(SIZE{DisplayWidth(display_, screen_), DisplayHeight(display_, screen_)}, scale_);
}

POINT X11Host::ToLogical(POINT device, ::Window xid) const {
  auto inside = [&](const HostWindow& w) {
    return device.x >= w.shown.left && device.x < w.shown.right && device.y >= w.shown.top &&
           device.y < w.shown.bottom;
  };
  auto through = [&](const HostWindow& w) {
    return LogicalPointIn(w.rect, POINT{w.shown.left, w.shown.top}, device, scale_);
  };
  auto own = windows_.find(xid);
  if (own != windows_.end() && inside(own->second)) return through(own->second);
  for (const auto& entry : windows_)
    if (entry.second.mapped && inside(entry.second)) return through(entry.second);
  return scale_.PointOf(device);
}

X11Host::HostWindow* X11Host::Find(uint64_t window) {
  auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : &it->second;
}

uint64_t X11Host::CreateHostWindow(const RECT& screenRect, bool popup, const std::u16string& title) {
  RECT device = DeviceRectOf(screenRect, scale_);
  int width = device.right - device.left;
  int height = device.bottom - device.top;
  XSetWindowAttributes attributes{};
  attributes.background_pixel = 0xFFFFFF;
  attributes.border_pixel = 0;
  attributes.colormap = colormap_;
  attributes.override_redirect = popup ? True : False;
  attributes.event_mask = ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask | LeaveWindowMask |
                          KeyPressMask | KeyReleaseMask | FocusChangeMask | StructureNotifyMask;
  attributes.cursor = CursorFor(cursorShape_);
  ::Window xid = XCreateWindow(display_, root_, device.left, device.top, width, height, 0, depth_,
                               InputOutput, visual_,
                               CWBackPixel | CWBorderPixel | CWColormap | CWOverrideRedirect | CWEventMask | CWCursor,
                               &attributes);
  // One GC serves all windows: they share the visual and depth.
  if (!gc_) gc_ = XCreateGC(display_, xid, 0, nullptr);
  HostWindow& w = windows_[xid];
  w.xid = xid;
  w.popup = popup;
  w.rect = screenRect;
  w.shown = device;

  if (!popup) {
    XSetWMProtocols(display_, xid, &wmDeleteWindow_, 1);
    // flags = MWM_HINTS_DECORATIONS, decorations = none: the runtime draws the frame.
    long motif[5] = {2, 0, 0, 0, 0};
    XChangeProperty(display_, xid, motifHints_, motifHints_, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(motif), 5);
    SetSizeHints(xid, device);
    XWMHints* hints = XAllocWMHints();
    hints->flags = InputHint | StateHint;
    hints->input = True;
    hints->initial_state = NormalState;
    XSetWMHints(display_, xid, hints);
    XFree(hints);
    XClassHint* classHint = XAllocClassHint();
    classHint->res_name = const_cast<char*>("tovrell");
    classHint->res_class = const_cast<char*>("Tovrell");
    XSetClassHint(display_, xid, classHint);
    XFree(classHint);
    SetTitle(xid, title);
  }
  return xid;
}

// The runtime places and sizes its windows itself (it draws the frame and
// runs its own sizing): ask the window manager to keep both as given
// (`screenRect` in device pixels).
void X11Host::SetSizeHints(::Window xid, const RECT& screenRect) {
  int width = std::max<int>(1, screenRect.right - screenRect.left);
  int height = std::max<int>(1, screenRect.bottom - screenRect.top);
  XSizeHints* size = XAllocSizeHints();
  size->flags = USPosition | PPosition | USSize | PSize | PMinSize | PMaxSize;
  size->x = screenRect.left;
  size->y = screenRect.top;
  size->width = size->min_width = size->max_width = width;
  size->height = size->min_height = size->max_height = height;
  XSetWMNormalHints(display_, xid, size);
  XFree(size);
}

void X11Host::DestroyHostWindow(uint64_t window) {
  HostWindow* w = Find(window);
  if (!w) return;
  if (grabbed_ == w->xid) UngrabPointer();
  XDestroyWindow(display_, w->xid);
  windows_.erase(window);
  XFlush(display_);
}

void X11Host::ShowHostWindow(uint64_t window, bool show) {
  HostWindow* w = Find(window);
  if (!w) return;
  if (show) {
    XMapRaised(display_, w->xid);
  } else {
    if (w->popup)
      XUnmapWindow(display_, w->xid);
    else
      XWithdrawWindow(display_, w->xid, screen_);
    w->mapped = false;
  }
  XFlush(display_);
}

void X11Host::MoveHostWindow(uint64_t window, const RECT& screenRect) {
  HostWindow* w = Find(window);
  if (!w) return;
  w->rect = screenRect;
  RECT device = DeviceRectOf(screenRect, scale_);
  w->shown = device;
  if (!w->popup) SetSizeHints(w->xid, device);
  XMoveResizeWindow(display_, w->xid, device.left, device.top, device.right - device.left,
                    device.bottom - device.top);
}

void X11Host::RaiseHostWindow(uint64_t window) {
  if (HostWindow* w = Find(window)) XRaiseWindow(display_, w->xid);
}

void X11Host::SetTitle(::Window xid, const std::u16string& title) {
  std::string utf8 = utf8::FromUtf16(title);
  // WM_NAME holds Latin-1; the UTF-8 name goes into _NET_WM_NAME.
  std::string latin1;
  for (char16_t c : title) latin1 += c < 0x100 ? static_cast<char>(c) : '?';
  XStoreName(display_, xid, latin1.c_str());
  XChangeProperty(display_, xid, netWmName_, utf8String_, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(utf8.data()), static_cast<int>(utf8.size()));
}

void X11Host::SetHostWindowTitle(uint64_t window, const std::u16string& title) {
  HostWindow* w = Find(window);
  if (w && !w->popup) SetTitle(w->xid, title);
}

void X11Host::IconifyHostWindow(uint64_t window) {
  if (HostWindow* w = Find(window)) XIconifyWindow(display_, w->xid, screen_);
}

void X11Host::FocusHostWindow(uint64_t window) {
  HostWindow* w = Find(window);
  // Popups never take the focus: when one is destroyed the focus would
  // fall back to the root window and the keyboard would be lost.
  if (!w || w->popup) return;
  if (!w->mapped) {
    w->wantFocus = true;  // given when MapNotify arrives
    return;
  }
  XSetInputFocus(display_, w->xid, RevertToParent, CurrentTime);
  RequestActivation(w->xid);
}

// Window managers that follow EWMH activate (raise, focus) on request and
// may refuse a plain focus change from a client.
void X11Host::RequestActivation(::Window xid) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = xid;
  event.xclient.message_type = netActiveWindow_;
  event.xclient.format = 32;
  event.xclient.data.l[0] = 1;  // source: an application
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display_, root_, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XFlush(display_);
}

void X11Host::Present(uint64_t window, const uint32_t* pixels, int width, int height, int stride,
                      const RECT& dirty) {
  HostWindow* w = Find(window);
  if (!w || !pixels || width <= 0 || height <= 0) return;
  RECT area = dirty;
  if (w->width != width || w->height != height) {
    w->width = width;
    w->height = height;
    w->pixels.assign(static_cast<size_t>(width) * height, 0xFFFFFFFFu);
    area = RECT{0, 0, width, height};
  }
  int left = std::max<int>(0, area.left), top = std::max<int>(0, area.top);
  int right = std::min<int>(width, area.right), bottom = std::min<int>(height, area.bottom);
  if (right <= left || bottom <= top) return;
  for (int y = top; y < bottom; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(pixels) + y * stride);
    std::copy(row + left, row + right, &w->pixels[static_cast<size_t>(y) * width + left]);
  }
  PutPixels(*w, left, top, right, bottom);
  XFlush(display_);
}

// Sends part of the window's copy to the X server. The copy's 0xAARRGGBB
// words are what a 24/32-bit TrueColor visual takes in a 32-bit ZPixmap.
void X11Host::PutPixels(HostWindow& w, int left, int top, int right, int bottom) {
  if (w.pixels.empty()) return;
  right = std::min(right, w.width);
  bottom = std::min(bottom, w.height);
  if (right <= left || bottom <= top) return;
  XImage* image = XCreateImage(display_, visual_, depth_, ZPixmap, 0, reinterpret_cast<char*>(w.pixels.data()),
                               w.width, w.height, 32, w.width * 4);
  if (!image) return;
  image->byte_order = LSBFirst;  // the words are in this machine's (little-endian) order
  XPutImage(display_, w.xid, gc_, image, left, top, left, top, right - left, bottom - top);
  image->data = nullptr;  // the buffer belongs to the copy
  XDestroyImage(image);
}

RECT X11Host::DeviceRectOnScreen(uint64_t window, const RECT& logical) const {
  auto it = windows_.find(window);
  if (it == windows_.end()) return scale_.Rect(logical);
  const HostWindow& w = it->second;
  return DeviceRectIn(w.rect, POINT{w.shown.left, w.shown.top}, logical, scale_);
}

Cursor X11Host::CursorFor(Shape shape) {
  auto it = cursors_.find(shape);
  if (it != cursors_.end()) return it->second;
  Cursor cursor = XCreateFontCursor(display_, FontCursorFor(shape));
  cursors_[shape] = cursor;
  return cursor;
}

void X11Host::SetCursorShape(Shape shape) {
  // WM_SETCURSOR asks on every mouse move; only a change reaches the server.
  if (shape == cursorShape_) return;
  cursorShape_ = shape;
  Cursor cursor = CursorFor(shape);
  for (auto& entry : windows_) XDefineCursor(display_, entry.second.xid, cursor);
  if (grabbed_)
    XChangeActivePointerGrab(display_, ButtonPressMask | ButtonReleaseMask | PointerMotionMask, cursor, CurrentTime);
  XFlush(display_);
}

void X11Host::GrabPointer(uint64_t window) {
  HostWindow* w = Find(window);
  if (!w) return;
  // owner_events: inside the application's windows events go to them as
  // usual; everything outside is reported to the grabbing window.
  int status = XGrabPointer(display_, w->xid, True, ButtonPressMask | ButtonReleaseMask | PointerMotionMask,
                            GrabModeAsync, GrabModeAsync, 0, CursorFor(cursorShape_), CurrentTime);
  grabbed_ = status == GrabSuccess ? w->xid : 0;
  XFlush(display_);
}

void X11Host::UngrabPointer() {
  XUngrabPointer(display_, CurrentTime);
  grabbed_ = 0;
  XFlush(display_);
}

POINT X11Host::PointerPosition() const {
  ::Window rootReturn, childReturn;
  int rootX = 0, rootY = 0, winX = 0, winY = 0;
  unsigned int mask = 0;
  XQueryPointer(display_, root_, &rootReturn, &childReturn, &rootX, &rootY, &winX, &winY, &mask);
  return ToLogical(POINT{rootX, rootY}, childReturn);
}

void X11Host::FillPointer(HostEvent* out, ::Window xid, int xRoot, int yRoot, Time time) {
  out->window = xid;
  out->screenPoint = ToLogical(POINT{xRoot, yRoot}, xid);
  // Times stay 0: the window manager stamps all messages from one clock.
  (void)time;
}

bool X11Host::TranslateKey(XEvent& xe, HostEvent* out) {
  XKeyEvent& key = xe.xkey;
  if (xe.type == KeyRelease && XEventsQueued(display_, QueuedAfterReading)) {
    // Auto-repeat shows as a release and a press with the same time:
    // report only the press, marked as a repeat.
    XEvent next;
    XPeekEvent(display_, &next);
    if (next.type == KeyPress && next.xkey.time == key.time && next.xkey.keycode == key.keycode) {
      XNextEvent(display_, &xe);
      out->repeat = true;
    }
  }
  KeySym unshifted = XLookupKeysym(&xe.xkey, 0);
  char buffer[32];
  KeySym sym = 0;
  int length = XLookupString(&xe.xkey, buffer, sizeof buffer, &sym, nullptr);
  UINT vk = VirtualKeyFromKeysym(unshifted);
  if (!vk) vk = VirtualKeyFromKeysym(sym);
  if (!vk && length == 0) return false;
  out->kind = xe.type == KeyPress ? kKeyDown : kKeyUp;
  out->window = xe.xkey.window;
  out->vk = vk;
  out->screenPoint = ToLogical(POINT{xe.xkey.x_root, xe.xkey.y_root}, xe.xkey.window);
  if (xe.type != KeyPress) return true;
  if (length > 0) {
    // XLookupString yields Latin-1, which is the first 256 code points.
    for (int i = 0; i < length; ++i) out->text += static_cast<char16_t>(static_cast<unsigned char>(buffer[i]));
  } else {
    out->text = TextFromUnicodeKeysym(sym);
  }
  return true;
}

bool X11Host::Translate(XEvent& xe, HostEvent* out) {
  *out = HostEvent{};
  switch (xe.type) {
    case MotionNotify: {
      // Only the latest position of a burst of motion matters.
      while (XCheckTypedWindowEvent(display_, xe.xmotion.window, MotionNotify, &xe)) {
      }
      out->kind = kMouseMove;
      FillPointer(out, xe.xmotion.window, xe.xmotion.x_root, xe.xmotion.y_root, xe.xmotion.time);
      return true;
    }
    case LeaveNotify:
      // The pointer left for a place where no motion reaches us: report
      // where it went, so hot-tracking and WM_MOUSELEAVE see it go.
      if (xe.xcrossing.detail == NotifyInferior || xe.xcrossing.mode != NotifyNormal) return false;
      out->kind = kMouseMove;
      FillPointer(out, xe.xcrossing.window, xe.xcrossing.x_root, xe.xcrossing.y_root, xe.xcrossing.time);
      return true;
    case ButtonPress:
    case ButtonRelease: {
      unsigned int button = xe.xbutton.button;
      FillPointer(out, xe.xbutton.window, xe.xbutton.x_root, xe.xbutton.y_root, xe.xbutton.time);
      if (button == 4 || button == 5) {
        if (xe.type != ButtonPress) return false;
        out->kind = kWheel;
        out->wheelDelta = button == 4 ? WHEEL_DELTA : -WHEEL_DELTA;
        return true;
      }
      if (button < 1 || button > 3) return false;
      out->kind = xe.type == ButtonPress ? kButtonDown : kButtonUp;
      out->button = static_cast<int>(button);
      return true;
    }
    case KeyPress:
    case KeyRelease:
      return TranslateKey(xe, out);
    case Expose: {
      HostWindow* w = Find(xe.xexpose.window);
      if (!w) return false;
      if (w->pixels.empty()) {
        out->kind = kExpose;
        out->window = w->xid;
        return true;
      }
      PutPixels(*w, xe.xexpose.x, xe.xexpose.y, xe.xexpose.x + xe.xexpose.width,
                xe.xexpose.y + xe.xexpose.height);
      return false;
    }
    case ClientMessage:
      if (xe.xclient.message_type == wmProtocols_ &&
          static_cast<Atom>(xe.xclient.data.l[0]) == wmDeleteWindow_) {
        out->kind = kCloseRequest;
        out->window = xe.xclient.window;
        return true;
      }
      return false;
    case FocusIn:
    case FocusOut:
      // Focus moving between our window and its own pointer window or
      // inferiors is no change of the application's focus.
      if (xe.xfocus.detail == NotifyPointer || xe.xfocus.detail == NotifyInferior) return false;
      if (xe.xfocus.mode == NotifyGrab || xe.xfocus.mode == NotifyUngrab) return false;
      out->kind = xe.type == FocusIn ? kFocusIn : kFocusOut;
      out->window = xe.xfocus.window;
      return true;
    case MapNotify: {
      HostWindow* w = Find(xe.xmap.window);
      if (!w) return false;
      w->mapped = true;
      if (w->wantFocus) {
        w->wantFocus = false;
        XSetInputFocus(display_, w->xid, RevertToParent, CurrentTime);
      }
      return false;
    }
    case UnmapNotify:
      if (HostWindow* w = Find(xe.xunmap.window)) w->mapped = false;
      return false;
    case ConfigureNotify: {
      HostWindow* w = Find(xe.xconfigure.window);
      if (!w || w->popup) return false;
      // A reparenting window manager reports positions relative to its
      // frame; ask where the window really is on the screen.
      int x = 0, y = 0;
      ::Window child;
      XTranslateCoordinates(display_, w->xid, root_, 0, 0, &x, &y, &child);
      if (x == w->shown.left && y == w->shown.top) return false;  // our own move coming back
      POINT origin = scale_.PointOf(POINT{x, y});
      LONG width = w->rect.right - w->rect.left, height = w->rect.bottom - w->rect.top;
      w->rect = RECT{origin.x, origin.y, origin.x + width, origin.y + height};
      w->shown = RECT{x, y, x + (w->shown.right - w->shown.left), y + (w->shown.bottom - w->shown.top)};
      out->kind = kMoved;
      out->window = w->xid;
      out->screenPoint = origin;
      return true;
    }
    default:
      return false;
  }
}

bool X11Host::PollEvent(HostEvent* event) {
  if (!injected_.empty()) {
    *event = injected_.front();
    injected_.pop_front();
    event->screenPoint = ToLogical(event->screenPoint, static_cast<::Window>(event->window));
    return true;
  }
  while (XPending(display_)) {
    XEvent xe;
    XNextEvent(display_, &xe);
    if (Translate(xe, event)) return true;
  }
  return false;
}

void X11Host::WaitForEvent(int timeoutMs) {
  if (!injected_.empty()) return;
  XFlush(display_);
  if (XPending(display_)) return;
  int fd = ConnectionNumber(display_);
  fd_set readable;
  FD_ZERO(&readable);
  FD_SET(fd, &readable);
  timeval timeout{};
  timeout.tv_sec = timeoutMs / 1000;
  timeout.tv_usec = (timeoutMs % 1000) * 1000;
  select(fd + 1, &readable, nullptr, nullptr, timeoutMs < 0 ? nullptr : &timeout);
}

}  // namespace

std::unique_ptr<Host> MakeX11Host() {
  const char* name = std::getenv("DISPLAY");
  if (!name || !*name) return nullptr;
  Display* display = XOpenDisplay(name);
  if (!display) return nullptr;
  return std::make_unique<X11Host>(display);
}

}  // namespace rt::host
