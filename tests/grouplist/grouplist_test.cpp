// CTovrell against a stand-in list-view: text order of the comparators, the
// sort context's title table, the capability probes under several system
// profiles, and the exact messages of set-up, grouping and group state.
//
// The sort indicator on the real header is in sort_indicator_test.cpp;
// FindGroupAtPoint's row scan without group states, on the runtime's
// list-view, in grouplist_listview_test.cpp.
#include <gtest/gtest.h>

#include "GroupListCtrl.h"
#include "GroupListSorting.h"
#include "VisualProbes.h"
#include "fake_list_view.h"
#include "system/profile.h"

namespace {

// Every test built on this fixture drives a CTovrell that is attached to the fake window, not
// subclassed, so the style messages of set-up do not mix with what the test records. m_List is
// declared after m_Fake and is therefore destroyed before the window it refers to.
class GroupListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::ApplyProfileSwitches("");
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a list without a
    // window.
    ASSERT_NE(m_Fake.Window(), nullptr);
    ASSERT_TRUE(m_List.Attach(m_Fake.Window()));
  }
  void TearDown() override {
    m_List.Detach();
    // The switches are set through a free function and outlive the fixture object. gtest runs
    // TearDown even after a failed ASSERT in the body, so a profile such as "xp" does not carry
    // over into the next test.
    rt::ApplyProfileSwitches("");
  }
  // Returns the fake's shared state by reference, so a write through it changes what the list-view
  // answers to the next message.
  fake::ListState& List() { return fake::State(); }

  fake::Recorder m_Fake;
  CTovrell m_List;
};

// ---------------------------------------------------------------- text order

struct OrderCase {
  std::u16string first;
  std::u16string second;
  // Exactly -1, 0 or 1, not merely a sign. The descending checks negate it, so equal texts must
  // give 0 in both directions.
  int expected;  // order of (first, second) ascending
};

// Shared by the tests of the bare text comparison, the group comparator and the row comparator, so
// a new line here is checked at all three levels, and in both directions for the last two.
const OrderCase kOrderCases[] = {
    {u"Zebra", u"apple", -1},      // upper case before every lower case letter
    {u"apple", u"Zebra", 1},
    {u"Apple", u"apple", -1},      // no case folding
    {u"10000", u"9", -1},          // digits compare as characters
    {u"9", u"10000", 1},
    {u"", u"a", -1},               // empty first
    {u"a", u"", 1},
    {u"", u"", 0},
    {u"Den", u"Denmark", -1},      // a prefix first
    {u"Denmark", u"Denmark", 0},
    {u"Denmark ", u"Denmark", 1},
    {u"\u00e9", u"z", 1},          // code units, not a locale's order
    {u"\uffff", u"\u0001", 1},     // unsigned units
};

TEST(TextOrder, CodeUnitOrderGivesExactlyMinusOneZeroOrOne) {
  // The texts are narrowed to char just for the failure message. A unit above 0x7f may print oddly
  // there, but the comparison itself sees the full 16-bit units.
  for (const OrderCase& c : kOrderCases) {
    EXPECT_EQ(CompareCodeUnits(c.first.c_str(), c.second.c_str()), c.expected)
        << "\"" << std::string(c.first.begin(), c.first.end()) << "\" vs \""
        << std::string(c.second.begin(), c.second.end()) << "\"";
  }
}

TEST(TextOrder, GroupComparatorOrdersTitlesBothWays) {
  for (const OrderCase& c : kOrderCases) {
    SortContext context;
    // The ids are neither adjacent nor start at 0, so the comparator has to look the titles up by
    // id; using an id as a position in the table would miss both.
    context.m_GroupTitles.Add(4, c.first.c_str());
    context.m_GroupTitles.Add(9, c.second.c_str());
    context.m_Ascending = true;
    EXPECT_EQ(CompareGroupsByTitle(4, 9, &context), c.expected);
    context.m_Ascending = false;
    EXPECT_EQ(CompareGroupsByTitle(4, 9, &context), -c.expected);
  }
}

TEST_F(GroupListTest, RowComparatorReadsTheSortColumnOfBothRows) {
  for (const OrderCase& c : kOrderCases) {
    // Column 0 holds the same text in both rows. A comparator that read the wrong column would
    // return 0 and fail on every pair whose texts differ.
    List().rows = {{u"x", c.first}, {u"x", c.second}};
    SortContext context;
    context.m_hList = m_Fake.Window();
    context.m_Column = 1;
    context.m_Ascending = true;
    // The first two arguments are row indices, as LVM_SORTITEMSEX passes them, not the lParam
    // values of the items. That is why the context must also carry the window to read the cells
    // from.
    EXPECT_EQ(CompareItemsByColumnText(0, 1, reinterpret_cast<LPARAM>(&context)), c.expected);
    context.m_Ascending = false;
    EXPECT_EQ(CompareItemsByColumnText(0, 1, reinterpret_cast<LPARAM>(&context)), -c.expected);
  }
}

