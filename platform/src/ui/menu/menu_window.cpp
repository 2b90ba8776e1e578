// The popup menu window class "#32768": it shows the open session's menu
// and never takes activation. Input is handled by the tracking loop.
#include "inspect/inspect.h"
#include "menu/menu_session.h"
#include "window/builtin_classes.h"

namespace rt::menu {
namespace {

void OnPaint(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC hdc = BeginPaint(hwnd, &ps);
  TrackSession* session = CurrentSession();
  if (hdc != nullptr && session != nullptr && session->popup == hwnd) PaintPopup(hdc, *session);
  EndPaint(hwnd, &ps);
}

LRESULT CALLBACK MenuWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT:
      OnPaint(hwnd);
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the painter fills everything
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    default:
      return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
}

// {"items":[{"id","text","separator","rect","highlighted"}]} of the open
// popup, "null" when none is open.
std::string DescribeOpenMenu() {
  TrackSession* s = CurrentSession();
  Menu* menu = s != nullptr ? FindMenu(s->menu) : nullptr;
  if (menu == nullptr || s->popup == nullptr) return "null";
  std::string json = "{\"items\":[";
  for (size_t i = 0; i < menu->items.size() && i < s->layout.items.size(); ++i) {
    const MenuItem& item = menu->items[i];
    RECT r = s->layout.items[i];
    OffsetRect(&r, s->origin.x, s->origin.y);
    if (i > 0) json += ",";
    json += "{\"id\":" + std::to_string(item.id);
    json += ",\"text\":" + inspect::JsonString(item.text);
    json += std::string(",\"separator\":") + ((item.type & MF_SEPARATOR) ? "true" : "false");
    json += ",\"rect\":" + inspect::JsonRect(r);
    json += std::string(",\"highlighted\":") + (static_cast<int>(i) == s->highlighted ? "true" : "false");
    json += "}";
  }
  json += "]}";
  return json;
}

}  // namespace
}  // namespace rt::menu

namespace rt {

void RegisterMenuClass() {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.style = CS_GLOBALCLASS | CS_SAVEBITS | CS_DROPSHADOW;
  wc.lpfnWndProc = menu::MenuWindowProc;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = u"#32768";
  RegisterClassExW(&wc);
  inspect::SetMenuDescriber(&menu::DescribeOpenMenu);
}

}  // namespace rt
