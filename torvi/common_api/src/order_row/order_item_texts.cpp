// The 48 column texts of the order row, its status text and its number texts.
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "common_api/comm_data.h"
#include "common_api/order_row/order_item.h"
#include "config_store/config_data.h"
#include "order_row/order_item_text_rules.h"
#include "texts/res_text.h"
#include "win32/ole_date.h"

namespace {

// Display codes 1 to 28 are added to this base, so code 1 reads text 13200 and code 28 reads text
// 13227.
constexpr UINT kFirstStatusText = 13199;
constexpr UINT kMultiPriceFillText = 13257;
constexpr UINT kMarketOrderText = 13328;
constexpr UINT kAuctionOrderText = 13322;

}  // namespace

using namespace common_api::order_row;

// Prints the value with a fixed number of decimals, then edits the digits as text. The
// missing-value marker gives an empty text, and so does a value within 1e-7 of zero unless
// keep_zero is set. With two decimals and thousands set, 1234567.891 becomes "1,234,567.89".
std::u16string COrderItem::FormatNumber(double value, int decimals, bool keep_zero, bool thousands) {
  if (value == kMissingValue) return std::u16string();
  const bool about_zero = value > -1e-7 && value < 1e-7;
  if (about_zero && !keep_zero) return std::u16string();
  // Replacing a tiny value with plain 0 keeps snprintf from printing a minus sign, so -1e-9 reads
  // "0.00" and not "-0.00".
  if (about_zero) value = 0;
  char buffer[512] = {};
  std::snprintf(buffer, sizeof(buffer), "%.*f", decimals, value);
  std::string text = buffer;
  if (!thousands) return std::u16string(text.begin(), text.end());
  const bool negative = !text.empty() && text[0] == '-';
  // The sign must be off before the digits are counted, or -123 would become "-,123".
  if (negative) text.erase(0, 1);
  const std::size_t point = text.find('.');
  // Counts left from the decimal point, or from the end when there is none. Inserting the
  // rightmost comma first leaves the positions still to come unchanged: 1234567.89 has its point
  // at 7, so commas go in at 4 and then at 1.
  for (int at = static_cast<int>(point == std::string::npos ? text.size() : point) - 3; at > 0; at -= 3) {
    text.insert(static_cast<std::size_t>(at), ",");
  }
  // A negative value that shows as zero at these decimals loses its sign.
  const double smallest = std::pow(0.1, decimals);
  const bool shows_as_zero = value > -smallest && std::fabs(value + smallest) > 2.220446049250313e-16;
  if (negative && !shows_as_zero) text.insert(0, "-");
  return std::u16string(text.begin(), text.end());
}

// The first rule that matches wins: a pending action, a part fill, fills at several prices, a full
// fill in more than one part, then the plain status table. A result of 0 means there is no status
// to show, and GetStatusText turns it into an empty text.
COrderItem::InerOrderStateType COrderItem::GetDisplayStatusCode() const {
  const Record& r = m_Record;
  // Pending actions 0 to 4 become codes 1 to 5 and hide the record's own status. Only -1 lets the
  // status rules below run; other values give 0.
  if (m_nPendingAction >= 0 && m_nPendingAction <= 4) return m_nPendingAction + 1;
  if (m_nPendingAction != -1) return 0;
  const bool market_making = r.MMOrder != 0;
  // Only statuses 4 and 24 can count as part filled. A market-making order qualifies as soon as
  // either leg has a filled quantity, for example BidQty 10 with BidLeavesQty 6, even if the ask
  // leg is untouched.
  const bool part_filled =
      (r.Status == 4 || r.Status == 24) &&
      (market_making ? (r.BidQty - r.BidLeavesQty > 0 || r.AskQty - r.AskLeavesQty > 0) : r.Qty - r.LeavesQty > 0);
  if (part_filled) return r.FillCount <= 1 ? 7 : 6;
  // Tested before the full-fill rule and the table, so a filled order with this flag shows 29
  // rather than 8 or 16. Market-making orders in status 5 or 6 keep the codes the table would give
  // them.
  if (m_bMultiPriceFill) {
    if (market_making && r.Status == 5) return 14;
    if (market_making && r.Status == 6) return 15;
    return 29;
  }
  // Has to come before the table, where status 8 maps to 16 whatever the fill count.
  if (r.Status == kStatusFilled && r.FillCount > 1) return 8;
  struct StatusCode {
    int status;
    int code;
  };
  // Several statuses may share a code, as 9 and 10 share 19, and a status not listed falls through
  // to 0. A code above 31 would also need a branch in GetStatusText, which returns an empty text
  // for codes it does not know.
  static constexpr StatusCode kCodes[] = {
      {-1, 9},  {0, 10},  {1, 11},  {2, 12},  {3, 18},  {27, 18}, {4, 13},  {5, 14},  {6, 15},  {7, 17},
      {8, 16},  {9, 19},  {10, 19}, {11, 20}, {12, 20}, {13, 20}, {14, 2},  {15, 1},  {20, 21}, {23, 22},
      {24, 23}, {25, 24}, {26, 25}, {30, 26}, {31, 27}, {32, 28}, {36, 30}, {37, 31},
  };
  for (const StatusCode& known : kCodes) {
    if (known.status == r.Status) return known.code;
  }
  return 0;
}

