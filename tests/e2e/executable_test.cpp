// End-to-end: the built executable, run as a person runs it.
//
// One test starts Tovrell in a real X server (Xvfb), waits until the dialog
// is up (through the runtime's state dump), takes a screenshot of the X
// screen, and ends the program with the Escape key. Another runs it with no
// display, where it writes a picture of the dialog and ends by itself.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <cairo.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

const std::string kExecutable = TOVRELL_EXECUTABLE;
const std::string kOutDir = std::string(TOVRELL_BINARY_DIR) + "/e2e";

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool FileExists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && st.st_size > 0;
}

pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
  pid_t pid = fork();
  if (pid == 0) {
    for (const std::string& e : env) {
      if (e.back() == '=')
        unsetenv(e.substr(0, e.size() - 1).c_str());
      else
        putenv(strdup(e.c_str()));
    }
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  return pid;
}

// Waits for the child to end; returns its exit status or -1 on time-out.
int WaitForExit(pid_t pid, int seconds) {
  for (int i = 0; i < seconds * 20; ++i) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return -1;
}

bool WaitFor(const std::function<bool()>& condition, int seconds) {
  for (int i = 0; i < seconds * 20; ++i) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

// The class a window must have for its desktop entry (dist/tovrell.desktop).
std::string StartupWMClass() {
  std::stringstream lines(ReadFile(std::string(TOVRELL_SOURCE_DIR) + "/dist/tovrell.desktop"));
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("StartupWMClass=", 0) == 0) return line.substr(15);
  }
  return "(no StartupWMClass)";
}

class XServer {
 public:
  XServer() {
    if (access("/usr/bin/Xvfb", X_OK) != 0) return;
    for (int n = 90 + getpid() % 50; n < 250 && !display_; ++n) {
      std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
      if (access(lock.c_str(), F_OK) == 0) continue;
      name_ = ":" + std::to_string(n);
      pid_ = Spawn({"/usr/bin/Xvfb", name_, "-screen", "0", "1024x768x24", "-nolisten", "tcp"}, {});
      WaitFor([&] { return (display_ = XOpenDisplay(name_.c_str())) != nullptr; }, 10);
    }
  }
  ~XServer() {
    if (display_) XCloseDisplay(display_);
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      WaitForExit(pid_, 5);
    }
  }
  Display* display() const { return display_; }
  const std::string& name() const { return name_; }

 private:
  std::string name_;
  pid_t pid_ = -1;
  Display* display_ = nullptr;
};

Window FindWindowByName(Display* d, Window w, const std::string& title) {
  char* name = nullptr;
  if (XFetchName(d, w, &name) && name) {
    bool match = title == name;
    XFree(name);
    if (match) return w;
  }
  Window root, parent, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(d, w, &root, &parent, &children, &count)) return 0;
  Window found = 0;
  for (unsigned i = 0; i < count && !found; ++i) found = FindWindowByName(d, children[i], title);
  if (children) XFree(children);
  return found;
}

// Writes the X screen to a PNG and returns how many distinct colours it has.
int Screenshot(Display* d, const std::string& path) {
  Window root = DefaultRootWindow(d);
  XWindowAttributes attrs;
  XGetWindowAttributes(d, root, &attrs);
  XImage* image = XGetImage(d, root, 0, 0, attrs.width, attrs.height, AllPlanes, ZPixmap);
  if (!image) return 0;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, attrs.width, attrs.height);
  unsigned char* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  std::vector<uint32_t> seen;
  for (int y = 0; y < attrs.height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < attrs.width; ++x) {
      row[x] = static_cast<uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFF;
      if (seen.size() < 64 && std::find(seen.begin(), seen.end(), row[x]) == seen.end()) seen.push_back(row[x]);
    }
  }
  cairo_surface_mark_dirty(s);
  cairo_surface_write_to_png(s, path.c_str());
  cairo_surface_destroy(s);
  XDestroyImage(image);
  return static_cast<int>(seen.size());
}

void SendKey(Display* d, Window w, KeySym sym) {
  for (int type : {KeyPress, KeyRelease}) {
    XKeyEvent e{};
    e.type = type;
    e.display = d;
    e.window = w;
    e.root = DefaultRootWindow(d);
    e.subwindow = None;
    e.time = CurrentTime;
    e.same_screen = True;
    e.keycode = XKeysymToKeycode(d, sym);
    XSendEvent(d, w, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, reinterpret_cast<XEvent*>(&e));
  }
  XFlush(d);
}

}  // namespace

TEST(Executable, ShowsTheDialogInARealWindowAndEndsOnEscape) {
  XServer x;
  if (!x.display()) GTEST_SKIP() << "Xvfb is not installed (tools/install-deps installs it)";
  mkdir(kOutDir.c_str(), 0755);
  std::string dump = kOutDir + "/x11-dump.json";
  unlink(dump.c_str());
  pid_t app = Spawn({kExecutable}, {"DISPLAY=" + x.name(), "TOVRELL_DUMP=" + dump, "TOVRELL_HOST=x11"});
  ASSERT_GT(app, 0);

  bool up = WaitFor([&] { return ReadFile(dump).find("\"Malmoe\"") != std::string::npos; }, 30);
  if (!up) kill(app, SIGKILL);
  ASSERT_TRUE(up) << "the dialog with its rows did not come up; last dump:\n" << ReadFile(dump);
  Window dialog = 0;
  ASSERT_TRUE(WaitFor([&] { return (dialog = FindWindowByName(x.display(), DefaultRootWindow(x.display()), "Tovrell")) != 0; }, 10));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));

  // Launchers tie the window to the desktop entry through its WM_CLASS.
  XClassHint hint{};
  ASSERT_TRUE(XGetClassHint(x.display(), dialog, &hint));
  EXPECT_EQ(StartupWMClass(), hint.res_class);
  XFree(hint.res_name);
  XFree(hint.res_class);

  int colours = Screenshot(x.display(), kOutDir + "/x11-screenshot.png");
  EXPECT_GT(colours, 8) << "the screen shows no dialog";

  SendKey(x.display(), dialog, XK_Escape);
  int status = WaitForExit(app, 15);
  if (status == -1) kill(app, SIGKILL);
  EXPECT_EQ(status, 0) << "Escape did not end the application";
}

TEST(Executable, WithoutADisplayWritesAPictureOfTheDialogAndEnds) {
  mkdir(kOutDir.c_str(), 0755);
  std::string png = kOutDir + "/headless-snapshot.png";
  unlink(png.c_str());
  pid_t app = Spawn({kExecutable}, {"DISPLAY=", "TOVRELL_HOST=", "TOVRELL_SNAPSHOT=" + png});
  int status = WaitForExit(app, 30);
  if (status == -1) kill(app, SIGKILL);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(FileExists(png));
}

// A display that cannot be opened and no picture asked for: the program
// must not run on unseen; it writes its picture into TMPDIR and ends.
TEST(Executable, WithAnUnreachableDisplayStillShowsThatItWorksAndEnds) {
  const std::string dir = kOutDir + "/unreachable-display";
  mkdir(kOutDir.c_str(), 0755);
  mkdir(dir.c_str(), 0755);
  const std::string png = dir + "/tovrell-dialog.png";
  unlink(png.c_str());
  pid_t app = Spawn({kExecutable}, {"DISPLAY=:4093", "TOVRELL_HOST=", "TOVRELL_SNAPSHOT=", "TMPDIR=" + dir});
  int status = WaitForExit(app, 30);
  if (status == -1) kill(app, SIGKILL);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(FileExists(png));
}
