// The comparer of message sequences the tests rely on: plain, optional and
// any-number entries, window and parameter filters, and what a failure
// prints.
#include "message_sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test_support {
namespace {

// Hand-built messages go through MatchesSequence against small tables of entries, with no real
// window or message loop involved. Window and Messages supply the actual side; the handles are
// made-up numbers, such as 0x200 for Window(2), that are only compared and printed. The first test
// checks the verdict alone, the second sets the single fields an entry can filter on, and the
// third reads the failure text.
HWND Window(int n) { return reinterpret_cast<HWND>(static_cast<INT_PTR>(0x100 * n)); }

// Only the window and the message number are set. Parameters, code and sender keep their zero
// defaults, so a test that filters on those fills in a Message itself.
std::vector<Message> Messages(std::initializer_list<UINT> kinds, HWND to = Window(1)) {
  std::vector<Message> out;
  for (UINT k : kinds) {
    Message m;
    m.hwnd = to;
    m.msg = k;
    out.push_back(m);
  }
  return out;
}

// A match must use up both lists. In "optional twice" the first WM_SIZE takes the only entry and
// the second has none left, so the row expects false.
TEST(MessageSequence, EntriesAndQuantifiers) {
  struct Case {
    const char* what;
    std::vector<Message> actual;
    std::vector<Expected> expected;
    bool matches;
  };
  const Case cases[] = {
      {"the same", Messages({WM_CREATE, WM_SIZE}), {WM_CREATE, WM_SIZE}, true},
      {"nothing for nothing", {}, {}, true},
      {"one too many", Messages({WM_CREATE, WM_SIZE, WM_MOVE}), {WM_CREATE, WM_SIZE}, false},
      {"one missing", Messages({WM_CREATE}), {WM_CREATE, WM_SIZE}, false},
      {"swapped", Messages({WM_SIZE, WM_CREATE}), {WM_CREATE, WM_SIZE}, false},
      {"optional there", Messages({WM_CREATE, WM_SIZE}), {WM_CREATE, Optional(WM_SIZE)}, true},
      {"optional missing", Messages({WM_CREATE}), {WM_CREATE, Optional(WM_SIZE)}, true},
      {"optional twice", Messages({WM_SIZE, WM_SIZE}), {Optional(WM_SIZE)}, false},
      {"any number: none", Messages({WM_CREATE, WM_MOVE}), {WM_CREATE, AnyNumber(WM_SIZE), WM_MOVE}, true},
      {"any number: three", Messages({WM_SIZE, WM_SIZE, WM_SIZE, WM_MOVE}), {AnyNumber(WM_SIZE), WM_MOVE}, true},
      {"any number: another between", Messages({WM_SIZE, WM_PAINT, WM_SIZE}), {AnyNumber(WM_SIZE)}, false},
      // An any-number entry gives back what a later entry needs.
      {"any number before the same", Messages({WM_SIZE, WM_SIZE}), {AnyNumber(WM_SIZE), WM_SIZE}, true},
      {"any messages", Messages({WM_PAINT, WM_CREATE, WM_SIZE}), {AnyMessages(), WM_SIZE}, true},
      {"any messages, last missing", Messages({WM_PAINT, WM_CREATE}), {AnyMessages(), WM_SIZE}, false},
      {"window filter", Messages({WM_SIZE}, Window(2)), {{Window(1), WM_SIZE}}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(static_cast<bool>(MatchesSequence(c.actual, c.expected)), c.matches) << c.what;
}

TEST(MessageSequence, ParametersAndNotificationCodes) {
  Message key;
  key.hwnd = Window(1);
  key.msg = WM_KEYDOWN;
  key.wParam = 'A';
  EXPECT_TRUE(MatchesSequence({key}, {Expected(WM_KEYDOWN).WithWParam('A')}));
  EXPECT_FALSE(MatchesSequence({key}, {Expected(WM_KEYDOWN).WithWParam('B')}));
  // The key's lParam was left at 0, so asking for 1 must fail although message and wParam would
  // fit.
  EXPECT_FALSE(MatchesSequence({key}, {Expected(WM_KEYDOWN).WithLParam(1)}));

  Message notice;
  notice.hwnd = Window(1);
  notice.msg = WM_NOTIFY;
  notice.code = LVN_ITEMCHANGED;
  notice.from = Window(3);
  EXPECT_TRUE(MatchesSequence({notice}, {Notify(LVN_ITEMCHANGED)}));
  // Notify's second argument is the window that receives the message, while From names the sender
  // in the NMHDR.
  EXPECT_TRUE(MatchesSequence({notice}, {Notify(LVN_ITEMCHANGED, Window(1)).From(Window(3))}));
  EXPECT_FALSE(MatchesSequence({notice}, {Notify(LVN_ITEMCHANGING)}));
  EXPECT_FALSE(MatchesSequence({notice}, {Notify(LVN_ITEMCHANGED).From(Window(4))}));
}

// WM_CREATE fits entry 0, the optional WM_MOVE is skipped, and WM_PAINT then meets WM_SIZE. One
// message fitted, so the mark belongs on message #1.
TEST(MessageSequence, AFailurePrintsBothSequencesAndWhereTheyPart) {
  ::testing::AssertionResult result =
      MatchesSequence(Messages({WM_CREATE, WM_PAINT, WM_SIZE}), {WM_CREATE, Optional(WM_MOVE), WM_SIZE});
  ASSERT_FALSE(result);
  const std::string text = result.message();
  EXPECT_NE(text.find("message #1 does not fit"), std::string::npos) << text;
  EXPECT_NE(text.find("#1 WM_MOVE  (optional)"), std::string::npos) << text;
  EXPECT_NE(text.find("#1 WM_PAINT to"), std::string::npos) << text;
  EXPECT_NE(text.find("<-- here"), std::string::npos) << text;

  // Here the single message fits and the any-number entry may stay empty, but WM_SIZE is still
  // owed. With every message fitted, the failure takes its other wording and marks no line.
  result = MatchesSequence(Messages({WM_CREATE}), {WM_CREATE, AnyNumber(WM_APP + 2), WM_SIZE});
  ASSERT_FALSE(result);
  EXPECT_NE(std::string(result.message()).find("end before the expected sequence does"), std::string::npos);
  EXPECT_NE(std::string(result.message()).find("WM_APP+2  (any number)"), std::string::npos);
}

}  // namespace
}  // namespace test_support
