// The order row's updates from AE order pushes and symbol details.
#include <cmath>
#include <cstring>

#include "common_api/comm_data.h"
#include "common_api/order_row/order_item.h"
#include "config_store/config_data.h"
#include "order_row/order_item_text_rules.h"

using namespace common_api::order_row;

namespace {

// The kinds of push that UpdateByOrderPush tells apart. A value without a case, such as 3, skips
// the special handling but still goes through the status steps that follow the switch.
enum FillType { kStatusChange = 0, kFill = 1, kAmendment = 2, kFillAlso = 4, kSplit = 5, kFillAck = 6, kOrderAck = 7 };

// Origins 1 to 5 pass unchanged; anything else becomes 0, so 7 gives 0.
int MappedFrom(int from) { return from >= 1 && from <= 5 ? from : 0; }

}  // namespace

// Fills the record of a new row from either kind of push. No texts are built here; both
// SetByOrderPush methods finish with BuildColumnTexts.
template <typename Push>
void COrderItem::TakeNewOrderFields(const Push& push) {
  Record& r = m_Record;
  r.From = MappedFrom(push.From);
  r.TriggerTolerPrice = push.TriggerTolerPrice;
  r.TriggerTolerGain = push.TriggerTolerGain;
  r.TriggerTolerLoss = push.TriggerTolerLoss;
  r.TriggerToler = push.TriggerToler;
  CopyField(r.OrderNo, push.OrderNo);
  CopyField(r.AccountID, push.AccountID);
  CopyField(r.Exchange, push.Exchange);
  r.Side = push.BuySell;
  CopyField(r.Symbol, push.Symbol);
  CopyField(r.RejectDesc, push.ErrDesc);
  r.ClientInfo = push.ClientInfo;
  r.Qty = push.Qty;
  r.Price = push.Price;
  r.Status = push.Status;
  CopyField(r.InputDateTime, push.InputDate);
  r.OrdType = push.OI;
  r.OV = push.OV;
  r.OpenClose = push.OpenClose;
  r.FIFO = push.FIFO;
  CopyField(r.RequestBy, push.RequestBy);
  CopyField(r.BrokerID, push.PATSChannel);
  r.T_Plus_1 = push.T_Plus_1;
  CopyIfGiven(r.ExpiryDate, push.ExpiryDate);
  // The name is looked up by account in the cache. strnlen bounds the ID because a full field may
  // have no terminator.
  const CString name =
      CCommData::GetInstance()->GetAccountName(std::string(r.AccountID, strnlen(r.AccountID, sizeof(r.AccountID))));
  const std::string narrow(static_cast<LPSTR>(CW2A(static_cast<LPCWSTR>(name), CP_ACP)));
  // Zeroing the field and copying at most its size less one leaves the name terminated; a longer
  // name is cut.
  std::memset(r.AccountName, 0, sizeof(r.AccountName));
  std::memcpy(r.AccountName, narrow.data(), std::min(narrow.size(), sizeof(r.AccountName) - 1));
  r.MMOrder = push.MMOrder;
  r.BidPrice = push.BidPrice;
  r.BidQty = push.BidQty;
  r.AskPrice = push.AskPrice;
  r.AskQty = push.AskQty;
  r.TriggerAskSpread = push.TriggerAskSpread;
  r.TriggerBidSpread = push.TriggerBidSpread;
  r.TriggerAutoRegen = push.TriggerAutoRegen;
  r.TriggerRegCount = push.TriggerRegCount;
}

// Leaves out the trigger price and the step values; the callers set those themselves just before
// the call.
template <typename Push>
void COrderItem::TakeTriggerFields(const Push& push) {
  Record& r = m_Record;
  r.Price = push.Price;
  r.TriggerType = push.TriggerType;
  CopyField(r.TriggerTime, push.TriggerTime);
  r.TriggerTolerGain = push.TriggerTolerGain;
  r.TriggerTolerLoss = push.TriggerTolerLoss;
  r.TriggerToler = push.TriggerToler;
  r.TriggerTolerPrice = push.TriggerTolerPrice;
  r.TrailingStop = push.TrailingStop;
}

// Stores the acknowledgement and renews its text with it. Slots 39 and 40 show the requester and
// input time of this push, while the record's own RequestBy and InputDateTime stay as they were.
template <typename Push>
void COrderItem::AcknowledgeOrder(const Push& push, int* changed) {
  m_Record.AckStatus = push.AckStatus;
  m_ColumnTexts[32] =
      CCommData::GetInstance()->GetAckStatusStr(static_cast<korvane_common::AckStatusType>(m_Record.AckStatus));
  m_ColumnTexts[39] = Widen(push.RequestBy);
  m_ColumnTexts[40] = FormatCompact(&CConfigData::SetFormatDateTime, push.InputDate);
  if (changed) *changed = 1;
}

