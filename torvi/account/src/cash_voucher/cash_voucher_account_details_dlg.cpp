/*
 * Presents one cash voucher in a two-column list of labels and values, with buttons to approve or
 * reject it. Show stores the data, clears the list and makes the window visible; Fill writes the
 * rows once data for the owner's current voucher is supplied. Both end up in SetLang, which
 * rebuilds the title from the stored heading and relabels whatever rows exist. A decision goes to
 * the owner, and the dialog is then hidden rather than destroyed, so the same window can be shown
 * again.
 */
#include "account/cash_voucher/cash_voucher_account_details_dlg.h"

#include <string>

#include "account/account_number_texts.h"
#include "account/cash_voucher/cash_voucher_cmd.h"
#include "cash_voucher/cash_voucher_columns.h"
#include "cash_voucher/cash_voucher_texts.h"
#include "common_api/account_balance_data.h"
#include "config_store/config_data.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "mfc/string_conversion.h"
#include "module/account_module.h"
#include "module/account_strings.h"
#include "ui/panes/pane_messages.h"
#include "win32/gdi.h"
#include "win32/listview.h"

namespace {

constexpr int kLabelColumn = 1;
constexpr int kValueColumn = 2;
constexpr int kColumnWidth = 109;
constexpr int kPoints = 9;

// The labels as the rows are first filled; text 1489 replaces them in a language.
constexpr const char16_t* kRowLabels[CCashVoucherAccountDetailsDlg::kRowCount] = {
    u"ACCOUNT ID",   u"CASH BALANCE", u"ACTION", u"AMOUNT",     u"NET BALANCE", u"CCY",
    u"REQUEST DATE", u"Remark",       u"AE",     u"REQUEST BY", u"DETAIL"};

// The title's word for a cash voucher in each language (0 to 2).
CString TitleWord(int lang) {
  static constexpr const char16_t* kWords[] = {u"CASH VOUCHER", u"現金存取", u"现金存取"};
  // The index is not checked here; SetLang admits only 0 to 2 before calling.
  return CString(kWords[lang]);
}

LOGFONTW ArialFont(CWnd& window, int weight) {
  LOGFONTW font{};
  CClientDC dc(&window);
  // Nine points at 96 dots per inch give -12, the negative sign asking for character height. The
  // six characters copied below are the five of the name and its terminator.
  font.lfHeight = -MulDiv(kPoints, dc.GetDeviceCaps(LOGPIXELSY), 72);
  font.lfWeight = weight;
  font.lfCharSet = DEFAULT_CHARSET;
  std::char_traits<char16_t>::copy(font.lfFaceName, u"Arial", 6);
  return font;
}

}  // namespace

bool CGridColumnTraitCashVoucherDetail::UpdateTextColor(int nRow, COLORREF& color) {
  // Only the amount row is coloured here, and the other rows keep the base trait's choice. Types 1
  // and 11 are drawn dark teal; all other types are red, as is the case of no voucher, which
  // counts as type 0.
  if (nRow != CCashVoucherAccountDetailsDlg::kAmountRow || m_pDialog == nullptr) {
    return CGridColumnTraitFractional::UpdateTextColor(nRow, color);
  }
  const auto voucher = m_pDialog->GetVoucher();
  const int type = voucher ? voucher->GetVoucherType() : 0;
  color = (type == 1 || type == 11) ? RGB(0, 64, 64) : RGB(174, 0, 0);
  return true;
}

IMPLEMENT_DYNAMIC(CCashVoucherAccountDetailsDlg, CDialog)

BEGIN_MESSAGE_MAP(CCashVoucherAccountDetailsDlg, CDialog)
  ON_BN_CLICKED(account::kDetailsApproveButton, &CCashVoucherAccountDetailsDlg::OnApprove)
  ON_BN_CLICKED(account::kDetailsRejectButton, &CCashVoucherAccountDetailsDlg::OnReject)
  ON_MESSAGE(WM_PANE_SETLANG, &CCashVoucherAccountDetailsDlg::OnSetLangMessage)
END_MESSAGE_MAP()

CCashVoucherAccountDetailsDlg::CCashVoucherAccountDetailsDlg(CCashVoucherCmd* owner, CWnd* parent)
    : CDialog(account::kDetailsDialogTemplate, parent), m_pOwner(owner) {}

CCashVoucherAccountDetailsDlg::~CCashVoucherAccountDetailsDlg() = default;

