// The link between a program's compiled resources and the runtime.
//
// The build turns the program's .res file into a byte array in a generated
// source file; that file calls this function from a static initialiser, so
// the resources are in place before main() runs.
#pragma once

#include <cstddef>

namespace rt::resource {

// Makes `data` (a complete .res image, which must stay alive for the whole
// run) the resources of the executable module, GetModuleHandleW(NULL).
// Returns true; the bytes are parsed at the first resource look-up.
bool RegisterExecutableResources(const unsigned char* data, std::size_t size);

}  // namespace rt::resource
