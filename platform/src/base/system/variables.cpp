/*
 * Reads environment settings and formats problem reports about them, with values made printable
 * and short.
 */
#include "system/variables.h"

#include <cstdio>
#include <cstdlib>

namespace rt::system {
namespace {

// Longer values are cut: a message must stay one readable line.
constexpr size_t kShownLength = 200;

}  // namespace

const char* VariableValue(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

std::string ShownValue(const std::string& value) {
  std::string shown = "\"";
  for (size_t i = 0; i < value.size() && i < kShownLength; ++i) {
    // Unsigned, so that bytes from 0x80 up compare as large values and not as negative ones.
    unsigned char c = static_cast<unsigned char>(value[i]);
    shown += (c < 0x20 || c >= 0x7F) ? '?' : static_cast<char>(c);
  }
  shown += '"';
  // The length counts bytes of the whole value; one of exactly 200 is shown in full, without this
  // note.
  if (value.size() > kShownLength) shown += "... (" + std::to_string(value.size()) + " characters)";
  return shown;
}

void ReportProblem(const std::string& text) {
  std::string line = "tovrell: " + text + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

}  // namespace rt::system
