// CSplitOrderPane: the modeless dialog in which the user splits one fill of a filled order
// among other accounts. The order shows in a one-row header list, its fills in a second
// list and the split arrangements of the selected fill in a third, where the last (blank)
// row takes a target account and a quantity, "+" adds it as a New row and SUBMIT sends the
// New rows. Its data and requests are the model's (CSplitOrderMode). Closing it only hides
// it; the split module shows it again for the next order. UI thread.

#ifndef TORVI_CHILD_ORDER_INCLUDE_CHILD_ORDER_SPLIT_ORDER_PANE_H_
#define TORVI_CHILD_ORDER_INCLUDE_CHILD_ORDER_SPLIT_ORDER_PANE_H_

#include <memory>

#include <boost/shared_ptr.hpp>

#include "child_order/split_order_mode.h"
#include "mfc/controls.h"
#include "mfc/dialog.h"
#include "mfc/gdi_objects.h"
#include "shared_controls/alpha_button.h"
#include "ui/grid/grid_list_ctrl_ex.h"

// The headings of columns 1, 2, ... from a "|"-separated text; the loop stops after the
// first empty part, which also goes to its column; an empty text changes nothing.
void ApplySplitListHeadings(CGridListCtrlEx& list, const CString& text);

class CSplitOrderPane : public CDialog {
  DECLARE_DYNAMIC(CSplitOrderPane)

 public:
  CSplitOrderPane();
  ~CSplitOrderPane() override;

  // The window from template 11200, without a parent when none is given.
  BOOL Create(CWnd* pParentWnd = nullptr);
  using CDialog::Create;
  // Empties the three lists and asks for the order's detail and fills.
  void LoadOrder(const CString& orderNo);
  virtual void SetLang();
  void FitAllColumns();

  CSplitOrderMode& GetModel() { return *m_pMode; }
  // The quantity of the selected fill; 0 without one.
  int GetSelectedFillQty() const;
  void OnAddArrangement(int row);
  void OnRemoveArrangement(int row);
  void OnSetArrangementAccount(int row, const CString& account);
  void OnSetArrangementSplitQty(int row, int quantity);

  CGridListCtrlEx& GetHeaderListForTesting() { return m_listOrderDetail; }
  CGridListCtrlEx& GetFillListForTesting() { return m_listFillRecords; }
  CGridListCtrlEx& GetArrangementListForTesting() { return m_listArrangements; }

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnCancel() override;
  void OnOK() override;
  void OnSize(UINT nType, int cx, int cy);
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  void OnGetDispInfoOrderDetail(NMHDR* pNMHDR, LRESULT* pResult);
  void OnGetDispInfoFillRecords(NMHDR* pNMHDR, LRESULT* pResult);
  void OnGetDispInfoArrangements(NMHDR* pNMHDR, LRESULT* pResult);
  void OnFillRecordChanged(NMHDR* pNMHDR, LRESULT* pResult);
  void OnArrangementEdited(NMHDR* pNMHDR, LRESULT* pResult);
  void OnSubmit();
  DECLARE_MESSAGE_MAP()

 private:
  void InitLists();
  void OnOrderDetail(boost::shared_ptr<SplitOrder::COrderDetail> detail);
  void OnFillRecords(boost::shared_ptr<SplitOrder::CFillRecords> fills);
  void OnArrangements(boost::shared_ptr<SplitOrder::CArrangements> arrangements);
  void OnSubmitResult(bool accepted);
  void ShowBox(UINT title, UINT text, UINT type);
  void EnableSubmit(bool enable);

  CGridListCtrlEx m_listOrderDetail;
  CGridListCtrlEx m_listFillRecords;
  CGridListCtrlEx m_listArrangements;
  CAlphaButton m_btnSubmit;
  CBrush m_brushFillCaption;
  CBrush m_brushArrangementCaption;
  CFont m_fontCaption;
  // The window's big icon, the dialog's own.
  HICON m_hIcon = nullptr;
  std::unique_ptr<CSplitOrderMode> m_pMode;
};

#endif  // TORVI_CHILD_ORDER_INCLUDE_CHILD_ORDER_SPLIT_ORDER_PANE_H_
