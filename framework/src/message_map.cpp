// Message-map look-up: the walk from a class's map towards CCmdTarget's,
// and a cache of its answers, so that a message costs the same whatever the
// depth of the class hierarchy and the length of its maps.
//
// Maps are static tables that never change while the program runs, so an
// answer (an entry, or none) stays right for good. The cache is direct
// mapped: a key that lands on a taken slot replaces what was there, and the
// next look-up of the displaced key walks the maps again. Messages are
// handled on one thread, so the cache is not locked.
#include "afx_internal.h"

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

PlainLookUp g_plainCache[1u << kPlainCacheBits];

void RememberPlainLookUp(const AFX_MSGMAP* map, UINT message) {
  if (!map) return;
  PlainSlot(map, message) = PlainLookUp{map, message, FindMessageEntry(map, message, 0, 0) != nullptr};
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
