// Trace decoding of the structures messages carry. Pointers that must not
// be read are set to an address that would crash if they were.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "inspect/trace_format.h"
#include "window_class.h"

namespace {

using rt::inspect::DecodeParams;
using rt::inspect::Phase;

// Any read through this pointer faults.
WCHAR* const kUnreadable = reinterpret_cast<WCHAR*>(static_cast<uintptr_t>(0x10));

// Checks how the trace turns message parameters into text. Most tests fill a structure by hand,
// pass it to a Format function or to DecodeParams with a phase, and search the result for
// fragments, so members not under test may change freely. Members that the mask, the size or the
// phase rules out hold an unreadable pointer, which makes a wrong read crash instead of passing
// unnoticed. The custom-draw and trace-line tests use live windows, because their output depends
// on the window behind the handle.
void ExpectContains(const std::string& text, const std::string& part) {
  EXPECT_NE(text.find(part), std::string::npos) << "missing " << part << "\n in " << text;
}
void ExpectLacks(const std::string& text, const std::string& part) {
  EXPECT_EQ(text.find(part), std::string::npos) << "unexpected " << part << "\n in " << text;
}

// Sets every masked member to a distinct value and checks the group twice, once through
// FormatLvGroup and once as the lParam of LVM_INSERTGROUP.
TEST(TraceFormat, FullGroupShowsTextsIdStateAndAlignment) {
  WCHAR header[] = u"Denmark", subtitle[] = u"3 items", task[] = u"Check all";
  LVGROUP group{};
  group.cbSize = sizeof(LVGROUP);
  group.mask = LVGF_HEADER | LVGF_GROUPID | LVGF_STATE | LVGF_ALIGN | LVGF_SUBTITLE | LVGF_TASK;
  group.pszHeader = header;
  group.iGroupId = 2;
  group.stateMask = LVGS_COLLAPSIBLE | LVGS_COLLAPSED;
  group.state = LVGS_COLLAPSIBLE;
  group.uAlign = LVGA_HEADER_LEFT;
  group.pszSubtitle = subtitle;
  group.pszTask = task;
  group.pszFooter = kUnreadable;  // LVGF_FOOTER is not in the mask

  std::string text = rt::inspect::FormatLvGroup(group, true);
  const std::string size = "cbSize=" + std::to_string(sizeof(LVGROUP));
  ExpectContains(text, size);
  // 0x1 + 0x4 + 0x8 + 0x10 + 0x100 + 0x200 = 0x31D; the names follow in order of rising bits, not
  // in the order the test sets them.
  ExpectContains(text, "mask=0x031D(HEADER|STATE|ALIGN|GROUPID|SUBTITLE|TASK)");
  ExpectContains(text, "header=\"Denmark\"");
  ExpectContains(text, "iGroupId=2");
  // The mask covers both bits but only one is set: the group can be collapsed and is currently
  // open.
  ExpectContains(text, "stateMask=0x0009(COLLAPSED|COLLAPSIBLE) state=0x0008(COLLAPSIBLE)");
  ExpectContains(text, "uAlign=0x1");
  ExpectContains(text, "subtitle=\"3 items\"");
  ExpectContains(text, "task=\"Check all\"");
  ExpectLacks(text, "footer");

  // Through the message decoder: the same text, with the insertion index.
  std::string decoded = DecodeParams(LVM_INSERTGROUP, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&group),
                                     Phase::Call);
  // wParam is unsigned, yet the index must print as -1, the value that means "at the end".
  ExpectContains(decoded, "index=-1 {" + size);
}

TEST(TraceFormat, ShortGroupIsReadOnlyUpToItsSize) {
  LVGROUP group{};
  group.cbSize = LVGROUP_V5_SIZE;
  // The mask claims a subtitle and a task, although the version 5 structure ends before both. The
  // size has to win over the mask.
  group.mask = LVGF_GROUPID | LVGF_SUBTITLE | LVGF_TASK;
  group.iGroupId = 7;
  group.pszSubtitle = kUnreadable;  // beyond cbSize: not part of the caller's structure
  group.pszTask = kUnreadable;
  std::string text = rt::inspect::FormatLvGroup(group, true);
  ExpectContains(text, "iGroupId=7");
  ExpectLacks(text, "subtitle");
  ExpectLacks(text, "task=");
}

