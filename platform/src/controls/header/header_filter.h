// The filter bar's messages. The header draws no filter bar (HDS_FILTERBAR
// is accepted and ignored), but programs set the timeout and clear or edit
// filters whether or not the bar is shown, and read these answers.
#pragma once

#include "header/header_state.h"

namespace rt::header {

// HDM_SETFILTERCHANGETIMEOUT: a nonzero timeout replaces the stored one
// (1000 ms at first); 0 keeps it. Returns the timeout before the call.
LRESULT OnSetFilterChangeTimeout(HeaderState& state, int timeout);
// HDM_CLEARFILTER and HDM_EDITFILTER: there is no filter text to clear or
// edit field to open; both report success as the platform does.
LRESULT OnClearFilter(HeaderState& state, int item);
LRESULT OnEditFilter(HeaderState& state, int item, bool discardChanges);

}  // namespace rt::header
