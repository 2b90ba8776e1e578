// CTovrell's look on the runtime's list-view and header under the system
// profiles: which way the sort indicator takes, where its mark goes, the
// arrow bitmaps it owns, the header messages it sends; the extended styles
// and the theme set up by PreSubclassWindow doing what they promise (header
// drag with the cells following, check boxes, full-row selection, the
// Explorer look); the group-state gate and the probes' library handling.
//
// Untested ideas: an arrow bitmap that cannot be loaded (the test binary
// always carries bitmaps 129 and 130), what the indicator does for a list
// without a header.
#include <gtest/gtest.h>

#include <afxcmn.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GroupListCtrl.h"
#include "VisualProbes.h"
#include "list_on_host.h"
#include "message_recorder.h"
#include "message_sequence.h"
#include "module/builtin_modules.h"
#include "resource.h"
#include "runtime_testing.h"
#include "system/profile.h"
#include "window/window.h"

namespace {

const int kSortFlags = HDF_SORTUP | HDF_SORTDOWN;
const int kBitmapFlags = HDF_BITMAP | HDF_BITMAP_ON_RIGHT;
const int kColumnWidth = 100;

std::string Describe(const char* profile) { return std::string("profile \"") + profile + "\""; }

// The colours of a bitmap, top row first.
std::vector<COLORREF> BitmapPixels(HBITMAP bitmap, SIZE* size) {
  std::vector<COLORREF> pixels;
  BITMAP info{};
  if (!bitmap || ::GetObjectW(bitmap, sizeof(info), &info) == 0) return pixels;
  size->cx = info.bmWidth;
  size->cy = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
  HDC memory = ::CreateCompatibleDC(nullptr);
  HGDIOBJ previous = ::SelectObject(memory, bitmap);
  for (int y = 0; y < size->cy; ++y)
    for (int x = 0; x < size->cx; ++x) pixels.push_back(::GetPixel(memory, x, y));
  ::SelectObject(memory, previous);
  ::DeleteDC(memory);
  return pixels;
}

std::vector<COLORREF> ArrowPixels(WORD id) {
  HBITMAP bitmap = static_cast<HBITMAP>(
      ::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS));
  SIZE size{};
  std::vector<COLORREF> pixels = BitmapPixels(bitmap, &size);
  ::DeleteObject(bitmap);
  return pixels;
}

class SortIndicatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::ApplyProfileSwitches("");
    ::InitCommonControls();
    // The parent records the list-view notifications it is sent.
    m_HostWindows.log.capture = [](test_support::Message& m) {
      if (m.msg == WM_NOTIFY && m.code == LVN_ITEMCHANGED) m.detail = *reinterpret_cast<const NMLISTVIEW*>(m.lParam);
    };
    m_hHost = grouplist_test::CreateHostWindow(m_HostWindows);
    ASSERT_TRUE(m_Host.SubclassWindow(m_hHost));
    HWND list = grouplist_test::CreateReportList(m_hHost);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(m_List.SubclassWindow(list));  // runs PreSubclassWindow
    // Three alignments, so a test sees that the indicator keeps them.
    const int formats[] = {LVCFMT_LEFT, LVCFMT_CENTER, LVCFMT_RIGHT};
    grouplist_test::FillPlaces(m_List, formats, kColumnWidth);
    for (int i = 0; i < 3; ++i) m_PlainFormats.push_back(Format(i));
    RestMouse();
  }
  void TearDown() override {
    rt::testing::SetMessageHooks(nullptr, nullptr);
    // The bitmap of an unthemed mark is the control's to destroy.
    rt::ApplyProfileSwitches("classic");
    if (m_List.m_hWnd && ::IsWindow(Header())) m_List.ShowSortIndicator(-1, false);
    if (::IsWindow(m_hHost)) ::DestroyWindow(m_hHost);
    rt::testing::PumpUntilIdle();
    rt::ApplyProfileSwitches("");
  }

  HWND Header() { return reinterpret_cast<HWND>(m_List.SendMessage(LVM_GETHEADER)); }

  HDITEMW Item(int index) {
    HDITEMW item{};
    item.mask = HDI_FORMAT | HDI_BITMAP;
    ::SendMessageW(Header(), HDM_GETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    return item;
  }
  int Format(int index) { return Item(index).fmt; }

  // Expects exactly one item to carry a mark of the given way (none for
  // `marked` -1), and every item's other format bits to be as inserted.
  void ExpectMarks(bool themed, int marked, bool ascending, const std::string& where) {
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(where + ", item " + std::to_string(i));
      const HDITEMW item = Item(i);
      EXPECT_EQ(item.fmt & ~(kSortFlags | kBitmapFlags), m_PlainFormats[i]);
      if (themed) {
        EXPECT_EQ(item.fmt & kBitmapFlags, 0);
        EXPECT_EQ(item.fmt & kSortFlags, i != marked ? 0 : ascending ? HDF_SORTDOWN : HDF_SORTUP);
      } else {
        EXPECT_EQ(item.fmt & kSortFlags, 0);
        EXPECT_EQ(item.fmt & kBitmapFlags, i == marked ? kBitmapFlags : 0);
        EXPECT_EQ(item.hbm != nullptr, i == marked);
      }
    }
  }

  // The pointer away from the window, so no item is drawn hot.
  void RestMouse() {
    rt::testing::MouseMove(POINT{2, 2});
    rt::testing::PumpUntilIdle();
  }

  RECT HeaderItemOnScreen(int index) {
    RECT rect{};
    ::SendMessageW(Header(), HDM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect));
    ::MapWindowPoints(Header(), nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
  }

  // The header's pixels as the screen shows them, row by row.
  std::vector<COLORREF> HeaderPixels(RECT* area) {
    RECT client{};
    ::GetClientRect(Header(), &client);
    ::MapWindowPoints(Header(), nullptr, reinterpret_cast<POINT*>(&client), 2);
    *area = client;
    std::vector<COLORREF> pixels;
    for (int y = client.top; y < client.bottom; ++y)
      for (int x = client.left; x < client.right; ++x) pixels.push_back(rt::testing::ScreenPixel(x, y));
    return pixels;
  }

  // Drags header item `from` with the mouse and drops it at screen x `toX`.
  void DragHeaderItem(int from, int toX) {
    const RECT item = HeaderItemOnScreen(from);
    const int y = (item.top + item.bottom) / 2;
    const POINT start{(item.left + item.right) / 2, y};
    rt::testing::MouseMove(start);
    rt::testing::MouseDown(start);
    rt::testing::PumpUntilIdle();
    rt::testing::MouseMove(POINT{start.x - 20, y});
    rt::testing::MouseMove(POINT{toX, y});
    rt::testing::PumpUntilIdle();
    rt::testing::MouseUp(POINT{toX, y});
    rt::testing::PumpUntilIdle();
    RestMouse();
  }

  // The inside of one cell of `row` (the column starting at client x
  // `left`) as the screen shows it, without its grid lines.
  std::vector<COLORREF> CellPixels(int row, int left) {
    rt::testing::PumpUntilIdle();
    RECT rect{};
    rect.left = LVIR_BOUNDS;
    m_List.SendMessage(LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&rect));
    POINT origin{left, rect.top};
    m_List.ClientToScreen(&origin);
    std::vector<COLORREF> pixels;
    for (int y = 2; y < rect.bottom - rect.top - 2; ++y)
      for (int x = 2; x < kColumnWidth - 2; ++x) pixels.push_back(rt::testing::ScreenPixel(origin.x + x, origin.y + y));
    return pixels;
  }

  UINT StateImage(int row) {
    return static_cast<UINT>(m_List.SendMessage(LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_STATEIMAGEMASK)) >>
           12;
  }

  POINT RowPointOnScreen(int row, int x) {
    RECT rect{};
    rect.left = LVIR_BOUNDS;
    m_List.SendMessage(LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&rect));
    POINT point{rect.left + x, (rect.top + rect.bottom) / 2};
    m_List.ClientToScreen(&point);
    return point;
  }

  void Click(POINT screen) {
    rt::testing::Click(screen);
    rt::testing::PumpUntilIdle();
  }

  // The LVN_ITEMCHANGED notifications the parent received.
  std::vector<NMLISTVIEW> ItemChanges() const {
    std::vector<NMLISTVIEW> changes;
    for (const test_support::Message& m : m_HostWindows.log.Notifications(LVN_ITEMCHANGED))
      changes.push_back(m.Detail<NMLISTVIEW>());
    return changes;
  }

  test_support::RecordingWindows m_HostWindows{{}, u"SortIndicatorHostWindow"};
  HWND m_hHost = nullptr;
  CWnd m_Host;
  CTovrell m_List;
  std::vector<int> m_PlainFormats;  // each item's format before any mark
};