CString COrderItem::GetStatusText() const {
  const InerOrderStateType code = GetDisplayStatusCode();
  if (code >= 1 && code <= 28) return common_api::ResText(kFirstStatusText + code);
  if (code == 29) return common_api::ResText(kMultiPriceFillText);
  // Codes 30 and 31 come from statuses 36 and 37 in the table, so the same status numbers are
  // passed back here to fetch their names.
  if (code == 30) return CCommData::GetInstance()->GetOrderStatusStr(static_cast<korvane_common::OrderStatusType>(36));
  if (code == 31) return CCommData::GetInstance()->GetOrderStatusStr(static_cast<korvane_common::OrderStatusType>(37));
  return CString();
}

// Order types 1 and 3 show a fixed text in place of a price, so the record's Price is not read for
// them.
CString COrderItem::GetPriceText() const {
  if (m_Record.OrdType == 1) return common_api::ResText(kMarketOrderText);
  if (m_Record.OrdType == 3) return common_api::ResText(kAuctionOrderText);
  return PriceText(m_Record.Price, m_nTicksPerPoint, m_nPriceDecimals, true);
}

// A dash stands for an order whose FuturesOptions is not 2, and also for a CallPut value other
// than 0 or 1.
CString COrderItem::GetCallPutText() const {
  if (m_Record.FuturesOptions != 2) return u"-";
  if (m_Record.CallPut == 1) return u"Call";
  if (m_Record.CallPut == 0) return u"Put";
  return u"-";
}

CString COrderItem::GetStrikeText() const {
  if (m_Record.FuturesOptions != 2) return u"-";
  return PriceText(m_Record.StrikePrice, m_nTicksPerPoint, m_nPriceDecimals, false);
}

