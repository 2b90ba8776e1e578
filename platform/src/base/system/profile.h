// The system profile: what the running "system" reports about itself.
//
// Windows answers version and capability questions from the installed
// system; this runtime answers them from a profile, so that every branch
// of a capability probe can be tried on one machine. The defaults are
// those of a current system; TOVRELL_PROFILE (read once at start) and
// tests (in-process) change them.
//
// TOVRELL_PROFILE is a comma-separated list of switches:
//   os=MAJOR.MINOR           operating-system version (default 6.2, what a
//                            current system reports to a program without a
//                            supportedOS manifest entry)
//   comctl=MAJOR.MINOR       common-controls version (default 6.10)
//   uxtheme=absent           the theme library cannot be loaded
//   missing=NAME[+NAME...]   entry points of the theme library that are absent
//   styles=off               visual styles off (IsThemeActive FALSE)
//   apptheme=off             theming off for this application (IsAppThemed FALSE)
//   classic                  shorthand for styles=off
//   xp | vista | win7        os=5.1 / 6.0 / 6.1 shorthands
#pragma once

#include <windows.h>

#include <set>
#include <string>

namespace rt {

struct SystemProfile {
  DWORD osMajor = 6;
  DWORD osMinor = 2;
  DWORD osBuild = 9200;
  DWORD comctlMajor = 6;
  DWORD comctlMinor = 10;
  bool themeLibraryPresent = true;
  std::set<std::string> missingThemeEntryPoints;
  bool visualStylesOn = true;  // IsThemeActive
  bool appThemed = true;       // IsAppThemed (also needs visualStylesOn)
};

// The profile in force. Changes take effect at the next query.
SystemProfile& Profile();
// Restores the defaults, then applies `switches` (the TOVRELL_PROFILE syntax).
// Returns false (and leaves the defaults) when a switch is not understood.
bool ApplyProfileSwitches(const std::string& switches);

}  // namespace rt
