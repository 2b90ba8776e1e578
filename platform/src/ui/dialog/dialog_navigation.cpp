// Tab order, groups and dialog focus; GetNextDlgTabItem and
// GetNextDlgGroupItem.
#include "dialog/dialog_navigation.h"

#include <algorithm>

#include "dialog/default_button.h"
#include "dialog/dialog_info.h"

namespace rt::dialog {
namespace {

// Computes where the focus goes in a dialog and moves it there. The Tab and group searches both
// take a fresh list of the direct children and share one wrapping walk, differing in the list and
// the acceptance test they pass. SetDialogFocus carries out the move and records the control in
// the dialog's record, from which RestoreDialogFocus later brings the focus back.
DWORD StyleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE)); }

bool IsShownAndEnabled(HWND control) {
  DWORD style = StyleOf(control);
  return (style & WS_VISIBLE) && !(style & WS_DISABLED);
}

// Index of `control` in `children`, or -1.
int IndexOf(const std::vector<HWND>& children, HWND control) {
  auto it = std::find(children.begin(), children.end(), control);
  return it == children.end() ? -1 : static_cast<int>(it - children.begin());
}

// Walks from `start` (exclusive) in the given direction, wrapping, and
// returns the first child that `accept` takes; `start` itself when no
// other does and it is acceptable, else null.
template <typename Accept>
HWND WalkWrapping(const std::vector<HWND>& children, int start, bool previous, Accept accept) {
  int count = static_cast<int>(children.size());
  if (count == 0) return nullptr;
  int step = previous ? -1 : 1;
  int from = start;
  // With three children and no start, forward begins at 2 and steps to 0, while backward begins at
  // 0 and steps to 2.
  if (from < 0) from = previous ? 0 : count - 1;  // so that the first step lands on an end
  for (int n = 1; n <= count; ++n) {
    // The remainder of a negative number is negative in C++, so count is added before the second
    // modulo: from 0 back one of three gives -1, then 2.
    int i = ((from + step * n) % count + count) % count;
    if (i == start) break;
    if (accept(children[i])) return children[i];
  }
  // Tried last, so a lone tab stop is returned as its own successor.
  if (start >= 0 && accept(children[start])) return children[start];
  return nullptr;
}

}  // namespace

std::vector<HWND> DialogChildren(HWND dialog) {
  std::vector<HWND> children;
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    children.push_back(child);
  return children;
}

bool IsTabStop(HWND control) { return (StyleOf(control) & WS_TABSTOP) && IsShownAndEnabled(control); }

HWND FirstTabStop(HWND dialog) {
  std::vector<HWND> children = DialogChildren(dialog);
  for (HWND child : children)
    if (IsTabStop(child)) return child;
  // Without a tab stop, any visible enabled child will do, even a static.
  for (HWND child : children)
    if (IsShownAndEnabled(child)) return child;
  return nullptr;
}

void SetDialogFocus(HWND dialog, HWND control) {
  if (!control) return;
  UpdateDefaultButtonLook(dialog, control);
  SetFocus(control);
  // Checked after SetFocus, whose focus messages run other code first; a control outside the
  // dialog is not recorded.
  if (IsChild(dialog, control)) DialogInfoFor(dialog).savedFocus = control;
  // Edit-like controls get their whole text selected, 0 to -1 meaning everything.
  if (SendMessageW(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessageW(control, EM_SETSEL, 0, -1);
}

LRESULT OnNextDlgCtl(HWND dialog, WPARAM wParam, LPARAM lParam) {
  HWND target = nullptr;
  if (LOWORD(lParam)) {
    target = reinterpret_cast<HWND>(wParam);
  } else {
    HWND focus = GetFocus();
    // A focus outside the dialog counts as no start, so the search begins at one end.
    if (!IsChild(dialog, focus)) focus = nullptr;
    target = GetNextDlgTabItem(dialog, focus, wParam != 0);
  }
  if (target && IsChild(dialog, target)) SetDialogFocus(dialog, target);
  return 0;
}

void SaveDialogFocus(HWND dialog) {
  HWND focus = GetFocus();
  if (focus && IsChild(dialog, focus)) DialogInfoFor(dialog).savedFocus = focus;
}

void RestoreDialogFocus(HWND dialog) {
  DialogInfo* info = FindDialogInfo(dialog);
  HWND target = info ? info->savedFocus : nullptr;
  // The saved handle may since have been destroyed, hidden or disabled, so it is checked again
  // before use.
  if (!target || !IsWindow(target) || !IsChild(dialog, target) || !IsShownAndEnabled(target))
    target = FirstTabStop(dialog);
  if (target) SetDialogFocus(dialog, target);
}

}  // namespace rt::dialog

using namespace rt::dialog;

extern "C" HWND WINAPI GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
  if (!IsWindow(dialog)) return nullptr;
  std::vector<HWND> children = DialogChildren(dialog);
  int start = control ? IndexOf(children, control) : -1;
  // A control that is not a direct child gives null and does not restart the search from an end.
  if (control && start < 0) return nullptr;
  return WalkWrapping(children, start, previous != FALSE, IsTabStop);
}

extern "C" HWND WINAPI GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
  if (!IsWindow(dialog)) return nullptr;
  std::vector<HWND> children = DialogChildren(dialog);
  int at = control ? IndexOf(children, control) : -1;
  if (at < 0) return control ? nullptr : FirstTabStop(dialog);
  // The group of `control`: back to the child with WS_GROUP, forward up to
  // (not including) the next one.
  int first = at;
  while (first > 0 && !(StyleOf(children[first]) & WS_GROUP)) --first;
  int end = at + 1;
  while (end < static_cast<int>(children.size()) && !(StyleOf(children[end]) & WS_GROUP)) ++end;
  std::vector<HWND> group(children.begin() + first, children.begin() + end);
  // The index is rebased to the group: a control at 5 in a group starting at 3 becomes 2, so
  // wrapping stays within the group.
  HWND next = WalkWrapping(group, at - first, previous != FALSE, IsShownAndEnabled);
  return next ? next : control;
}
