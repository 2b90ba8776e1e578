// CString: string-resource loading and formatting.
#include "afx_internal.h"

#include <cstdarg>

int AfxLoadString(UINT id, LPWSTR buffer, UINT bufferMax) {
  // LoadStringW given a size of 0 writes a pointer to the resource into the buffer instead of
  // text, so that size must not reach it.
  if (!buffer || bufferMax == 0) return 0;
  buffer[0] = 0;
  int length = ::LoadStringW(AfxGetResourceHandle(), id, buffer, static_cast<int>(bufferMax));
  return length > 0 ? length : 0;
}

BOOL CString::LoadString(UINT id) {
  CString::StringType buffer(256, TEXT('\0'));
  int length = 0;
  for (;;) {
    length = AfxLoadString(id, &buffer[0], static_cast<UINT>(buffer.size()));
    // A string that fills the buffer may have been cut: read it again larger.
    if (length < static_cast<int>(buffer.size()) - 1 || buffer.size() >= 65536) break;
    buffer.assign(buffer.size() * 2, TEXT('\0'));
  }
  m_Text.assign(buffer.c_str(), static_cast<size_t>(length));
  // A missing string and an empty one both give FALSE, and both leave the object empty.
  return !m_Text.empty();
}

namespace {

void AppendUnsigned(CString::StringType& out, unsigned long long value, unsigned base) {
  WCHAR digits[32];
  int count = 0;
  // Digits come out lowest first and are appended in reverse: 26 in base 16 stores a, then 1, and
  // appends 1a. Testing at the end gives zero its one digit.
  do {
    unsigned digit = static_cast<unsigned>(value % base);
    digits[count++] = static_cast<WCHAR>(digit < 10 ? TEXT('0') + digit : TEXT('a') + digit - 10);
    value /= base;
  } while (value);
  while (count) out += digits[--count];
}

}  // namespace

void CString::Format(LPCWSTR format, ...) {
  CString::StringType out;
  va_list args;
  va_start(args, format);
  for (const WCHAR* p = format; p && *p; ++p) {
    if (*p != TEXT('%') || !p[1]) {
      out += *p;
      continue;
    }
    switch (*++p) {
      case TEXT('d'):
      case TEXT('i'): {
        // Widened before negating, as the lowest int, -2147483648, has no positive counterpart in
        // an int.
        long long value = va_arg(args, int);
        if (value < 0) {
          out += TEXT('-');
          value = -value;
        }
        AppendUnsigned(out, static_cast<unsigned long long>(value), 10);
        break;
      }
      case TEXT('u'):
        AppendUnsigned(out, va_arg(args, unsigned), 10);
        break;
      case TEXT('x'):
        AppendUnsigned(out, va_arg(args, unsigned), 16);
        break;
      case TEXT('c'):
        out += static_cast<WCHAR>(va_arg(args, int));
        break;
      case TEXT('s'): {
        const WCHAR* text = va_arg(args, const WCHAR*);
        out += text ? text : TEXT("(null)");
        break;
      }
      case TEXT('%'):
        out += TEXT('%');
        break;
      default:
        // An unknown letter is copied with its percent sign and takes no argument.
        out += TEXT('%');
        out += *p;
        break;
    }
  }
  va_end(args);
  // Assigned only now, so an argument may point into this string's own text while the result is
  // being built.
  m_Text = std::move(out);
}
