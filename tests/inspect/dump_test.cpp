// The state dump: its document for real windows, extensions and the menu
// member, and the file that OnIdle keeps up to date.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "inspect/inspect.h"
#include "runtime_testing.h"

namespace {

constexpr const char16_t* kClass = u"DumpTestWindow";

std::string HandleText(HWND hwnd) {
  char text[32];
  std::snprintf(text, sizeof text, "\"0x%08llX\"", static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(hwnd)));
  return text;
}

// The dump's object for one window: the line that holds its handle.
std::string ObjectOf(const std::string& json, HWND hwnd) {
  size_t at = json.find("{\"hwnd\": " + HandleText(hwnd));
  if (at == std::string::npos) return "";
  return json.substr(at, json.find('\n', at) - at);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Brackets and braces outside strings balance: the document is whole.
bool Balanced(const std::string& json) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < json.size(); ++i) {
    char c = json[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      ++depth;
    } else if (c == '}' || c == ']') {
      if (--depth < 0) return false;
    }
  }
  return depth == 0 && !inString;
}

class DumpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = kClass;
    RegisterClassExW(&wc);
    top_ = CreateWindowExW(0, kClass, u"Top \"one\"", WS_POPUP | WS_VISIBLE, 100, 100, 200, 150, nullptr, nullptr,
                           wc.hInstance, nullptr);
    child_ = CreateWindowExW(0, kClass, u"child", WS_CHILD | WS_VISIBLE | WS_DISABLED, 10, 20, 100, 50, top_,
                             reinterpret_cast<HMENU>(1000), wc.hInstance, nullptr);
    ASSERT_TRUE(top_ && child_);
    rt::testing::PumpUntilIdle();
  }
  void TearDown() override {
    rt::inspect::SetMenuDescriber(nullptr);
    DestroyWindow(top_);
    rt::testing::PumpUntilIdle();
  }
  HWND top_ = nullptr, child_ = nullptr;
};

TEST_F(DumpTest, ListsWindowsWithTheirPublicMembers) {
  std::string json = rt::inspect::DumpJson();
  EXPECT_TRUE(Balanced(json)) << json;
  EXPECT_EQ(json.rfind("{\n  \"windows\": [", 0), 0u) << json;
  EXPECT_NE(json.find("\"menu\": null"), std::string::npos) << json;

  std::string top = ObjectOf(json, top_);
  ASSERT_FALSE(top.empty()) << json;
  EXPECT_NE(top.find("\"parent\": null"), std::string::npos) << top;
  EXPECT_NE(top.find("\"class\": \"DumpTestWindow\""), std::string::npos) << top;
  EXPECT_NE(top.find("\"text\": \"Top \\\"one\\\"\""), std::string::npos) << top;
  EXPECT_NE(top.find("\"rect\": [100, 100, 300, 250]"), std::string::npos) << top;
  EXPECT_NE(top.find("\"visible\": true"), std::string::npos) << top;

  std::string child = ObjectOf(json, child_);
  ASSERT_FALSE(child.empty()) << json;
  EXPECT_NE(child.find("\"parent\": " + HandleText(top_)), std::string::npos) << child;
  EXPECT_NE(child.find("\"id\": 1000"), std::string::npos) << child;
  EXPECT_NE(child.find("\"style\": \"0x58000000\""), std::string::npos) << child;  // CHILD|VISIBLE|DISABLED
  EXPECT_NE(child.find("\"rect\": [110, 120, 210, 170]"), std::string::npos) << child;  // screen pixels
  EXPECT_NE(child.find("\"enabled\": false"), std::string::npos) << child;
  // Descendants follow their top-level window.
  EXPECT_LT(json.find(HandleText(top_) + ", \"parent\""), json.find(HandleText(child_) + ", \"parent\""));
}

TEST_F(DumpTest, ExtensionsAndMenuDescriberAddTheirMembers) {
  rt::inspect::RegisterDumpExtension(u"DUMPTESTWINDOW", "extra",  // class names match without case
                                     [](HWND) { return std::string("{\"n\": 1}"); });
  rt::inspect::SetMenuDescriber([] { return std::string("{\"items\": []}"); });
  std::string json = rt::inspect::DumpJson();
  EXPECT_NE(ObjectOf(json, child_).find("\"extra\": {\"n\": 1}"), std::string::npos) << json;
  EXPECT_NE(json.find("\"menu\": {\"items\": []}"), std::string::npos) << json;
  EXPECT_TRUE(Balanced(json)) << json;
  // Registering the same class and key again replaces the function.
  rt::inspect::RegisterDumpExtension(kClass, "extra", [](HWND) { return std::string("{\"n\": 2}"); });
  json = rt::inspect::DumpJson();
  EXPECT_NE(ObjectOf(json, child_).find("\"extra\": {\"n\": 2}"), std::string::npos) << json;
  EXPECT_EQ(ObjectOf(json, child_).find("\"n\": 1"), std::string::npos) << json;
}

TEST_F(DumpTest, OnIdleRewritesTheFileOnlyAfterAChange) {
  std::string path = std::string(TOVRELL_BINARY_DIR) + "/dump_test.json";
  setenv("TOVRELL_DUMP", path.c_str(), 1);
  rt::inspect::OnIdle();
  EXPECT_EQ(ReadFile(path), rt::inspect::DumpJson());

  std::remove(path.c_str());
  rt::inspect::OnIdle();  // nothing changed: no new file
  EXPECT_TRUE(ReadFile(path).empty());

  SetWindowTextW(child_, u"renamed");
  rt::inspect::OnIdle();
  EXPECT_NE(ReadFile(path).find("\"text\": \"renamed\""), std::string::npos);
  unsetenv("TOVRELL_DUMP");
  std::remove(path.c_str());
}

}  // namespace
