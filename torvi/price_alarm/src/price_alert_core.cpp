/*
 * Sends the price alert requests, applies their replies and lets price pushes fire alerts. Each
 * request carries a callback that checks the answer and leaves a closure; replies and pushes
 * change the lists only when that closure runs. The manager keeps the waiting and finished
 * records, while m_Rows holds the rows built from them, the new alert last. A change either marks
 * a list dirty, so that the next refresh rebuilds the rows, or is written into both places under
 * the record's number.
 */
#include "price_alarm/price_alert_core.h"

#include <cfloat>
#include <cstdio>
#include <utility>

#include "common_api/broadcast_manage2.h"
#include "common_api/comm_data.h"
#include "common_api/symbol_detail_database.h"
#include "config_store/config_data.h"
#include "price_alarm/alert_trigger.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/context/symbol_detail.h"
#include "torviapi/df_push_records.h"
#include "torviapi/error_rsp.h"
#include "torviapi/reg_symbol_info_warp.h"
#include "torviapi/replies/price_alert_voucher_replies.h"
#include "win32/code_page.h"

namespace {

// Copies `text` into a request field when it fits with its terminator; false, the field
// untouched, when it does not.
template <size_t N>
bool PutAlertField(char (&field)[N], const std::string& text) {
  if (text.size() >= N) return false;
  std::snprintf(field, N, "%s", text.c_str());
  return true;
}

// An error reply reaches the user through the client module's report of CAPIException.
void ThrowOnAlertError(const CPriceAlertCore::Handle& handle) {
  if (handle->m_pRspError) throw new CAPIException(handle->m_pRspError->ErrNo);
}

// Reply text may fill its field with no terminator, so the scan stops at the width: a field of
// eight full bytes gives eight characters, and an earlier zero byte ends the text there.
std::string AlertFieldString(const char* field, size_t width) {
  size_t length = 0;
  while (length < width && field[length] != '\0') ++length;
  return std::string(field, length);
}

}  // namespace

CPriceAlertCore::CPriceAlertCore(boost::shared_ptr<SymbolDetailProvider> details)
    : m_AlertManager(std::move(details)) {}

CPriceAlertCore::~CPriceAlertCore() = default;

void CPriceAlertCore::SendRequest(const Handle& handle) { handle->Request(); }

// Only stores the choices; rows already built keep the old filter until the next RefreshVecData.
void CPriceAlertCore::SetFilters(bool done, bool cancelled, bool deleted) {
  m_bDone = done;
  m_bCancelled = cancelled;
  m_bDeleted = deleted;
}

// Requests ------------------------------------------------------------------------------

bool CPriceAlertCore::ReqDataForList() {
  auto handle = CAPI_account_pricealert_list_field::CreateInstance();
  if (!PutAlertField(handle->GetData().AccountID, CCommData::GetInstance()->GetCurAccountID())) return false;
  handle->m_pVistor = Visitor();
  handle->m_fnCallback = [this](const Handle& answered, Closure* out) { API_price_alert_list_RSP(answered, out); };
  SendRequest(handle);
  return true;
}

bool CPriceAlertCore::CreateItemAlertList(CToolAlertData& record) {
  auto handle = CAPI_account_pricealert_create_field::CreateInstance();
  tagACCOUNT_PRICEALERT_CREATE& request = handle->GetData();
  const std::string exchange = record.Detail ? record.Detail->exchange() : std::string();
  if (!PutAlertField(request.Symbol, record.Symbol) || !PutAlertField(request.Exchange, exchange)) return false;
  request.AbovePrice = record.High;
  request.BelowPrice = record.Low;
  request.Side = record.Side;
  request.Status = 0;
  request.AlertType = record.Action;
  request.TriggerPrice = record.AlertPrice;
  handle->m_pVistor = Visitor();
  // The record is captured by value because the reply may arrive after the caller's own copy is
  // gone; mutable lets the reply handler write the new ID into the captured copy.
  handle->m_fnCallback = [this, record](const Handle& answered, Closure* out) mutable {
    API_price_alert_create_RSP(answered, record, out);
  };
  SendRequest(handle);
  return true;
}

// The local record is left alone here: status travels in the callback and is applied only when the
// reply reports Result 1.
void CPriceAlertCore::AmendItemAlertList(CToolAlertData& record, int status) {
  auto handle = CAPI_account_pricealert_ament_field::CreateInstance();
  tagACCOUNT_PRICEALERT_AMENT& request = handle->GetData();
  request.ID = record.ID;
  request.AlertPrice = record.AlertPrice;
  request.NewStatus = status;
  handle->m_pVistor = Visitor();
  handle->m_fnCallback = [this, record, status](const Handle& answered, Closure* out) mutable {
    API_price_alert_amend_RSP(answered, record, status, out);
  };
  SendRequest(handle);
}

