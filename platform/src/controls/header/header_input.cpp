// Header mouse and keyboard input.
#include "header/header_input.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "header/header_items.h"
#include "header/header_layout.h"
#include "header/header_notify.h"
#include "system/trace_channels.h"

namespace rt::header {

namespace {

// Read afresh at each use, so a style changed in the middle of an interaction counts from the next
// step.
DWORD StyleOf(const HeaderState& state) { return static_cast<DWORD>(GetWindowLongW(state.hwnd, GWL_STYLE)); }

RECT ClientRect(const HeaderState& state) {
  RECT client{};
  GetClientRect(state.hwnd, &client);
  return client;
}

void Invalidate(const HeaderState& state) { InvalidateRect(state.hwnd, nullptr, FALSE); }

void SetResizeCursor() { SetCursor(LoadCursorW(nullptr, IDC_SIZEWE)); }

// TOVRELL_TRACE=header: what the mouse did with an item, once it is done
// (or begun, for a divider drag and an item drag).
void TraceAction(const HeaderState& state, const char* action, int item, const char* detail, int value) {
  using rt::system::TraceChannel;
  if (!rt::system::TraceOn(TraceChannel::Header)) return;
  char line[128];
  std::snprintf(line, sizeof line, "0x%08llX %s item %d%s%d", static_cast<unsigned long long>(
                reinterpret_cast<uintptr_t>(state.hwnd)), action, item, detail, value);
  rt::system::TraceLine(TraceChannel::Header, line);
}

// Ends the current interaction without a result. The mode is reset before
// the capture goes so that WM_CAPTURECHANGED finds nothing to abandon.
void EndInteraction(HeaderState& state) {
  // This wipes the item, original width and mode, so callers copy what they still need beforehand.
  state.interaction = Interaction{};
  if (GetCapture() == state.hwnd) ReleaseCapture();
  Invalidate(state);
}

void SetHotItem(HeaderState& state, int item) {
  // Leaving early when nothing changed spares a repaint on every mouse move over the same item.
  if (state.hotItem == item) return;
  state.hotItem = item;
  Invalidate(state);
  // A hot item goes cold when the pointer leaves the header (WM_MOUSELEAVE).
  if (item >= 0) {
    TRACKMOUSEEVENT track{};
    track.cbSize = sizeof(track);
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = state.hwnd;
    TrackMouseEvent(&track);
  }
}

// ----------------------------------------------------------- resizing

void BeginTracking(HeaderState& state, int index, POINT pt) {
  // Asks the notify window first and captures the mouse only after it agrees. No interaction is
  // recorded until then, so a veto leaves nothing to undo.
  HDITEMW item{};
  item.mask = HDI_WIDTH;
  item.cxy = state.items[index].width;
  if (SendHeaderNotify(state, HDN_BEGINTRACKW, index, &item)) return;  // vetoed
  // The handler runs during the notification and may delete items, so the index is checked again
  // before use. The same check follows other notifications here.
  if (!IsValidIndex(state, index)) return;
  Interaction& action = state.interaction;
  action = Interaction{};
  action.mode = InteractionMode::Tracking;
  action.item = index;
  action.pressPoint = pt;
  action.originalWidth = state.items[index].width;
  // Keeps the divider from jumping to the pointer. Pressing at x 103 with the edge at 100 stores
  // 3; moving to 150 then puts the edge at 147.
  action.grabOffset = pt.x - ItemRect(state, index, 0).right;
  SetCapture(state.hwnd);
  SetResizeCursor();
  TraceAction(state, "track", index, " from width ", action.originalWidth);
}

// The resize is over: the final width is applied the way HDM_SETITEMW
// applies it, so the notify window can still refuse it
// (HDN_ITEMCHANGINGW). Without HDS_FULLDRAG the live width was shown only,
// so the item first goes back to where it started; with it every step was
// already applied and accepted.
void FinishTracking(HeaderState& state) {
  const int index = state.interaction.item;
  const int original = state.interaction.originalWidth;
  EndInteraction(state);
  if (!IsValidIndex(state, index)) return;
  // Taken before the width is put back below, because the live width is the result of the resize.
  const int finalWidth = state.items[index].width;
  if (!(StyleOf(state) & HDS_FULLDRAG)) state.items[index].width = original;
  TraceAction(state, "track ends", index, " at width ", finalWidth);
  HDITEMW item{};
  item.mask = HDI_WIDTH;
  item.cxy = finalWidth;
  SendHeaderNotify(state, HDN_ENDTRACKW, index, &item);
  if (!IsValidIndex(state, index)) return;
  // Built afresh, so edits a handler made to the end-of-track structure do not reach the stored
  // width.
  HDITEMW change{};
  change.mask = HDI_WIDTH;
  change.cxy = finalWidth;
  OnSetItem(state, index, &change);
}

// Undoes a resize. Under HDS_FULLDRAG the steps went through OnSetItem, so the way back does too;
// otherwise the width was for display and is simply rewritten, with the repaint already requested
// by EndInteraction.
void AbandonTracking(HeaderState& state) {
  const int index = state.interaction.item;
  const int original = state.interaction.originalWidth;
  EndInteraction(state);
  if (!IsValidIndex(state, index) || state.items[index].width == original) return;
  if (StyleOf(state) & HDS_FULLDRAG) {
    HDITEMW change{};
    change.mask = HDI_WIDTH;
    change.cxy = original;
    OnSetItem(state, index, &change);
  } else {
    state.items[index].width = original;
  }
}

void ContinueTracking(HeaderState& state, POINT pt) {
  const int index = state.interaction.item;
  SetResizeCursor();
  const RECT rect = ItemRect(state, index, 0);
  HDITEMW item{};
  item.mask = HDI_WIDTH;
  // The width is the edge position minus the item's left side. With left 40 and offset 3, a
  // pointer at 143 gives 100; at 30 it would give -13, which is held at 0.
  item.cxy = std::max(0, pt.x - state.interaction.grabOffset - static_cast<int>(rect.left));
  if (SendHeaderNotify(state, HDN_TRACKW, index, &item)) {
    // The resize ends with the width reached by earlier moves, as the one just proposed has not
    // been stored.
    FinishTracking(state);  // the notify window ends the resize here
    return;
  }
  // The handler may have ended the resize, for instance by taking the capture away, or removed the
  // item.
  if (state.interaction.mode != InteractionMode::Tracking || !IsValidIndex(state, index)) return;
  // Read back from the structure given to the notification, so a width adjusted there is used. It
  // is limited again because the adjusted value may be negative.
  const int width = std::max(0, item.cxy);
  if (width == state.items[index].width) return;
  if (StyleOf(state) & HDS_FULLDRAG) {
    HDITEMW change{};
    change.mask = HDI_WIDTH;
    change.cxy = width;
    OnSetItem(state, index, &change);
  } else {
    state.items[index].width = width;
    Invalidate(state);
  }
}

// ----------------------------------------------------------- dragging

bool BeyondDragDistance(POINT from, POINT to) {
  // Either axis is enough, and the distance must be exceeded: with a system value of 4, a move of
  // 4 pixels is still a press and 5 starts a drag.
  return std::abs(to.x - from.x) > GetSystemMetrics(SM_CXDRAG) ||
         std::abs(to.y - from.y) > GetSystemMetrics(SM_CYDRAG);
}

// Turns a press into a drag. The capture taken at the press stays in place throughout.
void BeginDrag(HeaderState& state, POINT pt) {
  const int index = state.interaction.item;
  HDITEMW item{};
  item.mask = HDI_ORDER;
  item.iOrder = IndexToOrder(state, index);
  const LRESULT refused = SendHeaderNotify(state, HDN_BEGINDRAG, index, &item);
  // If the handler ended or replaced this press, its answer no longer matters and the newer state
  // is left alone.
  if (state.interaction.mode != InteractionMode::Pressing || state.interaction.item != index) return;
  if (refused) {
    // The notify window drags by itself (or not at all); no click follows.
    EndInteraction(state);
    return;
  }
  Interaction& action = state.interaction;
  action.mode = InteractionMode::Dragging;
  // Measured from the press point, not from the current pointer, which has already moved past the
  // drag distance. Pressing at 130 on an item starting at 100 stores 30.
  action.grabOffset = action.pressPoint.x - ItemRect(state, index, 0).left;
  action.pointerX = pt.x;
  action.dropOrder = OrderAtX(state, pt.x);
  Invalidate(state);
  TraceAction(state, "drag", index, " from order ", IndexToOrder(state, index));
}

void FinishDrag(HeaderState& state, POINT pt) {
  const int index = state.interaction.item;
  // The target comes from the release point, not from the last mouse move. A negative result means
  // there is no place to drop, and the order stays as it was.
  const int target = OrderAtX(state, pt.x);
  // The drag is closed before HDN_ENDDRAG goes out, so the handler runs with the capture released
  // and no drag in progress.
  EndInteraction(state);
  if (!IsValidIndex(state, index) || target < 0) return;
  HDITEMW item{};
  item.mask = HDI_ORDER;
  item.iOrder = target;
  if (SendHeaderNotify(state, HDN_ENDDRAG, index, &item)) return;  // refused
  if (!IsValidIndex(state, index)) return;
  TraceAction(state, "drop", index, " at order ", target);
  MoveItemToOrder(state, index, target);
  Invalidate(state);
}

// ----------------------------------------------------------- pressing

void ContinuePress(HeaderState& state, POINT pt) {
  Interaction& action = state.interaction;
  // Tested on each move while pressed; once it becomes a drag, the release can no longer be a
  // click.
  if ((StyleOf(state) & HDS_DRAGDROP) && BeyondDragDistance(action.pressPoint, pt)) {
    BeginDrag(state, pt);
    return;
  }
  const bool inside = HitTest(state, pt, ClientRect(state)).item == action.item;
  // Repaints when the pointer crosses the item's edge, not on every move. Leaving the item does
  // not end the press; coming back marks it as inside again.
  if (inside != action.pointerInside) {
    action.pointerInside = inside;
    Invalidate(state);
  }
}

void FinishPress(HeaderState& state, POINT pt) {
  const int index = state.interaction.item;
  // A click needs HDS_BUTTONS and a release over the pressed item. With HDS_DRAGDROP alone a press
  // may become a drag, but releasing it sends no click.
  const bool clicked = (StyleOf(state) & HDS_BUTTONS) && HitTest(state, pt, ClientRect(state)).item == index;
  EndInteraction(state);
  if (!clicked || !IsValidIndex(state, index)) return;
  TraceAction(state, "click", index, " order ", IndexToOrder(state, index));
  SendHeaderNotify(state, HDN_ITEMCLICKW, index, nullptr);
}

}  // namespace

LRESULT OnLButtonDown(HeaderState& state, POINT pt) {
  if (state.interaction.mode != InteractionMode::Idle) return 0;
  const HitResult hit = HitTest(state, pt, ClientRect(state));
  // Dividers are tested first so that a resize wins over a press. A divider that cannot be resized
  // falls through to the header test below.
  if ((hit.flags & HHT_ONDIVIDER) && CanResize(state, hit.item)) {
    BeginTracking(state, hit.item, pt);
    return 0;
  }
  if (!(hit.flags & HHT_ONHEADER) || !(StyleOf(state) & (HDS_BUTTONS | HDS_DRAGDROP))) return 0;
  Interaction& action = state.interaction;
  action = Interaction{};
  action.mode = InteractionMode::Pressing;
  action.item = hit.item;
  action.pressPoint = pt;
  action.pointerInside = true;
  // Capture brings the moves and the release here even when the pointer leaves the header.
  SetCapture(state.hwnd);
  Invalidate(state);
  return 0;
}

LRESULT OnLButtonDblClk(HeaderState& state, POINT pt) {
  const HitResult hit = HitTest(state, pt, ClientRect(state));
  // A double click on a divider is reported and starts no resize.
  if (hit.flags & HHT_ONDIVIDER) {
    SendHeaderNotify(state, HDN_DIVIDERDBLCLICKW, hit.item, nullptr);
    return 0;
  }
  if (hit.flags & HHT_ONHEADER) {
    SendHeaderNotify(state, HDN_ITEMDBLCLICKW, hit.item, nullptr);
    // The second press of a double click is a press like the first, so
    // two quick clicks on an item are two clicks.
    if (IsWindow(state.hwnd)) OnLButtonDown(state, pt);
  }
  return 0;
}

LRESULT OnMouseMove(HeaderState& state, POINT pt) {
  switch (state.interaction.mode) {
    case InteractionMode::Pressing: ContinuePress(state, pt); break;
    case InteractionMode::Tracking: ContinueTracking(state, pt); break;
    case InteractionMode::Dragging:
      // The items keep their order during the drag; the pointer and drop position are recorded for
      // painting until the release.
      state.interaction.pointerX = pt.x;
      state.interaction.dropOrder = OrderAtX(state, pt.x);
      Invalidate(state);
      break;
    case InteractionMode::Idle: {
      const HitResult hit = HitTest(state, pt, ClientRect(state));
      // Hot tracking runs while idle; during a press, resize or drag the hot item is left as it
      // was. Dividers and empty space give -1, no hot item.
      SetHotItem(state, (hit.flags & HHT_ONHEADER) ? hit.item : -1);
      break;
    }
  }
  return 0;
}

LRESULT OnLButtonUp(HeaderState& state, POINT pt) {
  switch (state.interaction.mode) {
    case InteractionMode::Pressing: FinishPress(state, pt); break;
    case InteractionMode::Tracking: FinishTracking(state); break;
    case InteractionMode::Dragging: FinishDrag(state, pt); break;
    case InteractionMode::Idle: break;
  }
  return 0;
}

LRESULT OnRButtonUp(HeaderState& state, POINT pt) {
  // Copied because the handler may destroy the window during the notification, after which state
  // may no longer be read.
  HWND hwnd = state.hwnd;
  SendSimpleNotify(state, NM_RCLICK);
  if (!IsWindow(hwnd)) return 0;
  POINT screen = pt;
  // WM_CONTEXTMENU carries screen coordinates, while the mouse message came in client coordinates.
  ClientToScreen(hwnd, &screen);
  SendMessageW(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(screen.x, screen.y));
  return 0;
}

LRESULT OnMouseLeave(HeaderState& state) {
  SetHotItem(state, -1);
  return 0;
}

LRESULT OnCaptureChanged(HeaderState& state, HWND newCapture) {
  // Capture released by EndInteraction arrives with the mode already idle and stops here. What
  // remains is capture lost to something else, which cancels the interaction.
  if (newCapture == state.hwnd || state.interaction.mode == InteractionMode::Idle) return 0;
  if (state.interaction.mode == InteractionMode::Tracking)
    AbandonTracking(state);
  else
    EndInteraction(state);
  return 0;
}

// Returns true when Escape cancelled something. With nothing in progress, and for other keys, it
// returns false so the caller can tell the key was not used.
bool OnKeyDown(HeaderState& state, UINT key) {
  if (key != VK_ESCAPE) return false;
  switch (state.interaction.mode) {
    case InteractionMode::Tracking: AbandonTracking(state); return true;
    case InteractionMode::Dragging:
    case InteractionMode::Pressing: EndInteraction(state); return true;
    case InteractionMode::Idle: return false;
  }
  return false;
}

bool OnSetCursor(HeaderState& state) {
  // During a resize the pointer may run ahead of the divider, for instance at width 0, so the
  // cursor is kept without a hit test.
  if (state.interaction.mode == InteractionMode::Tracking) {
    SetResizeCursor();
    return true;
  }
  POINT pt{};
  GetCursorPos(&pt);
  ScreenToClient(state.hwnd, &pt);
  const HitResult hit = HitTest(state, pt, ClientRect(state));
  if (!(hit.flags & HHT_ONDIVIDER) || !CanResize(state, hit.item)) return false;
  SetResizeCursor();
  return true;
}

}  // namespace rt::header
