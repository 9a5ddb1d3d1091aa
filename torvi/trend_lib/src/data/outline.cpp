/*
 * Keeps outline records ordered by time and base data by date, with inserting and sorting using
 * the same key so that both agree on the order.
 */
#include "trend_lib/data/outline.h"

int COutline::InsertOutlineSort(const outline_t& record) {
  return InsertSortedBy(record, [](const outline_t& r) { return r.time; });
}

void COutline::Sort() {
  SortBy([](const outline_t& a, const outline_t& b) { return a.time < b.time; });
}

int CBaseData::InsertBaseDataSort(const basedata_t& record) {
  return InsertSortedBy(record, [](const basedata_t& r) { return r.date; });
}

void CBaseData::Sort() {
  SortBy([](const basedata_t& a, const basedata_t& b) { return a.date < b.date; });
}
