/*
 * Lays out .bmp and .ico files byte by byte in a ByteWriter. Both formats share the info header,
 * the colour table and the packing of indexed rows, with rows stored bottom first and padded to
 * four bytes. A .bmp puts a file header in front of one such image. An .ico builds all its images
 * first, because the directory ahead of them states their sizes and offsets.
 */
#include "dib_files.h"

#include "byte_writer.h"

namespace resgen {
namespace {

constexpr uint32_t kInfoHeaderSize = 40;

// Rounds a row up to whole 32-bit units: 17 pixels at 4 bits are 68 bits, which take three units,
// or 12 bytes.
uint32_t RowStride(int width, int bitsPerPixel) { return ((width * bitsPerPixel + 31) / 32) * 4; }

void InfoHeader(ByteWriter& w, int width, int height, int bitsPerPixel, uint32_t imageSize, uint32_t colours) {
  w.U32(kInfoHeaderSize);
  w.U32(static_cast<uint32_t>(width));
  w.U32(static_cast<uint32_t>(height));
  w.U16(1);  // planes
  w.U16(static_cast<uint32_t>(bitsPerPixel));
  w.U32(0);  // BI_RGB
  w.U32(imageSize);
  w.U32(0);
  w.U32(0);
  w.U32(colours);
  w.U32(0);
}

void ColourTable(ByteWriter& w, const std::vector<Rgb>& table) {
  for (const Rgb& c : table) {
    w.U8(c.b);
    w.U8(c.g);
    w.U8(c.r);
    w.U8(0);
  }
}

// Packs rows of `bitsPerPixel`-bit values (1, 4 or 8), bottom row first.
template <typename ValueAt>
void IndexedRows(ByteWriter& w, int width, int height, int bitsPerPixel, ValueAt valueAt) {
  uint32_t stride = RowStride(width, bitsPerPixel);
  for (int y = height - 1; y >= 0; --y) {
    std::vector<uint8_t> row(stride, 0);
    for (int x = 0; x < width; ++x) {
      int bit = x * bitsPerPixel;
      // The leftmost pixel goes into the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1 by
      // 0. A value wider than bitsPerPixel would spill into its neighbour.
      int shift = 8 - bitsPerPixel - (bit % 8);
      row[static_cast<size_t>(bit / 8)] |= static_cast<uint8_t>(valueAt(x, y) << shift);
    }
    w.Append(row);
  }
}

std::vector<uint8_t> IconDib(const IconImage& image) {
  const Picture& p = image.picture;
  int bpp = image.bitsPerPixel;
  const std::vector<Rgb>* table = bpp == 4 ? &Vga16() : bpp == 8 ? &Colour256() : nullptr;
  uint32_t xorSize = RowStride(p.width, bpp) * p.height;
  uint32_t andSize = RowStride(p.width, 1) * p.height;
  ByteWriter w;
  // The header gives the doubled height and the size of both parts, since colour rows and mask
  // form one bitmap.
  InfoHeader(w, p.width, p.height * 2, bpp, xorSize + andSize, 0);
  auto at = [&](int x, int y) { return static_cast<size_t>(y * p.width + x); };
  if (table) {
    ColourTable(w, *table);
    // Transparent pixels are black in the colour image, so that the AND/XOR
    // pair leaves the background untouched.
    IndexedRows(w, p.width, p.height, bpp,
                [&](int x, int y) { return p.covered[at(x, y)] ? NearestIndex(*table, p.colours[at(x, y)]) : 0; });
  } else {
    // 24-bit pixels need no table and are stored as blue, green, red.
    uint32_t stride = RowStride(p.width, 24);
    for (int y = p.height - 1; y >= 0; --y) {
      std::vector<uint8_t> row(stride, 0);
      for (int x = 0; x < p.width; ++x) {
        Rgb c = p.covered[at(x, y)] ? p.colours[at(x, y)] : Rgb{0, 0, 0};
        row[static_cast<size_t>(x * 3)] = c.b;
        row[static_cast<size_t>(x * 3 + 1)] = c.g;
        row[static_cast<size_t>(x * 3 + 2)] = c.r;
      }
      w.Append(row);
    }
  }
  IndexedRows(w, p.width, p.height, 1, [&](int x, int y) { return p.covered[at(x, y)] ? 0 : 1; });
  return w.Bytes();
}

}  // namespace

std::vector<uint8_t> BmpFile(const IndexedPicture& picture, const std::vector<Rgb>& table, int bitsPerPixel) {
  constexpr uint32_t kFileHeaderSize = 14;
  uint32_t colours = 1u << bitsPerPixel;
  uint32_t pixelsSize = RowStride(picture.width, bitsPerPixel) * picture.height;
  // At 4 bits the pixels start at 14 + 40 + 16 * 4 = 118.
  uint32_t pixelsOffset = kFileHeaderSize + kInfoHeaderSize + colours * 4;
  ByteWriter w;
  w.U16(0x4D42);  // "BM"
  w.U32(pixelsOffset + pixelsSize);
  w.U16(0);
  w.U16(0);
  w.U32(pixelsOffset);
  InfoHeader(w, picture.width, picture.height, bitsPerPixel, pixelsSize, colours);
  std::vector<Rgb> full = table;
  // The offset above counts on a full table, so a short one is padded with black and a long one
  // cut.
  full.resize(colours, Rgb{0, 0, 0});
  ColourTable(w, full);
  IndexedRows(w, picture.width, picture.height, bitsPerPixel,
              [&](int x, int y) { return picture.indexes[static_cast<size_t>(y * picture.width + x)]; });
  return w.Bytes();
}

std::vector<uint8_t> IcoFile(const std::vector<IconImage>& images) {
  constexpr uint32_t kDirectoryHeader = 6, kEntrySize = 16;
  std::vector<std::vector<uint8_t>> dibs;
  for (const IconImage& image : images) dibs.push_back(IconDib(image));
  ByteWriter w;
  w.U16(0);  // reserved
  w.U16(1);  // icon
  w.U16(static_cast<uint32_t>(images.size()));
  // The first image follows the whole directory: with two images, at 6 + 2 * 16 = 38.
  uint32_t offset = kDirectoryHeader + kEntrySize * static_cast<uint32_t>(images.size());
  for (size_t i = 0; i < images.size(); ++i) {
    const IconImage& image = images[i];
    w.U8(image.picture.width & 0xFF);  // 0 stands for 256
    w.U8(image.picture.height & 0xFF);
    // 16 for a 4-bit image; 256 would not fit the byte, so 8 and 24 bits store 0.
    w.U8(image.bitsPerPixel < 8 ? (1u << image.bitsPerPixel) : 0);
    w.U8(0);
    w.U16(1);  // planes
    w.U16(static_cast<uint32_t>(image.bitsPerPixel));
    w.U32(static_cast<uint32_t>(dibs[i].size()));
    w.U32(offset);
    offset += static_cast<uint32_t>(dibs[i].size());
  }
  for (const auto& dib : dibs) w.Append(dib);
  return w.Bytes();
}

}  // namespace resgen
