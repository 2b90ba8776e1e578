// Text forms of the list-view and header structures for the trace.
#include "inspect/trace_format.h"

#include "inspect/inspect.h"
#include "inspect/names.h"
#include "window/window.h"

#include <cstddef>
#include <cstdio>
#include <initializer_list>
#include <utility>

namespace rt::inspect {
namespace {

// The longest text a trace line shows of a string without a known length.
constexpr int kTextCap = 256;

using FlagName = std::pair<UINT, const char*>;

// "0x0109(TEXT|STATE|GROUPID)"; bits without a name stay in the number only.
std::string Flags(UINT value, std::initializer_list<FlagName> names) {
  char text[16];
  // Four digits are a minimum width; a wider value prints in full, and all 32 bits fit the buffer.
  std::snprintf(text, sizeof text, "0x%04X", value);
  std::string out = text;
  std::string list;
  for (const FlagName& flag : names) {
    // A name counts only when all its bits are set, which matters for names covering several bits.
    // Zero-valued names are skipped, because the comparison would hold for every value.
    if (flag.first && (value & flag.first) == flag.first) {
      if (!list.empty()) list += '|';
      list += flag.second;
    }
  }
  if (!list.empty()) out += "(" + list + ")";
  return out;
}

// The leading space is a convention shared with Hex, Color and RectMember: members can be chained
// with + and need no separator logic. Whoever puts one directly after "{" must drop that space.
// Names of up to 41 characters fit with the longest number; beyond that snprintf cuts the text.
std::string Int(const char* name, long long value) {
  char text[64];
  std::snprintf(text, sizeof text, " %s=%lld", name, value);
  return text;
}

// Same shape as Int, for handles, pointer-sized values and flag words that have no name table.
std::string Hex(const char* name, unsigned long long value) {
  char text[64];
  std::snprintf(text, sizeof text, " %s=0x%llX", name, value);
  return text;
}

// The overlay and state image bits have no name here and stay in the number. A selected item with
// state image 2 reads 0x2002(SELECTED).
std::string ItemStates(UINT state) {
  return Flags(state, {{LVIS_FOCUSED, "FOCUSED"}, {LVIS_SELECTED, "SELECTED"}, {LVIS_CUT, "CUT"},
                       {LVIS_DROPHILITED, "DROPHILITED"}});
}

// A state of zero prints as 0x0000 without a list.
std::string GroupStates(UINT state) {
  return Flags(state, {{LVGS_COLLAPSED, "COLLAPSED"}, {LVGS_HIDDEN, "HIDDEN"}, {LVGS_NOHEADER, "NOHEADER"},
                       {LVGS_COLLAPSIBLE, "COLLAPSIBLE"}, {LVGS_FOCUSED, "FOCUSED"}, {LVGS_SELECTED, "SELECTED"},
                       {LVGS_SUBSETED, "SUBSETED"}, {LVGS_SUBSETLINKFOCUSED, "SUBSETLINKFOCUSED"}});
}

std::string Color(const char* name, COLORREF color) {
  // The special values must be tested before the channels are split. CLR_NONE is 0xFFFFFFFF and
  // would read as white, CLR_DEFAULT is 0xFF000000 and would read as black. An ordinary COLORREF
  // has red in its lowest byte, so 0x000000FF prints RGB(255,0,0).
  if (color == CLR_NONE) return std::string(" ") + name + "=CLR_NONE";
  if (color == CLR_DEFAULT) return std::string(" ") + name + "=CLR_DEFAULT";
  char text[64];
  std::snprintf(text, sizeof text, " %s=RGB(%u,%u,%u)", name, static_cast<unsigned>(GetRValue(color)),
                static_cast<unsigned>(GetGValue(color)), static_cast<unsigned>(GetBValue(color)));
  return text;
}

// "ITEMPREPAINT|SUBITEM"; an unknown stage as its number.
std::string DrawStage(DWORD stage) {
  std::string out;
  // The stage is a base value with two flag bits on top. 0x00030001 has both CDDS_ITEM and
  // CDDS_SUBITEM over CDDS_PREPAINT and becomes "ITEMPREPAINT|SUBITEM".
  if (stage & CDDS_ITEM) out += "ITEM";
  // Both flags are removed so that one case serves the control, item and subitem forms of a stage.
  switch (stage & ~static_cast<DWORD>(CDDS_ITEM | CDDS_SUBITEM)) {
    case CDDS_PREPAINT: out += "PREPAINT"; break;
    case CDDS_POSTPAINT: out += "POSTPAINT"; break;
    case CDDS_PREERASE: out += "PREERASE"; break;
    case CDDS_POSTERASE: out += "POSTERASE"; break;
    default: {
      char text[16];
      // Prints the whole stage, flags included, and drops the prefix collected so far; the number
      // already contains it.
      std::snprintf(text, sizeof text, "0x%lX", static_cast<unsigned long>(stage));
      return text;
    }
  }
  if (stage & CDDS_SUBITEM) out += "|SUBITEM";
  return out;
}

// A selected item with the focus reads 0x0011(SELECTED|FOCUS).
std::string DrawStates(UINT state) {
  return Flags(state, {{CDIS_SELECTED, "SELECTED"}, {CDIS_GRAYED, "GRAYED"}, {CDIS_DISABLED, "DISABLED"},
                       {CDIS_CHECKED, "CHECKED"}, {CDIS_FOCUS, "FOCUS"}, {CDIS_DEFAULT, "DEFAULT"},
                       {CDIS_HOT, "HOT"}, {CDIS_MARKED, "MARKED"}, {CDIS_INDETERMINATE, "INDETERMINATE"},
                       {CDIS_SHOWKEYBOARDCUES, "SHOWKEYBOARDCUES"}, {CDIS_DROPHILITED, "DROPHILITED"}});
}

std::string RectMember(const char* name, const RECT& rect) { return std::string(" ") + name + "=" + FormatRect(rect); }

// Decides whether a notification may be read as a list-view structure, which is longer than the
// common one. The class name must equal SysListView32, so a sender without a record, or of a class
// registered under another name, gets the shorter, common reading.
bool SentByListView(const NMHDR& header) {
  const Window* sender = FindWindowRecord(header.hwndFrom);
  return sender && sender->windowClass && sender->windowClass->name == u"SysListView32";
}

// True when the LVGROUP that `group` points to is large enough to hold `member`.
bool GroupHas(const LVGROUP& group, size_t offset, size_t size) { return group.cbSize >= offset + size; }
// Takes offset and size from the same member name so the two can't disagree. Since members lie in
// order, testing the last one of a group also covers those before it.
#define GROUP_HAS(g, member) GroupHas(g, offsetof(LVGROUP, member), sizeof((g).member))

}  // namespace

std::string FormatText(const WCHAR* text, int maxChars) {
  // Null and the callback marker are settled before anything is dereferenced; LPSTR_TEXTCALLBACKW
  // is the pointer value -1, not an address.
  if (!text) return "null";
  if (text == LPSTR_TEXTCALLBACKW) return "callback";
  // A maxChars of 20 stays 20, while -1 and 1000 both become kTextCap. Zero reads nothing and
  // gives an empty quoted string.
  int limit = maxChars < 0 || maxChars > kTextCap ? kTextCap : maxChars;
  std::u16string value;
  // The limit is tested before the character, so a buffer that is full and has no terminator is
  // not read past its end.
  for (int i = 0; i < limit && text[i]; ++i) value += text[i];
  std::string out = JsonString(value);
  // Without a known length the text may go on; say that it was cut.
  if (maxChars < 0 && static_cast<int>(value.size()) == kTextCap && text[kTextCap]) out += "...";
  return out;
}

// The mask decides which members are printed, since the others may never have been set. iItem and
// iSubItem have no mask bit and are always shown.
std::string FormatLvItem(const LVITEMW& item, bool withText) {
  std::string out = "{mask=" + Flags(item.mask, {{LVIF_TEXT, "TEXT"}, {LVIF_IMAGE, "IMAGE"}, {LVIF_PARAM, "PARAM"},
                                                 {LVIF_STATE, "STATE"}, {LVIF_INDENT, "INDENT"},
                                                 {LVIF_GROUPID, "GROUPID"}, {LVIF_COLUMNS, "COLUMNS"}});
  out += Int("iItem", item.iItem) + Int("iSubItem", item.iSubItem);
  // stateMask goes with state because it tells which of the state bits count.
  if (item.mask & LVIF_STATE) out += " state=" + ItemStates(item.state) + " stateMask=" + ItemStates(item.stateMask);
  // A positive cchTextMax bounds the read; otherwise the text runs to its terminator or the cap,
  // as callers that set a text often leave the size at zero.
  if ((item.mask & LVIF_TEXT) && withText)
    out += " text=" + FormatText(item.pszText, item.pszText == LPSTR_TEXTCALLBACKW ? -1 : item.cchTextMax > 0 ? item.cchTextMax : -1);
  // Printed even when the text is held back, so the call line of a get still shows the size of the
  // buffer offered.
  if (item.mask & LVIF_TEXT) out += Int("cchTextMax", item.cchTextMax);
  if (item.mask & LVIF_IMAGE) out += Int("iImage", item.iImage);
  if (item.mask & LVIF_PARAM) out += Hex("lParam", static_cast<unsigned long long>(item.lParam));
  if (item.mask & LVIF_INDENT) out += Int("iIndent", item.iIndent);
  if (item.mask & LVIF_GROUPID) out += Int("iGroupId", item.iGroupId);
  return out + "}";
}

// Follows FormatLvItem: a member appears only with its mask bit, and the text also needs withText.
std::string FormatLvColumn(const LVCOLUMNW& column, bool withText) {
  std::string out = "{mask=" + Flags(column.mask, {{LVCF_FMT, "FMT"}, {LVCF_WIDTH, "WIDTH"}, {LVCF_TEXT, "TEXT"},
                                                   {LVCF_SUBITEM, "SUBITEM"}, {LVCF_IMAGE, "IMAGE"},
                                                   {LVCF_ORDER, "ORDER"}, {LVCF_MINWIDTH, "MINWIDTH"}});
  if (column.mask & LVCF_FMT) out += Hex("fmt", static_cast<unsigned>(column.fmt));
  if (column.mask & LVCF_WIDTH) out += Int("cx", column.cx);
  // On the call of a get the buffer contents are undefined, so the mask alone is not enough to
  // read it.
  if ((column.mask & LVCF_TEXT) && withText)
    out += " text=" + FormatText(column.pszText, column.cchTextMax > 0 ? column.cchTextMax : -1);
  if (column.mask & LVCF_SUBITEM) out += Int("iSubItem", column.iSubItem);
  if (column.mask & LVCF_IMAGE) out += Int("iImage", column.iImage);
  if (column.mask & LVCF_ORDER) out += Int("iOrder", column.iOrder);
  if (column.mask & LVCF_MINWIDTH) out += Int("cxMin", column.cxMin);
  return out + "}";
}

// Two conditions guard most members: the mask bit says the member is meant, and cbSize says it
// exists in the caller's version of the structure. Reading on the mask bit alone could run past a
// shorter LVGROUP.
std::string FormatLvGroup(const LVGROUP& group, bool withText) {
  // Int starts with a space, and substr(1) drops it so that the brace opens the text.
  std::string out = Int("{cbSize", group.cbSize).substr(1);
  // With cbSize 4 the mask, which ends at byte 8, lies outside, and the result is just
  // "{cbSize=4}".
  if (!GROUP_HAS(group, mask)) return out + "}";
  out += " mask=" + Flags(group.mask, {{LVGF_HEADER, "HEADER"}, {LVGF_FOOTER, "FOOTER"}, {LVGF_STATE, "STATE"},
                                       {LVGF_ALIGN, "ALIGN"}, {LVGF_GROUPID, "GROUPID"}, {LVGF_SUBTITLE, "SUBTITLE"},
                                       {LVGF_TASK, "TASK"}, {LVGF_ITEMS, "ITEMS"}});
  // Appends straight to out, so the order of the calls below is the order in the line. A count
  // that isn't positive means reading to the terminator.
  auto text = [&](const char* name, const WCHAR* value, int cch) {
    out += std::string(" ") + name + "=" + FormatText(value, cch > 0 ? cch : -1);
  };
  // The count follows its pointer in LVGROUP, so testing cchHeader covers pszHeader too.
  if ((group.mask & LVGF_HEADER) && withText && GROUP_HAS(group, cchHeader)) text("header", group.pszHeader, group.cchHeader);
  if ((group.mask & LVGF_FOOTER) && withText && GROUP_HAS(group, cchFooter)) text("footer", group.pszFooter, group.cchFooter);
  // Depends on the size alone, not on LVGF_GROUPID, so the number can appear without GROUPID in
  // the mask.
  if (GROUP_HAS(group, iGroupId)) out += Int("iGroupId", group.iGroupId);
  // state comes after stateMask, so this one test covers both.
  if ((group.mask & LVGF_STATE) && GROUP_HAS(group, state))
    out += " stateMask=" + GroupStates(group.stateMask) + " state=" + GroupStates(group.state);
  if ((group.mask & LVGF_ALIGN) && GROUP_HAS(group, uAlign)) out += Hex("uAlign", group.uAlign);
  // The members from here on came with a later, longer LVGROUP, so callers using the short form
  // end before them.
  if ((group.mask & LVGF_SUBTITLE) && withText && GROUP_HAS(group, cchSubtitle))
    text("subtitle", group.pszSubtitle, static_cast<int>(group.cchSubtitle));
  if ((group.mask & LVGF_TASK) && withText && GROUP_HAS(group, cchTask))
    text("task", group.pszTask, static_cast<int>(group.cchTask));
  if ((group.mask & LVGF_ITEMS) && GROUP_HAS(group, cItems))
    out += Int("iFirstItem", group.iFirstItem) + Int("cItems", group.cItems);
  return out + "}";
}

// HDI_STATE is named in the mask, but its value is not printed.
std::string FormatHdItem(const HDITEMW& item, bool withText) {
  std::string out = "{mask=" + Flags(item.mask, {{HDI_WIDTH, "WIDTH"}, {HDI_TEXT, "TEXT"}, {HDI_FORMAT, "FORMAT"},
                                                 {HDI_LPARAM, "LPARAM"}, {HDI_BITMAP, "BITMAP"}, {HDI_IMAGE, "IMAGE"},
                                                 {HDI_ORDER, "ORDER"}, {HDI_STATE, "STATE"}});
  // The format word mixes alignment, content and sort arrow bits: 0x4002 reads
  // 0x4002(CENTER|STRING).
  if (item.mask & HDI_FORMAT)
    out += " fmt=" + Flags(static_cast<UINT>(item.fmt),
                           {{HDF_RIGHT, "RIGHT"}, {HDF_CENTER, "CENTER"}, {HDF_SORTDOWN, "SORTDOWN"},
                            {HDF_SORTUP, "SORTUP"}, {HDF_IMAGE, "IMAGE"}, {HDF_BITMAP_ON_RIGHT, "BITMAP_ON_RIGHT"},
                            {HDF_BITMAP, "BITMAP"}, {HDF_STRING, "STRING"}, {HDF_OWNERDRAW, "OWNERDRAW"}});
  if (item.mask & HDI_WIDTH) out += Int("cxy", item.cxy);
  if (item.mask & HDI_BITMAP) out += Hex("hbm", reinterpret_cast<uintptr_t>(item.hbm));
  // Needs both the mask bit and withText, because in a get, and for an item inside a notification,
  // the buffer is not read.
  if ((item.mask & HDI_TEXT) && withText)
    out += " text=" + FormatText(item.pszText, item.cchTextMax > 0 ? item.cchTextMax : -1);
  if (item.mask & HDI_LPARAM) out += Hex("lParam", static_cast<unsigned long long>(item.lParam));
  if (item.mask & HDI_IMAGE) out += Int("iImage", item.iImage);
  if (item.mask & HDI_ORDER) out += Int("iOrder", item.iOrder);
  return out + "}";
}

// Any context type other than HELPINFO_MENUITEM is reported as "window".
std::string FormatHelpInfo(const HELPINFO& info) {
  char text[128];
  std::snprintf(text, sizeof text, "{type=%s control=%d window=0x%08llX}",
                info.iContextType == HELPINFO_MENUITEM ? "menu item" : "window", info.iCtrlId,
                static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(info.hItemHandle)));
  return text;
}

