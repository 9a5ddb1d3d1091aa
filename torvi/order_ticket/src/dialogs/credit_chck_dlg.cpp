/*
 * Asks the user to confirm or cancel an order that comes with credit reasons, and takes a remark
 * and, where allowed, a cover quantity. Each public form of the constructor copies one kind of
 * order record and sets the side and title; m_bTrigger then tells GetItemValue which record to
 * read. OnInitDialog builds the grid, fills it, hides what does not apply, and last puts the texts
 * in the current language. The remark and quantity are copied from the controls on both confirm
 * and cancel.
 */
#include "order_ticket/credit_chck_dlg.h"

#include <array>
#include <cstdlib>

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "dialogs/dialog_support.h"
#include "mfc/c_time.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "module/order_ticket_ids.h"
#include "module/order_ticket_module.h"
#include "order_ticket/order_texts.h"
#include "order_ticket/price_text.h"
#include "texts/text_fields.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/grid/grid_row_trait_xp.h"
#include "ui/widgets/title_caption.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/controls.h"
#include "win32/dialog_message.h"
#include "win32/gdi.h"
#include "win32/input.h"
#include "win32/listview.h"
#include "win32/message_queue.h"
#include "win32/tchar.h"
#include "win32/window.h"
#include "win32/window_position.h"

using namespace order_ticket_ids;
using order_ticket::LoadLanguageString;
using order_ticket::LoadOrderTicketString;
using order_ticket::WideFieldText;

namespace {

using order_ticket::Wide;

constexpr int kTitlePixels = 18;
constexpr double kCellMargin = 1.2;
constexpr int kListPoints = 85;
constexpr int kCompanyWithFundTransfer = 2;

// The position in the table is the digit key that picks the remark: 0 gives "day trade only" and 3
// gives "cover call". Adding or moving an entry changes the keys. The line breaks are CR LF
// because an edit control needs both.
constexpr std::array<LPCWSTR, 10> kPresetRemarks = {
    u"day trade only",
    u"deposited, not updated yet",
    u"well established client promised to pay in within \r\ntoday",
    u"cover call",
    u"hedge to reduce margin / position liquidation in \r\nprogress",
    u"sufficient cash in global futures account",
    u"sufficient cash in stock options account",
    u"sufficient cash in HK futures account",
    u"sufficient cash in HK stock account",
    u"sufficient cash in global",
};

// The digit of a key, on the main keyboard or the number pad; -1 for another key.
int DigitOfKey(WPARAM key) {
  if (key >= '0' && key <= '9') return static_cast<int>(key - '0');
  if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9) return static_cast<int>(key - VK_NUMPAD0);
  return -1;
}

CString YesOr(bool yes, LPCWSTR no) { return yes ? CString(u"YES") : CString(no); }

// This condition alone does not show the fund transfer button; ShowsFundTransfer also looks at the
// available cash.
bool IsCompanyWithFundTransfer() { return static_cast<int>(AfxGetCompanyType()) == kCompanyWithFundTransfer; }

}  // namespace

IMPLEMENT_DYNAMIC(CCreditChckDlg, CDialog)

BEGIN_MESSAGE_MAP(CCreditChckDlg, CDialog)
  ON_BN_CLICKED(kCreditCancel, &CCreditChckDlg::OnBnClickedButtonAdvordCreditckCancel)
  ON_BN_CLICKED(kCreditConfirm, &CCreditChckDlg::OnBnClickedButtonAdvordCreditckConfirm)
  ON_BN_CLICKED(kCreditFundTransfer, &CCreditChckDlg::OnBnClickedOrderButtonAdvordCreditckFundtransfer)
  ON_EN_KILLFOCUS(kCreditCoverQtyEdit, &CCreditChckDlg::OnEnKillfocusEditCreditickCoverQty)
  ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CCreditChckDlg::CCreditChckDlg(CWnd* parent, CString reasons, int decimals, int max_cover_qty, CString currency)
    : CDialog(kCreditCheckDialog, parent),
      m_strReasons(reasons),
      m_strCurrency(currency),
      m_nMaxCoverQty(max_cover_qty),
      m_nDecimals(decimals) {}

CCreditChckDlg::CCreditChckDlg(CWnd* parent, CString reasons, tagCLIENT_ORDER_REQUESTCREATE& order, int decimals,
                               int max_cover_qty, CString currency)
    : CCreditChckDlg(parent, reasons, decimals, max_cover_qty, currency) {
  m_strTitle = u"CREDITCHECKING";
  m_Order = order;
  // The side is fixed here, before the window exists, because InitGrid chooses the row colours
  // from it. Any value other than 1 is shown as a sell.
  m_bBuy = order.BuySell == 1;
}

