// The module's entry point and its Bridge: the model's changes become the
// ATK signals the AT-SPI bridge forwards to the bus. The bridge library
// itself (libatk-bridge-2.0) is loaded only once a bus is known to be
// there.
#include <dlfcn.h>

#include "atk/atk_objects.h"
#include "atk/atk_util.h"
#include "atk/bus_status.h"
#include "atk/glib_wait.h"

namespace rt::access::atk {
namespace {

// Turns each change of the model into a signal or property notification on the node's ATK object.
// Most changes look only for an existing object, since a node without one was never handed out.
// Focus, added children, active descendants and window events other than destroy make the object
// on demand, because they may be the first a listener hears of the node.
class AtkBridge final : public Bridge {
 public:
  void StateChanged(const NodeKey& node, State state, bool on) override {
    // The focus is announced even for a node nobody asked for yet.
    AtkObject* object = (state == State::Focused && on) ? ObjectFor(node) : ExistingObject(node);
    if (object) atk_object_notify_state_change(object, AtkStateOf(state), on);
  }

  void PropertyChanged(const NodeKey& node, Property property) override {
    AtkObject* object = ExistingObject(node);
    if (!object) return;
    switch (property) {
      case Property::Name: g_object_notify(G_OBJECT(object), "accessible-name"); break;
      case Property::Description: g_object_notify(G_OBJECT(object), "accessible-description"); break;
      case Property::Role:
        // The role field was filled when the object was made, while atk_object_get_role asks the
        // model through GetRole. Storing the answer first keeps the field in step with what
        // listeners read during the notification.
        object->role = atk_object_get_role(object);
        g_object_notify(G_OBJECT(object), "accessible-role");
        break;
    }
  }

  void ChildrenChanged(const NodeKey& parent, int index, const NodeKey& child, bool added) override {
    AtkObject* parentObject = ExistingObject(parent);
    if (!parentObject) return;
    if (added) {
      if (AtkObject* childObject = ObjectFor(child)) g_signal_emit_by_name(parentObject, "children-changed::add", index, childObject);
      return;
    }
    AtkObject* childObject = ExistingObject(child);
    // The signal has to name the removed child even if it never had an object, so a defunct one
    // stands in for it. That reference belongs to this method and is dropped after the emission;
    // an object found in the table is only borrowed and must not be released here.
    AtkObject* stand = childObject ? nullptr : DefunctObject(child);
    g_signal_emit_by_name(parentObject, "children-changed::remove", index, childObject ? childObject : stand);
    if (stand) g_object_unref(stand);
  }

  void ActiveDescendantChanged(const NodeKey& node, const NodeKey& descendant) override {
    AtkObject* object = ObjectFor(node);
    AtkObject* child = ObjectFor(descendant);
    if (object && child) g_signal_emit_by_name(object, "active-descendant-changed", child);
  }

  void SelectionChanged(const NodeKey& node) override {
    AtkObject* object = ExistingObject(node);
    if (object && ATK_IS_SELECTION(object)) g_signal_emit_by_name(object, "selection-changed");
  }

  void TextChanged(const NodeKey& node, const std::string& before, const std::string& after) override {
    AtkObject* object = ExistingObject(node);
    if (!object || !ATK_IS_TEXT(object)) return;
    // A change is told as the whole old text going and the whole new one coming, both at offset 0,
    // and an empty side is left out. Lengths are characters, not bytes: "Öl" becoming "Gas" emits
    // a removal of 2 and an insertion of 3, though "Öl" takes three bytes.
    if (!before.empty())
      g_signal_emit_by_name(object, "text-remove", 0, static_cast<gint>(g_utf8_strlen(before.c_str(), -1)),
                            before.c_str());
    if (!after.empty())
      g_signal_emit_by_name(object, "text-insert", 0, static_cast<gint>(g_utf8_strlen(after.c_str(), -1)),
                            after.c_str());
  }

  void WindowChanged(const NodeKey& node, WindowEvent event) override {
    // Destroy has to arrive before Gone for the same node: Forget takes the object out of the
    // table, and this lookup would then find nothing to signal on.
    AtkObject* object = event == WindowEvent::Destroy ? ExistingObject(node) : ObjectFor(node);
    if (!object || !ATK_IS_WINDOW(object)) return;
    const char* signal = event == WindowEvent::Create       ? "create"
                         : event == WindowEvent::Destroy    ? "destroy"
                         : event == WindowEvent::Activate   ? "activate"
                                                            : "deactivate";
    g_signal_emit_by_name(object, signal);
  }

  void Gone(const NodeKey& node) override { Forget(node); }

  void PrepareWait(std::vector<pollfd>& fds, int& timeoutMs) override { wait_.Prepare(fds, timeoutMs); }
  void DispatchWait(const pollfd* fds, size_t count) override { wait_.Dispatch(fds, count); }

 private:
  GLibWait wait_;
};

using AdaptorInit = int (*)(int*, char***);

}  // namespace
}  // namespace rt::access::atk

// Gives back a newly allocated bridge, or null with the reason in whyNot, which must therefore
// point to a string.
extern "C" __attribute__((visibility("default"))) rt::access::Bridge* tovrell_start_access_bridge(
    rt::access::Model* model, rt::access::BusHint hint, std::string* whyNot) {
  using namespace rt::access::atk;
  if (hint == rt::access::BusHint::SessionBus && !AccessibilityEnabledOnSessionBus(whyNot)) return nullptr;
  void* library = dlopen("libatk-bridge-2.0.so.0", RTLD_NOW | RTLD_GLOBAL);
  auto init = library ? reinterpret_cast<AdaptorInit>(dlsym(library, "atk_bridge_adaptor_init")) : nullptr;
  if (!init) {
    *whyNot = std::string("the AT-SPI bridge cannot be loaded: ") + (library ? "no atk_bridge_adaptor_init" : dlerror());
    return nullptr;
  }
  // Both steps come before init, because the adaptor works through ATK's global functions: the
  // root it asks for is made by GetRoot, which needs the model.
  SetModel(model);
  InstallUtil();
  static char name[] = "tovrell";
  static char* argv[] = {name, nullptr};
  int argc = 1;
  char** args = argv;
  if (init(&argc, &args) != 0) {
    *whyNot = "the AT-SPI bridge found no accessibility bus";
    return nullptr;
  }
  return new AtkBridge;
}