// Prints every member without regard to phase; DecodeParams calls it both before and after the
// test.
std::string FormatLvHitTest(const LVHITTESTINFO& info) {
  return "{pt=(" + std::to_string(info.pt.x) + "," + std::to_string(info.pt.y) + ")" +
         Hex("flags", info.flags) + Int("iItem", info.iItem) + Int("iSubItem", info.iSubItem) +
         Int("iGroup", info.iGroup) + "}";
}

std::string FormatHdHitTest(const HDHITTESTINFO& info) {
  return "{pt=(" + std::to_string(info.pt.x) + "," + std::to_string(info.pt.y) + ")" +
         Hex("flags", info.flags) + Int("iItem", info.iItem) + "}";
}

// The numbers are edges, not a size: {10,20,110,40} is 100 wide and 20 high. The casts match %d
// whatever type LONG is.
std::string FormatRect(const RECT& rect) {
  char text[80];
  std::snprintf(text, sizeof text, "{%d,%d,%d,%d}", static_cast<int>(rect.left), static_cast<int>(rect.top),
                static_cast<int>(rect.right), static_cast<int>(rect.bottom));
  return text;
}

// Returns bare members with a leading space and no braces, because FormatNotify has already opened
// the brace and closes it afterwards.
std::string FormatCustomDraw(const NMCUSTOMDRAW& draw, bool fromListView) {
  std::string out = " stage=" + DrawStage(draw.dwDrawStage);
  out += Hex("hdc", reinterpret_cast<uintptr_t>(draw.hdc)) + RectMember("rc", draw.rc);
  // The control-wide stages name no item.
  if (draw.dwDrawStage & CDDS_ITEM)
    out += Int("dwItemSpec", static_cast<long long>(draw.dwItemSpec)) + " uItemState=" + DrawStates(draw.uItemState) +
           Hex("lItemlParam", static_cast<unsigned long long>(draw.lItemlParam));
  // Other controls send structures that don't have the list-view members, so the cast below must
  // not be reached for them.
  if (!fromListView) return out;
  // Works because NMCUSTOMDRAW is the first member of NMLVCUSTOMDRAW; draw must really be part of
  // one, which fromListView vouches for.
  const auto& list = reinterpret_cast<const NMLVCUSTOMDRAW&>(draw);
  out += Color("clrText", list.clrText) + Color("clrTextBk", list.clrTextBk);
  // iSubItem has a meaning only in the subitem stages.
  if (draw.dwDrawStage & CDDS_SUBITEM) out += Int("iSubItem", list.iSubItem);
  // The text rectangle and alignment belong to group headers, so they are left out for ordinary
  // items.
  if (list.dwItemType == LVCDI_GROUP)
    out += " dwItemType=GROUP" + RectMember("rcText", list.rcText) + Hex("uAlign", list.uAlign);
  return out;
}

