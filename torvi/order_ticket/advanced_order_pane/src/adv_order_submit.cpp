// The advanced order pane's submission: the checks of the ticket before it goes, and the
// request records its order sender asks it to fill, kind by kind.
#include <cfloat>
#include <cstdio>
#include <cstring>

#include "adv_order_pane_ids.h"
#include "advanced_order_pane/adv_order_dlg.h"
#include "common_api/comm_data.h"
#include "mfc/exception.h"
#include "module/order_ticket_module.h"
#include "order_ticket/price_text.h"
#include "torviapi/requests/market_making_requests.h"
#include "torviapi/requests/order_entry_requests.h"
#include "torviapi/requests/trigger_split_requests.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/code_page.h"

using namespace adv_order_ids;

namespace {

// Goes into the Comment field of the plain order and of the trigger records, through PutWide.
constexpr char16_t kComment[] = u"torvi";

// A text into its field: one too long for the field is an invalid argument, never cut.
template <std::size_t N>
void PutText(char (&field)[N], const std::string& text) {
  // N - 1 keeps room for the closing zero: a field of 9 takes the eight characters of "20240305",
  // while a ninth character throws before the field is touched.
  if (text.size() > N - 1) AfxThrowInvalidArgException();
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), text.size());
}

// Unlike PutText, a text too long is cut without an error: at most N - 1 units are copied, and the
// zeroed field supplies the terminator.
template <std::size_t N>
void PutWide(char16_t (&field)[N], const char16_t* text) {
  // The size is in bytes, since each element of the field is wider than one byte.
  std::memset(field, 0, sizeof(field));
  for (std::size_t at = 0; at + 1 < N && text[at] != 0; ++at) field[at] = text[at];
}

// Whatever the conversion throws is turned into the invalid argument exception, the one type
// SubmitOrder catches.
std::string Ansi(const CString& text) {
  try {
    return win32::WideToMultiByte(text.GetString(), CP_ACP);
  } catch (...) {
    AfxThrowInvalidArgException();
  }
}

std::string Thread(const std::u16string& text) { return win32::WideToMultiByte(text.c_str(), CP_THREAD_ACP); }

// The value with its own decimals (5 is "5.0"), as the records carry condition prices.
std::string OwnPlacesText(double value) { return Thread(FormatShortestPriceText(value)); }

// The caller fixes the number of decimals here, where OwnPlacesText lets the value decide.
std::string PlacesText(double value, int places, bool show_zero) {
  return Thread(FormatPriceText(value, places, show_zero, false));
}

// Zero padding keeps the text at eight digits: 2024, 3, 5 gives "20240305".
std::string DateText(int year, int month, int day) {
  char text[16] = {};
  std::snprintf(text, sizeof(text), "%04d%02d%02d", year, month, day);
  return text;
}

}  // namespace

// Submission ---------------------------------------------------------------------------------

void CADVOrderDlg::SendOrderOfKind(int kind, bool buy) {
  // The two sides take different calls of the order sender: a buy goes through Send, a sell
  // through SendEx with its extra flag off.
  if (buy) {
    m_pOrderMode->Send(kind, TRUE);
  } else {
    m_pOrderMode->SendEx(kind, FALSE, FALSE);
  }
}

