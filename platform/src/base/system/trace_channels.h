// Trace channels of the system services, chosen by name in TOVRELL_TRACE
// (a comma-separated list, e.g. "modules,resources"); all off by default.
//   modules    - LoadLibraryW / GetProcAddress / FreeLibrary and their answers
//   resources  - resource look-ups that find nothing, images that cannot load
#pragma once

#include <string>

namespace rt::system {

bool TraceChannelEnabled(const char* channel);
// One line on standard error, prefixed with the channel name.
void TraceLine(const char* channel, const std::string& line);
// UTF-16 text, or "#n" for an ordinal resource id, as printable UTF-8.
std::string TraceName(const char16_t* nameOrOrdinal);

}  // namespace rt::system
