/*
 * Keeps one ATK object per model node and answers ATK's questions about it from the model at the
 * moment of asking. ObjectFor makes the object on first demand, with a type chosen by the node's
 * interfaces, and enters it in a table that owns one reference; Forget takes it out, marks it gone
 * and releases it. The callbacks reach their node through NodeOf, which refuses a gone object, so
 * they then answer null, nothing or defunct. The table and the type cache have no lock, so calls
 * must come from one thread.
 */
#include "atk/atk_objects.h"

#include <cstdio>
#include <unordered_map>

namespace rt::access::atk {
namespace {

Model* g_model = nullptr;

std::unordered_map<NodeKey, AtkObject*, NodeKeyHash>& Objects() {
  // Built on first use, so it does not depend on the order in which files set up their statics.
  static std::unordered_map<NodeKey, AtkObject*, NodeKeyHash> objects;
  return objects;
}

gpointer g_parentClass = nullptr;

// AtkObject's functions, all answered from the model.
const gchar* GetName(AtkObject* object) {
  NodeKey key;
  NodeInfo info;
  if (!NodeOf(object, &key, &info)) return nullptr;
  // ATK hands out the name without a copy; keep it on the object.
  g_free(object->name);
  object->name = g_strdup(info.name.c_str());
  return object->name;
}

const gchar* GetDescription(AtkObject* object) {
  NodeKey key;
  NodeInfo info;
  if (!NodeOf(object, &key, &info)) return nullptr;
  // As with the name, the string belongs to the object and lasts until the next call replaces it.
  g_free(object->description);
  object->description = g_strdup(info.description.c_str());
  return object->description;
}

AtkRole GetRole(AtkObject* object) {
  NodeKey key;
  NodeInfo info;
  if (!NodeOf(object, &key, &info)) return ATK_ROLE_INVALID;
  return AtkRoleOf(info.role);
}

gint GetChildCount(AtkObject* object) {
  NodeKey key;
  if (!NodeOf(object, &key)) return 0;
  return static_cast<gint>(TheModel().Children(key).size());
}

AtkObject* RefChild(AtkObject* object, gint index) {
  NodeKey key;
  if (!NodeOf(object, &key) || index < 0) return nullptr;
  std::vector<NodeKey> children = TheModel().Children(key);
  if (index >= static_cast<gint>(children.size())) return nullptr;
  AtkObject* child = ObjectFor(children[static_cast<size_t>(index)]);
  // ref_child gives the caller a reference of its own; GetParent below only lends the table's
  // object, as ATK expects of get_parent.
  return child ? ATK_OBJECT(g_object_ref(child)) : nullptr;
}

AtkObject* GetParent(AtkObject* object) {
  NodeKey key, parent;
  if (!NodeOf(object, &key) || !TheModel().Parent(key, &parent)) return nullptr;
  return ObjectFor(parent);
}

gint GetIndexInParent(AtkObject* object) {
  NodeKey key, parent;
  if (!NodeOf(object, &key) || !TheModel().Parent(key, &parent)) return -1;
  // The position is searched for each time, since it shifts when siblings come or go. The root, a
  // defunct object and a node its parent does not list all give -1.
  std::vector<NodeKey> siblings = TheModel().Children(parent);
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i] == key) return static_cast<gint>(i);
  return -1;
}

AtkStateSet* RefStateSet(AtkObject* object) {
  AtkStateSet* set = atk_state_set_new();
  NodeKey key;
  NodeInfo info;
  // Defunct is then the only state in the set, both for a gone object and for a node the model can
  // no longer describe. The caller owns the set either way.
  if (!NodeOf(object, &key, &info)) {
    atk_state_set_add_state(set, ATK_STATE_DEFUNCT);
    return set;
  }
  // Tests each State below Count against the mask. A new state therefore has to stand before Count
  // and needs a case in AtkStateOf, or it would be added as ATK_STATE_INVALID.
  for (unsigned s = 0; s < static_cast<unsigned>(State::Count); ++s)
    if (info.states & Bit(static_cast<State>(s))) atk_state_set_add_state(set, AtkStateOf(static_cast<State>(s)));
  return set;
}

AtkAttributeSet* GetAttributes(AtkObject* object) {
  NodeKey key;
  NodeInfo info;
  AtkAttributeSet* set = nullptr;
  if (!NodeOf(object, &key, &info)) return nullptr;
  for (const auto& [name, value] : info.attributes) {
    // The struct and both strings are separate GLib allocations, because the receiver frees the
    // set with atk_attribute_set_free, which frees each of them.
    auto* attribute = static_cast<AtkAttribute*>(g_malloc(sizeof(AtkAttribute)));
    attribute->name = g_strdup(name.c_str());
    attribute->value = g_strdup(value.c_str());
    set = g_slist_append(set, attribute);
  }
  return set;
}

