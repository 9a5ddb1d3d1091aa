// What the grid mode templates ask of their grid, kept out of the templates so that a pane
// library instantiating them does not compile the grid's own headers: the row count shown
// (the list repainted, never scrolled), the kept selection and the delayed refit. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_MODES_GRID_MODE_SUPPORT_H_
#define TORVI_UI_INCLUDE_UI_GRID_MODES_GRID_MODE_SUPPORT_H_

#include <vector>

#include <boost/shared_ptr.hpp>

class CGridFilter;
class CMultipurposeGridListCtrl;
class CTask;

namespace grid_modes {

void ShowRowCount(CMultipurposeGridListCtrl* grid, int count);
void SelectRows(CMultipurposeGridListCtrl* grid, const std::vector<int>& rows);
void DelayUpdate(CMultipurposeGridListCtrl* grid);

// The grid's column filter and refiltering, and its task queueing, for the column tasks of
// the filter templates; a null grid gives no filter and takes no task.
boost::shared_ptr<CGridFilter> FilterOf(CMultipurposeGridListCtrl* grid, int nCol);
void RefilterColumn(CMultipurposeGridListCtrl* grid, int nCol);
void ProcessTask(CMultipurposeGridListCtrl* grid, boost::shared_ptr<CTask> task);

}  // namespace grid_modes

#endif  // TORVI_UI_INCLUDE_UI_GRID_MODES_GRID_MODE_SUPPORT_H_
