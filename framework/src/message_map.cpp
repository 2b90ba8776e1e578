// Message-map look-up: the walk from a class's map towards CCmdTarget's,
// and a cache of its answers, so that a message costs the same whatever the
// depth of the class hierarchy and the length of its maps.
//
// Maps are static tables that never change while the program runs, so an
// answer (an entry, or none) stays right for good. The cache is direct
// mapped: a key that lands on a taken slot replaces what was there, and the
// next look-up of the displaced key walks the maps again. Messages are
// handled on one thread, so the cache is not locked. Before any look-up,
// each class's table of routed message numbers (afx_internal.h) sends the
// messages no entry names straight on.
#include "afx_internal.h"

#include <memory>
#include <new>
#include <vector>

namespace {

const AFX_MSGMAP_ENTRY* WalkMessageMaps(const AFX_MSGMAP* map, UINT message, UINT code, UINT id) {
  for (; map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry && entry->pfnInvoke; ++entry) {
      if (entry->nMessage == message && entry->nCode == code && id >= entry->nID && id <= entry->nLastID) {
        return entry;
      }
    }
  }
  return nullptr;
}

}  // namespace

namespace afx {

CachedLookUp g_lookUpCache[1u << kLookUpCacheBits];

// A look-up the cache did not answer: the walk, remembered in `slot`.
// Out of line, so that an answered look-up stays a handful of instructions.
const AFX_MSGMAP_ENTRY* WalkAndRemember(CachedLookUp& slot, const AFX_MSGMAP* map, UINT message, UINT code,
                                        UINT id) {
  const AFX_MSGMAP_ENTRY* entry = map ? WalkMessageMaps(map, message, code, id) : nullptr;
  slot = CachedLookUp{map, message, code, id, entry};
  return entry;
}

namespace {

void Route(RoutedMessages& routed, UINT message) {
  if (message < kRoutedMessageLimit) routed.bits[message >> 6] |= uint64_t{1} << (message & 63);
}

// One table per class with windows, made when its first window is attached.
struct MadeTable {
  const AFX_MSGMAP* map;
  std::unique_ptr<RoutedMessages> routed;
};
std::vector<MadeTable>& MadeTables() {
  static std::vector<MadeTable> tables;
  return tables;
}

}  // namespace

const RoutedMessages* RoutedMessagesOf(const AFX_MSGMAP* map) {
  if (!map) return nullptr;
  std::vector<MadeTable>& tables = MadeTables();
  for (const MadeTable& made : tables)
    if (made.map == map) return made.routed.get();
  std::unique_ptr<RoutedMessages> routed(new (std::nothrow) RoutedMessages{});
  if (!routed) return nullptr;
  Route(*routed, WM_COMMAND);
  Route(*routed, WM_NOTIFY);
  Route(*routed, WM_HELP);
  for (const AFX_MSGMAP* m = map; m; m = m->pfnGetBaseMap ? m->pfnGetBaseMap() : nullptr)
    for (const AFX_MSGMAP_ENTRY* entry = m->lpEntries; entry && entry->pfnInvoke; ++entry) Route(*routed, entry->nMessage);
  try {
    tables.push_back(MadeTable{map, std::move(routed)});
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  return tables.back().routed.get();
}

}  // namespace afx

const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP* map, UINT message, UINT code, UINT id) {
  return afx::FindMessageEntry(map, message, code, id);
}

// ------------------------------------------------------------ CCmdTarget

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
  static const AFX_MSGMAP map = {nullptr, &entries[0]};
  return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

BOOL CCmdTarget::DispatchToMap(UINT message, UINT code, UINT id, WPARAM wParam, LPARAM lParam,
                               LRESULT* pResult) {
  return DispatchToMap(GetMessageMap(), message, code, id, wParam, lParam, pResult);
}

BOOL CCmdTarget::DispatchToMap(const AFX_MSGMAP* map, UINT message, UINT code, UINT id, WPARAM wParam,
                               LPARAM lParam, LRESULT* pResult) {
  const AFX_MSGMAP_ENTRY* entry = afx::FindMessageEntry(map, message, code, id);
  if (!entry) return FALSE;
  LRESULT scratch = 0;
  AFX_MSGCALL call{message, wParam, lParam, pResult ? pResult : &scratch};
  return entry->pfnInvoke(this, call);
}

BOOL CCmdTarget::OnCmdMsg(UINT id, int code) {
  return DispatchToMap(WM_COMMAND, static_cast<UINT>(code), id, MAKEWPARAM(id, code), 0, nullptr);
}
