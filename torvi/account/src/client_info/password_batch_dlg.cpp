#include "account/client_info/password_batch_dlg.h"

#include <vector>

#include "account/client_info/send_password_email_dlg.h"
#include "cash_voucher/cash_voucher_columns.h"
#include "common_api/safe_close.h"
#include "config_store/config_data.h"
#include "mfc/data_exchange.h"
#include "mfc/menu.h"
#include "mfc/message_map.h"
#include "module/account_module.h"
#include "module/account_strings.h"
#include "win32/cursor.h"
#include "win32/listview.h"
#include "win32/message_box.h"
#include "win32/window_position.h"

IMPLEMENT_DYNAMIC(CPasswordBatch, CDialog)

BEGIN_MESSAGE_MAP(CPasswordBatch, CDialog)
  ON_WM_CLOSE()
  ON_BN_CLICKED(CPasswordBatch::kPrintButton, &CPasswordBatch::OnPrintPassword)
  ON_BN_CLICKED(CPasswordBatch::kEmailButton, &CPasswordBatch::OnEmailNewPassword)
  ON_NOTIFY(NM_RCLICK, CPasswordBatch::kList, &CPasswordBatch::OnListRClick)
  ON_COMMAND(CPasswordBatch::kDeleteSelected, &CPasswordBatch::OnDeleteSelected)
  ON_COMMAND(CPasswordBatch::kDeleteAll, &CPasswordBatch::OnDeleteAll)
  ON_MESSAGE(CPasswordBatch::kCloseMessage, &CPasswordBatch::OnCloseMessage)
END_MESSAGE_MAP()

namespace {

constexpr const char16_t* kPrintTitle = u"PASSWORD BATCH PRINT";
constexpr const char16_t* kHkfFutures = u"HKF FUTURES";
constexpr const char16_t* kHkfOptions = u"HKF STK OPTIONS";
constexpr const char16_t* kGlobalFutures = u"GLOBAL FUTURES";

// The markets' texts by language: HKF futures, HKF stock options, global futures, and
// global futures after HKF futures alone.
struct MarketTexts {
  const char16_t* futures;
  const char16_t* options;
  const char16_t* global;
  const char16_t* global_after_futures;
};
constexpr MarketTexts kMarketTexts[] = {
    {u"HKF FUTURES", u"HKF STK OPTIONS", u"GLOBAL FUTURES", u"GLOBAL FUTURES"},
    {u"香港期貨", u"香港股票期權", u"環球期貨", u"環球期貨"},
    {u"香港期货", u"香港股票期权", u"环球期货", u"全球期货"},
};

}  // namespace

CPasswordBatch::CPasswordBatch(CWnd* parent) : CDialog(kTemplateId, parent) {}
CPasswordBatch::~CPasswordBatch() = default;

INT_PTR CPasswordBatch::DoModal() {
  account::ScopedAccountResources resources;
  return CDialog::DoModal();
}

void CPasswordBatch::SetEmailConfig(const CString& server, int flag, const CString& user, const CString& password) {
  m_strSmtpServer = server;
  m_nAuthorization = flag;
  m_strUserName = user;
  m_strPassword = password;
}

void CPasswordBatch::GetEmailConfig(CString& server, int& flag, CString& user, CString& password) const {
  server = m_strSmtpServer;
  flag = m_nAuthorization;
  user = m_strUserName;
  password = m_strPassword;
}

CString CPasswordBatch::AccountTypeText(const CString& account_type, int language) {
  CString result;
  if (language < 0 || language > 2) return result;
  const MarketTexts& texts = kMarketTexts[language];
  bool futures = false;
  bool options = false;
  int position = 0;
  for (CString part = account_type.Tokenize(u"|", position); position >= 0;
       part = account_type.Tokenize(u"|", position)) {
    if (part == kHkfFutures) {
      result = texts.futures;
      futures = true;
    } else if (part == kHkfOptions) {
      result = futures ? result + u" | " + texts.options : CString(texts.options);
      options = true;
    } else if (part == kGlobalFutures) {
      if (options) {
        result += CString(u" | ") + texts.global;
      } else if (futures) {
        result += CString(u" | ") + texts.global_after_futures;
      } else {
        result = texts.global;
      }
    }
  }
  return result;
}

CString CPasswordBatch::LoginChannelText(int service_type) {
  static constexpr const char16_t* kNames[] = {u"Windows Downlad App", u"Iphone", u"Web", u"IVR", u"Gphone",
                                               u"AMI Client"};
  return service_type >= 1 && service_type <= 6 ? CString(kNames[service_type - 1]) : CString();
}

void CPasswordBatch::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kList, m_listPrint);
}

