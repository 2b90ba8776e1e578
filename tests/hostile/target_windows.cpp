/*
 * Builds the real windows that hostile messages are sent to, sends the messages, and checks
 * afterwards that the target can still paint and answer. A process-wide setup registers the
 * classes, makes the dead handles and installs an idle handler; each TargetWindows then builds a
 * parent, one target and a set of live objects. Send turns a message's contract into arguments and
 * delivers them, rebuilding everything first if an earlier message destroyed a window. The idle
 * handler and the sends share one flag, which tells a modal loop opened by a message from ordinary
 * pumping.
 */
#include "target_windows.h"

#include <commctrl.h>
#include <uxtheme.h>

#include <string>

#include "resource.h"
#include "runtime_testing.h"

namespace hostile {
namespace {

constexpr const char16_t* kParentClass = u"HostileParent";
constexpr const char16_t* kDefaultClass = u"HostileDefault";
// WM_PRINTCLIENT: draw the client area.
constexpr LPARAM kPrintClient = 0x00000004;

// Inside a send, a modal loop may have opened; outside one, idle moments
// are the driver's own pumping.
bool g_inSend = false;

// The parent answers notifications with 0 and leaves the rest to the
// default procedure, as a plain application window does.
LRESULT CALLBACK ParentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NOTIFY || msg == WM_COMMAND || msg == WM_CONTEXTMENU) return 0;
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

// TRUE for WM_INITDIALOG lets the dialog manager set the initial focus; FALSE for everything else
// leaves the message to the default dialog handling.
INT_PTR CALLBACK QuietDialogProc(HWND, UINT msg, WPARAM, LPARAM) { return msg == WM_INITDIALOG; }

void RegisterClasses() {
  for (const char16_t* name : {kParentClass, kDefaultClass}) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    // Without this style the window manager sends no double-click messages to these classes, only
    // a second button press.
    wc.style = CS_DBLCLKS;
    // Comparing pointers is enough here, since the loop runs over the very constants it compares
    // with; a name with equal text from elsewhere would not match.
    wc.lpfnWndProc = name == kParentClass ? ParentProc : DefWindowProcW;
    // A system colour stands in for a brush as its index plus one, so that index 0 is not mistaken
    // for no brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_3DFACE + 1);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = name;
    RegisterClassExW(&wc);
  }
}

// Handles of objects that were created and destroyed once, in PrepareProcess. Every TargetWindows
// hands out the same three, and nothing frees them again.
HWND g_deadWindow = nullptr;
HGDIOBJ g_deadObject = nullptr;
HMENU g_deadMenu = nullptr;

