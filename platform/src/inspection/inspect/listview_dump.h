// The "listview" member of a list-view window's object in the state dump
// (TOVRELL_DUMP).
#pragma once

#include <windows.h>

#include <string>

namespace rt::listview {

std::string DumpListView(HWND hwnd);

}  // namespace rt::listview
