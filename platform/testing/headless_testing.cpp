// Synthetic input and screen access of the test support, on the headless
// host. Events get their own clock: each event is 10 ms after the one
// before, the two clicks of a double click fall well inside the
// double-click time, and separate clicks are a second apart so that two
// Click calls in a row never count as a double click.
#include "runtime_testing.h"

#include "gdi/surface.h"
#include "headless/headless_host.h"

namespace rt::testing {
namespace {

using rt::host::HostEvent;

constexpr DWORD kEventStep = 10;
constexpr DWORD kClickGap = 1000;

DWORD g_clock = 0;
POINT g_lastPointer{};

DWORD NextTime(DWORD extra = 0) {
  DWORD now = GetTickCount();
  // Never behind the real clock, never backwards, always a step apart.
  g_clock = (g_clock == 0 || now > g_clock + kEventStep + extra) ? now : g_clock + kEventStep + extra;
  return g_clock;
}

void Queue(HostEvent event, DWORD extraGap = 0) {
  rt::host::HeadlessHost* host = rt::host::HeadlessHostOrNull();
  if (!host) return;  // synthetic input only exists on the headless host
  event.time = NextTime(extraGap);
  if (event.kind == HostEvent::Kind::KeyDown || event.kind == HostEvent::Kind::KeyUp)
    event.screenPoint = g_lastPointer;
  else
    g_lastPointer = event.screenPoint;
  host->InjectEvent(event);
}

HostEvent Pointer(HostEvent::Kind kind, POINT screen, int button = 0) {
  HostEvent e;
  e.kind = kind;
  e.screenPoint = screen;
  e.button = button;
  return e;
}

void QueueClick(POINT screen, int button, DWORD gapBefore) {
  Queue(Pointer(HostEvent::Kind::MouseMove, screen), gapBefore);
  Queue(Pointer(HostEvent::Kind::ButtonDown, screen, button));
  Queue(Pointer(HostEvent::Kind::ButtonUp, screen, button));
}

}  // namespace

void MouseMove(POINT screen) { Queue(Pointer(HostEvent::Kind::MouseMove, screen)); }
void MouseDown(POINT screen, int button) { Queue(Pointer(HostEvent::Kind::ButtonDown, screen, button)); }
void MouseUp(POINT screen, int button) { Queue(Pointer(HostEvent::Kind::ButtonUp, screen, button)); }

void Click(POINT screen, int button) { QueueClick(screen, button, kClickGap); }

void DoubleClick(POINT screen, int button) {
  QueueClick(screen, button, kClickGap);
  // The second press follows 20 ms after the first: within any double-click time.
  Queue(Pointer(HostEvent::Kind::ButtonDown, screen, button));
  Queue(Pointer(HostEvent::Kind::ButtonUp, screen, button));
}

void Wheel(POINT screen, int delta) {
  HostEvent e = Pointer(HostEvent::Kind::Wheel, screen);
  e.wheelDelta = delta;
  Queue(e);
}

void KeyDown(UINT vk, const std::u16string& text) {
  HostEvent e;
  e.kind = HostEvent::Kind::KeyDown;
  e.vk = vk;
  e.text = text;
  if (auto* host = rt::host::HeadlessHostOrNull()) e.window = host->FocusedWindow();
  Queue(e);
}

void KeyUp(UINT vk) {
  HostEvent e;
  e.kind = HostEvent::Kind::KeyUp;
  e.vk = vk;
  if (auto* host = rt::host::HeadlessHostOrNull()) e.window = host->FocusedWindow();
  Queue(e);
}

void KeyPress(UINT vk, const std::u16string& text) {
  KeyDown(vk, text);
  KeyUp(vk);
}

bool UseDisplayDpi(int dpi) {
  rt::host::HeadlessHost* host = rt::host::HeadlessHostOrNull();
  if (!host || !host->SetDpi(dpi)) return false;
  rt::host::DisplayChanged();
  return true;
}

COLORREF ScreenPixel(int x, int y) {
  rt::host::HeadlessHost* host = rt::host::HeadlessHostOrNull();
  if (!host) return CLR_INVALID;
  SIZE screen = host->DeviceScreenSize();
  if (x < 0 || y < 0 || x >= screen.cx || y >= screen.cy) return CLR_INVALID;
  rt::host::ScreenImage image = host->ComposeArea(RECT{x, y, x + 1, y + 1});
  uint32_t argb = image.At(x, y);
  return RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
}

bool SaveScreenPng(const char* path) {
  rt::host::HeadlessHost* host = rt::host::HeadlessHostOrNull();
  if (!host || !path) return false;
  rt::host::ScreenImage image = host->ComposeScreen();
  return rt::gdi::WritePixelsPng(image.pixels.data(), image.Width(), image.Height(), image.Stride(), path);
}

}  // namespace rt::testing
