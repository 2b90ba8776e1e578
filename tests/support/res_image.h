// Builds .res images in memory, entry by entry, for the tests of the .res
// reader and of the loaders that read hand-made (and broken) resources.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace restest {

// A .res image: the opening marker entry, then the entries added.
class ResImage {
 public:
  ResImage() { Entry(Ord(0), Ord(0), 0, {}); }
  static std::vector<uint16_t> Ord(uint16_t n) { return {0xFFFF, n}; }
  static std::vector<uint16_t> Name(const std::u16string& s) {
    std::vector<uint16_t> v(s.begin(), s.end());
    v.push_back(0);
    return v;
  }
  ResImage& Entry(std::vector<uint16_t> type, std::vector<uint16_t> name, uint16_t language,
                  const std::vector<uint8_t>& data) {
    std::vector<uint8_t> ids;
    for (auto* part : {&type, &name})
      for (uint16_t u : *part) ids.push_back(u & 0xFF), ids.push_back(u >> 8);
    while (ids.size() % 4) ids.push_back(0);
    U32(uint32_t(data.size()));
    U32(uint32_t(8 + ids.size() + 16));
    bytes.insert(bytes.end(), ids.begin(), ids.end());
    U32(0);                   // data version
    U16(0x1030);              // memory flags
    U16(language);
    U32(0);                   // version
    U32(0);                   // characteristics
    bytes.insert(bytes.end(), data.begin(), data.end());
    while (bytes.size() % 4) bytes.push_back(0);
    return *this;
  }
  std::vector<uint8_t> bytes;

 private:
  void U16(uint32_t v) { bytes.push_back(v & 0xFF), bytes.push_back((v >> 8) & 0xFF); }
  void U32(uint32_t v) { U16(v & 0xFFFF), U16(v >> 16); }
};

}  // namespace restest
