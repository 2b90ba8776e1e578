// Creating X windows, and what the desktop's window manager reads from
// them: names, class, the process, protocols, size and placement hints.
#include "x11/x11_host.h"

#include "host/device_mapping.h"
#include "system/utf8.h"

#include <unistd.h>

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
  SetDesktopProperties(xid);

  if (!popup) {
    // Closing, focus hand-over and "is it still alive" go through the
    // program's own event loop.
    Atom protocols[] = {atoms_.wmDeleteWindow, atoms_.wmTakeFocus, atoms_.netWmPing};
    XSetWMProtocols(display_, xid, protocols, 3);
    // flags = MWM_HINTS_DECORATIONS, decorations = none: the runtime draws the frame.
    long motif[5] = {2, 0, 0, 0, 0};
    XChangeProperty(display_, xid, atoms_.motifHints, atoms_.motifHints, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(motif), 5);
    SetSizeHints(w);
    XWMHints* hints = XAllocWMHints();
    hints->flags = InputHint | StateHint;
    hints->input = True;
    hints->initial_state = NormalState;
    XSetWMHints(display_, xid, hints);
    XFree(hints);
    SetTitle(xid, title);
  }
  return xid;
}

// What every window of the process carries: its class, and which process
// on which machine it belongs to (so the desktop can group, ping and, if
// need be, end it).
void X11Host::SetDesktopProperties(::Window xid) {
  XClassHint* classHint = XAllocClassHint();
  classHint->res_name = const_cast<char*>("tovrell");
  classHint->res_class = const_cast<char*>("Tovrell");
  XSetClassHint(display_, xid, classHint);
  XFree(classHint);
  long pid = static_cast<long>(getpid());
  XChangeProperty(display_, xid, atoms_.netWmPid, XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&pid), 1);
  char host[256] = {};
  if (gethostname(host, sizeof host - 1) == 0 && host[0]) {
    XTextProperty machine{};
    char* list[] = {host};
    if (XStringListToTextProperty(list, 1, &machine)) {
      XSetWMClientMachine(display_, xid, &machine);
      XFree(machine.value);
    }
  }
}

// The runtime sizes its windows itself (it draws the frame and runs its
// own sizing), so the size is fixed. The position is the program's
// (PPosition): the window manager may place the window by its own rules,
// and the runtime follows where it is put. Only once the program moved
// the window itself is the position asked for as the user's (USPosition).
// Hints are in device pixels, where the X window is.
void X11Host::SetSizeHints(const HostWindow& w) {
  int width = std::max<int>(1, w.shown.right - w.shown.left);
  int height = std::max<int>(1, w.shown.bottom - w.shown.top);
  XSizeHints* size = XAllocSizeHints();
  size->flags = PPosition | PSize | PMinSize | PMaxSize | (w.movedByProgram ? USPosition : 0);
  size->x = w.shown.left;
  size->y = w.shown.top;
  size->width = size->min_width = size->max_width = width;
  size->height = size->min_height = size->max_height = height;
  XSetWMNormalHints(display_, w.xid, size);
  XFree(size);
}

void X11Host::SetTitle(::Window xid, const std::u16string& title) {
  std::string utf8 = utf8::FromUtf16(title);
  // WM_NAME is STRING (Latin-1) when the title fits it, as every reader
  // of the property understands; otherwise UTF8_STRING. _NET_WM_NAME is
  // always UTF-8.
  std::string latin1;
  bool fits = true;
  for (char16_t c : title) {
    fits = fits && c < 0x100;
    latin1 += static_cast<char>(c);
  }
  const std::string& name = fits ? latin1 : utf8;
  XChangeProperty(display_, xid, XA_WM_NAME, fits ? XA_STRING : atoms_.utf8String, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(name.data()), static_cast<int>(name.size()));
  XChangeProperty(display_, xid, atoms_.netWmName, atoms_.utf8String, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(utf8.data()), static_cast<int>(utf8.size()));
}

void X11Host::SetHostWindowTitle(uint64_t window, const std::u16string& title) {
  HostWindow* w = Find(window);
  if (w && !w->popup) SetTitle(w->xid, title);
}

}  // namespace rt::host::x11
