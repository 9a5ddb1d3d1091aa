// CGridFilterAlgorithm: the column filters of a grid mode over the row container T (one per
// column, in column-index order) and how a row is tested against them: an advanced filter
// tests the row object, any other filter the row's text in its column. A row passes when no
// active filter (IsFiltered) rejects it. Used where the mode works. Columns (and so filters)
// may be added on the UI thread while the GRID thread filters rows the mode was given before,
// so the list of filters is read and grown under a lock; the filters themselves stay.

#ifndef TORVI_UI_INCLUDE_UI_GRID_MODES_GRID_FILTER_ALGORITHM_H_
#define TORVI_UI_INCLUDE_UI_GRID_MODES_GRID_FILTER_ALGORITHM_H_

#include <mutex>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "ui/grid/filters/grid_adv_filter.h"

template <class T>
class CGridFilterAlgorithm {
 public:
  using Row = typename T::value_type;
  using Item = typename Row::element_type;

  // One filter as a pass asks it: its column and, for an advanced one, that form.
  struct Check {
    int column;
    CGridFilter* filter;
    CGridAdvFilter<Item>* advanced;
  };

  void AddFilter(boost::shared_ptr<CGridFilter> filter) {
    std::lock_guard<std::mutex> guard(m_FiltersLock);
    m_Filters.push_back(filter);
  }
  int GetFilterCount() const {
    std::lock_guard<std::mutex> guard(m_FiltersLock);
    return static_cast<int>(m_Filters.size());
  }
  // The column's filter; null for a column without one.
  boost::shared_ptr<CGridFilter> GetFilter(int nCol) const {
    std::lock_guard<std::mutex> guard(m_FiltersLock);
    if (nCol < 0 || nCol >= static_cast<int>(m_Filters.size())) return {};
    return m_Filters[static_cast<size_t>(nCol)];
  }
  void SetTextGetter(boost::function<CString(Row, int)> getter) { m_TextGetter = getter; }

  Check CheckOf(int nCol) const {
    CGridFilter* filter = GetFilter(nCol).get();
    CGridAdvFilter<Item>* advanced =
        filter != nullptr && filter->IsAdvFilter() ? dynamic_cast<CGridAdvFilter<Item>*>(filter) : nullptr;
    return {nCol, filter, advanced};
  }
  // The filters that narrow their column now.
  std::vector<Check> ActiveChecks() const {
    std::vector<Check> checks;
    const int count = GetFilterCount();
    for (int nCol = 0; nCol < count; ++nCol) {
      const Check check = CheckOf(nCol);
      if (check.filter != nullptr && check.filter->IsFiltered()) checks.push_back(check);
    }
    return checks;
  }
  // Whether the filter of `check` rejects the row; a column without a filter rejects nothing.
  bool Rejects(const Check& check, const Row& row) const {
    if (check.filter == nullptr) return false;
    if (check.advanced != nullptr) return check.advanced->FilterItem(row) != FALSE;
    if (check.filter->IsAdvFilter()) return false;
    return check.filter->Filter(m_TextGetter(row, check.column)) != FALSE;
  }
  bool PassesAll(const std::vector<Check>& checks, const Row& row) const {
    for (const Check& check : checks) {
      if (Rejects(check, row)) return false;
    }
    return true;
  }

  // The filters as they are now, one per column.
  std::vector<boost::shared_ptr<CGridFilter>> Filters() const {
    std::lock_guard<std::mutex> guard(m_FiltersLock);
    return m_Filters;
  }

 private:
  mutable std::mutex m_FiltersLock;
  std::vector<boost::shared_ptr<CGridFilter>> m_Filters;
  boost::function<CString(Row, int)> m_TextGetter;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_MODES_GRID_FILTER_ALGORITHM_H_