// Covers the three ways a member can appear: chosen by the mask, present without a mask bit (iItem
// and iSubItem), or left out because its bit is not set (iIndent).
TEST(TraceFormat, ItemShowsMaskedMembersAndEscapesText) {
  WCHAR city[] = u"Say \"hi\"\n";
  LVITEMW item{};
  item.mask = LVIF_TEXT | LVIF_STATE | LVIF_GROUPID | LVIF_PARAM;
  item.iItem = 3;
  item.iSubItem = 1;
  item.state = LVIS_SELECTED | LVIS_FOCUSED;
  item.stateMask = LVIS_SELECTED;
  item.pszText = city;
  item.lParam = 0x2A;
  item.iGroupId = 1;
  item.iIndent = 99;  // LVIF_INDENT not set
  std::string text = rt::inspect::FormatLvItem(item, true);
  // 0x1 + 0x4 + 0x8 + 0x100 = 0x10D.
  ExpectContains(text, "mask=0x010D(TEXT|PARAM|STATE|GROUPID)");
  ExpectContains(text, "iItem=3 iSubItem=1");
  ExpectContains(text, "state=0x0003(FOCUSED|SELECTED) stateMask=0x0002(SELECTED)");
  // Quotes and the line break are escaped, so one item stays on one line of the trace.
  ExpectContains(text, "text=\"Say \\\"hi\\\"\\n\"");
  ExpectContains(text, "lParam=0x2A");
  ExpectContains(text, "iGroupId=1");
  ExpectLacks(text, "iIndent");

  // LPSTR_TEXTCALLBACKW is a marker with the value -1, not an address, so the formatter has to
  // recognise it before it reads any text.
  item.pszText = LPSTR_TEXTCALLBACKW;
  ExpectContains(rt::inspect::FormatLvItem(item, true), "text=callback");
}

// The same message is decoded in both phases, because the text buffer is output: its content means
// something only after the control has filled it.
TEST(TraceFormat, GetMessagesReadTheBufferOnlyOnReturn) {
  LVITEMW item{};
  item.mask = LVIF_TEXT;
  item.iSubItem = 2;
  item.pszText = kUnreadable;  // the caller's buffer holds nothing yet
  item.cchTextMax = 260;
  std::string call = DecodeParams(LVM_GETITEMTEXTW, 1, reinterpret_cast<LPARAM>(&item), Phase::Call);
  // The row comes from wParam, as item.iItem is left at 0 here.
  ExpectContains(call, "item=1");
  ExpectLacks(call, "text=");

  WCHAR buffer[8] = u"Aarhus";
  item.pszText = buffer;
  // The buffer holds "Aarhus", but a limit of 3 must cut the output to "Aar", so the decoder never
  // runs past the size the caller gave.
  item.cchTextMax = 3;  // only what the callee may have written
  ExpectContains(DecodeParams(LVM_GETITEMTEXTW, 1, reinterpret_cast<LPARAM>(&item), Phase::Return),
                 "text=\"Aar\"");
}