// Composes the condition text by trigger type and stores it in the trigger slot. The store happens
// for every type, so one without a case leaves the slot empty instead of keeping its former text.
void COrderItem::BuildTriggerText() {
  const Record& r = m_Record;
  // Any side other than 1 takes the sell wording, except in case 14, which checks for 2 as well.
  const bool buy = GetBuySellValue() == 1;
  const auto price = [this](double value, bool flag) {
    return PriceText(value, m_nTicksPerPoint, m_nPriceDecimals, flag);
  };
  CString text;
  switch (r.TriggerType) {
    case 1: {
      text = u"T >= ";
      const std::string digits = CompactDigits(r.TriggerTime);
      // The digits are padded to 14, so "202403150930" reads "T >= 2024-03-15 09:30". Without a
      // usable time only the "T >= " prefix remains.
      if (!digits.empty()) {
        text.AppendFormat(u"%04d-%02d-%02d %02d:%02d", DigitsAt(digits, 0, 4), DigitsAt(digits, 4, 2),
                          DigitsAt(digits, 6, 2), DigitsAt(digits, 8, 2), DigitsAt(digits, 10, 2));
      }
      break;
    }
    case 3:
      // The tolerance is added for a buy and subtracted for a sell. With a price of 100 and a
      // tolerance of 2, a buy gives 102 with (>=100) and a sell gives 98 with (<=100), each in the
      // price display's own form.
      text = u"OCO SL:" +
             price(buy ? r.TriggerTolerPrice + r.TriggerToler : r.TriggerTolerPrice - r.TriggerToler, false) +
             (buy ? u"(>=" : u"(<=") + price(r.TriggerTolerPrice, false) + u")";
      break;
    case 8: {
      const CString stop = price(r.TriggerTolerPrice, true);
      const CString trigger = price(r.TriggerPrice, true);
      const CString step = price(r.TriggerStepValue, true);
      // The comparison is on the formatted text, not the number, so the second part is dropped
      // only when the step is displayed as exactly "0".
      if (step == u"0") {
        text.Format(buy ? u"SL >= %s" : u"SL <= %s", stop);
      } else {
        text.Format(buy ? u"SL >= %s, (Tr <= %s, %s)" : u"SL <= %s, (Tr >= %s, %s)", stop, trigger,
                    CString(buy ? u"-" : u"+") + step);
      }
      break;
    }
    case 11:
      text = price(r.TriggerPrice, false);
      break;
    case 12:
      text = u"UP >=" + price(r.TriggerPrice, false);
      break;
    case 13:
      text = u"Down <=" + price(r.TriggerPrice, false);
      break;
    case 14: {
      const int side = GetBuySellValue();
      // This leaves the switch, not the method, so a side other than 1 or 2 stores an empty text.
      if (side != 1 && side != 2) break;
      const CString tolerance = price(r.TriggerToler, true);
      // The plus sign is left out when the tolerance is displayed as "0", giving " (0)" instead of
      // " (+0)".
      const CString extra = tolerance != u"0" ? u" (+" + tolerance + u")" : u" (" + tolerance + u")";
      text = CString(side == 1 ? u"Bull Gain " : u"Bear Gain ") + price(r.TriggerTolerGain, true) + u", Loss " +
             price(r.TriggerTolerLoss, true) + extra;
      break;
    }
    case 15:
      text = u"Pong Price:(=" + price(r.TriggerTolerPrice, false) + u")";
      break;
    case 16:
      text = u"PP2 Spread (Ask:" + QuantityText(r.TriggerAskSpread) + u", Bid:" + QuantityText(r.TriggerBidSpread) +
             u") (Loop:" + QuantityText(r.TriggerRegCount) + u"/" + QuantityText(r.TriggerAutoRegen) + u")";
      break;
  }
  m_ColumnTexts[kTriggerSlot] = text;
}

