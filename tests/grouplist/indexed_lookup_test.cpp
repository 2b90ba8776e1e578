// The grouping map and the sort context's title table find keys through a
// hash index. These tests hold both to what a scan from the first entry
// gives: the same entries in the same order, the same positions, the first
// of equal ids and the shared empty title for an absent one, with the real
// hash and with hashes that make every key collide.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "GroupListCtrl.h"
#include "GroupListSorting.h"
#include "GroupingMap.h"
#include "PositionIndex.h"
#include "fake_list_view.h"

namespace {

// Case, trailing and leading blanks, empty cells, prefixes, one-unit and
// long texts, non-Latin units, and texts repeated far apart.
std::vector<std::u16string> TrickyKeys() {
  std::vector<std::u16string> keys = {u"Denmark", u"denmark", u"Denmark ", u"",        u" Denmark", u"Denmark",
                                      u"DENMARK", u" ",       u"",         u"Den",     u"Denmark  ", u"\u00e6",
                                      u"\uffff",  u"a",       u"b",        u"Denmark", u"denmark",   u""};
  keys.push_back(std::u16string(300, u'x'));
  keys.push_back(std::u16string(300, u'x') + u"y");
  keys.push_back(std::u16string(300, u'x'));
  // Enough distinct texts that the index grows several times, each met
  // again later so that growing keeps the first position.
  for (int round = 0; round < 2; ++round)
    for (int i = 0; i < 200; ++i) keys.push_back(u"Country" + std::u16string(1, static_cast<char16_t>(u'0' + i % 10)) +
                                                 std::u16string(static_cast<size_t>(i / 10), u'.'));
  return keys;
}

// The reference: a scan from the first entry, appending what it misses.
struct ScannedEntry {
  std::u16string key;
  std::vector<int> rows;
};
std::vector<ScannedEntry> GroupByScan(const std::vector<std::u16string>& keys) {
  std::vector<ScannedEntry> entries;
  for (size_t row = 0; row < keys.size(); ++row) {
    size_t at = 0;
    while (at < entries.size() && entries[at].key != keys[row]) ++at;
    if (at == entries.size()) entries.push_back(ScannedEntry{keys[row], {}});
    entries[at].rows.push_back(static_cast<int>(row));
  }
  return entries;
}

size_t SameHashForAll(const CString&) { return 7; }
size_t HashByLength(const CString& key) { return static_cast<size_t>(key.GetLength()); }
size_t SameHashForAllIds(int) { return 3; }
size_t HashByParity(int id) { return static_cast<size_t>(id & 1); }

TEST(IndexedLookUps, GroupingMapGivesTheEntriesOfAScanFromTheFirstEntry) {
  const std::vector<std::u16string> keys = TrickyKeys();
  const std::vector<ScannedEntry> expected = GroupByScan(keys);
  const struct {
    const char* name;
    GroupingMap::KeyHash hash;
  } hashes[] = {{"code units", &GroupingMap::HashCodeUnits}, {"all colliding", &SameHashForAll},
                {"by length", &HashByLength}};
  for (const auto& h : hashes) {
    SCOPED_TRACE(h.name);
    GroupingMap map(h.hash);
    for (size_t row = 0; row < keys.size(); ++row) map.FindOrAdd(keys[row].c_str()).m_Rows.push_back(int(row));
    ASSERT_EQ(map.size(), expected.size());
    for (size_t g = 0; g < expected.size(); ++g) {
      EXPECT_EQ(map[g].m_Key.Str(), expected[g].key) << "group " << g;
      EXPECT_EQ(map[g].m_Rows, expected[g].rows) << "group " << g;
    }
    // A look-up of a key already there gives its entry and adds nothing.
    EXPECT_EQ(&map.FindOrAdd(u"Denmark "), &map[2]);
    EXPECT_EQ(&map.FindOrAdd(u""), &map[3]);
    EXPECT_EQ(map.size(), expected.size());
  }
}

TEST(IndexedLookUps, TitleTableGivesTheFirstEqualIdOrTheSharedEmptyTitle) {
  const GroupTitleTable::IdHash hashes[] = {&GroupTitleTable::HashGroupId, &SameHashForAllIds, &HashByParity};
  for (GroupTitleTable::IdHash hash : hashes) {
    SortContext context;
    context.m_GroupTitles = GroupTitleTable(hash);
    const int ids[] = {0, -1, 7, 2147483647, -2147483647 - 1, 16, 32, 48};  // 16, 32, 48 share low bits
    for (int id : ids) ASSERT_TRUE(context.m_GroupTitles.Add(id, (u"title " + std::u16string(1, u'A' + (id & 15))).c_str()));
    // An id added again keeps the title it was added with first.
    ASSERT_TRUE(context.m_GroupTitles.Add(7, u"second seven"));
    for (int i = 0; i < 1000; ++i) ASSERT_TRUE(context.m_GroupTitles.Add(1000 + i, u"many"));
    ASSERT_TRUE(context.m_GroupTitles.Add(16, u"second sixteen"));
    EXPECT_EQ(context.m_GroupTitles.GetCount(), 8 + 1 + 1000 + 1);

    for (int id : ids) {
      EXPECT_TRUE(context.m_GroupTitles.Contains(id)) << id;
      EXPECT_EQ(context.LookupTitle(id).Str(), u"title " + std::u16string(1, u'A' + (id & 15))) << id;
    }
    EXPECT_EQ(context.LookupTitle(1999).Str(), u"many");
    for (int absent : {1, 3, 999, 2000, -2}) {
      EXPECT_FALSE(context.m_GroupTitles.Contains(absent)) << absent;
      EXPECT_EQ(&context.LookupTitle(absent), &SortContext().LookupTitle(-1)) << absent;
      EXPECT_TRUE(context.LookupTitle(absent).IsEmpty());
    }
  }
}

// The index under both tables, against a scan over random keys with
// repeats, few distinct hashes (many collisions) and growth on the way:
// every look-up finds the first position holding the key, or none.
TEST(IndexedLookUps, PositionIndexFindsTheFirstPositionOfAKeyAsAScanDoes) {
  std::mt19937 random(20261224);
  for (int round = 0; round < 40; ++round) {
    const int keyRange = 1 + static_cast<int>(random() % 300);
    const int hashCount = 1 + static_cast<int>(random() % 20);
    // Few distinct hashes, spread over the whole table so that probe runs
    // also wrap around its end.
    const auto hashOf = [hashCount](int key) {
      return static_cast<size_t>(static_cast<uint64_t>(key % hashCount + 1) * 0x9E3779B97F4A7C15ull >> 7);
    };
    PositionIndex index;
    std::vector<int> keys;
    for (int step = 0; step < 1500; ++step) {
      const int key = static_cast<int>(random() % keyRange);
      if (random() % 2) {
        index.Reserve(keys.size() + 1);
        index.Insert(hashOf(key), static_cast<int>(keys.size()));
        keys.push_back(key);
      }
      const int probe = static_cast<int>(random() % keyRange);
      const auto scanned = std::find(keys.begin(), keys.end(), probe);
      const int expected = scanned == keys.end() ? -1 : static_cast<int>(scanned - keys.begin());
      const int found = index.Find(hashOf(probe), [&](int p) { return keys[p] == probe; });
      ASSERT_EQ(found, expected) << "round " << round << " step " << step << " key " << probe;
    }
  }
}

// The whole rebuild and group sort on those keys: the groups, their ids in
// order of first occurrence, the rows' ids and the collected titles.
class IndexedRebuildTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(m_Fake.Window(), nullptr);
    ASSERT_TRUE(m_List.Attach(m_Fake.Window()));
  }
  void TearDown() override { m_List.Detach(); }

  fake::Recorder m_Fake;
  CTovrell m_List;
};

