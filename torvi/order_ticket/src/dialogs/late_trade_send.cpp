// The late trade pane's sending: the checks, the request record, the hand-over to the order
// sender's confirmation and the reset after a trade went out.
#include <cmath>
#include <cstdio>
#include <string>

#include "amendment/dialog_support.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "dialogs/late_trade_ids.h"
#include "mfc/ole_date_time.h"
#include "module/order_ticket_module.h"
#include "order_ticket/adv_order_obj.h"
#include "order_ticket/late_trade_dlg.h"
#include "order_ticket/price_text.h"
#include "texts/text_fields.h"
#include "torviapi/requests/order_list_requests.h"

using namespace late_trade_ids;

namespace {

constexpr char kComment[] = "torvi";

// The digits a price needs after the point, at least one: 5 is "5.0", 12.25 "12.25".
int PriceDigits(double price) {
  char text[64] = {};
  std::snprintf(text, sizeof(text), "%.10f", price);
  std::string digits(text);
  const std::size_t point = digits.find('.');
  if (point == std::string::npos) return 1;
  std::size_t end = digits.size();
  while (end > point + 1 && digits[end - 1] == '0') --end;
  const int count = static_cast<int>(end - point - 1);
  return count < 1 ? 1 : count;
}

std::string DateText(const CDateTimeCtrl& picker) {
  COleDateTime value;
  int year = 0;
  int month = 0;
  int day = 0;
  if (picker.GetSafeHwnd() != nullptr && picker.GetTime(value) && value.GetStatus() == COleDateTime::valid) {
    year = value.GetYear();
    month = value.GetMonth();
    day = value.GetDay();
  }
  char text[32] = {};
  std::snprintf(text, sizeof(text), "%04d%02d%02d", year, month, day);
  return text;
}

std::string TimeText(const CDateTimeCtrl& picker) {
  COleDateTime value;
  int hour = -1;
  int minute = -1;
  int second = -1;
  if (picker.GetSafeHwnd() != nullptr && picker.GetTime(value) && value.GetStatus() == COleDateTime::valid) {
    hour = value.GetHour();
    minute = value.GetMinute();
    second = value.GetSecond();
  }
  char text[32] = {};
  std::snprintf(text, sizeof(text), "%02d%02d%02d", hour, minute, second);
  return text;
}

// The price as the record carries it: empty for no price.
CString PriceFieldText(double price) {
  if (std::fabs(price) < 1e-7) return CString();
  return CString(FormatPriceText(price, PriceDigits(price), false, false).c_str());
}

}  // namespace

void CLateTradeDlg::OnBuyButtonClick() { Send(1); }

void CLateTradeDlg::OnSellButtonClick() { Send(2); }

bool CLateTradeDlg::RefuseTooLong(const CString& text, std::size_t field_bytes, UINT id, UINT message_id) {
  if (order_amendment::FitsAnsiField(text, field_bytes)) return false;
  ShowTextId(message_id);
  FocusAndSelect(id);
  return true;
}

void CLateTradeDlg::Send(int buy_sell) {
  UpdateData(TRUE);
  ValidateSymbol();
  UpdateData(TRUE);
  // A booked trade number is asked for on both sides.
  if (m_bOptionEnable && m_strTradeNo.IsEmpty()) {
    ShowTextId(kTradeNoRequiredText);
    if (CWnd* trade_no = GetDlgItem(kTradeNoEdit)) trade_no->SetFocus();
    return;
  }
  if (m_strClient.IsEmpty()) {
    m_ClientEdit.SetFocus();
    return;
  }
  if (m_strSymbol.IsEmpty()) {
    m_SymbolEdit.SetFocus();
    return;
  }
  if (m_nQty < 1) {
    FocusAndSelect(kQtyEdit);
    return;
  }
  if (CCommData::GetInstance()->CheckSymbolQty(m_strSymbol, &m_nQty) == 0) {
    UpdateData(FALSE);
    FocusAndSelect(kQtyEdit);
    return;
  }
  m_strClient.Trim();
  m_strSymbol.Trim();
  tagCLIENT_TRADE_REQUESTCREATE record;
  // Texts longer than their fields are refused, never cut: a cut ID names another record.
  if (RefuseTooLong(m_strClient, sizeof(record.AccountID), kClientEdit, kClientTooLongText) ||
      RefuseTooLong(m_strSymbol, sizeof(record.Symbol), kSymbolEdit, kSymbolTooLongText) ||
      RefuseTooLong(PriceFieldText(m_dPrice), sizeof(record.Price), kPriceEdit, kPriceTooLongText) ||
      (m_bOptionEnable && RefuseTooLong(m_strTradeNo, sizeof(record.TradeNo), kTradeNoEdit, kTradeNoTooLongText))) {
    return;
  }
  BuildLateTradeRequest(record, buy_sell);
  if (SendLateTrade(record) != 0) ResetAfterSend();
}

