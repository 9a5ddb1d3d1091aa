/*
 * Sends the request that creates one instrument voucher and reports whether it succeeded. The
 * reply handler posts the result to the main thread, where NotifyCreateResult passes it to the
 * callback the form has set.
 */
#include "account/instrument_voucher/instrument_voucher_mode.h"

#include <algorithm>
#include <cstring>

#include <boost/bind/bind.hpp>

#include "account_record_text.h"
#include "account_reply_helpers.h"
#include "base/bind.h"
#include "base/location.h"
#include "torviapi/api_handles.h"
#include "torviapi/context_api_delegate.h"

InstrumentVoucherMode::~InstrumentVoucherMode() {
  // Result tasks still queued are bound to a weak pointer; invalidating it keeps them from running
  // on a destroyed object.
  m_WeakFactory.InvalidateWeakPtrs();
  m_fnCreate.clear();
}

bool InstrumentVoucherMode::RequestInstrumentVoucherCreate(const std::string& account, int type, int src,
                                                           const std::string& symbol, int share,
                                                           const std::string& request_by, int from, int status,
                                                           const std::u16string& remark) {
  client_instrumentvoucher_requestcreate_field record{};
  // Keys are refused, not cut, since a shortened one could name something else. The >= keeps room
  // for the terminator: a 16-byte field takes at most 15 characters.
  if (account.size() >= sizeof(record.AccountID) || symbol.size() >= sizeof(record.SymbolNo)) return false;
  account::StoreText(record.AccountID, account);
  record.VoucherType = type;
  record.VoucherSrc = src;
  account::StoreText(record.SymbolNo, symbol);
  record.Share = share;
  // The user's id is ours, not typed: it fits its field.
  account::StoreText(record.RequestBy, request_by);
  record.From = from;
  record.VoucherStatus = status;
  // A free remark is cut to its field, never inside a character.
  std::size_t length = std::min(remark.size(), std::size(record.Remark) - 1);
  // With room for 10 units and a surrogate pair at indexes 9 and 10, remark[9] is the high half,
  // so length drops to 9. The zeroed record supplies the terminator.
  if (length > 0 && length < remark.size() && remark[length - 1] >= 0xD800 && remark[length - 1] < 0xDC00) --length;
  std::copy_n(remark.data(), length, record.Remark);
  auto handle = CAPI_instrument_voucher_request_create::CreateInstance(&record);
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&InstrumentVoucherMode::HandleInstrumentVoucherCreate, this,
                                     boost::placeholders::_1, boost::placeholders::_2, m_WeakFactory.GetWeakPtr());
  handle->Request();
  return true;
}

void InstrumentVoucherMode::HandleInstrumentVoucherCreate(const boost::shared_ptr<CAPITrait>& handle,
                                                          boost::function<void()>* /*closure*/,
                                                          base::WeakPtr<InstrumentVoucherMode> self) {
  if (!handle) return;
  const bool ok = handle->m_pRspError == nullptr;
  if (ContextAPIDelegate* delegate = ContextAPIDelegate::Get()) {
    delegate->PostTaskToMainThread(FROM_HERE, base::Bind(&InstrumentVoucherMode::NotifyCreateResult, self, ok));
  }
  // Comes after the post, so that an exception here cannot keep a failure from the form, which
  // waits for the result.
  account::ThrowIfError(handle);
}

void InstrumentVoucherMode::NotifyCreateResult(bool ok) {
  if (m_fnCreate) m_fnCreate(ok);
}
