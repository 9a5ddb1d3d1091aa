/*
 * Runs a dockable pane that sends a buy or a sell order for one client and code with a single
 * click. UpdateData carries values between the boxes and the members, so a handler that changes a
 * member first reads the boxes, or text just typed would be overwritten. Leaving the code box
 * looks up the cached quote and shows it in large labels, which are separate from the price boxes
 * the order is taken from. Send reads the boxes, checks them, fills a request and hands it to the
 * COrderMode the pane owns.
 */
#include "order_ticket/quick_buy_sell_pane.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "mfc/data_exchange.h"
#include "mfc/dc.h"
#include "mfc/message_map.h"
#include "module/order_ticket_module.h"
#include "order_ticket/order_create_request.h"
#include "order_ticket/price_text.h"
#include "order_ticket/quick_order_mode.h"
#include "order_ticket/sel_client.h"
#include "quick/quick_ids.h"
#include "shared_controls/sel_symbol.h"
#include "torviapi/price_cache_bid_ask.h"
#include "ui/panes/popup_frames.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/code_page.h"
#include "win32/commctrl.h"
#include "win32/controls.h"
#include "win32/gdi.h"
#include "win32/window.h"

using namespace quick_ids;

IMPLEMENT_DYNCREATE(CQuickBuySellPane, CPaneDialog)

BEGIN_MESSAGE_MAP(CQuickBuySellPane, CPaneDialog)
  ON_WM_CREATE()
  ON_MESSAGE(WM_INITDIALOG, &CQuickBuySellPane::OnInitDialogMessage)
  ON_WM_ERASEBKGND()
  ON_WM_CTLCOLOR()
  ON_STN_CLICKED(kQbsClientLabel, &CQuickBuySellPane::OnClientLabel)
  ON_STN_CLICKED(kQbsCodeLabel, &CQuickBuySellPane::OnCodeLabel)
  ON_EN_KILLFOCUS(kQbsCodeEdit, &CQuickBuySellPane::OnCodeKillFocus)
  ON_NOTIFY(UDN_DELTAPOS, kQbsBuyPriceSpin, &CQuickBuySellPane::OnBuyPriceSpin)
  ON_NOTIFY(UDN_DELTAPOS, kQbsSellPriceSpin, &CQuickBuySellPane::OnSellPriceSpin)
  ON_BN_CLICKED(kQbsBuyButton, &CQuickBuySellPane::OnBuyButtonClick)
  ON_BN_CLICKED(kQbsSellButton, &CQuickBuySellPane::OnSellButtonClick)
  ON_UPDATE_COMMAND_UI(kQbsBuyButton, &CQuickBuySellPane::OnUpdateAlwaysEnabled)
  ON_UPDATE_COMMAND_UI(kQbsSellButton, &CQuickBuySellPane::OnUpdateAlwaysEnabled)
END_MESSAGE_MAP()

namespace {

constexpr COLORREF kPaneColour = RGB(221, 206, 174);
constexpr COLORREF kBuyColour = RGB(183, 196, 198);
constexpr COLORREF kSellColour = RGB(242, 121, 124);
constexpr COLORREF kDigitsColour = RGB(0, 147, 0);
constexpr int kPriceSpinHigh = 999;
constexpr int kQtySpinHigh = 100;

// Cuts before formatting, because the format alone would round: 12.7 gives "12", not "13". NaN and
// infinity give "0".
CString WholeText(double value) {
  CString text;
  text.Format(u"%0.0f", std::isfinite(value) ? std::trunc(value) : 0.0);
  return text;
}

CString LocaleText(const CString& number) {
  return CString(FormatLocaleNumber(std::u16string(number.GetString(), number.GetLength()), -1).c_str());
}

// A reading that is not finite counts as 0, which keeps NaN out of the members and out of the
// casts to int in DoDataExchange.
double BoxValue(const CEdit& edit) {
  CString text;
  edit.GetWindowText(text);
  const double value = WStringToDoubleNoCommas(std::u16string(text.GetString(), text.GetLength()));
  return std::isfinite(value) ? value : 0;
}

}  // namespace

// The brushes are made once and live as long as the pane, since OnCtlColor hands out their handles
// for use after it returns.
CQuickBuySellPane::CQuickBuySellPane() : m_pSender(std::make_unique<COrderMode>()) {
  m_brushPane.CreateSolidBrush(kPaneColour);
  m_brushBuy.CreateSolidBrush(kBuyColour);
  m_brushSell.CreateSolidBrush(kSellColour);
  m_brushDigits.CreateSolidBrush(kDigitsColour);
}

