// Builds DLGTEMPLATEEX bytes in memory for the dialog tests. (The parser
// tests use hand-written fixtures instead, so that a layout mistake here
// cannot hide one in the parser.)
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace dialog_test {

class TemplateBuilder {
 public:
  TemplateBuilder(DWORD style, DWORD exStyle, short x, short y, short cx, short cy, const std::u16string& title,
                  bool withFont = true, WORD pointSize = 8) {
    Word(1);
    Word(0xFFFF);
    Dword(0);  // help id
    Dword(exStyle);
    Dword(withFont ? (style | DS_SETFONT) : (style & ~DS_SETFONT));
    countAt_ = words_.size();
    Word(0);
    Word(x), Word(y), Word(cx), Word(cy);
    Word(0);  // menu
    Word(0);  // class
    String(title);
    if (withFont) {
      Word(pointSize);
      Word(0);    // weight
      Word(0x0100);  // italic 0, charset DEFAULT_CHARSET
      String(u"MS Shell Dlg");
    }
  }

  // A control whose class is an ordinal (0x80 Button, 0x82 Static).
  TemplateBuilder& Item(DWORD id, WORD classOrdinal, const std::u16string& title, DWORD style, short x, short y,
                        short cx, short cy) {
    ItemHeader(id, style, x, y, cx, cy);
    Word(0xFFFF), Word(classOrdinal);
    String(title);
    Word(0);
    return *this;
  }

  // A control whose class is named.
  TemplateBuilder& Item(DWORD id, const std::u16string& className, const std::u16string& title, DWORD style,
                        short x, short y, short cx, short cy) {
    ItemHeader(id, style, x, y, cx, cy);
    String(className);
    String(title);
    Word(0);
    return *this;
  }

  // A control whose title is a resource ordinal (icon statics).
  TemplateBuilder& OrdinalTitleItem(DWORD id, WORD classOrdinal, WORD titleOrdinal, DWORD style, short x, short y,
                                    short cx, short cy) {
    ItemHeader(id, style, x, y, cx, cy);
    Word(0xFFFF), Word(classOrdinal);
    Word(0xFFFF), Word(titleOrdinal);
    Word(0);
    return *this;
  }

  LPCDLGTEMPLATEW Get() { return reinterpret_cast<LPCDLGTEMPLATEW>(words_.data()); }

 private:
  void ItemHeader(DWORD id, DWORD style, short x, short y, short cx, short cy) {
    if (words_.size() % 2) Word(0);  // DWORD alignment
    ++words_[countAt_];
    Dword(0), Dword(0), Dword(style);
    Word(x), Word(y), Word(cx), Word(cy);
    Dword(id);
  }
  void Word(int value) { words_.push_back(static_cast<uint16_t>(value)); }
  void Dword(DWORD value) {
    Word(value & 0xFFFF);
    Word(value >> 16);
  }
  void String(const std::u16string& text) {
    for (char16_t c : text) Word(c);
    Word(0);
  }

  std::vector<uint16_t> words_;  // uint16_t storage keeps WORD alignment; vector data is suitably aligned
  size_t countAt_ = 0;
};

}  // namespace dialog_test
