// Robustness of the list-view and its header: every LVM_ and HDM_ message
// that commctrl.h declares, sent with out-of-range indexes (-1, 1000000)
// and with a null pointer or a zeroed structure whose mask asks for
// everything, to a control with columns, rows, groups, check boxes and a
// selection. Each answer is the platform's failure answer where it has one,
// and the control keeps working afterwards (it paints, hit-tests and is
// destroyed cleanly). Run under AddressSanitizer this also proves that no
// answer reads or writes outside what the caller gave.
#include <cstring>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "listview_fixture.h"

namespace listview_test {
namespace {

constexpr LRESULT kAny = 0x7A7A7A7A;  // the answer is not examined

// How a message uses wParam and lParam, and so which odd values it gets.
enum class Arg {
  Unused,    // sent as 0
  Index,     // index or id: 0, -1 and 1000000
  Value,     // count, flags, handle or distance: 0, -1 and 1000000
  Pointer,   // structure: null, and a zeroed buffer asking for everything
  Callback,  // function: null only (anything else would be called)
};

struct MessageCase {
  const char* name;
  UINT msg;
  Arg wParam;
  Arg lParam;
  bool toHeader;
  LRESULT nullAnswer;  // with lParam (or wParam, for a pointer in wParam) null and an out-of-range index
};

#define LV(m, w, l, answer) {#m, m, Arg::w, Arg::l, false, answer}
#define HD(m, w, l, answer) {#m, m, Arg::w, Arg::l, true, answer}

const MessageCase kMessages[] = {
    LV(LVM_GETBKCOLOR, Unused, Unused, kAny),
    LV(LVM_SETBKCOLOR, Unused, Value, kAny),
    LV(LVM_GETTEXTCOLOR, Unused, Unused, kAny),
    LV(LVM_SETTEXTCOLOR, Unused, Value, kAny),
    LV(LVM_GETTEXTBKCOLOR, Unused, Unused, kAny),
    LV(LVM_SETTEXTBKCOLOR, Unused, Value, kAny),
    LV(LVM_SETIMAGELIST, Value, Value, kAny),
    LV(LVM_GETITEMCOUNT, Unused, Unused, 4),
    LV(LVM_DELETEITEM, Index, Unused, FALSE),
    LV(LVM_DELETEALLITEMS, Unused, Unused, kAny),
    LV(LVM_GETNEXTITEM, Index, Value, kAny),
    LV(LVM_GETITEMRECT, Index, Pointer, FALSE),
    LV(LVM_GETITEMPOSITION, Index, Pointer, FALSE),
    LV(LVM_HITTEST, Unused, Pointer, -1),
    LV(LVM_ENSUREVISIBLE, Index, Value, FALSE),
    LV(LVM_SCROLL, Value, Value, kAny),
    LV(LVM_REDRAWITEMS, Index, Index, kAny),
    LV(LVM_GETCOLUMNWIDTH, Index, Unused, 0),
    LV(LVM_SETCOLUMNWIDTH, Index, Value, kAny),
    LV(LVM_GETHEADER, Unused, Unused, kAny),
    LV(LVM_GETTOPINDEX, Unused, Unused, kAny),
    LV(LVM_GETCOUNTPERPAGE, Unused, Unused, kAny),
    LV(LVM_SETITEMSTATE, Index, Pointer, FALSE),
    LV(LVM_GETITEMSTATE, Index, Value, kAny),
    LV(LVM_SETITEMCOUNT, Value, Value, kAny),
    LV(LVM_SORTITEMS, Value, Callback, FALSE),
    LV(LVM_GETSELECTEDCOUNT, Unused, Unused, kAny),
    LV(LVM_SETEXTENDEDLISTVIEWSTYLE, Value, Value, kAny),
    LV(LVM_GETEXTENDEDLISTVIEWSTYLE, Unused, Unused, kAny),
    LV(LVM_GETSUBITEMRECT, Index, Pointer, FALSE),
    LV(LVM_SUBITEMHITTEST, Unused, Pointer, -1),
    LV(LVM_SETCOLUMNORDERARRAY, Value, Pointer, FALSE),
    LV(LVM_GETCOLUMNORDERARRAY, Value, Pointer, FALSE),
    LV(LVM_GETSELECTIONMARK, Unused, Unused, kAny),
    LV(LVM_SETSELECTIONMARK, Unused, Index, kAny),
    LV(LVM_GETITEMW, Unused, Pointer, FALSE),
    LV(LVM_SETITEMW, Unused, Pointer, FALSE),
    LV(LVM_INSERTITEMW, Unused, Pointer, -1),
    LV(LVM_SORTITEMSEX, Value, Callback, FALSE),
    LV(LVM_FINDITEMW, Index, Pointer, -1),
    LV(LVM_GETSTRINGWIDTHW, Unused, Pointer, 0),
    LV(LVM_GETGROUPSTATE, Index, Value, 0),
    LV(LVM_GETFOCUSEDGROUP, Unused, Unused, -1),
    LV(LVM_GETCOLUMNW, Index, Pointer, FALSE),
    LV(LVM_SETCOLUMNW, Index, Pointer, FALSE),
    LV(LVM_INSERTCOLUMNW, Index, Pointer, -1),
    LV(LVM_GETGROUPRECT, Index, Pointer, FALSE),
    LV(LVM_GETITEMTEXTW, Index, Pointer, 0),
    LV(LVM_SETITEMTEXTW, Index, Pointer, FALSE),
    LV(LVM_INSERTGROUP, Index, Pointer, -1),
    LV(LVM_SETGROUPINFO, Index, Pointer, -1),
    LV(LVM_GETGROUPINFO, Index, Pointer, -1),
    LV(LVM_REMOVEGROUP, Index, Unused, -1),
    LV(LVM_MOVEGROUP, Index, Index, kAny),
    LV(LVM_GETGROUPCOUNT, Unused, Unused, 2),
    LV(LVM_GETGROUPINFOBYINDEX, Index, Pointer, FALSE),
    LV(LVM_MOVEITEMTOGROUP, Index, Index, kAny),
    LV(LVM_ENABLEGROUPVIEW, Value, Unused, kAny),
    LV(LVM_SORTGROUPS, Callback, Value, 0),
    LV(LVM_INSERTGROUPSORTED, Pointer, Unused, -1),
    LV(LVM_REMOVEALLGROUPS, Unused, Unused, kAny),
    LV(LVM_HASGROUP, Index, Unused, FALSE),
    LV(LVM_ISGROUPVIEWENABLED, Unused, Unused, TRUE),
    LV(LVM_GETNEXTITEMINDEX, Pointer, Value, FALSE),
    LV(LVM_DELETECOLUMN, Index, Unused, FALSE),
    LV(LVM_GETCALLBACKMASK, Unused, Unused, kAny),
    LV(LVM_SETCALLBACKMASK, Value, Unused, kAny),
    LV(LVM_GETVIEWRECT, Unused, Pointer, FALSE),
    LV(LVM_GETORIGIN, Unused, Pointer, FALSE),
    LV(LVM_GETITEMSPACING, Value, Unused, kAny),
    LV(LVM_SETHOVERTIME, Unused, Value, kAny),
    LV(LVM_GETHOVERTIME, Unused, Unused, kAny),
    LV(LVM_SETSELECTEDCOLUMN, Index, Unused, kAny),
    LV(LVM_GETSELECTEDCOLUMN, Unused, Unused, kAny),
    LV(LVM_SETVIEW, Value, Unused, kAny),
    LV(LVM_GETVIEW, Unused, Unused, kAny),
    LV(LVM_MAPINDEXTOID, Index, Unused, -1),
    LV(LVM_MAPIDTOINDEX, Index, Unused, -1),
    HD(HDM_GETITEMCOUNT, Unused, Unused, 3),
    HD(HDM_DELETEITEM, Index, Unused, FALSE),
    HD(HDM_LAYOUT, Unused, Pointer, FALSE),
    HD(HDM_HITTEST, Unused, Pointer, -1),
    HD(HDM_GETITEMRECT, Index, Pointer, FALSE),
    HD(HDM_SETIMAGELIST, Value, Value, kAny),
    HD(HDM_GETIMAGELIST, Value, Unused, kAny),
    HD(HDM_INSERTITEMW, Index, Pointer, -1),
    HD(HDM_GETITEMW, Index, Pointer, FALSE),
    HD(HDM_SETITEMW, Index, Pointer, FALSE),
    HD(HDM_ORDERTOINDEX, Index, Unused, kAny),
    HD(HDM_GETORDERARRAY, Value, Pointer, FALSE),
    HD(HDM_SETORDERARRAY, Value, Pointer, FALSE),
    HD(HDM_SETHOTDIVIDER, Value, Value, kAny),
    HD(HDM_GETBITMAPMARGIN, Unused, Unused, kAny),
    HD(HDM_SETFILTERCHANGETIMEOUT, Unused, Value, kAny),
    HD(HDM_EDITFILTER, Index, Value, kAny),
    HD(HDM_CLEARFILTER, Index, Unused, kAny),
};

#undef LV
#undef HD

std::vector<WPARAM> ValuesFor(Arg kind) {
  switch (kind) {
    case Arg::Index:
    case Arg::Value:
      return {0, static_cast<WPARAM>(-1), 1000000};
    default:
      return {0};
  }
}

// A structure of any kind the messages take: zeroed, with its first
// member (the mask of LVITEMW, LVCOLUMNW and HDITEMW) asking for every
// field. Group messages get a full-size LVGROUP asking for every field.
// Text pointers stay null and buffer sizes 0, so nothing may be copied.
struct Buffer {
  alignas(16) unsigned char bytes[4096];
  void Fill(UINT msg) {
    std::memset(bytes, 0, sizeof(bytes));
    UINT all = 0xFFFFFFFFu;
    if (msg == LVM_INSERTGROUP || msg == LVM_SETGROUPINFO || msg == LVM_GETGROUPINFO ||
        msg == LVM_GETGROUPINFOBYINDEX) {
      auto* g = reinterpret_cast<LVGROUP*>(bytes);
      g->cbSize = sizeof(LVGROUP);
      g->mask = all;
      g->stateMask = all;
      g->iGroupId = 1000000;
    } else if (msg != HDM_LAYOUT) {  // HDLAYOUT starts with pointers: they stay null
      std::memcpy(bytes, &all, sizeof(all));
    }
  }
  LPARAM Param() { return reinterpret_cast<LPARAM>(bytes); }
};

class ListViewRobustness : public ListViewTest {
 protected:
  void Populate() {
    CreateList(LVS_SHOWSELALWAYS);
    ASSERT_NE(list_, nullptr);
    Send(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    AddColumn(u"City", 100);
    AddColumn(u"State", 100);
    AddColumn(u"Country", 100);
    const char16_t* rows[4][3] = {{u"Copenhagen", u"Sjaelland", u"Denmark"},
                                  {u"Aarhus", u"Jutland", u"Denmark"},
                                  {u"Odense", u"Fyn", u"Denmark"},
                                  {u"Malmoe", u"Skaane", u"Sweden"}};
    for (int r = 0; r < 4; ++r) {
      AddRow(rows[r][0]);
      SetCell(r, 1, rows[r][1]);
      SetCell(r, 2, rows[r][2]);
    }
    Send(LVM_ENABLEGROUPVIEW, TRUE);
    for (int id = 0; id < 2; ++id) {
      std::u16string header = id == 0 ? u"Denmark" : u"Sweden", task = u"Check", footer = u"end", subtitle = u"rows";
      LVGROUP g{};
      g.cbSize = sizeof(LVGROUP);
      g.mask = LVGF_HEADER | LVGF_STATE | LVGF_ALIGN | LVGF_GROUPID | LVGF_TASK | LVGF_FOOTER | LVGF_SUBTITLE;
      g.pszHeader = header.data();
      g.pszTask = task.data();
      g.pszFooter = footer.data();
      g.pszSubtitle = subtitle.data();
      g.iGroupId = id;
      g.state = LVGS_COLLAPSIBLE;
      g.uAlign = LVGA_HEADER_LEFT;
      ASSERT_EQ(Send(LVM_INSERTGROUP, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&g)), id);
    }
    for (int r = 0; r < 4; ++r) JoinGroup(r, r == 3 ? 1 : 0);
    LVITEMW select{};
    select.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    select.state = LVIS_SELECTED | LVIS_FOCUSED;
    Send(LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&select));
    SetFocus(list_);
    rt::testing::PumpUntilIdle();
  }

