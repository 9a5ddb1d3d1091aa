/*
 * Lets the user set price and quantity of an order on a position, with its margin shown, and
 * confirm or cancel it. The texts, side, limits and price properties have to be set before the
 * dialog opens, since OnInitDialog formats the edits, fixes the quantity range and asks for the
 * margin preview from them. The preview's answer either fills the margin line on the UI thread or,
 * when refused, closes the dialog. Confirming reads the controls back into the members and checks
 * them before Close starts the shutdown that CloseMsg completes.
 */
#include "order_ticket/close_position_confirm.h"

#include <cstdio>

#include "amendment/amendment_ids.h"
#include "amendment/dialog_answers.h"
#include "amendment/dialog_support.h"
#include "base/logging.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "dialogs/numeric_exchange.h"
#include "mfc/c_time.h"
#include "mfc/data_exchange.h"
#include "mfc/dc.h"
#include "mfc/message_map.h"
#include "module/order_ticket_module.h"
#include "order_ticket/price_text.h"
#include "texts/text_fields.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/error_rsp.h"
#include "torviapi/replies/order_request_replies.h"
#include "torviapi/requests/order_entry_requests.h"
#include "ui/widgets/title_caption.h"
#include "win32/commctrl.h"
#include "win32/controls.h"
#include "win32/dialog_message.h"
#include "win32/gdi.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/window.h"
#include "win32/window_position.h"

using namespace amendment_ids;
using order_amendment::ChildRect;
using order_amendment::FitsAnsiField;
using order_amendment::MoveChild;

namespace {

constexpr int kPriceSpinRange = 1000000;
// Upper end of the quantity spin when the order is not limited to the position.
constexpr int kUnlimitedQty = 10000;
constexpr int kClosingTitlePoints = 10;
// An index into the Yes/No list, not a flag: yes is 0 here, while IsTPlus1 returns 1 for it.
constexpr int kTPlus1Yes = 0;

constexpr UINT kLightStatics[] = {kCloseSideValue,   kCloseSymbolLabel, kCloseSymbol,     kCloseSideLabel,
                                  kCloseMarginLabel, kCloseMargin,      kCloseTPlus1Label};
constexpr UINT kDarkStatics[] = {kCloseAccountLabel,  kCloseAccount,  kClosePriceLabel,    kCloseQtyLabel,
                                 kCloseCurrencyLabel, kCloseCurrency, kCloseDateTimeLabel, kCloseDateTime};

// Local date as eight digits, with month and day padded: the 7th of month 3 ends in 0307.
CString TodayText() {
  const CTime now = CTime::GetCurrentTime();
  CString text;
  text.Format(u"%04d%02d%02d", now.GetYear(), now.GetMonth(), now.GetDay());
  return text;
}

}  // namespace

IMPLEMENT_DYNAMIC(CClosePositionConfirm, CDialog)

BEGIN_MESSAGE_MAP(CClosePositionConfirm, CDialog)
  ON_WM_CTLCOLOR()
  ON_WM_ERASEBKGND()
  ON_WM_NCHITTEST()
  ON_NOTIFY(UDN_DELTAPOS, kCloseQtySpin, &CClosePositionConfirm::OnDeltaposSpinPositionQty)
  ON_NOTIFY(UDN_DELTAPOS, kClosePriceSpin, &CClosePositionConfirm::OnDeltaposSpinPositionPrice)
  ON_BN_CLICKED(kCloseConfirm, &CClosePositionConfirm::OnBnClickedBtnPositionSubmit)
  ON_BN_CLICKED(kCloseCancel, &CClosePositionConfirm::OnBnClickedBtnPositionCancel)
  ON_MESSAGE(kWmSafeQuit, &CClosePositionConfirm::CloseMsg)
  ON_EN_SETFOCUS(kClosePriceEdit, &CClosePositionConfirm::OnPriceFocus)
  ON_MESSAGE(kWmPriceSelect, &CClosePositionConfirm::OnPriceSel)
END_MESSAGE_MAP()

CClosePositionConfirm::CClosePositionConfirm(CWnd* parent)
    : CDialog(kClosePositionDialog, parent),
      m_nTPlus1(CConfigData::GetInstance()->EnableTPlusByDefault() ? 0 : 1),
      m_pAnswers(std::make_unique<order_amendment::DialogAnswers>(this)) {}

// A preview answered after the dialog ended touches nothing of it.
CClosePositionConfirm::~CClosePositionConfirm() { m_pAnswers->Drop(); }

