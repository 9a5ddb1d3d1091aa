// CMap: a hash table from KEY to VALUE, as MFC lays it out, so that walking it with
// GetStartPosition/GetNextAssoc (and so Serialize) visits the pairs in MFC's order: bucket by
// bucket, the newest pair of a bucket first.
//
// Keys hash with HashKey<ARG_KEY> and compare with CompareElements. The table has 17 buckets
// unless InitHashTable is called while the map is empty. Serialize writes the count and then
// each key and value. POSITION values and CPair pointers stay valid until their pair is removed.

#ifndef PLATFORM_MFC_INCLUDE_MFC_MAP_H_
#define PLATFORM_MFC_INCLUDE_MFC_MAP_H_

#include <vector>

#include "mfc/collection_helpers.h"
#include "mfc/exception.h"

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public CObject {
 public:
  class CPair {
   public:
    const KEY key;
    VALUE value{};

   protected:
    explicit CPair(ARG_KEY keyValue) : key(keyValue) {}
  };

  // blockSize is accepted for MFC's signature; pairs are allocated one by one.
  explicit CMap(INT_PTR blockSize = 10) { (void)blockSize; }
  ~CMap() override { RemoveAll(); }

  INT_PTR GetCount() const { return count_; }
  INT_PTR GetSize() const { return count_; }
  BOOL IsEmpty() const { return count_ == 0; }

  BOOL Lookup(ARG_KEY key, VALUE& value) const {
    const Assoc* assoc = Find(key);
    if (assoc == nullptr) return FALSE;
    value = assoc->value;
    return TRUE;
  }
  const CPair* PLookup(ARG_KEY key) const { return Find(key); }
  CPair* PLookup(ARG_KEY key) { return Find(key); }

  // The value of the key, added with a value-initialised VALUE when the key is new.
  VALUE& operator[](ARG_KEY key) {
    if (Assoc* assoc = Find(key)) return assoc->value;
    if (buckets_.empty()) buckets_.assign(tableSize_, nullptr);
    const UINT hash = HashKey<ARG_KEY>(key);
    auto* assoc = new Assoc(key, hash);
    Assoc*& bucket = buckets_[hash % tableSize_];
    assoc->next = bucket;
    bucket = assoc;
    ++count_;
    return assoc->value;
  }
  void SetAt(ARG_KEY key, ARG_VALUE value) { (*this)[key] = value; }

  BOOL RemoveKey(ARG_KEY key) {
    if (buckets_.empty()) return FALSE;
    Assoc** link = &buckets_[HashKey<ARG_KEY>(key) % tableSize_];
    for (; *link != nullptr; link = &(*link)->next) {
      if (CompareElements(&(*link)->key, &key)) {
        Assoc* removed = *link;
        *link = removed->next;
        delete removed;
        --count_;
        return TRUE;
      }
    }
    return FALSE;
  }

  void RemoveAll() {
    for (Assoc*& bucket : buckets_) {
      while (bucket != nullptr) {
        Assoc* next = bucket->next;
        delete bucket;
        bucket = next;
      }
    }
    buckets_.clear();
    count_ = 0;
  }

  POSITION GetStartPosition() const { return count_ == 0 ? nullptr : BEFORE_START_POSITION; }
  void GetNextAssoc(POSITION& position, KEY& key, VALUE& value) const {
    const Assoc* assoc = position == BEFORE_START_POSITION ? First() : reinterpret_cast<const Assoc*>(position);
    if (assoc == nullptr) AfxThrowInvalidArgException();
    position = reinterpret_cast<POSITION>(const_cast<Assoc*>(Next(assoc)));
    key = assoc->key;
    value = assoc->value;
  }
  const CPair* PGetFirstAssoc() const { return First(); }
  CPair* PGetFirstAssoc() { return const_cast<Assoc*>(First()); }
  const CPair* PGetNextAssoc(const CPair* pair) const {
    return pair == nullptr ? nullptr : Next(static_cast<const Assoc*>(pair));
  }
  CPair* PGetNextAssoc(const CPair* pair) {
    return pair == nullptr ? nullptr : const_cast<Assoc*>(Next(static_cast<const Assoc*>(pair)));
  }

  UINT GetHashTableSize() const { return tableSize_; }
  // Ignored once the map holds pairs, as their buckets are fixed.
  void InitHashTable(UINT hashSize, BOOL allocateNow = TRUE) {
    if (count_ != 0 || hashSize == 0) return;
    tableSize_ = hashSize;
    buckets_.clear();
    if (allocateNow) buckets_.assign(tableSize_, nullptr);
  }

  void Serialize(CArchive& archive) override {
    CObject::Serialize(archive);
    if (archive.IsStoring()) {
      archive.WriteCount(static_cast<DWORD_PTR>(count_));
      for (const Assoc* assoc = First(); assoc != nullptr; assoc = Next(assoc)) {
        SerializeElements<KEY>(archive, const_cast<KEY*>(&assoc->key), 1);
        SerializeElements<VALUE>(archive, const_cast<VALUE*>(&assoc->value), 1);
      }
      return;
    }
    for (DWORD_PTR count = archive.ReadCount(); count > 0; --count) {
      KEY key[1]{};
      VALUE value[1]{};
      SerializeElements<KEY>(archive, key, 1);
      SerializeElements<VALUE>(archive, value, 1);
      SetAt(key[0], value[0]);
    }
  }

 private:
  class Assoc : public CPair {
   public:
    Assoc(ARG_KEY keyValue, UINT hashValue) : CPair(keyValue), hash(hashValue) {}
    Assoc* next = nullptr;
    UINT hash;
  };

  Assoc* Find(ARG_KEY key) const {
    if (buckets_.empty()) return nullptr;
    for (Assoc* assoc = buckets_[HashKey<ARG_KEY>(key) % tableSize_]; assoc != nullptr; assoc = assoc->next) {
      if (CompareElements(&assoc->key, &key)) return assoc;
    }
    return nullptr;
  }

  const Assoc* First() const {
    for (Assoc* bucket : buckets_) {
      if (bucket != nullptr) return bucket;
    }
    return nullptr;
  }

  const Assoc* Next(const Assoc* assoc) const {
    if (assoc->next != nullptr) return assoc->next;
    for (UINT bucket = assoc->hash % tableSize_ + 1; bucket < buckets_.size(); ++bucket) {
      if (buckets_[bucket] != nullptr) return buckets_[bucket];
    }
    return nullptr;
  }

  std::vector<Assoc*> buckets_;
  UINT tableSize_ = 17;
  INT_PTR count_ = 0;
};

#endif  // PLATFORM_MFC_INCLUDE_MFC_MAP_H_
