/*
 * Decides whether cell text fails a numeric range or an exact, case-sensitive text match; TRUE or
 * true means the cell is rejected.
 */
#include "ui/grid/filters/grid_number_string_filters.h"

#include "win32/tchar.h"

// Both bounds are inclusive: 10 to 20 keeps 10 and 20 but rejects 21. Text without leading digits
// counts as 0.
bool CGridNumberFilter::Rejects(int nLower, int nUpper, const CString& cellText) {
  const int value = _wtoi(cellText.GetString());
  return value < nLower || value > nUpper;
}

BOOL CGridNumberFilter::Filter(const CString& cellText) {
  return IsFiltered() && Rejects(m_nLower, m_nUpper, cellText) ? TRUE : FALSE;
}

void CGridNumberFilter::SetBounds(int nLower, int nUpper) {
  m_nLower = nLower;
  m_nUpper = nUpper;
  m_bApplied = true;
  m_bEnabled = true;
}

bool CGridStringFilter::Rejects(const CString& filterText, const CString& cellText) {
  return !filterText.IsEmpty() && filterText.Compare(cellText) != 0;
}

BOOL CGridStringFilter::Filter(const CString& cellText) {
  return m_bEnabled && Rejects(m_Text, cellText) ? TRUE : FALSE;
}