TEST_F(GroupListTest, RowComparatorSeesOnlyTheFirst255Units) {
  const std::u16string common(255, u'x');
  // Rows 0 and 1 first differ at unit 256, just past the limit. Row 2 differs from them at unit
  // 255, the last one that is still read.
  List().rows = {{common + u"a"}, {common + u"b"}, {std::u16string(254, u'x') + u"a"}};
  SortContext context;
  context.m_hList = m_Fake.Window();
  context.m_Column = 0;
  context.m_Ascending = true;
  // Both texts are cut to the same 255 x's, so rows that differ further on count as equal.
  EXPECT_EQ(CompareItemsByColumnText(0, 1, reinterpret_cast<LPARAM>(&context)), 0);
  // At unit 255 row 0 has 'x' and row 2 has 'a', which gives 1. A limit one unit shorter would
  // give 0 here.
  EXPECT_EQ(CompareItemsByColumnText(0, 2, reinterpret_cast<LPARAM>(&context)), 1);
  // A row that does not exist reads as the empty text.
  EXPECT_EQ(CompareItemsByColumnText(7, 0, reinterpret_cast<LPARAM>(&context)), -1);
}

TEST(SortContextTitles, LookupGivesTheFirstEqualIdOrTheSharedEmptyText) {
  SortContext context;
  // The larger id is added first, so the lookups below work only if ids are compared, not if the
  // order of adding or a sorted order is assumed.
  EXPECT_TRUE(context.m_GroupTitles.Add(5, u"five"));
  EXPECT_TRUE(context.m_GroupTitles.Add(2, u"two"));
  EXPECT_TRUE(context.m_GroupTitles.Contains(2));
  EXPECT_FALSE(context.m_GroupTitles.Contains(3));
  EXPECT_EQ(context.LookupTitle(2).Str(), u"two");
  EXPECT_EQ(context.LookupTitle(5).Str(), u"five");
  EXPECT_TRUE(context.LookupTitle(-1).IsEmpty());
  // Addresses are compared, not texts: each miss returns a reference to one and the same empty
  // object.
  EXPECT_EQ(&context.LookupTitle(7), &context.LookupTitle(8));
  SortContext other;
  // The empty object is shared between contexts too, so it does not belong to the context that was
  // asked.
  EXPECT_EQ(&other.LookupTitle(7), &context.LookupTitle(7));
}

// ---------------------------------------------------------------- probes

struct ProbeCase {
  const char* profile;
  bool modernControls;
  bool visualStyles;
  // Read from the HRESULT: S_FALSE stands for "not tried", and anything else, success or error,
  // counts as tried.
  bool explorerThemeTried;
  bool groupStates;  // with group view on
};

TEST_F(GroupListTest, ProbesFollowTheSystem) {
  // The columns vary independently. With IsThemeActive missing the styles count as inactive yet
  // the theme is still tried, and with SetWindowTheme missing it is the reverse. Group states
  // depend on the system version and not on the common controls, so "comctl=5.82" keeps them while
  // "xp" and "os=5.2" lose them.
  const ProbeCase cases[] = {
      {"", true, true, true, true},
      {"comctl=5.82", false, false, false, true},  // no theme data without version 6
      {"styles=off", true, false, false, true},
      {"apptheme=off", true, false, false, true},
      {"uxtheme=absent", true, false, false, true},
      {"missing=IsThemeActive", true, false, true, true},
      {"missing=SetWindowTheme", true, true, false, true},
      {"xp", true, true, true, false},
      {"os=5.2", true, true, true, false},
      {"vista", true, true, true, true},
      {"win7", true, true, true, true},
      {"os=10.0", true, true, true, true},
  };
  // On for the whole loop, so that a false answer about group states comes from the system profile
  // and not from the view.
  List().groupView = TRUE;
  for (const ProbeCase& c : cases) {
    // Each profile has to replace the one before it: "styles=off" expects modern controls again
    // right after "comctl=5.82" took them away. The probes must likewise ask anew on each call,
    // since an answer kept from an earlier profile would fail a later line.
    ASSERT_TRUE(rt::ApplyProfileSwitches(c.profile)) << c.profile;
    EXPECT_EQ(HasModernCommonControls(), c.modernControls) << c.profile;
    EXPECT_EQ(AreVisualStylesActive(), c.visualStyles) << c.profile;
    HRESULT theme = ApplyExplorerTheme(m_Fake.Window(), u"ListView", u"Explorer", nullptr);
    if (c.explorerThemeTried)
      EXPECT_NE(theme, S_FALSE) << c.profile;
    else
      EXPECT_EQ(theme, S_FALSE) << c.profile;
    EXPECT_EQ(m_List.SupportsGroupStates(), c.groupStates) << c.profile;
  }
  // The loop gave true for "win7" with the view on, so the false below is due to the view alone.
  List().groupView = FALSE;
  rt::ApplyProfileSwitches("win7");
  EXPECT_FALSE(m_List.SupportsGroupStates());
}

// ---------------------------------------------------------------- set-up

