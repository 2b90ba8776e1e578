// The map from window handles to their permanent CWnd objects, the
// temporary objects of FromHandle, and the message-being-handled stack.
#include "afx_internal.h"

#include <map>
#include <memory>
#include <unordered_map>
#include <utility>

namespace {

// Owns the wrapper objects made for borrowed handles. Windows are keyed by handle and type,
// because one handle may be asked for as a CWnd and again as a CHeaderCtrl, and each needs an
// object of its own class.
struct TemporaryObjects {
  std::map<std::pair<HWND, std::type_index>, std::unique_ptr<CWnd>> windows;
  std::unordered_map<HMENU, std::unique_ptr<CMenu>> menus;
};

TemporaryObjects& Temporaries() {
  static TemporaryObjects objects;
  return objects;
}

}  // namespace

namespace afx {

const HandledMessage* g_currentMessage = nullptr;
HandleTable<HWND, CWnd*>* g_permanentWindows = nullptr;  // constant-initialised: safe in any constructor

HWND g_lastFoundHandle = nullptr;
CWnd* g_lastFoundWindow = nullptr;

// For changing the bindings: what FindPermanentWindow remembers is dropped.
HandleTable<HWND, CWnd*>& PermanentWindows() {
  if (!g_permanentWindows) g_permanentWindows = new HandleTable<HWND, CWnd*>;
  // A remembered answer would outlive the change: after an Erase, AfxWndProc would still deliver
  // messages to the object that let go.
  g_lastFoundHandle = nullptr;
  g_lastFoundWindow = nullptr;
  return *g_permanentWindows;
}
bool g_temporariesMade = false;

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
  g_temporariesMade = true;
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
  g_temporariesMade = true;
  return result;
}

// Pointers obtained from FromHandle or GetHeaderCtrl may dangle after this, so callers must not
// keep them.
void DeleteTemporaryObjects() {
  auto& temporaries = Temporaries();
  // Temporary objects only borrow their handles.
  for (auto& entry : temporaries.windows) entry.second->m_hWnd = nullptr;
  // CMenu's destructor destroys the menu it holds, so clearing the table without this step would
  // destroy borrowed menus.
  for (auto& entry : temporaries.menus) entry.second->m_hMenu = nullptr;
  temporaries.windows.clear();
  temporaries.menus.clear();
  g_temporariesMade = false;
}

}  // namespace afx

// ------------------------------------------------------------ CWnd handles

CWnd* CWnd::FromHandlePermanent(HWND hWnd) { return afx::FindPermanentWindow(hWnd); }

CWnd* CWnd::FromHandle(HWND hWnd) {
  if (!hWnd) return nullptr;
  if (CWnd* wnd = FromHandlePermanent(hWnd)) return wnd;
  return afx::TemporaryWindowAs<CWnd>(hWnd);
}

BOOL CWnd::Attach(HWND hWnd) {
  // A window has at most one permanent object, and an object at most one window. No binding has
  // changed when this returns FALSE.
  if (!hWnd || m_hWnd || !::IsWindow(hWnd) || FromHandlePermanent(hWnd)) return FALSE;
  afx::PermanentWindows().Set(hWnd, this);
  m_hWnd = hWnd;
  m_pMessageMap = GetMessageMap();  // the object is complete by now
  m_pRoutedMessages = afx::RoutedMessagesOf(m_pMessageMap);
  return TRUE;
}

HWND CWnd::Detach() {
  HWND hWnd = m_hWnd;
  if (hWnd) {
    auto& windows = afx::PermanentWindows();
    // A temporary object can hold the same handle, and detaching it must not unbind the permanent
    // one.
    if (windows.Find(hWnd) == this) windows.Erase(hWnd);
  }
  m_hWnd = nullptr;
  // The replaced procedure is forgotten here, so UnsubclassWindow puts it back in the window
  // before it calls Detach.
  m_pfnSuper = nullptr;
  m_pMessageMap = nullptr;
  m_pRoutedMessages = nullptr;
  return hWnd;
}

CMenu* CMenu::FromHandle(HMENU hMenu) { return afx::TemporaryMenu(hMenu); }
