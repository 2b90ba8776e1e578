/*
 * Puts up the windows the benchmarks measure and fills them with generated rows. The constructor
 * makes a visible frame whose client area is covered by a list-view, subclassed on request. Fill
 * replaces the contents and records its three arguments, which EnsureFilled compares so that
 * benchmarks sharing a list skip needless refills. Construction and filling both end by pumping
 * pending messages, which keeps that work out of a timed region that follows.
 */
#include "bench_list.h"

#include <runtime_testing.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace bench {
namespace {

const WCHAR kFrameClass[] = u"TovrellBenchFrame";
const int kFrameWidth = 600;
const int kFrameHeight = 400;
const int kListId = 1000;

void RegisterFrameClass() {
  // Registering the same class name twice fails, so it is done once per process.
  static bool registered = false;
  if (registered) return;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = DefWindowProcW;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = kFrameClass;
  RegisterClassExW(&wc);
  registered = true;
}

}  // namespace

BenchList::BenchList(Kind kind) {
  RegisterFrameClass();
  m_Frame = CreateWindowExW(0, kFrameClass, u"Tovrell benchmark", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40,
                            kFrameWidth, kFrameHeight, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  RECT client{};
  GetClientRect(m_Frame, &client);
  HWND list = CreateWindowExW(0, WC_LISTVIEWW, u"",
                              WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_ALIGNLEFT, 0, 0,
                              client.right, client.bottom, m_Frame,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(kListId)), GetModuleHandleW(nullptr),
                              nullptr);
  m_ListWindow = list;
  if (kind == Kind::Subclassed) m_List.SubclassWindow(list);  // sets check boxes, grid lines and the theme
  InsertPlaceColumns(list);
  rt::testing::PumpUntilIdle();
}

BenchList::~BenchList() {
  // Destroying the frame destroys the child list too, while m_List is still alive, since members
  // are destroyed after this body.
  if (m_Frame) DestroyWindow(m_Frame);
  rt::testing::PumpUntilIdle();
}

void BenchList::Fill(int rows, int distinctCountries, bool shuffled) {
  HWND list = ListWindow();
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  SendMessageW(list, LVM_REMOVEALLGROUPS, 0, 0);
  SendMessageW(list, LVM_ENABLEGROUPVIEW, FALSE, 0);
  SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
  std::vector<int> order(static_cast<size_t>(rows));
  std::iota(order.begin(), order.end(), 0);
  // The fixed seed gives the same order in every run, which keeps runs comparable.
  if (shuffled) std::shuffle(order.begin(), order.end(), std::mt19937(12345));
  AppendPlaceRows(list, rows, distinctCountries, order.data());
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  rt::testing::PumpUntilIdle();
  m_FilledRows = rows;
  m_FilledDistinct = distinctCountries;
  m_FilledShuffled = shuffled;
}

void BenchList::EnsureFilled(int rows, int distinctCountries, bool shuffled) {
  // After Fill(10000, 100, true), asking for (10000, 100, false) fills again. The -1 set by
  // RowsReordered matches no real row count.
  if (rows == m_FilledRows && distinctCountries == m_FilledDistinct && shuffled == m_FilledShuffled) return;
  Fill(rows, distinctCountries, shuffled);
}

BenchList& SharedList() {
  // Never destroyed: the windows go away with the process.
  static BenchList* list = new BenchList;
  return *list;
}

BenchList& SharedPlainList() {
  static BenchList* list = new BenchList(BenchList::Kind::Plain);
  return *list;
}

void BenchList::PaintFrame() {
  InvalidateRect(ListWindow(), nullptr, FALSE);
  // Sends the paint message directly instead of leaving it to the queue, so the frame is painted
  // before this returns.
  UpdateWindow(ListWindow());
}

}  // namespace bench