TEST(GroupListSetUp, PreSubclassWindowAddsEachStyleByItsOwnReadAndWrite) {
  rt::ApplyProfileSwitches("");
  fake::Recorder fakeList;
  // Two styles that set-up does not add itself. They must still be present in every value written
  // below.
  fake::State().exStyle = LVS_EX_GRIDLINES | LVS_EX_INFOTIP;
  CTovrell list;
  // Recording starts after the control is built and before it is subclassed, so the ten messages
  // counted below come from SubclassWindow alone.
  fakeList.Start();
  ASSERT_TRUE(list.SubclassWindow(fakeList.Window()));

  const DWORD before = LVS_EX_GRIDLINES | LVS_EX_INFOTIP;
  // The value grows by one style per step, except that the fourth write repeats the third. That
  // step still makes its own read and write, which is why five pairs are expected for four added
  // styles.
  const DWORD written[] = {before | LVS_EX_DOUBLEBUFFER,
                           before | LVS_EX_DOUBLEBUFFER | LVS_EX_FULLROWSELECT,
                           before | LVS_EX_DOUBLEBUFFER | LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP,
                           before | LVS_EX_DOUBLEBUFFER | LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP,
                           before | LVS_EX_DOUBLEBUFFER | LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP |
                               LVS_EX_CHECKBOXES};
  const auto& sent = fakeList.Messages();
  // Fatal, because the loop indexes up to sent[9].
  ASSERT_EQ(sent.size(), 10u);
  for (size_t pair = 0; pair < 5; ++pair) {
    const fake::Sent& read = sent[2 * pair];
    const fake::Sent& write = sent[2 * pair + 1];
    EXPECT_EQ(read.msg, static_cast<UINT>(LVM_GETEXTENDEDLISTVIEWSTYLE)) << pair;
    EXPECT_EQ(read.wParam, 0u);
    EXPECT_EQ(write.msg, static_cast<UINT>(LVM_SETEXTENDEDLISTVIEWSTYLE)) << pair;
    // A zero mask tells the list-view to replace the whole extended style with lParam. Any bit
    // left out of the value would be cleared, so each write has to be built on the style read just
    // before it.
    EXPECT_EQ(write.wParam, 0u) << pair;
    EXPECT_EQ(static_cast<DWORD>(write.lParam), written[pair]) << pair;
  }
  // Releases the window before both locals are destroyed, so the window does not keep a procedure
  // that leads to a dead object.
  list.UnsubclassWindow();
}

// ---------------------------------------------------------------- group texts

TEST_F(GroupListTest, GroupTextsSendOneFullSizeStructureEach) {
  // The group texts are sent only when group states are supported, which needs the view to be on.
  List().groupView = TRUE;
  List().groups[3] = fake::Group{};
  m_Fake.Start();
  EXPECT_TRUE(m_List.ApplyGroupTaskLink(3, u"Task: Check Group"));
  EXPECT_TRUE(m_List.ApplyGroupSubtitle(3, u"Subtitle: 2 rows"));
  EXPECT_TRUE(m_List.ApplyGroupFooter(3, u"Group Footer", LVGA_FOOTER_CENTER));
  // The message is still sent for the unknown id; the FALSE is the list-view's refusal. That is
  // why four messages are expected below and not three.
  EXPECT_FALSE(m_List.ApplyGroupFooter(8, u"Group Footer", LVGA_FOOTER_CENTER));  // no such group

  const auto sent = m_Fake.Only(LVM_SETGROUPINFO);
  ASSERT_EQ(sent.size(), 4u);
  // Whatever a call does not set must stay zero, so each structure has to start out cleared
  // instead of reusing the previous one.
  for (const fake::Sent& s : sent) {
    EXPECT_EQ(s.group.cbSize, sizeof(LVGROUP));
    EXPECT_EQ(s.group.iGroupId, 0);  // the id travels in wParam
    EXPECT_EQ(s.group.state, 0u);
    EXPECT_EQ(s.group.stateMask, 0u);
    EXPECT_EQ(s.group.pszHeader, nullptr);
  }
  EXPECT_EQ(sent[0].wParam, 3u);
  EXPECT_EQ(sent[0].group.mask, static_cast<UINT>(LVGF_TASK));
  EXPECT_EQ(sent[0].task, u"Task: Check Group");
  // The count leaves out the terminator: "Task: Check Group" is 17 units long.
  EXPECT_EQ(sent[0].group.cchTask, 17u);
  EXPECT_EQ(sent[0].group.pszSubtitle, nullptr);
  EXPECT_EQ(sent[0].group.uAlign, 0u);

  EXPECT_EQ(sent[1].group.mask, static_cast<UINT>(LVGF_SUBTITLE));
  EXPECT_EQ(sent[1].subtitle, u"Subtitle: 2 rows");
  EXPECT_EQ(sent[1].group.cchSubtitle, 16u);
  EXPECT_EQ(sent[1].group.pszTask, nullptr);

  // The footer is the one text sent with an alignment, so it needs LVGF_ALIGN in the mask as well;
  // without that flag the list-view would ignore uAlign.
  EXPECT_EQ(sent[2].group.mask, static_cast<UINT>(LVGF_FOOTER | LVGF_ALIGN));
  EXPECT_EQ(sent[2].footer, u"Group Footer");
  EXPECT_EQ(sent[2].group.cchFooter, 12);
  EXPECT_EQ(sent[2].group.uAlign, static_cast<UINT>(LVGA_FOOTER_CENTER));
}

TEST_F(GroupListTest, GroupTextsAreNotSentWithoutGroupStates) {
  List().groups[0] = fake::Group{};
  // Two separate reasons for the same refusal, each tried with a group that exists, so a FALSE
  // cannot come from a bad id.
  for (const char* profile : {"win7", "xp"}) {
    rt::ApplyProfileSwitches(profile);
    List().groupView = std::string(profile) == "xp";  // view off on 7, system too old on XP
    m_Fake.Start();
    EXPECT_FALSE(m_List.ApplyGroupTaskLink(0, u"t")) << profile;
    EXPECT_FALSE(m_List.ApplyGroupSubtitle(0, u"s")) << profile;
    EXPECT_FALSE(m_List.ApplyGroupFooter(0, u"f", LVGA_FOOTER_CENTER)) << profile;
    EXPECT_FALSE(m_List.ChangeGroupState(0, LVGS_COLLAPSED)) << profile;
    // Only the changing message is looked for, since finding out whether group states are
    // supported may itself send a query to the list.
    EXPECT_TRUE(m_Fake.Only(LVM_SETGROUPINFO).empty()) << profile;
  }
}

