// The application framework: thin C++ classes over the platform's window,
// dialog, menu and painting services, with message maps for dispatch.
//
//   CCmdTarget   - owns a message map; routes commands.
//   CWinApp      - the one application object: start-up, message loop.
//   CWnd         - a window handle plus its message map; attach/subclass.
//   CDialog      - a modal dialog from a template, with data exchange.
//   CMenu, CDC, CPaintDC, CWaitCursor, CPoint, CRect - small helpers.
//
// A CWnd receives messages once its window procedure is the framework's
// (SubclassWindow, or a CDialog's own window). Unhandled messages go to the
// procedure that was there before (or DefWindowProcW).
//
// Not handled: window creation by the framework (CreateEx), modeless
// dialogs, OLE control containers (AfxEnableControlContainer only records
// the request), idle processing.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "afxmsgmap.h"
#include "afxstr.h"

#define afx_msg

// The standard help command of the framework.
#define ID_HELP 0xE146

class CWnd;
class CWinApp;
class CDataExchange;
namespace afx {
struct RoutedMessages;
}

// ------------------------------------------------------------ value types

class CPoint : public POINT {
 public:
  CPoint() : POINT{0, 0} {}
  CPoint(int px, int py) : POINT{px, py} {}
  CPoint(POINT pt) : POINT(pt) {}
};

class CRect : public RECT {
 public:
  CRect() : RECT{0, 0, 0, 0} {}
  CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
  CRect(const RECT& rc) : RECT(rc) {}
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  operator LPRECT() { return this; }
  operator LPCRECT() const { return this; }
};

// ------------------------------------------------------------ CCmdTarget

class CCmdTarget {
 public:
  CCmdTarget() = default;
  CCmdTarget(const CCmdTarget&) = delete;
  CCmdTarget& operator=(const CCmdTarget&) = delete;
  virtual ~CCmdTarget() = default;

  // Runs the ON_COMMAND entry for command `id` (code CN_COMMAND) of this
  // object's map chain; FALSE when there is none.
  virtual BOOL OnCmdMsg(UINT id, int code);

 protected:
  static const AFX_MSGMAP* GetThisMessageMap();
  virtual const AFX_MSGMAP* GetMessageMap() const;

  // Looks (message, code, id) up in the map chain and runs the entry.
  BOOL DispatchToMap(UINT message, UINT code, UINT id, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  // The same in `map` (GetMessageMap() of this object), for callers that hold it.
  BOOL DispatchToMap(const AFX_MSGMAP* map, UINT message, UINT code, UINT id, WPARAM wParam, LPARAM lParam,
                     LRESULT* pResult);
};

// ------------------------------------------------------------ CMenu

class CMenu {
 public:
  CMenu() = default;
  CMenu(const CMenu&) = delete;
  CMenu& operator=(const CMenu&) = delete;
  ~CMenu();  // destroys an attached menu

  // A menu object for `hMenu`: a temporary one that lives until the
  // current message has been handled. Null for a null handle.
  static CMenu* FromHandle(HMENU hMenu);

  BOOL Attach(HMENU hMenu);
  HMENU Detach();
  HMENU GetSafeHmenu() const { return m_hMenu; }
  operator HMENU() const { return m_hMenu; }

  BOOL CreatePopupMenu();
  BOOL DestroyMenu();
  BOOL AppendMenu(UINT flags, UINT_PTR idNewItem = 0, LPCWSTR newItem = nullptr);
  BOOL InsertMenu(UINT position, UINT flags, UINT_PTR idNewItem = 0, LPCWSTR newItem = nullptr);
  int GetMenuItemCount() const;
  BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* pWnd, LPCRECT rect = nullptr);

  HMENU m_hMenu = nullptr;
};

// ------------------------------------------------------------ CWnd

class CWnd : public CCmdTarget {
 public:
  CWnd() = default;
  ~CWnd() override;

  // The object bound to `hWnd` (SubclassWindow/Attach), else a temporary
  // one that lives until the current message has been handled.
  static CWnd* FromHandle(HWND hWnd);
  static CWnd* FromHandlePermanent(HWND hWnd);

  // Binds this object to an existing window without taking over its
  // messages (Attach) or with them (SubclassWindow: PreSubclassWindow
  // runs first, while the old window procedure is still in place).
  BOOL Attach(HWND hWnd);
  HWND Detach();
  BOOL SubclassWindow(HWND hWnd);
  HWND UnsubclassWindow();

