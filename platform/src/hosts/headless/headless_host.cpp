/*
 * Simulates a screen in memory. Window records live in a map and their stacking in a separate list
 * of ids, so creating and destroying a window must update both. Present copies pixels into a
 * record, and ComposeArea later draws those copies in stacking order. Window rectangles are
 * logical, while injected events and composed images use device pixels. Events wait unconverted in
 * pending_ until PollEvent takes them, so the window positions at that moment decide the logical
 * point.
 */
#include "headless/headless_host.h"

#include "host/device_mapping.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace rt::host {

HeadlessHost::HeadlessHost(int dpi) : scale_(system::PixelScale::ForDpi(dpi)) {}

SIZE HeadlessHost::DeviceScreenSize() const { return SIZE{scale_.Edge(kScreenWidth), scale_.Edge(kScreenHeight)}; }

bool HeadlessHost::SetDpi(int dpi) {
  if (!windows_.empty()) return false;
  scale_ = system::PixelScale::ForDpi(dpi);
  return true;
}

POINT HeadlessHost::ToLogical(POINT device) const {
  // Searches from the top down, the reverse of the drawing order, so the topmost window wins. The
  // at() call relies on zOrder_ holding only ids that are in windows_.
  for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it) {
    const HostWindow& w = windows_.at(*it);
    if (!w.visible || w.iconic) continue;
    RECT shown = DeviceRectOf(w.rect, scale_);
    if (device.x >= shown.left && device.x < shown.right && device.y >= shown.top && device.y < shown.bottom)
      return LogicalPointIn(w.rect, POINT{shown.left, shown.top}, device, scale_);
  }
  return scale_.PointOf(device);
}

HeadlessHost::HostWindow* HeadlessHost::Find(uint64_t window) {
  auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : &it->second;
}

uint64_t HeadlessHost::CreateHostWindow(const RECT& screenRect, bool popup, const std::u16string& title) {
  // Ids count up from 1 and are not reused, which leaves 0 free to mean no window in focused_ and
  // grabbed_.
  uint64_t id = nextId_++;
  HostWindow& w = windows_[id];
  w.rect = screenRect;
  w.popup = popup;
  w.title = title;
  zOrder_.push_back(id);
  return id;
}

void HeadlessHost::DestroyHostWindow(uint64_t window) {
  windows_.erase(window);
  zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), window), zOrder_.end());
  if (focused_ == window) focused_ = 0;
  if (grabbed_ == window) grabbed_ = 0;
}

void HeadlessHost::ShowHostWindow(uint64_t window, bool show) {
  if (HostWindow* w = Find(window)) {
    w->visible = show;
    // Showing also ends the iconic state; hiding leaves it as it is.
    if (show) w->iconic = false;
  }
}

void HeadlessHost::MoveHostWindow(uint64_t window, const RECT& screenRect) {
  if (HostWindow* w = Find(window)) w->rect = screenRect;
}

void HeadlessHost::RaiseHostWindow(uint64_t window) {
  auto it = std::find(zOrder_.begin(), zOrder_.end(), window);
  if (it == zOrder_.end()) return;
  zOrder_.erase(it);
  zOrder_.push_back(window);
}

void HeadlessHost::SetHostWindowTitle(uint64_t window, const std::u16string& title) {
  if (HostWindow* w = Find(window)) w->title = title;
}

void HeadlessHost::IconifyHostWindow(uint64_t window) {
  if (HostWindow* w = Find(window)) w->iconic = true;
}

void HeadlessHost::FocusHostWindow(uint64_t window) {
  if (Find(window)) focused_ = window;
}

void HeadlessHost::Present(uint64_t window, const uint32_t* pixels, int width, int height, int stride,
                           const RECT& dirty) {
  HostWindow* w = Find(window);
  if (!w || !pixels || width <= 0 || height <= 0) return;
  if (w->width != width || w->height != height) {
    // A new size: the whole buffer is taken, whatever `dirty` says.
    w->width = width;
    w->height = height;
    w->pixels.assign(static_cast<size_t>(width) * height, 0xFFFFFFFFu);
    for (int y = 0; y < height; ++y) {
      // The stride counts bytes, so the row address is computed on a byte pointer. The stored copy
      // is packed, with exactly width pixels per row.
      const auto* row = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(pixels) + y * stride);
      std::copy(row, row + width, &w->pixels[static_cast<size_t>(y) * width]);
    }
    return;
  }
  // The dirty area is clipped to the buffer: in a 40x30 buffer, columns -5 to 50 become 0 to 40.
  // An empty or fully outside area copies nothing.
  int left = std::max<int>(0, dirty.left), top = std::max<int>(0, dirty.top);
  int right = std::min<int>(width, dirty.right), bottom = std::min<int>(height, dirty.bottom);
  for (int y = top; y < bottom; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(pixels) + y * stride);
    if (right > left) std::copy(row + left, row + right, &w->pixels[static_cast<size_t>(y) * width + left]);
  }
}

