// The record lists of the order details dialog: the fills, amendments, market-making record
// and credit decisions, copied from their answers on the API thread and shown on the UI
// thread.
#include <cstdlib>
#include <memory>

#include "account/account_date_texts.h"
#include "account/account_number_texts.h"
#include "account/order_details/today_order_details.h"
#include "account_record_text.h"
#include "account_reply_helpers.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "module/account_strings.h"
#include "shared_controls/order_event_names.h"
#include "torviapi/api_handles.h"
#include "torviapi/replies/credit_order_approval_replies.h"
#include "torviapi/replies/order_amendment_execution_replies.h"
#include "torviapi/replies/order_push_history_split_replies.h"

namespace {

using account::WideOf;

constexpr UINT kAmendConditionText = 11739;
constexpr UINT kSeveralPricesText = 13334;
constexpr UINT kBuyText = 13249;

CString QtyText(int value) { return CString(FormatQtyString(value, true).c_str()); }

bool IsNearZero(double value) { return value > -1e-7 && value < 1e-7; }

bool IsNearPrice(double left, double right) { return IsNearZero(left - right); }

int Language() {
  const int language = CConfigData::GetInstance()->GetLangue();
  return language >= 0 && language < kOrderNameLanguages ? language : 0;
}

ApiOrderListData FillOf(const tagCLIENT_ORDER_LISTEXECUTIONS_RSP::_ItemDataStream& item) {
  ApiOrderListData row;
  row.OrderNo = WideOf(item.OrderNo);
  row.TradeNo = WideOf(item.TradeNo);
  row.SeqNo = item.SeqNo;
  row.FillQty = item.FillQty;
  row.FillPrice = item.FillPrice;
  row.FillDateTime = WideOf(item.FillDateTime);
  row.ExchangeOrderNo = WideOf(item.ExchangeOrderNo);
  row.ExchangeSeqNo = item.ExchangeSeqNo;
  row.DealNo = item.DealNo;
  row.FillSymbol = WideOf(item.FillSymbol);
  row.SplitQty = item.SplitQty;
  row.BuySell = item.BuySell;
  row.ClearDate = WideOf(item.ClearDate);
  return row;
}

ApiOrderAmendData AmendmentOf(const tagCLIENT_ORDER_LISTAMENDMENT_RSP::_ItemDataStream& item) {
  ApiOrderAmendData row;
  row.OrderNo = WideOf(item.OrderNo);
  row.SeqNo = item.SeqNo;
  row.Qty = item.Qty;
  row.Price = item.Price;
  row.Status = item.Status;
  row.OldStatus = item.StatusFlag3;
  row.NewStatus = item.StatusFlag4;
  row.ApprovalState = item.StatusFlag5;
  row.Comment = WideOf(item.Comment);
  row.OldQty = item.OldQty;
  row.OldPrice = item.OldPrice;
  row.StatusFlag = WideOf(item.StatusFlag);
  row.RequestDateTime = WideOf(item.RequestDateTime);
  row.RequestBy = WideOf(item.RequestBy);
  row.StatusFlag0 = item.StatusFlag0;
  row.StatusFlag6 = item.StatusFlag6;
  row.StatusFlag7 = item.StatusFlag7;
  row.AppRejComment = WideOf(item.AppRejComment);
  row.Condition = WideOf(item.Condition);
  row.OldCondition = WideOf(item.OldCondition);
  row.MMOrder = item.MMOrder;
  row.BidPrice = item.BidPrice;
  row.BidQty = item.BidQty;
  row.OldBidPrice = item.OldBidPrice;
  row.OldBidQty = item.OldBidQty;
  row.AskPrice = item.AskPrice;
  row.AskQty = item.AskQty;
  row.OldAskPrice = item.OldAskPrice;
  row.OldAskQty = item.OldAskQty;
  return row;
}

TagApiOrderMMData MMRecordOf(const tagCLIENT_ORDER_LISTMM_RSP::_ItemDataStream& item) {
  auto number = [](const auto& field) { return std::atof(std::string(field, strnlen(field, sizeof(field))).c_str()); };
  TagApiOrderMMData row;
  row.Symbol = WideOf(item.Symbol);
  row.BidPrice = number(item.BidPrice);
  row.BidQty = item.BidQty;
  row.AskPrice = number(item.AskPrice);
  row.AskQty = item.AskQty;
  row.StrategyID = item.StrategyID;
  row.Symbol_1 = WideOf(item.Symbol_1);
  row.Symbol_2 = WideOf(item.Symbol_2);
  row.Symbol_3 = WideOf(item.Symbol_3);
  row.Adjustment = number(item.Adjustment);
  row.Bid_Spread = item.Bid_Spread;
  row.Ask_Spread = item.Ask_Spread;
  row.Bid_Spread_1 = item.Bid_Spread_1;
  row.Ask_Spread_1 = item.Ask_Spread_1;
  row.Threshold = number(item.Threshold);
  row.Threshold_1 = number(item.Threshold_1);
  row.MinFairBid = number(item.MinFairBid);
  row.MaxFairAsk = number(item.MaxFairAsk);
  row.ExeQty2Cancel = item.ExeQty2Cancel;
  row.AutoSettle = item.AutoSettle;
  row.Settle_Symbol = WideOf(item.Settle_Symbol);
  row.SettleSpread = item.SettleSpread;
  row.Settle_Symbol_1 = WideOf(item.Settle_Symbol_1);
  row.SettleSpread_1 = item.SettleSpread_1;
  row.SettleBoundSpread = item.SettleBoundSpread;
  return row;
}

ApiCreditOrderData CreditOf(const tagCREDIT_ORDERDETAILS_LIST_RSP::_ItemDataStream& item) {
  ApiCreditOrderData row;
  row.CreditSeqNo = item.CreditSeqNo;
  row.OrderDateTime = WideOf(item.OrderDateTime);
  row.Status = item.Status;
  row.CreditReason = WideOf(item.CreditReason);
  row.AppRejDateTime = WideOf(item.AppRejDateTime);
  row.AppRejBy = WideOf(item.AppRejBy);
  row.AppRejComment = WideOf(item.AppRejComment);
  row.Action = item.Action;
  row.OrderQty = item.OrderQty;
  row.Price = item.Price;
  row.OldPrice = item.OldPrice;
  row.OldOrderQty = item.OldOrderQty;
  row.CreditAmount = item.CreditAmount;
  return row;
}

// Every record of the reply, in order, into rows for the UI thread.
template <class Reply, class Row, class Convert>
std::shared_ptr<const std::vector<Row>> RowsOf(const CTodayOrderDetails::Handle& handle, Convert convert) {
  account::ThrowIfError(handle);
  const auto* reply = account::ReplyOf<Reply>(handle);
  if (reply == nullptr || reply->TotalItem <= 0 || reply->Items == nullptr) return nullptr;
  auto rows = std::make_shared<std::vector<Row>>();
  rows->reserve(static_cast<size_t>(reply->TotalItem));
  for (int index = 0; index < reply->TotalItem; ++index) rows->push_back(convert(reply->Items[index]));
  return rows;
}

}  // namespace

