// Opening the display: the visual the pixels suit, the atoms, the screen.
#include "x11/x11_host.h"

#include <cstdlib>
#include <memory>

namespace rt::host {
namespace x11 {
namespace {

// Errors of requests on windows that are gone or not yet viewable (a focus
// request racing an unmap) are not fatal for the application.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

}  // namespace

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
  InternAtoms();
  // The work area changes when panels come and go.
  XSelectInput(display_, root_, PropertyChangeMask);
  ReadWorkArea();
  ReadFontSettings();
  // The input method is opened with the first key press (x11_input_method.cpp).
}

X11Host::~X11Host() {
  for (auto& entry : cursors_) XFreeCursor(display_, entry.second);
  for (auto& entry : windows_) {
    DestroyInputContext(entry.second);
    XDestroyWindow(display_, entry.second.xid);
  }
  if (inputMethod_) XCloseIM(inputMethod_);
  if (gc_) XFreeGC(display_, gc_);
  XCloseDisplay(display_);
}

X11Host::HostWindow* X11Host::Find(uint64_t window) {
  auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : &it->second;
}

X11Host::HostWindow* X11Host::FindByFrame(::Window xid) {
  if (HostWindow* w = Find(xid)) return w;
  for (auto& entry : windows_)
    if (entry.second.frame == xid) return &entry.second;
  return nullptr;
}

bool X11Host::IsOurs(::Window xid) {
  // The focus may sit on a window inside ours only if we made one; the
  // runtime makes none, so the window itself decides.
  return xid != 0 && Find(xid) != nullptr;
}

}  // namespace x11

std::unique_ptr<Host> MakeX11Host() {
  const char* name = std::getenv("DISPLAY");
  if (!name || !*name) return nullptr;
  Display* display = XOpenDisplay(name);
  if (!display) return nullptr;
  return std::make_unique<x11::X11Host>(display);
}

}  // namespace rt::host
