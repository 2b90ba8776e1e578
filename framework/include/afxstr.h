// CString: the framework's text type, a thin value class over a string of
// the platform's WCHAR units (UTF-16). It converts to LPCWSTR so it can be
// handed straight to the platform, loads string resources and formats
// numbers for messages.
#pragma once

#include <windows.h>

#include <string>

class CString {
 public:
  // The storage: the standard library's string of WCHAR, whatever
  // character type WCHAR is on the platform at hand.
  typedef std::basic_string<WCHAR> StringType;

  CString() = default;
  CString(LPCWSTR text) : m_Text(text ? text : TEXT("")) {}
  CString(LPCWSTR text, int length) : m_Text(text ? StringType(text, length > 0 ? length : 0) : TEXT("")) {}
  CString(StringType text) : m_Text(std::move(text)) {}

  // Loads string `id` from the application's resource module. FALSE (and
  // the empty text) when the string does not exist or is empty.
  BOOL LoadString(UINT id);

  // printf-style formatting of the conversions %d %i %u %x %c %s (WCHAR
  // text) and %%; anything else is copied as it stands.
  void Format(LPCWSTR format, ...);

  int GetLength() const { return static_cast<int>(m_Text.size()); }
  BOOL IsEmpty() const { return m_Text.empty(); }
  void Empty() { m_Text.clear(); }
  LPCWSTR GetString() const { return m_Text.c_str(); }
  operator LPCWSTR() const { return m_Text.c_str(); }
  const StringType& Str() const { return m_Text; }
  WCHAR GetAt(int index) const { return m_Text.at(static_cast<size_t>(index)); }

  CString& operator+=(const CString& other) {
    m_Text += other.m_Text;
    return *this;
  }
  CString& operator+=(LPCWSTR text) {
    if (text) m_Text += text;
    return *this;
  }
  CString& operator+=(WCHAR ch) {
    m_Text += ch;
    return *this;
  }

  friend CString operator+(const CString& a, const CString& b) { return CString(a.m_Text + b.m_Text); }
  friend CString operator+(const CString& a, LPCWSTR b) { return CString(a) += b; }
  friend CString operator+(LPCWSTR a, const CString& b) { return CString(a) += b; }
  friend bool operator==(const CString& a, const CString& b) { return a.m_Text == b.m_Text; }
  friend bool operator==(const CString& a, LPCWSTR b) { return a.m_Text == (b ? b : TEXT("")); }
  friend bool operator==(LPCWSTR a, const CString& b) { return b == a; }
  friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
  friend bool operator!=(const CString& a, LPCWSTR b) { return !(a == b); }

 private:
  StringType m_Text;
};

// Loads string `id` into `buffer` (at most `bufferMax` units with the
// terminating zero); returns the length copied, 0 when there is none.
int AfxLoadString(UINT id, LPWSTR buffer, UINT bufferMax);
