// Symbolic names of messages and notification codes in the trace.
#include <gtest/gtest.h>

#include <commctrl.h>

#include "inspect/inspect.h"
#include "inspect/names.h"

namespace {

struct NameCase {
  UINT code;
  const char* name;
};

TEST(MessageName, NamesEveryFamily) {
  const NameCase cases[] = {
      {WM_NULL, "WM_NULL"},
      {WM_SETREDRAW, "WM_SETREDRAW"},
      {WM_KEYDOWN, "WM_KEYDOWN"},        // not WM_KEYFIRST
      {WM_MOUSEMOVE, "WM_MOUSEMOVE"},    // not WM_MOUSEFIRST
      {WM_MOUSEHWHEEL, "WM_MOUSEHWHEEL"},  // not WM_MOUSELAST
      {WM_CONTEXTMENU, "WM_CONTEXTMENU"},
      {WM_NOTIFY, "WM_NOTIFY"},
      {WM_THEMECHANGED, "WM_THEMECHANGED"},
      {BM_SETCHECK, "BM_SETCHECK"},
      {STM_SETIMAGE, "STM_SETIMAGE"},
      {DM_SETDEFID, "DM_SETDEFID"},
      {CCM_SETVERSION, "CCM_SETVERSION"},
      {LVM_INSERTGROUP, "LVM_INSERTGROUP"},
      {LVM_SORTITEMSEX, "LVM_SORTITEMSEX"},
      {LVM_DELETECOLUMN, "LVM_DELETECOLUMN"},
      {LVM_GETNEXTITEMINDEX, "LVM_GETNEXTITEMINDEX"},
      {HDM_GETITEMCOUNT, "HDM_GETITEMCOUNT"},  // = HDM_FIRST
      {HDM_SETITEMW, "HDM_SETITEMW"},
      {0x0009, "0x0009"},
      {WM_USER + 0x77, "WM_USER+0x77"},
      {WM_APP + 5, "WM_APP+0x5"},
      {0xC123, "0xC123"},
  };
  for (const NameCase& c : cases) EXPECT_EQ(rt::inspect::MessageName(c.code), c.name) << std::hex << c.code;
}

TEST(NotifyCodeName, NamesListViewHeaderAndCommonCodes) {
  const NameCase cases[] = {
      {NM_CLICK, "NM_CLICK"},
      {NM_RCLICK, "NM_RCLICK"},
      {NM_CUSTOMDRAW, "NM_CUSTOMDRAW"},
      {LVN_ITEMCHANGED, "LVN_ITEMCHANGED"},
      {LVN_COLUMNCLICK, "LVN_COLUMNCLICK"},
      {LVN_LINKCLICK, "LVN_LINKCLICK"},
      {LVN_GROUPCHANGED, "LVN_GROUPCHANGED"},
      {HDN_ITEMCLICKW, "HDN_ITEMCLICKW"},
      {HDN_ENDTRACKW, "HDN_ENDTRACKW"},
      {0U - 999U, "-999"},
  };
  for (const NameCase& c : cases) EXPECT_EQ(rt::inspect::NotifyCodeName(c.code), c.name) << static_cast<int>(c.code);
}

}  // namespace