// Builds a new row, then runs the same push through UpdateByOrderPush. The status is already the
// push's by then, so the update sees no status change and plays no status sound.
void COrderItem::SetByOrderPush(const tagAE_ORDER_PUSH_RSP* push) {
  if (!push) return;
  Record& r = m_Record;
  TakeNewOrderFields(*push);
  CopyField(r.Comment, push->CustomerInfo);
  CopyField(r.HandlingAE, push->HandlingAE);
  r.StrategyID = push->StrategyID;
  r.TriggerOrder = push->TriggerOrder;
  if (r.TriggerOrder == 1) {
    r.TriggerPrice = push->TriggerPrice;
    r.TriggerType = push->TriggerType;
  }
  UpdateByOrderPush(push);
  r.CoveredQty = push->CoverQty;
  // Rebuilds the whole set of texts, since the update renews only the slots its kind of push
  // touches.
  BuildColumnTexts();
}

// Writes the remaining quantity to slot 12 and the filled one to slot 11. The status is a
// parameter because the callers run while the record still holds the old one.
void COrderItem::SetQuantitySlots(int status, bool market_making) {
  const Record& r = m_Record;
  if (market_making) {
    const bool filled = status == kStatusFilled;
    const bool deleted = status == kStatusDeleted;
    m_ColumnTexts[12] =
        filled || deleted ? LegPair(u"0", u"0") : LegPair(QuantityText(r.BidLeavesQty), QuantityText(r.AskLeavesQty));
    // A filled order shows the full quantity of each leg, a deleted one zeros; otherwise a leg of
    // 10 with 4 left shows 6.
    m_ColumnTexts[11] = filled ? LegPair(QuantityText(r.BidQty), QuantityText(r.AskQty))
                        : deleted
                            ? LegPair(u"0", u"0")
                            : LegPair(QuantityText(r.BidQty - r.BidLeavesQty), QuantityText(r.AskQty - r.AskLeavesQty));
    return;
  }
  if (status == kStatusFilled) {
    m_ColumnTexts[12] = u"0";
    m_ColumnTexts[11] = QuantityText(r.Qty);
  } else if (status == kStatusDeleted) {
    m_ColumnTexts[12] = u"0";
    m_ColumnTexts[11] = u"0";
  } else {
    m_ColumnTexts[12] = QuantityText(r.LeavesQty);
    // With Qty 10, SplitQty 2 and LeavesQty 3 the slot shows 5. Widening the first operand makes
    // the whole subtraction run in long long.
    m_ColumnTexts[11] = QuantityText(static_cast<long long>(r.Qty) - r.SplitQty - r.LeavesQty);
  }
}

// Market-making orders show the average of each leg as a pair, other orders the single fill price,
// with two extra decimals after fills at different prices.
void COrderItem::SetFillPriceSlot(bool market_making) {
  if (market_making) {
    m_ColumnTexts[10] = LegPair(PriceText(m_dBidFillPrice, m_nTicksPerPoint, m_nPriceDecimals, true),
                                PriceText(m_dAskFillPrice, m_nTicksPerPoint, m_nPriceDecimals, true));
    return;
  }
  m_ColumnTexts[10] =
      PriceText(m_Record.FillPrice, m_nTicksPerPoint, m_nPriceDecimals + (m_bMultiPriceFill ? 2 : 0), true);
}

// Splits the one execution timestamp into a time and a date, each kept as a text and as a value.
// Call it after ExeDateTime has been set.
void COrderItem::SetFillTimeSlots() {
  m_ColumnTexts[20] = FormatCompact(&CConfigData::SetFormatTime, m_Record.ExeDateTime);
  m_ColumnTexts[21] = FormatCompact(&CConfigData::SetFormatDate, m_Record.ExeDateTime);
  m_ExecTimeValue = DateTimeValue(CompactDigits(m_Record.ExeDateTime), VAR_TIMEVALUEONLY);
  m_ExecDateValue = DateTimeValue(CompactDigits(m_Record.ExeDateTime), VAR_DATEVALUEONLY);
}

