// The headless host: an in-memory screen of 1280x1024 logical pixels, at
// 96 DPI unless told otherwise (TOVRELL_DPI, or SetDpi from the test
// support). At a higher resolution the screen has as many more device
// pixels (2560x2048 at 192 DPI) and windows are composed at their device
// rectangles (host/device_mapping.h), as the X host shows them.
//
// Every host window keeps a copy of the pixels presented to it; the screen
// image is composed from those copies on demand, bottom of the z-order
// first, hidden windows skipped. Input comes only from injected events,
// whose positions are device pixels of the screen, as the X server's are.
// Tests reach the extra state (cursor shape, grab, the composed screen)
// through HeadlessHostOrNull().
#pragma once

#include "host/host.h"
#include "host/screen_image.h"

#include <deque>
#include <map>
#include <vector>

namespace rt::host {

class HeadlessHost : public Host {
 public:
  static constexpr int kScreenWidth = 1280;
  static constexpr int kScreenHeight = 1024;

  explicit HeadlessHost(int dpi = 96);

  const char* Name() const override { return "headless"; }
  SIZE ScreenSize() const override { return SIZE{kScreenWidth, kScreenHeight}; }
  system::PixelScale Scale() const override { return scale_; }
  // The screen in device pixels.
  SIZE DeviceScreenSize() const;
  // Changes the resolution; only while no window exists (a window's pixels
  // are made at the resolution of its time). False otherwise.
  bool SetDpi(int dpi);

  uint64_t CreateHostWindow(const RECT& screenRect, bool popup, const std::u16string& title) override;
  void DestroyHostWindow(uint64_t window) override;
  void ShowHostWindow(uint64_t window, bool show) override;
  void MoveHostWindow(uint64_t window, const RECT& screenRect) override;
  void RaiseHostWindow(uint64_t window) override;
  void SetHostWindowTitle(uint64_t window, const std::u16string& title) override;
  void IconifyHostWindow(uint64_t window) override;
  void FocusHostWindow(uint64_t window) override;

  void Present(uint64_t window, const uint32_t* pixels, int width, int height, int stride,
               const RECT& dirty) override;

  RECT DeviceRectOnScreen(uint64_t window, const RECT& logical) const override;

  void SetCursorShape(CursorShape shape) override { cursor_ = shape; }
  void GrabPointer(uint64_t window) override { grabbed_ = window; }
  void UngrabPointer() override { grabbed_ = 0; }
  POINT PointerPosition() const override { return pointer_; }

  bool PollEvent(HostEvent* event) override;
  void WaitForEvent(int timeoutMs, std::vector<pollfd>& extra) override;
  void InjectEvent(const HostEvent& event) override { pending_.push_back(event); }
  void Sync() override {}

  // Inspection for tests.
  CursorShape Cursor() const { return cursor_; }
  uint64_t GrabbedWindow() const { return grabbed_; }  // 0 = no grab
  uint64_t FocusedWindow() const { return focused_; }
  size_t PendingEventCount() const { return pending_.size(); }
  // The whole screen, or only `area` of it (device pixels).
  ScreenImage ComposeScreen() const;
  ScreenImage ComposeArea(const RECT& area) const;
  // Screen rectangle (logical) and visibility of a host window; false if unknown.
  bool WindowState(uint64_t window, RECT* rect, bool* visible) const;

 private:
  struct HostWindow {
    RECT rect{};  // screen coordinates, logical
    bool popup = false;
    bool visible = false;
    bool iconic = false;
    std::u16string title;
    int width = 0, height = 0;    // size of `pixels`
    std::vector<uint32_t> pixels;  // last presented content, width x height
  };
  HostWindow* Find(uint64_t window);
  // A device position of the screen as a logical one, through the topmost
  // shown window under it.
  POINT ToLogical(POINT device) const;

  std::map<uint64_t, HostWindow> windows_;
  std::vector<uint64_t> zOrder_;  // bottom first
  std::deque<HostEvent> pending_;
  uint64_t nextId_ = 1;
  uint64_t focused_ = 0;
  uint64_t grabbed_ = 0;
  system::PixelScale scale_;
  CursorShape cursor_ = CursorShape::Arrow;
  POINT pointer_{kScreenWidth / 2, kScreenHeight / 2};
};

// The current host when it is the headless one (creating it if no host
// was made yet and the headless host is chosen), else null.
HeadlessHost* HeadlessHostOrNull();

}  // namespace rt::host