void CPriceAlertCore::DeleteItemAlertList(CToolAlertData& record) {
  auto handle = CAPI_account_pricealert_delete_field::CreateInstance();
  tagACCOUNT_PRICEALERT_DELETE& request = handle->GetData();
  request.ID = record.ID;
  request.NewStatus = korvane_common::AlertStatusDeleted;
  handle->m_pVistor = Visitor();
  handle->m_fnCallback = [this, record](const Handle& answered, Closure* out) mutable {
    API_price_alert_delete_RSP(answered, record, out);
  };
  SendRequest(handle);
}

// Replies (API thread) -------------------------------------------------------------------

void CPriceAlertCore::API_price_alert_list_RSP(const Handle& handle, Closure* out) {
  if (!dynamic_cast<CAPI_account_pricealert_list_field*>(handle.get())) return;
  // Throws before *out is set, so a failed list request leaves no closure and the present lists
  // stay.
  ThrowOnAlertError(handle);
  auto* reply = dynamic_cast<tagPRICE_ALERT_LIST_RSP*>(handle->m_pAPIStruct);
  if (!reply) return;
  // The handle keeps the reply record until the closure has run.
  *out = [this, handle, reply] { handle_price_alert_list(reply); };
}

void CPriceAlertCore::API_price_alert_create_RSP(const Handle& handle, CToolAlertData& record, Closure* out) {
  if (!dynamic_cast<CAPI_account_pricealert_create_field*>(handle.get())) return;
  // Whatever the answer, the new alert may be added again; this closure runs also when the
  // error below is thrown.
  *out = [this] { m_bCreatePending = false; };
  ThrowOnAlertError(handle);
  auto* reply = dynamic_cast<tagPRICE_ALERT_INSERT_RSP*>(handle->m_pAPIStruct);
  if (!reply || reply->Result != 1) return;
  // Later amend and delete requests name the alert by this ID, so it has to be in the record
  // before the closure copies it.
  record.ID = reply->ID;
  *out = [this, record]() mutable {
    m_bCreatePending = false;
    handle_price_alert_create(record);
  };
}

void CPriceAlertCore::API_price_alert_amend_RSP(const Handle& handle, CToolAlertData& record, int status,
                                                Closure* out) {
  if (!dynamic_cast<CAPI_account_pricealert_ament_field*>(handle.get())) return;
  ThrowOnAlertError(handle);
  auto* reply = dynamic_cast<tagPRICE_ALERT_AMEND_RSP*>(handle->m_pAPIStruct);
  if (!reply || reply->Result != 1) return;
  record.UpdateDateTime = AlertFieldString(reply->UpdateDateTime, sizeof(reply->UpdateDateTime));
  *out = [this, record, status]() mutable { handle_price_alert_amend(record, status); };
}

void CPriceAlertCore::API_price_alert_delete_RSP(const Handle& handle, CToolAlertData& record, Closure* out) {
  if (!dynamic_cast<CAPI_account_pricealert_delete_field*>(handle.get())) return;
  ThrowOnAlertError(handle);
  auto* reply = dynamic_cast<tagPRICE_ALERT_DELETE_RSP*>(handle->m_pAPIStruct);
  if (!reply || reply->Result != 1) return;
  record.UpdateDateTime = AlertFieldString(reply->UpdateDateTime, sizeof(reply->UpdateDateTime));
  *out = [this, record]() mutable { handle_price_alert_delete(record); };
}

// Replies applied (UI thread) ------------------------------------------------------------

void CPriceAlertCore::handle_price_alert_list(const tagPRICE_ALERT_LIST_RSP* reply) {
  if (!reply) return;
  ClearLists();
  m_AlertManager.LoadFromList(*reply);
  RefreshVecData(m_bDone, m_bCancelled, m_bDeleted);
  const AlertRows up = m_Rows.up;
  for (const CToolAlertData& row : up) {
    CString symbol(row.Symbol.c_str());
    RegisterBroadcastManage(symbol);
  }
  // up holds at least the new-alert row, so this flag is set every time, while the other depends
  // on the filters. With no finished row to show, the rows are built twice in this method,
  // otherwise three times.
  m_bUpDirty = !m_Rows.up.empty();
  m_bDownDirty = !m_Rows.down.empty();
  RefreshAlertUpList();
  RefreshAlertDownList();
  ++m_nListsLoaded;
}

// The entry row is emptied only once its alert is in the wait list. The dirty flag has to be set
// before the refresh, or the up list would be shown without the added alert.
void CPriceAlertCore::handle_price_alert_create(CToolAlertData& record) {
  m_AlertManager.AddWaitData(record, true);
  m_NewAlert.Reset();
  m_bUpDirty = true;
  RefreshAlertUpList();
}

