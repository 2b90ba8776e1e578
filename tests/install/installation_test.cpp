// Installation: `cmake --install` of this build into a temporary DESTDIR,
// as a package build does it. The files must be exactly those a desktop
// system looks for, the desktop entry and the AppStream data must pass
// their validators, and the icon theme's pictures must be the icon group's
// own images, pixel for pixel.
#include <gtest/gtest.h>
#include <windows.h>

#include <cairo.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "resource.h"

namespace fs = std::filesystem;

namespace {

struct CommandResult {
  int status = -1;
  std::string output;  // standard output and error
};

CommandResult RunCommand(const std::string& command) {
  CommandResult run;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
  int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string FindProgram(const std::string& name) {
  const char* path = getenv("PATH");
  std::stringstream dirs(path ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    std::string candidate = dir + "/" + name;
    if (!dir.empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return "";
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The keys of a desktop entry's [Desktop Entry] group.
std::map<std::string, std::string> DesktopEntryKeys(const std::string& text) {
  std::map<std::string, std::string> keys;
  std::stringstream lines(text);
  bool inGroup = false;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line[0] == '[') inGroup = line == "[Desktop Entry]";
    size_t eq = line.find('=');
    if (inGroup && eq != std::string::npos) keys[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return keys;
}

// The text between `open` and the next '<' (an element's text or, with an
// attribute's opening, the attribute value up to its quote).
std::string TextAfter(const std::string& xml, const std::string& open, char end = '<') {
  size_t at = xml.find(open);
  if (at == std::string::npos) return "";
  at += open.size();
  return xml.substr(at, xml.find(end, at) - at);
}

std::vector<uint8_t> ResourceBytes(LPCWSTR type, LPCWSTR name) {
  HMODULE module = GetModuleHandleW(nullptr);
  HRSRC found = FindResourceW(module, name, type);
  if (!found) return {};
  auto* data = static_cast<const uint8_t*>(LockResource(LoadResource(module, found)));
  return data ? std::vector<uint8_t>(data, data + SizeofResource(module, found)) : std::vector<uint8_t>{};
}

uint32_t U32At(const std::vector<uint8_t>& b, size_t at) {
  return at + 4 <= b.size() ? b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24 : 0;
}

// "a.b.c.d" from the product version of the version block's fixed part,
// which follows the "VS_VERSION_INFO" key at offset 40.
std::string ProductVersion() {
  std::vector<uint8_t> block = ResourceBytes(RT_VERSION, MAKEINTRESOURCEW(1));
  if (U32At(block, 40) != 0xFEEF04BD) return "(no version block)";
  uint32_t ms = U32At(block, 40 + 16), ls = U32At(block, 40 + 20);
  return std::to_string(ms >> 16) + "." + std::to_string(ms & 0xFFFF) + "." + std::to_string(ls >> 16) + "." +
         std::to_string(ls & 0xFFFF);
}

// The icon group's image of `size` pixels, the one the icon loaders pick
// for that size, as 0xAARRGGBB: opaque where the AND mask is 0, and fully
// transparent (0) where it is 1.
std::vector<uint32_t> GroupImage(int size) {
  std::vector<uint8_t> dir = ResourceBytes(RT_GROUP_ICON, MAKEINTRESOURCEW(IDI_APP_ICON));
  if (dir.empty()) return {};
  int id = LookupIconIdFromDirectoryEx(dir.data(), TRUE, size, size, 0);
  std::vector<uint8_t> dib = ResourceBytes(RT_ICON, MAKEINTRESOURCEW(id));
  if (U32At(dib, 4) != uint32_t(size) || U32At(dib, 8) != uint32_t(size * 2) || (U32At(dib, 12) >> 16) != 24) {
    ADD_FAILURE() << "the group's " << size << "-pixel image is not a 24-bpp image of that size";
    return {};
  }
  size_t colourStride = size_t(size * 3 + 3) / 4 * 4, maskStride = size_t(size + 31) / 32 * 4;
  size_t colour = 40, mask = colour + colourStride * size_t(size);
  if (dib.size() < mask + maskStride * size_t(size)) return {};
  std::vector<uint32_t> argb;
  for (int y = 0; y < size; ++y) {
    size_t row = size_t(size - 1 - y);  // bottom-up
    for (int x = 0; x < size; ++x) {
      bool transparent = (dib[mask + row * maskStride + size_t(x / 8)] >> (7 - x % 8)) & 1;
      const uint8_t* p = &dib[colour + row * colourStride + size_t(x) * 3];
      argb.push_back(transparent ? 0 : 0xFF000000u | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0]);
    }
  }
  return argb;
}

// A PNG's pixels as 0xAARRGGBB (cairo's premultiplied ARGB, which for
// pixels that are either opaque or fully transparent is the same thing).
std::vector<uint32_t> PngPixels(const fs::path& path, int* width, int* height) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  std::vector<uint32_t> pixels;
  *width = *height = 0;
  if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
    *width = cairo_image_surface_get_width(s);
    *height = cairo_image_surface_get_height(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < *height; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
      pixels.insert(pixels.end(), row, row + *width);
    }
  }
  cairo_surface_destroy(s);
  return pixels;
}

class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = std::string(TOVRELL_BINARY_DIR) + "/install-test-XXXXXX";
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  // Removed when the test passed; kept for a look when it failed.
  ~TemporaryFolder() {
    if (path_.empty()) return;
    if (::testing::Test::HasFailure())
      std::fprintf(stderr, "The installation is kept in %s\n", path_.c_str());
    else
      fs::remove_all(path_);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

TEST(Installation, InstallsADesktopProgramWhoseFilesValidateAndWhoseIconsAreTheIconGroup) {
  TemporaryFolder destdir;
  ASSERT_FALSE(destdir.path().empty());
  CommandResult install = RunCommand("DESTDIR='" + destdir.path().string() + "' '" TOVRELL_CMAKE_COMMAND "' --install '" +
                           TOVRELL_BINARY_DIR "' --prefix /usr");
  ASSERT_EQ(install.status, 0) << install.output;
  const fs::path usr = destdir.path() / "usr";

  // Exactly these files: nothing missing, nothing stray.
  std::set<std::string> expected = {
      "bin/tovrell",
      TOVRELL_ACCESS_MODULE_INSTALLED,
      "share/applications/tovrell.desktop",
      "share/icons/hicolor/16x16/apps/tovrell.png",
      "share/icons/hicolor/32x32/apps/tovrell.png",
      "share/icons/hicolor/48x48/apps/tovrell.png",
      "share/metainfo/tovrell.metainfo.xml",
      "share/man/man1/tovrell.1",
      "share/doc/tovrell/README.md",
      "share/doc/tovrell/docs/architecture.md",
  };
  for (const auto& picture : fs::directory_iterator(fs::path(TOVRELL_SOURCE_DIR) / "docs")) {
    if (picture.path().extension() == ".png") expected.insert("share/doc/tovrell/docs/" + picture.path().filename().string());
  }
  std::set<std::string> installed;
  for (const auto& entry : fs::recursive_directory_iterator(destdir.path())) {
    if (!entry.is_directory()) installed.insert(fs::relative(entry.path(), usr).string());
  }
  EXPECT_EQ(installed, expected);
  EXPECT_EQ(access((usr / "bin/tovrell").c_str(), X_OK), 0) << "the program is not executable";

  // The desktop entry starts the installed program and names the installed
  // icon; the AppStream data points at the entry and carries this version.
  std::map<std::string, std::string> entry = DesktopEntryKeys(ReadText(usr / "share/applications/tovrell.desktop"));
  EXPECT_EQ(entry["Exec"], "tovrell");
  EXPECT_EQ(entry["Icon"], "tovrell");
  EXPECT_EQ(entry["Name"], "Tovrell");
  std::string metainfo = ReadText(usr / "share/metainfo/tovrell.metainfo.xml");
  EXPECT_EQ(TextAfter(metainfo, "<launchable type=\"desktop-id\">"), "tovrell.desktop");
  EXPECT_EQ(TextAfter(metainfo, "<icon type=\"stock\">"), entry["Icon"]);
  EXPECT_EQ(TextAfter(metainfo, "<release version=\"", '"'), ProductVersion())
      << "the AppStream release is not the version block's product version";

  // Each theme picture holds the group's image of its size, pixel for pixel.
  for (int size : {16, 32, 48}) {
    SCOPED_TRACE(size);
    std::string name = std::to_string(size) + "x" + std::to_string(size);
    int width = 0, height = 0;
    std::vector<uint32_t> png = PngPixels(usr / "share/icons/hicolor" / name / "apps/tovrell.png", &width, &height);
    ASSERT_EQ(width, size);
    ASSERT_EQ(height, size);
    std::vector<uint32_t> group = GroupImage(size);
    ASSERT_EQ(group.size(), png.size());
    int mismatches = 0;
    for (size_t i = 0; i < png.size(); ++i) {
      if (png[i] != group[i] && ++mismatches <= 5)
        ADD_FAILURE() << "pixel " << i % size << "," << i / size << ": " << std::hex << png[i] << " != " << group[i];
    }
    EXPECT_EQ(mismatches, 0);
  }

  std::string desktopValidate = FindProgram("desktop-file-validate"), appstreamcli = FindProgram("appstreamcli");
  if (desktopValidate.empty() || appstreamcli.empty()) {
    GTEST_SKIP() << "desktop-file-validate or appstreamcli is not installed (tools/install-deps installs "
                    "desktop-file-utils and appstream): the installed files were checked, but not validated";
  }
  // Clean means no errors, no warnings and no hints.
  CommandResult desktop = RunCommand("'" + desktopValidate + "' '" + (usr / "share/applications/tovrell.desktop").string() + "'");
  EXPECT_EQ(desktop.status, 0) << desktop.output;
  EXPECT_EQ(desktop.output, "");
  CommandResult appstream = RunCommand("'" + appstreamcli + "' validate --no-net --pedantic '" +
                             (usr / "share/metainfo/tovrell.metainfo.xml").string() + "'");
  EXPECT_EQ(appstream.status, 0) << appstream.output;
  EXPECT_NE(appstream.output.find("Validation was successful."), std::string::npos) << appstream.output;
}

}  // namespace
