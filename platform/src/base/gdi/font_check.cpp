#include "gdi/font_check.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <cstdio>
#include <set>
#include <string>

namespace rt::gdi {

void CheckFontInstalled(const char* family, const char* forFace) {
  static std::set<std::string> checked;
  if (!family || !checked.insert(family).second) return;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
  if (!pattern) return;
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcChar8* found = nullptr;
  bool installed = match && FcPatternGetString(match, FC_FAMILY, 0, &found) == FcResultMatch && found &&
                   strcasecmp(reinterpret_cast<const char*>(found), family) == 0;
  if (!installed) {
    std::fprintf(stderr,
                 "tovrell: the font \"%s\" (drawn for \"%s\") is not installed, so text is drawn with %s%s%s and "
                 "dialogs lose their layout; install the Debian package fonts-liberation\n",
                 family, forFace, found ? "\"" : "", found ? reinterpret_cast<const char*>(found) : "another face",
                 found ? "\"" : "");
  }
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
}

}  // namespace rt::gdi
