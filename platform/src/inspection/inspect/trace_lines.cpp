// Trace lines: which messages carry what, and how a line reads.
//
//   [1] send     0x00010004 SysListView32#1000 LVM_INSERTGROUP wParam=0xFFFFFFFFFFFFFFFF lParam=0x7FFC.. {...}
//   [1] -> 0x0 LVM_INSERTGROUP
//   [0] post     0x00010002 #32770#0 WM_COMMAND wParam=0x1 lParam=0x0 {id=1 code=0 control=0x00000000}
//   [0] dispatch ...
// Lines of nested sends are indented by their depth.
#include "inspect/trace_format.h"

#include "inspect/inspect.h"
#include "window/window.h"

#include <windowsx.h>

#include <cstdio>

namespace rt::inspect {
namespace {

// Views lParam as a pointer to T without any check. The caller must have matched T to the message
// and ruled out zero, which DecodeParams does with its outer test.
template <typename T>
const T* As(LPARAM lParam) {
  return reinterpret_cast<const T*>(lParam);
}

// The two 16-bit halves are taken as signed numbers, so a low word of 0xFFFF prints as x=-1 and
// not 65535. Points left of or above the origin depend on this.
std::string Point(LPARAM lParam) {
  return "x=" + std::to_string(GET_X_LPARAM(lParam)) + " y=" + std::to_string(GET_Y_LPARAM(lParam));
}

std::string SysCommandName(WPARAM wParam) {
  // The system uses the low four bits of a WM_SYSCOMMAND wParam itself, so they are masked before
  // comparing: 0xF012 becomes 0xF010 and reads as SC_MOVE.
  switch (wParam & 0xFFF0) {
    case SC_SIZE: return "SC_SIZE";
    case SC_MOVE: return "SC_MOVE";
    case SC_MINIMIZE: return "SC_MINIMIZE";
    case SC_MAXIMIZE: return "SC_MAXIMIZE";
    case SC_CLOSE: return "SC_CLOSE";
    case SC_MOUSEMENU: return "SC_MOUSEMENU";
    case SC_KEYMENU: return "SC_KEYMENU";
    case SC_RESTORE: return "SC_RESTORE";
    case SC_CONTEXTHELP: return "SC_CONTEXTHELP";
    default: {
      char text[16];
      // An unnamed command prints unmasked, so its low four bits stay visible in the trace.
      std::snprintf(text, sizeof text, "0x%X", static_cast<unsigned>(wParam));
      return text;
    }
  }
}

// Two spaces per level, so depth 3 gives six. The test keeps a negative depth from turning into a
// huge unsigned string length.
std::string Indent(int depth) { return std::string(depth > 0 ? depth * 2 : 0, ' '); }

std::string Params(WPARAM wParam, LPARAM lParam) {
  char text[80];
  // Both values are widened to 64 bits to match %llX whatever the pointer size; the longest result
  // is 51 characters and fits the buffer.
  std::snprintf(text, sizeof text, "wParam=0x%llX lParam=0x%llX", static_cast<unsigned long long>(wParam),
                static_cast<unsigned long long>(lParam));
  return text;
}

// Adds the separating space only when something was decoded, so lines of other messages have no
// trailing blank.
std::string WithDecoded(std::string line, UINT msg, WPARAM wParam, LPARAM lParam, Phase phase) {
  std::string decoded = DecodeParams(msg, wParam, lParam, phase);
  if (!decoded.empty()) line += " " + decoded;
  return line;
}

}  // namespace

// Works in two passes: the first switch handles a non-zero lParam that points to data, the second
// handles plain values. A pointer message with a null lParam falls through both and gives "". A
// new pointer message belongs in the first switch, where the null test protects the read.
std::string DecodeParams(UINT msg, WPARAM wParam, LPARAM lParam, Phase phase) {
  const bool call = phase == Phase::Call;
  // Messages whose lParam points to a structure the caller fills (read at
  // the call) or the callee fills (read on return).
  if (lParam) {
    switch (msg) {
      case LVM_INSERTITEMW:
      case LVM_SETITEMW:
        return call ? FormatLvItem(*As<LVITEMW>(lParam), true) : "";
      // For these messages wParam is the item index. It is printed as a signed number because
      // LVM_SETITEMSTATE takes -1 for all items, which then reads item=-1.
      case LVM_SETITEMTEXTW:
      case LVM_SETITEMSTATE:
        return call ? "item=" + std::to_string(static_cast<long long>(wParam)) + " " +
                          FormatLvItem(*As<LVITEMW>(lParam), true)
                    : "";
      // A get is shown in both phases: the call shows which members are asked for, the return what
      // came back. Passing !call keeps the text buffer unread until the callee has filled it.
      case LVM_GETITEMW:
        return FormatLvItem(*As<LVITEMW>(lParam), !call);
      case LVM_GETITEMTEXTW:
        return "item=" + std::to_string(static_cast<long long>(wParam)) + " " +
               FormatLvItem(*As<LVITEMW>(lParam), !call);
      case LVM_INSERTCOLUMNW:
      case LVM_SETCOLUMNW:
        return call ? "column=" + std::to_string(static_cast<long long>(wParam)) + " " +
                          FormatLvColumn(*As<LVCOLUMNW>(lParam), true)
                    : "";
      case LVM_GETCOLUMNW:
        return "column=" + std::to_string(static_cast<long long>(wParam)) + " " +
               FormatLvColumn(*As<LVCOLUMNW>(lParam), !call);
      case LVM_INSERTGROUP:
        return call ? "index=" + std::to_string(static_cast<long long>(wParam)) + " " +
                          FormatLvGroup(*As<LVGROUP>(lParam), true)
                    : "";
      case LVM_SETGROUPINFO:
        return call ? "groupId=" + std::to_string(static_cast<long long>(wParam)) + " " +
                          FormatLvGroup(*As<LVGROUP>(lParam), true)
                    : "";
      // Both messages fill the same LVGROUP and differ in what wParam means, so the label is
      // picked from the message.
      case LVM_GETGROUPINFO:
      case LVM_GETGROUPINFOBYINDEX:
        return std::string(msg == LVM_GETGROUPINFO ? "groupId=" : "index=") +
               std::to_string(static_cast<long long>(wParam)) + " " + FormatLvGroup(*As<LVGROUP>(lParam), !call);
      case LVM_GETGROUPRECT:
        // At the call rect.top names the part (LVGGR_*); on return the rectangle.
        return "groupId=" + std::to_string(static_cast<long long>(wParam)) + " " +
               (call ? "part=" + std::to_string(As<RECT>(lParam)->top) : FormatRect(*As<RECT>(lParam)));
      // The rectangle doubles as input: left carries the LVIR_* code and, for a subitem, top
      // carries the subitem index. With left=0 and top=2 the call reads "code=0 subItem=2"; on
      // return the same memory is printed as a rectangle.
      case LVM_GETITEMRECT:
      case LVM_GETSUBITEMRECT:
        return "item=" + std::to_string(static_cast<long long>(wParam)) + " " +
               (call ? "code=" + std::to_string(As<RECT>(lParam)->left) +
                           (msg == LVM_GETSUBITEMRECT ? " subItem=" + std::to_string(As<RECT>(lParam)->top) : "")
                     : FormatRect(*As<RECT>(lParam)));
      // Decoded in both phases, as pt is the input and the other members are the answer. At the
      // call those others show whatever the caller left in them.
      case LVM_HITTEST:
      case LVM_SUBITEMHITTEST:
        return FormatLvHitTest(*As<LVHITTESTINFO>(lParam));
      case LVM_GETSTRINGWIDTHW:
        return call ? "text=" + FormatText(As<WCHAR>(lParam)) : "";
      case HDM_INSERTITEMW:
      case HDM_SETITEMW:
        return call ? "item=" + std::to_string(static_cast<long long>(wParam)) + " " +
                          FormatHdItem(*As<HDITEMW>(lParam), true)
                    : "";
      case HDM_GETITEMW:
        return "item=" + std::to_string(static_cast<long long>(wParam)) + " " +
               FormatHdItem(*As<HDITEMW>(lParam), !call);
      case HDM_HITTEST:
        return FormatHdHitTest(*As<HDHITTESTINFO>(lParam));
      // The rectangle is pure output here, so the call shows just the item index.
      case HDM_GETITEMRECT:
        return "item=" + std::to_string(static_cast<long long>(wParam)) +
               (call ? "" : " " + FormatRect(*As<RECT>(lParam)));
      case WM_SETTEXT:
        return call ? "text=" + FormatText(As<WCHAR>(lParam)) : "";
      // wParam is the buffer size in characters and limits how far the returned text is read.
      case WM_GETTEXT:
        return call ? "" : "text=" + FormatText(As<WCHAR>(lParam), static_cast<int>(wParam));
      // The structure is read again on return because a parent answers custom draw by writing
      // colours into it.
      case WM_NOTIFY:
        return call ? FormatNotify(*As<NMHDR>(lParam)) : FormatNotifyResult(*As<NMHDR>(lParam));
      case WM_DRAWITEM:
        return call ? FormatDrawItem(*As<DRAWITEMSTRUCT>(lParam)) : "";
      case WM_HELP:
        return call ? FormatHelpInfo(*As<HELPINFO>(lParam)) : "";
      default:
        break;
    }
  }
  // Plain values can't change during the call, so repeating them on the return line would add
  // nothing.
  if (!call) return "";
  // Messages whose parameters are plain values.
  switch (msg) {
    // A menu opened from the keyboard sends lParam -1, which prints as x=-1 y=-1.
    case WM_CONTEXTMENU: {
      char text[48];
      std::snprintf(text, sizeof text, "{window=0x%08llX ", static_cast<unsigned long long>(wParam));
      return text + Point(lParam) + "}";
    }
    case WM_SYSCOMMAND:
      return "{" + SysCommandName(wParam) + "}";
    case WM_SETREDRAW:
      return wParam ? "{redraw=TRUE}" : "{redraw=FALSE}";
    // The low word of wParam is the id and the high word the code: 0x00010064 gives id=100 code=1.
    case WM_COMMAND: {
      char text[80];
      std::snprintf(text, sizeof text, "{id=%u code=%u control=0x%08llX}", LOWORD(wParam), HIWORD(wParam),
                    static_cast<unsigned long long>(lParam));
      return text;
    }
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    // From here on the point is in screen coordinates, while the mouse messages above carry client
    // coordinates. Both print as received, without conversion.
    case WM_NCHITTEST:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCMOUSEMOVE:
      return "{" + Point(lParam) + "}";
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP: {
      char text[32];
      std::snprintf(text, sizeof text, "{vk=0x%02X}", static_cast<unsigned>(wParam));
      return text;
    }
    // A non-zero lParam is a style value here, not a pointer. It passes the first switch through
    // its default and is decoded at this point.
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
      char text[64];
      std::snprintf(text, sizeof text, "{mask=0x%08llX style=0x%08llX}", static_cast<unsigned long long>(wParam),
                    static_cast<unsigned long long>(lParam));
      return text;
    }
    case LVM_ENABLEGROUPVIEW:
      return wParam ? "{enable=TRUE}" : "{enable=FALSE}";
    default:
      return "";
  }
}

