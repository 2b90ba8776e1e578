// The seam between the runtime's accessibility model and the ATK adapter
// that puts it on the desktop's accessibility bus.
//
// The model (access/model, in the program) describes windows, controls,
// rows and groups as nodes and performs their actions; it knows nothing of
// ATK. The adapter (access/atk, a module loaded only when an accessibility
// bus is present) wraps the nodes in ATK objects, asks the model through
// Model and is told of changes through Bridge. Both sides see only this
// header: plain types, no window handles, no GLib, so that the module
// calls into the program through these virtual functions alone.
#pragma once

#include <poll.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace rt::access {

// What a node is, in the terms screen readers use.
enum class Role : uint8_t {
  Application,
  Dialog,
  Window,
  Panel,
  PushButton,
  CheckBox,
  RadioButton,
  Label,
  Image,
  Separator,
  Table,
  TreeTable,
  ColumnHeader,
  Grouping,
  Row,
  Cell,
  Link,
  PopupMenu,
  MenuItem,
  CheckMenuItem,
  RadioMenuItem,
  Menu,
};

enum class State : uint8_t {
  Active,
  Checkable,
  Checked,
  Collapsed,
  Default,
  Enabled,
  Expandable,
  Expanded,
  Focusable,
  Focused,
  ManagesDescendants,
  Modal,
  MultiSelectable,
  Pressed,
  Resizable,
  Selectable,
  Selected,
  Sensitive,
  Showing,
  Visible,
  Count,
};
using StateSet = uint32_t;
constexpr StateSet Bit(State s) { return StateSet{1} << static_cast<unsigned>(s); }
static_assert(static_cast<unsigned>(State::Count) <= 32, "StateSet holds every state");

// The interfaces a node offers besides the object itself; fixed for a
// node's lifetime, since ATK objects keep their type.
enum Interface : uint32_t {
  kComponent = 1u << 0,  // extents
  kAction = 1u << 1,     // NodeInfo::actions
  kText = 1u << 2,       // NodeInfo::text
  kImage = 1u << 3,
  kTable = 1u << 4,      // Model::TableSize and friends
  kTableCell = 1u << 5,  // Model::CellPosition
  kSelection = 1u << 6,  // Model::SelectedRows
  kWindow = 1u << 7,     // top-level window events
};

enum class Layer : uint8_t { Widget, Window, Popup };

// Screen pixels.
struct Extents {
  int x = 0, y = 0, width = 0, height = 0;
};

// Names a node for as long as it exists. Opaque to the adapter, which
// only compares and hashes it.
struct NodeKey {
  uint8_t kind = 0;
  uintptr_t window = 0;
  int32_t a = -1;
  int32_t b = -1;
  bool operator==(const NodeKey& o) const {
    return kind == o.kind && window == o.window && a == o.a && b == o.b;
  }
  bool operator!=(const NodeKey& o) const { return !(*this == o); }
};
struct NodeKeyHash {
  size_t operator()(const NodeKey& k) const {
    size_t h = static_cast<size_t>(k.window) * 1000003u;
    h ^= (static_cast<size_t>(static_cast<uint32_t>(k.a)) << 20) ^ static_cast<uint32_t>(k.b) ^ (size_t{k.kind} << 56);
    return h;
  }
};

// A node as it is at the moment of asking. Texts are UTF-8.
struct NodeInfo {
  Role role = Role::Panel;
  std::string name;
  std::string description;
  StateSet states = 0;
  uint32_t interfaces = kComponent;
  std::vector<std::string> actions;  // names: "click", "toggle", "expand or contract"
  Extents extents;
  Layer layer = Layer::Widget;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::string text;  // kText: the node's text
};

enum class Property : uint8_t { Name, Description, Role };
enum class WindowEvent : uint8_t { Create, Destroy, Activate, Deactivate };

// Why the program thinks an accessibility bus is there.
enum class BusHint : uint8_t {
  None,
  Address,          // AT_SPI_BUS_ADDRESS
  DesktopProperty,  // the AT_SPI_BUS root-window property
  SessionBus,       // a session bus that may have org.a11y.Bus (ask it)
};

// What the adapter asks. Every call runs on the program's thread, while it
// waits for events.
class Model {
 public:
  virtual NodeKey Root() = 0;
  // False when the node is gone.
  virtual bool Describe(const NodeKey& node, NodeInfo* info) = 0;
  virtual std::vector<NodeKey> Children(const NodeKey& node) = 0;
  virtual bool Parent(const NodeKey& node, NodeKey* parent) = 0;
  // Performs action `index` of NodeInfo::actions as the same mouse action
  // would; the program sees the input after the call returns.
  virtual bool DoAction(const NodeKey& node, int index) = 0;
  virtual bool GrabFocus(const NodeKey& node) = 0;
  // kTable: rows and columns as shown.
  virtual bool TableSize(const NodeKey& table, int* rows, int* columns) = 0;
  virtual bool TableCell(const NodeKey& table, int row, int column, NodeKey* cell) = 0;
  virtual bool TableRow(const NodeKey& table, int row, NodeKey* node) = 0;
  virtual bool TableColumnHeader(const NodeKey& table, int column, NodeKey* header) = 0;
  virtual std::vector<int> SelectedRows(const NodeKey& table) = 0;
  // kTableCell: where a cell is.
  virtual bool CellPosition(const NodeKey& cell, NodeKey* table, int* row, int* column) = 0;
  // The adapter made an object for `node` (it wants change events for it
  // from now on), or let it go.
  virtual void Track(const NodeKey& node) = 0;
  virtual void Untrack(const NodeKey& node) = 0;

 protected:
  ~Model() = default;
};

// What the program tells the adapter. Changes come at idle moments, after
// the messages that made them.
class Bridge {
 public:
  virtual void StateChanged(const NodeKey& node, State state, bool on) = 0;
  virtual void PropertyChanged(const NodeKey& node, Property property) = 0;
  virtual void ChildrenChanged(const NodeKey& parent, int index, const NodeKey& child, bool added) = 0;
  virtual void ActiveDescendantChanged(const NodeKey& node, const NodeKey& descendant) = 0;
  virtual void SelectionChanged(const NodeKey& node) = 0;
  virtual void TextChanged(const NodeKey& node, const std::string& before, const std::string& after) = 0;
  virtual void WindowChanged(const NodeKey& node, WindowEvent event) = 0;
  // The node is gone for good.
  virtual void Gone(const NodeKey& node) = 0;
  // The adapter's main loop, waited for with the host (window_hooks.h).
  virtual void PrepareWait(std::vector<pollfd>& fds, int& timeoutMs) = 0;
  virtual void DispatchWait(const pollfd* fds, size_t count) = 0;

 protected:
  ~Bridge() = default;
};

// The module's entry point: puts `model` on the accessibility bus and
// returns the bridge, or null with the reason in `whyNot` (no bus after
// all, the bridge library missing).
using StartBridgeFunction = Bridge* (*)(Model* model, BusHint hint, std::string* whyNot);
constexpr const char kStartBridgeSymbol[] = "tovrell_start_access_bridge";

}  // namespace rt::access
