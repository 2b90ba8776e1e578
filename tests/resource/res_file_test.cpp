// The .res reader and resource look-up on hand-made images: string and
// ordinal ids, languages, and images cut short.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "res_image.h"
#include "resource/resource_table.h"

namespace {

using restest::ResImage;

HMODULE FakeModule() { return reinterpret_cast<HMODULE>(static_cast<uintptr_t>(0x7E570000)); }

TEST(ResFile, ParsesOrdinalAndStringIdsInOrder) {
  ResImage image;
  image.Entry(ResImage::Ord(10), ResImage::Ord(7), 0x0409, {1, 2, 3})
      .Entry(ResImage::Name(u"PICTURES"), ResImage::Name(u"SUNSET"), 0, {4, 5, 6, 7, 8});
  std::vector<rt::resource::ResourceEntry> entries;
  ASSERT_TRUE(rt::resource::ParseResFile(image.bytes.data(), image.bytes.size(), &entries));
  ASSERT_EQ(entries.size(), 2u);  // the opening marker entry is not a resource
  EXPECT_TRUE(entries[0].type.IsOrdinal());
  EXPECT_EQ(entries[0].type.ordinal, 10);
  EXPECT_EQ(entries[0].name.ordinal, 7);
  EXPECT_EQ(entries[0].language, 0x0409);
  EXPECT_EQ(entries[0].size, 3u);
  EXPECT_EQ(entries[0].data[2], 3);
  EXPECT_EQ(entries[1].type.text, u"PICTURES");
  EXPECT_EQ(entries[1].name.text, u"SUNSET");
  EXPECT_EQ(entries[1].size, 5u);
  EXPECT_EQ(entries[1].data[4], 8);
}

TEST(ResFile, TruncatedImagesKeepTheEntriesBeforeTheFault) {
  ResImage image;
  image.Entry(ResImage::Ord(10), ResImage::Ord(1), 0, {1, 2, 3, 4}).Entry(ResImage::Ord(10), ResImage::Ord(2), 0, {9, 9});
  // The last entry's data is {9, 9} plus two bytes of padding: cutting the
  // padding alone leaves a whole image, cutting into the data does not.
  std::vector<rt::resource::ResourceEntry> whole;
  EXPECT_TRUE(rt::resource::ParseResFile(image.bytes.data(), image.bytes.size() - 2, &whole));
  EXPECT_EQ(whole.size(), 2u);
  for (size_t cut : {image.bytes.size() - 3, image.bytes.size() - 6, size_t(40)}) {
    SCOPED_TRACE(cut);
    std::vector<rt::resource::ResourceEntry> entries;
    EXPECT_FALSE(rt::resource::ParseResFile(image.bytes.data(), cut, &entries));
    EXPECT_LE(entries.size(), 1u);
  }
}

TEST(ResFile, LookUpByNameIgnoresCaseAndPicksLanguages) {
  static ResImage image;  // registered images must outlive the look-ups
  image = ResImage();
  image.Entry(ResImage::Name(u"PICTURES"), ResImage::Name(u"SUNSET"), 0x0407, {1})
      .Entry(ResImage::Name(u"PICTURES"), ResImage::Name(u"SUNSET"), 0x0409, {2})
      .Entry(ResImage::Name(u"PICTURES"), ResImage::Name(u"SUNSET"), 0x0000, {3})
      .Entry(ResImage::Ord(10), ResImage::Ord(5), 0x040C, {4});
  rt::resource::RegisterModuleResources(FakeModule(), image.bytes.data(), image.bytes.size());
  HMODULE m = FakeModule();
  auto first = [&](HRSRC r) {
    auto* data = static_cast<const uint8_t*>(LockResource(LoadResource(m, r)));
    return data ? int(data[0]) : -1;
  };
  EXPECT_EQ(first(FindResourceW(m, u"sunset", u"Pictures")), 2);  // U.S. English first
  EXPECT_EQ(first(FindResourceExW(m, u"PICTURES", u"SUNSET", 0x0407)), 1);
  EXPECT_EQ(first(FindResourceExW(m, u"PICTURES", u"SUNSET", 0x0000)), 3);
  EXPECT_EQ(FindResourceExW(m, u"PICTURES", u"SUNSET", 0x0411), nullptr);
  EXPECT_EQ(first(FindResourceW(m, MAKEINTRESOURCEW(5), MAKEINTRESOURCEW(10))), 4);  // only language there
  EXPECT_EQ(first(FindResourceW(m, u"#5", u"#10")), 4);
  EXPECT_EQ(FindResourceW(m, u"SUNRISE", u"PICTURES"), nullptr);
  EXPECT_EQ(FindResourceW(m, u"", u"PICTURES"), nullptr);

  HRSRC r = FindResourceW(m, u"SUNSET", u"PICTURES");
  EXPECT_EQ(SizeofResource(m, r), 1u);
  // Handles of one module mean nothing to another.
  EXPECT_EQ(SizeofResource(GetModuleHandleW(nullptr), r), 0u);
  EXPECT_EQ(LoadResource(GetModuleHandleW(nullptr), r), nullptr);
  EXPECT_EQ(LoadResource(m, nullptr), nullptr);
}

}  // namespace
