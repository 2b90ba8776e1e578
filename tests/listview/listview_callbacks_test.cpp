// What LVN_ITEMCHANGED reports for each kind of change, what LVM_GETITEMW
// and LVM_SETITEMW do with sub-items (which have states of their own), and
// the values the parent supplies: callback texts, never-set sub-item texts,
// indents, and the state bits of the callback mask.
#include "listview_fixture.h"

namespace listview_test {
namespace {

// Works on a two-column report list, so 0 is the row itself, 1 its one sub-item, and 2 a column
// that does not exist, which one of the tests reads on purpose.
class ListViewCallbacks : public ListViewTest {
 protected:
  void SetUp() override {
    ListViewTest::SetUp();
    CreateList();
    AddColumn(u"a", 50);
    AddColumn(u"b", 100);
  }

  // Takes the item by value, so the caller's structure can be changed a little and sent again, and
  // nothing the list writes into the copy comes back.
  LRESULT SetItem(LVITEMW item) { return Send(LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item)); }
  // Reads from row 0 through buffer_ and returns the filled structure. The text is held in a
  // member, so pszText stays readable after the return, but only until the next call reuses the
  // buffer. The message's own result goes out through `result` when a caller wants it.
  LVITEMW GetItem(UINT mask, int subItem, UINT stateMask = 0xFFFFFFFF, LRESULT* result = nullptr) {
    LVITEMW item{};
    item.mask = mask;
    item.iSubItem = subItem;
    item.stateMask = stateMask;
    item.pszText = buffer_;
    // Counts characters, not bytes, and must not exceed the length of buffer_.
    item.cchTextMax = 64;
    const LRESULT r = Send(LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    if (result) *result = r;
    return item;
  }
  // Counts since the last ClearRecords, so tests clear right before the read they measure.
  int DispInfoRequests() { return static_cast<int>(NoticesOf(LVN_GETDISPINFOW).size()); }

  WCHAR buffer_[64] = {};
};

// One change each, on one row; the fields of its LVN_ITEMCHANGED.
struct ChangeCase {
  const char* what;
  // Both messages must report the same fields for the same change.
  bool byItemState;  // LVM_SETITEMSTATE, else LVM_SETITEMW
  UINT mask;
  UINT state;
  LPARAM param;
  UINT newState, oldState, changed;
};

TEST_F(ListViewCallbacks, ItemChangedFieldsOfEachKindOfChange) {
  AddRow(u"foo");
  // The order matters: each entry starts from the state the one before it left. Deselect expects
  // LVIS_SELECTED as the old state because the first entry selected the row.
  const ChangeCase cases[] = {
      {"LVM_SETITEMSTATE select", true, LVIF_STATE, LVIS_SELECTED, 0, LVIS_SELECTED, 0, LVIF_STATE},
      {"LVM_SETITEMSTATE deselect", true, LVIF_STATE, 0, 0, 0, LVIS_SELECTED, LVIF_STATE},
      {"LVM_SETITEMW select", false, LVIF_STATE, LVIS_SELECTED, 0, LVIS_SELECTED, 0, LVIF_STATE},
      // The row stays selected; a change without LVIF_STATE reports no states.
      {"LVM_SETITEMW item data only", false, LVIF_PARAM, 0, 11, 0, 0, LVIF_PARAM},
  };
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.what);
    ClearRecords();
    LVITEMW item{};
    item.mask = c.mask;
    item.state = c.state;
    // Limits the change to the selection bit, so a state of 0 means "deselect" and touches no
    // other state.
    item.stateMask = LVIS_SELECTED;
    item.lParam = c.param;
    // Either way the change goes to item 0, sub-item 0; iItem and iSubItem stay zero from the
    // initialization.
    ASSERT_TRUE(c.byItemState ? Send(LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&item)) : SetItem(item));
    auto changed = NoticesOf(LVN_ITEMCHANGED);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].item, 0);
    EXPECT_EQ(changed[0].subItem, 0);
    EXPECT_EQ(changed[0].newState, c.newState);
    EXPECT_EQ(changed[0].oldState, c.oldState);
    EXPECT_EQ(changed[0].changed, c.changed);
    // The item data is compared only where the change named it.
    if (c.mask & LVIF_PARAM) { EXPECT_EQ(changed[0].param, c.param); }
  }
}

