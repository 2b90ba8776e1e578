// Small system services: arithmetic, clock, last-error value, debug output
// and the process pseudo handle.
#include <windows.h>

#include "system/trace_channels.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
thread_local DWORD lastError = ERROR_SUCCESS;
}

extern "C" {

// number * numerator / denominator with a 64-bit intermediate, rounded
// half away from zero; -1 when the denominator is 0 or the result does not
// fit in an int.
int WINAPI MulDiv(int number, int numerator, int denominator) {
  if (denominator == 0) return -1;
  long long product = static_cast<long long>(number) * numerator;
  bool negative = (product < 0) != (denominator < 0);
  unsigned long long magnitude = product < 0 ? 0ULL - static_cast<unsigned long long>(product)
                                             : static_cast<unsigned long long>(product);
  unsigned long long divisor = denominator < 0 ? 0ULL - static_cast<unsigned long long>(static_cast<long long>(denominator))
                                               : static_cast<unsigned long long>(denominator);
  unsigned long long quotient = (magnitude + divisor / 2) / divisor;
  if (!negative && quotient > 0x7FFFFFFFULL) return -1;
  if (negative && quotient > 0x80000000ULL) return -1;
  return negative ? static_cast<int>(0LL - static_cast<long long>(quotient)) : static_cast<int>(quotient);
}

DWORD WINAPI GetTickCount(void) {
  using namespace std::chrono;
  return static_cast<DWORD>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

DWORD WINAPI GetLastError(void) { return lastError; }

void WINAPI SetLastError(DWORD error) { lastError = error; }

// Debug output goes to stderr, and only with the "debug" trace channel,
// so that normal runs stay quiet.
void WINAPI OutputDebugStringW(LPCWSTR text) {
  if (!text || !rt::system::TraceOn(rt::system::TraceChannel::Debug)) return;
  int length = lstrlenW(text);
  int bytes = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, length, narrow.data(), bytes, nullptr, nullptr);
  std::fputs(narrow.c_str(), stderr);
}

HANDLE WINAPI GetCurrentProcess(void) { return reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-1)); }

}  // extern "C"
