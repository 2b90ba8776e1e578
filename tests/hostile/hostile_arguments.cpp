#include "hostile_arguments.h"

#include <commctrl.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace hostile {
namespace {

// Integers that find the edges: small indexes and counts, the ends of the
// 16-, 32- and 64-bit ranges, packed points at the ends of the short
// range, key codes and system commands.
const int64_t kValues[] = {
    0, 1, 2, 3, 4, 5, 7, 8, 15, 16, 17, 31, 100, 255, 256, 1000, 1000000,
    -1, -2, -3, -100, -32768, INT_MAX, INT_MIN, INT_MAX - 1, INT_MIN + 1,
    0x7FFF, 0x8000, 0xFFFF, 0x10000, 0x7FFF7FFF, static_cast<int64_t>(0x80008000u), 0xFFFFFFFFLL,
    0x100000000LL, INT64_MAX, INT64_MIN, 0x00140014, 0x00500030,  // points inside a window
    VK_ESCAPE, VK_RETURN, VK_SPACE, VK_TAB, VK_DOWN, VK_END, VK_APPS, VK_F10,
    SC_CLOSE, SC_KEYMENU, SC_MOUSEMENU, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE, 0x0010,
};
constexpr uint32_t kValueCount = sizeof kValues / sizeof kValues[0];
// Beyond the table: 32 random bits, or 64.
constexpr uint32_t kRawValueChoices = 2;

// Indexes and ids inside structures: mostly small, sometimes at the ends.
const int kIndexes[] = {0, 1, 2, 3, 5, 29, 30, -1, -2, 1000000, INT_MAX, INT_MIN};

// Texts: lengths of the texts a caller hands in, of the buffers it hands
// out (filled, without a terminator: the control must write one itself).
const size_t kTextLengths[] = {0, 1, 5, 300, 70000};
const int kBufferLengths[] = {0, 1, 2, 5, 260, 1000};

// The bits of a mask: none, all, the usual ones, or random.
UINT PickMask(Choices& c, UINT usual) {
  switch (c.Pick(4)) {
    case 0: return 0;
    case 1: return 0xFFFFFFFFu;
    case 2: return usual;
    default: return c.Word32();
  }
}

int PickIndex(Choices& c) {
  uint32_t n = sizeof kIndexes / sizeof kIndexes[0];
  uint32_t i = c.Pick(n + 1);
  return i < n ? kIndexes[i] : static_cast<int>(c.Word32());
}

// Structure content: zeros, all ones, or bytes from the choices.
void Fill(uint8_t* block, size_t size, Choices& c) {
  switch (c.Pick(3)) {
    case 0: std::memset(block, 0, size); break;
    case 1: std::memset(block, 0xFF, size); break;
    default:
      for (size_t i = 0; i < size; ++i) block[i] = c.Byte();
  }
}

template <typename T>
T* Struct(Arena& arena, Choices& c, size_t size = sizeof(T)) {
  uint8_t* block = arena.Alloc(size);
  Fill(block, size, c);
  return reinterpret_cast<T*>(block);
}

// A NUL-terminated text of one of the lengths, with mnemonics and tabs in it.
WCHAR* InText(Arena& arena, Choices& c) {
  size_t length = kTextLengths[c.Pick(sizeof kTextLengths / sizeof kTextLengths[0])];
  WCHAR* text = arena.Text(length, true, u'a');
  static const char16_t kPattern[] = u"Ab&c\tD e&&f\x00e9\x4e2d";
  for (size_t i = 0; i < length; ++i) text[i] = kPattern[i % (sizeof kPattern / sizeof kPattern[0] - 1)];
  return text;
}

// A text pointer a caller may hand in: null, the callback marker where the
// structure allows it, or a text.
LPWSTR InTextPointer(Arena& arena, Choices& c, bool callbackAllowed) {
  switch (c.Pick(callbackAllowed ? 3 : 2)) {
    case 0: return nullptr;
    case 1: return InText(arena, c);
    default: return LPSTR_TEXTCALLBACKW;
  }
}

// A buffer to be filled and the count that goes with it; the count never
// promises more room than the buffer has (it may promise less, or none).
template <typename Count>
void OutBuffer(Arena& arena, Choices& c, LPWSTR* text, Count* count) {
  int length = kBufferLengths[c.Pick(sizeof kBufferLengths / sizeof kBufferLengths[0])];
  switch (c.Pick(5)) {
    case 0:  // null: no buffer, whatever the count says
      *text = nullptr;
      *count = static_cast<Count>(length);
      return;
    case 1:  // room for less than there is
      *text = arena.Text(length, false);
      *count = static_cast<Count>(length / 2);
      return;
    case 2:  // no room at all
      *text = arena.Text(length, false);
      *count = static_cast<Count>(-1);
      return;
    default:
      *text = arena.Text(length, false);
      *count = static_cast<Count>(length);
  }
}

HWND PickWindow(const Handles& h, uint32_t choice) {
  switch (choice) {
    case 0: return nullptr;
    case 1: return h.self;
    case 2: return h.parent;
    case 3: return h.child;
    case 4: return h.dead;
    case 5: return reinterpret_cast<HWND>(static_cast<uintptr_t>(0x7E5A1234));
    default: return reinterpret_cast<HWND>(static_cast<intptr_t>(-1));
  }
}
constexpr uint32_t kWindowChoices = 7;

HGDIOBJ PickGdi(const Handles& h, uint32_t choice) {
  switch (choice) {
    case 0: return nullptr;
    case 1: return h.memoryDc;
    case 2: return h.font;
    case 3: return GetStockObject(DEFAULT_GUI_FONT);
    case 4: return h.bitmap;
    case 5: return h.icon;
    case 6: return h.brush;
    case 7: return h.deadObject;
    case 8: return reinterpret_cast<HGDIOBJ>(static_cast<uintptr_t>(1));  // WM_NCPAINT: the whole frame
    case 9: return reinterpret_cast<HGDIOBJ>(static_cast<uintptr_t>(0x7E5ADEAD));
    default: return reinterpret_cast<HGDIOBJ>(static_cast<intptr_t>(-1));
  }
}
constexpr uint32_t kGdiChoices = 11;

HMENU PickMenu(const Handles& h, uint32_t choice) {
  switch (choice) {
    case 0: return nullptr;
    case 1: return h.menu;
    case 2: return h.deadMenu;
    default: return reinterpret_cast<HMENU>(static_cast<uintptr_t>(0x7E5AB00B));
  }
}
constexpr uint32_t kMenuChoices = 4;

// Comparators of both sorts: consistent ones, and one that contradicts
// itself (a < b and b < a, no order at all), which a sort must survive.
// The contradictory answers depend on the arguments only, so a fuzz input
// runs the same every time.
int Contradicting(long long a, long long b) {
  uint64_t h = static_cast<uint64_t>(a) * 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(b) * 0xC2B2AE3D27D4EB4Full;
  return static_cast<int>((h >> 33) % 3) - 1;
}
int CALLBACK CompareAscending(LPARAM a, LPARAM b, LPARAM) { return a < b ? -1 : a > b; }
int CALLBACK CompareRandomly(LPARAM a, LPARAM b, LPARAM) { return Contradicting(a, b); }
int CALLBACK CompareGroups(int a, int b, void*) { return a < b ? 1 : a > b ? -1 : 0; }
int CALLBACK CompareGroupsRandomly(int a, int b, void*) { return Contradicting(a, b); }
void CALLBACK TimerProc(HWND, UINT, UINT_PTR, DWORD) {}

// The callback parameter of `msg`'s kind: which signature depends on where
// it sits (wParam of LVM_SORTGROUPS, lParam of the item sorts, WM_TIMER).
uintptr_t PickCallback(uint32_t choice, bool groupSort, bool timer) {
  if (choice == 0) return 0;
  if (timer) return reinterpret_cast<uintptr_t>(&TimerProc);
  if (groupSort)
    return choice == 1 ? reinterpret_cast<uintptr_t>(&CompareGroups) : reinterpret_cast<uintptr_t>(&CompareGroupsRandomly);
  return choice == 1 ? reinterpret_cast<uintptr_t>(&CompareAscending) : reinterpret_cast<uintptr_t>(&CompareRandomly);
}
constexpr uint32_t kCallbackChoices = 3;

// Every pointer kind: null, or the structure (one choice each way the
// structure can come: a short or a long form, kinds of content).
constexpr uint32_t kStructChoices = 4;

// Arrays of ints with their counts.
const int kIntCounts[] = {0, 1, 2, 3, 4, 5, 8, 64};
constexpr uint32_t kIntCountChoices = sizeof kIntCounts / sizeof kIntCounts[0] + 2;  // + null with a count

// ---------------------------------------------------------------------------
// The structures.

void FillColumns(Arena& arena, Choices& c, LVITEMW* item) {
  const UINT counts[] = {0, 1, 3, 16};
  UINT count = counts[c.Pick(4)];
  item->cColumns = count;
  if (count == 0 && c.Pick(2)) {
    item->puColumns = nullptr;
    item->piColFmt = nullptr;
    return;
  }
  auto* columns = reinterpret_cast<UINT*>(arena.Alloc(count * sizeof(UINT)));
  auto* formats = reinterpret_cast<int*>(arena.Alloc(count * sizeof(int)));
  for (UINT i = 0; i < count; ++i) {
    columns[i] = static_cast<UINT>(PickIndex(c));
    formats[i] = static_cast<int>(c.Word32());
  }
  item->puColumns = columns;
  item->piColFmt = c.Pick(4) ? formats : nullptr;
}

// LVITEMW, or its form before Vista (up to puColumns), which callers send
// without the masks that need the later members.
LVITEMW* LvItem(Arena& arena, Choices& c, uint32_t form, bool out) {
  constexpr size_t kV5Size = offsetof(LVITEMW, piColFmt);
  bool shortForm = form == 1;
  auto* item = Struct<LVITEMW>(arena, c, shortForm ? kV5Size : sizeof(LVITEMW));
  item->mask = PickMask(c, LVIF_TEXT | LVIF_STATE | LVIF_PARAM | LVIF_GROUPID | LVIF_INDENT | LVIF_COLUMNS);
  if (shortForm) item->mask &= ~static_cast<UINT>(LVIF_COLFMT);
  item->iItem = PickIndex(c);
  item->iSubItem = PickIndex(c);
  if (c.Pick(2)) item->stateMask = PickMask(c, LVIS_SELECTED | LVIS_FOCUSED | LVIS_STATEIMAGEMASK);
  if (out) {
    OutBuffer(arena, c, &item->pszText, &item->cchTextMax);
  } else {
    item->pszText = InTextPointer(arena, c, true);
    item->cchTextMax = static_cast<int>(PickValue(c));
  }
  if (c.Pick(2)) item->iGroupId = PickIndex(c);
  if (shortForm) {
    item->cColumns = 0;
    item->puColumns = c.Pick(2) ? reinterpret_cast<UINT*>(arena.Alloc(0)) : nullptr;
  } else {
    FillColumns(arena, c, item);
  }
  return item;
}

// LVCOLUMNW, or its form without the Vista members (up to iOrder).
LVCOLUMNW* LvColumn(Arena& arena, Choices& c, uint32_t form, bool out) {
  bool shortForm = form == 1;
  auto* column = Struct<LVCOLUMNW>(arena, c, shortForm ? offsetof(LVCOLUMNW, cxMin) : sizeof(LVCOLUMNW));
  column->mask = PickMask(c, LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM | LVCF_ORDER);
  if (shortForm) column->mask &= ~static_cast<UINT>(LVCF_MINWIDTH | LVCF_DEFAULTWIDTH | LVCF_IDEALWIDTH);
  column->iSubItem = PickIndex(c);
  column->iOrder = PickIndex(c);
  if (c.Pick(2)) column->cx = static_cast<int>(PickValue(c));
  if (out) {
    OutBuffer(arena, c, &column->pszText, &column->cchTextMax);
  } else {
    column->pszText = InTextPointer(arena, c, true);
    column->cchTextMax = static_cast<int>(PickValue(c));
  }
  return column;
}

// LVGROUP whose cbSize says how large the block is: the whole structure,
// the short form, less than either, or more than the whole.
LVGROUP* LvGroup(Arena& arena, Choices& c, bool out) {
  // cbSize 0 still comes in a block that holds cbSize itself.
  const size_t sizes[] = {sizeof(LVGROUP), LVGROUP_V5_SIZE, 0, 4, 8, 16, 28, sizeof(LVGROUP) - 4, sizeof(LVGROUP) + 128};
  size_t cbSize = sizes[c.Pick(sizeof sizes / sizeof sizes[0])];
  size_t size = std::max(cbSize, sizeof(UINT));
  uint8_t* block = arena.Alloc(size);
  Fill(block, size, c);
  LVGROUP g{};
  std::memcpy(&g, block, std::min(size, sizeof g));
  g.cbSize = static_cast<UINT>(cbSize);
  g.mask = PickMask(c, LVGF_HEADER | LVGF_GROUPID | LVGF_STATE | LVGF_SUBTITLE | LVGF_TASK | LVGF_FOOTER | LVGF_ALIGN);
  g.iGroupId = PickIndex(c);
  if (c.Pick(2)) g.stateMask = PickMask(c, LVGS_COLLAPSIBLE | LVGS_COLLAPSED);
  auto text = [&](LPWSTR* pointer, auto* count) {
    if (out) {
      OutBuffer(arena, c, pointer, count);
    } else {
      *pointer = InTextPointer(arena, c, false);
      *count = static_cast<std::remove_reference_t<decltype(*count)>>(PickValue(c));
    }
  };
  text(&g.pszHeader, &g.cchHeader);
  text(&g.pszFooter, &g.cchFooter);
  text(&g.pszSubtitle, &g.cchSubtitle);
  text(&g.pszTask, &g.cchTask);
  text(&g.pszDescriptionTop, &g.cchDescriptionTop);
  text(&g.pszDescriptionBottom, &g.cchDescriptionBottom);
  text(&g.pszSubsetTitle, &g.cchSubsetTitle);
  // Only the members inside the block are written: a short block is short.
  std::memcpy(block, &g, std::min(size, sizeof g));
  return reinterpret_cast<LVGROUP*>(block);
}

HDITEMW* HdItem(Arena& arena, Choices& c, const Handles& h, uint32_t form, bool out) {
  bool shortForm = form == 1;  // without `state`
  auto* item = Struct<HDITEMW>(arena, c, shortForm ? offsetof(HDITEMW, state) : sizeof(HDITEMW));
  item->mask = PickMask(c, HDI_TEXT | HDI_WIDTH | HDI_FORMAT | HDI_LPARAM | HDI_ORDER | HDI_BITMAP);
  if (shortForm) item->mask &= ~static_cast<UINT>(HDI_STATE);
  if (out) {
    OutBuffer(arena, c, &item->pszText, &item->cchTextMax);
  } else {
    item->pszText = InTextPointer(arena, c, true);
    item->cchTextMax = static_cast<int>(PickValue(c));
  }
  item->hbm = static_cast<HBITMAP>(PickGdi(h, c.Pick(kGdiChoices)));
  item->iOrder = PickIndex(c);
  item->pvFilter = c.Pick(2) ? arena.Alloc(64) : nullptr;
  return item;
}

WINDOWPOS* WindowPosition(Arena& arena, Choices& c, const Handles& h) {
  auto* pos = Struct<WINDOWPOS>(arena, c);
  pos->hwnd = PickWindow(h, c.Pick(kWindowChoices));
  pos->hwndInsertAfter = PickWindow(h, c.Pick(kWindowChoices));
  return pos;
}

// A notification: the header any sender fills, heading the structure of
// its code, at that structure's size.
NMHDR* Notification(Arena& arena, Choices& c, const Handles& h) {
  const UINT codes[] = {
      HDN_ITEMCHANGINGW, HDN_ITEMCHANGEDW, HDN_ITEMCLICKW, HDN_ITEMDBLCLICKW, HDN_DIVIDERDBLCLICKW,
      HDN_BEGINTRACKW, HDN_ENDTRACKW, HDN_TRACKW, HDN_BEGINDRAG, HDN_ENDDRAG,
      NM_CLICK, NM_DBLCLK, NM_RCLICK, NM_RDBLCLK, NM_RELEASEDCAPTURE, NM_CUSTOMDRAW,
      LVN_ITEMCHANGING, LVN_ITEMCHANGED, LVN_COLUMNCLICK, LVN_LINKCLICK, LVN_KEYDOWN, LVN_ITEMACTIVATE,
      LVN_GETDISPINFOW, LVN_BEGINSCROLL, LVN_ENDSCROLL, 0, 0x12345678u,
  };
  UINT code = codes[c.Pick(sizeof codes / sizeof codes[0])];
  size_t size = sizeof(NMLVLINK);  // the largest: what an unknown code gets
  bool header = code <= HDN_FIRST && code > HDN_FIRST - 100;
  if (header) size = sizeof(NMHEADERW);
  else if (code == LVN_ITEMCHANGING || code == LVN_ITEMCHANGED || code == LVN_COLUMNCLICK) size = sizeof(NMLISTVIEW);
  else if (code == LVN_ITEMACTIVATE) size = sizeof(NMITEMACTIVATE);
  else if (code == LVN_KEYDOWN) size = sizeof(NMLVKEYDOWN);
  else if (code == NM_CLICK || code == NM_DBLCLK || code == NM_RCLICK || code == NM_RDBLCLK) size = sizeof(NMITEMACTIVATE);
  else if (code == NM_CUSTOMDRAW) size = sizeof(NMLVCUSTOMDRAW);
  else if (code == LVN_GETDISPINFOW) size = sizeof(NMLVDISPINFOW);
  else if (code == LVN_BEGINSCROLL || code == LVN_ENDSCROLL) size = sizeof(NMLVSCROLL);
  uint8_t* block = arena.Alloc(size);
  Fill(block, size, c);
  auto* hdr = reinterpret_cast<NMHDR*>(block);
  hdr->hwndFrom = PickWindow(h, c.Pick(kWindowChoices));
  hdr->code = code;
  if (code == NM_CUSTOMDRAW) reinterpret_cast<NMCUSTOMDRAW*>(block)->hdc = static_cast<HDC>(PickGdi(h, c.Pick(kGdiChoices)));
  if (header) {
    auto* nm = reinterpret_cast<NMHEADERW*>(block);
    nm->iItem = PickIndex(c);
    nm->pitem = c.Pick(3) ? HdItem(arena, c, h, 0, false) : nullptr;
  }
  return hdr;
}

}  // namespace

