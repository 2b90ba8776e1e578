// custom_draw_picture: a picture of a custom-drawn list-view for docs/.
//
//   custom_draw_picture OUT.png
//
// A window of its own on the headless host holds a report list-view whose
// parent answers NM_CUSTOMDRAW the way programs for the platform do: rows
// in their own colours and fonts, one row with a colour per cell, one
// row skipped and drawn by the parent, group headers in a colour of the
// parent's, a header item text in another colour and font, and one
// owner-drawn header item (HDF_OWNERDRAW, WM_DRAWITEM). The window is
// saved and cut out of the screen.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <string>

#include "runtime_testing.h"
#include "screen_crop.h"

namespace {

// WindowProc compares this with idFrom to tell the list-view's notifications from the header's.
constexpr int kListId = 100;
// Pixels of the surrounding screen kept on each side of the window in the final picture.
constexpr int kMargin = 4;

constexpr COLORREF kMaroon = RGB(150, 20, 20);
constexpr COLORREF kCream = RGB(255, 246, 214);
constexpr COLORREF kNavy = RGB(20, 40, 140);
constexpr COLORREF kTeal = RGB(0, 110, 110);
constexpr COLORREF kGroupText = RGB(160, 70, 0);
constexpr COLORREF kCells[3] = {RGB(214, 240, 214), RGB(190, 228, 190), RGB(164, 214, 164)};

// Created in main before the window and deleted after it is destroyed, because the drawing
// handlers select these fonts whenever the window paints.
struct Fonts {
  HFONT boldItalic = nullptr;
  HFONT serif = nullptr;
  HFONT headerBold = nullptr;
} g_fonts;

// A negative height asks for that character height, without the internal leading that a positive
// cell height would include.
HFONT MakeFont(int height, int weight, bool italic, const char16_t* face) {
  return CreateFontW(height, 0, 0, 0, weight, italic, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face);
}

void Fill(HDC dc, const RECT& r, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc, &r, brush);
  DeleteObject(brush);
}

// A horizontal gradient from `from` to `to` across `r`.
void Gradient(HDC dc, const RECT& r, COLORREF from, COLORREF to) {
  TRIVERTEX v[2] = {};
  v[0].x = r.left;
  v[0].y = r.top;
  // Gradient channels have 16 bits, so the 8-bit value goes into the high byte: 255 becomes
  // 0xFF00.
  v[0].Red = static_cast<COLOR16>(GetRValue(from) << 8);
  v[0].Green = static_cast<COLOR16>(GetGValue(from) << 8);
  v[0].Blue = static_cast<COLOR16>(GetBValue(from) << 8);
  v[1].x = r.right;
  v[1].y = r.bottom;
  v[1].Red = static_cast<COLOR16>(GetRValue(to) << 8);
  v[1].Green = static_cast<COLOR16>(GetGValue(to) << 8);
  v[1].Blue = static_cast<COLOR16>(GetBValue(to) << 8);
  // Names the two vertices by index: v[0] is the upper left corner and v[1] the lower right.
  GRADIENT_RECT mesh{0, 1};
  GradientFill(dc, v, 2, &mesh, 1, GRADIENT_FILL_RECT_H);
}

