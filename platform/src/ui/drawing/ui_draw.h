// Small drawing helpers shared by the non-client painter and the menu
// painter: the user-interface fonts and scoped GDI objects.
//
// Fonts and brushes are made for one paint and deleted after it, so the
// runtime's own drawing never shows up in the application's object count.
#pragma once

#include <windows.h>

namespace rt::ui {

// The face of the menu and caption fonts; the drawing module maps the
// shell dialog name to the installed sans-serif face.
inline constexpr const char16_t* kUiFontFace = u"MS Shell Dlg 2";
inline constexpr int kUiFontHeight = -12;  // 9 pt at 96 DPI

inline HFONT CreateUiFont(int weight = FW_NORMAL) {
  return CreateFontW(kUiFontHeight, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, kUiFontFace);
}

// Owns a drawing object and deletes it at the end of the scope.
class ScopedObject {
 public:
  explicit ScopedObject(HGDIOBJ object) : object_(object) {}
  ~ScopedObject() {
    if (object_ != nullptr) DeleteObject(object_);
  }
  ScopedObject(const ScopedObject&) = delete;
  ScopedObject& operator=(const ScopedObject&) = delete;
  HGDIOBJ get() const { return object_; }

 private:
  HGDIOBJ object_;
};

// Selects an object into a DC and puts the previous one back.
class ScopedSelect {
 public:
  ScopedSelect(HDC hdc, HGDIOBJ object) : hdc_(hdc), previous_(object ? SelectObject(hdc, object) : nullptr) {}
  ~ScopedSelect() {
    if (previous_ != nullptr) SelectObject(hdc_, previous_);
  }
  ScopedSelect(const ScopedSelect&) = delete;
  ScopedSelect& operator=(const ScopedSelect&) = delete;

 private:
  HDC hdc_;
  HGDIOBJ previous_;
};

inline void FillColor(HDC hdc, const RECT& rect, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(hdc, &rect, brush);
  DeleteObject(brush);
}

inline void FrameColor(HDC hdc, const RECT& rect, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  FrameRect(hdc, &rect, brush);
  DeleteObject(brush);
}

// A rounded rectangle outline filled with `fill` (pass CLR_INVALID for an
// outline only).
inline void RoundBox(HDC hdc, const RECT& rect, COLORREF border, COLORREF fill, int radius) {
  HPEN pen = CreatePen(PS_SOLID, 1, border);
  HBRUSH brush = fill == CLR_INVALID ? static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)) : CreateSolidBrush(fill);
  {
    ScopedSelect selectPen(hdc, pen);
    ScopedSelect selectBrush(hdc, brush);
    RoundRect(hdc, rect.left, rect.top, rect.right, rect.bottom, radius, radius);
  }
  DeleteObject(pen);
  if (fill != CLR_INVALID) DeleteObject(brush);
}

// Vertical two-colour gradient.
inline void VerticalGradient(HDC hdc, const RECT& rect, COLORREF top, COLORREF bottom) {
  TRIVERTEX v[2] = {};
  v[0].x = rect.left;
  v[0].y = rect.top;
  v[0].Red = static_cast<COLOR16>(GetRValue(top) << 8);
  v[0].Green = static_cast<COLOR16>(GetGValue(top) << 8);
  v[0].Blue = static_cast<COLOR16>(GetBValue(top) << 8);
  v[1].x = rect.right;
  v[1].y = rect.bottom;
  v[1].Red = static_cast<COLOR16>(GetRValue(bottom) << 8);
  v[1].Green = static_cast<COLOR16>(GetGValue(bottom) << 8);
  v[1].Blue = static_cast<COLOR16>(GetBValue(bottom) << 8);
  GRADIENT_RECT mesh{0, 1};
  if (!GradientFill(hdc, v, 2, &mesh, 1, GRADIENT_FILL_RECT_V)) FillColor(hdc, rect, top);
}

}  // namespace rt::ui