// Profiles and the way the indicator takes under them.
struct WayCase {
  const char* profile;
  bool themed;
};

const WayCase kWays[] = {
    {"", true},
    {"win7", true},
    {"vista", true},
    {"xp", true},  // the operating system does not decide the way
    {"missing=OpenThemeData+SetWindowTheme", true},
    {"classic", false},
    {"styles=off", false},
    {"apptheme=off", false},
    {"comctl=5.82", false},
    {"uxtheme=absent", false},
    {"missing=IsAppThemed", false},
    {"missing=IsThemeActive", false},
};

TEST_F(SortIndicatorTest, EachProfileGetsTheMarkOfItsWay) {
  for (const WayCase& c : kWays) {
    SCOPED_TRACE(Describe(c.profile));
    ASSERT_TRUE(rt::ApplyProfileSwitches(c.profile));
    EXPECT_EQ(AreVisualStylesActive(), c.themed);
    m_List.ShowSortIndicator(1, true);
    ExpectMarks(c.themed, 1, true, "ascending");
    m_List.ShowSortIndicator(1, false);
    ExpectMarks(c.themed, 1, false, "descending");
    m_List.ShowSortIndicator(-1, false);
    ExpectMarks(c.themed, -1, false, "removed");
  }
}

// A sequence of calls and where the one mark stands after each, in both
// ways; the unthemed way holds exactly one live bitmap while it shows a mark.
TEST_F(SortIndicatorTest, MarkMovesAndDisappearsWithoutLeakingBitmaps) {
  struct Step {
    int column;
    bool ascending;
    int marked;  // -1: no item carries a mark
  };
  const Step steps[] = {
      {0, true, 0},   {2, true, 2},     {2, false, 2},  {2, false, 2}, {-1, false, -1}, {1, true, 1},
      {3, true, -1},  {0, false, 0},    {99, true, -1}, {0, true, 0},  {-2, true, -1},  {-1, true, -1},
  };
  for (const char* profile : {"", "classic", "comctl=5.82"}) {
    SCOPED_TRACE(Describe(profile));
    ASSERT_TRUE(rt::ApplyProfileSwitches(profile));
    const bool themed = AreVisualStylesActive();
    const DWORD before = ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS);
    for (const Step& step : steps) {
      const std::string where = "after (" + std::to_string(step.column) + ", " + (step.ascending ? "up" : "down") + ")";
      std::vector<HBITMAP> old;
      for (int i = 0; i < 3; ++i)
        if (Item(i).hbm) old.push_back(Item(i).hbm);
      m_List.ShowSortIndicator(step.column, step.ascending);
      ExpectMarks(themed, step.marked, step.ascending, where);
      const DWORD expected = before + (!themed && step.marked >= 0 ? 1 : 0);
      EXPECT_EQ(::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS), expected) << where;
      // A bitmap taken off is destroyed, also when its item is marked again.
      for (HBITMAP bitmap : old) EXPECT_EQ(::GetObjectType(bitmap), 0u) << where;
    }
  }
}

TEST_F(SortIndicatorTest, DestroyingTheControlReleasesTheArrowBitmapItStillShows) {
  ASSERT_TRUE(rt::ApplyProfileSwitches("classic"));
  const DWORD before = ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS);
  m_List.ShowSortIndicator(1, true);
  const HBITMAP arrow = Item(1).hbm;
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS), before + 1);
  ASSERT_TRUE(::DestroyWindow(m_hHost));
  EXPECT_EQ(::GetObjectType(arrow), 0u);
  EXPECT_EQ(::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS), before);
}

TEST_F(SortIndicatorTest, AscendingShowsTheDownwardArrowInBothWays) {
  ASSERT_TRUE(rt::ApplyProfileSwitches(""));
  m_List.ShowSortIndicator(0, true);
  EXPECT_EQ(Format(0) & kSortFlags, HDF_SORTDOWN);
  m_List.ShowSortIndicator(0, false);
  EXPECT_EQ(Format(0) & kSortFlags, HDF_SORTUP);
  m_List.ShowSortIndicator(-1, false);

  ASSERT_TRUE(rt::ApplyProfileSwitches("classic"));  // the classic 3-D colours
  const std::vector<COLORREF> down = ArrowPixels(IDB_ARROW_DOWN);
  const std::vector<COLORREF> up = ArrowPixels(IDB_ARROW_UP);
  ASSERT_EQ(down.size(), 14u * 14u);
  ASSERT_NE(down, up);
  for (bool ascending : {true, false}) {
    SCOPED_TRACE(ascending ? "ascending" : "descending");
    m_List.ShowSortIndicator(0, ascending);
    SIZE size{};
    const std::vector<COLORREF> shown = BitmapPixels(Item(0).hbm, &size);
    EXPECT_EQ(size.cx, 14);
    EXPECT_EQ(size.cy, 14);
    EXPECT_EQ(shown, ascending ? down : up);
    // The greys follow the 3-D colours: the background is the header's face.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown[0], ::GetSysColor(COLOR_3DFACE));
  }
}