  HWND GetSafeHwnd() const { return m_hWnd; }
  operator HWND() const { return m_hWnd; }

  // Thin wrappers; each forwards to one platform call on m_hWnd.
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  void Invalidate(BOOL erase = TRUE);
  void GetClientRect(LPRECT rect) const;
  void GetWindowRect(LPRECT rect) const;
  void ScreenToClient(LPPOINT point) const;
  void ClientToScreen(LPPOINT point) const;
  CMenu* GetSystemMenu(BOOL revert) const;
  HICON SetIcon(HICON icon, BOOL bigIcon);
  BOOL IsIconic() const;
  BOOL IsWindowVisible() const;
  int GetScrollPos(int bar) const;
  CWnd* GetDlgItem(int id) const;
  CWnd* GetParent() const;
  int GetDlgCtrlID() const;
  void SetRedraw(BOOL redraw = TRUE);
  BOOL ShowWindow(int cmdShow);
  BOOL EnableWindow(BOOL enable = TRUE);
  BOOL DestroyWindow();
  DWORD GetStyle() const;
  // Centres the window over its owner (or `pAlternateOwner`), or in the
  // work area when there is none or it is not shown; kept inside the work
  // area.
  void CenterWindow(CWnd* pAlternateOwner = nullptr);

  // Data exchange with the controls (DoDataExchange); FALSE when it fails.
  BOOL UpdateData(BOOL saveAndValidate = TRUE);

  // Routes one message through the message map; unhandled ones go to
  // DefWindowProc. Not virtual: a class takes part in its window's messages
  // through its message map (and OnWndMsg), and AfxWndProc passes a message
  // that no entry of the class's maps names straight to DefWindowProc.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // The processing the window had before the framework took it over.
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

  HWND m_hWnd = nullptr;

 protected:
  virtual void PreSubclassWindow() {}
  virtual void DoDataExchange(CDataExchange* pDX) {}
  virtual void PostNcDestroy() {}

  // Map lookup with the framework's routing of commands and notifications.
  // WindowProc asks it about WM_COMMAND, WM_NOTIFY, WM_HELP and the
  // messages that the class's message map has an entry for; every other
  // message goes to DefWindowProc straight away.
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  // A parent's message about this child (WM_NOTIFY), offered first to the
  // child's reflected entries. TRUE when the parent must not handle it.
  virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

  // Default processing of the message being handled right now.
  LRESULT Default();

