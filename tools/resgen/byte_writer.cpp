/*
 * Builds little-endian output in memory, each wider write splitting into narrower ones down to
 * single bytes, and moves whole files between disk and byte vectors.
 */
#include "byte_writer.h"

#include <fstream>
#include <iterator>

namespace resgen {

void ByteWriter::U16(uint32_t v) {
  U8(v & 0xFF);
  U8((v >> 8) & 0xFF);
}

void ByteWriter::U32(uint32_t v) {
  U16(v & 0xFFFF);
  U16(v >> 16);
}

// The four bytes at offset must have been written already: this indexes into the buffer and never
// grows it.
void ByteWriter::PatchU32(size_t offset, uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes_[offset + i] = static_cast<uint8_t>(v >> (8 * i));
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

bool ReadFile(const std::string& path, std::vector<uint8_t>* bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

}  // namespace resgen
