// Mouse and keyboard handling of the open popup menu.
#include "menu/menu_input.h"

#include <cwctype>

#include "window/window.h"

namespace rt::menu {
namespace {

// Turns the mouse and keyboard messages of an open popup into highlight moves and an end of the
// session. HandleMenuInput sorts each message to OnKeyDown, OnCharacter or OnMouse; these share
// the TrackSession, move the highlight through SetHighlight and pick items through Choose. Finish
// records the outcome by setting s.done and s.result, where 0 means closed without a command. The
// owner may run code during the messages sent from here, so the session keeps the menu's handle
// and looks the menu up again when it is needed.
constexpr LRESULT kMenuCharClose = 1;    // MNC_CLOSE
constexpr LRESULT kMenuCharExecute = 2;  // MNC_EXECUTE
constexpr LRESULT kMenuCharSelect = 3;   // MNC_SELECT

Menu* SessionMenu(TrackSession& s) { return FindMenu(s.menu); }

void Finish(TrackSession& s, UINT result) {
  s.done = true;
  s.result = result;
}

// Runs the item at `index` if it can be chosen; popup items and greyed
// items do nothing.
void Choose(TrackSession& s, int index) {
  Menu* menu = SessionMenu(s);
  if (menu == nullptr || index < 0 || static_cast<size_t>(index) >= menu->items.size()) return;
  const MenuItem& item = menu->items[static_cast<size_t>(index)];
  if (!IsItemSelectable(item) || item.subMenu != nullptr) return;
  Finish(s, item.id);
}

POINT ScreenPointOf(const MSG& msg) {
  // The casts to short keep the sign, since points left of or above the primary monitor are
  // negative: 0xFFF6 becomes -10.
  POINT pt{static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam))};
  // Non-client mouse messages already carry screen coordinates and must not be converted.
  bool clientCoords = msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST;
  if (clientCoords && msg.hwnd != nullptr) ClientToScreen(msg.hwnd, &pt);
  return pt;
}

int ItemAtScreen(const TrackSession& s, POINT screen) {
  POINT client{screen.x - s.origin.x, screen.y - s.origin.y};
  return ItemAtPoint(s.layout, client);
}

bool InsidePopup(const TrackSession& s, POINT screen) {
  // The right and bottom edges lie outside: with origin.x 100 and a width of 150, x from 100 to
  // 249 is inside.
  return screen.x >= s.origin.x && screen.y >= s.origin.y && screen.x < s.origin.x + s.layout.size.cx &&
         screen.y < s.origin.y + s.layout.size.cy;
}