TEST_F(ListViewCallbacks, SettingTheCallbackTextAgainIsAChange) {
  AddRow(u"foo");
  LVITEMW text{};
  text.pszText = LPSTR_TEXTCALLBACKW;
  // Round 0 replaces "foo" with the callback marker; round 1 sets the marker over itself. Both
  // must send the pair, since the list cannot know whether the parent's text is still the same.
  for (int round = 0; round < 2; ++round) {
    ClearRecords();
    ASSERT_TRUE(Send(LVM_SETITEMTEXTW, 0, reinterpret_cast<LPARAM>(&text)));
    std::vector<UINT> codes;
    // Other notifications are dropped, so only the presence and order of these two count.
    for (const Notice& n : Notices())
      if (n.code == LVN_ITEMCHANGING || n.code == LVN_ITEMCHANGED) codes.push_back(n.code);
    EXPECT_EQ(codes, (std::vector<UINT>{LVN_ITEMCHANGING, LVN_ITEMCHANGED})) << "round " << round;
  }
}

TEST_F(ListViewCallbacks, SubItemsHaveStatesOfTheirOwnAndTheRowsData) {
  LVITEMW row{};
  row.mask = LVIF_TEXT | LVIF_STATE | LVIF_PARAM;
  row.pszText = const_cast<LPWSTR>(u"foo");
  // State image 1 is stored as 0x1000 (1 << 12). With selected (2) and focused (1) the row's whole
  // state is 0x1003, the value expected below.
  row.state = INDEXTOSTATEIMAGEMASK(1) | LVIS_SELECTED | LVIS_FOCUSED;
  row.lParam = 123456;
  ASSERT_EQ(Send(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&row)), 0);
  SetCell(0, 1, u"bar");
  struct Read {
    const char* what;
    UINT mask;
    int subItem;
    UINT stateMask;
    UINT state;
  };
  // Reading a sub-item never picks up the row's state bits, and a column that does not exist still
  // reads successfully, with state 0.
  const Read reads[] = {
      {"sub-item, every bit", LVIF_STATE | LVIF_PARAM, 1, 0xFFFFFFFF, 0},
      {"sub-item, the focus", LVIF_STATE, 1, LVIS_FOCUSED, 0},
      {"no such column", LVIF_STATE, 2, 0xFFFFFFFF, 0},
      {"the row", LVIF_STATE, 0, 0xFFFFFFFF, 0x1003},
  };
  for (const Read& r : reads) {
    LRESULT ok = FALSE;
    LVITEMW item = GetItem(r.mask, r.subItem, r.stateMask, &ok);
    EXPECT_TRUE(ok) << r.what;
    EXPECT_EQ(item.state, r.state) << r.what;
    if (r.mask & LVIF_PARAM) { EXPECT_EQ(item.lParam, 123456) << r.what; }
  }

  // A sub-item's state is set apart from the row's.
  LVITEMW sub{};
  sub.mask = LVIF_STATE;
  sub.iSubItem = 1;
  sub.state = LVIS_DROPHILITED;
  // The mask also covers LVIS_SELECTED, whose bit in `state` is 0. Applied to the row, this would
  // deselect it, so the row still being selected afterwards proves that the states are separate.
  sub.stateMask = LVIS_SELECTED | LVIS_DROPHILITED;
  EXPECT_TRUE(SetItem(sub));
  EXPECT_EQ(Send(LVM_GETITEMSTATE, 0, LVIS_SELECTED), LVIS_SELECTED);
  EXPECT_EQ(GetItem(LVIF_STATE, 1).state, static_cast<UINT>(LVIS_DROPHILITED));
  // Its item data is the row's, and cannot be set.
  sub.mask = LVIF_PARAM;
  // The structure still names sub-item 1; only the mask and the data differ from the call that
  // succeeded.
  sub.lParam = 5;
  EXPECT_FALSE(SetItem(sub));
  EXPECT_EQ(GetItem(LVIF_PARAM, 1).lParam, 123456);
}

// LVM_GETITEMW's text for each kind of cell: when the parent is asked, and
// what the caller gets.
struct TextCase {
  const char* what;
  int subItem;
  bool callbackItem;  // column 0 set to LPSTR_TEXTCALLBACKW
  UINT extraMask;
  // How many LVN_GETDISPINFOW the single read may cause.
  int requests;
  bool markerBack;  // pszText comes back as LPSTR_TEXTCALLBACKW
};

