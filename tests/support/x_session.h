// A private X server for the tests that run programs on a real display:
// Xvfb on a display number the server picks itself (-displayfd) and names
// once it accepts connections, so tests running side by side, in this
// suite or in another one on the same machine, never share a display;
// and, when asked, the openbox window manager in it, started and ready to
// manage windows. What it started ends with it.
//
// Besides the session the test gets round trips that tell it when others
// have caught up: a program's event loop (the window manager's ping) and
// the window manager's (a frame-extents request).
#pragma once

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace test_support {

namespace x_session_detail {

// A point in time some seconds from now.
struct Deadline {
  explicit Deadline(double seconds)
      : at(std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<long>(seconds * 1000))) {}
  bool Passed() const { return std::chrono::steady_clock::now() >= at; }
  int MillisecondsLeft() const {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(at - std::chrono::steady_clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
  }
  std::chrono::steady_clock::time_point at;
};

inline void SleepFor(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

}  // namespace x_session_detail

class XSession {
 public:
  struct Options {
    int width = 1024;
    int height = 768;
    bool windowManager = false;  // openbox, managing the screen
  };

  XSession() : XSession(Options{}) {}
  explicit XSession(const Options& options) {
    installed_ = access(kServer, X_OK) == 0 && (!options.windowManager || access(kWindowManager, X_OK) == 0);
    if (!installed_) return;
    if (!StartServer(options) || !options.windowManager) return;
    StartWindowManager();
  }
  ~XSession() {
    if (display_) XCloseDisplay(display_);
    // The window manager first: it gives the windows back to the server,
    // which then has no client of ours left.
    Stop(windowManager_);
    Stop(server_);
    if (!serverLog_.empty()) unlink(serverLog_.c_str());
  }
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  // Xvfb (and openbox, when it was asked for) are installed; tests skip
  // without them.
  bool Installed() const { return installed_; }
  // Everything asked for runs; otherwise Problem() says what did not.
  bool Ready() const { return installed_ && problem_.empty(); }
  const std::string& Problem() const { return problem_; }

  // The test's own connection (null when the server did not start).
  Display* display() const { return display_; }
  const std::string& name() const { return name_; }
  Window root() const { return DefaultRootWindow(display_); }

  Window Focus() const {
    Window w = 0;
    int revert = 0;
    XGetInputFocus(display_, &w, &revert);
    return w;
  }
  bool Viewable(Window w) const {
    XWindowAttributes a{};
    return XGetWindowAttributes(display_, w, &a) && a.map_state == IsViewable;
  }

  // The window manager's ping (_NET_WM_PING) to the client owning `w`,
  // answered from that program's event loop: when the answer is back, the
  // program has read every event the server sent it before the ping (an
  // Expose, a click) and the server has carried out what it asked for
  // while it handled them (the pixels it put into its window, say).
  bool Ping(Window w, int seconds = 30) const {
    Display* d = XOpenDisplay(name_.c_str());
    if (!d) return false;
    // A window gone meanwhile is no answer, and no reason to end the test.
    auto previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    Window r = DefaultRootWindow(d);
    XSelectInput(d, r, SubstructureNotifyMask);
    static long stamp = 1000;
    const long mine = ++stamp;
    XEvent ping{};
    ping.xclient.type = ClientMessage;
    ping.xclient.window = w;
    ping.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    ping.xclient.format = 32;
    ping.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "_NET_WM_PING", False));
    ping.xclient.data.l[1] = mine;
    ping.xclient.data.l[2] = static_cast<long>(w);
    XSendEvent(d, w, False, NoEventMask, &ping);
    XFlush(d);
    bool answered = ReadUntil(d, seconds, [&](const XEvent& e) {
      return e.type == ClientMessage && e.xclient.window == r && e.xclient.data.l[1] == mine &&
             static_cast<Window>(e.xclient.data.l[2]) == w;
    });
    XCloseDisplay(d);
    XSetErrorHandler(previous);
    return answered;
  }

  // A request only the window manager answers (_NET_REQUEST_FRAME_EXTENTS
  // for a window of the test's own): when the answer is back, it has
  // handled every event the server sent it before, and what it asked of
  // the server then is done.
  bool SyncWindowManager(int seconds = 30) const {
    Window probe = XCreateSimpleWindow(display_, root(), 0, 0, 1, 1, 0, 0, 0);
    Atom extents = XInternAtom(display_, "_NET_FRAME_EXTENTS", False);
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = probe;
    request.xclient.message_type = XInternAtom(display_, "_NET_REQUEST_FRAME_EXTENTS", False);
    request.xclient.format = 32;
    // Openbox announces itself (_NET_SUPPORTING_WM_CHECK) before its
    // start-up is over, and an event that reaches it in between can stay
    // unread until the next one comes in: a program's first map request,
    // say, leaving its window unmapped until the test's first click. So
    // the request is made again until it is answered; each one wakes it.
    bool answered = false;
    for (x_session_detail::Deadline end(seconds); !answered && !end.Passed();) {
      XSendEvent(display_, root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
      XSync(display_, False);
      x_session_detail::Deadline ask(0.5);
      while (!(answered = HasProperty(probe, extents)) && !ask.Passed()) x_session_detail::SleepFor(10);
    }
    XDestroyWindow(display_, probe);
    XSync(display_, False);
    return answered;
  }

 private:
  static constexpr const char* kServer = "/usr/bin/Xvfb";
  static constexpr const char* kWindowManager = "/usr/bin/openbox";

  // Reads events of `d` until one satisfies `wanted`; false after `seconds`.
  static bool ReadUntil(Display* d, int seconds, const std::function<bool(const XEvent&)>& wanted) {
    for (x_session_detail::Deadline end(seconds);;) {
      while (XPending(d)) {
        XEvent e;
        XNextEvent(d, &e);
        if (wanted(e)) return true;
      }
      if (end.Passed()) return false;
      pollfd readable{ConnectionNumber(d), POLLIN, 0};
      poll(&readable, 1, std::min(end.MillisecondsLeft(), 100));
    }
  }

  bool HasProperty(Window w, Atom property) const {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool found = XGetWindowProperty(display_, w, property, 0, 64, False, AnyPropertyType, &type, &format, &count,
                                    &after, &data) == Success &&
                 type != None;
    if (data) XFree(data);
    return found;
  }

  // Starts argv with the environment changes (NAME=value), its output
  // going to `log` (or nowhere); `keepOpen` stays open in the child.
  static pid_t Start(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                     const std::string& log = "", int keepOpen = -1) {
    pid_t pid = fork();
    if (pid != 0) return pid;
    for (const std::string& e : env) putenv(strdup(e.c_str()));
    int null = open("/dev/null", O_RDWR);
    int out = log.empty() ? null : open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(null, 0);
    dup2(out, 1);
    dup2(out, 2);
    if (keepOpen >= 0) fcntl(keepOpen, F_SETFD, 0);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }

  // Ends a child of ours: asked first, then made to.
  static void Stop(pid_t& pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    if (!Exited(pid, 20)) {
      kill(pid, SIGKILL);
      Exited(pid, 20);
    }
    pid = -1;
  }
  static bool Exited(pid_t pid, int seconds, int* status = nullptr) {
    for (x_session_detail::Deadline end(seconds);; x_session_detail::SleepFor(20)) {
      int s = 0;
      pid_t got = waitpid(pid, &s, WNOHANG);
      if (got == pid || got < 0) {
        if (status) *status = s;
        return true;
      }
      if (end.Passed()) return false;
    }
  }

  bool Fail(const std::string& what) {
    problem_ = what;
    std::ifstream in(serverLog_);
    std::stringstream log;
    log << in.rdbuf();
    if (!log.str().empty()) problem_ += "; Xvfb said:\n" + log.str();
    return false;
  }

  bool StartServer(const Options& options) {
    char log[] = "/tmp/tovrell-xvfb-XXXXXX";
    int logFd = mkstemp(log);
    if (logFd >= 0) {
      close(logFd);
      serverLog_ = log;
    }
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return Fail("no pipe for Xvfb's display number");
    std::string screen = std::to_string(options.width) + "x" + std::to_string(options.height) + "x24";
    server_ = Start({kServer, "-displayfd", std::to_string(fds[1]), "-screen", "0", screen, "-nolisten", "tcp"}, {},
                    serverLog_, fds[1]);
    close(fds[1]);
    // Xvfb writes the number once it accepts connections; a slow machine
    // takes its time (the keyboard map is compiled first).
    std::string number;
    for (x_session_detail::Deadline end(60); !end.Passed();) {
      pollfd readable{fds[0], POLLIN, 0};
      if (poll(&readable, 1, end.MillisecondsLeft()) != 1) break;
      char c;
      if (read(fds[0], &c, 1) != 1 || c == '\n') break;
      number += c;
    }
    close(fds[0]);
    if (number.empty()) return Fail("Xvfb named no display within a minute");
    name_ = ":" + number;
    display_ = XOpenDisplay(name_.c_str());
    if (!display_) return Fail("Xvfb named " + name_ + " but it cannot be opened");
    TakeTheTestKeyboard();
    return true;
  }

  // The first key from XTest switches the server's core keyboard over to
  // XTest's own, and every client hears of a new keyboard map
  // (MappingNotify): openbox then takes its key bindings anew, and keys
  // that arrive meanwhile miss them (Alt+Tab going to the focused window
  // instead). One key now, before anything else runs, leaves nothing to
  // switch later.
  void TakeTheTestKeyboard() {
    KeyCode shift = XKeysymToKeycode(display_, XK_Shift_L);
    XTestFakeKeyEvent(display_, shift, True, CurrentTime);
    XTestFakeKeyEvent(display_, shift, False, CurrentTime);
    XSync(display_, False);
    XEvent e;
    while (XCheckTypedEvent(display_, MappingNotify, &e)) XRefreshKeyboardMapping(&e.xmapping);
  }

  void StartWindowManager() {
    windowManager_ = Start({kWindowManager, "--sm-disable"}, {"DISPLAY=" + name_});
    Atom check = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
    bool announced = false;
    for (x_session_detail::Deadline end(60); !(announced = HasProperty(root(), check)) && !end.Passed();) {
      int status = 0;
      if (Exited(windowManager_, 0, &status)) {
        windowManager_ = -1;
        Fail("openbox ended at start-up (status " + std::to_string(status) + ")");
        return;
      }
      x_session_detail::SleepFor(20);
    }
    if (!announced) {
      Fail("openbox did not take the screen within a minute (_NET_SUPPORTING_WM_CHECK)");
      return;
    }
    if (!SyncWindowManager(60)) Fail("openbox took the screen but answers no request");
  }

  bool installed_ = false;
  std::string problem_;
  std::string name_;
  std::string serverLog_;
  pid_t server_ = -1;
  pid_t windowManager_ = -1;
  Display* display_ = nullptr;
};

}  // namespace test_support
