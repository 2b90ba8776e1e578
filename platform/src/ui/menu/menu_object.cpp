// The handle table of menu objects and item look-up.
#include "menu/menu_object.h"

#include <memory>
#include <unordered_map>

namespace rt::menu {
namespace {

struct MenuTable {
  std::unordered_map<uintptr_t, std::unique_ptr<Menu>> menus;
  // Handle values step by 4 from an odd-looking base so they are easy to
  // tell from window handles in traces; they are never reused.
  uintptr_t nextHandle = 0x20000;
};

MenuTable& Table() {
  static MenuTable table;
  return table;
}

}  // namespace

Menu* FindMenu(HMENU handle) {
  if (handle == nullptr) return nullptr;
  auto& menus = Table().menus;
  auto it = menus.find(reinterpret_cast<uintptr_t>(handle));
  return it == menus.end() ? nullptr : it->second.get();
}

Menu* NewMenu(bool popup) {
  MenuTable& table = Table();
  auto menu = std::make_unique<Menu>();
  uintptr_t value = table.nextHandle;
  table.nextHandle += 4;
  menu->handle = reinterpret_cast<HMENU>(value);
  menu->popup = popup;
  Menu* result = menu.get();
  table.menus.emplace(value, std::move(menu));
  return result;
}

bool FreeMenu(HMENU handle) {
  auto& menus = Table().menus;
  auto it = menus.find(reinterpret_cast<uintptr_t>(handle));
  if (it == menus.end()) return false;
  std::unique_ptr<Menu> menu = std::move(it->second);
  menus.erase(it);
  for (const MenuItem& item : menu->items) {
    if (item.subMenu != nullptr) FreeMenu(item.subMenu);
  }
  return true;
}

int LocateItem(Menu* menu, UINT position, UINT flags, Menu** owner) {
  if (menu == nullptr) return -1;
  if (flags & MF_BYPOSITION) {
    if (position >= menu->items.size()) return -1;
    *owner = menu;
    return static_cast<int>(position);
  }
  for (size_t i = 0; i < menu->items.size(); ++i) {
    const MenuItem& item = menu->items[i];
    if (item.subMenu != nullptr) {
      int inner = LocateItem(FindMenu(item.subMenu), position, flags, owner);
      if (inner >= 0) return inner;
      // A popup item is named by its own id too (its sub-menu's handle).
      if (item.id == position) {
        *owner = menu;
        return static_cast<int>(i);
      }
    } else if (item.id == position && !(item.type & MF_SEPARATOR)) {
      *owner = menu;
      return static_cast<int>(i);
    }
  }
  return -1;
}

bool ItemFromFlags(UINT flags, UINT_PTR idOrSubMenu, LPCWSTR text, MenuItem* item) {
  item->type = flags & (MF_SEPARATOR | MF_POPUP | MF_BITMAP | MF_OWNERDRAW | MF_MENUBREAK | MF_MENUBARBREAK);
  item->state = flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_HILITE | MF_DEFAULT);
  item->text.clear();
  item->subMenu = nullptr;
  item->data = 0;
  if (flags & MF_POPUP) {
    HMENU sub = reinterpret_cast<HMENU>(idOrSubMenu);
    if (FindMenu(sub) == nullptr) return false;
    item->subMenu = sub;
    item->id = static_cast<UINT>(idOrSubMenu);
  } else {
    // A separator keeps the id it was given too (GetMenuItemID and the
    // dump report it); lookups by command still pass separators by.
    item->id = static_cast<UINT>(idOrSubMenu);
  }
  if (flags & MF_SEPARATOR) return true;
  if (flags & MF_OWNERDRAW) {
    item->data = reinterpret_cast<ULONG_PTR>(text);
  } else if (!(flags & MF_BITMAP) && text != nullptr) {
    item->text = text;
  }
  return true;
}

bool IsItemSelectable(const MenuItem& item) {
  if (item.type & MF_SEPARATOR) return false;
  return (item.state & (MF_GRAYED | MF_DISABLED)) == 0;
}

}  // namespace rt::menu
