// Filled and outlined shapes, lines, single pixels and gradients.
#include <algorithm>
#include <cmath>

#include "gdi/canvas.h"
#include "gdi/clip_rects.h"
#include "gdi/lines.h"
#include "gdi/surface_impl.h"

using namespace rt::gdi;

namespace {

// Null means that nothing is to be filled, so callers only test the pointer. A handle that finds
// no brush falls back to the white stock brush.
const BrushObject* ActiveBrush(DeviceContext* dc) {
  const BrushObject* brush = FindBrush(dc->state.brush);
  if (!brush) brush = FindBrush(GetStockObject(WHITE_BRUSH));
  return (brush && brush->brush.lbStyle == BS_NULL) ? nullptr : brush;
}

RECT Normalized(int l, int t, int r, int b) {
  return RECT{std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
}

// The frame lies wholly inside `r`. The sides run between the top and bottom bars, so no pixel is
// painted twice: for {0, 0, 10, 6} and thickness 2 the bars take rows 0-1 and 4-5, the sides rows
// 2-3.
void FrameWith(Canvas& canvas, const RECT& r, int thickness, COLORREF color) {
  // Opposite bars would meet or overlap here, so the frame is the whole rectangle.
  if (r.right - r.left <= 2 * thickness || r.bottom - r.top <= 2 * thickness) {
    canvas.FillRect(r, color);
    return;
  }
  canvas.FillRect(RECT{r.left, r.top, r.right, r.top + thickness}, color);
  canvas.FillRect(RECT{r.left, r.bottom - thickness, r.right, r.bottom}, color);
  canvas.FillRect(RECT{r.left, r.top + thickness, r.left + thickness, r.bottom - thickness}, color);
  canvas.FillRect(RECT{r.right - thickness, r.top + thickness, r.right, r.bottom - thickness}, color);
}

// Fills the current cairo path with the brush, then strokes it with the
// pen; curves are smoothed.
void FillAndStrokePath(Canvas& canvas, DeviceContext* dc) {
  cairo_t* cr = canvas.cr();
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
  if (const BrushObject* brush = ActiveBrush(dc)) {
    SetSourceColor(cr, BrushColor(dc, brush));
    // The path has to survive the fill, because the pen strokes the same one.
    cairo_fill_preserve(cr);
  }
  if (const PenObject* pen = ActivePen(dc)) {
    SetSourceColor(cr, PenColor(dc, pen));
    cairo_set_line_width(cr, std::max<int>(1, pen->pen.lopnWidth.x));
    cairo_stroke_preserve(cr);
  }
  // Both calls above preserve the path; without this it would become part of the next shape drawn
  // on this context.
  cairo_new_path(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
}

void RoundedPath(cairo_t* cr, double l, double t, double r, double b, double rx, double ry) {
  // A radius is at most half the side, so opposite corners cannot overlap: a radius of 8 in a box
  // 10 wide becomes 5.
  rx = std::min(rx, (r - l) / 2);
  ry = std::min(ry, (b - t) / 2);
  // Square corners need no arcs, and scaling by zero would put the cairo context into an error
  // state.
  if (rx <= 0 || ry <= 0) {
    cairo_rectangle(cr, l, t, r - l, b - t);
    return;
  }
  // Keeps cairo from drawing a line from an earlier current point to the first arc.
  cairo_new_sub_path(cr);
  // A quarter of the unit circle, stretched to the radii. The scale is undone before anything is
  // stroked, so it shapes the path but not the pen's width.
  auto corner = [&](double cx, double cy, double a0) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, a0, a0 + M_PI / 2);
    cairo_restore(cr);
  };
  // The corners go clockwise from the top right; cairo_arc adds the straight side from the end of
  // one arc to the start of the next.
  corner(r - rx, t + ry, -M_PI / 2);
  corner(r - rx, b - ry, 0);
  corner(l + rx, b - ry, M_PI / 2);
  corner(l + rx, t + ry, M_PI);
  cairo_close_path(cr);
}

// The target pixel of a logical point when it is inside the clip.
bool VisibleTargetPixel(DeviceContext* dc, int x, int y, POINT* target) {
  if (!TargetSurface(dc)) return false;
  // The clip is compared in target coordinates, so the point is converted first. `target` is
  // written only when the answer is true.
  POINT p = ToTarget(dc, x, y);
  for (const RECT& r : EffectiveClip(dc)) {
    if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom) {
      *target = p;
      return true;
    }
  }
  return false;
}

