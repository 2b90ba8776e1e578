// The font a header draws with and the metrics its height comes from.
#pragma once

#include "header/header_state.h"

namespace rt::header {

// The font set with WM_SETFONT, or the default GUI font.
HFONT EffectiveFont(const HeaderState& state);
// tmHeight of the effective font.
int FontHeight(const HeaderState& state);

}  // namespace rt::header
