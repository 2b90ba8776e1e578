#include "place_rows.h"

namespace bench {
namespace {

// The text is put together in a buffer and made once: making 300,000
// texts is part of the job the whole-process program is timed on.
std::u16string Numbered(const char16_t* prefix, int number) {
  char16_t units[32];
  int length = 0;
  while (prefix[length] && length < 20) units[length] = prefix[length], ++length;
  char16_t digits[12];
  int count = 0;
  unsigned value = static_cast<unsigned>(number);
  do {
    digits[count++] = static_cast<char16_t>(u'0' + value % 10);
    value /= 10;
  } while (value);
  while (count) units[length++] = digits[--count];
  return std::u16string(units, static_cast<size_t>(length));
}

void SetCell(HWND list, int row, int column, std::u16string text) {
  LVITEMW cell{};
  cell.iSubItem = column;
  cell.pszText = &text[0];
  SendMessageW(list, LVM_SETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell));
}

}  // namespace

std::u16string CityText(int i) { return Numbered(u"City", i); }
std::u16string StateText(int i) { return Numbered(u"State", i % 1000); }
std::u16string CountryText(int i, int distinctCountries) { return Numbered(u"Country", i % distinctCountries); }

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
    std::u16string city = CityText(place);
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = i;
    item.pszText = &city[0];
    const int row = static_cast<int>(SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
    SetCell(list, row, 1, StateText(place));
    SetCell(list, row, 2, CountryText(place, distinctCountries));
  }
}

}  // namespace bench
