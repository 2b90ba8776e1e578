// ATK's global side: the root object (the application node), the
// toolkit's name, and global event listeners, which the AT-SPI bridge
// registers to hear every object's signals.
#include "atk/atk_util.h"

#include <map>
#include <string>

#include "atk/atk_objects.h"

namespace rt::access::atk {
namespace {

AtkObject* GetRoot() { return ObjectFor(TheModel().Root()); }
const gchar* ToolkitName() { return "Tovrell"; }
const gchar* ToolkitVersion() { return "1.0"; }

// A listener named "Atk:AtkObject:state-change" is an emission hook on
// that signal of that type, as GTK's own AtkUtil makes them.
struct Hook {
  guint signal;
  gulong hook;
};
std::map<guint, Hook>& Hooks() {
  static std::map<guint, Hook> hooks;
  return hooks;
}

guint AddGlobalListener(GSignalEmissionHook listener, const gchar* eventType) {
  gchar** parts = g_strsplit(eventType, ":", 3);
  guint id = 0;
  if (parts[0] && parts[1] && parts[2]) {
    GType type = g_type_from_name(parts[1]);
    if (type) {
      gpointer klass = G_TYPE_IS_INTERFACE(type) ? nullptr : g_type_class_ref(type);
      guint signal = g_signal_lookup(parts[2], type);
      if (signal) {
        static guint next = 1;
        id = next++;
        Hooks()[id] = Hook{signal, g_signal_add_emission_hook(signal, 0, listener, g_strdup(eventType), g_free)};
      }
      if (klass) g_type_class_unref(klass);
    }
  }
  g_strfreev(parts);
  return id;
}

void RemoveGlobalListener(guint id) {
  auto found = Hooks().find(id);
  if (found == Hooks().end()) return;
  g_signal_remove_emission_hook(found->second.signal, found->second.hook);
  Hooks().erase(found);
}

}  // namespace

void InstallUtil() {
  auto* util = static_cast<AtkUtilClass*>(g_type_class_ref(ATK_TYPE_UTIL));
  util->get_root = GetRoot;
  util->get_toolkit_name = ToolkitName;
  util->get_toolkit_version = ToolkitVersion;
  util->add_global_event_listener = AddGlobalListener;
  util->remove_global_event_listener = RemoveGlobalListener;
}

}  // namespace rt::access::atk