// Answers -----------------------------------------------------------------------------------

void CTodayOrderDetails::OnExecutionListRsp(const Handle& handle, Closure* closure) {
  if (!account::IsHandle<CAPI_client_order_listexecutions_field>(handle)) return;
  auto rows = RowsOf<tagCLIENT_ORDER_LISTEXECUTIONS_RSP, ApiOrderListData>(handle, &FillOf);
  if (rows && closure != nullptr) *closure = [this, rows] { ShowFills(*rows); };
}

void CTodayOrderDetails::OnAmendmentListRsp(const Handle& handle, Closure* closure) {
  if (!account::IsHandle<CAPI_client_order_listamendment_field>(handle)) return;
  auto rows = RowsOf<tagCLIENT_ORDER_LISTAMENDMENT_RSP, ApiOrderAmendData>(handle, &AmendmentOf);
  if (rows && closure != nullptr) *closure = [this, rows] { ShowAmendments(*rows); };
}

void CTodayOrderDetails::OnCreditListRsp(const Handle& handle, Closure* closure) {
  if (!account::IsHandle<CAPI_credit_orderdetails_list_field>(handle)) return;
  auto rows = RowsOf<tagCREDIT_ORDERDETAILS_LIST_RSP, ApiCreditOrderData>(handle, &CreditOf);
  if (rows && closure != nullptr) *closure = [this, rows] { ShowCreditRecords(*rows); };
}

void CTodayOrderDetails::OnMMListRsp(const Handle& handle, Closure* closure) {
  if (!account::IsHandle<CAPI_client_order_listmm>(handle) || handle->m_pRspError != nullptr) return;
  const auto* reply = account::ReplyOf<tagCLIENT_ORDER_LISTMM_RSP>(handle);
  if (reply == nullptr || reply->TotalItem <= 0 || reply->Items == nullptr || closure == nullptr) return;
  auto record = std::make_shared<const TagApiOrderMMData>(MMRecordOf(reply->Items[0]));
  *closure = [this, record] { ShowMMRecord(*record); };
}

