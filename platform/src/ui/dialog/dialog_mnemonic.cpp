// Mnemonic matching and activation.
#include "dialog/dialog_mnemonic.h"

#include <string>

#include "dialog/dialog_navigation.h"

namespace rt::dialog {
namespace {

// Finds the &-marked letter in control texts and activates the first control in z-order that
// matches a typed character. HandleMnemonic filters by style and dialog code, then moves the
// focus, clicks, or does both. Case folding covers a to z only.
char16_t UpperAscii(char16_t ch) { return (ch >= u'a' && ch <= u'z') ? static_cast<char16_t>(ch - 32) : ch; }

std::u16string TextOf(HWND hwnd) {
  int length = GetWindowTextLengthW(hwnd);
  if (length <= 0) return std::u16string();
  std::u16string text(static_cast<size_t>(length) + 1, u'\0');
  int copied = GetWindowTextW(hwnd, text.data(), length + 1);
  text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
  return text;
}

bool IsStaticLike(LRESULT code) { return (code & DLGC_STATIC) != 0; }

// Only the plain text types up to SS_RIGHT count here, so a group box, which also reports
// DLGC_STATIC, is not judged by static style bits.
bool NoPrefix(HWND control, LRESULT code) {
  DWORD style = static_cast<DWORD>(GetWindowLongW(control, GWL_STYLE));
  return (code & DLGC_STATIC) && (style & SS_NOPREFIX) && (style & SS_TYPEMASK) <= SS_RIGHT;
}

}  // namespace

char16_t MnemonicOf(const char16_t* text) {
  if (!text) return 0;
  for (const char16_t* p = text; *p; ++p) {
    if (*p != u'&') continue;
    if (p[1] == u'&') {
      ++p;
      continue;
    }
    // For "A&&B &Copy" the pair is skipped and 'C' is returned; a trailing '&' yields the NUL,
    // that is 0.
    return UpperAscii(p[1]);
  }
  return 0;
}

bool HandleMnemonic(HWND dialog, char16_t ch) {
  char16_t wanted = UpperAscii(ch);
  // Zero would otherwise match the controls that have no mnemonic.
  if (!wanted) return false;
  for (HWND control : DialogChildren(dialog)) {
    DWORD style = static_cast<DWORD>(GetWindowLongW(control, GWL_STYLE));
    if (!(style & WS_VISIBLE) || (style & WS_DISABLED)) continue;
    LRESULT code = SendMessageW(control, WM_GETDLGCODE, 0, 0);
    if (NoPrefix(control, code)) continue;
    std::u16string text = TextOf(control);
    if (MnemonicOf(text.c_str()) != wanted) continue;

    if (IsStaticLike(code)) {
      HWND next = GetNextDlgTabItem(dialog, control, FALSE);
      if (next) SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(next), TRUE);
    } else if (code & DLGC_BUTTON) {
      // Check boxes and radio buttons take the focus before the click; push buttons are clicked
      // without moving it.
      if (!(code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)))
        SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
      SendMessageW(control, BM_CLICK, 0, 0);
    } else {
      SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
    }
    return true;
  }
  return false;
}

}  // namespace rt::dialog
