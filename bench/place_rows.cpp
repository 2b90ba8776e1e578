#include "place_rows.h"

namespace bench {
namespace {

// A generated text: a prefix and a number, written into `units` with its
// terminating zero. Making 300,000 of them is part of the job the
// whole-process program is timed on, so they are made without the heap.
struct NumberedText {
  char16_t units[32];
  int length = 0;
  NumberedText(const char16_t* prefix, int number) {
    while (prefix[length] && length < 20) units[length] = prefix[length], ++length;
    char16_t digits[12];
    int count = 0;
    unsigned value = static_cast<unsigned>(number);
    do {
      digits[count++] = static_cast<char16_t>(u'0' + value % 10);
      value /= 10;
    } while (value);
    while (count) units[length++] = digits[--count];
    units[length] = 0;
  }
  std::u16string Str() const { return std::u16string(units, static_cast<size_t>(length)); }
};

void SetCell(HWND list, int row, int column, NumberedText text) {
  LVITEMW cell{};
  cell.iSubItem = column;
  cell.pszText = text.units;
  SendMessageW(list, LVM_SETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell));
}

}  // namespace

std::u16string CityText(int i) { return NumberedText(u"City", i).Str(); }
std::u16string StateText(int i) { return NumberedText(u"State", i % 1000).Str(); }
std::u16string CountryText(int i, int distinctCountries) {
  return NumberedText(u"Country", i % distinctCountries).Str();
}

void InsertPlaceColumns(HWND list) {
  const char16_t* titles[] = {u"City", u"State", u"Country"};
  for (int column = 0; column < 3; ++column) {
    std::u16string title = titles[column];
    LVCOLUMNW info{};
    info.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT;
    info.fmt = LVCFMT_LEFT;
    info.cx = 100;
    info.pszText = &title[0];
    SendMessageW(list, LVM_INSERTCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&info));
  }
}

void AppendPlaceRows(HWND list, int rows, int distinctCountries, const int* order) {
  // As an application adding many rows at once tells the list first.
  const int existing = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
  SendMessageW(list, LVM_SETITEMCOUNT, static_cast<WPARAM>(existing + rows), 0);
  for (int i = 0; i < rows; ++i) {
    const int place = order ? order[i] : i;
    NumberedText city(u"City", place);
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = i;
    item.pszText = city.units;
    const int row = static_cast<int>(SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
    SetCell(list, row, 1, NumberedText(u"State", place % 1000));
    SetCell(list, row, 2, NumberedText(u"Country", place % distinctCountries));
  }
}

}  // namespace bench
