// Window records and window classes: creation of handles, look-up by
// handle, class registration and the built-in classes.
#include "window/window_manager.h"

#include "host/host.h"
#include "window/hook_registry.h"

#include <algorithm>

namespace rt {

// The host is made with the window manager: making it sets the display
// (system/display.h) that screen sizes and DPI are answered from, so it
// is the host's before anything is measured or placed on the screen.
WindowManager* g_manager = nullptr;  // constant-initialised: safe before any constructor runs

WindowManager& MakeManager() {
  static WindowManager* manager = [] {  // lives until process exit
    host::CurrentHost();
    return new WindowManager();
  }();
  g_manager = manager;
  return *manager;
}

HWND AllocateHandle() {
  WindowManager& m = Manager();
  m.nextHandle += 2;  // never reused, so a stale handle never names a new window
  return reinterpret_cast<HWND>(m.nextHandle);
}

Window* FindWindowRecord(HWND hwnd) { return LookUpRecord(hwnd); }

RecordSlots g_recordSlots;  // constant-initialised: empty before any constructor runs

void SetHandleSlot(HWND hwnd, Window* w) {
  RecordSlots& r = g_recordSlots;
  const size_t slot = HandleSlot(hwnd);
  // Only handles that were handed out have slots.
  if (slot == 0 || slot > HandleSlot(reinterpret_cast<HWND>(Manager().nextHandle))) return;
  if (slot >= r.count) {
    if (!w) return;
    if (slot >= r.capacity) {
      const size_t capacity = std::max<size_t>(64, 2 * (slot + 1));
      Window** grown = new Window*[capacity]();
      std::copy(r.slots, r.slots + r.count, grown);
      delete[] r.slots;
      r.slots = grown;
      r.capacity = capacity;
    }
    r.count = slot + 1;  // the slots between were zeroed when allocated and never set
  }
  r.slots[slot] = w;
}

static bool SameClassName(const std::u16string& a, const char16_t* b) {
  size_t n = 0;
  while (b[n]) ++n;
  if (a.size() != n) return false;
  for (size_t i = 0; i < n; ++i) {
    char16_t x = a[i], y = b[i];
    if (x >= u'a' && x <= u'z') x = char16_t(x - 32);
    if (y >= u'a' && y <= u'z') y = char16_t(y - 32);
    if (x != y) return false;
  }
  return true;
}

WindowClass* FindWindowClass(const char16_t* nameOrAtom, HINSTANCE instance) {
  EnsureBuiltinClasses();
  if (!nameOrAtom) return nullptr;
  WindowManager& m = Manager();
  if (IS_INTRESOURCE(nameOrAtom)) {
    ATOM atom = static_cast<ATOM>(reinterpret_cast<uintptr_t>(nameOrAtom));
    for (auto& c : m.classes)
      if (c->atom == atom) return c.get();
    return nullptr;
  }
  // Application classes first, then the system classes. Classes are
  // process-wide here: there is one module that registers any.
  (void)instance;
  WindowClass* systemMatch = nullptr;
  for (auto& c : m.classes) {
    if (!SameClassName(c->name, nameOrAtom)) continue;
    if (!c->system) return c.get();
    systemMatch = c.get();
  }
  return systemMatch;
}

// True while the built-in classes register themselves: only the classes
// registered then are system classes. An application class registered
// before the first window exists is still the application's.
static bool registeringBuiltins = false;

void EnsureBuiltinClasses() {
  WindowManager& m = Manager();
  if (m.builtinsRegistered) return;
  m.builtinsRegistered = true;
  registeringBuiltins = true;
  RunClassRegistrars();
  registeringBuiltins = false;
}

}  // namespace rt

using namespace rt;

