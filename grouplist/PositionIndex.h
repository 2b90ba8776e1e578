// An index over a sequence kept elsewhere in the order of addition: for a
// key, the position of the first entry that holds it. Positions are 0, 1,
// 2, ... in the order they are inserted. The owner computes
// each key's hash and decides equality; the index only narrows a look-up
// down to the entries whose hash is the same, so that finding a key no
// longer grows with the number of entries.
//
// Open addressing with linear probing in a power-of-two table kept at most
// half full. Each slot keeps the full hash, so growing needs no keys and a
// probe compares keys only when the hashes are equal.
#pragma once

#include <cstddef>
#include <vector>

class PositionIndex {
 public:
  // The first position p, in the order they were added, whose hash is
  // `hash` and for which isKey(p) is true; -1 when there is none.
  template <class IsKey>
  int Find(size_t hash, IsKey isKey) const {
    if (m_Slots.empty()) return -1;
    for (size_t i = hash & Mask();; i = (i + 1) & Mask()) {
      const Slot& slot = m_Slots[i];
      if (slot.position < 0) return -1;
      if (slot.hash == hash && isKey(slot.position)) return slot.position;
    }
  }

  // Makes room for `count` positions in all, so that that many Insert calls
  // need no memory. May throw std::bad_alloc; the index is unchanged then.
  void Reserve(size_t count) {
    size_t capacity = m_Slots.empty() ? kFirstCapacity : m_Slots.size();
    while (capacity < 2 * count) capacity *= 2;
    if (capacity == m_Slots.size()) return;
    // Re-inserted in the order of their positions, so that of two entries
    // under equal keys the earlier one still comes first on its probe run.
    std::vector<Slot> byPosition(m_Count);
    for (const Slot& slot : m_Slots)
      if (slot.position >= 0) byPosition[static_cast<size_t>(slot.position)] = slot;
    std::vector<Slot> grown(capacity);
    const size_t mask = capacity - 1;
    for (const Slot& slot : byPosition) {
      size_t i = slot.hash & mask;
      while (grown[i].position >= 0) i = (i + 1) & mask;
      grown[i] = slot;
    }
    m_Slots.swap(grown);
  }

  // Adds a position under `hash`, after every position added before it
  // under an equal key. Call Reserve(count + 1) first: then it cannot fail.
  void Insert(size_t hash, int position) {
    size_t i = hash & Mask();
    while (m_Slots[i].position >= 0) i = (i + 1) & Mask();
    m_Slots[i] = Slot{hash, position};
    ++m_Count;
  }

 private:
  static constexpr size_t kFirstCapacity = 16;
  struct Slot {
    size_t hash = 0;
    int position = -1;  // -1: empty
  };
  size_t Mask() const { return m_Slots.size() - 1; }

  std::vector<Slot> m_Slots;
  size_t m_Count = 0;
};
