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

// Which texts of a structure are read: none (a get message's buffer holds
// no text yet at the call), the texts the caller gives (NUL-terminated,
// read up to a cap), or what the callee filled in on return (a buffer
// read no further than the count that came with it, nothing when the
// count gives no room).
enum class Texts { None, Given, Filled };

// "{mask=0x0109(TEXT|STATE|GROUPID) iItem=0 ...}".
std::string FormatLvItem(const LVITEMW& item, Texts texts);
std::string FormatLvColumn(const LVCOLUMNW& column, Texts texts);
// With Texts::Filled the list-view has pointed the members at its own
// texts (it does for the header and footer, and for the subtitle and task
// in the whole form of the structure); a failed call filled in nothing.
std::string FormatLvGroup(const LVGROUP& group, Texts texts);
std::string FormatHdItem(const HDITEMW& item, Texts texts);
// Callers may pass the 16-byte form (pt, flags, iItem): iSubItem and
// iGroup are shown only when the message uses them.
std::string FormatLvHitTest(const LVHITTESTINFO& info, bool withSubItem, bool withGroup);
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

// What the decoder knows of a message besides its parameters.
struct MessageContext {
  // The class of the window it goes to: a list-view or header message
  // means its structure only to that class. Null: decode as if it were.
  const char16_t* targetClass = nullptr;
  // Pointers are valid only for the duration of a send; a posted or
  // dispatched message's may point to memory that is gone.
  bool sent = true;
  LRESULT result = 0;  // on return
};

// The decoded parameters of a message in `phase`, or "" when there is
// nothing to decode. Pointers are read only for messages whose lParam is a
// pointer by definition, only when sent, and never when null.
std::string DecodeParams(UINT msg, WPARAM wParam, LPARAM lParam, Phase phase, const MessageContext& context = {});

// "0x00010002 SysListView32#1000" for a window, "(no window)" for null.
std::string DescribeWindow(HWND hwnd);

// Whole trace lines, without the line end.
std::string SendLine(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, int depth);
std::string ResultLine(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT result, int depth);
std::string PostLine(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
std::string DispatchLine(const MSG& msg);

}  // namespace rt::inspect