uint8_t* Arena::Alloc(size_t size) {
  // Exactly `size` bytes: a zero-byte block is one nobody may touch.
  blocks_.push_back(std::make_unique<uint8_t[]>(size));
  return blocks_.back().get();
}

WCHAR* Arena::Text(size_t length, bool terminated, char16_t fill) {
  auto* text = reinterpret_cast<WCHAR*>(Alloc((length + (terminated ? 1 : 0)) * sizeof(WCHAR)));
  for (size_t i = 0; i < length; ++i) text[i] = fill;
  if (terminated) text[length] = 0;
  return text;
}

int64_t PickValue(Choices& c) {
  uint32_t i = c.Pick(kValueCount + kRawValueChoices);
  if (i < kValueCount) return kValues[i];
  if (i == kValueCount) return static_cast<int32_t>(c.Word32());
  return static_cast<int64_t>((static_cast<uint64_t>(c.Word32()) << 32) | c.Word32());
}

uint32_t ValueChoice(int64_t value) {
  for (uint32_t i = 0; i < kValueCount; ++i)
    if (kValues[i] == value) return i;
  return 0;
}

uint32_t ChoiceCount(Kind kind) {
  switch (kind) {
    case Kind::Value: return kValueCount + kRawValueChoices;
    case Kind::Window: return kWindowChoices;
    case Kind::Gdi: return kGdiChoices;
    case Kind::Menu: return kMenuChoices;
    case Kind::Text: return 2;
    case Kind::TextCount:
    case Kind::IntCount: return 1;  // set by the buffer that goes with it
    case Kind::TextBuffer: return sizeof kBufferLengths / sizeof kBufferLengths[0] + 2;
    case Kind::IntArray: return kIntCountChoices;
    case Kind::Callback: return kCallbackChoices;
    default: return kStructChoices;
  }
}

