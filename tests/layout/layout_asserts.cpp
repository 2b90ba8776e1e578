// Compile-time check of the structure layouts in layout_table.h.
//
// This one file compiles against whichever headers are on the include path:
// the runtime's (platform/include) in a 64-bit and a 32-bit Linux compile,
// the platform's own in the i686 and x86_64 Windows builds. Each compile
// checks the column of its pointer width, so all four are held to the same
// numbers. A mismatch names the structure and field, and the compiler's
// note on Matches<Actual, Expected> shows both numbers.
#include <windows.h>
#include <commctrl.h>
#include <shlwapi.h>

#include <cstddef>

namespace {

static_assert(sizeof(void*) == 4 || sizeof(void*) == 8, "the table knows 32-bit and 64-bit programs only");
constexpr bool kWide = sizeof(void*) == 8;

template <std::size_t Actual, std::size_t Expected>
constexpr bool Matches() {
  static_assert(Actual == Expected, "layout differs from layout_table.h");
  return true;
}

#define TOVRELL_LAYOUT_SIZE(type, size32, size64) \
  static_assert(Matches<sizeof(type), kWide ? (size64) : (size32)>(), "size of " #type);
#define TOVRELL_LAYOUT_FIELD(type, field, offset32, offset64) \
  static_assert(Matches<offsetof(type, field), kWide ? (offset64) : (offset32)>(), "offset of " #type "::" #field);

#include "layout_table.h"

}  // namespace
