// A desktop for the tests of this folder: a real X server (Xvfb on a free
// display) with, when asked, a real window manager (openbox) in it, and
// Tovrell running there as its own process. The test is one more X client:
// it drives the keyboard and mouse through XTest, reads properties and
// pixels through Xlib, and reads the runtime's state dump and message
// trace.
#pragma once

// The dump reader (and windows.h with it) comes before Xlib, whose macros
// (Bool, None) would clash with its names.
#include "dump_json.h"

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "x_session.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace desktop {

using rt::testing::JsonValue;

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline const std::string& OutDir() {
  static const std::string dir = [] {
    std::string d = std::string(TOVRELL_BINARY_DIR) + "/desktop";
    mkdir(d.c_str(), 0755);
    return d;
  }();
  return dir;
}

// Starts argv with the environment changes in env ("NAME=value" sets,
// "NAME=" removes); standard error goes to errPath when given.
inline pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                   const std::string& errPath = "") {
  pid_t pid = fork();
  if (pid == 0) {
    for (const std::string& e : env) {
      if (e.back() == '=')
        unsetenv(e.substr(0, e.size() - 1).c_str());
      else
        putenv(strdup(e.c_str()));
    }
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    if (!errPath.empty()) {
      int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(err, 2);
    } else {
      dup2(null, 2);
    }
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  return pid;
}

// Waits for the child to end; its exit status, -1 when it still runs,
// -2 when it was waited for before.
inline int WaitForExit(pid_t pid, int seconds) {
  for (int i = 0; i <= seconds * 50; ++i) {
    if (i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    int status = 0;
    pid_t got = waitpid(pid, &status, WNOHANG);
    if (got == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    if (got < 0) return -2;
  }
  return -1;
}

// Generous by default: a loaded machine passes, only more slowly.
inline bool WaitFor(const std::function<bool()>& condition, int seconds = 30) {
  for (int i = 0; i < seconds * 50; ++i) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return condition();
}

inline void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Windows of the program come and go while the test looks at them; a
// request on one just gone is no failure of the test.
inline int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }

// An X server of the test's own (test_support::XSession: Xvfb on a free
// display), with openbox managing it when `withWindowManager`.
class Desktop : public test_support::XSession {
 public:
  explicit Desktop(bool withWindowManager)
      : XSession(Options{1024, 768, withWindowManager}) {
    XSetErrorHandler(IgnoreXErrors);
  }
  Atom Intern(const char* name) const { return XInternAtom(display(), name, False); }

  // Properties, read back as the window manager reads them.
  std::vector<long> Longs(Window w, Atom property, Atom* type = nullptr) const {
    std::vector<long> values;
    Atom actual;
    int format;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display(), w, property, 0, 1 << 20, False, AnyPropertyType, &actual, &format, &count,
                           &after, &data) == Success && data) {
      if (format == 32) values.assign(reinterpret_cast<long*>(data), reinterpret_cast<long*>(data) + count);
      XFree(data);
    }
    if (type) *type = actual;
    return values;
  }
  std::string Bytes(Window w, Atom property, Atom* type = nullptr) const {
    std::string value;
    Atom actual = 0;
    int format;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display(), w, property, 0, 1 << 20, False, AnyPropertyType, &actual, &format, &count,
                           &after, &data) == Success && data) {
      if (format == 8) value.assign(reinterpret_cast<char*>(data), count);
      XFree(data);
    }
    if (type) *type = actual;
    return value;
  }
  Window WindowProperty(Window w, Atom property) const {
    std::vector<long> v = Longs(w, property);
    return v.empty() ? 0 : static_cast<Window>(v[0]);
  }
  bool HasAtom(Window w, const char* property, const char* atom) const {
    for (long a : Longs(w, Intern(property)))
      if (static_cast<Atom>(a) == Intern(atom)) return true;
    return false;
  }

  // Client windows of the process `pid` (any depth below the root).
  std::vector<Window> WindowsOf(pid_t pid) const {
    std::vector<Window> found;
    Collect(root(), pid, &found);
    return found;
  }
  Window ClientNamed(pid_t pid, const std::string& title) const {
    for (Window w : WindowsOf(pid))
      if (Bytes(w, Intern("_NET_WM_NAME")) == title) return w;
    return 0;
  }
  POINT ScreenOrigin(Window w) const {
    int x = 0, y = 0;
    Window child;
    XTranslateCoordinates(display(), w, root(), 0, 0, &x, &y, &child);
    return POINT{x, y};
  }
  uint32_t Pixel(int x, int y) const {
    XImage* image = XGetImage(display(), root(), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return 0;
    uint32_t p = static_cast<uint32_t>(XGetPixel(image, 0, 0)) & 0xFFFFFF;
    XDestroyImage(image);
    return p;
  }
  std::vector<uint32_t> Pixels(const RECT& r) const {
    std::vector<uint32_t> out;
    XImage* image = XGetImage(display(), root(), r.left, r.top, r.right - r.left, r.bottom - r.top, AllPlanes, ZPixmap);
    if (!image) return out;
    for (int y = 0; y < r.bottom - r.top; ++y)
      for (int x = 0; x < r.right - r.left; ++x) out.push_back(static_cast<uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFF);
    XDestroyImage(image);
    return out;
  }

  // Real input, as from the keyboard and the mouse.
  void MoveTo(int x, int y) const {
    XTestFakeMotionEvent(display(), -1, x, y, CurrentTime);
    XSync(display(), False);
  }
  void Click(int x, int y, unsigned button = 1) const {
    MoveTo(x, y);
    Pause(30);
    XTestFakeButtonEvent(display(), button, True, CurrentTime);
    XTestFakeButtonEvent(display(), button, False, CurrentTime);
    XSync(display(), False);
  }
  void KeyDown(KeySym sym) const { KeyCodeEvent(XKeysymToKeycode(display(), sym), true); }
  void KeyUp(KeySym sym) const { KeyCodeEvent(XKeysymToKeycode(display(), sym), false); }
  void Tap(KeySym sym) const {
    KeyDown(sym);
    KeyUp(sym);
  }
  void KeyCodeEvent(KeyCode code, bool down) const {
    XTestFakeKeyEvent(display(), code, down ? True : False, CurrentTime);
    XSync(display(), False);
    Pause(20);
  }
  // What the window manager sends when the user closes a window.
  void RequestClose(Window w) const {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = Intern("WM_PROTOCOLS");
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(Intern("WM_DELETE_WINDOW"));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(display(), w, False, NoEventMask, &e);
    XSync(display(), False);
  }

 private:
  void Collect(Window w, pid_t pid, std::vector<Window>* found) const {
    std::vector<long> p = Longs(w, Intern("_NET_WM_PID"));
    if (!p.empty() && p[0] == pid) found->push_back(w);
    Window rootReturn, parent, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display(), w, &rootReturn, &parent, &children, &count)) return;
    for (unsigned i = 0; i < count; ++i) Collect(children[i], pid, found);
    if (children) XFree(children);
  }

};

