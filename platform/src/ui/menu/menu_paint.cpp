// Painting of an open popup menu, in the visual-styles look (light
// background, check-mark gutter, light-blue rounded highlight, as on
// Windows 7) or the classic look (raised edge, solid highlight bar).
#include <algorithm>

#include "drawing/ui_draw.h"
#include "menu/menu_session.h"

namespace rt::menu {
namespace {

// Colours of the visual-styles look; system colours where the platform
// uses them.
constexpr COLORREF kThemedBorder = RGB(151, 151, 151);
constexpr COLORREF kGutterShade = RGB(226, 227, 227);
constexpr COLORREF kSeparatorDark = RGB(226, 227, 227);
constexpr COLORREF kSeparatorLight = RGB(255, 255, 255);
constexpr COLORREF kHotBorder = RGB(174, 207, 247);
constexpr COLORREF kHotTop = RGB(242, 248, 255);
constexpr COLORREF kHotBottom = RGB(221, 236, 253);

void DrawCheckMark(HDC hdc, const RECT& box, COLORREF color) {
  int cx = (box.left + box.right) / 2;
  int cy = (box.top + box.bottom) / 2;
  HPEN pen = CreatePen(PS_SOLID, 1, color);
  {
    ui::ScopedSelect select(hdc, pen);
    for (int dy = 0; dy < 2; ++dy) {
      MoveToEx(hdc, cx - 4, cy - 1 + dy, nullptr);
      LineTo(hdc, cx - 1, cy + 2 + dy);
      LineTo(hdc, cx + 4, cy - 3 + dy);
    }
  }
  DeleteObject(pen);
}

void DrawSubMenuArrow(HDC hdc, const RECT& item, COLORREF color) {
  int x = item.right - 10;
  int cy = (item.top + item.bottom) / 2;
  POINT points[3] = {{x, cy - 4}, {x + 4, cy}, {x, cy + 4}};
  HPEN pen = CreatePen(PS_SOLID, 1, color);
  HBRUSH brush = CreateSolidBrush(color);
  {
    ui::ScopedSelect selectPen(hdc, pen);
    ui::ScopedSelect selectBrush(hdc, brush);
    Polygon(hdc, points, 3);
  }
  DeleteObject(pen);
  DeleteObject(brush);
}

void DrawItemText(HDC hdc, const TrackSession& s, const MenuItem& item, const RECT& rect, COLORREF color) {
  PopupMetrics m = MetricsFor(s.themed);
  SetTextColor(hdc, color);
  std::u16string label = LabelOf(item.text);
  std::u16string accelerator = AcceleratorOf(item.text);
  RECT labelRect{rect.left + m.textLeft, rect.top, rect.right, rect.bottom};
  DrawTextW(hdc, label.c_str(), static_cast<int>(label.size()), &labelRect, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
  if (!accelerator.empty()) {
    RECT accelRect{s.layout.acceleratorLeft, rect.top, rect.right, rect.bottom};
    DrawTextW(hdc, accelerator.c_str(), static_cast<int>(accelerator.size()), &accelRect,
              DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
  }
}

void PaintThemedItem(HDC hdc, const TrackSession& s, const MenuItem& item, const RECT& rect, bool hot) {
  PopupMetrics m = MetricsFor(true);
  if (item.type & MF_SEPARATOR) {
    int y = (rect.top + rect.bottom) / 2 - 1;
    ui::FillColor(hdc, RECT{rect.left + m.gutter + 2, y, rect.right, y + 1}, kSeparatorDark);
    ui::FillColor(hdc, RECT{rect.left + m.gutter + 2, y + 1, rect.right, y + 2}, kSeparatorLight);
    return;
  }
  bool greyed = (item.state & (MF_GRAYED | MF_DISABLED)) != 0;
  if (hot) {
    RECT box = rect;
    ui::VerticalGradient(hdc, RECT{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1}, kHotTop, kHotBottom);
    ui::RoundBox(hdc, box, kHotBorder, CLR_INVALID, 3);
  }
  if (item.state & MF_CHECKED) {
    DrawCheckMark(hdc, RECT{rect.left, rect.top, rect.left + m.gutter - 4, rect.bottom},
                  greyed ? GetSysColor(COLOR_GRAYTEXT) : GetSysColor(COLOR_MENUTEXT));
  }
  COLORREF text = greyed ? GetSysColor(COLOR_GRAYTEXT) : GetSysColor(COLOR_MENUTEXT);
  DrawItemText(hdc, s, item, rect, text);
  if (item.subMenu != nullptr) DrawSubMenuArrow(hdc, rect, text);
}

void PaintClassicItem(HDC hdc, const TrackSession& s, const MenuItem& item, const RECT& rect, bool hot) {
  if (item.type & MF_SEPARATOR) {
    RECT line{rect.left, (rect.top + rect.bottom) / 2 - 1, rect.right, (rect.top + rect.bottom) / 2 + 1};
    DrawEdge(hdc, &line, EDGE_ETCHED, BF_TOP);
    return;
  }
  bool greyed = (item.state & (MF_GRAYED | MF_DISABLED)) != 0;
  if (hot) ui::FillColor(hdc, rect, GetSysColor(COLOR_HIGHLIGHT));
  COLORREF text = hot ? GetSysColor(COLOR_HIGHLIGHTTEXT) : GetSysColor(COLOR_MENUTEXT);
  if (greyed) {
    if (!hot) {
      // Embossed grey text: a white copy one pixel down and right.
      RECT shadow = rect;
      OffsetRect(&shadow, 1, 1);
      DrawItemText(hdc, s, item, shadow, GetSysColor(COLOR_3DHILIGHT));
    }
    text = GetSysColor(COLOR_GRAYTEXT);
  }
  if (item.state & MF_CHECKED) DrawCheckMark(hdc, RECT{rect.left, rect.top, rect.left + 18, rect.bottom}, text);
  DrawItemText(hdc, s, item, rect, text);
  if (item.subMenu != nullptr) DrawSubMenuArrow(hdc, rect, text);
}

}  // namespace

void PaintPopup(HDC hdc, const TrackSession& s) {
  Menu* menu = FindMenu(s.menu);
  RECT all{0, 0, s.layout.size.cx, s.layout.size.cy};
  ui::FillColor(hdc, all, GetSysColor(COLOR_MENU));
  if (s.themed) {
    PopupMetrics m = MetricsFor(true);
    ui::FrameColor(hdc, all, kThemedBorder);
    int gx = m.border + m.gutter;
    ui::FillColor(hdc, RECT{gx, m.border, gx + 1, all.bottom - m.border}, kGutterShade);
    ui::FillColor(hdc, RECT{gx + 1, m.border, gx + 2, all.bottom - m.border}, kSeparatorLight);
  } else {
    RECT edge = all;
    DrawEdge(hdc, &edge, EDGE_RAISED, BF_RECT);
  }
  if (menu == nullptr) return;

  ui::ScopedObject normalFont(ui::CreateUiFont(FW_NORMAL));
  ui::ScopedObject boldFont(ui::CreateUiFont(FW_BOLD));
  SetBkMode(hdc, TRANSPARENT);
  size_t count = std::min(menu->items.size(), s.layout.items.size());
  for (size_t i = 0; i < count; ++i) {
    const MenuItem& item = menu->items[i];
    ui::ScopedSelect select(hdc, (item.state & MF_DEFAULT) ? boldFont.get() : normalFont.get());
    bool hot = static_cast<int>(i) == s.highlighted;
    if (s.themed) {
      PaintThemedItem(hdc, s, item, s.layout.items[i], hot);
    } else {
      PaintClassicItem(hdc, s, item, s.layout.items[i], hot);
    }
  }
}

}  // namespace rt::menu
