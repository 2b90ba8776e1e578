// Dialog creation: window, font, controls, WM_INITDIALOG, initial focus.
#include "dialog/dialog_create.h"

#include "dialog/default_button.h"
#include "dialog/dialog_font.h"
#include "dialog/dialog_info.h"
#include "dialog/dialog_navigation.h"
#include "dialog/dialog_position.h"
#include "dialog/dialog_units.h"

namespace rt::dialog {
namespace {

// Turns a parsed template into a live dialog. The font and base units are prepared first, since
// the window's size depends on them; then come the window, its DialogInfo record, the controls,
// the default id, WM_INITDIALOG and the focus. Messages sent along the way can run application
// code that destroys the dialog, so the window is checked again before work on it continues.
LPCWSTR ControlClassName(const TemplateItem& item) {
  if (item.windowClass.isOrdinal) return ClassNameOfOrdinal(item.windowClass.ordinal);
  return item.windowClass.AsNameArgument();
}

bool IsIconStatic(const TemplateItem& item, LPCWSTR className) {
  // The mask drops modifier bits: a style of 0x0203 (SS_CENTERIMAGE with SS_ICON) gives 3 and
  // still counts as an icon.
  return className && lstrcmpiW(className, u"Static") == 0 && (item.style & SS_TYPEMASK) == SS_ICON;
}

// Creates one control; false when its window cannot be made.
bool CreateControl(HWND dialog, HINSTANCE instance, const TemplateItem& item, const DialogInfo& info) {
  LPCWSTR className = ControlClassName(item);
  if (!className) return false;
  RECT r = DluRectToPixels(item.x, item.y, item.cx, item.cy, info.units);
  // An ordinal title names a resource; the window text stays empty.
  LPCWSTR title = item.title.isOrdinal ? u"" : item.title.text.c_str();
  void* createParams = item.creationData.empty() ? nullptr : const_cast<BYTE*>(item.creationData.data());
  // WS_EX_NOPARENTNOTIFY keeps the dialog from getting WM_PARENTNOTIFY for its own controls.
  HWND control = CreateWindowExW(item.exStyle | WS_EX_NOPARENTNOTIFY, className, title, item.style | WS_CHILD,
                                 r.left, r.top, r.right - r.left, r.bottom - r.top, dialog,
                                 reinterpret_cast<HMENU>(static_cast<UINT_PTR>(item.id)), instance, createParams);
  if (!control) return false;
  if (info.font) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(info.font), FALSE);
  if (item.title.isOrdinal && IsIconStatic(item, className)) {
    HICON icon = LoadIconW(instance, MAKEINTRESOURCEW(item.title.ordinal));
    if (icon) SendMessageW(control, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
  }
  return true;
}

// The dialog's font and base units, before the window exists.
void PrepareFont(const DialogTemplate& dlg, DialogInfo* info) {
  HFONT font = nullptr;
  if (dlg.hasFont)
    font = CreateTemplateFont(dlg);
  else if (dlg.style & DS_FIXEDSYS)
    font = static_cast<HFONT>(GetStockObject(SYSTEM_FIXED_FONT));
  info->font = font;
  // A stock font is never owned, and neither is a font that could not be made; in that case the
  // system base units apply.
  info->ownsFont = dlg.hasFont && font;
  info->units = font ? MeasureBaseUnits(font) : SystemBaseUnits();
}

}  // namespace

bool LoadDialogTemplate(HINSTANCE instance, LPCWSTR name, DialogTemplate* out) {
  HRSRC resource = FindResourceW(instance, name, RT_DIALOG);
  if (!resource) return false;
  HGLOBAL loaded = LoadResource(instance, resource);
  const void* bytes = loaded ? LockResource(loaded) : nullptr;
  if (!bytes) return false;
  DWORD size = SizeofResource(instance, resource);
  return ParseDialogTemplate(bytes, size ? size : kUnknownSize, out);
}

HWND CreateDialogFromTemplate(HINSTANCE instance, const DialogTemplate& dlg, HWND owner, DLGPROC proc,
                              LPARAM param, bool modal) {
  DialogInfo prepared;
  PrepareFont(dlg, &prepared);
  prepared.modal = modal;
  prepared.visibleInTemplate = (dlg.style & WS_VISIBLE) != 0;

  // The dialog stays hidden while it is being filled; the template's wish to be visible is kept in
  // the record.
  DWORD style = dlg.style & ~WS_VISIBLE;
  DWORD exStyle = dlg.exStyle;
  if (dlg.style & DS_MODALFRAME) exStyle |= WS_EX_DLGMODALFRAME;
  if (!(style & WS_CHILD)) exStyle |= WS_EX_CONTROLPARENT;
  RECT r = PlaceDialog(dlg, style, exStyle, owner, prepared.units);

  LPCWSTR className = dlg.windowClass.IsEmpty() ? WC_DIALOG : dlg.windowClass.AsNameArgument();
  const char16_t* title = dlg.title.isOrdinal ? u"" : dlg.title.text.c_str();
  HWND dialog = CreateWindowExW(exStyle, className, title, style, r.left, r.top, r.right - r.left,
                                r.bottom - r.top, owner, nullptr, instance, reinterpret_cast<LPVOID>(param));
  if (!dialog) {
    // No record holds the font yet, so nothing else would delete it.
    if (prepared.ownsFont) DeleteObject(prepared.font);
    return nullptr;
  }
  DialogInfo& info = DialogInfoFor(dialog);
  // EndDialog may already have been called while the window was created.
  prepared.ended = info.ended;
  prepared.result = info.result;
  // The record now owns the font, and OnNcDestroy releases it on later failures.
  info = prepared;
  // Set after creation, so the procedure does not see messages such as WM_NCCREATE.
  SetWindowLongPtrW(dialog, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(proc));
  if (info.font) SendMessageW(dialog, WM_SETFONT, reinterpret_cast<WPARAM>(info.font), FALSE);

  for (const TemplateItem& item : dlg.items) {
    if (!IsWindow(dialog)) return nullptr;
    // With DS_NOFAILCREATE a control that fails is skipped; otherwise the whole dialog is given
    // up. The record is looked up afresh for each control, because destroying the dialog drops it.
    if (!CreateControl(dialog, instance, item, DialogInfoFor(dialog)) && !(dlg.style & DS_NOFAILCREATE)) {
      DestroyWindow(dialog);
      return nullptr;
    }
  }
  // The first default push button of the template is the dialog's default
  // until DM_SETDEFID says otherwise.
  if (DialogInfo* created = FindDialogInfo(dialog); created && !created->defaultId) {
    // The id has to be stored now: once the focus moves the default look to another button, a scan
    // would find that one instead.
    LRESULT def = GetDefaultId(dialog);
    if (HIWORD(def) == DC_HASDEFID) created->defaultId = LOWORD(def);
  }

  HWND firstTabStop = FirstTabStop(dialog);
  LRESULT setFocus = SendMessageW(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(firstTabStop), param);
  if (!IsWindow(dialog)) return nullptr;
  // The tab stop is searched for again because WM_INITDIALOG may have hidden or disabled the first
  // one. A zero answer means the handler placed the focus itself.
  if (setFocus) SetDialogFocus(dialog, FirstTabStop(dialog));

  // The live style is tested too, so a dialog that its handler already showed is not shown again.
  if (!modal && (dlg.style & WS_VISIBLE) && !(GetWindowLongW(dialog, GWL_STYLE) & WS_VISIBLE)) {
    ShowWindow(dialog, SW_SHOWNORMAL);
    UpdateWindow(dialog);
  }
  return dialog;
}

}  // namespace rt::dialog