CQuickBuySellPane::~CQuickBuySellPane() = default;

void CQuickBuySellPane::PostNcDestroy() {
  CPaneDialog::PostNcDestroy();
  // The pane frees itself with its window, so it has to be created with new, and the owner must
  // not delete it once the window exists. Nothing may touch a member after this line.
  delete this;
}

BOOL CQuickBuySellPane::Create(LPCWSTR caption, CWnd* parent, UINT style, UINT id) {
  // Stays in scope through the creation of the dialog from its template.
  order_ticket::ScopedOrderTicketResources resources;
  return CPaneDialog::Create(caption, parent, TRUE, kTemplate, style, id);
}

// Only fills the members; the boxes take them over in the UpdateData(FALSE) of
// OnInitDialogMessage. It therefore belongs before the window is created: later on, the next
// UpdateData(TRUE) would replace these values with what the boxes hold.
void CQuickBuySellPane::SetQuickOrderInfo(const CString& client, const CString& code, int quantity) {
  m_strClient = client;
  m_strCode = code;
  m_nBuyQty = quantity;
  m_nSellQty = quantity;
}

// Runs in both directions, by m_bSaveAndValidate. The controls are bound ahead of the values,
// because reading and setting the numeric boxes needs their windows attached.
void CQuickBuySellPane::DoDataExchange(CDataExchange* pDX) {
  CPaneDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kQbsClientCombo, m_ClientCombo);
  DDX_Control(pDX, kQbsBuyPriceEdit, m_BuyPriceEdit);
  DDX_Control(pDX, kQbsSellPriceEdit, m_SellPriceEdit);
  DDX_Control(pDX, kQbsBuyQtyEdit, m_BuyQtyEdit);
  DDX_Control(pDX, kQbsSellQtyEdit, m_SellQtyEdit);
  DDX_Control(pDX, kQbsBuyPriceSpin, m_BuyPriceSpin);
  DDX_Control(pDX, kQbsSellPriceSpin, m_SellPriceSpin);
  DDX_Control(pDX, kQbsBuyQtySpin, m_BuyQtySpin);
  DDX_Control(pDX, kQbsSellQtySpin, m_SellQtySpin);
  DDX_CBString(pDX, kQbsClientCombo, m_strClient);
  DDX_Text(pDX, kQbsCodeEdit, m_strCode);
  if (pDX->m_bSaveAndValidate) {
    // What the boxes show, typed or not yet left.
    m_dBuyPrice = BoxValue(m_BuyPriceEdit);
    m_dSellPrice = BoxValue(m_SellPriceEdit);
    // Limited before the cast, since converting a double outside the range of int is undefined. -5
    // becomes 0, 3000000000 becomes INT_MAX, and 2.9 is cut to 2.
    m_nBuyQty = static_cast<int>(std::max(0.0, std::min<double>(BoxValue(m_BuyQtyEdit), INT_MAX)));
    m_nSellQty = static_cast<int>(std::max(0.0, std::min<double>(BoxValue(m_SellQtyEdit), INT_MAX)));
  } else {
    m_BuyPriceEdit.SetValue(m_dBuyPrice);
    m_SellPriceEdit.SetValue(m_dSellPrice);
    m_BuyQtyEdit.SetValue(m_nBuyQty);
    m_SellQtyEdit.SetValue(m_nSellQty);
  }
}

int CQuickBuySellPane::OnCreate(LPCREATESTRUCT create) {
  if (CPaneDialog::OnCreate(create) == -1) return -1;
  // Sets the frame class to be used when the pane floats.
  SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCaptionStableSizeFrameWnd));
  return 0;
}

