// CGridAdvSorter: the base of the sorters that order whole rows of the grid's mode (by a
// state value, by a date-time of the row), over the row class Item. CompareItem is a
// less-than predicate; the mode asks the descending order with the rows swapped. The text
// comparison of the base is not used.

#ifndef TORVI_UI_INCLUDE_UI_GRID_MODES_GRID_ADV_SORTER_H_
#define TORVI_UI_INCLUDE_UI_GRID_MODES_GRID_ADV_SORTER_H_

#include <boost/shared_ptr.hpp>

#include "ui/grid/grid_sorter.h"

template <class Item>
class CGridAdvSorter : public CGridSorter {
 public:
  bool IsAdvSorter() const override { return true; }
  bool Compare(const CString& /*left*/, const CString& /*right*/) const override { return false; }

  virtual bool CompareItem(boost::shared_ptr<Item> left, boost::shared_ptr<Item> right) const = 0;

 protected:
  CGridAdvSorter() = default;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_MODES_GRID_ADV_SORTER_H_
