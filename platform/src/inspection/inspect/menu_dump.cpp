// The open popup menu's member of the state dump.
#include "inspect/menu_dump.h"

#include "inspect/inspect.h"
#include "menu/menu_session.h"

#include <string>

namespace rt::menu {

// {"items":[{"id","text","separator","rect","highlighted"}]} of the open
// popup, "null" when none is open.
std::string DescribeOpenMenu() {
  TrackSession* s = CurrentSession();
  // The handle kept in the session is looked up here, so a session whose menu can't be found gives
  // "null", just like no session.
  Menu* menu = s != nullptr ? FindMenu(s->menu) : nullptr;
  if (menu == nullptr || s->popup == nullptr) return "null";
  std::string json = "{\"items\":[";
  // Item and rectangle are paired by index; the loop stops at the shorter list, so an item without
  // a laid-out rectangle is left out.
  for (size_t i = 0; i < menu->items.size() && i < s->layout.items.size(); ++i) {
    const MenuItem& item = menu->items[i];
    RECT r = s->layout.items[i];
    // Shifts the copy by the popup's origin; the session's layout stays as it was.
    OffsetRect(&r, s->origin.x, s->origin.y);
    if (i > 0) json += ",";
    json += "{\"id\":" + std::to_string(item.id);
    json += ",\"text\":" + inspect::JsonString(item.text);
    json += std::string(",\"separator\":") + ((item.type & MF_SEPARATOR) ? "true" : "false");
    json += ",\"rect\":" + inspect::JsonScreenRect(s->popup, r);
    json += std::string(",\"highlighted\":") + (static_cast<int>(i) == s->highlighted ? "true" : "false");
    json += "}";
  }
  json += "]}";
  return json;
}

}  // namespace rt::menu
