// CCS: a critical section, taken only through the scoped guard CCSAutoLock.
//
//   CCS m_csAccounts;
//   ...
//   CCSAutoLock lock(&m_csAccounts);
//
// The section is re-entrant for the thread that holds it: a nested guard on the same thread
// does not block. A CCS must outlive every guard on it.
//
// A copy gets a section of its own (classes holding a CCS are copied whole, and two objects
// must never share or duplicate one operating-system section); assigning keeps the target's.
//
// One of the shared protocol headers (torvi_protocol): several libraries guard their caches
// with it and none links another for it. Users link the win32 layer.

#ifndef TORVI_PROTOCOL_INCLUDE_TORVIAPI_CCS_H_
#define TORVI_PROTOCOL_INCLUDE_TORVIAPI_CCS_H_

#include "win32/sync.h"

class CCS {
 public:
  CCS() { InitializeCriticalSection(&m_cs); }
  CCS(const CCS&) : CCS() {}
  CCS& operator=(const CCS&) { return *this; }
  virtual ~CCS() {
    DeleteCriticalSection(&m_cs);
    m_bLocked = 0;
  }

 private:
  friend class CCSAutoLock;

  CRITICAL_SECTION m_cs;
  // 1 while a guard holds the section. A nested guard's end clears it although the thread
  // still holds the section: nothing may decide anything on it.
  int m_bLocked = 0;
};

class CCSAutoLock {
 public:
  explicit CCSAutoLock(CCS* section) : m_pCS(section) {
    EnterCriticalSection(&m_pCS->m_cs);
    m_pCS->m_bLocked = 1;
  }
  CCSAutoLock(const CCSAutoLock&) = delete;
  CCSAutoLock& operator=(const CCSAutoLock&) = delete;
  // The flag is cleared while the section is still held, so that it is only ever written
  // by the holder.
  ~CCSAutoLock() {
    m_pCS->m_bLocked = 0;
    LeaveCriticalSection(&m_pCS->m_cs);
  }

 private:
  CCS* m_pCS;
};

#endif  // TORVI_PROTOCOL_INCLUDE_TORVIAPI_CCS_H_
