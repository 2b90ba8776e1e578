// Geometry of a window's non-client area: frame, caption (icon, title,
// close box), client edge and window scroll bars. Pure: styles and size
// in, rectangles out; painting and hit-testing read the same results.
//
// All rectangles are in window coordinates (origin = top-left corner of
// the window rect). Absent parts have empty rectangles.
#pragma once

#include <windows.h>

namespace rt {
struct Window;
}

namespace rt::nonclient {

// What the layout depends on besides the size.
struct FrameStyle {
  DWORD style = 0;
  DWORD exStyle = 0;
  bool modalFrame = false;  // WS_EX_DLGMODALFRAME, or DS_MODALFRAME on a dialog
  bool hasIcon = false;     // an icon to show in the caption
  bool themed = false;      // visual styles: the wider close box
};
FrameStyle FrameStyleOf(const Window* w);

struct FrameLayout {
  RECT window{};       // {0, 0, width, height}
  int frame = 0;       // thickness of the outer frame or border
  bool thickFrame = false;
  RECT caption{};      // the caption band inside the frame
  RECT icon{};         // window-menu icon (HTSYSMENU)
  RECT closeButton{};  // HTCLOSE
  RECT title{};        // room for the title text
  int edge = 0;        // client edge thickness (WS_EX_CLIENTEDGE / STATICEDGE)
  RECT edgeOuter{};    // outer rect of the client edge
  RECT vscroll{};
  RECT hscroll{};
  RECT sizeBox{};      // corner between the two scroll bars
  RECT client{};
};

FrameLayout ComputeFrameLayout(const FrameStyle& fs, int width, int height);
// Layout of a live window at its current size.
FrameLayout LayoutOfWindow(const Window* w);

// Hit-test code of a point in window coordinates.
LRESULT HitTestLayout(const FrameLayout& layout, POINT windowPoint);

}  // namespace rt::nonclient
