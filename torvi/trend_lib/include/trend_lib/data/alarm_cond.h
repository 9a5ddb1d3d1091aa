// The alarm conditions of the settings profile: raw 108-byte records, copied and stored byte
// for byte, kept in an array whose changes take its own mutex (re-entrant for the thread that
// holds it). Reads take no lock.
#pragma once

#include "trend_lib/base/trv_array.h"
#include "win32/types.h"

struct _alarm_cond_t {
  DWORD kind;  // 1 change % above value, 2 change % below value, 3 volume since last above value
  DWORD market;
  WCHAR code[16];
  float value;
  DWORD reserved[16];
};
static_assert(sizeof(_alarm_cond_t) == 108);

class CAlarmCondContainer : public CTrvArray<_alarm_cond_t, _alarm_cond_t&> {
 public:
  CAlarmCondContainer();
  CAlarmCondContainer(const CAlarmCondContainer&) = delete;
  CAlarmCondContainer& operator=(const CAlarmCondContainer&) = delete;
  ~CAlarmCondContainer() override;

  void RemoveAll() override;
  int Add(_alarm_cond_t& cond) override;
  void RemoveAt(int index, int count = 1) override;

 private:
  HANDLE m_hMutex;
};
