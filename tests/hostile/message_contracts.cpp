/*
 * Maps a message number to the contract its two parameters must keep, so that argument makers know
 * what to allocate and which handles to pass. ContractOf tries the list view range first, then the
 * header range, then a few control messages by number, and leaves the rest to the window message
 * table. Each table is a plain switch whose default gives plain values in both parameters, so an
 * unlisted number never gets a pointer. Nothing here keeps state, and the answer depends only on
 * the arguments.
 */
#include "message_contracts.h"

#include <commctrl.h>

#include <string>

namespace hostile {
namespace {

Contract C(Kind w, Kind l) { return Contract{w, l, 0, false}; }
// The size must be exact: the argument's block is allocated at just this many bytes, so a larger
// figure would hide an overrun and a smaller one would report a valid read.
Contract Block(Kind w, size_t size) { return Contract{w, Kind::Block, size, false}; }

// Sizes of structures the public headers do not declare (the runtime
// reads none of them), as the platform lays them out for this build.
constexpr size_t kPointerSize = sizeof(void*);
// On 64-bit, two 4-byte fields and a handle make 16; each of the two items adds a 4-byte index, 4
// bytes of padding and 8 of data, reaching 48; the locale and its tail padding end at 56. On
// 32-bit, eight 4-byte fields make 32.
constexpr size_t kCompareItemSize = kPointerSize == 8 ? 56 : 32;
// On 64-bit, three 4-byte fields and 4 bytes of padding make 16, then a handle and a pointer-sized
// datum reach 32; on 32-bit, five 4-byte fields make 20.
constexpr size_t kDeleteItemSize = kPointerSize == 8 ? 32 : 20;
// On 64-bit the 4-byte length in the middle is padded to 8, giving 8 + 8 + 8 = 24.
constexpr size_t kCopyDataSize = kPointerSize == 8 ? 24 : 12;

// A null class name counts as no dialog, and the comparison is exact, including case.
bool IsDialog(const char16_t* className) {
  return className && std::u16string(className) == u"#32770";
}

Contract WindowMessage(UINT msg) {
  switch (msg) {
    case WM_CREATE:
    case WM_NCCREATE: return C(Kind::Value, Kind::CreateStruct);
    case WM_ACTIVATE: return C(Kind::Value, Kind::Window);
    case WM_SETFOCUS:
    case WM_KILLFOCUS: return C(Kind::Window, Kind::Value);
    case WM_SETTEXT: return C(Kind::Value, Kind::Text);
    // The two kinds belong together: the buffer in lParam is as long as the count chosen for
    // wParam, so neither may be changed alone.
    case WM_GETTEXT: return C(Kind::TextCount, Kind::TextBuffer);
    case WM_PAINT:
    case WM_ERASEBKGND:
    case WM_ICONERASEBKGND:
    case WM_PRINTCLIENT:
    case WM_PRINT: return C(Kind::Gdi, Kind::Value);
    case WM_SETTINGCHANGE: return C(Kind::Value, Kind::Text);
    case WM_SETCURSOR:
    case WM_MOUSEACTIVATE: return C(Kind::Window, Kind::Value);
    case WM_GETMINMAXINFO: return C(Kind::Value, Kind::MinMaxInfo);
    case WM_NEXTDLGCTL: return C(Kind::Window, Kind::Value);  // a handle or a direction flag: both are plain bits
    case WM_DRAWITEM: return C(Kind::Value, Kind::DrawItem);
    case WM_MEASUREITEM: return Block(Kind::Value, sizeof(MEASUREITEMSTRUCT));
    case 0x002D /* WM_DELETEITEM */: return Block(Kind::Value, kDeleteItemSize);
    case WM_COMPAREITEM: return Block(Kind::Value, kCompareItemSize);
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM: return C(Kind::Value, Kind::Window);
    case WM_SETFONT: return C(Kind::Gdi, Kind::Value);
    case WM_WINDOWPOSCHANGING:
    case WM_WINDOWPOSCHANGED: return C(Kind::Value, Kind::WindowPos);
    case 0x004A /* WM_COPYDATA */: return Block(Kind::Window, kCopyDataSize);
    case WM_NOTIFY: return C(Kind::Value, Kind::Notify);
    case WM_HELP: return Block(Kind::Value, sizeof(HELPINFO));
    case WM_NOTIFYFORMAT: return C(Kind::Window, Kind::Value);
    case WM_CONTEXTMENU: return C(Kind::Window, Kind::Value);
    case WM_STYLECHANGING:
    case WM_STYLECHANGED: return C(Kind::Value, Kind::StyleStruct);
    case WM_SETICON: return C(Kind::Value, Kind::Gdi);
    case WM_NCCALCSIZE: return C(Kind::Value, Kind::NcCalcSize);
    case WM_NCPAINT: return C(Kind::Gdi, Kind::Value);  // an HRGN, or 1 for all
    case WM_NCACTIVATE: return C(Kind::Value, Kind::Gdi);
    case WM_GETDLGCODE: return C(Kind::Value, Kind::Msg);
    case WM_INITDIALOG: return C(Kind::Window, Kind::Value);
    case WM_COMMAND: return C(Kind::Value, Kind::Window);
    // Built without C() because it is the one contract that sets timerProc: the callback here has
    // a different signature from the sort callbacks of the list view.
    case WM_TIMER: return Contract{Kind::Value, Kind::Callback, 0, true};
    case WM_HSCROLL:
    case WM_VSCROLL: return C(Kind::Value, Kind::Window);
    case WM_INITMENU:
    case WM_INITMENUPOPUP:
    case WM_UNINITMENUPOPUP: return C(Kind::Menu, Kind::Value);
    case WM_MENUSELECT:
    case WM_MENUCHAR: return C(Kind::Value, Kind::Menu);
    case WM_ENTERIDLE: return C(Kind::Value, Kind::Window);
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: return C(Kind::Gdi, Kind::Window);
    case WM_PARENTNOTIFY: return C(Kind::Value, Kind::Window);
    case WM_CAPTURECHANGED: return C(Kind::Value, Kind::Window);
    default: return C(Kind::Value, Kind::Value);
  }
}

Contract ListViewMessage(UINT msg) {
  switch (msg) {
    case LVM_SETIMAGELIST: return C(Kind::Value, Kind::Gdi);
    case LVM_GETITEMRECT:
    case LVM_GETSUBITEMRECT:
    case LVM_GETGROUPRECT: return C(Kind::Value, Kind::Rect);
    case LVM_GETITEMPOSITION:
    case LVM_GETORIGIN: return C(Kind::Value, Kind::Point);
    case LVM_GETVIEWRECT: return C(Kind::Value, Kind::Rect);
    case LVM_HITTEST: return C(Kind::Value, Kind::LvHitTest);
    case LVM_SUBITEMHITTEST: return C(Kind::Value, Kind::LvSubItemHitTest);
    case LVM_SETITEMSTATE:
    case LVM_SETITEMTEXTW:
    case LVM_INSERTITEMW:
    case LVM_SETITEMW: return C(Kind::Value, Kind::LvItemIn);
    case LVM_GETITEMW:
    case LVM_GETITEMTEXTW: return C(Kind::Value, Kind::LvItemOut);
    case LVM_SORTITEMS:
    case LVM_SORTITEMSEX: return C(Kind::Value, Kind::Callback);
    // The parameters are the other way round from the item sorts above: the comparison function
    // travels in wParam and its user value in lParam.
    case LVM_SORTGROUPS: return C(Kind::Callback, Kind::Value);
    case LVM_SETCOLUMNORDERARRAY:
    case LVM_GETCOLUMNORDERARRAY: return C(Kind::IntCount, Kind::IntArray);
    case LVM_FINDITEMW: return C(Kind::Value, Kind::LvFindInfo);
    case LVM_GETSTRINGWIDTHW: return C(Kind::Value, Kind::Text);
    case LVM_GETCOLUMNW: return C(Kind::Value, Kind::LvColumnOut);
    case LVM_SETCOLUMNW:
    case LVM_INSERTCOLUMNW: return C(Kind::Value, Kind::LvColumnIn);
    case LVM_INSERTGROUP:
    case LVM_SETGROUPINFO: return C(Kind::Value, Kind::LvGroupIn);
    case LVM_GETGROUPINFO:
    case LVM_GETGROUPINFOBYINDEX: return C(Kind::Value, Kind::LvGroupOut);
    // Here and in the next case the structure is in wParam, so code that fills arguments cannot
    // assume that pointers come only in lParam.
    case LVM_INSERTGROUPSORTED: return C(Kind::LvGroupSorted, Kind::Value);
    case LVM_GETNEXTITEMINDEX: return C(Kind::LvItemIndex, Kind::Value);
    default: return C(Kind::Value, Kind::Value);
  }
}

Contract HeaderMessage(UINT msg) {
  switch (msg) {
    case HDM_LAYOUT: return C(Kind::Value, Kind::HdLayout);
    case HDM_HITTEST: return C(Kind::Value, Kind::HdHitTest);
    case HDM_GETITEMRECT: return C(Kind::Value, Kind::Rect);
    case HDM_SETIMAGELIST: return C(Kind::Value, Kind::Gdi);
    case HDM_INSERTITEMW:
    case HDM_SETITEMW: return C(Kind::Value, Kind::HdItemIn);
    case HDM_GETITEMW: return C(Kind::Value, Kind::HdItemOut);
    case HDM_GETORDERARRAY:
    case HDM_SETORDERARRAY: return C(Kind::IntCount, Kind::IntArray);
    default: return C(Kind::Value, Kind::Value);
  }
}

}  // namespace

// The class name matters only for numbers from WM_USER up that no earlier test has claimed; a list
// view or header message gets its contract whatever class it is sent to.
Contract ContractOf(UINT msg, const char16_t* className) {
  // Control messages first: their numbers do not overlap the WM_ range
  // below WM_USER, and each class reads its own.
  if (msg >= LVM_FIRST && msg < LVM_FIRST + 0x100) return ListViewMessage(msg);
  // Each control range is 0x100 wide and open at its end: with HDM_FIRST at 0x1200, 0x12FF is
  // still a header message and 0x1300 is not.
  if (msg >= HDM_FIRST && msg < HDM_FIRST + 0x100) return HeaderMessage(msg);
  switch (msg) {
    case BM_SETIMAGE: return C(Kind::Value, Kind::Gdi);
    case STM_SETICON: return C(Kind::Gdi, Kind::Value);
    case STM_SETIMAGE: return C(Kind::Value, Kind::Gdi);
    case CCM_SETNOTIFYWINDOW: return C(Kind::Window, Kind::Value);
    case CCM_SETWINDOWTHEME: return C(Kind::Value, Kind::Text);
    default: break;
  }
  // DM_ messages are plain values; WM_USER + n means nothing else to the
  // other classes here.
  if (msg >= WM_USER && IsDialog(className)) return C(Kind::Value, Kind::Value);
  // A number above WM_USER also arrives here for classes other than the dialog, and falls to the
  // table's default of two plain values.
  return WindowMessage(msg);
}

// WM_CLOSE is not among these although the default procedure answers it by destroying the window:
// that is an ordinary request, and it goes through DestroyWindow.
bool IsLifecycleMessage(UINT msg) {
  return msg == WM_NCCREATE || msg == WM_CREATE || msg == WM_DESTROY || msg == WM_NCDESTROY;
}

}  // namespace hostile
