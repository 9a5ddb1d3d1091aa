#include "trend_lib/data/alarm_cond.h"

#include "win32/sync.h"

namespace {

class HoldMutex {
 public:
  explicit HoldMutex(HANDLE mutex) : mutex_(mutex) { WaitForSingleObject(mutex_, INFINITE); }
  HoldMutex(const HoldMutex&) = delete;
  HoldMutex& operator=(const HoldMutex&) = delete;
  ~HoldMutex() { ReleaseMutex(mutex_); }

 private:
  HANDLE mutex_;
};

}  // namespace

CAlarmCondContainer::CAlarmCondContainer() : m_hMutex(CreateMutexW(nullptr, FALSE, nullptr)) {}

CAlarmCondContainer::~CAlarmCondContainer() {
  CAlarmCondContainer::RemoveAll();
  CloseHandle(m_hMutex);
}

void CAlarmCondContainer::RemoveAll() {
  HoldMutex hold(m_hMutex);
  CTrvArray::RemoveAll();
}

int CAlarmCondContainer::Add(_alarm_cond_t& cond) {
  HoldMutex hold(m_hMutex);
  return CTrvArray::Add(cond);
}

void CAlarmCondContainer::RemoveAt(int index, int count) {
  HoldMutex hold(m_hMutex);
  CTrvArray::RemoveAt(index, count);
}
