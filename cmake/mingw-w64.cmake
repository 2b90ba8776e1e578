# Cross build for Windows with Debian's mingw-w64 compilers, headers and
# libraries. Included by mingw-w64-i686.cmake and mingw-w64-x86_64.cmake,
# which set TOVRELL_MINGW_TRIPLE to the target.
#
# The compilers of the "win32" thread model are named on purpose: they need
# no threading library beside the program, whichever model the system's
# default names point at.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${TOVRELL_MINGW_PROCESSOR})

set(CMAKE_C_COMPILER ${TOVRELL_MINGW_TRIPLE}-gcc-win32)
set(CMAKE_CXX_COMPILER ${TOVRELL_MINGW_TRIPLE}-g++-win32)
set(CMAKE_RC_COMPILER ${TOVRELL_MINGW_TRIPLE}-windres)

# Headers and libraries come from the target's root only; programs that run
# during the build (the resource compiler, host tools) from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${TOVRELL_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