// Messages whose lParam is a pointer must decode to nothing when it is null, in both phases;
// messages whose lParam is a plain value must not treat it as an address.
TEST(TraceFormat, NullAndValueParametersNeverDereference) {
  const UINT pointerMessages[] = {LVM_INSERTITEMW, LVM_GETITEMW, LVM_INSERTGROUP, LVM_GETGROUPINFO,
                                  LVM_GETGROUPRECT, LVM_HITTEST, HDM_SETITEMW, HDM_HITTEST,
                                  WM_SETTEXT, WM_NOTIFY, LVM_INSERTCOLUMNW, WM_DRAWITEM};
  for (UINT msg : pointerMessages) {
    EXPECT_EQ(DecodeParams(msg, 0, 0, Phase::Call), "") << msg;
    EXPECT_EQ(DecodeParams(msg, 0, 0, Phase::Return), "") << msg;
  }
  // lParam of these is a value, whatever it looks like.
  EXPECT_EQ(DecodeParams(WM_SETREDRAW, FALSE, 0x10, Phase::Call), "{redraw=FALSE}");
  EXPECT_EQ(DecodeParams(WM_SYSCOMMAND, SC_CLOSE, 0x10, Phase::Call), "{SC_CLOSE}");
  // The coordinates are signed 16-bit halves: MAKELPARAM(-1, -1) is 0xFFFFFFFF and must read as
  // -1, -1, not 65535.
  EXPECT_EQ(DecodeParams(WM_CONTEXTMENU, 0x1234, MAKELPARAM(-1, -1), Phase::Call),
            "{window=0x00001234 x=-1 y=-1}");
}

TEST(TraceFormat, GroupRectShowsThePartAtTheCallAndTheRectangleOnReturn) {
  // The second member is `top`, where LVM_GETGROUPRECT expects the wanted part; LVGGR_HEADER is 1,
  // hence "part=1".
  RECT rect{0, LVGGR_HEADER, 0, 0};
  ExpectContains(DecodeParams(LVM_GETGROUPRECT, 4, reinterpret_cast<LPARAM>(&rect), Phase::Call),
                 "groupId=4 part=1");
  // Plays the control's answer: the same memory that held the request now holds the result, so
  // only the phase tells the decoder how to read it.
  rect = RECT{2, 20, 300, 45};
  ExpectContains(DecodeParams(LVM_GETGROUPRECT, 4, reinterpret_cast<LPARAM>(&rect), Phase::Return),
                 "{2,20,300,45}");
}

// All notifications begin with an NMHDR, and its code decides which larger structure lParam really
// points to. Three codes with three different structures are tried.
TEST(TraceFormat, NotificationsDecodeTheStructureOfTheirCode) {
  NMLISTVIEW column{};
  column.hdr.code = LVN_COLUMNCLICK;
  column.hdr.idFrom = 1000;
  column.iItem = -1;
  column.iSubItem = 2;
  std::string text = DecodeParams(WM_NOTIFY, 1000, reinterpret_cast<LPARAM>(&column), Phase::Call);
  ExpectContains(text, "code=LVN_COLUMNCLICK");
  ExpectContains(text, "idFrom=1000");
  ExpectContains(text, "iItem=-1 iSubItem=2");

  NMLVLINK link{};
  link.hdr.code = LVN_LINKCLICK;
  link.iItem = -1;
  link.iSubItem = 3;  // the group id
  ExpectContains(DecodeParams(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&link), Phase::Call), "iSubItem=3");

  HDITEMW item{};
  item.mask = HDI_FORMAT;
  item.fmt = HDF_STRING | HDF_SORTUP;
  NMHEADERW header{};
  header.hdr.code = HDN_ITEMCLICKW;
  header.iItem = 1;
  // The decoder has to follow this second pointer and print the header item inside the
  // notification.
  header.pitem = &item;
  ExpectContains(DecodeParams(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header), Phase::Call),
                 "iItem=1 iButton=0 pitem={mask=0x0004(FORMAT) fmt=0x4400(SORTUP|STRING)}");
}

