/*
 * Runs a pane that shows one symbol's bid, ask and last price and places an order when a side is
 * clicked. Choosing a symbol clears the pane and passes the symbol to the mode object, which
 * reports back through callbacks bound during dialog initialisation. Those callbacks fill the
 * fields that painting and ordering read later. The market state decides whether the controls or a
 * closed notice appear, and no order starts before a state is known. A click opens a confirmation,
 * and its accepted price and quantity go into the request.
 */
#include "order_ticket/quick_order.h"

#include <cfloat>
#include <cstdio>
#include <string>

#include <boost/bind/bind.hpp>

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "mfc/c_time.h"
#include "mfc/data_exchange.h"
#include "mfc/dc.h"
#include "mfc/menu.h"
#include "mfc/message_map.h"
#include "mfc/settings_store.h"
#include "mfc/win_app.h"
#include "module/order_ticket_module.h"
#include "order_ticket/close_position_confirm.h"
#include "order_ticket/picker_exports.h"
#include "order_ticket/price_text.h"
#include "order_ticket/quick_order_mode.h"
#include "quick/quick_ids.h"
#include "texts/text_fields.h"
#include "torviapi/exchange_symbol_details_list_rsp.h"
#include "ui/panes/pane_state_key.h"
#include "ui/panes/popup_frames.h"
#include "win32/code_page.h"
#include "win32/controls.h"
#include "win32/gdi.h"
#include "win32/window.h"

using namespace quick_ids;

IMPLEMENT_DYNCREATE(CQuickOrder, CRCPaneDialog)

BEGIN_MESSAGE_MAP(CQuickOrder, CRCPaneDialog)
  ON_WM_CREATE()
  ON_MESSAGE(WM_INITDIALOG, &CQuickOrder::OnInitDialogMessage)
  ON_WM_ERASEBKGND()
  ON_WM_CTLCOLOR()
  ON_WM_TIMER()
  ON_WM_CONTEXTMENU()
  ON_COMMAND(CQuickOrder::kSelectSymbolCommand, &CQuickOrder::OnSelectSymbolCommand)
  ON_BN_CLICKED(kBidButton, &CQuickOrder::OnBidClicked)
  ON_BN_CLICKED(kAskButton, &CQuickOrder::OnAskClicked)
  ON_EN_SETFOCUS(kLastEdit, &CQuickOrder::OnLastPriceFocus)
  ON_UPDATE_COMMAND_UI(kBidButton, &CQuickOrder::OnUpdateAlwaysEnabled)
  ON_UPDATE_COMMAND_UI(kAskButton, &CQuickOrder::OnUpdateAlwaysEnabled)
END_MESSAGE_MAP()

namespace {

// The faces drawn in place of the open and closed pictures.
constexpr COLORREF kOpenBackground = RGB(32, 40, 56);
constexpr COLORREF kClosedBackground = RGB(72, 72, 72);
// Used for a rise (tick colour 1), and kFellText for a fall (2).
constexpr COLORREF kRoseText = RGB(0, 147, 0);
constexpr COLORREF kFellText = RGB(255, 0, 0);
// Longest name kept on one line. A name of 25 characters stays whole, while one of 30 is split
// into 25 and 5, by count and not at a space.
constexpr int kNameBreak = 25;

// The index here is also the index into m_rcKept, and the loop that fills those rectangles runs to
// a literal 4, so the array, the loop and the member must change together.
constexpr UINT kKeptControls[4] = {kQtyCombo, kLastEdit, kAskButton, kBidButton};

bool IsEnglish() { return CConfigData::GetInstance()->GetLangue() == 0; }

// Converts points to pixels for the DC's resolution: 8 points at 96 dpi is 10.67, rounded to 11.
// The minus sign asks for character height, without the internal leading. The face name must fit
// lfFaceName with its terminator, which the + 1 copies.
void MakeFont(CFont& font, CDC& dc, int points, int weight, const char16_t* face) {
  LOGFONTW logfont{};
  logfont.lfHeight = -::MulDiv(points, dc.GetDeviceCaps(LOGPIXELSY), 72);
  logfont.lfWeight = weight;
  std::char_traits<char16_t>::copy(logfont.lfFaceName, face, std::char_traits<char16_t>::length(face) + 1);
  font.CreateFontIndirect(&logfont);
}

}  // namespace

