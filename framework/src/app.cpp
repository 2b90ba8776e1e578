// CWinApp and the framework's start-up (AfxWinMain).
#include "afx_internal.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {
// Keeps track of the one application object and drives the process from start-up to exit code. The
// CWinApp constructor stores the object in g_application, so one must exist before AfxWinMain
// runs, which otherwise returns -1. AfxWinMain fills in the object through AfxWinInit, then calls
// InitInstance, and Run pumps messages until it hands over to ExitInstance.
CWinApp* g_application = nullptr;
bool g_controlContainerEnabled = false;
}  // namespace

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCWSTR appName) {
  g_application = this;
  if (appName) {
    m_AppName = appName;
    // Points into m_AppName's own buffer, so it must be set again whenever that string changes.
    m_pszAppName = m_AppName;
  }
}

CWinApp::~CWinApp() {
  if (g_application == this) g_application = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::Run() {
  MSG msg{};
  // GetMessageW gives 0 for WM_QUIT and -1 on an error; testing for > 0 ends the loop on both.
  while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
  m_ExitCode = msg.message == WM_QUIT ? static_cast<int>(msg.wParam) : m_ExitCode;
  return ExitInstance();
}

int CWinApp::ExitInstance() { return m_ExitCode; }

void CWinApp::SetRegistryKey(LPCWSTR key) {
  m_RegistryKey = key;
  m_pszRegistryKey = m_RegistryKey;
}

void CWinApp::OnHelp() { AfxTrace("help requested; the application has no help content\n"); }

CWinApp* AfxGetApp() { return g_application; }

CWnd* AfxGetMainWnd() { return g_application ? g_application->m_pMainWnd : nullptr; }

HINSTANCE AfxGetInstanceHandle() {
  if (g_application && g_application->m_hInstance) return g_application->m_hInstance;
  return ::GetModuleHandleW(nullptr);
}

HINSTANCE AfxGetResourceHandle() { return AfxGetInstanceHandle(); }

BOOL AfxWinInit(HINSTANCE instance, HINSTANCE, LPCWSTR cmdLine, int cmdShow) {
  CWinApp* app = AfxGetApp();
  if (!app) return FALSE;
  app->m_hInstance = instance;
  app->m_lpCmdLine = cmdLine ? cmdLine : TEXT("");
  app->m_nCmdShow = cmdShow;
  if (!app->m_pszAppName) {
    // The application's name is its executable's file name without extension.
    WCHAR path[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    CString::StringType name(path);
    size_t slash = name.find_last_of(TEXT("\\/"));
    if (slash != CString::StringType::npos) name.erase(0, slash + 1);
    size_t dot = name.find_last_of(TEXT('.'));
    // "C:\Tools\demo.app.exe" becomes "demo.app": only the last extension goes. A dot at index 0
    // stays, so ".exe" does not end up empty.
    if (dot != CString::StringType::npos && dot > 0) name.erase(dot);
    app->m_AppName = CString(name);
    app->m_pszAppName = app->m_AppName;
  }
  return TRUE;
}

int AfxWinMain(HINSTANCE instance, HINSTANCE prevInstance, LPCWSTR cmdLine, int cmdShow) {
  CWinApp* app = AfxGetApp();
  if (!app || !AfxWinInit(instance, prevInstance, cmdLine, cmdShow)) return -1;
  // FALSE skips the message loop, yet ExitInstance still runs and supplies the exit code, 0 unless
  // overridden.
  if (!app->InitInstance()) return app->ExitInstance();
  return app->Run();
}

void AfxEnableControlContainer() { g_controlContainerEnabled = true; }
BOOL AfxIsControlContainerEnabled() { return g_controlContainerEnabled; }

void AfxTrace(const char* format, ...) {
  // Read once, at the first call; later changes to the variable have no effect.
  static const bool enabled = [] {
    const char* value = std::getenv("TOVRELL_AFX_TRACE");
    return value && value[0] == '1';
  }();
  if (!enabled) return;
  va_list args;
  va_start(args, format);
  std::fputs("afx: ", stderr);
  std::vfprintf(stderr, format, args);
  va_end(args);
}
