// A growable little-endian byte buffer, the layout of every file resgen writes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace resgen {

class ByteWriter {
 public:
  void U8(uint32_t v) { bytes_.push_back(static_cast<uint8_t>(v)); }
  void U16(uint32_t v);
  void U32(uint32_t v);
  void Append(const std::vector<uint8_t>& more) { bytes_.insert(bytes_.end(), more.begin(), more.end()); }
  // Overwrites a 32-bit value written earlier (sizes known only at the end).
  void PatchU32(size_t offset, uint32_t v);
  size_t Size() const { return bytes_.size(); }
  const std::vector<uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);
bool ReadFile(const std::string& path, std::vector<uint8_t>* bytes);

}  // namespace resgen