// DBL_MAX means that no last price has arrived; 0 could not serve as the marker, because Order
// uses it as a price.
CQuickOrder::CQuickOrder() : m_pMode(std::make_unique<CQuickOrderMode>()), m_dLastPrice(DBL_MAX) {
  m_brushEdit.CreateSolidBrush(RGB(255, 255, 255));
  m_brushLabels.CreateSolidBrush(kOpenBackground);
}

CQuickOrder::~CQuickOrder() {
  if (m_pMode) m_pMode->ResetSymbol();
}

void CQuickOrder::DoDataExchange(CDataExchange* pDX) {
  CRCPaneDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kBidButton, m_BidButton);
  DDX_Control(pDX, kAskButton, m_AskButton);
}

int CQuickOrder::OnCreate(LPCREATESTRUCT create) {
  if (CRCPaneDialog::OnCreate(create) == -1) return -1;
  // This is the frame class used when the pane floats, so it is set at creation, before the pane
  // can be torn off.
  SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCaptionStableSizeFrameWnd));
  return 0;
}

LRESULT CQuickOrder::OnInitDialogMessage(WPARAM wParam, LPARAM lParam) {
  CRCPaneDialog::HandleInitDialog(wParam, lParam);
  ResetState();
  // The bound functions hold a plain pointer to the pane and do not keep it alive, so they must
  // not be called after it is destroyed.
  m_pMode->SetSymbolDetailsCallback(boost::bind(&CQuickOrder::UpdateSymbolDetails, this, boost::placeholders::_1));
  m_pMode->SetExchangeStatusCallback(boost::bind(&CQuickOrder::UpdateOpenClose, this, boost::placeholders::_1));
  m_pMode->SetLastPriceCallback(boost::bind(&CQuickOrder::UpdateLastPrice, this, boost::placeholders::_1));
  m_pMode->SetBidAskCallback(boost::bind(&CQuickOrder::UpdateBidAsk, this, boost::placeholders::_1));
  m_pMode->SetSymbolInvalidCallback(boost::bind(&CQuickOrder::ClearSymbol, this));
  CClientDC dc(this);
  MakeFont(m_fontLabels, dc, 8, FW_NORMAL, u"Calibri");
  for (UINT id : {kQtyLabel, kLastLabel}) {
    if (CWnd* label = GetDlgItem(id)) label->SetFont(&m_fontLabels);
  }
  m_BidButton.SetBidAskType(CBidAskButton::kBid);
  m_AskButton.SetBidAskType(CBidAskButton::kAsk);
  if (m_BidButton.LoadBackground(kBidFace)) m_BidButton.FitToBackground();
  if (m_AskButton.LoadBackground(kAskFace)) m_AskButton.FitToBackground();
  if (auto* combo = static_cast<CComboBox*>(GetDlgItem(kQtyCombo))) {
    combo->ResetContent();
    for (const char16_t* item : {u"1", u"2", u"3", u"4", u"5"}) combo->AddString(item);
    combo->SetCurSel(0);
  }
  // Measured after the buttons have been fitted, so that a change in their size is included.
  // GetWindowRect gives screen coordinates, which have to be converted because the background is
  // clipped in client coordinates.
  for (int i = 0; i < 4; ++i) {
    if (CWnd* item = GetDlgItem(kKeptControls[i])) {
      item->GetWindowRect(&m_rcKept[i]);
      ScreenToClient(&m_rcKept[i]);
    }
  }
  SetLang(CConfigData::GetInstance()->GetLangue());
  return TRUE;
}

// The pointers lose their type here and ownership stays with the pane. A receiver has to cast each
// one back to the exact type that was pushed, and must not delete it or keep it longer than the
// pane.
void CQuickOrder::GetVistors(std::vector<void*>& visitors) {
  visitors.push_back(this);
  visitors.push_back(m_pMode.get());
}

CString CQuickOrder::DefaultCaption() const {
  CString caption = order_ticket::LoadOrderTicketString(kQuickOrderCaptionText);
  if (!IsEnglish()) caption.Remove(u' ');
  return caption;
}