RECT HeadlessHost::DeviceRectOnScreen(uint64_t window, const RECT& logical) const {
  auto it = windows_.find(window);
  if (it == windows_.end()) return scale_.Rect(logical);
  RECT shown = DeviceRectOf(it->second.rect, scale_);
  return DeviceRectIn(it->second.rect, POINT{shown.left, shown.top}, logical, scale_);
}

bool HeadlessHost::PollEvent(HostEvent* event) {
  if (pending_.empty()) return false;
  *event = pending_.front();
  pending_.pop_front();
  switch (event->kind) {
    case HostEvent::Kind::MouseMove:
    case HostEvent::Kind::ButtonDown:
    case HostEvent::Kind::ButtonUp:
    case HostEvent::Kind::Wheel:
      // The pointer is where the event being handled says it is.
      event->screenPoint = ToLogical(event->screenPoint);
      pointer_ = event->screenPoint;
      break;
    case HostEvent::Kind::KeyDown:
    case HostEvent::Kind::KeyUp:
      // Key events get a logical position too, but leave pointer_ unchanged.
      event->screenPoint = ToLogical(event->screenPoint);
      break;
    default:
      break;
  }
  return true;
}

void HeadlessHost::WaitForEvent(int timeoutMs, std::vector<pollfd>& extra) {
  // Nothing arrives from outside: only a timeout, or another event
  // source, can end the wait.
  bool ready = !pending_.empty() || timeoutMs <= 0;
  if (extra.empty()) {
    // One call sleeps 50 ms at most, so a timeout of 200 returns early and the caller has to call
    // again for the rest.
    if (!ready) std::this_thread::sleep_for(std::chrono::milliseconds(std::min(timeoutMs, 50)));
    return;
  }
  // With an event already pending the descriptors are still checked, with a timeout of 0.
  WaitForDescriptors(-1, ready ? 0 : std::min(timeoutMs, 50), extra);
}

ScreenImage HeadlessHost::ComposeScreen() const {
  SIZE device = DeviceScreenSize();
  return ComposeArea(RECT{0, 0, device.cx, device.cy});
}

ScreenImage HeadlessHost::ComposeArea(const RECT& area) const {
  ScreenImage image(area, kDesktopColor);
  for (uint64_t id : zOrder_) {
    const HostWindow& w = windows_.at(id);
    if (!w.visible || w.iconic || w.pixels.empty()) continue;
    // The window shows its rectangle; pixels beyond a stale buffer are left as they were.
    RECT shown = DeviceRectOf(w.rect, scale_);
    // Only the overlap of buffer and window is drawn: a buffer 100 wide in a window shown 150 wide
    // fills 100 columns. The stride passed to Blit stays that of the full buffer, 4 bytes per
    // pixel.
    int width = std::min<int>(w.width, shown.right - shown.left);
    int height = std::min<int>(w.height, shown.bottom - shown.top);
    image.Blit(POINT{shown.left, shown.top}, w.pixels.data(), width, height, w.width * 4);
  }
  return image;
}

bool HeadlessHost::WindowState(uint64_t window, RECT* rect, bool* visible) const {
  auto it = windows_.find(window);
  if (it == windows_.end()) return false;
  if (rect) *rect = it->second.rect;
  if (visible) *visible = it->second.visible && !it->second.iconic;
  return true;
}

// TOVRELL_DPI=N gives the headless screen N dots per inch, as Xft.dpi
// does for the X host.
std::unique_ptr<Host> MakeHeadlessHost() {
  const char* dpi = std::getenv("TOVRELL_DPI");
  // Text that is not a number becomes 0 here, fails the range test below and ends up as 96, as
  // does a value such as 1000.
  int value = dpi && *dpi ? std::atoi(dpi) : 96;
  return std::make_unique<HeadlessHost>(value >= 48 && value <= 480 ? value : 96);
}

HeadlessHost* HeadlessHostOrNull() {
  // The check has to come first, since static_cast does not verify the host's real type.
  return HostIsHeadless() ? static_cast<HeadlessHost*>(&CurrentHost()) : nullptr;
}

}  // namespace rt::host