// Runs for the base type only. The types made by TypeFor have no class_init of their own and get
// these entries because GObject copies the parent's class structure.
void ClassInit(gpointer klass, gpointer) {
  g_parentClass = g_type_class_peek_parent(klass);
  AtkObjectClass* atk = ATK_OBJECT_CLASS(klass);
  atk->get_name = GetName;
  atk->get_description = GetDescription;
  atk->get_role = GetRole;
  atk->get_n_children = GetChildCount;
  atk->ref_child = RefChild;
  atk->get_parent = GetParent;
  atk->get_index_in_parent = GetIndexInParent;
  atk->ref_state_set = RefStateSet;
  atk->get_attributes = GetAttributes;
}

GType BaseType() {
  // The static's initializer registers the type exactly once; GObject refuses a second type of the
  // same name.
  static GType type = [] {
    GTypeInfo info{};
    info.class_size = sizeof(AtkObjectClass);
    info.class_init = ClassInit;
    // Accessible begins with its AtkObject, so one pointer serves as both. GObject hands out
    // zero-filled memory and runs no C++ constructor, so the added fields must be of types that
    // can simply be assigned afterwards.
    info.instance_size = sizeof(Accessible);
    return g_type_register_static(ATK_TYPE_OBJECT, "TovrellAccessible", &info, GTypeFlags(0));
  }();
  return type;
}

// Fits a typed set-up function to GObject's untyped callback. Init is a template argument, so each
// interface gets its own plain function without a cast between function types.
template <typename Iface, void (*Init)(Iface*)>
void InitInterface(gpointer iface, gpointer) {
  Init(static_cast<Iface*>(iface));
}

// AtkWindow consists of signals only, so there are no entries to fill in.
void NoInit(gpointer, gpointer) {}

GType TypeFor(uint32_t interfaces) {
  static std::unordered_map<uint32_t, GType> types;
  auto found = types.find(interfaces);
  if (found != types.end()) return found->second;
  char name[64];
  // The name carries the mask in hex, for instance TovrellAccessible05 for the mask 5, so
  // different sets get the different names GObject requires.
  std::snprintf(name, sizeof name, "TovrellAccessible%02x", interfaces);
  GTypeInfo info{};
  info.class_size = sizeof(AtkObjectClass);
  info.instance_size = sizeof(Accessible);
  GType type = g_type_register_static(BaseType(), name, &info, GTypeFlags(0));
  // Interfaces are added straight after registration, before an object of the type exists, since
  // they have to be in place when its class is set up.
  auto add = [&](uint32_t bit, GType iface, GInterfaceInitFunc init) {
    if (!(interfaces & bit)) return;
    GInterfaceInfo ii{init, nullptr, nullptr};
    g_type_add_interface_static(type, iface, &ii);
  };
  add(kComponent, ATK_TYPE_COMPONENT, InitInterface<AtkComponentIface, InitComponent>);
  add(kAction, ATK_TYPE_ACTION, InitInterface<AtkActionIface, InitAction>);
  add(kText, ATK_TYPE_TEXT, InitInterface<AtkTextIface, InitText>);
  add(kImage, ATK_TYPE_IMAGE, InitInterface<AtkImageIface, InitImage>);
  add(kTable, ATK_TYPE_TABLE, InitInterface<AtkTableIface, InitTable>);
  add(kTableCell, ATK_TYPE_TABLE_CELL, InitInterface<AtkTableCellIface, InitTableCell>);
  add(kSelection, ATK_TYPE_SELECTION, InitInterface<AtkSelectionIface, InitSelection>);
  add(kWindow, ATK_TYPE_WINDOW, NoInit);
  types.emplace(interfaces, type);
  return type;
}

}  // namespace

// Only the pointer is kept, so the model has to outlive the objects that ask it.
void SetModel(Model* model) { g_model = model; }
Model& TheModel() { return *g_model; }

AtkObject* ExistingObject(const NodeKey& node) {
  auto found = Objects().find(node);
  return found == Objects().end() ? nullptr : found->second;
}

AtkObject* ObjectFor(const NodeKey& node) {
  if (AtkObject* existing = ExistingObject(node)) return existing;
  NodeInfo info;
  if (!TheModel().Describe(node, &info)) return nullptr;
  // The interfaces are fixed at this point, as a GObject keeps its type for life; a node that
  // offers others later still shows the set it had here.
  auto* object = static_cast<Accessible*>(g_object_new(TypeFor(info.interfaces), nullptr));
  object->key = node;
  object->interfaces = info.interfaces;
  object->gone = false;
  AtkObject* atk = ATK_OBJECT(object);
  atk->role = AtkRoleOf(info.role);
  // The reference from g_object_new passes to the table, and Forget gives it back. Track here is
  // likewise paired with Untrack there.
  Objects().emplace(node, atk);
  TheModel().Track(node);
  return atk;
}

