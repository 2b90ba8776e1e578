// Writes a C++ source that holds a compiled resource file as a byte array
// and registers it with the runtime, at static-initialisation time, as the
// resources of the executable module.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace resgen {

std::string EmbedSource(const std::vector<uint8_t>& resFile, const std::string& sourceName);

}  // namespace resgen