// Call before the dialog opens; OnInitDialog hands these values to the price edit once.
void CClosePositionConfirm::SetPriceProperty(int ticks_per_point, double tick_price) {
  m_nTicksPerPoint = ticks_per_point;
  m_dTickPrice = tick_price;
}

// Asks the list while its window exists and falls back to m_nTPlus1 before and after that. A list
// without a selection gives index -1, which counts as no.
int CClosePositionConfirm::IsTPlus1() const {
  const int index = m_comboTPlus1.GetSafeHwnd() != nullptr ? m_comboTPlus1.GetCurSel() : m_nTPlus1;
  return index == kTPlus1Yes ? 1 : 0;
}

void CClosePositionConfirm::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kClosePriceEdit, m_editPrice);
  DDX_Control(pDX, kCloseQtyEdit, m_editQty);
  DDX_Control(pDX, kClosePriceSpin, m_spinPrice);
  DDX_Control(pDX, kCloseQtySpin, m_spinQty);
  DDX_Control(pDX, kCloseTPlus1List, m_comboTPlus1);
  DDX_Text(pDX, kCloseAccount, m_strAccount);
  DDX_Text(pDX, kCloseSymbol, m_strSymbol);
  DDX_Text(pDX, kCloseSideValue, m_strSide);
  DDX_Text(pDX, kCloseCurrency, m_strCurrencyText);
  DDX_Text(pDX, kCloseMargin, m_strMargin);
  DDX_Text(pDX, kCloseDateTime, m_strDateTime);
  // The list is still empty in the exchanges that run before OnInitDialog adds its entries, so
  // there is nothing to select. The UpdateData(FALSE) in SetLang is the first one to apply
  // m_nTPlus1.
  if (m_comboTPlus1.GetCount() > 0) DDX_CBIndex(pDX, kCloseTPlus1List, m_nTPlus1);
  order_ticket::ExchangeValue(pDX, m_editPrice, m_dPrice);
  order_ticket::ExchangeValue(pDX, m_editQty, m_nQty);
}

