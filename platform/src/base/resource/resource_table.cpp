/*
 * Keeps a resource image for each registered module and answers look-ups by type, name and
 * language. Registration just stores the address and size; ModuleResources parses the image on
 * first use and keeps the entries. FindEntry returns pointers into that list, which serve as HRSRC
 * handles, and EntryFromHandle checks such a handle before it is used. ResourceData joins look-up
 * and data access for the image loaders.
 */
#include "resource/resource_table.h"

#include <cstdio>
#include <map>

#include "module/builtin_modules.h"
#include "resource/embedded_resources.h"
#include "system/trace_channels.h"

namespace rt::resource {
namespace {

constexpr WORD kUsEnglish = 0x0409;

struct ModuleImage {
  const uint8_t* image = nullptr;
  size_t size = 0;
  bool parsed = false;
  std::vector<ResourceEntry> entries;
};

// Keyed by module handle; the executable is registered under null, which
// every look-up maps to ExecutableModule(). Function-local so that the
// static initialiser of the embedded resources can use it safely.
std::map<HMODULE, ModuleImage>& Images() {
  static std::map<HMODULE, ModuleImage> images;
  return images;
}

// Null and the executable's real handle must reach the same map key.
HMODULE Canonical(HMODULE module) { return module == rt::module::ExecutableModule() ? nullptr : module; }

}  // namespace

bool RegisterExecutableResources(const unsigned char* data, std::size_t size) {
  RegisterModuleResources(nullptr, data, size);
  return true;
}

void RegisterModuleResources(HMODULE module, const uint8_t* image, size_t size) {
  ModuleImage& m = Images()[Canonical(module)];
  // Registering a module again drops its parsed entries, so entry pointers obtained earlier no
  // longer hold.
  m = ModuleImage();
  m.image = image;
  m.size = size;
}

const std::vector<ResourceEntry>* ModuleResources(HMODULE module) {
  auto it = Images().find(Canonical(module));
  if (it == Images().end()) return nullptr;
  ModuleImage& m = it->second;
  if (!m.parsed) {
    // Set before parsing, so a damaged image is reported once and its readable entries stay in
    // use.
    m.parsed = true;
    if (!ParseResFile(m.image, m.size, &m.entries)) {
      std::fprintf(stderr, "tovrell: the resource image of a module is damaged; resources after %zu entries are lost\n",
                   m.entries.size());
    }
  }
  return &m.entries;
}

const ResourceEntry* FindEntry(HMODULE module, LPCWSTR type, LPCWSTR name, WORD language, bool anyLanguage) {
  const std::vector<ResourceEntry>* entries = ModuleResources(module);
  // An empty string would otherwise turn into ordinal 0 in IdFromArgument.
  if (!entries || (!IS_INTRESOURCE(type) && !type[0]) || (!IS_INTRESOURCE(name) && !name[0])) {
    SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
    return nullptr;
  }
  ResourceId typeId = IdFromArgument(type);
  ResourceId nameId = IdFromArgument(name);
  bool typeSeen = false;
  const ResourceEntry* exact = nullptr;
  const ResourceEntry* english = nullptr;
  const ResourceEntry* neutral = nullptr;
  const ResourceEntry* first = nullptr;
  for (const ResourceEntry& e : *entries) {
    if (!SameId(e.type, typeId)) continue;
    typeSeen = true;
    if (!SameId(e.name, nameId)) continue;
    if (!first) first = &e;
    if (e.language == language && !exact) exact = &e;
    if (e.language == kUsEnglish && !english) english = &e;
    if (e.language == 0 && !neutral) neutral = &e;
  }
  const ResourceEntry* found = nullptr;
  // Without a specific language, English is preferred, then neutral, then the first in file order.
  // An explicit request for language 0 puts a neutral entry before English; any other explicit
  // language must match exactly, with no fallback.
  if (anyLanguage || language == 0) {
    found = english ? english : neutral ? neutral : first;
    if (!anyLanguage && exact) found = exact;
  } else {
    found = exact;
  }
  if (!found) {
    // The error tells a missing name from a type that the module does not have at all.
    SetLastError(typeSeen ? ERROR_RESOURCE_NAME_NOT_FOUND : ERROR_RESOURCE_TYPE_NOT_FOUND);
    if (rt::system::TraceOn(rt::system::TraceChannel::Resources)) {
      rt::system::TraceLine(rt::system::TraceChannel::Resources, "no resource " + rt::system::TraceName(name) + " of type " +
                                             rt::system::TraceName(type) + (typeSeen ? "" : " (no such type)"));
    }
  }
  return found;
}

const ResourceEntry* EntryFromHandle(HMODULE module, HRSRC resource) {
  const std::vector<ResourceEntry>* entries = ModuleResources(module);
  if (!entries || !resource || entries->empty()) return nullptr;
  auto* e = reinterpret_cast<const ResourceEntry*>(resource);
  // The handle must lie within this module's own entry array, so one found in another module is
  // refused.
  if (e < entries->data() || e >= entries->data() + entries->size()) return nullptr;
  return e;
}

const uint8_t* ResourceData(HMODULE module, LPCWSTR type, LPCWSTR name, DWORD* size) {
  const ResourceEntry* e = FindEntry(module, type, name, 0, true);
  // The size is zeroed on failure, so a caller never reads a stale value.
  if (size) *size = e ? e->size : 0;
  return e ? e->data : nullptr;
}

}  // namespace rt::resource
