#include "listview_paint.h"

#include <algorithm>

#include "common/control_font.h"
#include "common/scoped_gdi.h"
#include "listview_background.h"
#include "listview_callbacks.h"
#include "listview_colors.h"
#include "listview_custom_draw.h"
#include "listview_group_band.h"
#include "listview_group_focus_paint.h"
#include "listview_header.h"
#include "listview_item_rects.h"
#include "listview_items.h"
#include "listview_layout.h"
#include "theme/theme.h"
#include "window/window_theme.h"

namespace rt::listview {
namespace {

constexpr int kLabelInset = 2;     // text inset inside a cell
constexpr int kCheckBoxSize = 13;  // glyph inside the 16x16 state image

struct Colors {
  COLORREF top, bottom, border;
};
// Explorer look (hot, selected, selected without focus).
constexpr Colors kHot{RGB(0xFA, 0xFB, 0xFD), RGB(0xEB, 0xF3, 0xFD), RGB(0xB8, 0xD6, 0xFB)};
constexpr Colors kSelected{RGB(0xDC, 0xEB, 0xFC), RGB(0xC1, 0xDB, 0xFC), RGB(0x7D, 0xA2, 0xCE)};
constexpr Colors kSelectedHot{RGB(0xD0, 0xE5, 0xFC), RGB(0xB4, 0xD4, 0xFB), RGB(0x7D, 0xA2, 0xCE)};
constexpr Colors kSelectedUnfocused{RGB(0xF8, 0xF8, 0xF8), RGB(0xE5, 0xE5, 0xE5), RGB(0xD9, 0xD9, 0xD9)};
constexpr COLORREF kGroupText = RGB(30, 57, 145);
constexpr COLORREF kGroupLine = RGB(0xE2, 0xE9, 0xF2);

void FillSolid(HDC dc, const RECT& r, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc, &r, brush);
  DeleteObject(brush);
}

void FrameSolid(HDC dc, const RECT& r, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  FrameRect(dc, &r, brush);
  DeleteObject(brush);
}

void FillGradient(HDC dc, const RECT& r, const Colors& c) {
  TRIVERTEX v[2] = {};
  v[0].x = r.left;
  v[0].y = r.top;
  v[0].Red = static_cast<COLOR16>((c.top & 0xFF) << 8);
  v[0].Green = static_cast<COLOR16>(((c.top >> 8) & 0xFF) << 8);
  v[0].Blue = static_cast<COLOR16>(((c.top >> 16) & 0xFF) << 8);
  v[1].x = r.right;
  v[1].y = r.bottom;
  v[1].Red = static_cast<COLOR16>((c.bottom & 0xFF) << 8);
  v[1].Green = static_cast<COLOR16>(((c.bottom >> 8) & 0xFF) << 8);
  v[1].Blue = static_cast<COLOR16>(((c.bottom >> 16) & 0xFF) << 8);
  GRADIENT_RECT mesh{0, 1};
  GradientFill(dc, v, 2, &mesh, 1, GRADIENT_FILL_RECT_V);
  FrameSolid(dc, r, c.border);
}

void DrawCheckBox(HDC dc, const RECT& stateImage, bool checked, bool themed) {
  int left = stateImage.left + (stateImage.right - stateImage.left - kCheckBoxSize) / 2;
  int top = stateImage.top + (stateImage.bottom - stateImage.top - kCheckBoxSize) / 2;
  RECT box{left, top, left + kCheckBoxSize, top + kCheckBoxSize};
  if (themed) {
    FillSolid(dc, box, GetSysColor(COLOR_WINDOW));
    FrameSolid(dc, box, RGB(0x8E, 0x8F, 0x8F));
  } else {
    RECT edge = box;
    DrawEdge(dc, &edge, EDGE_SUNKEN, BF_RECT | BF_MIDDLE);
    FillSolid(dc, RECT{box.left + 2, box.top + 2, box.right - 2, box.bottom - 2}, GetSysColor(COLOR_WINDOW));
  }
  if (!checked) return;
  // A check mark: three short diagonal strokes, 3 px thick.
  controls::ScopedGdiObject pen(CreatePen(PS_SOLID, 1, themed ? RGB(0x21, 0x21, 0x21) : GetSysColor(COLOR_WINDOWTEXT)));
  controls::ScopedSelectObject selected(dc, pen.get());
  for (int d = 0; d < 3; ++d) {
    MoveToEx(dc, box.left + 3, box.top + 5 + d, nullptr);
    LineTo(dc, box.left + 5, box.top + 7 + d);
    LineTo(dc, box.left + 10, box.top + 2 + d);
  }
}

UINT JustifyFlags(int fmt, int column) {
  if (column == 0) return DT_LEFT;  // the first column is always left-aligned
  switch (fmt & LVCFMT_JUSTIFYMASK) {
    case LVCFMT_RIGHT: return DT_RIGHT;
    case LVCFMT_CENTER: return DT_CENTER;
    default: return DT_LEFT;
  }
}

// Per-paint context shared by the rows.
struct PaintContext {
  HDC dc;
  RECT paint;
  bool explorer;
  bool showSelection;  // focused, or LVS_SHOWSELALWAYS
  bool fullRow;
};

// The area a selected or hot row is highlighted in: the whole row with
// full-row select, else column 0's label up to its text width.
RECT HighlightRect(ListViewState& s, PaintContext& pc, int item, std::u16string_view label) {
  RECT r{};
  if (pc.fullRow) {
    GetItemRect(s, item, LVIR_BOUNDS, &r);
    return r;
  }
  // From where the label's text area begins (painting puts the text two
  // pixels inside it).
  GetItemRect(s, item, LVIR_LABEL, &r);
  int left = 0, right = 0;
  if (IsColumn(s, 0)) ColumnSpan(s, 0, &left, &right);
  r.left = std::min(ContentToClientX(s, left) + s.layout.stateImageWidth, ContentToClientX(s, right));
  const int textWidth = controls::TextWidth(pc.dc, label);
  r.right = std::min(static_cast<int>(r.right), static_cast<int>(r.left + textWidth + 2 * kLabelInset + 2));
  return r;
}

// The colour a custom-draw answer names, with CLR_DEFAULT standing for the
// list-view's own text colour.
COLORREF ResolvedTextColor(const ListViewState& s, COLORREF color) {
  return color == CLR_DEFAULT ? TextColor(s) : color;
}

// One row as the custom-draw answers leave it to the list-view: the
// highlight, then each cell (check box, text background, text) between its
// sub-item stages.
void DrawRow(ListViewState& s, PaintContext& pc, ItemCustomDraw& custom, int item, const RECT& bounds,
             const std::vector<std::u16string>& texts) {
  const Row& row = s.rows[item];
  bool selected = (row.state & LVIS_SELECTED) && pc.showSelection && custom.ShowsSelection();
  bool hot = pc.explorer && item == s.hotItem;
  RECT highlight = HighlightRect(s, pc, item, texts.empty() ? std::u16string_view() : texts[0]);
  bool highlightText = false;  // selected text in COLOR_HIGHLIGHTTEXT
  if (pc.explorer) {
    if (selected)
      FillGradient(pc.dc, highlight, !s.focused ? kSelectedUnfocused : hot ? kSelectedHot : kSelected);
    else if (hot)
      FillGradient(pc.dc, highlight, kHot);
  } else if (selected) {
    if (s.focused) {
      FillSolid(pc.dc, highlight, GetSysColor(COLOR_HIGHLIGHT));
      highlightText = true;
    } else {
      FillSolid(pc.dc, highlight, GetSysColor(COLOR_3DFACE));
    }
  }

  const Layout& l = s.layout;
  for (int column : l.columnOrder) {
    int left = 0, right = 0;
    ColumnSpan(s, column, &left, &right);
    RECT whole{ContentToClientX(s, left), bounds.top, ContentToClientX(s, right), bounds.bottom};
    RECT cell = whole;  // the text area: column 0's label follows the state image
    if (column == 0) cell.left = std::min(cell.right, cell.left + l.stateImageWidth);
    if (whole.right <= pc.paint.left || whole.left >= pc.paint.right || whole.right <= whole.left) continue;
    if (custom.BeginSubItem(column, whole)) {
      controls::ScopedSaveDC saved(pc.dc);
      IntersectClipRect(pc.dc, whole.left, whole.top, whole.right, whole.bottom);
      const bool inHighlight = (selected || hot) && (pc.fullRow || column == 0);
      const COLORREF textBackground = custom.TextBackgroundColor();
      if (!inHighlight && IsFillColor(textBackground)) FillSolid(pc.dc, cell, textBackground);
      if (column == 0 && l.stateImageWidth) {
        RECT image{whole.left, bounds.top + (bounds.bottom - bounds.top - l.stateImageWidth) / 2,
                   whole.left + l.stateImageWidth, 0};
        image.bottom = image.top + l.stateImageWidth;
        UINT index = (row.state & LVIS_STATEIMAGEMASK) >> 12;
        if (index) DrawCheckBox(pc.dc, image, index == 2, rt::theme::VisualStylesActive());
      }
      const std::u16string_view value = texts[static_cast<size_t>(column)];
      if (!value.empty()) {
        const bool highlighted = highlightText && (pc.fullRow || column == 0);
        SetTextColor(pc.dc, highlighted ? GetSysColor(COLOR_HIGHLIGHTTEXT)
                                        : ResolvedTextColor(s, custom.TextColor()));
        RECT textRect{cell.left + kLabelInset, cell.top, cell.right - kLabelInset, cell.bottom};
        DrawTextW(pc.dc, value.data(), static_cast<int>(value.size()), &textRect,
                  DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS |
                      JustifyFlags(s.columns[column].fmt, column));
      }
    }
    custom.EndSubItem();
  }
  if (s.focused && s.keyboardCues && item == s.focusedItem) {
    RECT focus = pc.fullRow ? bounds : highlight;
    DrawFocusRect(pc.dc, &focus);
  }
}

void PaintRow(ListViewState& s, PaintContext& pc, PaintCustomDraw& paint, int item) {
  // Texts the parent supplies are asked for before anything is drawn: the
  // parent may change the list while it answers.
  std::vector<std::u16string> texts;
  for (int column = 0; column < ColumnCount(s); ++column) texts.push_back(DisplayText(s, item, column));
  if (!IsItem(s, item) || static_cast<int>(texts.size()) != ColumnCount(s)) return;
  RECT bounds{};
  GetItemRect(s, item, LVIR_BOUNDS, &bounds);
  ItemCustomDraw custom = ItemCustomDraw::ForRow(paint, s, item, bounds, TextColor(s), TextBackgroundColor(s));
  if (!custom.Skips() && IsItem(s, item) && static_cast<int>(texts.size()) == ColumnCount(s))
    DrawRow(s, pc, custom, item, bounds, texts);
  custom.Finish();
}

void DrawBandText(HDC dc, const std::u16string& text, RECT r, COLORREF color, bool underline = false) {
  if (text.empty() || r.right <= r.left) return;
  SetTextColor(dc, color);
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r,
            DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS | DT_LEFT);
  if (underline) FillSolid(dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, color);
}