// Inside a popup caption frame the title belongs to the frame; otherwise the pane's own window
// text is set.
void CQuickOrder::SetCaption(const CString& caption) {
  CWnd* frame = GetParent();
  if (frame != nullptr && frame->IsKindOf(RUNTIME_CLASS(CPopupPaneCaptionFrameWnd))) {
    frame->SetWindowText(caption);
  } else {
    SetWindowText(caption);
  }
}

void CQuickOrder::ShowControls(bool show) {
  for (UINT id : {kBidButton, kAskButton, kQtyLabel, kLastLabel, kQtyCombo, kLastEdit}) {
    if (CWnd* item = GetDlgItem(id)) item->ShowWindow(show ? SW_SHOW : SW_HIDE);
  }
}

// Returns the pane to its state before any quote. The market state goes back to kNoState, which
// blocks orders until the next exchange status, and controls hidden by a close are shown again.
// m_strSymbol, m_strExchange and the price grid are left as they are.
void CQuickOrder::ResetState() {
  if (GetSafeHwnd() != nullptr) KillTimer(kTickTimer);
  m_pMode->ResetSymbol();
  m_nMarketState = kNoState;
  ShowControls(true);
  m_strName1.Empty();
  m_strName2.Empty();
  m_dLastPrice = DBL_MAX;
  m_nTickColor = 0;
  // The buttons have no window until DoDataExchange has attached them, hence the handle checks.
  if (m_BidButton.GetSafeHwnd() != nullptr) m_BidButton.ResetPrice();
  if (m_AskButton.GetSafeHwnd() != nullptr) m_AskButton.ResetPrice();
  SetCaption(DefaultCaption());
  SetDlgItemText(kLastEdit, u"");
  Invalidate();
}

// Blank input and the symbol already shown are ignored, so choosing the same symbol again does not
// wipe its prices.
void CQuickOrder::SelectSymbol(const CString& symbol) {
  CString entry = symbol;
  entry.Trim();
  if (entry.IsEmpty() || entry == m_strSymbol) return;
  // The reset must come first: it also calls ResetSymbol on the mode object, which would undo a
  // symbol set before it.
  ResetState();
  m_strSymbol = entry;
  // The mode object takes the symbol in the thread's ANSI code page. SaveState converts back with
  // the same page, so the two must stay matched.
  m_pMode->SetSymbol(win32::WideToMultiByte(std::u16string_view(entry.GetString(), entry.GetLength()), CP_THREAD_ACP));
}

void CQuickOrder::OnContextMenu(CWnd* pWnd, CPoint point) {
  // Right-button releases over the quantity and the last price are theirs.
  if (pWnd != nullptr &&
      (pWnd->GetDlgCtrlID() == static_cast<int>(kQtyCombo) || pWnd->GetDlgCtrlID() == static_cast<int>(kLastEdit))) {
    return;
  }
  CMenu menu;
  if (!menu.CreatePopupMenu()) return;
  menu.AppendMenu(MF_STRING, kSelectSymbolCommand, order_ticket::LoadOrderTicketString(kSelectSymbolText));
  // The pane is the menu's owner, so the choice comes back as WM_COMMAND and reaches
  // OnSelectSymbolCommand through the message map.
  menu.TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, this);
}

void CQuickOrder::OnSelectSymbolCommand() {
  WCHAR entry[kInsertSymbolChars] = {};
  // A result of 0 leaves the current symbol untouched.
  if (GetInsertSymbol(entry) == 0) return;
  SelectSymbol(CString(entry));
}

void CQuickOrder::UpdateSymbolDetails(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP* details) {
  if (details == nullptr) return;
  m_nDecimals = details->DecInPremium;
  m_nTicksPerPoint = details->TicksPerPoint;
  m_dTickSize = details->TickSize;
  m_strExchange = order_ticket::WideFieldText(details->Exchange);
  // The symbol as spelled in the reply replaces what the user entered, and later goes into the
  // confirmation.
  m_strSymbol = order_ticket::WideFieldText(details->Symbol);
  if (CWnd* parent = GetParent()) parent->SetWindowText(m_strSymbol);
  // Both buttons need the same decimals, ticks per point and tick size that Order passes to the
  // confirmation, so the three are updated together.
  m_BidButton.SetPriceProperty(m_nDecimals, m_nTicksPerPoint, m_dTickSize);
  m_AskButton.SetPriceProperty(m_nDecimals, m_nTicksPerPoint, m_dTickSize);
  const CString name = order_ticket::WideFieldText(details->EName);
  if (name.GetLength() <= kNameBreak) {
    m_strName1 = name;
    m_strName2.Empty();
  } else {
    m_strName1 = name.Left(kNameBreak);
    m_strName2 = name.Mid(kNameBreak);
  }
  Invalidate();
}

