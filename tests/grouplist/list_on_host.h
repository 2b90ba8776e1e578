// The set-up shared by the tests of CTovrell on the runtime's list-view: a
// recording top-level host window, a report-view list-view in it, and the four
// sample places. Defined inline: only *_test.cpp files are compiled into the
// test binary.
#pragma once

#include <afxcmn.h>
#include <gtest/gtest.h>

#include <string>

#include "GroupListCtrl.h"
#include "message_recorder.h"

namespace grouplist_test {

// A visible top-level host window of a recording class (tests/support).
inline HWND CreateHostWindow(test_support::RecordingWindows& windows) {
  return windows.Parent(RECT{40, 40, 500, 360}, WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr, u"host");
}

// The report-view list-view (id 1000) inside `host`.
inline HWND CreateReportList(HWND host) {
  return ::CreateWindowExW(0, WC_LISTVIEWW, u"", WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT, 10, 10, 420, 260,
                           host, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(1000)), ::GetModuleHandleW(nullptr),
                           nullptr);
}

// The three columns (with the given formats and width) and the four rows of
// the sample table, in table order.
inline void FillPlaces(CTovrell& list, const int formats[3], int columnWidth) {
  const char16_t* titles[] = {u"City", u"State", u"Country"};
  for (int column = 0; column < 3; ++column) list.InsertColumn(column, titles[column], formats[column], columnWidth);
  const char16_t* rows[4][3] = {{u"Copenhagen", u"Sjaelland", u"Denmark"},
                                {u"Aarhus", u"Jutland", u"Denmark"},
                                {u"Odense", u"Fyn", u"Denmark"},
                                {u"Malmoe", u"Skaane", u"Sweeden"}};
  for (int row = 0; row < 4; ++row) {
    int index = list.InsertItem(row, rows[row][0]);
    for (int column = 1; column < 3; ++column) list.SetItemText(index, column, rows[row][column]);
  }
}

}  // namespace grouplist_test
