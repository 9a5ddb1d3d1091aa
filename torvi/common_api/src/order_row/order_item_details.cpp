// The order row's symbol and order details.
#include <cmath>
#include <cstring>

#include "comm_data/record_text.h"
#include "common_api/comm_data.h"
#include "common_api/order_row/order_item.h"
#include "order_row/order_item_text_rules.h"

using namespace common_api::order_row;

namespace {

// The detail's value where the row has none.
template <std::size_t N, std::size_t M>
void FillEmpty(char (&to)[N], const char (&from)[M]) {
  if (to[0] == '\0') CopyField(to, from);
}

// Zero stands for "not known yet", so a number the row already has wins over the detail.
template <typename Number>
void FillZero(Number& to, Number from) {
  if (to == 0) to = from;
}

using common_api::FieldText;

}  // namespace

// Takes the symbol's values without touching the texts; SetSymbolSlots must follow, since the
// strike and price texts depend on them.
void COrderItem::TakeSymbolValues(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP& detail) {
  Record& r = m_Record;
  m_nPriceDecimals = detail.DecInPremium;
  m_nTicksPerPoint = detail.TicksPerPoint;
  m_dTickSize = detail.TickSize;
  // A tick size of practically 0 is replaced by one unit of the last decimal: 3 decimals give
  // 0.001, none give 1. Two decimals use the literal because pow(0.1, 2) can miss 0.01 in the last
  // bits.
  if (std::fabs(m_dTickSize) < 1e-7) m_dTickSize = detail.DecInPremium == 2 ? 0.01 : std::pow(0.1, detail.DecInPremium);
  CopyField(r.Currency, detail.CCY);
  r.StrikePrice = detail.StrikePrice;
  r.CallPut = SymbolCache::GetCallPut(detail.StatusFlag);
  CopyField(r.Underlying, detail.Underlying);
  m_strContractDate =
      FieldText(detail.Exchange) == "NHK" ? FieldText(detail.ContractTradeDate) : FieldText(detail.ExpiryDate);
  r.FuturesOptions = detail.StatusFlag[0] == '0' ? 1 : 2;
  // Both the first and the fourth flag must be '1'; the first alone only makes FuturesOptions 2.
  m_bOptionClassFlag = detail.StatusFlag[0] == '1' && detail.StatusFlag[3] == '1';
  CopyField(r.StatusFlag, detail.StatusFlag);
}

void COrderItem::SetSymbolSlots() {
  m_ColumnTexts[7] = GetStrikeText();
  m_ColumnTexts[6] = GetCallPutText();
  m_ColumnTexts[3] = Widen(m_Record.Underlying);
  const std::string contract = CompactDigits(m_strContractDate);
  // Cleared first, so a row whose contract date is now empty does not keep the old month. The text
  // joins the first four digits and the next two with a hyphen.
  m_ColumnTexts[4] = CString();
  if (!contract.empty()) m_ColumnTexts[4].Format(u"%04d-%02d", DigitsAt(contract, 0, 4), DigitsAt(contract, 4, 2));
  if (m_Record.TriggerOrder == 1 && m_Record.TriggerType != 0) BuildTriggerText();
  m_ColumnTexts[8] = GetPriceText();
}

void COrderItem::ApplySymbolDetail(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP& detail) {
  TakeSymbolValues(detail);
  SetSymbolSlots();
  SetFillPriceSlot(false);
}

// Unlike ApplySymbolDetail, this also renews the bid, ask, strategy, settlement and cover slots,
// and formats the fill price as a plain decimal number without the ticks per point.
void COrderItem::ApplySymbolDetailForPush(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP& detail) {
  TakeSymbolValues(detail);
  SetSymbolSlots();
  const Record& r = m_Record;
  // An average over several prices can fall between two ticks, so it gets two more decimals: a
  // symbol with 2 shows 4.
  m_ColumnTexts[10] =
      CString(FormatNumber(r.FillPrice, m_nPriceDecimals + (m_bMultiPriceFill ? 2 : 0), true, true).c_str());
  m_ColumnTexts[41] = PriceText(r.BidPrice, m_nTicksPerPoint, m_nPriceDecimals, true);
  m_ColumnTexts[43] = PriceText(r.AskPrice, m_nTicksPerPoint, m_nPriceDecimals, true);
  if (r.StrategyID != -1) m_ColumnTexts[45] = QuantityText(r.StrategyID);
  if (r.SettleOrderNo[0] != '\0') m_ColumnTexts[46] = Widen(r.SettleOrderNo);
  m_ColumnTexts[47] = QuantityText(r.HasKVNCover);
}