// ---------------------------------------------------------------- group state

TEST_F(GroupListTest, ChangeGroupStateKeepsCollapsibleAndAlwaysNamesCollapsed) {
  // One group before and after a change. sentState is the state field of the message and
  // resultState is what the group holds once the mask has been applied.
  struct Case {
    int groupId;
    UINT request;
    UINT sentState;
    UINT resultState;
    BOOL accepted;
  };
  // Group 1 starts collapsed and collapsible. The request LVGS_NORMAL is sent as LVGS_COLLAPSIBLE
  // with the mask LVGS_COLLAPSED, so the collapsed bit is cleared and the collapsible one stays.
  // Groups 2 and 3 are not collapsible, and the flag must not be added to them. Group 42 does not
  // exist: the request goes out as it is and is refused.
  const Case cases[] = {
      {0, LVGS_COLLAPSED, LVGS_COLLAPSED | LVGS_COLLAPSIBLE, LVGS_COLLAPSED | LVGS_COLLAPSIBLE, TRUE},
      {1, LVGS_NORMAL, LVGS_COLLAPSIBLE, LVGS_COLLAPSIBLE, TRUE},
      {2, LVGS_NORMAL, LVGS_NORMAL, LVGS_NORMAL, TRUE},
      {3, LVGS_COLLAPSED, LVGS_COLLAPSED, LVGS_COLLAPSED, TRUE},
      {42, LVGS_COLLAPSED, LVGS_COLLAPSED, 0, FALSE},
  };
  List().groupView = TRUE;
  List().groups[0].state = LVGS_COLLAPSIBLE;
  List().groups[1].state = LVGS_COLLAPSIBLE | LVGS_COLLAPSED;
  List().groups[2].state = LVGS_COLLAPSED;
  List().groups[3].state = LVGS_NORMAL;
  for (const Case& c : cases) {
    m_Fake.Start();
    EXPECT_EQ(m_List.ChangeGroupState(c.groupId, c.request), c.accepted) << c.groupId;
    const auto sent = m_Fake.Only(LVM_SETGROUPINFO);
    ASSERT_EQ(sent.size(), 1u) << c.groupId;
    EXPECT_EQ(sent[0].wParam, static_cast<WPARAM>(c.groupId));
    EXPECT_EQ(sent[0].group.cbSize, sizeof(LVGROUP));
    EXPECT_EQ(sent[0].group.mask, static_cast<UINT>(LVGF_STATE));
    EXPECT_EQ(sent[0].group.state, c.sentState) << c.groupId;
    // LVGS_NORMAL is zero, so expanding depends wholly on the mask: the collapsed bit is cleared
    // because the mask names it while the state leaves it out.
    EXPECT_EQ(sent[0].group.stateMask, static_cast<UINT>(LVGS_COLLAPSED)) << c.groupId;
    // Indexing groups would create the absent id 42, so the refused case must not reach this
    // check.
    if (c.accepted) {
      EXPECT_EQ(List().groups[c.groupId].state, c.resultState) << c.groupId;
    }
  }
}

TEST_F(GroupListTest, TestGroupStateIsTrueOnlyWhenAllFlagsAreSet) {
  List().groups[0].state = LVGS_COLLAPSED | LVGS_COLLAPSIBLE;
  List().groups[1].state = LVGS_COLLAPSED;
  List().groups[2].state = LVGS_COLLAPSIBLE;
  EXPECT_TRUE(m_List.TestGroupState(0, LVGS_COLLAPSED));
  // Several flags at once need all of them: group 0 has both and passes, while group 1 has one of
  // the two and fails below.
  EXPECT_TRUE(m_List.TestGroupState(0, LVGS_COLLAPSED | LVGS_COLLAPSIBLE));
  EXPECT_TRUE(m_List.TestGroupState(1, LVGS_COLLAPSED));
  EXPECT_FALSE(m_List.TestGroupState(1, LVGS_COLLAPSED | LVGS_COLLAPSIBLE));
  EXPECT_FALSE(m_List.TestGroupState(2, LVGS_COLLAPSED));
  // LVGS_NORMAL is zero, so a plain test of bits would hold for any state. The false has to come
  // from the group not being there.
  EXPECT_FALSE(m_List.TestGroupState(9, LVGS_NORMAL));  // no such group
}

// ---------------------------------------------------------------- grouping

