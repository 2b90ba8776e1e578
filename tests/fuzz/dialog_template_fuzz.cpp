// Fuzz target: the bytes of an RT_DIALOG resource, in either form
// (DLGTEMPLATEEX or DLGTEMPLATE). The dialog is made from them as a
// modeless dialog (shown, painted, navigated, destroyed) and as a modal
// one that ends in WM_INITDIALOG.
#include <windows.h>

#include "fuzz_support.h"
#include "runtime_testing.h"

namespace {

bool g_inModalLoop = false;

INT_PTR CALLBACK EndAtOnce(HWND dialog, UINT msg, WPARAM, LPARAM) {
  if (msg != WM_INITDIALOG) return FALSE;
  EndDialog(dialog, 7);
  return TRUE;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  // A modal dialog whose class never calls the dialog procedure (a
  // template may name any class) waits for its user: the user closes it
  // when the loop goes idle.
  rt::testing::SetIdleHandler([] {
    if (!g_inModalLoop) return;
    // A template with WS_CHILD makes a child of the parent.
    for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT))
      if (w != fuzz::Parent()) EndDialog(w, 0);
    EnumChildWindows(fuzz::Parent(), [](HWND child, LPARAM) -> BOOL { EndDialog(child, 0); return TRUE; }, 0);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  restest::ResImage image;
  image.Entry(restest::ResImage::Ord(5), restest::ResImage::Ord(1), 0, std::vector<uint8_t>(data, data + size));
  fuzz::UseResources(image.bytes);
  HWND dialog = CreateDialogParamW(fuzz::Module(), MAKEINTRESOURCEW(1), fuzz::Parent(), fuzz::QuietDialogProc, 0);
  if (dialog) {
    fuzz::Show(dialog);
    SendMessageW(dialog, WM_NEXTDLGCTL, 0, FALSE);
    SendMessageW(dialog, DM_GETDEFID, 0, 0);
    DestroyWindow(dialog);
  }
  g_inModalLoop = true;
  DialogBoxParamW(fuzz::Module(), MAKEINTRESOURCEW(1), fuzz::Parent(), EndAtOnce, 0);
  g_inModalLoop = false;
  fuzz::UseResources(nullptr, 0);
  return 0;
}
