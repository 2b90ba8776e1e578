/*
 * Prints diagnostic lines to standard error, sorted into channels that an environment variable
 * switches on. A caller asks TraceOn first and builds its line only for an enabled channel,
 * because TraceLine writes whatever it is given without asking again. The first TraceOn call
 * parses the variable into a bit mask that later calls reuse.
 */
#include "system/trace_channels.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace rt::system {
namespace {

// The order must match the TraceChannel enumerators: a name's position here is both its enum value
// and its bit number.
constexpr const char* kNames[] = {"messages", "gdi", "modules", "resources", "listview", "header", "debug", "access"};
constexpr unsigned kChannelCount = sizeof kNames / sizeof kNames[0];

std::string Trimmed(const std::string& item) {
  size_t first = item.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  return item.substr(first, item.find_last_not_of(' ') - first + 1);
}

// Read once: the first question about any channel decides for the run.
// Misspelt names are reported then, so that a silent trace is not taken
// for a quiet program.
unsigned EnabledChannels() {
  // The static's initialiser runs on the first call only, so changing the variable later has no
  // effect and the warning appears at most once.
  static const unsigned enabled = [] {
    std::string unknown;
    unsigned channels = ParseTraceChannels(std::getenv("TOVRELL_TRACE"), &unknown);
    if (!unknown.empty()) {
      std::string known;
      for (const char* name : kNames) known += (known.empty() ? "" : ",") + std::string(name);
      std::fprintf(stderr, "tovrell: TOVRELL_TRACE names no channel %s (channels: %s)\n", unknown.c_str(),
                   known.c_str());
    }
    return channels;
  }();
  return enabled;
}

}  // namespace

const char* TraceChannelName(TraceChannel channel) {
  unsigned index = static_cast<unsigned>(channel);
  return index < kChannelCount ? kNames[index] : "?";
}

unsigned ParseTraceChannels(const char* text, std::string* unknown) {
  unsigned channels = 0;
  if (!text) return 0;
  std::string list = text;
  size_t start = 0;
  // An item that runs to the end sets start to size + 1, which ends the loop. "gdi, debug" gives
  // bit 1 and bit 6, so 2 | 64 = 66.
  while (start <= list.size()) {
    size_t end = list.find(',', start);
    if (end == std::string::npos) end = list.size();
    std::string item = Trimmed(list.substr(start, end - start));
    if (!item.empty()) {
      bool found = false;
      for (unsigned i = 0; i < kChannelCount; ++i) {
        if (item == kNames[i]) {
          channels |= 1u << i;
          found = true;
        }
      }
      if (!found && unknown) *unknown += (unknown->empty() ? "" : ",") + item;
    }
    start = end + 1;
  }
  return channels;
}

bool TraceOn(TraceChannel channel) { return (EnabledChannels() >> static_cast<unsigned>(channel)) & 1u; }

void TraceLine(TraceChannel channel, const std::string& line) {
  // One write per line keeps lines whole when standard error is shared.
  std::string text = std::string("[") + TraceChannelName(channel) + "] " + line + "\n";
  std::fwrite(text.data(), 1, text.size(), stderr);
}

std::string TraceName(const char16_t* nameOrOrdinal) {
  // Must come before the loop: an ordinal is a small number in a pointer's place and cannot be
  // read through. Null also lands here, as "#0".
  if (IS_INTRESOURCE(nameOrOrdinal)) return "#" + std::to_string(reinterpret_cast<ULONG_PTR>(nameOrOrdinal));
  std::string out;
  for (const char16_t* p = nameOrOrdinal; *p; ++p) out.push_back(*p < 0x80 ? static_cast<char>(*p) : '?');
  return "\"" + out + "\"";
}

}  // namespace rt::system
