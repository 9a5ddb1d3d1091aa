// The order's own lists of the order details dialog: the detail request's answer, the
// symbol's price format, the two one-row lists and the record requests that follow.
#include <memory>

#include <boost/bind/bind.hpp>

#include "account/account_date_texts.h"
#include "account/account_number_texts.h"
#include "account/order_details/today_order_details.h"
#include "account_record_text.h"
#include "account_reply_helpers.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "module/account_strings.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/replies/order_detail_split_replies.h"
#include "ui/widget_module.h"
#include "win32/code_page.h"

namespace {

constexpr UINT kPartFilledText = 13335;
constexpr UINT kMultiFilledText = 13336;
constexpr UINT kFilledText = 13337;
constexpr UINT kAuctionText = 13322;
constexpr UINT kDetailsYesText = 13340;
constexpr UINT kDetailsNoText = 13341;
// Status codes as they arrive in the order record. FillOrderInfo compares against them to decide
// when the fill counts, not the plain status name, make the text.
constexpr int kQueue = 4;
constexpr int kWorking = 24;
constexpr int kFilled = 8;

// Only 1 reads as yes; 0, 2 and negative values all read as no. A caller that must tell "unknown"
// from "no" has to test the value first.
CString YesNo(int value) { return account::LoadAccountString(value == 1 ? kDetailsYesText : kDetailsNoText); }

CString Qty(int value) { return CString(FormatQtyString(value, true).c_str()); }

// Copies one row of the reply into a record with its own strings, so that it can be used after the
// reply is gone. Narrow fields go through WideOf, numbers are taken over unchanged, and two fields
// are worked out here: ClientInfo and TPlus1.
ApiOrderDetailData DetailOf(const tagSIMPLE_ORDER_DETAIL_LIST_RSP::_ItemDataStream& item) {
  using account::WideOf;
  ApiOrderDetailData data;
  data.OrderNo = WideOf(item.OrderNo);
  data.AccountID = WideOf(item.AccountID);
  data.Exchange = WideOf(item.Exchange);
  data.Symbol = WideOf(item.Symbol);
  data.Side = item.Side;
  data.Price = item.Price;
  data.OI = item.OI;
  data.OrderQty = item.OrderQty;
  data.LeavesQty = item.LeavesQty;
  data.Status = item.Status;
  data.AccountType = WideOf(item.AccountType);
  data.Currency = WideOf(item.Currency);
  data.HandlingAE = WideOf(item.HandlingAE);
  data.Dealer = WideOf(item.Dealer);
  data.InputDateTime = WideOf(item.InputDateTime);
  data.OV = item.OV;
  data.ExpiryDate = WideOf(item.ExpiryDate);
  data.FIFO = item.FIFO;
  data.OpenClose = item.OpenClose;
  data.TriggerOrder = item.TriggerOrder;
  data.Comment = WideOf(item.Comment);
  data.InputIPAddress = WideOf(item.InputIPAddress);
  data.OrderDateTime = WideOf(item.OrderDateTime);
  data.RequestBy = WideOf(item.RequestBy);
  data.From = item.From;
  // Not part of the reply row: it is looked up by symbol and account, so both must have been
  // copied before this line.
  data.ClientInfo = static_cast<int>(
      CCommData::GetInstance()->GetClientInfoType(data.Symbol.GetString(), data.AccountID.GetString()));
  data.OthersOrder = item.OthersOrder;
  data.ExchangeOrderNo = WideOf(item.ExchangeOrderNo);
  data.RejectDesc = CString(item.RejectDescW);
  data.AckDateTime = WideOf(item.AckDateTime);
  // Any other value leaves the text empty, so the T+1 cell stays blank instead of claiming "no".
  if (item.T_Plus_1 == 1 || item.T_Plus_1 == 0) data.TPlus1 = YesNo(item.T_Plus_1);
  data.QueuedDateTime = WideOf(item.QueuedDateTime);
  data.FuturesOptions = item.FuturesOptions;
  data.FillPrice = item.FillPrice;
  data.FillQty = item.FillQty;
  data.SplitQty = item.SplitQty;
  data.TriggerType = item.TriggerType;
  data.TriggerPrice = item.TriggerPrice;
  data.AckStatus = item.AckStatus;
  data.FillCount = item.FillCount;
  data.TriggerTime = WideOf(item.TriggerTime);
  data.TriggerTolerPrice = item.TriggerTolerPrice;
  data.TriggerToler = item.TriggerToler;
  data.TriggerTolerGain = item.TriggerTolerGain;
  data.TriggerTolerLoss = item.TriggerTolerLoss;
  data.EServiceType = WideOf(item.EServiceType);
  data.ServiceTypeEDesc = WideOf(item.ServiceTypeEDesc);
  data.ServiceTypeCDesc = CString(item.ServiceTypeCDesc);
  data.ServiceTypeGBDesc = CString(item.ServiceTypeGBDesc);
  data.TriggerStepValue = item.TriggerStepValue;
  data.ExeDateTime = WideOf(item.ExeDateTime);
  data.MMOrder = item.MMOrder;
  data.BidPrice = item.BidPrice;
  data.BidQty = item.BidQty;
  data.AskPrice = item.AskPrice;
  data.AskQty = item.AskQty;
  data.BidAveFillPrice = item.BidAveFillPrice;
  data.BidLeavesQty = item.BidLeavesQty;
  data.AskAveFillPrice = item.AskAveFillPrice;
  data.AskLeavesQty = item.AskLeavesQty;
  data.TriggerAskSpread = item.TriggerAskSpread;
  data.TriggerBidSpread = item.TriggerBidSpread;
  data.TriggerAutoRegen = item.TriggerAutoRegen;
  data.TriggerRegCount = item.TriggerRegCount;
  return data;
}

// Prices are doubles, so zero is a narrow band: 0.00000005 counts as zero, 0.000001 does not. A
// NaN fails both comparisons and counts as non-zero.
bool IsZero(double value) { return value > -1e-7 && value < 1e-7; }

}  // namespace

