// A long seeded sequence of mixed operations (valid and out-of-range) checked
// against a plain model of the rows after every step: the control must
// never crash and must keep texts, order and selection in step with it.
#include <random>

#include "listview_fixture.h"

namespace listview_test {
namespace {

class ListViewModel : public ListViewTest {};

// What the control should hold for one row. The text is that of column 0; column B is not
// compared.
struct ModelRow {
  std::u16string text;
  bool selected = false;
};

// Each step does one random operation on the control and repeats its effect on the model. Counts
// are compared after every step, texts and selection once at the end, so a mismatch there may stem
// from any earlier step.
TEST_F(ListViewModel, MixedOperationsKeepRowsInStepWithAModel) {
  CreateList();
  AddColumn(u"A", 80);
  AddColumn(u"B", 80);
  std::vector<ModelRow> model;
  // The fixed seed makes a failure repeatable. Adding or removing a pick shifts every later one
  // and so changes the whole run.
  std::mt19937 random(1234);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  int serial = 0;
  for (int step = 0; step < 1500; ++step) {
    int count = static_cast<int>(model.size());
    // Reaches two past either end: with 5 rows it gives -2 to 7, of which 0 to 4 are valid.
    int index = pick(-2, count + 2);
    bool valid = index >= 0 && index < count;
    switch (pick(0, 9)) {
      case 0:
      case 1: {  // insert (past the end appends, negative fails)
        std::u16string text = u"r" + std::u16string(1, static_cast<char16_t>(u'a' + serial++ % 26));
        int got = AddRow(text, index);
        if (index < 0) {
          EXPECT_EQ(got, -1);
        } else {
          // With 5 rows an index of 7 lands at 5.
          int at = std::min(index, count);
          ASSERT_EQ(got, at) << "step " << step;
          model.insert(model.begin() + at, ModelRow{text, false});
        }
        break;
      }
      case 2: {
        EXPECT_EQ(Send(LVM_DELETEITEM, static_cast<WPARAM>(index)), valid ? TRUE : FALSE) << "step " << step;
        if (valid) model.erase(model.begin() + index);
        break;
      }
      case 3: {
        std::u16string text = u"t" + std::u16string(static_cast<size_t>(pick(0, 40)), u'x');
        SetCell(index, 0, text);
        if (valid) model[index].text = text;
        break;
      }
      case 4: {
        LVITEMW change{};
        change.stateMask = LVIS_SELECTED;
        change.state = pick(0, 1) ? LVIS_SELECTED : 0;
        Send(LVM_SETITEMSTATE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&change));
        if (valid) model[index].selected = change.state != 0;
        // Index -1 means every row to LVM_SETITEMSTATE; -2 and indexes past the end change none.
        if (index == -1)
          for (auto& r : model) r.selected = change.state != 0;
        break;
      }
      case 5:
        Send(WM_VSCROLL, static_cast<WPARAM>(pick(0, 7)));
        break;
      case 6: {
        LVHITTESTINFO info{};
        info.pt = POINT{pick(-10, 320), pick(-10, 220)};
        LRESULT hit = Send(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&info));
        // On an empty list this leaves -1 as the one accepted answer.
        EXPECT_TRUE(hit >= -1 && hit < count);
        break;
      }
      case 7:
        Send(LVM_ENSUREVISIBLE, static_cast<WPARAM>(index), FALSE);
        break;
      case 8:
        // Redraw may stay off for many steps, so the other operations run in both states. It is
        // turned on again before the final comparison.
        Send(WM_SETREDRAW, pick(0, 1));
        break;
      case 9:
        rt::testing::PumpUntilIdle();
        break;
    }
    // Stops at once, since later indexes are drawn from the model's size.
    ASSERT_EQ(Send(LVM_GETITEMCOUNT), static_cast<LRESULT>(model.size())) << "step " << step;
  }
  Send(WM_SETREDRAW, TRUE);
  rt::testing::PumpUntilIdle();
  int selected = 0;
  for (size_t i = 0; i < model.size(); ++i) {
    EXPECT_EQ(Cell(static_cast<int>(i), 0), model[i].text) << "row " << i;
    EXPECT_EQ((Send(LVM_GETITEMSTATE, i, LVIS_SELECTED) & LVIS_SELECTED) != 0, model[i].selected) << "row " << i;
    selected += model[i].selected;
  }
  EXPECT_EQ(Send(LVM_GETSELECTEDCOUNT), selected);
}

}  // namespace
}  // namespace listview_test
