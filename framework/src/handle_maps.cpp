// The map from window handles to their permanent CWnd objects, the
// temporary objects of FromHandle, and the message-being-handled stack.
#include "afx_internal.h"

#include <map>
#include <memory>
#include <unordered_map>
#include <utility>

namespace {

std::unordered_map<HWND, CWnd*>& PermanentWindows() {
  static std::unordered_map<HWND, CWnd*> windows;
  return windows;
}

struct TemporaryObjects {
  std::map<std::pair<HWND, std::type_index>, std::unique_ptr<CWnd>> windows;
  std::unordered_map<HMENU, std::unique_ptr<CMenu>> menus;
};

TemporaryObjects& Temporaries() {
  static TemporaryObjects objects;
  return objects;
}

const MSG* g_currentMessage = nullptr;
int g_dispatchDepth = 0;

}  // namespace

namespace afx {

DispatchScope::DispatchScope(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    : m_Previous(g_currentMessage) {
  m_Message.hwnd = hwnd;
  m_Message.message = message;
  m_Message.wParam = wParam;
  m_Message.lParam = lParam;
  g_currentMessage = &m_Message;
  ++g_dispatchDepth;
}

DispatchScope::~DispatchScope() {
  g_currentMessage = m_Previous;
  if (--g_dispatchDepth == 0) DeleteTemporaryObjects();
}

const MSG* CurrentMessage() { return g_currentMessage; }

CWnd* TemporaryWindow(HWND hwnd, std::type_index type, CWnd* (*make)()) {
  if (!hwnd) return nullptr;
  auto& windows = Temporaries().windows;
  auto key = std::make_pair(hwnd, type);
  auto found = windows.find(key);
  if (found != windows.end()) return found->second.get();
  std::unique_ptr<CWnd> wnd(make());
  wnd->m_hWnd = hwnd;
  CWnd* result = wnd.get();
  windows.emplace(key, std::move(wnd));
  return result;
}

CMenu* TemporaryMenu(HMENU menu) {
  if (!menu) return nullptr;
  auto& menus = Temporaries().menus;
  auto found = menus.find(menu);
  if (found != menus.end()) return found->second.get();
  auto object = std::make_unique<CMenu>();
  object->m_hMenu = menu;
  CMenu* result = object.get();
  menus.emplace(menu, std::move(object));
  return result;
}

void DeleteTemporaryObjects() {
  auto& temporaries = Temporaries();
  // Temporary objects only borrow their handles.
  for (auto& entry : temporaries.windows) entry.second->m_hWnd = nullptr;
  for (auto& entry : temporaries.menus) entry.second->m_hMenu = nullptr;
  temporaries.windows.clear();
  temporaries.menus.clear();
}

}  // namespace afx

// ------------------------------------------------------------ CWnd handles

CWnd* CWnd::FromHandlePermanent(HWND hWnd) {
  auto& windows = PermanentWindows();
  auto found = windows.find(hWnd);
  return found == windows.end() ? nullptr : found->second;
}

CWnd* CWnd::FromHandle(HWND hWnd) {
  if (!hWnd) return nullptr;
  if (CWnd* wnd = FromHandlePermanent(hWnd)) return wnd;
  return afx::TemporaryWindowAs<CWnd>(hWnd);
}

BOOL CWnd::Attach(HWND hWnd) {
  if (!hWnd || m_hWnd || !::IsWindow(hWnd) || FromHandlePermanent(hWnd)) return FALSE;
  PermanentWindows()[hWnd] = this;
  m_hWnd = hWnd;
  return TRUE;
}

HWND CWnd::Detach() {
  HWND hWnd = m_hWnd;
  if (hWnd) {
    auto& windows = PermanentWindows();
    auto found = windows.find(hWnd);
    if (found != windows.end() && found->second == this) windows.erase(found);
  }
  m_hWnd = nullptr;
  m_pfnSuper = nullptr;
  return hWnd;
}

CMenu* CMenu::FromHandle(HMENU hMenu) { return afx::TemporaryMenu(hMenu); }
