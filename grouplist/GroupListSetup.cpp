// CTovrell: construction, the group-state capability, the control's
// extended styles and theme, and the header sort arrow.
#include "GroupListCtrl.h"

#include "VisualProbes.h"
#include "resource.h"

CTovrell::CTovrell() : m_SortColumn(-1), m_SortAscending(false) {}

bool CTovrell::SupportsGroupStates() {
  if (SendMessage(LVM_ISGROUPVIEWENABLED, 0, 0) == 0) return false;
  OSVERSIONINFOW info{};
  info.dwOSVersionInfoSize = sizeof(OSVERSIONINFOW);
  ::GetVersionExW(&info);  // a failure leaves version 0.0
  WORD version = MAKEWORD(LOBYTE(info.dwMinorVersion), LOBYTE(info.dwMajorVersion));
  return version >= 0x0600;
}

void CTovrell::PreSubclassWindow() {
  CListCtrl::PreSubclassWindow();
  // One read-modify-write per style, so styles set earlier stay set.
  static const DWORD kAddedStyles[] = {LVS_EX_DOUBLEBUFFER, LVS_EX_FULLROWSELECT, LVS_EX_HEADERDRAGDROP,
                                       LVS_EX_GRIDLINES, LVS_EX_CHECKBOXES};
  for (DWORD style : kAddedStyles) SetExtendedStyle(GetExtendedStyle() | style);
  ApplyExplorerTheme(m_hWnd, TEXT("ListView"), TEXT("Explorer"), nullptr);
}

namespace {

const int kSortArrowFlags = HDF_SORTUP | HDF_SORTDOWN;
const int kBitmapArrowFlags = HDF_BITMAP | HDF_BITMAP_ON_RIGHT;

int HeaderItemCount(HWND header) { return static_cast<int>(::SendMessageW(header, HDM_GETITEMCOUNT, 0, 0)); }

void ReadHeaderItem(HWND header, int index, HDITEMW* item) {
  ::SendMessageW(header, HDM_GETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item));
}

void WriteHeaderItem(HWND header, int index, const HDITEMW* item) {
  ::SendMessageW(header, HDM_SETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item));
}

// Visual styles on: the header draws its own arrow from the format flags.
void ShowThemedSortArrow(HWND header, int column, bool ascending) {
  for (int i = 0; i < HeaderItemCount(header); ++i) {
    HDITEMW item{};
    item.mask = HDI_FORMAT;
    ReadHeaderItem(header, i, &item);
    item.fmt &= ~kSortArrowFlags;
    if (i == column) item.fmt |= ascending ? HDF_SORTDOWN : HDF_SORTUP;
    WriteHeaderItem(header, i, &item);
  }
}

// Visual styles off: an arrow bitmap right of the text. The control owns
// the bitmaps it attaches and destroys each one when it takes it off.
// Destroys the bitmap of every unthemed mark and takes the mark off.
void RemoveBitmapSortArrows(HWND header) {
  for (int i = 0; i < HeaderItemCount(header); ++i) {
    HDITEMW item{};
    item.mask = HDI_FORMAT | HDI_BITMAP;
    ReadHeaderItem(header, i, &item);
    if ((item.fmt & kBitmapArrowFlags) != kBitmapArrowFlags) continue;
    if (item.hbm) ::DeleteObject(item.hbm);
    item.hbm = nullptr;
    item.fmt &= ~kBitmapArrowFlags;
    WriteHeaderItem(header, i, &item);
  }
}

void ShowBitmapSortArrow(HWND header, int column, bool ascending) {
  const WORD bitmapId = ascending ? IDB_ARROW_DOWN : IDB_ARROW_UP;
  for (int i = 0; i < HeaderItemCount(header); ++i) {
    HDITEMW item{};
    item.mask = HDI_FORMAT | HDI_BITMAP;
    ReadHeaderItem(header, i, &item);
    if ((item.fmt & kBitmapArrowFlags) == kBitmapArrowFlags) {
      if (item.hbm) {
        ::DeleteObject(item.hbm);
        item.hbm = nullptr;
      }
      item.fmt &= ~kBitmapArrowFlags;
      WriteHeaderItem(header, i, &item);
    }
    if (i == column) {
      item.fmt |= kBitmapArrowFlags;
      item.hbm = static_cast<HBITMAP>(::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(bitmapId),
                                                   IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS));
      WriteHeaderItem(header, i, &item);
    }
  }
}

}  // namespace

// A message-map entry rather than a WindowProc override, so that every other
// message goes the framework's shortest way.
void CTovrell::OnDestroy() {
  // The header goes away after the list; an arrow bitmap it still shows
  // belongs to this control and would otherwise outlive it.
  HWND header = reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER, 0, 0));
  if (header) RemoveBitmapSortArrows(header);
  CListCtrl::OnDestroy();
}

void CTovrell::ShowSortIndicator(int column, bool ascending) {
  const bool themed = AreVisualStylesActive();
  HWND header = reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER, 0, 0));
  if (!header) return;  // report view always has one
  if (themed)
    ShowThemedSortArrow(header, column, ascending);
  else
    ShowBitmapSortArrow(header, column, ascending);
}
