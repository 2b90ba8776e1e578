#include "listview_input.h"

#include <algorithm>
#include <cstdlib>

#include "listview_group_actions.h"
#include "listview_group_band.h"
#include "listview_group_focus.h"
#include "listview_hit_test.h"
#include "listview_hover.h"
#include "listview_layout.h"
#include "listview_notify.h"
#include "listview_scroll.h"
#include "listview_selection.h"
#include "theme/theme.h"
#include "window/window_theme.h"

namespace rt::listview {
namespace {

bool KeyIsDown(int vk) { return (GetKeyState(vk) & 0x8000) != 0; }

UINT KeyFlags() {
  UINT flags = 0;
  if (KeyIsDown(VK_MENU)) flags |= LVKF_ALT;
  if (KeyIsDown(VK_CONTROL)) flags |= LVKF_CONTROL;
  if (KeyIsDown(VK_SHIFT)) flags |= LVKF_SHIFT;
  return flags;
}

struct Hit {
  int item = -1;
  int subItem = 0;
  UINT flags = 0;
};

// LVHT_ONITEM (a full-row hit) has the state icon's bit among its own.
bool OnStateIcon(const Hit& hit) { return hit.flags == LVHT_ONITEMSTATEICON; }

Hit HitAt(ListViewState& s, POINT client) {
  LVHITTESTINFO info{};
  info.pt = client;
  Hit hit;
  HitTest(s, &info, true);
  // The row is hit as LVM_HITTEST answers it; the column is where the
  // point lies (for NMITEMACTIVATE.iSubItem).
  LVHITTESTINFO rowInfo{};
  rowInfo.pt = client;
  hit.item = HitTest(s, &rowInfo, false);
  hit.flags = rowInfo.flags;
  hit.subItem = info.iSubItem;
  return hit;
}

// The group band line under a client point, -1 when the point is not on one.
int BandLineAt(ListViewState& s, POINT client) {
  if (!s.groupView) return -1;
  EnsureLayout(s);
  if (client.y < s.layout.bodyTop) return -1;
  int first = 0, last = 0;
  VisibleLines(s, client.y, client.y + 1, &first, &last);
  if (first >= last || s.layout.lines[first].kind == DisplayLine::Kind::Row) return -1;
  return first;
}

// A press on a header band gives the header the focus (the task link, when
// pressed there): the collapse button then folds the group, the task link
// waits for the release, and the rest of the band selects the group's rows
// (with Ctrl, adds them to the selection).
void PressOnBand(ListViewState& s, int line, POINT client, UINT keys) {
  const DisplayLine& d = s.layout.lines[line];
  const int groupId = d.groupId;
  const BandPart part = BandPartAt(s, line, client);
  if (d.kind != DisplayLine::Kind::GroupHeader) return;
  const Group* g = FindGroup(s, groupId);
  if (!g) return;
  const bool collapsed = (g->state & LVGS_COLLAPSED) != 0;
  FocusGroupHeader(s, groupId, part == BandPart::Task ? GroupFocusPart::TaskLink : GroupFocusPart::Header);
  if (part == BandPart::Collapse) {
    SetCollapsedByUser(s, groupId, !collapsed);
    return;
  }
  if (part == BandPart::Task) {
    s.pressedGroup = groupId;
    return;
  }
  if (!IsSingleSelection(s)) SelectGroupRows(s, groupId, (keys & MK_CONTROL) != 0);
}

void TakeFocus(ListViewState& s) {
  if (GetFocus() != s.hwnd) SetFocus(s.hwnd);
}

POINT ScreenPoint(HWND hwnd, POINT client) {
  ClientToScreen(hwnd, &client);
  return client;
}

// Selection for a press on `item` with the modifier keys `keys` (MK_*).
void SelectForClick(ListViewState& s, int item, UINT keys) {
  bool ctrl = (keys & MK_CONTROL) != 0, shift = (keys & MK_SHIFT) != 0;
  if (shift && !IsSingleSelection(s)) {
    int anchor = IsItem(s, s.selectionMark) ? s.selectionMark : item;
    SelectRange(s, anchor, item);
    FocusItem(s, item);
    return;
  }
  if (ctrl && !IsSingleSelection(s)) {
    bool selected = (s.rows[item].state & LVIS_SELECTED) != 0;
    SetState(s, item, selected ? 0 : LVIS_SELECTED, LVIS_SELECTED);
    FocusItem(s, item);
    s.selectionMark = item;
    return;
  }
  SelectOnly(s, item);
  FocusItem(s, item);
  s.selectionMark = item;
}

void SetHotItem(ListViewState& s, int item) {
  if (item == s.hotItem) return;
  int old = s.hotItem;
  s.hotItem = item;
  if (IsItem(s, old)) InvalidateItem(s, old);
  if (IsItem(s, item)) InvalidateItem(s, item);
}

}  // namespace

LRESULT OnLButtonDown(ListViewState& s, UINT keys, POINT client) {
  TakeFocus(s);
  Hit hit = HitAt(s, client);
  s.pressPoint = client;
  s.pressedItem = hit.item;
  if (hit.item >= 0 && OnStateIcon(hit) && (s.exStyle & LVS_EX_CHECKBOXES)) {
    ToggleCheck(s, hit.item);
    FocusItem(s, hit.item);
  } else if (hit.item >= 0) {
    // A plain press on a row that is already selected keeps the selection
    // until release, so that several selected rows can be dragged.
    bool keepForRelease = !(keys & (MK_CONTROL | MK_SHIFT)) && (s.rows[hit.item].state & LVIS_SELECTED);
    if (keepForRelease)
      FocusItem(s, hit.item);
    else
      SelectForClick(s, hit.item, keys);
  } else if (int band = BandLineAt(s, client); band >= 0) {
    PressOnBand(s, band, client, keys);
  } else if (!(keys & (MK_CONTROL | MK_SHIFT))) {
    DeselectAll(s);
  }
  s.interaction = Interaction::LeftPressing;
  SetCapture(s.hwnd);
  return 0;
}

LRESULT OnLButtonUp(ListViewState& s, UINT keys, POINT client) {
  if (s.interaction != Interaction::LeftPressing) return 0;
  s.interaction = Interaction::Idle;
  if (GetCapture() == s.hwnd) ReleaseCapture();
  int pressed = s.pressedItem;
  s.pressedItem = -1;
  Hit hit = HitAt(s, client);
  if (IsItem(s, pressed) && pressed == hit.item && !(keys & (MK_CONTROL | MK_SHIFT)) &&
      !OnStateIcon(hit) && (s.rows[pressed].state & LVIS_SELECTED)) {
    SelectOnly(s, pressed);
    s.selectionMark = pressed;
  }
  int pressedGroup = s.pressedGroup;
  s.pressedGroup = -1;
  if (pressedGroup >= 0) {
    int band = BandLineAt(s, client);
    if (band >= 0 && s.layout.lines[band].groupId == pressedGroup &&
        BandPartAt(s, band, client) == BandPart::Task)
      ActivateTaskLink(s, pressedGroup);
  }
  NotifyActivate(s, NM_CLICK, hit.item, hit.subItem, client, KeyFlags());
  return 0;
}

LRESULT OnLButtonDblClk(ListViewState& s, UINT keys, POINT client) {
  TakeFocus(s);
  Hit hit = HitAt(s, client);
  if (hit.item >= 0 && OnStateIcon(hit) && (s.exStyle & LVS_EX_CHECKBOXES))
    ToggleCheck(s, hit.item);
  NotifyActivate(s, NM_DBLCLK, hit.item, hit.subItem, client, KeyFlags());
  if (hit.item >= 0 && !OnStateIcon(hit))
    NotifyActivate(s, LVN_ITEMACTIVATE, hit.item, hit.subItem, client, KeyFlags());
  return 0;
}

LRESULT OnRButtonDown(ListViewState& s, UINT keys, POINT client) {
  // The right button's tracking starts with NM_RELEASEDCAPTURE, before the
  // focus and selection change.
  HWND hwnd = s.hwnd;
  NMHDR released{};
  Notify(s, NM_RELEASEDCAPTURE, &released);
  if (!IsWindow(hwnd) || StateOf(hwnd) != &s) return 0;  // the parent destroyed the control
  TakeFocus(s);
  Hit hit = HitAt(s, client);
  if (hit.item >= 0) {
    if (!(s.rows[hit.item].state & LVIS_SELECTED)) {
      SelectOnly(s, hit.item);
      s.selectionMark = hit.item;
    }
    FocusItem(s, hit.item);
  } else {
    DeselectAll(s);
  }
  s.pressPoint = client;
  s.pressedItem = hit.item;
  s.interaction = Interaction::RightPressing;
  SetCapture(s.hwnd);
  return 0;
}

LRESULT OnRButtonUp(ListViewState& s, UINT keys, POINT client) {
  if (s.interaction != Interaction::RightPressing) return 0;
  s.interaction = Interaction::Idle;
  s.pressedItem = -1;
  if (GetCapture() == s.hwnd) ReleaseCapture();
  Hit hit = HitAt(s, client);
  // A nonzero answer to NM_RCLICK means the parent handled the click.
  if (NotifyActivate(s, NM_RCLICK, hit.item, hit.subItem, client, KeyFlags())) return 0;
  POINT screen = ScreenPoint(s.hwnd, client);
  RequestContextMenu(s, MAKELPARAM(screen.x, screen.y));
  return 0;
}

// A press on a row that moved further than the drag distance starts a drag:
// LVN_BEGINDRAG / LVN_BEGINRDRAG, after which the release reports nothing.
bool DetectDrag(ListViewState& s, POINT client) {
  if (s.interaction == Interaction::Idle || !IsItem(s, s.pressedItem)) return false;
  int dx = std::abs(static_cast<int>(client.x - s.pressPoint.x));
  int dy = std::abs(static_cast<int>(client.y - s.pressPoint.y));
  if (dx <= GetSystemMetrics(SM_CXDRAG) && dy <= GetSystemMetrics(SM_CYDRAG)) return false;
  UINT code = s.interaction == Interaction::LeftPressing ? LVN_BEGINDRAG : LVN_BEGINRDRAG;
  int item = s.pressedItem;
  s.interaction = Interaction::Idle;
  s.pressedItem = -1;
  s.pressedGroup = -1;
  if (GetCapture() == s.hwnd) ReleaseCapture();
  NMLISTVIEW nm{};
  nm.iItem = item;
  nm.ptAction = s.pressPoint;
  nm.lParam = s.rows[item].param;
  Notify(s, code, &nm.hdr);
  return true;
}

LRESULT OnMouseMove(ListViewState& s, UINT keys, POINT client) {
  if (DetectDrag(s, client)) return 0;
  int band = BandLineAt(s, client);
  int hotTask = (band >= 0 && BandPartAt(s, band, client) == BandPart::Task) ? s.layout.lines[band].groupId : -1;
  int hotHeader =
      (band >= 0 && s.layout.lines[band].kind == DisplayLine::Kind::GroupHeader) ? s.layout.lines[band].groupId : -1;
  if (hotTask != s.hotGroupTask || hotHeader != s.hotGroupHeader) {
    s.hotGroupTask = hotTask;
    s.hotGroupHeader = hotHeader;
    InvalidateAll(s);
  }
  bool tracking = rt::theme::HasExplorerTheme(s.hwnd) || (s.exStyle & LVS_EX_TRACKSELECT);
  if (tracking && s.interaction == Interaction::Idle) {
    LVHITTESTINFO info{};
    info.pt = client;
    SetHotItem(s, HitTest(s, &info, false));
  }
  // Hot parts go cold, and hover selection stops, when the mouse leaves.
  const bool watching = s.hotItem >= 0 || s.hotGroupTask >= 0 || s.hotGroupHeader >= 0 || HoverSelects(s);
  if (watching && !s.trackingLeave) {
    TRACKMOUSEEVENT track{};
    track.cbSize = sizeof(track);
    track.dwFlags = TME_LEAVE | (HoverSelects(s) ? TME_HOVER : 0);
    track.hwndTrack = s.hwnd;
    track.dwHoverTime = s.hoverTime;
    s.trackingLeave = TrackMouseEvent(&track) != FALSE;
  }
  return 0;
}

LRESULT OnMouseLeave(ListViewState& s) {
  s.trackingLeave = false;
  SetHotItem(s, -1);
  if (s.hotGroupTask >= 0 || s.hotGroupHeader >= 0) {
    s.hotGroupTask = s.hotGroupHeader = -1;
    InvalidateAll(s);
  }
  return 0;
}

LRESULT OnCaptureChanged(ListViewState& s) {
  s.interaction = Interaction::Idle;
  return 0;
}

LRESULT OnSetFocus(ListViewState& s) {
  s.focused = true;
  NMHDR hdr{};
  Notify(s, NM_SETFOCUS, &hdr);
  InvalidateAll(s);
  return 0;
}

LRESULT OnKillFocus(ListViewState& s) {
  s.focused = false;
  NMHDR hdr{};
  Notify(s, NM_KILLFOCUS, &hdr);
  InvalidateAll(s);
  return 0;
}

}  // namespace rt::listview
