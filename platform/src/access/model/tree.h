// The whole model: the application node, whose children are the visible
// top-level windows in the order they first appeared, and below them the
// window nodes, the list-view parts and the open menu's items. Answers
// the ATK adapter (Model) and the change tracker.
#pragma once

#include <windows.h>

#include <functional>
#include <unordered_set>
#include <vector>

#include "bridge/bridge.h"

namespace rt::access {

class Tree final : public Model {
 public:
  NodeKey Root() override;
  bool Describe(const NodeKey& node, NodeInfo* info) override;
  std::vector<NodeKey> Children(const NodeKey& node) override;
  bool Parent(const NodeKey& node, NodeKey* parent) override;
  bool DoAction(const NodeKey& node, int index) override;
  bool GrabFocus(const NodeKey& node) override;
  bool TableSize(const NodeKey& table, int* rows, int* columns) override;
  bool TableCell(const NodeKey& table, int row, int column, NodeKey* cell) override;
  bool TableRow(const NodeKey& table, int row, NodeKey* node) override;
  bool TableColumnHeader(const NodeKey& table, int column, NodeKey* header) override;
  std::vector<int> SelectedRows(const NodeKey& table) override;
  bool CellPosition(const NodeKey& cell, NodeKey* table, int* row, int* column) override;
  void Track(const NodeKey& node) override;
  void Untrack(const NodeKey& node) override;

  // The node with the keyboard focus: the open menu's highlighted item,
  // else the focus window's node (inside a list-view: its focused row or
  // group), else the active window. A null key when the program has none.
  NodeKey Focus();
  // The table a node lies in (a list-view's node), or a null key.
  static NodeKey TableOf(const NodeKey& node);

  const std::unordered_set<NodeKey, NodeKeyHash>& Tracked() const { return tracked_; }
  // Told when the adapter starts or stops tracking a node.
  void SetTrackListener(std::function<void(const NodeKey&, bool tracked)> listener) {
    listener_ = std::move(listener);
  }

 private:
  std::vector<HWND> TopLevels();

  std::vector<HWND> topLevels_;  // in the order they appeared
  std::unordered_set<NodeKey, NodeKeyHash> tracked_;
  std::function<void(const NodeKey&, bool)> listener_;
};

// The program's one tree.
Tree& TheTree();

}  // namespace rt::access
