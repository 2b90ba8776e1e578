// What each message's wParam and lParam are, as far as a caller must keep
// to it: a plain value, a handle of some kind, a text, or a pointer to a
// structure of a known size (with the texts and arrays it points to). The
// hostile inputs choose any value inside that contract, and never one
// outside it: a pointer always points to a block of the size the message
// promises, a buffer is as long as the count that comes with it.
//
// The table covers the messages the runtime's windows answer (winuser.h,
// commctrl.h); every other message number gets plain values in both
// parameters.
#pragma once

#include <windows.h>

namespace hostile {

enum class Kind {
  Value,        // any integer: index, count, flags, distance, packed point
  Window,       // HWND
  Gdi,          // any drawing object: HDC, HFONT, HBITMAP, HICON, HBRUSH, HRGN
  Menu,         // HMENU
  Text,         // const WCHAR*, NUL-terminated (or null)
  TextCount,    // wParam: the length of the buffer in lParam (WM_GETTEXT)
  TextBuffer,   // lParam: a buffer of as many WCHARs as wParam says
  IntCount,     // wParam: the number of ints in lParam's array
  IntArray,     // lParam: an array of as many ints as wParam says
  Callback,     // a function of the message's signature (or null)
  Rect,         // RECT*, read and written
  Point,        // POINT*
  LvItemIn,     // LVITEMW* the control reads
  LvItemOut,    // LVITEMW* the control fills (pszText a buffer of cchTextMax)
  LvColumnIn,
  LvColumnOut,
  LvGroupIn,    // LVGROUP*, cbSize short or long in a block of that size
  LvGroupOut,
  LvHitTest,    // LVHITTESTINFO*: without iSubItem and iGroup (16 bytes) unless wParam is -1
  LvSubItemHitTest,  // LVHITTESTINFO*: without iGroup (20 bytes) unless wParam is -1
  LvFindInfo,   // LVFINDINFOW*
  LvItemIndex,  // LVITEMINDEX*
  LvGroupSorted,  // LVINSERTGROUPSORTED*
  HdItemIn,
  HdItemOut,
  HdLayout,     // HDLAYOUT* with its RECT and WINDOWPOS
  HdHitTest,
  Notify,       // NMHDR* heading a structure of the size its code has
  CreateStruct,
  WindowPos,
  MinMaxInfo,
  StyleStruct,
  NcCalcSize,   // RECT* when wParam is 0, else NCCALCSIZE_PARAMS*
  Msg,          // MSG* (WM_GETDLGCODE), or null
  DrawItem,     // DRAWITEMSTRUCT* with a window and a DC of any kind
  Block,        // a structure the runtime does not read: a block of `size` bytes
};

struct Contract {
  Kind wParam = Kind::Value;
  Kind lParam = Kind::Value;
  size_t blockSize = 0;    // for Kind::Block
  bool timerProc = false;  // the Callback is a TIMERPROC (WM_TIMER)
};

// The contract of `msg` sent to a window of class `className` (messages in
// the WM_USER range mean different things to different classes).
Contract ContractOf(UINT msg, const char16_t* className);

// Whether the message belongs to the creation or destruction of a window:
// only the window manager sends them, inside CreateWindowExW and
// DestroyWindow; sent by anyone else they would pull the window's state
// out from under it.
bool IsLifecycleMessage(UINT msg);

}  // namespace hostile