TEST_F(ListViewCallbacks, TextsTheParentSupplies) {
  const TextCase cases[] = {
      {"sub-item never set", 1, false, 0, 1, false},
      {"item text set", 0, false, 0, 0, false},
      {"callback item", 0, true, 0, 1, false},
      {"callback item, no recompute", 0, true, LVIF_NORECOMPUTE, 0, true},
  };
  // Stands in for a parent that points pszText at its own text instead of writing into the buffer
  // offered. The literal outlives the handler, so the list can still copy from it afterwards.
  fill_ = [](NMHDR* hdr, LRESULT* result) {
    if (hdr->code != LVN_GETDISPINFOW) return false;
    auto* info = reinterpret_cast<NMLVDISPINFOW*>(hdr);
    if (info->item.mask & LVIF_TEXT) info->item.pszText = const_cast<LPWSTR>(u"given");
    *result = 0;
    return true;
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Empties the list so that the row inserted next is again item 0, the one GetItem reads.
    Send(LVM_DELETEALLITEMS);
    LVITEMW row{};
    row.mask = LVIF_TEXT;
    row.pszText = c.callbackItem ? LPSTR_TEXTCALLBACKW : const_cast<LPWSTR>(u"own");
    ASSERT_EQ(Send(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&row)), 0);
    // Anything asked during the insertion is left out of the count.
    ClearRecords();
    LRESULT ok = FALSE;
    LVITEMW item = GetItem(LVIF_TEXT | c.extraMask, c.subItem, 0, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(DispInfoRequests(), c.requests);
    if (c.requests) {
      const Notice asked = NoticesOf(LVN_GETDISPINFOW)[0];
      EXPECT_EQ(asked.subItem, c.subItem);
      // For this notification the record's `changed` holds the mask of what the list asks for.
      EXPECT_EQ(asked.changed & LVIF_TEXT, static_cast<UINT>(LVIF_TEXT));
      EXPECT_EQ(std::u16string(buffer_), u"given") << "copied into the caller's buffer";
    }
    if (c.markerBack) {
      EXPECT_EQ(item.pszText, LPSTR_TEXTCALLBACKW);
    } else if (!c.requests) {
      // Read through pszText, not buffer_, so the check follows whatever pointer the list hands
      // back.
      EXPECT_EQ(std::u16string(item.pszText), u"own");
    }
  }
  // What the parent gives is what the row shows and is read as.
  EXPECT_EQ(Cell(0, 0), u"given");
}

TEST_F(ListViewCallbacks, IndentAndStateBitsOfTheCallbackMaskAreAsked) {
  LVITEMW row{};
  row.mask = LVIF_TEXT | LVIF_INDENT;
  row.pszText = const_cast<LPWSTR>(u"foo");
  // Only the indent is left to the parent; the text is set, so the request must name LVIF_INDENT
  // and nothing else.
  row.iIndent = I_INDENTCALLBACK;
  ASSERT_EQ(Send(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&row)), 0);
  ClearRecords();
  GetItem(LVIF_INDENT, 0);
  ASSERT_EQ(DispInfoRequests(), 1);
  EXPECT_EQ(NoticesOf(LVN_GETDISPINFOW)[0].changed, static_cast<UINT>(LVIF_INDENT));

  // TRUE comes back whether lParam is 0 or 1, so it plays no part in setting the mask.
  EXPECT_EQ(Send(LVM_SETCALLBACKMASK, ~0u, 0), TRUE);
  EXPECT_EQ(Send(LVM_SETCALLBACKMASK, ~0u, 1), TRUE);
  EXPECT_EQ(static_cast<UINT>(Send(LVM_GETCALLBACKMASK)), 0xFFFFFFFFu);
  // Supplies LVIS_CUT, which the row itself never has, so seeing it in the result shows that the
  // answer came from the parent.
  fill_ = [](NMHDR* hdr, LRESULT*) {
    if (hdr->code == LVN_GETDISPINFOW) reinterpret_cast<NMLVDISPINFOW*>(hdr)->item.state = LVIS_CUT;
    return false;
  };
  ClearRecords();
  // Two bits are asked for and only one comes back: LVIS_SELECTED is missing from the parent's
  // answer.
  EXPECT_EQ(Send(LVM_GETITEMSTATE, 0, LVIS_CUT | LVIS_SELECTED), LVIS_CUT) << "the parent's answer";
  ASSERT_EQ(DispInfoRequests(), 1);
  EXPECT_EQ(NoticesOf(LVN_GETDISPINFOW)[0].changed, static_cast<UINT>(LVIF_STATE));
  EXPECT_EQ(NoticesOf(LVN_GETDISPINFOW)[0].oldState, static_cast<UINT>(LVIS_CUT | LVIS_SELECTED)) << "stateMask asked";
  // With an empty mask the list answers from its own state. The handler is still installed, so a
  // wrongly sent request would show up as LVIS_CUT below.
  Send(LVM_SETCALLBACKMASK, 0, 0);
  ClearRecords();
  EXPECT_EQ(Send(LVM_GETITEMSTATE, 0, LVIS_CUT), 0);
  EXPECT_EQ(DispInfoRequests(), 0);
}

}  // namespace
}  // namespace listview_test