// Keeps the high byte of each 16-bit channel: 0x8000 becomes 0x80.
COLORREF Color16(const TRIVERTEX& v) { return RGB(v.Red >> 8, v.Green >> 8, v.Blue >> 8); }

}  // namespace

extern "C" {

int WINAPI FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
  DeviceContext* dc = FindDC(hdc);
  BrushObject* b = ResolveBrush(brush);
  if (!dc || !rect || !b) return 0;
  // A null brush counts as success with nothing drawn, unlike a handle that finds no brush, which
  // returns 0.
  if (b->brush.lbStyle == BS_NULL) return 1;
  Canvas canvas(dc);
  canvas.FillRect(*rect, BrushColor(dc, b));
  return 1;
}

int WINAPI FrameRect(HDC hdc, const RECT* rect, HBRUSH brush) {
  DeviceContext* dc = FindDC(hdc);
  BrushObject* b = ResolveBrush(brush);
  if (!dc || !rect || !b) return 0;
  // An empty rectangle has to stop here, as FrameWith would take it for one too small to frame and
  // pass it on to be filled.
  if (RectEmpty(*rect)) return 1;
  if (b->brush.lbStyle == BS_NULL) return 1;
  Canvas canvas(dc);
  FrameWith(canvas, *rect, 1, BrushColor(dc, b));
  return 1;
}

BOOL WINAPI Rectangle(HDC hdc, int left, int top, int right, int bottom) {
  DeviceContext* dc = FindDC(hdc);
  if (!dc) return FALSE;
  RECT r = Normalized(left, top, right, bottom);
  Canvas canvas(dc);
  const PenObject* pen = ActivePen(dc);
  const BrushObject* brush = ActiveBrush(dc);
  if (!pen) {
    // Without an outline the platform fills one pixel less on the right and bottom.
    if (brush) canvas.FillRect(RECT{r.left, r.top, r.right - 1, r.bottom - 1}, BrushColor(dc, brush));
    return TRUE;
  }
  int width = std::max<int>(1, pen->pen.lopnWidth.x);
  // The brush covers only the inside of the outline: with a one-pixel pen, {0, 0, 10, 10} is
  // filled from 1 up to and including 8.
  if (brush) canvas.FillRect(RECT{r.left + width, r.top + width, r.right - width, r.bottom - width}, BrushColor(dc, brush));
  if (width == 1 && pen->pen.lopnStyle != PS_SOLID && pen->pen.lopnStyle != PS_INSIDEFRAME) {
    // Right and bottom are exclusive, so the last pixels are at right - 1 and bottom - 1.
    // StrokeLine leaves out the end of each edge, which the next edge draws as its start.
    POINT corners[5] = {{r.left, r.top}, {r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1}, {r.left, r.top}};
    for (int i = 0; i < 4; ++i) StrokeLine(canvas, dc, pen, corners[i], corners[i + 1]);
  } else {
    FrameWith(canvas, r, width, PenColor(dc, pen));
  }
  return TRUE;
}

BOOL WINAPI RoundRect(HDC hdc, int left, int top, int right, int bottom, int width, int height) {
  DeviceContext* dc = FindDC(hdc);
  if (!dc) return FALSE;
  RECT r = Normalized(left, top, right, bottom);
  Canvas canvas(dc);
  if (!canvas.ok()) return TRUE;
  // `width` and `height` measure the whole corner ellipse, so the radii are their halves. The
  // half-pixel inset keeps a one-pixel outline inside the box: a side from 0 to 10 is stroked
  // along 0.5 and 9.5.
  RoundedPath(canvas.cr(), r.left + 0.5, r.top + 0.5, r.right - 0.5, r.bottom - 0.5, width / 2.0, height / 2.0);
  FillAndStrokePath(canvas, dc);
  return TRUE;
}