BOOL CClosePositionConfirm::OnInitDialog() {
  CDialog::OnInitDialog();
  // Kept as a plain handle so that the preview's answer can post to the window without going
  // through the dialog object.
  m_hWndSelf = GetSafeHwnd();
  UpdateData(FALSE);
  m_editQty.SetFractionalDigitCount(0);
  m_editPrice.Reset();
  m_editPrice.SetPriceProperty(m_nDecimals, m_nTicksPerPoint, m_dTickPrice);
  // Set again because UpdateData above filled the edits before their decimals and tick properties
  // were given.
  m_editPrice.SetValue(m_dPrice);
  m_editQty.SetValue(m_nQty);

  m_spinPrice.SetRange32(-kPriceSpinRange, kPriceSpinRange);
  // For a position of 5 with the limit on, the spin runs from 1 to 5; without the limit it runs up
  // to 10000.
  m_spinQty.SetRange32(1, m_bLimitToPosition ? m_nQty : kUnlimitedQty);
  m_spinQty.SetPos32(m_nQty);
  // Remembered separately because m_nQty follows the edit from here on; the submit check compares
  // against this starting quantity.
  m_nMaxQty = m_nQty;

  // Must come before the leading spaces are added below, because RequireMargin trims the account
  // and symbol members themselves.
  RequireMargin();

  // A closing order (limited to the position) of the buy side, or an opening sell, in blue.
  const bool blue = (m_bLimitToPosition != 0) == (m_bBuy != 0);
  m_brushLight.CreateSolidBrush(blue ? RGB(218, 225, 252) : RGB(253, 217, 230));
  m_brushDark.CreateSolidBrush(blue ? RGB(156, 183, 254) : RGB(255, 166, 166));
  {
    CClientDC dc(this);
    m_fontTitle.CreateFont(-MulDiv(kClosingTitlePoints, dc.GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0, FW_BOLD, FALSE,
                           FALSE, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           DEFAULT_PITCH | FF_SWISS, u"Arial");
  }
  if (CWnd* title = GetDlgItem(kCloseTitle)) title->SetFont(&m_fontTitle);
  if (CWnd* confirm = GetDlgItem(kCloseConfirm)) confirm->SetFocus();

  // One leading space sets each value off from the edge of its field. Running this block twice
  // would add a second one.
  m_strAccount = u" " + m_strAccount;
  m_strSymbol = u" " + m_strSymbol;
  m_strSide = u" " + m_strSide;
  m_strMargin = u" " + m_strMargin;
  m_strDateTime = u" " + m_strDateTime;
  m_strCurrencyText = u" " + CCommData::GetInstance()->CurrencyStrToLang(m_strCurrency);
  UpdateData(FALSE);
  // Measures the symbol including the space just added.
  LayoutListWidth();

  CenterWindow(CWnd::FromHandle(::GetDesktopWindow()));
  SetWindowPos(CWnd::FromHandle(HWND_TOPMOST), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  m_editPrice.SetFocus();

  m_comboTPlus1.AddString(u"Yes");
  m_comboTPlus1.AddString(u"No");
  SetLang(CConfigData::GetInstance()->GetLangue());
  // FALSE tells the dialog manager that the focus was set here; with TRUE it would move it away
  // from the price edit to the first tab stop.
  return FALSE;
}

void CClosePositionConfirm::LayoutListWidth() {
  CClientDC dc(this);
  CFont* old = dc.SelectObject(GetFont());
  // A symbol text 220 pixels wide asks for a field of 200. If the field already has that width,
  // the layout stays untouched.
  const int width = dc.GetTextExtent(m_strSymbol).cx - 20;
  dc.SelectObject(old);
  const CRect symbol = ChildRect(this, kCloseSymbol);
  if (symbol.Width() >= width) return;
  CRect window;
  GetWindowRect(&window);
  CRect client;
  GetClientRect(&client);
  const int frame = window.Width() - client.Width();
  // SetWindowPos takes the outer width, so the frame is added: label 100, value 200 and frame 6
  // give 306.
  SetWindowPos(nullptr, 0, 0, ChildRect(this, kCloseSymbolLabel).Width() + width + frame, window.Height(),
               SWP_NOMOVE | SWP_NOZORDER);
  for (UINT id : {kCloseSymbol, kCloseAccount, kCloseSideValue, kCloseCurrency, kCloseMargin, kCloseDateTime}) {
    order_amendment::ResizeChild(this, id, width, ChildRect(this, id).Height());
  }
  const CRect cancel = ChildRect(this, kCloseCancel);
  // Uses the symbol field's width from before the resize, so the button moves by exactly the
  // growth.
  MoveChild(this, kCloseCancel, cancel.left + width - symbol.Width(), cancel.top);
  // Each edit with its spin as wide as the values, the spin overlapping the edit by a pixel.
  for (const auto& [edit, spin] :
       {std::pair{kClosePriceEdit, kClosePriceSpin}, std::pair{kCloseQtyEdit, kCloseQtySpin}}) {
    const CRect edit_rect = ChildRect(this, edit);
    const CRect spin_rect = ChildRect(this, spin);
    // For a width of 200 and a spin of 18 the edit gets 183; the spin starts at offset 182 and
    // ends at 200, level with the other values.
    const int edit_width = width - spin_rect.Width() + 1;
    order_amendment::ResizeChild(this, edit, edit_width, edit_rect.Height());
    MoveChild(this, spin, edit_rect.left + edit_width - 1, spin_rect.top);
  }
}

void CClosePositionConfirm::RequireMargin() {
  // Trim changes the member in place as well as giving the text for the request.
  const CString account = m_strAccount.Trim();
  const CString symbol = m_strSymbol.Trim();
  // If a text does not fit, no preview is sent at all, and the margin line keeps the text it was
  // opened with.
  if (!FitsAnsiField(account, sizeof(tagCLIENT_ORDER_PREVIEWCREATE::AccountID)) ||
      !FitsAnsiField(symbol, sizeof(tagCLIENT_ORDER_PREVIEWCREATE::Symbol)) ||
      !FitsAnsiField(m_strExchange, sizeof(tagCLIENT_ORDER_PREVIEWCREATE::Exchange))) {
    LOG(WARNING) << "The margin preview of a position's order is not asked for: a text does not fit its field";
    return;
  }
  auto handle = CAPI_client_order_previewcreateField::CreateInstance();
  tagCLIENT_ORDER_PREVIEWCREATE& request = handle->GetData();
  order_ticket::CopyAnsiField(request.AccountID, account);
  request.BuySell = m_bBuy ? 1 : 2;
  request.Status = 1;
  request.Qty = m_nQty;
  order_ticket::CopyAnsiField(request.Symbol, symbol);
  order_ticket::CopyAnsiField(request.Exchange, m_strExchange);
  request.Price = m_dPrice;
  order_ticket::CopyNarrowField(request.SalesRep,
                                order_ticket::FieldText(CCommData::GetInstance()->m_UserLogin.AccountID));
  order_ticket::CopyNarrowField(request.Comment, "torvi");
  request.From = 1;
  request.ClientInfo =
      static_cast<int>(CCommData::GetInstance()->GetClientInfoType(symbol.GetString(), account.GetString()));
  request.OI = 2;
  request.OV = 3;
  // Taken once for both fields, so expiry and order date agree even if midnight passes in between.
  const CString today = TodayText();
  order_ticket::CopyAnsiField(request.ExpiryDate, today);
  order_ticket::CopyAnsiField(request.OrderDate, today);
  request.OpenClose = 1;
  request.Warning = 0;
  m_pAnswers->Send(handle, [this](const boost::shared_ptr<CAPITrait>& answer, boost::function<void()>* closure) {
    Req_client_order_previewcreate_RSP(answer, closure);
  });
}

// A refusal is handled before closure is checked, so it closes the dialog even when the caller
// takes no closure. The quit message is posted with 0, which CloseMsg turns into a cancel, and it
// has to be posted before the throw leaves the function. DialogAnswers rethrows the exception to
// its caller.
void CClosePositionConfirm::Req_client_order_previewcreate_RSP(const boost::shared_ptr<CAPITrait>& handle,
                                                               boost::function<void()>* closure) {
  auto* preview = dynamic_cast<CAPI_client_order_previewcreateField*>(handle.get());
  if (preview == nullptr) return;
  if (const error_rsp* error = preview->m_pRspError) {
    if (m_hWndSelf != nullptr) ::PostMessageW(m_hWndSelf, kWmSafeQuit, 0, 0);
    throw new CAPIException(error->ErrNo);
  }
  const auto* reply = static_cast<const tagCLIENT_ORDER_PREVIEWCREATE_RSP*>(preview->m_pAPIStruct);
  if (reply == nullptr || closure == nullptr) return;
  const double margin = reply->ClientMargin;
  *closure = [this, margin] { SetMargin(margin); };
}

// The member is updated along with the control; otherwise the next UpdateData(FALSE) would put the
// old margin text back.
void CClosePositionConfirm::SetMargin(double margin) {
  m_strMargin = u" " + CString(FormatPriceText(margin, m_nDecimals, true, true));
  SetDlgItemText(kCloseMargin, m_strMargin.GetString());
}

void CClosePositionConfirm::SetLang(int) {
  order_amendment::ApplyLanguageTexts(this, true);
  m_strSide = u" " + order_ticket::LoadOrderTicketString(m_bBuy ? kSideBuyText : kSideSellText);
  UpdateData(FALSE);
  SetCaptionFromTitle(*this, kCloseTitle);
}

HBRUSH CClosePositionConfirm::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  // No brush comes back for controls outside the two tones; these get the base class's colours.
  const std::optional<HBRUSH> tone =
      order_amendment::TwoToneStaticBrush(pDC, pWnd, kLightStatics, kDarkStatics, m_brushLight, m_brushDark);
  return tone ? *tone : CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}

// The black lines, one above the account row and one below the date row, are drawn after the base
// class has erased the background, which would otherwise cover them.
BOOL CClosePositionConfirm::OnEraseBkgnd(CDC* pDC) {
  CDialog::OnEraseBkgnd(pDC);
  CRect client;
  GetClientRect(&client);
  pDC->FillSolidRect(0, ChildRect(this, kCloseAccountLabel).top - 1, client.Width(), 1, RGB(0, 0, 0));
  pDC->FillSolidRect(0, ChildRect(this, kCloseDateTimeLabel).bottom, client.Width(), 1, RGB(0, 0, 0));
  return TRUE;
}

LRESULT CClosePositionConfirm::OnNcHitTest(CPoint) { return HTCAPTION; }

void CClosePositionConfirm::OnDeltaposSpinPositionQty(NMHDR* pNMHDR, LRESULT* pResult) {
  const auto* updown = reinterpret_cast<NMUPDOWN*>(pNMHDR);
  *pResult = 0;
  // Leaving the result at 0 lets the spin control carry out a negative step itself; steps of zero
  // or more are done below and the control's own change is blocked with 1.
  if (updown->iDelta < 0) return;
  *pResult = 1;
  // Picks up a quantity typed since the last step, so the step starts from what the user sees.
  UpdateData(TRUE);
  int lower = 0;
  int upper = 0;
  m_spinQty.GetRange32(lower, upper);
  if (m_spinQty.GetPos32() < upper && m_nQty < upper) {
    // Capped at the range: 9 plus a step of 5 with an upper end of 10 gives 10.
    m_nQty = std::min(m_nQty + updown->iDelta, upper);
    m_editQty.SetValue(m_nQty);
  }
  // Done even when nothing was added, so that the spin's position matches a typed quantity.
  m_spinQty.SetPos32(m_nQty);
}

void CClosePositionConfirm::OnDeltaposSpinPositionPrice(NMHDR* pNMHDR, LRESULT* pResult) {
  // The edit works out the new price itself; UpdateData then brings it into m_dPrice, and the
  // result 1 keeps the spin from moving on its own.
  m_editPrice.HandleDeltaposSpinCtrlEvent(pNMHDR);
  UpdateData(TRUE);
  *pResult = 1;
}

// Posted, because the edit's handling of the focus change or click could replace a selection made
// right here.
void CClosePositionConfirm::OnPriceFocus() { PostMessage(kWmPriceSelect, 0, 0); }

LRESULT CClosePositionConfirm::OnPriceSel(WPARAM, LPARAM) {
  CString text;
  m_editPrice.GetWindowText(text);
  const int length = text.GetLength();
  // Selects the last two characters: for a five-character price, positions 3 to 5. A text of two
  // characters or fewer is selected whole.
  m_editPrice.SetSel(length <= 2 ? 0 : length - 2, length);
  return 0;
}

// Return walks from price to quantity to the confirm button and submits from there, or from
// another control, while on the cancel button it cancels. Returning TRUE keeps the key from the
// dialog's default-button handling.
BOOL CClosePositionConfirm::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message != WM_KEYDOWN || pMsg->wParam != VK_RETURN) return CDialog::PreTranslateMessage(pMsg);
  const HWND focus = ::GetFocus();
  CWnd* confirm = GetDlgItem(kCloseConfirm);
  CWnd* cancel = GetDlgItem(kCloseCancel);
  if (focus == m_editQty.GetSafeHwnd()) {
    if (confirm != nullptr) GotoDlgCtrl(confirm);
  } else if (cancel != nullptr && focus == cancel->GetSafeHwnd()) {
    OnBnClickedBtnPositionCancel();
  } else if (focus == m_editPrice.GetSafeHwnd()) {
    GotoDlgCtrl(&m_editQty);
  } else {
    OnBnClickedBtnPositionSubmit();
  }
  return TRUE;
}

