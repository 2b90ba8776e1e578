// The X input method: every key press goes through it, so that every
// layout's characters arrive (in UTF-8), dead keys and compose sequences
// make their characters, and an input method server, when the desktop
// runs one, works. One input context per managed top-level window.
#include "x11/x11_host.h"

#include "system/utf8.h"

#include <clocale>
#include <string>

namespace rt::host::x11 {
namespace {

// The input method's character tables follow the locale's character set.
// A UTF-8 one is taken for the time the method is opened, whatever the
// program's own locale is; the program's locale is left as it was.
class Utf8CharacterLocale {
 public:
  Utf8CharacterLocale() {
    const char* current = std::setlocale(LC_CTYPE, nullptr);
    saved_ = current ? current : "C";
    for (const char* name : {"", "C.UTF-8", "en_US.UTF-8"}) {
      const char* set = std::setlocale(LC_CTYPE, name);
      if (set && IsUtf8(set) && XSupportsLocale()) return;
    }
    std::setlocale(LC_CTYPE, saved_.c_str());
  }
  ~Utf8CharacterLocale() { std::setlocale(LC_CTYPE, saved_.c_str()); }

 private:
  static bool IsUtf8(const std::string& name) {
    return name.find("UTF-8") != std::string::npos || name.find("utf8") != std::string::npos ||
           name.find("UTF8") != std::string::npos || name.find("utf-8") != std::string::npos;
  }
  std::string saved_;
};

}  // namespace

void X11Host::OpenInputMethod() {
  Utf8CharacterLocale locale;
  // XMODIFIERS names the desktop's input method server, if any; without
  // one, or when it cannot be reached, Xlib's own method does dead keys
  // and compose sequences.
  XSetLocaleModifiers("");
  inputMethod_ = XOpenIM(display_, nullptr, nullptr, nullptr);
  if (!inputMethod_) {
    XSetLocaleModifiers("@im=none");
    inputMethod_ = XOpenIM(display_, nullptr, nullptr, nullptr);
  }
}

// Opening Xlib's own method reads the locale's whole compose table,
// which costs more than the rest of the start-up together, for windows
// that may never see a key: the method is opened, and a window's input
// context made, when the first key is pressed in it.
void X11Host::PrepareInputContext(::Window xid) {
  HostWindow* w = Find(xid);
  if (!w || w->popup || w->inputContext) return;
  if (!inputMethodOpened_) {
    inputMethodOpened_ = true;
    OpenInputMethod();
  }
  CreateInputContext(*w);
  if (w->inputContext) XSetICFocus(w->inputContext);  // keys come to the window that has the focus
}

void X11Host::CreateInputContext(HostWindow& w) {
  if (!inputMethod_ || w.inputContext) return;
  w.inputContext = XCreateIC(inputMethod_, XNInputStyle, XIMPreeditNothing | XIMStatusNothing, XNClientWindow,
                             w.xid, XNFocusWindow, w.xid, nullptr);
  if (!w.inputContext) return;
  // The method may need events of its own on the window.
  long methodEvents = 0;
  XGetICValues(w.inputContext, XNFilterEvents, &methodEvents, nullptr);
  XWindowAttributes attributes{};
  XGetWindowAttributes(display_, w.xid, &attributes);
  XSelectInput(display_, w.xid, attributes.your_event_mask | methodEvents);
}

void X11Host::DestroyInputContext(HostWindow& w) {
  if (w.inputContext) XDestroyIC(w.inputContext);
  w.inputContext = nullptr;
}

// The text of a key press in UTF-8 (through the window's input context,
// else the keysym's own character); *sym gets the keysym.
std::string X11Host::LookupText(HostWindow* w, XKeyEvent& key, KeySym* sym) {
  std::string text;
  if (w && w->inputContext) {
    char buffer[64];
    Status status = 0;
    int length = Xutf8LookupString(w->inputContext, &key, buffer, sizeof buffer, sym, &status);
    if (status == XBufferOverflow) {
      std::string big(static_cast<size_t>(length), '\0');
      length = Xutf8LookupString(w->inputContext, &key, big.data(), length, sym, &status);
      if (status == XLookupChars || status == XLookupBoth) text.assign(big.data(), static_cast<size_t>(length));
    } else if (status == XLookupChars || status == XLookupBoth) {
      text.assign(buffer, static_cast<size_t>(length));
    }
    return text;
  }
  char buffer[32];
  int length = XLookupString(&key, buffer, sizeof buffer, sym, nullptr);
  // XLookupString yields Latin-1, the first 256 code points.
  for (int i = 0; i < length; ++i) utf8::Append(text, static_cast<unsigned char>(buffer[i]));
  return text;
}

}  // namespace rt::host::x11
