#include "account/positions/create_cover_box.h"

#include <algorithm>
#include <cstring>
#include <string>

#include <boost/bind/bind.hpp>

#include "account_record_text.h"
#include "account_reply_helpers.h"
#include "cells/account_cell_drawing.h"
#include "common_api/comm_data.h"
#include "common_api/safe_close.h"
#include "mfc/data_exchange.h"
#include "mfc/dc.h"
#include "mfc/message_map.h"
#include "mfc/string_conversion.h"
#include "module/account_strings.h"
#include "torviapi/api_handles.h"
#include "torviapi/replies/covered_call_transfer_replies.h"
#include "ui/widgets/title_caption.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/commctrl.h"
#include "win32/message_queue.h"
#include "win32/window.h"

namespace {

// The text as the template's statics show it: "&" stands for itself.
CString Unmnemonic(const CString& text) {
  CString shown = text;
  shown.Replace(u"&", u"&&");
  return shown;
}

CString Formatted(const CString& format, int value) {
  CString text;
  text.Format(format.GetString(), value);
  return text;
}

bool CreateArial(CFont& font, CDC* dc, int points, int weight) {
  const LOGFONTW logfont = account_cells::ArialFont(dc, points, weight);
  return font.CreateFontIndirect(&logfont) != FALSE;
}

using account::FitText;

// A successful answer needs nothing more; an error reaches the user.
void OnCoverCreated(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>*) {
  if (handle) account::ThrowIfError(handle);
}

}  // namespace

bool RequestCoverCreate(const CoverLot& lot, void* owner) {
  auto handle = CAPI_client_covercall_requestcreate_field::CreateInstance();
  tagCLIENT_COVERCALL_REQUESTCREATE& record = handle->GetData();
  const logon_rsp& logon = CCommData::GetInstance()->GetUserLogin();
  const std::string request_by(logon.AccountID, strnlen(logon.AccountID, sizeof(logon.AccountID)));
  if (!FitText(record.AccountID, lot.account) || !FitText(record.OrderNo, lot.order_no) ||
      !FitText(record.TradeNo, lot.trade_no) || !FitText(record.Symbol, lot.symbol) ||
      !FitText(record.RequestBy, request_by)) {
    return false;
  }
  record.CoverQty = lot.quantity;
  record.From = 1;
  handle->m_pVistor = owner;
  handle->m_fnCallback = &OnCoverCreated;
  handle->Request();
  return true;
}

IMPLEMENT_DYNAMIC(CCreateCoverBox, CDialog)

BEGIN_MESSAGE_MAP(CCreateCoverBox, CDialog)
  ON_MESSAGE(CCreateCoverBox::kCloseMessage, &CCreateCoverBox::OnCloseMessage)
  ON_NOTIFY(UDN_DELTAPOS, CCreateCoverBox::kSpin, &CCreateCoverBox::OnDeltaposSpin)
  ON_WM_NCHITTEST()
  ON_WM_PAINT()
  ON_WM_NCDESTROY()
  ON_BN_CLICKED(CCreateCoverBox::kApplyButton, &CCreateCoverBox::OnApply)
  ON_BN_CLICKED(CCreateCoverBox::kCancelButton, &CCreateCoverBox::OnCancel)
END_MESSAGE_MAP()

CCreateCoverBox::CCreateCoverBox(CWnd* parent, int topmost) : CDialog(kTemplate, parent), m_bTopmost(topmost) {}

CCreateCoverBox::~CCreateCoverBox() = default;

void CCreateCoverBox::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kQuantityEdit, m_nCoverQty);
}

