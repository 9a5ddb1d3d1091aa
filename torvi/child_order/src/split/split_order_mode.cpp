/*
 * Holds the order detail, fill records and split arrangements of one order, requests them and
 * submits new splits. A reply handler builds a fresh object and leaves the next step in the
 * closure; only when that step runs are the stored records replaced and the listener told. Details
 * and fills first pass through a symbol lookup, because their prices are formatted with the
 * symbol's decimals, while arrangements need none. Submitting relies on the fills, the detail and
 * the arrangements loaded before it.
 */
#include "child_order/split_order_mode.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <stdexcept>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "base/logging.h"
#include "child_order/split_texts.h"
#include "common_api/comm_data.h"
#include "module/child_order_ids.h"
#include "split/split_field_texts.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/replies/order_push_history_split_replies.h"
#include "torviapi/replies/order_request_replies.h"
#include "ui/widgets/trv_message_box.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

namespace {

using split_fields::CopyWhole;
using split_fields::Narrow;

// Gives null for a missing handle, for an error reply and for a reply of another type, so callers
// need only one check.
template <class Reply>
const Reply* ReplyOf(const CSplitOrderMode::Handle& handle) {
  if (!handle || handle->m_pRspError != nullptr) return nullptr;
  return dynamic_cast<const Reply*>(handle->m_pAPIStruct);
}

// The cast is unchecked: the pointer must be non-null and point to this very record, and both
// callers test for null first.
int DecimalsOf(void* symbolDetail) {
  return static_cast<const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP*>(symbolDetail)->DecInPremium;
}

// An identifier that does not fit its field is never sent cut.
bool FitsOrLog(bool fits, const char* what, const std::string& text) {
  if (!fits) LOG(WARNING) << "split request not sent: the " << what << " \"" << text << "\" is too long";
  return fits;
}

}  // namespace

// Finds how many decimals the price needs, then lets FormatDoubleString write it. 12.5 is printed
// as "12.5000000000" and cut to "12.5", which gives one decimal. One digit always stays after the
// point, so 12 is cut to "12.0" and also counts one decimal.
std::string SplitPriceText(double price) {
  char text[512] = {};
  std::snprintf(text, sizeof(text), "%.10f", price);
  std::string digits(text);
  const std::size_t point = digits.find('.');
  while (point != std::string::npos && digits.size() > point + 2 && digits.back() == '0') digits.pop_back();
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(digits.size() - point - 1);
  return Narrow(CString(FormatDoubleString(price, decimals, false, false)));
}

// The fills and arrangements start as empty lists, not as null, but the order detail stays null
// until a reply has been applied. The default sender simply starts the request.
CSplitOrderMode::CSplitOrderMode()
    : m_pFillRecords(boost::make_shared<SplitOrder::CFillRecords>()),
      m_pArrangements(boost::make_shared<SplitOrder::CArrangements>()),
      m_Sender([](const Handle& handle) { handle->Request(); }) {}

CSplitOrderMode::~CSplitOrderMode() {
  m_SubmitResultFunc.clear();
  m_ArrangementsFunc.clear();
  m_FillRecordsFunc.clear();
  m_OrderDetailFunc.clear();
  m_pArrangements.reset();
  m_pFillRecords.reset();
  m_pOrderDetail.reset();
}

// With an empty sender the request is dropped without a word.
void CSplitOrderMode::Send(const Handle& handle) {
  if (m_Sender) m_Sender(handle);
}

// --- Requests ------------------------------------------------------------------------------

void CSplitOrderMode::RequestOrderDetail(const CString& orderNo) {
  const std::string order = Narrow(orderNo);
  // The comparison is strict to leave room for the terminating zero, the same limit that CopyWhole
  // keeps.
  if (!FitsOrLog(order.size() < sizeof(tagSIMPLE_ORDER_DETAIL_LIST::OrderNo), "order number", order)) return;
  auto handle = CAPI_simple_order_detail_list::CreateInstance();
  handle->SetOrderNo(order);
  handle->m_pVistor = this;
  // The callback holds a plain `this`, as in the other requests, so the model must still exist
  // whenever it runs.
  handle->m_fnCallback = boost::bind(&CSplitOrderMode::OnOrderDetailRsp, this, _1, _2);
  Send(handle);
}

void CSplitOrderMode::RequestFillRecords(const CString& orderNo) {
  tagCLIENT_ORDER_LISTEXECUTIONS record;
  const std::string order = Narrow(orderNo);
  if (!FitsOrLog(CopyWhole(record.OrderNo, order), "order number", order)) return;
  auto handle = CAPI_client_order_listexecutions_field::CreateInstance();
  handle->SetData(record);
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CSplitOrderMode::OnFillRecordsRsp, this, _1, _2);
  Send(handle);
}

