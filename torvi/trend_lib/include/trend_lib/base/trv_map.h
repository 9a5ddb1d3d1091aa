// CTrvMapStringToPtr: a hash map from string keys (compared unit by unit, case-sensitive) to
// pointers it does not own. Associations come in blocks of the block size; iteration visits
// the buckets in index order and, within a bucket, the most recently inserted key first.
// No locking.

#ifndef TORVI_TREND_LIB_INCLUDE_TREND_LIB_BASE_TRV_MAP_H_
#define TORVI_TREND_LIB_INCLUDE_TREND_LIB_BASE_TRV_MAP_H_

#include "trend_lib/base/trv_object.h"
#include "trend_lib/base/trv_string.h"

struct __TRVPOSITION {};
using TRVPOSITION = __TRVPOSITION*;

class CTrvMapStringToPtr : public Object {
 public:
  explicit CTrvMapStringToPtr(int blockSize = 10);
  CTrvMapStringToPtr(const CTrvMapStringToPtr&) = delete;
  CTrvMapStringToPtr& operator=(const CTrvMapStringToPtr&) = delete;
  ~CTrvMapStringToPtr() override;

  int GetCount() const { return m_nCount; }
  BOOL IsEmpty() const { return m_nCount == 0; }
  UINT GetHashTableSize() const { return m_nHashTableSize; }

  BOOL Lookup(LPCWSTR key, void*& value) const;
  // The map's own copy of the key.
  BOOL LookupKey(LPCWSTR key, LPCWSTR& storedKey) const;
  // Inserts the key with a null value when it is absent.
  void*& operator[](LPCWSTR key);
  void SetAt(LPCWSTR key, void* value) { (*this)[key] = value; }
  BOOL RemoveKey(LPCWSTR key);
  // Frees the bucket table and every block.
  void RemoveAll();

  // Null when empty.
  TRVPOSITION GetStartPosition() const;
  void GetNextAssoc(TRVPOSITION& position, CTrvString& key, void*& value) const;

  // Only while the map is empty; a map with keys keeps its table.
  void InitHashTable(UINT size, BOOL allocNow = TRUE);
  // h = h * 33 + unit over the key's code units.
  UINT HashKey(LPCWSTR key) const;

 protected:
  struct CAssoc {
    CAssoc* pNext;
    UINT nHashValue;  // the bucket index
    CTrvString key;
    void* value;
  };
  struct CPlex {
    CPlex* pNext;
  };

  CAssoc* NewAssoc();
  void FreeAssoc(CAssoc* assoc);
  CAssoc* GetAssocAt(LPCWSTR key, UINT& bucket) const;

  CAssoc** m_pHashTable;
  UINT m_nHashTableSize;
  int m_nCount;
  CAssoc* m_pFreeList;
  CPlex* m_pBlocks;
  int m_nBlockSize;
};

#endif  // TORVI_TREND_LIB_INCLUDE_TREND_LIB_BASE_TRV_MAP_H_
