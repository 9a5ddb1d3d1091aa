// The covered quantity's editors of the cover call tab.
//
// CGridColumnTraitCoverdQty: the Covered Qty column. It draws as the covered-quantity cell
// (pink in a raised frame, kept out of the selection colours; the edited row white on blue,
// sunken) and a click opens the quantity pick list (the larger of the row's net and covered
// quantities and the lower numbers down to 0, at most five) at the cell's top-right corner.
// Before it opens, 6349 (WM_USER + 0x14CD) goes to the grid's parent with the row; the
// quantity callback then answers the row's net and covered quantities, and with both 0 or
// less nothing opens. A pick sends 3624 to the grid's parent (list_popup.h).
//
// CCoverCallAmendDlg: a captionless box asking for a quantity with an edit and a spin that
// never goes below 0; the caller checks the maximum. Template 11616. UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_POSITIONS_COVER_CALL_CELLS_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_POSITIONS_COVER_CALL_CELLS_H_

#include <memory>

#include "mfc/common_controls.h"
#include "mfc/dialog.h"
#include "mfc/gdi_objects.h"
#include "ui/grid/grid_column_trait_text.h"

class CListPopup;

class CGridColumnTraitCoverdQty : public CGridColumnTraitText {
 public:
  // `*first` the net and `*second` the covered quantity of the edited row, -1 for none.
  using QtyCallback = void (*)(void* owner, int* first, int* second);

  CGridColumnTraitCoverdQty(void* owner, QtyCallback callback);
  CGridColumnTraitCoverdQty(const CGridColumnTraitCoverdQty&) = delete;
  CGridColumnTraitCoverdQty& operator=(const CGridColumnTraitCoverdQty&) = delete;
  ~CGridColumnTraitCoverdQty() override;

  void OnColumnInserted(CGridListCtrlEx&, int) override {}
  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;
  bool OnClickEditStart(CGridListCtrlEx&, int, int, CPoint) override { return true; }
  CWnd* OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) override;
  void OnEditEnd() override {}

  int GetEditRow() const { return m_nEditRow; }
  CListPopup* GetPopup() const { return m_pPopup.get(); }

 private:
  int m_nEditRow = -1;
  std::unique_ptr<CListPopup> m_pPopup;
  QtyCallback m_fnQty;
  void* m_pOwner;
};

class CCoverCallAmendDlg : public CDialog {
  DECLARE_DYNAMIC(CCoverCallAmendDlg)

 public:
  enum : UINT {
    kTemplate = 11616,
    kQuantityEdit = 11617,
    kConfirmButton = 11618,
    kCancelButton = 11619,
    kSpin = 11620,
    kQuantityLabel = 11622,
    kTitle = 11624
  };

  CCoverCallAmendDlg(CWnd* parent, int modal);
  ~CCoverCallAmendDlg() override;

  void SetMaxQty(int maximum) { m_nMaxQty = maximum; }
  int GetMaxQty() const { return m_nMaxQty; }
  // The quantity entered, after DoModal answered IDOK.
  int GetQuantity() const { return m_nQuantity; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnConfirm();
  void OnCancelButton();
  void OnDeltaposSpin(NMHDR* pNMHDR, LRESULT* pResult);
  void OnPaint();
  LRESULT OnNcHitTest(CPoint point);
  void OnNcDestroy();

  DECLARE_MESSAGE_MAP()

 private:
  int m_nQuantity = 0;
  CSpinButtonCtrl m_Spin;
  int m_nMaxQty = 0;
  CFont m_TitleFont;
  const int m_bModal;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_POSITIONS_COVER_CALL_CELLS_H_
