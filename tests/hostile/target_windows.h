// The live windows hostile messages are sent to, one per window class of
// the runtime, each with content (a list-view with columns, rows, groups
// and a selection; a header with items; the application's own dialogs
// from its resources ...), inside a top-level parent of the test's own.
// A message may destroy the target (WM_CLOSE, SC_CLOSE): the fixture then
// builds it again.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "hostile_arguments.h"

namespace hostile {

enum class Target { ListView, Header, Button, Static, Dialog, MenuWindow, DefaultWindow };

const char* TargetName(Target target);
// The class name the target's window has (for the contract table).
const char16_t* TargetClass(Target target);

// Every message number the target's class or DefWindowProcW answer
// (the fuzzer picks mostly among these).
const std::vector<UINT>& KnownMessages(Target target);

// Once per process: the headless host, the window classes, and the idle
// handler that ends any modal loop a message opens (a menu, a drag) by
// pressing Escape and letting the buttons go, so no message can wait for
// input forever.
void PrepareProcess();

class TargetWindows {
 public:
  // `variant` picks among forms of the target (push button or check box,
  // grouped or plain list, the main dialog or the About box).
  TargetWindows(Target target, uint32_t variant);
  ~TargetWindows();
  TargetWindows(const TargetWindows&) = delete;
  TargetWindows& operator=(const TargetWindows&) = delete;

  HWND target() const { return handles_.self; }
  const char16_t* className() const { return TargetClass(target_); }
  const Handles& handles() const { return handles_; }

  // Sends one message with hostile arguments chosen by `choices`; builds
  // the target again if the message destroyed it.
  LRESULT Send(UINT msg, Choices& choices);

  // Paints, hit-tests and reads the target back, so that state a message
  // broke shows up while the sanitizers watch.
  void Exercise();

 private:
  void Build();
  void Tear();

  Target target_;
  uint32_t variant_;
  Handles handles_;
};

}  // namespace hostile