// On the screen the bitmap stands right of the item's text, at its own size.
TEST_F(SortIndicatorTest, UnthemedArrowIsDrawnRightOfTheText) {
  ASSERT_TRUE(rt::ApplyProfileSwitches("classic"));
  m_List.ShowSortIndicator(0, true);
  rt::testing::PumpUntilIdle();
  SIZE size{};
  const std::vector<COLORREF> arrow = BitmapPixels(Item(0).hbm, &size);
  ASSERT_EQ(arrow.size(), 196u);
  const RECT item = HeaderItemOnScreen(0);

  auto matchesAt = [&](int left, int top) {
    for (int y = 0; y < 14; ++y)
      for (int x = 0; x < 14; ++x)
        if (rt::testing::ScreenPixel(left + x, top + y) != arrow[y * 14 + x]) return false;
    return true;
  };
  int foundX = -1;
  for (int top = item.top; top + 14 <= item.bottom && foundX < 0; ++top)
    for (int left = item.left; left + 14 <= item.right; ++left)
      if (matchesAt(left, top)) {
        foundX = left;
        break;
      }
  ASSERT_GE(foundX, 0) << "the arrow bitmap is not on the screen";

  // The text ("City", drawn in the button-text colour) lies wholly left of it.
  const COLORREF text = ::GetSysColor(COLOR_BTNTEXT);
  int textLeft = -1, textRight = -1;
  for (int y = item.top + 2; y < item.bottom - 2; ++y)
    for (int x = item.left + 2; x < item.right - 2; ++x)
      if (rt::testing::ScreenPixel(x, y) == text) {
        if (textLeft < 0 || x < textLeft) textLeft = x;
        textRight = std::max(textRight, x);
      }
  ASSERT_GE(textLeft, 0) << "no text drawn";
  EXPECT_LT(textRight, foundX);
}

// After the user drags header item 2 ("Country") to the first place, a mark
// for column 2 still goes to item 2, which is now drawn first.
TEST_F(SortIndicatorTest, DraggedHeaderKeepsTheMarkOnItsColumn) {
  ASSERT_NE(m_List.GetExtendedStyle() & LVS_EX_HEADERDRAGDROP, 0u);
  const std::vector<COLORREF> countryCellBefore = CellPixels(2, 2 * kColumnWidth);
  ASSERT_NE(std::count(countryCellBefore.begin(), countryCellBefore.end(), countryCellBefore.front()),
            static_cast<long>(countryCellBefore.size()))
      << "the cell shows no text";
  DragHeaderItem(2, HeaderItemOnScreen(0).left + 5);
  int order[3] = {};
  ASSERT_TRUE(m_List.SendMessage(LVM_GETCOLUMNORDERARRAY, 3, reinterpret_cast<LPARAM>(order)));
  ASSERT_EQ(std::vector<int>(order, order + 3), (std::vector<int>{2, 0, 1}));

  // The cells follow their column.
  RECT country{}, city{};
  country.top = 2;
  country.left = LVIR_BOUNDS;
  city.top = 0;
  city.left = LVIR_LABEL;
  m_List.SendMessage(LVM_GETSUBITEMRECT, 0, reinterpret_cast<LPARAM>(&country));
  m_List.SendMessage(LVM_GETSUBITEMRECT, 0, reinterpret_cast<LPARAM>(&city));
  EXPECT_EQ(country.left, 0);
  EXPECT_EQ(country.right, kColumnWidth);
  EXPECT_GE(city.left, kColumnWidth);
  EXPECT_LE(city.right, 2 * kColumnWidth);
  EXPECT_EQ(CellPixels(2, 0), countryCellBefore) << "the Country cell is not drawn in the first place";

  for (const char* profile : {"", "classic"}) {
    SCOPED_TRACE(Describe(profile));
    ASSERT_TRUE(rt::ApplyProfileSwitches(profile));
    const bool themed = AreVisualStylesActive();
    rt::testing::PumpUntilIdle();
    RECT area{};
    const std::vector<COLORREF> plain = HeaderPixels(&area);
    m_List.ShowSortIndicator(2, true);
    ExpectMarks(themed, 2, true, "marked");
    rt::testing::PumpUntilIdle();
    const std::vector<COLORREF> marked = HeaderPixels(&area);
    // Only item 2, now the first of the header, changes on the screen.
    const RECT first = HeaderItemOnScreen(2);
    EXPECT_EQ(first.left, area.left);
    int changed = 0, outside = 0;
    const int width = area.right - area.left;
    for (size_t i = 0; i < plain.size(); ++i) {
      if (plain[i] == marked[i]) continue;
      ++changed;
      const int x = area.left + static_cast<int>(i) % width;
      if (x < first.left || x >= first.right) ++outside;
    }
    EXPECT_GT(changed, 0) << "no mark drawn";
    EXPECT_EQ(outside, 0);
    m_List.ShowSortIndicator(-1, false);
  }

  // A real click on the moved item sorts by its column and marks it.
  ASSERT_TRUE(rt::ApplyProfileSwitches(""));
  const RECT moved = HeaderItemOnScreen(2);
  Click(POINT{(moved.left + moved.right) / 2, (moved.top + moved.bottom) / 2});
  RestMouse();
  ExpectMarks(true, 2, true, "after the click");
  Click(POINT{(moved.left + moved.right) / 2, (moved.top + moved.bottom) / 2});
  RestMouse();
  ExpectMarks(true, 2, false, "after the second click");
  EXPECT_EQ(m_List.GetItemText(0, 2).Str(), u"Sweeden");  // sorted by Country, descending
}

