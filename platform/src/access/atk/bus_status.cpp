/*
 * Asks the session bus whether accessibility is switched on, over a connection opened and closed
 * within the call, and puts the reason in whyNot when the answer is no.
 */
#include "atk/bus_status.h"

#include <gio/gio.h>

namespace rt::access::atk {

bool AccessibilityEnabledOnSessionBus(std::string* whyNot) {
  GError* error = nullptr;
  gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  GDBusConnection* bus = nullptr;
  if (address) {
    // A private connection instead of GLib's shared one, so closing it at the end disturbs no
    // other user of the bus.
    bus = g_dbus_connection_new_for_address_sync(
        address,
        GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                             G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &error);
    g_free(address);
  }
  if (!bus) {
    *whyNot = std::string("no session bus (") + (error ? error->message : "no address") + ")";
    if (error) g_error_free(error);
    return false;
  }
  // The flag keeps the question from starting the service, and the wait for an answer ends after
  // 2000 ms.
  GVariant* reply = g_dbus_connection_call_sync(bus, "org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties",
                                                "GetAll", g_variant_new("(s)", "org.a11y.Status"),
                                                G_VARIANT_TYPE("(a{sv})"), G_DBUS_CALL_FLAGS_NO_AUTO_START, 2000,
                                                nullptr, &error);
  bool enabled = false;
  if (reply) {
    GVariant* properties = g_variant_get_child_value(reply, 0);
    gboolean on = FALSE;
    if (g_variant_lookup(properties, "IsEnabled", "b", &on) && on) enabled = true;
    // Either property alone is enough. The value is read only after a successful lookup, so a
    // missing property counts as off.
    if (g_variant_lookup(properties, "ScreenReaderEnabled", "b", &on) && on) enabled = true;
    g_variant_unref(properties);
    g_variant_unref(reply);
    if (!enabled) *whyNot = "org.a11y.Bus has accessibility switched off";
  } else {
    *whyNot = std::string("no org.a11y.Bus on the session bus (") + (error ? error->message : "") + ")";
  }
  if (error) g_error_free(error);
  g_dbus_connection_close_sync(bus, nullptr, nullptr);
  g_object_unref(bus);
  return enabled;
}

}  // namespace rt::access::atk