// A small chevron, nine pixels wide and two thick: pointing up while
// expanded, down while collapsed. Drawn column by column so that both arms
// are exact mirror images around the tip.
void DrawCollapseButton(HDC dc, const RECT& r, bool collapsed) {
  HBRUSH brush = CreateSolidBrush(RGB(0x60, 0x60, 0x60));
  int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
  int tipY = collapsed ? cy + 2 : cy - 2;
  for (int k = -4; k <= 4; ++k) {
    int y = tipY + (collapsed ? -1 : 1) * (k < 0 ? -k : k);
    RECT dot{cx + k, y, cx + k + 1, y + 2};
    FillRect(dc, &dot, brush);
  }
  DeleteObject(brush);
}

void DrawGroupHeader(ListViewState& s, PaintContext& pc, const DisplayLine& d, const Group& group,
                     const RECT& band, COLORREF headerText) {
  if (pc.explorer && s.hotGroupHeader == group.id) {
    // The Explorer look lights the header band under the mouse as a hot row.
    FillGradient(pc.dc, RECT{band.left + 1, band.top, band.right - 1, band.bottom}, kHot);
  }
  DrawBandText(pc.dc, group.header, BandPartRect(s, d, d.label), headerText);
  DrawBandText(pc.dc, group.subtitle, BandPartRect(s, d, d.subtitle), GetSysColor(COLOR_GRAYTEXT));
  DrawBandText(pc.dc, group.task, BandPartRect(s, d, d.task), GetSysColor(COLOR_HOTLIGHT),
               s.hotGroupTask == group.id);
  if (!IsRectEmpty(&d.rule)) FillSolid(pc.dc, BandPartRect(s, d, d.rule), kGroupLine);
  if (!IsRectEmpty(&d.collapse))
    DrawCollapseButton(pc.dc, BandPartRect(s, d, d.collapse), (group.state & LVGS_COLLAPSED) != 0);
  PaintGroupFocus(s, pc.dc, d);
}