// Fills the slots from the record and also refreshes the date values and average price kept beside
// them. The contract date, tick and decimal members and the leg fill prices are read here, so they
// must be set first. Slots 28 and 41 to 46 and the trigger slot are written only under a condition
// and otherwise keep their text.
void COrderItem::BuildColumnTexts() {
  Record& r = m_Record;
  std::array<CString, kColumnCount>& slot = m_ColumnTexts;
  const bool market_making = r.MMOrder != 0;
  if (r.TriggerOrder == 1 && r.TriggerType != 0) BuildTriggerText();
  slot[35] = Widen(r.ExchangeOrderNo);
  slot[36] = Widen(r.BrokerID);
  slot[0] = Widen(r.OrderNo);
  slot[1] = GetStatusText();
  slot[2] = Widen(r.Symbol);
  slot[3] = Widen(r.Underlying);
  const std::string contract = CompactDigits(m_strContractDate);
  // Cleared first so that an order without a contract date does not keep an earlier month. A date
  // of "202406" gives "2024-06".
  slot[4] = CString();
  if (!contract.empty()) slot[4].Format(u"%04d-%02d", DigitsAt(contract, 0, 4), DigitsAt(contract, 4, 2));
  slot[5] = CCommData::GetInstance()->GetBuyOrSellStr(static_cast<korvane_common::BuySellType>(GetBuySellValue()));
  slot[6] = GetCallPutText();
  slot[7] = GetStrikeText();
  slot[8] = GetPriceText();

  const auto leg_price = [this](double bid, double ask) {
    return LegPair(PriceText(bid, m_nTicksPerPoint, m_nPriceDecimals, true),
                   PriceText(ask, m_nTicksPerPoint, m_nPriceDecimals, true));
  };
  // The leg prices held by the row come first, then the record's averages, then the single
  // FillPrice. One leg with a price is enough to choose the pair, and both legs are then
  // formatted.
  if (market_making && (m_dBidFillPrice != 0 || m_dAskFillPrice != 0)) {
    slot[10] = leg_price(m_dBidFillPrice, m_dAskFillPrice);
  } else if (market_making && (Usable(r.BidAveFillPrice) || Usable(r.AskAveFillPrice))) {
    slot[10] = leg_price(r.BidAveFillPrice, r.AskAveFillPrice);
  } else {
    // An order filled at several prices gets two extra decimals, so a price display of 2 decimals
    // is asked for 4.
    slot[10] = PriceText(r.FillPrice, m_nTicksPerPoint,
                         m_nPriceDecimals + (m_bMultiPriceFill && !market_making ? 2 : 0), true);
  }
  m_dAveragePrice = r.FillPrice;
  slot[9] = QuantityText(r.Qty);
  if (market_making) {
    // Slot 12 holds what is left and slot 11 what is done. A bid of 10 with 4 left and an ask of
    // 10 with 10 left give "4 | 10" and "6 | 0".
    slot[12] = LegPair(QuantityText(r.BidLeavesQty), QuantityText(r.AskLeavesQty));
    slot[11] = LegPair(QuantityText(r.BidQty - r.BidLeavesQty), QuantityText(r.AskQty - r.AskLeavesQty));
  } else if (r.Status >= 5 && r.Status <= 7) {
    slot[12] = QuantityText(r.Qty);
    slot[11] = u"0";
  } else if (r.Status == kStatusFilled) {
    slot[12] = u"0";
    slot[11] = QuantityText(r.Qty);
  } else {
    slot[12] = QuantityText(r.LeavesQty);
    // The split quantity is taken off as well as the remainder: 100 with 20 split and 30 left
    // shows 50. The cast makes the subtraction run in long long.
    slot[11] = QuantityText(static_cast<long long>(r.Qty) - r.SplitQty - r.LeavesQty);
  }

  slot[13] = CCommData::GetInstance()->GetOVTypeString(static_cast<korvane_common::OVType>(r.OV), 0);
  slot[14] = FormatCompact(&CConfigData::SetFormatDateTime, r.InputDateTime);
  m_InputDateTimeValue = DateTimeValue(CompactDigits(r.InputDateTime), 0);
  slot[15] = Widen(r.OrderDateTime);
  slot[16] = FormatCompact(&CConfigData::SetFormatDate, r.OrderDateTime);
  // The same field is parsed twice, once keeping only the date and once only the time, because
  // GetOrderDateText and GetOrderTimeText each format their own value.
  m_OrderDateValue = DateTimeValue(CompactDigits(r.OrderDateTime), VAR_DATEVALUEONLY);
  m_OrderTimeValue = DateTimeValue(CompactDigits(r.OrderDateTime), VAR_TIMEVALUEONLY);
  slot[17] = r.FIFO == 1 ? u"Yes" : u"No";
  slot[25] = r.T_Plus_1 == 1 ? u"Yes" : u"No";
  slot[19] = Widen(r.Exchange);
  slot[20] = FormatCompact(&CConfigData::SetFormatTime, r.ExeDateTime);
  slot[21] = FormatCompact(&CConfigData::SetFormatDate, r.ExeDateTime);
  m_ExecTimeValue = DateTimeValue(CompactDigits(r.ExeDateTime), VAR_TIMEVALUEONLY);
  m_ExecDateValue = DateTimeValue(CompactDigits(r.ExeDateTime), VAR_DATEVALUEONLY);
  slot[24] = Widen(r.HandlingAE);
  slot[26] = Widen(r.SalesRep);
  slot[31] = Widen(r.RequestBy);
  slot[33] = OthersOrderText(r.OthersOrder);
  // The lookup can come back empty, and then slot 28 is left alone. The comparison is bounded by
  // the size of the exchange field, so it cannot read past it.
  if (const auto detail = CCommData::GetInstance()->GetSymboldetailDB(r.Symbol)) {
    slot[28] = std::strncmp(detail->Exchange, "NHK", sizeof(detail->Exchange)) == 0 ? Widen(detail->ContractTradeDate)
                                                                                    : Widen(r.ExpiryDate);
  }
  // Only the finished statuses, 5 to 8, say whether the row is shown; for the others the slot is
  // blank.
  slot[18] = r.Status >= 5 && r.Status <= 8 ? CString(m_nShowFlag ? u"Show" : u"Hidden") : CString();
  slot[29] = Widen(r.AccountID);
  slot[30] = Widen(r.AccountName);
  slot[32] = CCommData::GetInstance()->GetAckStatusStr(static_cast<korvane_common::AckStatusType>(r.AckStatus));
  slot[37] = QuantityText(r.CoveredQty);
  slot[39] = Widen(r.AckBy);
  slot[40] = FormatCompact(&CConfigData::SetFormatDateTime, r.AckDateTime);
  slot[38] = r.AmendSeqNo < 1 ? u"No" : u"Yes";
  if (market_making) {
    slot[41] = PriceText(r.BidPrice, m_nTicksPerPoint, m_nPriceDecimals, true);
    slot[42] = QuantityText(r.BidQty);
    slot[43] = PriceText(r.AskPrice, m_nTicksPerPoint, m_nPriceDecimals, true);
    slot[44] = QuantityText(r.AskQty);
    // A StrategyID of -1 means none; 0 is still written as a number.
    if (r.StrategyID != -1) slot[45] = QuantityText(r.StrategyID);
  }
  if (!IsEmptyField(r.SettleOrderNo)) slot[46] = Widen(r.SettleOrderNo);
  slot[47] = QuantityText(r.HasKVNCover);
}