void CSplitOrderMode::RequestArrangements(const CString& orderNo, const CString& tradeNo) {
  auto handle = CAPI_client_orderfill_split_list::CreateInstance();
  tagCLIENT_ORDERFILL_SPLIT_LIST& record = handle->GetData();
  const std::string order = Narrow(orderNo);
  const std::string trade = Narrow(tradeNo);
  // The record is filled in place inside the handle; returning here abandons the handle before it
  // is sent.
  if (!FitsOrLog(CopyWhole(record.OrderNo, order), "order number", order)) return;
  if (!FitsOrLog(CopyWhole(record.TradeNo, trade), "trade number", trade)) return;
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CSplitOrderMode::OnArrangementsRsp, this, _1, _2);
  Send(handle);
}

// Fills the request step by step and sends it only at the very end, so that every early return
// leaves nothing sent. The arrangements themselves are not changed here; their status moves when
// the reply comes. An index without a fill record throws std::out_of_range.
CSplitOrderMode::SubmitRefusal CSplitOrderMode::SubmitSplit(int fillIndex) {
  const boost::shared_ptr<SplitOrder::CFillRecord> fill = GetFillRecord(fillIndex);
  // Until a detail has been applied, a default one stands in, so that the null pointer is not
  // followed.
  const SplitOrder::COrderDetail detail = m_pOrderDetail ? *m_pOrderDetail : SplitOrder::COrderDetail();
  auto handle = CAPI_client_orderfill_requestsplit::CreateInstance();
  tagCLIENT_ORDERFILL_REQUESTSPLIT& record = handle->GetData();
  const std::string account = Narrow(detail.m_strAccountID);
  const std::string order = Narrow(detail.m_strOrderNo);
  const std::string trade = Narrow(fill->m_strTradeNo);
  if (!FitsOrLog(CopyWhole(record.AccountID, account), "account", account) ||
      !FitsOrLog(CopyWhole(record.OrderNo, order), "order number", order) ||
      !FitsOrLog(CopyWhole(record.TradeNo, trade), "trade number", trade)) {
    return kFieldTooLong;
  }
  record.BuySell = fill->m_nSide;
  record.DealNo = fill->m_nDealNo;
  record.ExchangeSeqNo = fill->m_nExchangeSeqNo;
  CopyWhole(record.Price, SplitPriceText(fill->m_dFillPrice));

  const std::string symbol = Narrow(detail.m_strSymbol);
  // This lookup answers at once, unlike GetSymbolDetailFinal, which takes a callback; a null
  // answer ends the submission with a message to the user.
  const auto symbolDetail = CCommData::GetInstance()->GetSymboldetailDB(symbol.c_str());
  if (!symbolDetail) {
    TrvMessageBox(nullptr, LoadResText(child_order_ids::kInvalidSymbolText).GetString(), u"", nullptr, CSize(),
                  kTrvMessageBoxOk, TRUE);
    return kUnknownSymbol;
  }
  // The field may be full to its last byte without a zero, so the length is bounded by the field's
  // size.
  const std::string exchange(symbolDetail->Exchange, strnlen(symbolDetail->Exchange, sizeof(symbolDetail->Exchange)));
  if (!FitsOrLog(CopyWhole(record.Exchange, exchange), "exchange", exchange)) return kFieldTooLong;
  const logon_rsp& logon = CCommData::GetInstance()->GetUserLogin();
  const std::string user(logon.AccountID, strnlen(logon.AccountID, sizeof(logon.AccountID)));
  if (!FitsOrLog(CopyWhole(record.RequestBy, user), "user", user)) return kFieldTooLong;

  // The handle owns its rows (allocated its way) and frees them with itself.
  std::vector<tagCLIENT_ORDERFILL_REQUESTSPLIT_ROW> rows;
  record.RowCount = m_pArrangements->FillRequestRows(rows);
  // With no rows nothing is allocated and Rows is left as the handle made it.
  if (!rows.empty()) {
    const std::size_t bytes = rows.size() * sizeof(tagCLIENT_ORDERFILL_REQUESTSPLIT_ROW);
    void* owned = AllocateHandleRows(bytes);
    if (owned == nullptr) throw std::bad_alloc();
    std::memcpy(owned, rows.data(), bytes);
    record.Rows = static_cast<const tagCLIENT_ORDERFILL_REQUESTSPLIT_ROW*>(owned);
  }
  record.Qty = static_cast<int>(m_pArrangements->SumNewSplitQty());
  // The rows that are new at this moment travel with the callback, so the reply is applied to what
  // was submitted and not to whatever the list holds by then.
  auto submitted = boost::make_shared<SplitOrder::CArrangements>();
  m_pArrangements->GetNewArrangements(*submitted);
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CSplitOrderMode::OnSubmitRsp, this, _1, _2, submitted);
  Send(handle);
  return kSent;
}

// --- Stored records ------------------------------------------------------------------------

