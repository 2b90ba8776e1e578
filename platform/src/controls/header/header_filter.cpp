// The filter bar's messages.
#include "header/header_filter.h"

namespace rt::header {

// With 1000 stored, passing 250 returns 1000 and stores 250; passing 0 next returns 250 and
// changes nothing.
LRESULT OnSetFilterChangeTimeout(HeaderState& state, int timeout) {
  const int previous = state.filterTimeout;
  if (timeout != 0) state.filterTimeout = timeout;
  return previous;
}

LRESULT OnClearFilter(HeaderState&, int) { return TRUE; }

LRESULT OnEditFilter(HeaderState&, int, bool) { return TRUE; }

}  // namespace rt::header
