// Expected message sequences and their comparison with what a recorder
// saw. A table lists the messages in order; an entry can be optional, can
// stand for any number of its message, or for any number of any message:
//
//   EXPECT_TRUE(MatchesSequence(log.Of(w), {WM_NCCREATE, AnyNumber(WM_NCCALCSIZE), WM_CREATE, AnyMessages()}));
//
// On a mismatch both sequences are printed, with the first actual message
// that does not fit marked.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "message_names.h"
#include "message_recorder.h"

namespace test_support {

struct Expected {
  enum class Times { Once, Optional, AnyNumber };

  // Plain message numbers make a table.
  Expected(UINT message) : msg(message) {}  // NOLINT(google-explicit-constructor)
  Expected(HWND window, UINT message) : msg(message), hwnd(window) {}

  UINT msg = 0;
  HWND hwnd = nullptr;       // null: any window
  std::optional<UINT> code;  // WM_NOTIFY: the NMHDR code
  std::optional<HWND> from;  // WM_NOTIFY: the NMHDR hwndFrom
  std::optional<WPARAM> wParam;
  std::optional<LPARAM> lParam;
  bool anyMessage = false;
  Times times = Times::Once;

  Expected& WithWParam(WPARAM w) {
    wParam = w;
    return *this;
  }
  Expected& WithLParam(LPARAM l) {
    lParam = l;
    return *this;
  }
  Expected& From(HWND sender) {
    from = sender;
    return *this;
  }

  bool Matches(const Message& m) const {
    if (anyMessage) return true;
    if (m.msg != msg || (hwnd && m.hwnd != hwnd)) return false;
    if (code && m.code != *code) return false;
    if (from && m.from != *from) return false;
    if (wParam && m.wParam != *wParam) return false;
    if (lParam && m.lParam != *lParam) return false;
    return true;
  }

  std::string Describe() const {
    std::string out;
    if (anyMessage) {
      out = "any message";
    } else {
      out = MessageName(msg);
      if (code) out += " " + NotifyCodeName(*code);
      if (from) out += " from " + HandleText(*from);
      if (hwnd) out += " to " + HandleText(hwnd);
      char value[40];
      if (wParam) {
        std::snprintf(value, sizeof value, " wParam=0x%llx", static_cast<unsigned long long>(*wParam));
        out += value;
      }
      if (lParam) {
        std::snprintf(value, sizeof value, " lParam=0x%llx", static_cast<unsigned long long>(*lParam));
        out += value;
      }
    }
    if (times == Times::Optional) out += "  (optional)";
    if (times == Times::AnyNumber) out += "  (any number)";
    return out;
  }
};

// A WM_NOTIFY with this code (to any window unless `to` is given).
inline Expected Notify(UINT code, HWND to = nullptr) {
  Expected e(to, WM_NOTIFY);
  e.code = code;
  return e;
}
inline Expected Optional(Expected e) {
  e.times = Expected::Times::Optional;
  return e;
}
inline Expected AnyNumber(Expected e) {
  e.times = Expected::Times::AnyNumber;
  return e;
}
// Any number of messages of any kind.
inline Expected AnyMessages() {
  Expected e(0u);
  e.anyMessage = true;
  e.times = Expected::Times::AnyNumber;
  return e;
}

// Whether `actual` is one of the sequences `expected` describes, entry for
// entry from the first to the last.
inline ::testing::AssertionResult MatchesSequence(const std::vector<Message>& actual,
                                                  const std::vector<Expected>& expected) {
  const size_t n = actual.size(), m = expected.size();
  // reach[i][j]: the first i messages fit the first j entries.
  std::vector<std::vector<char>> reach(n + 1, std::vector<char>(m + 1, 0));
  reach[0][0] = 1;
  size_t fitted = 0;  // the most messages that fit some start of the table
  for (size_t i = 0; i <= n; ++i) {
    for (size_t j = 0; j <= m; ++j) {
      if (!reach[i][j]) continue;
      if (i > fitted) fitted = i;
      if (j == m) continue;
      const Expected& e = expected[j];
      const bool fits = i < n && e.Matches(actual[i]);
      switch (e.times) {
        case Expected::Times::Once:
          if (fits) reach[i + 1][j + 1] = 1;
          break;
        case Expected::Times::Optional:
          reach[i][j + 1] = 1;
          if (fits) reach[i + 1][j + 1] = 1;
          break;
        case Expected::Times::AnyNumber:
          reach[i][j + 1] = 1;
          if (fits) reach[i + 1][j] = 1;
          break;
      }
    }
  }
  if (reach[n][m]) return ::testing::AssertionSuccess();

  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  if (fitted == n)
    failure << "the messages end before the expected sequence does";
  else
    failure << "message #" << fitted << " does not fit the expected sequence";
  failure << "\nexpected:";
  for (size_t j = 0; j < m; ++j) failure << "\n  #" << j << " " << expected[j].Describe();
  if (m == 0) failure << "\n  (nothing)";
  failure << "\nactual:";
  for (size_t i = 0; i < n; ++i)
    failure << "\n  #" << i << " " << Describe(actual[i]) << (i == fitted ? "  <-- here" : "");
  if (n == 0) failure << "\n  (nothing)";
  return failure;
}

}  // namespace test_support
