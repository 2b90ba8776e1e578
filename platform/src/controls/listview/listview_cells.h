// The cell texts of one row, packed one after another in a single buffer.
//
// A sort comparator reads cell texts of rows in a random order, once per
// comparison; with one heap block per cell (and one for the list of cells)
// each read costs several cache misses once the rows no longer fit the
// caches. Here a row's texts of ordinary length live inside the row itself,
// so reading one touches only the row; longer rows spill into one block.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace rt::listview {

class CellTexts {
 public:
  CellTexts() = default;
  CellTexts(const CellTexts& other);
  CellTexts& operator=(const CellTexts& other);
  CellTexts(CellTexts&& other) noexcept;
  CellTexts& operator=(CellTexts&& other) noexcept;
  ~CellTexts() = default;

  // Number of cells stored; cells past it read as the empty text.
  int size() const { return count_; }
  std::u16string_view operator[](int column) const;

  // Sets one cell. Setting an empty text past the stored cells stores nothing.
  void Set(int column, std::u16string_view text);
  // A column inserted at `column`: that cell and the later ones move right.
  void InsertEmpty(int column);
  // The column at `column` removed: later cells move left.
  void Erase(int column);

 private:
  // Layout of the buffer: for each cell its length as one unit, then its
  // units. Cells longer than 0xFFFF units are cut there.
  static constexpr int kInlineUnits = 40;

  const char16_t* data() const { return heap_ ? heap_.get() : inline_; }
  char16_t* data() { return heap_ ? heap_.get() : inline_; }
  // Offset of the length unit of `column` (column < count_).
  int OffsetOf(int column) const;
  // Replaces units [at, at + removed) with `inserted` units, which the
  // caller writes afterwards; grows into the heap when needed.
  char16_t* Splice(int at, int removed, int inserted);
  void CopyFrom(const CellTexts& other);

  char16_t inline_[kInlineUnits] = {};
  std::unique_ptr<char16_t[]> heap_;
  int used_ = 0;      // units of the buffer in use
  int capacity_ = 0;  // units of heap_, when it is in use
  int count_ = 0;     // cells stored
};

}  // namespace rt::listview
