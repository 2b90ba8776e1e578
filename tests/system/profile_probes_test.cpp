// What the system answers to the capability probes under each profile:
// the common-controls version, the operating-system version, and whether
// the theme library and its entry points can be found.
#include <gtest/gtest.h>
#include <shlwapi.h>
#include <uxtheme.h>
#include <windows.h>

#include <string>

#include "module/builtin_modules.h"
#include "system/profile.h"

namespace {

// An entry point with its real type (the generic FARPROC goes through void*).
template <typename Function>
Function Entry(HMODULE module, const char* name) {
  // A name that GetProcAddress doesn't find comes through both casts as null, so the tests assert
  // on the result before calling it. Nothing here checks that Function matches the entry point's
  // real signature; that is up to the caller.
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// The profile is state of the whole process and outlives a test, so each test here ends by
// applying the empty spec, which restores the defaults. TearDown also runs after a failed ASSERT
// has left the test body early, so a failure under one profile doesn't spill into the next test.
class ProfileTest : public ::testing::Test {
 protected:
  void TearDown() override { rt::ApplyProfileSwitches(""); }
};

struct ProbeCase {
  const char* switches;
  DWORD comctlMajor, comctlMinor;
  DWORD osMajor, osMinor;
  bool themeLibrary;
  const char* missingEntries;  // entry points that must be absent, "+"-separated, or null
};

// A row's spec names only what it changes, and the other columns keep the defaults of the first
// row: "xp" moves the system version to 5.1 but leaves the common controls at 6.10. The rows run
// one after another without a reset between them, so "win7" expecting 6.10 right after
// "vista,comctl=6.0" also checks that applying a spec starts from the defaults instead of adding
// to the previous one. The last row has a space after its comma, which must not spoil the second
// switch.
const ProbeCase kCases[] = {
    {"", 6, 10, 6, 2, true, nullptr},
    {"comctl=5.82", 5, 82, 6, 2, true, nullptr},
    {"xp", 6, 10, 5, 1, true, nullptr},
    {"vista,comctl=6.0", 6, 0, 6, 0, true, nullptr},
    {"win7", 6, 10, 6, 1, true, nullptr},
    {"os=10.0", 6, 10, 10, 0, true, nullptr},
    {"uxtheme=absent", 6, 10, 6, 2, false, nullptr},
    {"missing=IsAppThemed", 6, 10, 6, 2, true, "IsAppThemed"},
    {"missing=OpenThemeData+SetWindowTheme", 6, 10, 6, 2, true, "OpenThemeData+SetWindowTheme"},
    {"classic, xp", 6, 10, 5, 1, true, nullptr},
};

TEST_F(ProfileTest, ProbeAnswersFollowTheProfile) {
  for (const ProbeCase& c : kCases) {
    SCOPED_TRACE(std::string("profile \"") + c.switches + "\"");
    ASSERT_TRUE(rt::ApplyProfileSwitches(c.switches));

    HMODULE comctl = LoadLibraryW(u"comctl32.dll");
    ASSERT_NE(comctl, nullptr);
    auto getVersion = Entry<DLLGETVERSIONPROC>(comctl, "DllGetVersion");
    ASSERT_NE(getVersion, nullptr);
    DLLVERSIONINFO dvi{};
    dvi.cbSize = sizeof(dvi);
    EXPECT_EQ(getVersion(&dvi), S_OK);
    EXPECT_EQ(dvi.dwMajorVersion, c.comctlMajor);
    EXPECT_EQ(dvi.dwMinorVersion, c.comctlMinor);
    EXPECT_EQ(dvi.dwPlatformID, static_cast<DWORD>(DLLVER_PLATFORM_NT));
    EXPECT_TRUE(FreeLibrary(comctl));

    OSVERSIONINFOW osvi{};
    osvi.dwOSVersionInfoSize = sizeof(osvi);
    EXPECT_TRUE(GetVersionExW(&osvi));
    EXPECT_EQ(osvi.dwMajorVersion, c.osMajor);
    EXPECT_EQ(osvi.dwMinorVersion, c.osMinor);
    EXPECT_EQ(osvi.dwPlatformId, static_cast<DWORD>(VER_PLATFORM_WIN32_NT));

    // Cleared first, so that ERROR_MOD_NOT_FOUND below can only come from this load.
    SetLastError(0);
    HMODULE theme = LoadLibraryW(u"UxTheme.dll");
    EXPECT_EQ(theme != nullptr, c.themeLibrary);
    if (!theme) {
      EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
      // Without a module there are no entry points to look up and nothing to free.
      continue;
    }
    for (const char* entry :
         {"IsAppThemed", "IsThemeActive", "OpenThemeData", "CloseThemeData", "SetWindowTheme", "GetWindowTheme"}) {
      // Both the list and the name are wrapped in "+" so that only whole names match:
      // "+OpenThemeData+SetWindowTheme+" contains "+SetWindowTheme+", while a name that is merely
      // part of a longer one is not found. A null list means that every entry must be present.
      bool expectedMissing =
          c.missingEntries && ("+" + std::string(c.missingEntries) + "+").find("+" + std::string(entry) + "+") !=
                                  std::string::npos;
      EXPECT_EQ(GetProcAddress(theme, entry) == nullptr, expectedMissing) << entry;
    }
    EXPECT_TRUE(FreeLibrary(theme));
  }
}

TEST_F(ProfileTest, ThemeSwitchesChangeIsAppThemedAndIsThemeActive) {
  // The last case tells the two answers apart: "apptheme=off" leaves the theme active while the
  // application counts as unthemed. The other switches turn both off together.
  struct Case {
    const char* switches;
    BOOL active, appThemed;
  } cases[] = {{"", TRUE, TRUE}, {"styles=off", FALSE, FALSE}, {"classic", FALSE, FALSE}, {"apptheme=off", TRUE, FALSE}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.switches);
    ASSERT_TRUE(rt::ApplyProfileSwitches(c.switches));
    HMODULE theme = LoadLibraryW(u"uxtheme");
    ASSERT_NE(theme, nullptr);
    auto isThemeActive = Entry<decltype(&IsThemeActive)>(theme, "IsThemeActive");
    auto isAppThemed = Entry<decltype(&IsAppThemed)>(theme, "IsAppThemed");
    ASSERT_TRUE(isThemeActive && isAppThemed);
    EXPECT_EQ(isThemeActive(), c.active);
    EXPECT_EQ(isAppThemed(), c.appThemed);
    FreeLibrary(theme);
  }
}

TEST_F(ProfileTest, BadSpecsAreRefusedAndLeaveDefaults) {
  // Starting from 5.1 gives the first refused spec something to undo: finding 6.2 afterwards shows
  // that a refusal falls back to the defaults and doesn't keep the profile that was set before.
  ASSERT_TRUE(rt::ApplyProfileSwitches("xp"));
  for (const char* switches : {"os=6", "comctl=six.0", "uxtheme=maybe", "styles=dim", "missing=", "nonsense", "os=6.x"}) {
    SCOPED_TRACE(switches);
    EXPECT_FALSE(rt::ApplyProfileSwitches(switches));
    EXPECT_EQ(rt::Profile().osMajor, 6u);
    EXPECT_EQ(rt::Profile().osMinor, 2u);
    EXPECT_TRUE(rt::Profile().themeLibraryPresent);
  }
}

TEST_F(ProfileTest, DllGetVersionChecksTheStructureSize) {
  HMODULE comctl = LoadLibraryW(u"COMCTL32");
  auto getVersion = Entry<DLLGETVERSIONPROC>(comctl, "DllGetVersion");
  ASSERT_NE(getVersion, nullptr);
  DLLVERSIONINFO small{};
  // One byte less than the structure's five DWORDs (20 bytes). The major version still being 0
  // shows that a refused call writes no version.
  small.cbSize = 19;
  EXPECT_EQ(getVersion(&small), E_INVALIDARG);
  EXPECT_EQ(small.dwMajorVersion, 0u);
  EXPECT_EQ(getVersion(nullptr), E_INVALIDARG);
  DLLVERSIONINFO2 v2{};
  v2.info1.cbSize = sizeof(v2);
  EXPECT_EQ(getVersion(&v2.info1), S_OK);
  EXPECT_EQ(v2.info1.dwMajorVersion, 6u);
  // ullVersion packs four 16-bit parts with the major version on top, so shifting by 48 leaves
  // just the 6.
  EXPECT_EQ(v2.ullVersion >> 48, 6u);
  FreeLibrary(comctl);
}

TEST_F(ProfileTest, GetVersionExAcceptsOnlyTheTwoStructureSizes) {
  for (DWORD size : {DWORD(sizeof(OSVERSIONINFOW)), DWORD(sizeof(OSVERSIONINFOEXW))}) {
    // The larger structure is the buffer for both sizes, so a call that fills either one stays
    // inside it.
    OSVERSIONINFOEXW info{};
    info.dwOSVersionInfoSize = size;
    EXPECT_TRUE(GetVersionExW(reinterpret_cast<LPOSVERSIONINFOW>(&info))) << size;
    EXPECT_EQ(info.dwMajorVersion, 6u);
  }
  // Five DWORDs and 128 two-byte characters make 20 + 256 = 276 bytes; the extended form adds
  // three WORDs and two BYTEs, 8 more.
  EXPECT_EQ(sizeof(OSVERSIONINFOW), 276u);
  EXPECT_EQ(sizeof(OSVERSIONINFOEXW), 284u);
  // Sizes below, between and above the two valid ones; 275 and 280 would pass a check that only
  // compared against a minimum or maximum.
  for (DWORD size : {0u, 20u, 275u, 280u, 300u}) {
    OSVERSIONINFOEXW info{};
    info.dwOSVersionInfoSize = size;
    SetLastError(0);
    EXPECT_FALSE(GetVersionExW(reinterpret_cast<LPOSVERSIONINFOW>(&info))) << size;
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(info.dwMajorVersion, 0u);
  }
  EXPECT_FALSE(GetVersionExW(nullptr));
}

TEST_F(ProfileTest, LibraryNamesAndLoadCounts) {
  HMODULE theme = LoadLibraryW(u"UxTheme.dll");
  ASSERT_NE(theme, nullptr);
  // Counts are compared with this base because the library may already have been loaded before the
  // test. The base includes the load just above.
  int base = rt::module::ModuleLoadCount(theme);
  for (const char16_t* name : {u"uxtheme.dll", u"UXTHEME.DLL", u"uxtheme", u"C:\\Windows\\System32\\UxTheme.dll"}) {
    SCOPED_TRACE(std::string(name, name + std::char_traits<char16_t>::length(name)));
    EXPECT_EQ(LoadLibraryW(name), theme);
  }
  EXPECT_EQ(rt::module::ModuleLoadCount(theme), base + 4);
  EXPECT_EQ(GetModuleHandleW(u"uxtheme.dll"), theme);
  // Five frees for the four loads in the loop and the first one, so the count ends one below the
  // base, where it stood before the test.
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(FreeLibrary(theme));
  EXPECT_EQ(rt::module::ModuleLoadCount(theme), base - 1);

  EXPECT_EQ(LoadLibraryW(u"shell32.dll"), nullptr);
  EXPECT_EQ(LoadLibraryW(nullptr), nullptr);
  EXPECT_FALSE(FreeLibrary(nullptr));
  EXPECT_EQ(GetProcAddress(nullptr, "DllGetVersion"), nullptr);
  HMODULE comctl = LoadLibraryW(u"comctl32.dll");
  EXPECT_EQ(GetProcAddress(comctl, "NoSuchEntry"), nullptr);
  EXPECT_EQ(GetProcAddress(comctl, "dllgetversion"), nullptr);  // entry names are exact
  // A pointer value this small stands for an ordinal, not a string, so it must be turned down
  // without being read as text.
  EXPECT_EQ(GetProcAddress(comctl, reinterpret_cast<LPCSTR>(1)), nullptr);
  EXPECT_EQ(GetModuleHandleW(u"comctl32"), comctl);
  FreeLibrary(comctl);
  // The common controls stay loaded: the program links them.
  EXPECT_EQ(GetModuleHandleW(u"comctl32"), comctl);
}

TEST_F(ProfileTest, ExecutableModuleHandleAndFileName) {
  HMODULE exe = GetModuleHandleW(nullptr);
  ASSERT_NE(exe, nullptr);
  EXPECT_EQ(GetModuleHandleW(nullptr), exe);
  WCHAR path[MAX_PATH];
  DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
  ASSERT_GT(n, 0u);
  // The returned length leaves out the terminator, so it is exactly the length of the text.
  std::u16string text(path, n);
  EXPECT_NE(text.find(u"test_system"), std::u16string::npos);
  WCHAR tiny[4];
  // A path that doesn't fit is cut to three characters and a NUL, and the return value is then the
  // buffer size, 4, instead of the number of characters copied.
  EXPECT_EQ(GetModuleFileNameW(exe, tiny, 4), 4u);
  EXPECT_EQ(tiny[3], 0);
}

}  // namespace
