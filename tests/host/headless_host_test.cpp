// The headless host: composing presented windows into the screen, and the
// PNG writer behind SaveScreenPng.
//
// Not yet covered: window sizes that change between presents while hidden.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdio>
#include <string>
#include <vector>

#include "headless/headless_host.h"
#include "runtime_testing.h"

namespace {

using rt::host::HeadlessHost;

// Pixels are 0xAARRGGBB with full alpha, the same form ScreenImage::At returns, so the two compare
// directly. A COLORREF keeps red in its lowest byte and is not interchangeable with these.
constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF;

// One window's pixels in device units, rows packed without padding, so the stride is exactly width
// * 4 bytes. The cast to size_t makes the multiplication happen in the wider type.
struct Buffer {
  int width, height;
  std::vector<uint32_t> pixels;
  Buffer(int w, int h, uint32_t fill) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}
  int Stride() const { return width * 4; }
};

// Presents the whole window before showing it. The buffer dies on return, so every test that
// composes afterwards also relies on Present having copied the pixels. The size comes straight
// from the rectangle, which fits only a host whose scale is 1; the tests at other scales build
// their own buffers.
uint64_t ShowWindow(HeadlessHost& host, const RECT& rect, uint32_t colour) {
  uint64_t id = host.CreateHostWindow(rect, false, u"w");
  Buffer b(rect.right - rect.left, rect.bottom - rect.top, colour);
  host.Present(id, b.pixels.data(), b.width, b.height, b.Stride(), RECT{0, 0, b.width, b.height});
  host.ShowHostWindow(id, true);
  return id;
}

TEST(HeadlessCompose, LaterWindowsCoverEarlierOnesUntilRaised) {
  HeadlessHost host;
  uint64_t red = ShowWindow(host, RECT{10, 10, 60, 60}, kRed);
  ShowWindow(host, RECT{40, 40, 90, 90}, kGreen);

  rt::host::ScreenImage screen = host.ComposeScreen();
  EXPECT_EQ(screen.Width(), 1280);
  EXPECT_EQ(screen.Height(), 1024);
  EXPECT_EQ(screen.At(20, 20), kRed);
  EXPECT_EQ(screen.At(50, 50), kGreen);  // overlap: the later window is on top
  EXPECT_EQ(screen.At(5, 5), rt::host::kDesktopColor);

  // An image already composed is a snapshot, so the new stacking order needs a fresh
  // ComposeScreen.
  host.RaiseHostWindow(red);
  EXPECT_EQ(host.ComposeScreen().At(50, 50), kRed);
}

// Both windows fill the same rectangle, so the colour of one pixel tells which is the topmost one
// drawn. Hiding and showing again brings the green window back above the red one.
TEST(HeadlessCompose, HiddenAndIconicWindowsAreSkipped) {
  HeadlessHost host;
  ShowWindow(host, RECT{0, 0, 100, 100}, kRed);
  uint64_t top = ShowWindow(host, RECT{0, 0, 100, 100}, kGreen);
  host.ShowHostWindow(top, false);
  EXPECT_EQ(host.ComposeScreen().At(50, 50), kRed);
  host.ShowHostWindow(top, true);
  EXPECT_EQ(host.ComposeScreen().At(50, 50), kGreen);
  host.IconifyHostWindow(top);
  EXPECT_EQ(host.ComposeScreen().At(50, 50), kRed);
}

TEST(HeadlessCompose, PresentCopiesOnlyTheDirtyRectangle) {
  HeadlessHost host;
  uint64_t id = ShowWindow(host, RECT{100, 100, 200, 200}, kRed);
  Buffer blue(100, 100, kBlue);
  // The buffer covers the whole window while the dirty rectangle is relative to it, with right and
  // bottom exclusive. For a window at 100,100 columns 10 to 29 land on screen columns 110 to 129,
  // and rows 20 to 39 on 120 to 139; the points below sit on either side of those edges.
  host.Present(id, blue.pixels.data(), 100, 100, blue.Stride(), RECT{10, 20, 30, 40});
  rt::host::ScreenImage screen = host.ComposeScreen();
  EXPECT_EQ(screen.At(110, 120), kBlue);
  EXPECT_EQ(screen.At(129, 139), kBlue);
  EXPECT_EQ(screen.At(130, 139), kRed);
  EXPECT_EQ(screen.At(129, 140), kRed);
  EXPECT_EQ(screen.At(109, 120), kRed);
}

