// The system profile and its TOVRELL_PROFILE syntax (see profile.h).
#include "system/profile.h"

#include "system/variables.h"

#include <cstdlib>
#include <sstream>

namespace rt {
namespace {

// Writes the outputs only on success. Digits are needed on both sides of the dot, so "6", "6." and
// ".1" all fail.
bool ParseVersion(const std::string& text, DWORD* major, DWORD* minor) {
  size_t dot = text.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 >= text.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    // A second dot is not a digit either, so "6.1.2" fails here, as do signs and spaces.
    if (i != dot && (text[i] < '0' || text[i] > '9')) return false;
  }
  *major = static_cast<DWORD>(std::strtoul(text.substr(0, dot).c_str(), nullptr, 10));
  *minor = static_cast<DWORD>(std::strtoul(text.substr(dot + 1).c_str(), nullptr, 10));
  return true;
}

// The build number a system of that version reports.
DWORD BuildFor(DWORD major, DWORD minor) {
  if (major == 5 && minor == 1) return 2600;
  if (major == 5 && minor == 2) return 3790;
  if (major == 6 && minor == 0) return 6002;
  if (major == 6 && minor == 1) return 7601;
  if (major == 6 && minor == 2) return 9200;
  if (major == 6 && minor == 3) return 9600;
  if (major >= 10) return 19045;
  // An unlisted version such as 6.4 is still accepted, with build 0.
  return 0;
}

// Sets the build along with the version so the two cannot disagree. The result is true in all
// cases, which lets ApplySwitch return it directly.
bool SetOs(SystemProfile& p, DWORD major, DWORD minor) {
  p.osMajor = major;
  p.osMinor = minor;
  p.osBuild = BuildFor(major, minor);
  return true;
}

// Switches act on `p` in order, so a later one wins: "classic,styles=on" ends with styles on. A
// false result may leave `p` partly changed, so the caller passes a scratch profile.
bool ApplySwitch(SystemProfile& p, const std::string& item) {
  // Lets stray commas pass, as in "xp,,classic".
  if (item.empty()) return true;
  if (item == "classic") return p.visualStylesOn = false, true;
  if (item == "xp") return SetOs(p, 5, 1);
  if (item == "vista") return SetOs(p, 6, 0);
  if (item == "win7") return SetOs(p, 6, 1);
  size_t eq = item.find('=');
  if (eq == std::string::npos) return false;
  std::string key = item.substr(0, eq);
  std::string value = item.substr(eq + 1);
  DWORD major = 0, minor = 0;
  if (key == "os") return ParseVersion(value, &major, &minor) && SetOs(p, major, minor);
  if (key == "comctl") {
    if (!ParseVersion(value, &major, &minor)) return false;
    p.comctlMajor = major;
    p.comctlMinor = minor;
    return true;
  }
  if (key == "uxtheme") {
    if (value == "absent") return p.themeLibraryPresent = false, true;
    if (value == "present") return p.themeLibraryPresent = true, true;
    return false;
  }
  if (key == "styles" || key == "apptheme") {
    bool on;
    if (value == "on") on = true;
    else if (value == "off") on = false;
    else return false;
    (key == "styles" ? p.visualStylesOn : p.appThemed) = on;
    return true;
  }
  if (key == "missing") {
    if (value.empty()) return false;
    std::stringstream names(value);
    std::string name;
    // getline yields no empty piece after a final '+', so "A+" is accepted while "+A" and "A++B"
    // fail.
    while (std::getline(names, name, '+')) {
      if (name.empty()) return false;
      // Names add up over repeated `missing=` switches; none takes a name out again.
      p.missingThemeEntryPoints.insert(name);
    }
    return true;
  }
  return false;
}

// `badSwitch` (may be null) receives the first switch not understood.
bool ParseSwitches(const std::string& switches, SystemProfile* out, std::string* badSwitch = nullptr) {
  // Starts from the defaults, not from `*out`, which is written only once all switches have
  // passed.
  SystemProfile parsed;
  std::stringstream items(switches);
  std::string item;
  while (std::getline(items, item, ',')) {
    // Trims around the whole item only: in "os = 6.1" the key keeps its space and is not
    // understood.
    size_t first = item.find_first_not_of(" \t");
    size_t last = item.find_last_not_of(" \t");
    item = first == std::string::npos ? std::string() : item.substr(first, last - first + 1);
    if (!ApplySwitch(parsed, item)) {
      if (badSwitch) *badSwitch = item;
      return false;
    }
  }
  *out = parsed;
  return true;
}

SystemProfile ProfileFromEnvironment() {
  SystemProfile p;
  const char* switches = system::VariableValue("TOVRELL_PROFILE");
  std::string bad;
  if (switches && !ParseSwitches(switches, &p, &bad)) {
    system::ReportProblem("TOVRELL_PROFILE: the switch " + system::ShownValue(bad) +
                          " is not understood; using the default profile");
    p = SystemProfile();
  }
  return p;
}

}  // namespace

SystemProfile& Profile() {
  // The environment is read at the first call only; later calls return the same object, which
  // ApplyProfileSwitches overwrites.
  static SystemProfile profile = ProfileFromEnvironment();
  return profile;
}

// Nothing from the environment profile survives this call: settings that `switches` does not name
// go back to the defaults.
bool ApplyProfileSwitches(const std::string& switches) {
  SystemProfile parsed;
  if (!ParseSwitches(switches, &parsed)) {
    Profile() = SystemProfile();
    return false;
  }
  Profile() = parsed;
  return true;
}

}  // namespace rt
