// The order grid cells that open the choice pop-up (CTodayOrderListPopup) beside the
// clicked cell.
//
//   CGridColumnTraitStatusCell       the order status in its colour on a raised cell, in
//                                    heavy Arial; statuses 1, 3, 4 and 106 open inactivate
//                                    or cancel (3: re-queue or cancel)
//   CGridColumnTraitAckCell          an acknowledgement state filled in its colour; every
//                                    click opens the acknowledgement choices the state allows
//   CGridColumnTraitQAck             the same with other colours and the single "Ack it"
//   CGridColumnTraitShowHideCell     shown green, hidden dark green; no editor
//   CGridColumnTraitColorBackground  the owner's fixed colour where the owner says; no editor
//
// The pane's value callback answers (row, column -1, value, owner) with the row's number
// or -1 for nothing special; the row test callback answers true for rows that may not be
// edited. A cell that opens its pop-up sends WM_GRID_CELL_EDIT_BEGIN (wParam the row) to
// the grid's parent first; the row with the pop-up open is drawn white on blue until it
// closes. Each trait keeps its one pop-up for its life. UI thread.

#ifndef TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_GRID_COLUMN_TRAIT_ORDER_CHOICE_CELLS_H_
#define TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_GRID_COLUMN_TRAIT_ORDER_CHOICE_CELLS_H_

#include <memory>

#include "ui/grid/traits/grid_column_trait_order_cells.h"
#include "ui/grid/traits/trait_font.h"

class CTodayOrderListPopup;

using OrderCellValueCallback = int (*)(int row, int column, double& value, void* owner);
using OrderCellRowTestCallback = bool (*)(const int& row, void* owner);

class CGridColumnTraitStatusCell : public CGridColumnTraitStrategyRowColor<CGridColumnTrait3DCell> {
 public:
  class CGridColumnRowColorStrategyStatus : public CGridColumnRowColorStrategy {
   public:
    CGridColumnRowColorStrategyStatus(OrderCellValueCallback value, void* owner, int* currentRow)
        : m_Value(value), m_pOwner(owner), m_pCurrentRow(currentRow) {}
    void ApplyRowColor(CGridListCtrlEx& owner, int nRow, int nCol, COLORREF& text, COLORREF& back) override;

   private:
    OrderCellValueCallback m_Value;
    void* m_pOwner;
    int* m_pCurrentRow;
  };

  CGridColumnTraitStatusCell(void* owner, OrderCellValueCallback value, OrderCellRowTestCallback rowTest, int edit);
  ~CGridColumnTraitStatusCell() override;

  static CGridColumnTraitStatusCell* CreateInstance(void* owner, OrderCellValueCallback value,
                                                    OrderCellRowTestCallback rowTest, int edit);

  bool OnClickEditStart(CGridListCtrlEx& owner, int nRow, int nCol, CPoint pt) override;
  CWnd* OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) override;
  bool UpdateFont(CGridListCtrlEx& owner, int nRow, int nCol, LOGFONTW& logfont) override;

  int GetCurrentRow() const { return m_nCurrentRow; }
  CTodayOrderListPopup* GetPopup() const { return m_pPopup.get(); }

 private:
  int m_nCurrentRow = -1;
  std::unique_ptr<CTodayOrderListPopup> m_pPopup;
  OrderCellValueCallback m_Value;
  OrderCellRowTestCallback m_RowTest;
  void* m_pOwner;
  int m_nEdit;
};

// The acknowledgement cell; QAck differs only in its colours and its single choice.
class CGridColumnTraitAckCell : public CGridColumnTraitText {
 public:
  CGridColumnTraitAckCell(void* owner, OrderCellValueCallback value, int edit);
  ~CGridColumnTraitAckCell() override;

  static CGridColumnTraitAckCell* CreateInstance(void* owner, OrderCellValueCallback value, int edit);

  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;
  bool OnClickEditStart(CGridListCtrlEx&, int, int, CPoint) override { return true; }
  CWnd* OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) override;

  int GetCurrentRow() const { return m_nCurrentRow; }
  CTodayOrderListPopup* GetPopup() const { return m_pPopup.get(); }

 protected:
  virtual COLORREF FillOf(int state) const;
  // Readies the pop-up before it opens, for the state the pane gave.
  virtual void PreparePopup(CTodayOrderListPopup& popup, int state);
  // The list type the pop-up is made with; -1 leaves it to PreparePopup.
  virtual int NewPopupListType() const { return -1; }

 private:
  int m_nCurrentRow = -1;
  std::unique_ptr<CTodayOrderListPopup> m_pPopup;
  OrderCellValueCallback m_Value;
  void* m_pOwner;
  CGridTraitFont m_Font;
  int m_nEdit;
};

class CGridColumnTraitQAck : public CGridColumnTraitAckCell {
 public:
  CGridColumnTraitQAck(void* owner, OrderCellValueCallback value, int edit)
      : CGridColumnTraitAckCell(owner, value, edit) {}

  static CGridColumnTraitQAck* CreateInstance(void* owner, OrderCellValueCallback value, int edit);

 protected:
  COLORREF FillOf(int state) const override;
  void PreparePopup(CTodayOrderListPopup& popup, int state) override;
  // Made showing "Ack it", and never filled again.
  int NewPopupListType() const override { return 4; }
};

class CGridColumnTraitShowHideCell : public CGridColumnTraitText {
 public:
  CGridColumnTraitShowHideCell(void* owner, OrderCellValueCallback value) : m_Value(value), m_pOwner(owner) {}

  static CGridColumnTraitShowHideCell* CreateInstance(void* owner, OrderCellValueCallback value);

  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;
  bool OnClickEditStart(CGridListCtrlEx&, int, int, CPoint) override { return true; }
  CWnd* OnEditBegin(CGridListCtrlEx&, int, int) override { return nullptr; }

 private:
  OrderCellValueCallback m_Value;
  void* m_pOwner;
  CGridTraitFont m_Font;
};

class CGridColumnTraitColorBackground : public CGridColumnTraitText {
 public:
  using Callback = int (*)(const int& row, void* owner);

  CGridColumnTraitColorBackground(void* owner, Callback value, COLORREF fill)
      : m_Value(value), m_pOwner(owner), m_Fill(fill) {}

  static CGridColumnTraitColorBackground* CreateInstance(void* owner, Callback value, COLORREF fill);

  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;
  bool OnClickEditStart(CGridListCtrlEx&, int, int, CPoint) override { return true; }
  CWnd* OnEditBegin(CGridListCtrlEx&, int, int) override { return nullptr; }

 private:
  Callback m_Value;
  void* m_pOwner;
  COLORREF m_Fill;
};

#endif  // TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_GRID_COLUMN_TRAIT_ORDER_CHOICE_CELLS_H_