// Fills ---------------------------------------------------------------------------------

void CTodayOrderDetails::ShowFills(const std::vector<ApiOrderListData>& rows) {
  if (m_FillList.GetSafeHwnd() == nullptr) return;
  CConfigData* config = CConfigData::GetInstance();
  CCommData* data = CCommData::GetInstance();
  m_FillList.SetRedraw(FALSE);
  double reference = 0;
  for (size_t index = 0; index < rows.size(); ++index) {
    const ApiOrderListData& row = rows[index];
    if (!m_bSeveralFillPrices) {
      if (IsNearZero(reference) || IsNearPrice(row.FillPrice, reference)) {
        reference = row.FillPrice;
      } else {
        m_bSeveralFillPrices = true;
      }
    }
    const int item = m_FillList.InsertItem(static_cast<int>(index), row.TradeNo.GetString());
    CString deal;
    deal.Format(u"%d", row.DealNo);
    m_FillList.SetItemText(item, 1, row.TradeNo.GetString());
    m_FillList.SetItemText(item, 2, row.ExchangeOrderNo.GetString());
    m_FillList.SetItemText(item, 3, deal.GetString());
    m_FillList.SetItemText(item, 4, PriceText(row.FillPrice, true).GetString());
    m_FillList.SetItemText(item, 5, QtyText(row.FillQty).GetString());
    m_FillList.SetItemText(item, 6, row.FillSymbol.GetString());
    m_FillList.SetItemText(item, 7,
                           data->GetBuyOrSellStr(static_cast<korvane_common::BuySellType>(row.BuySell)).GetString());
    m_FillList.SetItemText(item, 8, config->SetFormatTime(row.FillDateTime.GetString()).GetString());
    m_FillList.SetItemText(item, 9, config->SetFormatDate(row.FillDateTime.GetString()).GetString());
    m_FillList.SetItemText(item, 10, QtyText(row.SplitQty).GetString());
    m_FillList.SetItemText(item, 11, row.ClearDate.GetString());
  }
  m_FillList.SetRedraw(TRUE);
  m_FillList.FitAllColumns(FALSE);
  if (!rows.empty()) {
    m_FillToggle.SetCheck(BST_CHECKED);
    OnFillToggle();
  }
  if (m_bSeveralFillPrices && m_nStatusCode == 8 && m_OrderList.GetItemCount() > 0) {
    m_nStatusCode = kSeveralPricesCode;
    m_OrderList.SetItemText(0, 2, account::LoadAccountString(kSeveralPricesText).GetString());
  }
}

int CTodayOrderDetails::GetFillSideColorIndex(int row, int column, double&) {
  return m_FillList.GetItemText(row, column) == account::LoadAccountString(kBuyText) ? 0 : 1;
}

// Amendments ------------------------------------------------------------------------------

CString CTodayOrderDetails::AmendNameText(int index, int language) {
  if (language < 0 || language >= kOrderNameLanguages || index < 0 || index >= 20) return CString();
  return OrderActionNames[language][index];
}