// What the indicator sends to the header: the count again after every item,
// every item written in the themed way, only the items whose mark changes in
// the unthemed way (a marked target twice: cleared, then marked afresh).
TEST_F(SortIndicatorTest, HeaderMessagesOfBothWays) {
  const HWND header = Header();
  test_support::HookRecorder recorder([header](const rt::testing::MessageEvent& e) {
    return e.hwnd == header && e.depth == 0 &&  // sent by the test's own call
           (e.msg == HDM_GETITEMCOUNT || e.msg == HDM_GETITEMW || e.msg == HDM_SETITEMW);
  });
  // Each message as a word: "count", "get<item>", "set<item>" with + for a
  // mark written and - for none.
  recorder.log.capture = [](test_support::Message& m) {
    if (m.msg == HDM_GETITEMCOUNT) m.detail = std::string("count");
    if (m.msg == HDM_GETITEMW) m.detail = "get" + std::to_string(m.wParam);
    if (m.msg == HDM_SETITEMW) {
      const auto* item = reinterpret_cast<const HDITEMW*>(m.lParam);
      m.detail = "set" + std::to_string(m.wParam) + (item->fmt & (kSortFlags | kBitmapFlags) ? "+" : "-");
    }
  };
  auto trace = [&recorder] {
    std::vector<std::string> words;
    for (const test_support::Message& m : recorder.log.All()) words.push_back(m.Detail<std::string>());
    return words;
  };
  const std::vector<std::string> themedPass = {"count", "get0", "set0-", "count", "get1", "set1+",
                                               "count", "get2", "set2-", "count"};
  m_List.ShowSortIndicator(1, true);
  EXPECT_EQ(trace(), themedPass);
  m_List.ShowSortIndicator(-1, true);

  ASSERT_TRUE(rt::ApplyProfileSwitches("classic"));
  recorder.log.Clear();
  m_List.ShowSortIndicator(1, true);
  EXPECT_EQ(trace(), (std::vector<std::string>{"count", "get0", "count", "get1", "set1+", "count", "get2", "count"}));
  recorder.log.Clear();
  m_List.ShowSortIndicator(1, false);
  EXPECT_EQ(trace(), (std::vector<std::string>{"count", "get0", "count", "get1", "set1-", "set1+", "count", "get2",
                                             "count"}));
  recorder.log.Clear();
  m_List.ShowSortIndicator(2, true);
  EXPECT_EQ(trace(), (std::vector<std::string>{"count", "get0", "count", "get1", "set1-", "count", "get2", "set2+",
                                             "count"}));
  recorder.log.Clear();
  m_List.ShowSortIndicator(-1, true);
  EXPECT_EQ(trace(), (std::vector<std::string>{"count", "get0", "count", "get1", "count", "get2", "set2-", "count"}));

  // A header without items is only counted.
  while (m_List.SendMessage(LVM_DELETECOLUMN, 0)) {
  }
  ASSERT_EQ(::SendMessageW(header, HDM_GETITEMCOUNT, 0, 0), 0);
  for (const char* profile : {"", "classic"}) {
    ASSERT_TRUE(rt::ApplyProfileSwitches(profile));
    recorder.log.Clear();
    m_List.ShowSortIndicator(0, true);
    EXPECT_EQ(trace(), (std::vector<std::string>{"count"})) << Describe(profile);
  }
}

