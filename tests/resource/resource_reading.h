// Small readers for the tests of the application's resources: the raw bytes
// of a resource of the executable, and little-endian fields inside them.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace restest {

// The bytes of a resource of the executable module, found by the public
// look-up functions; empty when absent.
inline std::vector<uint8_t> ResourceBytes(LPCWSTR type, LPCWSTR name) {
  HMODULE module = GetModuleHandleW(nullptr);
  HRSRC found = FindResourceW(module, name, type);
  if (!found) return {};
  HGLOBAL loaded = LoadResource(module, found);
  auto* data = static_cast<const uint8_t*>(LockResource(loaded));
  DWORD size = SizeofResource(module, found);
  if (!data) return {};
  return std::vector<uint8_t>(data, data + size);
}

// Sequential reader; reading past the end yields zeros and sets `overrun`.
class Reader {
 public:
  explicit Reader(const std::vector<uint8_t>& bytes, size_t pos = 0) : bytes_(bytes), pos_(pos) {}
  uint32_t U8() { return Take(1); }
  uint32_t U16() { return Take(2); }
  uint32_t U32() { return Take(4); }
  int16_t S16() { return static_cast<int16_t>(Take(2)); }
  std::u16string Text() {  // NUL-terminated UTF-16
    std::u16string s;
    while (char16_t c = static_cast<char16_t>(U16())) s.push_back(c);
    return s;
  }
  void AlignTo(size_t n) { pos_ = (pos_ + n - 1) / n * n; }
  void Skip(size_t n) { pos_ += n; }
  size_t Pos() const { return pos_; }
  bool overrun = false;

 private:
  uint32_t Take(int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i) {
      if (pos_ >= bytes_.size()) {
        overrun = true;
        return 0;
      }
      v |= static_cast<uint32_t>(bytes_[pos_++]) << (8 * i);
    }
    return v;
  }
  const std::vector<uint8_t>& bytes_;
  size_t pos_;
};

}  // namespace restest
