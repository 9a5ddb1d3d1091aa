/*
 * Keeps a column's distinct values, each with a check state, and rejects cells whose value is
 * unchecked. SetTypes must supply a non-empty list before AddType has any effect; values enter
 * checked, so a new one does not hide rows.
 */
#include "ui/grid/filters/grid_type_filter.h"

#include <algorithm>

namespace {

bool Contains(const std::vector<std::pair<CString, int>>& types, const CString& text) {
  return std::any_of(types.begin(), types.end(), [&](const auto& entry) { return entry.first.Compare(text) == 0; });
}

}  // namespace

bool CGridTypeFilter::IsFiltered() {
  return m_bEnabled && std::any_of(m_Types.begin(), m_Types.end(), [](const auto& entry) { return entry.second == 0; });
}

BOOL CGridTypeFilter::Filter(const CString& cellText) {
  if (!IsFiltered()) return FALSE;
  // A value missing from the list is not rejected, so unknown values stay visible.
  for (const auto& entry : m_Types) {
    if (entry.first.Compare(cellText) == 0) return entry.second == 0 ? TRUE : FALSE;
  }
  return FALSE;
}

void CGridTypeFilter::SetTypes(const std::vector<CString>& types) {
  m_Types.clear();
  for (const CString& text : types) {
    if (!Contains(m_Types, text)) m_Types.emplace_back(text, 1);
  }
  m_bEnabled = true;
}

void CGridTypeFilter::AddType(const CString& type) {
  if (!m_bEnabled || m_Types.empty() || Contains(m_Types, type)) return;
  m_Types.emplace_back(type, 1);
}

void CGridTypeFilter::GetTypeList(std::vector<std::pair<CString, int>>& types) const {
  types.insert(types.end(), m_Types.begin(), m_Types.end());
}

// The index follows the order of GetTypeList. An index out of range throws std::out_of_range; a
// negative one becomes a huge unsigned value and throws too.
void CGridTypeFilter::SetCheck(int nIndex, int nCheck) { m_Types.at(static_cast<std::size_t>(nIndex)).second = nCheck; }

void CGridTypeFilter::SetAllCheck(int nCheck) {
  for (auto& entry : m_Types) entry.second = nCheck;
}
