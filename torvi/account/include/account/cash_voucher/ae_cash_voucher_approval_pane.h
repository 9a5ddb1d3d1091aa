// CAeCashVoucherApprovalPane: the AE's list of cash vouchers waiting for a decision, one tab
// of the AE's cash voucher tab pane. Each row is a voucher with an approve and a reject
// button cell and its status in the status colours. The pane asks for the list (within the
// AE's cash limit) when it starts and after a reconnection, and follows the voucher pushes:
// a pushed voucher updates its row, or joins the list with the cash order sound.
//
// The rows live in an asynchronous grid mode, so lists, pushes and marks change them on the
// GRID thread; window work is on the UI thread. The tab pane hands GetVistors to the safe
// close before the pane goes; the pane does not delete itself, its owner deletes it.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_CASH_VOUCHER_AE_CASH_VOUCHER_APPROVAL_PANE_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_CASH_VOUCHER_AE_CASH_VOUCHER_APPROVAL_PANE_H_

#include <vector>

#include <boost/shared_ptr.hpp>

#include "account/cash_voucher/cash_voucher_item.h"
#include "mfc/docking/pane_dialog.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"

class CCashVoucherCmd;
class CCashVoucherGridMode;
class CCashVoucherMode;

class CAeCashVoucherApprovalPane : public CPaneDialog {
  DECLARE_DYNCREATE(CAeCashVoucherApprovalPane)

 public:
  using Voucher = boost::shared_ptr<CCashVoucherItem>;

  CAeCashVoucherApprovalPane();
  ~CAeCashVoucherApprovalPane() override;

  BOOL Create(LPCWSTR title, CWnd* parent, UINT style, UINT id);
  using CPaneDialog::Create;

  void SetLang(int lang);
  void SetFont(int size);
  using CPaneDialog::SetFont;
  // Empties the list and asks for it again.
  void OnReconnected();
  void OnCustomerSettingChange();
  // The list, the command and the voucher mode, for the safe close.
  void GetVistors(std::vector<void*>& visitors);

  // The shown row's voucher; empty outside the shown rows.
  boost::shared_ptr<const CCashVoucherItem> GetCashVoucherItem(int row) const;
  // The same for the status colouring.
  Voucher GetCashVoucherAt(int row) const;

  void GetListItemText(Voucher voucher, int column, CString& text);
  void OnUpdateListData(boost::shared_ptr<CCashVoucherContain> vouchers);
  void OnCashVoucherPushUpdate(Voucher voucher);
  // A new voucher of a push: announced with the cash order sound, and always added.
  bool CanPushBack(Voucher voucher);

  BOOL SaveState(LPCWSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = static_cast<UINT>(-1)) override;
  BOOL LoadState(LPCWSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = static_cast<UINT>(-1)) override;

  CMultipurposeGridListCtrl& GetListForTesting() { return m_wndList; }
  CCashVoucherCmd& GetCommandForTesting() { return *m_pCommand; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnSize(UINT nType, int cx, int cy);
  LRESULT OnSetLang(WPARAM wParam, LPARAM lParam);
  // A double-click on a row: the account details of its voucher, when it is pending.
  void OnNMDblclkListAeApproval(NMHDR* header, LRESULT* result);
  void InitCashApproval();
  void DoSetLang();

  DECLARE_MESSAGE_MAP()

 private:
  CMultipurposeGridListCtrl m_wndList;
  CCashVoucherCmd* m_pCommand;
  // The command's requester, which lists and follows the vouchers.
  CCashVoucherMode* m_pVoucherMode;
  CCashVoucherGridMode* m_pGridMode;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_CASH_VOUCHER_AE_CASH_VOUCHER_APPROVAL_PANE_H_
