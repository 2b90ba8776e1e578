/*
 * Compares the family a face was made for with the one its text is drawn with, and reports a
 * mismatch.
 */
#include "gdi/font_check.h"

#include <strings.h>

#include <cstdio>
#include <set>
#include <string>

#include "gdi/font_faces.h"
#include "gdi/fonts.h"

namespace rt::gdi {

void CheckFontInstalled(const LOGFONTW& font, FontFace* face) {
  static std::set<std::string> checked;
  const char* family = face->Key().family;
  // The family is recorded before the comparison, so one that matches is not compared again
  // either.
  if (!checked.insert(family).second) return;
  const std::string& drawn = face->DrawnFamily();
  if (!drawn.empty() && strcasecmp(drawn.c_str(), family) == 0) return;
  // A name filling all LF_FACESIZE units has no terminator, so the scan is bounded.
  int length = 0;
  while (length < LF_FACESIZE && font.lfFaceName[length]) ++length;
  std::string asked = ToUtf8(font.lfFaceName, length);
  std::fprintf(stderr,
               "tovrell: the font \"%s\" (drawn for \"%s\") is not installed, so text is drawn with %s%s%s and "
               "dialogs lose their layout; install the Debian package fonts-liberation\n",
               family, asked.empty() ? "the default face" : asked.c_str(), drawn.empty() ? "" : "\"",
               drawn.empty() ? "another face" : drawn.c_str(), drawn.empty() ? "" : "\"");
}

}  // namespace rt::gdi
