/*
 * Holds one split request as display-ready texts plus the raw status, side, price and sequence
 * number, and fills it from a list reply or a push. The price text depends on the symbol's
 * decimals, so it is built last and can be rebuilt when better decimals arrive. The status moves
 * from waiting to sending and back while a decision is under way, and a push then overwrites it.
 * The two containers turn the records of a reply into such rows.
 */
#include "child_order/split_order_approval_item.h"

#include <algorithm>
#include <iterator>

#include <boost/make_shared.hpp>

#include "child_order/split_texts.h"
#include "common_api/comm_data.h"
#include "module/child_order_ids.h"
#include "split/split_field_texts.h"
#include "torviapi/trade_push_records.h"

using split_fields::IntText;
using split_fields::Wide;

CSplitOrderApprovalItem::CSplitOrderApprovalItem() = default;

// Shared by the waiting list and the history list. FormatPrice must stay last: GetPriceDecimals
// reads m_strSymbol and FormatPrice reads m_dFillPrice, so both have to be set before it.
void CSplitOrderApprovalItem::SetFromListItem(const SplitFillItem& item) {
  m_strFromOrderNo = Wide(item.FromOrderNo);
  m_strFromTradeNo = Wide(item.FromTradeNo);
  m_strFromAccountID = Wide(item.FromAccountID);
  m_strFromAccountName = Wide(item.FromAccountName);
  m_strToAccountID = Wide(item.ToAccountID);
  m_strToAccountName = Wide(item.ToAccountName);
  m_strSymbol = Wide(item.Symbol);
  m_strFillQty = IntText(item.FillQty);
  m_strSplitQty = IntText(item.SplitQty);
  m_strSalesRep = Wide(item.SalesRep);
  m_strFromDealNo = IntText(item.FromDealNo);
  m_strRequestBy = Wide(item.RequestBy);
  m_strHandlingAE = Wide(item.HandlingAE);
  m_strComment = Wide(item.Comment);
  m_strAppRejBy = Wide(item.AppRejBy);
  m_RequestDateTime = ParseServerDateTime(item.RequestDateTime, split_texts::kDateAndTime);
  m_AppRejDateTime = ParseServerDateTime(item.AppRejDateTime, split_texts::kDateAndTime);
  m_nStatus = item.SplitStatus;
  m_nSplitSeqNo = item.SplitSeqNo;
  m_dFillPrice = item.FillPrice;
  m_nSide = item.SplitSide;
  FormatPrice(GetPriceDecimals());
}

void CSplitOrderApprovalItem::SetFromPendingRow(const tagAE_ORDERFILL_SPLIT_LIST_RSP::_ItemDataStream& item) {
  SetFromListItem(item);
}

void CSplitOrderApprovalItem::SetFromHistoryRow(const tagSPLIT_ORDER_HISTORY_LIST_RSP::_ItemDataStream& item) {
  SetFromListItem(item);
}

// Fills the same members as a list row, but from differently named fields: InputDate becomes the
// request time, SplitActStatus the status and BuySell the side. The price is again formatted last.
void CSplitOrderApprovalItem::SetFromCreditOrderPush(const tagCREDIT_ORDER_PUSH_RSP& push) {
  m_strFromOrderNo = Wide(push.OrderNo);
  m_strFromTradeNo = Wide(push.TradeNo);
  m_strFromAccountID = Wide(push.AccountID);
  m_strFromAccountName = Wide(push.AccountName);
  m_strToAccountID = Wide(push.ToAccountID);
  m_strToAccountName = Wide(push.ToAccountName);
  m_strSymbol = Wide(push.Symbol);
  m_strFillQty = IntText(push.FillQty);
  m_strSplitQty = IntText(push.SplitQty);
  m_strSalesRep = Wide(push.SalesRep);
  m_strFromDealNo = IntText(push.DealNo);
  m_strRequestBy = Wide(push.RequestBy);
  m_strHandlingAE = Wide(push.HandlingAE);
  // The search stops at the end of the array, so a comment that fills the whole field without a
  // terminator is still read within bounds.
  const auto* end = std::find(push.Comment, push.Comment + std::size(push.Comment), u'\0');
  m_strComment = CString(std::u16string_view(push.Comment, static_cast<std::size_t>(end - push.Comment)));
  m_strAppRejBy = Wide(push.AppRejBy);
  m_RequestDateTime = ParseServerDateTime(push.InputDate, split_texts::kDateAndTime);
  m_AppRejDateTime = ParseServerDateTime(push.AppRejDateTime, split_texts::kDateAndTime);
  m_nStatus = push.SplitActStatus;
  m_nSplitSeqNo = push.SplitSeqNo;
  m_dFillPrice = push.FillPrice;
  m_nSide = push.BuySell;
  FormatPrice(GetPriceDecimals());
}

