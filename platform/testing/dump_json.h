// A small JSON reader for the runtime's state dump (TOVRELL_DUMP, or
// rt::inspect::DumpJson): enough for tests and tools to look up windows,
// list-view rows and groups, menu items and their screen rectangles.
#pragma once

#include <string>
#include <vector>

#include <windows.h>

namespace rt::testing {

struct JsonValue {
  enum class Kind { Null, Bool, Number, String, Array, Object };
  Kind kind = Kind::Null;
  bool boolean = false;
  double number = 0;
  std::string text;  // UTF-8
  std::vector<JsonValue> items;
  std::vector<std::pair<std::string, JsonValue>> members;

  // The member `key` of an object, or a shared null value.
  const JsonValue& operator[](const char* key) const;
  const JsonValue& operator[](const std::string& key) const { return (*this)[key.c_str()]; }
  int Int() const { return static_cast<int>(number); }
  bool IsNull() const { return kind == Kind::Null; }
  // A four-number array [left, top, right, bottom]; an empty RECT otherwise.
  RECT AsRect() const;
};

// Parses `text`; a malformed document gives a null value.
JsonValue ParseJson(const std::string& text);

}  // namespace rt::testing