CCreditChckDlg::CCreditChckDlg(CWnd* parent, CString reasons, tagTRIGGER_ORDER_REQUESTCREATE& order, int decimals,
                               int max_cover_qty, CString currency)
    : CCreditChckDlg(parent, reasons, decimals, max_cover_qty, currency) {
  m_strTitle = u"CREDIT CHECKING";
  m_TriggerOrder = order;
  // Selects m_TriggerOrder in GetItemValue; without it the rows would be read from m_Order, which
  // this constructor does not fill.
  m_bTrigger = TRUE;
  m_bBuy = order.BuySell == 1;
}

CCreditChckDlg::~CCreditChckDlg() = default;

CString CCreditChckDlg::PresetRemark(int digit) {
  // Also covers the -1 that DigitOfKey returns for other keys, which gives an empty remark.
  if (digit < 0 || digit >= static_cast<int>(kPresetRemarks.size())) return CString();
  return CString(kPresetRemarks[static_cast<std::size_t>(digit)]);
}

// Reads leading digits only: "12abc" gives 12, and an empty or non-numeric text gives 0.
int CCreditChckDlg::GetCoverQty() const { return _wtoi(m_strCoverQty.GetString()); }

void CCreditChckDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kCreditList, m_listCtrl);
  DDX_Text(pDX, kCreditTitle, m_strTitle);
  DDX_Text(pDX, kCreditReasons, m_strReasons);
  DDX_Text(pDX, kCreditRemarkEdit, m_strRemark);
  // Exchanged as text, not as a number, so an empty or odd entry does not stop the data exchange;
  // GetCoverQty converts it when needed.
  DDX_Text(pDX, kCreditCoverQtyEdit, m_strCoverQty);
}

BOOL CCreditChckDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_fontTitle.CreateFont(kTitlePixels, 0, 0, 0, FW_HEAVY, FALSE, FALSE, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                         CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, u"Calibri");
  if (CWnd* title = GetDlgItem(kCreditTitle)) title->SetFont(&m_fontTitle);
  // The columns must exist before InitData sets the texts of columns 1 and 2, and the rows must
  // exist before SetLang renames them.
  InitGrid();
  InitData();
  CenterWindow(CWnd::FromHandle(::GetDesktopWindow()));
  SetWindowPos(CWnd::FromHandle(HWND_TOPMOST), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  // The company type that may offer fund transfers also has its remark box disabled, so nothing
  // can be typed there.
  if (static_cast<int>(AfxGetCompanyType()) == 2) {
    if (CWnd* remark = GetDlgItem(kCreditRemarkEdit)) remark->EnableWindow(FALSE);
  }
  // A maximum of 0 means no cover quantity can be given, so the box and its label are hidden; the
  // box then stays empty, which counts as 0 and passes CheckCoverQty.
  if (m_nMaxCoverQty == 0) {
    if (CWnd* label = GetDlgItem(kCreditCoverQtyLabel)) label->ShowWindow(SW_HIDE);
    if (CWnd* edit = GetDlgItem(kCreditCoverQtyEdit)) edit->ShowWindow(SW_HIDE);
  }
  SetLang(CConfigData::GetInstance()->GetLangue());
  return TRUE;
}

void CCreditChckDlg::InitGrid() {
  m_listCtrl.SetCellMargin(kCellMargin);
  CFont font;
  if (font.CreatePointFont(kListPoints, u"Arial")) {
    LOGFONTW logfont{};
    font.GetLogFont(&logfont);
    m_listCtrl.SetListFont(logfont);
  }
  m_listCtrl.SetDefaultRowTrait(CGridRowTraitXP::CreateInstance());
  m_listCtrl.InsertHiddenLabelColumn();
  m_listCtrl.InsertColumnTrait(1, u"Property", LVCFMT_RIGHT, 200, 1, CGridColumnTraitText::CreateInstance());
  m_listCtrl.InsertColumnTrait(2, u"value", LVCFMT_LEFT, 100, 2, CGridColumnTraitText::CreateInstance());
  m_listCtrl.FitAllColumns(1);
  if (m_bBuy) {
    m_listCtrl.SetRowColor(RGB(237, 240, 254), RGB(194, 210, 254));
  } else {
    m_listCtrl.SetRowColor(RGB(255, 213, 213), RGB(254, 243, 248));
  }
}