// Formats with the symbol's decimals and fraction base held in the dialog. Both must be set before
// the first price is written, which is why the symbol detail is fetched before any row is filled.
CString CTodayOrderDetails::PriceText(double value, bool show_zero) const {
  return CString(CConfigData::GetInstance()->DoubleToFraction(value, m_nFractionBase, m_nDecimals, show_zero).c_str());
}

CString CTodayOrderDetails::PairText(const CString& first, const CString& second) const {
  return first + u" | " + second;
}

// First step of the chain: detail reply, symbol detail, rows on the UI thread, then record
// requests. A handle of another type or a reply without items ends it quietly, while a reply
// carrying an error leaves through ThrowIfError. Only the first item is used.
void CTodayOrderDetails::OnOrderDetailRsp(const Handle& handle, Closure*) {
  if (!account::IsHandle<CAPI_simple_order_detail_list>(handle)) return;
  account::ThrowIfError(handle);
  const auto* reply = account::ReplyOf<tagSIMPLE_ORDER_DETAIL_LIST_RSP>(handle);
  if (reply == nullptr || reply->TotalItem <= 0 || reply->Items == nullptr) return;
  // Shared ownership keeps the record alive across the symbol lookup and the hop to the UI thread,
  // both of which capture it by value.
  auto record = std::make_shared<const ApiOrderDetailData>(DetailOf(reply->Items[0]));
  const std::string symbol = win32::WideToMultiByte(record->Symbol.GetString(), CP_ACP);
  CCommData::GetInstance()->GetSymbolDetailFinal(
      this, symbol, [this, record](void* detail) { return OnSymbolDetailReady(detail, record); }, true);
}

// Without a symbol detail there is no price format, so the method returns false, fills no row and
// requests no records.
bool CTodayOrderDetails::OnSymbolDetailReady(void* symbol_detail,
                                             const std::shared_ptr<const ApiOrderDetailData>& record) {
  if (symbol_detail == nullptr || !record) return false;
  const auto* detail = static_cast<const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP*>(symbol_detail);
  // Taken out as plain integers so that the function sent to the UI thread holds no pointer into
  // the symbol detail.
  const int decimals = detail->DecInPremium;
  const int fraction_base = detail->TicksPerPoint;
  // The rows exist, and the codes the cells read are set, on the UI thread before any
  // record list can be filled.
  WidgetModule::SendFuncToMainThread([this, record, decimals, fraction_base] {
    m_nDecimals = decimals;
    m_nFractionBase = fraction_base;
    FillOrderInfo(*record);
  });
  // Has to follow the fill: FillOrderInfo sets m_nMMOrder, and RequestRecords reads it to decide
  // whether the MM list is requested.
  RequestRecords();
  return true;
}

