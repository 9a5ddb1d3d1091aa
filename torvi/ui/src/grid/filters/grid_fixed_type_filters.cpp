/*
 * Type filters whose list is fixed at construction: they are enabled from the start and ignore
 * whatever types SetTypes is given.
 */
#include "ui/grid/filters/grid_fixed_type_filters.h"

CGridRegularTypeFilter::CGridRegularTypeFilter(const std::vector<std::pair<CString, int>>& types) {
  m_Types = types;
  m_bEnabled = true;
}

void CGridRegularTypeFilter::SetTypes(const std::vector<CString>& /*types*/) {}

CGridShowHideTypeFilter::CGridShowHideTypeFilter() {
  m_Types = {{CString(u"Show"), 1}, {CString(u"Hidden"), 0}};
  m_bEnabled = true;
}

void CGridShowHideTypeFilter::SetTypes(const std::vector<CString>& /*types*/) {}
