// Menu objects: building menus, reading items back, failure answers.
//
// Not covered yet: owner-drawn and bitmap items, MIIM_BITMAP.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

namespace {

// The zeroed buffer makes the result empty when the item has no text or the call fails. Texts
// longer than 63 characters would be cut.
std::u16string TextAt(HMENU menu, int position) {
  char16_t buffer[64] = {};
  GetMenuStringW(menu, static_cast<UINT>(position), buffer, 64, MF_BYPOSITION);
  return buffer;
}

// Ids come back from top to bottom, with 0 for a separator and UINT -1 for an item that opens a
// sub-menu. An invalid menu has a count of -1, so the loop does not run and the list is empty.
std::vector<UINT> IdsOf(HMENU menu) {
  std::vector<UINT> ids;
  for (int i = 0; i < GetMenuItemCount(menu); ++i) ids.push_back(GetMenuItemID(menu, i));
  return ids;
}

// Inserting by position: before the item at that position; at or past
// the end, or at -1, the item is appended.
TEST(MenuObjects, InsertByPositionTable) {
  struct Case {
    const char* name;
    std::vector<UINT> positions;  // one InsertMenuW per entry, ids 1, 2, 3...
    std::vector<UINT> expectedIds;
  };
  // In "into the middle", item 2 goes in after item 1, then item 3 goes in before the item at
  // position 1, which is 2. The ids then read 1, 3, 2.
  const Case cases[] = {
      {"all at 0 reverse", {0, 0, 0}, {3, 2, 1}},
      {"at the end keeps order", {0, 1, 2}, {1, 2, 3}},
      {"far past the end appends", {0, 5, 100}, {1, 2, 3}},
      {"minus one appends", {0xFFFFFFFF, 0xFFFFFFFF, 0}, {3, 1, 2}},
      {"into the middle", {0, 1, 1}, {1, 3, 2}},
      {"group menu ids by position", {0, 2, 3}, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    HMENU menu = CreatePopupMenu();
    UINT id = 1;
    for (UINT position : c.positions) {
      // Builds a one-digit label from the id, which suits tables of up to nine insertions.
      std::u16string text = u"Item " + std::u16string(1, char16_t(u'0' + id));
      EXPECT_TRUE(InsertMenuW(menu, position, MF_BYPOSITION | MF_STRING, id, text.c_str())) << c.name;
      ++id;
    }
    EXPECT_EQ(IdsOf(menu), c.expectedIds) << c.name;
    EXPECT_TRUE(DestroyMenu(menu));
  }
}

TEST(MenuObjects, ItemsReadBack) {
  HMENU menu = CreatePopupMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(IsMenu(menu));
  AppendMenuW(menu, MF_STRING, 10, u"&Open\tCtrl+O");
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(menu, MF_STRING | MF_GRAYED, 11, u"&Save");
  AppendMenuW(menu, MF_STRING | MF_CHECKED, 12, u"&Wrap");
  ASSERT_EQ(GetMenuItemCount(menu), 4);

  // The separator takes up a position like any other item and reports id 0.
  EXPECT_EQ(IdsOf(menu), (std::vector<UINT>{10, 0, 11, 12}));
  EXPECT_EQ(TextAt(menu, 0), u"&Open\tCtrl+O");
  EXPECT_EQ(TextAt(menu, 1), u"");
  EXPECT_EQ(GetMenuState(menu, 1, MF_BYPOSITION) & MF_SEPARATOR, static_cast<UINT>(MF_SEPARATOR));
  EXPECT_EQ(GetMenuState(menu, 11, MF_BYCOMMAND) & MF_GRAYED, static_cast<UINT>(MF_GRAYED));
  EXPECT_EQ(GetMenuState(menu, 12, MF_BYCOMMAND) & MF_CHECKED, static_cast<UINT>(MF_CHECKED));

  // Length query and a buffer that is too small.
  EXPECT_EQ(GetMenuStringW(menu, 10, nullptr, 0, MF_BYCOMMAND), 12);
  // Room for three characters and the terminator. The call returns what it copied, 3, whereas the
  // length query above returned the full 12, counting the ampersand and the tab.
  char16_t small[4];
  EXPECT_EQ(GetMenuStringW(menu, 10, small, 4, MF_BYCOMMAND), 3);
  EXPECT_EQ(std::u16string(small), u"&Op");

  MENUITEMINFOW info{};
  info.cbSize = sizeof(info);
  info.fMask = MIIM_ID | MIIM_STATE | MIIM_FTYPE | MIIM_STRING;
  char16_t text[32];
  info.dwTypeData = text;
  // On input this is the buffer's capacity; on return it is the length of the text, 5 for "&Save".
  info.cch = 32;
  ASSERT_TRUE(GetMenuItemInfoW(menu, 2, TRUE, &info));
  EXPECT_EQ(info.wID, 11u);
  // Tested for a nonzero result because the item's grayed state, MFS_GRAYED, has more bits than
  // MF_GRAYED.
  EXPECT_NE(info.fState & MF_GRAYED, 0u);
  EXPECT_EQ(info.fType, static_cast<UINT>(MFT_STRING));
  EXPECT_EQ(std::u16string(text), u"&Save");
  EXPECT_EQ(info.cch, 5u);
  DestroyMenu(menu);
}

TEST(MenuObjects, StateChangesReportPreviousState) {
  HMENU menu = CreatePopupMenu();
  AppendMenuW(menu, MF_STRING, 1, u"One");
  AppendMenuW(menu, MF_STRING, 2, u"Two");
  // The answer is the state before the change, so the next call's answer, MF_GRAYED, proves that
  // this one took effect.
  EXPECT_EQ(EnableMenuItem(menu, 1, MF_BYCOMMAND | MF_GRAYED), static_cast<UINT>(MF_ENABLED));
  EXPECT_EQ(EnableMenuItem(menu, 1, MF_BYCOMMAND | MF_ENABLED), static_cast<UINT>(MF_GRAYED));
  // Position 1 is the item with id 2, which the next line reads back by command.
  EXPECT_EQ(CheckMenuItem(menu, 1, MF_BYPOSITION | MF_CHECKED), static_cast<DWORD>(MF_UNCHECKED));
  EXPECT_EQ(GetMenuState(menu, 2, MF_BYCOMMAND) & MF_CHECKED, static_cast<UINT>(MF_CHECKED));
  // No item has this id, and -1 cannot be mistaken for an earlier state.
  EXPECT_EQ(EnableMenuItem(menu, 99, MF_BYCOMMAND), static_cast<UINT>(-1));
  EXPECT_EQ(CheckMenuItem(menu, 7, MF_BYPOSITION), static_cast<DWORD>(-1));

  // One default item at a time.
  EXPECT_TRUE(SetMenuDefaultItem(menu, 1, FALSE));
  // The last argument switches from command to position, so 1 now means "Two". Setting it takes
  // the default away from "One" at position 0.
  EXPECT_TRUE(SetMenuDefaultItem(menu, 1, TRUE));
  EXPECT_EQ(GetMenuState(menu, 0, MF_BYPOSITION) & MF_DEFAULT, 0u);
  EXPECT_EQ(GetMenuState(menu, 1, MF_BYPOSITION) & MF_DEFAULT, static_cast<UINT>(MF_DEFAULT));
  EXPECT_FALSE(SetMenuDefaultItem(menu, 5, TRUE));
  DestroyMenu(menu);
}

TEST(MenuObjects, ModifyDeleteRemoveAndSubMenus) {
  HMENU menu = CreatePopupMenu();
  HMENU sub = CreatePopupMenu();
  AppendMenuW(sub, MF_STRING, 21, u"Inner");
  AppendMenuW(menu, MF_STRING, 1, u"One");
  // From here on the sub-menu belongs to `menu` and would be destroyed with it, until RemoveMenu
  // detaches it.
  AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), u"&More");
  AppendMenuW(menu, MF_STRING, 3, u"Three");