TEST(HeadlessCompose, MovedAndPartlyOffscreenWindowsAreClipped) {
  HeadlessHost host;
  uint64_t id = ShowWindow(host, RECT{0, 0, 50, 50}, kRed);
  // The move needs no new present: the window keeps its pixels. Of its 50 columns only 1260 to
  // 1279 are on the screen, and of its rows only 1000 to 1023.
  host.MoveHostWindow(id, RECT{1260, 1000, 1310, 1050});
  rt::host::ScreenImage screen = host.ComposeScreen();
  EXPECT_EQ(screen.At(10, 10), rt::host::kDesktopColor);
  EXPECT_EQ(screen.At(1279, 1023), kRed);
  RECT area{1250, 990, 1270, 1010};
  rt::host::ScreenImage part = host.ComposeArea(area);
  // The image is only 20 pixels wide, yet At still takes screen coordinates: 1265 is inside the
  // area, not an offset into it.
  EXPECT_EQ(part.Width(), 20);
  EXPECT_EQ(part.At(1265, 1005), kRed);
  EXPECT_EQ(part.At(1255, 1005), rt::host::kDesktopColor);
}

TEST(HeadlessCompose, CursorGrabAndFocusAreRecorded) {
  HeadlessHost host;
  uint64_t id = host.CreateHostWindow(RECT{0, 0, 10, 10}, true, u"");
  host.SetCursorShape(rt::host::CursorShape::Wait);
  host.GrabPointer(id);
  host.FocusHostWindow(id);
  EXPECT_EQ(host.Cursor(), rt::host::CursorShape::Wait);
  EXPECT_EQ(host.GrabbedWindow(), id);
  EXPECT_EQ(host.FocusedWindow(), id);
  // Handle 0 stands for no window in both getters.
  host.DestroyHostWindow(id);  // a destroyed window holds neither grab nor focus
  EXPECT_EQ(host.GrabbedWindow(), 0u);
  EXPECT_EQ(host.FocusedWindow(), 0u);
}

// At 192 dpi the screen has twice the device pixels of its logical size;
// each window is composed at its device rectangle, and injected positions
// (device pixels) come back as logical ones through the window under them.
TEST(HeadlessCompose, AtAHigherDpiWindowsAreShownAtTheirDeviceRectangles) {
  HeadlessHost host(192);
  EXPECT_EQ(host.ScreenSize().cx, 1280);  // logical
  EXPECT_DOUBLE_EQ(host.Scale().factor, 2.0);
  uint64_t id = host.CreateHostWindow(RECT{10, 10, 60, 60}, false, u"w");
  // CreateHostWindow takes logical units and Present takes device pixels: 50 logical pixels at
  // factor 2 need a 100-pixel buffer.
  Buffer red(100, 100, kRed);  // the window's device pixels
  host.Present(id, red.pixels.data(), 100, 100, red.Stride(), RECT{0, 0, 100, 100});
  host.ShowHostWindow(id, true);
  rt::host::ScreenImage screen = host.ComposeScreen();
  EXPECT_EQ(screen.Width(), 2560);
  EXPECT_EQ(screen.Height(), 2048);
  EXPECT_EQ(screen.At(19, 20), rt::host::kDesktopColor);
  EXPECT_EQ(screen.At(20, 20), kRed);
  EXPECT_EQ(screen.At(119, 119), kRed);
  EXPECT_EQ(screen.At(120, 119), rt::host::kDesktopColor);
  // The rectangle is in logical screen coordinates, not relative to the window: left 20 becomes
  // 40, and bottom 31 becomes 62.
  RECT part = host.DeviceRectOnScreen(id, RECT{20, 20, 30, 31});
  EXPECT_EQ(part.left, 40);
  EXPECT_EQ(part.bottom, 62);

  // Odd device positions round down. In the window, whose device origin is 20, 119 gives (119 -
  // 20) / 2 = 49, plus the logical origin 10 is 59. The last point has no window under it and is
  // halved directly: 2001 becomes 1000.
  struct Case {
    POINT device, logical;
  } cases[] = {{{41, 41}, {20, 20}}, {{119, 20}, {59, 10}}, {{2001, 3}, {1000, 1}}};
  for (const Case& c : cases) {
    rt::host::HostEvent e;
    e.kind = rt::host::HostEvent::Kind::ButtonDown;
    e.screenPoint = c.device;
    host.InjectEvent(e);
    ASSERT_TRUE(host.PollEvent(&e));
    EXPECT_EQ(e.screenPoint.x, c.logical.x) << c.device.x;
    EXPECT_EQ(e.screenPoint.y, c.logical.y) << c.device.y;
  }
  EXPECT_FALSE(host.SetDpi(96));  // windows exist: their pixels are made at 192
  host.DestroyHostWindow(id);
  EXPECT_TRUE(host.SetDpi(96));
  EXPECT_EQ(host.ComposeScreen().Width(), 1280);
}

