// Turns a message's contract (message_contracts.h) and a source of choices
// into the wParam and lParam of one send: the hostile values that still
// keep the contract. Every block an argument points to is allocated at
// exactly the size promised, so that AddressSanitizer reports the first
// byte read or written beyond it.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "choices.h"
#include "message_contracts.h"

namespace hostile {

// Live and dead objects the arguments may name.
struct Handles {
  HWND self = nullptr;
  HWND parent = nullptr;
  HWND child = nullptr;  // a child of `self`, or `self` when it has none
  HWND dead = nullptr;   // a window that was destroyed
  HDC memoryDc = nullptr;
  HFONT font = nullptr;
  HBITMAP bitmap = nullptr;
  HICON icon = nullptr;
  HBRUSH brush = nullptr;
  HGDIOBJ deadObject = nullptr;
  HMENU menu = nullptr;
  HMENU deadMenu = nullptr;
};

// The memory one send's arguments point into; freed after the send.
class Arena {
 public:
  uint8_t* Alloc(size_t size);
  WCHAR* Text(size_t length, bool terminated, char16_t fill = u'Z');

 private:
  std::vector<std::unique_ptr<uint8_t[]>> blocks_;
};

struct Arguments {
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};

// The arguments of one send. The first two choices taken are the kinds of
// value of wParam and of lParam; the rest fill in structures and texts.
Arguments MakeArguments(const Contract& contract, const Handles& handles, Choices& choices, Arena& arena);

// How many top-level values each parameter kind chooses among: the sweep
// steps this many variants to send each one at least once.
uint32_t ChoiceCount(Kind kind);

// A plain value: one of the table of hostile integers, or raw bits.
int64_t PickValue(Choices& choices);

// The top-level choice of a Kind::Value parameter that gives `value`
// (it must be in the table); for writing inputs that send it.
uint32_t ValueChoice(int64_t value);

}  // namespace hostile
