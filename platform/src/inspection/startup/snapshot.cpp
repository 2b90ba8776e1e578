// TOVRELL_SNAPSHOT: the picture of the visible windows at the first idle
// moment that has one, then Escape to close the dialog.
#include "startup/startup_aids.h"

#include "gdi/surface.h"
#include "host/host.h"
#include "host/screen_image.h"
#include "system/display.h"
#include "window/window.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace rt::startup {
namespace {

using host::CurrentHost;
using host::HostEvent;
using host::ScreenImage;
using host::kDesktopColor;

// Margin of desktop around the windows in a snapshot picture.
constexpr int kSnapshotMargin = 8;

std::string AbsolutePath(const char* path) {
  if (path[0] == '/') return path;
  char cwd[PATH_MAX];
  if (!getcwd(cwd, sizeof cwd)) return path;
  return std::string(cwd) + "/" + path;
}

// The picture: the union of the visible top-level windows plus a margin,
// clipped to the screen, windows composed bottom first, in device pixels
// (at 192 dpi the picture is twice the logical size).
bool WriteSnapshot(const std::vector<Window*>& windows, const char* path) {
  const system::PixelScale scale = system::CurrentDisplay().scale;
  std::vector<RECT> shown;
  for (Window* w : windows) shown.push_back(DeviceScreenRect(w, w->rect));
  RECT area = shown.front();
  for (const RECT& r : shown) {
    area.left = std::min(area.left, r.left);
    area.top = std::min(area.top, r.top);
    area.right = std::max(area.right, r.right);
    area.bottom = std::max(area.bottom, r.bottom);
  }
  SIZE screen = CurrentHost().ScreenSize();
  const int margin = scale.Edge(kSnapshotMargin);
  area.left = std::max<LONG>(0, area.left - margin);
  area.top = std::max<LONG>(0, area.top - margin);
  area.right = std::min<LONG>(scale.Edge(screen.cx), area.right + margin);
  area.bottom = std::min<LONG>(scale.Edge(screen.cy), area.bottom + margin);
  if (area.right <= area.left || area.bottom <= area.top) return false;

  ScreenImage image(area, kDesktopColor);
  for (size_t i = 0; i < windows.size(); ++i) {
    Window* w = windows[i];
    int stride = 0;
    const uint32_t* pixels = w->surface->Pixels(&stride);
    int width = std::min<int>(w->surface->DeviceWidth(), shown[i].right - shown[i].left);
    int height = std::min<int>(w->surface->DeviceHeight(), shown[i].bottom - shown[i].top);
    image.Blit(POINT{shown[i].left, shown[i].top}, pixels, width, height, stride);
  }
  return gdi::WritePixelsPng(image.pixels.data(), image.Width(), image.Height(), image.Stride(), path);
}

// Ends the run the way a user pressing Escape would, so the dialog closes
// through its own path (and the process exits normally afterwards).
void QueueEscape(const std::vector<Window*>& windows) {
  HWND target = GetActiveWindow();
  Window* top = target ? TopLevelOf(FindWindowRecord(target)) : nullptr;
  if (!top) top = windows.back();
  HostEvent down;
  down.kind = HostEvent::Kind::KeyDown;
  down.window = top ? top->hostWindow : 0;
  down.vk = VK_ESCAPE;
  down.text = u"\x1b";
  HostEvent up = down;
  up.kind = HostEvent::Kind::KeyUp;
  up.text.clear();
  CurrentHost().InjectEvent(down);
  CurrentHost().InjectEvent(up);
}

// A dialog that ignores Escape would keep a snapshot run alive forever;
// the picture is written, so after this long the process just ends.
constexpr DWORD kSnapshotGraceMs = 5000;
DWORD g_snapshotTime = 0;  // GetTickCount when the snapshot was taken, 0 = not yet

}  // namespace

void TakeSnapshotOnce() {
  static bool done = false;
  const char* path = std::getenv("TOVRELL_SNAPSHOT");
  if (!path || !*path) return;
  if (done) {
    if (g_snapshotTime && GetTickCount() - g_snapshotTime > kSnapshotGraceMs && !VisibleTopLevels().empty()) {
      std::fprintf(stderr, "tovrell: still running %u ms after the snapshot; exiting\n", kSnapshotGraceMs);
      std::exit(0);
    }
    return;
  }
  std::vector<Window*> windows = VisibleTopLevels();
  if (windows.empty()) return;  // nothing presented yet; try at the next idle
  done = true;
  if (WriteSnapshot(windows, path)) {
    std::printf("snapshot written to %s\n", AbsolutePath(path).c_str());
    std::fflush(stdout);
  } else {
    std::fprintf(stderr, "tovrell: cannot write snapshot %s\n", path);
  }
  QueueEscape(windows);
  g_snapshotTime = std::max<DWORD>(1, GetTickCount());
}

std::vector<Window*> VisibleTopLevels() {
  std::vector<Window*> visible;
  for (Window* w : TopLevelWindows())
    if (w->hostWindow && w->surface && IsReallyVisible(w) && !w->minimized) visible.push_back(w);
  return visible;  // bottom of the z-order first
}

}  // namespace rt::startup
