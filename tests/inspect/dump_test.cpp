// The state dump: its document for real windows, extensions and the menu
// member, the list-view's groups, and the file that OnIdle keeps up to date.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "dump_json.h"
#include "inspect/inspect.h"
#include "message_recorder.h"
#include "runtime_testing.h"
#include "window_class.h"

namespace {

// Checks the JSON that rt::inspect::DumpJson builds against live windows. The fixture creates a
// popup and a disabled child, and the tests then search the one line of the dump that belongs to a
// window, or parse the document to compare rectangles. HandleText ties both ways together, because
// a window is found by its quoted handle. The list-view test also clicks at rectangles it read
// from the dump, and the last test follows the file that OnIdle writes to the path in an
// environment variable.
std::string HandleText(HWND hwnd) {
  char text[32];
  std::snprintf(text, sizeof text, "\"0x%08llX\"", static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(hwnd)));
  return text;
}

// The dump's object for one window: the line that holds its handle.
std::string ObjectOf(const std::string& json, HWND hwnd) {
  // The key starts at the opening brace, so a child that names this handle as its "parent" does
  // not match.
  size_t at = json.find("{\"hwnd\": " + HandleText(hwnd));
  if (at == std::string::npos) return "";
  // Without a newline after it, find gives npos, and the huge count makes substr take everything
  // up to the end.
  return json.substr(at, json.find('\n', at) - at);
}

// A file that cannot be opened yields an empty string, the same as an empty file; the OnIdle test
// relies on this to see that no file was written.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Brackets and braces outside strings balance: the document is whole.
bool Balanced(const std::string& json) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < json.size(); ++i) {
    char c = json[i];
    if (inString) {
      // Skips the character after a backslash, so the escaped quotes in the title Top "one" do not
      // end the string early.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      ++depth;
    } else if (c == '}' || c == ']') {
      // Stops at the first closer without an opener; otherwise text such as "}{" would end at
      // depth 0 and pass.
      if (--depth < 0) return false;
    }
  }
  return depth == 0 && !inString;
}

// Owns the two windows every test dumps. gtest builds a new fixture for each test and destroys it
// after TearDown, so the windows are gone before the member windowClass_ is.
class DumpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The quotes in the title make the dump escape them.
    top_ = windowClass_.Create(WS_POPUP | WS_VISIBLE, {100, 100, 300, 250}, nullptr, 0, u"Top \"one\"");
    // The rectangle is relative to the parent's client area, and WS_DISABLED gives the dump a
    // window whose "enabled" is false.
    child_ = windowClass_.Create(WS_CHILD | WS_VISIBLE | WS_DISABLED, {10, 20, 110, 70}, top_, 1000, u"child");
    ASSERT_TRUE(top_ && child_);
    rt::testing::PumpUntilIdle();
  }
  void TearDown() override {
    // The describer is state of the process, not of the fixture: left in place, it would break the
    // test that expects "menu": null.
    rt::inspect::SetMenuDescriber(nullptr);
    // Destroys child_ too, as a child window goes with its parent.
    DestroyWindow(top_);
    rt::testing::PumpUntilIdle();
  }
  // The class name as the dump writes it (the names are ASCII).
  std::string ClassText() const {
    const std::u16string name = windowClass_.Name();
    return std::string(name.begin(), name.end());
  }
  test_support::ScopedWindowClass windowClass_{DefWindowProcW, {}, u"DumpTestWindow"};
  HWND top_ = nullptr, child_ = nullptr;
};

TEST_F(DumpTest, ListsWindowsWithTheirPublicMembers) {
  std::string json = rt::inspect::DumpJson();
  EXPECT_TRUE(Balanced(json)) << json;
  // rfind with position 0 can match only at the start, so this is a starts-with test.
  EXPECT_EQ(json.rfind("{\n  \"windows\": [", 0), 0u) << json;
  EXPECT_NE(json.find("\"menu\": null"), std::string::npos) << json;

  std::string top = ObjectOf(json, top_);
  ASSERT_FALSE(top.empty()) << json;
  EXPECT_NE(top.find("\"parent\": null"), std::string::npos) << top;
  EXPECT_NE(top.find("\"class\": \"" + ClassText() + "\""), std::string::npos) << top;
  EXPECT_NE(top.find("\"text\": \"Top \\\"one\\\"\""), std::string::npos) << top;
  EXPECT_NE(top.find("\"rect\": [100, 100, 300, 250]"), std::string::npos) << top;
  EXPECT_NE(top.find("\"visible\": true"), std::string::npos) << top;

  std::string child = ObjectOf(json, child_);
  ASSERT_FALSE(child.empty()) << json;
  EXPECT_NE(child.find("\"parent\": " + HandleText(top_)), std::string::npos) << child;
  EXPECT_NE(child.find("\"id\": 1000"), std::string::npos) << child;
  // 0x40000000 + 0x10000000 + 0x08000000 = 0x58000000.
  EXPECT_NE(child.find("\"style\": \"0x58000000\""), std::string::npos) << child;  // CHILD|VISIBLE|DISABLED
  // The parent's origin (100, 100) is added to each corner: 100+10, 100+20, 100+110, 100+70.
  EXPECT_NE(child.find("\"rect\": [110, 120, 210, 170]"), std::string::npos) << child;  // screen pixels
  EXPECT_NE(child.find("\"enabled\": false"), std::string::npos) << child;
  // Descendants follow their top-level window.
  EXPECT_LT(json.find(HandleText(top_) + ", \"parent\""), json.find(HandleText(child_) + ", \"parent\""));
}