// Applies a plain status change. The record's status is left to UpdateByOrderPush, which compares
// old and new afterwards, so r.Status means the previous status throughout.
bool COrderItem::ApplyStatusPush(const tagAE_ORDER_PUSH_RSP& push) {
  Record& r = m_Record;
  // Going from 30 to 9 updates the quantities only: with Qty 10 and 4 remaining, 6 are filled.
  // Despite the false, UpdateByOrderPush still marks the row as changed because the status
  // differs.
  if (r.Status == 30 && push.Status == 9) {
    r.LeavesQty = push.RemainQty;
    r.FillQty = r.Qty - push.RemainQty;
    SetQuantitySlots(push.Status, false);
    return false;
  }
  r.From = MappedFrom(push.From);
  r.OthersOrder = push.OthersOrder;
  r.LeavesQty = push.RemainQty;
  r.BidLeavesQty = push.RemainBidQty;
  r.AskLeavesQty = push.RemainAskQty;
  // For a status from cancelled to deleted the remainder no longer tells what was filled: an order
  // for 10 cancelled after 4 fills, with 0 remaining, would count as 10 filled. The earlier
  // FillQty is kept instead.
  if (push.Status < kStatusCancelled || push.Status > kStatusDeleted) r.FillQty = push.Qty - push.RemainQty;
  CopyField(r.AccountID, push.AccountID);
  CopyField(r.InputDateTime, push.InputDate);
  CopyField(r.OrderDateTime, push.OrderDate);
  // The sales representative is taken only together with a given HandlingAE, so the two come from
  // the same push.
  if (CopyIfGiven(r.HandlingAE, push.HandlingAE)) CopyField(r.SalesRep, push.SalesRep);
  CopyIfGiven(r.RequestBy, push.RequestBy);
  r.TriggerOrder = push.TriggerOrder;
  // The trigger terms are taken only when the push has status 20 or 23 and the row was not in 30
  // to 32 before.
  if ((r.Status < 30 || r.Status > 32) && push.TriggerOrder == 1 && (push.Status == 20 || push.Status == 23)) {
    r.TriggerPrice = push.TriggerPrice;
    r.TriggerStep = push.TriggerStep;
    r.TriggerStepValue = push.TriggerStepValue;
    // A trigger type of 0 counts as not given, so the type, time and tolerances stay.
    if (push.TriggerType != 0) TakeTriggerFields(push);
  }
  m_ColumnTexts[33] = OthersOrderText(r.OthersOrder);
  SetQuantitySlots(push.Status, false);
  m_ColumnTexts[24] = Widen(r.HandlingAE);
  m_ColumnTexts[26] = Widen(r.SalesRep);
  m_ColumnTexts[31] = Widen(r.RequestBy);
  m_ColumnTexts[29] = Widen(r.AccountID);
  m_ColumnTexts[36] = Widen(r.BrokerID);
  m_ColumnTexts[14] = FormatCompact(&CConfigData::SetFormatDateTime, r.InputDateTime);
  m_InputDateTimeValue = DateTimeValue(CompactDigits(r.InputDateTime), 0);
  m_ColumnTexts[15] = FormatCompact(&CConfigData::SetFormatDateTime, r.OrderDateTime);
  m_ColumnTexts[16] = FormatCompact(&CConfigData::SetFormatDate, r.OrderDateTime);
  m_OrderDateValue = DateTimeValue(CompactDigits(r.OrderDateTime), VAR_DATEVALUEONLY);
  m_OrderTimeValue = DateTimeValue(CompactDigits(r.OrderDateTime), VAR_TIMEVALUEONLY);
  m_ColumnTexts[28] = Widen(r.ExpiryDate);
  // UpdateByOrderPush sets this slot again once the new status is stored.
  m_ColumnTexts[kStatusSlot] = GetStatusText();
  if (r.TriggerOrder == 1 && r.TriggerType != 0) BuildTriggerText();
  return true;
}

// Takes over a fill that leaves the order open, for both kinds of push. The prices are handled
// before the remainders because they are judged against the old ones.
template <typename Push>
void COrderItem::ApplyPartFill(const Push& push) {
  Record& r = m_Record;
  const bool market_making = push.MMOrder != 0;
  if (market_making) {
    // An average is taken only if the push leaves no more open than the row does: with 4 left, a
    // push that reports 6 left does not replace the price. Each leg is judged on its own.
    if (r.BidLeavesQty >= push.RemainBidQty) m_dBidFillPrice = push.BidAveFillPrice;
    if (r.AskLeavesQty >= push.RemainAskQty) m_dAskFillPrice = push.AskAveFillPrice;
    r.BidLeavesQty = push.RemainBidQty;
    m_nBidFillQty = r.BidQty - push.RemainBidQty;
    r.AskLeavesQty = push.RemainAskQty;
    m_nAskFillQty = r.AskQty - push.RemainAskQty;
  } else if (r.LeavesQty >= push.RemainQty) {
    r.FillPrice = push.AveFillPrice;
  }
  // Counts fill pushes, not lots.
  ++r.FillCount;
  // Derived from the total instead of added up, so a repeated push cannot count a fill twice: 10
  // ordered and 6 remaining always give 4.
  r.FillQty = r.Qty - push.RemainQty;
  r.LeavesQty = push.RemainQty;
  CopyField(r.ExeDateTime, push.FillExchangeTime);
  SetFillTimeSlots();
  SetQuantitySlots(push.Status, market_making);
  SetFillPriceSlot(market_making);
  m_ColumnTexts[kStatusSlot] = GetStatusText();
}

