#include "trend_lib/data/alarm_cond.h"

#include <algorithm>

#include "base/trv_locks.h"
#include "trend_lib/data/variant.h"

CAlarmCondContainer::CAlarmCondContainer() : m_hMutex(CreateMutexW(nullptr, FALSE, nullptr)) {}

// The profile's conditions end at exit, when no mutex can be taken any more.
CAlarmCondContainer::~CAlarmCondContainer() { CloseHandle(m_hMutex); }

void CAlarmCondContainer::RemoveAll() {
  trv::HeldMutex hold(m_hMutex);
  CTrvArray::RemoveAll();
}

int CAlarmCondContainer::Add(_alarm_cond_t& cond) {
  trv::HeldMutex hold(m_hMutex);
  return CTrvArray::Add(cond);
}

void CAlarmCondContainer::RemoveAt(int index, int count) {
  trv::HeldMutex hold(m_hMutex);
  CTrvArray::RemoveAt(index, count);
}

BOOL CAlarmCondContainer::Lock() { return WaitForSingleObject(m_hMutex, INFINITE) == WAIT_OBJECT_0; }

BOOL CAlarmCondContainer::UnLock() { return ReleaseMutex(m_hMutex); }

void CAlarmCondContainer::Serialize(CTrvArchive& ar) {
  if (ar.IsStoring()) {
    trv::HeldMutex hold(m_hMutex);
    CTrvArray::Serialize(ar);
    return;
  }
  // Read aside, so that a damaged block leaves the conditions as they were.
  CTrvArray<_alarm_cond_t, _alarm_cond_t&> read;
  read.Serialize(ar);
  if (ar.GetLastErrorCode() != 0) return;
  trv::HeldMutex hold(m_hMutex);
  CTrvArray::Copy(read);
}

CTrvString CAlarmCondContainer::AlarmCondToString(_alarm_cond_t& cond) {
  CTrvString text;
  const CTrvString code(cond.code, static_cast<int>(std::find(cond.code, cond.code + 16, u'\0') - cond.code));
  switch (cond.kind) {
    case 1:
    case 2:
      text.Format(cond.kind == 1 ? u"%s %s > %.2f" : u"%s %s < %.2f", static_cast<LPCWSTR>(code),
                  static_cast<LPCWSTR>(AfxGetVariantName(11, FALSE)), double{cond.value});
      break;
    case 3:
      text.Format(u"%s %s > %.2f", static_cast<LPCWSTR>(code), static_cast<LPCWSTR>(AfxGetVariantName(13, FALSE)),
                  cond.value * 0.01);
      break;
    default:
      break;
  }
  return text;
}