namespace {

// The value of one parameter of kind `kind` for top-level choice `top`.
// `other` is the value of wParam when lParam is built (NCCALCSIZE).
uintptr_t Build(Kind kind, uint32_t top, const Contract& contract, bool isWParam, const Handles& h, Choices& c,
                Arena& arena, Arguments& args) {
  auto as = [](const void* p) { return reinterpret_cast<uintptr_t>(p); };
  // Pointer kinds: choice 0 is null.
  bool pointerKind = kind != Kind::Value && kind != Kind::Window && kind != Kind::Gdi && kind != Kind::Menu &&
                     kind != Kind::TextCount && kind != Kind::IntCount && kind != Kind::Callback &&
                     kind != Kind::TextBuffer && kind != Kind::IntArray && kind != Kind::Text;
  if (pointerKind && top == 0) return 0;
  uint32_t form = top >= 2 ? top - 2 : 0;  // 0 whole, 1 short, ...
  switch (kind) {
    case Kind::Value: {
      if (top < kValueCount) return static_cast<uintptr_t>(kValues[top]);
      if (top == kValueCount) return static_cast<uintptr_t>(static_cast<intptr_t>(static_cast<int32_t>(c.Word32())));
      return static_cast<uintptr_t>((static_cast<uint64_t>(c.Word32()) << 32) | c.Word32());
    }
    case Kind::Window: return as(PickWindow(h, top));
    case Kind::Gdi: return as(PickGdi(h, top));
    case Kind::Menu: return as(PickMenu(h, top));
    case Kind::Text: return top == 0 ? 0 : as(InText(arena, c));
    case Kind::TextCount:
    case Kind::IntCount: return args.wParam;  // set with the lParam
    case Kind::TextBuffer: {
      uint32_t n = sizeof kBufferLengths / sizeof kBufferLengths[0];
      if (top >= n) {  // null, with room promised (or all of it)
        args.wParam = top == n ? 5 : static_cast<WPARAM>(-1);
        return 0;
      }
      args.wParam = static_cast<WPARAM>(kBufferLengths[top]);
      return as(arena.Text(kBufferLengths[top], false));
    }
    case Kind::IntArray: {
      uint32_t n = sizeof kIntCounts / sizeof kIntCounts[0];
      if (top >= n) {
        args.wParam = top == n ? 3 : static_cast<WPARAM>(-1);
        return 0;
      }
      int count = kIntCounts[top];
      auto* values = reinterpret_cast<int*>(arena.Alloc(count * sizeof(int)));
      for (int i = 0; i < count; ++i) values[i] = PickIndex(c);
      args.wParam = static_cast<WPARAM>(count);
      return as(values);
    }
    case Kind::Callback: {
      bool groupSort = isWParam;  // only LVM_SORTGROUPS takes its function in wParam
      return PickCallback(top, groupSort, contract.timerProc);
    }
    case Kind::Rect: return as(Struct<RECT>(arena, c));
    case Kind::Point: return as(Struct<POINT>(arena, c));
    case Kind::LvItemIn: return as(LvItem(arena, c, form, false));
    case Kind::LvItemOut: return as(LvItem(arena, c, form, true));
    case Kind::LvColumnIn: return as(LvColumn(arena, c, form, false));
    case Kind::LvColumnOut: return as(LvColumn(arena, c, form, true));
    case Kind::LvGroupIn: return as(LvGroup(arena, c, false));
    case Kind::LvGroupOut: return as(LvGroup(arena, c, true));
    case Kind::LvHitTest:
    case Kind::LvSubItemHitTest: {
      // The short forms end before the members the message does not use;
      // a wParam of -1 asks for all of them.
      size_t shortSize = kind == Kind::LvHitTest ? offsetof(LVHITTESTINFO, iSubItem) : offsetof(LVHITTESTINFO, iGroup);
      bool whole = form != 1 || args.wParam == static_cast<WPARAM>(-1);
      return as(Struct<LVHITTESTINFO>(arena, c, whole ? sizeof(LVHITTESTINFO) : shortSize));
    }
    case Kind::LvFindInfo: {
      auto* find = Struct<LVFINDINFOW>(arena, c);
      find->flags = PickMask(c, LVFI_STRING | LVFI_PARTIAL | LVFI_WRAP);
      find->psz = InTextPointer(arena, c, false);
      return as(find);
    }
    case Kind::LvItemIndex: {
      auto* index = Struct<LVITEMINDEX>(arena, c);
      index->iItem = PickIndex(c);
      index->iGroup = PickIndex(c);
      return as(index);
    }
    case Kind::LvGroupSorted: {
      // {PFNLVGROUPCOMPARE; void*; LVGROUP}
      constexpr size_t kGroupAt = 2 * sizeof(void*);
      uint8_t* block = arena.Alloc(kGroupAt + sizeof(LVGROUP));
      uintptr_t compare = PickCallback(c.Pick(kCallbackChoices), true, false);
      std::memcpy(block, &compare, sizeof compare);
      LVGROUP* group = LvGroup(arena, c, false);
      std::memcpy(block + kGroupAt, group, std::min<size_t>(group->cbSize, sizeof(LVGROUP)));
      auto* inside = reinterpret_cast<LVGROUP*>(block + kGroupAt);
      inside->cbSize = sizeof(LVGROUP);
      return as(block);
    }
    case Kind::HdItemIn: return as(HdItem(arena, c, h, form, false));
    case Kind::HdItemOut: return as(HdItem(arena, c, h, form, true));
    case Kind::HdLayout: {
      auto* layout = reinterpret_cast<HDLAYOUT*>(arena.Alloc(sizeof(HDLAYOUT)));
      layout->prc = Struct<RECT>(arena, c);
      if (form == 1) *layout->prc = RECT{0, 0, 200, 100};
      layout->pwpos = WindowPosition(arena, c, h);
      return as(layout);
    }
    case Kind::HdHitTest: return as(Struct<HDHITTESTINFO>(arena, c));
    case Kind::Notify: return as(Notification(arena, c, h));
    case Kind::CreateStruct: {
      auto* cs = Struct<CREATESTRUCTW>(arena, c);
      cs->lpCreateParams = c.Pick(2) ? arena.Alloc(16) : nullptr;
      cs->hwndParent = PickWindow(h, c.Pick(kWindowChoices));
      cs->hMenu = nullptr;
      cs->lpszName = InTextPointer(arena, c, false);
      cs->lpszClass = c.Pick(2) ? InText(arena, c) : nullptr;
      return as(cs);
    }
    case Kind::WindowPos: return as(WindowPosition(arena, c, h));
    case Kind::MinMaxInfo: return as(Struct<MINMAXINFO>(arena, c));
    case Kind::StyleStruct: return as(Struct<STYLESTRUCT>(arena, c));
    case Kind::NcCalcSize: {
      if (args.wParam == 0) return as(Struct<RECT>(arena, c));
      auto* params = Struct<NCCALCSIZE_PARAMS>(arena, c);
      params->lppos = WindowPosition(arena, c, h);
      return as(params);
    }
    case Kind::DrawItem: {
      auto* draw = Struct<DRAWITEMSTRUCT>(arena, c);
      draw->hwndItem = PickWindow(h, c.Pick(kWindowChoices));
      draw->hDC = static_cast<HDC>(PickGdi(h, c.Pick(kGdiChoices)));
      return as(draw);
    }
    case Kind::Msg: {
      auto* msg = Struct<MSG>(arena, c);
      msg->hwnd = PickWindow(h, c.Pick(kWindowChoices));
      return as(msg);
    }
    case Kind::Block: {
      size_t size = contract.blockSize ? contract.blockSize : 64;
      uint8_t* block = arena.Alloc(size);
      Fill(block, size, c);
      return as(block);
    }
  }
  return 0;
}

}  // namespace

Arguments MakeArguments(const Contract& contract, const Handles& handles, Choices& choices, Arena& arena) {
  uint32_t wTop = choices.Pick(ChoiceCount(contract.wParam));
  uint32_t lTop = choices.Pick(ChoiceCount(contract.lParam));
  Arguments args;
  args.wParam = static_cast<WPARAM>(Build(contract.wParam, wTop, contract, true, handles, choices, arena, args));
  args.lParam = static_cast<LPARAM>(Build(contract.lParam, lTop, contract, false, handles, choices, arena, args));
  return args;
}

}  // namespace hostile