TEST_F(IndexedRebuildTest, RebuildAndGroupSortNumberTrickyKeysAsAScanWould) {
  const std::vector<std::u16string> keys = TrickyKeys();
  const std::vector<ScannedEntry> expected = GroupByScan(keys);
  fake::State().rows.clear();
  for (const std::u16string& key : keys) fake::State().rows.push_back({u"row", key});
  fake::State().groupView = TRUE;
  m_Fake.Start();
  ASSERT_TRUE(m_List.SortByColumn(1, true));

  std::vector<int> expectedRowGroups(keys.size());
  for (size_t g = 0; g < expected.size(); ++g)
    for (int row : expected[g].rows) expectedRowGroups[static_cast<size_t>(row)] = static_cast<int>(g);
  EXPECT_EQ(fake::State().rowGroups, expectedRowGroups);
  const auto inserted = m_Fake.Only(LVM_INSERTGROUP);
  ASSERT_EQ(inserted.size(), expected.size());
  for (size_t g = 0; g < expected.size(); ++g) {
    EXPECT_EQ(inserted[g].group.iGroupId, static_cast<int>(g));
    EXPECT_EQ(inserted[g].header, expected[g].key);
  }
  // The group sort saw every group's title once, by its id.
  const auto titleReads = m_Fake.Only(LVM_GETGROUPINFO);
  ASSERT_EQ(titleReads.size(), expected.size());
  for (size_t g = 0; g < expected.size(); ++g) EXPECT_EQ(titleReads[g].wParam, g);
}

}  // namespace
