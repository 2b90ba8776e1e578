// The process entry point: hands over to the framework's start-up.
#include "afxwin.h"

#ifdef _WIN32
// A Unicode GUI program of the platform (linked with -municode) starts here,
// with its instance handle and command line.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE prevInstance, LPWSTR cmdLine, int cmdShow) {
  return AfxWinMain(instance, prevInstance, cmdLine, cmdShow);
}
#else
// On the Linux runtime the process starts at main, which has neither: the
// module handle comes from the runtime and there is no command line.
int main() { return AfxWinMain(::GetModuleHandleW(nullptr), nullptr, TEXT(""), SW_SHOWNORMAL); }
#endif
