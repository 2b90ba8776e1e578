// The menu functions of the user-interface services: creation, items,
// states and look-ups. Tracking lives in menu_tracking.cpp, the window
// menu in window_menu.cpp.
#include <algorithm>

#include "menu/menu_object.h"

using rt::menu::FindMenu;
using rt::menu::Menu;
using rt::menu::MenuItem;

namespace {

// Implements the public menu calls on top of the handle table and item look-up of rt::menu. Each
// call resolves its HMENU afresh, then reads or edits the item vector of the menu found; calls
// that accept a position or a command id go through ItemAt or LocateItem. A failed look-up is
// reported in the call's own way: FALSE, null, 0, -1 or this value. As an input, the same value
// means "append" to InsertMenuW and "no default item" to SetMenuDefaultItem.
constexpr UINT kFailure = static_cast<UINT>(-1);

// The item named by (position, flags), or null; *owner gets its menu.
MenuItem* ItemAt(HMENU handle, UINT position, UINT flags, Menu** owner = nullptr) {
  Menu* holder = nullptr;
  int index = rt::menu::LocateItem(FindMenu(handle), position, flags, &holder);
  if (index < 0) return nullptr;
  if (owner != nullptr) *owner = holder;
  // Points into the holder's item vector, so the pointer is good only until an item is inserted
  // there or erased.
  return &holder->items[static_cast<size_t>(index)];
}

// Copies text into a caller buffer of `count` units; returns the units copied.
int CopyText(const std::u16string& text, LPWSTR buffer, int count) {
  // Without a usable buffer the result is the full text length, which lets callers ask for the
  // size first.
  if (buffer == nullptr || count <= 0) return static_cast<int>(text.size());
  // One unit is kept for the terminator: "Close" with a count of 4 copies "Clo" plus the zero and
  // returns 3.
  int n = std::min(static_cast<int>(text.size()), count - 1);
  std::copy(text.begin(), text.begin() + n, buffer);
  buffer[n] = 0;
  return n;
}

}  // namespace