// At 120 dpi (1.25) a window starts at the device edge of its logical
// top-left, and positions inside it map back through its own pixels.
TEST(HeadlessCompose, AtAFractionalScaleWindowsStartOnTheirNearestDeviceEdge) {
  HeadlessHost host(120);
  uint64_t id = host.CreateHostWindow(RECT{10, 10, 14, 14}, false, u"w");
  // Four logical pixels at 1.25 are five device pixels, which cover columns 13 to 17.
  Buffer green(5, 5, kGreen);
  host.Present(id, green.pixels.data(), 5, 5, green.Stride(), RECT{0, 0, 5, 5});
  host.ShowHostWindow(id, true);
  rt::host::ScreenImage screen = host.ComposeScreen();
  EXPECT_EQ(screen.Width(), 1600);
  EXPECT_EQ(screen.At(12, 13), rt::host::kDesktopColor);
  EXPECT_EQ(screen.At(13, 13), kGreen);  // 10 * 1.25 = 12.5, rounded up
  EXPECT_EQ(screen.At(17, 17), kGreen);
  EXPECT_EQ(screen.At(18, 17), rt::host::kDesktopColor);
  rt::host::HostEvent e;
  e.kind = rt::host::HostEvent::Kind::MouseMove;
  // 17 is 4 device pixels into the window; 4 / 1.25 = 3.2 rounds down to 3, and 10 + 3 = 13.
  e.screenPoint = POINT{17, 13};
  host.InjectEvent(e);
  ASSERT_TRUE(host.PollEvent(&e));
  EXPECT_EQ(e.screenPoint.x, 13);  // the window's last logical column
  EXPECT_EQ(e.screenPoint.y, 10);
}

// The process-wide host, as the runtime's testing calls see it.
TEST(HeadlessScreen, ScreenPixelAndPngShowTheSameWindow) {
  HeadlessHost* host = rt::host::HeadlessHostOrNull();
  ASSERT_NE(host, nullptr);
  uint64_t id = ShowWindow(*host, RECT{200, 300, 240, 330}, 0xFF336699);
  EXPECT_EQ(rt::testing::ScreenPixel(210, 310), RGB(0x33, 0x66, 0x99));
  EXPECT_EQ(rt::testing::ScreenPixel(-1, 0), CLR_INVALID);

  std::string path = std::string(TOVRELL_BINARY_DIR) + "/headless_screen_test.png";
  ASSERT_TRUE(rt::testing::SaveScreenPng(path.c_str()));
  cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
  // Cairo reports a failed load through the surface's status, not a null pointer, so this must
  // pass before the size or data is read.
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(png), 1280);
  EXPECT_EQ(cairo_image_surface_get_height(png), 1024);
  const unsigned char* data = cairo_image_surface_get_data(png);
  int stride = cairo_image_surface_get_stride(png);
  // The stride counts bytes, so the row offset is added before the cast to 32-bit pixels. The mask
  // drops the top byte, leaving only the colour to compare.
  auto pixel = [&](int x, int y) { return reinterpret_cast<const uint32_t*>(data + y * stride)[x] & 0xFFFFFF; };
  EXPECT_EQ(pixel(210, 310), 0x336699u);
  EXPECT_EQ(pixel(199, 310), rt::host::kDesktopColor & 0xFFFFFF);
  // The pixel data belongs to the surface, so it is released only after the last read.
  cairo_surface_destroy(png);
  std::remove(path.c_str());
  // This host outlives the test, so the window has to be removed by hand or it would stay on the
  // shared screen.
  host->DestroyHostWindow(id);
}

}  // namespace
