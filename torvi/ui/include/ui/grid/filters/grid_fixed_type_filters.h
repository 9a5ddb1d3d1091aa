// Type filters whose value list is fixed when they are made, so that the mode's filling
// from the column's texts (SetTypes) leaves them alone; new texts still enter through
// AddType, checked. Both are enabled from the start.
//
//   CGridRegularTypeFilter   the list given, with its check states
//   CGridShowHideTypeFilter  ("Show", checked) and ("Hidden", unchecked): rows reading
//                            "Hidden" are rejected from the start

#ifndef TORVI_UI_INCLUDE_UI_GRID_FILTERS_GRID_FIXED_TYPE_FILTERS_H_
#define TORVI_UI_INCLUDE_UI_GRID_FILTERS_GRID_FIXED_TYPE_FILTERS_H_

#include <utility>
#include <vector>

#include "ui/grid/filters/grid_type_filter.h"

class CGridRegularTypeFilter : public CGridTypeFilter {
 public:
  explicit CGridRegularTypeFilter(const std::vector<std::pair<CString, int>>& types);

  void SetTypes(const std::vector<CString>& types) override;
};

class CGridShowHideTypeFilter : public CGridTypeFilter {
 public:
  CGridShowHideTypeFilter();

  void SetTypes(const std::vector<CString>& types) override;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_FILTERS_GRID_FIXED_TYPE_FILTERS_H_