  // The control still answers, paints and hit-tests.
  void ExpectStillWorking(const char* name) {
    LRESULT count = Send(LVM_GETITEMCOUNT);
    EXPECT_GE(count, 0) << name;
    InvalidateRect(list_, nullptr, TRUE);
    rt::testing::PumpUntilIdle();
    LVHITTESTINFO hit{};
    hit.pt = POINT{20, 40};
    Send(LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit));
    for (LRESULT i = 0; i < count; ++i) Cell(static_cast<int>(i), 2);
    HWND header = reinterpret_cast<HWND>(Send(LVM_GETHEADER));
    EXPECT_TRUE(header == nullptr || IsWindow(header)) << name;
  }
};

// The table above names every message the public header declares, so a
// new message cannot be added without its robustness case.
TEST(ListViewRobustnessTable, CoversEveryDeclaredMessage) {
  std::ifstream in(TOVRELL_SOURCE_DIR "/platform/include/commctrl.h");
  ASSERT_TRUE(in.good());
  std::stringstream text;
  text << in.rdbuf();
  std::string source = text.str();
  std::set<std::string> declared;
  std::regex define(R"(#define\s+((LVM|HDM)_[A-Z0-9_]+)\s)");
  for (auto it = std::sregex_iterator(source.begin(), source.end(), define); it != std::sregex_iterator(); ++it) {
    std::string name = (*it)[1];
    if (name != "LVM_FIRST" && name != "HDM_FIRST") declared.insert(name);
  }
  std::set<std::string> covered;
  for (const MessageCase& c : kMessages) covered.insert(c.name);
  for (const std::string& name : declared) EXPECT_TRUE(covered.count(name)) << name << " has no robustness case";
  EXPECT_EQ(declared.size(), covered.size());
}

