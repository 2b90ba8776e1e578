// What the controls plug into the window manager: their window classes,
// registered as system classes before the first window class is used.
#include "registration/control_classes.h"

#include "window/window_hooks.h"

namespace {

const bool g_registered = rt::AddBuiltinClassRegistrar(&rt::RegisterButtonClass) &&
                          rt::AddBuiltinClassRegistrar(&rt::RegisterStaticClass) &&
                          rt::AddBuiltinClassRegistrar(&rt::RegisterHeaderClass) &&
                          rt::AddBuiltinClassRegistrar(&rt::RegisterListViewClass);

}  // namespace