// Formats the date and time slots again from the record's raw texts with the configuration's
// formats. Slots whose field is empty are left as they are, and the parsed date values are not
// touched because they do not depend on the format.
void COrderItem::RebuildDateTimeTexts() {
  const Record& r = m_Record;
  if (!IsEmptyField(r.ExeDateTime)) {
    m_ColumnTexts[21] = FormatCompact(&CConfigData::SetFormatDate, r.ExeDateTime);
    m_ColumnTexts[20] = FormatCompact(&CConfigData::SetFormatTime, r.ExeDateTime);
  }
  if (!IsEmptyField(r.ExpiryDate)) m_ColumnTexts[28] = FormatCompact(&CConfigData::SetFormatDate, r.ExpiryDate);
  if (!IsEmptyField(r.InputDateTime))
    m_ColumnTexts[14] = FormatCompact(&CConfigData::SetFormatDateTime, r.InputDateTime);
  if (!IsEmptyField(r.OrderDateTime)) {
    m_ColumnTexts[16] = FormatCompact(&CConfigData::SetFormatDate, r.OrderDateTime);
    m_ColumnTexts[15] = FormatCompact(&CConfigData::SetFormatDateTime, r.OrderDateTime);
  }
}

// Formats the strike, price, fill price and trigger slots again from the record, using the current
// tick and decimal members, so those must be updated before the call.
void COrderItem::RebuildPriceTexts() {
  m_ColumnTexts[7] = GetStrikeText();
  m_ColumnTexts[8] = GetPriceText();
  m_ColumnTexts[10] =
      PriceText(m_Record.FillPrice, m_nTicksPerPoint, m_nPriceDecimals + (m_bMultiPriceFill ? 2 : 0), true);
  // Cleared here because BuildTriggerText is not called for trigger type 0, and the old text would
  // otherwise stay.
  m_ColumnTexts[kTriggerSlot] = CString();
  if (m_Record.TriggerType != 0) BuildTriggerText();
}

// An order without the date or time has no such text (its empty value is no day of its own).
CString COrderItem::GetInputDateText() const {
  // The record decides whether there is a text, but the text comes from the value parsed in
  // BuildColumnTexts, so that must have run since InputDateTime last changed.
  return IsEmptyField(m_Record.InputDateTime) ? CString() : Config()->GetDateStr(m_InputDateTimeValue);
}
CString COrderItem::GetInputTimeText() const {
  return IsEmptyField(m_Record.InputDateTime) ? CString() : Config()->GetTimeStr(m_InputDateTimeValue);
}
CString COrderItem::GetOrderDateText() const {
  return IsEmptyField(m_Record.OrderDateTime) ? CString() : Config()->GetDateStr(m_OrderDateValue);
}
CString COrderItem::GetOrderTimeText() const {
  // Uses the time-only value, while GetOrderDateText uses the date-only one; both depend on the
  // same record field being filled.
  return IsEmptyField(m_Record.OrderDateTime) ? CString() : Config()->GetTimeStr(m_OrderTimeValue);
}