void CPriceAlertCore::handle_price_alert_amend(CToolAlertData& record, int status) {
  UpdataManagerWaitData(record, status);
}

// Only the status and update time change in the finished list; the rebuild then drops the row from
// the down list unless the deleted filter is on.
void CPriceAlertCore::handle_price_alert_delete(CToolAlertData& record) {
  record.Status = korvane_common::AlertStatusDeleted;
  m_AlertManager.SetFinishedStatus(record);
  m_bDownDirty = true;
  RefreshAlertDownList();
}

// Serves amend replies and the start and stop commands alike. Status is set first because
// IsFinished picks the list by it. No dirty flag is raised, so the record is written both to the
// manager, for later rebuilds, and to the rows already built.
void CPriceAlertCore::UpdataManagerWaitData(CToolAlertData& record, int status) {
  record.Status = status;
  const bool finished = record.IsFinished();
  if (finished) {
    m_AlertManager.UpdateFinishedData(record);
  } else {
    m_AlertManager.UpdateWaitData(record);
    m_Rows.UpdateUpRows(record);
  }
  RefreshAlertUpList();
  RefreshAlertDownList();
  if (finished) UpdateDownListAfterHandeAmend(record);
}

void CPriceAlertCore::RefreshVecData(bool done, bool cancelled, bool deleted) {
  m_Rows.RefreshVecData(m_AlertManager, m_NewAlert, done, cancelled, deleted);
  ++m_nRowBuilds;
}

void CPriceAlertCore::UpdateDownListAfterHandeAmend(CToolAlertData& record) {
  m_Rows.UpdateDownListAfterHandeAmend(record);
}

// Needs the final status already set, since SplitFinishedData groups records by it. Only the flags
// are raised and m_Rows is left alone, which lets UpdateByPush reach this through FireRow while it
// is looping over m_Rows.up.
void CPriceAlertCore::UpdateWithCancelledOrDone(CToolAlertData& record) {
  m_AlertManager.MoveToFinished(record);
  m_bUpDirty = true;
  m_bDownDirty = true;
}

// Rows changed in place need showing too, so ShowUpRows runs even when the list is not dirty. A
// rebuild fills both lists but clears only this list's flag.
void CPriceAlertCore::RefreshAlertUpList() {
  if (m_bUpDirty) {
    RefreshVecData(m_bDone, m_bCancelled, m_bDeleted);
    m_bUpDirty = false;
  }
  ShowUpRows();
}

void CPriceAlertCore::RefreshAlertDownList() {
  if (m_bDownDirty) {
    RefreshVecData(m_bDone, m_bCancelled, m_bDeleted);
    m_bDownDirty = false;
  }
  ShowDownRows();
}

// Pushes ---------------------------------------------------------------------------------

namespace {

RegSymbolInfoWarp AlertSymbolKey(const CString& symbol) {
  std::string exchange = CSymbolDetailDataBase::GetInstance()->GetExchange(symbol);
  if (exchange.size() > 9) exchange.resize(9);
  // CP_THREAD_ACP is the calling thread's code page, so a symbol outside ASCII may give a
  // different key on a thread with another code page.
  const std::string narrow =
      win32::WideToMultiByte(std::u16string_view(symbol.GetString(), symbol.GetLength()), CP_THREAD_ACP);
  return RegSymbolInfoWarp(narrow.c_str(), exchange.c_str());
}

}  // namespace

// Both feeds are taken for a symbol, because its alerts may watch the last price, the bid or the
// ask. The callbacks hold a plain this, so a registration must end before the core does.
void CPriceAlertCore::RegisterBroadcastManage(CString& symbol) {
  const RegSymbolInfoWarp key = AlertSymbolKey(symbol);
  IBroadcastManage* broadcasts = IBroadcastManage2::Manager();
  broadcasts->RegSymbolPriceInfoPrice(key, Visitor(),
                                      [this](const Push& push, Closure* out) { OnRtnSymbol_Price_Info(push, out); });
  broadcasts->RegSymbolPriceInfoBidask(key, Visitor(),
                                       [this](const Push& push, Closure* out) { OnRtnSymbol_Price_BidAsk(push, out); });
}

void CPriceAlertCore::UnRegisterBroadcastManage(CString& symbol) {
  const RegSymbolInfoWarp key = AlertSymbolKey(symbol);
  IBroadcastManage* broadcasts = IBroadcastManage2::Manager();
  broadcasts->UnRegSymbolPriceInfoPrice(key, Visitor());
  broadcasts->UnRegSymbolPriceInfoBidask(key, Visitor());
}