BOOL CCashVoucherAccountDetailsDlg::Create(CWnd* parent) {
  // The scoped object has to live until Create returns, because the dialog template is looked up
  // during that call.
  account::ScopedAccountResources resources;
  return CDialog::Create(account::kDetailsDialogTemplate, parent);
}

void CCashVoucherAccountDetailsDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, account::kDetailsListControl, m_wndList);
  DDX_Control(pDX, account::kDetailsApproveButton, m_btnApprove);
  DDX_Control(pDX, account::kDetailsRejectButton, m_btnReject);
}

BOOL CCashVoucherAccountDetailsDlg::OnInitDialog() {
  // The base call runs DoDataExchange, which attaches the list and the two buttons; the lines
  // below rely on those controls having windows.
  CDialog::OnInitDialog();
  SetWindowText(u"CASH VOUCHER");
  m_wndList.SetCellMargin(1.2);
  m_wndList.SetRowColor(RGB(225, 231, 232), RGB(183, 196, 198));
  m_wndList.InsertHiddenLabelColumn();
  auto* labels = new CGridColumnTraitText;
  LOGFONTW heavy = ArialFont(*this, 900);
  labels->SetFont(&heavy);
  m_wndList.InsertColumnTrait(kLabelColumn, u"", LVCFMT_LEFT, kColumnWidth, kLabelColumn, labels);
  // The value column is given the dialog itself, so that its colour can be worked out from
  // whichever voucher is current at drawing time.
  auto* values = new CGridColumnTraitCashVoucherDetail(this);
  LOGFONTW normal = ArialFont(*this, FW_NORMAL);
  values->SetFont(&normal);
  m_wndList.InsertColumnTrait(kValueColumn, u"", LVCFMT_LEFT, kColumnWidth, kValueColumn, values);
  LOGFONTW bold = ArialFont(*this, FW_BOLD);
  // SetFont does not take over a font, so this one is a member and lives as long as the dialog,
  // not just this method.
  m_fontReason.CreateFontIndirect(&bold);
  if (CWnd* reason = GetDlgItem(account::kDetailsReasonLabel)) reason->SetFont(&m_fontReason);
  // SizeToBitmap needs a loaded picture, so the button keeps its template size if loading fails.
  if (m_btnApprove.LoadBitmaps(account::kApprovePicture, account::kApprovePressedPicture)) m_btnApprove.SizeToBitmap();
  if (m_btnReject.LoadBitmaps(account::kRejectPicture, account::kRejectPressedPicture)) m_btnReject.SizeToBitmap();
  SetLang(CConfigData::GetInstance()->GetLangue());
  return TRUE;
}

boost::shared_ptr<CCashVoucherItem> CCashVoucherAccountDetailsDlg::GetVoucher() const {
  // Empty when no data is held, so callers test the result before using it.
  return m_pDetailData ? m_pDetailData->GetVoucher() : boost::shared_ptr<CCashVoucherItem>();
}

void CCashVoucherAccountDetailsDlg::Show(Data data, CWnd* list, int row, bool enable) {
  m_wndList.DeleteAllItems();
  m_pListWnd = list;
  m_nRow = row;
  // Stored before the lines below, which read the voucher number through GetVoucher. The list
  // stays empty until Fill runs.
  m_pDetailData = data;
  SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  const CString voucher_no = GetVoucher() ? GetVoucher()->GetVoucherNo() : CString();
  m_strHeading = account::LoadAccountString(account::kDetailsHeadingText) + voucher_no;
  SetLang(CConfigData::GetInstance()->GetLangue());
  // Replaces the title SetLang has just set; the next SetLang call, from Fill or a language
  // change, puts the translated heading back.
  SetWindowText((CString(u"CASH VOUCHER --- ") + voucher_no).GetString());
  m_btnApprove.EnableWindow(enable ? TRUE : FALSE);
  m_btnReject.EnableWindow(enable ? TRUE : FALSE);
}