boost::shared_ptr<SplitOrder::CFillRecord> CSplitOrderMode::GetFillRecord(int n) const {
  if (!m_pFillRecords) throw std::out_of_range("no fill records");
  // A negative index is turned into the size, which at() refuses like any index past the end: with
  // three records, -1 becomes 3 and throws. GetArrangement does the same.
  return m_pFillRecords->m_Records.at(static_cast<std::size_t>(n < 0 ? m_pFillRecords->m_Records.size() : n));
}

boost::shared_ptr<SplitOrder::CArrangement> CSplitOrderMode::GetArrangement(int n) const {
  if (!m_pArrangements) throw std::out_of_range("no arrangements");
  return m_pArrangements->m_Rows.at(static_cast<std::size_t>(n < 0 ? m_pArrangements->m_Rows.size() : n));
}

int CSplitOrderMode::GetFillCount() const {
  return m_pFillRecords ? static_cast<int>(m_pFillRecords->m_Records.size()) : 0;
}

int CSplitOrderMode::GetArrangementCount() const {
  return m_pArrangements ? static_cast<int>(m_pArrangements->m_Rows.size()) : 0;
}

bool CSplitOrderMode::CanAddSplitQty(int fillIndex) const {
  const auto fill = GetFillRecord(fillIndex);
  // An exact match still passes: for a fill of 500, active splits of 500 give true and 501 give
  // false. The comparison is made in 64 bits, so a large sum is not cut.
  return static_cast<int64_t>(fill->m_nFillQty) >= m_pArrangements->SumActiveSplitQty();
}

int CSplitOrderMode::AddArrangement(int row) {
  const auto arrangement = GetArrangement(row);
  // Zero means that nothing was added, because the row has no quantity yet. Otherwise the row
  // becomes kNew, a blank one is put after it and the new count is returned: filling the last of
  // three rows gives 4.
  if (arrangement->m_nSplitQty == 0) return 0;
  arrangement->SetStatus(SplitOrder::CArrangement::kNew);
  m_pArrangements->m_Rows.push_back(boost::make_shared<SplitOrder::CArrangement>());
  return GetArrangementCount();
}

int CSplitOrderMode::RemoveArrangement(int row) {
  auto& rows = m_pArrangements->m_Rows;
  // An index outside the list removes nothing, and the current count is returned all the same.
  if (row >= 0 && row < static_cast<int>(rows.size())) rows.erase(rows.begin() + row);
  return GetArrangementCount();
}

// A new list is put in place instead of emptying the old one, so anyone still holding the old
// pointer keeps its rows. The new list has no blank row at its end.
void CSplitOrderMode::ClearArrangements() { m_pArrangements = boost::make_shared<SplitOrder::CArrangements>(); }

// --- Replies -------------------------------------------------------------------------------

void CSplitOrderMode::OnOrderDetailRsp(const Handle& handle, Closure* closure) {
  const auto* reply = ReplyOf<tagSIMPLE_ORDER_DETAIL_LIST_RSP>(handle);
  if (reply == nullptr) return;
  auto detail = boost::make_shared<SplitOrder::COrderDetail>();
  // Only a reply with exactly one item fills the detail; with none or several the default detail
  // goes on to the symbol lookup.
  if (reply->TotalItem == 1 && reply->Items != nullptr) detail->SetFromReplyItem(reply->Items[0]);
  // Without a listener or a closure the reply ends here and the stored detail stays as it was.
  if (m_OrderDetailFunc && closure != nullptr) {
    *closure = boost::bind(&CSplitOrderMode::LoadOrderDetailSymbol, this, detail);
  }
}

void CSplitOrderMode::LoadOrderDetailSymbol(boost::shared_ptr<SplitOrder::COrderDetail> detail) {
  // The detail is bound into the callback, which keeps it alive until the symbol's data arrives.
  CCommData::GetInstance()->GetSymbolDetailFinal(
      this, Narrow(detail->m_strSymbol), boost::bind(&CSplitOrderMode::OnOrderDetailSymbol, this, detail, _1), true);
}

bool CSplitOrderMode::OnOrderDetailSymbol(boost::shared_ptr<SplitOrder::COrderDetail> detail, void* symbolDetail) {
  // When the symbol is not found nothing is stored and the listener is not called, so the earlier
  // detail remains.
  if (symbolDetail != nullptr) ApplyOrderDetail(detail, DecimalsOf(symbolDetail));
  return true;
}

void CSplitOrderMode::ApplyOrderDetail(boost::shared_ptr<SplitOrder::COrderDetail> detail, int decimals) {
  // Formatting comes before storing and telling, so that the listener never sees a detail without
  // its price text.
  detail->FormatPrice(decimals);
  m_pOrderDetail = detail;
  if (m_OrderDetailFunc) m_OrderDetailFunc(detail);
}