void CPriceAlertCore::OnRtnSymbol_Price_Info(const Push& push, Closure* out) {
  auto* record = dynamic_cast<tagSYMBOL_PRICEINFO_PRICE_RSP*>(push.get());
  if (!record) return;
  // The delivery holds the record until the closure has run.
  *out = [this, record] { UpdateByPriceInfo(record); };
}

void CPriceAlertCore::OnRtnSymbol_Price_BidAsk(const Push& push, Closure* out) {
  auto* record = dynamic_cast<tagSYMBOL_PRICEINFO_BIDASK_RSP*>(push.get());
  if (!record) return;
  *out = [this, record] { UpdateByBidAsk(record); };
}

bool CPriceAlertCore::IsSymbolSame(const CToolAlertData& record, const std::string& symbol) {
  return !symbol.empty() && symbol == record.Symbol;
}

namespace {

double ComparedPrice(const tagSYMBOL_PRICEINFO_PRICE_RSP& push, int) { return push.LastPrice; }
// Any side but bid reads the ask here, so TakesPart has to rule out the last-price side first.
double ComparedPrice(const tagSYMBOL_PRICEINFO_BIDASK_RSP& push, int side) {
  return side == korvane_common::AlertSideBid ? push.BidPremium : push.AskPremium;
}
// Each side listens to one of the two feeds: a bid alert ignores last-price pushes, and so cannot
// fire on a price it does not watch.
bool TakesPart(const tagSYMBOL_PRICEINFO_PRICE_RSP&, int side) { return side == korvane_common::AlertSideLast; }
bool TakesPart(const tagSYMBOL_PRICEINFO_BIDASK_RSP&, int side) {
  return side == korvane_common::AlertSideBid || side == korvane_common::AlertSideAsk;
}

}  // namespace

// One body for both feeds; the overloads above pick the price and the sides concerned. A priced
// row is stored back in the manager so that a rebuild keeps the new price, and the lists are shown
// even when push is null or matches nothing.
template <class Record>
void CPriceAlertCore::UpdateByPush(const Record* push) {
  if (push) {
    const std::string symbol = AlertFieldString(push->BroadcastSymbol, sizeof(push->BroadcastSymbol));
    // Firing changes the wait list, not these rows, which the refresh rebuilds.
    for (CToolAlertData& row : m_Rows.up) {
      if (!IsSymbolSame(row, symbol) || !TakesPart(*push, row.Side)) continue;
      const double price = ComparedPrice(*push, row.Side);
      // The row still being entered gets its price for display and for the limit checks, but is
      // neither stored nor tested, so it cannot fire before it is added.
      if (row.No == m_NewAlert.No) {
        m_NewAlert.Current = price;
        continue;
      }
      row.Current = price;
      m_AlertManager.UpdateWaitData(row);
      if (IsAlertTriggered(row, symbol, price)) FireRow(row, price);
    }
    // The loop changed m_NewAlert rather than its row, so the price is copied in here; a refresh
    // without a rebuild would otherwise show the old one.
    m_Rows.UpdateUpRows(m_NewAlert);
  }
  RefreshAlertUpList();
  RefreshAlertDownList();
}

void CPriceAlertCore::UpdateByPriceInfo(const tagSYMBOL_PRICEINFO_PRICE_RSP* push) { UpdateByPush(push); }

void CPriceAlertCore::UpdateByBidAsk(const tagSYMBOL_PRICEINFO_BIDASK_RSP* push) { UpdateByPush(push); }

// The triggering price goes into AlertPrice, which the amend request sends. The move to the
// finished list comes before the request because the reply looks for the record there by its
// number. It also takes the alert off the wait list, so the rebuild drops its row and the next
// push does not fire it again.
void CPriceAlertCore::FireRow(CToolAlertData& row, double price) {
  row.AlertPrice = price;
  CToolAlertData fired = row;
  DoAlertAction(fired);
  fired.Status = korvane_common::AlertStatusDone;
  UpdateWithCancelledOrDone(fired);
  AmendItemAlertList(fired, korvane_common::AlertStatusDone);
}

void CPriceAlertCore::DoAlertAction(CToolAlertData& record) {
  switch (record.Action) {
    case korvane_common::AlertActionSoundAndPopup:
      CConfigData::GetInstance()->PlayAlertPriceSound();
      CreateMessageBox(record);
      break;
    case korvane_common::AlertActionPopup:
      CreateMessageBox(record);
      break;
    case korvane_common::AlertActionSound:
      CConfigData::GetInstance()->PlayAlertPriceSound();
      break;
    // Any other action makes no sound and no pop-up, yet FireRow still finishes the alert.
    default:
      break;
  }
}
