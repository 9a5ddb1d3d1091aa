// InstrumentVoucherMode: the creation pane's requester. It sends one instrument voucher
// creation (CLIENT_INSTRUMENTVOUCHER_REQUESTCREATE) and brings its result back to the UI
// thread through a weak pointer, so a mode destroyed before the answer is never called. It is
// its owner's visitor: the safe close drops its pending request.
//
// Failures: an error answer is reported (CAPIException, which the delivery shows) and the
// callback hears false.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_INSTRUMENT_VOUCHER_INSTRUMENT_VOUCHER_MODE_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_INSTRUMENT_VOUCHER_INSTRUMENT_VOUCHER_MODE_H_

#include <string>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "base/weak_ptr.h"

class CAPITrait;

class InstrumentVoucherMode {
 public:
  using CreateCallback = boost::function<void(bool)>;

  InstrumentVoucherMode() = default;
  ~InstrumentVoucherMode();
  InstrumentVoucherMode(const InstrumentVoucherMode&) = delete;
  InstrumentVoucherMode& operator=(const InstrumentVoucherMode&) = delete;

  void SetCreateCallback(CreateCallback callback) { m_fnCreate = callback; }

  // UI thread. The texts must fit their fields (the caller refuses longer ones); a remark
  // longer than its field is cut at a character boundary. False, with nothing sent, for a
  // text that does not fit.
  bool RequestInstrumentVoucherCreate(const std::string& account, int type, int src, const std::string& symbol,
                                      int share, const std::string& request_by, int from, int status,
                                      const std::u16string& remark);

  // API thread: the creation's answer.
  void HandleInstrumentVoucherCreate(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure,
                                     base::WeakPtr<InstrumentVoucherMode> self);
  // UI thread.
  void NotifyCreateResult(bool ok);
  base::WeakPtr<InstrumentVoucherMode> GetWeakPtr() { return m_WeakFactory.GetWeakPtr(); }

 private:
  CreateCallback m_fnCreate;
  base::WeakPtrFactory<InstrumentVoucherMode> m_WeakFactory{this};
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_INSTRUMENT_VOUCHER_INSTRUMENT_VOUCHER_MODE_H_
