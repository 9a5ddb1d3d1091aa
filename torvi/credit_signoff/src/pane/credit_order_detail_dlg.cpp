/*
 * Shows one credit order with its account figures and takes the decision on it. SetCreditOrder
 * comes first: it stores the order, clears what the former one left and shows the window with an
 * empty list. OnCreditOrderDetail fills the rows when the figures for that same order arrive.
 * SetLang relabels the rows present at the time, so it runs when the dialog is made and again
 * after each fill. Both buttons end in Decide, which hands the order and the typed reason to the
 * control.
 */
#include "credit_signoff/credit_order_detail_dlg.h"

#include <string>

#include "config_store/config_data.h"
#include "credit_signoff/credit_order_detail_item.h"
#include "credit_signoff/credit_order_item.h"
#include "credit_signoff/credit_signoff_mode.h"
#include "credit_signoff/credit_signoff_pane.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "module/credit_signoff_ids.h"
#include "module/credit_signoff_module_handle.h"
#include "win32/gdi.h"
#include "win32/listview.h"
#include "win32/scroll_bar.h"
#include "win32/window.h"
#include "win32/window_position.h"

using namespace credit_signoff_ids;

namespace {

// Column 0 is the hidden label column, so the visible ones start at 1.
constexpr int kLabelColumn = 1;
constexpr int kValueColumn = 2;
constexpr int kDetailColumnWidth = 111;
constexpr int kPoints = 9;
constexpr int kReasonChars = 254;

// The labels as the rows are first filled; text 3892 replaces them in a language.
constexpr const char16_t* kRowLabels[CCreditOrderDetailDlg::kRowCount] = {u"ACCOUNT ID",
                                                                          u"BUYING POWER",
                                                                          u"NET ASSERT VALUE",
                                                                          u"PROFIT/LOSS",
                                                                          u"MARGIN CALL",
                                                                          u"INITIAL MARGIN",
                                                                          u"MAINTAIN MARGIN",
                                                                          u"CASH BALANCE",
                                                                          u"CREDIT LIMIT",
                                                                          u"MAX MARGIN",
                                                                          u"CONTROL LEVEL",
                                                                          u"MAGIN CLASS",
                                                                          u"AE",
                                                                          u"REQUEST BY",
                                                                          u"CCY",
                                                                          u"REMARK",
                                                                          u"CREDIT REASON"};

// The caption's word for a credit order in each language (0 to 2).
CString CaptionWord(int language) {
  // Indexed without a check here; SetCaptionByLang admits only 0 to 2 before it calls.
  static constexpr const char16_t* kWords[] = {u"CREDIT ORDER", u"信用訂單", u"信用订单"};
  return CString(kWords[language]);
}

LOGFONTW ArialFont(CWnd& window, int weight) {
  LOGFONTW font{};
  CClientDC dc(&window);
  // A negative height asks for the character height without internal leading. At 96 dpi, 9 points
  // give -12.
  font.lfHeight = -MulDiv(kPoints, dc.GetDeviceCaps(LOGPIXELSY), 72);
  font.lfWeight = weight;
  font.lfCharSet = DEFAULT_CHARSET;
  // Six characters: the five letters and the terminating zero.
  std::char_traits<char16_t>::copy(font.lfFaceName, u"Arial", 6);
  return font;
}

}  // namespace

// False leaves the cell's colour unchanged. That covers every row but profit/loss, and also that
// row while the sign is 0, which is what the dialog reports before any figures have arrived.
bool CGridColumnTraitCreditOrderDetail::UpdateTextColor(int nRow, COLORREF& color) {
  if (nRow != CCreditOrderDetailDlg::kProfitLossRow || m_pDialog == nullptr) return false;
  const int sign = m_pDialog->GetProfitOrLoss();
  if (sign == 0) return false;
  color = sign < 0 ? RGB(174, 0, 0) : RGB(0, 64, 64);
  return true;
}

IMPLEMENT_DYNAMIC(CCreditOrderDetailDlg, CDialog)

BEGIN_MESSAGE_MAP(CCreditOrderDetailDlg, CDialog)
  ON_BN_CLICKED(kDetailApprove, &CCreditOrderDetailDlg::OnApprove)
  ON_BN_CLICKED(kDetailReject, &CCreditOrderDetailDlg::OnReject)
END_MESSAGE_MAP()

CCreditOrderDetailDlg::CCreditOrderDetailDlg(CCreditOrderControl* control, CWnd* reference, CWnd* parent)
    : CDialog(kDetailTemplate, parent), m_pControl(control), m_pReference(reference) {}

