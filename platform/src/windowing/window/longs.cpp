// Window longs (GetWindowLongPtrW/SetWindowLongPtrW) and window text.
#include "window/window_manager.h"

#include <algorithm>
#include <cstring>

using namespace rt;

namespace {

// GetWindowLongPtrW of everything but the extra bytes, and its failures.
__attribute__((noinline)) LONG_PTR ReadWindowLong(Window* w, int index) {
  // A failed look-up in GetWindowLongPtrW arrives here as null, so the error for a bad handle is
  // set in this one place.
  if (!w) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  switch (index) {
    case GWLP_WNDPROC:
      return reinterpret_cast<LONG_PTR>(w->proc);
    case GWLP_HINSTANCE:
      return reinterpret_cast<LONG_PTR>(w->instance);
    case GWLP_HWNDPARENT:
      // A child reports its parent and a top-level window its owner; with neither, the result is
      // 0, which sets no error.
      return reinterpret_cast<LONG_PTR>(w->parent ? w->parent->handle : (w->owner ? w->owner->handle : nullptr));
    case GWLP_ID:
      return static_cast<LONG_PTR>(w->id);
    case GWL_STYLE:
      // The step through signed LONG sign-extends the bits: a style of 0x80000000 comes back as a
      // negative LONG_PTR.
      return static_cast<LONG_PTR>(static_cast<LONG>(w->style));
    case GWL_EXSTYLE:
      return static_cast<LONG_PTR>(static_cast<LONG>(w->exStyle));
    case GWLP_USERDATA:
      return w->userData;
  }
  // Besides unknown negative indexes, this catches an index of zero or more whose value would run
  // past the end of the extra bytes.
  SetLastError(ERROR_INVALID_PARAMETER);
  return 0;
}

}  // namespace

// The extra bytes first: a control reads its state pointer there at every
// message.
extern "C" LONG_PTR WINAPI GetWindowLongPtrW(HWND hwnd, int index) {
  Window* w = LookUpRecord(hwnd);
  // The sign is tested before the cast, because a negative index turned into size_t could wrap in
  // the addition and pass the size check. With 16 extra bytes and an 8-byte LONG_PTR, index 8 is
  // the last one accepted.
  if (w && index >= 0 && static_cast<size_t>(index) + sizeof(LONG_PTR) <= w->extra.size()) {
    LONG_PTR value;
    std::memcpy(&value, w->extra.data() + index, sizeof(value));
    return value;
  }
  return ReadWindowLong(w, index);
}

// Returns the previous value, or 0 on failure. As 0 can also be a genuine previous value and
// success does not clear the last error, a caller that must tell them apart clears it beforehand.
extern "C" LONG_PTR WINAPI SetWindowLongPtrW(HWND hwnd, int index, LONG_PTR value) {
  Window* w = LookUpRecord(hwnd);
  if (!w) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  // The extra bytes first: a dialog writes its message result there for
  // every message it gets.
  if (index >= 0 && static_cast<size_t>(index) + sizeof(LONG_PTR) <= w->extra.size()) {
    LONG_PTR old;
    std::memcpy(&old, w->extra.data() + index, sizeof(old));
    std::memcpy(w->extra.data() + index, &value, sizeof(value));
    return old;
  }
  // Read before the switch changes anything, as each case returns it.
  LONG_PTR old = GetWindowLongPtrW(hwnd, index);
  switch (index) {
    case GWLP_WNDPROC:
      w->proc = reinterpret_cast<WNDPROC>(value);
      return old;
    case GWLP_HINSTANCE:
      w->instance = reinterpret_cast<HINSTANCE>(value);
      return old;
    case GWLP_HWNDPARENT:
      // For a child nothing changes here: the value is ignored and the parent's handle returned.
      if (!w->parent) {
        // Owners are top-level windows; an owner chain never comes back to
        // the window itself (destruction and activation walk it).
        Window* owner = TopLevelOf(FindWindowRecord(reinterpret_cast<HWND>(value)));
        // The walk begins at the new owner itself, so a window cannot own itself either. If A is
        // owned by B, making A the owner of B visits A, then B, and is refused.
        for (Window* o = owner; o; o = o->owner)
          if (o == w) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return 0;
          }
        w->owner = owner;
      }
      return old;
    case GWLP_ID:
      w->id = static_cast<UINT_PTR>(value);
      return old;
    case GWL_STYLE:
    case GWL_EXSTYLE: {
      // The window procedure gets a pointer to this and may alter styleNew while handling
      // WM_STYLECHANGING, so the style is stored from here and not from value.
      STYLESTRUCT ss{static_cast<DWORD>(old), static_cast<DWORD>(value)};
      SendMessageW(hwnd, WM_STYLECHANGING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&ss));
      // The handler may have destroyed the window, so the record is looked up again before it is
      // written.
      if (!(w = FindWindowRecord(hwnd))) return old;
      if (index == GWL_STYLE)
        w->style = ss.styleNew;
      else
        w->exStyle = ss.styleNew;
      SendMessageW(hwnd, WM_STYLECHANGED, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&ss));
      Manager().changedSinceIdle = true;
      return old;
    }
    case GWLP_USERDATA:
      w->userData = value;
      return old;
  }
  SetLastError(ERROR_INVALID_PARAMETER);
  return 0;
}

