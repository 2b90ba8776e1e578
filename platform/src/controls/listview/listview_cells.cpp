/*
 * Reads and edits a row's cells in one packed run of char16_t units. A cell has no stored
 * position: OffsetOf walks the lengths before it, so reads cost more for later columns. Cell edits
 * go through Splice, which opens or closes a gap and moves the buffer to the heap when it outgrows
 * the inline array; Store adds the cell's length unit, and Set then fills in the text. Pointers
 * and views into the buffer hold only until the next edit.
 */
#include "listview_cells.h"

#include <algorithm>
#include <cstring>

namespace rt::listview {

CellTexts::CellTexts(const CellTexts& other) { CopyFrom(other); }

CellTexts& CellTexts::operator=(const CellTexts& other) {
  if (this != &other) CopyFrom(other);
  return *this;
}

CellTexts::CellTexts(CellTexts&& other) noexcept
    : heap_(std::move(other.heap_)), used_(other.used_), capacity_(other.capacity_), count_(other.count_) {
  // With no heap block taken over, the texts sit in other's inline array and have to be copied;
  // the zeroed counters then leave other a valid empty row.
  if (!heap_) std::memcpy(inline_, other.inline_, sizeof(char16_t) * static_cast<size_t>(used_));
  other.used_ = other.capacity_ = other.count_ = 0;
}

CellTexts& CellTexts::operator=(CellTexts&& other) noexcept {
  if (this == &other) return *this;
  heap_ = std::move(other.heap_);
  used_ = other.used_;
  capacity_ = other.capacity_;
  count_ = other.count_;
  if (!heap_) std::memcpy(inline_, other.inline_, sizeof(char16_t) * static_cast<size_t>(used_));
  other.used_ = other.capacity_ = other.count_ = 0;
  return *this;
}

void CellTexts::CopyFrom(const CellTexts& other) {
  // 40 units or fewer go back inline even if this row had a heap block; a longer run reuses that
  // block when it is large enough.
  if (other.used_ <= kInlineUnits) {
    heap_.reset();
    capacity_ = 0;
  } else if (!heap_ || capacity_ < other.used_) {
    heap_.reset(new char16_t[static_cast<size_t>(other.used_)]);
    capacity_ = other.used_;
  }
  used_ = other.used_;
  count_ = other.count_;
  std::memcpy(data(), other.data(), sizeof(char16_t) * static_cast<size_t>(used_));
}

std::u16string_view CellTexts::operator[](int column) const {
  if (column < 0 || column >= count_) return {};
  int offset = OffsetOf(column);
  const char16_t* units = data();
  return std::u16string_view(units + offset + 1, static_cast<size_t>(UnitsAfter(units[offset])));
}

CellKind CellTexts::Lookup(int column, std::u16string_view* text) const {
  *text = {};
  if (column < 0 || column >= count_) return CellKind::Unset;
  const char16_t* units = data();
  const int offset = OffsetOf(column);
  const char16_t mark = units[offset];
  if (mark == kUnsetMark) return CellKind::Unset;
  if (mark == kCallbackMark) return CellKind::Callback;
  *text = std::u16string_view(units + offset + 1, mark);
  return CellKind::Text;
}

CellKind CellTexts::Kind(int column) const {
  if (column < 0 || column >= count_) return CellKind::Unset;
  const char16_t mark = data()[OffsetOf(column)];
  if (mark == kUnsetMark) return CellKind::Unset;
  return mark == kCallbackMark ? CellKind::Callback : CellKind::Text;
}

char16_t* CellTexts::Splice(int at, int removed, int inserted) {
  const int needed = used_ - removed + inserted;
  const int limit = heap_ ? capacity_ : kInlineUnits;
  if (needed > limit) {
    // Doubling keeps repeated growth cheap: an inline row needing 41 units gets a block of 80, one
    // needing 100 gets 100.
    const int capacity = std::max(needed, limit * 2);
    std::unique_ptr<char16_t[]> grown(new char16_t[static_cast<size_t>(capacity)]);
    std::memcpy(grown.get(), data(), sizeof(char16_t) * static_cast<size_t>(used_));
    heap_ = std::move(grown);
    capacity_ = capacity;
  }
  char16_t* units = data();
  std::memmove(units + at + inserted, units + at + removed,
               sizeof(char16_t) * static_cast<size_t>(used_ - at - removed));
  used_ = needed;
  return units + at;
}

char16_t* CellTexts::Store(int column, char16_t lengthUnit) {
  if (column >= count_) {
    // Unset cells up to the new one.
    const int gap = column - count_;
    char16_t* fill = Splice(used_, 0, gap);
    std::fill(fill, fill + gap, kUnsetMark);
    // With one cell stored, Set(3, "ab") adds two unset marks and makes the count 3; the offset
    // below is then the buffer's end, and the new cell takes three units.
    count_ = column;
  }
  const int offset = OffsetOf(column);
  const int oldUnits = column < count_ ? 1 + UnitsAfter(data()[offset]) : 0;
  char16_t* cell = Splice(offset, oldUnits, 1 + UnitsAfter(lengthUnit));
  cell[0] = lengthUnit;
  if (column >= count_) count_ = column + 1;
  return cell + 1;
}

void CellTexts::Set(int column, std::u16string_view text) {
  if (column < 0) return;
  // Cutting at 0xFFFD units keeps a length from reading as one of the two marks.
  const size_t length = std::min(text.size(), kMaxLength);
  char16_t* units = Store(column, static_cast<char16_t>(length));
  std::copy(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length), units);
}

void CellTexts::SetCallback(int column) {
  if (column >= 0) Store(column, kCallbackMark);
}

void CellTexts::InsertEmpty(int column) {
  // Nothing to store at or past the end, since those cells read as unset already.
  if (column < 0 || column >= count_) return;
  char16_t* cell = Splice(OffsetOf(column), 0, 1);
  cell[0] = kUnsetMark;
  ++count_;
}

void CellTexts::Erase(int column) {
  if (column < 0 || column >= count_) return;
  const int offset = OffsetOf(column);
  Splice(offset, 1 + UnitsAfter(data()[offset]), 0);
  --count_;
}

}  // namespace rt::listview
