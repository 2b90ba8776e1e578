/*
 * Turns a rectangle in a window into a left click: the rectangle is mapped to the screen, its
 * centre is checked against the window shown there, and a move, a press and a release are injected
 * in that order.
 */
#include "actions/synthetic_input.h"

#include "host/host.h"

namespace rt::access {

POINT CentreOf(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

RECT ClientToScreenRect(HWND hwnd, RECT r) {
  POINT a{r.left, r.top}, b{r.right, r.bottom};
  ClientToScreen(hwnd, &a);
  ClientToScreen(hwnd, &b);
  return RECT{a.x, a.y, b.x, b.y};
}

bool ClickAt(HWND target, POINT screen) {
  // WindowFromPoint finds the innermost window, so a child lying over the point refuses the click
  // too.
  if (!target || WindowFromPoint(screen) != target || !IsWindowEnabled(target)) return false;
  host::Host& host = host::CurrentHost();
  host::HostEvent e;
  e.screenPoint = screen;
  e.kind = host::HostEvent::Kind::MouseMove;
  host.InjectEvent(e);
  e.button = 1;
  e.kind = host::HostEvent::Kind::ButtonDown;
  host.InjectEvent(e);
  e.kind = host::HostEvent::Kind::ButtonUp;
  host.InjectEvent(e);
  return true;
}

bool ClickClientRect(HWND target, const RECT& client) {
  if (IsRectEmpty(&client)) return false;
  return ClickAt(target, CentreOf(ClientToScreenRect(target, client)));
}

}  // namespace rt::access
