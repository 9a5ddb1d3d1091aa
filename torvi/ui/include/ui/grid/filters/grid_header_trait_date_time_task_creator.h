// CGridHeaderTraitDateTimeTaskCreator: how a date, time or date-time filter column reaches
// its filter, which lives in the grid's mode over the pane's row type: the dialog asks the
// column's range and hands back each bound the user moves, as grid tasks; the trait's filter
// and sorter come from here too. The trait that is given a creator owns it. The standard one
// is the template CGridHeaderTraitDateTimeExTaskCreator (grid_date_time_ex_filter.h).

#ifndef TORVI_UI_INCLUDE_UI_GRID_FILTERS_GRID_HEADER_TRAIT_DATE_TIME_TASK_CREATOR_H_
#define TORVI_UI_INCLUDE_UI_GRID_FILTERS_GRID_HEADER_TRAIT_DATE_TIME_TASK_CREATOR_H_

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/ole_date_time.h"

class CGridFilter;
class CGridSorter;
class CMultipurposeGridListCtrl;

class CGridHeaderTraitDateTimeTaskCreator {
 public:
  virtual ~CGridHeaderTraitDateTimeTaskCreator() = default;

  // `onRange` gets the column's minimum and maximum on the UI thread.
  virtual void RequestMaxMinDateTime(CMultipurposeGridListCtrl* grid, int nCol,
                                     boost::function<void(const COleDateTime&, const COleDateTime&)> onRange) = 0;
  virtual void AfterDateTimeChange(CMultipurposeGridListCtrl* grid, int nCol, const COleDateTime& after) = 0;
  virtual void BeforeDateTimeChange(CMultipurposeGridListCtrl* grid, int nCol, const COleDateTime& before) = 0;
  virtual void CreateFilter(boost::shared_ptr<CGridFilter>& result) = 0;
  virtual void CreateSorter(boost::shared_ptr<CGridSorter>& result) = 0;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_FILTERS_GRID_HEADER_TRAIT_DATE_TIME_TASK_CREATOR_H_