// A press outside the popup closes it. For the window menu, a second
// press on the owner's window-menu icon soon after the first one is the
// double click that closes the window.
void OnPressOutside(TrackSession& s, const MSG& msg, POINT screen) {
  UINT result = 0;
  if (s.windowMenu && IsWindow(s.owner)) {
    LRESULT hit = SendMessageW(s.owner, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
    bool onIcon = hit == HTSYSMENU;
    // The unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is
    // 0x20, or 32 ms.
    bool quick = msg.message == WM_LBUTTONDBLCLK || msg.message == WM_NCLBUTTONDBLCLK ||
                 static_cast<DWORD>(msg.time) - s.openTime <= GetDoubleClickTime();
    if (onIcon && quick) result = SC_CLOSE;
  }
  Finish(s, result);
}

void OnMouse(TrackSession& s, const MSG& msg) {
  POINT screen = ScreenPointOf(msg);
  bool inside = InsidePopup(s, screen);
  int index = inside ? ItemAtScreen(s, screen) : -1;
  switch (msg.message) {
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE: {
      Menu* menu = SessionMenu(s);
      bool separator = menu != nullptr && index >= 0 && (menu->items[static_cast<size_t>(index)].type & MF_SEPARATOR);
      // Over a separator, or outside the popup where index is already -1, the highlight is
      // cleared.
      SetHighlight(s, separator ? -1 : index, true);
      break;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
    case WM_NCRBUTTONDBLCLK:
      // A press inside does nothing by itself; the item is chosen when the button is released.
      if (!inside) OnPressOutside(s, msg, screen);
      break;
    case WM_LBUTTONUP:
    case WM_NCLBUTTONUP:
      // A release outside is ignored, so letting go of the button that opened the menu does not
      // close it.
      if (inside) Choose(s, index);
      break;
    case WM_RBUTTONUP:
    case WM_NCRBUTTONUP:
      if (inside && (s.flags & TPM_RIGHTBUTTON)) Choose(s, index);
      break;
    default:
      break;
  }
}

// Next item position from `from` in direction `step`, skipping
// separators and wrapping; -1 when the menu has nothing to highlight.
int NextItem(Menu& menu, int from, int step) {
  int count = static_cast<int>(menu.items.size());
  if (count == 0) return -1;
  int index = from;
  // At most count steps, so the walk ends even if all items are separators; a lone selectable
  // position leads back to itself.
  for (int tries = 0; tries < count; ++tries) {
    if (index < 0) {
      // With no highlight the walk starts on the end item itself: the first going down, the last
      // going up.
      index = step > 0 ? 0 : count - 1;
    } else {
      // Adding count keeps the sum from going negative: of 5 items, step -1 from 0 gives (0 - 1 +
      // 5) % 5 = 4.
      index = (index + step + count) % count;
    }
    if (!(menu.items[static_cast<size_t>(index)].type & MF_SEPARATOR)) return index;
  }
  return -1;
}

char16_t MnemonicOf(const std::u16string& text) {
  // Stops one short of the end, so a trailing ampersand is no mnemonic. In "Save && E&xit" the
  // pair is skipped and the result is x.
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != u'&') continue;
    if (text[i + 1] == u'&') {
      ++i;  // "&&" is a literal ampersand
      continue;
    }
    if (text[i + 1] == u'\t') return 0;
    return text[i + 1];
  }
  return 0;
}

char16_t Fold(char16_t c) { return static_cast<char16_t>(std::towupper(static_cast<wint_t>(c))); }

void OnCharacter(TrackSession& s, char16_t ch) {
  Menu* menu = SessionMenu(s);
  if (menu == nullptr) return;
  int count = static_cast<int>(menu->items.size());
  int first = -1;
  int matches = 0;
  int nextAfterHighlight = -1;
  for (int i = 0; i < count; ++i) {
    const MenuItem& item = menu->items[static_cast<size_t>(i)];
    if (item.type & MF_SEPARATOR) continue;
    char16_t m = MnemonicOf(item.text);
    if (m == 0 || Fold(m) != Fold(ch)) continue;
    if (first < 0) first = i;
    if (nextAfterHighlight < 0 && i > s.highlighted) nextAfterHighlight = i;
    ++matches;
  }
  // A single match is run at once. If it is greyed or a popup item, Choose refuses it and only the
  // highlight moves.
  if (matches == 1) {
    SetHighlight(s, first, false);
    Choose(s, first);
    return;
  }
  // Several matches take turns: with matches at 1 and 4, a highlight on 1 moves to 4, and the next
  // press wraps to 1.
  if (matches > 1) {
    SetHighlight(s, nextAfterHighlight >= 0 ? nextAfterHighlight : first, false);
    return;
  }
  if (!s.notify || !IsWindow(s.owner)) return;
  LRESULT answer = SendMessageW(s.owner, WM_MENUCHAR, MAKEWPARAM(ch, MF_POPUP | (s.windowMenu ? MF_SYSMENU : 0)),
                                reinterpret_cast<LPARAM>(s.menu));
  // The low word of the owner's answer is an item position, the high word the action. A position
  // past the end clears the highlight, and Choose ignores it.
  int item = LOWORD(answer);
  switch (HIWORD(answer)) {
    case kMenuCharClose:
      Finish(s, 0);
      break;
    case kMenuCharExecute:
      SetHighlight(s, item, false);
      Choose(s, item);
      break;
    case kMenuCharSelect:
      SetHighlight(s, item, false);
      break;
    default:
      break;
  }
}

