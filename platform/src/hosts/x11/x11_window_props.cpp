// Creating X windows, and what the desktop's window manager reads from
// them: names, class, protocols, size and placement hints.
#include "x11/x11_host.h"

#include "host/device_mapping.h"
#include "system/utf8.h"

#include <algorithm>

namespace rt::host::x11 {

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
  ::Window xid = XCreateWindow(display_, root_, device.left, device.top, width, height, 0, depth_,
                               InputOutput, visual_,
                               CWBackPixel | CWBorderPixel | CWColormap | CWOverrideRedirect | CWEventMask,
                               &attributes);
  // One GC serves all windows: they share the visual and depth.
  if (!gc_) gc_ = XCreateGC(display_, xid, 0, nullptr);
  HostWindow& w = windows_[xid];
  w.xid = xid;
  w.popup = popup;
  w.rect = screenRect;
  w.shown = device;

  if (!popup) {
    XSetWMProtocols(display_, xid, &atoms_.wmDeleteWindow, 1);
    // flags = MWM_HINTS_DECORATIONS, decorations = none: the runtime draws the frame.
    long motif[5] = {2, 0, 0, 0, 0};
    XChangeProperty(display_, xid, atoms_.motifHints, atoms_.motifHints, 32, PropModeReplace,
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

void X11Host::SetTitle(::Window xid, const std::u16string& title) {
  std::string utf8 = utf8::FromUtf16(title);
  // WM_NAME holds Latin-1; the UTF-8 name goes into _NET_WM_NAME.
  std::string latin1;
  for (char16_t c : title) latin1 += c < 0x100 ? static_cast<char>(c) : '?';
  XStoreName(display_, xid, latin1.c_str());
  XChangeProperty(display_, xid, atoms_.netWmName, atoms_.utf8String, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(utf8.data()), static_cast<int>(utf8.size()));
}

void X11Host::SetHostWindowTitle(uint64_t window, const std::u16string& title) {
  HostWindow* w = Find(window);
  if (w && !w->popup) SetTitle(w->xid, title);
}

}  // namespace rt::host::x11
