// Process entry point: hands control to the framework, which runs the
// application object's InitInstance.
#include <afxwin.h>

int main() { return AfxWinMain(GetModuleHandleW(nullptr), nullptr, nullptr, SW_SHOWNORMAL); }
