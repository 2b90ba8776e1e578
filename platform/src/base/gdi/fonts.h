// Fonts: LOGFONTW -> a host font (pango description) and its metrics.
//
// Every face the platform's dialogs ask for (MS Shell Dlg, Tahoma, MS Sans
// Serif, Segoe UI, System, ...) and any unknown face map to Liberation
// Sans, which has the same widths as the fonts those names stood for;
// fixed-pitch requests map to Liberation Mono. lfWidth, lfEscapement and
// lfOrientation are kept but not applied.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "gdi/objects.h"

typedef struct _PangoContext PangoContext;
typedef struct _PangoLayout PangoLayout;
typedef struct _cairo cairo_t;

namespace rt::gdi {

std::unique_ptr<FontObject> MakeFont(const LOGFONTW& logFont);
// The font a DC uses when none (or a deleted one) is selected.
FontObject* DefaultFont();

// Makes the font map, whose fontconfig set-up (reading the configuration
// and the font cache, the largest part of start-up) then runs on pango's
// own thread while the caller does other work; the first text measured
// waits for it.
void StartLoadingFonts();
// The context every layout is measured with (same font options as drawing).
PangoContext* MeasureContext();
// A layout of UTF-8 text in `font` on the measuring context. Caller unrefs.
PangoLayout* MakeLayout(FontObject* font, const std::string& utf8);
// Applies the font options text is drawn with to `cr`.
void ApplyTextOptions(cairo_t* cr);

std::string ToUtf8(const WCHAR* text, int count);
// Length of a counted string; count -1 = NUL-terminated.
int TextLength(const WCHAR* text, int count);

}  // namespace rt::gdi
