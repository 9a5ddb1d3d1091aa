// The two requesters of the instrument voucher panes. Each is its owner's visitor: the owner
// lists it for the safe close, which drops its pending requests and push registrations
// before the owner goes.
//
// InstrumentVoucherApprovalMode lists the vouchers (the AE's, or one account's between two
// days), follows their pushes (every voucher for the AE, one account's for the client) and
// sends the decisions: approve (2), reject (3) and cancel (4). A pushed voucher of the AE's
// side waits for its account's look-up, which names it when the server answers exactly one
// account; a failed look-up is reported and the voucher still delivered, without a name.
//
// InstrumentVoucherHistoryMode asks for the approval history of a user between two days.
//
// Lists, vouchers and closures are built on the API thread; the callbacks always run on the
// UI thread (the delivery runs the closure a reply function leaves). An error answer to a
// list, the history or a decision is reported as a CAPIException, which the delivery shows;
// the owner's rows stay as they were, and a refused decision runs the closure it was sent
// with, on the UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_INSTRUMENT_VOUCHER_INSTRUMENT_VOUCHER_MODES_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_INSTRUMENT_VOUCHER_INSTRUMENT_VOUCHER_MODES_H_

#include <string>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "account/instrument_voucher/instrument_voucher.h"

class CAPITrait;
struct BasePushRespond;

class InstrumentVoucherApprovalMode {
 public:
  using Closure = boost::function<void()>;
  using Handle = boost::shared_ptr<CAPITrait>;
  using PushRecord = boost::shared_ptr<BasePushRespond>;
  using Voucher = boost::shared_ptr<InstrumentVoucher>;
  using ListCallback = boost::function<void(boost::shared_ptr<InstruemtVoucherContain>)>;
  using VoucherCallback = boost::function<void(Voucher)>;

  InstrumentVoucherApprovalMode() = default;
  ~InstrumentVoucherApprovalMode();
  InstrumentVoucherApprovalMode(const InstrumentVoucherApprovalMode&) = delete;
  InstrumentVoucherApprovalMode& operator=(const InstrumentVoucherApprovalMode&) = delete;

  void SetListCallback(ListCallback callback) { m_fnList = callback; }
  void SetVoucherCallback(VoucherCallback callback) { m_fnVoucher = callback; }

  // UI thread. The AE's list (INSTRUMENTVOUCHER_LIST, no dates), then the pushes of every
  // voucher.
  void RequestList();
  // One account's list between two days, then that account's pushes; nothing when any of
  // the three is empty, or the account or a day is too long for its field.
  void RequestClientList(const std::string& account, const std::string& date_from, const std::string& date_to);
  void RegisterClientPush(const std::string& account);
  void UnregisterClientPush(const std::string& account);
  // The decision (2 approve, 3 reject, 4 cancel) of the voucher; `refused` runs on the UI
  // thread when the server refuses it. False, with nothing sent, when the voucher's account
  // or number does not fit its field (a cut key would name another voucher).
  bool HandleVoucher(const Voucher& voucher, bool approve, Closure refused = {});
  bool CancelVoucher(const Voucher& voucher, Closure refused = {});
  bool SendHandle(const Voucher& voucher, int status, Closure refused);

  // API thread: the replies; the push callbacks' thread: the pushes.
  void OnListRsp(const Handle& handle, Closure* closure);
  void OnClientListRsp(const Handle& handle, Closure* closure);
  void OnVoucherPush(const PushRecord& push, Closure* closure);
  void OnClientVoucherPush(const PushRecord& push, Closure* closure);
  void OnAccountDetailsRsp(const Handle& handle, Voucher voucher, Closure* closure);
  void OnHandleRsp(const Handle& handle, Closure refused, Closure* closure);

  // UI thread: the client side's pushed voucher, to the callback set at that moment.
  void PostVoucher(Voucher voucher);

 private:
  void CompleteAccountName(const Voucher& voucher);

  ListCallback m_fnList;
  VoucherCallback m_fnVoucher;
};

class InstrumentVoucherHistoryMode {
 public:
  using Closure = InstrumentVoucherApprovalMode::Closure;
  using Handle = InstrumentVoucherApprovalMode::Handle;
  using ListCallback = InstrumentVoucherApprovalMode::ListCallback;

  InstrumentVoucherHistoryMode() = default;
  ~InstrumentVoucherHistoryMode();
  InstrumentVoucherHistoryMode(const InstrumentVoucherHistoryMode&) = delete;
  InstrumentVoucherHistoryMode& operator=(const InstrumentVoucherHistoryMode&) = delete;

  void SetListCallback(ListCallback callback) { m_fnList = callback; }

  // UI thread. INSTRUMENTVOUCHER_HISTORY_LIST of `request_by` (which may be empty) between
  // the two days ("YYYY-MM-DD"); false, with nothing sent, for a text too long for its field.
  bool RequestHistory(const std::string& request_by, const std::string& date_from, const std::string& date_to);

  // API thread.
  void OnHistoryListRsp(const Handle& handle, Closure* closure);

 private:
  ListCallback m_fnList;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_INSTRUMENT_VOUCHER_INSTRUMENT_VOUCHER_MODES_H_
