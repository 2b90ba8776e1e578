/*
 * Classifies a live window by class name, style and parent into a WindowKind, then fills a
 * NodeInfo with the role, name, states and interfaces of that kind. DescribeWindow and
 * DoWindowAction take the kind as given and never check it against the window, so it has to come
 * from KindOfWindow for the same handle. No window data is kept between calls; each one asks the
 * window again.
 */
#include "model/window_nodes.h"

#include <commctrl.h>

#include <cwctype>

#include "actions/synthetic_input.h"
#include "model/query_scope.h"
#include "model/text.h"

namespace rt::access {
namespace {

// Window class names ignore case, so "BUTTON" matches "Button". The loop stops at the end of the
// shorter name and the last line wants both ended, so "ButtonEx" does not match.
bool SameClass(const std::u16string& a, const char16_t* b) {
  size_t i = 0;
  for (; i < a.size() && b[i]; ++i)
    if (std::towlower(a[i]) != std::towlower(b[i])) return false;
  return i == a.size() && !b[i];
}

// The type bits hold one number, not separate flags, so they are masked and compared whole.
// Default and owner-drawn buttons fall through to PushButton.
WindowKind ButtonKind(DWORD style) {
  switch (style & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE: return WindowKind::CheckBox;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return WindowKind::RadioButton;
    case BS_GROUPBOX: return WindowKind::GroupBox;
    default: return WindowKind::PushButton;
  }
}

WindowKind StaticKind(DWORD style) {
  switch (style & SS_TYPEMASK) {
    case SS_ICON:
    case SS_BITMAP: return WindowKind::Image;
    case SS_ETCHEDHORZ:
    case SS_ETCHEDHORZ + 1: return WindowKind::Separator;  // SS_ETCHEDVERT
    default: return WindowKind::Label;
  }
}

Role RoleOf(WindowKind kind) {
  switch (kind) {
    case WindowKind::Dialog: return Role::Dialog;
    case WindowKind::TopLevel: return Role::Window;
    case WindowKind::PopupMenu: return Role::PopupMenu;
    case WindowKind::PushButton: return Role::PushButton;
    case WindowKind::CheckBox: return Role::CheckBox;
    case WindowKind::RadioButton: return Role::RadioButton;
    case WindowKind::Label: return Role::Label;
    case WindowKind::Image: return Role::Image;
    case WindowKind::Separator: return Role::Separator;
    case WindowKind::ListView: return Role::Table;
    default: return Role::Panel;
  }
}

// A control keeps its own enabled flag when its dialog is disabled, so the whole parent chain is
// checked. The walk ends at the top-level window; a disabled owner does not count.
bool EnabledWithAncestors(HWND hwnd) {
  for (HWND w = hwnd; w; w = ParentWindow(w))
    if (!IsWindowEnabled(w)) return false;
  return true;
}

void AddButtonStates(HWND hwnd, WindowKind kind, NodeInfo* info) {
  LRESULT state = SendMessageW(hwnd, BM_GETSTATE, 0, 0);
  if (state & BST_PUSHED) info->states |= Bit(State::Pressed);
  if (kind == WindowKind::PushButton) {
    if ((GetWindowLongW(hwnd, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON) info->states |= Bit(State::Default);
    return;
  }
  info->states |= Bit(State::Checkable);
  // BM_GETCHECK returns a value, not bits: a three-state box in its indeterminate state is
  // Checkable but not Checked.
  if (SendMessageW(hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED) info->states |= Bit(State::Checked);
}

}  // namespace

HWND ParentWindow(HWND hwnd) {
  return (GetWindowLongW(hwnd, GWL_STYLE) & WS_CHILD) ? GetParent(hwnd) : nullptr;
}

WindowKind KindOfWindow(HWND hwnd) {
  std::u16string name = ClassName(hwnd);
  DWORD style = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
  // Menus are tested before the parent, so they are PopupMenu with or without one. Past the next
  // test only child windows remain: a "Button" created as a top-level window is a TopLevel.
  if (SameClass(name, u"#32768")) return WindowKind::PopupMenu;
  HWND parent = ParentWindow(hwnd);
  if (!parent) return SameClass(name, u"#32770") ? WindowKind::Dialog : WindowKind::TopLevel;
  if (SameClass(name, u"Button")) return ButtonKind(style);
  if (SameClass(name, u"Static")) return StaticKind(style);
  if (SameClass(name, WC_LISTVIEWW)) return WindowKind::ListView;
  // Only a header directly inside a list-view is hidden; one used elsewhere becomes Other and
  // stays in the tree.
  if (SameClass(name, WC_HEADERW) && SameClass(ClassName(parent), WC_LISTVIEWW)) return WindowKind::NotShown;
  return WindowKind::Other;
}

std::vector<HWND> ChildNodeWindows(HWND parent) {
  std::vector<HWND> children;
  // IsWindowVisible also looks at the ancestors, so a hidden parent yields an empty list even if
  // its children have WS_VISIBLE.
  for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
    if (IsWindowVisible(c) && KindOfWindow(c) != WindowKind::NotShown) children.push_back(c);
  return children;
}

std::vector<HWND> VisibleTopLevels() {
  std::vector<HWND> windows;
  for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT))
    if (IsWindowVisible(w)) windows.push_back(w);
  return windows;
}

void DescribeWindow(HWND hwnd, WindowKind kind, bool focused, NodeInfo* info) {
  QueryScope scope;
  info->role = RoleOf(kind);
  std::u16string text = WindowText(hwnd);
  DWORD style = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
  RECT r{};
  GetWindowRect(hwnd, &r);
  // Extents are a position and a size in screen coordinates: a rectangle from (100, 50) to (300,
  // 80) becomes 100, 50, 200, 30.
  info->extents = Extents{r.left, r.top, r.right - r.left, r.bottom - r.top};
  info->interfaces = kComponent;
  bool visible = IsWindowVisible(hwnd) != FALSE;
  if (IsWindowEnabled(hwnd)) info->states |= Bit(State::Enabled);
  // Enabled is the window's own flag, Sensitive needs the ancestors too: a button in a disabled
  // dialog is Enabled but not Sensitive.
  if (EnabledWithAncestors(hwnd)) info->states |= Bit(State::Sensitive);
  if (visible) info->states |= Bit(State::Visible);
  HWND top = GetAncestor(hwnd, GA_ROOT);
  // The minimised test is on the root window, since its children stay visible by style. An empty
  // rectangle, also what a failed GetWindowRect leaves, is not Showing.
  if (visible && !IsIconic(top) && r.right > r.left && r.bottom > r.top) info->states |= Bit(State::Showing);
  if (focused) info->states |= Bit(State::Focused);
  switch (kind) {
    case WindowKind::Dialog:
    case WindowKind::TopLevel: {
      info->name = Utf8(text);
      info->layer = Layer::Window;
      info->interfaces |= kWindow;
      if (GetActiveWindow() == hwnd) info->states |= Bit(State::Active);
      if (style & WS_THICKFRAME) info->states |= Bit(State::Resizable);
      // A dialog whose owner waits for it (disabled meanwhile) is modal.
      HWND owner = GetWindow(hwnd, GW_OWNER);
      if (owner && !IsWindowEnabled(owner)) info->states |= Bit(State::Modal);
      break;
    }
    case WindowKind::PopupMenu:
      info->layer = Layer::Popup;
      info->interfaces |= kWindow;
      break;
    case WindowKind::PushButton:
    case WindowKind::CheckBox:
    case WindowKind::RadioButton:
      info->name = Utf8(WithoutMnemonics(text));
      info->states |= Bit(State::Focusable);
      info->interfaces |= kAction;
      info->actions = {"click"};
      AddButtonStates(hwnd, kind, info);
      break;
    case WindowKind::GroupBox: info->name = Utf8(WithoutMnemonics(text)); break;
    case WindowKind::Label:
      // With SS_NOPREFIX the control draws ampersands as they are, so "R&D" has to keep its own.
      info->name = Utf8((style & SS_NOPREFIX) ? text : WithoutMnemonics(text));
      info->text = info->name;
      info->interfaces |= kText;
      break;
    case WindowKind::Image:
      // The window text of an icon or bitmap static names its resource,
      // which is nothing a user sees.
      info->interfaces |= kImage;
      break;
    case WindowKind::Separator: break;
    default: info->name = Utf8(text); break;
  }
}

bool DoWindowAction(HWND hwnd, WindowKind kind, int index) {
  // Index 0 is the single "click" that DescribeWindow lists for the three button kinds; the two
  // must change together.
  if (index != 0) return false;
  switch (kind) {
    case WindowKind::PushButton:
    case WindowKind::CheckBox:
    case WindowKind::RadioButton: {
      RECT client{};
      GetClientRect(hwnd, &client);
      return ClickClientRect(hwnd, client);
    }
    default: return false;
  }
}

}  // namespace rt::access
