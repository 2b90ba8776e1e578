/*
 * Answers for the open popup menu by asking the tracking session which menu the popup window
 * shows, then reading items by position. A key holds just the popup and a position, so the menu is
 * looked up again on each call, and a key finds nothing once the session has ended or moved to
 * another popup. An action first describes the item, then passes the centre of its rectangle to
 * ClickAt.
 */
#include "model/menu_nodes.h"

#include "actions/synthetic_input.h"
#include "menu/menu_session.h"
#include "model/node_kinds.h"
#include "model/query_scope.h"
#include "model/text.h"

namespace rt::access {
namespace {

// The menu shown in `popup`, or null. Only the tracking session knows
// which menu a popup window shows and which item is highlighted.
HMENU MenuOf(HWND popup, int* highlighted) {
  menu::TrackSession* s = menu::CurrentSession();
  if (!s || !popup || s->popup != popup) return nullptr;
  // Written only on a match; otherwise the caller's starting value stays.
  if (highlighted) *highlighted = s->highlighted;
  return s->menu;
}

}  // namespace

std::vector<NodeKey> MenuChildren(HWND popup) {
  std::vector<NodeKey> children;
  HMENU menu = MenuOf(popup, nullptr);
  int count = menu ? GetMenuItemCount(menu) : 0;
  // GetMenuItemCount answers -1 on failure, which gives no children just as 0 does.
  for (int i = 0; i < count; ++i) children.push_back(MakeKey(NodeKind::MenuItem, popup, i));
  return children;
}

bool DescribeMenuItem(const NodeKey& key, NodeInfo* info) {
  QueryScope scope;
  int highlighted = -1;
  HWND popup = WindowOf(key);
  HMENU menu = MenuOf(popup, &highlighted);
  // The menu may have shrunk since the key was made, so the position is checked against the
  // present count.
  if (!menu || key.a < 0 || key.a >= GetMenuItemCount(menu)) return false;
  WCHAR text[260] = {};
  MENUITEMINFOW item{};
  item.cbSize = sizeof item;
  item.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_SUBMENU | MIIM_STRING;
  item.dwTypeData = text;
  item.cch = 260;
  if (!GetMenuItemInfoW(menu, static_cast<UINT>(key.a), TRUE, &item)) return false;
  RECT r{};
  // If this fails, r stays empty and the item is reported as visible but not showing.
  GetMenuItemRect(nullptr, menu, static_cast<UINT>(key.a), &r);
  info->extents = Extents{r.left, r.top, r.right - r.left, r.bottom - r.top};
  info->layer = Layer::Popup;
  info->states = Bit(State::Visible) | (IsRectEmpty(&r) ? 0 : Bit(State::Showing));
  // Separators leave before any action is set, and DoMenuItemAction relies on that empty list to
  // refuse them.
  if (item.fType & MFT_SEPARATOR) {
    info->role = Role::Separator;
    return true;
  }
  std::u16string label = TextAt(text);
  // "Open\tCtrl+O" becomes "Open"; without a tab, find gives npos and substr keeps the whole
  // label.
  label = label.substr(0, label.find(u'\t'));  // the accelerator's text is no part of the name
  info->name = Utf8(WithoutMnemonics(label));
  info->role = item.hSubMenu ? Role::Menu : (item.fType & MFT_RADIOCHECK) ? Role::RadioMenuItem : Role::MenuItem;
  info->interfaces = kComponent | kAction;
  info->actions = {"click"};
  info->states |= Bit(State::Selectable);
  if (!(item.fState & (MFS_GRAYED | MFS_DISABLED))) info->states |= Bit(State::Enabled) | Bit(State::Sensitive);
  if (item.fState & MFS_CHECKED) info->states |= Bit(State::Checkable) | Bit(State::Checked);
  if (item.fState & MFS_DEFAULT) info->states |= Bit(State::Default);
  if (key.a == highlighted) info->states |= Bit(State::Selected) | Bit(State::Focused);
  return true;
}

bool DoMenuItemAction(const NodeKey& key, int index) {
  NodeInfo info;
  if (index != 0 || !DescribeMenuItem(key, &info) || info.actions.empty()) return false;
  HMENU menu = MenuOf(WindowOf(key), nullptr);
  RECT r{};
  if (!menu || !GetMenuItemRect(nullptr, menu, static_cast<UINT>(key.a), &r)) return false;
  return ClickAt(WindowOf(key), CentreOf(r));
}

NodeKey MenuFocus() {
  menu::TrackSession* s = menu::CurrentSession();
  if (!s || !s->popup || !IsWindowVisible(s->popup)) return NodeKey{};
  // With a menu open and nothing highlighted, the popup window itself has the focus.
  if (s->highlighted < 0) return MakeKey(NodeKind::Window, s->popup);
  return MakeKey(NodeKind::MenuItem, s->popup, s->highlighted);
}

}  // namespace rt::access
