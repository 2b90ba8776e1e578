/*
 * Maps each cell text to one entry by hashing its code units, looking up candidate positions and
 * confirming the full key, and appends an entry only when none matches.
 */
#include "GroupingMap.h"

#include <cstdint>

GroupingEntry& GroupingMap::FindOrAdd(const CString& key) {
  const size_t hash = m_Hash(key);
  const int found = m_Index.Find(hash, [&](int position) { return m_Entries[position].m_Key == key; });
  if (found >= 0) return m_Entries[static_cast<size_t>(found)];
  // Everything that can fail happens before anything changes.
  m_Index.Reserve(m_Entries.size() + 1);
  m_Entries.push_back(GroupingEntry{key, {}});
  m_Index.Insert(hash, static_cast<int>(m_Entries.size() - 1));
  return m_Entries.back();
}

size_t GroupingMap::HashCodeUnits(const CString& key) {
  uint64_t hash = 0xCBF29CE484222325ull;
  const LPCWSTR units = key.GetString();
  for (int i = 0; i < key.GetLength(); ++i) {
    hash ^= static_cast<uint16_t>(units[i]);
    hash *= 0x100000001B3ull;
  }
  // Folds the upper half into the lower, so a 32-bit size_t still reflects both.
  return static_cast<size_t>(hash ^ (hash >> 32));
}
