// The desktop's font settings reach the text rendering, from the
// resource database and from XSETTINGS, without moving any window; and a
// missing dialog font is reported once, with the package to install.
#include "desktop_session.h"

#include <algorithm>
#include <set>

namespace desktop {
namespace {

struct Picture {
  std::vector<uint32_t> pixels;
  std::vector<RECT> rects;  // every window of the dump
  size_t Colours() const { return std::set<uint32_t>(pixels.begin(), pixels.end()).size(); }
};

// Runs Tovrell until its dialog is up and shown and takes the dialog's
// pixels and every window's rectangle.
Picture DialogPicture(const Desktop& d, const std::string& tag) {
  Picture p;
  Tovrell app(d, tag);
  if (!app.WaitForMainDialog()) {
    ADD_FAILURE() << tag << ": " << app.Problem();
    return p;
  }
  JsonValue dump = app.Dump();
  for (const JsonValue& w : dump["windows"].items) p.rects.push_back(w["rect"].AsRect());
  p.pixels = d.Pixels(app.TopLevel("Tovrell")["rect"].AsRect());
  return p;
}

bool SameRects(const Picture& a, const Picture& b) {
  if (a.rects.size() != b.rects.size()) return false;
  for (size_t i = 0; i < a.rects.size(); ++i)
    if (!EqualRect(&a.rects[i], &b.rects[i])) return false;
  return true;
}

void SetResources(const Desktop& d, const std::string& text) {
  XChangeProperty(d.display(), d.root(), XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  XSync(d.display(), False);
}

// An XSETTINGS manager holding one integer setting.
class SettingsManager {
 public:
  SettingsManager(const Desktop& d, const std::string& name, int value) : d_(d) {
    window_ = XCreateSimpleWindow(d.display(), d.root(), 0, 0, 1, 1, 0, 0, 0);
    std::string data;
    auto card32 = [&](uint32_t v) { data.append(reinterpret_cast<const char*>(&v), 4); };
    data += static_cast<char>(LSBFirst);
    data.append(3, '\0');
    card32(1);  // serial
    card32(1);  // one setting
    data += '\0';  // integer
    data += '\0';
    uint16_t length = static_cast<uint16_t>(name.size());
    data.append(reinterpret_cast<const char*>(&length), 2);
    data += name;
    data.append((4 - name.size() % 4) % 4, '\0');
    card32(0);  // last change
    card32(static_cast<uint32_t>(value));
    Atom settings = d.Intern("_XSETTINGS_SETTINGS");
    XChangeProperty(d.display(), window_, settings, settings, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
    XSetSelectionOwner(d.display(), d.Intern("_XSETTINGS_S0"), window_, CurrentTime);
    XSync(d.display(), False);
  }
  ~SettingsManager() {
    XDestroyWindow(d_.display(), window_);
    XSync(d_.display(), False);
  }

 private:
  const Desktop& d_;
  Window window_;
};

TEST(FontSettings, AntialiasingOffChangesTheTextButNoRectangle) {
  Desktop d(false);
  if (!d.Installed()) GTEST_SKIP() << "Xvfb is needed (tools/install-deps installs it)";
  ASSERT_TRUE(d.Ready()) << d.Problem();
  Picture smooth = DialogPicture(d, "font-default");
  ASSERT_FALSE(smooth.pixels.empty());

  SetResources(d, "Xft.antialias:\tfalse\nXft.hintstyle:\thintfull\n");
  Picture sharp = DialogPicture(d, "font-resources");
  ASSERT_EQ(sharp.pixels.size(), smooth.pixels.size());
  EXPECT_NE(sharp.pixels, smooth.pixels) << "Xft.antialias changed not one pixel";
  // Without anti-aliasing text has no in-between shades.
  EXPECT_LT(sharp.Colours(), smooth.Colours());
  EXPECT_TRUE(SameRects(sharp, smooth)) << "the font setting moved windows";

  // The same setting from a settings daemon (XSETTINGS) instead.
  SetResources(d, "");
  SettingsManager manager(d, "Xft/Antialias", 0);
  Picture fromDaemon = DialogPicture(d, "font-xsettings");
  EXPECT_EQ(fromDaemon.pixels, sharp.pixels);
  EXPECT_TRUE(SameRects(fromDaemon, smooth));
}

TEST(FontSettings, AMissingDialogFontIsReportedOnceWithThePackageToInstall) {
  // A font configuration that knows no fonts at all.
  std::string dir = OutDir() + "/no-fonts";
  mkdir(dir.c_str(), 0755);
  std::string config = dir + "/fonts.conf";
  std::ofstream(config) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                           "<fontconfig><dir>" << dir << "/none</dir><cachedir>" << dir << "/cache</cachedir></fontconfig>\n";
  std::string err = dir + "/stderr.txt";
  pid_t app = Spawn({std::string(TOVRELL_EXECUTABLE)},
                    {"DISPLAY=", "TOVRELL_HOST=headless", "TOVRELL_SNAPSHOT=" + dir + "/snapshot.png",
                     "FONTCONFIG_FILE=" + config},
                    err);
  EXPECT_EQ(WaitForExit(app, 60), 0);
  std::string text = ReadFile(err);
  size_t first = text.find("\"Liberation Sans\"");
  ASSERT_NE(first, std::string::npos) << text;
  EXPECT_EQ(text.find("\"Liberation Sans\"", first + 1), std::string::npos) << "said more than once:\n" << text;
  EXPECT_NE(text.find("fonts-liberation"), std::string::npos) << text;
}

}  // namespace
}  // namespace desktop
