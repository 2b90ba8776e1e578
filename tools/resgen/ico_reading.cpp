/*
 * Picks one image of the wanted size out of an .ico file and unpacks it into a Picture of colours
 * and covered flags. The directory is searched first, then the chosen image's header is checked,
 * and only then are pixels read. Reads are not checked one by one, so each stage proves its range
 * before using it. A failure sets the error text and returns false.
 */
#include "ico_reading.h"

namespace resgen {
namespace {

// Little-endian reads that fail instead of reading past the end.
class Bytes {
 public:
  explicit Bytes(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}
  // Subtracts instead of adding offset and count, so huge values from the file cannot wrap round
  // and pass.
  bool Has(size_t offset, size_t count) const { return offset <= bytes_.size() && count <= bytes_.size() - offset; }
  // Reads without a check; callers must have covered the range with Has or an equal test.
  uint32_t U8(size_t offset) const { return bytes_[offset]; }
  uint32_t U16(size_t offset) const { return U8(offset) | U8(offset + 1) << 8; }
  uint32_t U32(size_t offset) const { return U16(offset) | U16(offset + 2) << 16; }

 private:
  const std::vector<uint8_t>& bytes_;
};

size_t RowStride(int width, int bitsPerPixel) { return static_cast<size_t>((width * bitsPerPixel + 31) / 32) * 4; }

// The value of pixel `x` in a packed row of 1, 4 or 8 bits per pixel.
uint32_t PackedValue(const Bytes& b, size_t row, int x, int bitsPerPixel) {
  int bit = x * bitsPerPixel;
  // Leftmost pixels sit in the high bits: at 4 bits, x = 3 starts at bit 12, which is byte 1 with
  // shift 0.
  int shift = 8 - bitsPerPixel - bit % 8;
  return (b.U8(row + static_cast<size_t>(bit / 8)) >> shift) & ((1u << bitsPerPixel) - 1);
}

}  // namespace

bool DecodeIcoImage(const std::vector<uint8_t>& ico, int size, Picture* picture, std::string* error) {
  Bytes b(ico);
  if (!b.Has(0, 6) || b.U16(0) != 0 || b.U16(2) != 1) {
    *error = "not an icon file";
    return false;
  }
  // The directory: 16-byte entries after the 6-byte header. Width 0 means 256.
  uint32_t count = b.U16(4);
  int bestBits = 0;
  size_t offset = 0, length = 0;
  for (uint32_t i = 0; i < count; ++i) {
    size_t entry = 6 + 16 * static_cast<size_t>(i);
    if (!b.Has(entry, 16)) {
      *error = "the icon directory is cut short";
      return false;
    }
    int width = b.U8(entry) ? static_cast<int>(b.U8(entry)) : 256;
    int height = b.U8(entry + 1) ? static_cast<int>(b.U8(entry + 1)) : 256;
    int bits = static_cast<int>(b.U16(entry + 6));
    // The deepest image wins, and the first among equals. An entry that states 0 bits is never
    // chosen.
    if (width == size && height == size && bits > bestBits) {
      bestBits = bits;
      length = b.U32(entry + 8);
      offset = b.U32(entry + 12);
    }
  }
  if (bestBits == 0) {
    *error = "no image of " + std::to_string(size) + " pixels";
    return false;
  }
  if (!b.Has(offset, length) || length < 40) {
    *error = "the image lies outside the file";
    return false;
  }

  // A DIB twice as high as the icon: colour rows, then the mask, bottom row first.
  int width = static_cast<int>(b.U32(offset + 4));
  int height = static_cast<int>(b.U32(offset + 8)) / 2;
  int bits = static_cast<int>(b.U16(offset + 14));
  uint32_t compression = b.U32(offset + 16);
  if (b.U32(offset) != 40 || width != size || height != size || compression != 0 ||
      (bits != 1 && bits != 4 && bits != 8 && bits != 24)) {
    *error = "an image of a kind this reader does not know (" + std::to_string(bits) + " bpp)";
    return false;
  }
  // Zero means a full table, 16 entries at 4 bits.
  uint32_t used = b.U32(offset + 32);
  size_t tableEntries = bits <= 8 ? (used ? used : 1u << bits) : 0;
  size_t table = offset + 40;
  size_t colourRows = table + 4 * tableEntries;
  size_t maskRows = colourRows + RowStride(size, bits) * static_cast<size_t>(size);
  // This one test covers all row reads below. For 16 pixels at 4 bits with a full table, colours
  // start at 104, the mask at 232, and the end is 296.
  if (maskRows + RowStride(size, 1) * static_cast<size_t>(size) > offset + length) {
    *error = "the image is cut short";
    return false;
  }

  picture->width = picture->height = size;
  picture->colours.assign(static_cast<size_t>(size * size), Rgb{0, 0, 0});
  picture->covered.assign(static_cast<size_t>(size * size), false);
  for (int y = 0; y < size; ++y) {
    // Flips the order: y = 0 is the last stored row.
    size_t colourRow = colourRows + RowStride(size, bits) * static_cast<size_t>(size - 1 - y);
    size_t maskRow = maskRows + RowStride(size, 1) * static_cast<size_t>(size - 1 - y);
    for (int x = 0; x < size; ++x) {
      size_t at = static_cast<size_t>(y * size + x);
      Rgb& c = picture->colours[at];
      if (bits == 24) {
        size_t p = colourRow + static_cast<size_t>(x) * 3;
        c = Rgb{static_cast<uint8_t>(b.U8(p + 2)), static_cast<uint8_t>(b.U8(p + 1)), static_cast<uint8_t>(b.U8(p))};
      } else {
        uint32_t index = PackedValue(b, colourRow, x, bits);
        // A table may be shorter than the bit depth allows, so with 10 entries a 4-bit index of 12
        // is refused. The picture is then left partly filled.
        if (index >= tableEntries) {
          *error = "a colour index beyond the colour table";
          return false;
        }
        size_t entry = table + 4 * index;
        c = Rgb{static_cast<uint8_t>(b.U8(entry + 2)), static_cast<uint8_t>(b.U8(entry + 1)),
                static_cast<uint8_t>(b.U8(entry))};
      }
      // A clear mask bit means the pixel is opaque.
      picture->covered[at] = PackedValue(b, maskRow, x, 1) == 0;
    }
  }
  return true;
}

}  // namespace resgen
