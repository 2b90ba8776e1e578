# Toolchain: 64-bit Windows (x86_64) with mingw-w64.
#   cmake -S . -B build-windows-x86_64 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(TOVRELL_MINGW_TRIPLE x86_64-w64-mingw32)
set(TOVRELL_MINGW_PROCESSOR AMD64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