BOOL CCreateCoverBox::OnInitDialog() {
  CDialog::OnInitDialog();
  const std::string account = CCommData::GetInstance()->GetCurAccountID();
  const std::string symbol(CW2A(m_strSymbol.GetString(), CP_THREAD_ACP));
  auto handle = CAPI_client_covercall_queryavailable::CreateInstance();
  client_covercall_queryavailable_field& record = handle->GetData();
  // A key too long for its field would name another record: nothing is asked, and the
  // available quantity stays 0.
  if (account.size() < sizeof(record.AccountID) && symbol.size() < sizeof(record.Symbol)) {
    std::memcpy(record.AccountID, account.c_str(), account.size());
    std::memcpy(record.Symbol, symbol.c_str(), symbol.size());
    handle->m_pVistor = this;
    handle->m_fnCallback =
        boost::bind(&CCreateCoverBox::OnQueryAvailable, this, boost::placeholders::_1, boost::placeholders::_2);
    handle->Request();
  }
  Invalidate();
  if (m_bTopmost) ::SetWindowPos(GetSafeHwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  CenterWindow();
  CClientDC dc(this);
  CreateArial(m_TitleFont, &dc, 13, FW_BOLD);
  for (CFont& font : m_LabelFonts) CreateArial(font, &dc, 10, FW_NORMAL);
  const UINT labels[] = {kAvailable, kNetPosition, kQuantityLabel};
  if (CWnd* title = GetDlgItem(kTitle)) title->SetFont(&m_TitleFont);
  for (int i = 0; i < 3; ++i) {
    if (CWnd* label = GetDlgItem(labels[i])) label->SetFont(&m_LabelFonts[i]);
  }
  SetDlgItemText(kTitle, Unmnemonic(m_strTitle).GetString());
  SetCaptionFromTitle(*this, kTitle);
  SetAvailableText(0);
  SetDlgItemText(kQuantityEdit, u"0");
  SetDlgItemText(kNetPosition, Unmnemonic(m_strNetPosition).GetString());
  for (const UINT id : {kQuantityLabel, kApplyButton, kCancelButton}) {
    SetDlgItemText(id, account::LoadAccountString(id).GetString());
  }
  return TRUE;
}

void CCreateCoverBox::SetAvailableText(int available) {
  SetDlgItemText(kAvailable, Unmnemonic(Formatted(m_strAvailableFormat, available)).GetString());
}

void CCreateCoverBox::OnQueryAvailable(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure) {
  if (!handle || !account::IsHandle<CAPI_client_covercall_queryavailable>(handle)) return;
  account::ThrowIfError(handle);
  const auto* reply = account::ReplyOf<client_covercall_queryavailable_rsp>(handle);
  if (reply == nullptr || closure == nullptr) return;
  *closure = boost::bind(&CCreateCoverBox::ApplyAvailable, this, reply->AvailableQty);
}

void CCreateCoverBox::ApplyAvailable(int available) {
  m_nAllowedMax = std::max(0, std::min(available, m_nPositionQty));
  m_bAnswered = true;
  if (GetSafeHwnd() == nullptr) return;
  SetAvailableText(available);
  if (m_nAllowedMax == 0) {
    if (CWnd* apply = GetDlgItem(kApplyButton)) apply->EnableWindow(FALSE);
  }
  SendDlgItemMessage(kSpin, UDM_SETRANGE32, 0, m_nAllowedMax);
  if (CWnd* edit = GetDlgItem(kQuantityEdit))
    SendDlgItemMessage(kSpin, UDM_SETBUDDY, reinterpret_cast<WPARAM>(edit->GetSafeHwnd()), 0);
}

void CCreateCoverBox::ReadQuantity() {
  BOOL read = FALSE;
  const int value = static_cast<int>(GetDlgItemInt(kQuantityEdit, &read, TRUE));
  m_nCoverQty = read ? value : 0;
}

void CCreateCoverBox::OnDeltaposSpin(NMHDR* pNMHDR, LRESULT* pResult) {
  ReadQuantity();
  *pResult = 1;
  const int stepped = m_nCoverQty + reinterpret_cast<NMUPDOWN*>(pNMHDR)->iDelta;
  if (stepped < 0 || stepped > m_nAllowedMax) return;
  m_nCoverQty = stepped;
  SetDlgItemInt(kQuantityEdit, static_cast<UINT>(m_nCoverQty), TRUE);
}

void CCreateCoverBox::OnApply() {
  ReadQuantity();
  if (m_nCoverQty > 0 && m_nCoverQty <= m_nAllowedMax) {
    OnOK();
    return;
  }
  TrvMessageBox(this, account::LoadAccountString(kRefusedTitle).GetString(),
                Formatted(account::LoadAccountString(kRefusedText), m_nAllowedMax).GetString(), nullptr, CSize(0, 0),
                kTrvMessageBoxConfirm, 1);
}

void CCreateCoverBox::OnOK() { SafeClose(1); }

void CCreateCoverBox::OnCancel() { SafeClose(0); }

void CCreateCoverBox::SafeClose(int ok) {
  if (m_bClosing) return;
  m_bClosing = true;
  const HWND window = GetSafeHwnd();
  SafeCloseWindow2({this}, [window, ok] {
    if (::IsWindow(window)) ::PostMessage(window, kCloseMessage, static_cast<WPARAM>(ok), 0);
  });
}

LRESULT CCreateCoverBox::OnCloseMessage(WPARAM wParam, LPARAM) {
  if (wParam != 0) {
    CDialog::OnOK();
  } else {
    CDialog::OnCancel();
  }
  return 0;
}

LRESULT CCreateCoverBox::OnNcHitTest(CPoint) { return HTCAPTION; }

void CCreateCoverBox::OnPaint() { CPaintDC dc(this); }

void CCreateCoverBox::OnNcDestroy() {
  CDialog::OnNcDestroy();
  if (!m_bTopmost) delete this;
}
