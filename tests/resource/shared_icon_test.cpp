// Shared icons (LoadIconW, LoadImageW with LR_SHARED, the system's own)
// are never destroyed: DestroyIcon refuses them with FALSE and the handle
// keeps working; icons of one's own are destroyed once.
#include <gtest/gtest.h>
#include <windows.h>

#include "resource.h"

namespace {

bool Usable(HICON icon) {
  ICONINFO info{};
  if (!GetIconInfo(icon, &info)) return false;
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  return true;
}

TEST(SharedIcons, DestroyIconRefusesSharedHandles) {
  HINSTANCE self = GetModuleHandleW(nullptr);
  struct Case {
    const char* what;
    HICON icon;
  };
  const Case cases[] = {
      {"LoadIconW from the executable", LoadIconW(self, MAKEINTRESOURCEW(IDI_APP_ICON))},
      {"LoadImageW LR_SHARED", static_cast<HICON>(LoadImageW(self, MAKEINTRESOURCEW(IDI_APP_ICON), IMAGE_ICON, 16, 16,
                                                              LR_SHARED))},
      {"system icon", LoadIconW(nullptr, IDI_APPLICATION)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NE(c.icon, nullptr);
    EXPECT_FALSE(DestroyIcon(c.icon));
    EXPECT_TRUE(Usable(c.icon)) << "the handle still names the icon";
  }
  EXPECT_EQ(LoadIconW(self, MAKEINTRESOURCEW(IDI_APP_ICON)), cases[0].icon) << "the same handle on every load";

  HICON own = static_cast<HICON>(LoadImageW(self, MAKEINTRESOURCEW(IDI_APP_ICON), IMAGE_ICON, 16, 16, 0));
  ASSERT_NE(own, nullptr);
  EXPECT_TRUE(DestroyIcon(own));
  EXPECT_FALSE(DestroyIcon(own)) << "gone after the first";
  EXPECT_FALSE(DestroyIcon(nullptr));
}

}  // namespace
