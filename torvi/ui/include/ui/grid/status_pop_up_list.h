// CStatusPopUpList: the keyed grid of the order status pop-up, whose rows (drawn by
// CGridColumnTraitStatusSel) can never be dragged out of it. UI thread.
#pragma once

#include "ui/grid/grid_torvi_list.h"

class CStatusPopUpList : public CGridTorviList {
  DECLARE_DYNAMIC(CStatusPopUpList)

 protected:
  // Starts no drag; the parent still hears of the attempt.
  BOOL OnBeginDrag(NMHDR* pNMHDR, LRESULT* pResult) override;
  DECLARE_MESSAGE_MAP()
};