// Sets *result to 0 for a part fill and 1 for a full one. With another status it returns false and
// leaves *result alone.
bool COrderItem::ApplyFillPush(const tagAE_ORDER_PUSH_RSP& push, int* result) {
  Record& r = m_Record;
  const bool market_making = push.MMOrder != 0;
  // An average that differs from the last deal price shows fills at more than one price: 1 at 100
  // and 1 at 102 average 101 against a deal at 102. A zero average means none was sent. The flag
  // must be set before the price slot is written, as it adds decimals there.
  if (!m_bMultiPriceFill && push.AveFillPrice != 0 && !IsSamePrice(push.AveFillPrice, push.DealPrice)) {
    m_bMultiPriceFill = true;
  }
  // Each name and its slot change only if the push brings a value, so a fill without names does
  // not blank them.
  const auto take_people = [&] {
    if (CopyIfGiven(r.HandlingAE, push.HandlingAE)) m_ColumnTexts[24] = Widen(r.HandlingAE);
    if (CopyIfGiven(r.BrokerID, push.PATSChannel)) m_ColumnTexts[36] = Widen(r.BrokerID);
    if (CopyIfGiven(r.SalesRep, push.SalesRep)) m_ColumnTexts[26] = Widen(r.SalesRep);
  };
  if (push.Status == kStatusQueue || push.Status == kStatusWorking) {
    ApplyPartFill(push);
    take_people();
    *result = 0;
    return true;
  }
  if (push.Status == kStatusFilled) {
    if (market_making) {
      m_dBidFillPrice = push.BidAveFillPrice;
      m_dAskFillPrice = push.AskAveFillPrice;
      ++r.FillCount;
      r.BidLeavesQty = push.RemainBidQty;
      r.AskLeavesQty = push.RemainAskQty;
    } else {
      // Without an average of its own the push's deal price stands for the whole order.
      r.FillPrice = push.HasAveFillPrice ? push.AveFillPrice : push.DealPrice;
      ++r.FillCount;
      // A full fill leaves nothing open here, whatever remainder the push carries.
      r.LeavesQty = 0;
      r.FillQty = r.Qty;
    }
    CopyField(r.ExeDateTime, push.FillExchangeTime);
    SetQuantitySlots(kStatusFilled, market_making);
    SetFillPriceSlot(market_making);
    SetFillTimeSlots();
    take_people();
    m_ColumnTexts[kStatusSlot] = GetStatusText();
    *result = 1;
    return true;
  }
  return false;
}