TEST_F(GroupListTest, RebuildGroupsNumbersDistinctTextsInTheOrderTheyAreMet) {
  // Texts are matched exactly, so a different case or a trailing space makes a new group, and
  // empty cells share one. Ids follow first appearance: "Denmark" 0, "denmark" 1, "Denmark " 2,
  // empty 3, then rows 4 and 5 go back to 0 and 3, and "Aaa" gets 4 although it would sort before
  // the others with text.
  List().rows = {{u"a", u"Denmark"}, {u"b", u"denmark"}, {u"c", u"Denmark "}, {u"d", u""},
                 {u"e", u"Denmark"}, {u"f", u""},        {u"g", u"Aaa"}};
  // A leftover group under an id that the rebuild does not hand out, so it can disappear only by
  // being removed and not by being overwritten.
  List().groups[77] = fake::Group{0, u"stale"};
  m_Fake.Start();
  ASSERT_TRUE(m_List.RebuildGroups(1));

  EXPECT_TRUE(List().groupView);
  EXPECT_EQ(List().groups.count(77), 0u);
  EXPECT_EQ(List().rowGroups, (std::vector<int>{0, 1, 2, 3, 0, 3, 4}));
  const std::u16string headers[] = {u"Denmark", u"denmark", u"Denmark ", u"", u"Aaa"};
  const auto inserted = m_Fake.Only(LVM_INSERTGROUP);
  ASSERT_EQ(inserted.size(), 5u);
  for (size_t g = 0; g < 5; ++g) {
    // wParam is the insert position. It equals the group id, so each group is appended after the
    // ones before it.
    EXPECT_EQ(inserted[g].wParam, g);
    EXPECT_EQ(inserted[g].group.iGroupId, static_cast<int>(g));
    EXPECT_EQ(inserted[g].header, headers[g]);
    EXPECT_EQ(inserted[g].group.cchHeader, static_cast<int>(headers[g].size()));
    EXPECT_EQ(inserted[g].group.mask, static_cast<UINT>(LVGF_HEADER | LVGF_STATE | LVGF_ALIGN | LVGF_GROUPID));
    EXPECT_EQ(inserted[g].group.state, static_cast<UINT>(LVGS_COLLAPSIBLE));
    EXPECT_EQ(inserted[g].group.stateMask, 0u);
    EXPECT_EQ(inserted[g].group.uAlign, static_cast<UINT>(LVGA_HEADER_LEFT));
    EXPECT_EQ(inserted[g].group.cbSize, sizeof(LVGROUP));
  }
  // Collected in the order sent, which is id order. The counts 2, 1, 1, 2 and 1 add up to the
  // seven rows, so no row is missed or counted twice.
  std::vector<std::u16string> subtitles;
  for (const fake::Sent& s : m_Fake.Only(LVM_SETGROUPINFO))
    if (s.group.mask == LVGF_SUBTITLE) subtitles.push_back(s.subtitle);
  EXPECT_EQ(subtitles, (std::vector<std::u16string>{u"Subtitle: 2 rows", u"Subtitle: 1 rows", u"Subtitle: 1 rows",
                                                    u"Subtitle: 2 rows", u"Subtitle: 1 rows"}));
  // Redraw is off from before the groups go until after the last change.
  const auto& sent = m_Fake.Messages();
  ASSERT_GE(sent.size(), 3u);
  EXPECT_EQ(sent[0].msg, static_cast<UINT>(LVM_GETHEADER));  // the sort arrow goes first
  EXPECT_EQ(sent[1].msg, static_cast<UINT>(WM_SETREDRAW));
  EXPECT_EQ(sent[1].wParam, static_cast<WPARAM>(FALSE));
  EXPECT_EQ(sent[2].msg, static_cast<UINT>(LVM_REMOVEALLGROUPS));
  EXPECT_EQ(sent.back().msg, static_cast<UINT>(WM_SETREDRAW));
  EXPECT_EQ(sent.back().wParam, static_cast<WPARAM>(TRUE));

  // A second rebuild by the same column gives the same ids and one set of groups.
  ASSERT_TRUE(m_List.RebuildGroups(1));
  // Still five: the groups of the first rebuild are cleared before new ones go in.
  EXPECT_EQ(List().groups.size(), 5u);
  EXPECT_EQ(List().rowGroups, (std::vector<int>{0, 1, 2, 3, 0, 3, 4}));
}

