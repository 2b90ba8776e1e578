// The "SysListView32" window procedure and class registration. The
// procedure only decodes messages and hands them to the module that owns
// the concern: columns, items, selection, styles, groups, sorting, layout,
// scrolling, painting, mouse and keyboard input.
//
// Call flow: a change (LVM_INSERTITEMW, a width change from the header, ...)
// updates ListViewState and calls InvalidateLayout; the next paint, hit test
// or geometry query runs EnsureLayout once, which also moves the header and
// sets the scroll bars; painting then draws only the visible display lines.
//
// Not yet handled: laying out and drawing views other than report (the
// view is kept and its answers given, listview_view.h), image lists and item
// icons, LVS_OWNERDATA, label editing, tooltips, WM_UPDATEUISTATE keyboard
// cues (cues show after the first key press), hover tracking by time
// (WM_MOUSEHOVER is answered when it comes).
#include <windowsx.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <stdexcept>

#include "common/control_font.h"
#include "listview_background.h"
#include "listview_callbacks.h"
#include "listview_colors.h"
#include "listview_columns.h"
#include "listview_find.h"
#include "listview_group_focus.h"
#include "listview_group_keys.h"
#include "listview_groups.h"
#include "listview_header_notify.h"
#include "listview_hit_test.h"
#include "listview_hover.h"
#include "listview_input.h"
#include "listview_item_ids.h"
#include "listview_item_rects.h"
#include "listview_item_text.h"
#include "listview_items.h"
#include "listview_keyboard.h"
#include "listview_layout.h"
#include "listview_lifecycle.h"
#include "listview_paint.h"
#include "listview_scroll.h"
#include "listview_selection.h"
#include "listview_sort.h"
#include "listview_styles.h"
#include "listview_text.h"
#include "listview_view.h"
#include "registration/control_classes.h"
#include "system/memory_size.h"