// Each way removes only its own kind of mark; a mark of the other way,
// left from before visual styles were switched, stays on its item.
TEST_F(SortIndicatorTest, SwitchingVisualStylesLeavesTheOtherWaysMark) {
  ASSERT_TRUE(rt::ApplyProfileSwitches("classic"));
  m_List.ShowSortIndicator(0, true);
  const HBITMAP bitmap = Item(0).hbm;
  ASSERT_NE(bitmap, nullptr);

  ASSERT_TRUE(rt::ApplyProfileSwitches(""));
  m_List.ShowSortIndicator(1, false);
  EXPECT_EQ(Format(0) & (kSortFlags | kBitmapFlags), kBitmapFlags);
  EXPECT_EQ(Item(0).hbm, bitmap);
  EXPECT_EQ(Format(1) & (kSortFlags | kBitmapFlags), HDF_SORTUP);
  m_List.ShowSortIndicator(-1, false);
  EXPECT_EQ(Format(0) & kBitmapFlags, kBitmapFlags);
  EXPECT_EQ(Format(1) & kSortFlags, 0);

  ASSERT_TRUE(rt::ApplyProfileSwitches("classic"));
  m_List.ShowSortIndicator(2, false);
  EXPECT_EQ(Format(0) & kBitmapFlags, 0);
  EXPECT_EQ(::GetObjectType(bitmap), 0u);
  EXPECT_EQ(Format(2) & kBitmapFlags, kBitmapFlags);
}

// ---------------------------------------------------------------- set-up

TEST_F(SortIndicatorTest, SetUpGivesTheStylesAndTheExplorerLook) {
  const DWORD added = LVS_EX_DOUBLEBUFFER | LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP | LVS_EX_GRIDLINES |
                      LVS_EX_CHECKBOXES;
  EXPECT_EQ(m_List.GetExtendedStyle(), added);
  rt::Window* window = rt::FindWindowRecord(m_List.m_hWnd);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->themeSet);
  EXPECT_EQ(window->themeSubApp, u"Explorer");

  // Styles set before the control object is attached stay set; a second
  // attachment adds nothing new. Without theme data the theme is left alone.
  struct Case {
    const char* profile;
    DWORD before;
    bool explorer;
  };
  const Case cases[] = {
      {"", LVS_EX_INFOTIP | LVS_EX_GRIDLINES, true},
      {"classic", LVS_EX_LABELTIP, false},
      {"comctl=5.82", LVS_EX_TRACKSELECT | LVS_EX_CHECKBOXES, false},
      {"missing=SetWindowTheme", LVS_EX_SUBITEMIMAGES, false},
      {"", added, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Describe(c.profile));
    ASSERT_TRUE(rt::ApplyProfileSwitches(c.profile));
    HWND list = ::CreateWindowExW(0, WC_LISTVIEWW, u"", WS_CHILD | LVS_REPORT, 0, 0, 200, 100, m_hHost, nullptr,
                                  ::GetModuleHandleW(nullptr), nullptr);
    ::SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(c.before));
    CTovrell control;
    std::vector<test_support::Message> received;  // the style reads and writes, then the theme
    {
      test_support::HookRecorder recorder([list](const rt::testing::MessageEvent& e) {
        return e.hwnd == list && e.depth == 0 &&
               (e.msg == LVM_GETEXTENDEDLISTVIEWSTYLE || e.msg == LVM_SETEXTENDEDLISTVIEWSTYLE ||
                e.msg == WM_THEMECHANGED);
      });
      ASSERT_TRUE(control.SubclassWindow(list));
      received = recorder.log.All();
    }
    std::vector<test_support::Expected> expected;
    for (int style = 0; style < 5; ++style) {
      expected.push_back(LVM_GETEXTENDEDLISTVIEWSTYLE);
      expected.push_back(LVM_SETEXTENDEDLISTVIEWSTYLE);
    }
    if (c.explorer) expected.push_back(WM_THEMECHANGED);
    EXPECT_TRUE(test_support::MatchesSequence(received, expected));
    EXPECT_EQ(control.GetExtendedStyle(), c.before | added);
    EXPECT_EQ(rt::FindWindowRecord(list)->themeSet, c.explorer);
    control.UnsubclassWindow();
    ASSERT_TRUE(control.SubclassWindow(list));
    EXPECT_EQ(control.GetExtendedStyle(), c.before | added);
    control.UnsubclassWindow();
    ::DestroyWindow(list);
  }
}

