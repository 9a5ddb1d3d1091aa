#include "shared_controls/amend_trigger_order_dialog_proxy.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "amend/amend_texts.h"
#include "base/logging.h"
#include "common_api/comm_data.h"
#include "common_api/order_row/order_item.h"
#include "config_store/config_data.h"
#include "shared_controls/amend_enhance_stop_trigger_order_dialog.h"
#include "torviapi/format_amount_text.h"
#include "torviapi/requests/market_making_requests.h"
#include "torviapi/requests/trigger_split_requests.h"
#include "ui/widgets/property_grid_dialog.h"
#include "ui/widgets/property_grid_property.h"
#include "ui/widgets/property_grid_time_property.h"
#include "win32/dialog_message.h"
#include "win32/message_box.h"

using namespace amend_texts;

namespace {

using Order = boost::shared_ptr<COrderItem>;

constexpr int kColumnWidth = 122;
constexpr int kRowHeight = 22;
constexpr int kAmendAction = 7;
constexpr int kAccountSlot = 29;
constexpr int kOrderNoSlot = 0;
constexpr int kSymbolSlot = 2;

enum TriggerType {
  kTimeToSend = 1,
  kOco = 3,
  kEnhancedStop = 8,
  kStopLimit = 11,
  kUpTrigger = 12,
  kDownTrigger = 13,
  kBullBear = 14,
  kPingPong = 15,
  kPingPong2 = 16,
  kMarketMaking = 99,
};

bool IsBuy(const COrderItem& order) { return order.GetBuySellValue() == 1; }

void SetFrame(PropertyGridDialog& dialog, const COrderItem& order) {
  if (IsBuy(order)) {
    dialog.SetGridColor(RGB(237, 240, 254), RGB(194, 210, 254));
  } else {
    dialog.SetGridColor(RGB(254, 243, 248), RGB(255, 213, 213));
  }
  dialog.SetColumnWidth(kColumnWidth);
  dialog.SetColumnHeight(kRowHeight);
}

PropertyGridProperty* TextRow(UINT label, const CString& value) {
  return new PropertyGridTextProperty(LoadText(label), value);
}

PropertyGridProperty* PriceRow(UINT label, const COrderItem& order, double* value) {
  return new PropertyGridPriceProperty(LoadText(label), order.GetPriceDecimals(), order.GetTicksPerPoint(),
                                       order.GetTickSize(), value);
}

PropertyGridProperty* NumberRow(UINT label, double* value) {
  return new PropertyGridPriceProperty(LoadText(label), 0, 1, 1.0, value);
}

// The account, order number and symbol rows of every dialog.
void AddIdentityRows(PropertyGridDialog& dialog, const COrderItem& order) {
  const auto& texts = order.GetColumnTexts();
  dialog.AddProperty(TextRow(kAccountText, texts[kAccountSlot]));
  dialog.AddProperty(TextRow(kOrderNoText, texts[kOrderNoSlot]));
  dialog.AddProperty(TextRow(kSymbolText, texts[kSymbolSlot]));
}

CString SideText(const COrderItem& order) {
  return CCommData::GetInstance()->GetBuyOrSellStr(static_cast<korvane_common::BuySellType>(order.GetBuySellValue()));
}

// The price text of `value` in a 21-byte field; false, logged, when it does not fit.
template <std::size_t N>
bool PriceField(char (&field)[N], double value, const char* name) {
  if (CopyFittingField(field, TrimmedPriceText(value))) return true;
  LOG(WARNING) << "A trigger amendment is refused: the " << name << " text does not fit its field";
  return false;
}

template <std::size_t To, std::size_t From>
bool CopyRecordField(char (&to)[To], const char (&from)[From]) {
  return CopyFittingField(to, FieldView(from));
}

bool AllDigits(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int Digits(const std::string& text, std::size_t at, std::size_t count) {
  return std::atoi(text.substr(at, count).c_str());
}

bool IsTimeTextLength(std::size_t length) { return length == 14 || length == 17; }

CString PlainPriceText(double value, int decimals) { return FormatAmountText(value, decimals, false, false); }

}  // namespace

AmendTriggerOrderDialogProxy::AmendTriggerOrderDialogProxy(tagTRIGGER_ORDER_REQUESTAMEND* request)
    : trigger_request_(request) {}

AmendTriggerOrderDialogProxy::AmendTriggerOrderDialogProxy(tagMARKET_MAKING_REQUESTAMEND_FIELD* request)
    : market_making_request_(request) {}

AmendTriggerOrderDialogProxy::AmendTriggerOrderDialogProxy(tagMARKET_MAKING_REQUESTAMEND_FIELD* request, bool forced)
    : amended_(forced), market_making_request_(request) {}

void AmendTriggerOrderDialogProxy::ShowDialog(boost::shared_ptr<COrderItem> order) {
  if (!order) return;
  switch (order->GetRecord().TriggerType) {
    case kTimeToSend:
      AmendTimeToSendTriggerOrder(order);
      break;
    case kOco:
      AmendOcoTriggerOrder(order);
      break;
    case kEnhancedStop:
      AmendEnhanceStopTriggerOrder(order);
      break;
    case kStopLimit:
      AmendStopLimitTriggerOrder(order);
      break;
    case kUpTrigger:
    case kDownTrigger:
      AmendUpDownTriggerOrder(order);
      break;
    case kBullBear:
      AmendBullBearTriggerOrder(order);
      break;
    case kPingPong:
      AmendPingPongTriggerOrder(order);
      break;
    case kPingPong2:
      AmendPingPong2TriggerOrder(order);
      break;
    case kMarketMaking:
      AmendMarketMakerTriggerOrder(order);
      break;
    default:
      break;
  }
}

void AmendTriggerOrderDialogProxy::InitAmendTriggerOrderDialog(const boost::shared_ptr<COrderItem>& order,
                                                               double* price, double* quantity,
                                                               PropertyGridDialog* dialog) {
  if (!order || price == nullptr || quantity == nullptr || dialog == nullptr) return;
  const COrderItem::Record& record = order->GetRecord();
  SetFrame(*dialog, *order);
  *price = record.Price;
  *quantity = record.Qty;
  AddIdentityRows(*dialog, *order);
  dialog->AddProperty(PriceRow(kPriceText, *order, price));
  dialog->AddProperty(TextRow(kSideText, SideText(*order)));
  dialog->AddProperty(NumberRow(kQtyText, quantity));
  dialog->AddProperty(TextRow(kCurrencyText, AnsiToWide(FieldView(record.Currency))));
}

bool AmendTriggerOrderDialogProxy::InitTriggerOrderRequestAmend(const boost::shared_ptr<COrderItem>& order,
                                                                double price, int fromQty, int toQty) {
  if (!order || trigger_request_ == nullptr) return false;
  const COrderItem::Record& record = order->GetRecord();
  tagTRIGGER_ORDER_REQUESTAMEND filled = *trigger_request_;
  if (!CopyRecordField(filled.AccountID, record.AccountID) || !CopyRecordField(filled.OrderNo, record.OrderNo) ||
      !CopyRecordField(filled.Exchange, record.Exchange)) {
    LOG(WARNING) << "A trigger amendment is refused: an order field does not fit the request";
    return false;
  }
  if (!PriceField(filled.Price, price, "price")) return false;
  filled.TriggerType = record.TriggerType;
  filled.FromQty = fromQty;
  filled.ToQty = toQty;
  filled.Action = kAmendAction;
  *trigger_request_ = filled;
  return true;
}

std::string AmendTriggerOrderDialogProxy::ConverOleDateTimeToTorviDateTime(const COleDateTime& time) {
  char text[64];
  std::snprintf(text, sizeof(text), "%04d%02d%02d%02d%02d%02d000", time.GetYear(), time.GetMonth(), time.GetDay(),
                time.GetHour(), time.GetMinute(), time.GetSecond());
  return text;
}

COleDateTime AmendTriggerOrderDialogProxy::CoverTorviDateTimeToOleDateTime(const std::string& text) {
  if (!IsTimeTextLength(text.size())) return COleDateTime::GetCurrentTime();
  COleDateTime time;
  if (!AllDigits(text)) {
    time.SetStatus(COleDateTime::invalid);
    return time;
  }
  const int year = Digits(text, 0, 4);
  const int month = Digits(text, 4, 2);
  const int day = Digits(text, 6, 2);
  const int hour = Digits(text, 8, 2);
  const int minute = Digits(text, 10, 2);
  const int second = Digits(text, 12, 2);
  time.SetDateTime(year, month, day, hour, minute, second);
  if (time.GetStatus() != COleDateTime::valid || time.GetYear() != year || time.GetMonth() != month ||
      time.GetDay() != day || time.GetHour() != hour || time.GetMinute() != minute || time.GetSecond() != second) {
    time.SetStatus(COleDateTime::invalid);
  }
  return time;
}

bool AmendTriggerOrderDialogProxy::RunTriggerFrame(const boost::shared_ptr<COrderItem>& order,
                                                   const std::function<void(PropertyGridDialog&)>& add_rows,
                                                   const std::function<bool(tagTRIGGER_ORDER_REQUESTAMEND&)>& fill) {
  if (!order || trigger_request_ == nullptr) return false;
  PropertyGridDialog dialog(LoadText(kTitleText));
  double price = 0;
  double quantity = 0;
  InitAmendTriggerOrderDialog(order, &price, &quantity, &dialog);
  add_rows(dialog);
  if (dialog.DoModal() != IDOK || !dialog.IsPropertyChange()) return false;
  return FillTriggerRequest(order, price, static_cast<int>(quantity), fill);
}

bool AmendTriggerOrderDialogProxy::FillTriggerRequest(const boost::shared_ptr<COrderItem>& order, double price,
                                                      int quantity,
                                                      const std::function<bool(tagTRIGGER_ORDER_REQUESTAMEND&)>& fill) {
  const tagTRIGGER_ORDER_REQUESTAMEND saved = *trigger_request_;
  if (!InitTriggerOrderRequestAmend(order, price, order->GetRecord().Qty, quantity) || !fill(*trigger_request_)) {
    *trigger_request_ = saved;
    return false;
  }
  amended_ = true;
  return true;
}

void AmendTriggerOrderDialogProxy::AmendTimeToSendTriggerOrder(const boost::shared_ptr<COrderItem>& order) {
  if (!order) return;
  const std::string text(FieldView(order->GetRecord().TriggerTime));
  const COleDateTime shown = CoverTorviDateTimeToOleDateTime(text);
  if (IsTimeTextLength(text.size()) && shown.GetStatus() != COleDateTime::valid) {
    LOG(WARNING) << "A trigger amendment is refused: the order's trigger time is no date and time";
    return;
  }
  COleDateTime edited = shown;
  const CString date = CConfigData::GetInstance()->SetFormatDate(AnsiToWide(text).GetString());
  RunTriggerFrame(
      order,
      [&](PropertyGridDialog& dialog) {
        dialog.AddProperty(TextRow(kTriggerDateText, date));
        dialog.AddProperty(new PropertyGridTimeProperty(LoadText(kTriggerTimeText), &edited, u"HH:mm"));
      },
      [&](tagTRIGGER_ORDER_REQUESTAMEND& request) {
        const COleDateTime combined(shown.GetYear(), shown.GetMonth(), shown.GetDay(), edited.GetHour(),
                                    edited.GetMinute(), edited.GetSecond());
        return CopyFittingField(request.TriggerTime, ConverOleDateTimeToTorviDateTime(combined));
      });
}

void AmendTriggerOrderDialogProxy::AmendOcoTriggerOrder(const boost::shared_ptr<COrderItem>& order) {
  if (!order) return;
  double toler_price = order->GetRecord().TriggerTolerPrice;
  double toler = order->GetRecord().TriggerToler;
  RunTriggerFrame(
      order,
      [&](PropertyGridDialog& dialog) {
        dialog.AddProperty(PriceRow(kTolerancePriceText, *order, &toler_price));
        dialog.AddProperty(PriceRow(kToleranceText, *order, &toler));
      },
      [&](tagTRIGGER_ORDER_REQUESTAMEND& request) {
        return PriceField(request.TriggerTolerPrice, toler_price, "tolerance price") &&
               PriceField(request.TriggerToler, toler, "tolerance");
      });
}

void AmendTriggerOrderDialogProxy::AmendStopLimitTriggerOrder(const boost::shared_ptr<COrderItem>& order) {
  if (!order) return;
  double trigger = order->GetRecord().TriggerPrice;
  RunTriggerFrame(
      order, [&](PropertyGridDialog& dialog) { dialog.AddProperty(PriceRow(kStopLimitTriggerText, *order, &trigger)); },
      [&](tagTRIGGER_ORDER_REQUESTAMEND& request) {
        return PriceField(request.TriggerPrice, trigger, "trigger price");
      });
}

void AmendTriggerOrderDialogProxy::AmendUpDownTriggerOrder(const boost::shared_ptr<COrderItem>& order) {
  if (!order) return;
  double trigger = order->GetRecord().TriggerPrice;
  RunTriggerFrame(
      order, [&](PropertyGridDialog& dialog) { dialog.AddProperty(PriceRow(kTriggerPriceText, *order, &trigger)); },
      [&](tagTRIGGER_ORDER_REQUESTAMEND& request) {
        return PriceField(request.TriggerPrice, trigger, "trigger price");
      });
}

void AmendTriggerOrderDialogProxy::AmendBullBearTriggerOrder(const boost::shared_ptr<COrderItem>& order) {
  if (!order) return;
  double gain = order->GetRecord().TriggerTolerGain;
  double loss = order->GetRecord().TriggerTolerLoss;
  double toler = order->GetRecord().TriggerToler;
  RunTriggerFrame(
      order,
      [&](PropertyGridDialog& dialog) {
        dialog.AddProperty(PriceRow(kBullBearGainText, *order, &gain));
        dialog.AddProperty(PriceRow(kBullBearLossText, *order, &loss));
        dialog.AddProperty(PriceRow(kBullBearTolerText, *order, &toler));
      },
      [&](tagTRIGGER_ORDER_REQUESTAMEND& request) {
        return PriceField(request.TriggerToler, toler, "tolerance") &&
               PriceField(request.TriggerTolerGain, gain, "gain tolerance") &&
               PriceField(request.TriggerTolerLoss, loss, "loss tolerance");
      });
}

void AmendTriggerOrderDialogProxy::AmendPingPongTriggerOrder(const boost::shared_ptr<COrderItem>& order) {
  if (!order) return;
  double toler_price = order->GetRecord().TriggerTolerPrice;
  RunTriggerFrame(
      order,
      [&](PropertyGridDialog& dialog) { dialog.AddProperty(PriceRow(kPingPongPriceText, *order, &toler_price)); },
      [&](tagTRIGGER_ORDER_REQUESTAMEND& request) {
        return PriceField(request.TriggerTolerPrice, toler_price, "tolerance price");
      });
}

void AmendTriggerOrderDialogProxy::AmendPingPong2TriggerOrder(const boost::shared_ptr<COrderItem>& order) {
  if (!order) return;
  double ask_spread = order->GetRecord().TriggerAskSpread;
  double bid_spread = order->GetRecord().TriggerBidSpread;
  double auto_regen = order->GetRecord().TriggerAutoRegen;
  RunTriggerFrame(
      order,
      [&](PropertyGridDialog& dialog) {
        dialog.AddProperty(NumberRow(kAskSpreadText, &ask_spread));
        dialog.AddProperty(NumberRow(kBidSpreadText, &bid_spread));
        dialog.AddProperty(NumberRow(kAutoRegenText, &auto_regen));
      },
      [&](tagTRIGGER_ORDER_REQUESTAMEND& request) {
        request.TriggerAskSpread = static_cast<int>(ask_spread);
        request.TriggerBidSpread = static_cast<int>(bid_spread);
        request.TriggerAutoRegen = static_cast<int>(auto_regen);
        return true;
      });
}

void AmendTriggerOrderDialogProxy::AmendEnhanceStopTriggerOrder(const boost::shared_ptr<COrderItem>& order) {
  if (!order || trigger_request_ == nullptr) return;
  const COrderItem::Record& record = order->GetRecord();
  const int decimals = order->GetPriceDecimals();
  const BOOL buy = IsBuy(*order) ? TRUE : FALSE;
  AmendEnhanceStopTriggerOrderDialog dialog(LoadText(kTitleText), decimals, buy);
  SetFrame(dialog, *order);
  double quantity = record.Qty;
  double toler_price = record.TriggerTolerPrice;
  double toler = record.TriggerToler;
  AddIdentityRows(dialog, *order);
  dialog.AddProperty(TextRow(kPriceText, PlainPriceText(record.Price, decimals)));
  dialog.AddProperty(TextRow(kSideText, SideText(*order)));
  dialog.AddProperty(NumberRow(kQtyText, &quantity));
  dialog.AddProperty(TextRow(kCurrencyText, AnsiToWide(FieldView(record.Currency))));
  dialog.AddProperty(PriceRow(kTriggerPriceText, *order, &toler_price));
  dialog.AddProperty(PriceRow(kToleranceText, *order, &toler));
  if (dialog.DoModal() != IDOK || !dialog.IsPropertyChange()) return;
  if (toler_price <= 0 || toler < 0) {
    AfxMessageBox(LoadText(kToleranceRefusedText), MB_OK);
    return;
  }
  const double price = buy ? toler_price + toler : toler_price - toler;
  FillTriggerRequest(order, price, static_cast<int>(quantity), [&](tagTRIGGER_ORDER_REQUESTAMEND& request) {
    return PriceField(request.TriggerTolerPrice, toler_price, "tolerance price") &&
           PriceField(request.TriggerToler, toler, "tolerance");
  });
}

void AmendTriggerOrderDialogProxy::AmendMarketMakerTriggerOrder(const boost::shared_ptr<COrderItem>& order) {
  if (!order || market_making_request_ == nullptr) return;
  const COrderItem::Record& record = order->GetRecord();
  PropertyGridDialog dialog(LoadText(kTitleText));
  SetFrame(dialog, *order);
  double bid_price = record.BidPrice;
  double bid_qty = record.BidQty;
  double ask_price = record.AskPrice;
  double ask_qty = record.AskQty;
  AddIdentityRows(dialog, *order);
  dialog.AddProperty(PriceRow(kBidPriceText, *order, &bid_price));
  dialog.AddProperty(NumberRow(kBidQtyText, &bid_qty));
  dialog.AddProperty(PriceRow(kAskPriceText, *order, &ask_price));
  dialog.AddProperty(NumberRow(kAskQtyText, &ask_qty));
  if (dialog.DoModal() != IDOK) {
    amended_ = false;
    return;
  }
  if (!amended_ && !dialog.IsPropertyChange()) return;
  tagMARKET_MAKING_REQUESTAMEND_FIELD filled = *market_making_request_;
  if (!PriceField(filled.BidPrice, bid_price, "bid price") || !PriceField(filled.AskPrice, ask_price, "ask price")) {
    amended_ = false;
    return;
  }
  filled.BidQty = static_cast<int>(bid_qty);
  filled.AskQty = static_cast<int>(ask_qty);
  *market_making_request_ = filled;
  amended_ = true;
}
