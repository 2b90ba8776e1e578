/*
 * Carries one paint's NM_CUSTOMDRAW exchange with the parent. PaintCustomDraw comes first, and its
 * answer decides whether items are notified at all. An ItemCustomDraw then serves one row or group
 * header: prepaint, a BeginSubItem/EndSubItem pair around each cell of a row, then Finish. They
 * share one DC, so a font the parent selects for a cell or item is undone when that cell or item
 * ends.
 */
#include "listview_custom_draw.h"

#include "listview_colors.h"
#include "listview_group_focus.h"
#include "listview_notify.h"

namespace rt::listview {
namespace {

LRESULT SendCustomDraw(ListViewState& s, NMLVCUSTOMDRAW& nm) { return Notify(s, NM_CUSTOMDRAW, &nm.nmcd.hdr); }

bool IsReportView(const ListViewState& s) {
  return (GetWindowLongW(s.hwnd, GWL_STYLE) & LVS_TYPEMASK) == LVS_REPORT;
}

// CDIS_* for a row as it is about to be drawn.
UINT RowDrawState(const ListViewState& s, int item) {
  const Row& row = s.rows[item];
  UINT state = 0;
  if (row.state & LVIS_SELECTED) state |= CDIS_SELECTED;
  if (s.focused && item == s.focusedItem) state |= CDIS_FOCUS;
  if (item == s.hotItem) state |= CDIS_HOT;
  if (row.state & LVIS_DROPHILITED) state |= CDIS_DROPHILITED;
  if (s.keyboardCues) state |= CDIS_SHOWKEYBOARDCUES;
  return state;
}

HFONT CurrentFont(HDC dc) { return static_cast<HFONT>(GetCurrentObject(dc, OBJ_FONT)); }

}  // namespace

// The font is taken in the initializer list, before the parent is asked: `dc` must already hold
// the control's font, since after the notification it may hold the parent's.
PaintCustomDraw::PaintCustomDraw(ListViewState& s, HDC dc, const RECT& client)
    : s_(s), dc_(dc), client_(client), font_(CurrentFont(dc)) {
  NMLVCUSTOMDRAW nm{};
  nm.nmcd.dwDrawStage = CDDS_PREPAINT;
  nm.nmcd.hdc = dc_;
  nm.nmcd.rc = client_;
  nm.clrText = TextColor(s_);
  nm.clrTextBk = TextBackgroundColor(s_);
  nm.dwItemType = LVCDI_ITEM;
  answer_ = SendCustomDraw(s_, nm);
}

// Starts from a fresh structure, so colours the parent wrote at CDDS_PREPAINT are not handed back
// to it here.
void PaintCustomDraw::Finish() {
  if (!(answer_ & CDRF_NOTIFYPOSTPAINT)) return;
  NMLVCUSTOMDRAW nm{};
  nm.nmcd.dwDrawStage = CDDS_POSTPAINT;
  nm.nmcd.hdc = dc_;
  nm.nmcd.rc = client_;
  nm.clrText = TextColor(s_);
  nm.clrTextBk = TextBackgroundColor(s_);
  nm.dwItemType = LVCDI_ITEM;
  SendCustomDraw(s_, nm);
}

ItemCustomDraw::ItemCustomDraw(PaintCustomDraw& paint, ListViewState& s)
    : paint_(paint), s_(s), notified_(paint.NotifiesItems()), rowFont_(paint.font()) {
  nm_.nmcd.hdc = paint.dc();
}

ItemCustomDraw ItemCustomDraw::ForRow(PaintCustomDraw& paint, ListViewState& s, int item, const RECT& bounds,
                                      COLORREF text, COLORREF textBackground) {
  ItemCustomDraw draw(paint, s);
  NMLVCUSTOMDRAW& nm = draw.nm_;
  // Kept apart from nm_, because BeginSubItem overwrites rc with the cell's rectangle.
  draw.bounds_ = bounds;
  nm.nmcd.rc = bounds;
  nm.nmcd.dwItemSpec = static_cast<DWORD_PTR>(item);
  nm.nmcd.uItemState = RowDrawState(s, item);
  nm.nmcd.lItemlParam = s.rows[item].param;
  nm.clrText = text;
  nm.clrTextBk = textBackground;
  nm.dwItemType = LVCDI_ITEM;
  draw.Send(CDDS_ITEMPREPAINT);
  return draw;
}

ItemCustomDraw ItemCustomDraw::ForGroup(PaintCustomDraw& paint, ListViewState& s, const Group& group,
                                        const RECT& band, const RECT& label, COLORREF text) {
  ItemCustomDraw draw(paint, s);
  NMLVCUSTOMDRAW& nm = draw.nm_;
  draw.bounds_ = band;
  nm.nmcd.rc = band;
  nm.nmcd.dwItemSpec = static_cast<DWORD_PTR>(group.id);
  if (s.focused && (GroupFocusState(s, group) & LVGS_FOCUSED)) nm.nmcd.uItemState |= CDIS_FOCUS;
  if (group.state & LVGS_SELECTED) nm.nmcd.uItemState |= CDIS_SELECTED;
  if (s.hotGroupHeader == group.id) nm.nmcd.uItemState |= CDIS_HOT;
  nm.clrText = text;
  nm.clrTextBk = CLR_NONE;
  nm.dwItemType = LVCDI_GROUP;
  nm.rcText = label;
  // Masks off the footer alignment bits, which group.align holds as well.
  nm.uAlign = group.align & (LVGA_HEADER_LEFT | LVGA_HEADER_CENTER | LVGA_HEADER_RIGHT);
  draw.Send(CDDS_ITEMPREPAINT);
  return draw;
}

LRESULT ItemCustomDraw::SendStage(DWORD stage) {
  nm_.nmcd.dwDrawStage = stage;
  return SendCustomDraw(s_, nm_);
}

// With CDRF_NEWFONT the font the DC now holds is returned; without it `fallback` is selected, even
// if the parent left another one there.
HFONT ItemCustomDraw::FontAfter(LRESULT answer, HFONT fallback) {
  HDC dc = paint_.dc();
  if (answer & CDRF_NEWFONT) return CurrentFont(dc);
  SelectObject(dc, fallback);
  return fallback;
}

void ItemCustomDraw::Send(DWORD stage) {
  if (!notified_) return;
  SelectObject(paint_.dc(), paint_.font());
  answer_ = SendStage(stage);
  rowFont_ = FontAfter(answer_, paint_.font());
}

// One nm_ serves the whole row, so a colour set for column 1 is still in it at column 2 unless the
// parent writes it again. When no stage is sent, the result is true and the caller draws the cell.
bool ItemCustomDraw::BeginSubItem(int column, const RECT& cell) {
  subItemSent_ = notified_ && (answer_ & CDRF_NOTIFYSUBITEMDRAW) && nm_.dwItemType == LVCDI_ITEM && IsReportView(s_);
  subItemAnswer_ = CDRF_DODEFAULT;
  if (!subItemSent_) return true;
  nm_.iSubItem = column;
  nm_.nmcd.rc = cell;
  subItemAnswer_ = SendStage(CDDS_ITEMPREPAINT | CDDS_SUBITEM);
  FontAfter(subItemAnswer_, rowFont_);
  return !(subItemAnswer_ & CDRF_SKIPDEFAULT);
}

void ItemCustomDraw::EndSubItem() {
  if (!subItemSent_) return;
  if (subItemAnswer_ & CDRF_NOTIFYPOSTPAINT) SendStage(CDDS_ITEMPOSTPAINT | CDDS_SUBITEM);
  // The post-paint stage above still has the cell's font; only then does the row's font return for
  // the next cell.
  SelectObject(paint_.dc(), rowFont_);
  subItemSent_ = false;
}

void ItemCustomDraw::Finish() {
  if (!notified_) return;
  if (answer_ & CDRF_NOTIFYPOSTPAINT) {
    // The cells left their own column and rectangle in nm_; the item stage goes back to the row's.
    nm_.iSubItem = 0;
    nm_.nmcd.rc = bounds_;
    SendStage(CDDS_ITEMPOSTPAINT);
  }
  SelectObject(paint_.dc(), paint_.font());
}

}  // namespace rt::listview
