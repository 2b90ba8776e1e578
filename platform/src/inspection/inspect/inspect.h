// Inspection: the message trace (TOVRELL_TRACE=messages) and the state
// dump (TOVRELL_DUMP=FILE). They observe the window manager through the
// hooks that registration/inspection_hooks.cpp adds to it.
#pragma once

#include <windows.h>

#include <string>

namespace rt::inspect {

// Message trace, one line per message on standard error.
bool TraceEnabled();
void TraceSend(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, int depth);
void TraceResult(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT result, int depth);
void TracePost(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
void TraceDispatch(const MSG& msg);
// Symbolic name of a message ("LVM_INSERTGROUP"), or its number in hex.
std::string MessageName(UINT msg);

// The queue went idle after a change: rewrite the dump file if one is set.
void OnIdle();
// The JSON document of the dump, as it would be written now.
std::string DumpJson();

// Extensions add a class-specific member to a window's dump object, e.g.
// "listview": {...}. The function returns a JSON value (object text).
using DumpExtension = std::string (*)(HWND hwnd);
void RegisterDumpExtension(const char16_t* className, const char* key, DumpExtension fn);
// The open popup menu, as a JSON value, or "null". Set by the menu module.
using MenuDescriber = std::string (*)();
void SetMenuDescriber(MenuDescriber fn);

// JSON helpers for extensions.
std::string JsonString(const std::u16string& text);
std::string JsonString(const char* text);
std::string JsonRect(const RECT& r);
// A part of window `hwnd` given in logical screen coordinates, written in
// device pixels of the screen (where the host shows it: what a click needs).
std::string JsonScreenRect(HWND hwnd, const RECT& logical);
std::string JsonHex(uint32_t value);

}  // namespace rt::inspect
