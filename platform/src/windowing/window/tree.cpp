// Relations between windows: parents, owners, siblings, and finding the
// window under a point.
#include "window/window_manager.h"

#include "host/host.h"

#include <algorithm>

using namespace rt;

namespace rt {

Window* TopLevelOf(Window* w) {
  while (w && w->parent) w = w->parent;
  return w;
}

// The loop does not run for null, which therefore counts as visible; IsWindowVisible tests the
// record first for that reason.
bool IsReallyVisible(Window* w) {
  for (; w; w = w->parent)
    if (!(w->style & WS_VISIBLE)) return false;
  return true;
}

// Returns a copy, so a caller can walk it while the z-order changes. The pointers in it can still
// go stale if a window is destroyed meanwhile.
std::vector<Window*> TopLevelWindows() { return Manager().topLevels; }

void BringToTop(Window* w) {
  WindowManager& m = Manager();
  if (!w || w->parent) return;
  auto& t = m.topLevels;
  t.erase(std::remove(t.begin(), t.end(), w), t.end());
  t.push_back(w);
  // Windows owned by it stay above it.
  std::vector<Window*> owned;
  // Collected first because moving entries while walking t would invalidate the loop. The owned
  // windows keep their order: raising A in [D1, B, A, D2], where A owns D1 and D2, gives [B, A,
  // D1, D2].
  for (Window* o : t)
    if (o->owner == w) owned.push_back(o);
  for (Window* o : owned) {
    t.erase(std::remove(t.begin(), t.end(), o), t.end());
    t.push_back(o);
  }
  // The host gets the same order, the owner first and then its owned windows, so they end up above
  // it there as well.
  if (w->hostWindow) host::CurrentHost().RaiseHostWindow(w->hostWindow);
  for (Window* o : owned)
    if (o->hostWindow) host::CurrentHost().RaiseHostWindow(o->hostWindow);
}

}  // namespace rt

namespace {

// Deepest visible, enabled descendant of w whose window rect holds the
// point (point in w's client coordinates); w itself when none does.
Window* DeepestChildAt(Window* w, POINT clientPt) {
  for (Window* child : w->children) {
    if (!(child->style & WS_VISIBLE) || (child->style & WS_DISABLED)) continue;
    if (!PtInRect(&child->rect, clientPt)) continue;
    // The child's rect is in its parent's client coordinates and its client rect is relative to
    // its own window rect, so both origins come off. Point (50,40) with the child at (20,10) and
    // its client area at (2,2) becomes (28,28).
    POINT inChild{clientPt.x - child->rect.left - child->client.left, clientPt.y - child->rect.top - child->client.top};
    // Children are listed topmost first, so the first hit decides; siblings beneath it are not
    // tried.
    return DeepestChildAt(child, inChild);
  }
  return w;
}

}  // namespace

extern "C" BOOL WINAPI IsWindow(HWND hwnd) { return FindWindowRecord(hwnd) != nullptr; }

extern "C" BOOL WINAPI IsChild(HWND parent, HWND hwnd) {
  Window* p = FindWindowRecord(parent);
  Window* w = FindWindowRecord(hwnd);
  if (!p || !w) return FALSE;
  // Starts at the parent, so a window is not its own child; any depth of descendant counts.
  for (Window* a = w->parent; a; a = a->parent)
    if (a == p) return TRUE;
  return FALSE;
}

extern "C" HWND WINAPI GetParent(HWND hwnd) {
  Window* w = FindWindowRecord(hwnd);
  if (!w) return nullptr;
  // The style picks the relation: a child reports its parent, a popup its owner. A window with
  // neither style gets null even if it has an owner.
  if (w->style & WS_CHILD) return w->parent ? w->parent->handle : nullptr;
  if (w->style & WS_POPUP) return w->owner ? w->owner->handle : nullptr;
  return nullptr;
}

extern "C" HWND WINAPI SetParent(HWND child, HWND newParent) {
  Window* w = FindWindowRecord(child);
  Window* p = FindWindowRecord(newParent);
  // Only a window that already has a parent can be moved, and the new parent must be a live
  // window, so a null one is refused.
  if (!w || !w->parent || !p) return nullptr;
  // Into itself or one of its own descendants would make the tree a loop.
  for (Window* a = p; a; a = a->parent)
    if (a == w) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
    }
  HWND old = w->parent->handle;
  // Must come before the relinking, while w->parent still names the area being uncovered.
  InvalidateUnderWindow(w);
  auto& c = w->parent->children;
  c.erase(std::remove(c.begin(), c.end(), w), c.end());
  w->parent = p;
  // The front of the list is the top of the z-order. The rect is left as it is, so the same
  // numbers now count from the new parent's client area.
  p->children.insert(p->children.begin(), w);
  InvalidateWholeWindow(w, true);
  return old;
}

