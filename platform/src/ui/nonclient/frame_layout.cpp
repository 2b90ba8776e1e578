// Non-client geometry from the styles and GetSystemMetrics.
#include "nonclient/frame_layout.h"

#include <algorithm>

#include "theme/theme.h"
#include "window/window.h"

namespace rt::nonclient {
namespace {

// Turns a window's styles and size into the rectangles of its non-client parts, and maps points
// back to those parts. FrameStyleOf reads the window record into a FrameStyle; ComputeFrameLayout
// then needs only that, the size and the system metrics. It shrinks one rectangle, `inside`, from
// the outside in: frame, caption, client edge, scroll bars, and what is left is the client area.
// Each step takes its space from what the step before left, so their order matters. LayoutOfWindow
// joins the two for a live window, and HitTestLayout reads the finished result.
bool IsDialogClass(const Window* w) {
  if (w->windowClass == nullptr) return false;
  const std::u16string& name = w->windowClass->name;
  // 0x8002 is 32770, the number in the class name, so the class is recognised by name or by atom.
  return name == u"#32770" || w->windowClass->atom == 0x8002;
}

RECT Empty() { return RECT{0, 0, 0, 0}; }

}  // namespace

FrameStyle FrameStyleOf(const Window* w) {
  FrameStyle fs;
  if (w == nullptr) return fs;
  fs.style = w->style;
  fs.exStyle = w->exStyle;
  // The low style bits mean different things in each window class, so DS_MODALFRAME counts only on
  // a dialog.
  fs.modalFrame = (w->exStyle & WS_EX_DLGMODALFRAME) || (IsDialogClass(w) && (w->style & DS_MODALFRAME));
  bool ownIcon = w->iconSmall != nullptr || w->iconBig != nullptr;
  bool classIcon = w->windowClass != nullptr && (w->windowClass->icon != nullptr || w->windowClass->iconSmall != nullptr);
  // Modal-frame windows show an icon only when one was set on the window.
  fs.hasIcon = (w->style & WS_SYSMENU) && (ownIcon || (!fs.modalFrame && classIcon));
  fs.themed = theme::VisualStylesActive();
  return fs;
}

FrameLayout ComputeFrameLayout(const FrameStyle& fs, int width, int height) {
  FrameLayout l;
  width = std::max(width, 0);
  height = std::max(height, 0);
  l.window = RECT{0, 0, width, height};
  DWORD style = fs.style;

  // Outer frame: sizing border, fixed dialog frame, or a thin border.
  if (style & WS_THICKFRAME) {
    l.frame = GetSystemMetrics(SM_CXFRAME);
    l.thickFrame = true;
  } else if ((style & WS_DLGFRAME) || fs.modalFrame) {
    l.frame = GetSystemMetrics(SM_CXFIXEDFRAME);
  } else if (style & WS_BORDER) {
    l.frame = GetSystemMetrics(SM_CXBORDER);
  }
  // May come out inverted in a tiny window: width 10 with a frame of 8 gives left 8 and right 2.
  // The clamp at the end then makes the client area empty.
  RECT inside{l.frame, l.frame, width - l.frame, height - l.frame};

  // WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so both bits must be set; one alone gives
  // only a border.
  if ((style & WS_CAPTION) == WS_CAPTION) {
    int captionHeight = GetSystemMetrics(SM_CYCAPTION);
    l.caption = RECT{inside.left, inside.top, inside.right, inside.top + captionHeight};
    inside.top = l.caption.bottom;
    // The band without its bottom line holds the icon, title and buttons.
    int band = captionHeight - 1;
    int right = l.caption.right - 2;
    if (style & WS_SYSMENU) {
      int buttonHeight = std::max(band - 4, 0);
      // With a caption height of 22 the band is 21 and the button 17 high, 2 pixels below the
      // caption's top. It is 37 wide when themed and 19 otherwise.
      int buttonWidth = fs.themed ? 2 * buttonHeight + 3 : buttonHeight + 2;
      int top = l.caption.top + (band - buttonHeight) / 2;
      l.closeButton = RECT{right - buttonWidth, top, right, top + buttonHeight};
      right = l.closeButton.left - 2;
    }
    int left = l.caption.left + 2;
    if (fs.hasIcon) {
      int icon = GetSystemMetrics(SM_CXSMICON);
      int top = l.caption.top + (band - icon) / 2;
      l.icon = RECT{left, top, left + icon, top + icon};
      left = l.icon.right + 3;
    } else {
      left += 2;
    }
    // In a narrow window `left` can pass `right`; the title then gets zero width instead of a
    // negative one.
    l.title = RECT{left, l.caption.top, std::max<LONG>(left, right), l.caption.top + band};
  }

  if (fs.exStyle & WS_EX_CLIENTEDGE) {
    l.edge = GetSystemMetrics(SM_CXEDGE);
  } else if (fs.exStyle & WS_EX_STATICEDGE) {
    l.edge = GetSystemMetrics(SM_CXBORDER);
  }
  if (l.edge > 0) {
    // Kept before the shrink, because painting draws the edge inward from its outer rectangle.
    l.edgeOuter = inside;
    InflateRect(&inside, -l.edge, -l.edge);
  }

  bool vertical = (style & WS_VSCROLL) != 0;
  bool horizontal = (style & WS_HSCROLL) != 0;
  int barWidth = GetSystemMetrics(SM_CXVSCROLL);
  int barHeight = GetSystemMetrics(SM_CYHSCROLL);
  // Bars only when there is room for them, as on the platform.
  if (vertical && inside.right - inside.left < barWidth) vertical = false;
  if (horizontal && inside.bottom - inside.top < barHeight) horizontal = false;
  if (vertical) {
    // With both bars the vertical one stops above the horizontal one, which in turn ends where the
    // vertical one starts. For an inside of 200 by 100 and bars of 17, the vertical bar spans y 0
    // to 83, the horizontal one x 0 to 183, and the 17 by 17 corner becomes the size box.
    l.vscroll = RECT{inside.right - barWidth, inside.top, inside.right, inside.bottom - (horizontal ? barHeight : 0)};
    inside.right -= barWidth;
  }
  if (horizontal) {
    l.hscroll = RECT{inside.left, inside.bottom - barHeight, inside.right, inside.bottom};
    inside.bottom -= barHeight;
  }
  if (vertical && horizontal) l.sizeBox = RECT{l.vscroll.left, l.hscroll.top, l.vscroll.right, l.hscroll.bottom};

  inside.right = std::max(inside.right, inside.left);
  inside.bottom = std::max(inside.bottom, inside.top);
  l.client = inside;
  if (IsRectEmpty(&l.caption)) l.caption = Empty();
  return l;
}

FrameLayout LayoutOfWindow(const Window* w) {
  // The default layout has an empty window rectangle, so HitTestLayout answers HTNOWHERE for it.
  if (w == nullptr) return FrameLayout{};
  return ComputeFrameLayout(FrameStyleOf(w), w->rect.right - w->rect.left, w->rect.bottom - w->rect.top);
}

LRESULT HitTestLayout(const FrameLayout& l, POINT pt) {
  if (!PtInRect(&l.window, pt)) return HTNOWHERE;
  if (PtInRect(&l.client, pt)) return HTCLIENT;
  if (PtInRect(&l.vscroll, pt)) return HTVSCROLL;
  if (PtInRect(&l.hscroll, pt)) return HTHSCROLL;
  if (PtInRect(&l.sizeBox, pt)) return l.thickFrame ? HTBOTTOMRIGHT : HTBORDER;
  if (PtInRect(&l.caption, pt)) {
    // The icon and close box lie inside the caption, so they are tested before HTCAPTION is
    // returned.
    if (PtInRect(&l.icon, pt)) return HTSYSMENU;
    if (PtInRect(&l.closeButton, pt)) return HTCLOSE;
    return HTCAPTION;
  }
  if (l.thickFrame) {
    // Corners reach a caption's height along each edge.
    int corner = GetSystemMetrics(SM_CYCAPTION) + l.frame;
    bool left = pt.x < l.frame, right = pt.x >= l.window.right - l.frame;
    bool top = pt.y < l.frame, bottom = pt.y >= l.window.bottom - l.frame;
    bool nearLeft = pt.x < corner, nearRight = pt.x >= l.window.right - corner;
    bool nearTop = pt.y < corner, nearBottom = pt.y >= l.window.bottom - corner;
    // Corners come before plain edges, since a corner point also lies on an edge. With a caption
    // of 22 and a frame of 8 the reach is 30: in a window 300 high, (5, 20) is HTTOPLEFT and (5,
    // 100) is HTLEFT.
    if ((top && nearLeft) || (left && nearTop)) return HTTOPLEFT;
    if ((top && nearRight) || (right && nearTop)) return HTTOPRIGHT;
    if ((bottom && nearLeft) || (left && nearBottom)) return HTBOTTOMLEFT;
    if ((bottom && nearRight) || (right && nearBottom)) return HTBOTTOMRIGHT;
    if (top) return HTTOP;
    if (bottom) return HTBOTTOM;
    if (left) return HTLEFT;
    if (right) return HTRIGHT;
  }
  // Reached for frames that cannot be sized and for points on the client edge, which has no code
  // of its own.
  return HTBORDER;
}

}  // namespace rt::nonclient