// Applies the outcome of an amendment. The sequence number is stored in any case; if
// AmendRetStatus is not 1, nothing else changes and the result is false.
template <typename Push>
bool COrderItem::ApplyAmendmentPush(const Push& push) {
  Record& r = m_Record;
  r.AmendSeqNo = push.AmendSeqNo;
  if (push.AmendRetStatus != 1) return false;
  const bool market_making = push.MMOrder != 0;
  if (r.OrdType == 1 && push.Status == kStatusQueue) r.OrdType = 2;
  // What is already filled stays filled: an order for 10 with 4 filled, amended to 12, has 8 left.
  // The legs take the remainders from the push.
  const auto take_quantity = [&] {
    r.Qty = push.ToQty;
    r.LeavesQty = push.ToQty - r.FillQty;
    if (!market_making) return;
    r.BidQty = push.BidQty;
    r.AskQty = push.AskQty;
    r.BidLeavesQty = push.RemainBidQty;
    r.AskLeavesQty = push.RemainAskQty;
  };
  const auto take_price = [&] {
    r.Price = push.ToPrice;
    if (!market_making) return;
    r.BidPrice = push.BidPrice;
    r.AskPrice = push.AskPrice;
  };
  // 1 amends the quantity, 2 the price, 3 both and 7 the trigger terms; 6 matters only once the
  // order is filled. Other actions change no terms but still renew the texts below.
  switch (push.ActionType) {
    case 1:
      take_quantity();
      break;
    case 2:
      take_price();
      break;
    case 3:
      take_quantity();
      take_price();
      break;
    case 6:
      if (push.Status == kStatusFilled) {
        r.Qty = push.ToQty;
        r.LeavesQty = push.RemainQty;
      }
      break;
    case 7:
      CopyField(r.TriggerTime, push.TriggerTime);
      // kMissingValue marks a price that was not sent, so the row keeps its own.
      if (push.ToPrice != kMissingValue) r.Price = push.ToPrice;
      r.TriggerPrice = push.TriggerPrice;
      r.TriggerTolerGain = push.TriggerTolerGain;
      r.TriggerTolerLoss = push.TriggerTolerLoss;
      r.TriggerToler = push.TriggerToler;
      r.TriggerTolerPrice = push.TriggerTolerPrice;
      r.TriggerStep = push.TriggerStep;
      r.TriggerStepValue = push.TriggerStepValue;
      r.TrailingStop = push.TrailingStop;
      // Must follow the assignments above, since the trigger text is made from them.
      BuildTriggerText();
      break;
  }
  if (push.Status == kStatusFilled && push.ActionType != 1) {
    // A positive average left by MergeFill replaces the fill price; 0 means there is none.
    if (m_dAveragePrice > 0) r.FillPrice = m_dAveragePrice;
    // Both legs need a usable average before the pair is shown; otherwise the slot gets the single
    // fill price.
    if (market_making && Usable(r.BidAveFillPrice) && Usable(r.AskAveFillPrice)) {
      m_dBidFillPrice = r.BidAveFillPrice;
      m_dAskFillPrice = r.AskAveFillPrice;
      SetFillPriceSlot(true);
    } else {
      SetFillPriceSlot(false);
    }
  }
  m_ColumnTexts[8] = GetPriceText();
  SetQuantitySlots(push.Status, market_making);
  m_ColumnTexts[kStatusSlot] = GetStatusText();
  m_ColumnTexts[9] = QuantityText(r.Qty);
  m_ColumnTexts[42] = QuantityText(r.BidQty);
  m_ColumnTexts[44] = QuantityText(r.AskQty);
  m_ColumnTexts[41] = PriceText(r.BidPrice, m_nTicksPerPoint, m_nPriceDecimals, true);
  m_ColumnTexts[43] = PriceText(r.AskPrice, m_nTicksPerPoint, m_nPriceDecimals, true);
  // -1 stands for no strategy and leaves the slot's text alone.
  if (r.StrategyID != -1) m_ColumnTexts[45] = QuantityText(r.StrategyID);
  if (r.SettleOrderNo[0] != '\0') m_ColumnTexts[46] = Widen(r.SettleOrderNo);
  m_ColumnTexts[47] = QuantityText(r.HasKVNCover);
  return true;
}

template <typename Push>
void COrderItem::ApplySplitPush(const Push& push) {
  m_Record.SplitQty += push.SplitQty;
  if (push.SplitRetStatus != 1) return;
  m_Record.Qty -= push.SplitQty;
  m_ColumnTexts[9] = QuantityText(m_Record.Qty);
}

// Returns 0 for a part fill, 1 for a full fill and -1 for anything else, a null push included. The
// handler for the fill type runs first, then the status is compared and stored, so handlers must
// not set r.Status themselves. `changed` may be null and is only ever set to 1, so the caller has
// to clear it.
int COrderItem::UpdateByOrderPush(const tagAE_ORDER_PUSH_RSP* push, int* changed) {
  if (!push) return -1;
  Record& r = m_Record;
  // Only raised here: a later push without the mark does not take it back.
  if (push->MutlFillDifPri == 1) m_bMultiPriceFill = true;
  m_nPendingAction = -1;
  // The reason is stored for these four statuses only, so other pushes do not wipe out one given
  // earlier.
  if (push->FillType == kStatusChange &&
      (push->Status == 4 || push->Status == 7 || push->Status == 8 || push->Status == 24)) {
    CopyField(r.RejectDesc, push->ErrDesc);
  }
  if (CopyIfGiven(r.ExchangeOrderNo, push->ExchangeOrderNo)) m_ColumnTexts[35] = Widen(r.ExchangeOrderNo);
  CopyIfGiven(r.ExpiryDate, push->ExpiryDate);

  int result = -1;
  bool shown = false;
  switch (push->FillType) {
    case kStatusChange:
      shown = ApplyStatusPush(*push);
      break;
    case kFill:
    case kFillAlso:
      // A fill already counted only moves the fill time.
      if (r.MMOrder == 0 && push->RemainQty >= r.LeavesQty) {
        // With 4 left, a push that reports 4 or more remaining brings no new fill. Returning here
        // also skips the status change, the sounds and `changed`. Market-making orders do not come
        // this way, as their remainders are kept per leg.
        CopyField(r.ExeDateTime, push->FillExchangeTime);
        SetFillTimeSlots();
        return -1;
      }
      shown = ApplyFillPush(*push, &result);
      break;
    case kAmendment:
      shown = ApplyAmendmentPush(*push);
      break;
    case kSplit:
      ApplySplitPush(*push);
      break;
    case kFillAck:
      // A fill can be acknowledged only on a filled order; the acknowledgement is ignored in other
      // statuses.
      if (r.Status == kStatusFilled && push->FillAckRetStatus == 1) {
        r.AckStatus = push->AckStatus;
        shown = true;
      }
      break;
    case kOrderAck:
      if (push->FillAckRetStatus == 1) AcknowledgeOrder(*push, changed);
      break;
  }

  // Kept before r.Status is overwritten, because the sounds depend on the step from old to new.
  const int old_status = r.Status;
  const int new_status = push->Status;
  const CConfigData* config = CConfigData::GetInstance();
  if (old_status != kStatusAmending && new_status == kStatusAmending) config->PlayAmendOrderSound();
  if (old_status != new_status) {
    // Coming back to the queue after an amendment is not a new arrival, so it plays no queued
    // sound.
    if (new_status == kStatusQueue && old_status != kStatusQueue && old_status != kStatusAmending) {
      config->PlayOrderQueuedSound();
    }
    if (new_status == kStatusCancelled || new_status == kStatusDeleted) config->PlayOrderCancelledSound();
    if (new_status == kStatusRejected) config->PlayRejectOrderSound();
    r.Status = new_status;
    m_ColumnTexts[32] =
        CCommData::GetInstance()->GetAckStatusStr(static_cast<korvane_common::AckStatusType>(r.AckStatus));
    m_ColumnTexts[kStatusSlot] = GetStatusText();
    shown = true;
  }
  // A finished order reports a change on every push that gets this far, even when nothing shown
  // has moved.
  if (changed && (IsFinished(r.Status) || shown)) *changed = 1;
  m_ColumnTexts[37] = QuantityText(push->CoverQty);
  return result;
}

