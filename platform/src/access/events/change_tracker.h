// Turns what the program does into accessibility events. Every message
// that the model did not send itself marks the tree as changed; at the
// next idle moment each node the adapter tracks is described again and
// compared with what it was: its states, name, description and text, its
// children, a table's selection. Then the focus and the active window are
// followed, with the events screen readers announce them by.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "bridge/bridge.h"
#include "model/tree.h"
#include "window/window_hooks.h"

namespace rt::access {

class ChangeTracker {
 public:
  ChangeTracker(Tree& tree, Bridge& bridge);

  void OnMessage(MessageStage stage, const MessageEvent& event);
  void OnIdle();

 private:
  struct Snapshot {
    NodeInfo info;
    std::vector<NodeKey> children;
    std::vector<int> selectedRows;  // tables
  };

  Snapshot Take(const NodeKey& node, bool* exists);
  void Compare(const NodeKey& node, const Snapshot& before, const Snapshot& after);
  void CompareChildren(const NodeKey& node, const std::vector<NodeKey>& before, const std::vector<NodeKey>& after);
  void FollowFocus();
  void FollowActiveWindow();

  Tree& tree_;
  Bridge& bridge_;
  bool changed_ = true;
  std::unordered_map<NodeKey, Snapshot, NodeKeyHash> snapshots_;
  NodeKey focus_{};
  NodeKey activeWindow_{};
};

}  // namespace rt::access
