// JSON text helpers shared by the dump and its extensions.
#include "inspect/inspect.h"

#include <cstdio>

#include "system/utf8.h"

namespace rt::inspect {
namespace {

void AppendEscaped(std::string& out, uint32_t c) {
  switch (c) {
    case '"': out += "\\\""; return;
    case '\\': out += "\\\\"; return;
    case '\b': out += "\\b"; return;
    case '\f': out += "\\f"; return;
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    default: break;
  }
  if (c < 0x20 || c == 0x7F || (c >= 0xD800 && c < 0xE000)) {
    // Control characters and unpaired surrogates: a \u escape keeps the
    // document valid UTF-8 and still says which code unit it was.
    char text[8];
    std::snprintf(text, sizeof text, "\\u%04X", static_cast<unsigned>(c));
    out += text;
  } else {
    utf8::Append(out, c);
  }
}

}  // namespace

std::string JsonString(const std::u16string& text) {
  std::string out = "\"";
  for (size_t i = 0; i < text.size(); ++i) {
    uint32_t c = text[i];
    bool high = c >= 0xD800 && c < 0xDC00;
    if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    }
    AppendEscaped(out, c);
  }
  out += '"';
  return out;
}

// Narrow text is taken as UTF-8 and passed through; only the characters
// JSON reserves are escaped.
std::string JsonString(const char* text) {
  if (!text) return "null";
  std::string out = "\"";
  for (const char* p = text; *p; ++p) {
    unsigned char c = static_cast<unsigned char>(*p);
    if (c < 0x80)
      AppendEscaped(out, c);
    else
      out += static_cast<char>(c);
  }
  out += '"';
  return out;
}

std::string JsonRect(const RECT& r) {
  char text[64];
  std::snprintf(text, sizeof text, "[%d, %d, %d, %d]", static_cast<int>(r.left), static_cast<int>(r.top),
                static_cast<int>(r.right), static_cast<int>(r.bottom));
  return text;
}

std::string JsonHex(uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "\"0x%08X\"", value);
  return text;
}

}  // namespace rt::inspect
