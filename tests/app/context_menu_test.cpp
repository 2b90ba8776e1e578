// The group commands and context menus of the main dialog's list, driven as
// a user drives them: real right clicks on the header and the body, key
// presses, the popup menu that opened read back from the state dump (its
// items, ids, texts and screen rectangles) and an item chosen by a real
// click on its rectangle or by keys.
//
// The dialog runs its real modal loop; the test acts from the idle handler,
// one step per idle turn. A popup menu runs its own loop on top, whose idle
// turns call the same handler, so a step can read and answer an open menu.
#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TovrellDlg.h"
#include "inspect/inspect.h"
#include "menu/menu_session.h"
#include "menu/menu_tracking.h"
#include "resource.h"
#include "runtime_testing.h"
#include "system/profile.h"
#include "list_reading.h"
#include "dump_json.h"
#include "message_recorder.h"

namespace {

using app_test::CellText;

using Json = rt::testing::JsonValue;

Json Dump() {
  const std::string text = rt::inspect::DumpJson();
  Json doc = rt::testing::ParseJson(text);
  EXPECT_FALSE(doc.IsNull()) << text;
  return doc;
}

RECT RectOf(const Json& r) { return r.AsRect(); }

POINT Centre(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// ---------------------------------------------------------------------------
// The open popup menu, as the dump shows it.

struct ShownItem {
  UINT id = 0;
  std::string text;
  bool separator = false;
  RECT rect{};
  bool highlighted = false;
};

struct ShownMenu {
  bool opened = false;
  std::vector<ShownItem> items;

  // The texts in order, "-" for a separator.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const ShownItem& item : items) texts.push_back(item.separator ? "-" : item.text);
    return texts;
  }
  std::vector<UINT> Ids() const {
    std::vector<UINT> ids;
    for (const ShownItem& item : items) ids.push_back(item.id);
    return ids;
  }
  const ShownItem* Find(const std::string& text) const {
    for (const ShownItem& item : items)
      if (!item.separator && item.text == text) return &item;
    return nullptr;
  }
};

ShownMenu MenuFromDump() {
  ShownMenu menu;
  Json doc = Dump();
  const Json& open = doc["menu"];
  if (open.kind != Json::Kind::Object) return menu;
  menu.opened = true;
  for (const Json& item : open["items"].items) {
    ShownItem shown;
    shown.id = static_cast<UINT>(item["id"].Int());
    shown.text = item["text"].text;
    shown.separator = item["separator"].boolean;
    shown.rect = RectOf(item["rect"]);
    shown.highlighted = item["highlighted"].boolean;
    menu.items.push_back(shown);
  }
  return menu;
}

// How a step answers the menu that opened: the input it queues.
using Answer = std::function<void(const ShownMenu&)>;

// A real click on the centre of the item with this text.
Answer ClickItem(const std::string& text) {
  return [text](const ShownMenu& menu) {
    const ShownItem* item = menu.Find(text);
    EXPECT_NE(item, nullptr) << "no item \"" << text << "\"";
    if (item) rt::testing::Click(Centre(item->rect));
  };
}

// Keys: `downs` presses of the down arrow, then Enter.
Answer DownAndEnter(int downs) {
  return [downs](const ShownMenu&) {
    for (int i = 0; i < downs; ++i) rt::testing::KeyPress(VK_DOWN);
    rt::testing::KeyPress(VK_RETURN);
  };
}

Answer PressEscape() {
  return [](const ShownMenu&) { rt::testing::KeyPress(VK_ESCAPE); };
}

// Writes a picture of the screen with the menu open, then answers.
Answer SaveScreenThen(const std::string& path, Answer answer) {
  return [path, answer](const ShownMenu& menu) {
    EXPECT_TRUE(rt::testing::SaveScreenPng(path.c_str())) << path;
    answer(menu);
  };
}

// Checks how the menu is tracked: the return-the-choice flag alone, the
// list as owner, and the popup at the screen point of the right click;
// then answers.
Answer ExpectTrackedAt(const POINT& clicked, Answer answer) {
  return [&clicked, answer](const ShownMenu& menu) {
    rt::menu::TrackSession* session = rt::menu::CurrentSession();
    EXPECT_NE(session, nullptr);
    if (session) {
      EXPECT_EQ(session->flags, static_cast<UINT>(TPM_RETURNCMD));
      EXPECT_EQ(rt::testing::ClassNameOf(session->owner), u"SysListView32");
      EXPECT_EQ(session->origin.x, clicked.x);
      EXPECT_EQ(session->origin.y, clicked.y);
    }
    answer(menu);
  };
}

// A left click at a screen point off the menu.
Answer ClickAt(POINT screen) {
  return [screen](const ShownMenu&) { rt::testing::Click(screen); };
}

// ---------------------------------------------------------------------------
// The list's state, as far as the commands change it.

struct GroupState {
  int id;
  std::u16string header, subtitle;
  UINT state;
  bool operator==(const GroupState& o) const {
    return id == o.id && header == o.header && subtitle == o.subtitle && state == o.state;
  }
};

struct ListState {
  std::vector<std::u16string> cities;
  std::vector<int> groupOfRow;
  std::vector<UINT> checkOfRow;  // state image: 1 unchecked, 2 checked
  bool groupView = false;
  std::vector<GroupState> groups;  // in display order
  bool operator==(const ListState& o) const {
    return cities == o.cities && groupOfRow == o.groupOfRow && checkOfRow == o.checkOfRow &&
           groupView == o.groupView && groups == o.groups;
  }
};

ListState ReadList(HWND list) {
  ListState state;
  const int rows = static_cast<int>(::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
  for (int row = 0; row < rows; ++row) {
    state.cities.push_back(CellText(list, row, 0));
    LVITEMW item{};
    item.mask = LVIF_GROUPID;
    item.iItem = row;
    ::SendMessageW(list, LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    state.groupOfRow.push_back(item.iGroupId);
    state.checkOfRow.push_back(
        static_cast<UINT>(::SendMessageW(list, LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_STATEIMAGEMASK)) >>
        12);
  }
  state.groupView = ::SendMessageW(list, LVM_ISGROUPVIEWENABLED, 0, 0) != 0;
  const int groups = static_cast<int>(::SendMessageW(list, LVM_GETGROUPCOUNT, 0, 0));
  for (int index = 0; index < groups; ++index) {
    WCHAR header[128] = {}, subtitle[128] = {};
    LVGROUP group{};
    group.cbSize = sizeof(LVGROUP);
    group.mask = LVGF_GROUPID | LVGF_HEADER | LVGF_SUBTITLE | LVGF_STATE;
    group.pszHeader = header;
    group.cchHeader = 128;
    group.pszSubtitle = subtitle;
    group.cchSubtitle = 128;
    group.stateMask = LVGS_COLLAPSED | LVGS_COLLAPSIBLE;
    ::SendMessageW(list, LVM_GETGROUPINFOBYINDEX, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&group));
    // The control may hand back its own strings instead of filling ours.
    state.groups.push_back(GroupState{group.iGroupId, group.pszHeader ? group.pszHeader : u"",
                                      group.pszSubtitle ? group.pszSubtitle : u"", group.state});
  }
  return state;
}

// The check marks of the list's rows as the dump shows them.
std::vector<bool> DumpedChecks() {
  std::vector<bool> checks;
  Json doc = Dump();
  for (const Json& window : doc["windows"].items) {
    if (window["class"].text != "SysListView32") continue;
    for (const Json& row : window["listview"]["rows"].items) checks.push_back(row["checked"].boolean);
  }
  return checks;
}

// ---------------------------------------------------------------------------
// Places on the dialog, in screen coordinates.

HWND HeaderOf(HWND list) { return reinterpret_cast<HWND>(::SendMessageW(list, LVM_GETHEADER, 0, 0)); }

POINT HeaderItemCentre(HWND list, int index) {
  RECT rect{};
  HWND header = HeaderOf(list);
  ::SendMessageW(header, HDM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect));
  POINT point = Centre(rect);
  ::ClientToScreen(header, &point);
  return point;
}

POINT ListToScreen(HWND list, POINT client) {
  ::ClientToScreen(list, &client);
  return client;
}

RECT GroupHeaderRect(HWND list, int groupId) {
  RECT rect{};
  rect.top = LVGGR_HEADER;
  ::SendMessageW(list, LVM_GETGROUPRECT, static_cast<WPARAM>(groupId), reinterpret_cast<LPARAM>(&rect));
  return rect;
}

// The whole group at display position `index`, header to footer.
RECT GroupRect(HWND list, int index) {
  LVGROUP group{};
  group.cbSize = sizeof(LVGROUP);
  group.mask = LVGF_GROUPID;
  ::SendMessageW(list, LVM_GETGROUPINFOBYINDEX, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&group));
  RECT rect{};
  rect.top = LVGGR_GROUP;
  ::SendMessageW(list, LVM_GETGROUPRECT, static_cast<WPARAM>(group.iGroupId), reinterpret_cast<LPARAM>(&rect));
  return rect;
}

