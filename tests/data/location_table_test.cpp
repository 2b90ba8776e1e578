// The sample location table: contents, out-of-range rows and columns, and
// the column titles.
#include <gtest/gtest.h>

#include "LocationTable.h"

namespace {

TEST(LocationTable, HoldsTheFourSampleRecordsInOrder) {
  const CLocationTable table;
  // The table is used straight after construction, so the constructor alone must have loaded the
  // records.
  ASSERT_EQ(table.GetRecordCount(), 4u);
  const char* expected[4][3] = {{"Copenhagen", "Sjaelland", "Denmark"},
                                {"Aarhus", "Jutland", "Denmark"},
                                {"Odense", "Fyn", "Denmark"},
                                {"Malmoe", "Skaane", "Sweeden"}};
  for (unsigned row = 0; row < 4; ++row) {
    for (int column = 0; column < 3; ++column) {
      EXPECT_EQ(table.GetCellText(row, column), expected[row][column]) << "row " << row << " column " << column;
    }
  }
}

TEST(LocationTable, PopulateAgainReplacesTheRecords) {
  CLocationTable table;
  table.Populate();
  // The constructor has already filled the table, so a Populate that appended would give 8 here.
  // The cell check below would still pass then, as row 3 would stay "Malmoe".
  EXPECT_EQ(table.GetRecordCount(), 4u);
  EXPECT_EQ(table.GetCellText(3, 0), "Malmoe");
}

struct CellCase {
  unsigned row;
  int column;
  const char* expected;
};

TEST(LocationTable, CellTextAtAndPastTheEdges) {
  // The row is judged before the column: {4, 7} is outside both and gives the row's text, while a
  // valid row with a bad column gives an empty string. 0xFFFFFFFF is the largest unsigned row,
  // where a check on row + 1 would wrap to 0.
  const CellCase cases[] = {
      {3, 2, "Sweeden"},        {0, 0, "Copenhagen"},   {4, 0, "Out of Bound"}, {4, 7, "Out of Bound"},
      {0xFFFFFFFFu, 1, "Out of Bound"}, {0, 3, ""},     {0, -1, ""},            {2, 1, "Fyn"},
  };
  const CLocationTable table;
  for (const CellCase& c : cases) {
    EXPECT_EQ(table.GetCellText(c.row, c.column), c.expected) << "row " << c.row << " column " << c.column;
  }
}

TEST(LocationTable, ColumnTitles) {
  const std::pair<int, const char*> cases[] = {{0, "City"}, {1, "State"}, {2, "Country"}, {3, ""}, {-1, ""}};
  const CLocationTable table;
  for (const auto& c : cases) EXPECT_EQ(table.GetColumnTitle(c.first), c.second) << "column " << c.first;
}

TEST(LocationRecord, TitleWinsOverTheRecordsOwnText) {
  // The first field equals the title of column 2, so "Country" is the title at column 2 with true,
  // but the record's own text at column 0 with false.
  const CLocationRecord record("Country", "x", "Atlantis");
  EXPECT_EQ(record.GetColumnText(2, true), "Country");
  EXPECT_EQ(record.GetColumnText(2, false), "Atlantis");
  EXPECT_EQ(record.GetColumnText(0, false), "Country");
  EXPECT_EQ(record.GetColumnText(5, true), "");
  EXPECT_EQ(record.GetColumnText(-3, false), "");
}

TEST(LocationRecord, SharedTextsOutliveTheTable) {
  // Declared outside the block so the pointers are read after the table is destroyed; both getters
  // must return references to strings not owned by the table.
  const std::string* outOfBound;
  const std::string* title;
  {
    const CLocationTable table;
    outOfBound = &table.GetCellText(9, 0);
    title = &table.GetColumnTitle(1);
  }
  EXPECT_EQ(*outOfBound, "Out of Bound");
  EXPECT_EQ(*title, "State");
}

}  // namespace
