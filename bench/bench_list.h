// A CTovrell on a real "SysListView32" window, child of a visible ~600x400
// top-level window, filled with generated rows through the list-view
// messages. Benchmarks build one outside the timed region. A plain list
// (not subclassed) is the same window without the CTovrell in front.
#pragma once

#include <GroupListCtrl.h>

#include "place_rows.h"

namespace bench {

class BenchList {
 public:
  enum class Kind { Subclassed, Plain };
  explicit BenchList(Kind kind = Kind::Subclassed);
  ~BenchList();
  BenchList(const BenchList&) = delete;
  BenchList& operator=(const BenchList&) = delete;

  // Removes every row and group, then fills `rows` rows (in a shuffled
  // order when `shuffled`, so that a sort has work to do).
  void Fill(int rows, int distinctCountries, bool shuffled = false);
  // Fills only when the list does not hold exactly these rows already.
  void EnsureFilled(int rows, int distinctCountries, bool shuffled = false);
  // The rows were reordered: the next EnsureFilled fills again.
  void RowsReordered() { m_FilledRows = -1; }
  // Paints what is visible of the list now: the whole client area.
  void PaintFrame();

  CTovrell& List() { return m_List; }  // not attached for a plain list
  HWND ListWindow() const { return m_ListWindow; }

 private:
  HWND m_Frame = nullptr;
  HWND m_ListWindow = nullptr;
  CTovrell m_List;
  // What the last Fill put in (rows -1: not filled, or changed since).
  int m_FilledRows = -1;
  int m_FilledDistinct = 0;
  bool m_FilledShuffled = false;
};

// The one list all benchmarks share, made on first use.
BenchList& SharedList();
// A plain list-view beside it, for what the subclass adds to a message.
BenchList& SharedPlainList();

}  // namespace bench
