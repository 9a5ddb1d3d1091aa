#include "trend_lib/base/trv_map.h"

#include <algorithm>
#include <cstdint>
#include <new>

namespace {

// The position before the first association.
const TRVPOSITION kBeforeStart = reinterpret_cast<TRVPOSITION>(static_cast<std::intptr_t>(-1));

LPCWSTR OrEmpty(LPCWSTR key) { return key == nullptr ? u"" : key; }

}  // namespace

CTrvMapStringToPtr::CTrvMapStringToPtr(int blockSize)
    : m_pHashTable(nullptr),
      m_nHashTableSize(17),
      m_nCount(0),
      m_pFreeList(nullptr),
      m_pBlocks(nullptr),
      m_nBlockSize(blockSize > 0 ? blockSize : 10) {}

CTrvMapStringToPtr::~CTrvMapStringToPtr() { RemoveAll(); }

UINT CTrvMapStringToPtr::HashKey(LPCWSTR key) const {
  UINT hash = 0;
  for (key = OrEmpty(key); *key != 0; ++key) hash = hash * 33 + *key;
  return hash;
}

void CTrvMapStringToPtr::InitHashTable(UINT size, BOOL allocNow) {
  // Resizing a filled table would lose its associations' places.
  if (m_nCount > 0) return;
  Object::operator delete[](m_pHashTable);
  m_pHashTable = nullptr;
  m_nHashTableSize = size > 0 ? size : 1;
  if (allocNow) {
    m_pHashTable = static_cast<CAssoc**>(Object::operator new[](m_nHashTableSize * sizeof(CAssoc*)));
    std::fill_n(m_pHashTable, m_nHashTableSize, nullptr);
  }
}

void CTrvMapStringToPtr::RemoveAll() {
  if (m_pHashTable != nullptr) {
    for (UINT bucket = 0; bucket < m_nHashTableSize; ++bucket) {
      for (CAssoc* assoc = m_pHashTable[bucket]; assoc != nullptr; assoc = assoc->pNext) {
        assoc->key.~CTrvString();
      }
    }
  }
  Object::operator delete[](m_pHashTable);
  m_pHashTable = nullptr;
  m_nCount = 0;
  m_pFreeList = nullptr;
  while (m_pBlocks != nullptr) {
    CPlex* next = m_pBlocks->pNext;
    Object::operator delete[](m_pBlocks);
    m_pBlocks = next;
  }
}

CTrvMapStringToPtr::CAssoc* CTrvMapStringToPtr::NewAssoc() {
  if (m_pFreeList == nullptr) {
    // A block is its link followed by the associations, threaded onto the free list.
    void* memory = Object::operator new[](sizeof(CPlex) + m_nBlockSize * sizeof(CAssoc));
    auto* block = static_cast<CPlex*>(memory);
    block->pNext = m_pBlocks;
    m_pBlocks = block;
    auto* assocs = reinterpret_cast<CAssoc*>(block + 1);
    for (int i = m_nBlockSize - 1; i >= 0; --i) {
      assocs[i].pNext = m_pFreeList;
      m_pFreeList = &assocs[i];
    }
  }
  CAssoc* assoc = m_pFreeList;
  m_pFreeList = m_pFreeList->pNext;
  ::new (static_cast<void*>(&assoc->key)) CTrvString();
  assoc->value = nullptr;
  ++m_nCount;
  return assoc;
}

void CTrvMapStringToPtr::FreeAssoc(CAssoc* assoc) {
  assoc->key.~CTrvString();
  assoc->pNext = m_pFreeList;
  m_pFreeList = assoc;
  if (--m_nCount == 0) RemoveAll();
}

CTrvMapStringToPtr::CAssoc* CTrvMapStringToPtr::GetAssocAt(LPCWSTR key, UINT& bucket) const {
  bucket = HashKey(key) % m_nHashTableSize;
  if (m_pHashTable == nullptr) return nullptr;
  for (CAssoc* assoc = m_pHashTable[bucket]; assoc != nullptr; assoc = assoc->pNext) {
    if (assoc->key.Compare(OrEmpty(key)) == 0) return assoc;
  }
  return nullptr;
}

BOOL CTrvMapStringToPtr::Lookup(LPCWSTR key, void*& value) const {
  UINT bucket = 0;
  const CAssoc* assoc = GetAssocAt(key, bucket);
  if (assoc == nullptr) return FALSE;
  value = assoc->value;
  return TRUE;
}

BOOL CTrvMapStringToPtr::LookupKey(LPCWSTR key, LPCWSTR& storedKey) const {
  UINT bucket = 0;
  const CAssoc* assoc = GetAssocAt(key, bucket);
  if (assoc == nullptr) return FALSE;
  storedKey = assoc->key;
  return TRUE;
}

void*& CTrvMapStringToPtr::operator[](LPCWSTR key) {
  UINT bucket = 0;
  CAssoc* assoc = GetAssocAt(key, bucket);
  if (assoc != nullptr) return assoc->value;
  if (m_pHashTable == nullptr) InitHashTable(m_nHashTableSize);
  assoc = NewAssoc();
  assoc->nHashValue = bucket;
  assoc->key = OrEmpty(key);
  assoc->pNext = m_pHashTable[bucket];
  m_pHashTable[bucket] = assoc;
  return assoc->value;
}

BOOL CTrvMapStringToPtr::RemoveKey(LPCWSTR key) {
  if (m_pHashTable == nullptr) return FALSE;
  const UINT bucket = HashKey(key) % m_nHashTableSize;
  for (CAssoc** link = &m_pHashTable[bucket]; *link != nullptr; link = &(*link)->pNext) {
    if ((*link)->key.Compare(OrEmpty(key)) == 0) {
      CAssoc* found = *link;
      *link = found->pNext;
      FreeAssoc(found);
      return TRUE;
    }
  }
  return FALSE;
}

TRVPOSITION CTrvMapStringToPtr::GetStartPosition() const { return m_nCount == 0 ? nullptr : kBeforeStart; }

void CTrvMapStringToPtr::GetNextAssoc(TRVPOSITION& position, CTrvString& key, void*& value) const {
  CAssoc* assoc = reinterpret_cast<CAssoc*>(position);
  if (position == kBeforeStart) {
    assoc = nullptr;
    for (UINT bucket = 0; bucket < m_nHashTableSize && assoc == nullptr; ++bucket) {
      assoc = m_pHashTable[bucket];
    }
  }
  if (assoc == nullptr) {
    position = nullptr;
    return;
  }
  key = assoc->key;
  value = assoc->value;
  CAssoc* next = assoc->pNext;
  for (UINT bucket = assoc->nHashValue + 1; next == nullptr && bucket < m_nHashTableSize; ++bucket) {
    next = m_pHashTable[bucket];
  }
  position = reinterpret_cast<TRVPOSITION>(next);
}
