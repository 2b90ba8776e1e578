/*
 * Reads a picture in two phases: statements first give the size and the character keys, then the
 * "pixels" line switches for good to reading rows. Each row is translated through the keys
 * gathered so far, so size and keys have to come before the pixels. Errors carry the line number,
 * except for missing rows, which show only at the end.
 */
#include "pixel_map.h"

#include <map>
#include <sstream>

namespace resgen {

bool ParsePixelMap(const std::string& text, IndexedPicture* picture, std::string* error) {
  std::istringstream lines(text);
  std::string line;
  std::map<char, int> keys;
  bool inPixels = false;
  int row = 0;
  int lineNumber = 0;
  *picture = IndexedPicture();
  while (std::getline(lines, line)) {
    ++lineNumber;
    std::string where = "line " + std::to_string(lineNumber) + ": ";
    // Rows are taken raw, before the comment test below, so '#' can serve as a pixel character.
    if (inPixels) {
      if (line.empty()) continue;
      // Must come before the store below, which would otherwise run past the end of indexes.
      if (row >= picture->height) return *error = where + "more rows than the size says", false;
      if (static_cast<int>(line.size()) != picture->width) return *error = where + "row has the wrong width", false;
      for (int x = 0; x < picture->width; ++x) {
        auto key = keys.find(line[x]);
        if (key == keys.end()) return *error = where + "character '" + line.substr(x, 1) + "' has no key", false;
        picture->indexes[static_cast<size_t>(row * picture->width + x)] = static_cast<uint8_t>(key->second);
      }
      ++row;
      continue;
    }
    std::istringstream words(line);
    std::string word;
    if (!(words >> word) || word[0] == '#') continue;
    if (word == "size") {
      if (!(words >> picture->width >> picture->height) || picture->width <= 0 || picture->height <= 0)
        return *error = where + "bad size", false;
      picture->indexes.assign(static_cast<size_t>(picture->width * picture->height), 0);
    } else if (word == "key") {
      std::string character;
      int index = -1;
      if (!(words >> character >> index) || character.size() != 1 || index < 0 || index > 255)
        return *error = where + "bad key", false;
      // A later key line for the same character replaces the earlier one.
      keys[character[0]] = index;
    } else if (word == "pixels") {
      // Width is still 0 until a size line has been accepted.
      if (picture->width == 0) return *error = where + "pixels before size", false;
      inPixels = true;
    } else {
      return *error = where + "unknown statement '" + word + "'", false;
    }
  }
  if (row != picture->height) return *error = "fewer rows than the size says", false;
  return true;
}

}  // namespace resgen
