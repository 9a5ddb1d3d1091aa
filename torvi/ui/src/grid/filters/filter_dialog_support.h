// What the filter dialogs share: the grid behind a header, and the announcement of a
// changed setting, both to the header's parent and, as a grid task, to the column's filter
// in the grid's mode.

#ifndef TORVI_UI_SRC_GRID_FILTERS_FILTER_DIALOG_SUPPORT_H_
#define TORVI_UI_SRC_GRID_FILTERS_FILTER_DIALOG_SUPPORT_H_

#include <boost/function.hpp>

class CDialog;
class CGridFilter;
class CGridHeaderCtrl;
class CMultipurposeGridListCtrl;

namespace grid_filters {

// The header's parent when it is a multipurpose grid; null otherwise.
CMultipurposeGridListCtrl* GridOf(CGridHeaderCtrl& header);

// HDN_FILTERCHANGE to the header's parent (from the dialog, item 0), then `change` handed
// to the column's filter where the grid's mode filters, and the column refiltered.
void AnnounceFilterChange(CDialog& dialog, CGridHeaderCtrl& header, int nCol,
                          boost::function<bool(CGridFilter&)> change);

}  // namespace grid_filters

#endif  // TORVI_UI_SRC_GRID_FILTERS_FILTER_DIALOG_SUPPORT_H_
