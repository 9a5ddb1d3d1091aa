#include "trend_lib/data/alarm.h"

#include <algorithm>

#include "base/trv_locks.h"
#include "trend_lib/data/stock_info.h"
#include "trend_lib/data/variant.h"
#include "trend_lib/profile/st_profile.h"
#include "trend_lib/trend_afx.h"

CAlarmContainer::CAlarmContainer() : m_hMutex(CreateMutexW(nullptr, FALSE, nullptr)) {}

// The process's alarms end at exit, when no mutex can be taken any more.
CAlarmContainer::~CAlarmContainer() { CloseHandle(m_hMutex); }

int CAlarmContainer::Add(_alarm_t& alarm) {
  trv::HeldMutex hold(m_hMutex);
  if (GetSize() >= kMaxAlarms) return -1;
  return CTrvArray::Add(alarm);
}

void CAlarmContainer::RemoveAt(int index, int count) {
  trv::HeldMutex hold(m_hMutex);
  CTrvArray::RemoveAt(index, count);
}

int CAlarmContainer::AddAlarm(_alarm_cond_t* cond, report_t* report, report_t* previous) {
  trv::HeldMutex hold(m_hMutex);
  if (cond == nullptr || report == nullptr || previous == nullptr) return -1;
  _alarm_t alarm{*report, *cond};
  alarm.report.volume = report->volume - previous->volume;
  alarm.report.amount = report->amount - previous->amount;
  return Add(alarm);
}

int CAlarmContainer::OnReceiveReport(CStockInfo* info, report_t* report, report_t* previous) {
  if (info == nullptr || report == nullptr || previous == nullptr || !info->IsValidStock()) return 0;
  const float last = report->last_close;
  const float price = report->price;
  if (!(last > 1e-8) || price < 1e-8) return 0;
  const float change = static_cast<float>(double{price} * 100 / last - 100);
  const float traded = report->volume - previous->volume;
  if (traded <= 0) return 0;
  // The interface thread may add conditions meanwhile: the list is read under its mutex.
  CAlarmCondContainer& conditions = AfxGetProfile().GetAlarmCondContainer();
  trv::ContainerLock lock(conditions);
  for (int i = 0; i < conditions.GetSize(); ++i) {
    _alarm_cond_t& cond = conditions.ElementAt(i);
    const bool met = (cond.kind == 1 && change > cond.value) || (cond.kind == 2 && change < cond.value) ||
                     (cond.kind == 3 && traded > cond.value);
    if (!met) continue;
    WCHAR code[17] = {};
    std::copy_n(cond.code, 16, code);
    if (!info->IsEqualTo(cond.market, code)) continue;
    AddAlarm(&cond, report, previous);
    return 1;
  }
  return 0;
}

int CAlarmContainer::HasWarning() {
  trv::HeldMutex hold(m_hMutex);
  return GetSize() > 0;
}

CTrvString CAlarmContainer::GetDescript(_alarm_t& alarm) {
  CTrvString text;
  const float value = alarm.cond.value;
  switch (alarm.cond.kind) {
    case 1:
    case 2:
      text.Format(alarm.cond.kind == 1 ? u"%s >%.2f" : u"%s <%.2f", static_cast<LPCWSTR>(AfxGetVariantName(11, FALSE)),
                  double{value});
      break;
    case 3:
      text.Format(u"%s >%.2f", static_cast<LPCWSTR>(AfxGetVariantName(13, FALSE)), value * 0.01);
      break;
    default:
      break;
  }
  return text;
}

CAlarmContainer& AfxGetAlarmContainer() {
  static CAlarmContainer alarms;
  return alarms;
}
