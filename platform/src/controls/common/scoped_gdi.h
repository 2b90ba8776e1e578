// Scoped device contexts and selections for the controls' drawing and
// measuring code. Each helper gives back what it took when its scope ends,
// on every path out of it: a window's DC is released, a memory DC or a
// created object deleted, the previously selected object selected again and
// a saved DC state restored.
//
// Order matters where helpers are combined: declare an object's owner
// before the selection that uses it, so that it is deselected before it is
// deleted:
//   ScopedGdiObject pen(CreatePen(PS_SOLID, 1, color));
//   ScopedSelectObject selected(dc, pen.get());
#pragma once

#include <windows.h>

namespace rt::controls {

// GetDC / ReleaseDC: a DC on a window's client area outside WM_PAINT.
// get() is null when the window has none to give.
class ScopedWindowDC {
 public:
  explicit ScopedWindowDC(HWND hwnd) : hwnd_(hwnd), dc_(GetDC(hwnd)) {}
  ~ScopedWindowDC() {
    if (dc_) ReleaseDC(hwnd_, dc_);
  }
  ScopedWindowDC(const ScopedWindowDC&) = delete;
  ScopedWindowDC& operator=(const ScopedWindowDC&) = delete;

  HDC get() const { return dc_; }

 private:
  HWND hwnd_;
  HDC dc_;
};

// CreateCompatibleDC / DeleteDC: an off-screen DC like `like`. get() is
// null when it could not be made.
class ScopedMemoryDC {
 public:
  explicit ScopedMemoryDC(HDC like) : dc_(CreateCompatibleDC(like)) {}
  ~ScopedMemoryDC() {
    if (dc_) DeleteDC(dc_);
  }
  ScopedMemoryDC(const ScopedMemoryDC&) = delete;
  ScopedMemoryDC& operator=(const ScopedMemoryDC&) = delete;

  HDC get() const { return dc_; }

 private:
  HDC dc_;
};

// SelectObject for the length of a scope; the object it replaced is
// selected again at the end. Does nothing with a null DC or object.
class ScopedSelectObject {
 public:
  ScopedSelectObject(HDC dc, HGDIOBJ object)
      : dc_(dc), previous_(dc && object ? SelectObject(dc, object) : nullptr) {}
  ~ScopedSelectObject() {
    if (previous_) SelectObject(dc_, previous_);
  }
  ScopedSelectObject(const ScopedSelectObject&) = delete;
  ScopedSelectObject& operator=(const ScopedSelectObject&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

// A pen, brush or bitmap made for one drawing step, deleted at the end of
// the scope. get() is null when it could not be made.
class ScopedGdiObject {
 public:
  explicit ScopedGdiObject(HGDIOBJ object) : object_(object) {}
  ~ScopedGdiObject() {
    if (object_) DeleteObject(object_);
  }
  ScopedGdiObject(const ScopedGdiObject&) = delete;
  ScopedGdiObject& operator=(const ScopedGdiObject&) = delete;

  HGDIOBJ get() const { return object_; }

 private:
  HGDIOBJ object_;
};

// SaveDC / RestoreDC: clipping, colours, modes and selections changed in
// the scope are undone at its end.
class ScopedSaveDC {
 public:
  explicit ScopedSaveDC(HDC dc) : dc_(dc), saved_(SaveDC(dc)) {}
  ~ScopedSaveDC() {
    if (saved_) RestoreDC(dc_, saved_);
  }
  ScopedSaveDC(const ScopedSaveDC&) = delete;
  ScopedSaveDC& operator=(const ScopedSaveDC&) = delete;

 private:
  HDC dc_;
  int saved_;
};

}  // namespace rt::controls
