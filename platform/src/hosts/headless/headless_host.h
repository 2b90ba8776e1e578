// The headless host: an in-memory screen of 1280x1024 pixels at 96 DPI.
//
// Every host window keeps a copy of the pixels presented to it; the screen
// image is composed from those copies on demand, bottom of the z-order
// first, hidden windows skipped. Input comes only from injected events.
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

  const char* Name() const override { return "headless"; }
  SIZE ScreenSize() const override { return SIZE{kScreenWidth, kScreenHeight}; }
  int Dpi() const override { return 96; }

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
  // The whole screen, or only `area` of it (screen coordinates).
  ScreenImage ComposeScreen() const;
  ScreenImage ComposeArea(const RECT& area) const;
  // Screen rectangle and visibility of a host window; false if unknown.
  bool WindowState(uint64_t window, RECT* rect, bool* visible) const;

 private:
  struct HostWindow {
    RECT rect{};  // screen coordinates
    bool popup = false;
    bool visible = false;
    bool iconic = false;
    std::u16string title;
    int width = 0, height = 0;    // size of `pixels`
    std::vector<uint32_t> pixels;  // last presented content, width x height
  };
  HostWindow* Find(uint64_t window);

  std::map<uint64_t, HostWindow> windows_;
  std::vector<uint64_t> zOrder_;  // bottom first
  std::deque<HostEvent> pending_;
  uint64_t nextId_ = 1;
  uint64_t focused_ = 0;
  uint64_t grabbed_ = 0;
  CursorShape cursor_ = CursorShape::Arrow;
  POINT pointer_{kScreenWidth / 2, kScreenHeight / 2};
};

// The current host when it is the headless one (creating it if no host
// was made yet and the headless host is chosen), else null.
HeadlessHost* HeadlessHostOrNull();

}  // namespace rt::host
