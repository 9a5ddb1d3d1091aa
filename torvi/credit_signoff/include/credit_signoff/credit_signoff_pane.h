// CCreditSignoffPane: the account executive's list of the credit orders waiting for a
// decision, each with an APPROVE and a REJECT button cell. It asks for the pending orders
// when it starts and on Refresh (a reconnect), follows the credit order pushes, and sends a
// confirmed decision; the row shows "Processing" until the decision's push, or its former
// state again when the decision fails. A double-click asks the main frame to bring the
// row's account forward (message 3125, wParam 3138, lParam the account as a CString*).
//
// CCreditOrderControl carries out the decisions for the pane and its buttons and owns the
// requester, the visitor of the pane's requests and push. The rows live in an asynchronous
// grid mode: lists and pushes are handed to it and it shows them on the UI thread. Window
// work is on the UI thread; the host closes the pane through the safe close with the owners
// GetVistors collects, then deletes it.

#ifndef TORVI_CREDIT_SIGNOFF_INCLUDE_CREDIT_SIGNOFF_CREDIT_SIGNOFF_PANE_H_
#define TORVI_CREDIT_SIGNOFF_INCLUDE_CREDIT_SIGNOFF_CREDIT_SIGNOFF_PANE_H_

#include <memory>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "credit_signoff/credit_order_item.h"
#include "mfc/docking/pane_dialog.h"
#include "ui/grid/modes/grid_mode.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"

class CCreditOrderDetailDlg;
class CCreditSignoffMode;
class CCreditSignoffPane;

class CCreditOrderControl {
 public:
  using Row = boost::shared_ptr<CAECreditOrderItem>;

  explicit CCreditOrderControl(CCreditSignoffPane* pane);
  CCreditOrderControl(const CCreditOrderControl&) = delete;
  CCreditOrderControl& operator=(const CCreditOrderControl&) = delete;
  ~CCreditOrderControl();

  CCreditSignoffMode& GetMode() { return *m_pMode; }
  boost::shared_ptr<const CAECreditOrderItem> GetItemAt(int row) const;
  // Action 1 approves, 2 rejects: the request with the signed-on user's login, the row shown
  // processing, and the approval sound for an approval.
  void ApproveOrReject(Row item, int action, const CString& comment);
  // A decision that failed: the row shows its former state again.
  void RestoreOrderStatus(boost::shared_ptr<const CAECreditOrderItem> item);
  // A pending row opens the detail dialog (made on the first call) and asks for its account
  // figures; any row asks the main frame to bring its account forward.
  void OnListDblClk(CWnd* list, int row);
  void ShowOrderDetail(CWnd* list, int row);
  CCreditOrderDetailDlg* GetDetailDlg() const { return m_pDetailDlg.get(); }
  void GetVistors(std::vector<void*>& visitors);

 private:
  std::unique_ptr<CCreditSignoffMode> m_pMode;
  CCreditSignoffPane* m_pPane;
  Row m_pCurrentOrder;
  // Last, so that it goes first: the dialog, then the current order, then the model.
  std::unique_ptr<CCreditOrderDetailDlg> m_pDetailDlg;
};

class CCreditSignoffPane : public CPaneDialog {
  DECLARE_DYNAMIC(CCreditSignoffPane)

 public:
  using Row = boost::shared_ptr<CAECreditOrderItem>;

  // The columns after the hidden label column.
  enum Column {
    kApproveColumn = 1,
    kRejectColumn,
    kOrderNoColumn,
    kStatusColumn,
    kActionColumn,
    kAccountIDColumn,
    kAccountNameColumn,
    kSymbolColumn,
    kBuySellColumn,
    kShortfallColumn,
    kMarginColumn,
    kPriceColumn,
    kQtyColumn,
    kValidityColumn,
    kCurrencyColumn,
    kRemarkColumn,
    kSalesRepColumn,
    kRequestByColumn,
    kHandlingAEColumn,
    kInputDateTimeColumn,
    kAppRejByColumn,
    kAppRejDateTimeColumn,
    kFromPriceColumn,
    kToPriceColumn,
    kFromQtyColumn,
    kToQtyColumn,
    kColumnCount
  };

  CCreditSignoffPane();
  ~CCreditSignoffPane() override;

  BOOL Create(LPCWSTR lpszCaption, CWnd* pParentWnd, UINT nStyle, UINT nID);
  using CPaneDialog::Create;

  virtual void SetFont(int size);
  using CPaneDialog::SetFont;
  void SetLang(int language);
  void Refresh();
  void OnCustomerSettingChange();
  void GetVistors(std::vector<void*>& visitors);

  // The row shown at the index; empty outside the shown rows. UI thread.
  boost::shared_ptr<const CAECreditOrderItem> GetItemAt(int row) const;
  void GetColumnText(Row item, int column, CString& text) const;
  static bool IsSameOrder(const Row& row, const Row& item);

  void OnCreditOrderList(boost::shared_ptr<CAECreditOrderList> list);
  void OnCreditOrderPush(Row item);
  // An unlisted pushed order joins the list when it is pending and passes the lists' rule.
  static bool AcceptPushedOrder(Row item);
  static int MergePushedOrder(Row row, Row item);
  // The first row of the same order is handed to `change`; a row it changed is filtered and
  // placed again.
  void UpdateOrderRows(boost::shared_ptr<const CAECreditOrderItem> order, boost::function<int(Row)> change);

  CMultipurposeGridListCtrl& GetList() { return m_wndList; }
  CCreditOrderControl& GetControlForTesting() { return *m_pControl; }
  CAsynGridMode<CAECreditOrderList>& GetGridModeForTesting() { return *m_pGridMode; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnSize(UINT nType, int cx, int cy);
  BOOL OnEraseBkgnd(CDC* dc);
  void OnDblClkList(NMHDR* header, LRESULT* result);
  LRESULT OnSetFontSize(WPARAM wParam, LPARAM lParam);
  void BuildColumns();
  void LoadColumnHeadings();

  DECLARE_MESSAGE_MAP()

 private:
  CMultipurposeGridListCtrl m_wndList;
  std::unique_ptr<CAsynGridMode<CAECreditOrderList>> m_pGridMode;
  std::unique_ptr<CCreditOrderControl> m_pControl;
};

#endif  // TORVI_CREDIT_SIGNOFF_INCLUDE_CREDIT_SIGNOFF_CREDIT_SIGNOFF_PANE_H_