void CCashVoucherAccountDetailsDlg::Fill(const Data& data) {
  if (!data || !data->GetVoucher() || m_pOwner == nullptr) return;
  // Data for a voucher other than the one the owner now has open is dropped, so a late answer
  // cannot overwrite the rows of a newer choice.
  if (data->GetVoucher()->GetVoucherNo().Compare(m_pOwner->GetDetailsVoucherNo().GetString()) != 0) return;
  m_pDetailData = data;
  const CCashVoucherItem& voucher = *data->GetVoucher();
  const CAccountBalanceData* balance = data->GetBalance().get();
  // Without a balance the cash text is blank and the sum starts from 0, so the net balance equals
  // the signed amount. With cash of 1000 and a signed amount of -250 it is 750. The values must
  // keep the order of kRowLabels, since both are read by the same row index.
  const double cash = balance != nullptr ? balance->GetCashBalance() : 0.0;
  const CString values[kRowCount] = {voucher.GetAccountID(),
                                     balance != nullptr ? CString(balance->GetCashBalanceStr()) : CString(),
                                     voucher.GetVoucherTypeText(),
                                     voucher.GetSignedAmountText(),
                                     CString(FormatDoubleString(cash + voucher.GetSignedAmount(), 2, true, true)),
                                     voucher.GetCurrency(),
                                     CConfigData::GetInstance()->GetDateStr(voucher.GetVoucherDate()),
                                     voucher.GetRemark(),
                                     data->GetAEName(),
                                     voucher.GetRequestBy(),
                                     voucher.GetVoucherSourceText()};
  m_wndList.DeleteAllItems();
  for (int row = 0; row < kRowCount; ++row) {
    m_wndList.InsertItem(row, u"");
    m_wndList.SetItemText(row, kLabelColumn, kRowLabels[row]);
    m_wndList.SetItemText(row, kValueColumn, values[row].GetString());
  }
  SetLang(CConfigData::GetInstance()->GetLangue());
}

void CCashVoucherAccountDetailsDlg::SetLang(int lang) {
  CString title;
  if (lang >= 0 && lang <= 2 && !m_strHeading.IsEmpty()) {
    const char16_t first = m_strHeading[0];
    // Counts the characters of the leading word to cut: four for the Chinese forms, twelve for
    // "CASH VOUCHER". What follows, the voucher number included, is kept behind the new word.
    // m_strHeading is not altered, so repeated language changes cut the same text. Any other first
    // character leaves the title empty.
    int word = 0;
    if (first == u'現' || first == u'现') {
      word = 4;
    } else if (first == u'C') {
      word = 12;
    }
    if (word > 0) title = TitleWord(lang) + m_strHeading.Mid(word);
  }
  SetWindowText(title.GetString());
  account::TranslateCashVoucherControls(*this);
  const CString labels = account::LoadAccountString(account::kDetailsLabelsText);
  // With no label text for the language, the rows keep the labels they have.
  if (labels.IsEmpty()) return;
  for (int row = 0; row < m_wndList.GetItemCount(); ++row) {
    const CString label = account::AccountStringToken(account::kDetailsLabelsText, row);
    m_wndList.SetItemText(row, kLabelColumn, label.GetString());
    // The test comes after the write, so the first row without a token is blanked and the rows
    // after it keep their labels.
    if (label.IsEmpty()) break;
  }
}

LRESULT CCashVoucherAccountDetailsDlg::OnSetLangMessage(WPARAM wParam, LPARAM) {
  SetLang(static_cast<int>(wParam));
  return 0;
}

void CCashVoucherAccountDetailsDlg::OnApprove() { Decide(true); }

void CCashVoucherAccountDetailsDlg::OnReject() { Decide(false); }

void CCashVoucherAccountDetailsDlg::Decide(bool approve) {
  // A decision another AE took meanwhile has already changed the row: only its pending row
  // is decided here, as in the list's own buttons.
  const auto voucher = GetVoucher();
  if (m_pOwner != nullptr && voucher) {
    const auto row = m_pOwner->FindPendingVoucher(voucher->GetVoucherNo());
    // If the voucher is no longer pending, nothing is passed on, but the dialog closes all the
    // same.
    if (row) m_pOwner->HandleVoucher(row, approve);
  }
  // Released only after the owner has handled the row. GetVoucher is empty from here, so a further
  // click decides nothing until new data is set.
  m_pDetailData.reset();
  HideDetails();
}

// Forgets the list and row, with -1 standing for no row. The voucher data is left alone here, and
// only Decide releases it.
void CCashVoucherAccountDetailsDlg::HideDetails() {
  m_pListWnd = nullptr;
  m_nRow = -1;
  ShowWindow(SW_HIDE);
}

// Enter and Escape, and the caption's close box, only hide the dialog.
void CCashVoucherAccountDetailsDlg::OnOK() { HideDetails(); }

void CCashVoucherAccountDetailsDlg::OnCancel() { HideDetails(); }
