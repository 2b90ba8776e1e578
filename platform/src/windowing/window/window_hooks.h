// What the tiers above the window manager plug into it. The window manager
// never names them: the user-interface tier, the controls and the
// inspection tier register here from static initialisers (their objects
// are linked whole), and the test support registers when a test asks.
//
// Every list is empty until something registers, so a hook that nobody
// asked for costs one test of an empty list.
#pragma once

#include <windows.h>
#include <poll.h>

#include <functional>
#include <vector>

namespace rt {

struct Window;

// Built-in window classes ("Button", "#32770", "SysListView32", ...). The
// registrars run once, before the first class is registered or looked up;
// the classes registered then are system classes.
using ClassRegistrar = void (*)();
bool AddBuiltinClassRegistrar(ClassRegistrar registrar);

// A message a window procedure receives through SendMessageW or
// DispatchMessageW, or one that is posted.
struct MessageEvent {
  HWND hwnd;
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
  LRESULT result;  // Return only
  int depth;       // nesting of sends (0 = dispatched from a loop)
};
enum class MessageStage {
  Call,      // before the window procedure runs
  Return,    // after it returned `result`
  Post,      // PostMessageW queued it
  Dispatch,  // DispatchMessageW is about to hand it to the procedure
};
using MessageObserver = std::function<void(MessageStage, const MessageEvent&)>;
// Observers see Call, Post and Dispatch in the order they were added and
// Return in the opposite order, so that the first one brackets the rest.
void AddMessageObserver(MessageObserver observer);

// The message queue went idle: surfaces were presented to the host.
// `changed` says whether any message was handled since the last idle
// moment. Observers run in the order they were added.
using IdleObserver = std::function<void(bool changed)>;
void AddIdleObserver(IdleObserver observer);

// A window record is about to be freed: its children are gone and it has
// had WM_NCDESTROY. For what other tiers hang on the record (its window
// menu, say).
using TeardownObserver = void (*)(Window* window);
bool AddTeardownObserver(TeardownObserver observer);

// One turn of the idle work: present surfaces, run the idle observers,
// read host events. True when it queued something new to process.
bool RunIdleWork();

// An event source the queue waits for besides the host (another library's
// main loop, say). Before each wait `prepare` adds the descriptors to watch
// and may shorten the wait (milliseconds); after it `dispatch` gets the
// same descriptors back with their revents and handles what is ready.
// Without sources the wait is the host's alone.
struct WaitSource {
  std::function<void(std::vector<pollfd>& fds, int& timeoutMs)> prepare;
  std::function<void(const pollfd* fds, size_t count)> dispatch;
};
void AddWaitSource(WaitSource source);

}  // namespace rt
