#pragma once

#include <string>

namespace rt::access::atk {

// Asks the session bus whether org.a11y.Bus is running with
// accessibility switched on (org.a11y.Status IsEnabled, or
// ScreenReaderEnabled). The bus is not asked to start it.
bool AccessibilityEnabledOnSessionBus(std::string* whyNot);

}  // namespace rt::access::atk