// Each group gets its header, then its task link, subtitle and footer, then
// its rows; the rows are written with their group id alone.
TEST_F(GroupListTest, RebuildGroupsFillsEachGroupBeforeTheNext) {
  List().rows = {{u"Sweeden"}, {u"Denmark"}, {u"Sweeden"}};
  m_Fake.Start();
  ASSERT_TRUE(m_List.RebuildGroups(0));

  // Up to the first cell read: redraw off, groups gone, view on by the count.
  std::vector<std::pair<UINT, WPARAM>> start;
  // The row texts are first read when grouping starts, so everything before that message is
  // preparation. LVM_GETHEADER belongs to the sort arrow and is left out.
  for (const fake::Sent& s : m_Fake.Messages()) {
    if (s.msg == LVM_GETITEMTEXTW) break;
    if (s.msg != LVM_GETHEADER) start.emplace_back(s.msg, s.wParam);
  }
  // The item count decides whether the view is switched on, and the view is asked for only after
  // that. An earlier answer could be out of date and would wrongly rule group states in or out.
  const std::vector<std::pair<UINT, WPARAM>> expectedStart = {
      {WM_SETREDRAW, FALSE},        {LVM_REMOVEALLGROUPS, 0},    {LVM_GETITEMCOUNT, 0},
      {LVM_ENABLEGROUPVIEW, TRUE},  {LVM_ISGROUPVIEWENABLED, 0}, {LVM_GETITEMCOUNT, 0}};
  EXPECT_EQ(start, expectedStart);

  struct Step {
    UINT msg;
    WPARAM wParam;
    UINT mask;  // of the LVGROUP or LVITEMW
    int row;    // LVM_SETITEMW only
  };
  // Rows 0 and 2 share "Sweeden", so both are written under group 0 before group 1 is inserted for
  // row 1. The row writes thus come in the order 0, 2, 1.
  const Step expected[] = {
      {LVM_INSERTGROUP, 0, LVGF_HEADER | LVGF_STATE | LVGF_ALIGN | LVGF_GROUPID, 0},
      {LVM_SETGROUPINFO, 0, LVGF_TASK, 0},
      {LVM_SETGROUPINFO, 0, LVGF_SUBTITLE, 0},
      {LVM_SETGROUPINFO, 0, LVGF_FOOTER | LVGF_ALIGN, 0},
      {LVM_SETITEMW, 0, LVIF_GROUPID, 0},
      {LVM_SETITEMW, 0, LVIF_GROUPID, 2},
      {LVM_INSERTGROUP, 1, LVGF_HEADER | LVGF_STATE | LVGF_ALIGN | LVGF_GROUPID, 0},
      {LVM_SETGROUPINFO, 1, LVGF_TASK, 0},
      {LVM_SETGROUPINFO, 1, LVGF_SUBTITLE, 0},
      {LVM_SETGROUPINFO, 1, LVGF_FOOTER | LVGF_ALIGN, 0},
      {LVM_SETITEMW, 0, LVIF_GROUPID, 1},
  };
  std::vector<fake::Sent> changes;
  for (const fake::Sent& s : m_Fake.Messages())
    if (s.msg == LVM_INSERTGROUP || s.msg == LVM_SETGROUPINFO || s.msg == LVM_SETITEMW) changes.push_back(s);
  ASSERT_EQ(changes.size(), std::size(expected));
  // Holds the id of the latest insertion. LVM_SETITEMW has no group id in wParam, so the id in its
  // item is checked against this one.
  int group = 0;
  for (size_t i = 0; i < changes.size(); ++i) {
    const fake::Sent& s = changes[i];
    EXPECT_EQ(s.msg, expected[i].msg) << i;
    EXPECT_EQ(s.wParam, expected[i].wParam) << i;
    if (s.msg == LVM_INSERTGROUP) group = static_cast<int>(s.wParam);
    // Group messages carry an LVGROUP and row messages an LVITEMW, so the item checks below apply
    // to row writes alone.
    if (s.msg != LVM_SETITEMW) {
      EXPECT_EQ(s.group.mask, expected[i].mask) << i;
      continue;
    }
    ASSERT_TRUE(s.hasItem);
    EXPECT_EQ(s.item.mask, expected[i].mask) << i;
    EXPECT_EQ(s.item.iItem, expected[i].row) << i;
    EXPECT_EQ(s.item.iSubItem, 0) << i;
    EXPECT_EQ(s.item.iGroupId, group) << i;
    EXPECT_EQ(s.item.state, 0u) << i;
    EXPECT_EQ(s.item.stateMask, 0u) << i;
    EXPECT_EQ(s.item.pszText, nullptr) << i;
    EXPECT_EQ(s.item.lParam, 0) << i;
  }
  EXPECT_EQ(m_Fake.Messages().back().msg, static_cast<UINT>(WM_SETREDRAW));
  EXPECT_EQ(m_Fake.Messages().back().wParam, static_cast<WPARAM>(TRUE));
}

TEST_F(GroupListTest, RebuildGroupsWithoutGroupStatesInsertsPlainGroups) {
  // Group states are missing under this profile but the common controls are modern enough for
  // grouping, so the rows are still grouped and just the collapsible state and the extra texts
  // drop out.
  rt::ApplyProfileSwitches("xp");
  List().rows = {{u"Denmark"}, {u"Sweeden"}, {u"Denmark"}};
  m_Fake.Start();
  ASSERT_TRUE(m_List.RebuildGroups(0));
  const auto inserted = m_Fake.Only(LVM_INSERTGROUP);
  ASSERT_EQ(inserted.size(), 2u);
  EXPECT_EQ(inserted[0].group.state, static_cast<UINT>(LVGS_NORMAL));
  EXPECT_TRUE(m_Fake.Only(LVM_SETGROUPINFO).empty());
  EXPECT_EQ(List().rowGroups, (std::vector<int>{0, 1, 0}));
}

TEST_F(GroupListTest, RebuildGroupsOfAnEmptyListSwitchesGroupViewOff) {
  // Starts with the view on and one group present, so that both clearing the groups and switching
  // the view off are visible changes.
  List().groupView = TRUE;
  List().groups[0] = fake::Group{};
  m_Fake.Start();
  EXPECT_FALSE(m_List.RebuildGroups(2));
  EXPECT_FALSE(List().groupView);
  EXPECT_TRUE(List().groups.empty());
  EXPECT_TRUE(m_Fake.Only(LVM_INSERTGROUP).empty());
  // Groups gone and the view switched off by the count, then redraw back on.
  std::vector<std::pair<UINT, WPARAM>> sent;
  for (const fake::Sent& s : m_Fake.Messages())
    if (s.msg != LVM_GETHEADER) sent.emplace_back(s.msg, s.wParam);
  // The early way out must also end with WM_SETREDRAW TRUE; otherwise the list would stay without
  // repainting after an empty rebuild.
  const std::vector<std::pair<UINT, WPARAM>> expected = {
      {WM_SETREDRAW, FALSE},           {LVM_REMOVEALLGROUPS, 0},    {LVM_GETITEMCOUNT, 0},
      {LVM_ENABLEGROUPVIEW, FALSE},    {LVM_ISGROUPVIEWENABLED, 0}, {WM_SETREDRAW, TRUE}};
  EXPECT_EQ(sent, expected);
}

