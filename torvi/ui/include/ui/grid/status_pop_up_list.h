// CStatusPopUpList: the keyed grid of the order status pop-up, whose rows (drawn by
// CGridColumnTraitStatusSel) can never be dragged out of it. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_STATUS_POP_UP_LIST_H_
#define TORVI_UI_INCLUDE_UI_GRID_STATUS_POP_UP_LIST_H_

#include "ui/grid/grid_torvi_list.h"

class CStatusPopUpList : public CGridTorviList {
  DECLARE_DYNAMIC(CStatusPopUpList)

 protected:
  // Starts no drag; the parent still hears of the attempt.
  BOOL OnBeginDrag(NMHDR* pNMHDR, LRESULT* pResult) override;
  DECLARE_MESSAGE_MAP()
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_STATUS_POP_UP_LIST_H_
