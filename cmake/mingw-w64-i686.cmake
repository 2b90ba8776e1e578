# Toolchain: 32-bit Windows (i686) with mingw-w64.
#   cmake -S . -B build-windows-i686 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake
set(TOVRELL_MINGW_TRIPLE i686-w64-mingw32)
set(TOVRELL_MINGW_PROCESSOR x86)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
