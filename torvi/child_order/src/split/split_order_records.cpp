/*
 * Turns server reply items for orders and fills into records that hold display texts beside the
 * raw numbers, and keeps the split rows a user edits. Texts are made once, when an item is taken
 * over, so showing a cell needs no formatting of prices or quantities; the FormatPrice methods
 * later redo a price from its stored number. CArrangements filters and adds up the rows by status
 * and builds the request from the new ones.
 */
#include "child_order/split_order_records.h"

#include "child_order/split_texts.h"
#include "common_api/comm_data.h"
#include "split/split_field_texts.h"
#include "torviapi/format_date_time_by_type.h"

using split_fields::IntText;
using split_fields::Wide;

// A status outside the four cases gives an empty text.
CString GetSplitStatusText(int status) {
  switch (status) {
    case SplitOrder::CArrangement::kNew:
      return CString(u"New");
    case SplitOrder::CArrangement::kApprove:
      return CString(u"Approve");
    case SplitOrder::CArrangement::kReject:
      return CString(u"Reject");
    case SplitOrder::CArrangement::kWaiting:
      return CString(u"Waiting");
    default:
      return CString();
  }
}

namespace SplitOrder {

namespace {

CString PriceText(double price, int decimals) { return CString(FormatDoubleString(price, decimals, false, false)); }

// On the OLE scale 0 is midnight of 30 December 1899; records start from it until a reply item is
// taken over.
COleDateTime ZeroDate() {
  COleDateTime zero;
  zero.m_dt = 0;
  return zero;
}

}  // namespace

COrderDetail::COrderDetail() : m_OrderTime(ZeroDate()), m_OrderDate(ZeroDate()), m_InputDate(ZeroDate()) {}

void COrderDetail::SetFromReplyItem(const tagSIMPLE_ORDER_DETAIL_LIST_RSP::_ItemDataStream& item) {
  CCommData* data = CCommData::GetInstance();
  m_strOrderNo = Wide(item.OrderNo);
  m_strAccountID = Wide(item.AccountID);
  m_strSymbol = Wide(item.Symbol);
  m_strUnderlying = Wide(item.Underlying);
  // The year and month of the order's own date-time.
  m_strMonth = FormatDateTimeByType(Wide(item.OrderDateTime).GetString(), 1);
  m_strBuySell = data->GetBuyOrSellStr(static_cast<korvane_common::BuySellType>(item.Side));
  // A future has no call or put side and no strike, so both cells show a dash.
  const bool futures = item.FuturesOptions == 1;
  m_strCallPut =
      futures ? CString(u"-") : data->GetCallOrPutStr(static_cast<korvane_common::CallPutType>(item.CallPut));
  m_strStrike = futures ? CString(u"-") : PriceText(item.StrikePrice, 2);
  m_strPrice = PriceText(item.Price, 2);
  m_strQty = IntText(item.OrderQty);
  m_strFillPrice = PriceText(item.FillPrice, 2);
  // An order for 10 with 4 still open shows 6 as filled.
  m_strFilledQty = IntText(item.OrderQty - item.LeavesQty);
  m_strOutstandingQty = IntText(item.LeavesQty);
  m_strValidity = data->GetOVTypeString(static_cast<korvane_common::OVType>(item.OV), 0);
  // The same server text is parsed twice, once for its time and once for its date, because the two
  // are kept as separate values.
  m_OrderTime = ParseServerDateTime(item.OrderDateTime, split_texts::kTimeOnly);
  m_OrderDate = ParseServerDateTime(item.OrderDateTime, split_texts::kDateOnly);
  m_InputDate = ParseServerDateTime(item.InputDateTime, split_texts::kDateOnly);
  m_nSide = item.Side;
  m_nQty = item.OrderQty;
  m_dPrice = item.Price;
}

// Works from the stored number, not from the text, so calling it again with more decimals loses no
// digits.
void COrderDetail::FormatPrice(int decimals) { m_strPrice = PriceText(m_dPrice, decimals); }

CFillRecord::CFillRecord() : m_FillDate(ZeroDate()), m_FillTime(ZeroDate()) {}

void CFillRecord::SetFromReplyItem(const tagCLIENT_ORDER_LISTEXECUTIONS_RSP::_ItemDataStream& item) {
  m_strTradeNo = Wide(item.TradeNo);
  m_strFillPrice = PriceText(item.FillPrice, 2);
  m_strFillQty = IntText(item.FillQty);
  m_strSplitQty = IntText(item.SplitQty);
  m_nDealNo = item.DealNo;
  m_nExchangeSeqNo = item.ExchangeSeqNo;
  m_dFillPrice = item.FillPrice;
  m_nFillQty = item.FillQty;
  m_nSplitQty = item.SplitQty;
  m_FillDate = ParseServerDateTime(item.FillDateTime, split_texts::kDateOnly);
  m_FillTime = ParseServerDateTime(item.FillDateTime, split_texts::kTimeOnly);
  m_nSide = item.BuySell;
  m_strBuySell = CCommData::GetInstance()->GetBuyOrSellStr(static_cast<korvane_common::BuySellType>(item.BuySell));
  m_strFillSymbol = Wide(item.FillSymbol);
  m_strClearDate = Wide(item.ClearDate);
}

void CFillRecord::FormatPrice(int decimals) { m_strFillPrice = PriceText(m_dFillPrice, decimals); }

void CFillRecords::FormatPrices(int decimals) {
  for (const auto& record : m_Records) {
    if (record) record->FormatPrice(decimals);
  }
}

CArrangement::CArrangement() = default;

// Number and text are set together; writing m_nStatus directly would leave the old text in the
// list.
void CArrangement::SetStatus(int status) {
  m_nStatus = status;
  m_strStatus = GetSplitStatusText(status);
}

void CArrangement::SetSplitQty(int quantity) {
  m_nSplitQty = quantity;
  m_strSplitQty = IntText(quantity);
}

// The note is shown in place of the account, so an old refusal would hide the new account if it
// stayed.
void CArrangement::SetAccountID(const CString& account) {
  m_strAccountID = account;
  m_strAccountNote.Empty();
}

// Appends to out without clearing it, and shares the rows: a change made through out shows here
// too.
void CArrangements::GetNewArrangements(CArrangements& out) const {
  for (const Row& row : m_Rows) {
    if (row && row->m_nStatus == CArrangement::kNew) out.m_Rows.push_back(row);
  }
}

int64_t CArrangements::SumNewSplitQty() const {
  int64_t sum = 0;
  for (const Row& row : m_Rows) {
    if (row && row->m_nStatus == CArrangement::kNew) sum += row->m_nSplitQty;
  }
  return sum;
}

// Counts the rows that are not rejected. With New 2, Waiting 3 and Reject 4 the sum is 5, while
// SumNewSplitQty gives 2. The 64-bit sum keeps large int quantities from overflowing.
int64_t CArrangements::SumActiveSplitQty() const {
  int64_t sum = 0;
  for (const Row& row : m_Rows) {
    if (row && row->m_nStatus != CArrangement::kReject) sum += row->m_nSplitQty;
  }
  return sum;
}

// Builds the request rows aside and swaps them in at the end. With no new row it returns 0 and
// leaves the caller's vector as it was.
int CArrangements::FillRequestRows(std::vector<tagCLIENT_ORDERFILL_REQUESTSPLIT_ROW>& rows) const {
  std::vector<tagCLIENT_ORDERFILL_REQUESTSPLIT_ROW> made;
  for (const Row& row : m_Rows) {
    if (!row || row->m_nStatus != CArrangement::kNew) continue;
    tagCLIENT_ORDERFILL_REQUESTSPLIT_ROW request;
    split_fields::CopyWhole(request.ToAccountID, split_fields::Narrow(row->m_strAccountID));
    request.SplitQty = row->m_nSplitQty;
    made.push_back(request);
  }
  if (made.empty()) return 0;
  rows.swap(made);
  return static_cast<int>(rows.size());
}

}  // namespace SplitOrder