// Off the rows between two groups: just above the header of group `groupId`,
// on the footer and the gap of the group before it.
POINT BetweenGroups(HWND list, int groupId) {
  RECT rect = GroupHeaderRect(list, groupId);
  return ListToScreen(list, POINT{40, rect.top - 3});
}

// A point on the header text of a group (left part of its header band).
POINT OnGroupHeader(HWND list, int groupId) {
  RECT rect = GroupHeaderRect(list, groupId);
  return ListToScreen(list, POINT{rect.left + 30, (rect.top + rect.bottom) / 2});
}

POINT OnRow(HWND list, int row) {
  RECT rect{};
  rect.left = LVIR_LABEL;
  ::SendMessageW(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&rect));
  return ListToScreen(list, Centre(rect));
}

// The dialog's list shows its groups with a vertical scroll bar and no room
// below them; this makes both the dialog and the list taller so that empty
// space follows the last group.
void MakeRoomBelowTheGroups(HWND dialog, HWND list) {
  const int extra = 160;
  RECT window{}, listRect{};
  ::GetWindowRect(dialog, &window);
  ::GetWindowRect(list, &listRect);
  ::SetWindowPos(dialog, nullptr, 0, 0, window.right - window.left, window.bottom - window.top + extra,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  ::SetWindowPos(list, nullptr, 0, 0, listRect.right - listRect.left, listRect.bottom - listRect.top + extra,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  RECT last = GroupRect(list, static_cast<int>(::SendMessageW(list, LVM_GETGROUPCOUNT, 0, 0)) - 1);
  RECT client{};
  ::GetClientRect(list, &client);
  EXPECT_GT(client.bottom - last.bottom, 40) << "no room below the last group";
}

// Empty space near the bottom of the list, below every group.
POINT BelowTheGroups(HWND list) {
  RECT client{};
  ::GetClientRect(list, &client);
  return ListToScreen(list, POINT{40, client.bottom - 4});
}

// The task link of a group: the centre of its rectangle in the state dump
// (screen pixels).
POINT OnTaskLink(HWND list, int groupId) {
  char handle[32];
  std::snprintf(handle, sizeof handle, "0x%08llX", static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(list)));
  const Json doc = Dump();
  for (const Json& window : doc["windows"].items) {
    if (window["hwnd"].text != handle) continue;
    for (const Json& group : window["listview"]["groups"].items) {
      if (group["id"].Int() != groupId) continue;
      EXPECT_FALSE(group["taskRect"].IsNull()) << "group " << groupId << " shows no task link";
      return Centre(RectOf(group["taskRect"]));
    }
  }
  ADD_FAILURE() << "no group " << groupId << " in the dump";
  return POINT{};
}

// ---------------------------------------------------------------------------
// The scripted session with the real dialog.

// One step of a session. `input` runs while no menu is open and queues real
// input (or does nothing); if a menu opens, it is read back into `seen` and
// `answer` queues the input that closes it; `check` runs once the menu has
// closed and everything the input caused has been handled.
struct Step {
  std::function<void(HWND dialog, HWND list)> input;
  Answer answer;  // null: the step expects no menu (Escape closes one anyway)
  std::function<void(HWND dialog, HWND list, const ShownMenu& seen)> check;
};

class ContextMenuTest : public ::testing::Test {
 protected:
  void SetUp() override { rt::ApplyProfileSwitches(""); }
  void TearDown() override {
    rt::testing::SetIdleHandler(nullptr);
    rt::testing::SetMessageHooks(nullptr, nullptr);
    rt::ApplyProfileSwitches("");
  }

  // Runs the main dialog through `steps`, then cancels it.
  void Run(std::vector<Step> steps) {
    CTovrellDlg dialog;
    size_t next = 0;
    enum class Phase { Start, Settling, MenuAnswered, Closing } phase = Phase::Start;
    int waited = 0;
    ShownMenu seen;
    int turn = 0;
    bool ended = false;
    rt::testing::SetIdleHandler([&] {
      HWND hwnd = dialog.GetSafeHwnd();
      if (!hwnd || ended) return;
      ::PostMessageW(hwnd, WM_NULL, 0, 0);  // keeps the idle turns coming
      if (++turn > 3000) {
        ADD_FAILURE() << "the session did not finish; at step " << next;
        ended = true;
        if (rt::menu::IsTracking()) ::EndMenu();
        ::EndDialog(hwnd, -2);
        return;
      }
      HWND list = ::GetDlgItem(hwnd, IDC_GROUP_LIST);
      const bool menuOpen = rt::menu::IsTracking();
      switch (phase) {
        case Phase::Start:
          if (menuOpen) return;
          if (turn < 3) return;  // let the dialog paint first
          if (next == steps.size()) {
            ended = true;
            ::PostMessageW(hwnd, WM_COMMAND, IDCANCEL, 0);
            return;
          }
          seen = ShownMenu{};
          waited = 0;
          if (steps[next].input) steps[next].input(hwnd, list);
          phase = Phase::Settling;
          return;
        case Phase::Settling:
          if (menuOpen) {
            seen = MenuFromDump();
            EXPECT_TRUE(seen.opened) << "a menu is tracked but the dump shows none";
            seen.opened = true;
            if (steps[next].answer) {
              steps[next].answer(seen);
            } else {
              ADD_FAILURE() << "step " << next << " opened a menu it did not expect";
              rt::testing::KeyPress(VK_ESCAPE);
            }
            phase = Phase::MenuAnswered;
            waited = 0;
          } else if (++waited >= 3) {
            phase = Phase::Closing;  // no menu came
          }
          return;
        case Phase::MenuAnswered:
          if (!menuOpen) {
            phase = Phase::Closing;
          } else if (++waited == 20) {
            ADD_FAILURE() << "step " << next << ": the answer left the menu open";
            rt::testing::KeyPress(VK_ESCAPE);
          }
          return;
        case Phase::Closing:
          if (steps[next].check) steps[next].check(hwnd, list, seen);
          ++next;
          phase = Phase::Start;
          return;
      }
    });
    const INT_PTR result = dialog.DoModal();
    rt::testing::SetIdleHandler(nullptr);
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(next, steps.size()) << "steps done";
  }

  // A right click (press and release of the right button) at a point.
  static std::function<void(HWND, HWND)> RightClick(std::function<POINT(HWND list)> where) {
    return [where](HWND, HWND list) { rt::testing::Click(where(list), 3); };
  }

  // A step that only looks (or acts directly) while no menu is open.
  static Step Do(std::function<void(HWND dialog, HWND list)> fn) {
    return Step{nullptr, nullptr, [fn](HWND d, HWND l, const ShownMenu&) { fn(d, l); }};
  }
};

const std::vector<std::string> kDenmarkMenu{"Check group: Denmark", "Uncheck group: Denmark",
                                            "Delete group: Denmark", "-", "Expand all groups",
                                            "Collapse all groups", "Disable grouping"};
const std::vector<std::string> kEmptySpaceMenu{"Expand all groups", "Collapse all groups", "Disable grouping"};

// ---------------------------------------------------------------------------

TEST_F(ContextMenuTest, HeaderMenuGroupsByTheColumnUnderThePointer) {
  ListState start;
  POINT clicked{};
  Run({
      Do([&](HWND, HWND list) { start = ReadList(list); }),
      // Grouped: both items; "Disable grouping" switches grouping off.
      {RightClick([&](HWND list) { return clicked = HeaderItemCentre(list, 2); }),
       ExpectTrackedAt(clicked, SaveScreenThen(std::string(TOVRELL_BINARY_DIR) + "/context-menu-header.png",
                                               ClickItem("Disable grouping"))),
       [&](HWND, HWND list, const ShownMenu& seen) {
         EXPECT_EQ(seen.Texts(), (std::vector<std::string>{"Group by: Country", "Disable grouping"}));
         EXPECT_EQ(seen.Ids(), (std::vector<UINT>{1, 2}));
         ListState now = ReadList(list);
         EXPECT_FALSE(now.groupView);
         EXPECT_TRUE(now.groups.empty());
         EXPECT_EQ(now.cities, start.cities);  // every row stays, in its order
       }},
      // Ungrouped: "Group by: " alone; dismissed with Escape, nothing changes.
      {RightClick([](HWND list) { return HeaderItemCentre(list, 2); }), PressEscape(),
       [&](HWND, HWND list, const ShownMenu& seen) {
         EXPECT_EQ(seen.Texts(), (std::vector<std::string>{"Group by: Country"}));
         EXPECT_EQ(seen.Ids(), (std::vector<UINT>{1}));
         EXPECT_FALSE(ReadList(list).groupView);
       }},
      // "Group by: State" regroups by the column under the click.
      {RightClick([](HWND list) { return HeaderItemCentre(list, 1); }), ClickItem("Group by: State"),
       [&](HWND, HWND list, const ShownMenu& seen) {
         EXPECT_EQ(seen.Texts(), (std::vector<std::string>{"Group by: State"}));
         ListState now = ReadList(list);
         EXPECT_TRUE(now.groupView);
         ASSERT_EQ(now.groups.size(), 4u);
         EXPECT_EQ(now.groups[0].header, u"Sjaelland");
       }},
      // To the right of the last column: no menu, nothing changes.
      {RightClick([&](HWND list) {
         RECT last{};
         ::SendMessageW(HeaderOf(list), HDM_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&last));
         RECT client{};
         ::GetClientRect(list, &client);
         EXPECT_GT(client.right - last.right, 20) << "no header space right of the last column";
         POINT beyond{last.right + 15, (last.top + last.bottom) / 2};
         ::ClientToScreen(HeaderOf(list), &beyond);
         start = ReadList(list);
         return beyond;
       }),
       nullptr,
       [&](HWND, HWND list, const ShownMenu& seen) {
         EXPECT_FALSE(seen.opened);
         EXPECT_EQ(ReadList(list), start);
       }},
  });
}