void PaintGroupBand(ListViewState& s, PaintContext& pc, PaintCustomDraw& paint, const DisplayLine& d) {
  const Group* group = FindGroup(s, d.groupId);
  if (!group) return;
  if (d.kind == DisplayLine::Kind::GroupFooter) {
    DrawBandText(pc.dc, group->footer, BandPartRect(s, d, d.label), kGroupText);
    return;
  }
  const RECT band = LineRect(s, d);
  ItemCustomDraw custom =
      ItemCustomDraw::ForGroup(paint, s, *group, band, BandPartRect(s, d, d.label), kGroupText);
  if (!custom.Skips()) DrawGroupHeader(s, pc, d, *group, band, ResolvedTextColor(s, custom.TextColor()));
  custom.Finish();
}

// Grid lines for one band [top, bottom) of client rows: a line under the
// band and one at the right edge of every column.
void PaintGridBand(ListViewState& s, PaintContext& pc, int top, int bottom) {
  const Layout& l = s.layout;
  COLORREF color = GetSysColor(COLOR_3DFACE);
  for (int column : l.columnOrder) {
    int x = ContentToClientX(s, l.columnLeft[column] + s.columns[column].width) - 1;
    if (x >= pc.paint.left && x < pc.paint.right) FillSolid(pc.dc, RECT{x, top, x + 1, bottom}, color);
  }
  int right = std::max(ContentToClientX(s, l.contentWidth), static_cast<int>(l.client.right));
  FillSolid(pc.dc, RECT{l.client.left, bottom - 1, right, bottom}, color);
}