void OnKeyDown(TrackSession& s, MSG& msg) {
  Menu* menu = SessionMenu(s);
  if (menu == nullptr) {
    Finish(s, 0);
    return;
  }
  if (msg.wParam == VK_MENU) {
    // Set while Alt is the last key pressed; another key clears it below, and HandleMenuInput
    // tests it when Alt is released.
    s.altAlone = true;
    return;
  }
  s.altAlone = false;
  switch (msg.wParam) {
    case VK_UP:
      SetHighlight(s, NextItem(*menu, s.highlighted, -1), false);
      break;
    case VK_DOWN:
      SetHighlight(s, NextItem(*menu, s.highlighted, +1), false);
      break;
    case VK_HOME:
      SetHighlight(s, NextItem(*menu, -1, +1), false);
      break;
    case VK_END:
      SetHighlight(s, NextItem(*menu, -1, -1), false);
      break;
    case VK_RETURN:
      // Enter runs a selectable command, leaves the menu open on a popup item, and closes it with
      // result 0 on a greyed item or without a highlight.
      if (s.highlighted >= 0 && IsItemSelectable(menu->items[static_cast<size_t>(s.highlighted)])) {
        Choose(s, s.highlighted);
      } else if (s.highlighted < 0 || menu->items[static_cast<size_t>(s.highlighted)].subMenu == nullptr) {
        Finish(s, 0);
      }
      break;
    case VK_ESCAPE:
    case VK_F10:
      Finish(s, 0);
      break;
    default:
      // Letters come back as WM_CHAR / WM_SYSCHAR for the mnemonics.
      TranslateMessage(&msg);
      break;
  }
}

}  // namespace

void SetHighlight(TrackSession& s, int index, bool byMouse) {
  Menu* menu = SessionMenu(s);
  // From here on, an index of 0 or more implies that menu is not null, which the item access below
  // relies on.
  if (menu == nullptr || index >= static_cast<int>(menu->items.size())) index = -1;
  // Keeps mouse moves within one item from repainting it and sending WM_MENUSELECT again and
  // again.
  if (index == s.highlighted) return;
  auto repaint = [&](int i) {
    if (i >= 0 && static_cast<size_t>(i) < s.layout.items.size() && s.popup != nullptr) {
      InvalidateRect(s.popup, &s.layout.items[static_cast<size_t>(i)], FALSE);
    }
  };
  repaint(s.highlighted);
  s.highlighted = index;
  repaint(index);
  // Clearing the highlight repaints the old item but sends the owner nothing.
  if (!s.notify || !IsWindow(s.owner) || index < 0) return;
  const MenuItem& item = menu->items[static_cast<size_t>(index)];
  UINT flags = item.type | item.state | MF_HILITE;
  if (byMouse) flags |= MF_MOUSESELECT;
  if (s.windowMenu) flags |= MF_SYSMENU;
  // Popup items report their position, the others their command id.
  UINT idOrPosition = item.subMenu != nullptr ? static_cast<UINT>(index) : item.id;
  SendMessageW(s.owner, WM_MENUSELECT, MAKEWPARAM(idOrPosition, flags), reinterpret_cast<LPARAM>(s.menu));
}

void HighlightFirstItem(TrackSession& s) {
  if (Menu* menu = SessionMenu(s)) SetHighlight(s, NextItem(*menu, -1, +1), false);
}

bool IsMenuInput(UINT msg) {
  if (msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST) return true;
  if (msg >= WM_NCMOUSEMOVE && msg <= WM_NCMBUTTONDBLCLK) return true;
  return msg >= WM_KEYFIRST && msg <= WM_KEYLAST;
}

void HandleMenuInput(TrackSession& s, MSG& msg) {
  switch (msg.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      OnKeyDown(s, msg);
      break;
    case WM_CHAR:
    case WM_SYSCHAR:
      OnCharacter(s, static_cast<char16_t>(msg.wParam));
      break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
      // Alt pressed and released on its own closes the menu; Alt with a
      // letter is a mnemonic.
      if (msg.wParam == VK_MENU && s.altAlone) Finish(s, 0);
      break;
    case WM_DEADCHAR:
    case WM_SYSDEADCHAR:
      break;
    default:
      OnMouse(s, msg);
      break;
  }
}

}  // namespace rt::menu