// Gives 0 when the row has no symbol or the database has no detail for it. That is a provisional
// answer, which a later FormatPrice with the real decimals replaces.
int CSplitOrderApprovalItem::GetPriceDecimals() const {
  const std::string symbol = split_fields::Narrow(m_strSymbol);
  if (symbol.empty()) return 0;
  const auto detail = CCommData::GetInstance()->GetSymboldetailDB(symbol.c_str());
  return detail ? detail->DecInPremium : 0;
}

// Works from the raw m_dFillPrice and not from the earlier text, so calling it again with more
// decimals loses no digits.
void CSplitOrderApprovalItem::FormatPrice(int decimals) {
  m_strFillPrice = CString(FormatDoubleString(m_dFillPrice, decimals, false, false));
}

// The status texts have consecutive ids in the order of the status values: kSending gives
// kFirstStatusText, the next value kFirstStatusText + 1. A status outside the range gives an empty
// text instead of some unrelated resource.
CString CSplitOrderApprovalItem::GetStatusText() const {
  if (m_nStatus < kSending || m_nStatus > kWaiting) return CString();
  return LoadResText(child_order_ids::kFirstStatusText + static_cast<UINT>(m_nStatus - kSending));
}

CString CSplitOrderApprovalItem::GetBuySellText() const {
  return CCommData::GetInstance()->GetBuyOrSellStr(static_cast<korvane_common::BuySellType>(m_nSide));
}

// Succeeds only from waiting, so a row that is already sending or decided keeps its status.
bool CSplitOrderApprovalItem::BeginHandle() {
  if (m_nStatus != kWaiting) return false;
  m_nStatus = kSending;
  return true;
}

// Undoes BeginHandle. A row that a push has decided in the meantime is no longer sending, so a
// late refusal can't turn it back to waiting.
bool CSplitOrderApprovalItem::CancelHandle() {
  if (m_nStatus != kSending) return false;
  m_nStatus = kWaiting;
  return true;
}

// The order number, trade number and sequence number together identify a request. The approval
// pane builds its row key from the same three, so a change here must be made there too.
bool CSplitOrderApprovalItem::IsSameRequest(const CSplitOrderApprovalItem& other) const {
  return m_strFromOrderNo == other.m_strFromOrderNo && m_strFromTradeNo == other.m_strFromTradeNo &&
         m_nSplitSeqNo == other.m_nSplitSeqNo;
}

// Copies just what a decision changes; accounts, quantities and the formatted price stay as shown.
// The caller is expected to have matched the two with IsSameRequest.
bool CSplitOrderApprovalItem::UpdateFromPush(const CSplitOrderApprovalItem& other) {
  m_nSplitSeqNo = other.m_nSplitSeqNo;
  m_nStatus = other.m_nStatus;
  m_strAppRejBy = other.m_strAppRejBy;
  m_AppRejDateTime = other.m_AppRejDateTime;
  return true;
}

boost::shared_ptr<CSplitOrderApprovalItem> CSplitOrderApprovalItem::Clone() const {
  return boost::make_shared<CSplitOrderApprovalItem>(*this);
}

// Appends to what the container already holds. A null Items pointer adds nothing, whatever
// TotalItem says.
void CSplitOrderApproval::AppendPendingRows(const tagAE_ORDERFILL_SPLIT_LIST_RSP& reply) {
  for (int i = 0; reply.Items != nullptr && i < reply.TotalItem; ++i) {
    auto item = boost::make_shared<CSplitOrderApprovalItem>();
    item->SetFromPendingRow(reply.Items[i]);
    push_back(item);
  }
}

// Counts the rows that will need a symbol look-up; null rows and rows without a symbol are left
// out.
int CSplitOrderApproval::CountWithSymbol() const {
  int count = 0;
  for (const auto& item : *this) {
    if (item && !item->m_strSymbol.IsEmpty()) ++count;
  }
  return count;
}

void CSplitOrderContain::AddHistoryRecords(const tagSPLIT_ORDER_HISTORY_LIST_RSP& reply) {
  for (int i = 0; reply.Items != nullptr && i < reply.TotalItem; ++i) {
    auto item = boost::make_shared<CSplitOrderApprovalItem>();
    item->SetFromHistoryRow(reply.Items[i]);
    push_back(item);
  }
}