// The Explorer look the set-up asks for: rows light up under the pointer and
// the selection is not the classic highlight colour. The classic look has
// neither.
TEST_F(SortIndicatorTest, ExplorerLookTracksThePointerAndTheClassicLookDoesNot) {
  for (const char* profile : {"", "classic"}) {
    SCOPED_TRACE(Describe(profile));
    ASSERT_TRUE(rt::ApplyProfileSwitches(profile));
    const bool explorer = profile[0] == 0;
    m_List.SetItemState(-1, 0, LVIS_SELECTED);
    ::InvalidateRect(m_List.m_hWnd, nullptr, TRUE);
    RestMouse();
    const std::vector<COLORREF> away = CellPixels(1, kColumnWidth);
    rt::testing::MouseMove(RowPointOnScreen(1, kColumnWidth + 50));
    rt::testing::PumpUntilIdle();
    EXPECT_EQ(CellPixels(1, kColumnWidth) != away, explorer) << "hot tracking";

    Click(RowPointOnScreen(2, kColumnWidth + 50));
    RestMouse();
    ASSERT_EQ(m_List.SendMessage(LVM_GETITEMSTATE, 2, LVIS_SELECTED), LVIS_SELECTED);
    const std::vector<COLORREF> selected = CellPixels(2, kColumnWidth);
    const COLORREF highlight = ::GetSysColor(COLOR_HIGHLIGHT);
    EXPECT_EQ(std::count(selected.begin(), selected.end(), highlight) > static_cast<long>(selected.size() / 2),
              !explorer)
        << "selection colour";
  }
}