// The checks run from symbol to quantity, price and the kind's panel, and the first that fails
// returns before anything is sent. The fillers below are only handed to the sender here; they read
// the dialog's members and panels when it calls them, so those must still hold the checked values
// then.
void CADVOrderDlg::SubmitOrder(bool buy) {
  try {
    UpdateData(TRUE);
    m_strSymbol.Trim();
    // The trimmed symbol must be back in the edit before the second UpdateData(TRUE), which
    // reloads the members from the controls and would otherwise bring the blanks back.
    m_SymbolEdit.SetWindowText(m_strSymbol);
    if (m_strSymbol.IsEmpty()) {
      m_SymbolEdit.SetFocus();
      return;
    }
    UpdateData(TRUE);
    int quantity = m_nQty;
    // A quantity of zero or less fails without asking CheckSymbolQty. The call gets a pointer to
    // the local copy and can change it, so m_nQty takes the copy back whether the check passes or
    // not.
    const bool quantity_ok = quantity > 0 && CCommData::GetInstance()->CheckSymbolQty(m_strSymbol, &quantity) != 0;
    m_nQty = quantity;
    if (!quantity_ok) {
      // Shows the quantity as the check left it, then selects it all so that typing replaces it.
      UpdateData(FALSE);
      m_QtyEdit.SetFocus();
      m_QtyEdit.SetSel(0, -1);
      UpdateOptionsValue();
      return;
    }
    // The kind is read from the combo, because m_nCurrentKind is only brought up to date further
    // down.
    if (LeavesPriceUnsaid(KindOfIndex(m_KindCombo.GetCurSel()))) {
      ShowMessage(kPriceNotEnteredText);
      FocusAndSelect(kPriceEdit);
      return;
    }
    if (!m_PriceEdit.IsPriceValid()) return;
    // The side uses the same codes as the records' BuySell, 1 for buy and 2 for sell. This comes
    // before the panel's CheckInput, which then judges the updated panel.
    if (m_Panels[5] && m_nCurrentKind == 5) UpdateEnhancedStopPrice(buy ? 1 : 2);

    // One filler for each form of request. They capture this dialog by pointer, so the sender must
    // not call them once the dialog is gone.
    m_pOrderMode->SetOrderBuilder(
        [this](tagCLIENT_ORDER_REQUESTCREATE& record, BYTE flag) { FillOrderRequest(record, flag); });
    m_pOrderMode->SetOcoBuilder(
        [this](tagTRIGGER_ORDER_REQUESTCREATE& record, BYTE flag) { FillOcoRequest(record, flag); });
    m_pOrderMode->SetConditionBuilder(
        [this](tagTRIGGER_ORDER_REQUESTCREATE& record, BYTE flag) { FillTriggerRequest(record, flag); });
    m_pOrderMode->SetPingPongBuilder(
        [this](tagTRIGGER_ORDER_REQUESTCREATE& record, BYTE flag) { FillPingPongRequest(record, flag); });
    m_pOrderMode->SetMarketMakerBuilder(
        [this](tagMARKET_MAKING_REQUESTCREATE_FIELD& record, BYTE flag, CAdvanceOrderMode::SourceNames& sources) {
          FillMarketMakingRequest(record, flag, sources);
        });
    m_pOrderMode->SetPingPong2Builder(
        [this](tagTRIGGER_ORDER_REQUESTCREATE& record, BYTE flag) { FillPingPong2Request(record, flag); });
    m_pOrderMode->SetConfirm(m_bConfirm ? 1 : 0);
    CWnd* button = GetDlgItem(buy ? kBuyButton : kSellButton);
    // Messages of the sender belong to the window that holds the pressed button, or to this dialog
    // when the button does not exist.
    m_pOrderMode->SetOwner(button != nullptr ? button->GetParent() : this);
    m_pOrderMode->SetOptionValue(m_strOptionsValue);

    // FillTriggerRequest chooses its trigger fields by this member, so it must match the combo
    // before the send.
    m_nCurrentKind = KindOfIndex(m_KindCombo.GetCurSel());
    const int kind = m_nCurrentKind;
    // Kinds 1 to 5 and 7 to 9 need a panel that accepts its input. Kind 10 needs only the panel to
    // exist, and the remaining kinds pass without a check here.
    switch (kind) {
      case 1:
      case 2:
      case 3:
      case 4:
      case 5:
      case 7:
      case 8:
      case 9: {
        IConditionPanel* panel = GetPanel(kind);
        if (panel == nullptr || !panel->CheckInput()) return;
        break;
      }
      case 10:
        if (GetPanel(10) == nullptr) return;
        break;
      default:
        break;
    }
    // An order that waits for a time is confirmed first; any answer but OK leaves without sending.
    if (kind == 6 && GetPanel(6) != nullptr) {
      const int answer = TrvMessageBox(this, order_ticket::LoadOrderTicketString(kWarningText),
                                       order_ticket::LoadOrderTicketString(kTimeToSendWarningText), nullptr,
                                       CSize(229, 150), kTrvMessageBoxConfirm, TRUE);
      if (answer != IDOK) return;
    }
    SendOrderOfKind(kind, buy);
    // The window may be destroyed while the send runs, and UpdateData needs a live one.
    if (GetSafeHwnd() != nullptr) UpdateData(FALSE);
  } catch (CInvalidArgException* error) {
    WCHAR message[256] = {};
    error->GetErrorMessage(message, 256);
    // MFC throws this exception by pointer, so the handler has to free it through Delete.
    error->Delete();
  }
}