TEST_F(ContextMenuTest, ScrolledHeaderFindsTheColumnUnderThePointer) {
  int scroll = 0;
  Run({
      Do([&](HWND, HWND list) {
        for (int column = 0; column < 3; ++column)
          ::SendMessageW(list, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column), 200);
        ::SendMessageW(list, LVM_SCROLL, 250, 0);
        scroll = ::GetScrollPos(list, SB_HORZ);
      }),
      // List client x 100 lies in "City" without the scroll, in "State"
      // (content 200 to 400) with it. Chosen by keys.
      {RightClick([&](HWND list) {
         EXPECT_EQ(scroll, 250);
         RECT header{};
         ::GetWindowRect(HeaderOf(list), &header);
         POINT point = ListToScreen(list, POINT{100, 0});
         point.y = (header.top + header.bottom) / 2;
         return point;
       }),
       DownAndEnter(1),
       [&](HWND, HWND list, const ShownMenu& seen) {
         EXPECT_EQ(seen.Texts(), (std::vector<std::string>{"Group by: State", "Disable grouping"}));
         ListState now = ReadList(list);
         ASSERT_EQ(now.groups.size(), 4u);
         EXPECT_EQ(now.groups[0].header, u"Sjaelland");
       }},
      // The header drawn where the mouse is agrees with the menu.
      {RightClick([&](HWND list) { return HeaderItemCentre(list, 2); }), PressEscape(),
       [&](HWND, HWND list, const ShownMenu& seen) {
         EXPECT_EQ(seen.Texts(), (std::vector<std::string>{"Group by: Country", "Disable grouping"}));
       }},
  });
}

