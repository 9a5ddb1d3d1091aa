// What the approval and history lists of the credit and split sign-offs set up alike: the
// heavy Arial of their status and button cells, the grey-green rows with a multi-column
// sorter and a hidden label column, the "Default" and "Special" column profiles kept under
// one name. The list takes the traits and profiles it is given. UI thread.

#ifndef TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_APPROVAL_GRID_H_
#define TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_APPROVAL_GRID_H_

#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "win32/gdi.h"

class CGridColumnRowColorStrategy;
class CGridColumnTrait;
class CGridListCtrlEx;
class CMultipurposeGridListCtrl;
class CWnd;

namespace approval_grid {

// Arial, height 14, weight 900.
LOGFONTW HeavyArial();

// A text cell, or with `pressed` a pressed 3D cell, in the strategy's colours and HeavyArial.
CGridColumnTrait* ColouredCell(boost::shared_ptr<CGridColumnRowColorStrategy> strategy, bool pressed);

// An approve (green) or reject (red) button cell: always shown, fixed in width, in black
// HeavyArial.
template <class ButtonTrait>
ButtonTrait* StyleDecisionButton(ButtonTrait* trait, bool approve) {
  trait->alwaysVisible = 1;
  trait->resizable = 0;
  LOGFONTW font = HeavyArial();
  trait->SetFont(&font);
  trait->SetRowColor(RGB(0, 0, 0), approve ? RGB(153, 204, 0) : RGB(255, 89, 89));
  return trait;
}

// Sorts on several columns, with a margin of 1.2, grey-green odd and even rows and the
// hidden label column as column 0. Before the columns are inserted.
void PrepareList(CMultipurposeGridListCtrl& list);

// The list keeps its columns in the "Default" and "Special" profiles under `name`.
void KeepColumnProfiles(CGridListCtrlEx& list, const CString& name);

}  // namespace approval_grid

#endif  // TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_APPROVAL_GRID_H_