inline bool Active(const JsonValue& window) { return window["active"].boolean; }

// Tovrell running on the desktop, with its state dump and, when asked,
// its message trace.
class Tovrell {
 public:
  Tovrell(const Desktop& desktop, const std::string& tag, const std::vector<std::string>& extraEnv = {},
          bool trace = false)
      : desktop_(desktop) {
    dump_ = OutDir() + "/" + tag + "-dump.json";
    trace_ = OutDir() + "/" + tag + "-stderr.txt";
    unlink(dump_.c_str());
    std::vector<std::string> env = {"DISPLAY=" + desktop.name(), "TOVRELL_DUMP=" + dump_, "TOVRELL_HOST=x11",
                                    "TOVRELL_PROFILE=", "XMODIFIERS="};
    if (trace) env.push_back("TOVRELL_TRACE=messages");
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    pid_ = Spawn({std::string(TOVRELL_EXECUTABLE)}, env, trace_);
  }
  ~Tovrell() {
    if (pid_ > 0 && WaitForExit(pid_, 0) == -1) {
      kill(pid_, SIGKILL);
      WaitForExit(pid_, 5);
    }
  }
  pid_t pid() const { return pid_; }
  JsonValue Dump() const { return rt::testing::ParseJson(ReadFile(dump_)); }
  std::string Trace() const { return ReadFile(trace_); }
  // The top-level window of the dump whose text is `text` (null if none).
  static JsonValue TopLevelOf(const JsonValue& dump, const std::string& text) {
    for (const JsonValue& w : dump["windows"].items)
      if (w["parent"].IsNull() && w["text"].text == text) return w;
    return JsonValue{};
  }
  JsonValue TopLevel(const std::string& text) const { return TopLevelOf(Dump(), text); }
  bool WaitUntil(const std::function<bool(const JsonValue&)>& condition, int seconds = 30) const {
    return WaitFor([&] { return condition(Dump()); }, seconds);
  }
  // Waits until the main dialog is up with its rows, has the keyboard
  // focus, is where the dump says and shows what the program drew; its X
  // window, or 0 with Problem() saying which of these never came.
  Window WaitForMainDialog() {
    problem_.clear();
    if (!WaitFor([&] { return ReadFile(dump_).find("\"Malmoe\"") != std::string::npos; }, 60))
      return Failed("the dialog with its rows never was in the dump");
    Window w = 0;
    if (!WaitFor([&] { return (w = desktop_.ClientNamed(pid_, "Tovrell")) != 0; }))
      return Failed("no X window of the program is named \"Tovrell\"");
    // Keys typed before the server moved the focus would go elsewhere.
    if (!WaitFor([&] { return desktop_.Focus() == w; })) return Failed("the dialog never got the keyboard focus");
    // The window manager may have put it elsewhere; clicks are aimed with
    // the dump's rectangles.
    if (!WaitUntil([&](const JsonValue& d) {
          JsonValue top = TopLevelOf(d, "Tovrell");
          POINT at = desktop_.ScreenOrigin(w);
          return Active(top) && top["rect"].AsRect().left == at.x && top["rect"].AsRect().top == at.y;
        }))
      return Failed("the dump never showed the dialog active where the server has it");
    // The window was drawn before the server showed it; the pixels are
    // there once the program has answered the Expose.
    if (!desktop_.Ping(w)) return Failed("the program did not answer the window manager's ping");
    return w;
  }
  // What WaitForMainDialog waited for in vain.
  const std::string& Problem() const { return problem_; }
  int WaitForEnd(int seconds = 30) const { return WaitForExit(pid_, seconds); }

 private:
  Window Failed(const std::string& what) {
    problem_ = what + "; the dump:\n" + ReadFile(dump_).substr(0, 2000);
    return 0;
  }

  const Desktop& desktop_;
  pid_t pid_ = -1;
  std::string dump_;
  std::string trace_;
  std::string problem_;
};

}  // namespace desktop
