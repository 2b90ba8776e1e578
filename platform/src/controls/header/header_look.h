// The two looks of a header item: the background of an item in each of its
// states, the sort marks and the drop marker. Content (text and bitmaps) is
// laid out by header_paint.cpp on top of these.
#pragma once

#include <windows.h>

namespace rt::header {

enum class ItemVisual { Normal, Hot, Pressed, Empty };

// Item background, edges and separator. Returns the offset by which the
// content is shifted (classic pressed items push their content down-right).
int DrawItemBackground(HDC dc, const RECT& rect, ItemVisual visual, bool themed);

// Themed sort mark: a chevron centred on the item's top edge.
void DrawSortChevron(HDC dc, const RECT& item, bool up);
// Classic sort mark: a small triangle whose box is `box`.
void DrawSortTriangle(HDC dc, const RECT& box, bool up);
// Width and height of the classic triangle for a header `height` tall.
SIZE SortTriangleSize(int height);

// Vertical marker at client x where a dragged item would be dropped.
void DrawDropMarker(HDC dc, int x, int height);
// Frame around the dragged item drawn under the pointer.
void DrawDragFrame(HDC dc, const RECT& rect);

// Colours of the themed look.
constexpr COLORREF kThemedTop = RGB(0xFF, 0xFF, 0xFF);
constexpr COLORREF kThemedBottom = RGB(0xF2, 0xF2, 0xF2);
constexpr COLORREF kThemedSeparator = RGB(0xD5, 0xD5, 0xD5);
constexpr COLORREF kThemedHotTop = RGB(0xE3, 0xF7, 0xFF);
constexpr COLORREF kThemedHotBottom = RGB(0xBD, 0xED, 0xFF);
constexpr COLORREF kThemedHotBorder = RGB(0x88, 0xCB, 0xEB);
constexpr COLORREF kThemedPressedTop = RGB(0xBC, 0xE4, 0xF9);
constexpr COLORREF kThemedPressedBottom = RGB(0x8D, 0xD6, 0xF7);
constexpr COLORREF kThemedPressedBorder = RGB(0x61, 0x9D, 0xC0);
constexpr COLORREF kThemedChevron = RGB(0x97, 0xA3, 0xB6);

}  // namespace rt::header
