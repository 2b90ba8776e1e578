// Cell texts survive every way of changing them: overwriting with shorter and
// longer texts (across the size a row keeps without a heap block), empty
// texts, cells far to the right, and columns inserted or deleted between
// populated ones. A model of the expected texts is checked after each step.
#include <random>

#include "listview_fixture.h"

namespace {

using listview_test::ListViewTest;

class ListViewCellStorage : public ListViewTest {
 protected:
  // Expected texts, model_[row][column]; missing cells are empty.
  std::vector<std::vector<std::u16string>> model_;

  std::u16string Expected(int row, int column) const {
    const auto& cells = model_[static_cast<size_t>(row)];
    return column < static_cast<int>(cells.size()) ? cells[static_cast<size_t>(column)] : std::u16string();
  }

  void ExpectMatchesModel(int columns, const std::string& step) {
    for (int row = 0; row < static_cast<int>(model_.size()); ++row)
      for (int column = 0; column < columns; ++column)
        ASSERT_EQ(Cell(row, column, 400), Expected(row, column)) << step << ": row " << row << " column " << column;
  }
};

std::u16string TextOfLength(size_t length, char16_t first) {
  std::u16string text;
  for (size_t i = 0; i < length; ++i) text.push_back(static_cast<char16_t>(first + i % 20));
  return text;
}

TEST_F(ListViewCellStorage, TextsFollowEveryChangeAcrossTheInlineSize) {
  CreateList();
  int columns = 4;
  for (int c = 0; c < columns; ++c) AddColumn(u"column", 60);
  for (int row = 0; row < 6; ++row) {
    AddRow(u"");
    model_.emplace_back();
  }

  std::mt19937 random(20261222);
  const size_t lengths[] = {0, 1, 7, 9, 20, 39, 40, 41, 80, 300};
  for (int step = 0; step < 400; ++step) {
    const int row = static_cast<int>(random() % model_.size());
    const int action = static_cast<int>(random() % 10);
    auto& cells = model_[static_cast<size_t>(row)];
    if (action < 8) {
      const int column = static_cast<int>(random() % static_cast<unsigned>(columns));
      const std::u16string text =
          TextOfLength(lengths[random() % (sizeof lengths / sizeof lengths[0])], static_cast<char16_t>(u'A' + step % 26));
      SetCell(row, column, text);
      if (static_cast<int>(cells.size()) <= column) cells.resize(static_cast<size_t>(column) + 1);
      cells[static_cast<size_t>(column)] = text;
    } else if (action == 8 && columns < 8) {
      // A column inserted between populated ones: later texts move right.
      const int at = static_cast<int>(random() % static_cast<unsigned>(columns));
      ASSERT_EQ(AddColumn(u"inserted", 40, at), at);
      for (auto& r : model_)
        if (static_cast<int>(r.size()) > at) r.insert(r.begin() + at, std::u16string());
      ++columns;
    } else if (columns > 2) {
      // Deleting a column other than 0: later texts move left.
      const int at = 1 + static_cast<int>(random() % static_cast<unsigned>(columns - 1));
      ASSERT_TRUE(Send(LVM_DELETECOLUMN, static_cast<WPARAM>(at)));
      for (auto& r : model_)
        if (static_cast<int>(r.size()) > at) r.erase(r.begin() + at);
      --columns;
    }
    ExpectMatchesModel(columns, "step " + std::to_string(step));
  }
}

TEST_F(ListViewCellStorage, SortingMovesEveryRowsTextsWithIt) {
  CreateList();
  AddColumn(u"a", 60);
  AddColumn(u"b", 60);
  // Short rows stay inside the row, long ones spill; both must move intact.
  const std::u16string long1 = TextOfLength(120, u'a');
  const std::u16string long2 = TextOfLength(60, u'b');
  AddRow(u"3");
  SetCell(0, 1, long1);
  AddRow(u"1");
  SetCell(1, 1, u"short");
  AddRow(u"2");
  SetCell(2, 1, long2);
  auto byFirstText = [](LPARAM a, LPARAM b, LPARAM list) -> int {
    WCHAR x[8] = {}, y[8] = {};
    LVITEMW item{};
    item.cchTextMax = 8;
    item.pszText = x;
    SendMessageW(reinterpret_cast<HWND>(list), LVM_GETITEMTEXTW, static_cast<WPARAM>(a), reinterpret_cast<LPARAM>(&item));
    item.pszText = y;
    SendMessageW(reinterpret_cast<HWND>(list), LVM_GETITEMTEXTW, static_cast<WPARAM>(b), reinterpret_cast<LPARAM>(&item));
    return x[0] - y[0];
  };
  ASSERT_TRUE(Send(LVM_SORTITEMSEX, reinterpret_cast<WPARAM>(list_), reinterpret_cast<LPARAM>(+byFirstText)));
  EXPECT_EQ(Cell(0, 0), u"1");
  EXPECT_EQ(Cell(0, 1), u"short");
  EXPECT_EQ(Cell(1, 0), u"2");
  EXPECT_EQ(Cell(1, 1, 400), long2);
  EXPECT_EQ(Cell(2, 0), u"3");
  EXPECT_EQ(Cell(2, 1, 400), long1);
}

}  // namespace