// A list-view's custom draw carries NMLVCUSTOMDRAW: the stage, the item
// and its colours at the call, the colours the parent left on return. A
// header's carries the plain NMCUSTOMDRAW, whose memory ends earlier.
TEST(TraceFormat, CustomDrawShowsTheStructureOfItsSender) {
  test_support::ScopedWindowClass parentClass(DefWindowProcW, {}, u"TraceCustomDrawParent");
  HWND parent = parentClass.Create(WS_POPUP, {0, 0, 200, 100});
  HWND list = CreateWindowExW(0, WC_LISTVIEWW, u"", WS_CHILD | LVS_REPORT, 0, 0, 200, 100, parent,
                              reinterpret_cast<HMENU>(1000), nullptr, nullptr);
  ASSERT_TRUE(parent && list);
  NMLVCUSTOMDRAW draw{};
  // NM_CUSTOMDRAW is the same code for a list-view and for a header, so hwndFrom has to name a
  // real window of the right kind.
  draw.nmcd.hdr.hwndFrom = list;
  draw.nmcd.hdr.idFrom = 1000;
  draw.nmcd.hdr.code = NM_CUSTOMDRAW;
  draw.nmcd.dwDrawStage = CDDS_ITEMPREPAINT | CDDS_SUBITEM;
  draw.nmcd.rc = RECT{0, 20, 100, 37};
  draw.nmcd.dwItemSpec = 3;
  // CDIS_SELECTED (0x01) and CDIS_FOCUS (0x10) make the 0x0011 expected below.
  draw.nmcd.uItemState = CDIS_SELECTED | CDIS_FOCUS;
  draw.nmcd.lItemlParam = 0x77;
  draw.clrText = RGB(0, 255, 0);
  // A special value rather than a colour, so it must print by name and not as RGB.
  draw.clrTextBk = CLR_DEFAULT;
  draw.iSubItem = 1;
  const LPARAM lParam = reinterpret_cast<LPARAM>(&draw);
  std::string call = DecodeParams(WM_NOTIFY, 1000, lParam, Phase::Call);
  ExpectContains(call, "code=NM_CUSTOMDRAW");
  ExpectContains(call, "stage=ITEMPREPAINT|SUBITEM");
  ExpectContains(call, "rc={0,20,100,37} dwItemSpec=3 uItemState=0x0011(SELECTED|FOCUS) lItemlParam=0x77");
  ExpectContains(call, "clrText=RGB(0,255,0) clrTextBk=CLR_DEFAULT iSubItem=1");
  // dwItemType is still zero, which means an ordinary item, so nothing about groups may appear.
  ExpectLacks(call, "GROUP");
  // Stands for the parent changing the background while it handles the notification; the return
  // line shows just the two colours.
  draw.clrTextBk = RGB(1, 2, 3);
  EXPECT_EQ(DecodeParams(WM_NOTIFY, 1000, lParam, Phase::Return), "{clrText=RGB(0,255,0) clrTextBk=RGB(1,2,3)}");

  draw.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
  // The text rectangle and the alignment are filled in for a group, and the decoder prints them
  // with the item type.
  draw.dwItemType = LVCDI_GROUP;
  draw.rcText = RECT{10, 0, 80, 20};
  draw.uAlign = LVGA_HEADER_LEFT;
  ExpectContains(DecodeParams(WM_NOTIFY, 1000, lParam, Phase::Call), "dwItemType=GROUP rcText={10,0,80,20} uAlign=0x1");

  // From the header: only NMCUSTOMDRAW's members, and no item at PREPAINT.
  struct HeaderDraw {
    // Holds nothing after NMCUSTOMDRAW, so reading colours as for a list-view would go past the
    // end of the object.
    NMCUSTOMDRAW nmcd;
  } header{};
  header.nmcd.hdr.hwndFrom = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
  header.nmcd.hdr.code = NM_CUSTOMDRAW;
  // This stage concerns the whole control, so the item number has no meaning yet and must not be
  // printed.
  header.nmcd.dwDrawStage = CDDS_PREPAINT;
  std::string fromHeader = DecodeParams(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header), Phase::Call);
  ExpectContains(fromHeader, "stage=PREPAINT");
  ExpectLacks(fromHeader, "dwItemSpec");
  ExpectLacks(fromHeader, "clrText");
  // The plain structure has no colours for the parent to change, so there is nothing to show on
  // return.
  EXPECT_EQ(DecodeParams(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header), Phase::Return), "");
  // Takes the list and its header along, and runs before parentClass goes out of scope.
  DestroyWindow(parent);
}

