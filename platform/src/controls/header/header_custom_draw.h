// Custom draw and owner-drawn items of a header: the NM_CUSTOMDRAW
// exchange (NMCUSTOMDRAW) with the notify window while the header paints,
// and WM_DRAWITEM for items with HDF_OWNERDRAW. This file builds the
// structures, sends them and reads the answers; header_paint.cpp calls it
// at every stage.
//
// Stages of one paint:
//   CDDS_PREPAINT       once; rc = the client area, dwItemSpec 0
//   CDDS_ITEMPREPAINT   per item in display order, when PREPAINT answered
//                       CDRF_NOTIFYITEMDRAW; dwItemSpec = item index,
//                       lItemlParam = the item's lParam, rc = its rectangle
//   CDDS_ITEMPOSTPAINT  when ITEMPREPAINT answered CDRF_NOTIFYPOSTPAINT
//   CDDS_POSTPAINT      when PREPAINT answered CDRF_NOTIFYPOSTPAINT
// No erase stages are sent, whatever the answers ask.
//
// The answers:
//   CDRF_SKIPDEFAULT  at PREPAINT: the area right of the last item is left
//                     to the parent (items still follow their own answers);
//                     at ITEMPREPAINT: the item is not drawn
//   CDRF_NEWFONT      at ITEMPREPAINT: the item's text is drawn in the font
//                     and text colour the parent left selected in the DC
//                     (before the stage the header selects its own font and
//                     sets the colour it would use); otherwise both are put
//                     back
//
// An owner-drawn item gets no item stage. Its background is drawn, then
// its owner is sent WM_DRAWITEM (ODT_HEADER, CtlID = the header's id,
// itemID = the item index, ODA_DRAWENTIRE, ODS_SELECTED while pressed,
// rcItem = the item rectangle, itemData = its lParam), clipped to the item.
#pragma once

#include "header/header_state.h"

namespace rt::header {

// The control-wide stages of one paint.
class HeaderCustomDraw {
 public:
  // Sends CDDS_PREPAINT; the header's font is already selected into `dc`.
  HeaderCustomDraw(const HeaderState& state, HDC dc, const RECT& client);
  // Sends CDDS_POSTPAINT if the parent asked for it.
  void Finish();

  bool SkipsBackground() const { return (answer_ & CDRF_SKIPDEFAULT) != 0; }
  bool NotifiesItems() const { return (answer_ & CDRF_NOTIFYITEMDRAW) != 0; }
  const HeaderState& state() const { return state_; }
  HDC dc() const { return dc_; }
  HFONT font() const { return font_; }

 private:
  const HeaderState& state_;
  HDC dc_;
  RECT client_;
  HFONT font_;
  LRESULT answer_ = CDRF_DODEFAULT;
};

// The stages of one item; nothing is sent unless PREPAINT asked for items.
class HeaderItemCustomDraw {
 public:
  // Sets `textColor` into the DC and sends CDDS_ITEMPREPAINT. `itemState`
  // is CDIS_SELECTED (pressed) and CDIS_HOT as the item is shown.
  HeaderItemCustomDraw(HeaderCustomDraw& paint, int index, const RECT& rect, UINT itemState, COLORREF textColor);
  // Sends CDDS_ITEMPOSTPAINT if asked for; the header's font and the text
  // colour are put back.
  void Finish();

  bool Skips() const { return (answer_ & CDRF_SKIPDEFAULT) != 0; }
  // CDRF_NEWFONT: draw with the DC's font and text colour as they are.
  bool KeepsParentFont() const { return (answer_ & CDRF_NEWFONT) != 0; }

 private:
  LRESULT Send(DWORD stage);

  HeaderCustomDraw& paint_;
  NMCUSTOMDRAW nm_{};
  COLORREF textColor_;
  bool notified_;
  LRESULT answer_ = CDRF_DODEFAULT;
};

// WM_DRAWITEM to the notify window for owner-drawn item `index`.
void SendDrawItem(const HeaderState& state, HDC dc, int index, const RECT& rect, UINT itemState);

}  // namespace rt::header