LRESULT CQuickBuySellPane::OnInitDialogMessage(WPARAM wParam, LPARAM lParam) {
  CPaneDialog::HandleInitDialog(wParam, lParam);
  // A preset client the list lacks is added and selected, so the UpdateData(FALSE) below finds an
  // entry for it.
  if (!m_strClient.IsEmpty() && m_ClientCombo.FindStringExact(-1, m_strClient) < 0) {
    m_ClientCombo.SetCurSel(m_ClientCombo.AddString(m_strClient));
  }
  // A negative height is the character height in logical units. The font is a member because
  // SetFont does not copy it: it must last as long as the labels that use it.
  m_fontDigits.CreateFont(-22, 0, 0, 0, FW_BOLD, FALSE, FALSE, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                          CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, u"Arial");
  for (UINT id : {kQbsBuyPriceTail, kQbsSellPriceTail}) {
    if (CWnd* label = GetDlgItem(id)) label->SetFont(&m_fontDigits);
  }
  for (COXNumericEdit* edit : {&m_BuyPriceEdit, &m_SellPriceEdit}) {
    // No fractional digits, in keeping with WholeText, which cuts the price that is sent to a
    // whole number.
    edit->SetFractionalDigitCount(0);
    edit->SetShowLeadingZero(TRUE);
    edit->SetDecimalDigitCount(3);
  }
  m_BuyQtyEdit.SetFractionalDigitCount(0);
  m_SellQtyEdit.SetFractionalDigitCount(0);
  // SpinPrice reads this range back from the control, so a change here also moves the limits of
  // its steps.
  m_BuyPriceSpin.SetRange32(0, kPriceSpinHigh);
  m_SellPriceSpin.SetRange32(0, kPriceSpinHigh);
  m_BuyQtySpin.SetRange32(0, kQtySpinHigh);
  m_SellQtySpin.SetRange32(0, kQtySpinHigh);
  UpdateData(FALSE);
  // The quote labels start at zero until a code with a cached quote is entered.
  SetAskPrice(0);
  SetBidPrice(0);
  return TRUE;
}

// Prices ---------------------------------------------------------------------------------------

void CQuickBuySellPane::ShowPrice(UINT head, UINT tail, double price) {
  // The last two characters go into the large label and the rest in front: 125 is shown as "1" and
  // "25", 99 as "0" and "99".
  const CString text = LocaleText(WholeText(price));
  if (text.GetLength() >= 3) {
    SetDlgItemText(head, text.Left(text.GetLength() - 2));
    SetDlgItemText(tail, text.Right(2));
  } else {
    SetDlgItemText(head, u"0");
    SetDlgItemText(tail, text);
  }
}

// The ask belongs to the buy side, as it is the price a buyer pays; the bid goes to the sell side
// in the same way.
void CQuickBuySellPane::SetAskPrice(double price) { ShowPrice(kQbsBuyPriceHead, kQbsBuyPriceTail, price); }

void CQuickBuySellPane::SetBidPrice(double price) { ShowPrice(kQbsSellPriceHead, kQbsSellPriceTail, price); }

void CQuickBuySellPane::UpdateSymbolPrice() {
  if (!m_bHasQuote) return;
  // A side without a quote holds DBL_MAX and is shown as 0.
  SetAskPrice(m_dQuoteAsk == DBL_MAX ? 0 : m_dQuoteAsk);
  SetBidPrice(m_dQuoteBid == DBL_MAX ? 0 : m_dQuoteBid);
  UpdateData(FALSE);
}

// Returns the price of the buy box, not the quoted ask. The button caption and the request both
// take it from here, so both have it cut the same way.
CString CQuickBuySellPane::GetAskPrice() const { return WholeText(m_dBuyPrice); }

// Likewise the price of the sell box, not the quoted bid.
CString CQuickBuySellPane::GetBidPrice() const { return WholeText(m_dSellPrice); }

// Uses the member as last stored, so the caller has to bring m_dBuyPrice up to date first.
void CQuickBuySellPane::UpdateAskButtonText() {
  CString caption;
  caption.Format(u"CONFIRM BUY AT \n %s", LocaleText(GetAskPrice()).GetString());
  SetDlgItemText(kQbsBuyButton, caption);
}

void CQuickBuySellPane::UpdateBidButtonText() {
  CString caption;
  caption.Format(u"CONFIRM SELL AT \n %s", LocaleText(GetBidPrice()).GetString());
  SetDlgItemText(kQbsSellButton, caption);
}