extern "C" LONG WINAPI GetWindowLongW(HWND hwnd, int index) {
  Window* w = FindWindowRecord(hwnd);
  // Handles only a LONG at the very end, where a LONG_PTR no longer fits. With 12 extra bytes and
  // an 8-byte LONG_PTR, index 8 is read here, while index 4 goes through GetWindowLongPtrW and is
  // cut to 32 bits.
  if (w && index >= 0 && static_cast<size_t>(index) + sizeof(LONG) <= w->extra.size() &&
      static_cast<size_t>(index) + sizeof(LONG_PTR) > w->extra.size()) {
    LONG value;
    std::memcpy(&value, w->extra.data() + index, sizeof(value));
    return value;
  }
  return static_cast<LONG>(GetWindowLongPtrW(hwnd, index));
}

extern "C" LONG WINAPI SetWindowLongW(HWND hwnd, int index, LONG value) {
  Window* w = FindWindowRecord(hwnd);
  if (w && index >= 0 && static_cast<size_t>(index) + sizeof(LONG) <= w->extra.size() &&
      static_cast<size_t>(index) + sizeof(LONG_PTR) > w->extra.size()) {
    LONG old;
    std::memcpy(&old, w->extra.data() + index, sizeof(old));
    std::memcpy(w->extra.data() + index, &value, sizeof(value));
    return old;
  }
  return static_cast<LONG>(SetWindowLongPtrW(hwnd, index, value));
}

extern "C" BOOL WINAPI SetWindowTextW(HWND hwnd, LPCWSTR text) {
  if (!FindWindowRecord(hwnd)) return FALSE;
  return SendMessageW(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) ? TRUE : FALSE;
}

extern "C" int WINAPI GetWindowTextW(HWND hwnd, LPWSTR buffer, int count) {
  if (!buffer || count <= 0) return 0;
  // Terminated up front, so the caller has an empty string even when the handle is unknown or the
  // procedure writes nothing.
  buffer[0] = 0;
  if (!FindWindowRecord(hwnd)) return 0;
  return static_cast<int>(SendMessageW(hwnd, WM_GETTEXT, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(buffer)));
}

extern "C" int WINAPI GetWindowTextLengthW(HWND hwnd) {
  if (!FindWindowRecord(hwnd)) return 0;
  return static_cast<int>(SendMessageW(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

extern "C" int WINAPI GetDlgCtrlID(HWND hwnd) {
  Window* w = FindWindowRecord(hwnd);
  // A top-level window answers 0 here even if its id field is set; GWLP_ID still returns that
  // field.
  return (w && w->parent) ? static_cast<int>(w->id) : 0;
}
