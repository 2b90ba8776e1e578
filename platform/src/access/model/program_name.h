// The program's name as its users know it: the ProductName of its
// version resource (what the platform's task list shows), else the name
// of the executable.
#pragma once

#include <string>

namespace rt::access {

std::string ProgramName();

}  // namespace rt::access