extern "C" {

HMENU WINAPI CreateMenu(void) { return rt::menu::NewMenu(false)->handle; }

HMENU WINAPI CreatePopupMenu(void) { return rt::menu::NewMenu(true)->handle; }

BOOL WINAPI DestroyMenu(HMENU menu) { return rt::menu::FreeMenu(menu) ? TRUE : FALSE; }

BOOL WINAPI IsMenu(HMENU menu) { return FindMenu(menu) != nullptr ? TRUE : FALSE; }

BOOL WINAPI InsertMenuW(HMENU handle, UINT position, UINT flags, UINT_PTR idNewItem, LPCWSTR newItem) {
  Menu* menu = FindMenu(handle);
  if (menu == nullptr) return FALSE;
  MenuItem item;
  if (!rt::menu::ItemFromFlags(flags, idNewItem, newItem, &item)) return FALSE;
  if (item.subMenu == handle) return FALSE;  // a menu cannot contain itself

  Menu* target = menu;
  size_t index = menu->items.size();  // past the end appends
  if (flags & MF_BYPOSITION) {
    // A position at or past the end keeps the append index set above; this is how AppendMenuW gets
    // its effect with kFailure.
    if (position < menu->items.size()) index = position;
  } else if (position != kFailure) {
    Menu* holder = nullptr;
    int found = rt::menu::LocateItem(menu, position, MF_BYCOMMAND, &holder);
    if (found < 0) return FALSE;
    // The new item goes in front of the one found, in whichever menu LocateItem names as its
    // holder, which need not be the menu passed in.
    target = holder;
    index = static_cast<size_t>(found);
  }
  target->items.insert(target->items.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
  return TRUE;
}

BOOL WINAPI AppendMenuW(HMENU menu, UINT flags, UINT_PTR idNewItem, LPCWSTR newItem) {
  // The position flag is forced on, so kFailure is taken as a position past the end and not as a
  // command id.
  return InsertMenuW(menu, kFailure, (flags & ~MF_BYPOSITION) | MF_BYPOSITION, idNewItem, newItem);
}

BOOL WINAPI ModifyMenuW(HMENU handle, UINT position, UINT flags, UINT_PTR idNewItem, LPCWSTR newItem) {
  MenuItem* item = ItemAt(handle, position, flags);
  if (item == nullptr) return FALSE;
  MenuItem replacement;
  if (!rt::menu::ItemFromFlags(flags, idNewItem, newItem, &replacement)) return FALSE;
  // A replaced popup item takes its old sub-menu with it.
  if (item->subMenu != nullptr && item->subMenu != replacement.subMenu) rt::menu::FreeMenu(item->subMenu);
  *item = std::move(replacement);
  return TRUE;
}

BOOL WINAPI RemoveMenu(HMENU handle, UINT position, UINT flags) {
  Menu* owner = nullptr;
  MenuItem* item = ItemAt(handle, position, flags, &owner);
  if (item == nullptr) return FALSE;
  // The pointer's distance from the start of the vector is the index to erase. A sub-menu of the
  // item is not freed, so its handle stays usable; DeleteMenu is the call that frees it.
  owner->items.erase(owner->items.begin() + (item - owner->items.data()));
  return TRUE;
}

BOOL WINAPI DeleteMenu(HMENU handle, UINT position, UINT flags) {
  Menu* owner = nullptr;
  MenuItem* item = ItemAt(handle, position, flags, &owner);
  if (item == nullptr) return FALSE;
  // The handle is copied out first because the erase destroys the item or moves another into its
  // place.
  HMENU sub = item->subMenu;
  owner->items.erase(owner->items.begin() + (item - owner->items.data()));
  if (sub != nullptr) rt::menu::FreeMenu(sub);
  return TRUE;
}

int WINAPI GetMenuItemCount(HMENU handle) {
  Menu* menu = FindMenu(handle);
  return menu == nullptr ? -1 : static_cast<int>(menu->items.size());
}

UINT WINAPI GetMenuItemID(HMENU handle, int position) {
  Menu* menu = FindMenu(handle);
  if (menu == nullptr || position < 0 || static_cast<size_t>(position) >= menu->items.size()) return kFailure;
  const MenuItem& item = menu->items[static_cast<size_t>(position)];
  // Popup items have no command id to report, so they give the same value as a bad position.
  return item.subMenu != nullptr ? kFailure : item.id;
}

UINT WINAPI GetMenuState(HMENU handle, UINT id, UINT flags) {
  MenuItem* item = ItemAt(handle, id, flags);
  if (item == nullptr) return kFailure;
  UINT bits = item->type | item->state;
  if (item->subMenu != nullptr) {
    // Popup items: item count of the sub-menu in the high byte.
    int count = GetMenuItemCount(item->subMenu);
    // Three sub-menu items with bits 0x10 give 0x0310. The clamp covers a sub-menu handle that no
    // longer resolves: its count of -1 would otherwise set all the high bits.
    return (static_cast<UINT>(std::max(count, 0)) << 8) | (bits & 0xFF);
  }
  return bits;
}

int WINAPI GetMenuStringW(HMENU handle, UINT id, LPWSTR buffer, int count, UINT flags) {
  MenuItem* item = ItemAt(handle, id, flags);
  if (item == nullptr) {
    if (buffer != nullptr && count > 0) buffer[0] = 0;
    return 0;
  }
  return CopyText(item->text, buffer, count);
}

BOOL WINAPI GetMenuItemInfoW(HMENU handle, UINT position, BOOL byPosition, LPMENUITEMINFOW info) {
  // Accepts the shorter structure that ends before hbmpItem; that field is therefore written only
  // after a second size check further down.
  if (info == nullptr || info->cbSize < offsetof(MENUITEMINFOW, hbmpItem)) return FALSE;
  MenuItem* item = ItemAt(handle, position, byPosition ? MF_BYPOSITION : MF_BYCOMMAND);
  if (item == nullptr) return FALSE;
  UINT mask = info->fMask;
  if (mask & (MIIM_FTYPE | MIIM_TYPE)) info->fType = item->type & ~MF_POPUP;
  if (mask & MIIM_STATE) info->fState = item->state;
  if (mask & MIIM_ID) info->wID = item->id;
  if (mask & MIIM_SUBMENU) info->hSubMenu = item->subMenu;
  if (mask & MIIM_DATA) info->dwItemData = item->data;
  if (mask & MIIM_CHECKMARKS) {
    info->hbmpChecked = nullptr;
    info->hbmpUnchecked = nullptr;
  }
  if ((mask & MIIM_BITMAP) && info->cbSize >= sizeof(MENUITEMINFOW)) info->hbmpItem = nullptr;
  // MIIM_STRING asks for the text whatever the type, while the older MIIM_TYPE yields it only for
  // items that are neither separators nor bitmaps.
  bool wantsText = (mask & MIIM_STRING) || ((mask & MIIM_TYPE) && !(item->type & (MF_SEPARATOR | MF_BITMAP)));
  if (wantsText) {
    // A size query: cch receives the length without the terminator, so the caller needs room for
    // cch + 1 units on the next call.
    if (info->dwTypeData == nullptr || info->cch == 0) {
      info->cch = static_cast<UINT>(item->text.size());
    } else {
      info->cch = static_cast<UINT>(CopyText(item->text, info->dwTypeData, static_cast<int>(info->cch)));
    }
  }
  return TRUE;
}

UINT WINAPI EnableMenuItem(HMENU handle, UINT id, UINT enable) {
  MenuItem* item = ItemAt(handle, id, enable);
  if (item == nullptr) return kFailure;
  UINT previous = item->state & (MF_GRAYED | MF_DISABLED);
  // The one argument carries both the look-up mode and the new state, so only the two state bits
  // are taken from it. MF_ENABLED is zero, so passing it clears both.
  item->state = (item->state & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
  return previous;
}

DWORD WINAPI CheckMenuItem(HMENU handle, UINT id, UINT check) {
  MenuItem* item = ItemAt(handle, id, check);
  if (item == nullptr) return kFailure;
  DWORD previous = item->state & MF_CHECKED;
  item->state = (item->state & ~MF_CHECKED) | (check & MF_CHECKED);
  return previous;
}

BOOL WINAPI SetMenuDefaultItem(HMENU handle, UINT position, UINT byPosition) {
  Menu* menu = FindMenu(handle);
  if (menu == nullptr) return FALSE;
  int index = -1;
  // With kFailure the index stays -1, which matches no item, and the loop below just clears the
  // existing mark.
  if (position != kFailure) {
    if (byPosition) {
      if (position >= menu->items.size()) return FALSE;
      index = static_cast<int>(position);
    } else {
      // Searches this menu's own items only, without descending into sub-menus. When nothing
      // matches, the call returns before the loop and the old default stays.
      auto it = std::find_if(menu->items.begin(), menu->items.end(),
                             [&](const MenuItem& item) { return item.id == position && !(item.type & MF_SEPARATOR); });
      if (it == menu->items.end()) return FALSE;
      index = static_cast<int>(it - menu->items.begin());
    }
  }
  // One default item per menu: the others lose the mark.
  for (size_t i = 0; i < menu->items.size(); ++i) {
    MenuItem& item = menu->items[i];
    item.state = (static_cast<int>(i) == index) ? (item.state | MF_DEFAULT) : (item.state & ~MF_DEFAULT);
  }
  return TRUE;
}

HMENU WINAPI GetSubMenu(HMENU handle, int position) {
  Menu* menu = FindMenu(handle);
  if (menu == nullptr || position < 0 || static_cast<size_t>(position) >= menu->items.size()) return nullptr;
  return menu->items[static_cast<size_t>(position)].subMenu;
}

}  // extern "C"