TEST_F(ListViewRobustness, EveryMessageSurvivesBadIndexesAndNullPointers) {
  Buffer buffer;
  for (const MessageCase& c : kMessages) {
    SCOPED_TRACE(c.name);
    Populate();
    HWND target = c.toHeader ? reinterpret_cast<HWND>(Send(LVM_GETHEADER)) : list_;
    ASSERT_TRUE(IsWindow(target));
    for (WPARAM w : ValuesFor(c.wParam)) {
      for (LPARAM l : ValuesFor(c.lParam)) {
        LRESULT answer = SendMessageW(target, c.msg, w, l);
        // The failure answer is due whenever the pointer is null, or the
        // index is out of range.
        bool pointerNull = (c.lParam == Arg::Pointer && l == 0) || (c.wParam == Arg::Pointer && w == 0) ||
                           (c.lParam == Arg::Callback && l == 0) || (c.wParam == Arg::Callback && w == 0);
        bool indexBad = c.wParam == Arg::Index && (w == 1000000 || w == static_cast<WPARAM>(-1));
        bool needsPointer = c.lParam == Arg::Pointer || c.wParam == Arg::Pointer || c.lParam == Arg::Callback ||
                            c.wParam == Arg::Callback;
        bool failureDue = needsPointer ? pointerNull : (indexBad || c.wParam != Arg::Index);
        if (c.nullAnswer != kAny && failureDue) {
          EXPECT_EQ(answer, c.nullAnswer) << "wParam " << static_cast<long long>(w) << " lParam " << l;
        }
        if (c.lParam == Arg::Pointer) {
          buffer.Fill(c.msg);
          SendMessageW(target, c.msg, w, buffer.Param());
        }
        if (c.wParam == Arg::Pointer) {
          buffer.Fill(c.msg);
          SendMessageW(target, c.msg, reinterpret_cast<WPARAM>(buffer.bytes), l);
        }
      }
    }
    ExpectStillWorking(c.name);
    DestroyWindow(list_);
    list_ = nullptr;
    rt::testing::PumpUntilIdle();
  }
}

