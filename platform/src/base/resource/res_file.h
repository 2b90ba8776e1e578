// Reader of the binary .res format that resource compilers write: a
// sequence of DWORD-aligned entries, each a header (data size, header
// size, type, name, language ...) followed by the resource data.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace rt::resource {

// A resource type or name: an ordinal, or a string (held upper-cased, as
// look-ups ignore case).
struct ResourceId {
  WORD ordinal = 0;
  std::u16string text;  // empty for an ordinal
  bool IsOrdinal() const { return text.empty(); }
};

struct ResourceEntry {
  ResourceId type;
  ResourceId name;
  WORD language = 0;
  WORD memoryFlags = 0;
  const uint8_t* data = nullptr;  // points into the .res image
  DWORD size = 0;
};

// The entries of a .res image, in file order, without the empty entry that
// opens the file. False when the image is cut short or malformed; the
// entries read before the fault are kept.
bool ParseResFile(const uint8_t* image, size_t size, std::vector<ResourceEntry>* entries);

// The id a caller passes: MAKEINTRESOURCE(n), "#n", or a name.
ResourceId IdFromArgument(LPCWSTR nameOrOrdinal);
bool SameId(const ResourceId& a, const ResourceId& b);

}  // namespace rt::resource
