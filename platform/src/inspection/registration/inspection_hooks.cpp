// What the inspection tier plugs into the tiers below: the message trace
// (only when its channel is on, so that a run without it pays nothing),
// the state dump with the members of the built-in classes and the open
// menu, and the start-up aids. The idle work runs in this order: the dump
// is rewritten before a snapshot run ends or the first-frame exit.
#include <commctrl.h>

#include "inspect/header_dump.h"
#include "inspect/inspect.h"
#include "inspect/listview_dump.h"
#include "inspect/menu_dump.h"
#include "startup/startup_aids.h"
#include "system/trace_channels.h"
#include "window/window_hooks.h"

namespace rt::inspect {
namespace {

void TraceMessage(MessageStage stage, const MessageEvent& e) {
  switch (stage) {
    case MessageStage::Call: TraceSend(e.hwnd, e.msg, e.wParam, e.lParam, e.depth); break;
    case MessageStage::Return: TraceResult(e.hwnd, e.msg, e.wParam, e.lParam, e.result, e.depth); break;
    case MessageStage::Post: TracePost(e.hwnd, e.msg, e.wParam, e.lParam); break;
    case MessageStage::Dispatch:
      TraceDispatch(MSG{e.hwnd, e.msg, e.wParam, e.lParam, 0, POINT{}});
      break;
  }
}

void OnQueueIdle(bool changed) {
  if (changed) OnIdle();
  startup::TakeSnapshotOnce();
  startup::ExitAfterFirstFrame();
}

bool Register() {
  if (TraceEnabled()) AddMessageObserver(&TraceMessage);
  RegisterDumpExtension(WC_LISTVIEWW, "listview", &listview::DumpListView);
  RegisterDumpExtension(WC_HEADERW, "header", &header::DumpHeader);
  SetMenuDescriber(&menu::DescribeOpenMenu);
  AddIdleObserver(&OnQueueIdle);
  return true;
}

const bool g_registered = Register();

}  // namespace
}  // namespace rt::inspect