TEST_F(DumpTest, ExtensionsAndMenuDescriberAddTheirMembers) {
  std::u16string upper = windowClass_.Name();  // class names match without case
  for (char16_t& c : upper)
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  // The function returns finished JSON, which the dump must insert as it is: the check below
  // expects an object after "extra", not a quoted string.
  rt::inspect::RegisterDumpExtension(upper.c_str(), "extra", [](HWND) { return std::string("{\"n\": 1}"); });
  rt::inspect::SetMenuDescriber([] { return std::string("{\"items\": []}"); });
  std::string json = rt::inspect::DumpJson();
  EXPECT_NE(ObjectOf(json, child_).find("\"extra\": {\"n\": 1}"), std::string::npos) << json;
  EXPECT_NE(json.find("\"menu\": {\"items\": []}"), std::string::npos) << json;
  EXPECT_TRUE(Balanced(json)) << json;
  // Registering the same class and key again replaces the function.
  rt::inspect::RegisterDumpExtension(windowClass_.Name(), "extra", [](HWND) { return std::string("{\"n\": 2}"); });
  json = rt::inspect::DumpJson();
  // The first registration used the upper-case name and the second the real one, so replacement
  // has to match class names without case as well.
  EXPECT_NE(ObjectOf(json, child_).find("\"extra\": {\"n\": 2}"), std::string::npos) << json;
  // Needed beside the check above, which would also pass if the dump wrote both values.
  EXPECT_EQ(ObjectOf(json, child_).find("\"n\": 1"), std::string::npos) << json;
}

// Spells a rectangle as the dump does, so expected text can be built from rectangles measured at
// run time.
std::string RectText(RECT r) {
  return "[" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) + ", " +
         std::to_string(r.bottom) + "]";
}

// Shared edges count as inside, but `part` must have an area: an empty rectangle fails wherever it
// lies.
bool Inside(const RECT& part, const RECT& whole) {
  return part.left >= whole.left && part.right <= whole.right && part.top >= whole.top &&
         part.bottom <= whole.bottom && part.left < part.right && part.top < part.bottom;
}