CCreditOrderDetailDlg::~CCreditOrderDetailDlg() {
  // The window goes while the member controls and the font still exist; in the base destructor
  // they would already be gone.
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CCreditOrderDetailDlg::Create(UINT templateId, CWnd* parent) { return CDialog::Create(templateId, parent); }

void CCreditOrderDetailDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kDetailList, m_wndList);
  DDX_Control(pDX, kDetailApprove, m_btnApprove);
  DDX_Control(pDX, kDetailReject, m_btnReject);
  DDX_Control(pDX, kDetailCreditReason, m_editCreditReason);
}

BOOL CCreditOrderDetailDlg::OnInitDialog() {
  // The base call runs DoDataExchange, which attaches m_wndList and the buttons to their windows.
  // Everything below works on those windows, so it must stay first.
  CDialog::OnInitDialog();
  m_wndList.SetCellMargin(1.2);
  m_wndList.SetRowColor(RGB(225, 231, 232), RGB(183, 196, 198));
  m_wndList.InsertHiddenLabelColumn();
  auto* labels = new CGridColumnTraitText;
  LOGFONTW heavy = ArialFont(*this, 900);
  labels->SetFont(&heavy);
  m_wndList.InsertColumnTrait(kLabelColumn, u"", LVCFMT_LEFT, kDetailColumnWidth, kLabelColumn, labels);
  auto* values = new CGridColumnTraitCreditOrderDetail;
  // The trait asks the dialog for the profit or loss sign while the list draws, so it needs the
  // way back.
  values->SetDetailDlg(this);
  LOGFONTW normal = ArialFont(*this, FW_NORMAL);
  values->SetFont(&normal);
  m_wndList.InsertColumnTrait(kValueColumn, u"", LVCFMT_LEFT, kDetailColumnWidth, kValueColumn, values);
  LOGFONTW bold = ArialFont(*this, FW_BOLD);
  // A member, not a local: a window uses the font it is given without copying it, so the font must
  // live as long as the label.
  m_fontReason.CreateFontIndirect(&bold);
  if (CWnd* label = GetDlgItem(kDetailReasonLabel)) label->SetFont(&m_fontReason);
  // SizeToBitmap needs a loaded bitmap. If loading fails, the button keeps its template size.
  if (m_btnApprove.LoadBitmaps(kApprovePicture, kApprovePressedPicture)) m_btnApprove.SizeToBitmap();
  if (m_btnReject.LoadBitmaps(kRejectPicture, kRejectPressedPicture)) m_btnReject.SizeToBitmap();
  if (auto* reason = static_cast<CEdit*>(GetDlgItem(kDetailReason))) reason->SetLimitText(kReasonChars);
  // Centred over the approval list it belongs to.
  if (m_pReference != nullptr && m_pReference->GetSafeHwnd() != nullptr) CenterWindow(m_pReference);
  // No order is set when the dialog is made, so m_strTitle is empty and the caption becomes blank
  // until SetCreditOrder sets it.
  SetLang(CConfigData::GetInstance()->GetLangue());
  return TRUE;
}

