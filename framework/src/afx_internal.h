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
extern bool g_temporariesMade;
void DeleteTemporaryObjects();

// Marks one message as being handled for as long as it lives. When the
// outermost one ends (the one with no message before it), the temporary
// objects are deleted.
class DispatchScope {
 public:
  DispatchScope(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
      : m_Message{hwnd, message, wParam, lParam}, m_Previous(g_currentMessage) {
    g_currentMessage = &m_Message;
  }
  ~DispatchScope() {
    g_currentMessage = m_Previous;
    if (!m_Previous && g_temporariesMade) DeleteTemporaryObjects();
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
// While no handle is remembered both are null, so a null handle finds null.
inline CWnd* FindPermanentWindow(HWND hwnd) {
  if (hwnd == g_lastFoundHandle) return g_lastFoundWindow;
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

// Which message numbers a class's windows must route through its message
// map: those an entry of its maps (or of its bases' maps) names, and those
// OnWndMsg routes by itself (WM_COMMAND, WM_NOTIFY, WM_HELP). One bit per
// number below kRoutedMessageLimit, set for a routed one; numbers from the
// limit on are always routed. Maps are static tables, so a class's bits are
// worked out once, when its first window is attached, and kept.
const UINT kRoutedMessageLimit = 0x10000;
struct RoutedMessages {
  uint64_t bits[kRoutedMessageLimit / 64];
};
// The bits of `map` and its bases; null when there is no memory for them
// (then every message is routed).
const RoutedMessages* RoutedMessagesOf(const AFX_MSGMAP* map);

// True when no entry of the class's maps can answer the message: WindowProc
// passes it on at once. Inline: WindowProc asks it of every message first.
inline bool PassesStraightOn(const RoutedMessages* routed, UINT message) {
  return routed && message < kRoutedMessageLimit && !((routed->bits[message >> 6] >> (message & 63)) & 1);
}

// A temporary object of the given type for `hwnd` (one per handle and type).
CWnd* TemporaryWindow(HWND hwnd, std::type_index type, CWnd* (*make)());
template <class T>
T* TemporaryWindowAs(HWND hwnd) {
  return static_cast<T*>(TemporaryWindow(hwnd, typeid(T), []() -> CWnd* { return new T; }));
}
CMenu* TemporaryMenu(HMENU menu);

}  // namespace afx