TEST_F(GroupListTest, RebuildGroupsDoesNothingWithOldCommonControls) {
  rt::ApplyProfileSwitches("comctl=5.82");
  List().rows = {{u"a"}};
  m_Fake.Start();
  EXPECT_FALSE(m_List.RebuildGroups(0));
  // No message at all, so the version check comes even before the sort arrow is touched and redraw
  // is switched off.
  EXPECT_TRUE(m_Fake.Messages().empty());
}

// ---------------------------------------------------------------- sorting

// What a sort message carried, read while the sort context was alive.
struct SortRequest {
  UINT msg = 0;
  bool comparatorInPlace = false;  // the comparator where the message takes it
  HWND list = nullptr;
  int column = -1;
  bool ascending = false;
  // -1 means that no context was read, which keeps a misplaced comparator apart from a context
  // that holds no titles (0).
  int titleCount = -1;
  std::vector<std::u16string> titles;  // by group id 0, 1, ...
};

TEST_F(GroupListTest, SortByColumnHandsItsContextToTheSortMessage) {
  std::vector<SortRequest> requests;
  // The values are copied out during the call because the recorded messages keep just the pointer,
  // which must not be followed once the sort has returned.
  m_Fake.OnSend([&](const rt::testing::MessageEvent& e) {
    if (e.msg != LVM_SORTITEMSEX && e.msg != LVM_SORTGROUPS) return;
    SortRequest r;
    r.msg = e.msg;
    // LVM_SORTITEMSEX: context in wParam, comparator in lParam;
    // LVM_SORTGROUPS the other way round.
    const SortContext* context = nullptr;
    if (e.msg == LVM_SORTITEMSEX) {
      // The other parameter is treated as a context only when the comparator is in its proper
      // place. With the two swapped, the cast would read a function's address as a SortContext.
      r.comparatorInPlace = e.lParam == reinterpret_cast<LPARAM>(&CompareItemsByColumnText);
      if (r.comparatorInPlace) context = reinterpret_cast<const SortContext*>(e.wParam);
    } else {
      r.comparatorInPlace = e.wParam == reinterpret_cast<WPARAM>(&CompareGroupsByTitle);
      if (r.comparatorInPlace) context = reinterpret_cast<const SortContext*>(e.lParam);
    }
    if (context) {
      r.list = context->m_hList;
      r.column = context->m_Column;
      r.ascending = context->m_Ascending;
      r.titleCount = context->m_GroupTitles.GetCount();
      // Walks ids 0 to count - 1, which relies on the gapless numbering that RebuildGroups gives.
      for (int id = 0; id < r.titleCount; ++id) r.titles.push_back(context->LookupTitle(id).Str());
    }
    requests.push_back(r);
  });

  // Group view off: the rows are sorted, nothing else is sent.
  List().rows = {{u"x", u"Sweeden"}, {u"y", u"Denmark"}, {u"z", u"Sweeden"}};
  m_Fake.Start();
  EXPECT_TRUE(m_List.SortByColumn(1, false));
  // Exactly two: the question whether groups are shown, then the sort. No regrouping takes place
  // and no title is read.
  ASSERT_EQ(m_Fake.Messages().size(), 2u);
  EXPECT_EQ(m_Fake.Messages()[0].msg, static_cast<UINT>(LVM_ISGROUPVIEWENABLED));
  EXPECT_EQ(m_Fake.Messages()[0].wParam, 0u);
  EXPECT_EQ(m_Fake.Messages()[0].lParam, 0);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].msg, static_cast<UINT>(LVM_SORTITEMSEX));
  EXPECT_TRUE(requests[0].comparatorInPlace);
  EXPECT_EQ(requests[0].list, m_Fake.Window());
  EXPECT_EQ(requests[0].column, 1);
  EXPECT_FALSE(requests[0].ascending);
  EXPECT_EQ(requests[0].titleCount, 0);

  // Group view on: regrouped by the column, one title per group collected
  // after the regrouping, redraw on, then the groups are sorted.
  for (LRESULT answer : {1, 0}) {
    // The callback appends, so the requests of the pass before have to go first.
    requests.clear();
    List().groupView = TRUE;
    List().sortGroupsAnswer = answer;
    m_Fake.Start();
    EXPECT_EQ(m_List.SortByColumn(1, true), answer != 0);
    const auto& sent = m_Fake.Messages();
    ASSERT_GE(sent.size(), 4u);
    EXPECT_EQ(sent[0].msg, static_cast<UINT>(LVM_ISGROUPVIEWENABLED));
    EXPECT_EQ(sent[1].msg, static_cast<UINT>(WM_SETREDRAW));
    EXPECT_EQ(sent[1].wParam, static_cast<WPARAM>(FALSE));
    // Redraw comes back on directly before the sort, so no title is read and no group changed
    // between the two.
    EXPECT_EQ(sent[sent.size() - 2].msg, static_cast<UINT>(WM_SETREDRAW));
    EXPECT_EQ(sent[sent.size() - 2].wParam, static_cast<WPARAM>(TRUE));
    EXPECT_EQ(sent.back().msg, static_cast<UINT>(LVM_SORTGROUPS));
    std::vector<WPARAM> titleReads;
    for (const fake::Sent& s : m_Fake.Only(LVM_GETGROUPINFO)) titleReads.push_back(s.wParam);
    // Rows 0, 1 and 2 are in groups 0, 1 and 0. The third row's group already has its title, so it
    // is not read again.
    EXPECT_EQ(titleReads, (std::vector<WPARAM>{0, 1}));  // once per group, in row order
    EXPECT_EQ(List().rowGroups, (std::vector<int>{0, 1, 0}));

    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].comparatorInPlace);
    EXPECT_EQ(requests[0].list, m_Fake.Window());
    EXPECT_EQ(requests[0].column, 1);
    EXPECT_TRUE(requests[0].ascending);
    // Titles are listed by id, in the order the rows introduced them. "Sweeden" stays first in an
    // ascending sort because the table feeds the comparator and is not itself sorted.
    EXPECT_EQ(requests[0].titles, (std::vector<std::u16string>{u"Sweeden", u"Denmark"}));
  }
}

