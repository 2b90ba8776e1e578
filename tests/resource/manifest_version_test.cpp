// The application manifest and the version block.
#include <gtest/gtest.h>
#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "resource_reading.h"

namespace {

// The search resumes one character after each hit, so overlapping matches count: "aa" occurs twice
// in "aaa".
size_t CountOf(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + 1)) ++n;
  return n;
}

// Searches the manifest as plain text, without parsing XML. The order of attributes is free, but
// their spelling, quotes and spacing must match exactly.
TEST(Manifest, DependsOnCommonControlsSixAndNothingElse) {
  std::vector<uint8_t> bytes = restest::ResourceBytes(RT_MANIFEST, MAKEINTRESOURCEW(1));
  ASSERT_FALSE(bytes.empty());
  std::string text(bytes.begin(), bytes.end());
  EXPECT_NE(text.find("manifestVersion=\"1.0\""), std::string::npos);
  EXPECT_EQ(CountOf(text, "<dependency>"), 1u);
  EXPECT_EQ(CountOf(text, "<dependentAssembly>"), 1u);
  // With a single identity in the text, the attributes looked for below can't be spread over
  // several assemblies.
  EXPECT_EQ(CountOf(text, "<assemblyIdentity"), 1u);  // no identity of its own
  for (const char* attribute :
       {"type=\"win32\"", "name=\"Microsoft.Windows.Common-Controls\"", "version=\"6.0.0.0\"",
        "processorArchitecture=\"*\"", "publicKeyToken=\"6595b64144ccf1df\"", "language=\"*\""}) {
    EXPECT_NE(text.find(attribute), std::string::npos) << attribute;
  }
  for (const char* absent : {"trustInfo", "requestedExecutionLevel", "compatibility", "supportedOS"}) {
    EXPECT_EQ(text.find(absent), std::string::npos) << absent;
  }
}

// One block of the version resource and its children.
struct VersionBlock {
  std::u16string key;
  // 1 marks a text value, whose length is counted in 16-bit units; 0 marks a binary one, counted
  // in bytes.
  uint32_t type = 0;
  std::vector<uint8_t> value;
  std::vector<VersionBlock> children;
};

// Reads a header of three 16-bit fields, a key and a value, then calls itself for each child.
// Positions count from the start of the resource, so alignment holds at any depth. For the root, 6
// bytes plus the 32 of "VS_VERSION_INFO" end at 38, the value starts at 40, and its 52 bytes put
// the first child at 92.
VersionBlock ReadBlock(const std::vector<uint8_t>& bytes, size_t start) {
  restest::Reader r(bytes, start);
  VersionBlock b;
  uint32_t length = r.U16();
  uint32_t valueLength = r.U16();
  b.type = r.U16();
  b.key = r.Text();
  r.AlignTo(4);
  size_t valueBytes = b.type == 1 ? valueLength * 2 : valueLength;
  size_t valueStart = r.Pos();
  // A value that would run past the data is left empty, which the tests' size and text checks then
  // report.
  if (valueStart + valueBytes <= bytes.size())
    b.value.assign(bytes.begin() + valueStart, bytes.begin() + valueStart + valueBytes);
  size_t pos = (valueStart + valueBytes + 3) & ~size_t(3);
  // The block's own length bounds its children, so a following sibling isn't taken for one.
  size_t end = start + length;
  while (pos + 6 < end && pos < bytes.size()) {
    uint32_t childLength = bytes[pos] | (bytes[pos + 1] << 8);
    // A zero length would leave pos where it is and the loop would never end.
    if (childLength == 0) break;
    b.children.push_back(ReadBlock(bytes, pos));
    // Rounding up steps over the padding between siblings: a child ending at 93 is followed by one
    // at 96.
    pos = (pos + childLength + 3) & ~size_t(3);
  }
  return b;
}

