/*
 * Tells the notify window about the stages of a header paint and keeps its answers, which steer
 * the drawing and the later stages. One HeaderCustomDraw spans the whole paint; each
 * HeaderItemCustomDraw borrows its DC, font and state by reference and must not outlive it. The
 * closing stages are sent by explicit Finish calls, not by destructors, the item's before the
 * control's. Owner-drawn items take the separate WM_DRAWITEM route.
 */
#include "header/header_custom_draw.h"

#include "header/header_notify.h"

namespace rt::header {

HeaderCustomDraw::HeaderCustomDraw(const HeaderState& state, HDC dc, const RECT& client)
    : state_(state), dc_(dc), client_(client), font_(static_cast<HFONT>(GetCurrentObject(dc, OBJ_FONT))) {
  NMCUSTOMDRAW nm{};
  nm.dwDrawStage = CDDS_PREPAINT;
  nm.hdc = dc_;
  nm.rc = client_;
  answer_ = SendNotify(state_, NM_CUSTOMDRAW, &nm.hdr);
}

void HeaderCustomDraw::Finish() {
  if (!(answer_ & CDRF_NOTIFYPOSTPAINT)) return;
  NMCUSTOMDRAW nm{};
  nm.dwDrawStage = CDDS_POSTPAINT;
  nm.hdc = dc_;
  nm.rc = client_;
  SendNotify(state_, NM_CUSTOMDRAW, &nm.hdr);
}

HeaderItemCustomDraw::HeaderItemCustomDraw(HeaderCustomDraw& paint, int index, const RECT& rect, UINT itemState,
                                           COLORREF textColor)
    : paint_(paint), textColor_(textColor), notified_(paint.NotifiesItems()) {
  // Set even when no item stages are wanted, since the item's text is drawn with the DC's colour.
  SetTextColor(paint_.dc(), textColor_);
  if (!notified_) return;
  nm_.hdc = paint_.dc();
  nm_.rc = rect;
  nm_.dwItemSpec = static_cast<DWORD_PTR>(index);
  nm_.uItemState = itemState;
  nm_.lItemlParam = paint_.state().items[index].lParam;
  answer_ = Send(CDDS_ITEMPREPAINT);
  // Without CDRF_NEWFONT, whatever the parent selected during the stage must not leak into the
  // item's text.
  if (!KeepsParentFont()) {
    SelectObject(paint_.dc(), paint_.font());
    SetTextColor(paint_.dc(), textColor_);
  }
}

LRESULT HeaderItemCustomDraw::Send(DWORD stage) {
  nm_.dwDrawStage = stage;
  return SendNotify(paint_.state(), NM_CUSTOMDRAW, &nm_.hdr);
}

void HeaderItemCustomDraw::Finish() {
  if (!notified_) return;
  if (answer_ & CDRF_NOTIFYPOSTPAINT) Send(CDDS_ITEMPOSTPAINT);
  // Restores both even after CDRF_NEWFONT, so one item's font does not carry over to the next.
  SelectObject(paint_.dc(), paint_.font());
  SetTextColor(paint_.dc(), textColor_);
}

void SendDrawItem(const HeaderState& state, HDC dc, int index, const RECT& rect, UINT itemState) {
  if (!state.notifyWindow || !IsWindow(state.notifyWindow)) return;
  DRAWITEMSTRUCT draw{};
  draw.CtlType = ODT_HEADER;
  draw.CtlID = static_cast<UINT>(GetDlgCtrlID(state.hwnd));
  draw.itemID = static_cast<UINT>(index);
  draw.itemAction = ODA_DRAWENTIRE;
  draw.itemState = itemState;
  draw.hwndItem = state.hwnd;
  draw.hDC = dc;
  draw.rcItem = rect;
  draw.itemData = static_cast<ULONG_PTR>(state.items[index].lParam);
  SendMessageW(state.notifyWindow, WM_DRAWITEM, draw.CtlID, reinterpret_cast<LPARAM>(&draw));
}

}  // namespace rt::header
