/*
 * Looks up version resource 1 of the running executable, searches its node tree for ProductName
 * and returns that text as UTF-8. ReadNode checks a node's length against the bytes left before
 * FindText goes into it. When the resource is missing, or the text is missing or empty, the
 * executable's short name is the answer.
 */
#include "model/program_name.h"

#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "model/text.h"

namespace rt::access {
namespace {

// A node of a VS_VERSIONINFO tree: length, value length, type, key, then
// (each on a 32-bit boundary) the value and the children.
struct VersionNode {
  // The pointers lead into the resource's own bytes, so they hold only while that data does; the
  // key alone is a copy.
  const uint8_t* start;
  size_t length;
  size_t valueLength;  // in WCHARs for text values
  std::u16string key;
  const uint8_t* value;
  const uint8_t* children;
};

// Rounds up to a multiple of 4: 30 gives 32, and 32 stays 32.
size_t Align4(size_t offset) { return (offset + 3) & ~size_t{3}; }

bool ReadNode(const uint8_t* at, const uint8_t* end, VersionNode* node) {
  if (end - at < 6) return false;
  auto word = [&](size_t offset) { return static_cast<size_t>(at[offset] | (at[offset + 1] << 8)); };
  node->start = at;
  node->length = word(0);
  node->valueLength = word(2);
  // Refusing lengths below 6 also keeps the loop in FindText moving, as a length of 0 would never
  // advance it.
  if (node->length < 6 || node->length > static_cast<size_t>(end - at)) return false;
  size_t offset = 6;
  node->key.clear();
  while (offset + 1 < node->length && word(offset) != 0) {
    node->key += static_cast<char16_t>(word(offset));
    offset += 2;
  }
  // Steps over the key's terminator. For "ProductName" that sits at 6 + 22 = 28, so the value
  // starts at Align4(30) = 32.
  offset = Align4(offset + 2);
  node->value = at + offset;
  size_t valueBytes = word(4) == 1 ? node->valueLength * 2 : node->valueLength;
  // Held to the node's end, so a node that ends with its value has an empty range of children.
  node->children = at + std::min(node->length, Align4(offset + valueBytes));
  return true;
}

// Depth-first: the first text value named `key` below `parent`.
bool FindText(const VersionNode& parent, const std::u16string& key, std::u16string* text) {
  const uint8_t* end = parent.start + parent.length;
  VersionNode child;
  for (const uint8_t* at = parent.children; at < end && ReadNode(at, end, &child); at += Align4(child.length)) {
    if (child.key == key && child.valueLength > 0) {
      const uint8_t* v = child.value;
      text->clear();
      // Stops at the value's length, the parent's end or a NUL, whichever comes first.
      for (size_t i = 0; i + 1 < child.valueLength * 2 && v + i + 1 < end; i += 2) {
        char16_t c = static_cast<char16_t>(v[i] | (v[i + 1] << 8));
        if (!c) break;
        *text += c;
      }
      return true;
    }
    if (FindText(child, key, text)) return true;
  }
  return false;
}

}  // namespace

std::string ProgramName() {
  HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(1), RT_VERSION);
  HGLOBAL loaded = found ? LoadResource(nullptr, found) : nullptr;
  const auto* data = static_cast<const uint8_t*>(loaded ? LockResource(loaded) : nullptr);
  VersionNode root;
  std::u16string name;
  if (data && ReadNode(data, data + SizeofResource(nullptr, found), &root) && FindText(root, u"ProductName", &name) &&
      !name.empty())
    return Utf8(name);
  return program_invocation_short_name;
}

}  // namespace rt::access