// Moves the price in the box by the step of the spin button and keeps the spin's own position in
// line with it. The limits are those of the spin control.
void CQuickBuySellPane::SpinPrice(bool buy, NMHDR* pNMHDR, LRESULT* pResult) {
  // Takes in a typed price first, so the step starts from what the user sees.
  UpdateData(TRUE);
  const int delta = reinterpret_cast<NMUPDOWN*>(pNMHDR)->iDelta;
  CSpinButtonCtrl& spin = buy ? m_BuyPriceSpin : m_SellPriceSpin;
  double& box = buy ? m_dBuyPrice : m_dSellPrice;
  int low = 0;
  int high = 0;
  spin.GetRange32(low, high);
  // The box can be typed into without moving the spin, so the two may differ, and a step must stay
  // within the range for both.
  const int position = spin.GetPos32();
  const double whole = std::trunc(box);
  // With a range of 0 to 999, a box at 12.5 and the spin at 12, a step of 1 gives 13.5 and sets
  // the spin to 13. A step of -1 from 0.5 is refused, since the whole part is already at the lower
  // end.
  const bool may_fall = delta >= 0 || (low < position && low < whole);
  const bool may_rise = delta <= 0 || (position < high && whole < high);
  if (may_fall && may_rise) {
    box += delta;
    UpdateData(FALSE);
    // The position is set by hand because the result of 1 on the next line tells the control not
    // to make the move itself.
    spin.SetPos32(static_cast<int>(std::trunc(box)));
    *pResult = 1;
    if (buy) {
      UpdateAskButtonText();
    } else {
      UpdateBidButtonText();
    }
    return;
  }
  spin.SetPos32(static_cast<int>(whole));
}

void CQuickBuySellPane::OnBuyPriceSpin(NMHDR* pNMHDR, LRESULT* pResult) { SpinPrice(true, pNMHDR, pResult); }

void CQuickBuySellPane::OnSellPriceSpin(NMHDR* pNMHDR, LRESULT* pResult) { SpinPrice(false, pNMHDR, pResult); }

// The quote of the code the bid/ask cache holds.
void CQuickBuySellPane::OnCodeKillFocus() {
  UpdateData(TRUE);
  // Dropped before the lookup, so that an empty code or one the cache does not hold cannot leave
  // the previous code's quote marked as valid.
  m_bHasQuote = false;
  // A trimmed copy for the lookup alone; the box keeps the text as typed.
  CString code = m_strCode;
  code.Trim();
  if (code.IsEmpty()) return;
  boost::shared_ptr<tagSYMBOL_PRICEINFO_BIDASK_RSP> record;
  // The cache is asked with a narrow string in the thread's code page. The record comes back
  // through the reference and stays empty when there is nothing to show.
  CSymbolPriceBidAsk::GetInstance()->GetPriceInfoBidAskPtr(
      win32::WideToMultiByte(std::u16string_view(code.GetString(), code.GetLength()), CP_THREAD_ACP), record);
  if (!record) return;
  m_bHasQuote = true;
  m_dQuoteAsk = record->AskPremium;
  m_dQuoteBid = record->BidPremium;
  UpdateSymbolPrice();
}

// Client and code ------------------------------------------------------------------------------

void CQuickBuySellPane::OnClientLabel() {
  CRect label;
  if (CWnd* item = GetDlgItem(kQbsClientLabel)) item->GetWindowRect(&label);
  // The lower right corner of the label in screen coordinates, where the selector is anchored. If
  // the label is not found, the rectangle is empty and the corner is 0, 0.
  const int anchor[2] = {label.right, label.bottom};
  CSelClient selector(this, anchor);
  if (selector.DoModal() != IDOK) return;
  const CString account = selector.GetAccount();
  int at = m_ClientCombo.FindStringExact(-1, account);
  // Added only when it is not yet listed, so picking the same account twice makes no second entry.
  if (at < 0) at = m_ClientCombo.AddString(account);
  m_ClientCombo.SetCurSel(at);
  m_strClient = account;
}

void CQuickBuySellPane::OnCodeLabel() {
  CRect label;
  if (CWnd* item = GetDlgItem(kQbsCodeLabel)) item->GetWindowRect(&label);
  CSelSymbol selector(this, CPoint(label.right, label.bottom));
  if (selector.DoModal() != IDOK) return;
  // Read after the selector has closed and before the code changes; otherwise the
  // UpdateData(FALSE) below would put old prices and quantities back over typed ones.
  UpdateData(TRUE);
  m_strCode = selector.GetSymbolStr();
  UpdateData(FALSE);
}

// Tests for empty texts only. Send trims both first, so a client or code of blanks counts as
// empty.
int CQuickBuySellPane::VertifyInput() const { return !m_strClient.IsEmpty() && !m_strCode.IsEmpty() ? 1 : 0; }

