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

// What a cell holds: a text (possibly empty), the callback marker
// (LPSTR_TEXTCALLBACKW: the parent is asked each time), or nothing yet.
enum class CellKind { Text, Callback, Unset };

class CellTexts {
 public:
  CellTexts() = default;
  CellTexts(const CellTexts& other);
  CellTexts& operator=(const CellTexts& other);
  CellTexts(CellTexts&& other) noexcept;
  CellTexts& operator=(CellTexts&& other) noexcept;
  ~CellTexts() = default;

  // Number of cells stored; cells past it are unset.
  int size() const { return count_; }
  // The text of a cell; callback and unset cells read as the empty text.
  std::u16string_view operator[](int column) const;
  CellKind Kind(int column) const;
  // Both at once (one walk over the cells): the kind, and the text of a
  // text cell.
  CellKind Lookup(int column, std::u16string_view* text) const;
  // The stored run of a text cell: its length unit, then that many units.
  // Null for a callback or unset cell and for a column out of range.
  // Inline: every LVM_GETITEMTEXTW of a text cell reads its text this way.
  const char16_t* TextRun(int column) const {
    if (static_cast<unsigned>(column) >= static_cast<unsigned>(count_)) return nullptr;
    const char16_t* run = data() + OffsetOf(column);
    return *run <= kMaxLength ? run : nullptr;
  }

  // Sets one cell's text; cells skipped on the way stay unset.
  void Set(int column, std::u16string_view text);
  // Makes one cell a callback cell.
  void SetCallback(int column);
  // A column inserted at `column`: an unset cell there, the later ones move right.
  void InsertEmpty(int column);
  // The column at `column` removed: later cells move left.
  void Erase(int column);

 private:
  // Layout of the buffer: for each cell its length as one unit, then its
  // units. Cells longer than kMaxLength units are cut there; the two length
  // values above it mark a callback and an unset cell, which have no units.
  static constexpr int kInlineUnits = 40;
  static constexpr char16_t kUnsetMark = 0xFFFF;
  static constexpr char16_t kCallbackMark = 0xFFFE;
  static constexpr size_t kMaxLength = 0xFFFD;
  static int UnitsAfter(char16_t lengthUnit) { return lengthUnit > kMaxLength ? 0 : lengthUnit; }
  // Stores a cell of `length` units (or a mark, with no units) and returns
  // where its units go.
  char16_t* Store(int column, char16_t lengthUnit);

  const char16_t* data() const { return heap_ ? heap_.get() : inline_; }
  char16_t* data() { return heap_ ? heap_.get() : inline_; }
  // Offset of the length unit of `column` (column < count_).
  int OffsetOf(int column) const {
    const char16_t* units = data();
    int offset = 0;
    for (int c = 0; c < column; ++c) offset += 1 + UnitsAfter(units[offset]);
    return offset;
  }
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