// Leaves its text colour and transparent mode set on the DC; only the font is the caller's to
// select and restore. The transparent mode lets a gradient painted earlier show between the
// letters, and DT_VCENTER takes effect only together with DT_SINGLELINE.
void Text(HDC dc, const char16_t* text, RECT r, COLORREF color, UINT align = DT_LEFT) {
  SetTextColor(dc, color);
  SetBkMode(dc, TRANSPARENT);
  DrawTextW(dc, text, -1, &r, align | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

// Each return value decides what the list-view does next: whether it sends finer notifications,
// draws with the changed colours or font, or leaves the row alone. The later stages are reached
// only because the earlier ones ask for them.
LRESULT ListCustomDraw(NMLVCUSTOMDRAW& cd) {
  NMCUSTOMDRAW& nm = cd.nmcd;
  switch (nm.dwDrawStage) {
    case CDDS_PREPAINT:
      return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT:
      // Tested before the switch on lItemlParam, so that a group header is never taken for one of
      // the numbered rows.
      if (cd.dwItemType == LVCDI_GROUP) {
        cd.clrText = kGroupText;
        return CDRF_DODEFAULT;
      }
      // The value is the `param` given to AddRow, not the row's position, so rows can be reordered
      // without changing their look. Rows with 0 take the default.
      switch (nm.lItemlParam) {
        case 1:  // the whole row in colours of its own
          cd.clrText = kMaroon;
          cd.clrTextBk = kCream;
          return CDRF_DODEFAULT;
        case 2:  // a colour per cell
          return CDRF_NOTIFYSUBITEMDRAW;
        case 3: {  // drawn by the parent
          Gradient(nm.hdc, nm.rc, RGB(255, 214, 120), RGB(255, 250, 235));
          RECT text = nm.rc;
          text.left += 6;
          // The parent does the drawing here, so it puts the old font back. Cases 4 and 5 leave
          // theirs selected, because the list-view has yet to draw with it.
          HGDIOBJ old = SelectObject(nm.hdc, g_fonts.boldItalic);
          Text(nm.hdc, u"Reykjavik \u2014 this row is drawn by the parent", text, RGB(120, 60, 0));
          SelectObject(nm.hdc, old);
          // Without this the list-view would go on to draw its own row over the gradient.
          return CDRF_SKIPDEFAULT;
        }
        case 4:  // a font of the parent's
          SelectObject(nm.hdc, g_fonts.boldItalic);
          cd.clrText = kNavy;
          // Tells the list-view that the font in the DC has changed, so that it uses the new one.
          return CDRF_NEWFONT;
        case 5:
          SelectObject(nm.hdc, g_fonts.serif);
          cd.clrText = kTeal;
          return CDRF_NEWFONT;
        default:
          return CDRF_DODEFAULT;
      }
    // Arrives for the row that returned CDRF_NOTIFYSUBITEMDRAW above, once per cell; columns 0, 1
    // and 2 get the three greens in turn.
    case CDDS_ITEMPREPAINT | CDDS_SUBITEM:
      cd.clrText = RGB(0, 70, 0);
      cd.clrTextBk = kCells[cd.iSubItem % 3];
      return CDRF_DODEFAULT;
    default:
      return CDRF_DODEFAULT;
  }
}

// Restyles the first header item only. NMCUSTOMDRAW has no colour fields, unlike the list-view's
// structure, so the colour is set on the DC itself.
LRESULT HeaderCustomDraw(NMCUSTOMDRAW& nm) {
  if (nm.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
  if (nm.dwDrawStage == CDDS_ITEMPREPAINT && nm.dwItemSpec == 0) {
    SelectObject(nm.hdc, g_fonts.headerBold);
    SetTextColor(nm.hdc, kMaroon);
    return CDRF_NEWFONT;
  }
  return CDRF_DODEFAULT;
}

// The owner-drawn header item: a coloured face with a small mark and the
// column's title.
void DrawHeaderItem(const DRAWITEMSTRUCT& draw) {
  RECT face = draw.rcItem;
  // Leaves a one-pixel border of the item unpainted around the face.
  InflateRect(&face, -1, -1);
  Gradient(draw.hDC, face, RGB(40, 90, 170), RGB(120, 170, 230));
  // An 8 by 8 square centred vertically: a face from 1 to 23 has its middle at 12, so the mark
  // runs from 8 to 16.
  RECT mark{face.left + 6, (face.top + face.bottom) / 2 - 4, face.left + 14, (face.top + face.bottom) / 2 + 4};
  Fill(draw.hDC, mark, RGB(255, 210, 60));
  RECT text = face;
  text.left = mark.right + 6;
  HGDIOBJ old = SelectObject(draw.hDC, g_fonts.headerBold);
  Text(draw.hDC, u"Country (owner-drawn)", text, RGB(255, 255, 255));
  SelectObject(draw.hDC, old);
}

LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NOTIFY) {
    auto* hdr = reinterpret_cast<NMHDR*>(lParam);
    if (hdr->code == NM_CUSTOMDRAW) {
      // The cast works because NMLVCUSTOMDRAW begins with an NMCUSTOMDRAW, which in turn begins
      // with the NMHDR read above.
      if (hdr->idFrom == kListId) return ListCustomDraw(*reinterpret_cast<NMLVCUSTOMDRAW*>(lParam));
      return HeaderCustomDraw(*reinterpret_cast<NMCUSTOMDRAW*>(lParam));
    }
  }
  if (msg == WM_DRAWITEM) {
    const auto* draw = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    if (draw->CtlType == ODT_HEADER) {
      DrawHeaderItem(*draw);
      return TRUE;
    }
  }
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

void AddColumn(HWND list, const char16_t* title, int width) {
  // A copy, because pszText points to non-const characters. It has to live until SendMessageW
  // returns.
  std::u16string text = title;
  LVCOLUMNW column{};
  column.mask = LVCF_TEXT | LVCF_WIDTH;
  column.pszText = text.data();
  column.cx = width;
  // Index 100 lies past the few columns added here, so each goes last; MakeWindow relies on that
  // when it addresses the third one as item 2.
  SendMessageW(list, LVM_INSERTCOLUMNW, 100, reinterpret_cast<LPARAM>(&column));
}

void AddGroup(HWND list, int id, const char16_t* title) {
  std::u16string text = title;
  LVGROUP group{};
  group.cbSize = sizeof(group);
  group.mask = LVGF_HEADER | LVGF_GROUPID;
  group.pszHeader = text.data();
  group.iGroupId = id;
  // An index of -1 appends the group.
  SendMessageW(list, LVM_INSERTGROUP, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&group));
}

// `param` selects the drawing style in ListCustomDraw, and `group` must be an id already passed to
// AddGroup.
void AddRow(HWND list, int param, int group, const char16_t* city, const char16_t* region,
            const char16_t* country) {
  std::u16string texts[3] = {city, region, country};
  LVITEMW item{};
  item.mask = LVIF_TEXT | LVIF_PARAM | LVIF_GROUPID;
  // Past the end, so the row is appended; the message returns the real index, which the other
  // cells need.
  item.iItem = 1000;
  item.pszText = texts[0].data();
  item.lParam = param;
  item.iGroupId = group;
  const int row = static_cast<int>(SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
  // Column 0 got its text with the insertion; only the other two are set here.
  for (int column = 1; column < 3; ++column) {
    LVITEMW cell{};
    cell.iSubItem = column;
    cell.pszText = texts[column].data();
    SendMessageW(list, LVM_SETITEMTEXTW, row, reinterpret_cast<LPARAM>(&cell));
  }
}

// Order matters: the columns must exist before header item 2 can be made owner-drawn, and the
// groups before the rows that name them.
HWND MakeWindow() {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = WindowProc;
  wc.hbrBackground = GetSysColorBrush(COLOR_3DFACE);
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = u"CustomDrawPicture";
  RegisterClassExW(&wc);
  HWND window = CreateWindowExW(0, wc.lpszClassName, u"Custom draw", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU |
                                WS_VISIBLE, 40, 40, 540, 300, nullptr, nullptr, nullptr, nullptr);
  RECT client{};
  GetClientRect(window, &client);
  HWND list = CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, u"", WS_CHILD | WS_VISIBLE | LVS_REPORT |
                              LVS_SHOWSELALWAYS, 8, 8, client.right - 16, client.bottom - 16, window,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(kListId)), nullptr, nullptr);
  SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT);
  AddColumn(list, u"City", 130);
  AddColumn(list, u"Region", 140);
  AddColumn(list, u"Country", 210);
  HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
  HDITEMW owner{};
  // Only the format is replaced; the item keeps its width and title, though DrawHeaderItem paints
  // a text of its own.
  owner.mask = HDI_FORMAT;
  owner.fmt = HDF_OWNERDRAW;
  SendMessageW(header, HDM_SETITEMW, 2, reinterpret_cast<LPARAM>(&owner));

  SendMessageW(list, LVM_ENABLEGROUPVIEW, TRUE, 0);
  AddGroup(list, 1, u"Nordic countries");
  AddGroup(list, 2, u"Elsewhere");
  AddRow(list, 0, 1, u"Aarhus", u"Midtjylland", u"Denmark");
  AddRow(list, 1, 1, u"Bergen", u"Vestland", u"Norway");
  AddRow(list, 2, 1, u"Espoo", u"Uusimaa", u"Finland");
  AddRow(list, 3, 1, u"Reykjavik", u"Capital Region", u"Iceland");
  AddRow(list, 4, 2, u"Cork", u"Munster", u"Ireland");
  AddRow(list, 5, 2, u"Delft", u"South Holland", u"Netherlands");
  AddRow(list, 0, 2, u"Graz", u"Styria", u"Austria");
  // A selected row keeps the list-view's own highlight.
  LVITEMW select{};
  // The mask names the bits to change, and `state` gives their new values.
  select.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  select.state = LVIS_SELECTED | LVIS_FOCUSED;
  // Row 6 is the seventh one added, Graz. Its param is 0, so no custom colours compete with the
  // highlight.
  SendMessageW(list, LVM_SETITEMSTATE, 6, reinterpret_cast<LPARAM>(&select));
  SetFocus(list);
  return window;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: custom_draw_picture OUT.png\n");
    return 2;
  }
  const std::string out = argv[1];
  // Comes before any font or window is created, so that everything lives on the headless host.
  rt::testing::UseHeadlessHost();
  g_fonts.boldItalic = MakeFont(-12, FW_BOLD, true, u"Liberation Sans");
  g_fonts.serif = MakeFont(-13, FW_NORMAL, false, u"Liberation Serif");
  g_fonts.headerBold = MakeFont(-11, FW_BOLD, false, u"Liberation Sans");
  HWND window = MakeWindow();
  // Lets the queued painting finish; the screen saved below would otherwise lack it.
  rt::testing::PumpUntilIdle();

  RECT area{};
  GetWindowRect(window, &area);
  // Positive amounts grow the rectangle: a window from 40 to 580 across is cut out from 36 to 584.
  InflateRect(&area, kMargin, kMargin);
  const std::string screen = out + ".screen.png";
  // The whole screen goes to a temporary file beside the output, and cropping is tried only if
  // that was saved.
  bool ok = rt::testing::SaveScreenPng(screen.c_str()) && shots::CropPng(screen.c_str(), area, out.c_str());
  std::remove(screen.c_str());
  DestroyWindow(window);
  DeleteObject(g_fonts.boldItalic);
  DeleteObject(g_fonts.serif);
  DeleteObject(g_fonts.headerBold);
  // Checked after the clean-up, so a failure also removes the temporary file and releases the
  // window and fonts.
  if (!ok) {
    std::fprintf(stderr, "custom_draw_picture: could not write %s\n", out.c_str());
    return 1;
  }
  std::printf("wrote %s\n", out.c_str());
  return 0;
}
