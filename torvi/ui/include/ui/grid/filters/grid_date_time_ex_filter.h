// The standard filter, sorter and task creator of the date, time and date-time filter
// columns, templates over the pane's row class T, which the pane libraries instantiate with
// the value getter of the column (a row's date or time; an invalid value for a row that has
// none).
//
//   CGridDateTimeExFilter<T>                  keeps the rows whose value lies within the
//                                             range (CGridDateFilter); rows without a valid
//                                             value are never hidden
//   CGridDateTimeExSorter<T>                  orders rows by their value
//   CGridHeaderTraitDateTimeExTaskCreator<T>  the tasks behind the popup: the range for the
//                                             dialog, and each moved bound
//
// The filter is changed only by the mode and by these tasks, where the mode works.

#ifndef TORVI_UI_INCLUDE_UI_GRID_FILTERS_GRID_DATE_TIME_EX_FILTER_H_
#define TORVI_UI_INCLUDE_UI_GRID_FILTERS_GRID_DATE_TIME_EX_FILTER_H_

#include <vector>

#include <boost/function.hpp>
#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include "ui/grid/filters/grid_adv_filter.h"
#include "ui/grid/filters/grid_date_filter.h"
#include "ui/grid/filters/grid_header_trait_date_time_task_creator.h"
#include "ui/grid/modes/grid_adv_sorter.h"
#include "ui/grid/modes/grid_mode_support.h"
#include "ui/grid/tasks/grid_list_parent_task.h"
#include "ui/widget_module.h"

template <class T>
class CGridDateTimeExFilter : public CGridAdvFilter<T>, public CGridDateFilter {
 public:
  using Getter = boost::function<COleDateTime(boost::shared_ptr<T>)>;
  using typename CGridAdvFilter<T>::Rows;

  explicit CGridDateTimeExFilter(Getter getter) : m_Getter(getter) {}

  bool IsFiltered() override { return this->m_bEnabled && IsRangeNarrowed(); }
  BOOL Filter(const CString& /*cellText*/) override { return FALSE; }
  bool IsAdvFilter() override { return true; }

  // Rows without a valid value take no part in the range; with none at all the range stays
  // unknown until rows with values arrive.
  void InitFilter(const Rows& rows) override {
    if (rows.empty()) return;
    COleDateTime minimum;
    minimum.SetStatus(COleDateTime::invalid);
    COleDateTime maximum = minimum;
    for (const auto& row : rows) {
      const COleDateTime value = m_Getter(row);
      if (value.GetStatus() != COleDateTime::valid) continue;
      if (minimum.GetStatus() != COleDateTime::valid || value < minimum) minimum = value;
      if (maximum.GetStatus() != COleDateTime::valid || value > maximum) maximum = value;
    }
    ResetRange(minimum, maximum);
    this->m_bEnabled = true;
  }
  BOOL FilterItem(boost::shared_ptr<T> row) override {
    if (!this->m_bEnabled) return FALSE;
    return KeepsValue(m_Getter(row)) ? FALSE : TRUE;
  }
  void UpdateRange(boost::shared_ptr<T> row) override {
    if (this->m_bEnabled) WidenRange(m_Getter(row));
  }

 private:
  Getter m_Getter;
};

template <class T>
class CGridDateTimeExSorter : public CGridAdvSorter<T> {
 public:
  using Getter = boost::function<COleDateTime(boost::shared_ptr<T>)>;

  explicit CGridDateTimeExSorter(Getter getter) : m_Getter(getter) {}

  // A row without a valid date comes before every dated one, and two such rows are equal.
  bool CompareItem(boost::shared_ptr<T> left, boost::shared_ptr<T> right) const override {
    const COleDateTime leftDate = m_Getter(left);
    const COleDateTime rightDate = m_Getter(right);
    const bool leftDated = leftDate.GetStatus() == COleDateTime::valid;
    const bool rightDated = rightDate.GetStatus() == COleDateTime::valid;
    if (!leftDated || !rightDated) return !leftDated && rightDated;
    return leftDate < rightDate;
  }