BOOL CPasswordBatch::OnInitDialog() {
  CDialog::OnInitDialog();
  m_listPrint.SetCellMargin(1.2);
  m_listPrint.SetDefaultRowTrait();
  m_listPrint.InsertHiddenLabelColumn();
  const std::vector<CString> headings = account::SplitAccountText(account::LoadOwnAccountString(kHeadingsText));
  for (int column = 1; column <= 6; ++column) {
    const CString heading = column - 1 < static_cast<int>(headings.size()) ? headings[column - 1] : CString();
    m_listPrint.InsertColumnTrait(column, heading.GetString(), LVCFMT_LEFT, 80, column - 1, nullptr);
  }
  m_listPrint.SetRowColor(RGB(225, 231, 232), RGB(183, 196, 198));
  m_listPrint.CreateViewListFont(static_cast<int>(CConfigData::GetInstance()->GetFontSizeString()));
  const int language = CConfigData::GetInstance()->GetLangue();
  if (m_pPrintList != nullptr) {
    int row = 0;
    for (const auto& [key, item] : *m_pPrintList) {
      const int at = m_listPrint.InsertItem(row++, key.GetString());
      m_listPrint.SetItemText(at, 1, item.LoginID);
      m_listPrint.SetItemText(at, 2, item.AccountID);
      m_listPrint.SetItemText(at, 3, item.AccountName);
      m_listPrint.SetItemText(at, 4, AccountTypeText(item.AccountType, language));
      m_listPrint.SetItemText(at, 5, LoginChannelText(item.ServiceType));
      m_listPrint.SetItemText(at, 6, CConfigData::GetInstance()->SetFormatDate(item.ExpiryDate));
      m_listPrint.SetItemData(at, item.ServiceType >= 1 && item.ServiceType <= 6 ? item.ServiceType : 0);
    }
  }
  m_listPrint.FitAllColumns(TRUE);
  ::SetWindowPos(GetSafeHwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
  account::TranslateCashVoucherControls(*this);
  account::SetCashVoucherHeadings(m_listPrint, account::LoadAccountString(kHeadingsText), 6);
  SetWindowText(account::LoadAccountString(kTemplateId));
  return TRUE;
}

void CPasswordBatch::OnPrintPassword() {
  if (m_listPrint.GetItemCount() == 0) return;
  if (m_listPrint.PrintList(m_listPrint, kPrintTitle) && m_pPrintList != nullptr) m_pPrintList->clear();
}

void CPasswordBatch::OnEmailNewPassword() {
  if (m_listPrint.GetItemCount() == 0) return;
  if (m_strSmtpServer.IsEmpty()) {
    AfxMessageBox(account::LoadAccountString(kSmtpEmptyText).GetString(), MB_OK);
    return;
  }
  SendPasswordEmailDialog sending;
  sending.SetEmailConfig(m_strSmtpServer, m_nAuthorization, m_strUserName, m_strPassword);
  for (int row = 0; row < m_listPrint.GetItemCount(); ++row) {
    const int type = static_cast<int>(m_listPrint.GetItemData(row));
    sending.AddAccount(m_listPrint.GetItemText(row, 2), m_listPrint.GetItemText(row, 3), type == 0 ? 1 : type);
  }
  sending.DoModal();
}

void CPasswordBatch::OnListRClick(NMHDR* pNMHDR, LRESULT* pResult) {
  const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR);
  *pResult = 0;
  CMenu menu;
  menu.CreatePopupMenu();
  menu.AppendMenu(MF_STRING | (click->iItem < 0 ? MF_DISABLED | MF_GRAYED : 0), kDeleteSelected,
                  account::LoadAccountString(kDeleteSelectedText).GetString());
  menu.AppendMenu(MF_STRING, kDeleteAll, account::LoadAccountString(kDeleteAllText).GetString());
  CPoint point;
  ::GetCursorPos(&point);
  menu.TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, this);
}

void CPasswordBatch::OnDeleteSelected() {
  if (m_pPrintList == nullptr) return;
  for (int row = m_listPrint.GetNextItem(-1, LVNI_SELECTED); row >= 0;
       row = m_listPrint.GetNextItem(-1, LVNI_SELECTED)) {
    m_pPrintList->erase(m_listPrint.GetItemText(row, 0));
    m_listPrint.DeleteItem(row);
  }
}

void CPasswordBatch::OnDeleteAll() {
  m_listPrint.DeleteAllItems();
  if (m_pPrintList != nullptr) m_pPrintList->clear();
}

void CPasswordBatch::OnCancel() {
  if (m_bClosing) return;
  m_bClosing = true;
  const HWND window = GetSafeHwnd();
  SafeCloseWindow2({this}, [window] {
    if (::IsWindow(window)) ::PostMessage(window, kCloseMessage, 0, 0);
  });
}

LRESULT CPasswordBatch::OnCloseMessage(WPARAM, LPARAM) {
  EndDialog(IDCANCEL);
  return 0;
}
