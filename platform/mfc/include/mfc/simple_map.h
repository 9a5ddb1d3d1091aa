// CSimpleMap: a small map kept as two parallel arrays in insertion order, found by linear
// search (equality of keys and values). An index outside the map throws CInvalidArgException.

#ifndef PLATFORM_MFC_INCLUDE_MFC_SIMPLE_MAP_H_
#define PLATFORM_MFC_INCLUDE_MFC_SIMPLE_MAP_H_

#include <vector>

#include "mfc/exception.h"

template <class TKey, class TVal>
class CSimpleMap {
 public:
  int GetSize() const { return static_cast<int>(keys_.size()); }

  // Always adds, even when the key is present; TRUE.
  BOOL Add(const TKey& key, const TVal& value) {
    keys_.push_back(key);
    values_.push_back(value);
    return TRUE;
  }
  // The first pair with the key; FALSE when there is none.
  BOOL Remove(const TKey& key) {
    const int index = FindKey(key);
    return index < 0 ? FALSE : RemoveAt(index);
  }
  BOOL RemoveAt(int index) {
    Check(index);
    keys_.erase(keys_.begin() + index);
    values_.erase(values_.begin() + index);
    return TRUE;
  }
  void RemoveAll() {
    keys_.clear();
    values_.clear();
  }
  // Replaces the value of the first pair with the key; FALSE when there is none.
  BOOL SetAt(const TKey& key, const TVal& value) {
    const int index = FindKey(key);
    if (index < 0) return FALSE;
    values_[static_cast<size_t>(index)] = value;
    return TRUE;
  }
  BOOL SetAtIndex(int index, const TKey& key, const TVal& value) {
    Check(index);
    keys_[static_cast<size_t>(index)] = key;
    values_[static_cast<size_t>(index)] = value;
    return TRUE;
  }

  // The value of the first pair with the key, or a value-initialised TVal.
  TVal Lookup(const TKey& key) const {
    const int index = FindKey(key);
    return index < 0 ? TVal{} : values_[static_cast<size_t>(index)];
  }
  TKey ReverseLookup(const TVal& value) const {
    const int index = FindVal(value);
    return index < 0 ? TKey{} : keys_[static_cast<size_t>(index)];
  }
  TKey& GetKeyAt(int index) { return keys_[Check(index)]; }
  const TKey& GetKeyAt(int index) const { return keys_[Check(index)]; }
  TVal& GetValueAt(int index) { return values_[Check(index)]; }
  const TVal& GetValueAt(int index) const { return values_[Check(index)]; }

  // -1 when absent.
  int FindKey(const TKey& key) const { return IndexOf(keys_, key); }
  int FindVal(const TVal& value) const { return IndexOf(values_, value); }

 private:
  template <class T>
  static int IndexOf(const std::vector<T>& items, const T& item) {
    for (size_t i = 0; i < items.size(); ++i) {
      if (items[i] == item) return static_cast<int>(i);
    }
    return -1;
  }

  size_t Check(int index) const {
    if (index < 0 || index >= GetSize()) AfxThrowInvalidArgException();
    return static_cast<size_t>(index);
  }

  std::vector<TKey> keys_;
  std::vector<TVal> values_;
};

#endif  // PLATFORM_MFC_INCLUDE_MFC_SIMPLE_MAP_H_
