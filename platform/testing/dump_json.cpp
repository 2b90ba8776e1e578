/*
 * Turns JSON text into a tree of JsonValue by recursive descent. ParseJson runs a Parser over the
 * text; Value looks at the next character to pick the kind and calls itself for the contents of
 * objects and arrays, while String reads keys and texts. They share one read position that moves
 * on as text is consumed. A false result passes straight up, and ParseJson then drops the
 * half-filled tree. Lookups on the result do not fail either: operator[] falls back to a null
 * value and AsRect to an empty rectangle.
 */
#include "dump_json.h"

#include <cstdlib>

#include "system/utf8.h"

namespace rt::testing {
namespace {

class Parser {
 public:
  explicit Parser(const std::string& text) : text_(text) {}

  bool Parse(JsonValue* out) {
    if (!Value(out)) return false;
    SkipSpace();
    // Anything but white space after the first value fails the parse: for "{} x" the position
    // stops at 3 of 4.
    return pos_ == text_.size();
  }

 private:
  void SkipSpace() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\n' || text_[pos_] == '\r' ||
                                   text_[pos_] == '\t'))
      ++pos_;
  }

  // Moves the position only on a match, so Value can try one word after another from the same
  // place. Near the end compare sees a shorter piece, so "tru" does not match "true".
  bool Literal(const char* word) {
    size_t n = std::char_traits<char>::length(word);
    if (text_.compare(pos_, n, word) != 0) return false;
    pos_ += n;
    return true;
  }

  bool String(std::string* out) {
    if (pos_ >= text_.size() || text_[pos_] != '"') return false;
    ++pos_;
    while (pos_ < text_.size()) {
      char c = text_[pos_++];
      if (c == '"') return true;
      if (c != '\\') {
        out->push_back(c);
        continue;
      }
      if (pos_ >= text_.size()) return false;
      char e = text_[pos_++];
      switch (e) {
        case 'n': out->push_back('\n'); break;
        case 't': out->push_back('\t'); break;
        case 'r': out->push_back('\r'); break;
        case 'b': out->push_back('\b'); break;
        case 'f': out->push_back('\f'); break;
        case 'u': {
          if (pos_ + 4 > text_.size()) return false;
          unsigned code = static_cast<unsigned>(std::strtoul(text_.substr(pos_, 4).c_str(), nullptr, 16));
          pos_ += 4;
          rt::utf8::Append(*out, code);  // surrogate pairs do not occur in the dump's texts
          break;
        }
        // Quote, backslash and slash stand for themselves after a backslash.
        default: out->push_back(e); break;
      }
    }
    return false;
  }

  bool Value(JsonValue* out) {
    SkipSpace();
    if (pos_ >= text_.size()) return false;
    char c = text_[pos_];
    if (c == '{') {
      out->kind = JsonValue::Kind::Object;
      ++pos_;
      SkipSpace();
      // The empty object is handled before the loop, because the loop insists on a key; this also
      // makes {"a":1,} fail.
      if (pos_ < text_.size() && text_[pos_] == '}') return ++pos_, true;
      for (;;) {
        SkipSpace();
        std::string key;
        if (!String(&key)) return false;
        SkipSpace();
        if (pos_ >= text_.size() || text_[pos_++] != ':') return false;
        JsonValue member;
        if (!Value(&member)) return false;
        // Members keep document order and duplicates are all stored; operator[] then returns the
        // first one.
        out->members.emplace_back(std::move(key), std::move(member));
        SkipSpace();
        if (pos_ >= text_.size()) return false;
        if (text_[pos_] == ',') { ++pos_; continue; }
        if (text_[pos_] == '}') return ++pos_, true;
        return false;
      }
    }
    if (c == '[') {
      out->kind = JsonValue::Kind::Array;
      ++pos_;
      SkipSpace();
      if (pos_ < text_.size() && text_[pos_] == ']') return ++pos_, true;
      for (;;) {
        JsonValue item;
        if (!Value(&item)) return false;
        out->items.push_back(std::move(item));
        SkipSpace();
        if (pos_ >= text_.size()) return false;
        if (text_[pos_] == ',') { ++pos_; continue; }
        if (text_[pos_] == ']') return ++pos_, true;
        return false;
      }
    }
    if (c == '"') {
      out->kind = JsonValue::Kind::String;
      return String(&out->text);
    }
    if (Literal("true")) { out->kind = JsonValue::Kind::Bool; out->boolean = true; return true; }
    // Sets no boolean and, for null, no kind: both rely on `out` being a freshly made value.
    if (Literal("false")) { out->kind = JsonValue::Kind::Bool; return true; }
    if (Literal("null")) return true;
    const char* start = text_.c_str() + pos_;
    char* end = nullptr;
    out->number = std::strtod(start, &end);
    if (end == start) return false;
    out->kind = JsonValue::Kind::Number;
    pos_ += static_cast<size_t>(end - start);
    return true;
  }

  // Only a reference, so the text must outlive the parser.
  const std::string& text_;
  size_t pos_ = 0;
};

}  // namespace

const JsonValue& JsonValue::operator[](const char* key) const {
  // Static, so the returned reference stays valid and chained lookups through absent keys work.
  static const JsonValue null;
  for (const auto& member : members)
    if (member.first == key) return member.second;
  return null;
}

RECT JsonValue::AsRect() const {
  if (kind != Kind::Array || items.size() != 4) return RECT{};
  return RECT{static_cast<LONG>(items[0].number), static_cast<LONG>(items[1].number),
              static_cast<LONG>(items[2].number), static_cast<LONG>(items[3].number)};
}

JsonValue ParseJson(const std::string& text) {
  JsonValue value;
  Parser parser(text);
  if (!parser.Parse(&value)) return JsonValue{};
  return value;
}

}  // namespace rt::testing
