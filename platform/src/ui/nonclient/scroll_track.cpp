// Mouse handling of window scroll bars: arrows and page areas send one
// line or page step at the press, the thumb sends SB_THUMBTRACK while it
// is dragged and SB_THUMBPOSITION at the release; every press ends with
// SB_ENDSCROLL. Steps do not repeat while the button is held.
#include "nonclient/capture_loop.h"
#include "nonclient/nonclient_internal.h"
#include "window/window.h"

namespace rt::nonclient {
namespace {

// Runs a scroll bar press from button down to release inside one call of TrackScrollBar. The press
// is kept in g_press, which the painters read through CurrentScrollPress, so changes to it are
// followed by RepaintFrame. The scroll messages run the window's own procedure, which may destroy
// the window or change its range; the record is therefore looked up again by handle afterwards.
ScrollPress g_press;  // the one scroll bar press in progress

POINT ToWindow(const Window* w, POINT screen) {
  POINT origin = WindowOriginOnScreen(const_cast<Window*>(w));
  return POINT{screen.x - origin.x, screen.y - origin.y};
}

// The SB_LINE and SB_PAGE codes have the same values for up and left and for down and right, so
// one table serves both bars. The thumb has no step and gives -1.
int StepFor(ScrollPart part) {
  switch (part) {
    case ScrollPart::ArrowBefore:
      return SB_LINEUP;
    case ScrollPart::ArrowAfter:
      return SB_LINEDOWN;
    case ScrollPart::PageBefore:
      return SB_PAGEUP;
    case ScrollPart::PageAfter:
      return SB_PAGEDOWN;
    default:
      return -1;
  }
}

}  // namespace

const ScrollPress& CurrentScrollPress() { return g_press; }

void TrackScrollBar(HWND hwnd, int bar, POINT screen) {
  Window* w = FindWindowRecord(hwnd);
  // Messages sent during a press can lead back here; a second press is refused until the first has
  // cleared g_press.
  if (w == nullptr || g_press.hwnd != nullptr) return;
  FrameLayout frame = LayoutOfWindow(w);
  ScrollBarLayout layout = LayoutWindowScrollBar(w, frame, bar);
  if (!layout.enabled) return;
  POINT start = ToWindow(w, screen);
  ScrollPart part = ScrollPartAt(layout, start);
  if (part == ScrollPart::None) return;

  UINT message = bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL;
  auto send = [&](int code, int pos) {
    // Only the low 16 bits of the position fit: 70000 arrives as 4464. The full value of a drag is
    // in trackPos.
    SendMessageW(hwnd, message, MAKEWPARAM(code, pos), 0);
  };
  g_press = ScrollPress{hwnd, bar, part, true};
  RepaintFrame(hwnd);

  // Keeps the grabbed point of the thumb under the pointer. With the thumb's top at 40 and a press
  // at 46 the offset is 6, so a pointer at 60 asks for a thumb starting at 54.
  int grabOffset = layout.vertical ? start.y - layout.thumb.top : start.x - layout.thumb.left;
  int lastTrack = w->scroll[bar].pos;
  if (part == ScrollPart::Thumb) {
    // Set before tracking is switched on, as the layout then follows trackPos and would show a
    // stale value.
    w->scroll[bar].trackPos = lastTrack;
    w->scroll[bar].tracking = true;
  } else {
    send(StepFor(part), 0);
  }

  RunCaptureLoop(
      hwnd,
      [&](const MSG& msg, POINT pointer) {
        Window* record = FindWindowRecord(hwnd);
        if (record == nullptr) return false;
        bool release = msg.message == WM_LBUTTONUP || msg.message == WM_NCLBUTTONUP;
        bool move = msg.message == WM_MOUSEMOVE || msg.message == WM_NCMOUSEMOVE;
        if (!release && !move) return true;
        POINT pt = ToWindow(record, pointer);
        if (part == ScrollPart::Thumb) {
          // Laid out anew at each move, since the handler of the previous message may have changed
          // the range or the window's size. The release passes through here too, so its point
          // counts in the final position.
          FrameLayout f = LayoutOfWindow(record);
          ScrollBarLayout current = LayoutWindowScrollBar(record, f, bar);
          int along = current.vertical ? pt.y : pt.x;
          int pos = PositionForThumb(current, record->scroll[bar], along - grabOffset);
          if (pos != lastTrack) {
            lastTrack = pos;
            record->scroll[bar].trackPos = pos;
            send(SB_THUMBTRACK, pos);
            RepaintFrame(hwnd);
          }
        } else {
          FrameLayout f = LayoutOfWindow(record);
          // Leaving the pressed part only changes its look. After a page step the thumb may have
          // moved under the pointer, which then counts as outside.
          bool inside = ScrollPartAt(LayoutWindowScrollBar(record, f, bar), pt) == part;
          if (inside != g_press.inside) {
            g_press.inside = inside;
            RepaintFrame(hwnd);
          }
        }
        return !release;
      },
      [&](const MSG&) { return true; });

  if (Window* record = FindWindowRecord(hwnd)) {
    if (part == ScrollPart::Thumb) {
      send(SB_THUMBPOSITION, lastTrack);
      // Tracking ends only after the handler has had SB_THUMBPOSITION. From then on the thumb
      // follows the scroll position, whether or not the handler changed it.
      if ((record = FindWindowRecord(hwnd)) != nullptr) record->scroll[bar].tracking = false;
    }
    if (IsWindow(hwnd)) send(SB_ENDSCROLL, 0);
  }
  g_press = ScrollPress{};
  RepaintFrame(hwnd);
}

}  // namespace rt::nonclient