// Grid lines under the rows and, without group view, continued with the
// row pitch down to the bottom of the client area, as the platform draws
// them. Group bands get none.
void PaintGridLines(ListViewState& s, PaintContext& pc, int first, int last) {
  const Layout& l = s.layout;
  for (int i = first; i < last; ++i) {
    const DisplayLine& d = l.lines[i];
    if (d.kind != DisplayLine::Kind::Row) continue;
    int top = 0, bottom = 0;
    LineSpan(s, d, &top, &bottom);
    PaintGridBand(s, pc, top, bottom);
  }
  if (s.groupView || l.rowHeight <= 0) return;
  const long long end = ClientYOf(s, l.contentHeight);
  if (end >= l.client.bottom) return;
  int y = std::max(static_cast<int>(end), l.bodyTop);
  for (; y < pc.paint.bottom && y < l.client.bottom; y += l.rowHeight)
    if (y + l.rowHeight > pc.paint.top) PaintGridBand(s, pc, y, y + l.rowHeight);
}

// Draws the lines that meet `paint` (client coordinates) into `dc`, between
// the control-wide custom-draw stages. `backgroundReady`: WM_ERASEBKGND
// has already let the parent paint a transparent background there.
void PaintBody(ListViewState& s, HDC dc, const RECT& paint, bool backgroundReady) {
  PaintContext pc{dc, paint, rt::theme::HasExplorerTheme(s.hwnd),
                  s.focused || (GetWindowLongW(s.hwnd, GWL_STYLE) & LVS_SHOWSELALWAYS) != 0,
                  (s.exStyle & LVS_EX_FULLROWSELECT) != 0};
  if (!backgroundReady || !ParentPaintsBackground(s)) PaintBackground(s, dc, paint);
  controls::ScopedSaveDC saved(dc);
  controls::ScopedSelectObject font(dc, controls::ControlFontOrDefault(s.font));
  SetBkMode(dc, TRANSPARENT);
  PaintCustomDraw custom(s, dc, s.layout.client);
  if (!custom.SkipsItems()) {
    controls::ScopedSaveDC body(dc);
    IntersectClipRect(dc, s.layout.client.left, s.layout.bodyTop, s.layout.client.right, s.layout.client.bottom);
    int first = 0, last = 0;
    VisibleLines(s, std::max(static_cast<int>(paint.top), s.layout.bodyTop), paint.bottom, &first, &last);
    for (int i = first; i < last; ++i) {
      const DisplayLine& d = s.layout.lines[i];
      if (d.kind == DisplayLine::Kind::Row)
        PaintRow(s, pc, custom, d.item);
      else
        PaintGroupBand(s, pc, custom, d);
    }
    if (s.exStyle & LVS_EX_GRIDLINES) PaintGridLines(s, pc, first, last);
  }
  custom.Finish();
}