  EXPECT_EQ(GetSubMenu(menu, 1), sub);
  EXPECT_EQ(GetSubMenu(menu, 0), nullptr);
  EXPECT_EQ(GetMenuItemID(menu, 1), static_cast<UINT>(-1));  // popup items have no command id
  EXPECT_EQ(GetMenuState(menu, 1, MF_BYPOSITION) >> 8, 1u);    // item count of the sub-menu
  // By command, the sub-menu's items are found too.
  EXPECT_EQ(GetMenuStringW(menu, 21, nullptr, 0, MF_BYCOMMAND), 5);

  // The item is found by its old id 3 and keeps its position while id and text change.
  EXPECT_TRUE(ModifyMenuW(menu, 3, MF_BYCOMMAND | MF_STRING, 33, u"Thirty-three"));
  EXPECT_EQ(GetMenuItemID(menu, 2), 33u);
  EXPECT_EQ(TextAt(menu, 2), u"Thirty-three");

  EXPECT_TRUE(RemoveMenu(menu, 1, MF_BYPOSITION));  // detaches, sub-menu lives on
  EXPECT_TRUE(IsMenu(sub));
  EXPECT_EQ(GetMenuItemCount(menu), 2);
  // Two items are left after the removal, so the sub-menu comes back at position 2, where the
  // deletion below finds it.
  AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), u"&More");
  EXPECT_TRUE(DeleteMenu(menu, 2, MF_BYPOSITION));  // destroys the sub-menu
  EXPECT_FALSE(IsMenu(sub));
  EXPECT_FALSE(DeleteMenu(menu, 9, MF_BYPOSITION));
  EXPECT_FALSE(RemoveMenu(menu, 999, MF_BYCOMMAND));

  // Destroying a menu destroys its sub-menus.
  HMENU sub2 = CreatePopupMenu();
  AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sub2), u"Sub");
  EXPECT_TRUE(DestroyMenu(menu));
  EXPECT_FALSE(IsMenu(sub2));
}