// The request records --------------------------------------------------------------------------

std::string CADVOrderDlg::DatePickerText() {
  SYSTEMTIME time{};
  // With no picker window, or with the picker set to no date, the text is empty, and PutText then
  // leaves the record's date all zeros.
  if (m_DatePicker.GetSafeHwnd() == nullptr || m_DatePicker.GetTime(&time) != GDT_VALID) return {};
  return DateText(time.wYear, time.wMonth, time.wDay);
}

// The code is the one ValidityCode returns, not m_nValidity. Code 5 takes the expiry in the
// symbol's detail, or nothing when the symbol is unknown; code 4 takes the picked date; the others
// take the exchange's trade date.
std::string CADVOrderDlg::ExpiryDateText(int code) {
  if (code == 5) {
    const DetailPtr record = FindDetail(m_strSymbol);
    return record ? std::string(record->ExpiryDate) : std::string();
  }
  if (code == 4) return DatePickerText();
  std::string date;
  CCommData::GetInstance()->GetTradeDate(Ansi(m_strExchange), date);
  return date;
}

// Fills the plain order. Unlike FillCommonTrigger, it rereads the validity combo and gives a date
// for codes other than the picked one too.
void CADVOrderDlg::FillOrderRequest(tagCLIENT_ORDER_REQUESTCREATE& record, BYTE buy) {
  // The reset clears what an earlier fill left, so fields not set below keep their defaults.
  record = tagCLIENT_ORDER_REQUESTCREATE();
  CCommData* data = CCommData::GetInstance();
  PutText(record.AccountID, data->GetCurAccountID());
  record.BuySell = buy ? 1 : 2;
  record.Status = m_bInactive ? 3 : 1;
  PutText(record.Symbol, Ansi(m_strSymbol));
  record.Qty = m_nQty;
  // With m_bAO set the typed price is ignored: the record carries "0" here and OI 1 below.
  // Otherwise it carries the price and OI 2.
  PutText(record.Price, m_bAO ? std::string("0") : OwnPlacesText(m_dPrice));
  PutText(record.Exchange, Ansi(m_strExchange));
  PutText(record.RequestBy, std::string(data->GetUserLogin().AccountID));
  PutWide(record.Comment, kComment);
  record.OI = m_bAO ? 1 : 2;
  if (m_strExchange != u"HKF") {
    // Outside "HKF" the validity is the selected entry's: its item data, not its place.
    const int selected = m_ValidityCombo.GetCurSel();
    // With nothing selected the earlier m_nValidity stays in force.
    if (selected >= 0) m_nValidity = static_cast<int>(m_ValidityCombo.GetItemData(selected));
  }
  // The code must be set before the date, which is chosen by it.
  record.OV = ValidityCode(m_nValidity);
  PutText(record.ExpiryDate, ExpiryDateText(record.OV));
  record.ClientInfo = data->GetClientInfoType(m_strSymbol.GetString(),
                                              CString(win32::MultiByteToWide(data->GetCurAccountID(), CP_ACP).c_str()));
  record.From = 1;
  record.OpenClose = m_bOpen ? 1 : 2;
  record.FIFO = m_bFifo ? 1 : 0;
  record.Warning = 0;
  const DetailPtr detail = FindDetail(m_strSymbol);
  // The box alone is not enough: the symbol's detail must be known and name "HKF" as its exchange,
  // or the flag is 0.
  record.T_Plus_1 = m_bTPlusOne && detail && std::string(detail->Exchange) == "HKF" ? 1 : 0;
  // Without the cover call panel the order covers nothing.
  record.CoverQty = m_pCoverCallPanel ? m_pCoverCallPanel->GetMaxQty() : 0;
}

