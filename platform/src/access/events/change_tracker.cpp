#include "events/change_tracker.h"

#include <algorithm>

#include "model/node_kinds.h"
#include "model/query_scope.h"

namespace rt::access {
namespace {

// The states a diff reports; the focus and the active window have events
// of their own (FollowFocus, FollowActiveWindow).
constexpr StateSet kFollowedApart = Bit(State::Focused) | Bit(State::Active);
// The AT-SPI bridge names a change of the default state "default", which
// its clients do not know (theirs is "is-default"): it stays unannounced
// and is read with the other states.
constexpr StateSet kUnannounced = Bit(State::Default);

bool Contains(const std::vector<NodeKey>& keys, const NodeKey& key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

ChangeTracker::ChangeTracker(Tree& tree, Bridge& bridge) : tree_(tree), bridge_(bridge) {
  // A node starts being compared from what it was when the adapter made
  // its object.
  tree_.SetTrackListener([this](const NodeKey& node, bool tracked) {
    if (!tracked) {
      snapshots_.erase(node);
      return;
    }
    bool exists = false;
    Snapshot s = Take(node, &exists);
    if (exists) snapshots_[node] = std::move(s);
  });
}

void ChangeTracker::OnMessage(MessageStage stage, const MessageEvent&) {
  if (stage == MessageStage::Return || QueryScope::Active()) return;
  changed_ = true;
  Generation::Advance();
}

ChangeTracker::Snapshot ChangeTracker::Take(const NodeKey& node, bool* exists) {
  Snapshot s;
  *exists = tree_.Describe(node, &s.info);
  if (!*exists) return s;
  s.children = tree_.Children(node);
  if (s.info.interfaces & kTable) s.selectedRows = tree_.SelectedRows(node);
  return s;
}

void ChangeTracker::OnIdle() {
  if (!changed_) return;
  changed_ = false;
  std::vector<NodeKey> gone;
  std::vector<std::pair<NodeKey, Snapshot>> now;
  for (const auto& [node, before] : snapshots_) {
    bool exists = false;
    Snapshot after = Take(node, &exists);
    if (exists)
      now.emplace_back(node, std::move(after));
    else
      gone.push_back(node);
  }
  // Emitting may make objects, and so snapshots: compare against a copy.
  for (auto& [node, after] : now) {
    auto found = snapshots_.find(node);
    if (found == snapshots_.end()) continue;
    Snapshot before = std::move(found->second);
    found->second = after;
    Compare(node, before, after);
  }
  for (const NodeKey& node : gone) {
    snapshots_.erase(node);
    bridge_.Gone(node);
  }
  FollowActiveWindow();
  FollowFocus();
}

void ChangeTracker::Compare(const NodeKey& node, const Snapshot& before, const Snapshot& after) {
  const NodeInfo& a = before.info;
  const NodeInfo& b = after.info;
  if (a.role != b.role) bridge_.PropertyChanged(node, Property::Role);
  if (a.name != b.name) bridge_.PropertyChanged(node, Property::Name);
  if (a.description != b.description) bridge_.PropertyChanged(node, Property::Description);
  if ((b.interfaces & kText) && a.text != b.text) bridge_.TextChanged(node, a.text, b.text);
  StateSet flipped = (a.states ^ b.states) & ~(kFollowedApart | kUnannounced);
  for (unsigned s = 0; s < static_cast<unsigned>(State::Count); ++s) {
    State state = static_cast<State>(s);
    if (flipped & Bit(state)) bridge_.StateChanged(node, state, (b.states & Bit(state)) != 0);
  }
  CompareChildren(node, before.children, after.children);
  if (before.selectedRows != after.selectedRows) bridge_.SelectionChanged(node);
}

void ChangeTracker::CompareChildren(const NodeKey& node, const std::vector<NodeKey>& before,
                                    const std::vector<NodeKey>& after) {
  if (before == after) return;
  // Removals from the last, so that each index is the one the child had
  // at that moment; then additions from the first.
  std::vector<NodeKey> current = before;
  for (int i = static_cast<int>(current.size()) - 1; i >= 0; --i) {
    if (Contains(after, current[i])) continue;
    NodeKey child = current[i];
    current.erase(current.begin() + i);
    bridge_.ChildrenChanged(node, i, child, false);
  }
  for (size_t i = 0; i < after.size(); ++i) {
    if (Contains(current, after[i])) continue;
    current.insert(current.begin() + static_cast<std::ptrdiff_t>(std::min(i, current.size())), after[i]);
    bridge_.ChildrenChanged(node, static_cast<int>(i), after[i], true);
    if (node == tree_.Root()) bridge_.WindowChanged(after[i], WindowEvent::Create);
  }
}

void ChangeTracker::FollowActiveWindow() {
  QueryScope scope;
  HWND active = GetActiveWindow();
  NodeKey now = active ? MakeKey(NodeKind::Window, active) : NodeKey{};
  if (now == activeWindow_) return;
  NodeInfo info;
  if (activeWindow_.kind && tree_.Describe(activeWindow_, &info)) {
    bridge_.StateChanged(activeWindow_, State::Active, false);
    bridge_.WindowChanged(activeWindow_, WindowEvent::Deactivate);
  }
  activeWindow_ = now;
  if (now.kind && tree_.Describe(now, &info)) {
    bridge_.StateChanged(now, State::Active, true);
    bridge_.WindowChanged(now, WindowEvent::Activate);
  }
}

void ChangeTracker::FollowFocus() {
  NodeKey now = tree_.Focus();
  if (now == focus_) return;
  NodeKey before = focus_;
  focus_ = now;
  NodeInfo info;
  if (before.kind && tree_.Describe(before, &info)) bridge_.StateChanged(before, State::Focused, false);
  if (!now.kind || !tree_.Describe(now, &info)) return;
  // Inside a table the table keeps the host's focus and names the part
  // that has it, as tables that manage their descendants do.
  NodeKey table = Tree::TableOf(now);
  if (table.kind) bridge_.ActiveDescendantChanged(table, now);
  bridge_.StateChanged(now, State::Focused, true);
}

}  // namespace rt::access
