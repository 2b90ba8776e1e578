// Symbolic names for the trace: messages (MessageName in inspect.h) and
// the notification codes carried by WM_NOTIFY.
#pragma once

#include "inspect/inspect.h"

namespace rt::inspect {

// "LVN_COLUMNCLICK", or the code as a signed decimal number.
std::string NotifyCodeName(UINT code);

}  // namespace rt::inspect
