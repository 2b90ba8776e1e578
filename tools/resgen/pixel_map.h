// Reads a pixel map: a picture written one character per pixel.
//
//   # comment
//   size 14 14
//   key . 8        character '.' is colour-table index 8
//   pixels
//   ..............  (one line per row, top row first)
#pragma once

#include <string>

#include "picture.h"

namespace resgen {

// False with a message in `error` when the text is malformed.
bool ParsePixelMap(const std::string& text, IndexedPicture* picture, std::string* error);

}  // namespace resgen
