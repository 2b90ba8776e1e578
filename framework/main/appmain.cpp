// The process entry point: hands over to the framework's start-up.
#include "afxwin.h"

int main() { return AfxWinMain(::GetModuleHandleW(nullptr), nullptr, u"", SW_SHOWNORMAL); }