void CSplitOrderMode::OnFillRecordsRsp(const Handle& handle, Closure* closure) {
  const auto* reply = ReplyOf<tagCLIENT_ORDER_LISTEXECUTIONS_RSP>(handle);
  if (reply == nullptr) return;
  auto fills = boost::make_shared<SplitOrder::CFillRecords>();
  // A null Items is read as an empty reply, whatever TotalItem says.
  for (int i = 0; reply->Items != nullptr && i < reply->TotalItem; ++i) {
    auto record = boost::make_shared<SplitOrder::CFillRecord>();
    record->SetFromReplyItem(reply->Items[i]);
    // The first record's symbol speaks for the whole list: its decimals are used to format every
    // price.
    if (i == 0) fills->m_strSymbol = record->m_strFillSymbol;
    fills->m_Records.push_back(record);
  }
  if (m_FillRecordsFunc && closure != nullptr) {
    *closure = boost::bind(&CSplitOrderMode::LoadFillRecordsSymbol, this, fills);
  }
}

void CSplitOrderMode::LoadFillRecordsSymbol(boost::shared_ptr<SplitOrder::CFillRecords> fills) {
  CCommData::GetInstance()->GetSymbolDetailFinal(
      this, Narrow(fills->m_strSymbol), boost::bind(&CSplitOrderMode::OnFillRecordsSymbol, this, fills, _1), true);
}

bool CSplitOrderMode::OnFillRecordsSymbol(boost::shared_ptr<SplitOrder::CFillRecords> fills, void* symbolDetail) {
  // As with the detail, an unknown symbol leaves the previous fills in place.
  if (symbolDetail != nullptr) ApplyFillRecords(fills, DecimalsOf(symbolDetail));
  return true;
}

void CSplitOrderMode::ApplyFillRecords(boost::shared_ptr<SplitOrder::CFillRecords> fills, int decimals) {
  fills->FormatPrices(decimals);
  // The old list is replaced as a whole, so record indexes taken before this point may now mean
  // other fills.
  m_pFillRecords = fills;
  if (m_FillRecordsFunc) m_FillRecordsFunc(fills);
}

void CSplitOrderMode::OnArrangementsRsp(const Handle& handle, Closure* closure) {
  const auto* reply = ReplyOf<tagCLIENT_ORDERFILL_SPLIT_LIST_RSP>(handle);
  if (reply == nullptr) return;
  auto arrangements = boost::make_shared<SplitOrder::CArrangements>();
  for (int i = 0; reply->Items != nullptr && i < reply->TotalItem; ++i) {
    const auto& item = reply->Items[i];
    auto row = boost::make_shared<SplitOrder::CArrangement>();
    // Sequence number 3 is shown as "3.".
    row->m_strSeq.Format(u"%d.", item.SeqNo);
    row->SetStatus(item.SplitStatus);
    row->SetAccountID(split_fields::Wide(item.ToAccountID));
    row->SetSplitQty(item.SplitQty);
    arrangements->m_Rows.push_back(row);
  }
  if (m_ArrangementsFunc && closure != nullptr) {
    *closure = boost::bind(&CSplitOrderMode::OnArrangements, this, arrangements);
  }
}

void CSplitOrderMode::OnArrangements(boost::shared_ptr<SplitOrder::CArrangements> arrangements) {
  // The blank last row is where the user types the next split; the column traits allow editing
  // only there. Two rows from the reply thus make a list of three, with row 2 open for input. It
  // must be added before the listener is told, so that the count it reads includes it.
  arrangements->m_Rows.push_back(boost::make_shared<SplitOrder::CArrangement>());
  m_pArrangements = arrangements;
  if (m_ArrangementsFunc) m_ArrangementsFunc(arrangements);
}

void CSplitOrderMode::OnSubmitRsp(const Handle& handle, Closure* closure,
                                  boost::shared_ptr<SplitOrder::CArrangements> submitted) {
  // Acceptance means a reply of the right type without an error; its contents are not read.
  const bool accepted = ReplyOf<tagCLIENT_ORDERFILL_REQUESTSPLIT_RSP>(handle) != nullptr;
  // The result is passed on even when nobody listens, because the rows' status must change as
  // well.
  if (closure != nullptr) *closure = boost::bind(&CSplitOrderMode::OnSubmitResult, this, submitted, accepted);
}

void CSplitOrderMode::OnSubmitResult(boost::shared_ptr<SplitOrder::CArrangements> submitted, bool accepted) {
  // After a refusal the submitted rows keep their status; only an accepted request moves them to
  // kWaiting, and this happens before the listener is told.
  if (accepted) {
    for (const auto& row : submitted->m_Rows) row->SetStatus(SplitOrder::CArrangement::kWaiting);
  }
  if (m_SubmitResultFunc) m_SubmitResultFunc(accepted);
}
