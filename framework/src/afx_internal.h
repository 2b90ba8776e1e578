// Framework internals shared by its source files: the message being
// handled (for CWnd::Default) and the temporary objects that FromHandle
// hands out for windows and menus the framework does not own.
#pragma once

#include "afxwin.h"

#include <typeindex>

namespace afx {

// Marks one message as being handled for as long as it lives. When the
// outermost one ends, the temporary objects are deleted.
class DispatchScope {
 public:
  DispatchScope(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  ~DispatchScope();
  DispatchScope(const DispatchScope&) = delete;
  DispatchScope& operator=(const DispatchScope&) = delete;

 private:
  MSG m_Message{};
  const MSG* m_Previous;
};

// The innermost message being handled, null outside message handling.
const MSG* CurrentMessage();

// A temporary object of the given type for `hwnd` (one per handle and type).
CWnd* TemporaryWindow(HWND hwnd, std::type_index type, CWnd* (*make)());
template <class T>
T* TemporaryWindowAs(HWND hwnd) {
  return static_cast<T*>(TemporaryWindow(hwnd, typeid(T), []() -> CWnd* { return new T; }));
}
CMenu* TemporaryMenu(HMENU menu);
void DeleteTemporaryObjects();

}  // namespace afx
