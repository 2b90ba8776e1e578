// The generated places of the benchmarks and of the whole-process program,
// put into a list-view through its messages (LVM_INSERTCOLUMNW,
// LVM_INSERTITEMW, LVM_SETITEMTEXTW), as an application fills it.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>

namespace bench {

// Cell texts of row i: "City<i>", "State<i % 1000>", "Country<i % distinctCountries>".
std::u16string CityText(int i);
std::u16string StateText(int i);
std::u16string CountryText(int i, int distinctCountries);

// Inserts the three columns "City", "State", "Country" (100 pixels wide).
void InsertPlaceColumns(HWND list);
// Appends `rows` rows, announced first with LVM_SETITEMCOUNT; row i gets
// the texts of place order[i] (or of i when `order` is null).
void AppendPlaceRows(HWND list, int rows, int distinctCountries, const int* order = nullptr);

}  // namespace bench