TEST_F(ContextMenuTest, DenmarkHeaderMenuListsTheGroupCommandsInOrder) {
  ListState start;
  RECT dialogRect{};
  POINT clicked{};
  std::string png = std::string(TOVRELL_BINARY_DIR) + "/context-menu-denmark.png";
  Run({
      Do([&](HWND dialog, HWND list) {
        start = ReadList(list);
        ::GetWindowRect(dialog, &dialogRect);
      }),
      {RightClick([&](HWND list) { return clicked = OnGroupHeader(list, 0); }),
       ExpectTrackedAt(clicked, [&](const ShownMenu& seen) {
         // The runtime's own view of the open menu agrees with the dump.
         rt::menu::TrackSession* session = rt::menu::CurrentSession();
         ASSERT_NE(session, nullptr);
         ASSERT_EQ(::GetMenuItemCount(session->menu), static_cast<int>(seen.items.size()));
         for (size_t i = 0; i < seen.items.size(); ++i) {
           RECT r{};
           EXPECT_TRUE(::GetMenuItemRect(nullptr, session->menu, static_cast<UINT>(i), &r));
           EXPECT_TRUE(::EqualRect(&r, &seen.items[i].rect)) << i;
           EXPECT_EQ(::GetMenuItemID(session->menu, static_cast<int>(i)), seen.items[i].id) << i;
           if (i > 0) {
             EXPECT_GE(seen.items[i].rect.top, seen.items[i - 1].rect.bottom) << i;
           }
         }
         EXPECT_TRUE(rt::testing::SaveScreenPng(png.c_str())) << png;
         // A click off the menu, on the desktop beside the dialog, dismisses it.
         ClickAt(POINT{dialogRect.right + 40, dialogRect.top + 10})(seen);
       }),
       [&](HWND, HWND list, const ShownMenu& seen) {
         EXPECT_EQ(seen.Texts(), kDenmarkMenu);
         EXPECT_EQ(seen.Ids(), (std::vector<UINT>{3, 4, 5, 6, 7, 8, 9}));
         EXPECT_EQ(ReadList(list), start);
       }},
  });
}