std::string FormatDrawItem(const DRAWITEMSTRUCT& draw) {
  std::string type;
  switch (draw.CtlType) {
    case ODT_MENU: type = "MENU"; break;
    case ODT_LISTBOX: type = "LISTBOX"; break;
    case ODT_COMBOBOX: type = "COMBOBOX"; break;
    case ODT_BUTTON: type = "BUTTON"; break;
    case ODT_STATIC: type = "STATIC"; break;
    case ODT_HEADER: type = "HEADER"; break;
    case ODT_TAB: type = "TAB"; break;
    case ODT_LISTVIEW: type = "LISTVIEW"; break;
    // An unknown control type is kept as its number.
    default: type = std::to_string(draw.CtlType); break;
  }
  // itemID is unsigned, and an empty list box or combo box sends it as -1; the cast makes that
  // read itemID=-1 and not 4294967295.
  std::string out = "{CtlType=" + type + Int("CtlID", draw.CtlID) + Int("itemID", static_cast<int>(draw.itemID));
  out += " itemAction=" + Flags(draw.itemAction, {{ODA_DRAWENTIRE, "DRAWENTIRE"}, {ODA_SELECT, "SELECT"},
                                                  {ODA_FOCUS, "FOCUS"}});
  out += " itemState=" + Flags(draw.itemState, {{ODS_SELECTED, "SELECTED"}, {ODS_GRAYED, "GRAYED"},
                                                {ODS_DISABLED, "DISABLED"}, {ODS_CHECKED, "CHECKED"},
                                                {ODS_FOCUS, "FOCUS"}, {ODS_DEFAULT, "DEFAULT"},
                                                {ODS_HOTLIGHT, "HOTLIGHT"}, {ODS_INACTIVE, "INACTIVE"},
                                                {ODS_NOACCEL, "NOACCEL"}, {ODS_NOFOCUSRECT, "NOFOCUSRECT"}});
  out += Hex("hwndItem", reinterpret_cast<uintptr_t>(draw.hwndItem)) + Hex("hDC", reinterpret_cast<uintptr_t>(draw.hDC));
  out += RectMember("rcItem", draw.rcItem) + Hex("itemData", static_cast<unsigned long long>(draw.itemData));
  return out + "}";
}