namespace rt::listview {

namespace {

// The list-view that had the last message, and its state. Messages come in
// runs to one list-view (a sort's comparator asks one list for millions of
// texts), and this pair lets them find their state without reading the
// window's extra bytes again. Only this file writes the state pointer
// (WM_NCCREATE, WM_NCDESTROY), and WM_NCDESTROY forgets the pair; handles
// are never reused, so a remembered handle never names another window.
// While none is remembered the handle is one no window has (an odd value),
// so that a single comparison tells.
const HWND kNoWindow = reinterpret_cast<HWND>(1);
HWND g_lastWindow = kNoWindow;
ListViewState* g_lastState = nullptr;

void Remember(HWND hwnd, ListViewState* state) {
  g_lastWindow = state ? hwnd : kNoWindow;
  g_lastState = state;
}

}  // namespace

// The state pointer lives in the window's extra bytes (offset 0). Read
// there whoever asks: only the procedure, which has a message for a live
// window, uses the pair above.
ListViewState* StateOf(HWND hwnd) {
  return hwnd ? reinterpret_cast<ListViewState*>(GetWindowLongPtrW(hwnd, 0)) : nullptr;
}

namespace {

POINT PointFrom(LPARAM lParam) { return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

template <typename T>
T* Ptr(LPARAM lParam) {
  return reinterpret_cast<T*>(lParam);
}

LRESULT OnSetRedraw(ListViewState& s, bool on) {
  s.redraw = on;
  if (on) {
    // One layout for everything changed while redraw was off.
    EnsureLayout(s);
    InvalidateRect(s.hwnd, nullptr, TRUE);
  }
  return 0;
}

LRESULT SetNotifyWindow(ListViewState& s, HWND window) {
  HWND old = s.notifyWindow;
  s.notifyWindow = window;
  return reinterpret_cast<LRESULT>(old);
}

LRESULT ItemPositionMessage(ListViewState& s, int item, POINT* pt) {
  return GetItemPosition(s, item, pt) ? TRUE : FALSE;
}

LRESULT GetStringWidth(ListViewState& s, LPCWSTR text) {
  if (!text) return 0;
  return controls::ControlFontDC(s.hwnd, s.font).TextWidth(TextFromCaller(text));
}

LRESULT ItemRectMessage(ListViewState& s, int item, RECT* rect) {
  if (!rect) return FALSE;
  return GetItemRect(s, item, rect->left, rect) ? TRUE : FALSE;
}

LRESULT SubItemRectMessage(ListViewState& s, int item, RECT* rect) {
  if (!rect) return FALSE;
  return GetSubItemRect(s, item, rect->top, rect->left, rect) ? TRUE : FALSE;
}

// Callers may pass the short structure (pt, flags, iItem: 16 bytes): iSubItem
// is written only for LVM_SUBITEMHITTEST or a wParam of -1, iGroup only for
// a wParam of -1.
LRESULT HitTestMessage(ListViewState& s, WPARAM extended, LVHITTESTINFO* info, bool subItems) {
  if (!info) return -1;
  const bool full = extended == static_cast<WPARAM>(-1);
  LVHITTESTINFO hit{};
  hit.pt = info->pt;
  int item = HitTest(s, &hit, subItems);
  info->flags = hit.flags;
  info->iItem = hit.iItem;
  if (subItems) info->iSubItem = hit.iSubItem;
  if (full) {
    if (!subItems) {
      // The column under the point, as LVM_SUBITEMHITTEST finds it.
      LVHITTESTINFO cell{};
      cell.pt = info->pt;
      HitTest(s, &cell, true);
      info->iSubItem = cell.iSubItem;
    }
    info->iGroup = hit.iGroup;
  }
  return item;
}

// Without LVS_OWNERDATA the count only says how many rows are coming: room
// is made for them, so that adding them one by one does not move the rows.
// FALSE when there is no memory for that many: a count whose rows would
// not fit in the machine's memory is refused without asking the allocator.
// Room is made ahead for at most kRowsReservedAhead rows; past that the
// rows grow as they come, which costs little over so many additions.
constexpr size_t kRowsReservedAhead = size_t{1} << 20;

LRESULT ReserveItems(ListViewState& s, int count) {
  if (count <= 0) return TRUE;
  const uint64_t rowBytes = sizeof(Row) + sizeof(int);  // the row and its id
  const uint64_t memory = system::PhysicalMemoryBytes();
  if (memory != 0 && static_cast<uint64_t>(count) * rowBytes > memory) return FALSE;
  const size_t ahead = std::min(static_cast<size_t>(count), kRowsReservedAhead);
  try {
    s.rows.reserve(ahead);
    s.itemIds.reserve(ahead);
  } catch (const std::bad_alloc&) {
    return FALSE;
  } catch (const std::length_error&) {
    return FALSE;
  }
  return TRUE;
}

LRESULT RedrawItems(ListViewState& s, int first, int last) {
  for (int i = std::max(first, 0); i <= last && i < ItemCount(s); ++i) InvalidateItem(s, i);
  return TRUE;
}

LRESULT HandleKey(ListViewState& s, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (OnKeyDown(s, static_cast<UINT>(wParam), msg == WM_SYSKEYDOWN)) return 0;
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

LRESULT HandleKeyUp(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // The context-menu keys were answered on key down.
  if (wParam == VK_APPS || (wParam == VK_F10 && (GetKeyState(VK_SHIFT) & 0x8000))) return 0;
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

// Every message but the hot ones of ListViewProc.
__attribute__((noinline)) LRESULT DecodeMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    auto* state = new ListViewState;
    state->hwnd = hwnd;
    SetWindowLongPtrW(hwnd, 0, reinterpret_cast<LONG_PTR>(state));
    Remember(hwnd, state);
    return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
  ListViewState* state = StateOf(hwnd);
  if (!state) return DefWindowProcW(hwnd, msg, wParam, lParam);
  Remember(hwnd, state);
  ListViewState& s = *state;
  int w = static_cast<int>(wParam);
  LRESULT refusal = 0;
  if (RefusedWhileSorting(s, msg, &refusal)) return refusal;
  switch (msg) {
    case WM_NCDESTROY:
      SetWindowLongPtrW(hwnd, 0, 0);
      Remember(nullptr, nullptr);
      if (s.sorting)
        s.destroyedWhileSorting = true;  // the running sort frees it (RunSort)
      else
        delete state;
      return DefWindowProcW(hwnd, msg, wParam, lParam);
    case WM_CREATE: return OnCreate(s, Ptr<const CREATESTRUCTW>(lParam));
    case WM_DESTROY:
      OnDestroy(s);
      s.header = nullptr;
      return DefWindowProcW(hwnd, msg, wParam, lParam);

    // Columns.
    case LVM_INSERTCOLUMNW: return InsertColumn(s, w, Ptr<const LVCOLUMNW>(lParam));
    case LVM_GETCOLUMNW: return GetColumn(s, w, Ptr<LVCOLUMNW>(lParam));
    case LVM_SETCOLUMNW: return SetColumn(s, w, Ptr<const LVCOLUMNW>(lParam));
    case LVM_DELETECOLUMN: return DeleteColumn(s, w);
    case LVM_GETCOLUMNWIDTH: return GetColumnWidth(s, w);
    case LVM_SETCOLUMNWIDTH: return SetColumnWidth(s, w, static_cast<short>(LOWORD(lParam)));
    case LVM_GETHEADER: return reinterpret_cast<LRESULT>(s.header);
    case LVM_GETCOLUMNORDERARRAY: return GetColumnOrderArray(s, w, Ptr<int>(lParam));
    case LVM_SETCOLUMNORDERARRAY: return SetColumnOrderArray(s, w, Ptr<const int>(lParam));
    case LVM_SETSELECTEDCOLUMN: return SetSelectedColumn(s, w);
    case LVM_GETSELECTEDCOLUMN: return GetSelectedColumn(s);

    // Items.
    case LVM_INSERTITEMW: return InsertItem(s, Ptr<const LVITEMW>(lParam));
    case LVM_SETITEMW: return SetItem(s, Ptr<const LVITEMW>(lParam));
    case LVM_GETITEMW: return GetItem(s, Ptr<LVITEMW>(lParam));
    case LVM_SETITEMTEXTW: return SetItemText(s, w, Ptr<const LVITEMW>(lParam));
    case LVM_GETITEMTEXTW: return GetItemText(s, w, Ptr<LVITEMW>(lParam));
    case LVM_GETITEMCOUNT: return ItemCount(s);
    case LVM_SETITEMCOUNT: return ReserveItems(s, w);
    case LVM_DELETEITEM: return DeleteItem(s, w);
    case LVM_DELETEALLITEMS: return DeleteAllItems(s);
    case LVM_SETITEMSTATE: return SetItemState(s, w, Ptr<const LVITEMW>(lParam));
    case LVM_GETITEMSTATE: return GetItemState(s, w, static_cast<UINT>(lParam));
    case LVM_GETNEXTITEM: return GetNextItem(s, w, static_cast<UINT>(LOWORD(lParam)));
    case LVM_GETNEXTITEMINDEX: return GetNextItemIndex(s, Ptr<LVITEMINDEX>(static_cast<LPARAM>(wParam)), static_cast<UINT>(LOWORD(lParam)));
    case LVM_FINDITEMW: return FindItem(s, w, Ptr<const LVFINDINFOW>(lParam));
    case LVM_MAPINDEXTOID: return MapIndexToId(s, w);
    case LVM_MAPIDTOINDEX: return MapIdToIndex(s, w);
    case LVM_GETSELECTEDCOUNT: return GetSelectedCount(s);
    case LVM_GETSELECTIONMARK: return s.selectionMark;
    case LVM_SETSELECTIONMARK: return SetSelectionMark(s, static_cast<int>(lParam));
    case LVM_SETCALLBACKMASK: return SetCallbackMask(s, static_cast<UINT>(wParam));
    case LVM_GETCALLBACKMASK: return GetCallbackMask(s);
    case LVM_SORTITEMSEX:
    case LVM_SORTITEMS:
      return RunSort(state, [&](ListViewState& sorting) {
        return SortItems(sorting, reinterpret_cast<PFNLVCOMPARE>(lParam), static_cast<LPARAM>(wParam),
                         msg == LVM_SORTITEMSEX);
      });

    // Geometry.
    case LVM_GETITEMRECT: return ItemRectMessage(s, w, Ptr<RECT>(lParam));
    case LVM_GETSUBITEMRECT: return SubItemRectMessage(s, w, Ptr<RECT>(lParam));
    case LVM_GETITEMPOSITION: return ItemPositionMessage(s, w, Ptr<POINT>(lParam));
    case LVM_GETITEMSPACING: return GetItemSpacing(s, wParam != 0);
    case LVM_GETORIGIN: return GetOrigin(s, Ptr<POINT>(lParam));
    case LVM_GETVIEWRECT: return GetViewRect(s, Ptr<RECT>(lParam));
    case LVM_HITTEST: return HitTestMessage(s, wParam, Ptr<LVHITTESTINFO>(lParam), false);
    case LVM_SUBITEMHITTEST: return HitTestMessage(s, wParam, Ptr<LVHITTESTINFO>(lParam), true);
    case LVM_ENSUREVISIBLE: return EnsureVisible(s, w, lParam != 0);
    case LVM_SCROLL: return ScrollByPixels(s, w, static_cast<int>(lParam));
    case LVM_GETTOPINDEX: return TopIndex(s);
    case LVM_GETCOUNTPERPAGE: return GetCountPerPage(s);
    case LVM_REDRAWITEMS: return RedrawItems(s, w, static_cast<int>(lParam));
    case LVM_GETSTRINGWIDTHW: return GetStringWidth(s, Ptr<const WCHAR>(lParam));

    // Styles.
    case LVM_GETEXTENDEDLISTVIEWSTYLE: return static_cast<LRESULT>(s.exStyle);
    case LVM_SETEXTENDEDLISTVIEWSTYLE:
      return SetExtendedStyle(s, static_cast<DWORD>(wParam), static_cast<DWORD>(lParam));
    case LVM_SETIMAGELIST: return 0;  // image lists are not drawn yet

    // Colours.
    case LVM_SETBKCOLOR: return SetListBkColor(s, static_cast<COLORREF>(lParam));
    case LVM_GETBKCOLOR: return GetListBkColor(s);
    case LVM_SETTEXTCOLOR: return SetListTextColor(s, static_cast<COLORREF>(lParam));
    case LVM_GETTEXTCOLOR: return GetListTextColor(s);
    case LVM_SETTEXTBKCOLOR: return SetListTextBkColor(s, static_cast<COLORREF>(lParam));
    case LVM_GETTEXTBKCOLOR: return GetListTextBkColor(s);
    case WM_STYLECHANGED: return OnStyleChanged(s, wParam, Ptr<const STYLESTRUCT>(lParam));
    case LVM_GETVIEW: return GetView(s);
    case LVM_SETVIEW: return SetView(s, static_cast<DWORD>(wParam));
    case LVM_SETHOVERTIME: return SetHoverTime(s, static_cast<DWORD>(lParam));
    case LVM_GETHOVERTIME: return GetHoverTime(s);
    case CCM_SETNOTIFYWINDOW: return SetNotifyWindow(s, reinterpret_cast<HWND>(wParam));
    case CCM_SETVERSION: return 6;
    case CCM_GETVERSION: return 6;

    // Groups.
    case LVM_ENABLEGROUPVIEW: return EnableGroupView(s, wParam != 0);
    case LVM_ISGROUPVIEWENABLED: return s.groupView ? TRUE : FALSE;
    case LVM_INSERTGROUP: return InsertGroup(s, w, Ptr<const LVGROUP>(lParam));
    case LVM_REMOVEGROUP: return RemoveGroup(s, w);
    case LVM_REMOVEALLGROUPS: return RemoveAllGroups(s);
    case LVM_GETGROUPCOUNT: return GetGroupCount(s);
    case LVM_GETGROUPINFO: return GetGroupInfo(s, w, Ptr<LVGROUP>(lParam));
    case LVM_GETGROUPINFOBYINDEX: return GetGroupInfoByIndex(s, w, Ptr<LVGROUP>(lParam));
    case LVM_SETGROUPINFO: return SetGroupInfo(s, w, Ptr<const LVGROUP>(lParam));
    case LVM_HASGROUP: return HasGroup(s, w);
    case LVM_GETGROUPSTATE: return GetGroupState(s, w, static_cast<UINT>(lParam));
    case LVM_GETGROUPRECT: return GetGroupRect(s, w, Ptr<RECT>(lParam));
    case LVM_GETFOCUSEDGROUP: return GetFocusedGroup(s);
    case LVM_SORTGROUPS:
      return RunSort(state, [&](ListViewState& sorting) {
        return SortGroups(sorting, reinterpret_cast<PFNLVGROUPCOMPARE>(wParam), reinterpret_cast<void*>(lParam));
      });

    // Declared but not offered: the failure answers, never a "found" or
    // "inserted at 0" that DefWindowProcW's 0 would read as.
    case LVM_INSERTGROUPSORTED: return -1;
    case LVM_MOVEGROUP:
    case LVM_MOVEITEMTOGROUP: return 0;  // not implemented on the platform either

    // Window messages.
    case WM_SETFONT: return OnSetFont(s, reinterpret_cast<HFONT>(wParam), lParam != 0);
    case WM_GETFONT: return reinterpret_cast<LRESULT>(s.font);
    case WM_SIZE: return OnSize(s);
    case WM_SHOWWINDOW:
      OnShowWindow(s, wParam != 0);
      return DefWindowProcW(hwnd, msg, wParam, lParam);
    case WM_SETREDRAW: return OnSetRedraw(s, wParam != 0);
    case WM_PAINT: return OnPaint(s, reinterpret_cast<HDC>(wParam));
    case WM_PRINTCLIENT: return OnPaint(s, reinterpret_cast<HDC>(wParam));
    case WM_ERASEBKGND: return OnEraseBackground(s, reinterpret_cast<HDC>(wParam));
    case WM_THEMECHANGED: return OnThemeChanged(s);
    case WM_NOTIFY: return OnHeaderNotify(s, Ptr<NMHDR>(lParam));
    case WM_DRAWITEM: return OnHeaderDrawItem(s, wParam, Ptr<DRAWITEMSTRUCT>(lParam));
    case WM_VSCROLL: return OnVScroll(s, LOWORD(wParam));
    case WM_HSCROLL: return OnHScroll(s, LOWORD(wParam));
    case WM_MOUSEWHEEL: return OnMouseWheel(s, GET_WHEEL_DELTA_WPARAM(wParam));
    case WM_GETDLGCODE: return GetDialogCode(s, Ptr<const MSG>(lParam));
    case WM_SETFOCUS: return OnSetFocus(s);
    case WM_KILLFOCUS: return OnKillFocus(s);

    // Input.
    case WM_LBUTTONDOWN: return OnLButtonDown(s, static_cast<UINT>(wParam), PointFrom(lParam));
    case WM_LBUTTONUP: return OnLButtonUp(s, static_cast<UINT>(wParam), PointFrom(lParam));
    case WM_LBUTTONDBLCLK: return OnLButtonDblClk(s, static_cast<UINT>(wParam), PointFrom(lParam));
    case WM_RBUTTONDOWN: return OnRButtonDown(s, static_cast<UINT>(wParam), PointFrom(lParam));
    case WM_RBUTTONDBLCLK: return OnRButtonDown(s, static_cast<UINT>(wParam), PointFrom(lParam));
    case WM_RBUTTONUP: return OnRButtonUp(s, static_cast<UINT>(wParam), PointFrom(lParam));
    case WM_MOUSEMOVE: return OnMouseMove(s, static_cast<UINT>(wParam), PointFrom(lParam));
    case WM_MOUSELEAVE: return OnMouseLeave(s);
    case WM_MOUSEHOVER: return OnMouseHover(s, PointFrom(lParam));
    case WM_CAPTURECHANGED: return OnCaptureChanged(s);
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: return HandleKey(s, hwnd, msg, wParam, lParam);
    case WM_KEYUP:
    case WM_SYSKEYUP: return HandleKeyUp(hwnd, msg, wParam, lParam);
    case WM_CHAR: return OnChar(s, wParam);
    // WM_CONTEXTMENU (from the body or from the header) goes to the
    // default procedure, which passes it to the parent unchanged.
    default: return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
}

// The messages a sort's comparator and a regrouping send for every row are
// decoded first, for the list-view that had the last message; none of them
// is refused while a sort runs. Everything else, and the first message to
// another list-view, goes through DecodeMessage.
LRESULT CALLBACK ListViewProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (hwnd == g_lastWindow) {
    ListViewState& s = *g_lastState;
    // The comparator's request first: the others are one per row, it is two
    // per comparison.
    if (msg == LVM_GETITEMTEXTW) return GetItemText(s, static_cast<int>(wParam), Ptr<LVITEMW>(lParam));
    switch (msg) {
      case LVM_GETITEMW: return GetItem(s, Ptr<LVITEMW>(lParam));
      case LVM_SETITEMW: return SetItem(s, Ptr<const LVITEMW>(lParam));
      case LVM_GETITEMCOUNT: return ItemCount(s);
      default: break;
    }
  }
  return DecodeMessage(hwnd, msg, wParam, lParam);
}

}  // namespace
}  // namespace rt::listview

namespace rt {

void RegisterListViewClass() {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.style = CS_DBLCLKS | CS_GLOBALCLASS;
  wc.lpfnWndProc = listview::ListViewProc;
  wc.cbWndExtra = sizeof(listview::ListViewState*);
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = WC_LISTVIEWW;
  RegisterClassExW(&wc);
}

}  // namespace rt