// LVS_EX_DOUBLEBUFFER: the update area is drawn off screen, then copied in
// one step, so it never shows half drawn.
void PaintBuffered(ListViewState& s, HDC dc, const RECT& paint) {
  int width = paint.right - paint.left, height = paint.bottom - paint.top;
  if (width <= 0 || height <= 0) return;
  controls::ScopedMemoryDC memory(dc);
  controls::ScopedGdiObject bitmap(memory.get() ? CreateCompatibleBitmap(dc, width, height) : nullptr);
  if (!bitmap.get()) {
    PaintBody(s, dc, paint, false);
    return;
  }
  controls::ScopedSelectObject selected(memory.get(), bitmap.get());
  SetViewportOrgEx(memory.get(), -paint.left, -paint.top, nullptr);
  PaintBody(s, memory.get(), paint, false);
  SetViewportOrgEx(memory.get(), 0, 0, nullptr);
  BitBlt(dc, paint.left, paint.top, width, height, memory.get(), 0, 0, SRCCOPY);
}

}  // namespace

LRESULT OnPaint(ListViewState& s, HDC given) {
  // While redraw is off nothing is drawn, so nothing is laid out either:
  // the update area is only validated.
  if (!s.redraw) {
    PAINTSTRUCT ps{};
    if (!given && BeginPaint(s.hwnd, &ps)) EndPaint(s.hwnd, &ps);
    return 0;
  }
  // Layout first: it may change the scroll bars and so the client area.
  EnsureLayout(s);
  if (!given) PaintHeaderInsidePaint(s);
  PAINTSTRUCT ps{};
  HDC dc = given ? given : BeginPaint(s.hwnd, &ps);
  if (!dc) return 0;
  if (given) GetClientRect(s.hwnd, &ps.rcPaint);
  if (s.exStyle & LVS_EX_DOUBLEBUFFER)
    PaintBuffered(s, dc, ps.rcPaint);
  else
    PaintBody(s, dc, ps.rcPaint, !given && !ps.fErase);
  if (!given) EndPaint(s.hwnd, &ps);
  return 0;
}

}  // namespace rt::listview
