// The desktop's text rendering settings: anti-aliasing, hinting, hint
// style, sub-pixel order and LCD filter. A settings daemon publishes them
// through XSETTINGS (Xft/Antialias, Xft/Hinting, Xft/HintStyle, Xft/RGBA,
// Xft/Lcdfilter); the resource database (Xft.antialias, Xft.hinting,
// Xft.hintstyle, Xft.rgba, Xft.lcdfilter) fills what XSETTINGS leaves out.
#include "x11/x11_host.h"

#include <X11/Xresource.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <strings.h>

namespace rt::host::x11 {
namespace {

// Gives three states: 1, 0, or -1 for empty or unrecognised text. Apply takes a negative field as
// still unknown, so -1 leaves it open for a later source.
int BoolValue(const std::string& text) {
  if (text.empty()) return -1;
  if (!strcasecmp(text.c_str(), "true") || !strcasecmp(text.c_str(), "on") || !strcasecmp(text.c_str(), "yes") ||
      text == "1")
    return 1;
  if (!strcasecmp(text.c_str(), "false") || !strcasecmp(text.c_str(), "off") || !strcasecmp(text.c_str(), "no") ||
      text == "0")
    return 0;
  return -1;
}

// Changes ASCII letters only, so the result does not depend on the locale.
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return text;
}

// Xft.hintstyle and Xft.rgba also come as numbers (fontconfig constants).
std::string HintStyleName(const std::string& value) {
  static const char* kNames[] = {"hintnone", "hintslight", "hintmedium", "hintfull"};
  // A lone digit is an index: "2" gives "hintmedium". Longer text such as "10" is compared as a
  // name and ends up empty.
  if (value.size() == 1 && value[0] >= '0' && value[0] <= '3') return kNames[value[0] - '0'];
  std::string v = Lower(value);
  for (const char* name : kNames)
    if (v == name) return v;
  return "";
}

std::string RgbaName(const std::string& value) {
  // Index 0 maps to the empty string, which Apply treats as not set, while "5" gives an explicit
  // "none".
  static const char* kNumbered[] = {"", "rgb", "bgr", "vrgb", "vbgr", "none"};  // FC_RGBA_UNKNOWN .. NONE
  if (value.size() == 1 && value[0] >= '0' && value[0] <= '5') return kNumbered[value[0] - '0'];
  std::string v = Lower(value);
  for (const char* name : {"none", "rgb", "bgr", "vrgb", "vbgr"})
    if (v == name) return v;
  return "";
}

std::string LcdFilterName(const std::string& value) {
  static const char* kNames[] = {"lcdnone", "lcddefault", "lcdlight", "lcdlegacy"};
  if (value.size() == 1 && value[0] >= '0' && value[0] <= '3') return kNames[value[0] - '0'];
  std::string v = Lower(value);
  for (const char* name : kNames)
    if (v == name) return v;
  return "";
}

// Sets what `name` (an XSETTINGS or resource name without its "Xft"
// prefix, any case) says, unless it is known already.
void Apply(system::FontRendering& r, const std::string& name, const std::string& value) {
  // The first usable value wins. One that the parsers reject leaves the field unset, so a later
  // call can still fill it.
  std::string n = Lower(name);
  if (n == "antialias" && r.antialias < 0) r.antialias = BoolValue(value);
  else if (n == "hinting" && r.hinting < 0) r.hinting = BoolValue(value);
  else if (n == "hintstyle" && r.hintStyle.empty()) r.hintStyle = HintStyleName(value);
  else if (n == "rgba" && r.rgba.empty()) r.rgba = RgbaName(value);
  else if (n == "lcdfilter" && r.lcdFilter.empty()) r.lcdFilter = LcdFilterName(value);
}

// The XSETTINGS property: byte order, serial, count, then each setting:
// type (0 integer, 1 string, 2 colour), name, serial, value; all padded
// to 4 bytes.
void ReadXSettings(const unsigned char* data, unsigned long size, system::FontRendering& r) {
  // The fixed header takes 12 bytes: the byte order in byte 0, the serial at 4, the count at 8.
  if (size < 12) return;
  bool big = data[0] == MSBFirst;
  auto card16 = [&](unsigned long at) -> uint32_t {
    return big ? (data[at] << 8) | data[at + 1] : data[at] | (data[at + 1] << 8);
  };
  auto card32 = [&](unsigned long at) -> uint32_t {
    return big ? (uint32_t(data[at]) << 24) | (data[at + 1] << 16) | (data[at + 2] << 8) | data[at + 3]
               : data[at] | (data[at + 1] << 8) | (data[at + 2] << 16) | (uint32_t(data[at + 3]) << 24);
  };
  // Rounds up to a multiple of 4: 5 becomes 8, 8 stays 8.
  auto pad = [](unsigned long n) { return (n + 3) & ~3ul; };
  uint32_t count = card32(8);
  unsigned long at = 12;
  // The count comes from the property itself, so the size also bounds the loop.
  for (uint32_t i = 0; i < count && at + 4 <= size; ++i) {
    int type = data[at];
    unsigned long nameLength = card16(at + 2);
    at += 4;
    // The extra 4 bytes are the serial after the name. Stopping here keeps the settings already
    // applied.
    if (at + pad(nameLength) + 4 > size) return;
    std::string name(reinterpret_cast<const char*>(data + at), nameLength);
    at += pad(nameLength) + 4;  // name, last-change serial
    std::string value;
    if (type == 0) {
      if (at + 4 > size) return;
      // Signed, so that -1 becomes "-1" and not "4294967295".
      int32_t number = static_cast<int32_t>(card32(at));
      value = std::to_string(number);
      at += 4;
    } else if (type == 1) {
      if (at + 4 > size) return;
      unsigned long length = card32(at);
      at += 4;
      // The plain length is tested first because pad() of a value near the 32-bit limit could wrap
      // to a small number where unsigned long has 32 bits.
      if (length > size || at + pad(length) > size) return;
      value.assign(reinterpret_cast<const char*>(data + at), length);
      at += pad(length);
    } else if (type == 2) {
      // A colour is four 16-bit channels. If this skips past the end, the loop condition stops the
      // walk.
      at += 8;
      continue;
    } else {
      // The length of an unknown type is unknown, so the next setting cannot be located.
      return;
    }
    if (name.rfind("Xft/", 0) == 0) {
      // For the two switches, a number other than 0 or 1, such as -1, becomes empty text and so
      // stays unknown.
      std::string key = name.substr(4);
      // Xft/HintStyle and Xft/RGBA are strings; the rest are integers.
      if (Lower(key) == "antialias" || Lower(key) == "hinting") value = value == "0" ? "false" : value == "1" ? "true" : "";
      Apply(r, key, value);
    }
  }
}

}  // namespace