TEST_F(ContextMenuTest, EmptySpaceMenuWithAndWithoutGroupStates) {
  struct Case {
    const char* profile;
    std::vector<std::string> emptySpace;
    std::vector<std::string> aboveSweeden;  // off the rows, just above Sweeden's header
    std::vector<std::string> denmark;
  };
  const Case cases[] = {
      {"", kEmptySpaceMenu, kEmptySpaceMenu, kDenmarkMenu},
      // Without group states a group is found in the gap above its first row.
      {"os=5.1",
       {"Disable grouping"},
       {"Check group: Sweeden", "Uncheck group: Sweeden", "Delete group: Sweeden", "-", "Disable grouping"},
       {"Check group: Denmark", "Uncheck group: Denmark", "Delete group: Denmark", "-", "Disable grouping"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.profile);
    ASSERT_TRUE(rt::ApplyProfileSwitches(c.profile));
    ListState start;
    Run({
        Do([&](HWND dialog, HWND list) {
          MakeRoomBelowTheGroups(dialog, list);
          start = ReadList(list);
        }),
        {RightClick(BelowTheGroups), PressEscape(),
         [&](HWND, HWND list, const ShownMenu& seen) {
           EXPECT_EQ(seen.Texts(), c.emptySpace);
           EXPECT_EQ(ReadList(list), start);
         }},
        {RightClick([](HWND list) { return BetweenGroups(list, 1); }), PressEscape(),
         [&](HWND, HWND list, const ShownMenu& seen) {
           EXPECT_EQ(seen.Texts(), c.aboveSweeden);
           EXPECT_EQ(ReadList(list), start);
         }},
        {RightClick([&](HWND list) {
           RECT first{};
           first.left = LVIR_BOUNDS;
           ::SendMessageW(list, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first));
           return c.profile[0] ? ListToScreen(list, POINT{30, first.top - 3}) : OnGroupHeader(list, 0);
         }),
         ClickItem("Disable grouping"),
         [&](HWND, HWND list, const ShownMenu& seen) {
           EXPECT_EQ(seen.Texts(), c.denmark);
           EXPECT_FALSE(ReadList(list).groupView);
           EXPECT_EQ(ReadList(list).cities, start.cities);
         }},
    });
    rt::ApplyProfileSwitches("");
  }
}

TEST_F(ContextMenuTest, RowsAndTheUngroupedBodyShowNoMenu) {
  ListState start;
  HWND dialogWindow = nullptr;
  // Context menu requests reaching the dialog, empty menus tracked, popup
  // menu windows made.
  test_support::HookRecorder recorder([&](const rt::testing::MessageEvent& e) {
    return (e.msg == WM_CONTEXTMENU && e.hwnd == dialogWindow) ||
           (e.msg == WM_INITMENUPOPUP && ::GetMenuItemCount(reinterpret_cast<HMENU>(e.wParam)) == 0) ||
           (e.msg == WM_NCCREATE && rt::testing::ClassNameOf(e.hwnd) == u"#32768");
  });
  auto unchanged = [&](HWND, HWND list, const ShownMenu& seen) {
    EXPECT_FALSE(seen.opened);
    EXPECT_EQ(ReadList(list), start);
  };
  Run({
      Do([&](HWND dialog, HWND list) {
        dialogWindow = dialog;
        start = ReadList(list);
      }),
      // On a row the menu has no items: it is tracked, returns at once and
      // never shows a popup.
      {RightClick([](HWND list) { return OnRow(list, 1); }), nullptr,
       [&](HWND d, HWND l, const ShownMenu& seen) {
         unchanged(d, l, seen);
         EXPECT_EQ(recorder.log.Find(WM_INITMENUPOPUP).size(), 1u);
         EXPECT_TRUE(recorder.log.Find(WM_NCCREATE).empty()) << "no popup menu window";
       }},
      {RightClick([](HWND list) { return OnRow(list, 3); }), nullptr, unchanged},
      // Grouping off: no menu anywhere in the body.
      {RightClick([](HWND list) { return HeaderItemCentre(list, 0); }), ClickItem("Disable grouping"),
       [&](HWND, HWND list, const ShownMenu&) { start = ReadList(list); }},
      {RightClick([](HWND list) { return OnRow(list, 0); }), nullptr, unchanged},
      {RightClick(BelowTheGroups), nullptr, unchanged},
      Do([&](HWND, HWND) { EXPECT_TRUE(recorder.log.Find(WM_CONTEXTMENU).empty()); }),
  });
}

