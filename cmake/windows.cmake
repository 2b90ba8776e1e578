# The Windows build: the product and the framework compiled against the
# platform's own headers and linked against its own libraries; the runtime
# of platform/ is not part of it.
#
# _WIN32_WINNT and WINVER pin the platform's headers to Windows Vista
# (6.0), the first version with the list-view group features the product
# uses (subtitles, task links, footers, collapsible groups). UNICODE makes
# TEXT("...") wide, as the product's WCHAR text needs.
add_compile_definitions(_WIN32_WINNT=0x0600 WINVER=0x0600 UNICODE _UNICODE)

if(MINGW)
  # The C and C++ runtimes of the compiler are linked in, so that the
  # executable runs on its own with nothing but the system's libraries.
  add_link_options(-static-libgcc -static-libstdc++)
endif()