extern "C" HWND WINAPI GetAncestor(HWND hwnd, UINT flags) {
  Window* w = FindWindowRecord(hwnd);
  if (!w) return nullptr;
  switch (flags) {
    case GA_PARENT:
      return w->parent ? w->parent->handle : nullptr;
    case GA_ROOT:
      return TopLevelOf(w)->handle;
    case GA_ROOTOWNER: {
      // Parents are climbed first because only top-level windows have owners; from there the owner
      // chain leads to the last window without one.
      Window* t = TopLevelOf(w);
      while (t->owner) t = t->owner;
      return t->handle;
    }
  }
  return nullptr;
}

extern "C" HWND WINAPI GetWindow(HWND hwnd, UINT cmd) {
  Window* w = FindWindowRecord(hwnd);
  if (!w) return nullptr;
  if (cmd == GW_CHILD) return w->children.empty() ? nullptr : w->children.front()->handle;
  if (cmd == GW_OWNER) return w->owner ? w->owner->handle : nullptr;
  // Siblings in z-order, topmost first.
  std::vector<Window*> siblings;
  if (w->parent) {
    siblings = w->parent->children;
  } else {
    siblings = Manager().topLevels;
    // The two lists run in opposite directions: children are topmost first, topLevels bottom
    // first. Reversing the copy lets the cases below treat both alike.
    std::reverse(siblings.begin(), siblings.end());
  }
  auto it = std::find(siblings.begin(), siblings.end(), w);
  switch (cmd) {
    case GW_HWNDFIRST:
      return siblings.front()->handle;
    case GW_HWNDLAST:
      return siblings.back()->handle;
    case GW_HWNDNEXT:
      return (it + 1) < siblings.end() ? (*(it + 1))->handle : nullptr;
    case GW_HWNDPREV:
      return it > siblings.begin() ? (*(it - 1))->handle : nullptr;
  }
  return nullptr;
}

extern "C" HWND WINAPI GetTopWindow(HWND hwnd) {
  if (!hwnd) {
    auto& t = Manager().topLevels;
    // The topmost top-level window is at the back of its list, unlike children, where it is at the
    // front.
    return t.empty() ? nullptr : t.back()->handle;
  }
  return GetWindow(hwnd, GW_CHILD);
}

extern "C" HWND WINAPI GetDesktopWindow(void) { return nullptr; }

static BOOL EnumChildren(Window* w, WNDENUMPROC proc, LPARAM lParam) {
  // Handles are copied rather than pointers, because the callback may create, destroy or reorder
  // windows. Each is looked up again before use, and one that has gone is skipped.
  std::vector<HWND> handles;
  for (Window* c : w->children) handles.push_back(c->handle);
  for (HWND h : handles) {
    Window* c = FindWindowRecord(h);
    if (!c) continue;
    if (!proc(h, lParam)) return FALSE;
    // The callback may have destroyed the window (and its children).
    if (!(c = FindWindowRecord(h))) continue;
    // Each child is reported before its own descendants, and a FALSE from the callback unwinds
    // every level.
    if (!EnumChildren(c, proc, lParam)) return FALSE;
  }
  return TRUE;
}

extern "C" BOOL WINAPI EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lParam) {
  Window* w = FindWindowRecord(parent);
  if (!w || !proc) return FALSE;
  // The result is dropped: the call returns TRUE even when the callback stopped the enumeration
  // early.
  EnumChildren(w, proc, lParam);
  return TRUE;
}

extern "C" HWND WINAPI WindowFromPoint(POINT pt) {
  auto& t = Manager().topLevels;
  for (auto it = t.rbegin(); it != t.rend(); ++it) {
    Window* w = *it;
    if (!(w->style & WS_VISIBLE) || w->minimized) continue;
    if (!PtInRect(&w->rect, pt)) continue;
    POINT clientPt{pt.x - w->rect.left - w->client.left, pt.y - w->rect.top - w->client.top};
    RECT client = w->client;
    OffsetRect(&client, w->rect.left, w->rect.top);
    // A point on the frame belongs to the top-level window itself, since children lie within the
    // client area. The client rect was moved to screen coordinates to test this.
    if (!PtInRect(&client, pt)) return w->handle;
    return DeepestChildAt(w, clientPt)->handle;
  }
  return nullptr;
}

extern "C" HWND WINAPI ChildWindowFromPoint(HWND parent, POINT pt) {
  Window* w = FindWindowRecord(parent);
  if (!w) return nullptr;
  RECT client{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
  if (!PtInRect(&client, pt)) return nullptr;
  // Only direct children are tested, and hidden or disabled ones count too, unlike in
  // DeepestChildAt.
  for (Window* child : w->children)
    if (PtInRect(&child->rect, pt)) return child->handle;
  return parent;
}
