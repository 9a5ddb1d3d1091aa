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

#include <memory>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "account/cash_voucher/ae_cash_voucher_pane_base.h"
#include "account/cash_voucher/cash_voucher_item.h"

class CCashVoucherCmd;
class CCashVoucherMode;

class CAeCashVoucherApprovalPane : public CAeCashVoucherPaneBase {
  DECLARE_DYNCREATE(CAeCashVoucherApprovalPane)

 public:
  CAeCashVoucherApprovalPane();
  ~CAeCashVoucherApprovalPane() override;

  // The pane's texts, and those of the command's account details dialog.
  void SetLang(int lang);
  // Empties the list and asks for it again.
  void OnReconnected();
  // The list, the command and the voucher mode, for the safe close.
  void GetVistors(std::vector<void*>& visitors);

  // The shown row's voucher; empty outside the shown rows.
  boost::shared_ptr<const CCashVoucherItem> GetCashVoucherItem(int row) const;

  void GetListItemText(Voucher voucher, int column, CString& text);
  void OnUpdateListData(boost::shared_ptr<CCashVoucherContain> vouchers);
  void OnCashVoucherPushUpdate(Voucher voucher);
  // A new voucher of a push: announced with the cash order sound, and always added.
  bool CanPushBack(Voucher voucher);

  BOOL SaveState(LPCWSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = static_cast<UINT>(-1)) override;
  BOOL LoadState(LPCWSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = static_cast<UINT>(-1)) override;

  CCashVoucherCmd& GetCommandForTesting() { return *m_pCommand; }

 protected:
  LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
  // A double-click on a row: the account details of its voucher, when it is pending.
  void OnNMDblclkListAeApproval(NMHDR* header, LRESULT* result);
  void InitCashApproval();

  DECLARE_MESSAGE_MAP()

 private:
  const std::unique_ptr<CCashVoucherCmd> m_pCommand;
  // The command's requester, which lists and follows the vouchers; the command owns it.
  CCashVoucherMode* const m_pVoucherMode;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_CASH_VOUCHER_AE_CASH_VOUCHER_APPROVAL_PANE_H_