// Sending --------------------------------------------------------------------------------------

void CQuickBuySellPane::OnBuyButtonClick() { Send(true); }

void CQuickBuySellPane::OnSellButtonClick() { Send(false); }

void CQuickBuySellPane::Send(bool buy) {
  // Takes in the boxes as they stand at the click, including one the user has not left.
  UpdateData(TRUE);
  m_strClient.Trim();
  m_strCode.Trim();
  if (!VertifyInput()) {
    TrvMessageBox(this, order_ticket::LoadOrderTicketString(kQuickOrderCaptionText),
                  order_ticket::LoadOrderTicketString(kEmptyClientCodeText), nullptr, CSize(0, 0), kTrvMessageBoxOk,
                  TRUE);
    return;
  }
  COrderCreateRequest request;
  // Nothing is cut to fit: a shortened client, code or price would name another order.
  if (!request.SetAccount(m_strClient) || !request.SetSymbol(m_strCode) ||
      !request.SetPrice(buy ? GetAskPrice() : GetBidPrice())) {
    TrvMessageBox(this, order_ticket::LoadOrderTicketString(kQuickOrderCaptionText),
                  order_ticket::LoadOrderTicketString(kFieldTooLongText), nullptr, CSize(0, 0), kTrvMessageBoxOk, TRUE);
    return;
  }
  request.SetBuySell(buy);
  // Buy and sell each have their own quantity box, just as they have their own price.
  request.SetQty(buy ? m_nBuyQty : m_nSellQty);
  // The current time in seconds, taken at the click.
  request.SetTradeDate(static_cast<std::int64_t>(std::time(nullptr)));
  m_pSender->Send(&request);
}

// MFC disables a bar's button when the frame it asks has no handler for the command. Setting the
// state here keeps both buttons usable, and Send does the checking.
void CQuickBuySellPane::OnUpdateAlwaysEnabled(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }

// Drawing --------------------------------------------------------------------------------------

CRect CQuickBuySellPane::AreaRect(UINT id) const {
  // Stays empty if the control is missing; such an area paints nothing and contains no point.
  CRect area;
  if (CWnd* item = GetDlgItem(id)) {
    item->GetWindowRect(&area);
    ScreenToClient(&area);
  }
  return area;
}

BOOL CQuickBuySellPane::OnEraseBkgnd(CDC* pDC) {
  CRect client;
  GetClientRect(&client);
  // The whole pane comes first and the two side areas on top of it. Returning TRUE tells Windows
  // that the background is done.
  pDC->FillRect(&client, &m_brushPane);
  const CRect buy = AreaRect(kQbsBuyArea);
  const CRect sell = AreaRect(kQbsSellArea);
  pDC->FillRect(&buy, &m_brushBuy);
  pDC->FillRect(&sell, &m_brushSell);
  return TRUE;
}

HBRUSH CQuickBuySellPane::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  // Anything but a static control keeps the colours of the base class.
  if (nCtlColor != CTLCOLOR_STATIC || pWnd == nullptr) return CPaneDialog::OnCtlColor(pDC, pWnd, nCtlColor);
  pDC->SetBkMode(TRANSPARENT);
  const int id = pWnd->GetDlgCtrlID();
  // Tested before the areas, so the large digits keep their own background whichever side they lie
  // on.
  if (id == static_cast<int>(kQbsBuyPriceTail) || id == static_cast<int>(kQbsSellPriceTail)) {
    pDC->SetTextColor(RGB(255, 255, 255));
    return static_cast<HBRUSH>(m_brushDigits.GetSafeHandle());
  }
  CRect rect;
  pWnd->GetWindowRect(&rect);
  ScreenToClient(&rect);
  // A label takes the colour of the area that holds its centre, so one that sticks out a little
  // still matches its side. Labels outside both areas get the pane's colour.
  const CPoint centre = rect.CenterPoint();
  if (AreaRect(kQbsBuyArea).PtInRect(centre)) return static_cast<HBRUSH>(m_brushBuy.GetSafeHandle());
  if (AreaRect(kQbsSellArea).PtInRect(centre)) return static_cast<HBRUSH>(m_brushSell.GetSafeHandle());
  return static_cast<HBRUSH>(m_brushPane.GetSafeHandle());
}