// One body for all record requests; the handle type picks the request and the member pointer picks
// the handler for its reply. The order number comes from the dialog, not from the detail record.
template <class HandleType>
void CTodayOrderDetails::SendRecordRequest(void (CTodayOrderDetails::*handler)(const Handle&, Closure*)) {
  auto handle = HandleType::CreateInstance();
  account::StoreText(handle->GetData().OrderNo, win32::WideToMultiByte(m_strOrderNo.GetString(), CP_THREAD_ACP));
  // The history switch, the visitor and the callback are all set before Request, because a reply
  // may arrive at any time after it.
  if (m_nHistory != 0) handle->ReqHistory();
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(handler, this, boost::placeholders::_1, boost::placeholders::_2);
  handle->Request();
}

void CTodayOrderDetails::RequestRecords() {
  SendRecordRequest<CAPI_client_order_listexecutions_field>(&CTodayOrderDetails::OnExecutionListRsp);
  SendRecordRequest<CAPI_client_order_listamendment_field>(&CTodayOrderDetails::OnAmendmentListRsp);
  // The MM list is requested only if the order is an MM order and the dialog has MM enabled; the
  // other three requests go out for every order.
  if (m_nMMOrder != 0 && m_bMMEnabled) SendRecordRequest<CAPI_client_order_listmm>(&CTodayOrderDetails::OnMMListRsp);
  SendRecordRequest<CAPI_credit_orderdetails_list_field>(&CTodayOrderDetails::OnCreditListRsp);
}

// Builds the CONDITIONS cell, and is called only when TriggerOrder is 1. The trigger type selects
// the wording, and the side turns comparisons and signs round. A type without a case gives an
// empty text.
CString CTodayOrderDetails::ConditionsText(const ApiOrderDetailData& record) const {
  const bool buy = record.Side == 1;
  CString text;
  switch (record.TriggerType) {
    case 1:
      return u"T >= " + FormatDateTimeByType(record.TriggerTime.GetString(), 13);
    case 3: {
      // The stop lies beyond the trigger price by the tolerance, upwards for a buy and downwards
      // for any other side. With price 100 and tolerance 2, a buy reads "OCO SL:102(>=100)" and a
      // sell "OCO SL:98(<=100)", if prices format as whole numbers.
      const double stop =
          buy ? record.TriggerTolerPrice + record.TriggerToler : record.TriggerTolerPrice - record.TriggerToler;
      return u"OCO SL:" + PriceText(stop, true) + (buy ? u"(>=" : u"(<=") + PriceText(record.TriggerTolerPrice, true) +
             u")";
    }
    case 8: {
      const CString stop = PriceText(record.TriggerTolerPrice, true);
      const CString trail = PriceText(record.TriggerPrice, true);
      const CString step = PriceText(record.TriggerStepValue, true);
      // Compares the formatted text, not the number: the trailing part is dropped only when the
      // step prints as exactly "0".
      if (step == u"0") {
        text.Format(buy ? u"SL >= %s" : u"SL <= %s", stop.GetString());
      } else {
        // The sign is added to the text because the step itself is printed as it came. A buy with
        // stop 105, trail 100 and step 2 reads "SL >= 105, (Tr <= 100, -2)"; a sell turns both
        // comparisons and has "+2".
        const CString signed_step = (buy ? u"-" : u"+") + step;
        text.Format(buy ? u"SL >= %s, (Tr <= %s, %s)" : u"SL <= %s, (Tr >= %s, %s)", stop.GetString(),
                    trail.GetString(), signed_step.GetString());
      }
      return text;
    }
    case 11:
      return PriceText(record.TriggerPrice, false);
    case 12:
      return u"UP >= " + PriceText(record.TriggerPrice, false);
    case 13:
      return u"Down <= " + PriceText(record.TriggerPrice, false);
    case 14: {
      // The plus sign is left out for a zero tolerance. Side 1 with gain 10, loss 5 and tolerance
      // 1 gives "Bull Gain 10, Loss 5 (+1)", with tolerance 0 "Bull Gain 10, Loss 5 (0)". Any side
      // other than 2 reads as Bull.
      const CString toler = PriceText(record.TriggerToler, true);
      return CString(record.Side == 2 ? u"Bear Gain " : u"Bull Gain ") + PriceText(record.TriggerTolerGain, true) +
             u", Loss " + PriceText(record.TriggerTolerLoss, true) +
             (toler == u"0" ? u" (" + toler + u")" : u" (+" + toler + u")");
    }
    case 15:
      return u"Pong Price:(=" + PriceText(record.TriggerTolerPrice, true) + u")";
    case 16:
      // These values go through the quantity format, not the price format. Ask 3, bid 2, count 1
      // and regen 5 give "PP2 Spread (Ask:3, Bid:2) (Loop:1/5)".
      return u"PP2 Spread (Ask:" + Qty(record.TriggerAskSpread) + u", Bid:" + Qty(record.TriggerBidSpread) +
             u") (Loop:" + Qty(record.TriggerRegCount) + u"/" + Qty(record.TriggerAutoRegen) + u")";
    default:
      return text;
  }
}