void CCreditChckDlg::InitData() {
  const CString labels = LoadOrderTicketString(kCreditLabelsText);
  int at = 0;
  // The labels decide how many rows there are, and a label's position decides its value through
  // GetItemValue. The label text must therefore keep the order of the cases there; a label beyond
  // the last case gets an empty value.
  for (int row = 0;; ++row) {
    const CString label = labels.Tokenize(u"|", at);
    // Tokenize sets the position to -1 when no token is left, which ends the loop.
    if (at < 0 || label.IsEmpty()) break;
    const CString key = [row] {
      CString number;
      number.Format(u"%d", row);
      return number;
    }();
    const int item = m_listCtrl.InsertItem(row, key.GetString());
    m_listCtrl.SetItemText(item, 1, label.GetString());
    m_listCtrl.SetItemText(item, 2, GetItemValue(row).GetString());
  }

  CRect list;
  m_listCtrl.GetWindowRect(&list);
  ScreenToClient(&list);
  const int rows = m_listCtrl.GetItemCount();
  CRect row_rect;
  // The height is measured from a real row, so the rows must be inserted first; with no rows, or
  // if the measuring fails, it is 0.
  const int row_height = rows > 0 && m_listCtrl.GetItemRect(0, &row_rect, LVIR_BOUNDS) ? row_rect.Height() : 0;
  // Fits the grid to its rows so that none are left blank below. Ten rows 17 pixels high give 10 *
  // 18 - 5, so the grid ends 175 pixels below its top.
  list.bottom = list.top + rows * (row_height + 1) - 5;
  m_listCtrl.MoveWindow(&list);
  // The two visible columns share the width, less 5 pixels: a list 400 wide gives 197 and 198.
  m_listCtrl.SetColumnWidth(1, list.Width() / 2 - 3);
  m_listCtrl.SetColumnWidth(2, list.Width() / 2 - 2);
  if (CWnd* reasons = GetDlgItem(kCreditReasons)) {
    CRect rect;
    reasons->GetWindowRect(&rect);
    ScreenToClient(&rect);
    // The reasons box starts 5 pixels under the resized grid and keeps its lower edge, so it grows
    // when the grid gets shorter.
    rect.top = list.bottom + 5;
    reasons->MoveWindow(&rect);
  }
  if (CWnd* fund_transfer = GetDlgItem(kCreditFundTransfer)) {
    fund_transfer->ShowWindow(ShowsFundTransfer() ? SW_SHOW : SW_HIDE);
  }
  CenterWindow(CWnd::FromHandle(::GetDesktopWindow()));
}

// The first reasons line says last how much cash is available; only a broker that offers
// fund transfers shows the button, and only when that is not a shortfall.
bool CCreditChckDlg::ShowsFundTransfer() const {
  if (!IsCompanyWithFundTransfer()) return false;
  // For a first line "Cash: -300" the text after the last colon is " -300", which is negative, so
  // the button is hidden; "Cash: 0" shows it. Taking the last colon allows others earlier in the
  // line. Without any colon ReverseFind gives -1, and the whole line is converted.
  const int line_end = m_strReasons.Find(u'\r');
  const CString first_line = line_end >= 0 ? m_strReasons.Left(line_end) : CString();
  const CString value = first_line.Mid(first_line.ReverseFind(u':') + 1);
  return WStringToDoubleNoCommas(Wide(value)) >= 0;
}

CString CCreditChckDlg::GetItemValue(int row) {
  // The two forms read the same fields of their own record.
  const auto value_of = [this, row](const auto& order) -> CString {
    switch (row) {
      case 0:
        return WideFieldText(order.AccountID);
      case 1:
        return WideFieldText(order.Symbol);
      case 2:
        return CString(
            FormatPriceText(WStringToDoubleNoCommas(Wide(WideFieldText(order.Price))), m_nDecimals, false, false));
      case 3:
        return CCommData::GetInstance()->GetBuyOrSellStr(static_cast<korvane_common::BuySellType>(order.BuySell));
      case 4:
        return CString(FormatIntegerToString(order.Qty, true));
      case 5:
        return m_strCurrency;
      case 6:
        return CCommData::GetInstance()->GetOVTypeString(static_cast<korvane_common::OVType>(order.OV), 0);
      case 7:
        return YesOr(order.OI == 1, m_bTrigger ? u"NO" : u"No");
      case 8:
        return YesOr(order.Status == 3, u"No");
      case 9: {
        // Read when the row is filled, so it shows when the dialog opened and does not run on.
        CTime now = CTime::GetCurrentTime();
        if (m_bTrigger) return now.Format(u"%m-%d-%y %H:%M:%S");
        CString text;
        return CConfigData::GetInstance()->GetFormatDateTimeAMPM(text, now);
      }
      default:
        return CString();
    }
  };
  return m_bTrigger ? value_of(m_TriggerOrder) : value_of(m_Order);
}

