// The application object: start-up through AfxWinMain, the application's
// name, and commands that no window handled reaching the application's map.
#include <gtest/gtest.h>

#include <afxwin.h>

#include "runtime_testing.h"
#include "window_class.h"

namespace {

const UINT kAppCommand = 0x1234;

class CTestApp : public CWinApp {
 public:
  BOOL m_StartUpResult = FALSE;
  int m_InitCalls = 0;
  int m_ExitCalls = 0;
  int m_CommandCalls = 0;
  int m_HelpCalls = 0;

  BOOL InitInstance() override {
    ++m_InitCalls;
    if (m_StartUpResult) ::PostQuitMessage(7);  // the loop ends with this code
    return m_StartUpResult;
  }
  int ExitInstance() override {
    ++m_ExitCalls;
    return CWinApp::ExitInstance();
  }

 protected:
  void OnAppCommand() { ++m_CommandCalls; }
  void OnHelpCommand() {
    ++m_HelpCalls;
    OnHelp();
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
  ON_COMMAND(kAppCommand, &CTestApp::OnAppCommand)
  ON_COMMAND(ID_HELP, &CTestApp::OnHelpCommand)
END_MESSAGE_MAP()

CTestApp g_testApp;

TEST(Application, WinMainRunsTheLoopOnlyAfterASuccessfulStartUp) {
  ASSERT_EQ(AfxGetApp(), &g_testApp);
  g_testApp.m_StartUpResult = FALSE;
  EXPECT_EQ(AfxWinMain(::GetModuleHandleW(nullptr), nullptr, u"", SW_SHOWNORMAL), 0);
  EXPECT_EQ(g_testApp.m_InitCalls, 1);
  EXPECT_EQ(g_testApp.m_ExitCalls, 1);

  g_testApp.m_StartUpResult = TRUE;
  EXPECT_EQ(AfxWinMain(::GetModuleHandleW(nullptr), nullptr, u"", SW_SHOWNORMAL), 7);
  EXPECT_EQ(g_testApp.m_InitCalls, 2);
  EXPECT_EQ(g_testApp.m_ExitCalls, 2);

  // No name was given: the executable's file name without its extension.
  ASSERT_NE(g_testApp.m_pszAppName, nullptr);
  EXPECT_EQ(std::u16string(g_testApp.m_pszAppName), u"test_framework");
  EXPECT_EQ(AfxGetResourceHandle(), ::GetModuleHandleW(nullptr));
}

class CCommandWindow : public CWnd {
 public:
  int m_Calls = 0;

 protected:
  void OnOwnCommand() { ++m_Calls; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCommandWindow, CWnd)
  ON_COMMAND(kAppCommand + 1, &CCommandWindow::OnOwnCommand)
END_MESSAGE_MAP()

TEST(Application, CommandsNoWindowHandledGoOnToTheApplication) {
  test_support::ScopedWindowClass plain(::DefWindowProcW, {}, u"CommandTestWindow");
  HWND hwnd = plain.Create(WS_OVERLAPPEDWINDOW, {0, 0, 50, 50});
  ASSERT_NE(hwnd, nullptr);
  CCommandWindow window;
  ASSERT_TRUE(window.SubclassWindow(hwnd));
  g_testApp.m_CommandCalls = 0;

  ::SendMessageW(hwnd, WM_COMMAND, MAKEWPARAM(kAppCommand, 0), 0);
  EXPECT_EQ(g_testApp.m_CommandCalls, 1);
  ::SendMessageW(hwnd, WM_COMMAND, MAKEWPARAM(kAppCommand + 1, 0), 0);
  EXPECT_EQ(window.m_Calls, 1);
  EXPECT_EQ(g_testApp.m_CommandCalls, 1);
  // Control notifications other than clicks are not commands.
  ::SendMessageW(hwnd, WM_COMMAND, MAKEWPARAM(kAppCommand, 5), reinterpret_cast<LPARAM>(hwnd));
  EXPECT_EQ(g_testApp.m_CommandCalls, 1);
  // The help command reaches the framework's help handler.
  EXPECT_TRUE(g_testApp.OnCmdMsg(ID_HELP, CN_COMMAND));
  ::DestroyWindow(hwnd);
}

// WM_HELP that no window answers becomes the help command, which the main
// window passes on to the application.
TEST(Application, UnansweredHelpBecomesTheHelpCommandOfTheApplication) {
  test_support::ScopedWindowClass plain(::DefWindowProcW, {}, u"HelpTestWindow");
  HWND top = plain.Create(WS_OVERLAPPEDWINDOW, {0, 0, 100, 100});
  HWND child = plain.Create(WS_CHILD | WS_VISIBLE, {0, 0, 50, 50}, top, 3);
  ASSERT_NE(child, nullptr);
  CCommandWindow topWindow, childWindow;
  ASSERT_TRUE(topWindow.SubclassWindow(top));
  ASSERT_TRUE(childWindow.SubclassWindow(child));
  g_testApp.m_pMainWnd = &topWindow;
  g_testApp.m_HelpCalls = 0;
  g_testApp.m_CommandCalls = 0;

  HELPINFO info{};
  info.cbSize = sizeof(info);
  info.iContextType = HELPINFO_WINDOW;
  info.hItemHandle = child;
  // Asked of the child: default processing passes it to the parent, which
  // turns it into the command.
  ::SendMessageW(child, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(g_testApp.m_HelpCalls, 1);
  ::SendMessageW(top, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(g_testApp.m_HelpCalls, 2);
  EXPECT_EQ(g_testApp.m_CommandCalls, 0) << "no other command";
  g_testApp.m_pMainWnd = nullptr;
  childWindow.UnsubclassWindow();
  topWindow.UnsubclassWindow();
  ::DestroyWindow(top);
}

}  // namespace