void CClosePositionConfirm::OnBnClickedBtnPositionSubmit() {
  if (m_bClosing) return;
  UpdateData(TRUE);
  // An invalid price keeps the dialog open, with m_dPrice taken from the edit's current value.
  if (!m_editPrice.IsPriceValid()) {
    m_dPrice = m_editPrice.GetValue();
    return;
  }
  // Needed besides the spin's range, since a typed quantity does not pass through the spin. With a
  // position of 5, typing 8 shows the message, puts 5 back and returns the focus to the quantity.
  if (m_bLimitToPosition && m_nQty > m_nMaxQty) {
    CString text;
    text.Format(u"Qty is larger than %d", m_nMaxQty);
    MessageBox(text.GetString(), u"Error", MB_OK);
    m_nQty = m_nMaxQty;
    m_editQty.SetValue(m_nQty);
    GotoDlgCtrl(&m_editQty);
    return;
  }
  Close(1);
}

void CClosePositionConfirm::OnBnClickedBtnPositionCancel() { Close(0); }

// Escape arrives here and takes the same route as the cancel button instead of ending the dialog
// at once.
void CClosePositionConfirm::OnCancel() { OnBnClickedBtnPositionCancel(); }

void CClosePositionConfirm::Close(int ok) {
  if (m_bClosing) return;
  m_bClosing = true;
  order_amendment::CloseSafely(this, ok);
}

void CClosePositionConfirm::SafeQuitOK(int ok) {
  if (GetSafeHwnd() != nullptr) PostMessage(kWmSafeQuit, static_cast<WPARAM>(ok), 0);
}

// The base OnOK runs UpdateData(TRUE) before ending the dialog, so price, quantity and the T+1
// choice are in the members when the caller reads them after the window is gone; OnCancel does not
// read the controls.
LRESULT CClosePositionConfirm::CloseMsg(WPARAM wParam, LPARAM) {
  if (wParam != 0) {
    CDialog::OnOK();
  } else {
    CDialog::OnCancel();
  }
  return 0;
}