void X11Host::ReadFontSettings() {
  // XSETTINGS must be read before the resources, since Apply keeps what it finds first.
  system::FontRendering r;
  ::Window owner = XGetSelectionOwner(display_, atoms_.xsettingsSelection);
  if (owner) {
    Atom type;
    int format;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display_, owner, atoms_.xsettingsSettings, 0, 1 << 16, False, atoms_.xsettingsSettings,
                           &type, &format, &count, &after, &data) == Success && data) {
      // With format 8 the item count is also the byte count.
      if (format == 8) ReadXSettings(data, count, r);
      XFree(data);
    }
  }
  if (const char* resources = XResourceManagerString(display_)) {
    XrmInitialize();
    XrmDatabase database = XrmGetStringDatabase(resources);
    for (const char* name : {"antialias", "hinting", "hintstyle", "rgba", "lcdfilter"}) {
      std::string full = std::string("Xft.") + name;
      std::string className = full;
      // Index 4 is the first letter after "Xft.", so "Xft.rgba" gets the class "Xft.Rgba".
      className[4] = static_cast<char>(className[4] - 'a' + 'A');
      char* type = nullptr;
      XrmValue value{};
      if (database && XrmGetResource(database, full.c_str(), className.c_str(), &type, &value) && value.addr)
        Apply(r, name, std::string(value.addr, strnlen(value.addr, value.size)));
    }
    // The values found point into the database, so it is destroyed only after they have been
    // copied into strings.
    if (database) XrmDestroyDatabase(database);
  }
  // Replaces the whole set, so a setting that has since been withdrawn does not linger.
  fontRendering_ = r;
}

}  // namespace rt::host::x11
