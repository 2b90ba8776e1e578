// Menu objects: the records behind HMENU handles.
//
// Terms:
//   item position - zero-based index of an item in its menu (MF_BYPOSITION)
//   command id    - the id an item reports when chosen (MF_BYCOMMAND);
//                   popup items are found by command id only through
//                   their sub-menus, as the platform does
//
// Handles are never reused, so a destroyed menu's handle stays invalid and
// every function given it fails instead of touching freed memory.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace rt::menu {

struct MenuItem {
  UINT type = MFT_STRING;   // MF_SEPARATOR, MF_POPUP, MF_BITMAP, MF_OWNERDRAW bits
  UINT state = 0;           // MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_HILITE, MF_DEFAULT bits
  UINT id = 0;              // command id (for popup items: the sub-menu handle's value)
  HMENU subMenu = nullptr;  // MF_POPUP items only
  std::u16string text;      // with '&' mnemonics and an optional "\t" accelerator part
  ULONG_PTR data = 0;       // MIIM_DATA
};

struct Menu {
  HMENU handle = nullptr;
  bool popup = false;  // made by CreatePopupMenu (a menu bar otherwise)
  bool windowMenu = false;  // a window's copy of the window menu
  std::vector<MenuItem> items;
};

// Look-up; null for a handle that names no live menu.
Menu* FindMenu(HMENU handle);
// A new empty menu with a fresh handle.
Menu* NewMenu(bool popup);
// Frees the menu and (recursively) the sub-menus of its popup items.
bool FreeMenu(HMENU handle);

// Finds the item that `position` names under `flags` (MF_BYPOSITION or
// MF_BYCOMMAND, searching sub-menus for a command). Sets *owner to the menu
// that holds the item and returns its position there, or -1.
int LocateItem(Menu* menu, UINT position, UINT flags, Menu** owner);

// Builds an item from the classic (flags, id, text) triple of
// AppendMenuW/InsertMenuW/ModifyMenuW. False for a popup item whose
// sub-menu handle is not a menu.
bool ItemFromFlags(UINT flags, UINT_PTR idOrSubMenu, LPCWSTR text, MenuItem* item);

// True when the item can be chosen: not a separator, not greyed/disabled.
bool IsItemSelectable(const MenuItem& item);

}  // namespace rt::menu