// The variant picks the look by remainders, so the combinations repeat after six: odd ones are
// themed, remainder 2 of 3 adds grid lines, remainder 1 of 3 has no groups. Variant 4 is thus a
// plain ungrouped list, and variant 5 has the theme, grid lines and groups.
void FillListView(HWND list, uint32_t variant) {
  SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0,
               LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP | (variant % 3 == 2 ? LVS_EX_GRIDLINES : 0));
  if (variant % 2) SetWindowTheme(list, u"Explorer", nullptr);
  const char16_t* titles[] = {u"City", u"State", u"Country"};
  for (int c = 0; c < 3; ++c) {
    // The structure wants a writable pointer, so the literal is copied into a string that lives
    // until the synchronous send has returned. The rows and groups below do the same.
    std::u16string text = titles[c];
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
    column.fmt = c == 2 ? LVCFMT_RIGHT : LVCFMT_LEFT;
    column.cx = 90;
    column.pszText = text.data();
    SendMessageW(list, LVM_INSERTCOLUMNW, c, reinterpret_cast<LPARAM>(&column));
  }
  for (int r = 0; r < 30; ++r) {
    // The letters wrap after 26 rows, so rows 26 to 29 repeat "City A" to "City D" and a sort or a
    // search meets equal texts.
    std::u16string city = u"City " + std::u16string(1, static_cast<char16_t>(u'A' + r % 26));
    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = r;
    item.lParam = r;
    item.pszText = city.data();
    SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    for (int c = 1; c < 3; ++c) {
      // Short cycles of 7 and 3 give many equal cells: row 10 shows "State 3" and "Country 1".
      std::u16string cell = (c == 1 ? u"State " : u"Country ") + std::u16string(1, static_cast<char16_t>(u'0' + r % (c == 1 ? 7 : 3)));
      LVITEMW sub{};
      sub.iSubItem = c;
      sub.pszText = cell.data();
      // The row goes in wParam and the column in iSubItem; the row must already exist, which is
      // why the item is inserted first.
      SendMessageW(list, LVM_SETITEMTEXTW, r, reinterpret_cast<LPARAM>(&sub));
    }
  }
  if (variant % 3 != 1) {
    // Three groups, one collapsed, with the texts a group can show.
    const char16_t* headers[] = {u"Denmark", u"Sweden", u""};
    for (int g = 0; g < 3; ++g) {
      std::u16string header = headers[g], subtitle = u"Subtitle", task = u"Task: Check", footer = u"Footer";
      LVGROUP group{};
      group.cbSize = sizeof(group);
      group.mask = LVGF_HEADER | LVGF_GROUPID | LVGF_STATE | LVGF_SUBTITLE | LVGF_TASK | LVGF_FOOTER;
      group.pszHeader = header.data();
      group.pszSubtitle = subtitle.data();
      group.pszTask = task.data();
      group.pszFooter = footer.data();
      group.iGroupId = g;
      group.stateMask = LVGS_COLLAPSIBLE | LVGS_COLLAPSED;
      group.state = LVGS_COLLAPSIBLE | (g == 1 ? LVGS_COLLAPSED : 0);
      // An index of -1 appends the group, so the groups stay in the order of their ids.
      SendMessageW(list, LVM_INSERTGROUP, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&group));
    }
    // Rows join groups only once the groups exist, ten rows to each: group 1 gets rows 1, 4, 7 and
    // so on up to 28.
    for (int r = 0; r < 30; ++r) {
      LVITEMW item{};
      item.mask = LVIF_GROUPID;
      item.iItem = r;
      item.iGroupId = r % 3;
      SendMessageW(list, LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
    SendMessageW(list, LVM_ENABLEGROUPVIEW, TRUE, 0);
  }
  // Only the bits in stateMask change. With groups on, rows 4 and 7 both fall in group 1 (4 % 3
  // and 7 % 3 are 1), so the focused row and the whole selection start inside the collapsed group.
  LVITEMW selected{};
  selected.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  selected.state = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessageW(list, LVM_SETITEMSTATE, 4, reinterpret_cast<LPARAM>(&selected));
  // The mask still names the focus bit, so row 7 becomes selected without the focus, which stays
  // on row 4.
  selected.state = LVIS_SELECTED;
  SendMessageW(list, LVM_SETITEMSTATE, 7, reinterpret_cast<LPARAM>(&selected));
}

void FillHeader(HWND header) {
  const char16_t* titles[] = {u"One", u"Two", u"Three", u"Four"};
  for (int i = 0; i < 4; ++i) {
    std::u16string text = titles[i];
    HDITEMW item{};
    item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
    item.pszText = text.data();
    // Widths of 60, 70, 80 and 90 add up to 300, which leaves the last 100 pixels of the 400 wide
    // header without an item.
    item.cxy = 60 + 10 * i;
    item.fmt = HDF_STRING | (i == 1 ? HDF_SORTUP : i == 2 ? HDF_RIGHT : HDF_LEFT);
    SendMessageW(header, HDM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&item));
  }
}

}  // namespace

// The switch has no default label, so a compiler can warn about a target that was added but not
// named here; the final return serves values outside the enumeration.
const char* TargetName(Target target) {
  switch (target) {
    case Target::ListView: return "ListView";
    case Target::Header: return "Header";
    case Target::Button: return "Button";
    case Target::Static: return "Static";
    case Target::Dialog: return "Dialog";
    case Target::MenuWindow: return "MenuWindow";
    case Target::DefaultWindow: return "DefaultWindow";
  }
  return "?";
}

