// The message trace channel: TOVRELL_TRACE=messages writes one line per
// sent, posted and dispatched message to standard error. The window
// manager calls these through the message observer that
// registration/inspection_hooks.cpp adds when the channel is on.
#include "inspect/inspect.h"

#include "inspect/trace_format.h"
#include "system/trace_channels.h"

#include <cstdio>

namespace rt::inspect {
namespace {

void Emit(const std::string& line) {
  // One write per line keeps lines whole when standard error is shared.
  std::string text = line + "\n";
  std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace

bool TraceEnabled() { return system::TraceOn(system::TraceChannel::Messages); }

void TraceSend(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, int depth) {
  if (TraceEnabled()) Emit(SendLine(hwnd, msg, wParam, lParam, depth));
}

void TraceResult(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT result, int depth) {
  if (TraceEnabled()) Emit(ResultLine(hwnd, msg, wParam, lParam, result, depth));
}

void TracePost(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (TraceEnabled()) Emit(PostLine(hwnd, msg, wParam, lParam));
}

void TraceDispatch(const MSG& msg) {
  if (TraceEnabled()) Emit(DispatchLine(msg));
}

}  // namespace rt::inspect