BOOL WINAPI Ellipse(HDC hdc, int left, int top, int right, int bottom) {
  DeviceContext* dc = FindDC(hdc);
  if (!dc) return FALSE;
  RECT r = Normalized(left, top, right, bottom);
  Canvas canvas(dc);
  if (!canvas.ok() || RectEmpty(r)) return TRUE;
  cairo_t* cr = canvas.cr();
  cairo_save(cr);
  cairo_translate(cr, (r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0);
  // The radius is half of the size less one, to leave room for the outline: from 0 to 10 the
  // centre is 5 and the radius 4.5, so the path runs from 0.5 to 9.5.
  cairo_scale(cr, (r.right - r.left - 1) / 2.0, (r.bottom - r.top - 1) / 2.0);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  // Ends the scaling before the stroke, which would otherwise stretch the pen along with the
  // circle.
  cairo_restore(cr);
  FillAndStrokePath(canvas, dc);
  return TRUE;
}

BOOL WINAPI Polygon(HDC hdc, const POINT* points, int count) {
  DeviceContext* dc = FindDC(hdc);
  if (!dc || !points || count < 2) return FALSE;
  Canvas canvas(dc);
  if (!canvas.ok()) return TRUE;
  cairo_t* cr = canvas.cr();
  // Fill the pixel centres inside the polygon (no smoothing: arrows and
  // glyphs stay crisp), then outline with the pen.
  if (const BrushObject* brush = ActiveBrush(dc)) {
    // Where the outline crosses itself, areas enclosed an even number of times stay unfilled.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_move_to(cr, points[0].x + 0.5, points[0].y + 0.5);
    for (int i = 1; i < count; ++i) cairo_line_to(cr, points[i].x + 0.5, points[i].y + 0.5);
    cairo_close_path(cr);
    SetSourceColor(cr, BrushColor(dc, brush));
    cairo_fill(cr);
  }
  if (const PenObject* pen = ActivePen(dc)) {
    // The remainder closes the shape: the last edge runs from point count - 1 back to point 0.
    for (int i = 0; i < count; ++i) StrokeLine(canvas, dc, pen, points[i], points[(i + 1) % count]);
    // The closing corners themselves.
    for (int i = 0; i < count; ++i) canvas.FillRect(RECT{points[i].x, points[i].y, points[i].x + 1, points[i].y + 1}, PenColor(dc, pen));
  }
  return TRUE;
}

BOOL WINAPI Polyline(HDC hdc, const POINT* points, int count) {
  DeviceContext* dc = FindDC(hdc);
  if (!dc || !points || count < 2) return FALSE;
  Canvas canvas(dc);
  const PenObject* pen = ActivePen(dc);
  // Each line leaves out its end point and the next one draws it as its start, so only the end of
  // the last line stays undrawn. The DC's current position is neither used nor moved.
  for (int i = 0; i + 1 < count; ++i) StrokeLine(canvas, dc, pen, points[i], points[i + 1]);
  return TRUE;
}

BOOL WINAPI MoveToEx(HDC hdc, int x, int y, LPPOINT old) {
  DeviceContext* dc = FindDC(hdc);
  if (!dc) return FALSE;
  // The old position is handed out before it is overwritten.
  if (old) *old = dc->state.position;
  dc->state.position = POINT{x, y};
  return TRUE;
}

BOOL WINAPI LineTo(HDC hdc, int x, int y) {
  DeviceContext* dc = FindDC(hdc);
  if (!dc) return FALSE;
  {
    Canvas canvas(dc);
    StrokeLine(canvas, dc, ActivePen(dc), dc->state.position, POINT{x, y});
  }
  // The position moves even when the pen draws nothing, and the next LineTo starts here, drawing
  // the pixel this one left out.
  dc->state.position = POINT{x, y};
  return TRUE;
}

// On a target held at a display's resolution a pixel is its whole device
// cell: SetPixel fills it, GetPixel reads the device pixel at its centre.
COLORREF WINAPI SetPixel(HDC hdc, int x, int y, COLORREF color) {
  DeviceContext* dc = FindDC(hdc);
  if (!dc) return CLR_INVALID;
  POINT p{};
  if (!VisibleTargetPixel(dc, x, y, &p)) return CLR_INVALID;
  cairo_surface_t* s = TargetSurface(dc);
  rt::system::PixelScale scale = TargetScale(dc);
  RECT cell = scale.Rect(RECT{p.x, p.y, p.x + 1, p.y + 1});
  // Cairo must finish pending drawing before the pixels are written directly, and be told
  // afterwards that they changed, or it may work from stale contents.
  cairo_surface_flush(s);
  for (int yy = cell.top; yy < cell.bottom; ++yy)
    for (int xx = cell.left; xx < cell.right; ++xx) PixelRow(s, yy)[xx] = PixelFromColor(color);
  cairo_surface_mark_dirty(s);
  TargetChanged(dc);
  // Returns the colour asked for without its top byte; it is not read back from the surface.
  return color & 0x00FFFFFF;
}

COLORREF WINAPI GetPixel(HDC hdc, int x, int y) {
  DeviceContext* dc = FindDC(hdc);
  if (!dc) return CLR_INVALID;
  POINT p{};
  if (!VisibleTargetPixel(dc, x, y, &p)) return CLR_INVALID;
  cairo_surface_t* s = TargetSurface(dc);
  rt::system::PixelScale scale = TargetScale(dc);
  // Brings pending drawing into the pixel memory before it is read.
  cairo_surface_flush(s);
  return ColorFromPixel(PixelRow(s, scale.CentreOf(p.y))[scale.CentreOf(p.x)]);
}

BOOL WINAPI GradientFill(HDC hdc, PTRIVERTEX vertices, ULONG vertexCount, PVOID mesh, ULONG meshCount, ULONG mode) {
  DeviceContext* dc = FindDC(hdc);
  if (!dc || !vertices || !mesh) return FALSE;
  // Only the two rectangle modes are drawn; triangle meshes are refused.
  if (mode != GRADIENT_FILL_RECT_H && mode != GRADIENT_FILL_RECT_V) return FALSE;
  const auto* rects = static_cast<const GRADIENT_RECT*>(mesh);
  Canvas canvas(dc);
  for (ULONG i = 0; i < meshCount; ++i) {
    // A bad index ends the call, but the rectangles before it have already been painted.
    if (rects[i].UpperLeft >= vertexCount || rects[i].LowerRight >= vertexCount) return FALSE;
    const TRIVERTEX& a = vertices[rects[i].UpperLeft];
    const TRIVERTEX& b = vertices[rects[i].LowerRight];
    RECT r = Normalized(a.x, a.y, b.x, b.y);
    // The colours belong to the vertices, whichever corner they are.
    bool horizontal = mode == GRADIENT_FILL_RECT_H;
    // `first` is the vertex at the left or top end. With a.x = 100 and b.x = 0 in horizontal mode
    // it is `b`, so the blend starts from b's colour.
    const TRIVERTEX& first = (horizontal ? a.x <= b.x : a.y <= b.y) ? a : b;
    const TRIVERTEX& last = (&first == &a) ? b : a;
    COLORREF c0 = Color16(first), c1 = Color16(last);
    // Goes on instead of returning, so the indexes of the remaining rectangles are still checked.
    if (!canvas.ok()) continue;
    // One line per pixel of the gradient's length, but only the lines that
    // can show are filled: a gradient as long as the int range costs what
    // the visible part costs. In 64 bits, as the length may pass INT_MAX.
    const long long steps = horizontal ? static_cast<long long>(r.right) - r.left : static_cast<long long>(r.bottom) - r.top;
    const RECT shown = canvas.Visible(r);
    // Lines are counted from the start of the full gradient, not of the visible part, so clipping
    // does not shift the colours.
    const long long from = horizontal ? static_cast<long long>(shown.left) - r.left : static_cast<long long>(shown.top) - r.top;
    const long long to = horizontal ? static_cast<long long>(shown.right) - r.left : static_cast<long long>(shown.bottom) - r.top;
    for (long long s = from; s < to; ++s) {
      // Dividing by steps - 1 lets the last line reach the end colour: over 5 lines t is 0, 0.25,
      // 0.5, 0.75 and 1, and a red going from 0 to 200 takes 0, 50, 100, 150 and 200. A single
      // line gets the first colour, which avoids dividing by zero.
      double t = steps > 1 ? double(s) / double(steps - 1) : 0.0;
      auto mix = [&](int u, int v) { return int(std::lround(u + (v - u) * t)); };
      COLORREF c = RGB(mix(GetRValue(c0), GetRValue(c1)), mix(GetGValue(c0), GetGValue(c1)), mix(GetBValue(c0), GetBValue(c1)));
      const LONG at = static_cast<LONG>((horizontal ? r.left : r.top) + s);  // inside `shown`
      RECT line = horizontal ? RECT{at, shown.top, at + 1, shown.bottom} : RECT{shown.left, at, shown.right, at + 1};
      canvas.FillRect(line, c);
    }
  }
  return TRUE;
}

}  // extern "C"