void Forget(const NodeKey& node) {
  auto found = Objects().find(node);
  if (found == Objects().end()) return;
  AtkObject* object = found->second;
  // Leaving the table and setting gone come before the signal, so a listener that queries the
  // object during the emission already gets the defunct answers. The table's reference is dropped
  // last to keep the object alive until then; clients with references of their own keep a defunct
  // object.
  Objects().erase(found);
  TheModel().Untrack(node);
  AsAccessible(object)->gone = true;
  atk_object_notify_state_change(object, ATK_STATE_DEFUNCT, TRUE);
  g_object_unref(object);
}

AtkObject* DefunctObject(const NodeKey& node) {
  // Mask 0 gives a type without interfaces. The object is neither entered in the table nor
  // tracked, so a later ObjectFor for the same key does not find it.
  auto* object = static_cast<Accessible*>(g_object_new(TypeFor(0), nullptr));
  object->key = node;
  object->interfaces = 0;
  object->gone = true;
  return ATK_OBJECT(object);
}

Accessible* AsAccessible(gpointer object) {
  // Null and objects of other types both give null, which NodeOf turns into false.
  return G_TYPE_CHECK_INSTANCE_TYPE(object, BaseType()) ? static_cast<Accessible*>(object) : nullptr;
}

bool NodeOf(gpointer object, NodeKey* key, NodeInfo* info) {
  Accessible* a = AsAccessible(object);
  if (!a || a->gone) return false;
  *key = a->key;
  // Without info the model is not asked, so true means only that the object is not gone. With
  // info, false can also mean that the model cannot describe the node, and key is filled by then.
  if (!info) return true;
  return TheModel().Describe(a->key, info);
}

AtkRole AtkRoleOf(Role role) {
  // There is no default case, so the compiler can warn when a new role has no line here; a value
  // outside the list falls through to ATK_ROLE_UNKNOWN.
  switch (role) {
    case Role::Application: return ATK_ROLE_APPLICATION;
    case Role::Dialog: return ATK_ROLE_DIALOG;
    case Role::Window: return ATK_ROLE_FRAME;
    case Role::Panel: return ATK_ROLE_PANEL;
    case Role::PushButton: return ATK_ROLE_PUSH_BUTTON;
    case Role::CheckBox: return ATK_ROLE_CHECK_BOX;
    case Role::RadioButton: return ATK_ROLE_RADIO_BUTTON;
    case Role::Label: return ATK_ROLE_LABEL;
    case Role::Image: return ATK_ROLE_IMAGE;
    case Role::Separator: return ATK_ROLE_SEPARATOR;
    case Role::Table: return ATK_ROLE_TABLE;
    case Role::TreeTable: return ATK_ROLE_TREE_TABLE;
    case Role::ColumnHeader: return ATK_ROLE_TABLE_COLUMN_HEADER;
    case Role::Grouping: return ATK_ROLE_GROUPING;
    case Role::Row: return ATK_ROLE_TABLE_ROW;
    case Role::Cell: return ATK_ROLE_TABLE_CELL;
    case Role::Link: return ATK_ROLE_LINK;
    case Role::PopupMenu: return ATK_ROLE_POPUP_MENU;
    case Role::MenuItem: return ATK_ROLE_MENU_ITEM;
    case Role::CheckMenuItem: return ATK_ROLE_CHECK_MENU_ITEM;
    case Role::RadioMenuItem: return ATK_ROLE_RADIO_MENU_ITEM;
    case Role::Menu: return ATK_ROLE_MENU;
  }
  return ATK_ROLE_UNKNOWN;
}

AtkStateType AtkStateOf(State state) {
  switch (state) {
    case State::Active: return ATK_STATE_ACTIVE;
    case State::Checkable: return ATK_STATE_CHECKABLE;
    case State::Checked: return ATK_STATE_CHECKED;
    case State::Collapsed: return ATK_STATE_COLLAPSED;
    case State::Default: return ATK_STATE_DEFAULT;
    case State::Enabled: return ATK_STATE_ENABLED;
    case State::Expandable: return ATK_STATE_EXPANDABLE;
    case State::Expanded: return ATK_STATE_EXPANDED;
    case State::Focusable: return ATK_STATE_FOCUSABLE;
    case State::Focused: return ATK_STATE_FOCUSED;
    case State::ManagesDescendants: return ATK_STATE_MANAGES_DESCENDANTS;
    case State::Modal: return ATK_STATE_MODAL;
    case State::MultiSelectable: return ATK_STATE_MULTISELECTABLE;
    case State::Pressed: return ATK_STATE_PRESSED;
    case State::Resizable: return ATK_STATE_RESIZABLE;
    case State::Selectable: return ATK_STATE_SELECTABLE;
    case State::Selected: return ATK_STATE_SELECTED;
    case State::Sensitive: return ATK_STATE_SENSITIVE;
    case State::Showing: return ATK_STATE_SHOWING;
    case State::Visible: return ATK_STATE_VISIBLE;
    // Count only marks the end of the list and is no state of its own.
    case State::Count: break;
  }
  return ATK_STATE_INVALID;
}

}  // namespace rt::access::atk
