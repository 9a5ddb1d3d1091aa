// CCashVoucherMode: the voucher requester that every cash voucher pane and command owns. It
// asks for the voucher lists (all vouchers, one account's, the history, the export marks),
// follows the voucher pushes, builds the vouchers and lists on the API thread and hands them
// to its owner's three handlers, which always run on the UI thread (the delivery runs the
// closure its reply functions leave, message 3237).
//
// The mode is the visitor of every request and push registration it makes, so the owner
// puts it into its visitor list and the safe-close chain drops them before the mode goes.
// The owner installs the handlers before the first request and clears them before it
// deletes the mode.
//
// Failures: an error answer to a list, history or mark list is reported (CAPIException, the
// delivery shows it) and nothing reaches the owner, whose rows stay as they were. A pushed
// voucher of an account the data cache does not know waits for the account's look-up, which
// fills its name when the server answers exactly one account; a failed look-up is reported
// and the voucher still delivered, without a name.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_CASH_VOUCHER_CASH_VOUCHER_MODE_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_CASH_VOUCHER_CASH_VOUCHER_MODE_H_

#include <string>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "account/cash_voucher/cash_voucher_item.h"
#include "mfc/c_string.h"
#include "mfc/ole_date_time.h"

class CAPITrait;
struct BasePushRespond;

class CCashVoucherMode {
 public:
  using Closure = boost::function<void()>;
  using Handle = boost::shared_ptr<CAPITrait>;
  using PushRecord = boost::shared_ptr<BasePushRespond>;
  using ListHandler = boost::function<void(boost::shared_ptr<CCashVoucherContain>)>;
  using PushHandler = boost::function<void(boost::shared_ptr<CCashVoucherItem>)>;

  CCashVoucherMode() = default;
  CCashVoucherMode(const CCashVoucherMode&) = delete;
  CCashVoucherMode& operator=(const CCashVoucherMode&) = delete;

  void SetListDataHandler(ListHandler handler) { m_fnListData = handler; }
  void SetPushHandler(PushHandler handler) { m_fnPush = handler; }
  void SetMarkListHandler(ListHandler handler) { m_fnMarkList = handler; }
  int GetCashLimitFilter() const { return m_nCashLimitFilter; }

  // UI thread. Every voucher (CLIENT_CASHVOUCHER_LIST with no field set); a non-zero
  // `filter` turns the cash-limit switch on for the lists after it (0 leaves it as it is).
  void RequestAllVouchers(int filter);
  // One account's vouchers, between the two digit dates when both are given.
  void RequestAccountVouchers(const std::string& account, const CString& from, const CString& to);
  // CASHVOUCHER_HISTORY_LIST of `request_by` between the two days.
  void RequestHistoryList(const std::string& request_by, const COleDateTime& from, const COleDateTime& to);
  // CLIENT_CASHVOUCHER_MARKLIST.
  void RequestMarkList();
  // VOUCHER_PUSH.
  void RegisterVoucherPush();
  // CLIENT_VOUCHER_PUSH of one account, on or off.
  void RegisterClientVoucherPush(const std::string& account, bool on);

  // API thread: the reply functions and push callbacks.
  void OnCashVoucherListReply(const Handle& handle, Closure* closure);
  void OnHistoryListReply(const Handle& handle, Closure* closure);
  void OnMarkListReply(const Handle& handle, Closure* closure);
  void HandleVoucherPush(const PushRecord& push, Closure* closure);
  void HandleClientVoucherPush(const PushRecord& push, Closure* closure);
  void OnAccountDetailsReply(const Handle& handle, boost::shared_ptr<CCashVoucherItem> voucher, Closure* closure);

 private:
  void HandlePushedVoucher(boost::shared_ptr<CCashVoucherItem> voucher, Closure* closure);
  void Deliver(const ListHandler& handler, boost::shared_ptr<CCashVoucherContain> vouchers, Closure* closure);

  ListHandler m_fnListData;
  PushHandler m_fnPush;
  ListHandler m_fnMarkList;
  int m_nCashLimitFilter = 0;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_CASH_VOUCHER_CASH_VOUCHER_MODE_H_
