// CGridTypeFilter: a column narrowed to a chosen set of its distinct texts. The value list
// keeps the texts in the order they were added, each with its checked state; a text that is
// unchecked rejects its rows, a text that is not in the list passes. Entries are only ever
// appended (or the list replaced whole by SetTypes), so indexes handed to the UI stay
// valid. Changed by the GRID thread's tasks only.

#ifndef TORVI_UI_INCLUDE_UI_GRID_FILTERS_GRID_TYPE_FILTER_H_
#define TORVI_UI_INCLUDE_UI_GRID_FILTERS_GRID_TYPE_FILTER_H_

#include <utility>
#include <vector>

#include "ui/grid/grid_filter.h"

class CGridTypeFilter : public CGridFilter {
 public:
  // Enabled, the list not empty and at least one entry unchecked.
  bool IsFiltered() override;
  BOOL Filter(const CString& cellText) override;
  // Replaces the list by the distinct texts, checked, in the given order; enables the filter.
  void SetTypes(const std::vector<CString>& types) override;
  // Only once the list is set: appends a new text, checked.
  void AddType(const CString& type) override;

  // Appends copies of the entries.
  void GetTypeList(std::vector<std::pair<CString, int>>& types) const;
  // Throws std::out_of_range for an index outside the list.
  void SetCheck(int nIndex, int nCheck);
  void SetAllCheck(int nCheck);

 protected:
  std::vector<std::pair<CString, int>> m_Types;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_FILTERS_GRID_TYPE_FILTER_H_