 private:
  Getter m_Getter;
};

// Sends the filter's stored range to the dialog on the UI thread.
template <class T>
class CGridDateTimeFilterSetMaxMinDateTime : public CAsynGridColumnParentTask {
 public:
  using Callback = boost::function<void(const COleDateTime&, const COleDateTime&)>;

  explicit CGridDateTimeFilterSetMaxMinDateTime(Callback callback) : m_Callback(callback) {}

  void Run() override {
    const boost::shared_ptr<CGridFilter> filter = grid_modes::FilterOf(m_pGrid, m_nCol);
    auto* dates = dynamic_cast<CGridDateTimeExFilter<T>*>(filter.get());
    if (dates == nullptr || !m_Callback) return;
    const COleDateTime minimum = dates->GetMinDateTime();
    const COleDateTime maximum = dates->GetMaxDateTime();
    Callback callback = m_Callback;
    WidgetModule::SendFuncToMainThread([callback, minimum, maximum] { callback(minimum, maximum); });
  }

 private:
  Callback m_Callback;
};

// Stores a moved bound in the filter and refilters the column.
template <class T, bool kAfter>
class CGridDateTimeFilterBoundChange : public CAsynGridColumnParentTask {
 public:
  explicit CGridDateTimeFilterBoundChange(const COleDateTime& value) : m_Value(value) {}

  void Run() override {
    const boost::shared_ptr<CGridFilter> filter = grid_modes::FilterOf(m_pGrid, m_nCol);
    auto* dates = dynamic_cast<CGridDateTimeExFilter<T>*>(filter.get());
    if (dates == nullptr) return;
    if (kAfter) {
      dates->SetAfterDateTime(m_Value);
    } else {
      dates->SetBeforeDateTime(m_Value);
    }
    grid_modes::RefilterColumn(m_pGrid, m_nCol);
  }

 private:
  COleDateTime m_Value;
};

template <class T>
using CGridDateTimeFilterAfterDateTimeChange = CGridDateTimeFilterBoundChange<T, true>;
template <class T>
using CGridDateTimeFilterBeforeDateTimeChange = CGridDateTimeFilterBoundChange<T, false>;

template <class T>
class CGridHeaderTraitDateTimeExTaskCreator : public CGridHeaderTraitDateTimeTaskCreator {
 public:
  using Getter = boost::function<COleDateTime(boost::shared_ptr<T>)>;

  explicit CGridHeaderTraitDateTimeExTaskCreator(Getter getter) : m_Getter(getter) {}

  void RequestMaxMinDateTime(CMultipurposeGridListCtrl* grid, int nCol,
                             boost::function<void(const COleDateTime&, const COleDateTime&)> onRange) override {
    Post(grid, nCol, boost::make_shared<CGridDateTimeFilterSetMaxMinDateTime<T>>(onRange));
  }
  void AfterDateTimeChange(CMultipurposeGridListCtrl* grid, int nCol, const COleDateTime& after) override {
    Post(grid, nCol, boost::make_shared<CGridDateTimeFilterAfterDateTimeChange<T>>(after));
  }
  void BeforeDateTimeChange(CMultipurposeGridListCtrl* grid, int nCol, const COleDateTime& before) override {
    Post(grid, nCol, boost::make_shared<CGridDateTimeFilterBeforeDateTimeChange<T>>(before));
  }
  void CreateFilter(boost::shared_ptr<CGridFilter>& result) override {
    result.reset(new CGridDateTimeExFilter<T>(m_Getter));
  }
  void CreateSorter(boost::shared_ptr<CGridSorter>& result) override {
    result.reset(new CGridDateTimeExSorter<T>(m_Getter));
  }

 private:
  static void Post(CMultipurposeGridListCtrl* grid, int nCol, boost::shared_ptr<CAsynGridColumnParentTask> task) {
    task->SetGridPtr(grid);
    task->SetGridColumn(nCol);
    grid_modes::ProcessTask(grid, task);
  }

  Getter m_Getter;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_FILTERS_GRID_DATE_TIME_EX_FILTER_H_
