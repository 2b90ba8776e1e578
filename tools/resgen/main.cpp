// resgen: build-time generator of the application's resource files.
//
//   resgen bitmap PIXELMAP.txt OUT.bmp   4-bpp bitmap with the VGA colours
//   resgen icon DRAWING.txt OUT.ico      nine icon images: 48, 32, 16 px at
//                                        4, 8 and 24 bpp, in that order
//   resgen embed IN.res OUT.cpp          C++ source embedding a .res file
//   resgen png IN.ico SIZE OUT.png       the icon's image of SIZE pixels (the
//                                        deepest one) as a PNG, pixel for pixel
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "byte_writer.h"
#include "dib_files.h"
#include "embed_source.h"
#include "icon_drawing.h"
#include "ico_reading.h"
#include "pixel_map.h"
#include "png_file.h"

namespace {

// Returns the exit status 1, so that a command can report and leave with a single return
// statement.
int Fail(const std::string& message) {
  std::fprintf(stderr, "resgen: %s\n", message.c_str());
  return 1;
}

bool ReadText(const std::string& path, std::string* text) {
  std::vector<uint8_t> bytes;
  if (!resgen::ReadFile(path, &bytes)) return false;
  text->assign(bytes.begin(), bytes.end());
  return true;
}

// The parser accepts indexes up to 255 because a pixel map knows nothing of bit depths, so the
// 4-bpp limit is enforced here, before anything is written.
int MakeBitmap(const std::string& in, const std::string& out) {
  std::string text, error;
  resgen::IndexedPicture picture;
  if (!ReadText(in, &text)) return Fail("cannot read " + in);
  if (!resgen::ParsePixelMap(text, &picture, &error)) return Fail(in + ": " + error);
  for (uint8_t index : picture.indexes) {
    if (index > 15) return Fail(in + ": a 4-bpp bitmap has colour indexes 0 to 15 only");
  }
  if (!resgen::WriteFile(out, resgen::BmpFile(picture, resgen::Vga16(), 4))) return Fail("cannot write " + out);
  return 0;
}

int MakeIcon(const std::string& in, const std::string& out) {
  std::string text, error;
  resgen::Drawing drawing;
  if (!ReadText(in, &text)) return Fail("cannot read " + in);
  if (!resgen::ParseDrawing(text, &drawing, &error)) return Fail(in + ": " + error);
  std::vector<resgen::IconImage> images;
  // Depth is the outer loop and size the inner one, which gives the order 48, 32, 16 at 4 bpp,
  // then the same at 8 and 24. Each image is rendered from the shapes at its own size instead of
  // being scaled from a larger one.
  for (int bpp : {4, 8, 24}) {
    for (int size : {48, 32, 16}) images.push_back({resgen::RenderDrawing(drawing, size), bpp});
  }
  if (!resgen::WriteFile(out, resgen::IcoFile(images))) return Fail("cannot write " + out);
  return 0;
}

int MakeEmbedSource(const std::string& in, const std::string& out) {
  std::vector<uint8_t> res;
  if (!resgen::ReadFile(in, &res)) return Fail("cannot read " + in);
  // Keeps what follows the last slash: "out/app.res" gives "app.res". Without a slash,
  // find_last_of returns npos, and npos + 1 wraps to 0, which keeps the whole string.
  std::string name = in.substr(in.find_last_of('/') + 1);
  std::string source = resgen::EmbedSource(res, name);
  if (!resgen::WriteFile(out, std::vector<uint8_t>(source.begin(), source.end()))) return Fail("cannot write " + out);
  return 0;
}

int MakePng(const std::string& in, const std::string& sizeText, const std::string& out) {
  std::vector<uint8_t> ico;
  if (!resgen::ReadFile(in, &ico)) return Fail("cannot read " + in);
  int size = std::atoi(sizeText.c_str());
  // atoi gives 0 for text that does not start with a number, so the lower bound rejects that as
  // well. An .ico directory entry cannot describe an image wider than 256 pixels.
  if (size < 1 || size > 256) return Fail("the size must be 1 to 256 pixels, not " + sizeText);
  resgen::Picture picture;
  std::string error;
  if (!resgen::DecodeIcoImage(ico, size, &picture, &error)) return Fail(in + ": " + error);
  if (!resgen::WriteFile(out, resgen::PngFile(picture))) return Fail("cannot write " + out);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Without arguments the name stays empty, as a std::string must not be built from the null
  // argv[1].
  std::string command = argc > 1 ? argv[1] : "";
  // Tested before the general count below, since this command takes one argument more than the
  // others.
  if (command == "png" && argc == 5) return MakePng(argv[2], argv[3], argv[4]);
  // From here on argv[2] and argv[3] are known to exist.
  if (argc != 4) return Fail("usage: resgen bitmap|icon|embed INPUT OUTPUT, or resgen png INPUT SIZE OUTPUT");
  if (command == "bitmap") return MakeBitmap(argv[2], argv[3]);
  if (command == "icon") return MakeIcon(argv[2], argv[3]);
  if (command == "embed") return MakeEmbedSource(argv[2], argv[3]);
  return Fail("unknown command " + command);
}
