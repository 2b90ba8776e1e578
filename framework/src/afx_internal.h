// Framework internals shared by its source files: the message being
// handled (for CWnd::Default), the objects bound to window handles, the
// cached message-map look-up, and the temporary objects that FromHandle
// hands out for windows and menus the framework does not own.
#pragma once

#include "afxwin.h"

#include <cstdint>
#include <typeindex>

#include "handle_table.h"

namespace afx {

// One message being handled, as the window procedure received it.
struct HandledMessage {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

// The messages being handled, innermost first, and whether temporary
// objects were made since the outermost one began (handle_maps.cpp).
// Every message passes here, so the scope below is inline.
extern const HandledMessage* g_currentMessage;
extern int g_dispatchDepth;
extern bool g_temporariesMade;
void DeleteTemporaryObjects();

// Marks one message as being handled for as long as it lives. When the
// outermost one ends, the temporary objects are deleted.
class DispatchScope {
 public:
  DispatchScope(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
      : m_Message{hwnd, message, wParam, lParam}, m_Previous(g_currentMessage) {
    g_currentMessage = &m_Message;
    ++g_dispatchDepth;
  }
  ~DispatchScope() {
    g_currentMessage = m_Previous;
    if (--g_dispatchDepth == 0 && g_temporariesMade) DeleteTemporaryObjects();
  }
  DispatchScope(const DispatchScope&) = delete;
  DispatchScope& operator=(const DispatchScope&) = delete;

 private:
  HandledMessage m_Message;
  const HandledMessage* m_Previous;
};

// The innermost message being handled, null outside message handling.
inline const HandledMessage* CurrentMessage() { return g_currentMessage; }

// The CWnd objects bound to window handles (Attach, SubclassWindow): every
// message a CWnd's window procedure gets starts with a look-up here. Made
// by the first Attach and kept until the process ends.
// The last handle found is remembered: messages come in runs to one window
// (a sort's comparator reads its list again and again). Binding or letting
// go of any handle forgets it (handle_maps.cpp).
extern HandleTable<HWND, CWnd*>* g_permanentWindows;
extern HWND g_lastFoundHandle;
extern CWnd* g_lastFoundWindow;
HandleTable<HWND, CWnd*>& PermanentWindows();
inline CWnd* FindPermanentWindow(HWND hwnd) {
  if (hwnd && hwnd == g_lastFoundHandle) return g_lastFoundWindow;
  CWnd* wnd = g_permanentWindows ? g_permanentWindows->Find(hwnd) : nullptr;
  if (wnd) {
    g_lastFoundHandle = hwnd;
    g_lastFoundWindow = wnd;
  }
  return wnd;
}

// The message-map entry for (message, code, id) in `map` or its bases, or
// null (message_map.cpp): the cached look-up, inline where messages pass.
struct CachedLookUp {
  const AFX_MSGMAP* map;  // null: an empty slot
  UINT message;
  UINT code;
  UINT id;
  const AFX_MSGMAP_ENTRY* entry;  // the answer; null for "no entry"
};
const unsigned kLookUpCacheBits = 8;
extern CachedLookUp g_lookUpCache[1u << kLookUpCacheBits];
const AFX_MSGMAP_ENTRY* WalkAndRemember(CachedLookUp& slot, const AFX_MSGMAP* map, UINT message, UINT code,
                                        UINT id);

inline CachedLookUp& LookUpSlot(const AFX_MSGMAP* map, UINT message, UINT code, UINT id) {
  uint64_t key = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(map));
  key ^= (static_cast<uint64_t>(message) << 32) ^ (static_cast<uint64_t>(code) << 16) ^ id;
  return g_lookUpCache[(key * 0x9E3779B97F4A7C15ull) >> (64 - kLookUpCacheBits)];
}

inline const AFX_MSGMAP_ENTRY* FindMessageEntry(const AFX_MSGMAP* map, UINT message, UINT code, UINT id) {
  CachedLookUp& slot = LookUpSlot(map, message, code, id);
  if (slot.map == map && slot.message == message && slot.code == code && slot.id == id) return slot.entry;
  return WalkAndRemember(slot, map, message, code, id);
}

// Plain messages (no code, no id) have a cache of their own that keeps
// only whether an entry exists: the question WindowProc asks of every
// message, answered with two comparisons.
struct PlainLookUp {
  const AFX_MSGMAP* map;  // null: an empty slot
  UINT message;
  bool hasEntry;
};
const unsigned kPlainCacheBits = 8;
extern PlainLookUp g_plainCache[1u << kPlainCacheBits];

inline PlainLookUp& PlainSlot(const AFX_MSGMAP* map, UINT message) {
  const uint64_t key = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(map)) ^ (static_cast<uint64_t>(message) << 32);
  return g_plainCache[(key * 0x9E3779B97F4A7C15ull) >> (64 - kPlainCacheBits)];
}

// True when the plain cache knows that `map` and its bases have no entry
// for the message; false when they have one or it does not know yet.
inline bool IsKnownToHaveNoEntry(const AFX_MSGMAP* map, UINT message) {
  const PlainLookUp& slot = PlainSlot(map, message);
  return slot.map == map && slot.message == message && !slot.hasEntry;
}
// Looks the plain message up and remembers the answer in the plain cache.
void RememberPlainLookUp(const AFX_MSGMAP* map, UINT message);

// A temporary object of the given type for `hwnd` (one per handle and type).
CWnd* TemporaryWindow(HWND hwnd, std::type_index type, CWnd* (*make)());
template <class T>
T* TemporaryWindowAs(HWND hwnd) {
  return static_cast<T*>(TemporaryWindow(hwnd, typeid(T), []() -> CWnd* { return new T; }));
}
CMenu* TemporaryMenu(HMENU menu);

}  // namespace afx