// The shared part of the trigger records. It resets the record first, so callers must set their
// trigger fields after this call or lose them.
void CADVOrderDlg::FillCommonTrigger(tagTRIGGER_ORDER_REQUESTCREATE& record, BYTE buy) {
  record = tagTRIGGER_ORDER_REQUESTCREATE();
  CCommData* data = CCommData::GetInstance();
  PutText(record.AccountID, data->GetCurAccountID());
  record.BuySell = buy ? 1 : 2;
  record.Status = m_bInactive ? 3 : 1;
  PutText(record.Symbol, Ansi(m_strSymbol));
  record.Qty = m_nQty;
  // The price has the symbol's m_nDecimals places, while the condition prices added by the callers
  // keep their own.
  PutText(record.Price, PlacesText(m_dPrice, m_nDecimals, false));
  PutWide(record.Comment, kComment);
  PutText(record.Exchange, Ansi(m_strExchange));
  record.OI = m_bAO ? 1 : 2;
  record.OV = ValidityCode(m_nValidity);
  // Only the date validity carries a date; for the others the field stays empty. The test is on
  // m_nValidity itself, not on the code in OV.
  PutText(record.ExpiryDate, m_nValidity == kDate ? DatePickerText() : std::string());
  record.ClientInfo = data->GetClientInfoType(m_strSymbol.GetString(),
                                              CString(win32::MultiByteToWide(data->GetCurAccountID(), CP_ACP).c_str()));
  record.FIFO = m_bFifo ? 1 : 0;
  record.From = 1;
  record.Warning = 0;
  record.T_Plus_1 = m_bTPlusOne ? 1 : 0;
  record.OpenClose = m_bOpen ? 1 : 2;
  record.CoverQty = m_pCoverCallPanel ? m_pCoverCallPanel->GetMaxQty() : 0;
  PutText(record.RequestBy, std::string(data->GetUserLogin().AccountID));
}

// Serves the kinds without a filler of their own. Where the panel is missing, the trigger type is
// still set and the panel's values stay at their defaults.
void CADVOrderDlg::FillTriggerRequest(tagTRIGGER_ORDER_REQUESTCREATE& record, BYTE buy) {
  FillCommonTrigger(record, buy);
  const int kind = m_nCurrentKind;
  IConditionPanel* panel = GetPanel(kind);
  switch (kind) {
    case 1:
    case 2:
      // Kinds 1 and 2 differ only in what their panel reports: 12 for an upward trigger, 13 for a
      // downward one or without a panel.
      record.TriggerType = panel != nullptr && panel->IsUpTrigger() ? 12 : 13;
      if (panel != nullptr) PutText(record.TriggerPrice, OwnPlacesText(panel->GetTriggerPrice()));
      break;
    case 4:
      record.TriggerType = 11;
      // This kind's stop price travels in the same field as the trigger price of kinds 1 and 2.
      if (panel != nullptr) PutText(record.TriggerPrice, OwnPlacesText(panel->GetStopPrice()));
      break;
    case 5:
      record.TriggerType = 8;
      if (panel != nullptr) {
        record.TrailingStop = panel->IsTrailingStop() ? 1 : 0;
        record.TriggerStepValue = panel->GetStepValue();
        PutText(record.TriggerToler, OwnPlacesText(panel->GetTriggerToler()));
        PutText(record.TriggerTolerPrice, OwnPlacesText(panel->GetTriggerTolerPrice()));
      }
      break;
    case 6:
      record.TriggerType = 1;
      if (panel != nullptr) {
        const CTime time = panel->GetTriggerTime();
        // Fourteen digits without separators: 5 March 2024, 09:07:02 becomes "20240305090702",
        // which leaves room in the 24 characters.
        char text[24] = {};
        std::snprintf(text, sizeof(text), "%04d%02d%02d%02d%02d%02d", time.GetYear(), time.GetMonth(), time.GetDay(),
                      time.GetHour(), time.GetMinute(), time.GetSecond());
        PutText(record.TriggerTime, text);
      }
      break;
    case 7:
      record.TriggerType = 14;
      if (panel != nullptr) {
        PutText(record.TriggerTolerGain, OwnPlacesText(panel->GetTolerGain()));
        PutText(record.TriggerTolerLoss, OwnPlacesText(panel->GetTolerLoss()));
        PutText(record.TriggerToler, OwnPlacesText(panel->GetTriggerToler()));
      }
      break;
    default:
      break;
  }
}

