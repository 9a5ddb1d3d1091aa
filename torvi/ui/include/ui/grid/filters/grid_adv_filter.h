// CGridAdvFilter: the base of the filters that test whole row objects instead of cell
// texts (date ranges, state lists), over the row class T of the grid's mode. The mode
// initialises such a filter from all rows the first time it hands it out while it holds
// rows, widens it by each row that arrives later, and asks it of each row. Changed and read
// where the mode works (the GRID thread with the asynchronous strategy).

#ifndef TORVI_UI_INCLUDE_UI_GRID_FILTERS_GRID_ADV_FILTER_H_
#define TORVI_UI_INCLUDE_UI_GRID_FILTERS_GRID_ADV_FILTER_H_

#include <vector>

#include <boost/shared_ptr.hpp>

#include "ui/grid/grid_filter.h"

template <class T>
class CGridAdvFilter : public CGridFilter {
 public:
  using Rows = std::vector<boost::shared_ptr<T>>;

  bool IsAdvFilter() override { return true; }

  // Recomputes the range from all rows and resets the filter so that it rejects nothing.
  virtual void InitFilter(const Rows& rows) = 0;
  // TRUE rejects the row.
  virtual BOOL FilterItem(boost::shared_ptr<T> row) = 0;
  // Widens the range by one new row.
  virtual void UpdateRange(boost::shared_ptr<T> row) = 0;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_FILTERS_GRID_ADV_FILTER_H_
