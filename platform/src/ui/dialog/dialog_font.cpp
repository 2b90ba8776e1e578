// Creation of the template font.
#include "dialog/dialog_font.h"

#include <algorithm>

namespace rt::dialog {
namespace {

// Turns the font block of a parsed dialog template into a GDI font. The point size is scaled by
// the screen's vertical resolution, with 96 used when there is no screen DC or the value is not
// positive. Each creation returns a new HFONT that its holder must delete.
int ScreenLogPixelsY() {
  HDC screen = GetDC(nullptr);
  if (!screen) return 96;
  int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : 96;
}

bool SameTextIgnoringCase(const std::u16string& a, const std::u16string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char16_t x = a[i], y = b[i];
    if (x >= u'a' && x <= u'z') x = static_cast<char16_t>(x - 32);
    if (y >= u'a' && y <= u'z') y = static_cast<char16_t>(y - 32);
    if (x != y) return false;
  }
  return true;
}

}  // namespace

LOGFONTW TemplateLogFont(const DialogTemplate& dlg, int logPixelsY) {
  LOGFONTW font{};
  // A negative height requests character height, not cell height: 8 points at 96 dpi gives -11.
  font.lfHeight = -MulDiv(dlg.font.pointSize, logPixelsY, 72);
  font.lfWeight = dlg.font.weight;
  font.lfItalic = dlg.font.italic ? 1 : 0;
  font.lfCharSet = dlg.font.charset;
  std::u16string face = dlg.font.typeface;
  // DS_SHELLFONT is two bits, so both must be set.
  if ((dlg.style & DS_SHELLFONT) == DS_SHELLFONT && SameTextIgnoringCase(face, u"MS Shell Dlg"))
    face = u"MS Shell Dlg 2";
  size_t length = std::min<size_t>(face.size(), LF_FACESIZE - 1);
  // The zeroed structure supplies the terminating NUL.
  std::copy(face.begin(), face.begin() + length, font.lfFaceName);
  return font;
}

HFONT CreateTemplateFont(const DialogTemplate& dlg) {
  if (!dlg.hasFont) return nullptr;
  LOGFONTW font = TemplateLogFont(dlg, ScreenLogPixelsY());
  return CreateFontIndirectW(&font);
}

}  // namespace rt::dialog
