#include "trend_lib/data/drdata.h"

#include <cmath>
#include <cstring>

namespace {

DWORD DateOf(const drdata_t& record) { return record.date; }

bool Close(float a, float b) { return std::fabs(a - b) <= 1e-5; }

bool Same(const drdata_t& a, const drdata_t& b) {
  return std::memcmp(a.code, b.code, sizeof a.code) == 0 && a.date == b.date && Close(a.bonus, b.bonus) &&
         Close(a.rights, b.rights) && Close(a.rights_price, b.rights_price) && Close(a.dividend, b.dividend) &&
         a.reserved == b.reserved;
}

}  // namespace

int CDRData::InsertDRDataSort(const drdata_t& record) { return InsertSortedBy(record, DateOf); }

void CDRData::Sort() {
  SortBy([](const drdata_t& a, const drdata_t& b) { return a.date < b.date; });
}

BOOL CDRData::IsSameAs(const CDRData* other) const {
  if (other == nullptr || other->GetSize() != GetSize()) return FALSE;
  for (int i = 0; i < GetSize(); ++i) {
    if (!Same(m_pData[i], other->m_pData[i])) return FALSE;
  }
  return TRUE;
}
