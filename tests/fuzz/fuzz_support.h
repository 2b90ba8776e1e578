// What the fuzz targets share: the runtime on the headless host, a module
// whose resources each input becomes, and the decoding of the parameter
// bytes that come before a resource in an input.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "res_image.h"

namespace fuzz {

// Once per process: the headless host, and the classes and idle handler
// of the live windows (tests/hostile).
void Start();

// The module each input's resources belong to.
HMODULE Module();

// Makes `image` (a whole .res image) the resources of Module(). The bytes
// are copied and kept until the next call, as registered resources must
// stay alive.
void UseResources(const uint8_t* data, size_t size);
void UseResources(const std::vector<uint8_t>& image);

// A size from one parameter byte: 0..239 as they are, the others the ends
// of the ranges (INT_MAX, -1, 32767, 32768, 40000 ...).
int SizeFromByte(uint8_t b);

// A dialog procedure that lets the dialog manager do everything.
INT_PTR CALLBACK QuietDialogProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);

// A visible top-level window, made once, for dialogs that are children.
HWND Parent();

// Paints `hwnd` and lets its posted messages run.
void Show(HWND hwnd);

}  // namespace fuzz
