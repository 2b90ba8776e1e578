// Template parsing from hand-written byte fixtures: both template forms,
// ordinals against strings, creation data, and the DWORD alignment of
// items that follow odd-length fields.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "dialog/dialog_template.h"

using rt::dialog::DialogTemplate;
using rt::dialog::ParseDialogTemplate;

namespace {

// DLGTEMPLATEEX shaped like the main dialog, with an icon static that has
// an ordinal title and four bytes of creation data, followed by an item
// that needs one WORD of padding to reach its DWORD boundary.
alignas(4) const uint16_t kExtended[] = {
    /*  0 */ 0x0001, 0xFFFF,                       // dlgVer 1, signature
    /*  4 */ 0x0000, 0x0000,                       // helpID
    /*  8 */ 0x0000, 0x0004,                       // exStyle WS_EX_APPWINDOW
    /* 12 */ 0x00C8, 0x90C8,                       // style 0x90C800C8
    /* 16 */ 4,                                    // cDlgItems
    /* 18 */ 0, 0, 303, 134,                       // x, y, cx, cy
    /* 26 */ 0x0000,                               // no menu
    /* 28 */ 0x0000,                               // default class
    /* 30 */ u'T', u'o', u'v', u'r', u'e', u'l', u'l', 0,
    /* 46 */ 8,                                    // point size
    /* 48 */ 700,                                  // weight
    /* 50 */ 0x0101,                               // italic 1, charset 1
    /* 52 */ u'M', u'S', u' ', u'S', u'h', u'e', u'l', u'l', u' ', u'D', u'l', u'g', 0,
    /* 78 */ 0,                                    // pad to DWORD
    // item 1 at 80: OK button
    /* 80 */ 0, 0, 0, 0, 0x0001, 0x5001,           // helpID, exStyle, style
    /* 92 */ 246, 7, 50, 16,
    /*100 */ 1, 0,                                 // id
    /*104 */ 0xFFFF, 0x0080,                       // class: Button
    /*108 */ u'O', u'K', 0,
    /*114 */ 0,                                    // no creation data
    // item 2 at 116: list-view by class name
    /*116 */ 0, 0, 0, 0, 0x0801, 0x5081,
    /*128 */ 7, 7, 230, 119,
    /*136 */ 1000, 0,
    /*140 */ u'S', u'y', u's', u'L', u'i', u's', u't', u'V', u'i', u'e', u'w', u'3', u'2', 0,
    /*168 */ 0x0000,                               // empty title
    /*170 */ 0,
    // item 3 at 172: icon static, ordinal title, creation data
    /*172 */ 0, 0, 0, 0, 0x0003, 0x5000,
    /*184 */ 11, 17, 20, 20,
    /*192 */ 0xFFFF, 0xFFFF,                       // id -1
    /*196 */ 0xFFFF, 0x0082,                       // class: Static
    /*200 */ 0xFFFF, 128,                          // title: resource 128
    /*204 */ 4,                                    // creation data size
    /*206 */ 0xBBAA, 0xDDCC,
    /*210 */ 0,                                    // pad to DWORD
    // item 4 at 212: Cancel
    /*212 */ 0, 0, 0, 0, 0x0000, 0x5001,
    /*224 */ 246, 25, 50, 16,
    /*232 */ 2, 0,
    /*236 */ 0xFFFF, 0x0080,
    /*240 */ u'C', u'a', u'n', u'c', u'e', u'l', 0,
    /*254 */ 0,
};

// Old DLGTEMPLATE: ordinal menu, class by name, font block without
// weight/italic/charset, WORD ids and padded items.
alignas(4) const uint16_t kOld[] = {
    /*  0 */ 0x0040, 0x8000,                       // style WS_POPUP | DS_SETFONT
    /*  4 */ 0x0000, 0x0000,                       // exStyle
    /*  8 */ 2,                                    // cdit
    /* 10 */ 10, 20, 100, 50,
    /* 18 */ 0xFFFF, 5,                            // menu: ordinal 5
    /* 22 */ u'M', u'y', u'C', u'l', u'a', u's', u's', 0,
    /* 38 */ u'O', u'l', u'd', 0,
    /* 46 */ 9,                                    // point size
    /* 48 */ u'T', u'a', u'h', u'o', u'm', u'a', 0,
    /* 62 */ 0,                                    // pad to DWORD
    // item 1 at 64
    /* 64 */ 0x0001, 0x5001, 0, 0,                 // style, exStyle
    /* 72 */ 1, 2, 3, 4,
    /* 80 */ 1,                                    // id (WORD)
    /* 82 */ 0xFFFF, 0x0080,
    /* 86 */ u'G', u'o', 0,
    /* 92 */ 0,                                    // cbCreationData
    /* 94 */ 0,                                    // pad to DWORD
    // item 2 at 96
    /* 96 */ 0x0000, 0x5000, 0x0200, 0x0000,       // exStyle WS_EX_CLIENTEDGE
    /*104 */ 5, 6, 7, 8,
    /*112 */ 0xFFFF,                               // id
    /*114 */ 0xFFFF, 0x0082,
    /*118 */ u'L', u'a', u'b', u'e', u'l', 0,
    /*130 */ 0,
};

}  // namespace

