// The start-up aids run at the first idle moment: TOVRELL_SNAPSHOT writes
// the picture of the visible windows and then closes the dialog through
// Escape; TOVRELL_EXIT=first-frame ends the process.
#include <gtest/gtest.h>

#include <cairo.h>
#include <windows.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

#include "headless/headless_host.h"
#include "message_recorder.h"
#include "message_sequence.h"
#include "runtime_testing.h"

namespace {

// Windows of a recording class with a red background.
class RedWindows : public test_support::RecordingWindows {
 public:
  RedWindows() : RecordingWindows(test_support::ClassLook().Background(Red()), u"SnapshotTestWindow") {}
  HWND Make() { return Parent({300, 200, 420, 280}, WS_POPUP | WS_VISIBLE, nullptr, u"snap"); }

 private:
  static HBRUSH Red() {
    static HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    return red;
  }
};

TEST(Snapshot, WritesTheWindowsWithAMarginThenPressesEscape) {
  std::string path = std::string(TOVRELL_BINARY_DIR) + "/snapshot_test.png";
  std::remove(path.c_str());
  setenv("TOVRELL_SNAPSHOT", path.c_str(), 1);
  ::testing::internal::CaptureStdout();
  RedWindows windows;
  HWND hwnd = windows.Make();
  ASSERT_NE(hwnd, nullptr);
  SetFocus(hwnd);
  rt::testing::PumpUntilIdle();
  std::string out = ::testing::internal::GetCapturedStdout();
  unsetenv("TOVRELL_SNAPSHOT");

  EXPECT_EQ(out, "snapshot written to " + path + "\n");
  // The last key the window got is Escape.
  EXPECT_TRUE(test_support::MatchesSequence(
      windows.log.Find(hwnd, WM_KEYDOWN),
      {test_support::AnyMessages(), test_support::Expected(WM_KEYDOWN).WithWParam(VK_ESCAPE)}));

  cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  int width = cairo_image_surface_get_width(png), height = cairo_image_surface_get_height(png);
  EXPECT_EQ(width, 120 + 2 * 8);
  EXPECT_EQ(height, 80 + 2 * 8);
  const unsigned char* data = cairo_image_surface_get_data(png);
  int stride = cairo_image_surface_get_stride(png);
  auto pixel = [&](int x, int y) { return reinterpret_cast<const uint32_t*>(data + y * stride)[x] & 0xFFFFFF; };
  EXPECT_EQ(pixel(width / 2, height / 2), 0xFF0000u);
  EXPECT_EQ(pixel(2, 2), rt::host::kDesktopColor & 0xFFFFFF);
  cairo_surface_destroy(png);
  std::remove(path.c_str());

  // Only the first idle moment takes a picture.
  setenv("TOVRELL_SNAPSHOT", path.c_str(), 1);
  InvalidateRect(hwnd, nullptr, TRUE);
  rt::testing::PumpUntilIdle();
  unsetenv("TOVRELL_SNAPSHOT");
  EXPECT_NE(access(path.c_str(), F_OK), 0);
  DestroyWindow(hwnd);
  rt::testing::PumpUntilIdle();
}

TEST(ExitAfterFirstFrame, EndsTheProcessOnceAWindowIsShown) {
  ::testing::FLAGS_gtest_death_test_style = "threadsafe";
  EXPECT_EXIT(
      {
        setenv("TOVRELL_EXIT", "first-frame", 1);
        rt::testing::PumpUntilIdle();  // no window yet: the process goes on
        RedWindows windows;
        windows.Make();
        rt::testing::PumpUntilIdle();
        std::abort();  // not reached
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
