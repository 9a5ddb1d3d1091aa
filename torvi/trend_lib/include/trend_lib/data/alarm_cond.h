// The alarm conditions of the settings profile: raw 108-byte records, copied and stored byte
// for byte, kept in an array whose changes take its own mutex (re-entrant for the thread that
// holds it). A reader on another thread than the one that changes the list brackets its
// reading with Lock() and UnLock(); Serialize takes the mutex itself.

#ifndef TORVI_TREND_LIB_INCLUDE_TREND_LIB_DATA_ALARM_COND_H_
#define TORVI_TREND_LIB_INCLUDE_TREND_LIB_DATA_ALARM_COND_H_

#include "trend_lib/base/trv_array.h"
#include "trend_lib/base/trv_string.h"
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

  BOOL Lock();
  BOOL UnLock();

  void RemoveAll() override;
  int Add(_alarm_cond_t& cond) override;
  void RemoveAt(int index, int count = 1) override;
  // WriteCount and the raw records; a damaged block leaves the list as it was.
  void Serialize(CTrvArchive& ar);

  // "<code> 涨幅% > 5.00" and the like; empty for a kind other than 1-3.
  static CTrvString AlarmCondToString(_alarm_cond_t& cond);

 private:
  HANDLE m_hMutex;
};

#endif  // TORVI_TREND_LIB_INCLUDE_TREND_LIB_DATA_ALARM_COND_H_
