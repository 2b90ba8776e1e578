// How much memory the machine has, for requests whose size a caller
// chooses: a count that could never fit is refused up front, since a
// failed allocation is not always an exception (the kernel may promise
// memory it does not have, and a sanitizer's allocator ends the process).
#pragma once

#include <cstdint>

namespace rt::system {

// Bytes of physical memory; 0 where the system does not say.
uint64_t PhysicalMemoryBytes();

}  // namespace rt::system
