/*
 * Turns a .res image into a list of entries and provides the id handling that look-ups need.
 * ParseResFile walks the image header by header, and ReadId decodes the type and name fields
 * within each header's bounds. Entries point into the image rather than copy it, so the image must
 * outlive them. Ids from the image and from callers go through the same upper-casing, which lets
 * SameId compare text exactly.
 */
#include "resource/res_file.h"

#include <cstring>

namespace rt::resource {
namespace {

// Folds a to z only; other letters, such as accented ones, must match exactly.
char16_t Upper(char16_t c) { return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c; }

uint32_t ReadU32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// Reads a TYPE or NAME field at `*pos` (bounded by `end`); advances past it.
bool ReadId(const uint8_t* image, size_t* pos, size_t end, ResourceId* id) {
  if (*pos + 2 > end) return false;
  // 0xFFFF announces an ordinal in the next two bytes; anything else is the first character of a
  // null-terminated string.
  if (ReadU16(image + *pos) == 0xFFFF) {
    if (*pos + 4 > end) return false;
    id->ordinal = ReadU16(image + *pos + 2);
    id->text.clear();
    *pos += 4;
    return true;
  }
  id->ordinal = 0;
  id->text.clear();
  for (;;) {
    if (*pos + 2 > end) return false;
    char16_t c = ReadU16(image + *pos);
    *pos += 2;
    // An empty string is refused because empty text is what marks an id as an ordinal.
    if (c == 0) return !id->text.empty();
    id->text.push_back(Upper(c));
  }
}

size_t AlignUp4(size_t n) { return (n + 3) & ~size_t(3); }

}  // namespace

bool ParseResFile(const uint8_t* image, size_t size, std::vector<ResourceEntry>* entries) {
  constexpr size_t kFixedHeader = 8;   // DataSize, HeaderSize
  constexpr size_t kHeaderTail = 16;   // DataVersion .. Characteristics
  size_t pos = 0;
  while (pos < size) {
    if (pos + kFixedHeader > size) return false;
    uint32_t dataSize = ReadU32(image + pos);
    uint32_t headerSize = ReadU32(image + pos + 4);
    // The smallest header is 32 bytes: 8 fixed, two 4-byte ordinals and a 16-byte tail. The header
    // is checked before the data, so the subtraction cannot wrap.
    if (headerSize < kFixedHeader + 8 + kHeaderTail || pos + headerSize > size || dataSize > size - pos - headerSize)
      return false;
    size_t headerEnd = pos + headerSize;
    size_t field = pos + kFixedHeader;
    ResourceEntry e;
    if (!ReadId(image, &field, headerEnd, &e.type) || !ReadId(image, &field, headerEnd, &e.name)) return false;
    // Text can end off a DWORD boundary: fields ending at offset 18 put the tail at 20.
    field = AlignUp4(field);
    if (field + kHeaderTail > headerEnd) return false;
    e.memoryFlags = ReadU16(image + field + 4);
    e.language = ReadU16(image + field + 6);
    e.data = image + headerEnd;
    e.size = dataSize;
    // The opening entry (type 0, name 0, no data) only marks the format.
    bool marker = dataSize == 0 && e.type.IsOrdinal() && e.type.ordinal == 0;
    if (!marker) entries->push_back(e);
    // Padding after the last entry may be absent; `pos` then passes `size` and the loop ends
    // normally.
    pos = AlignUp4(headerEnd + dataSize);
  }
  return true;
}

ResourceId IdFromArgument(LPCWSTR nameOrOrdinal) {
  ResourceId id;
  if (IS_INTRESOURCE(nameOrOrdinal)) {
    id.ordinal = static_cast<WORD>(reinterpret_cast<ULONG_PTR>(nameOrOrdinal));
    return id;
  }
  if (nameOrOrdinal[0] == u'#') {
    unsigned value = 0;
    const char16_t* p = nameOrOrdinal + 1;
    bool digits = *p != 0;
    for (; *p; ++p) {
      if (*p < u'0' || *p > u'9') {
        digits = false;
        break;
      }
      value = value * 10 + (*p - u'0');
      // The flag stays false once set, so "#65536" is looked up as text, while "#12" becomes
      // ordinal 12.
      if (value > 0xFFFF) digits = false;
    }
    if (digits) {
      id.ordinal = static_cast<WORD>(value);
      return id;
    }
  }
  for (const char16_t* p = nameOrOrdinal; *p; ++p) id.text.push_back(Upper(*p));
  return id;
}

bool SameId(const ResourceId& a, const ResourceId& b) {
  if (a.IsOrdinal() != b.IsOrdinal()) return false;
  return a.IsOrdinal() ? a.ordinal == b.ordinal : a.text == b.text;
}

}  // namespace rt::resource