  // Default message handlers: each gives the message default processing.
  afx_msg void OnPaint();
  afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
  afx_msg HCURSOR OnQueryDragIcon();
  afx_msg void OnContextMenu(CWnd* pWnd, CPoint pos);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnDestroy();
  // WM_HELP that no map entry answers: a child passes it on (default
  // processing sends it to the parent); a top-level window turns it into
  // the help command, which the main window routes to the application when
  // no window handles it.
  afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);

  WNDPROC m_pfnSuper = nullptr;  // procedure replaced by SubclassWindow

 private:
  // WindowProc's way for messages the map may have an entry for.
  LRESULT RouteThroughMap(UINT message, WPARAM wParam, LPARAM lParam);
  // AfxWndProc's ways (wnd.cpp): a message for `wnd`; one for a window
  // other than the one found last; one the class's maps may answer; the
  // window's last message, WM_NCDESTROY.
  static LRESULT Deliver(CWnd* wnd, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT HandleMessageToOtherWindow(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT HandleRoutedMessage(CWnd* wnd, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT HandleLastMessage(CWnd* wnd, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  // GetMessageMap() of the complete object, taken when it is attached to
  // its window: what WindowProc looks each message up in.
  const AFX_MSGMAP* m_pMessageMap = nullptr;
  const AFX_MSGMAP* OwnMessageMap() const { return m_pMessageMap ? m_pMessageMap : GetMessageMap(); }
  // The messages that map routes, taken with it: the rest go straight to
  // DefWindowProc. Null (every message routed) until then.
  const afx::RoutedMessages* m_pRoutedMessages = nullptr;

  friend LRESULT CALLBACK AfxWndProc(HWND, UINT, WPARAM, LPARAM);
};

// The framework's window procedure: finds the CWnd of `hwnd` and calls its
// WindowProc.
LRESULT CALLBACK AfxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// ------------------------------------------------------------ data exchange

class CDataExchange {
 public:
  CDataExchange(CWnd* pDlgWnd, BOOL saveAndValidate) : m_pDlgWnd(pDlgWnd), m_bSaveAndValidate(saveAndValidate) {}

  // The control `id` of the dialog, or null (and the exchange fails).
  HWND PrepareCtrl(int id);
  void Fail() { m_bFailed = TRUE; }

  CWnd* m_pDlgWnd;
  BOOL m_bSaveAndValidate;  // TRUE: from the controls; FALSE: towards them
  BOOL m_bFailed = FALSE;
};

// Binds `control` to the dialog's control `id` by subclassing it, the
// first time only; a control already bound is left as it is.
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);

// ------------------------------------------------------------ CDialog

class CDialog : public CWnd {
 public:
  explicit CDialog(UINT templateId, CWnd* pParentWnd = nullptr);

  // Runs the dialog modally; returns the EndDialog result, -1 on failure.
  virtual INT_PTR DoModal();
  void EndDialog(int result);

  // Runs UpdateData(FALSE); TRUE: default focus. A dialog that has not
  // moved itself by the time it returns is centred over its owner.
  virtual BOOL OnInitDialog();

 protected:
  virtual void OnOK();      // UpdateData(TRUE), then EndDialog(IDOK)
  virtual void OnCancel();  // EndDialog(IDCANCEL)

  UINT m_nIDTemplate;
  CWnd* m_pParentWnd;

  friend INT_PTR CALLBACK AfxDlgProc(HWND, UINT, WPARAM, LPARAM);
  DECLARE_MESSAGE_MAP()
};

INT_PTR CALLBACK AfxDlgProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// ------------------------------------------------------------ CWinApp

class CWinApp : public CCmdTarget {
 public:
  // Registers the object as the application; there is one per process.
  explicit CWinApp(LPCWSTR appName = nullptr);
  ~CWinApp() override;

  virtual BOOL InitInstance();  // TRUE
  virtual int Run();            // message loop until WM_QUIT, then ExitInstance
  virtual int ExitInstance();   // the process exit code

  // Records the settings root; no setting is read or written.
  void SetRegistryKey(LPCWSTR key);

  // The default help handler. There is no help content to show.
  afx_msg void OnHelp();

  CWnd* m_pMainWnd = nullptr;
  HINSTANCE m_hInstance = nullptr;
  LPCWSTR m_lpCmdLine = nullptr;
  int m_nCmdShow = SW_SHOWNORMAL;
  LPCWSTR m_pszAppName = nullptr;      // the executable's name without extension, unless given
  LPCWSTR m_pszRegistryKey = nullptr;  // SetRegistryKey's root, null before

 private:
  friend BOOL AfxWinInit(HINSTANCE, HINSTANCE, LPCWSTR, int);
  CString m_AppName;
  CString m_RegistryKey;
  int m_ExitCode = 0;

  DECLARE_MESSAGE_MAP()
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();

// Sets up the application object (instance, command line, name).
BOOL AfxWinInit(HINSTANCE instance, HINSTANCE prevInstance, LPCWSTR cmdLine, int cmdShow);
// The framework's start-up: AfxWinInit, InitInstance, then Run when it
// returned TRUE, else ExitInstance. Returns the process exit code.
int AfxWinMain(HINSTANCE instance, HINSTANCE prevInstance, LPCWSTR cmdLine, int cmdShow);

// Switches on the default control container for dialogs (no container
// object of the application's own).
void AfxEnableControlContainer();
BOOL AfxIsControlContainerEnabled();

// Framework trace channel, off by default (TOVRELL_AFX_TRACE=1 turns it on).
void AfxTrace(const char* format, ...);

// ------------------------------------------------------------ painting

class CDC {
 public:
  CDC() = default;
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;
  virtual ~CDC() = default;

  HDC GetSafeHdc() const { return m_hDC; }
  operator HDC() const { return m_hDC; }
  BOOL DrawIcon(int x, int y, HICON icon) { return ::DrawIcon(m_hDC, x, y, icon); }

  HDC m_hDC = nullptr;
};

// BeginPaint on construction, EndPaint on destruction.
class CPaintDC : public CDC {
 public:
  explicit CPaintDC(CWnd* pWnd);
  ~CPaintDC() override;

  PAINTSTRUCT m_ps{};

 private:
  HWND m_hWnd;
};

// Shows the wait cursor while it lives. Nested wait cursors keep it up;
// the cursor in place before the outermost one comes back at its end.
class CWaitCursor {
 public:
  CWaitCursor();
  ~CWaitCursor();
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;
  void Restore();  // shows the wait cursor again (after a dialog changed it)
};
