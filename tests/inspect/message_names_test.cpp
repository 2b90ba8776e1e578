// Symbolic names of messages and notification codes in the trace.
#include <gtest/gtest.h>

#include <commctrl.h>

#include "inspect/inspect.h"
#include "inspect/names.h"

namespace {

// Checks the names the trace prints for message and notification numbers. Two tests compare chosen
// codes with their expected text, fallbacks for unnamed values included. The last reads the public
// headers and the name table as source text and looks for each constant's quoted name in the
// table.
struct NameCase {
  UINT code;
  const char* name;
};

TEST(MessageName, NamesEveryFamily) {
  // Numbers without a name fall back by range: plain four-digit hex below WM_USER, an offset from
  // WM_USER or WM_APP, and plain hex again for 0xC123, which lies above the WM_APP range.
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
  // Notification codes are negative numbers held in a UINT. 0U - 999U wraps to 4294966297, and the
  // name must show it as -999.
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

#include <fstream>
#include <regex>
#include <sstream>
#include <vector>

namespace {

std::string ReadSource(const std::string& relative) {
  std::ifstream in(std::string(TOVRELL_SOURCE_DIR) + "/" + relative);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every message and notification constant the public headers define has
// a name in the trace's tables, so a constant added later does not show
// up as a bare number.
TEST(MessageName, TablesCoverEveryConstantOfThePublicHeaders) {
  const std::string tables = ReadSource("platform/src/inspection/inspect/message_names.cpp");
  // An unreadable table would come back empty and report every constant as missing; this stops
  // with one clear failure.
  ASSERT_FALSE(tables.empty());
  // The whitespace required after the name leaves out macros with parameters.
  const std::regex define(R"(#define\s+((WM|LVM|HDM|BM|STM|DM|CCM|NM|LVN|HDN)_\w+)\s)");
  // regex_match needs the whole name to fit, so only WM_USER itself is skipped, not longer names
  // that begin with it.
  const std::regex notNamed(R"(.*(FIRST|LAST)$|WM_USER|WM_APP)");  // range bounds
  int seen = 0;
  for (const char* header : {"winuser.h", "commctrl.h", "uxtheme.h", "windef.h", "wingdi.h", "winbase.h"}) {
    std::string text = ReadSource(std::string("platform/include/") + header);
    // The iterator points into `text` and `define`, so both must be named objects that outlive the
    // loop.
    for (std::sregex_iterator it(text.begin(), text.end(), define), end; it != end; ++it) {
      std::string name = (*it)[1];
      if (std::regex_match(name, notNamed)) continue;
      ++seen;
      // The quotes keep a longer name from counting: WM_COPY is not satisfied by "WM_COPYDATA".
      EXPECT_NE(tables.find("\"" + name + "\""), std::string::npos) << name << " has no name in the trace";
    }
  }
  // Headers that could not be read, or a pattern that matches nothing, would let the loop pass
  // without checking anything.
  EXPECT_GT(seen, 200);
}

}  // namespace
