// The font a dialog template asks for.
#pragma once

#include <windows.h>

#include "dialog/dialog_template.h"

namespace rt::dialog {

// The LOGFONTW of the template font at the screen's LOGPIXELSY: height
// -MulDiv(points, dpi, 72), weight, italic and character set from the
// template. DS_SHELLFONT with "MS Shell Dlg" names the shell dialog font
// "MS Shell Dlg 2".
LOGFONTW TemplateLogFont(const DialogTemplate& dlg, int logPixelsY);

// Creates the template font; null when the template has none.
HFONT CreateTemplateFont(const DialogTemplate& dlg);

}  // namespace rt::dialog
