// The state dump: TOVRELL_DUMP=FILE keeps FILE holding a JSON picture of
// every live window (and the open popup menu), rewritten at idle moments
// whenever it changed. Tools and end-to-end tests read it instead of
// guessing from pixels.
//
// Windows are listed top-level windows first, topmost first, each followed
// by its descendants depth-first in z-order (topmost child first).
//
// Rectangles are in device pixels of the screen, where the host shows them
// (twice the program's logical pixels at 192 dpi): what a click needs. The
// "display" member gives the scale and dpi they are at.
#include "inspect/inspect.h"

#include "system/display.h"
#include "window/window.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace rt::inspect {
namespace {

struct Extension {
  std::u16string className;
  std::string key;
  DumpExtension fn;
};

std::vector<Extension>& Extensions() {
  static std::vector<Extension> extensions;
  return extensions;
}

MenuDescriber g_menuDescriber = nullptr;

bool SameClassName(const std::u16string& a, const std::u16string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char16_t x = a[i] >= 'a' && a[i] <= 'z' ? a[i] - 32 : a[i];
    char16_t y = b[i] >= 'a' && b[i] <= 'z' ? b[i] - 32 : b[i];
    if (x != y) return false;
  }
  return true;
}

std::string Handle(HWND hwnd) {
  if (!hwnd) return "null";
  char text[32];
  std::snprintf(text, sizeof text, "\"0x%08llX\"", static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(hwnd)));
  return text;
}

std::string Bool(bool value) { return value ? "true" : "false"; }

std::string DescribeWindowJson(Window* w, HWND focus, HWND active) {
  POINT origin = WindowOriginOnScreen(w);
  RECT screenRect{origin.x, origin.y, origin.x + (w->rect.right - w->rect.left),
                  origin.y + (w->rect.bottom - w->rect.top)};
  RECT clientRect{origin.x + w->client.left, origin.y + w->client.top, origin.x + w->client.right,
                  origin.y + w->client.bottom};
  std::u16string className = w->windowClass ? w->windowClass->name : u"";
  std::string out = "{\"hwnd\": " + Handle(w->handle);
  out += ", \"parent\": " + Handle(w->parent ? w->parent->handle : nullptr);
  if (!w->parent) out += ", \"owner\": " + Handle(w->owner ? w->owner->handle : nullptr);
  out += ", \"class\": " + JsonString(className);
  out += ", \"id\": " + std::to_string(static_cast<unsigned long long>(w->parent ? w->id : 0));
  out += ", \"text\": " + JsonString(w->text);
  out += ", \"style\": " + JsonHex(w->style);
  out += ", \"exStyle\": " + JsonHex(w->exStyle);
  out += ", \"rect\": " + JsonRect(DeviceScreenRect(w, screenRect));
  out += ", \"client\": " + JsonRect(DeviceScreenRect(w, clientRect));
  out += ", \"visible\": " + Bool(IsReallyVisible(w));
  out += ", \"enabled\": " + Bool(!(w->style & WS_DISABLED));
  out += ", \"focused\": " + Bool(w->handle == focus);
  if (!w->parent) out += ", \"active\": " + Bool(w->handle == active);
  for (const Extension& extension : Extensions()) {
    if (!SameClassName(extension.className, className)) continue;
    std::string value = extension.fn(w->handle);
    out += ", " + JsonString(extension.key.c_str()) + ": " + (value.empty() ? "null" : value);
  }
  return out + "}";
}

void AddWithDescendants(Window* w, HWND focus, HWND active, std::vector<std::string>* out) {
  out->push_back(DescribeWindowJson(w, focus, active));
  // The vector may change if an extension's messages create or destroy
  // windows; walk a copy of the handles and look each up again.
  std::vector<HWND> children;
  for (Window* child : w->children) children.push_back(child->handle);
  for (HWND handle : children)
    if (Window* child = FindWindowRecord(handle)) AddWithDescendants(child, focus, active, out);
}

std::string& LastWritten() {
  static std::string text;
  return text;
}

}  // namespace

void RegisterDumpExtension(const char16_t* className, const char* key, DumpExtension fn) {
  if (!className || !key || !fn) return;
  for (Extension& extension : Extensions()) {
    if (SameClassName(extension.className, className) && extension.key == key) {
      extension.fn = fn;
      return;
    }
  }
  Extensions().push_back(Extension{className, key, fn});
}

void SetMenuDescriber(MenuDescriber fn) { g_menuDescriber = fn; }

std::string JsonScreenRect(HWND hwnd, const RECT& logical) {
  return JsonRect(DeviceScreenRect(FindWindowRecord(hwnd), logical));
}

std::string DumpJson() {
  HWND focus = GetFocus();
  HWND active = GetActiveWindow();
  std::vector<HWND> topLevels;
  for (Window* w : TopLevelWindows()) topLevels.insert(topLevels.begin(), w->handle);  // topmost first
  std::vector<std::string> windows;
  for (HWND handle : topLevels)
    if (Window* w = FindWindowRecord(handle)) AddWithDescendants(w, focus, active, &windows);

  std::string out = "{\n  \"windows\": [";
  for (size_t i = 0; i < windows.size(); ++i) out += (i ? ",\n    " : "\n    ") + windows[i];
  out += windows.empty() ? "],\n" : "\n  ],\n";
  std::string menu = g_menuDescriber ? g_menuDescriber() : "null";
  out += "  \"menu\": " + (menu.empty() ? std::string("null") : menu) + ",\n";
  // The display the rectangles are in: its scale (device pixels per
  // logical pixel), dots per inch and size in device pixels.
  const system::Display& display = system::CurrentDisplay();
  char text[128];
  std::snprintf(text, sizeof text, "  \"display\": {\"scale\": %g, \"dpi\": %d, \"screen\": [%d, %d]}\n}\n",
                display.scale.factor, display.scale.Dpi(), display.scale.Edge(display.screen.cx),
                display.scale.Edge(display.screen.cy));
  out += text;
  return out;
}

void OnIdle() {
  const char* path = std::getenv("TOVRELL_DUMP");
  if (!path || !*path) return;
  std::string text = DumpJson();
  if (text == LastWritten()) return;
  // Readers never see a half-written file: write aside, then rename over.
  std::string temporary = std::string(path) + ".tmp";
  FILE* file = std::fopen(temporary.c_str(), "wb");
  if (!file) return;
  bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  ok = std::fclose(file) == 0 && ok;
  if (ok && std::rename(temporary.c_str(), path) == 0) LastWritten() = std::move(text);
}

}  // namespace rt::inspect
