/*
 * Keeps the three colours in s.colors and works out what they mean now: an unset background or
 * text colour is looked up with GetSysColor on each call, so a changed system colour is picked up.
 */
#include "listview_colors.h"

namespace rt::listview {

LRESULT SetListBkColor(ListViewState& s, COLORREF color) {
  s.colors.background = color;
  s.colors.backgroundSet = true;
  // A colour of its own ends the transparent background style.
  s.exStyle &= ~static_cast<DWORD>(LVS_EX_TRANSPARENTBKGND);
  return TRUE;
}

LRESULT GetListBkColor(const ListViewState& s) {
  // The style wins over a stored colour, which stays in s.colors and counts again once the style
  // is cleared.
  if (s.exStyle & LVS_EX_TRANSPARENTBKGND) return static_cast<LRESULT>(CLR_NONE);
  return static_cast<LRESULT>(BackgroundColor(s));
}

LRESULT SetListTextColor(ListViewState& s, COLORREF color) {
  s.colors.text = color;
  s.colors.textSet = true;
  return TRUE;
}

LRESULT GetListTextColor(const ListViewState& s) { return static_cast<LRESULT>(TextColor(s)); }

LRESULT SetListTextBkColor(ListViewState& s, COLORREF color) {
  // No set flag as for the other two: CLR_DEFAULT has a meaning of its own here and is returned
  // unresolved.
  s.colors.textBackground = color;
  return TRUE;
}

LRESULT GetListTextBkColor(const ListViewState& s) { return static_cast<LRESULT>(TextBackgroundColor(s)); }

// CLR_DEFAULT, when set, means the system colour as well.
COLORREF BackgroundColor(const ListViewState& s) {
  const bool own = s.colors.backgroundSet && s.colors.background != CLR_DEFAULT;
  return own ? s.colors.background : GetSysColor(COLOR_WINDOW);
}

COLORREF TextColor(const ListViewState& s) {
  const bool own = s.colors.textSet && s.colors.text != CLR_DEFAULT;
  return own ? s.colors.text : GetSysColor(COLOR_WINDOWTEXT);
}

COLORREF TextBackgroundColor(const ListViewState& s) { return s.colors.textBackground; }

// Setting CLR_NONE through SetListBkColor clears the style but still answers true here.
bool ParentPaintsBackground(const ListViewState& s) {
  return (s.exStyle & LVS_EX_TRANSPARENTBKGND) || BackgroundColor(s) == CLR_NONE;
}

}  // namespace rt::listview
