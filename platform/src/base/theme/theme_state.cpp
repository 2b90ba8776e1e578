// Whether visual styles are in force for the application.
#include "theme/theme.h"

#include "system/profile.h"

namespace rt::theme {

bool VisualStylesActive() {
  const SystemProfile& p = Profile();
  return p.themeLibraryPresent && p.visualStylesOn && p.appThemed && p.comctlMajor >= 6;
}

}  // namespace rt::theme
