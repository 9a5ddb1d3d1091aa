#include "panels/cover_call_dlg.h"

#include <string>

#include <boost/bind/bind.hpp>

#include "common_api/comm_data.h"
#include "mfc/dc.h"
#include "mfc/message_map.h"
#include "mfc/string_conversion.h"
#include "module/order_ticket_module.h"
#include "panels/panel_frame.h"
#include "panels/panel_ids.h"
#include "texts/text_fields.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_trait_manage.h"
#include "torviapi/error_rsp.h"
#include "torviapi/replies/covered_call_transfer_replies.h"
#include "torviapi/requests/client_position_requests.h"
#include "win32/commctrl.h"
#include "win32/message.h"

using namespace panel_ids;

IMPLEMENT_DYNAMIC(CCoverCallDlg, CConditionPanelDlg)

BEGIN_MESSAGE_MAP(CCoverCallDlg, CConditionPanelDlg)
  ON_WM_CTLCOLOR()
  ON_EN_CHANGE(kCoverCallQtyEdit, &CCoverCallDlg::OnQtyChange)
  ON_BN_CLICKED(kCoverCallRefresh, &CCoverCallDlg::OnRefresh)
END_MESSAGE_MAP()

namespace {

// The value of the text's leading decimal digits; 0 without any.
int LeadingNumber(const CString& text) {
  long long value = 0;
  for (int i = 0; i < text.GetLength(); ++i) {
    const char16_t c = text[i];
    if (c < u'0' || c > u'9') break;
    value = value * 10 + (c - u'0');
    if (value > 0x7fffffff) return 0x7fffffff;
  }
  return static_cast<int>(value);
}

// The language's "%d" text with the number in its placeholder; the text is never used as a
// format of its own.
CString WithNumber(CString text, int value) {
  CString number;
  number.Format(u"%d", value);
  const int at = text.Find(u"%d");
  if (at < 0) return text;
  return text.Left(at) + number + text.Mid(at + 2);
}

}  // namespace

CCoverCallDlg::CCoverCallDlg() : CConditionPanelDlg(Colours::kTransparentButtons), m_pAlive(std::make_shared<int>(0)) {}

// A panel that goes outside its pane's safe close hears nothing more: its pending answers are
// dropped, and an answer already on its way to the UI thread finds it gone.
CCoverCallDlg::~CCoverCallDlg() {
  m_pAlive.reset();
  CAPITraitManage::GetInstance()->RemoveAPIReq(static_cast<IConditionPanel*>(this));
}

BOOL CCoverCallDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_Spin.SubclassDlgItem(kCoverCallSpin, this);
  m_Spin.SetBuddy(GetDlgItem(kCoverCallQtyEdit));
  m_Spin.SetRange32(0, 100);
  m_Spin.SetPos32(0);
  adv_order_panels::ApplyFixedTexts(this, {{kCoverCallGroup, kCoverCallTitleText}});
  RefreshAvailable();
  return TRUE;
}

void CCoverCallDlg::SetLang(int /*language*/) {
  if (GetSafeHwnd() == nullptr) return;
  adv_order_panels::ApplyFixedTexts(this, {{kCoverCallGroup, kCoverCallTitleText}});
  RefreshAvailable();
  Invalidate();
}

void CCoverCallDlg::ClearSymbol() {
  m_nAvailableQty = 0;
  RefreshAvailable();
  m_strSymbol.Empty();
}

void CCoverCallDlg::SetSymbol(const CString& symbol) {
  m_strSymbol = symbol;
  const std::string account = CCommData::GetInstance()->GetCurAccountID();
  const std::string code(CW2A(symbol.GetString(), CP_THREAD_ACP));
  auto handle = CAPI_client_covercall_queryavailable::CreateInstance();
  client_covercall_queryavailable_field& record = handle->GetData();
  // A key too long for its field would ask for another record: nothing is asked.
  if (code.empty() || account.size() >= sizeof(record.AccountID) || code.size() >= sizeof(record.Symbol)) return;
  order_ticket::CopyNarrowField(record.AccountID, account);
  order_ticket::CopyNarrowField(record.Symbol, code);
  // The pane's close drops the answer by the panel's contract address, which it hands on.
  handle->m_pVistor = static_cast<IConditionPanel*>(this);
  handle->m_fnCallback = boost::bind(&CCoverCallDlg::OnQueryAvailable, std::weak_ptr<int>(m_pAlive), this,
                                     boost::placeholders::_1, boost::placeholders::_2);
  handle->Request();
}

// On the API thread, which never touches the panel: the answer reaches it on the UI thread
// while it lives.
void CCoverCallDlg::OnQueryAvailable(const std::weak_ptr<int>& alive, CCoverCallDlg* panel,
                                     const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure) {
  if (!handle || dynamic_cast<CAPI_client_covercall_queryavailable*>(handle.get()) == nullptr) return;
  if (handle->m_pRspError != nullptr) return;
  const auto* reply = dynamic_cast<const client_covercall_queryavailable_rsp*>(handle->m_pAPIStruct);
  if (reply == nullptr || closure == nullptr) return;
  boost::function<void()> apply = boost::bind(&CCoverCallDlg::ApplyAvailable, panel,
                                              order_ticket::WideFieldText(reply->Symbol), reply->AvailableQty);
  *closure = [alive, apply]() {
    if (!alive.expired()) apply();
  };
}

void CCoverCallDlg::ApplyAvailable(const CString& symbol, int available) {
  if (symbol != m_strSymbol) return;
  m_nAvailableQty = available;
  RefreshAvailable();
}

void CCoverCallDlg::RefreshAvailable() {
  if (GetSafeHwnd() == nullptr) return;
  m_Spin.SetRange32(0, m_nAvailableQty);
  SetDlgItemText(kCoverCallLabel,
                 WithNumber(order_ticket::LoadOrderTicketString(kCoverCallAvailableText), m_nAvailableQty).GetString());
  SetDlgItemText(kCoverCallQtyEdit, u"0");
}

int CCoverCallDlg::GetMaxQty() {
  if (GetSafeHwnd() == nullptr) return 0;
  CString text;
  GetDlgItemText(kCoverCallQtyEdit, text);
  return LeadingNumber(text);
}

void CCoverCallDlg::OnQtyChange() {
  const int quantity = GetMaxQty();
  if (quantity > m_nAvailableQty) {
    adv_order_panels::ShowPanelMessage(this, kCoverCallTooManyText);
    SetDlgItemText(kCoverCallQtyEdit, u"0");
    return;
  }
  if (m_fnQtyCheck && !m_fnQtyCheck(m_nAvailableQty, quantity)) SetDlgItemText(kCoverCallQtyEdit, u"0");
}

void CCoverCallDlg::OnRefresh() {
  if (!m_strSymbol.IsEmpty()) SetSymbol(m_strSymbol);
}
