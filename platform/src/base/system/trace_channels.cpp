#include "system/trace_channels.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace rt::system {

bool TraceChannelEnabled(const char* channel) {
  static const std::string channels = [] {
    const char* env = std::getenv("TOVRELL_TRACE");
    return "," + std::string(env ? env : "") + ",";
  }();
  return channels.find("," + std::string(channel) + ",") != std::string::npos;
}

void TraceLine(const char* channel, const std::string& line) {
  std::string text = std::string("[") + channel + "] " + line + "\n";
  std::fwrite(text.data(), 1, text.size(), stderr);
}

std::string TraceName(const char16_t* nameOrOrdinal) {
  if (IS_INTRESOURCE(nameOrOrdinal)) return "#" + std::to_string(reinterpret_cast<ULONG_PTR>(nameOrOrdinal));
  std::string out;
  for (const char16_t* p = nameOrOrdinal; *p; ++p) out.push_back(*p < 0x80 ? static_cast<char>(*p) : '?');
  return "\"" + out + "\"";
}

}  // namespace rt::system