extern "C" ATOM WINAPI RegisterClassExW(const WNDCLASSEXW* wc) {
  if (!wc || !wc->lpszClassName || !wc->lpfnWndProc) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  WindowManager& m = Manager();
  if (!registeringBuiltins) EnsureBuiltinClasses();
  if (!IS_INTRESOURCE(wc->lpszClassName)) {
    for (auto& c : m.classes) {
      if (!c->system && SameClassName(c->name, wc->lpszClassName)) {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
      }
    }
  }
  auto c = std::make_unique<WindowClass>();
  c->system = registeringBuiltins;
  if (IS_INTRESOURCE(wc->lpszClassName)) {
    c->atom = static_cast<ATOM>(reinterpret_cast<uintptr_t>(wc->lpszClassName));
    // Atom-named classes ("#32770" is 0x8002) keep their conventional name.
    unsigned v = c->atom;
    std::u16string digits;
    do {
      digits.insert(digits.begin(), char16_t(u'0' + v % 10));
      v /= 10;
    } while (v);
    c->name = u"#" + digits;
  } else {
    c->name = wc->lpszClassName;
    c->atom = m.nextAtom++;
  }
  c->style = wc->style;
  c->proc = wc->lpfnWndProc;
  c->classExtra = wc->cbClsExtra;
  c->windowExtra = std::max(0, wc->cbWndExtra);
  c->instance = wc->hInstance;
  c->icon = wc->hIcon;
  c->iconSmall = wc->hIconSm;
  c->cursor = wc->hCursor;
  c->background = wc->hbrBackground;
  ATOM atom = c->atom;
  m.classes.push_back(std::move(c));
  return atom;
}

extern "C" ATOM WINAPI RegisterClassW(const WNDCLASSW* wc) {
  if (!wc) return 0;
  WNDCLASSEXW ex{};
  ex.cbSize = sizeof(ex);
  ex.style = wc->style;
  ex.lpfnWndProc = wc->lpfnWndProc;
  ex.cbClsExtra = wc->cbClsExtra;
  ex.cbWndExtra = wc->cbWndExtra;
  ex.hInstance = wc->hInstance;
  ex.hIcon = wc->hIcon;
  ex.hCursor = wc->hCursor;
  ex.hbrBackground = wc->hbrBackground;
  ex.lpszMenuName = wc->lpszMenuName;
  ex.lpszClassName = wc->lpszClassName;
  return RegisterClassExW(&ex);
}

extern "C" BOOL WINAPI UnregisterClassW(LPCWSTR className, HINSTANCE instance) {
  WindowManager& m = Manager();
  WindowClass* c = FindWindowClass(className, instance);
  if (!c || c->system) return FALSE;
  for (auto& w : m.windows)
    if (w.second->windowClass == c) return FALSE;  // still in use
  m.classes.erase(std::remove_if(m.classes.begin(), m.classes.end(),
                                 [c](const std::unique_ptr<WindowClass>& p) { return p.get() == c; }),
                  m.classes.end());
  return TRUE;
}

extern "C" BOOL WINAPI GetClassInfoExW(HINSTANCE instance, LPCWSTR className, WNDCLASSEXW* wc) {
  WindowClass* c = FindWindowClass(className, instance);
  if (!c || !wc) return FALSE;
  wc->style = c->style;
  wc->lpfnWndProc = c->proc;
  wc->cbClsExtra = c->classExtra;
  wc->cbWndExtra = c->windowExtra;
  wc->hInstance = c->instance;
  wc->hIcon = c->icon;
  wc->hCursor = c->cursor;
  wc->hbrBackground = c->background;
  wc->lpszMenuName = nullptr;
  wc->lpszClassName = className;
  wc->hIconSm = c->iconSmall;
  return TRUE;
}

extern "C" int WINAPI GetClassNameW(HWND hwnd, LPWSTR buffer, int count) {
  Window* w = FindWindowRecord(hwnd);
  if (!w || !buffer || count <= 0) return 0;
  const std::u16string& name = w->windowClass->name;
  int n = std::min<int>(static_cast<int>(name.size()), count - 1);
  std::copy(name.begin(), name.begin() + n, buffer);
  buffer[n] = 0;
  return n;
}
