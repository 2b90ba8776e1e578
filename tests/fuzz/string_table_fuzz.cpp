// Fuzz target: an RT_STRING block (sixteen length-prefixed texts), after
// one parameter byte: the buffer length to load into (0 = the pointer
// form of LoadStringW). The block is string block 1 (ids 0..15) and the
// last block (ids 65520..65535); every id of both is loaded, and one of a
// block that is absent.
#include <windows.h>

#include <vector>

#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  int length = data[0];
  std::vector<uint8_t> block(data + 1, data + size);
  restest::ResImage image;
  image.Entry(restest::ResImage::Ord(6), restest::ResImage::Ord(1), 0, block)
      .Entry(restest::ResImage::Ord(6), restest::ResImage::Ord(4096), 0, block);
  fuzz::UseResources(image.bytes);
  // Exactly `length` WCHARs: the loader must not write one more.
  std::vector<WCHAR> buffer(length > 0 ? length : 1);
  for (UINT base : {0u, 65520u}) {
    for (UINT id = base; id < base + 16; ++id) {
      if (length > 0) {
        LoadStringW(fuzz::Module(), id, buffer.data(), length);
      } else {
        const WCHAR* inside = nullptr;
        int count = LoadStringW(fuzz::Module(), id, reinterpret_cast<LPWSTR>(&inside), 0);
        // The text it points to lies inside the resource.
        for (int i = 0; inside && i < count; ++i) (void)*reinterpret_cast<volatile const WCHAR*>(inside + i);
      }
    }
  }
  WCHAR small[4];
  LoadStringW(fuzz::Module(), 300, small, 4);
  fuzz::UseResources(nullptr, 0);
  return 0;
}
