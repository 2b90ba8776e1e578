// Message maps: static tables that bind window messages, commands and
// notifications to member functions of a class.
//
// Each entry holds the message it answers and a small function that decodes
// wParam/lParam once into the handler's typed arguments and calls it. The
// table of a class ends with a terminator and names the table of its base
// class, so a lookup walks from the most derived class towards CCmdTarget.
// A message found nowhere goes to the window's default procedure.
//
//   BEGIN_MESSAGE_MAP(CMyDlg, CDialog)
//     ON_WM_PAINT()                                  // void OnPaint()
//     ON_COMMAND(IDOK, &CMyDlg::OnOK)                // void OnOK()
//     ON_NOTIFY_REFLECT_EX(LVN_COLUMNCLICK, &CMyList::OnColumnClick)
//   END_MESSAGE_MAP()
#pragma once

#include <windows.h>

class CCmdTarget;

// Reflected messages: a parent offers a child's notification to the child
// object under this base plus the original message number.
#define WM_REFLECT_BASE 0xBC00

// The command notification code under which ON_COMMAND entries are kept
// (menus, accelerators and BN_CLICKED all arrive as command code 0 or 1).
#define CN_COMMAND 0

// One message as the window procedure received it, plus its result slot.
struct AFX_MSGCALL {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  LRESULT* pResult;
};

// The signed coordinates a mouse or context-menu message packs into lParam:
// x in the low word, y in the high word (negative left of or above the
// primary screen's origin).
inline int AfxGetXFromLParam(LPARAM lParam) { return static_cast<short>(LOWORD(lParam)); }
inline int AfxGetYFromLParam(LPARAM lParam) { return static_cast<short>(HIWORD(lParam)); }

// Decodes the call, runs the handler and tells whether the message counts
// as handled (reflected "EX" entries return what their handler returned).
typedef BOOL (*AFX_MSGINVOKE)(CCmdTarget* target, const AFX_MSGCALL& call);

struct AFX_MSGMAP_ENTRY {
  UINT nMessage;  // window message; WM_COMMAND, WM_NOTIFY or WM_REFLECT_BASE + WM_NOTIFY for keyed entries
  UINT nCode;     // command or notification code, 0 for plain messages
  UINT nID;       // first control/command id, 0 for plain and reflected messages
  UINT nLastID;   // last id of the range
  AFX_MSGINVOKE pfnInvoke;  // null in the terminator
};

struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();  // null for the root map
  const AFX_MSGMAP_ENTRY* lpEntries;
};

// Finds the first entry for (message, code, id) in `map` or its base maps.
const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP* map, UINT message, UINT code, UINT id);

#define DECLARE_MESSAGE_MAP()                        \
 protected:                                          \
  static const AFX_MSGMAP* GetThisMessageMap();      \
  const AFX_MSGMAP* GetMessageMap() const override;  \
                                                     \
 private:

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                          \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }     \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                                     \
    using ThisClass [[maybe_unused]] = theClass;                                        \
    typedef baseClass TheBaseClass;                                                     \
    static const AFX_MSGMAP_ENTRY messageEntries[] = {

#define END_MESSAGE_MAP()                                                      \
  {0, 0, 0, 0, nullptr}                                                        \
  }                                                                            \
  ;                                                                            \
  static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &messageEntries[0]}; \
  return &messageMap;                                                          \
  }

#define AFX_MSG_HANDLER [](CCmdTarget * target, const AFX_MSGCALL& call) -> BOOL
#define AFX_THIS static_cast<ThisClass*>(target)

// ---------------------------------------------------------------- entries

// void OnPaint()
#define ON_WM_PAINT() \
  {WM_PAINT, 0, 0, 0, AFX_MSG_HANDLER { AFX_THIS->OnPaint(); return TRUE; }},

// void OnSysCommand(UINT nID, LPARAM lParam)
#define ON_WM_SYSCOMMAND()                                                        \
  {WM_SYSCOMMAND, 0, 0, 0, AFX_MSG_HANDLER {                                      \
     AFX_THIS->OnSysCommand(static_cast<UINT>(call.wParam), call.lParam);         \
     return TRUE;                                                                 \
   }},