void CTodayOrderDetails::ShowAmendments(const std::vector<ApiOrderAmendData>& rows) {
  if (m_AmendList.GetSafeHwnd() == nullptr) return;
  CConfigData* config = CConfigData::GetInstance();
  const int language = Language();
  enum : int { kNewPrice = 4, kOldPrice, kNewQty, kOldQty, kNewConditions, kOldConditions, kNewStatus, kOldStatus };
  for (int column = kNewPrice; column <= kOldStatus; ++column) m_AmendList.ShowColumn(column, FALSE);
  m_AmendList.SetRedraw(FALSE);
  for (size_t index = 0; index < rows.size(); ++index) {
    const ApiOrderAmendData& row = rows[index];
    const int item = m_AmendList.InsertItem(static_cast<int>(index), QtyText(row.SeqNo).GetString());
    auto put = [this, item](int column, const CString& text) {
      m_AmendList.SetItemText(item, column, text.GetString());
      m_AmendList.ShowColumn(column, TRUE);
    };
    auto price = [this](double value) { return PriceText(value, false); };
    const bool two_sided = row.MMOrder != 0;
    m_AmendList.SetItemText(item, 1, QtyText(row.SeqNo).GetString());
    CString action;
    switch (row.Status) {
      case 1:
        action = AmendNameText(0, language);
        put(kNewQty, QtyText(row.Qty));
        put(kOldQty, QtyText(row.OldQty));
        break;
      case 2:
        action = AmendNameText(1, language);
        put(kNewPrice, price(row.Price));
        put(kOldPrice, price(row.OldPrice));
        break;
      case 3:
        action = AmendNameText(2, language);
        if (two_sided) {
          put(kNewPrice, PairText(price(row.BidPrice), price(row.AskPrice)));
          put(kOldPrice, PairText(price(row.OldBidPrice), price(row.OldAskPrice)));
          put(kNewQty, PairText(QtyText(row.BidQty), QtyText(row.AskQty)));
          put(kOldQty, PairText(QtyText(row.OldBidQty), QtyText(row.OldAskQty)));
        } else {
          put(kNewPrice, price(row.Price));
          put(kOldPrice, price(row.OldPrice));
          put(kNewQty, QtyText(row.Qty));
          put(kOldQty, QtyText(row.OldQty));
        }
        break;
      case 4: {
        action = AmendNameText(3, language);
        auto state = [language](int value, bool old_state) {
          switch (value) {
            case 1:
              return old_state ? AmendNameText(7, language) : CString();
            case 2:
              return AmendNameText(4, language);
            case 3:
              return AmendNameText(5, language);
            case 4:
              return AmendNameText(6, language);
            default:
              return CString();
          }
        };
        put(kNewStatus, state(row.NewStatus, false));
        put(kOldStatus, state(row.OldStatus, true));
        break;
      }
      case 5:
        action = AmendNameText(8, language);
        break;
      case 6:
        action = AmendNameText(9, language);
        if (two_sided) {
          put(kNewQty, PairText(QtyText(row.BidQty), QtyText(row.AskQty)));
          put(kOldQty, PairText(QtyText(row.OldBidQty), QtyText(row.OldAskQty)));
        } else {
          put(kNewQty, QtyText(row.Qty));
          put(kOldQty, QtyText(row.OldQty));
        }
        break;
      case 7:
        action = account::LoadAccountString(kAmendConditionText);
        if (!IsNearPrice(row.Price, row.OldPrice)) {
          put(kNewPrice, price(row.Price));
          put(kOldPrice, price(row.OldPrice));
        }
        if (row.Qty != row.OldQty) {
          put(kNewQty, QtyText(row.Qty));
          put(kOldQty, QtyText(row.OldQty));
        }
        put(kNewConditions, row.Condition);
        put(kOldConditions, row.OldCondition);
        break;
      default:
        break;
    }
    m_AmendList.SetItemText(item, 2, action.GetString());
    CString approval;
    switch (row.ApprovalState) {
      case 1:
        approval = AmendNameText(10, language);
        break;
      case 2:
        approval = AmendNameText(11, language);
        break;
      case 3:
        approval = AmendNameText(12, language);
        break;
      case 4:
        approval = AmendNameText(13, language);
        break;
      default:
        break;
    }
    m_AmendList.SetItemText(item, 3, approval.GetString());
    m_AmendList.SetItemData(item, static_cast<DWORD_PTR>(row.ApprovalState == 1 ? 0 : row.ApprovalState == 2 ? 1 : -1));
    m_AmendList.SetItemText(item, 12, row.RequestBy.GetString());
    m_AmendList.SetItemText(item, 13, config->SetFormatTime(row.RequestDateTime.GetString()).GetString());
    m_AmendList.SetItemText(item, 14, config->SetFormatDate(row.RequestDateTime.GetString()).GetString());
    m_AmendList.SetItemText(item, 15, row.Comment.GetString());
    m_AmendList.SetItemText(item, 16, row.AppRejComment.GetString());
  }
  m_AmendList.SetRedraw(TRUE);
  m_AmendList.FitAllColumns(FALSE);
  if (!rows.empty()) {
    m_AmendToggle.SetCheck(BST_CHECKED);
    OnAmendToggle();
  }
}

// The market-making record -----------------------------------------------------------------