// Reads panel 3 whatever the current kind is. Without that panel it returns before the reset, so
// the record stays as the caller passed it.
void CADVOrderDlg::FillOcoRequest(tagTRIGGER_ORDER_REQUESTCREATE& record, BYTE buy) {
  IConditionPanel* panel = GetPanel(3);
  if (panel == nullptr) return;
  FillCommonTrigger(record, buy);
  record.TriggerType = 3;
  PutText(record.TriggerToler, OwnPlacesText(panel->GetTriggerToler()));
  PutText(record.TriggerTolerPrice, OwnPlacesText(panel->GetTriggerTolerPrice()));
}

// Needs panel 8, and like the OCO filler leaves the record untouched without it.
void CADVOrderDlg::FillPingPongRequest(tagTRIGGER_ORDER_REQUESTCREATE& record, BYTE buy) {
  IConditionPanel* panel = GetPanel(8);
  if (panel == nullptr) return;
  FillCommonTrigger(record, buy);
  record.TriggerType = 15;
  PutText(record.TriggerTolerPrice, OwnPlacesText(panel->GetTriggerTolerPrice()));
}

void CADVOrderDlg::FillPingPong2Request(tagTRIGGER_ORDER_REQUESTCREATE& record, BYTE buy) {
  IConditionPanel* panel = GetPanel(10);
  if (panel == nullptr) return;
  FillCommonTrigger(record, buy);
  record.TriggerType = 16;
  // The spreads and the regeneration setting go over as the panel gives them, with no text
  // conversion.
  record.TriggerAskSpread = panel->GetAskSpread();
  record.TriggerBidSpread = panel->GetBidSpread();
  record.TriggerAutoRegen = panel->GetAutoRegen();
}