// HCURSOR OnQueryDragIcon()
#define ON_WM_QUERYDRAGICON()                                                     \
  {WM_QUERYDRAGICON, 0, 0, 0, AFX_MSG_HANDLER {                                   \
     *call.pResult = reinterpret_cast<LRESULT>(AFX_THIS->OnQueryDragIcon());      \
     return TRUE;                                                                 \
   }},

// void OnContextMenu(CWnd* pWnd, CPoint pos): pWnd is the window clicked,
// pos the screen point ((-1, -1) when asked for from the keyboard).
#define ON_WM_CONTEXTMENU()                                                                          \
  {WM_CONTEXTMENU, 0, 0, 0, AFX_MSG_HANDLER {                                                        \
     AFX_THIS->OnContextMenu(CWnd::FromHandle(reinterpret_cast<HWND>(call.wParam)),                  \
                             CPoint(AfxGetXFromLParam(call.lParam), AfxGetYFromLParam(call.lParam)));          \
     return TRUE;                                                                                    \
   }},

// void OnLButtonDblClk(UINT nFlags, CPoint point)
#define ON_WM_LBUTTONDBLCLK()                                                                        \
  {WM_LBUTTONDBLCLK, 0, 0, 0, AFX_MSG_HANDLER {                                                      \
     AFX_THIS->OnLButtonDblClk(static_cast<UINT>(call.wParam),                                       \
                               CPoint(AfxGetXFromLParam(call.lParam), AfxGetYFromLParam(call.lParam)));        \
     return TRUE;                                                                                    \
   }},

// void OnDestroy()
#define ON_WM_DESTROY() \
  {WM_DESTROY, 0, 0, 0, AFX_MSG_HANDLER { AFX_THIS->OnDestroy(); return TRUE; }},

// LRESULT memberFxn(WPARAM, LPARAM)
#define ON_MESSAGE(message, memberFxn)                                            \
  {static_cast<UINT>(message), 0, 0, 0, AFX_MSG_HANDLER {                         \
     *call.pResult = (AFX_THIS->*(memberFxn))(call.wParam, call.lParam);          \
     return TRUE;                                                                 \
   }},

// void memberFxn(): a menu, accelerator or button command with this id.
#define ON_COMMAND(id, memberFxn)                                                             \
  {WM_COMMAND, CN_COMMAND, static_cast<UINT>(id), static_cast<UINT>(id), AFX_MSG_HANDLER {    \
     (AFX_THIS->*(memberFxn))();                                                              \
     return TRUE;                                                                             \
   }},

// void memberFxn(NMHDR* pNotifyStruct, LRESULT* pResult): notification
// `code` from the child control `id`.
#define ON_NOTIFY(code, id, memberFxn)                                                              \
  {WM_NOTIFY, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id), AFX_MSG_HANDLER { \
     (AFX_THIS->*(memberFxn))(reinterpret_cast<NMHDR*>(call.lParam), call.pResult);                 \
     return TRUE;                                                                                   \
   }},

// void memberFxn(NMHDR*, LRESULT*): the control's own notification, handled
// by the control object; the parent does not see it.
#define ON_NOTIFY_REFLECT(code, memberFxn)                                                          \
  {WM_REFLECT_BASE + WM_NOTIFY, static_cast<UINT>(code), 0, 0, AFX_MSG_HANDLER {                    \
     (AFX_THIS->*(memberFxn))(reinterpret_cast<NMHDR*>(call.lParam), call.pResult);                 \
     return TRUE;                                                                                   \
   }},

// BOOL memberFxn(NMHDR*, LRESULT*): as ON_NOTIFY_REFLECT, but a FALSE result
// lets the parent's own handlers run as well.
#define ON_NOTIFY_REFLECT_EX(code, memberFxn)                                                       \
  {WM_REFLECT_BASE + WM_NOTIFY, static_cast<UINT>(code), 0, 0, AFX_MSG_HANDLER {                    \
     return (AFX_THIS->*(memberFxn))(reinterpret_cast<NMHDR*>(call.lParam), call.pResult);          \
   }},
