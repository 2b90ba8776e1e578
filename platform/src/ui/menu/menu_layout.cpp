// Popup menu geometry.
#include "menu/menu_layout.h"

#include <algorithm>

#include "drawing/ui_draw.h"

namespace rt::menu {

// Computes where each item of a popup sits, from the item texts, the fonts and the fixed spacing
// chosen here for the themed or classic look. LayoutPopup first finds the widest label and
// accelerator, then stacks one rectangle per item, separators included, so rectangle and item
// indexes match. ItemAtPoint reads those rectangles back to find the item under a point.
PopupMetrics MetricsFor(bool themed) {
  if (themed) return PopupMetrics{3, 22, 8, 7, 28, 33, 24, 24};
  return PopupMetrics{3, 17, 4, 9, 0, 18, 18, 20};
}

std::u16string LabelOf(const std::u16string& text) {
  size_t tab = text.find(u'\t');
  return tab == std::u16string::npos ? text : text.substr(0, tab);
}

std::u16string AcceleratorOf(const std::u16string& text) {
  size_t tab = text.find(u'\t');
  return tab == std::u16string::npos ? std::u16string() : text.substr(tab + 1);
}

namespace {

SIZE MeasureText(HDC hdc, const std::u16string& text, UINT format) {
  RECT r{0, 0, 0, 0};
  // DT_CALCRECT only sizes the rectangle and draws nothing; empty text leaves it at zero.
  if (!text.empty()) DrawTextW(hdc, text.c_str(), static_cast<int>(text.size()), &r, format | DT_CALCRECT | DT_SINGLELINE);
  return SIZE{r.right - r.left, r.bottom - r.top};
}

}  // namespace

PopupLayout LayoutPopup(const Menu& menu, HDC measure, bool themed) {
  PopupMetrics m = MetricsFor(themed);
  // Both fonts outlive the ScopedSelect objects below, so each is out of the DC again before it is
  // deleted.
  ui::ScopedObject normalFont(ui::CreateUiFont(FW_NORMAL));
  ui::ScopedObject boldFont(ui::CreateUiFont(FW_BOLD));

  TEXTMETRICW tm{};
  {
    ui::ScopedSelect select(measure, normalFont.get());
    if (!GetTextMetricsW(measure, &tm)) tm.tmHeight = 15;
  }
  int textItemHeight = std::max<int>(m.minItemHeight, tm.tmHeight + m.textPadding);

  int labelWidth = 0;
  int acceleratorWidth = 0;
  for (const MenuItem& item : menu.items) {
    if (item.type & MF_SEPARATOR) continue;
    ui::ScopedSelect select(measure, (item.state & MF_DEFAULT) ? boldFont.get() : normalFont.get());
    labelWidth = std::max<int>(labelWidth, MeasureText(measure, LabelOf(item.text), 0).cx);
    // Accelerator text is measured with DT_NOPREFIX, so an ampersand in it counts as a character.
    acceleratorWidth = std::max<int>(acceleratorWidth, MeasureText(measure, AcceleratorOf(item.text), DT_NOPREFIX).cx);
  }

  // Themed, a label of 60 and an accelerator of 40 give 33 + 60 + 24 = 117, then 117 + 24 + 40 =
  // 181.
  int innerWidth = m.textLeft + labelWidth + m.rightPad;
  if (acceleratorWidth > 0) innerWidth += m.acceleratorGap + acceleratorWidth;

  PopupLayout layout;
  int y = m.border;
  for (const MenuItem& item : menu.items) {
    int height = (item.type & MF_SEPARATOR) ? m.separatorHeight : textItemHeight;
    layout.items.push_back(RECT{m.border, y, m.border + innerWidth, y + height});
    y += height;
  }
  layout.acceleratorLeft = m.border + m.textLeft + labelWidth + m.acceleratorGap;
  layout.size = SIZE{innerWidth + 2 * m.border, y + m.border};
  return layout;
}

int ItemAtPoint(const PopupLayout& layout, POINT client) {
  for (size_t i = 0; i < layout.items.size(); ++i) {
    // PtInRect leaves out the right and bottom edges, so stacked items never share a point.
    // Separators are returned too, and callers must test for them.
    if (PtInRect(&layout.items[i], client)) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace rt::menu