// Writes the single row of both order lists and sets the codes the coloured cells read later. It
// must run on the UI thread with the price format already set. If the list has no window it
// returns before changing anything.
void CTodayOrderDetails::FillOrderInfo(const ApiOrderDetailData& record) {
  if (m_OrderList.GetSafeHwnd() == nullptr) return;
  CConfigData* config = CConfigData::GetInstance();
  CCommData* data = CCommData::GetInstance();
  // Only ever raised here: a record without the flag leaves an earlier 1 in place. The local copy
  // below therefore follows the dialog's state, not the record alone.
  if (record.MMOrder != 0) m_nMMOrder = 1;
  const bool mm = m_nMMOrder != 0;

  m_OrderList.SetRedraw(FALSE);
  // The item text goes to hidden column 0; the visible order number is written to column 1
  // separately.
  m_OrderList.InsertItem(0, m_strOrderNo.GetString());
  m_OrderList.SetItemText(0, 1, m_strOrderNo.GetString());
  CString status;
  // Worked out from what is left, not from FillQty: 1000 ordered with 400 left means 600 filled.
  // One filled unit is enough to show a queued or working order as partly filled.
  const int filled = record.OrderQty - record.LeavesQty;
  if ((record.Status == kQueue || record.Status == kWorking) && filled >= 1) {
    if (record.FillCount < 2) {
      status = account::LoadAccountString(kPartFilledText);
    } else {
      const int language = config->GetLangue();
      status = language == 1 || language == 2 ? CString(u"多部分成交") : CString(u"Multi Partially Filled");
    }
    // Text and code are set side by side in every branch, so that the cell's words and the code
    // GetStatusCellValue returns describe the same state.
    m_nStatusCode = kPartFilledCode;
  } else if (record.Status == kFilled) {
    status = account::LoadAccountString(record.FillCount < 2 ? kFilledText : kMultiFilledText);
    m_nStatusCode = kFilled;
  } else {
    status = data->GetOrderStatusStr(static_cast<korvane_common::OrderStatusType>(record.Status));
    m_nStatusCode = record.Status;
  }
  m_OrderList.SetItemText(0, 2, status.GetString());
  if (record.Status == kQueue && record.TriggerOrder == 1) m_nQueuedTrigger = 1;
  m_OrderList.SetItemText(0, 3, record.AccountID.GetString());
  m_OrderList.SetItemText(0, 4, record.Symbol.GetString());
  m_OrderList.SetItemText(0, 5,
                          data->GetBuyOrSellStr(static_cast<korvane_common::BuySellType>(record.Side)).GetString());
  // Side 1 gives index 0 and side 2 gives 1; any other side keeps the index already held.
  m_nSideIndex = record.Side == 1 ? 0 : record.Side == 2 ? 1 : m_nSideIndex;
  if (record.TriggerOrder != 1) {
    m_nTriggerOrder = 0;
    // Hides CONDITIONS instead of removing it, so PRICE stays column 7 and the writes below need
    // no shift.
    m_OrderList.ShowColumn(6, FALSE);
  } else {
    m_nTriggerOrder = 1;
    m_OrderList.SetItemText(0, 6, ConditionsText(record).GetString());
  }
  m_OrderList.SetItemText(0, 13, data->GetOVTypeString(static_cast<korvane_common::OVType>(record.OV), 0).GetString());
  m_OrderList.SetItemText(0, 14, config->SetFormatDate(record.ExpiryDate.GetString()).GetString());

  CString price;
  // OI 3 wins whatever the price is; OI 1 reads "AO" only with a zero price. Otherwise the price
  // is formatted normally.
  if (record.OI == 3) {
    price = account::LoadAccountString(kAuctionText);
  } else if (record.OI == 1 && IsZero(record.Price)) {
    price = u"AO";
  } else {
    price = PriceText(record.Price, false);
  }
  // Runs after the choice above and overrides it: an MM order with bid 10 and ask 11 shows "10 |
  // 11". One non-zero side is enough; if both are zero the ordinary text stays.
  if (mm && (!IsZero(record.BidPrice) || !IsZero(record.AskPrice))) {
    price = PairText(PriceText(record.BidPrice, false), PriceText(record.AskPrice, false));
  }
  m_OrderList.SetItemText(0, 7, price.GetString());
  CString average;
  if (mm) {
    // With no fill on either side the cell stays empty, whereas an ordinary order passes its
    // average on even when it is zero.
    if (!IsZero(record.BidAveFillPrice) || !IsZero(record.AskAveFillPrice)) {
      average = PairText(PriceText(record.BidAveFillPrice, true), PriceText(record.AskAveFillPrice, true));
    }
  } else {
    average = PriceText(record.FillPrice, true);
  }
  m_OrderList.SetItemText(0, 8, average.GetString());
  m_OrderList.SetItemText(0, 9,
                          (mm ? PairText(Qty(record.BidQty), Qty(record.AskQty)) : Qty(record.OrderQty)).GetString());
  m_OrderList.SetItemText(0, 10, Qty(record.FillQty).GetString());
  m_OrderList.SetItemText(
      0, 11, (mm ? PairText(Qty(record.BidLeavesQty), Qty(record.AskLeavesQty)) : Qty(record.LeavesQty)).GetString());
  m_OrderList.SetItemText(0, 12, Qty(record.SplitQty).GetString());
  m_OrderList.SetItemText(0, 15, config->SetFormatDateTime(record.InputDateTime.GetString()).GetString());
  m_OrderList.SetItemText(0, 16, config->SetFormatDate(record.OrderDateTime.GetString()).GetString());
  m_OrderList.SetItemText(0, 17, record.Comment.GetString());
  m_OrderList.FitAllColumns(FALSE);
  m_OrderList.SetRedraw(TRUE);

  m_OrderList2.SetRedraw(FALSE);
  m_OrderList2.InsertItem(0, m_strOrderNo.GetString());
  m_OrderList2.SetItemText(0, 1, record.ExchangeOrderNo.GetString());
  m_OrderList2.SetItemText(0, 2, record.RejectDesc.GetString());
  m_OrderList2.SetItemText(
      0, 3, data->GetOpenCloseStr(static_cast<korvane_common::OpenCloseType>(record.OpenClose)).GetString());
  m_OrderList2.SetItemText(0, 4, YesNo(record.FIFO).GetString());
  m_OrderList2.SetItemText(
      0, 5, data->GetClientInfoTypeStr(static_cast<korvane_common::ClientInfoType>(record.ClientInfo)).GetString());
  m_OrderList2.SetItemText(0, 6, YesNo(record.TriggerOrder).GetString());
  m_OrderList2.SetItemText(0, 7, YesNo(record.OthersOrder).GetString());
  m_OrderList2.SetItemText(0, 8, record.RequestBy.GetString());
  m_OrderList2.SetItemText(0, 9, record.TPlus1.GetString());
  m_OrderList2.SetItemText(0, 10, config->SetFormatDateTime(record.ExeDateTime.GetString()).GetString());
  // Columns 11 and 12 were created only under this same condition in InitListColumns.
  if (AfxGetCompanyType() == 2) {
    m_OrderList2.SetItemText(0, 11, config->SetFormatDateTime(record.AckDateTime.GetString()).GetString());
    m_OrderList2.SetItemText(0, 12, config->SetFormatDateTime(record.QueuedDateTime.GetString()).GetString());
  }
  m_OrderList2.FitAllColumns(FALSE);
  m_OrderList2.SetRedraw(TRUE);
}

// Column 12 is S.QTY in the first order list and gets index 2 whatever the side. The amendment and
// credit lists share this method but use it for columns 4 and 6, so they get the side's index.
int CTodayOrderDetails::GetSideColorIndex(int, int column, double&) { return column == 12 ? 2 : m_nSideIndex; }

int CTodayOrderDetails::GetStatusCellValue(int, int, double& value, void* owner) {
  auto* dialog = static_cast<CTodayOrderDetails*>(owner);
  if (dialog == nullptr) return -1;
  if (dialog->m_nQueuedTrigger != 0) value = 1.0;
  return dialog->m_nStatusCode;
}
