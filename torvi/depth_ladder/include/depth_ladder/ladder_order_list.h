// CLadderOrderList: the owner-data grid of the price ladder. It arms a drop when a drag
// enters it and hands the drop to its pane's callback (row, column, source row); while the
// button is held after a drag entered, the pane does not scroll itself. UI thread.

#ifndef TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_LADDER_ORDER_LIST_H_
#define TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_LADDER_ORDER_LIST_H_

#include <boost/function.hpp>

#include "ui/grid/grid_torvi_list.h"

class CLadderOrderList : public CGridTorviList {
 public:
  using DropCallback = boost::function<void(int row, int column, int source_row)>;

  CLadderOrderList() = default;

  void SetDropCallback(DropCallback callback) { m_DropCallback = std::move(callback); }
  bool IsDropArmed() const { return m_bDropArmed; }
  bool IsButtonHeld() const { return m_bButtonHeld; }
  int GetSourceRow() const { return m_nSourceRow; }

  DROPEFFECT OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
  bool OnDropSelf(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) override;
  void OnLButtonDown(UINT nFlags, CPoint point) override;

 protected:
  void OnSetFocus(CWnd* pOldWnd);
  void OnLButtonUp(UINT nFlags, CPoint point);
  void OnMouseLeave();
  DECLARE_MESSAGE_MAP()

 private:
  DropCallback m_DropCallback;
  int m_nSourceRow = -1;
  bool m_bDropArmed = false;
  bool m_bButtonHeld = false;
};

#endif  // TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_LADDER_ORDER_LIST_H_
