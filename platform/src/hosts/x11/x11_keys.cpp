// Keysyms to virtual keys and text, for the X11 host.
#include "x11/x11_keys.h"

#include <X11/keysym.h>

#include <cstring>

namespace rt::host {

// Maps keysyms and XKB key names to virtual keys, and Unicode keysyms to UTF-16, with pure lookups
// that keep no state. The host's VirtualKeyForKeycode chains the first two: it tries the unshifted
// keysym, then the key's name, then the shifted keysym, and takes the first nonzero answer. A 0
// therefore means "try the next way", so a keysym added to the first lookup takes precedence over
// the key's place. The US and German cases share one switch because it sees only the keysym, not
// the layout.
UINT VirtualKeyFromKeysym(unsigned long sym) {
  if (sym >= XK_a && sym <= XK_z) return static_cast<UINT>('A' + (sym - XK_a));
  if (sym >= XK_A && sym <= XK_Z) return static_cast<UINT>('A' + (sym - XK_A));
  if (sym >= XK_0 && sym <= XK_9) return static_cast<UINT>('0' + (sym - XK_0));
  if (sym >= XK_F1 && sym <= XK_F12) return static_cast<UINT>(VK_F1 + (sym - XK_F1));
  if (sym >= XK_KP_0 && sym <= XK_KP_9) return static_cast<UINT>(0x60 + (sym - XK_KP_0));  // VK_NUMPAD0..9
  switch (sym) {
    case XK_BackSpace: return VK_BACK;
    // Shift+Tab commonly arrives as ISO_Left_Tab, so both keysyms have to give the same key.
    case XK_Tab: case XK_ISO_Left_Tab: return VK_TAB;
    case XK_Return: case XK_KP_Enter: return VK_RETURN;
    case XK_Escape: return VK_ESCAPE;
    case XK_space: return VK_SPACE;
    case XK_Prior: case XK_KP_Prior: return VK_PRIOR;
    case XK_Next: case XK_KP_Next: return VK_NEXT;
    case XK_End: case XK_KP_End: return VK_END;
    case XK_Home: case XK_KP_Home: return VK_HOME;
    case XK_Left: case XK_KP_Left: return VK_LEFT;
    case XK_Up: case XK_KP_Up: return VK_UP;
    case XK_Right: case XK_KP_Right: return VK_RIGHT;
    case XK_Down: case XK_KP_Down: return VK_DOWN;
    case XK_Insert: case XK_KP_Insert: return VK_INSERT;
    case XK_Delete: case XK_KP_Delete: return VK_DELETE;
    case XK_Shift_L: case XK_Shift_R: return VK_SHIFT;
    case XK_Control_L: case XK_Control_R: return VK_CONTROL;
    case XK_Alt_L: case XK_Alt_R: case XK_Meta_L: case XK_Meta_R: return VK_MENU;
    // AltGr: the platform reports it as Alt with Ctrl (the host adds the Ctrl).
    case XK_ISO_Level3_Shift: case XK_Mode_switch: return VK_MENU;
    case XK_Menu: return VK_APPS;
    case XK_Pause: return VK_PAUSE;
    case XK_Caps_Lock: return VK_CAPITAL;
    case XK_Num_Lock: return VK_NUMLOCK;
    case XK_Scroll_Lock: return VK_SCROLL;
    case XK_KP_Multiply: return VK_MULTIPLY;
    case XK_KP_Add: return VK_ADD;
    case XK_KP_Subtract: return VK_SUBTRACT;
    case XK_KP_Decimal: case XK_KP_Separator: return VK_DECIMAL;
    case XK_KP_Divide: return VK_DIVIDE;
    // US layout punctuation.
    case XK_semicolon: return VK_OEM_1;
    case XK_equal: return VK_OEM_PLUS;
    case XK_comma: return VK_OEM_COMMA;
    case XK_minus: return VK_OEM_MINUS;
    case XK_period: return VK_OEM_PERIOD;
    case XK_slash: return VK_OEM_2;
    case XK_grave: return VK_OEM_3;
    case XK_bracketleft: return VK_OEM_4;
    case XK_backslash: return VK_OEM_5;
    case XK_bracketright: return VK_OEM_6;
    case XK_apostrophe: return VK_OEM_7;
    case XK_less: return VK_OEM_102;
    // The German layout's own keys.
    case XK_udiaeresis: return VK_OEM_1;
    case XK_plus: return VK_OEM_PLUS;
    // On a US keyboard "#" is the shifted 3, whose unshifted keysym has already matched as a
    // digit, so this case does not disturb that key.
    case XK_numbersign: return VK_OEM_2;
    case XK_odiaeresis: return VK_OEM_3;
    case XK_ssharp: return VK_OEM_4;
    case XK_dead_circumflex: return VK_OEM_5;
    case XK_dead_acute: return VK_OEM_6;
    case XK_adiaeresis: return VK_OEM_7;
    default: return 0;
  }
}

// Tries the four rows by prefix and number first, then the three keys that have names of their
// own; an empty or unknown name gives 0.
UINT VirtualKeyFromKeyName(const char* name) {
  if (!name) return 0;
  // The rows of the main block, left to right, as the US layout has them.
  static const UINT kDigits[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9', '0', VK_OEM_MINUS, VK_OEM_PLUS};
  static const UINT kTop[] = {'Q', 'W', 'E', 'R', 'T', 'Y', 'U', 'I', 'O', 'P', VK_OEM_4, VK_OEM_6};
  static const UINT kHome[] = {'A', 'S', 'D', 'F', 'G', 'H', 'J', 'K', 'L', VK_OEM_1, VK_OEM_7};
  static const UINT kBottom[] = {'Z', 'X', 'C', 'V', 'B', 'N', 'M', VK_OEM_COMMA, VK_OEM_PERIOD, VK_OEM_2};
  struct Block {
    const char* prefix;
    const UINT* keys;
    int count;
  };
  // Each count must equal its array's length, since it is the only bound on the index below.
  static const Block kBlocks[] = {{"AE", kDigits, 12}, {"AD", kTop, 12}, {"AC", kHome, 11}, {"AB", kBottom, 10}};
  if (std::strlen(name) == 4) {
    for (const Block& b : kBlocks) {
      if (std::strncmp(name, b.prefix, 2) != 0 || name[2] < '0' || name[2] > '9' || name[3] < '0' || name[3] > '9')
        continue;
      int place = (name[2] - '0') * 10 + (name[3] - '0');
      // Places count from 1: "AC10" gives kHome[9], VK_OEM_1, while "AC00" and "AC12" fall outside
      // the row and give 0.
      return place >= 1 && place <= b.count ? b.keys[place - 1] : 0;
    }
  }
  if (std::strcmp(name, "TLDE") == 0) return VK_OEM_3;
  if (std::strcmp(name, "BKSL") == 0) return VK_OEM_5;
  if (std::strcmp(name, "LSGT") == 0) return VK_OEM_102;
  return 0;
}

// Keysyms below the range, such as XK_a (0x61), give an empty string even though they stand for a
// character.
std::u16string TextFromUnicodeKeysym(unsigned long sym) {
  // Keysyms 0x1000100..0x110FFFF carry the Unicode code point directly.
  if (sym < 0x1000100 || sym > 0x110FFFF) return u"";
  uint32_t c = static_cast<uint32_t>(sym - 0x1000000);
  if (c < 0x10000) return std::u16string(1, static_cast<char16_t>(c));
  c -= 0x10000;
  // Beyond 16 bits a surrogate pair is needed: keysym 0x101F600 leaves 0xF600 after both
  // subtractions, giving 0xD83D and 0xDE00.
  return std::u16string{static_cast<char16_t>(0xD800 + (c >> 10)), static_cast<char16_t>(0xDC00 + (c & 0x3FF))};
}

}  // namespace rt::host