// The dialog's name must stay exactly this text, because the contract lookup compares class names
// character by character.
const char16_t* TargetClass(Target target) {
  switch (target) {
    case Target::ListView: return WC_LISTVIEWW;
    case Target::Header: return WC_HEADERW;
    case Target::Button: return u"Button";
    case Target::Static: return u"Static";
    case Target::Dialog: return u"#32770";
    case Target::MenuWindow: return u"#32768";
    case Target::DefaultWindow: return kDefaultClass;
  }
  return u"";
}

// All the lists are built on the first call, whatever the target, and live as long as the process,
// so the returned reference may be kept. Each control list starts with a copy of the window list,
// so an index within that common part names the same message for every target.
const std::vector<UINT>& KnownMessages(Target target) {
  static const std::vector<UINT> window = {
      WM_NULL, WM_CREATE, WM_DESTROY, WM_MOVE, WM_SIZE, WM_ACTIVATE, WM_SETFOCUS, WM_KILLFOCUS, WM_ENABLE,
      WM_SETREDRAW, WM_SETTEXT, WM_GETTEXT, WM_GETTEXTLENGTH, WM_PAINT, WM_CLOSE, WM_ERASEBKGND,
      WM_SYSCOLORCHANGE, WM_SHOWWINDOW, WM_SETTINGCHANGE, WM_CANCELMODE, WM_SETCURSOR, WM_MOUSEACTIVATE,
      WM_GETMINMAXINFO, WM_ICONERASEBKGND, WM_NEXTDLGCTL, WM_DRAWITEM, WM_COMPAREITEM, WM_SETFONT, WM_GETFONT, WM_QUERYDRAGICON,
      WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_NOTIFY, WM_NOTIFYFORMAT, WM_CONTEXTMENU, WM_STYLECHANGING,
      WM_STYLECHANGED, WM_GETICON, WM_SETICON, WM_NCCREATE, WM_NCDESTROY, WM_NCCALCSIZE, WM_NCHITTEST,
      WM_NCPAINT, WM_NCACTIVATE, WM_GETDLGCODE, WM_NCMOUSEMOVE, WM_NCLBUTTONDOWN, WM_NCLBUTTONUP,
      WM_NCLBUTTONDBLCLK, WM_NCRBUTTONDOWN, WM_NCRBUTTONUP, WM_KEYDOWN, WM_KEYUP, WM_CHAR, WM_SYSKEYDOWN,
      WM_SYSKEYUP, WM_SYSCHAR, WM_INITDIALOG, WM_COMMAND, WM_SYSCOMMAND, WM_TIMER, WM_HSCROLL, WM_VSCROLL,
      WM_INITMENU, WM_INITMENUPOPUP, WM_MENUSELECT, WM_MENUCHAR, WM_ENTERIDLE, WM_UNINITMENUPOPUP,
      WM_CHANGEUISTATE, WM_UPDATEUISTATE, WM_QUERYUISTATE, WM_CTLCOLORMSGBOX, WM_CTLCOLOREDIT, WM_CTLCOLORLISTBOX,
      WM_CTLCOLORBTN, WM_CTLCOLORDLG, WM_CTLCOLORSCROLLBAR, WM_CTLCOLORSTATIC, WM_VKEYTOITEM, WM_CHARTOITEM,
      WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, WM_RBUTTONUP,
      WM_RBUTTONDBLCLK, WM_MBUTTONDOWN, WM_MOUSEWHEEL, WM_MOUSEHWHEEL, WM_PARENTNOTIFY, WM_ENTERMENULOOP,
      WM_EXITMENULOOP, WM_CAPTURECHANGED, WM_MOUSEHOVER, WM_MOUSELEAVE, WM_PRINT, WM_PRINTCLIENT,
      WM_THEMECHANGED,
  };
  // The lambda can use the window list without capturing it because it is static; it must be
  // defined above, since it is copied here.
  static const std::vector<UINT> listView = [] {
    std::vector<UINT> v = window;
    for (UINT m : {LVM_SETIMAGELIST, LVM_GETITEMCOUNT, LVM_DELETEITEM, LVM_DELETEALLITEMS, LVM_GETNEXTITEM,
                   LVM_GETITEMRECT, LVM_GETITEMPOSITION, LVM_HITTEST, LVM_ENSUREVISIBLE, LVM_SCROLL,
                   LVM_REDRAWITEMS, LVM_GETCOLUMNWIDTH, LVM_SETCOLUMNWIDTH, LVM_GETHEADER, LVM_GETTOPINDEX,
                   LVM_GETCOUNTPERPAGE, LVM_SETITEMSTATE, LVM_GETITEMSTATE, LVM_SETITEMCOUNT, LVM_SORTITEMS,
                   LVM_GETSELECTEDCOUNT, LVM_SETEXTENDEDLISTVIEWSTYLE, LVM_GETEXTENDEDLISTVIEWSTYLE,
                   LVM_GETSUBITEMRECT, LVM_SUBITEMHITTEST, LVM_SETCOLUMNORDERARRAY, LVM_GETCOLUMNORDERARRAY,
                   LVM_GETSELECTIONMARK, LVM_SETSELECTIONMARK, LVM_GETITEMW, LVM_SETITEMW, LVM_INSERTITEMW,
                   LVM_SORTITEMSEX, LVM_FINDITEMW, LVM_GETSTRINGWIDTHW, LVM_GETGROUPSTATE, LVM_GETFOCUSEDGROUP,
                   LVM_GETCOLUMNW, LVM_SETCOLUMNW, LVM_INSERTCOLUMNW, LVM_GETGROUPRECT, LVM_GETITEMTEXTW,
                   LVM_SETITEMTEXTW, LVM_INSERTGROUP, LVM_SETGROUPINFO, LVM_GETGROUPINFO, LVM_REMOVEGROUP,
                   LVM_MOVEGROUP, LVM_GETGROUPCOUNT, LVM_GETGROUPINFOBYINDEX, LVM_MOVEITEMTOGROUP,
                   LVM_ENABLEGROUPVIEW, LVM_SORTGROUPS, LVM_INSERTGROUPSORTED, LVM_REMOVEALLGROUPS, LVM_HASGROUP,
                   LVM_ISGROUPVIEWENABLED, LVM_GETNEXTITEMINDEX, LVM_DELETECOLUMN, LVM_GETBKCOLOR, LVM_SETBKCOLOR,
                   LVM_GETTEXTCOLOR, LVM_SETTEXTCOLOR, LVM_GETTEXTBKCOLOR, LVM_SETTEXTBKCOLOR, LVM_GETCALLBACKMASK,
                   LVM_SETCALLBACKMASK, LVM_GETHOVERTIME, LVM_SETHOVERTIME, LVM_GETITEMSPACING, LVM_GETORIGIN,
                   LVM_GETVIEWRECT, LVM_GETSELECTEDCOLUMN, LVM_SETSELECTEDCOLUMN, LVM_GETVIEW, LVM_SETVIEW,
                   LVM_MAPIDTOINDEX, LVM_MAPINDEXTOID, CCM_SETVERSION,
                   CCM_GETVERSION, CCM_SETNOTIFYWINDOW})
      v.push_back(m);
    return v;
  }();
  static const std::vector<UINT> header = [] {
    std::vector<UINT> v = window;
    for (UINT m : {HDM_GETITEMCOUNT, HDM_DELETEITEM, HDM_LAYOUT, HDM_HITTEST, HDM_GETITEMRECT, HDM_SETIMAGELIST,
                   HDM_GETIMAGELIST, HDM_INSERTITEMW, HDM_GETITEMW, HDM_SETITEMW, HDM_ORDERTOINDEX,
                   HDM_GETORDERARRAY, HDM_SETORDERARRAY, HDM_SETHOTDIVIDER, HDM_GETBITMAPMARGIN})
      v.push_back(m);
    return v;
  }();
  static const std::vector<UINT> button = [] {
    std::vector<UINT> v = window;
    for (UINT m : {BM_GETCHECK, BM_SETCHECK, BM_GETSTATE, BM_SETSTATE, BM_SETSTYLE, BM_CLICK, BM_GETIMAGE,
                   BM_SETIMAGE})
      v.push_back(m);
    return v;
  }();
  static const std::vector<UINT> statics = [] {
    std::vector<UINT> v = window;
    for (UINT m : {STM_SETICON, STM_GETICON, STM_SETIMAGE, STM_GETIMAGE}) v.push_back(m);
    return v;
  }();
  static const std::vector<UINT> dialog = [] {
    std::vector<UINT> v = window;
    for (UINT m : {DM_GETDEFID, DM_SETDEFID, DM_REPOSITION}) v.push_back(m);
    return v;
  }();
  switch (target) {
    case Target::ListView: return listView;
    case Target::Header: return header;
    case Target::Button: return button;
    case Target::Static: return statics;
    case Target::Dialog: return dialog;
    // The menu window and the default window have no messages of their own here and get the common
    // list.
    default: return window;
  }
}

