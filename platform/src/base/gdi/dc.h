// Device contexts: where drawing goes and with which objects.
//
// A DC draws either on a window's Surface (CreateSurfaceDC) or on the
// bitmap selected into a memory DC. Coordinates: logical -> device by
// subtracting the window origin and adding the viewport origin; device ->
// target pixels by adding `surfaceOrigin` (non-zero only for window DCs).
// The clip is a list of rectangles in target pixels.
//
// Target pixels are the target's logical pixels. A target held at a
// display's resolution (TargetScale not 1) covers each of them with the
// device pixels its scale gives; only the code that touches pixels (the
// canvas, blits, single pixels, the focus frame) works in those.
#pragma once

#include <windows.h>

#include <optional>
#include <vector>

#include "gdi/objects.h"

namespace rt::gdi {

class Surface;

// The part of a DC that SaveDC/RestoreDC save and restore.
struct DcState {
  POINT viewportOrg{};
  POINT windowOrg{};
  std::optional<std::vector<RECT>> clip;  // target pixels; none = whole target (and base clip)
  HPEN pen = nullptr;
  HBRUSH brush = nullptr;
  HFONT font = nullptr;
  HBITMAP bitmap = nullptr;  // memory DCs only
  COLORREF textColor = RGB(0, 0, 0);
  COLORREF bkColor = RGB(255, 255, 255);
  int bkMode = OPAQUE;
  UINT textAlign = TA_LEFT | TA_TOP;
  POINT position{};
  COLORREF dcBrushColor = RGB(255, 255, 255);
  COLORREF dcPenColor = RGB(0, 0, 0);
};

struct DeviceContext : GdiObject {
  DeviceContext() : GdiObject(ObjectKind::DC) {}
  bool isMemory = false;
  Surface* surface = nullptr;   // window DCs
  POINT surfaceOrigin{};        // window DCs: where device (0,0) lands
  std::vector<RECT> baseClip;   // window DCs: the painting limits (target pixels)
  DcState state;
  std::vector<DcState> saved;
};

DeviceContext* FindDC(const void* hdc);

// The pixels a DC draws on (refreshed from DIB bits), or null when it has none.
cairo_surface_t* TargetSurface(DeviceContext* dc);
// Called after pixels of the target changed (writes DIB bits back).
void TargetChanged(DeviceContext* dc);
// Device pixels per target pixel (1 for all but display-resolution targets).
system::PixelScale TargetScale(DeviceContext* dc);
// The target's size in target pixels; empty when it has none.
RECT TargetBounds(DeviceContext* dc);

// Logical point -> target pixel.
POINT ToTarget(const DeviceContext* dc, int x, int y);
RECT ToTarget(const DeviceContext* dc, const RECT& logical);
// Offset from logical to target pixels.
POINT TargetOffset(const DeviceContext* dc);

// The rectangles drawing may touch, in target pixels, limited to the target.
std::vector<RECT> EffectiveClip(DeviceContext* dc);

// Colours of the objects selected into the DC.
COLORREF PenColor(const DeviceContext* dc, const PenObject* pen);
COLORREF BrushColor(const DeviceContext* dc, const BrushObject* brush);
FontObject* SelectedFont(DeviceContext* dc);

}  // namespace rt::gdi