void CTodayOrderDetails::ShowMMRecord(const TagApiOrderMMData& record) {
  if (m_MMList.GetSafeHwnd() == nullptr) return;
  CConfigData* config = CConfigData::GetInstance();
  auto with_decimals = [this, config](double value, int decimals) {
    return CString(config->DoubleToFraction(value, m_nFractionBase, decimals, true).c_str());
  };
  m_MMList.SetRedraw(FALSE);
  const int item = m_MMList.InsertItem(0, m_strOrderNo.GetString());
  const CString texts[] = {
      record.Symbol,
      PriceText(record.BidPrice, true),
      QtyText(record.BidQty),
      PriceText(record.AskPrice, true),
      QtyText(record.AskQty),
      QtyText(record.StrategyID),
      record.Symbol_1,
      record.Symbol_2,
      record.Symbol_3,
      with_decimals(record.Adjustment, 15),
      QtyText(record.Bid_Spread),
      QtyText(record.Ask_Spread),
      QtyText(record.Bid_Spread_1),
      QtyText(record.Ask_Spread_1),
      with_decimals(record.Threshold, 6),
      with_decimals(record.Threshold_1, 6),
      PriceText(record.MinFairBid, true),
      PriceText(record.MaxFairAsk, true),
      QtyText(record.ExeQty2Cancel),
      QtyText(record.AutoSettle),
      record.Settle_Symbol,
      QtyText(record.SettleSpread),
      record.Settle_Symbol_1,
      QtyText(record.SettleSpread_1),
      QtyText(record.SettleBoundSpread),
  };
  for (int column = 1; column <= static_cast<int>(std::size(texts)); ++column) {
    m_MMList.SetItemText(item, column, texts[column - 1].GetString());
  }
  m_MMList.SetRedraw(TRUE);
  m_MMList.FitAllColumns(FALSE);
  m_MMToggle.SetCheck(BST_CHECKED);
  OnMMToggle();
}

// Credit decisions ----------------------------------------------------------------------

namespace {

int ActionClass(int action, bool trigger_order) {
  switch (action) {
    case 0:
      return trigger_order ? 7 : 1;
    case 1:
      return 3;
    case 2:
      return 4;
    case 3:
      return 5;
    case 4:
      return 6;
    case 5:
    case 6:
      return 2;
    default:
      return 0;
  }
}

}  // namespace

CString CTodayOrderDetails::CreditStatusText(const ApiCreditOrderData& row, int language) const {
  if (row.Status < 0 || row.Status > 5 || language < 0 || language >= kOrderNameLanguages) return CString();
  return OrderEventNames[language][row.Status];
}

CString CTodayOrderDetails::CreditActionText(const ApiCreditOrderData& row, int language) const {
  if (language < 0 || language >= kOrderNameLanguages) return CString();
  if (row.CreditReason == u"CID:5") return OrderEventNames[language][7];
  int action_class = ActionClass(row.Action, m_nTriggerOrder != 0);
  if (m_nStatusCode == 9 || m_nStatusCode == 10) action_class = 1;
  if (m_nStatusCode == 23) action_class = 7;
  return action_class >= 1 && action_class <= 7 ? OrderEventNames[language][7 + action_class] : CString();
}

void CTodayOrderDetails::ShowCreditRecords(const std::vector<ApiCreditOrderData>& rows) {
  if (m_CreditList.GetSafeHwnd() == nullptr) return;
  const int language = Language();
  m_CreditList.SetRedraw(FALSE);
  for (size_t index = 0; index < rows.size(); ++index) {
    const ApiCreditOrderData& row = rows[index];
    CString sequence;
    sequence.Format(u"%d", row.CreditSeqNo);
    const int item = m_CreditList.InsertItem(static_cast<int>(index), sequence.GetString());
    m_CreditList.SetItemText(item, 1, sequence.GetString());
    m_CreditList.SetItemText(item, 2, CreditStatusText(row, language).GetString());
    m_CreditList.SetItemData(item, row.Status == 1 ? 0 : row.Status == 2 ? 1 : 255);
    m_CreditList.SetItemText(item, 3, CreditActionText(row, language).GetString());
    switch (ActionClass(row.Action, m_nTriggerOrder != 0)) {
      case 2:
      case 3:
      case 4:
      case 5:
      case 7:
        m_CreditList.SetItemText(item, 4, PriceText(row.Price, false).GetString());
        m_CreditList.SetItemText(item, 5, PriceText(row.OldPrice, false).GetString());
        break;
      default:
        break;
    }
    m_CreditList.SetItemText(item, 6, FormatQtyString(row.OrderQty, false).c_str());
    m_CreditList.SetItemText(item, 7, FormatQtyString(row.OldOrderQty, false).c_str());
    m_CreditList.SetItemText(item, 8, row.AppRejBy.GetString());
    m_CreditList.SetItemText(item, 9, FormatDateTimeByType(row.AppRejDateTime.GetString(), 0).GetString());
    m_CreditList.SetItemText(item, 10, row.AppRejComment.GetString());
  }
  m_CreditList.SetRedraw(TRUE);
  m_CreditList.FitAllColumns(FALSE);
  if (!rows.empty()) {
    m_CreditToggle.SetCheck(BST_CHECKED);
    OnCreditToggle();
  }
}