// Runs its body once per process, however many targets are built. The order counts: the host is
// chosen before any window is made, and the classes are registered before the window that is to
// become the dead one.
void PrepareProcess() {
  static bool done = false;
  if (done) return;
  done = true;
  rt::testing::UseHeadlessHost();
  RegisterClasses();
  g_deadWindow = CreateWindowExW(0, kDefaultClass, u"gone", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  DestroyWindow(g_deadWindow);
  g_deadObject = CreateSolidBrush(RGB(1, 2, 3));
  DeleteObject(g_deadObject);
  g_deadMenu = CreatePopupMenu();
  DestroyMenu(g_deadMenu);
  rt::testing::SetIdleHandler([] {
    if (!g_inSend) return;
    // A loop the message opened waits for the user: end it as one would.
    rt::testing::KeyPress(VK_ESCAPE);
    // The position is read at the moment of release, so the button goes up wherever the message
    // left the cursor.
    POINT cursor{};
    GetCursorPos(&cursor);
    rt::testing::MouseUp(cursor, 1);
    rt::testing::MouseUp(cursor, 2);
  });
}

// PrepareProcess must come first: Build creates windows of the registered classes and copies the
// dead handles.
TargetWindows::TargetWindows(Target target, uint32_t variant) : target_(target), variant_(variant) {
  PrepareProcess();
  Build();
}

TargetWindows::~TargetWindows() { Tear(); }

// Clears every handle before filling them in, so on a rebuild Tear must have run already, or the
// old windows and objects would be lost without being freed.
void TargetWindows::Build() {
  Handles& h = handles_;
  h = Handles{};
  h.dead = g_deadWindow;
  h.deadObject = g_deadObject;
  h.deadMenu = g_deadMenu;
  h.parent = CreateWindowExW(0, kParentClass, u"Hostile parent", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 520, 400,
                             nullptr, nullptr, nullptr, nullptr);
  const DWORD child = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
  switch (target_) {
    case Target::ListView:
      // For a child window the menu argument carries the control's id, here 1000; the other child
      // controls below do the same.
      h.self = CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, u"", child | LVS_REPORT | LVS_SHOWSELALWAYS, 10, 10,
                               400, 250, h.parent, reinterpret_cast<HMENU>(1000), nullptr, nullptr);
      FillListView(h.self, variant_);
      // The header belongs to the list view and goes away with it, so Tear does not destroy it
      // separately.
      h.child = reinterpret_cast<HWND>(SendMessageW(h.self, LVM_GETHEADER, 0, 0));
      break;
    case Target::Header:
      h.self = CreateWindowExW(0, WC_HEADERW, u"", child | HDS_BUTTONS | HDS_DRAGDROP | HDS_FULLDRAG, 10, 10, 400, 24,
                               h.parent, reinterpret_cast<HMENU>(1001), nullptr, nullptr);
      FillHeader(h.self);
      break;
    case Target::Button: {
      // Indexed by the variant modulo 3: variant 5 gives the check box, variant 6 the plain push
      // button again.
      const DWORD styles[] = {BS_PUSHBUTTON, BS_DEFPUSHBUTTON, BS_AUTOCHECKBOX};
      h.self = CreateWindowExW(0, u"Button", u"&Press me", child | styles[variant_ % 3], 10, 10, 120, 28, h.parent,
                               reinterpret_cast<HMENU>(IDOK), nullptr, nullptr);
      break;
    }
    case Target::Static:
      // Odd variants show an icon; even ones show text with a mnemonic and a tab, which take
      // different drawing paths.
      if (variant_ % 2) {
        h.self = CreateWindowExW(0, u"Static", u"", child | SS_ICON, 10, 10, 32, 32, h.parent,
                                 reinterpret_cast<HMENU>(1002), nullptr, nullptr);
        SendMessageW(h.self, STM_SETICON, reinterpret_cast<WPARAM>(LoadIconW(GetModuleHandleW(nullptr),
                                                                             MAKEINTRESOURCEW(IDI_APP_ICON))), 0);
      } else {
        h.self = CreateWindowExW(0, u"Static", u"Some &text\tand more", child | SS_LEFT, 10, 10, 200, 40, h.parent,
                                 reinterpret_cast<HMENU>(1002), nullptr, nullptr);
      }
      break;
    case Target::Dialog:
      // The application's own dialogs, from its resources.
      h.self = CreateDialogParamW(GetModuleHandleW(nullptr),
                                  MAKEINTRESOURCEW(variant_ % 2 ? IDD_ABOUT_DIALOG : IDD_MAIN_DIALOG), h.parent,
                                  QuietDialogProc, 0);
      // A dialog template need not ask for a visible window, and a hidden one would not be
      // painted. If creation failed, self is null, and so is the child looked up below.
      if (h.self) ShowWindow(h.self, SW_SHOW);
      h.child = GetDlgItem(h.self, variant_ % 2 ? IDOK : IDC_GROUP_LIST);
      break;
    case Target::MenuWindow:
      // A popup has no parent, so the parent window given here becomes its owner.
      h.self = CreateWindowExW(WS_EX_TOOLWINDOW, u"#32768", u"", WS_POPUP | WS_VISIBLE, 60, 60, 150, 120, h.parent,
                               nullptr, nullptr, nullptr);
      break;
    case Target::DefaultWindow:
      h.self = CreateWindowExW(0, kDefaultClass, u"Default window", WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL |
                                                                        WS_VISIBLE,
                               80, 80, 300, 200, h.parent, nullptr, nullptr, nullptr);
      break;
  }
  // Keeps the promise that child names the target itself when it has no child of its own.
  if (!h.child) h.child = h.self;
  h.memoryDc = CreateCompatibleDC(nullptr);
  // A negative height asks for a character height of 13 units rather than a cell height; the
  // weight and the first TRUE make the font bold and italic.
  h.font = CreateFontW(-13, 0, 0, 0, FW_BOLD, TRUE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, u"Liberation Sans");
  h.bitmap = CreateBitmap(16, 16, 1, 32, nullptr);
  // A shared system icon, which must not be destroyed; that is why Tear leaves it out.
  h.icon = LoadIconW(nullptr, IDI_APPLICATION);
  h.brush = CreateSolidBrush(RGB(200, 100, 50));
  h.menu = CreatePopupMenu();
  // One enabled item, one separator and one greyed item, so that a message given this menu meets
  // each sort of entry.
  AppendMenuW(h.menu, MF_STRING, 101, u"&First");
  AppendMenuW(h.menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(h.menu, MF_STRING | MF_GRAYED, 102, u"Second");
  // Lets the paints and posted messages of creation finish, so that they do not mix with the first
  // send.
  rt::testing::PumpUntilIdle();
}

// Copes with windows that a message has already destroyed, hence the IsWindow tests. Destroying
// the parent takes a child target with it, and the second test then finds nothing left to do.
void TargetWindows::Tear() {
  Handles& h = handles_;
  if (h.parent && IsWindow(h.parent)) DestroyWindow(h.parent);
  if (h.self && IsWindow(h.self)) DestroyWindow(h.self);  // a top-level target (the menu window) outlives its owner's end
  // Objects a message may have taken over (WM_SETFONT does not) are freed
  // here, after their windows.
  DeleteDC(h.memoryDc);
  // The memory DC goes before the font, the bitmap and the brush, because a message may have left
  // one of them selected into it, and a selected object cannot be reliably deleted.
  DeleteObject(h.font);
  DeleteObject(h.bitmap);
  DeleteObject(h.brush);
  DestroyMenu(h.menu);
  rt::testing::PumpUntilIdle();
  // Forgets the freed handles, so a second Tear passes nulls instead of deleting an object twice.
  h = Handles{};
}

// Delivers one message, with arguments drawn from the choices, and returns the window's answer.
// The same choices are read in the same order each time, so a sequence of choices describes the
// send.
LRESULT TargetWindows::Send(UINT msg, Choices& choices) {
  // An earlier message, such as WM_CLOSE, may have destroyed the target or its parent. The rebuild
  // uses the same target and variant, so the send starts from a known state.
  if (!IsWindow(handles_.self) || !IsWindow(handles_.parent)) {
    Tear();
    Build();
  }
  // Must outlive the send, as the arguments point into it; its blocks are freed when this method
  // returns.
  Arena arena;
  Arguments args = MakeArguments(ContractOf(msg, className()), handles_, choices, arena);
  // Set around the send alone, so that the idle handler ends a modal loop the message opens but
  // leaves other pumping undisturbed.
  g_inSend = true;
  LRESULT result = SendMessageW(handles_.self, msg, args.wParam, args.lParam);
  g_inSend = false;
  return result;
}

// Checks that the target still works after hostile messages, by using it as an application would.
// It rebuilds nothing: a destroyed target is skipped and left for the next Send.
void TargetWindows::Exercise() {
  HWND self = handles_.self;
  if (!IsWindow(self)) return;
  InvalidateRect(self, nullptr, TRUE);
  // Sends the paint straight away if there is anything to paint, instead of waiting for the
  // message queue.
  UpdateWindow(self);
  rt::testing::PumpUntilIdle();
  // Pumping may have run a message that was still queued and that destroyed the window, so the
  // handle is tested again.
  if (!IsWindow(self)) return;
  g_inSend = true;
  // A paint into memory, a hit test in the middle, and the text.
  HDC dc = CreateCompatibleDC(nullptr);
  // A new memory DC holds a bitmap of a single pixel, to which all drawing would be clipped; this
  // one gives the paint 64 by 64 pixels.
  HBITMAP bitmap = CreateCompatibleBitmap(dc, 64, 64);
  HGDIOBJ old = SelectObject(dc, bitmap);
  SendMessageW(self, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), kPrintClient);
  // The bitmap must be out of the DC before it is deleted, so the original one is put back first.
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  RECT r{};
  GetClientRect(self, &r);
  // As built, the header is 400 by 24, so the point is (200, 12): past the first two items, which
  // end at 130, and inside the third, which ends at 210.
  POINT middle{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  if (target_ == Target::ListView) {
    LVHITTESTINFO hit{};
    hit.pt = middle;
    // A wParam of -1 says that the structure is complete, including the group field, which is true
    // of this local variable.
    SendMessageW(self, LVM_SUBITEMHITTEST, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&hit));
  } else if (target_ == Target::Header) {
    HDHITTESTINFO hit{};
    hit.pt = middle;
    SendMessageW(self, HDM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
  }
  WCHAR text[64];
  // The count must match the array's 64 characters; it includes the terminator, so a longer text
  // is cut to 63.
  SendMessageW(self, WM_GETTEXT, 64, reinterpret_cast<LPARAM>(text));
  g_inSend = false;
}

}  // namespace hostile
