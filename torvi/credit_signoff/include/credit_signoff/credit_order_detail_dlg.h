// CCreditOrderDetailDlg: the modeless dialog of one pending credit order: the client's margin
// and balance figures, the reason the server held the order, and APPROVE and REJECT with the
// reason the AE types (at most 254 characters), which go through the approval pane's
// controller without a confirmation. A detail of an order the AE has left meanwhile is
// dropped. Made on the first double-click on a pending row and reused; hidden, not
// destroyed, by its closing actions. UI thread.

#ifndef TORVI_CREDIT_SIGNOFF_INCLUDE_CREDIT_SIGNOFF_CREDIT_ORDER_DETAIL_DLG_H_
#define TORVI_CREDIT_SIGNOFF_INCLUDE_CREDIT_SIGNOFF_CREDIT_ORDER_DETAIL_DLG_H_

#include <boost/shared_ptr.hpp>

#include "mfc/controls.h"
#include "mfc/dialog.h"
#include "mfc/gdi_objects.h"
#include "shared_controls/alpha_button.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "ui/grid/traits/grid_column_trait_fractional.h"

class CAECreditOrderItem;
class CCreditOrderControl;
class CCreditOrderDetailDlg;
class CCreditOrderDetailItem;

// The value column: the profit or loss in dark red for a loss and dark teal for a profit.
class CGridColumnTraitCreditOrderDetail : public CGridColumnTraitFractional {
 public:
  void SetDetailDlg(CCreditOrderDetailDlg* dialog) { m_pDialog = dialog; }
  using CGridColumnTraitFractional::UpdateTextColor;
  bool UpdateTextColor(int nRow, COLORREF& color) override;

 private:
  CCreditOrderDetailDlg* m_pDialog = nullptr;
};

class CCreditOrderDetailDlg : public CDialog {
  DECLARE_DYNAMIC(CCreditOrderDetailDlg)

 public:
  enum { kRowCount = 17, kProfitLossRow = 3 };

  CCreditOrderDetailDlg(CCreditOrderControl* control, CWnd* reference, CWnd* parent);
  ~CCreditOrderDetailDlg() override;

  BOOL Create(UINT templateId, CWnd* parent) override;
  using CDialog::Create;
  BOOL OnInitDialog() override;

  // Shows the dialog, emptied, for the order; nothing for an empty one.
  void SetCreditOrder(boost::shared_ptr<CAECreditOrderItem> order);
  void OnCreditOrderDetail(boost::shared_ptr<CCreditOrderDetailItem> detail);
  void SetLang(int language);
  void SetCaptionByLang(int language);
  void SetCreditReasonText(const CString& text);
  int GetProfitOrLoss() const;
  const boost::shared_ptr<CAECreditOrderItem>& GetCreditOrder() const { return m_pOrder; }

  CGridListCtrlEx& GetListForTesting() { return m_wndList; }
  CAlphaButton& GetApproveForTesting() { return m_btnApprove; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnApprove();
  void OnReject();
  void OnOK() override { ShowWindow(SW_HIDE); }
  void OnCancel() override { ShowWindow(SW_HIDE); }
  void Decide(int action);

  DECLARE_MESSAGE_MAP()

 private:
  CCreditOrderControl* m_pControl;
  CWnd* m_pReference;
  CGridListCtrlEx m_wndList;
  CAlphaButton m_btnApprove;
  CAlphaButton m_btnReject;
  CEdit m_editCreditReason;
  CFont m_fontReason;
  boost::shared_ptr<CCreditOrderDetailItem> m_pDetail;
  boost::shared_ptr<CAECreditOrderItem> m_pOrder;
  CString m_strTitle;
  CString m_strCreditReason;
};

#endif  // TORVI_CREDIT_SIGNOFF_INCLUDE_CREDIT_SIGNOFF_CREDIT_ORDER_DETAIL_DLG_H_