std::string DescribeWindow(HWND hwnd) {
  if (!hwnd) return "(no window)";
  char text[48];
  // The handle goes first, so even a window without a record can be matched to earlier lines.
  std::snprintf(text, sizeof text, "0x%08llX ", static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(hwnd)));
  std::string out = text;
  Window* w = FindWindowRecord(hwnd);
  if (!w) return out + "(gone)";
  // The fallback carries its own quotes because the next step cuts one character off each end. The
  // class name keeps the escaping of JsonString and loses just the quotes.
  std::string className = w->windowClass ? JsonString(w->windowClass->name) : "\"?\"";
  out += className.substr(1, className.size() - 2);
  return out + "#" + std::to_string(static_cast<unsigned long long>(w->id));
}

// The depth shows twice, as indentation and in brackets: depth 2 starts with four spaces and
// "[2]".
std::string SendLine(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, int depth) {
  return WithDecoded(Indent(depth) + "[" + std::to_string(depth) + "] send     " + DescribeWindow(hwnd) + " " +
                         MessageName(msg) + " " + Params(wParam, lParam),
                     msg, wParam, lParam, Phase::Call);
}

// Leaves out the window and raw parameters, so a reader pairs it with its send line by depth and
// message name. Structures behind lParam are read again here and must still be valid after the
// call.
std::string ResultLine(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT result, int depth) {
  char text[48];
  std::snprintf(text, sizeof text, "-> 0x%llX ", static_cast<unsigned long long>(result));
  return WithDecoded(Indent(depth) + "[" + std::to_string(depth) + "] " + text + MessageName(msg), msg, wParam,
                     lParam, Phase::Return);
}

// Posting does not wait for a result, so the depth is fixed at 0 and the parameters are decoded as
// at a call.
std::string PostLine(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return WithDecoded("[0] post     " + DescribeWindow(hwnd) + " " + MessageName(msg) + " " + Params(wParam, lParam),
                     msg, wParam, lParam, Phase::Call);
}

// A thread message has a null hwnd and reads "(no window)".
std::string DispatchLine(const MSG& msg) {
  return WithDecoded("[0] dispatch " + DescribeWindow(msg.hwnd) + " " + MessageName(msg.message) + " " +
                         Params(msg.wParam, msg.lParam),
                     msg.message, msg.wParam, msg.lParam, Phase::Call);
}

}  // namespace rt::inspect
