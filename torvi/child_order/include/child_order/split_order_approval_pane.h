// CSplitOrderApprovalPane: the account executives' list of split requests waiting for their
// approval. Each row is one request, with an APPROVE and a REJECT button cell; the pane asks
// for the waiting list when it starts and after a reconnect, follows the split pushes, sends
// a confirmed approval or rejection and shows each new status when its push arrives. A host
// creates it by its run-time class and closes it through the safe close with the owner
// pointers GetVistors collects; the pane does not delete itself, its host deletes it once
// its window is gone.
//
// The rows live in an asynchronous grid mode: the lists, pushes and status changes that
// arrive on any thread are handed to it, and it shows them on the UI thread. Window work is
// on the UI thread.

#ifndef TORVI_CHILD_ORDER_INCLUDE_CHILD_ORDER_SPLIT_ORDER_APPROVAL_PANE_H_
#define TORVI_CHILD_ORDER_INCLUDE_CHILD_ORDER_SPLIT_ORDER_APPROVAL_PANE_H_

#include <memory>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "child_order/split_order_approval_item.h"
#include "mfc/docking/pane_dialog.h"
#include "ui/grid/modes/grid_mode.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"

class CSplitOrderApprovalRequest;

class CSplitOrderApprovalPane : public CPaneDialog {
  DECLARE_SERIAL(CSplitOrderApprovalPane)

 public:
  using Row = boost::shared_ptr<CSplitOrderApprovalItem>;

  CSplitOrderApprovalPane();
  ~CSplitOrderApprovalPane() override;

  BOOL Create(LPCWSTR lpszCaption, CWnd* pParentWnd, UINT nStyle, UINT nID);
  using CPaneDialog::Create;

  virtual void GetVistors(std::vector<void*>& visitors);
  virtual void OnCustomerSettingChange();
  virtual void SetLang(int language);
  virtual void SetFont(int size);
  using CPaneDialog::SetFont;
  virtual UINT GetDlgTemplateID() const;

  // The row shown at the index; empty outside the shown rows. UI thread.
  boost::shared_ptr<const CSplitOrderApprovalItem> GetSplitOrderApprovalItem(int nRow) const;
  void GetValutAtText(Row row, int nCol, CString& text);
  // Sends the approval or rejection and blanks the row's buttons while it is on its way.
  void HandleSplitOrder(boost::shared_ptr<const CSplitOrderApprovalItem> row, bool approve);
  void OnSplitOrderListUpdate(boost::shared_ptr<CSplitOrderApproval> list);
  void OnCreditOrderPushUpdate(Row row);
  void OnSplitOrderHandleErr(boost::shared_ptr<const CSplitOrderApprovalItem> row);
  // Empties the list at once and asks for the waiting list again.
  void Reconnected();
  void DoSetLang();
  CString GetSectionStr(LPCWSTR lpszProfileName, int nIndex, UINT uiID);

  BOOL SaveState(LPCWSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = static_cast<UINT>(-1)) override;
  BOOL LoadState(LPCWSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = static_cast<UINT>(-1)) override;

  CMultipurposeGridListCtrl& GetListForTesting() { return m_wndList; }
  CSplitOrderApprovalRequest& GetRequestForTesting() { return *m_pRequest; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnSize(UINT nType, int cx, int cy);
  LRESULT OnReconnected(WPARAM wParam, LPARAM lParam);
  LRESULT OnSetLang(WPARAM wParam, LPARAM lParam);
  LRESULT OnSetFontSize(WPARAM wParam, LPARAM lParam);
  void InitListCtrl();

  DECLARE_MESSAGE_MAP()

 private:
  CMultipurposeGridListCtrl m_wndList;
  std::unique_ptr<CAsynGridMode<CSplitOrderApproval>> m_pGridMode;
  std::unique_ptr<CSplitOrderApprovalRequest> m_pRequest;
};

#endif  // TORVI_CHILD_ORDER_INCLUDE_CHILD_ORDER_SPLIT_ORDER_APPROVAL_PANE_H_
