// The font a header draws with and the metrics its height comes from.
#pragma once

#include "header/header_state.h"

namespace rt::header {

// The font set with WM_SETFONT, or the default GUI font.
HFONT EffectiveFont(const HeaderState& state);
// tmHeight of the font set with WM_SETFONT, or of the system font: what
// the header's height is measured from.
int FontHeight(const HeaderState& state);

}  // namespace rt::header
