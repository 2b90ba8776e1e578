// A small JSON reader for the runtime's state dump: enough to look up the
// screen rectangles of windows, header items, groups and menu items.
#pragma once

#include <string>
#include <vector>

#include <windows.h>

namespace shots {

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
  bool IsNull() const { return kind == Kind::Null; }
  // A four-number array [left, top, right, bottom]; an empty RECT otherwise.
  RECT AsRect() const;
};

// Parses `text`; a malformed document gives a null value.
JsonValue ParseJson(const std::string& text);

}  // namespace shots
