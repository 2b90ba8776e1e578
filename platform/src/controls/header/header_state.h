// Instance state of a header control ("SysHeader32").
//
// Two index spaces are used throughout the header:
//   item index    - the fixed position of an item in `items`, given at
//                   insertion; what the list-view calls a column index and
//                   what every HDM_ message and HDN_ notification names.
//   display order - the left-to-right position at which an item is shown.
// `order` maps display order to item index. It changes only through the
// functions below, and IndexToOrder is the one look-up the other way.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

namespace rt::header {

struct HeaderItem {
  int width = 0;                // cxy, in pixels; never negative
  std::u16string text;
  bool textCallback = false;    // pszText was LPSTR_TEXTCALLBACKW
  int format = 0;               // HDF_* bits
  LPARAM lParam = 0;
  HBITMAP bitmap = nullptr;     // shown with HDF_BITMAP; owned by the caller
  int image = 0;                // image-list index (HDF_IMAGE)
  UINT itemState = 0;           // HDI_STATE bits
};

// What the left mouse button is doing. -1 in the item fields means none.
enum class InteractionMode {
  Idle,      // no button held
  Pressing,  // pressed on an item; becomes a click, or a drag once moved
  Tracking,  // resizing an item by its divider
  Dragging,  // moving an item to another display position
};

struct Interaction {
  InteractionMode mode = InteractionMode::Idle;
  int item = -1;              // item index pressed, tracked or dragged
  POINT pressPoint{};         // client point of the button press
  bool pointerInside = false; // Pressing: the pointer is still over `item`
  int grabOffset = 0;         // Tracking: press x minus the divider x;
                              // Dragging: press x minus the item's left edge
  int originalWidth = 0;      // Tracking: width before the resize started
  int pointerX = 0;           // Dragging: current pointer x
  int dropOrder = -1;         // Dragging: display order the item would take
};

struct HeaderState {
  HWND hwnd = nullptr;
  HWND notifyWindow = nullptr;      // parent at creation; receives WM_NOTIFY
  std::vector<HeaderItem> items;    // by item index
  std::vector<int> order;           // display order -> item index
  HFONT font = nullptr;             // WM_SETFONT; null = the default GUI font
  HANDLE imageList = nullptr;       // HDM_SETIMAGELIST; stored, not drawn
  int hotItem = -1;                 // item under the pointer (hot tracking)
  int hotDivider = -1;              // HDM_SETHOTDIVIDER: drop mark of an outside drag, -1 none
  int filterTimeout = 1000;         // HDM_SETFILTERCHANGETIMEOUT, milliseconds
  Interaction interaction;
};

// The state owned by a header window, null before WM_NCCREATE and after
// WM_NCDESTROY.
HeaderState* StateOf(HWND hwnd);
HeaderState* CreateState(HWND hwnd);
void DestroyState(HWND hwnd);

int ItemCount(const HeaderState& state);
bool IsValidIndex(const HeaderState& state, int index);
// -1 for an index or order that names no item.
int IndexToOrder(const HeaderState& state, int index);
int OrderToIndex(const HeaderState& state, int order);

// Adds an item at `index` (clamped to 0..count) shown at display order
// `displayOrder` (clamped to 0..count); returns the new item's index.
int InsertItem(HeaderState& state, int index, int displayOrder, HeaderItem item);
void DeleteItem(HeaderState& state, int index);
// Shows item `index` at display order `displayOrder` (clamped); the items
// in between shift by one place.
void MoveItemToOrder(HeaderState& state, int index, int displayOrder);
// HDM_SETORDERARRAY: applies `wanted` position by position, first to last.
// A valid item index v at position p moves item v to display order p (the
// items in between shift); any other value leaves that position as it is.
// So a permutation is taken as it stands, and an array with repeated or
// out-of-range entries still gives an order of all items. False (nothing
// changed) when the size differs from the item count.
bool SetOrder(HeaderState& state, const std::vector<int>& wanted);

}  // namespace rt::header
