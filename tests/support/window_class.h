// A window class of a test's own: registered under a name no other test
// uses, with a procedure that may be a lambda, and unregistered when the
// object goes out of scope. Windows of the class still alive by then are
// destroyed first (without the test's procedure, whose captures may be
// gone), so the next test starts without them.
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace test_support {

using WindowProcedure = std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)>;

// The parts of WNDCLASSEXW besides the name and the procedure.
struct ClassLook {
  UINT style = 0;
  HBRUSH background = nullptr;
  HCURSOR cursor = nullptr;
  int windowExtra = 0;

  ClassLook& Style(UINT s) {
    style = s;
    return *this;
  }
  ClassLook& Background(HBRUSH b) {
    background = b;
    return *this;
  }
  ClassLook& Cursor(HCURSOR c) {
    cursor = c;
    return *this;
  }
  ClassLook& WindowExtra(int bytes) {
    windowExtra = bytes;
    return *this;
  }
};

class ScopedWindowClass {
 public:
  // `prefix` starts the class name, so traces and dumps stay readable.
  explicit ScopedWindowClass(WindowProcedure procedure, const ClassLook& look = {},
                             const std::u16string& prefix = u"TestWindow")
      : name_(prefix + u"-" + NextNumber()) {
    Entry& entry = Entries()[name_];
    entry.procedure = std::move(procedure);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.style = look.style;
    wc.lpfnWndProc = &Thunk;
    wc.cbWndExtra = look.windowExtra;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.hCursor = look.cursor;
    wc.hbrBackground = look.background;
    wc.lpszClassName = name_.c_str();
    atom_ = ::RegisterClassExW(&wc);
  }
  explicit ScopedWindowClass(WNDPROC procedure, const ClassLook& look = {},
                             const std::u16string& prefix = u"TestWindow")
      : ScopedWindowClass([procedure](HWND hwnd, UINT msg, WPARAM wParam,
                                      LPARAM lParam) { return procedure(hwnd, msg, wParam, lParam); },
                          look, prefix) {}

  ~ScopedWindowClass() {
    auto found = Entries().find(name_);
    found->second.procedure = nullptr;  // what is left gets DefWindowProcW
    const std::vector<HWND> alive(found->second.alive.begin(), found->second.alive.end());
    for (HWND hwnd : alive)
      if (::IsWindow(hwnd)) ::DestroyWindow(hwnd);
    ::UnregisterClassW(name_.c_str(), ::GetModuleHandleW(nullptr));
    Entries().erase(found);
  }

  ScopedWindowClass(const ScopedWindowClass&) = delete;
  ScopedWindowClass& operator=(const ScopedWindowClass&) = delete;

  bool Registered() const { return atom_ != 0; }
  LPCWSTR Name() const { return name_.c_str(); }
  // The procedure the class was registered with, as GWLP_WNDPROC reads it.
  static WNDPROC Procedure() { return &Thunk; }

  // A window of this class.
  HWND Create(DWORD style, RECT rect, HWND parent = nullptr, int id = 0, const char16_t* title = u"", DWORD exStyle = 0,
              void* param = nullptr) const {
    return ::CreateWindowExW(exStyle, name_.c_str(), title, style, rect.left, rect.top, rect.right - rect.left,
                             rect.bottom - rect.top, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                             ::GetModuleHandleW(nullptr), param);
  }

 private:
  struct Entry {
    WindowProcedure procedure;
    std::set<HWND> alive;  // windows that have received a message and no WM_NCDESTROY yet
  };

  static std::map<std::u16string, Entry>& Entries() {
    static std::map<std::u16string, Entry> entries;
    return entries;
  }

  static std::u16string NextNumber() {
    static int next = 0;
    std::string digits = std::to_string(++next);
    return std::u16string(digits.begin(), digits.end());
  }

  // Every class of this kind has this procedure; it finds the test's own
  // by the window's class name.
  static LRESULT CALLBACK Thunk(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    char16_t name[256] = {};
    ::GetClassNameW(hwnd, name, 256);
    auto found = Entries().find(name);
    if (found == Entries().end()) return ::DefWindowProcW(hwnd, msg, wParam, lParam);
    found->second.alive.insert(hwnd);
    // A copy: the class may go away while its procedure runs.
    const WindowProcedure procedure = found->second.procedure;
    LRESULT result = procedure ? procedure(hwnd, msg, wParam, lParam) : ::DefWindowProcW(hwnd, msg, wParam, lParam);
    if (msg == WM_NCDESTROY) {
      found = Entries().find(name);
      if (found != Entries().end()) found->second.alive.erase(hwnd);
    }
    return result;
  }

  std::u16string name_;
  ATOM atom_ = 0;
};

}  // namespace test_support
