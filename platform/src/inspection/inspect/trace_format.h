// Text forms of messages and of the structures they carry, for the message
// trace. Every formatter is pure: it reads only the structure it is given
// (and for structures with a cbSize, only the members inside that size).
#pragma once

#include <commctrl.h>

#include <string>

namespace rt::inspect {

// When a message's pointer is decoded: at the call the caller's input
// counts; on return the members the callee filled in.
enum class Phase { Call, Return };

// "{mask=0x0109(TEXT|STATE|GROUPID) iItem=0 ...}". Texts are shown only
// with `withText` (on input of a get message the buffer holds no text yet).
std::string FormatLvItem(const LVITEMW& item, bool withText);
std::string FormatLvColumn(const LVCOLUMNW& column, bool withText);
std::string FormatLvGroup(const LVGROUP& group, bool withText);
std::string FormatHdItem(const HDITEMW& item, bool withText);
std::string FormatLvHitTest(const LVHITTESTINFO& info);
std::string FormatHdHitTest(const HDHITTESTINFO& info);
std::string FormatRect(const RECT& rect);
std::string FormatHelpInfo(const HELPINFO& info);
// A notification: the NMHDR, and the members of the structure its code and
// sender imply (NMLISTVIEW, NMLVLINK, NMHEADERW, NMCUSTOMDRAW or, from a
// list-view, NMLVCUSTOMDRAW).
std::string FormatNotify(const NMHDR& header);
// What a notification carries back on return: for a list-view's
// NM_CUSTOMDRAW the colours the parent left; "" for the others.
std::string FormatNotifyResult(const NMHDR& header);
// The stage-dependent members of a custom-draw structure, " stage=... ".
std::string FormatCustomDraw(const NMCUSTOMDRAW& draw, bool fromListView);
// WM_DRAWITEM's DRAWITEMSTRUCT.
std::string FormatDrawItem(const DRAWITEMSTRUCT& draw);
// Text pointed to by a message: quoted and escaped, at most `maxChars`
// (< 0: up to the terminator, capped); "null" and "callback" for the
// special pointers.
std::string FormatText(const WCHAR* text, int maxChars = -1);

// The decoded parameters of a message in `phase`, or "" when there is
// nothing to decode. Pointers are read only for messages whose lParam is a
// pointer by definition, and never when null.
std::string DecodeParams(UINT msg, WPARAM wParam, LPARAM lParam, Phase phase);

// "0x00010002 SysListView32#1000" for a window, "(no window)" for null.
std::string DescribeWindow(HWND hwnd);

// Whole trace lines, without the line end.
std::string SendLine(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, int depth);
std::string ResultLine(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT result, int depth);
std::string PostLine(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
std::string DispatchLine(const MSG& msg);

}  // namespace rt::inspect
