// A map from handles to the objects bound to them, for look-ups that every
// message makes (which CWnd a window procedure call is for).
//
// Open addressing with linear probing in a power-of-two table that is kept
// at most half full: a look-up is one multiply, one shift and, almost
// always, one probe, whatever the number of handles. Keys are never null
// (a null slot is an empty one); values are pointers the caller owns.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace afx {

template <class Key, class Value>
class HandleTable {
 public:
  // The value bound to `key`, null when none is.
  Value Find(Key key) const {
    if (!key || !m_Slots) return nullptr;
    for (size_t i = Home(key);; i = (i + 1) & m_Mask) {
      const Slot& slot = m_Slots[i];
      if (slot.key == key) return slot.value;
      if (!slot.key) return nullptr;
    }
  }

  // Binds `key` to `value`, replacing an earlier binding.
  void Set(Key key, Value value) {
    if (!key) return;
    if (2 * (m_Count + 1) > Capacity()) Grow();
    size_t i = Home(key);
    while (m_Slots[i].key && m_Slots[i].key != key) i = (i + 1) & m_Mask;
    if (!m_Slots[i].key) ++m_Count;
    m_Slots[i] = Slot{key, value};
  }

  // Removes the binding of `key`, if any. The entries after it in its probe
  // run move back, so that no look-up stops short of them.
  void Erase(Key key) {
    if (!key || !m_Slots) return;
    size_t hole = Home(key);
    while (m_Slots[hole].key != key) {
      if (!m_Slots[hole].key) return;
      hole = (hole + 1) & m_Mask;
    }
    for (size_t next = (hole + 1) & m_Mask; m_Slots[next].key; next = (next + 1) & m_Mask) {
      // An entry may fill the hole unless its home lies after the hole,
      // up to itself (in the cyclic order of the table).
      const size_t home = Home(m_Slots[next].key);
      const bool homeBetween = hole <= next ? (home > hole && home <= next) : (home > hole || home <= next);
      if (homeBetween) continue;
      m_Slots[hole] = m_Slots[next];
      hole = next;
    }
    m_Slots[hole] = Slot{};
    --m_Count;
  }

  size_t Size() const { return m_Count; }

 private:
  struct Slot {
    Key key = nullptr;
    Value value = nullptr;
  };

  size_t Capacity() const { return m_Slots ? m_Mask + 1 : 0; }

  // Fibonacci hashing: the high bits of the key times 2^64 / phi. Handles
  // that differ only in their low bits land far apart.
  size_t Home(Key key) const {
    const uint64_t mixed = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(key)) * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(mixed >> m_Shift) & m_Mask;
  }

  void Grow() {
    const size_t oldCapacity = Capacity();
    std::unique_ptr<Slot[]> old = std::move(m_Slots);
    const size_t capacity = oldCapacity ? 2 * oldCapacity : 16;
    m_Slots.reset(new Slot[capacity]);
    m_Mask = capacity - 1;
    m_Shift = 64;
    for (size_t c = capacity; c > 1; c >>= 1) --m_Shift;
    m_Count = 0;
    for (size_t i = 0; i < oldCapacity; ++i)
      if (old[i].key) Set(old[i].key, old[i].value);
  }

  std::unique_ptr<Slot[]> m_Slots;
  size_t m_Mask = 0;
  unsigned m_Shift = 64;
  size_t m_Count = 0;
};

}  // namespace afx
