#include "order_query/client_auto_reverse_update_dlg.h"

#include <string>

#include "common_api/comm_data.h"
#include "config_store/res_mgr.h"
#include "mfc/data_exchange.h"
#include "mfc/dc.h"
#include "mfc/message_map.h"
#include "module/order_query_module.h"
#include "shared_controls/sel_symbol.h"
#include "win32/code_page.h"
#include "win32/gdi.h"

namespace {

// The numeric edit's value cut to a whole number, or the number into the edit.
void ExchangeWhole(CDataExchange* pDX, COXNumericEdit& edit, int& value) {
  if (edit.GetSafeHwnd() == nullptr) return;
  if (pDX->m_bSaveAndValidate) {
    value = static_cast<int>(edit.GetValue());
  } else {
    edit.SetValue(static_cast<double>(value));
  }
}

template <std::size_t N>
CString DetailText(const char (&field)[N]) {
  return CString(win32::MultiByteToWide(std::string_view(field, strnlen(field, N)), CP_THREAD_ACP).c_str());
}

}  // namespace

IMPLEMENT_DYNAMIC(CClientAutoReverseUpdateDlg, CDialog)

BEGIN_MESSAGE_MAP(CClientAutoReverseUpdateDlg, CDialog)
  ON_WM_NCHITTEST()
  ON_BN_CLICKED(CClientAutoReverseUpdateDlg::kSymbolButton, &CClientAutoReverseUpdateDlg::OnBnClickedSymbol)
  ON_BN_CLICKED(CClientAutoReverseUpdateDlg::kEnableBox, &CClientAutoReverseUpdateDlg::OnBnClickedEnable)
  ON_BN_CLICKED(CClientAutoReverseUpdateDlg::kSave, &CClientAutoReverseUpdateDlg::OnBnClickedSave)
  ON_BN_CLICKED(CClientAutoReverseUpdateDlg::kCancel, &CClientAutoReverseUpdateDlg::OnBnClickedCancel)
END_MESSAGE_MAP()

CClientAutoReverseUpdateDlg::CClientAutoReverseUpdateDlg(CWnd* pParent) : CDialog(IDD, pParent) {
  m_wndBidSpread.SetFractionalDigitCount(0);
  m_wndAskSpread.SetFractionalDigitCount(0);
}

CClientAutoReverseUpdateDlg::~CClientAutoReverseUpdateDlg() = default;

void CClientAutoReverseUpdateDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kTitle, m_wndTitle);
  DDX_Text(pDX, kAccountEdit, m_strAccount);
  DDX_Text(pDX, kSymbolEdit, m_strSymbol);
  DDX_Control(pDX, kBidEdit, m_wndBidSpread);
  ExchangeWhole(pDX, m_wndBidSpread, m_nBidSpread);
  DDX_Control(pDX, kAskEdit, m_wndAskSpread);
  ExchangeWhole(pDX, m_wndAskSpread, m_nAskSpread);
  DDX_Check(pDX, kEnableBox, m_nEnable);
}

BOOL CClientAutoReverseUpdateDlg::OnInitDialog() {
  order_query::ScopedOrderQueryResources resources;
  CDialog::OnInitDialog();
  m_wndTitle.SetWindowText(order_query::LoadOrderQueryString(kTitle));
  CClientDC dc(&m_wndTitle);
  LOGFONTW font{};
  font.lfHeight = -MulDiv(10, dc.GetDeviceCaps(LOGPIXELSY), 72);
  font.lfWeight = FW_BOLD;
  font.lfCharSet = DEFAULT_CHARSET;
  std::char_traits<char16_t>::copy(font.lfFaceName, u"Arial", 6);
  m_TitleFont.CreateFontIndirect(&font);
  m_wndTitle.SetFont(&m_TitleFont, TRUE);
  for (UINT id : {static_cast<UINT>(kAccountLabel), static_cast<UINT>(kAccountEdit)}) {
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(FALSE);
  }
  SetWindowPos(nullptr, m_Centre.x + 50, m_Centre.y - 100, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOZORDER);
  return TRUE;
}

LRESULT CClientAutoReverseUpdateDlg::OnNcHitTest(CPoint) { return HTCAPTION; }

void CClientAutoReverseUpdateDlg::OnBnClickedSymbol() {
  UpdateData(TRUE);
  CRect button;
  if (CWnd* symbol = GetDlgItem(kSymbolButton)) symbol->GetWindowRect(&button);
  CSelSymbol selector(this, CPoint(button.right, button.bottom));
  if (selector.DoModal() != IDOK) return;
  m_strSymbol = selector.GetSymbolStr();
  m_strExchange = selector.GetExchangeStr();
  UpdateData(FALSE);
}

void CClientAutoReverseUpdateDlg::OnBnClickedEnable() {
  m_nEnable = m_nEnable == 0 ? 1 : 0;
  UpdateData(TRUE);
}

bool CClientAutoReverseUpdateDlg::CheckSymbol(CString* detail) {
  detail->Empty();
  if (m_strSymbol.IsEmpty()) return false;
  const std::string narrow = win32::WideToMultiByte(m_strSymbol.GetString(), CP_ACP);
  const auto found = CCommData::GetInstance()->GetSymboldetailDB(narrow.c_str());
  if (!found) {
    *detail = m_strSymbol;
    return false;
  }
  m_strSymbol = DetailText(found->Symbol);
  m_strExchange = DetailText(found->Exchange);
  return true;
}

void CClientAutoReverseUpdateDlg::OnBnClickedSave() {
  UpdateData(TRUE);
  CString detail;
  if (!CheckSymbol(&detail)) {
    AfxMessageBox(order_query::LoadOrderQueryString(kInvalidSymbolText) + u" : " + detail, MB_OK);
    return;
  }
  UpdateData(FALSE);
  OnOK();
}

void CClientAutoReverseUpdateDlg::OnBnClickedCancel() { OnCancel(); }