void CQuickOrder::UpdateOpenClose(const CString& status) {
  // State 2 is the exchange's close; every other state trades.
  SetOpenClose(status != CExchangeStatus::GetStateNumberStr(2));
}

// Closing hides the controls and repaints the whole pane, because the background then has to cover
// the areas it otherwise leaves out.
void CQuickOrder::SetOpenClose(bool open) {
  m_nMarketState = open ? kOpen : kClosed;
  ShowControls(open);
  Invalidate();
}

void CQuickOrder::UpdateBidAsk(const boost::shared_ptr<CPriceInfoBidAsk>& bid_ask) {
  if (!bid_ask) return;
  m_BidButton.SetQty(bid_ask->GetBidQty());
  m_AskButton.SetQty(bid_ask->GetAskQty());
  // A side flagged AO gets SetAO instead of a price. Order reads this back through IsAO and then
  // starts from price 0 without looking for a quoted one.
  if (bid_ask->IsBidAO()) {
    m_BidButton.SetAO();
  } else {
    m_BidButton.SetPrice(bid_ask->GetBidPrice());
  }
  if (bid_ask->IsAskAO()) {
    m_AskButton.SetAO();
  } else {
    m_AskButton.SetPrice(bid_ask->GetAskPrice());
  }
}

void CQuickOrder::UpdateLastPrice(const boost::shared_ptr<CLastPrice>& price) {
  if (!price) return;
  const double value = price->GetPrice();
  // An unchanged price returns here, so it neither recolours the text nor restarts the timer.
  if (value == m_dLastPrice) return;
  if (m_dLastPrice == DBL_MAX) {
    m_nTickColor = 0;
  } else {
    // Going from 5.00 to 5.02 gives 1 and from 5.02 to 5.00 gives 2. The first price after a reset
    // has nothing to compare with and stays at 0, drawn in black.
    m_nTickColor = m_dLastPrice > value ? 2 : 1;
  }
  m_dLastPrice = value;
  // The colour is settled before the text changes, because the repaint that follows asks
  // OnCtlColor for it.
  SetDlgItemText(kLastEdit, price->GetPriceText().GetString());
  // Setting a timer id that is already running restarts it, so during a run of moves the colour
  // lasts until three seconds after the latest one.
  if (m_nTickColor != 0) SetTimer(kTickTimer, 3000, nullptr);
}

void CQuickOrder::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent == kTickTimer) {
    if (m_nTickColor != 0) {
      m_nTickColor = 0;
      if (CWnd* edit = GetDlgItem(kLastEdit)) edit->Invalidate();
    }
    // Windows timers repeat until killed; this one is needed once per move.
    KillTimer(kTickTimer);
    return;
  }
  CRCPaneDialog::OnTimer(nIDEvent);
}

void CQuickOrder::OnCustomerSettingChange() {
  SetDlgItemText(
      kLastEdit,
      CString(CConfigData::GetInstance()->DoubleToFraction(m_dLastPrice, m_nTicksPerPoint, m_nDecimals, true).c_str())
          .GetString());
  m_BidButton.Invalidate();
  m_AskButton.Invalidate();
}

// The order takes the opposite side of the quote: clicking the bid sells, clicking the ask buys.
void CQuickOrder::OnBidClicked() { Order(false); }

void CQuickOrder::OnAskClicked() { Order(true); }

