// The resources of each module, and the look-up of one resource.
//
// A module's resources come from a registered .res image, parsed at the
// first look-up. An HRSRC is the address of the entry record, which stays
// valid for the whole run.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "resource/res_file.h"

namespace rt::resource {

// Makes `image` the resources of `module` (null = the executable). The
// bytes must stay alive for the run. A later call replaces the earlier
// resources of that module.
void RegisterModuleResources(HMODULE module, const uint8_t* image, size_t size);

// The parsed entries of a module, or null when it has none.
const std::vector<ResourceEntry>* ModuleResources(HMODULE module);

// Finds a resource. With `anyLanguage`, prefers U.S. English, then neutral,
// then the first entry of that type and name; otherwise the language must
// match exactly, except that a neutral request falls back as above. Sets the
// last error and returns null when nothing matches.
const ResourceEntry* FindEntry(HMODULE module, LPCWSTR type, LPCWSTR name, WORD language, bool anyLanguage);

// The entry behind an HRSRC, or null when it names no resource.
const ResourceEntry* EntryFromHandle(HMODULE module, HRSRC resource);

// The data of a resource found by type and name (any language); null when
// absent. `size` may be null.
const uint8_t* ResourceData(HMODULE module, LPCWSTR type, LPCWSTR name, DWORD* size);

}  // namespace rt::resource
