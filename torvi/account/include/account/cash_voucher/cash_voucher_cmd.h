// CCashVoucherCmd: the request owner behind the cash voucher screens. It asks the AE to
// confirm an approval or a rejection of a pending voucher, sends it (CLIENT_VOUCHER_REQUESTHANDLE,
// or HANDLEFUND_TRANSFER_HANDLE for a fund transfer's voucher) and marks the voucher's row
// as being handled (status 10) while it is on its way; an error answer puts the row back to
// pending and shows the server's text. The voucher's new state comes with its push.
//
// CClientCashVoucherCmd: the same command for the client's cash balance tab, which forwards
// voucher lists and pushes of one account between its requester and the tab's views.
//
// The command and its requester are visitors of the safe-close chain: the owner adds
// GetVistors to the visitors it hands over, so no answer reaches them once it is gone.
// UI thread, but the reply functions (API thread), which hand their work back in closures.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_CASH_VOUCHER_CASH_VOUCHER_CMD_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_CASH_VOUCHER_CASH_VOUCHER_CMD_H_

#include <memory>
#include <string>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "account/cash_voucher/cash_voucher_item.h"
#include "account/cash_voucher/cash_voucher_mode.h"
#include "mfc/c_string.h"

class CAPITrait;
class CCashVoucherAccountDetailsDlg;
class CCashVoucherDetail_Data;
class CCashVoucherGridMode;
class CGridListCtrlEx;
class CWnd;

class CCashVoucherCmd {
 public:
  using Closure = boost::function<void()>;
  using Handle = boost::shared_ptr<CAPITrait>;
  using Voucher = boost::shared_ptr<CCashVoucherItem>;

  CCashVoucherCmd();
  CCashVoucherCmd(const CCashVoucherCmd&) = delete;
  CCashVoucherCmd& operator=(const CCashVoucherCmd&) = delete;
  virtual ~CCashVoucherCmd();

  // The approval list's mode, not owned; empty for the client's command.
  void SetGridMode(CCashVoucherGridMode* mode) { m_pGridMode = mode; }
  CCashVoucherGridMode* GetGridMode() const { return m_pGridMode; }
  CCashVoucherMode* GetRequester() const { return m_pRequester.get(); }

  // The voucher of the shown row, when it is pending: the confirmation box over the list's
  // parent, and on CONFIRM the decision. Nothing for another row or status.
  void ConfirmHandleVoucher(CGridListCtrlEx* list, int row, bool approve);
  // Sends the decision (status 2 to approve, 3 to reject) and marks the row.
  void HandleVoucher(Voucher voucher, bool approve);

  // The row back from being handled to pending; the row marked as being handled.
  virtual void RestoreVoucherStatus(Voucher voucher);
  virtual void MarkVoucherHandling(Voucher voucher, bool approve);

  // API thread: an error hands `restore` back for the UI thread and is reported.
  void OnRspVoucherHandle(const Handle& handle, Closure restore, Closure* closure);

  // The row's voucher when it is still pending in the list; empty otherwise.
  Voucher FindPendingVoucher(const CString& voucher_no) const;

  // A pending voucher in the account details dialog (made on first use, centred over
  // `list`), filled when the account's balance, its query and the AE list came back.
  // Nothing for a voucher that is not pending.
  void ShowAccountDetails(Voucher voucher, CWnd* list, int row);
  // The current voucher's number; empty (a shared empty text) when there is none.
  const CString& GetDetailsVoucherNo() const;
  CCashVoucherAccountDetailsDlg* GetDetailsDlg() const { return m_pDetailsDlg.get(); }

  // API thread: the steps of the details' request chain, each holding its opening's data.
  using Detail = boost::shared_ptr<CCashVoucherDetail_Data>;
  void OnRspMarginValuesList(const Handle& handle, Detail data, Closure* closure);
  void OnRspMarginQueryValue(const Handle& handle, Detail data, Closure* closure);
  void OnRspHandlingAeList(const Handle& handle, Detail data, Closure* closure);

  // Appends the command and its requester.
  void GetVistors(std::vector<void*>& visitors);
  // CLIENT_VOUCHER_PUSH of the account, on (non-zero) or off.
  void SetClientVoucherPush(const std::string& account, int on);

 private:
  std::unique_ptr<CCashVoucherAccountDetailsDlg> m_pDetailsDlg;
  Voucher m_pCurrentVoucher;
  CCashVoucherGridMode* m_pGridMode = nullptr;
  std::unique_ptr<CCashVoucherMode> m_pRequester;
};

// The cash balance tab's views, as the command reaches them.
class ICashBalanceSummaryView {
 public:
  virtual ~ICashBalanceSummaryView() = default;
};

class ICashBalanceBreakdownView {
 public:
  virtual ~ICashBalanceBreakdownView() = default;
  // Another account (or type) to list: the view lists its vouchers again when it changed.
  virtual void ChangeAccount(int account_type, const std::string& account_id) = 0;
  // A pushed voucher of the account: added, or its row updated, when in the view's dates.
  virtual void OnCashVoucherUpdate(boost::shared_ptr<CCashVoucherItem> voucher) = 0;
};

class CClientCashVoucherCmd : public CCashVoucherCmd {
 public:
  void SetSummaryView(ICashBalanceSummaryView* view) { m_pSummaryView = view; }
  void SetBreakdownView(ICashBalanceBreakdownView* view) { m_pBreakdownView = view; }
  ICashBalanceSummaryView* GetSummaryView() const { return m_pSummaryView; }
  ICashBalanceBreakdownView* GetBreakdownView() const { return m_pBreakdownView; }
  // Keeps the account and type and takes the requester's pushed vouchers from then on.
  void SetSummaryAccount(const std::string& account, int type);
  const std::string& GetSummaryAccount() const { return m_strAccount; }
  int GetSummaryAccountType() const { return m_nAccountType; }
  void RequestCashVoucherList(const std::string& account, const CString& from, const CString& to);
  void SetVoucherListHandler(CCashVoucherMode::ListHandler handler);
  void NotifyBreakdownView(int account_type, const std::string& account_id);
  void OnClientVoucherPush(boost::shared_ptr<CCashVoucherItem> voucher);

 private:
  ICashBalanceSummaryView* m_pSummaryView = nullptr;
  ICashBalanceBreakdownView* m_pBreakdownView = nullptr;
  std::string m_strAccount;
  int m_nAccountType = 0;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_CASH_VOUCHER_CASH_VOUCHER_CMD_H_