// ---------------------------------------------------------------- commands

TEST_F(GroupListTest, GroupCommandsTouchOnlyTheRowsOfTheirGroup) {
  List().exStyle = LVS_EX_CHECKBOXES;
  List().groupView = TRUE;
  List().rows = {{u"Denmark"}, {u"Denmark"}, {u"Sweeden"}, {u"Denmark"}};
  // Puts rows 0, 1 and 3 into group 0 and row 2 into group 1, so the affected rows are not one
  // unbroken run.
  ASSERT_TRUE(m_List.RebuildGroups(0));

  // Checked, then unchecked, then checked again: every row of the group is
  // written each time with state image 2 or 1, whatever it showed before.
  const std::pair<bool, UINT> passes[] = {{true, 0x2000u}, {false, 0x1000u}, {false, 0x1000u}, {true, 0x2000u}};
  for (const auto& pass : passes) {
    m_Fake.Start();
    m_List.SetGroupChecks(0, pass.first);
    ASSERT_FALSE(m_Fake.Messages().empty());
    EXPECT_EQ(m_Fake.Messages().front().msg, static_cast<UINT>(LVM_GETEXTENDEDLISTVIEWSTYLE));
    const auto checks = m_Fake.Only(LVM_SETITEMSTATE);
    ASSERT_EQ(checks.size(), 3u);
    const WPARAM rows[] = {0, 1, 3};
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(checks[i].wParam, rows[i]);
      // The mask covers the state image alone, so selection and focus of the row are left as they
      // are.
      EXPECT_EQ(checks[i].item.stateMask, static_cast<UINT>(LVIS_STATEIMAGEMASK));
      EXPECT_EQ(checks[i].item.state, pass.second);
    }
  }

  m_Fake.Start();
  m_List.RemoveGroupAndItems(0);  // the fake list cannot delete rows: the walk must still end
  const auto deletes = m_Fake.Only(LVM_DELETEITEM);
  // Rows 0 to 3 keep their indices here because the fake does not remove them, so the last
  // deletion still names row 3.
  ASSERT_EQ(deletes.size(), 3u);
  EXPECT_EQ(deletes[0].wParam, 0u);
  EXPECT_EQ(deletes[2].wParam, 3u);
  ASSERT_EQ(m_Fake.Only(LVM_REMOVEGROUP).size(), 1u);
  EXPECT_EQ(m_Fake.Messages().back().msg, static_cast<UINT>(LVM_REMOVEGROUP));  // after the rows
  EXPECT_EQ(m_Fake.Messages().back().wParam, 0u);

  // Without check boxes the same call must not write any state image, although the rows are still
  // in the list.
  List().exStyle = 0;
  m_Fake.Start();
  m_List.SetGroupChecks(0, true);
  EXPECT_TRUE(m_Fake.Only(LVM_SETITEMSTATE).empty());
}

TEST_F(GroupListTest, CollapseAndExpandEveryGroupChangeEachGroupOnce) {
  List().groupView = TRUE;
  List().rows = {{u"Denmark"}, {u"Denmark"}, {u"Sweeden"}};
  ASSERT_TRUE(m_List.RebuildGroups(0));
  // RebuildGroups sends LVM_SETGROUPINFO for its texts, so recording restarts here to count the
  // state changes alone.
  m_Fake.Start();
  m_List.CollapseEveryGroup();
  // Two messages for three rows: the first two rows share a group, and it is changed once.
  EXPECT_EQ(m_Fake.Only(LVM_SETGROUPINFO).size(), 2u);
  EXPECT_EQ(List().groups[0].state, static_cast<UINT>(LVGS_COLLAPSED | LVGS_COLLAPSIBLE));
  EXPECT_EQ(List().groups[1].state, static_cast<UINT>(LVGS_COLLAPSED | LVGS_COLLAPSIBLE));
  m_Fake.Start();
  m_List.CollapseEveryGroup();
  // Groups that are already collapsed are skipped, unlike the checks of a group, which are
  // rewritten every time.
  EXPECT_TRUE(m_Fake.Only(LVM_SETGROUPINFO).empty());
  m_List.ExpandEveryGroup();
  // Expanding clears the collapsed bit and keeps the collapsible one, so the user can still fold
  // the group afterwards.
  EXPECT_EQ(List().groups[0].state, static_cast<UINT>(LVGS_COLLAPSIBLE));
  EXPECT_EQ(List().groups[1].state, static_cast<UINT>(LVGS_COLLAPSIBLE));
}

}  // namespace
