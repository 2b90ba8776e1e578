// The "menu" member of the state dump: the open popup menu's items.
#pragma once

#include <string>

namespace rt::menu {

// {"items":[{"id","text","separator","rect","highlighted"}]} of the open
// popup, "null" when none is open.
std::string DescribeOpenMenu();

}  // namespace rt::menu
