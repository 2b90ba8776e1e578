// The runtime's environment variables (TOVRELL_*) and how a bad value is
// reported: one line on standard error that names the variable and the
// problem, with the value shown short enough to read.
#pragma once

#include <string>

namespace rt::system {

// The value of a variable, or null when it is unset or empty (an empty
// value counts as unset).
const char* VariableValue(const char* name);

// A value as a message shows it: in double quotes, control characters and
// bytes outside ASCII as '?', and a value longer than a line cut to its
// beginning, with its length.
std::string ShownValue(const std::string& value);

// Writes "tovrell: " + text as one line to standard error, in one write.
void ReportProblem(const std::string& text);

}  // namespace rt::system