// Indexes carried inside the structure rather than in wParam.
TEST_F(ListViewRobustness, IndexesInsideTheStructureAreChecked) {
  Populate();
  const int bad[] = {-1, 4, 1000000};
  for (int index : bad) {
    SCOPED_TRACE(index);
    char16_t text[8] = u"x";
    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_PARAM | LVIF_STATE | LVIF_GROUPID;
    item.iItem = index;
    item.pszText = text;
    item.cchTextMax = 8;
    item.stateMask = 0xFFFFFFFFu;
    EXPECT_FALSE(Send(LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item)));
    EXPECT_FALSE(Send(LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item)));
    LVITEMW sub{};
    sub.mask = LVIF_TEXT;
    sub.iItem = 0;
    sub.iSubItem = index;
    sub.pszText = text;
    sub.cchTextMax = 8;
    // A sub-item past the columns has no text; reading it may succeed.
    if (Send(LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&sub))) {
      EXPECT_EQ(std::u16string(text), u"");
    }
    text[0] = u'x';
    EXPECT_FALSE(Send(LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&sub)));
    EXPECT_FALSE(Send(LVM_SETITEMTEXTW, 0, reinterpret_cast<LPARAM>(&sub)));
    EXPECT_EQ(Send(LVM_GETITEMTEXTW, 0, reinterpret_cast<LPARAM>(&sub)), 0);
    RECT r{LVIR_BOUNDS, index, 0, 0};  // LVM_GETSUBITEMRECT: the sub-item in top
    EXPECT_FALSE(Send(LVM_GETSUBITEMRECT, 0, reinterpret_cast<LPARAM>(&r)));
    RECT code{index, 0, 0, 0};  // an unknown rectangle kind
    Send(LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&code));
    RECT groupCode{0, index, 0, 0};
    Send(LVM_GETGROUPRECT, 0, reinterpret_cast<LPARAM>(&groupCode));
  }
  // HDM_LAYOUT with one of its two pointers missing.
  HWND header = reinterpret_cast<HWND>(Send(LVM_GETHEADER));
  RECT area{0, 0, 300, 200};
  WINDOWPOS pos{};
  HDLAYOUT onlyRect{&area, nullptr}, onlyPos{nullptr, &pos};
  EXPECT_FALSE(SendMessageW(header, HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(&onlyRect)));
  EXPECT_FALSE(SendMessageW(header, HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(&onlyPos)));
  EXPECT_EQ(area.top, 0) << "nothing taken from the rectangle";

  // A row given a group that does not exist stays counted and readable.
  LVITEMW join{};
  join.mask = LVIF_GROUPID;
  join.iItem = 0;
  join.iGroupId = 1000000;
  Send(LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&join));
  rt::testing::PumpUntilIdle();
  EXPECT_EQ(Send(LVM_GETITEMCOUNT), 4);
  EXPECT_EQ(Cell(0, 0), u"Copenhagen");
  ExpectStillWorking("after structure indexes");
}