// The check boxes the set-up turns on: a click on the box toggles it, the
// space bar toggles the focused row (the other selected rows keep theirs),
// and the parent hears of each change; the same with the rows grouped, as
// the dialog shows them.
TEST_F(SortIndicatorTest, CheckBoxesToggleByClickAndSpaceBar) {
  for (bool grouped : {false, true}) {
    SCOPED_TRACE(grouped ? "grouped" : "ungrouped");
    if (grouped) {
      ASSERT_TRUE(m_List.RebuildGroups(2));
    }
    m_List.SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    m_List.SetItemState(-1, INDEXTOSTATEIMAGEMASK(1), LVIS_STATEIMAGEMASK);
    rt::testing::PumpUntilIdle();
    for (int row = 0; row < 4; ++row) ASSERT_EQ(StateImage(row), 1u) << row;
    m_HostWindows.log.Clear();
    Click(RowPointOnScreen(1, 8));  // on the box
    EXPECT_EQ(StateImage(1), 2u);
    bool heard = false;
    for (const NMLISTVIEW& n : ItemChanges())
      if (n.iItem == 1 && (n.uChanged & LVIF_STATE) &&
          (n.uNewState & LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2) &&
          (n.uOldState & LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(1))
        heard = true;
    EXPECT_TRUE(heard) << "no LVN_ITEMCHANGED for the check";
    Click(RowPointOnScreen(1, 8));
    EXPECT_EQ(StateImage(1), 1u);

    // Full-row selection: a click on the last column selects the row.
    Click(RowPointOnScreen(2, 2 * kColumnWidth + 50));
    EXPECT_EQ(m_List.SendMessage(LVM_GETITEMSTATE, 2, LVIS_SELECTED), LVIS_SELECTED);
    rt::testing::KeyDown(VK_SHIFT);
    rt::testing::PumpUntilIdle();
    Click(RowPointOnScreen(3, 2 * kColumnWidth + 50));
    rt::testing::KeyUp(VK_SHIFT);
    rt::testing::PumpUntilIdle();
    m_HostWindows.log.Clear();
    rt::testing::KeyPress(VK_SPACE, u" ");
    rt::testing::PumpUntilIdle();
    EXPECT_EQ((std::vector<UINT>{StateImage(0), StateImage(1), StateImage(2), StateImage(3)}),
              (std::vector<UINT>{1, 1, 1, 2}));
    int checkChanges = 0;
    for (const NMLISTVIEW& n : ItemChanges())
      if ((n.uChanged & LVIF_STATE) && ((n.uNewState ^ n.uOldState) & LVIS_STATEIMAGEMASK)) ++checkChanges;
    EXPECT_EQ(checkChanges, 1);
    rt::testing::KeyPress(VK_SPACE, u" ");
    rt::testing::PumpUntilIdle();
    EXPECT_EQ(StateImage(2), 1u);
    EXPECT_EQ(StateImage(3), 1u);
  }
}

// ---------------------------------------------------------------- probes

TEST_F(SortIndicatorTest, GroupStatesNeedGroupViewAndVersionSix) {
  struct Case {
    const char* profile;
    bool withGroupView;
  };
  const Case cases[] = {
      {"xp", false},         {"os=5.2", false},     {"os=5.0", false},      {"vista", true},
      {"win7", true},        {"", true},            {"os=10.0", true},      {"vista,classic", true},
      {"win7,comctl=6.0", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Describe(c.profile));
    ASSERT_TRUE(rt::ApplyProfileSwitches(c.profile));
    m_List.SendMessage(LVM_ENABLEGROUPVIEW, FALSE);
    EXPECT_FALSE(m_List.SupportsGroupStates());
    m_List.SendMessage(LVM_ENABLEGROUPVIEW, TRUE);
    ASSERT_NE(m_List.SendMessage(LVM_ISGROUPVIEWENABLED), 0);
    EXPECT_EQ(m_List.SupportsGroupStates(), c.withGroupView);
  }
}

// A missing library or entry point makes the probes answer false and leaves
// the window's theme alone; every probe frees what it loaded.
TEST_F(SortIndicatorTest, ProbesAnswerFalseForWhatIsMissingAndFreeTheirLibraries) {
  struct Case {
    const char* profile;
    bool visualStyles;
    bool themeApplied;
  };
  const Case cases[] = {
      {"", true, true},
      {"uxtheme=absent", false, false},
      {"missing=IsAppThemed", false, true},
      {"missing=IsThemeActive", false, true},
      {"missing=IsAppThemed+IsThemeActive", false, true},
      {"missing=OpenThemeData", true, false},
      {"missing=CloseThemeData", true, false},
      {"missing=SetWindowTheme", true, false},
      {"comctl=5.82", false, false},
      {"comctl=5.82,missing=IsThemeActive", false, false},
  };
  rt::module::BuiltinModule* theme = rt::module::FindBuiltinModule(u"UxTheme.dll");
  rt::module::BuiltinModule* comctl = rt::module::FindBuiltinModule(u"comctl32.dll");
  ASSERT_NE(theme, nullptr);
  ASSERT_NE(comctl, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(Describe(c.profile));
    ASSERT_TRUE(rt::ApplyProfileSwitches(c.profile));
    const int themeLoads = theme->loadCount;
    const int comctlLoads = comctl->loadCount;
    HWND window = ::CreateWindowExW(0, WC_LISTVIEWW, u"", WS_CHILD | LVS_REPORT, 0, 0, 100, 50, m_hHost, nullptr,
                                    ::GetModuleHandleW(nullptr), nullptr);
    EXPECT_EQ(AreVisualStylesActive(), c.visualStyles);
    const HRESULT result = ApplyExplorerTheme(window, u"ListView", u"Explorer", nullptr);
    EXPECT_EQ(result, c.themeApplied ? S_OK : S_FALSE);
    EXPECT_EQ(rt::FindWindowRecord(window)->themeSet, c.themeApplied);
    EXPECT_EQ(ApplyExplorerTheme(window, u"NoSuchClass", u"Explorer", nullptr), S_FALSE);
    EXPECT_EQ(HasModernCommonControls(), std::string(c.profile).find("comctl=5") == std::string::npos);
    EXPECT_EQ(theme->loadCount, themeLoads);
    EXPECT_EQ(comctl->loadCount, comctlLoads);
    ::DestroyWindow(window);
  }
}

}  // namespace