TEST(DialogTemplate, ExtendedHeaderAndFont) {
  DialogTemplate dlg;
  ASSERT_TRUE(ParseDialogTemplate(kExtended, sizeof(kExtended), &dlg));
  EXPECT_TRUE(dlg.extended);
  EXPECT_EQ(dlg.style, 0x90C800C8u);
  EXPECT_EQ(dlg.exStyle, 0x00040000u);
  EXPECT_EQ(dlg.cx, 303);
  EXPECT_EQ(dlg.cy, 134);
  EXPECT_TRUE(dlg.menu.IsEmpty());
  EXPECT_TRUE(dlg.windowClass.IsEmpty());
  EXPECT_EQ(dlg.title.text, u"Tovrell");
  ASSERT_TRUE(dlg.hasFont);
  EXPECT_EQ(dlg.font.pointSize, 8);
  EXPECT_EQ(dlg.font.weight, 700);
  EXPECT_TRUE(dlg.font.italic);
  EXPECT_EQ(dlg.font.charset, 1);
  EXPECT_EQ(dlg.font.typeface, u"MS Shell Dlg");
}

TEST(DialogTemplate, ExtendedItemsKeepOrderOrdinalsAndCreationData) {
  DialogTemplate dlg;
  ASSERT_TRUE(ParseDialogTemplate(kExtended, sizeof(kExtended), &dlg));
  ASSERT_EQ(dlg.items.size(), 4u);

  struct Expected {
    DWORD id;
    DWORD style;
    bool classIsOrdinal;
    WORD classOrdinal;
    std::u16string className;
    bool titleIsOrdinal;
    WORD titleOrdinal;
    std::u16string title;
    short x, y, cx, cy;
  };
  const Expected expected[] = {
      {1, 0x50010001, true, 0x80, u"", false, 0, u"OK", 246, 7, 50, 16},
      {1000, 0x50810801, false, 0, u"SysListView32", false, 0, u"", 7, 7, 230, 119},
      {0xFFFFFFFF, 0x50000003, true, 0x82, u"", true, 128, u"", 11, 17, 20, 20},
      {2, 0x50010000, true, 0x80, u"", false, 0, u"Cancel", 246, 25, 50, 16},
  };
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const auto& item = dlg.items[i];
    const auto& e = expected[i];
    EXPECT_EQ(item.id, e.id);
    EXPECT_EQ(item.style, e.style);
    EXPECT_EQ(item.windowClass.isOrdinal, e.classIsOrdinal);
    if (e.classIsOrdinal) {
      EXPECT_EQ(item.windowClass.ordinal, e.classOrdinal);
    }
    EXPECT_EQ(item.windowClass.text, e.className);
    EXPECT_EQ(item.title.isOrdinal, e.titleIsOrdinal);
    if (e.titleIsOrdinal) {
      EXPECT_EQ(item.title.ordinal, e.titleOrdinal);
    }
    EXPECT_EQ(item.title.text, e.title);
    EXPECT_EQ(item.x, e.x);
    EXPECT_EQ(item.y, e.y);
    EXPECT_EQ(item.cx, e.cx);
    EXPECT_EQ(item.cy, e.cy);
  }
  EXPECT_TRUE(dlg.items[0].creationData.empty());
  EXPECT_EQ(dlg.items[2].creationData, (std::vector<BYTE>{0xAA, 0xBB, 0xCC, 0xDD}));
}

