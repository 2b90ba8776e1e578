// Dialog templates (RT_DIALOG data) as plain values.
//
// The parser reads either form the resource compiler writes: the extended
// DLGTEMPLATEEX (first DWORD 0xFFFF0001) or the older DLGTEMPLATE. It only
// decodes bytes; creating windows and converting dialog units are done
// elsewhere (dialog_create.cpp, dialog_units.h).
//
// Not handled: the message-box font marker (point size 0x7FFF) is kept as
// a plain point size.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace rt::dialog {

// A variable-length "name or ordinal" field: none, an ordinal, or text.
struct NameOrOrdinal {
  bool isOrdinal = false;
  WORD ordinal = 0;
  std::u16string text;

  bool IsEmpty() const { return !isOrdinal && text.empty(); }
  // The field as a resource/class name argument: MAKEINTRESOURCEW for an
  // ordinal, the text otherwise, null when empty. Valid while this lives.
  LPCWSTR AsNameArgument() const;
};

struct TemplateFont {
  WORD pointSize = 0;
  WORD weight = 0;  // 0 in the old form
  bool italic = false;
  BYTE charset = DEFAULT_CHARSET;
  std::u16string typeface;
};

struct TemplateItem {
  DWORD helpId = 0;
  DWORD exStyle = 0;
  DWORD style = 0;
  short x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  DWORD id = 0;                        // the old form stores a WORD
  NameOrOrdinal windowClass;
  NameOrOrdinal title;
  std::vector<BYTE> creationData;  // empty when the template has none
};

struct DialogTemplate {
  bool extended = false;
  DWORD helpId = 0;
  DWORD exStyle = 0;
  DWORD style = 0;
  short x = 0, y = 0, cx = 0, cy = 0;  // dialog units; cx/cy = client size
  NameOrOrdinal menu;
  NameOrOrdinal windowClass;  // empty = the dialog class
  NameOrOrdinal title;
  bool hasFont = false;  // DS_SETFONT: the template carries a font block
  TemplateFont font;
  std::vector<TemplateItem> items;  // template order = z-order = tab order
};

// Decodes a template of at most `size` bytes (pass kUnknownSize when the
// caller only has a pointer, as DialogBoxIndirectParamW does). False for a
// null pointer or a template that runs past `size`.
constexpr size_t kUnknownSize = SIZE_MAX;
bool ParseDialogTemplate(const void* data, size_t size, DialogTemplate* out);

// The class name of a control class ordinal (0x80 "Button" ... 0x85
// "ComboBox"), null for an unknown ordinal.
const char16_t* ClassNameOfOrdinal(WORD ordinal);

}  // namespace rt::dialog