// Client order pushes ------------------------------------------------------------------------

namespace {

constexpr int kStatusCreatingTrigger = 37;
// These add to the -1, 0 and 1 that fills and other pushes return.
constexpr int kResultCancelled = 2;
constexpr int kResultRejected = 3;
constexpr int kResultAmendmentError = 4;

// The account type bits of the signed-on account that let a market's sounds play.
constexpr int kTradesHkFutures = 1;
constexpr int kTradesHkStockOptions = 2;
// The values are bits and can be combined: a flag of 5 covers the futures of both markets.
constexpr int kTradesGlobalFutures = 4;

}  // namespace

// Follows the same order as the other SetByOrderPush: fields first, then the update, which sees no
// status change, then all texts. The trigger fields are taken only if the push is for a trigger
// order.
void COrderItem::SetByOrderPush(const tagCLIENT_ORDER_PUSH_RSP* push) {
  if (!push) return;
  Record& r = m_Record;
  TakeNewOrderFields(*push);
  r.CoveredQty = push->CoverQty;
  if (push->TriggerOrder == 1) {
    r.TriggerOrder = 1;
    r.TriggerPrice = push->TriggerPrice;
    r.TriggerType = push->TriggerType;
    CopyField(r.TriggerTime, push->TriggerTime);
  }
  r.BuySell = push->MMBuySell;
  r.DecInPremium = push->DecInPremium;
  r.NoShowPopup = push->NoShowPopup;
  CopyField(r.OrderSymbol, push->OrderSymbol);
  CopyField(r.SettleOrderNo, push->SettleOrderNo);
  r.StrategyID = push->StrategyID;
  UpdateByOrderPush(push);
  r.CoveredQty = push->CoverQty;
  BuildColumnTexts();
}

// An unknown symbol or account keeps the sounds off. With an account flag of 3, "HKF" futures and
// options both sound, while "NHK" stays silent because it needs bit 4, and then only for futures.
bool COrderItem::ClientSoundsAllowed() const {
  CCommData* cache = CCommData::GetInstance();
  const auto detail = cache->GetSymboldetailDB(m_Record.Symbol);
  if (!detail) return false;
  const logon_rsp& logon = cache->GetUserLogin();
  const auto* account =
      cache->GetAccountDetail(std::string(logon.AccountID, strnlen(logon.AccountID, sizeof(logon.AccountID))));
  if (!account) return false;
  const bool futures = SymbolCache::judgeFutureOrOption(detail->StatusFlag) == korvane_common::FUTURES_OPTIONS_FUTURES;
  const std::string exchange(detail->Exchange, strnlen(detail->Exchange, sizeof(detail->Exchange)));
  const int bits = account->AccountTypeFlag;
  if (exchange == "NHK") return futures && (bits & kTradesGlobalFutures);
  if (exchange == "HKF") return futures ? (bits & kTradesHkFutures) != 0 : (bits & kTradesHkStockOptions) != 0;
  return false;
}