std::string FormatNotifyResult(const NMHDR& header) {
  // Both tests are needed before the cast: the code says it is custom draw, the sender's class
  // says the colour members exist.
  if (header.code != NM_CUSTOMDRAW || !SentByListView(header)) return "";
  // What the parent left in the colours: they draw the item.
  const auto& list = reinterpret_cast<const NMLVCUSTOMDRAW&>(header);
  // Drops the leading space of the first member, giving for example {clrText=RGB(255,0,0)
  // clrTextBk=CLR_DEFAULT}.
  return "{" + Color("clrText", list.clrText).substr(1) + Color("clrTextBk", list.clrTextBk) + "}";
}

// Prints the common header first, then picks the longer structure by code and sender. A code that
// matches no branch still gives a complete line with the header alone.
std::string FormatNotify(const NMHDR& header) {
  char text[96];
  // The string from NotifyCodeName lives until the end of this statement, long enough for c_str().
  // With the widest handle and id, 37 characters remain for the name before snprintf cuts.
  std::snprintf(text, sizeof text, "{code=%s from=0x%08llX idFrom=%llu", NotifyCodeName(header.code).c_str(),
                static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(header.hwndFrom)),
                static_cast<unsigned long long>(header.idFrom));
  std::string out = text;
  // Which structure follows the header depends on the code and, for the
  // shared NM_ codes, on the sender's class.
  bool fromListView = SentByListView(header);
  const UINT code = header.code;
  // Tested first because any control may send it; fromListView then settles how much of the
  // structure is read.
  if (code == NM_CUSTOMDRAW) {
    out += FormatCustomDraw(reinterpret_cast<const NMCUSTOMDRAW&>(header), fromListView);
  } else if (code == LVN_LINKCLICK) {
    const auto& link = reinterpret_cast<const NMLVLINK&>(header);
    out += Int("iItem", link.iItem) + Int("iSubItem", link.iSubItem);
  } else if (code == LVN_ITEMCHANGING || code == LVN_ITEMCHANGED || code == LVN_INSERTITEM ||
             code == LVN_DELETEITEM || code == LVN_DELETEALLITEMS || code == LVN_COLUMNCLICK ||
             code == LVN_BEGINDRAG || code == LVN_BEGINRDRAG || code == LVN_ITEMACTIVATE ||
             (fromListView && (code == NM_CLICK || code == NM_DBLCLK || code == NM_RCLICK || code == NM_RDBLCLK))) {
    // The click and activate notifications carry an NMITEMACTIVATE, whose members up to ptAction
    // match NMLISTVIEW, so one cast serves them all. The NM_ click codes are shared by many
    // controls and get here only from a list-view.
    const auto& list = reinterpret_cast<const NMLISTVIEW&>(header);
    out += Int("iItem", list.iItem) + Int("iSubItem", list.iSubItem);
    // The state members describe a change, so the other codes in this branch don't print them.
    if (code == LVN_ITEMCHANGING || code == LVN_ITEMCHANGED)
      out += " uNewState=" + ItemStates(list.uNewState) + " uOldState=" + ItemStates(list.uOldState) +
             Hex("uChanged", list.uChanged);
    out += " ptAction=(" + std::to_string(list.ptAction.x) + "," + std::to_string(list.ptAction.y) + ")";
  } else if (code == LVN_GROUPCHANGED) {
    // {NMHDR; int iGroupId; UINT uNewState; UINT uOldState}
    struct GroupChange {
      // The order and types of these members must match what the sender lays out, as the header is
      // cast to this struct directly.
      NMHDR hdr;
      int iGroupId;
      UINT uNewState;
      UINT uOldState;
    };
    const auto& change = reinterpret_cast<const GroupChange&>(header);
    // These are group states (LVGS_*), not item states, so the same bits need the other name
    // table.
    out += Int("iGroupId", change.iGroupId) + " uNewState=" + GroupStates(change.uNewState) +
           " uOldState=" + GroupStates(change.uOldState);
  } else if (code == HDN_ITEMCHANGINGW || code == HDN_ITEMCHANGEDW || code == HDN_ITEMCLICKW ||
             code == HDN_ITEMDBLCLICKW || code == HDN_DIVIDERDBLCLICKW || code == HDN_BEGINTRACKW ||
             code == HDN_ENDTRACKW || code == HDN_TRACKW || code == HDN_BEGINDRAG || code == HDN_ENDDRAG) {
    const auto& head = reinterpret_cast<const NMHEADERW&>(header);
    out += Int("iItem", head.iItem) + Int("iButton", head.iButton);
    // pitem may be null when the notification brings no item data. Passing false names TEXT in the
    // mask but leaves the string pointer unread.
    if (head.pitem) out += " pitem=" + FormatHdItem(*head.pitem, false);
  }
  // Closes the brace opened with the code at the top, for every branch alike.
  return out + "}";
}

}  // namespace rt::inspect