void CQuickOrder::Order(bool buy) {
  if (m_nMarketState == kNoState) return;
  CString quantity_text;
  GetDlgItemText(kQtyCombo, quantity_text);
  const int quantity = static_cast<int>(WStringToDoubleNoCommas(std::u16string(quantity_text.GetString())));
  CBidAskButton& button = buy ? m_AskButton : m_BidButton;
  // Taken at the moment of the click. Quotes may go on changing while the confirmation is open,
  // but the request keeps this value.
  const bool at_auction = button.IsAO();
  double price = 0;
  if (!at_auction) {
    price = button.GetOrderPrice();
    // DBL_MAX from the button means it has no price. The last price is used then, say 5.02, and 0
    // if that is missing too.
    if (price == DBL_MAX) price = m_dLastPrice != DBL_MAX ? m_dLastPrice : 0;
  }
  CClosePositionConfirm confirm(nullptr);
  confirm.m_strAccount = order_ticket::WideFieldText(CCommData::GetInstance()->GetUserLogin().AccountID);
  confirm.m_strSymbol = m_strSymbol;
  confirm.m_strSide = buy ? u"Buy" : u"Sell";
  confirm.m_strCurrency = order_ticket::LoadOrderTicketString(kCurrencyText);
  confirm.m_nQty = quantity;
  confirm.m_nMaxQty = quantity;
  confirm.m_strMargin = u"0";
  confirm.m_strExchange = m_strExchange;
  const CTime today = CTime::GetCurrentTime();
  char16_t date[16] = {};
  // Month and day are padded to two digits, so 5 March ends in "0305". The digits are ASCII, so
  // copying them one by one into char16_t is a valid widening, and the zeroed array supplies the
  // terminator.
  const std::string digits = [&] {
    char text[16] = {};
    std::snprintf(text, sizeof(text), "%04d%02d%02d", today.GetYear(), today.GetMonth(), today.GetDay());
    return std::string(text);
  }();
  std::copy(digits.begin(), digits.end(), date);
  confirm.m_strDateTime = CConfigData::GetInstance()->SetFormatDate(date);
  confirm.m_dPrice = price;
  confirm.m_nDecimals = m_nDecimals;
  confirm.m_bBuy = buy ? 1 : 0;
  confirm.SetPriceProperty(m_nTicksPerPoint, m_dTickSize);
  INT_PTR result = IDCANCEL;
  {
    // Has to live through DoModal, which loads the dialog template; the braces end it before the
    // request is built.
    order_ticket::ScopedOrderTicketResources resources;
    result = confirm.DoModal();
  }
  if (result != IDOK) return;
  // Price and quantity are read back from the confirmation, so changes made there are what gets
  // ordered.
  m_pMode->BuildQuickOrderRequest(buy, confirm.m_dPrice, confirm.m_nQty, at_auction, 0, 1);
}

// Passes the focus on to the pane at once, so that typing does not land in the last price.
void CQuickOrder::OnLastPriceFocus() { SetFocus(); }

// Keeps the framework's command update from greying the buttons; whether an order may start is
// decided in Order.
void CQuickOrder::OnUpdateAlwaysEnabled(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }

BOOL CQuickOrder::OnEraseBkgnd(CDC* pDC) {
  CRect client;
  GetClientRect(&client);
  // The saved DC state lets RestoreDC remove the clipping added below, which would otherwise
  // affect later drawing on this DC.
  const int saved = pDC->SaveDC();
  if (m_nMarketState != kClosed) {
    // Leaving out the areas under the controls avoids flicker. When the market is closed the
    // controls are hidden, so their areas must be painted too.
    for (const CRect& kept : m_rcKept) pDC->ExcludeClipRect(&kept);
  }
  pDC->FillSolidRect(&client, m_nMarketState == kClosed ? kClosedBackground : kOpenBackground);
  // The fonts need a DC for their pixel height and are created on the first erase; the flag stops
  // a second creation on objects that already own a font.
  if (!m_bFontsMade) {
    MakeFont(m_fontName, *pDC, 10, FW_BOLD, u"Calibri");
    MakeFont(m_fontClosed, *pDC, 20, FW_NORMAL, u"Impact");
    m_bFontsMade = true;
  }
  pDC->SetBkMode(TRANSPARENT);
  pDC->SetTextColor(RGB(255, 255, 255));
  CFont* old_font = pDC->SelectObject(&m_fontName);
  const UINT format = DT_CENTER | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX;
  if (m_strName2.IsEmpty()) {
    CRect band(client.left, client.top, client.right, client.top + 30);
    pDC->DrawText(m_strName1, band, format);
  } else {
    // Two lines take 32 pixels in English and 40 in other languages, against 30 for a single line.
    const int height = IsEnglish() ? 16 : 20;
    CRect first(client.left, client.top, client.right, client.top + height);
    CRect second(client.left, client.top + height, client.right, client.top + 2 * height);
    pDC->DrawText(m_strName1, first, format);
    pDC->DrawText(m_strName2, second, format);
  }
  if (m_nMarketState == kClosed) {
    pDC->SelectObject(&m_fontClosed);
    CRect band(client.left, 72, client.right - 5, 140);
    pDC->DrawText(u"CLOSED", band, DT_CENTER | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  }
  pDC->SelectObject(old_font);
  pDC->RestoreDC(saved);
  // TRUE tells Windows that the background is done, so it does not erase again.
  return TRUE;
}

HBRUSH CQuickOrder::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  // Tested before the static case, because a read-only or disabled edit also sends CTLCOLOR_STATIC
  // and would get the label colours. The returned brushes are members since Windows uses them
  // after this call.
  if (pWnd != nullptr && pWnd->GetDlgCtrlID() == static_cast<int>(kLastEdit)) {
    pDC->SetBkColor(RGB(255, 255, 255));
    pDC->SetTextColor(m_nTickColor == 1 ? kRoseText : (m_nTickColor == 2 ? kFellText : RGB(0, 0, 0)));
    return static_cast<HBRUSH>(m_brushEdit.GetSafeHandle());
  }
  if (nCtlColor == CTLCOLOR_STATIC) {
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(RGB(255, 255, 255));
    pDC->SetBkColor(kOpenBackground);
    return static_cast<HBRUSH>(m_brushLabels.GetSafeHandle());
  }
  return CRCPaneDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}