// The common last step of a client push: sounds, status, visibility and texts. It passes on the
// `result` it is given unless a cancelled or rejected status replaces it.
int COrderItem::CloseClientPush(const tagCLIENT_ORDER_PUSH_RSP& push, int result, int* changed) {
  Record& r = m_Record;
  const int old_status = r.Status;
  const int new_status = push.Status;
  if (ClientSoundsAllowed()) {
    const CConfigData* config = CConfigData::GetInstance();
    if (old_status != kStatusAmending && new_status == kStatusAmending) config->PlayAmendOrderSound();
    if (old_status != new_status) {
      if (new_status == kStatusQueue && old_status != kStatusQueue && old_status != kStatusAmending) {
        config->PlayOrderQueuedSound();
      }
      if (new_status == kStatusCancelled || new_status == kStatusDeleted) {
        config->PlayOrderCancelledSound();
        result = kResultCancelled;
      }
      if (new_status == kStatusRejected) {
        config->PlayRejectOrderSound();
        result = kResultRejected;
      }
      // Set on every status change that reaches this point, whichever sound it brought.
      // UpdateByOrderPush plays the filled sound for a full fill only on rows that have it.
      m_bStatusSoundPlayed = true;
    }
    // Quantity and remainder differ once something has been filled. Steps into or out of an
    // amendment are left out.
    if (r.Qty != r.LeavesQty && old_status != kStatusAmending && new_status != kStatusAmending) {
      config->PlayOrderFilledSound();
    }
  }
  // Has to come before the SetShowHide calls, which ignore an order whose stored status is not a
  // finished one. It also has to follow the sounds, which compare the old status.
  r.Status = new_status;
  m_ColumnTexts[32] =
      CCommData::GetInstance()->GetAckStatusStr(static_cast<korvane_common::AckStatusType>(r.AckStatus));
  m_ColumnTexts[kStatusSlot] = GetStatusText();
  // A finished order leaves the working lists; a cancelled or rejected one for the server too.
  if (new_status >= kStatusCancelled && new_status <= kStatusDeleted) SetShowHide(0, false);
  if (new_status == kStatusFilled) SetShowHide(0, true);
  m_ColumnTexts[37] = QuantityText(push.CoverQty);
  if (changed) *changed = 1;
  return result;
}