// This record is of another type, so the common fields are filled here and not by
// FillCommonTrigger. It quotes both sides at once, with a price and quantity for bid and for ask,
// and none comes from the ticket's own price or quantity.
void CADVOrderDlg::FillMarketMakingRequest(tagMARKET_MAKING_REQUESTCREATE_FIELD& record, BYTE buy,
                                           CAdvanceOrderMode::SourceNames& sources) {
  IConditionPanel* panel = GetPanel(9);
  if (panel == nullptr) return;
  record = tagMARKET_MAKING_REQUESTCREATE_FIELD();
  CCommData* data = CCommData::GetInstance();
  const std::string user = data->GetUserLogin().AccountID;
  PutText(record.AccountID, data->GetCurAccountID());
  record.BuySell = buy ? 1 : 2;
  record.Status = m_bInactive ? 3 : 1;
  PutText(record.Symbol, Ansi(m_strSymbol));
  PutText(record.BidPrice, OwnPlacesText(panel->GetBidPrice()));
  PutText(record.AskPrice, OwnPlacesText(panel->GetAskPrice()));
  record.BidQty = panel->GetBidQty();
  record.AskQty = panel->GetAskQty();
  record.StrategyID = panel->GetStrategyID();
  record.EServiceType = 1;
  PutText(record.Exchange, Ansi(m_strExchange));
  record.OI = m_bAO ? 1 : 2;
  // The validity code is fixed here and the date is the picker's, whatever m_nValidity holds.
  record.OV = 3;
  PutText(record.ExpiryDate, DatePickerText());
  record.ClientInfo = data->GetClientInfoType(m_strSymbol.GetString(),
                                              CString(win32::MultiByteToWide(data->GetCurAccountID(), CP_ACP).c_str()));
  record.From = 1;
  PutText(record.SalesRep, user);
  record.OpenClose = m_bOpen ? 1 : 2;
  record.FIFO = m_bFifo ? 1 : 0;
  record.Warning = 0;
  PutText(record.RequestBy, user);
  record.T_Plus_1 = m_bTPlusOne ? 1 : 0;
  // Strategy 0 ends here: legs, spreads, fair prices and settlement keep their reset values, and
  // sources is left as it came.
  if (record.StrategyID == 0) return;
  const std::vector<std::string> legs = panel->GetLegSymbols();
  // Each leg is tested by itself, so two legs fill Symbol_1 and Symbol_2 and leave Symbol_3 empty.
  // Legs past the third are not sent.
  if (legs.size() > 0) PutText(record.Symbol_1, legs[0]);
  if (legs.size() > 1) PutText(record.Symbol_2, legs[1]);
  if (legs.size() > 2) PutText(record.Symbol_3, legs[2]);
  const std::vector<int> leg_sources = panel->GetLegSources();
  if (leg_sources.size() > 0) record.Symbol_1_Src = leg_sources[0];
  if (leg_sources.size() > 1) record.Symbol_2_Src = leg_sources[1];
  if (leg_sources.size() > 2) record.Symbol_3_Src = leg_sources[2];
  IConditionPanel::FeedNames feeds;
  panel->FillLegDetails(feeds);
  // Names are merged into the caller's map; a source already there takes the new name.
  for (const auto& [source, name] : feeds) sources[source] = name;
  record.Adjustment = panel->GetAdjustment();
  record.BidSpread = panel->GetBidSpread();
  record.AskSpread = panel->GetAskSpread();
  record.BidSpread_1 = panel->GetBidSpread1();
  record.AskSpread_1 = panel->GetAskSpread1();
  // The formatter can return an empty text, and the record then carries "0" in its place.
  // MaxFairAsk follows the same rule.
  PutText(record.MinFairBid, Thread(FormatShortestPriceText(panel->GetMinFairBid()).empty()
                                        ? std::u16string(u"0")
                                        : FormatShortestPriceText(panel->GetMinFairBid())));
  PutText(record.MaxFairAsk, Thread(FormatShortestPriceText(panel->GetMaxFairAsk()).empty()
                                        ? std::u16string(u"0")
                                        : FormatShortestPriceText(panel->GetMaxFairAsk())));
  record.Threshold = panel->GetThreshold();
  record.Threshold_1 = panel->GetThreshold1();
  record.AutoSettle = panel->GetAutoSettle();
  record.SettleSpread = panel->GetSettleSpread();
  PutText(record.Settle_Symbol, panel->GetSettleSymbol());
  record.Settle_Symbol_Src = panel->GetSettleSymbolSrc();
  record.SettleSpread_1 = panel->GetSettleSpread1();
  PutText(record.Settle_Symbol_1, panel->GetSettleSymbol1());
  record.Settle_Symbol_1_Src = panel->GetSettleSymbol1Src();
  record.SettleBoundSpread = panel->GetSettleBoundSpread();
  record.ExeQty2Cancel = panel->GetExeQty2Cancel();
  record.AutoRegen = panel->GetAutoRegen();
}
