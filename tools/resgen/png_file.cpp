/*
 * Serialises a picture as a PNG without a compression library. PngFile lays the pixels out as rows
 * of RGBA bytes, StoredZlib wraps them in a zlib stream, and Chunk frames each part with its
 * length and checksum. Two checksums are involved: Adler-32 over the raw rows inside the stream,
 * and CRC-32 over each chunk.
 */
#include "png_file.h"

#include <algorithm>
#include <array>

namespace resgen {
namespace {

// Starts at `from` so that Chunk can checksum the tail of the output buffer in place. The table is
// built on the first call.
uint32_t Crc32(const std::vector<uint8_t>& bytes, size_t from) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = from; i < bytes.size(); ++i) c = table[(c ^ bytes[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

uint32_t Adler32(const std::vector<uint8_t>& bytes) {
  uint32_t a = 1, b = 0;
  for (uint8_t byte : bytes) {
    // Reducing at every byte keeps both sums below 65521, so each fits its 16-bit half of the
    // result.
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return b << 16 | a;
}

// PNG numbers are big-endian.
void U32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  U32(out, static_cast<uint32_t>(data.size()));
  // Taken after the length is written, because the CRC leaves the length out.
  size_t typeStart = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  U32(out, Crc32(out, typeStart));  // over the type and the data
}

// A zlib stream holding `raw` in stored (uncompressed) deflate blocks.
std::vector<uint8_t> StoredZlib(const std::vector<uint8_t>& raw) {
  std::vector<uint8_t> z = {0x78, 0x01};  // deflate, 32 KiB window, no dictionary
  size_t pos = 0;
  // Runs at least once, so empty input still gets its final block.
  do {
    // A stored block's length field has 16 bits. A 256-pixel image has 256 * 1025 = 262400 bytes
    // and takes five blocks, the last of 260 bytes.
    size_t n = std::min<size_t>(raw.size() - pos, 0xFFFF);
    bool last = pos + n == raw.size();
    z.push_back(last ? 1 : 0);  // BFINAL, BTYPE 00
    z.push_back(static_cast<uint8_t>(n));
    z.push_back(static_cast<uint8_t>(n >> 8));
    // The length is repeated inverted: 5 is written as 05 00 FA FF.
    z.push_back(static_cast<uint8_t>(~n));
    z.push_back(static_cast<uint8_t>(~n >> 8));
    z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos), raw.begin() + static_cast<std::ptrdiff_t>(pos + n));
    pos += n;
  } while (pos < raw.size());
  U32(z, Adler32(raw));
  return z;
}

}  // namespace

std::vector<uint8_t> PngFile(const Picture& picture) {
  std::vector<uint8_t> header;
  U32(header, static_cast<uint32_t>(picture.width));
  U32(header, static_cast<uint32_t>(picture.height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter method, no interlace

  std::vector<uint8_t> rows;
  for (int y = 0; y < picture.height; ++y) {
    rows.push_back(0);  // filter type None
    for (int x = 0; x < picture.width; ++x) {
      size_t at = static_cast<size_t>(y * picture.width + x);
      // Uncovered pixels are written as black, whatever colour the picture holds there.
      Rgb c = picture.covered[at] ? picture.colours[at] : Rgb{0, 0, 0};
      rows.insert(rows.end(), {c.r, c.g, c.b, static_cast<uint8_t>(picture.covered[at] ? 255 : 0)});
    }
  }

  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Chunk(png, "IHDR", header);
  Chunk(png, "IDAT", StoredZlib(rows));
  Chunk(png, "IEND", {});
  return png;
}

}  // namespace resgen