void CCreditChckDlg::SetRowLabels(const CString& labels) {
  // A missing language text leaves the labels that InitData set.
  if (labels.IsEmpty()) return;
  int at = 0;
  for (int row = 0; row < m_listCtrl.GetItemCount(); ++row) {
    const CString label = labels.Tokenize(u"|", at);
    // With fewer labels than rows, the remaining rows keep the labels they have.
    if (at < 0) break;
    m_listCtrl.SetItemText(row, 1, label.GetString());
  }
}

// The language number is not used: the texts come from the loaders, which take no language from
// here.
void CCreditChckDlg::SetLang(int) {
  CCommData::DialogControlI18nHelper(this, nullptr);
  SetCaptionFromTitle(*this, kCreditTitle);
  SetRowLabels(LoadLanguageString(kCreditLabelsText));
  if (m_nMaxCoverQty > 0) {
    CString label;
    // The loaded text serves as the format string and gets one int, so its translations must keep
    // a single integer placeholder.
    label.Format(LoadOrderTicketString(kCoverQtyLabelText).GetString(), m_nMaxCoverQty);
    SetDlgItemText(kCreditCoverQtyLabel, label.GetString());
  }
}

BOOL CCreditChckDlg::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_KEYDOWN) {
    const int digit = DigitOfKey(pMsg->wParam);
    CWnd* cover = GetDlgItem(kCreditCoverQtyEdit);
    CWnd* focus = CWnd::GetFocus();
    const bool in_cover = cover != nullptr && focus != nullptr && focus->GetSafeHwnd() == cover->GetSafeHwnd();
    // Outside the cover quantity box a digit replaces the whole remark, even while the user is
    // typing in the remark box. Inside the quantity box digits pass through, or no quantity could
    // be typed.
    if (digit >= 0 && !in_cover) {
      SetDlgItemText(kCreditRemarkEdit, u"");
      SetDlgItemText(kCreditRemarkEdit, PresetRemark(digit).GetString());
      // Consuming the key stops it from becoming a character, so the digit itself is not added to
      // the remark.
      return TRUE;
    }
  }
  return CDialog::PreTranslateMessage(pMsg);
}

void CCreditChckDlg::CheckCoverQty() {
  // Reads the box directly, so the check also works when focus leaves it and no data exchange has
  // run.
  GetDlgItemText(kCreditCoverQtyEdit, m_strCoverQty);
  const int quantity = GetCoverQty();
  // Both ends are allowed: with a maximum of 500, 0 and 500 pass, while 501 and -1 bring up the
  // warning. Nothing is returned, so callers cannot tell whether it was shown.
  if (quantity >= 0 && quantity <= m_nMaxCoverQty) return;
  TrvMessageBox(nullptr, LoadOrderTicketString(kCoverQtyWarningTitleText), LoadOrderTicketString(kCoverQtyWarningText),
                nullptr, CSize(229, 150), kTrvMessageBoxOk, TRUE);
}

void CCreditChckDlg::OnEnKillfocusEditCreditickCoverQty() { CheckCoverQty(); }

void CCreditChckDlg::OnBnClickedButtonAdvordCreditckConfirm() {
  UpdateData(TRUE);
  // The warning informs; the quantity goes as typed.
  CheckCoverQty();
  CDialog::OnOK();
}

void CCreditChckDlg::OnBnClickedButtonAdvordCreditckCancel() {
  // Cancel copies the controls too, so the remark and quantity members hold what was typed even
  // when the order is refused.
  UpdateData(TRUE);
  CDialog::OnCancel();
}

void CCreditChckDlg::OnBnClickedOrderButtonAdvordCreditckFundtransfer() {
  // Posted, not sent, so the click returns at once and this dialog stays open; without a main
  // window nothing happens.
  if (CWnd* main = AfxGetMainWnd()) ::PostMessageW(main->GetSafeHwnd(), kWmNewFundTransferPane, 0, 0);
}

void CCreditChckDlg::OnLButtonDown(UINT, CPoint) { SendMessage(WM_SYSCOMMAND, 0xF012, 0); }