void CCreditOrderDetailDlg::SetCreditOrder(boost::shared_ptr<CAECreditOrderItem> order) {
  if (!order) return;
  m_pOrder = order;
  // Kept with the heading of the language current now; SetCaptionByLang later swaps that heading
  // and keeps the rest.
  m_strTitle = credit_signoff::LoadText(kDetailTitleText) + order->GetOrderNo();
  SetWindowText((CString(u"CREDIT ORDER --- ") + order->GetOrderNo()).GetString());
  m_wndList.DeleteAllItems();
  // Without this, GetProfitOrLoss would go on reporting the former order's sign.
  m_pDetail.reset();
  // Clears the typed reason, so that words meant for the former order are not sent with this one.
  SetDlgItemText(kDetailReason, u"");
  SetCreditReasonText(CString());
  ::SetWindowPos(GetSafeHwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
}

void CCreditOrderDetailDlg::OnCreditOrderDetail(boost::shared_ptr<CCreditOrderDetailItem> detail) {
  if (!detail || !detail->GetOrderItem() || !m_pOrder) return;
  // The AE has opened another order meanwhile.
  if (detail->GetOrderItem()->GetOrderNo() != m_pOrder->GetOrderNo()) return;
  m_wndList.DeleteAllItems();
  m_pDetail = detail;
  // In the order of kRowLabels and one entry shorter: the last row, CREDIT REASON, gets a label
  // but no value, because its text goes to the edit box under the list.
  const CString values[kRowCount - 1] = {detail->GetAccountID(),         detail->GetBuyingPowerStr(),
                                         detail->GetNetAssertValueStr(), detail->GetProfitLossStr(),
                                         detail->GetMarginCallStr(),     detail->GetInitialMarginStr(),
                                         detail->GetMaintainMarginStr(), detail->GetCashBalanceStr(),
                                         detail->GetCreditLimitStr(),    detail->GetMaxMarginStr(),
                                         detail->GetControlLevelStr(),   detail->GetMaginClassStr(),
                                         detail->GetHandlingAEName(),    detail->GetRequestBy(),
                                         detail->GetCurrency(),          detail->GetRemark()};
  for (int row = 0; row < kRowCount; ++row) {
    m_wndList.InsertItem(row, u"");
    m_wndList.SetItemText(row, kLabelColumn, kRowLabels[row]);
    if (row < kRowCount - 1) m_wndList.SetItemText(row, kValueColumn, values[row].GetString());
  }
  // SetLang labels the rows that exist, so it has to follow the loop. It also rewrites the edit
  // box from the stored reason, and the new reason is set after it.
  SetLang(CConfigData::GetInstance()->GetLangue());
  SetCreditReasonText(detail->GetCreditReasonText());
}

void CCreditOrderDetailDlg::SetLang(int language) {
  SetCaptionByLang(language);
  credit_signoff::LabelChildren(*this);
  const CString labels = credit_signoff::LoadText(kDetailLabelsText);
  if (!labels.IsEmpty()) {
    std::u16string_view rest(labels.GetString(), static_cast<std::size_t>(labels.GetLength()));
    // Row 0 takes the first segment, row 1 the second, and so on. When the segments run out, the
    // next row's label is set empty and the loop stops; the rows after it keep the labels they
    // had.
    for (int row = 0; row < m_wndList.GetItemCount(); ++row) {
      const std::size_t bar = rest.find(u'|');
      const CString label(rest.substr(0, bar));
      rest.remove_prefix(bar == std::u16string_view::npos ? rest.size() : bar + 1);
      m_wndList.SetItemText(row, kLabelColumn, label.GetString());
      if (label.IsEmpty()) break;
    }
  }
  m_editCreditReason.SetWindowText(m_strCreditReason.GetString());
}

void CCreditOrderDetailDlg::SetCaptionByLang(int language) {
  CString caption;
  if (language >= 0 && language <= 2 && !m_strTitle.IsEmpty()) {
    // The title's first character tells which language it was loaded in, and so how much heading
    // to cut: 5 characters for a Chinese one, 12 for "CREDIT ORDER". A title "CREDIT ORDER --- 77"
    // in language 1 becomes "信用訂單 --- 77". Any other first character, an empty title or a language
    // outside 0 to 2 gives an empty caption.
    if (m_strTitle[0] == u'信') {
      caption = CaptionWord(language) + m_strTitle.Mid(5);
    } else if (m_strTitle[0] == u'C') {
      caption = CaptionWord(language) + m_strTitle.Mid(12);
    }
  }
  SetWindowText(caption.GetString());
}

void CCreditOrderDetailDlg::SetCreditReasonText(const CString& text) {
  // Stored before the window check, so the text is kept even when there is no edit box yet.
  m_strCreditReason = text;
  if (m_editCreditReason.GetSafeHwnd() == nullptr) return;
  m_editCreditReason.SetWindowText(text.GetString());
  CRect client;
  m_editCreditReason.GetClientRect(&client);
  CClientDC dc(&m_editCreditReason);
  // The metrics are those of the font selected in the device context, so the edit's own font goes
  // in first; the previous one is put back before the context is released.
  CFont* previous = dc.SelectObject(m_editCreditReason.GetFont());
  TEXTMETRICW metrics{};
  dc.GetTextMetrics(&metrics);
  dc.SelectObject(previous);
  // Shows the scroll bar only when the text needs it. With a text height of 15 a line counts as
  // 13.5, so a client area 80 high fits 5 lines and the sixth brings the bar. The line count
  // includes wrapped lines.
  const double line = metrics.tmHeight - 1.5;
  const int fit = line > 0 ? static_cast<int>(client.Height() / line) : 0;
  ::ShowScrollBar(m_editCreditReason.GetSafeHwnd(), SB_VERT, m_editCreditReason.GetLineCount() > fit ? TRUE : FALSE);
}

// 0 stands for no figures as well as for neither profit nor loss.
int CCreditOrderDetailDlg::GetProfitOrLoss() const { return m_pDetail ? m_pDetail->IsProfitOrLoss() : 0; }

void CCreditOrderDetailDlg::OnApprove() { Decide(CCreditSignoffMode::kApprove); }

void CCreditOrderDetailDlg::OnReject() { Decide(CCreditSignoffMode::kReject); }

void CCreditOrderDetailDlg::Decide(int action) {
  if (!m_pOrder || m_pControl == nullptr) return;
  CString reason;
  GetDlgItemText(kDetailReason, reason);
  // Unlike the grid's button cells, the dialog passes the order it holds rather than a clone, and
  // it sends the typed reason without a confirming question here.
  m_pControl->ApproveOrReject(m_pOrder, action, reason);
}