// Handles a client's push much like the other overload, but ends in CloseClientPush, which reports
// a change every time. Besides -1, 0 and 1 it can return 2, 3 and 4 for cancelled, rejected and
// amendment error.
int COrderItem::UpdateByOrderPush(const tagCLIENT_ORDER_PUSH_RSP* push, int* changed) {
  if (!push) return -1;
  Record& r = m_Record;
  if (push->MutlFillDifPri == 1) m_bMultiPriceFill = true;
  // While the trigger order is being created only the status and the exchange's order number are
  // taken. The return skips the closing steps, so nothing sounds and the pending action stays.
  if (push->Status == kStatusCreatingTrigger) {
    r.Status = kStatusCreatingTrigger;
    m_ColumnTexts[kStatusSlot] = GetStatusText();
    CopyField(r.ExchangeOrderNo, push->ExchangeOrderNo);
    m_ColumnTexts[35] = Widen(r.ExchangeOrderNo);
    if (changed) *changed = 1;
    return -1;
  }
  m_nPendingAction = -1;
  if (push->FillType == kStatusChange &&
      (push->Status == 4 || push->Status == 7 || push->Status == 8 || push->Status == 24)) {
    CopyField(r.RejectDesc, push->ErrDesc);
  }
  if (CopyIfGiven(r.ExchangeOrderNo, push->ExchangeOrderNo)) m_ColumnTexts[35] = Widen(r.ExchangeOrderNo);
  CopyIfGiven(r.ExpiryDate, push->ExpiryDate);
  CopyIfGiven(r.TriggerExecutedTime, push->TriggerExecutedTime);
  // A spread's fills count whatever the quantities say.
  const bool spread = r.StatusFlag[1] == '1';
  int result = -1;
  switch (push->FillType) {
    case kStatusChange: {
      // Here r.Status is left at 30, so CloseClientPush sees the change to 9 and treats it as a
      // status change.
      if (r.Status == 30 && push->Status == 9) {
        r.LeavesQty = push->RemainQty;
        r.FillQty = r.Qty - push->RemainQty;
        BuildColumnTexts();
        break;
      }
      // Saved because the trigger test further down needs the previous status.
      const int old_status = r.Status;
      r.From = MappedFrom(push->From);
      r.OthersOrder = push->OthersOrder;
      r.LeavesQty = push->RemainQty;
      r.BidLeavesQty = push->RemainBidQty;
      r.AskLeavesQty = push->RemainAskQty;
      if (push->Status < kStatusCancelled || push->Status > kStatusDeleted) r.FillQty = push->Qty - push->RemainQty;
      CopyField(r.AccountID, push->AccountID);
      CopyField(r.InputDateTime, push->InputDate);
      CopyField(r.OrderDateTime, push->OrderDate);
      if (CopyIfGiven(r.HandlingAE, push->HandlingAE)) CopyField(r.SalesRep, push->SalesRep);
      CopyIfGiven(r.RequestBy, push->RequestBy);
      r.TriggerOrder = push->TriggerOrder;
      // This test looks at the status the row had, not at the one in the push, and needs a trigger
      // type as well.
      if (push->TriggerOrder == 1 && (old_status == 20 || old_status == 23) && push->TriggerType != 0) {
        r.TriggerPrice = push->TriggerPrice;
        r.TriggerStep = push->TriggerStep;
        r.TriggerStepValue = push->TriggerStepValue;
        TakeTriggerFields(*push);
      }
      // The status changes here, so the closing steps play no status sound for it.
      r.Status = push->Status;
      // Runs after the status is stored, so the status text is already the new one.
      BuildColumnTexts();
      // CloseClientPush finds old and new status equal after this and leaves the result alone, so
      // a deletion has to be reported here.
      result = push->Status == kStatusDeleted ? kResultCancelled : -1;
      break;
    }
    case kFill:
    case kFillAlso: {
      // The repeat test is skipped for spreads. Whether a row is one comes from the symbol's
      // status flags, so the symbol details must have been applied before.
      if (r.MMOrder == 0 && !spread && push->RemainQty >= r.LeavesQty) {
        CopyField(r.ExeDateTime, push->FillExchangeTime);
        SetFillTimeSlots();
        return -1;
      }
      if (!m_bMultiPriceFill && push->AveFillPrice != 0 && !IsSamePrice(push->AveFillPrice, push->DealPrice)) {
        m_bMultiPriceFill = true;
      }
      const bool market_making = push->MMOrder != 0;
      // For a spread, a push of type kFillAlso updates the row but returns -1, so the caller is
      // not told of a fill.
      const bool counted = !(push->FillType == kFillAlso && spread);
      if (push->Status == kStatusQueue || push->Status == kStatusWorking) {
        ApplyPartFill(*push);
        result = counted ? 0 : -1;
      } else if (push->Status == kStatusFilled) {
        if (market_making) {
          m_dBidFillPrice = push->BidAveFillPrice;
          m_dAskFillPrice = push->AskAveFillPrice;
          r.BidLeavesQty = push->RemainBidQty;
          r.AskLeavesQty = push->RemainAskQty;
        } else {
          r.FillPrice = push->HasAveFillPrice ? push->AveFillPrice : push->DealPrice;
          // Unlike the other overload, this one trusts the push's remainder: 10 ordered and 0
          // remaining give 10 filled, 2 remaining give 8.
          r.LeavesQty = push->RemainQty;
          r.FillQty = r.Qty - push->RemainQty;
        }
        ++r.FillCount;
        CopyField(r.ExeDateTime, push->FillExchangeTime);
        SetQuantitySlots(kStatusFilled, market_making);
        SetFillPriceSlot(market_making);
        SetFillTimeSlots();
        if (CopyIfGiven(r.HandlingAE, push->HandlingAE)) m_ColumnTexts[24] = Widen(r.HandlingAE);
        if (CopyIfGiven(r.BrokerID, push->PATSChannel)) m_ColumnTexts[36] = Widen(r.BrokerID);
        if (CopyIfGiven(r.SalesRep, push->SalesRep)) m_ColumnTexts[26] = Widen(r.SalesRep);
        if (m_bStatusSoundPlayed) CConfigData::GetInstance()->PlayOrderFilledSound();
        result = counted ? 1 : -1;
      }
      break;
    }
    case kAmendment:
      // A deletion overrides the amendment error below, so a push with both returns 2.
      result = push->ErrNo != 0 ? kResultAmendmentError : -1;
      // The slot reads "Yes" from sequence number 1 on, and changes only when the amendment was
      // accepted.
      if (ApplyAmendmentPush(*push)) m_ColumnTexts[38] = r.AmendSeqNo < 1 ? u"No" : u"Yes";
      if (push->Status == kStatusDeleted) result = kResultCancelled;
      break;
    case kSplit:
      ApplySplitPush(*push);
      break;
    case kFillAck:
    case kOrderAck:
      // An order acknowledgement counts in any status, a fill acknowledgement only once the order
      // is filled.
      if ((push->FillType == kOrderAck || r.Status == kStatusFilled) && push->FillAckRetStatus == 1) {
        AcknowledgeOrder(*push, changed);
      }
      break;
  }
  return CloseClientPush(*push, result, changed);
}