int CLateTradeDlg::SendLateTrade(tagCLIENT_TRADE_REQUESTCREATE& record) {
  return CAdvOrderObj::Instance().ConfirmAndSendLateTrade(&record, 1);
}

void CLateTradeDlg::BuildLateTradeRequest(tagCLIENT_TRADE_REQUESTCREATE& record, int buy_sell) {
  record = tagCLIENT_TRADE_REQUESTCREATE();
  CCommData* data = CCommData::GetInstance();
  order_ticket::CopyAnsiField(record.AccountID, m_strClient);
  record.BuySell = buy_sell;
  order_ticket::CopyAnsiField(record.Symbol, m_strSymbol);
  record.Qty = m_nQty;
  order_ticket::CopyAnsiField(record.Price, PriceFieldText(m_dPrice));
  order_ticket::CopyNarrowField(record.Comment, kComment);
  if (const auto detail = data->GetSymboldetailDB(order_amendment::ToAnsi(m_strSymbol).c_str())) {
    m_strExchange = std::string(order_ticket::FieldText(detail->Exchange));
  }
  order_ticket::CopyNarrowField(record.Exchange, m_strExchange);
  order_ticket::CopyNarrowField(record.RequestBy, order_ticket::FieldText(data->m_UserLogin.AccountID));
  record.From = m_nChannel;
  record.FIFO = m_bFifo ? 1 : 0;
  record.T_Plus_1 = m_bTPlusOne ? 1 : 0;
  if (m_bOptionEnable) {
    order_ticket::CopyAnsiField(record.TradeNo, m_strTradeNo);
    order_ticket::CopyNarrowField(record.ClearDate, DateText(m_ClearDate));
    order_ticket::CopyNarrowField(record.ExcuteDateTime, DateText(m_ExecuteDate) + TimeText(m_ExecuteTime) + "000");
  }
}

void CLateTradeDlg::ResetAfterSend() {
  if (!m_bPriceLock) m_dPrice = 0;
  if (!m_bQtyLock) m_nQty = CConfigData::GetInstance()->GetMinQty();
  if (!m_bSymbolLock) {
    m_strSymbol.Empty();
    m_strLastSymbol.Empty();
  }
  if (!m_bClientLock) {
    m_strClient.Empty();
    m_strAccountName.Empty();
    SetDlgItemText(kNameLabel, m_strAccountName);
  }
  m_bOptionEnable = 0;
  m_strTradeNo.Empty();
  for (UINT id : {kTradeNoEdit, kExecuteTime, kExecuteDate, kClearDate}) EnableItem(id, false);
  UpdateData(FALSE);
  if (!m_bPriceLock) {
    m_PriceEdit.EnableWindow(TRUE);
    m_PriceSpin.EnableWindow(TRUE);
  }
  if (!m_bClientLock) {
    m_ClientEdit.SetFocus();
  } else if (!m_bSymbolLock) {
    m_SymbolEdit.SetFocus();
  } else if (!m_bPriceLock) {
    m_PriceEdit.SetFocus();
  } else if (!m_bQtyLock) {
    m_QtyEdit.SetFocus();
  }
}
