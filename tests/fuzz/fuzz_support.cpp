/*
 * Registers each input's bytes as the resources of one fixed module handle, and supplies the
 * sizes, parent window and painting the targets use on what they load.
 */
#include "fuzz_support.h"

#include <climits>

#include "resource/resource_table.h"
#include "runtime_testing.h"
#include "target_windows.h"

namespace fuzz {

void Start() { hostile::PrepareProcess(); }

HMODULE Module() { return reinterpret_cast<HMODULE>(static_cast<uintptr_t>(0x7F220000)); }

void UseResources(const uint8_t* data, size_t size) {
  static std::vector<uint8_t> kept;
  // A fresh vector every time: the entries of the previous input must not
  // point into bytes that now hold this one.
  std::vector<uint8_t> next(data, data + size);
  rt::resource::RegisterModuleResources(Module(), next.data(), next.size());
  // Swapping only after registration keeps the old bytes alive until then, and leaves the new
  // buffer at the address just registered; the old bytes are freed on return.
  kept.swap(next);
}

void UseResources(const std::vector<uint8_t>& image) { UseResources(image.data(), image.size()); }

int SizeFromByte(uint8_t b) {
  static const int kEnds[] = {INT_MAX, INT_MIN, -1, -32768, 32767, 32768, 40000, 65535, 65536, 1 << 20,
                              1 << 24, 256, 512, 1024, 4096, 16384};
  // 0xF0 to 0xFF index the sixteen entries, so 0xF2 gives -1.
  return b < 0xF0 ? b : kEnds[b - 0xF0];
}

INT_PTR CALLBACK QuietDialogProc(HWND, UINT msg, WPARAM, LPARAM) { return msg == WM_INITDIALOG; }

HWND Parent() {
  static HWND parent = CreateWindowExW(0, u"Static", u"Fuzz parent", WS_POPUP | WS_CAPTION | WS_VISIBLE, 20, 20,
                                       400, 300, nullptr, nullptr, nullptr, nullptr);
  return parent;
}

void Show(HWND hwnd) {
  if (!IsWindow(hwnd)) return;
  ShowWindow(hwnd, SW_SHOWNA);
  // UpdateWindow sends WM_PAINT only if some area is invalid.
  InvalidateRect(hwnd, nullptr, TRUE);
  UpdateWindow(hwnd);
  rt::testing::PumpUntilIdle();
}

}  // namespace fuzz