TEST(TraceFormat, DrawItemShowsItsStructure) {
  DRAWITEMSTRUCT draw{};
  draw.CtlType = ODT_HEADER;
  draw.itemID = 1;
  draw.itemAction = ODA_DRAWENTIRE;
  draw.itemState = ODS_SELECTED;
  draw.rcItem = RECT{50, 0, 150, 15};
  draw.itemData = 5;
  ExpectContains(DecodeParams(WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&draw), Phase::Call),
                 "{CtlType=HEADER CtlID=0 itemID=1 itemAction=0x0001(DRAWENTIRE) itemState=0x0001(SELECTED)");
  // The first check begins at the opening brace and this one ends at the closing brace; whatever
  // stands between itemState and rcItem is left open.
  ExpectContains(DecodeParams(WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&draw), Phase::Call),
                 "rcItem={50,0,150,15} itemData=0x5}");
}

TEST(TraceFormat, HeaderItemShowsFormatWidthAndBitmap) {
  WCHAR title[] = u"City";
  HDITEMW item{};
  item.mask = HDI_TEXT | HDI_WIDTH | HDI_BITMAP | HDI_FORMAT;
  item.cxy = 120;
  item.pszText = title;
  // An invented handle is enough, since the formatter only prints its value.
  item.hbm = reinterpret_cast<HBITMAP>(static_cast<uintptr_t>(0xB0));
  item.fmt = HDF_BITMAP | HDF_BITMAP_ON_RIGHT | HDF_STRING;
  std::string text = rt::inspect::FormatHdItem(item, true);
  // 0x1000 + 0x2000 + 0x4000 = 0x7000.
  ExpectContains(text, "fmt=0x7000(BITMAP_ON_RIGHT|BITMAP|STRING)");
  ExpectContains(text, "cxy=120");
  ExpectContains(text, "hbm=0xB0");
  ExpectContains(text, "text=\"City\"");
}

}  // namespace

namespace {

// Checks whole lines of the trace: a send, its result, a dispatched message, and the description
// of a window that does not exist or no longer does.
TEST(TraceLines, NameTheWindowTheMessageAndTheDepth) {
  test_support::ScopedWindowClass windowClass(DefWindowProcW, {}, u"TraceLineWindow");
  HWND top = windowClass.Create(WS_POPUP, {0, 0, 50, 50});
  HWND child = windowClass.Create(WS_CHILD, {0, 0, 10, 10}, top, 1000);
  ASSERT_TRUE(top && child);
  const std::u16string name = windowClass.Name();
  const std::string className(name.begin(), name.end());

  WCHAR text[] = u"Sweeden";
  std::string send = rt::inspect::SendLine(child, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text), 2);
  // Depth 2 gives four spaces, two for each level. The prefix stops at "lParam=0x" because the
  // address after it differs from run to run.
  EXPECT_EQ(send.rfind("    [2] send     " + rt::inspect::DescribeWindow(child) + " WM_SETTEXT wParam=0x0 lParam=0x", 0),
            0u)
      << send;
  ExpectContains(rt::inspect::DescribeWindow(child), " " + className + "#1000");
  ExpectContains(send, "text=\"Sweeden\"");

  std::string result = rt::inspect::ResultLine(child, LVM_GETITEMCOUNT, 0, 0, 4, 0);
  // At depth 0 there is no indent, and with both parameters 0 nothing follows the message name.
  EXPECT_EQ(result, "[0] -> 0x4 LVM_GETITEMCOUNT");

  MSG msg{};
  msg.hwnd = top;
  msg.message = WM_LBUTTONDOWN;
  msg.wParam = MK_LBUTTON;
  // x is the low half and y the high half: 9 * 0x10000 + 7 = 0x90007.
  msg.lParam = MAKELPARAM(7, 9);
  ExpectContains(rt::inspect::DispatchLine(msg), "dispatch " + rt::inspect::DescribeWindow(top) +
                                                     " WM_LBUTTONDOWN wParam=0x1 lParam=0x90007 {x=7 y=9}");
  EXPECT_EQ(rt::inspect::DescribeWindow(nullptr), "(no window)");
  // The child is destroyed with its parent, but the variable keeps the old handle value, which
  // DescribeWindow must still be able to describe.
  DestroyWindow(top);
  ExpectContains(rt::inspect::DescribeWindow(child), "(gone)");
}

}  // namespace
