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
      {XK_Caps_Lock, VK_CAPITAL}, {XK_ISO_Level3_Shift, VK_MENU}, {XK_dead_grave, 0}, {XK_EuroSign, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(rt::host::VirtualKeyFromKeysym(c.keysym), c.vk) << std::hex << c.keysym;
}

// The unshifted keysym of each key of the US and German layouts gives the
// virtual key the platform's layout of that language gives the key.
TEST(X11Keys, PunctuationAndNationalLettersGiveTheLayoutsOemKeys) {
  struct Case {
    unsigned long keysym;
    UINT vk;
  };
  const Case us[] = {{XK_semicolon, VK_OEM_1},   {XK_equal, VK_OEM_PLUS},        {XK_comma, VK_OEM_COMMA},
                     {XK_minus, VK_OEM_MINUS},   {XK_period, VK_OEM_PERIOD},     {XK_slash, VK_OEM_2},
                     {XK_grave, VK_OEM_3},       {XK_bracketleft, VK_OEM_4},     {XK_backslash, VK_OEM_5},
                     {XK_bracketright, VK_OEM_6}, {XK_apostrophe, VK_OEM_7},     {XK_less, VK_OEM_102}};
  const Case german[] = {{XK_udiaeresis, VK_OEM_1},      {XK_plus, VK_OEM_PLUS},     {XK_numbersign, VK_OEM_2},
                         {XK_odiaeresis, VK_OEM_3},      {XK_ssharp, VK_OEM_4},      {XK_dead_circumflex, VK_OEM_5},
                         {XK_dead_acute, VK_OEM_6},      {XK_adiaeresis, VK_OEM_7},  {XK_z, 'Z'},
                         {XK_y, 'Y'}};
  for (const Case& c : us) EXPECT_EQ(rt::host::VirtualKeyFromKeysym(c.keysym), c.vk) << "US " << std::hex << c.keysym;
  for (const Case& c : german)
    EXPECT_EQ(rt::host::VirtualKeyFromKeysym(c.keysym), c.vk) << "German " << std::hex << c.keysym;
}

// Keys whose keysym names no virtual key (a French "&" on the 1 key, a
// dead key of another layout) take the US layout's key in their place.
TEST(X11Keys, KeysByTheirPlaceOnTheKeyboard) {
  struct Case {
    const char* name;
    UINT vk;
  };
  const Case cases[] = {{"AE01", '1'},         {"AE10", '0'},           {"AE11", VK_OEM_MINUS}, {"AE12", VK_OEM_PLUS},
                        {"AD01", 'Q'},         {"AD11", VK_OEM_4},      {"AD12", VK_OEM_6},     {"AC01", 'A'},
                        {"AC10", VK_OEM_1},    {"AC11", VK_OEM_7},      {"AB01", 'Z'},          {"AB08", VK_OEM_COMMA},
                        {"AB10", VK_OEM_2},    {"TLDE", VK_OEM_3},      {"BKSL", VK_OEM_5},     {"LSGT", VK_OEM_102},
                        {"AE13", 0},           {"AC12", 0},             {"RTRN", 0},            {"", 0}};
  for (const Case& c : cases) EXPECT_EQ(rt::host::VirtualKeyFromKeyName(c.name), c.vk) << c.name;
  EXPECT_EQ(rt::host::VirtualKeyFromKeyName(nullptr), 0u);
}

TEST(X11Keys, UnicodeKeysymsGiveTheirCharacter) {
  EXPECT_EQ(rt::host::TextFromUnicodeKeysym(0x10020AC), u"\u20ac");
  EXPECT_EQ(rt::host::TextFromUnicodeKeysym(0x101F600), u"\U0001F600");  // beyond the BMP: a surrogate pair
  EXPECT_EQ(rt::host::TextFromUnicodeKeysym(XK_a), u"");
  EXPECT_EQ(rt::host::TextFromUnicodeKeysym(0x1000041), u"");  // below 0x100 keysyms are Latin-1 themselves
}

}  // namespace