TEST(DialogTemplate, OldFormWithOrdinalMenuClassNameAndWordIds) {
  DialogTemplate dlg;
  ASSERT_TRUE(ParseDialogTemplate(kOld, sizeof(kOld), &dlg));
  EXPECT_FALSE(dlg.extended);
  EXPECT_EQ(dlg.style, 0x80000040u);
  EXPECT_EQ(dlg.x, 10);
  EXPECT_EQ(dlg.y, 20);
  EXPECT_TRUE(dlg.menu.isOrdinal);
  EXPECT_EQ(dlg.menu.ordinal, 5);
  EXPECT_EQ(dlg.windowClass.text, u"MyClass");
  EXPECT_EQ(dlg.title.text, u"Old");
  ASSERT_TRUE(dlg.hasFont);
  EXPECT_EQ(dlg.font.pointSize, 9);
  EXPECT_EQ(dlg.font.weight, 0);
  EXPECT_FALSE(dlg.font.italic);
  EXPECT_EQ(dlg.font.typeface, u"Tahoma");

  ASSERT_EQ(dlg.items.size(), 2u);
  EXPECT_EQ(dlg.items[0].id, 1u);
  EXPECT_EQ(dlg.items[0].style, 0x50010001u);
  EXPECT_EQ(dlg.items[0].title.text, u"Go");
  EXPECT_EQ(dlg.items[0].cy, 4);
  EXPECT_EQ(dlg.items[1].id, 0xFFFFu);
  EXPECT_EQ(dlg.items[1].exStyle, 0x00000200u);
  EXPECT_EQ(dlg.items[1].windowClass.ordinal, 0x82);
  EXPECT_EQ(dlg.items[1].title.text, u"Label");
  EXPECT_EQ(dlg.items[1].x, 5);
}

TEST(DialogTemplate, NoFontBlockWithoutDsSetFont) {
  alignas(4) const uint16_t bytes[] = {
      0x0000, 0x8000, 0, 0,  // style WS_POPUP, exStyle
      0,                     // no items
      1, 2, 3, 4,
      0, 0, 0,               // menu, class, title
  };
  DialogTemplate dlg;
  ASSERT_TRUE(ParseDialogTemplate(bytes, sizeof(bytes), &dlg));
  EXPECT_FALSE(dlg.hasFont);
  EXPECT_TRUE(dlg.title.IsEmpty());
  EXPECT_TRUE(dlg.items.empty());
}

TEST(DialogTemplate, EveryTruncationFails) {
  for (size_t size = 0; size < sizeof(kExtended); ++size) {
    DialogTemplate dlg;
    EXPECT_FALSE(ParseDialogTemplate(kExtended, size, &dlg)) << "extended, " << size << " bytes";
  }
  for (size_t size = 0; size < sizeof(kOld); ++size) {
    DialogTemplate dlg;
    EXPECT_FALSE(ParseDialogTemplate(kOld, size, &dlg)) << "old, " << size << " bytes";
  }
  DialogTemplate dlg;
  EXPECT_FALSE(ParseDialogTemplate(nullptr, 100, &dlg));
  EXPECT_FALSE(ParseDialogTemplate(kOld, sizeof(kOld), nullptr));
}

TEST(DialogTemplate, ClassOrdinals) {
  EXPECT_EQ(std::u16string(rt::dialog::ClassNameOfOrdinal(0x80)), u"Button");
  EXPECT_EQ(std::u16string(rt::dialog::ClassNameOfOrdinal(0x82)), u"Static");
  EXPECT_EQ(std::u16string(rt::dialog::ClassNameOfOrdinal(0x85)), u"ComboBox");
  EXPECT_EQ(rt::dialog::ClassNameOfOrdinal(0x86), nullptr);
}