// Looks at direct children only and returns the first match. The pointer leads into b, which must
// outlive it.
const VersionBlock* Child(const VersionBlock& b, const std::u16string& key) {
  for (const VersionBlock& c : b.children) {
    if (c.key == key) return &c;
  }
  return nullptr;
}

// Joins little-endian byte pairs up to the first NUL, so the stored terminator doesn't take part
// in comparisons.
std::u16string TextValue(const VersionBlock& b) {
  std::u16string s;
  for (size_t i = 0; i + 1 < b.value.size(); i += 2) {
    char16_t c = static_cast<char16_t>(b.value[i] | (b.value[i + 1] << 8));
    if (!c) break;
    s.push_back(c);
  }
  return s;
}

TEST(VersionBlock, FixedInfoNumbers) {
  std::vector<uint8_t> bytes = restest::ResourceBytes(RT_VERSION, MAKEINTRESOURCEW(1));
  ASSERT_FALSE(bytes.empty());
  VersionBlock root = ReadBlock(bytes, 0);
  EXPECT_EQ(root.key, u"VS_VERSION_INFO");
  EXPECT_EQ(root.type, 0u);
  // Thirteen 32-bit fields make 52 bytes, so the loop below reads exactly the whole value.
  ASSERT_EQ(root.value.size(), 52u);
  std::vector<uint8_t> value = root.value;
  restest::Reader f(value);
  const uint32_t expected[13] = {0xFEEF04BD, 0x00010000, 0x00010000, 0x00000001, 0x00010000, 0x00000001, 0x3F,
                                 0,          0x4,        0x1,        0,          0,          0};
  const char* names[13] = {"signature", "struct version", "file MS", "file LS", "product MS", "product LS", "flags mask",
                           "flags",     "OS",             "type",    "subtype", "date MS",    "date LS"};
  for (int i = 0; i < 13; ++i) EXPECT_EQ(f.U32(), expected[i]) << names[i];
}

TEST(VersionBlock, StringTableAndTranslation) {
  std::vector<uint8_t> bytes = restest::ResourceBytes(RT_VERSION, MAKEINTRESOURCEW(1));
  VersionBlock root = ReadBlock(bytes, 0);
  const VersionBlock* strings = Child(root, u"StringFileInfo");
  ASSERT_NE(strings, nullptr);
  ASSERT_EQ(strings->children.size(), 1u);
  const VersionBlock& table = strings->children[0];
  // The key is language 0409 followed by code page 04e4 (1252) in hex, the same pair the
  // Translation value must hold below.
  EXPECT_EQ(table.key, u"040904e4");
  std::map<std::u16string, std::u16string> values;
  for (const VersionBlock& s : table.children) {
    EXPECT_EQ(s.type, 1u);
    values[s.key] = TextValue(s);
  }
  // Indexing the map with a missing key yields an empty string, so an absent entry fails the
  // comparison.
  EXPECT_EQ(values[u"FileVersion"], u"1.0.0.1");
  EXPECT_EQ(values[u"ProductVersion"], u"1.0.0.1");
  EXPECT_EQ(values[u"InternalName"], u"Tovrell.exe");
  EXPECT_EQ(values[u"OriginalFilename"], u"Tovrell.exe");
  for (const char16_t* key : {u"CompanyName", u"FileDescription", u"LegalCopyright", u"ProductName"}) {
    EXPECT_FALSE(values[key].empty()) << std::string(key, key + std::char_traits<char16_t>::length(key));
  }

  const VersionBlock* vars = Child(root, u"VarFileInfo");
  ASSERT_NE(vars, nullptr);
  const VersionBlock* translation = Child(*vars, u"Translation");
  ASSERT_NE(translation, nullptr);
  // Four bytes are exactly one pair of language and code page.
  ASSERT_EQ(translation->value.size(), 4u);
  std::vector<uint8_t> t = translation->value;
  restest::Reader r(t);
  EXPECT_EQ(r.U16(), 0x0409u);
  EXPECT_EQ(r.U16(), 0x04E4u);
}

}  // namespace
