// Custom draw: the NM_CUSTOMDRAW exchange (NMLVCUSTOMDRAW) between a
// painting list-view and its parent. This file builds each stage's
// structure, sends it through the one notification helper (Notify) and
// reads the answer; the paint code calls it at every stage and draws what
// the answers leave to it.
//
// Stages of one paint:
//   CDDS_PREPAINT                          once, rc = the client area
//   CDDS_ITEMPREPAINT                      per row or group header shown,
//                                          when PREPAINT answered
//                                          CDRF_NOTIFYITEMDRAW
//     CDDS_ITEMPREPAINT | CDDS_SUBITEM     per column, report view only,
//     CDDS_ITEMPOSTPAINT | CDDS_SUBITEM    when ITEMPREPAINT answered
//                                          CDRF_NOTIFYSUBITEMDRAW (rows only)
//   CDDS_ITEMPOSTPAINT                     when ITEMPREPAINT answered
//                                          CDRF_NOTIFYPOSTPAINT
//   CDDS_POSTPAINT                         when PREPAINT answered
//                                          CDRF_NOTIFYPOSTPAINT
// A post-paint stage follows whenever it was asked for, also after
// CDRF_SKIPDEFAULT. No erase stages are sent.
//
// The answers:
//   CDRF_SKIPDEFAULT  the parent drew it: at PREPAINT no row is drawn (or
//                     notified); at a row or cell that row or cell is not
//   CDRF_NEWFONT      the font the parent selected into the DC draws the
//                     row (cell); otherwise the control's font is put back
//   LVCDRF_NOSELECT   the row is drawn without its selection highlight
// clrText and clrTextBk are read after every stage. A row's structure is
// kept for its sub-items, so what the parent set at ITEMPREPAINT is what
// the first sub-item stage sees. The DC is the paint DC throughout; the
// list-view leaves its background colour alone, so what the parent set
// there at PREPAINT stays set.
//
// Group headers (group view) take part as items of type LVCDI_GROUP:
// dwItemSpec is the group id, rc the header band, rcText the header
// text, uAlign the group's LVGA_HEADER_* alignment, and clrText the colour
// the header text is drawn in. Footers are not notified.
#pragma once

#include "listview_state.h"

namespace rt::listview {

// The control-wide stages of one paint.
class PaintCustomDraw {
 public:
  // Sends CDDS_PREPAINT with the control's font selected into `dc`.
  PaintCustomDraw(ListViewState& s, HDC dc, const RECT& client);
  // Sends CDDS_POSTPAINT if the parent asked for it.
  void Finish();

  // The parent drew the control: no row is drawn or notified.
  bool SkipsItems() const { return (answer_ & CDRF_SKIPDEFAULT) != 0; }
  bool NotifiesItems() const { return (answer_ & CDRF_NOTIFYITEMDRAW) != 0; }
  HDC dc() const { return dc_; }
  HFONT font() const { return font_; }

 private:
  ListViewState& s_;
  HDC dc_;
  RECT client_;
  HFONT font_;  // the control's font, selected again where the parent's is not wanted
  LRESULT answer_ = CDRF_DODEFAULT;
};

// The stages of one row or group header. Without CDRF_NOTIFYITEMDRAW at
// PREPAINT nothing is sent and the defaults given stay.
class ItemCustomDraw {
 public:
  // A row: ITEMPREPAINT with the row's index, state and lParam, and the
  // colours it would be drawn in.
  static ItemCustomDraw ForRow(PaintCustomDraw& paint, ListViewState& s, int item, const RECT& bounds,
                               COLORREF text, COLORREF textBackground);
  // A group header band: ITEMPREPAINT of type LVCDI_GROUP.
  static ItemCustomDraw ForGroup(PaintCustomDraw& paint, ListViewState& s, const Group& group,
                                 const RECT& band, const RECT& label, COLORREF text);

  // Sends ITEMPOSTPAINT if asked for, and selects the control's font again.
  void Finish();

  bool Skips() const { return (answer_ & CDRF_SKIPDEFAULT) != 0; }
  bool ShowsSelection() const { return !(answer_ & LVCDRF_NOSELECT); }
  COLORREF TextColor() const { return nm_.clrText; }
  COLORREF TextBackgroundColor() const { return nm_.clrTextBk; }

  // A cell of a row in report view: sends ITEMPREPAINT|SUBITEM when the
  // row asked for sub-item stages. False: the parent drew the cell.
  bool BeginSubItem(int column, const RECT& cell);
  // ITEMPOSTPAINT|SUBITEM if the cell's answer asked for it; the row's
  // font is selected again. Called after every BeginSubItem, also when
  // the parent drew the cell.
  void EndSubItem();

 private:
  ItemCustomDraw(PaintCustomDraw& paint, ListViewState& s);
  void Send(DWORD stage);  // the item's prepaint stage, when items are notified
  LRESULT SendStage(DWORD stage);
  // After an answer: keep the parent's font with CDRF_NEWFONT, else put
  // `fallback` back.
  HFONT FontAfter(LRESULT answer, HFONT fallback);

  PaintCustomDraw& paint_;
  ListViewState& s_;
  NMLVCUSTOMDRAW nm_{};
  bool notified_ = false;
  LRESULT answer_ = CDRF_DODEFAULT;
  RECT bounds_{};  // rc of the item stages
  bool subItemSent_ = false;
  LRESULT subItemAnswer_ = CDRF_DODEFAULT;
  HFONT rowFont_ = nullptr;  // the font the row is drawn in
};

}  // namespace rt::listview