// Takes the symbol's values from another row instead of the symbol cache. A null row changes
// nothing.
void COrderItem::CopySymbolDetail(const boost::shared_ptr<COrderItem>& other) {
  if (!other) return;
  Record& r = m_Record;
  const Record& theirs = other->m_Record;
  m_nPriceDecimals = other->m_nPriceDecimals;
  m_nTicksPerPoint = other->m_nTicksPerPoint;
  m_dTickSize = other->m_dTickSize;
  CopyField(r.Currency, theirs.Currency);
  r.StrikePrice = theirs.StrikePrice;
  r.CallPut = theirs.CallPut;
  r.FuturesOptions = theirs.FuturesOptions;
  m_bOptionClassFlag = other->m_bOptionClassFlag;
  // The contract date travels with the underlying; if the other row has no underlying, this row
  // keeps both.
  if (theirs.Underlying[0] != '\0') {
    CopyField(r.Underlying, theirs.Underlying);
    m_strContractDate = other->m_strContractDate;
  }
  if (theirs.AccountName[0] != '\0') CopyField(r.AccountName, theirs.AccountName);
  SetSymbolSlots();
  m_ColumnTexts[30] = Widen(r.AccountName);
  m_ColumnTexts[36] = Widen(r.BrokerID);
  SetFillPriceSlot(false);
}

// Completes a row from the order detail. The first fields are overwritten; from the quantity on,
// the detail mostly fills gaps, so values already held by the row stay.
void COrderItem::ApplyOrderDetail(const tagSIMPLE_ORDER_DETAIL_LIST_RSP::_ItemDataStream& detail) {
  Record& r = m_Record;
  CopyField(r.AccountID, detail.AccountID);
  CopyField(r.AccountType, detail.AccountType);
  CopyField(r.Exchange, detail.Exchange);
  r.Side = detail.Side;
  CopyField(r.Symbol, detail.Symbol);
  r.OrdType = detail.OI;
  CopyField(r.Currency, detail.Currency);
  CopyField(r.Comment, detail.Comment);
  CopyField(r.HandlingAE, detail.HandlingAE);
  CopyField(r.RequestBy, detail.RequestBy);
  r.OV = detail.OV;
  r.FIFO = detail.FIFO;
  r.OpenClose = detail.OpenClose;
  r.TriggerOrder = detail.TriggerOrder;
  r.From = detail.From;
  r.OthersOrder = detail.OthersOrder;
  r.ClientInfo = detail.ClientInfo;
  r.TriggerType = detail.TriggerType;
  r.FuturesOptions = detail.FuturesOptions;
  r.TriggerTolerGain = detail.TriggerTolerGain;
  r.TriggerTolerLoss = detail.TriggerTolerLoss;
  CopyField(r.Underlying, detail.Underlying);
  r.CallPut = detail.CallPut;
  // The contract date rides in the 24 bytes after the underlying.
  m_strContractDate = FieldText(detail.Reserved);
  FillZero(r.Qty, detail.OrderQty);
  FillZero(r.Price, detail.Price);
  FillEmpty(r.ExpiryDate, detail.ExpiryDate);
  FillEmpty(r.InputDateTime, detail.InputDateTime);
  FillEmpty(r.OrderDateTime, detail.OrderDateTime);
  FillEmpty(r.RejectDesc, detail.RejectDesc);
  FillZero(r.FillPrice, detail.FillPrice);
  FillZero(r.FillQty, detail.FillQty);
  FillZero(r.TriggerPrice, detail.TriggerPrice);
  FillZero(r.TriggerTolerPrice, detail.TriggerTolerPrice);
  FillZero(r.TriggerToler, detail.TriggerToler);
  FillZero(r.StrikePrice, detail.StrikePrice);
  FillZero(r.SplitQty, detail.SplitQty);
  FillZero(r.FillCount, detail.FillCount);
  // With status 8 a remainder of 0 is kept as it is; in other statuses it counts as missing.
  if (r.LeavesQty == 0 && r.Status != 8) r.LeavesQty = detail.LeavesQty;
  // Status and time are taken together, so the time belongs to the acknowledgement shown.
  if (r.AckStatus == 0) {
    r.AckStatus = detail.AckStatus;
    CopyField(r.AckDateTime, detail.AckDateTime);
  }
  // Comes last, because the texts are made from the fields set above.
  BuildColumnTexts();
}
