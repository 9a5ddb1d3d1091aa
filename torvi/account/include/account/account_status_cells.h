// The account library's drawn status and button cells, each a column trait of the grid
// list (one row trait at the end):
//
//   CGridColumnTraitActiveCell            the account status chips of the client
//     information view: row 0 gold (item data 1), grey (2) or red; row 1 gold (1) or red;
//     row 2 red (2, 7, 8) or gold; a click presses the cell and opens the option pop-up
//     (CClientInfoActiveOff) at the cell's top-right corner.
//   CGridColumnTraitActiveOffCell,
//   CGridColumnTraitFailCountResetCell    the option rows of the two pop-ups.
//   CGridColumnTraitFailCountCell         the login fail count: a click opens the reset
//     pop-up unless the may-open callback refuses the row; the pop-up's reset calls the
//     reset callback with the clicked row.
//   CGridColumnTraitReSetCell             the password reset button: a confirmed click sends
//     3525 (lParam row | column << 16) to the list's parent.
//   CGridColumnTraitOrderDetailsActionCell, CGridColumnTraitOrderDetailsStatusCell
//                                         the order details dialog's action and status.
//   CGridColumnTraitPositionPLCell        a profit or loss in the price-up or price-down
//     colour, by the value callback's answer (0 up, 1 down, 2 the list's, -1 untouched).
//   CGridRowTraitSingleSpecial            one row drawn highlighted from column 2 on.
//
// The traits draw at the cell's item-and-subitem pre-paint only, and leave to the list the
// rows whose item data is -1 (where the cell reads it), the excluded last rows and the
// empty action cells. Their texts are bold Arial 9 points, made at the first drawing.
// Made with new (the fail-count cell by CreateInstance) and owned by the list from
// InsertColumnTrait on; a trait's pop-up lives as long as the trait. UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_ACCOUNT_STATUS_CELLS_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_ACCOUNT_STATUS_CELLS_H_

#include <functional>
#include <memory>

#include "mfc/gdi_objects.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/grid/grid_row_trait_text.h"
#include "win32/message.h"

class CClientInfoActiveOff;
class CClientInfoFailCountReset;

// The message the password reset cell sends when the user confirms.
inline constexpr UINT WM_ACCOUNT_PASSWORD_RESET = WM_USER + 2501;

class CGridColumnTraitActiveCell : public CGridColumnTraitText {
 public:
  CGridColumnTraitActiveCell();
  ~CGridColumnTraitActiveCell() override;

  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;
  bool OnClickEditStart(CGridListCtrlEx& owner, int nRow, int nCol, CPoint pt) override;
  CWnd* OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) override;

  int GetPressedRow() const { return m_nPressedRow; }
  CClientInfoActiveOff* GetPopup() const { return m_pPopup.get(); }

 private:
  // The pop-up, made on first use; hidden, then set to the cell.
  CClientInfoActiveOff* PreparePopup(CGridListCtrlEx& owner, int nRow, int nCol);
  int m_nPressedRow = -1;
  std::unique_ptr<CClientInfoActiveOff> m_pPopup;
  CFont m_BoldFont;
};

class CGridColumnTraitActiveOffCell : public CGridColumnTraitText {
 public:
  CGridColumnTraitActiveOffCell();
  ~CGridColumnTraitActiveOffCell() override;

  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;

 private:
  CFont m_BoldFont;
};

class CGridColumnTraitFailCountResetCell : public CGridColumnTraitActiveOffCell {};

class CGridColumnTraitFailCountCell : public CGridColumnTraitText {
 public:
  using ResetCallback = std::function<void(int row)>;
  using MayOpenCallback = std::function<bool(int row)>;

  // Either callback may be empty: an empty may-open allows the pop-up, an empty reset makes
  // the reset choice do nothing.
  CGridColumnTraitFailCountCell(ResetCallback reset, MayOpenCallback mayOpen);
  ~CGridColumnTraitFailCountCell() override;
  static CGridColumnTraitFailCountCell* CreateInstance(ResetCallback reset, MayOpenCallback mayOpen);

  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;
  bool OnClickEditStart(CGridListCtrlEx& owner, int nRow, int nCol, CPoint pt) override;
  // The reset pop-up's choice: the reset callback with the clicked row.
  void OnResetChosen();

  int GetPressedRow() const { return m_nPressedRow; }
  int GetClickedRow() const { return m_nClickedRow; }
  CClientInfoFailCountReset* GetPopup() const { return m_pPopup.get(); }

 private:
  ResetCallback m_Reset;
  MayOpenCallback m_MayOpen;
  int m_nPressedRow = -1;
  std::unique_ptr<CClientInfoFailCountReset> m_pPopup;
  CFont m_BoldFont;
  int m_nClickedRow = -1;
};

class CGridColumnTraitReSetCell : public CGridColumnTraitText {
 public:
  CGridColumnTraitReSetCell();
  ~CGridColumnTraitReSetCell() override;

  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;
  bool OnClickEditStart(CGridListCtrlEx& owner, int nRow, int nCol, CPoint pt) override;

  int GetPressedRow() const { return m_nPressedRow; }

 private:
  int m_nPressedRow = -1;
  CFont m_BoldFont;
};

class CGridColumnTraitOrderDetailsActionCell : public CGridColumnTraitText {
 public:
  CGridColumnTraitOrderDetailsActionCell();
  ~CGridColumnTraitOrderDetailsActionCell() override;

  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;

 private:
  CFont m_BoldFont;
};

class CGridColumnTraitOrderDetailsStatusCell : public CGridColumnTraitText {
 public:
  CGridColumnTraitOrderDetailsStatusCell();
  ~CGridColumnTraitOrderDetailsStatusCell() override;

  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;

 private:
  CFont m_BoldFont;
};

class CGridColumnTraitPositionPLCell : public CGridColumnTraitText {
 public:
  // (row, column, value) -> 0 up, 1 down, 2 unchanged, -1 none; the trait asks with column -1.
  using ValueCallback = std::function<int(int row, int column, double* value)>;

  explicit CGridColumnTraitPositionPLCell(ValueCallback value);
  ~CGridColumnTraitPositionPLCell() override;

  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;

 private:
  ValueCallback m_Value;
};

class CGridRowTraitSingleSpecial : public CGridRowTraitText {
 public:
  CGridRowTraitSingleSpecial();
  ~CGridRowTraitSingleSpecial() override;

  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;

  int GetSpecialRow() const { return m_nSpecialRow; }
  void SetSpecialRow(const int& row) { m_nSpecialRow = row; }

 private:
  int m_nSpecialRow = -1;
  CFont m_BoldFont;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_ACCOUNT_STATUS_CELLS_H_