// Text pointers that are null, or the callback marker, with buffer sizes
// that promise room: nothing is copied to them or read from them.
TEST_F(ListViewRobustness, NullAndCallbackTextPointersWithRoomPromised) {
  Populate();
  HWND header = reinterpret_cast<HWND>(Send(LVM_GETHEADER));
  for (LPWSTR text : {static_cast<LPWSTR>(nullptr), LPSTR_TEXTCALLBACKW}) {
    SCOPED_TRACE(text == nullptr ? "null" : "callback");
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = 0;
    item.pszText = text;
    item.cchTextMax = 100;
    Send(LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    EXPECT_EQ(Send(LVM_GETITEMTEXTW, 0, reinterpret_cast<LPARAM>(&item)), 0);
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT;
    column.pszText = text;
    column.cchTextMax = 100;
    Send(LVM_GETCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
    HDITEMW hd{};
    hd.mask = HDI_TEXT;
    hd.pszText = text;
    hd.cchTextMax = 100;
    SendMessageW(header, HDM_GETITEMW, 0, reinterpret_cast<LPARAM>(&hd));
    LVGROUP g{};
    g.cbSize = sizeof(LVGROUP);
    g.mask = LVGF_FOOTER | LVGF_SUBTITLE | LVGF_TASK;
    g.pszFooter = g.pszSubtitle = g.pszTask = text;
    g.cchFooter = 100;
    g.cchSubtitle = g.cchTask = 100;
    Send(LVM_GETGROUPINFO, 0, reinterpret_cast<LPARAM>(&g));
    Send(LVM_GETGROUPINFOBYINDEX, 0, reinterpret_cast<LPARAM>(&g));
    // Setting: a null or callback text is stored as no text.
    Send(LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    item.iSubItem = 2;
    Send(LVM_SETITEMTEXTW, 1, reinterpret_cast<LPARAM>(&item));
    Send(LVM_SETCOLUMNW, 1, reinterpret_cast<LPARAM>(&column));
    SendMessageW(header, HDM_SETITEMW, 2, reinterpret_cast<LPARAM>(&hd));
    g.mask |= LVGF_HEADER;
    g.pszHeader = text;
    Send(LVM_SETGROUPINFO, 1, reinterpret_cast<LPARAM>(&g));
    ExpectStillWorking("text pointers");
  }
  EXPECT_EQ(Cell(0, 0), u"");
  EXPECT_EQ(Cell(1, 2), u"");
  EXPECT_EQ(Cell(2, 0), u"Odense");
}

}  // namespace
}  // namespace listview_test
