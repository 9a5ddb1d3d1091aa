/*
 * Collects the moment at which an order is to be sent, split over a date control and a time
 * control. OnInitDialog sets the allowed dates and the time format once, and InitPanel fills both
 * controls afresh, the date from the exchange's clock and the time from this computer's. No value
 * passes through the dialog exchange, so GetTriggerTime reads the controls directly and joins the
 * two halves.
 */
#include "panels/time_to_send.h"

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "mfc/data_exchange.h"
#include "mfc/dc.h"
#include "mfc/message_map.h"
#include "mfc/ole_date_time.h"
#include "panels/panel_frame.h"
#include "panels/panel_ids.h"
#include "win32/commctrl.h"
#include "win32/message.h"

using namespace panel_ids;

namespace {

SYSTEMTIME SystemTimeOf(const CTime& time) {
  SYSTEMTIME fields{};
  fields.wYear = static_cast<WORD>(time.GetYear());
  fields.wMonth = static_cast<WORD>(time.GetMonth());
  fields.wDay = static_cast<WORD>(time.GetDay());
  fields.wHour = static_cast<WORD>(time.GetHour());
  fields.wMinute = static_cast<WORD>(time.GetMinute());
  fields.wSecond = static_cast<WORD>(time.GetSecond());
  // CTime counts the days of the week from 1 for Sunday, SYSTEMTIME from 0, so a Wednesday goes
  // from 4 to 3.
  fields.wDayOfWeek = static_cast<WORD>(time.GetDayOfWeek() - 1);
  return fields;
}

bool ReadFields(const CDateTimeCtrl& control, SYSTEMTIME& fields) {
  // The handle is tested first, since a control not yet attached cannot be asked. On false the
  // fields hold no usable time.
  return control.GetSafeHwnd() != nullptr && control.GetTime(&fields) == GDT_VALID;
}

}  // namespace

IMPLEMENT_DYNAMIC(CTimeToSend, CConditionPanelDlg)

BEGIN_MESSAGE_MAP(CTimeToSend, CConditionPanelDlg)
  ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CTimeToSend::CTimeToSend() : CConditionPanelDlg(Colours::kTransparentButtons) {}
CTimeToSend::~CTimeToSend() = default;

void CTimeToSend::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kTimeToSendDate, m_DateCtrl);
  DDX_Control(pDX, kTimeToSendTime, m_TimeCtrl);
}

BOOL CTimeToSend::OnInitDialog() {
  CDialog::OnInitDialog();
  const SYSTEMTIME lower_fields = SystemTimeOf(CCommData::GetInstance()->GetExchangeTime());
  // Starts at midnight, so the whole of the exchange's present day lies inside the range.
  const COleDateTime lower(lower_fields.wYear, lower_fields.wMonth, lower_fields.wDay, 0, 0, 0);
  const COleDateTime upper(2099, 12, 31, 23, 59, 59);
  m_DateCtrl.SetRange(&lower, &upper);
  m_TimeCtrl.SetFormat(u"HH:mm");
  SetLang(CConfigData::GetInstance()->GetLangue());
  return TRUE;
}

void CTimeToSend::InitPanel() {
  if (GetSafeHwnd() == nullptr) return;
  // The date is the exchange's day of this showing, so a panel made before midnight does
  // not send yesterday's date after it.
  const SYSTEMTIME exchange_day = SystemTimeOf(CCommData::GetInstance()->GetExchangeTime());
  m_DateCtrl.SetTime(&exchange_day);
  const SYSTEMTIME now = SystemTimeOf(CTime::GetCurrentTime());
  m_TimeCtrl.SetTime(&now);
}

void CTimeToSend::ResetPanel() {
  if (GetSafeHwnd() != nullptr) UpdateData(FALSE);
}

void CTimeToSend::SetLang(int /*language*/) {
  if (GetSafeHwnd() == nullptr) return;
  adv_order_panels::ApplyFixedTexts(this, {{kTimeToSendGroup, kTimeToSendGroup},
                                           {kTimeToSendDateLabel, kTimeToSendDateLabel},
                                           {kTimeToSendTimeLabel, kTimeToSendTimeLabel},
                                           {kTimeToSendNote, kTimeToSendNote}});
  Invalidate();
}

CTime CTimeToSend::GetTriggerTime() {
  SYSTEMTIME date{};
  SYSTEMTIME time{};
  // Both reads must succeed; CTime() holds 0, which a caller can tell from a real time.
  if (!ReadFields(m_DateCtrl, date) || !ReadFields(m_TimeCtrl, time)) return CTime();
  // Only the day is taken from the date control: if that control holds 16:05 and the time control
  // 09:30:12, the result is 09:30:12 on that day.
  return CTime(date.wYear, date.wMonth, date.wDay, time.wHour, time.wMinute, time.wSecond);
}

BOOL CTimeToSend::PreTranslateMessage(MSG* pMsg) {
  if (adv_order_panels::HandlePanelKey(this, pMsg, adv_order_panels::kEscapeSwallowed)) return TRUE;
  return CDialog::PreTranslateMessage(pMsg);
}