// RECT excludes its right and bottom edges; rounding down keeps the point inside even at width 1,
// for example (10 + 11) / 2 = 10.
POINT Centre(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// The "listview" member of the window `hwnd` in a parsed dump.
const rt::testing::JsonValue& ListViewOf(const rt::testing::JsonValue& dump, HWND hwnd) {
  // The function returns a reference, so the result for a window not found must outlive the call.
  static const rt::testing::JsonValue none;
  // HandleText includes the JSON quotes, which parsing strips; the comparison below puts them back
  // around the parsed text.
  const std::string handle = HandleText(hwnd);
  for (const rt::testing::JsonValue& w : dump["windows"].items)
    if ("\"" + w["hwnd"].text + "\"" == handle) return w["listview"];
  return none;
}

// Builds a list with three rows in two groups, takes one dump, checks its rectangles against the
// control's own answers, then its exact text, and last clicks where the dump says the parts are.
TEST_F(DumpTest, ListViewGroupsAppearInDisplayOrderWithTheirRows) {
  HWND list = CreateWindowExW(0, WC_LISTVIEWW, u"", WS_CHILD | WS_VISIBLE | LVS_REPORT, 0, 0, 180, 140, top_,
                              reinterpret_cast<HMENU>(7), nullptr, nullptr);
  ASSERT_NE(list, nullptr);
  LVCOLUMNW column{};
  column.mask = LVCF_WIDTH;
  column.cx = 120;
  SendMessageW(list, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
  for (int i = 0; i < 3; ++i) {
    std::u16string text = u"row" + std::u16string(1, static_cast<char16_t>(u'0' + i));
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = i;
    // The string lives only for this pass of the loop, which is enough because SendMessageW
    // returns after the insert is done.
    item.pszText = text.data();
    SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
  }
  SendMessageW(list, LVM_ENABLEGROUPVIEW, TRUE, 0);
  // Group 3 goes in first, group 1 in front of it: group 1 is shown first.
  std::u16string later = u"Later", earlier = u"Earlier", subtitle = u"Sub", task = u"Task", footer = u"Foot";
  LVGROUP g{};
  g.cbSize = sizeof(LVGROUP);
  g.mask = LVGF_HEADER | LVGF_GROUPID | LVGF_STATE;
  g.pszHeader = later.data();
  g.iGroupId = 3;
  // Collapsed (1) plus collapsible (8) gives the "state":9 expected below.
  g.state = LVGS_COLLAPSIBLE | LVGS_COLLAPSED;
  SendMessageW(list, LVM_INSERTGROUP, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&g));
  // The structure is reused and `state` still holds 9 from the first group. Leaving LVGF_STATE out
  // of the mask keeps that from reaching group 1, whose expected state is 0.
  g.mask = LVGF_HEADER | LVGF_GROUPID | LVGF_FOOTER | LVGF_SUBTITLE | LVGF_TASK;
  g.pszHeader = earlier.data();
  g.pszSubtitle = subtitle.data();
  g.pszTask = task.data();
  g.pszFooter = footer.data();
  g.iGroupId = 1;
  SendMessageW(list, LVM_INSERTGROUP, 0, reinterpret_cast<LPARAM>(&g));
  // Indexed by row: rows 0 and 2 go to group 3, row 1 to group 1, hence "rows":[1] and
  // "rows":[0,2].
  const int groupOf[] = {3, 1, 3};
  for (int i = 0; i < 3; ++i) {
    LVITEMW item{};
    item.mask = LVIF_GROUPID;
    item.iItem = i;
    item.iGroupId = groupOf[i];
    SendMessageW(list, LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
  }
  rt::testing::PumpUntilIdle();

  auto screenRect = [&](int id) {
    RECT r{};
    // LVM_GETGROUPRECT reads the wanted part from `top` and then overwrites the whole rectangle
    // with its answer.
    r.top = LVGGR_HEADER;
    // EXPECT, because gtest's ASSERT macros return without a value and cannot be used in a lambda
    // that returns a string.
    EXPECT_TRUE(SendMessageW(list, LVM_GETGROUPRECT, id, reinterpret_cast<LPARAM>(&r)));
    // The answer is in client coordinates and the dump is in screen pixels; a RECT is converted as
    // two points.
    MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&r), 2);
    return RectText(r);
  };
  RECT row1{};
  // LVM_GETITEMRECT takes the wanted part in `left`. Row 1 is used because its group is the one
  // not collapsed.
  row1.left = LVIR_BOUNDS;
  ASSERT_TRUE(SendMessageW(list, LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&row1)));
  MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&row1), 2);

  // The band parts, checked against the band and the rows below, and by
  // clicks further down.
  const std::string json = rt::inspect::DumpJson();
  const rt::testing::JsonValue dump = rt::testing::ParseJson(json);
  const rt::testing::JsonValue& shown = ListViewOf(dump, list)["groups"];
  // Stops here on a wrong count, since the lines below index both groups: 0 is group 1, 1 is group
  // 3.
  ASSERT_EQ(shown.items.size(), 2u) << json;
  const RECT earlierHeader = shown.items[0]["headerRect"].AsRect();
  const RECT laterHeader = shown.items[1]["headerRect"].AsRect();
  const RECT taskRect = shown.items[0]["taskRect"].AsRect();
  const RECT collapseRect = shown.items[1]["collapseRect"].AsRect();
  const RECT footerRect = shown.items[0]["footerRect"].AsRect();
  EXPECT_TRUE(Inside(taskRect, earlierHeader)) << RectText(taskRect) << " in " << RectText(earlierHeader);
  EXPECT_GT(taskRect.left, (earlierHeader.left + earlierHeader.right) / 2) << "the link sits at the right end";
  EXPECT_TRUE(Inside(collapseRect, laterHeader)) << RectText(collapseRect) << " in " << RectText(laterHeader);
  EXPECT_EQ(collapseRect.right - collapseRect.left, collapseRect.bottom - collapseRect.top) << "a square button";
  EXPECT_GT(collapseRect.left, (laterHeader.left + laterHeader.right) / 2) << "the button sits at the right end";
  // The footer band spans the list under the group's last row.
  EXPECT_EQ(footerRect.left, earlierHeader.left);
  EXPECT_EQ(footerRect.right, earlierHeader.right);
  // Group 1 has only row 1, so its footer must begin exactly where that row ends.
  EXPECT_EQ(footerRect.top, row1.bottom);
  EXPECT_GT(footerRect.bottom, footerRect.top);
  // The footer may touch the next header but not overlap it.
  EXPECT_LE(footerRect.bottom, laterHeader.top);

  std::string object = ObjectOf(json, list);
  ASSERT_FALSE(object.empty());
  // Parts a group does not have are null.
  const std::string groups =
      "\"groups\":[{\"id\":1,\"header\":\"Earlier\",\"subtitle\":\"Sub\",\"task\":\"Task\",\"footer\":\"Foot\","
      "\"state\":0,\"headerRect\":" + screenRect(1) + ",\"taskRect\":" + RectText(taskRect) +
      ",\"collapseRect\":null,\"footerRect\":" + RectText(footerRect) + ",\"rows\":[1]},"
      "{\"id\":3,\"header\":\"Later\",\"subtitle\":\"\",\"task\":\"\",\"footer\":\"\","
      "\"state\":9,\"headerRect\":" + screenRect(3) + ",\"taskRect\":null,\"collapseRect\":" + RectText(collapseRect) +
      ",\"footerRect\":null,\"rows\":[0,2]}]";
  // Key order and spacing count here. The header rectangles come from the control itself; the
  // other three were read from this dump, so their positions rest on the checks above.
  EXPECT_NE(object.find(groups), std::string::npos) << object;
  EXPECT_NE(object.find("\"groupView\":true"), std::string::npos) << object;
  // Rows of the collapsed group have no rectangle; the shown row has its own.
  EXPECT_NE(object.find("\"index\":0,\"texts\":[\"row0\"],\"param\":0,\"group\":3,\"checked\":false,"
                        "\"selected\":false,\"rect\":null"),
            std::string::npos)
      << object;
  EXPECT_NE(object.find("\"group\":1,\"checked\":false,\"selected\":false,\"rect\":" + RectText(row1)),
            std::string::npos)
      << object;
  EXPECT_NE(object.find("\"index\":2,\"texts\":[\"row2\"],\"param\":0,\"group\":3,\"checked\":false,"
                        "\"selected\":false,\"rect\":null"),
            std::string::npos)
      << object;

  // The rectangles are where a click finds the parts: the task link
  // notifies the window the list belongs to, the button expands the group.
  test_support::HookRecorder links([this](const rt::testing::MessageEvent& e) {
    // The message is tested first because lParam points to an NMHDR only for WM_NOTIFY.
    return e.hwnd == top_ && e.msg == WM_NOTIFY && reinterpret_cast<const NMHDR*>(e.lParam)->code == LVN_LINKCLICK;
  });
  links.log.capture = [](test_support::Message& m) {
    // Keeps a copy of the group id, which LVN_LINKCLICK carries in iSubItem, as the structure
    // belongs to the sender.
    m.detail = reinterpret_cast<const NMLVLINK*>(m.lParam)->iSubItem;
  };
  rt::testing::Click(Centre(taskRect));
  rt::testing::PumpUntilIdle();
  ASSERT_EQ(links.log.Size(), 1u);
  EXPECT_EQ(links.log.All()[0].from, list);
  EXPECT_EQ(links.log.All()[0].Detail<int>(), 1) << "the link of group 1";
  // This rectangle predates the click on the link, so the test relies on that click leaving the
  // layout unchanged.
  rt::testing::Click(Centre(collapseRect));
  rt::testing::PumpUntilIdle();
  // The message returns the state bits selected by the mask, so 0 means the collapsed bit, set at
  // insertion, is now clear.
  EXPECT_EQ(SendMessageW(list, LVM_GETGROUPSTATE, 3, LVGS_COLLAPSED), 0);
  DestroyWindow(list);
}

// Three idle calls: the first must write the file, the second must not, the third must write again
// after a title changes.
TEST_F(DumpTest, OnIdleRewritesTheFileOnlyAfterAChange) {
  std::string path = std::string(TOVRELL_BINARY_DIR) + "/dump_test.json";
  setenv("TOVRELL_DUMP", path.c_str(), 1);
  rt::inspect::OnIdle();
  EXPECT_EQ(ReadFile(path), rt::inspect::DumpJson());

  // With the file gone, an unwanted rewrite shows, because it would create the file again.
  std::remove(path.c_str());
  rt::inspect::OnIdle();  // nothing changed: no new file
  EXPECT_TRUE(ReadFile(path).empty());

  SetWindowTextW(child_, u"renamed");
  rt::inspect::OnIdle();
  EXPECT_NE(ReadFile(path).find("\"text\": \"renamed\""), std::string::npos);
  // The variable belongs to the process and would otherwise reach later tests. The checks above
  // are all EXPECT, so this cleanup runs even when one fails.
  unsetenv("TOVRELL_DUMP");
  std::remove(path.c_str());
}

}  // namespace