TEST_F(ContextMenuTest, KeyboardMenuAndPointsWithOneCoordinateMinusOneShowNothing) {
  ListState start;
  HWND listWindow = nullptr;
  // Each WM_CONTEXTMENU the list got (sent, not dispatched).
  test_support::HookRecorder requests([&](const rt::testing::MessageEvent& e) {
    return e.msg == WM_CONTEXTMENU && e.hwnd == listWindow && e.depth > 0;
  });
  auto unchanged = [&](HWND, HWND list, const ShownMenu& seen) {
    EXPECT_FALSE(seen.opened);
    EXPECT_EQ(ReadList(list), start);
  };
  RECT placed{};
  Run({
      Do([&](HWND, HWND list) {
        listWindow = list;
        ::SetFocus(list);
        start = ReadList(list);
      }),
      {[](HWND, HWND) {
         rt::testing::KeyDown(VK_SHIFT);
         rt::testing::KeyPress(VK_F10);
         rt::testing::KeyUp(VK_SHIFT);
       },
       nullptr, unchanged},
      {[](HWND, HWND) { rt::testing::KeyPress(VK_APPS); }, nullptr, unchanged},
      Do([&](HWND, HWND) {
        ASSERT_EQ(requests.log.Size(), 2u);
        for (const test_support::Message& m : requests.log.All()) EXPECT_EQ(static_cast<DWORD>(m.lParam), 0xFFFFFFFFu);
        requests.log.Clear();
      }),
      // The dialog moved so that screen column x = -1 crosses the Denmark
      // group's header: a right click there shows nothing.
      Do([&](HWND dialog, HWND list) {
        RECT header = GroupHeaderRect(list, 0);
        POINT onHeader = ListToScreen(list, POINT{header.left + 30, 0});
        RECT window{};
        ::GetWindowRect(dialog, &window);
        ::SetWindowPos(dialog, nullptr, window.left - onHeader.x - 1, window.top, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        start = ReadList(list);
      }),
      {RightClick([](HWND list) {
         POINT p = OnGroupHeader(list, 0);
         EXPECT_EQ(p.x, -1);
         return p;
       }),
       nullptr, unchanged},
      // And so that screen row y = -1 crosses it.
      Do([&](HWND dialog, HWND list) {
        POINT onHeader = OnGroupHeader(list, 0);
        RECT window{};
        ::GetWindowRect(dialog, &window);
        ::SetWindowPos(dialog, nullptr, 100, window.top - onHeader.y - 1, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        ::GetWindowRect(dialog, &placed);
      }),
      {RightClick([](HWND list) {
         POINT p = OnGroupHeader(list, 0);
         EXPECT_EQ(p.y, -1);
         return p;
       }),
       nullptr, unchanged},
      Do([&](HWND, HWND) {
        ASSERT_EQ(requests.log.Size(), 2u);
        const LPARAM first = requests.log.All()[0].lParam, second = requests.log.All()[1].lParam;
        EXPECT_EQ(static_cast<SHORT>(LOWORD(first)), -1);
        EXPECT_NE(static_cast<SHORT>(HIWORD(first)), -1);
        EXPECT_NE(static_cast<SHORT>(LOWORD(second)), -1);
        EXPECT_EQ(static_cast<SHORT>(HIWORD(second)), -1);
      }),
      // A point off by one from -1 does show the Denmark menu.
      {RightClick([](HWND list) {
         POINT p = OnGroupHeader(list, 0);
         p.y += 1;
         return p;
       }),
       PressEscape(),
       [&](HWND, HWND, const ShownMenu& seen) { EXPECT_EQ(seen.Texts(), kDenmarkMenu); }},
  });
}

TEST_F(ContextMenuTest, TaskLinkAndCheckUncheckTouchOnlyTheirGroup) {
  Run({
      Do([&](HWND, HWND list) {
        EXPECT_EQ(ReadList(list).checkOfRow, (std::vector<UINT>{1, 1, 1, 1}));
      }),
      // A real click on the Sweeden group's task link checks its row only.
      {[](HWND, HWND list) { rt::testing::Click(OnTaskLink(list, 1)); }, nullptr,
       [&](HWND, HWND list, const ShownMenu&) {
         EXPECT_EQ(ReadList(list).checkOfRow, (std::vector<UINT>{1, 1, 1, 2}));
       }},
      {RightClick([](HWND list) { return OnGroupHeader(list, 0); }), ClickItem("Check group: Denmark"),
       [&](HWND, HWND list, const ShownMenu&) {
         EXPECT_EQ(ReadList(list).checkOfRow, (std::vector<UINT>{2, 2, 2, 2}));
         // The dump, rewritten at idle, shows the marks at once.
         EXPECT_EQ(DumpedChecks(), (std::vector<bool>{true, true, true, true}));
       }},
      // Chosen by keys: the second item.
      {RightClick([](HWND list) { return OnGroupHeader(list, 0); }), DownAndEnter(2),
       [&](HWND, HWND list, const ShownMenu& seen) {
         ASSERT_GE(seen.items.size(), 2u);
         EXPECT_EQ(ReadList(list).checkOfRow, (std::vector<UINT>{1, 1, 1, 2}));
       }},
      // The link checks; it never unchecks.
      {[](HWND, HWND list) { rt::testing::Click(OnTaskLink(list, 1)); }, nullptr,
       [&](HWND, HWND list, const ShownMenu&) {
         EXPECT_EQ(ReadList(list).checkOfRow, (std::vector<UINT>{1, 1, 1, 2}));
       }},
  });
}

TEST_F(ContextMenuTest, DeletingDenmarkLeavesSweedenAsItWas) {
  GroupState sweeden{};
  RECT sweedenHeader{};
  Run({
      Do([&](HWND, HWND list) {
        ListState start = ReadList(list);
        ASSERT_EQ(start.groups.size(), 2u);
        sweeden = start.groups[1];
        EXPECT_EQ(sweeden.id, 1);
        EXPECT_EQ(sweeden.header, u"Sweeden");
        EXPECT_FALSE(sweeden.subtitle.empty());
        sweedenHeader = GroupHeaderRect(list, 1);
      }),
      {RightClick([](HWND list) { return OnGroupHeader(list, 0); }), ClickItem("Delete group: Denmark"),
       [&](HWND, HWND list, const ShownMenu&) {
         ListState now = ReadList(list);
         EXPECT_EQ(now.cities, (std::vector<std::u16string>{u"Malmoe"}));
         EXPECT_EQ(now.groupOfRow, (std::vector<int>{1}));
         ASSERT_EQ(now.groups.size(), 1u);
         EXPECT_EQ(now.groups[0], sweeden);
         EXPECT_TRUE(now.groupView);
         // Sweeden moved up to where Denmark's header was.
         RECT header = GroupHeaderRect(list, 1);
         EXPECT_LT(header.top, sweedenHeader.top);
       }},
      // Its header menu names it.
      {RightClick([](HWND list) { return OnGroupHeader(list, 1); }), PressEscape(),
       [&](HWND, HWND, const ShownMenu& seen) {
         ASSERT_FALSE(seen.items.empty());
         EXPECT_EQ(seen.items[0].text, "Check group: Sweeden");
       }},
  });
}

TEST_F(ContextMenuTest, CollapseAllTwiceThenExpandAll) {
  int sweedenTop = 0;
  HWND listWindow = nullptr;
  test_support::HookRecorder groupWrites(
      [&](const rt::testing::MessageEvent& e) { return e.hwnd == listWindow && e.msg == LVM_SETGROUPINFO; });
  auto collapsed = [](HWND list, int id) {
    return ::SendMessageW(list, LVM_GETGROUPSTATE, static_cast<WPARAM>(id), LVGS_COLLAPSED) != 0;
  };
  Run({
      Do([&](HWND dialog, HWND list) {
        MakeRoomBelowTheGroups(dialog, list);
        sweedenTop = GroupHeaderRect(list, 1).top;
        listWindow = list;
        EXPECT_FALSE(collapsed(list, 0));
        EXPECT_FALSE(collapsed(list, 1));
      }),
      {RightClick(BelowTheGroups), ClickItem("Collapse all groups"),
       [&](HWND, HWND list, const ShownMenu&) {
         EXPECT_TRUE(collapsed(list, 0));
         EXPECT_TRUE(collapsed(list, 1));
         EXPECT_EQ(groupWrites.log.Size(), 2u);
         groupWrites.log.Clear();
         // Denmark's rows are hidden at once: Sweeden's header moved up.
         EXPECT_LT(GroupHeaderRect(list, 1).top, sweedenTop);
       }},
      // Again, chosen by keys (the second item): nothing more to change.
      {RightClick(BelowTheGroups), DownAndEnter(2),
       [&](HWND, HWND list, const ShownMenu& seen) {
         EXPECT_EQ(seen.Texts(), kEmptySpaceMenu);
         EXPECT_TRUE(collapsed(list, 0));
         EXPECT_TRUE(collapsed(list, 1));
         EXPECT_TRUE(groupWrites.log.Empty());
       }},
      {RightClick(BelowTheGroups), ClickItem("Expand all groups"),
       [&](HWND, HWND list, const ShownMenu&) {
         EXPECT_FALSE(collapsed(list, 0));
         EXPECT_FALSE(collapsed(list, 1));
         EXPECT_EQ(groupWrites.log.Size(), 2u);
         ListState now = ReadList(list);
         for (const GroupState& g : now.groups) EXPECT_NE(g.state & LVGS_COLLAPSIBLE, 0u) << g.id;
       }},
  });
}

int SortMarks(HWND list, int column) {
  HDITEMW item{};
  item.mask = HDI_FORMAT;
  ::SendMessageW(HeaderOf(list), HDM_GETITEMW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&item));
  return item.fmt & (HDF_SORTUP | HDF_SORTDOWN);
}

TEST_F(ContextMenuTest, DisableGroupingFromEitherMenuThenGroupByCity) {
  struct Case {
    const char* name;
    std::function<POINT(HWND)> where;
  };
  const Case cases[] = {
      {"header menu", [](HWND list) { return HeaderItemCentre(list, 1); }},
      {"body menu", BelowTheGroups},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ListState start;
    Run({
        Do([&](HWND dialog, HWND list) { MakeRoomBelowTheGroups(dialog, list); }),
        // A header click first: regrouped by State, groups sorted, arrow on State.
        {[](HWND, HWND list) { rt::testing::Click(HeaderItemCentre(list, 1)); }, nullptr,
         [&](HWND, HWND list, const ShownMenu&) {
           start = ReadList(list);
           EXPECT_EQ(start.groups.size(), 4u);
           EXPECT_EQ(SortMarks(list, 1), HDF_SORTDOWN);
         }},
        {RightClick(c.where), ClickItem("Disable grouping"),
         [&](HWND, HWND list, const ShownMenu&) {
           ListState now = ReadList(list);
           EXPECT_FALSE(now.groupView);
           EXPECT_TRUE(now.groups.empty());
           EXPECT_EQ(now.cities, start.cities);  // every row, in its order
           EXPECT_EQ(SortMarks(list, 1), HDF_SORTDOWN);  // the arrow stays
         }},
        {RightClick([](HWND list) { return HeaderItemCentre(list, 0); }), ClickItem("Group by: City"),
         [&](HWND, HWND list, const ShownMenu& seen) {
           EXPECT_EQ(seen.Texts(), (std::vector<std::string>{"Group by: City"}));
           ListState now = ReadList(list);
           EXPECT_TRUE(now.groupView);
           ASSERT_EQ(now.groups.size(), 4u);
           for (int row = 0; row < 4; ++row) EXPECT_EQ(now.groupOfRow[row], row) << row;
           EXPECT_EQ(now.groups[0].header, now.cities[0]);
           for (int column = 0; column < 3; ++column) EXPECT_EQ(SortMarks(list, column), 0) << column;
         }},
    });
  }
}

TEST_F(ContextMenuTest, MenuNearTheScreenCornerStaysOnScreen) {
  const int cx = ::GetSystemMetrics(SM_CXSCREEN);
  const int cy = ::GetSystemMetrics(SM_CYSCREEN);
  POINT clicked{};
  Run({
      Do([&](HWND dialog, HWND list) {
        MakeRoomBelowTheGroups(dialog, list);
        // The list's bottom-right corner a few pixels inside the screen's.
        RECT window{}, listRect{};
        ::GetWindowRect(dialog, &window);
        ::GetWindowRect(list, &listRect);
        ::SetWindowPos(dialog, nullptr, window.left + (cx - 3 - listRect.right),
                       window.top + (cy - 3 - listRect.bottom), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      }),
      {RightClick([&](HWND list) {
         RECT client{};
         ::GetClientRect(list, &client);
         clicked = ListToScreen(list, POINT{client.right - 30, client.bottom - 25});
         EXPECT_GT(clicked.x, cx - 60);
         EXPECT_GT(clicked.y, cy - 60);
         return clicked;
       }),
       ClickItem("Collapse all groups"),
       [&](HWND, HWND list, const ShownMenu& seen) {
         ASSERT_EQ(seen.Texts(), kEmptySpaceMenu);
         const RECT& first = seen.items.front().rect;
         const RECT& last = seen.items.back().rect;
         EXPECT_GE(first.left, 0);
         EXPECT_GE(first.top, 0);
         EXPECT_LE(last.right, cx);
         EXPECT_LE(last.bottom, cy);
         // It opened to the left of and above the point.
         EXPECT_LE(last.right, clicked.x);
         EXPECT_LE(last.bottom, clicked.y);
         EXPECT_NE(::SendMessageW(list, LVM_GETGROUPSTATE, 0, LVGS_COLLAPSED), 0);
       }},
  });
}

TEST_F(ContextMenuTest, DoubleClickIsTheListViewsOwn) {
  // A real double click on a row's text: the list-view selects the row and
  // tells the dialog (NM_DBLCLK); the rows, checks and groups stay as they were.
  HWND dialogWindow = nullptr;
  test_support::HookRecorder toDialog(
      [&](const rt::testing::MessageEvent& e) { return e.hwnd == dialogWindow && e.msg == WM_NOTIFY; });
  ListState start;
  Run({
      Do([&](HWND dialog, HWND list) {
        dialogWindow = dialog;
        start = ReadList(list);
      }),
      {[](HWND, HWND list) { rt::testing::DoubleClick(OnRow(list, 1)); }, nullptr,
       [&](HWND, HWND list, const ShownMenu&) {
         EXPECT_FALSE(toDialog.log.Notifications(NM_DBLCLK).empty());
         EXPECT_EQ(::SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 1);
         EXPECT_EQ(ReadList(list), start);
       }},
  });
}

}  // namespace