// A destroyed or invented handle gets the failure answers, never a crash.
TEST(MenuObjects, StaleHandlesFail) {
  HMENU menu = CreatePopupMenu();
  AppendMenuW(menu, MF_STRING, 1, u"One");
  ASSERT_TRUE(DestroyMenu(menu));
  // Goes through uintptr_t so that the integer has the width of a pointer before the cast.
  HMENU invented = reinterpret_cast<HMENU>(static_cast<uintptr_t>(0x12345678));
  // The same calls run on a destroyed, an invented and a null handle. The failure value depends on
  // the function: FALSE, -1, a null handle, or a length of 0.
  for (HMENU h : {menu, invented, static_cast<HMENU>(nullptr)}) {
    EXPECT_FALSE(IsMenu(h));
    EXPECT_FALSE(DestroyMenu(h));
    EXPECT_FALSE(AppendMenuW(h, MF_STRING, 2, u"Two"));
    EXPECT_FALSE(InsertMenuW(h, 0, MF_BYPOSITION, 2, u"Two"));
    EXPECT_FALSE(ModifyMenuW(h, 0, MF_BYPOSITION, 2, u"Two"));
    EXPECT_FALSE(DeleteMenu(h, 0, MF_BYPOSITION));
    EXPECT_EQ(GetMenuItemCount(h), -1);
    EXPECT_EQ(GetMenuItemID(h, 0), static_cast<UINT>(-1));
    EXPECT_EQ(GetMenuState(h, 0, MF_BYPOSITION), static_cast<UINT>(-1));
    EXPECT_EQ(GetMenuStringW(h, 0, nullptr, 0, MF_BYPOSITION), 0);
    EXPECT_EQ(GetSubMenu(h, 0), nullptr);
    EXPECT_FALSE(SetMenuDefaultItem(h, 0, TRUE));
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_ID;
    EXPECT_FALSE(GetMenuItemInfoW(h, 0, TRUE, &info));
  }
  // A new menu never gets an old handle back.
  HMENU fresh = CreatePopupMenu();
  EXPECT_NE(fresh, menu);
  DestroyMenu(fresh);
}

TEST(MenuObjects, PopupItemWithBadSubMenuFails) {
  HMENU menu = CreatePopupMenu();
  EXPECT_FALSE(AppendMenuW(menu, MF_POPUP, 0x4242, u"Nothing"));
  // A menu inside itself would form a loop that destroying it, or searching it by command, would
  // follow without end.
  EXPECT_FALSE(AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), u"Itself"));
  // Refused items leave nothing behind, and the menu can still be destroyed normally.
  EXPECT_EQ(GetMenuItemCount(menu), 0);
  DestroyMenu(menu);
}

}  // namespace
