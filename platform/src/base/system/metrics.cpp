// System metrics at 96 DPI and the work area.
//
// Frame and caption sizes differ between the classic look and the
// Vista/7 look (visual styles on for this application); everything else
// is the same in both.
#include <windows.h>

#include "system/display.h"
#include "system/profile.h"

namespace {

bool StylesInForce() {
  const rt::SystemProfile& p = rt::Profile();
  return p.visualStylesOn && p.appThemed && p.themeLibraryPresent;
}

int CaptionHeight() { return StylesInForce() ? 22 : 19; }

}  // namespace

extern "C" {

int WINAPI GetSystemMetrics(int index) {
  bool styles = StylesInForce();
  switch (index) {
    case SM_CXSCREEN:
    case SM_CXFULLSCREEN: return rt::system::CurrentDisplay().screen.cx;
    case SM_CYSCREEN: return rt::system::CurrentDisplay().screen.cy;
    case SM_CYFULLSCREEN: return rt::system::CurrentDisplay().screen.cy - CaptionHeight();
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB: return 17;
    case SM_CYCAPTION: return CaptionHeight();
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return 3;
    case SM_CXFRAME:
    case SM_CYFRAME: return 4;
    case SM_CXEDGE:
    case SM_CYEDGE: return 2;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR: return 32;
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    case SM_CXICONSPACING:
    case SM_CYICONSPACING: return 75;
    case SM_CYMENU: return 19;
    case SM_CXMENUSIZE:
    case SM_CYMENUSIZE: return 18;
    case SM_CXMENUCHECK:
    case SM_CYMENUCHECK: return 13;
    // Caption buttons: square in the classic look, wider with styles.
    case SM_CXSIZE: return styles ? 36 : CaptionHeight() - 1;
    case SM_CYSIZE: return CaptionHeight() - (styles ? 0 : 1);
    case SM_CYSMCAPTION: return styles ? 20 : 15;
    case SM_CXSMSIZE: return styles ? 20 : 12;
    case SM_CYSMSIZE: return styles ? 20 : 14;
    case SM_CXMIN: return styles ? 132 : 112;
    case SM_CYMIN: return styles ? 38 : 27;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
    case SM_CXDRAG:
    case SM_CYDRAG: return 4;
    case SM_CXPADDEDBORDER: return 0;
    default: return 0;
  }
}

BOOL WINAPI SystemParametersInfoW(UINT action, UINT param, PVOID value, UINT winIni) {
  switch (action) {
    case SPI_GETWORKAREA: {
      if (!value) return FALSE;
      *static_cast<RECT*>(value) = rt::system::CurrentWorkArea();
      return TRUE;
    }
    default: return FALSE;
  }
}

}  // extern "C"
