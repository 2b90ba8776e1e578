// Keysym translation of the X11 host: virtual keys and Unicode text.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include "x11/x11_keys.h"

namespace {

TEST(X11Keys, KeysymsMapToVirtualKeys) {
  struct Case {
    unsigned long keysym;
    UINT vk;
  };
  const Case cases[] = {
      {XK_a, 'A'},           {XK_A, 'A'},          {XK_z, 'Z'},           {XK_0, '0'},
      {XK_9, '9'},           {XK_F1, VK_F1},       {XK_F10, VK_F10},      {XK_F12, VK_F1 + 11},
      {XK_Left, VK_LEFT},    {XK_Up, VK_UP},       {XK_Right, VK_RIGHT},  {XK_Down, VK_DOWN},
      {XK_Home, VK_HOME},    {XK_End, VK_END},     {XK_Prior, VK_PRIOR},  {XK_Next, VK_NEXT},
      {XK_KP_Home, VK_HOME}, {XK_Tab, VK_TAB},     {XK_ISO_Left_Tab, VK_TAB},
      {XK_Return, VK_RETURN}, {XK_KP_Enter, VK_RETURN}, {XK_Escape, VK_ESCAPE}, {XK_space, VK_SPACE},
      {XK_Shift_L, VK_SHIFT}, {XK_Shift_R, VK_SHIFT}, {XK_Control_R, VK_CONTROL}, {XK_Alt_L, VK_MENU},
      {XK_Menu, VK_APPS},    {XK_Delete, VK_DELETE}, {XK_BackSpace, VK_BACK}, {XK_KP_5, 0x65},
      {XK_odiaeresis, 0},    {XK_Caps_Lock, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(rt::host::VirtualKeyFromKeysym(c.keysym), c.vk) << std::hex << c.keysym;
}

TEST(X11Keys, UnicodeKeysymsGiveTheirCharacter) {
  EXPECT_EQ(rt::host::TextFromUnicodeKeysym(0x10020AC), u"\u20ac");
  EXPECT_EQ(rt::host::TextFromUnicodeKeysym(0x101F600), u"\U0001F600");  // beyond the BMP: a surrogate pair
  EXPECT_EQ(rt::host::TextFromUnicodeKeysym(XK_a), u"");
  EXPECT_EQ(rt::host::TextFromUnicodeKeysym(0x1000041), u"");  // below 0x100 keysyms are Latin-1 themselves
}

}  // namespace