// The argument is ignored: DefaultCaption reads the language from the configuration. A chosen
// symbol takes the place of the default caption.
void CQuickOrder::SetLang(int /*language*/) {
  if (GetSafeHwnd() == nullptr) return;
  if (m_strSymbol.IsEmpty()) {
    SetCaption(DefaultCaption());
  } else {
    SetCaption(m_strSymbol);
  }
  if (m_BidButton.GetSafeHwnd() != nullptr) m_BidButton.SetLang();
  if (m_AskButton.GetSafeHwnd() != nullptr) m_AskButton.SetLang();
  for (UINT id : {kQtyLabel, kLastLabel}) {
    if (CWnd* label = GetDlgItem(id)) label->Invalidate();
  }
}

// Saved state ---------------------------------------------------------------------------------

CString CQuickOrder::StateKey(LPCWSTR profile, int index, UINT id) const {
  // Saving and loading both build their key here, so a change to it makes previously saved symbols
  // unreachable.
  return widget_panes::PaneStateKeyById(*this, u"QuickOrderPane", profile, index, id);
}

BOOL CQuickOrder::SaveState(LPCWSTR profile, int index, UINT id) {
  // With no symbol nothing is written, and a value stored earlier stays in place.
  if (!m_pMode->GetSymbol().empty()) {
    CSettingsStoreSP store;
    CSettingsStore& registry = store.Create(FALSE, FALSE);
    if (registry.CreateKey(StateKey(profile, index, id))) {
      const std::string& symbol = m_pMode->GetSymbol();
      registry.Write(u"SymbolHistory", win32::MultiByteToWide(symbol, CP_THREAD_ACP).c_str());
    }
  }
  return CRCPaneDialog::SaveState(profile, index, id);
}

BOOL CQuickOrder::LoadState(LPCWSTR profile, int index, UINT id) {
  CSettingsStoreSP store;
  // The second argument opens the store read-only; SaveState passes FALSE because it writes.
  CSettingsStore& registry = store.Create(FALSE, TRUE);
  CString symbol;
  if (registry.Open(StateKey(profile, index, id)) && registry.Read(u"SymbolHistory", symbol) && !symbol.IsEmpty()) {
    m_strSymbol = symbol;
    m_pMode->SetSymbol(
        win32::WideToMultiByte(std::u16string_view(symbol.GetString(), symbol.GetLength()), CP_THREAD_ACP));
    if (CWnd* parent = GetParent()) parent->SetWindowText(symbol);
    SetWindowText(symbol);
  }
  const BOOL loaded = CRCPaneDialog::LoadState(profile, index, id);
  // Runs after the base class has loaded its state, so the caption ends up as the restored symbol,
  // or as the default if there was none.
  SetLang(CConfigData::GetInstance()->GetLangue());
  return loaded;
}
