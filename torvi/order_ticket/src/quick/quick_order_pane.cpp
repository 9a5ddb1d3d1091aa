/*
 * Lets the user choose a symbol, a quantity and a price offset for each side, and order with one
 * click. UpdateSymbol checks the text and gives it to the mode, whose callbacks bring back the
 * details and the quotes. From the market price and the offset ButtonPrice derives the price,
 * which the button shows and Order sends. The ask side belongs to the buy button, the bid side to
 * the sell button. UpdateData(TRUE) has to run before the quantity and check box members are
 * relied on, and the two locks decide what ResetState leaves alone.
 */
#include "order_ticket/quick_order_pane.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <boost/bind/bind.hpp>

#include "base/thread.h"
#include "common_api/comm_data.h"
#include "common_api/symbol_detail_database.h"
#include "config_store/config_data.h"
#include "config_store/installation_folder.h"
#include "mfc/data_exchange.h"
#include "mfc/dc.h"
#include "mfc/menu.h"
#include "mfc/message_map.h"
#include "mfc/settings_store.h"
#include "mfc/win_app.h"
#include "module/order_ticket_module.h"
#include "order_ticket/adv_order_obj.h"
#include "order_ticket/picker_exports.h"
#include "order_ticket/quick_order_mode.h"
#include "quick/quick_ids.h"
#include "shared_controls/sel_symbol.h"
#include "texts/text_fields.h"
#include "torviapi/exchange_symbol_details_list_rsp.h"
#include "ui/panes/pane_state_key.h"
#include "ui/panes/popup_frames.h"
#include "ui/widgets/symbol_price_delta.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/code_page.h"
#include "win32/commctrl.h"
#include "win32/controls.h"
#include "win32/gdi.h"
#include "win32/window.h"
#include "win32/window_position.h"

using namespace quick_ids;

IMPLEMENT_SERIAL(CQuickOrderPane, CRCPaneDialog, VERSIONABLE_SCHEMA | 3)

BEGIN_MESSAGE_MAP(CQuickOrderPane, CRCPaneDialog)
  ON_WM_CREATE()
  ON_MESSAGE(WM_INITDIALOG, &CQuickOrderPane::OnInitDialogMessage)
  ON_WM_DESTROY()
  ON_WM_ERASEBKGND()
  ON_WM_CTLCOLOR()
  ON_WM_TIMER()
  ON_WM_CONTEXTMENU()
  ON_COMMAND(CQuickOrderPane::kSelectSymbolCommand, &CQuickOrderPane::OnSelectSymbolCommand)
  ON_BN_CLICKED(kGqBuyButton, &CQuickOrderPane::OnBuyClicked)
  ON_BN_CLICKED(kGqSellButton, &CQuickOrderPane::OnSellClicked)
  ON_BN_CLICKED(kGqQtyUp, &CQuickOrderPane::OnQtyUp)
  ON_BN_CLICKED(kGqQtyDown, &CQuickOrderPane::OnQtyDown)
  ON_BN_CLICKED(kGqSymbolButton, &CQuickOrderPane::OnSymbolButton)
  ON_BN_CLICKED(kGqSymbolLock, &CQuickOrderPane::OnSymbolLock)
  ON_BN_CLICKED(kGqQtyLock, &CQuickOrderPane::OnQtyLock)
  ON_BN_CLICKED(kGqTPlusOne, &CQuickOrderPane::OnTPlusOne)
  ON_EN_CHANGE(kGqAskOffset, &CQuickOrderPane::OnAskOffsetChange)
  ON_EN_CHANGE(kGqBidOffset, &CQuickOrderPane::OnBidOffsetChange)
  ON_EN_CHANGE(kGqQtyEdit, &CQuickOrderPane::OnQtyChange)
  ON_EN_KILLFOCUS(kGqSymbolEdit, &CQuickOrderPane::OnSymbolKillFocus)
  ON_EN_KILLFOCUS(kGqAskOffset, &CQuickOrderPane::OnAskOffsetKillFocus)
  ON_EN_KILLFOCUS(kGqBidOffset, &CQuickOrderPane::OnBidOffsetKillFocus)
  ON_NOTIFY(UDN_DELTAPOS, kGqAskSpin, &CQuickOrderPane::OnAskSpin)
  ON_NOTIFY(UDN_DELTAPOS, kGqBidSpin, &CQuickOrderPane::OnBidSpin)
  ON_NOTIFY(UDN_DELTAPOS, kGqQtySpin, &CQuickOrderPane::OnQtySpin)
  ON_UPDATE_COMMAND_UI(kGqBuyButton, &CQuickOrderPane::OnUpdateAlwaysEnabled)
  ON_UPDATE_COMMAND_UI(kGqSellButton, &CQuickOrderPane::OnUpdateAlwaysEnabled)
  ON_UPDATE_COMMAND_UI(kGqSymbolButton, &CQuickOrderPane::OnUpdateAlwaysEnabled)
  ON_UPDATE_COMMAND_UI(kGqQtyUp, &CQuickOrderPane::OnUpdateAlwaysEnabled)
  ON_UPDATE_COMMAND_UI(kGqQtyDown, &CQuickOrderPane::OnUpdateAlwaysEnabled)
END_MESSAGE_MAP()

namespace {

// The pane's class is the one the host makes global quick order panes of.
const bool g_registered = [] {
  // Runs while the module's static objects are initialised; the bool exists only to give that step
  // something to initialise.
  order_ticket::SetQuickOrderPaneClass(RUNTIME_CLASS(CQuickOrderPane));
  return true;
}();

constexpr COLORREF kGqTopColour = RGB(245, 245, 245);
constexpr COLORREF kGqBuyColour = RGB(162, 180, 221);
constexpr COLORREF kGqSellColour = RGB(224, 152, 168);
// Reaches as far below 0 as above it, since an offset may be negative. The spin's own position
// does not hold the offset: SpinOffset refuses each move and lets the edit change its text
// instead.
constexpr int kOffsetSpinLimit = 1000000;

bool IsEnglishUi() { return CConfigData::GetInstance()->GetLangue() == 0; }

std::string Ansi(const CString& text) {
  return win32::WideToMultiByte(std::u16string_view(text.GetString(), text.GetLength()), CP_THREAD_ACP);
}

// Used for the labels, the button captions and the offset edits alike, so one price looks the same
// in each of them.
CString PriceText(double price, int ticks_per_point, int decimals) {
  return CString(CConfigData::GetInstance()->DoubleToFraction(price, ticks_per_point, decimals, true).c_str());
}

// One inch is 72 points, so 720 tenths: 115 at 96 pixels per inch gives 115 * 96 / 720 = 15
// pixels. The negative height asks for the character height rather than the cell height. Copying
// six characters takes the terminator of "Arial" along.
void MakeArialFont(CFont& font, CDC& dc, int tenths_of_points, int weight) {
  LOGFONTW logfont{};
  logfont.lfHeight = -::MulDiv(tenths_of_points, dc.GetDeviceCaps(LOGPIXELSY), 720);
  logfont.lfWeight = weight;
  std::char_traits<char16_t>::copy(logfont.lfFaceName, u"Arial", 6);
  font.CreateFontIndirect(&logfont);
}

}  // namespace

// The brushes have the colours OnEraseBkgnd fills with, so labels blend into their area. They stay
// members because OnCtlColor returns their handles, which Windows goes on using after the call.
CQuickOrderPane::CQuickOrderPane() : m_pMode(std::make_unique<CQuickOrderMode>()), m_pAlive(std::make_shared<int>(0)) {
  m_brushTop.CreateSolidBrush(kGqTopColour);
  m_brushBuy.CreateSolidBrush(kGqBuyColour);
  m_brushSell.CreateSolidBrush(kGqSellColour);
}

CQuickOrderPane::~CQuickOrderPane() {
  Stop_PriceUpdate_Thread();
  m_pAlive.reset();
  if (m_pMode) m_pMode->ResetSymbol();
}

// The controls are attached first, because the quantity is then read or written through m_QtyEdit.
void CQuickOrderPane::DoDataExchange(CDataExchange* pDX) {
  CRCPaneDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kGqSymbolEdit, m_SymbolEdit);
  DDX_Control(pDX, kGqQtyEdit, m_QtyEdit);
  DDX_Control(pDX, kGqAskOffset, m_AskOffsetEdit);
  DDX_Control(pDX, kGqBidOffset, m_BidOffsetEdit);
  DDX_Control(pDX, kGqAskSpin, m_AskSpin);
  DDX_Control(pDX, kGqBidSpin, m_BidSpin);
  DDX_Control(pDX, kGqQtySpin, m_QtySpin);
  DDX_Control(pDX, kGqBuyButton, m_BuyButton);
  DDX_Control(pDX, kGqSellButton, m_SellButton);
  DDX_Control(pDX, kGqQtyUp, m_QtyUpButton);
  DDX_Control(pDX, kGqQtyDown, m_QtyDownButton);
  if (pDX->m_bSaveAndValidate) {
    const double quantity = m_QtyEdit.GetValue();
    // An empty, zero or too large entry leaves m_nQty at its last good value; the range check also
    // keeps the cast to int defined.
    if (quantity >= 1 && quantity <= INT_MAX) m_nQty = static_cast<int>(quantity);
  } else {
    m_QtyEdit.SetValue(m_nQty);
  }
  DDX_Check(pDX, kGqSymbolLock, m_bSymbolLock);
  DDX_Check(pDX, kGqQtyLock, m_bQtyLock);
  DDX_Check(pDX, kGqTPlusOne, m_bTPlusOne);
}

// Lifecycle ------------------------------------------------------------------------------------

int CQuickOrderPane::OnCreate(LPCREATESTRUCT create) {
  if (CRCPaneDialog::OnCreate(create) == -1) return -1;
  // Sets the frame class used when the pane floats.
  SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCaptionStableSizeFrameWnd));
  return 0;
}

// Prepares the controls, then the state, then the callbacks. The callbacks have to be set before a
// symbol reaches the mode, since SetSymbol can answer from the store before it returns.
LRESULT CQuickOrderPane::OnInitDialogMessage(WPARAM wParam, LPARAM lParam) {
  CRCPaneDialog::HandleInitDialog(wParam, lParam);
  CConfigData* config = CConfigData::GetInstance();
  const CString folder = config_store::InstallationFolder() + u"CommonRes\\";
  m_BuyButton.LoadPngImage(folder + u"QuickOrder_Asks.png", FALSE);
  m_SellButton.LoadPngImage(folder + u"QuickOrder_Bids.png", FALSE);
  m_QtyUpButton.LoadPngImage(folder + u"arrow_up.png", FALSE);
  m_QtyDownButton.LoadPngImage(folder + u"arrow_down.png", FALSE);
  m_QtyEdit.SetFractionalDigitCount(0);
  m_AskOffsetEdit.Reset();
  m_BidOffsetEdit.Reset();
  m_QtySpin.SetRange32(config->GetMinQty(), config->GetMaxQty());
  m_AskSpin.SetRange32(-kOffsetSpinLimit, kOffsetSpinLimit);
  m_BidSpin.SetRange32(-kOffsetSpinLimit, kOffsetSpinLimit);
  // Leaves room for the terminator in a buffer of kInsertSymbolChars.
  m_SymbolEdit.SetLimitText(kInsertSymbolChars - 1);
  // Set before ResetState, which otherwise leaves the controls untouched. Until here OnQtyChange
  // and OffsetChanged ignore the change messages that filling the dialog causes.
  m_bInitialised = true;
  ResetState();
  m_pMode->SetSymbolDetailsCallback(boost::bind(&CQuickOrderPane::UpdateSymbolDetails, this, boost::placeholders::_1));
  m_pMode->SetBidAskCallback(boost::bind(&CQuickOrderPane::UpdateBidAsk, this, boost::placeholders::_1));
  // No callback is set here for the last price or the exchange status; the mode skips a callback
  // that is empty.
  m_pMode->SetSymbolInvalidCallback(boost::bind(&CQuickOrderPane::ClearSymbol, this));
  {
    // The block gives the window's DC back as soon as the fonts are made.
    CClientDC dc(this);
    LOGFONTW bold{};
    // The same formula in whole units: 10 * 96 / 75 rounds to 13 pixels at 96 pixels per inch.
    bold.lfHeight = -::MulDiv(10, dc.GetDeviceCaps(LOGPIXELSY), 75);
    bold.lfWeight = FW_BOLD;
    std::char_traits<char16_t>::copy(bold.lfFaceName, u"Arial", 6);
    m_fontBold.CreateFontIndirect(&bold);
    MakeArialFont(m_fontOffset, dc, 115, FW_NORMAL);
    MakeArialFont(m_fontPrice, dc, 105, FW_NORMAL);
  }
  for (UINT id : {kGqSymbolLabel, kGqBuyButton, kGqSellButton}) {
    if (CWnd* item = GetDlgItem(id)) item->SetFont(&m_fontBold);
  }
  m_AskOffsetEdit.SetFont(&m_fontOffset);
  m_BidOffsetEdit.SetFont(&m_fontOffset);
  for (UINT id : {kGqAskPrice, kGqBidPrice}) {
    if (CWnd* item = GetDlgItem(id)) item->SetFont(&m_fontPrice);
  }
  SetLang(config->GetLangue());
  m_QtySpin.ShowWindow(SW_HIDE);
  return TRUE;
}

// Both addresses are listed because each serves as a key for callbacks: the mode registers its
// subscriptions under its own, and SetLang asks for symbol details under the pane's.
void CQuickOrderPane::GetVistors(std::vector<void*>& visitors) {
  visitors.push_back(this);
  visitors.push_back(m_pMode.get());
}

// Withdraws what could still call the pane while its window goes. The callback given in SetLang
// captures a bare this, so RemoveGetSymbolDetailFinal must run before the pane is deleted.
void CQuickOrderPane::OnDestroy() {
  Stop_PriceUpdate_Thread();
  {
    std::lock_guard<std::mutex> hold(m_SymbolLock);
    m_pAlive.reset();
  }
  CCommData::GetInstance()->RemoveGetSymbolDetailFinal(this);
  CAdvOrderObj::Instance().RemovePane(this);
  CRCPaneDialog::OnDestroy();
}

// The state of a new symbol: what the symbol lock keeps is left as it is.
void CQuickOrderPane::ResetState() {
  // The mode is reset first, so quotes still queued for the old symbol no longer match and cannot
  // refill the members cleared below.
  if (!m_bSymbolLock) {
    m_pMode->ResetSymbol();
    {
      // m_strPollSymbol is written under m_SymbolLock here and in UpdateSymbol; any new access
      // needs the same lock.
      std::lock_guard<std::mutex> hold(m_SymbolLock);
      m_strPollSymbol.clear();
    }
    m_strSymbol.Empty();
    m_strExchange.Empty();
    m_strCurrency.Empty();
    m_nDecimals = 0;
    m_nTicksPerPoint = 0;
    m_dTickSize = 0;
    m_dAskOffset = 0;
    m_dBidOffset = 0;
    m_dMarketAsk.store(0);
    m_dMarketBid.store(0);
    m_bAskAO.store(0);
    m_bBidAO.store(0);
    // Before the dialog is initialised only the members are reset, as the controls may not be
    // attached yet.
    if (m_bInitialised) {
      m_AskOffsetEdit.SetPriceProperty(0, 0, 0);
      m_BidOffsetEdit.SetPriceProperty(0, 0, 0);
      m_AskOffsetEdit.SetValue(0);
      m_BidOffsetEdit.SetValue(0);
      SetDlgItemText(kGqAskPrice, u"");
      SetDlgItemText(kGqBidPrice, u"");
      UpdateAskBtnPrice();
      UpdateBidBtnPrice();
      SetTitle(DefaultTitle());
    }
  }
  // A locked quantity survives a change of symbol; otherwise each new symbol starts at 1, so a
  // size chosen for one contract is not carried over to the next.
  if (!m_bQtyLock) m_nQty = 1;
  m_bTPlusOne = 0;
  if (m_bInitialised) UpdateData(FALSE);
}

void CQuickOrderPane::ClearSymbol() {
  // Runs when the mode finds the symbol invalid. It rewrites the controls from the members and
  // leaves m_strSymbol as it is.
  if (GetSafeHwnd() != nullptr) UpdateData(FALSE);
}

// Symbol ---------------------------------------------------------------------------------------

void CQuickOrderPane::UpdateBringData(const CString& symbol, double /*price*/) {
  // Raises the parent frame without moving or resizing it. The price argument is not used.
  if (CWnd* parent = GetParent()) ::SetWindowPos(parent->GetSafeHwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  UpdateSymbol(symbol);
  UpdateData(FALSE);
}

void CQuickOrderPane::UpdateSymbol(const CString& text) {
  // The unchanged symbol returns here, so merely leaving the symbol field does not clear the
  // offsets.
  if (m_bSymbolLock || text.IsEmpty() || text == m_strSymbol) return;
  const auto details = CCommData::GetInstance()->GetSymboldetailDB(Ansi(text).c_str());
  if (!details) {
    ShowInvalidSymbol();
    // The text is emptied before the focus returns, so leaving the field again does not repeat the
    // message for the same entry.
    m_SymbolEdit.SetWindowText(u"");
    m_SymbolEdit.SetFocus();
    return;
  }
  const CString symbol = order_ticket::WideFieldText(details->Symbol);
  m_SymbolEdit.SetWindowText(symbol);
  // Has to come before m_strSymbol is set and before the mode gets the symbol. SetSymbol can run
  // UpdateSymbolDetails at once, and a later reset would wipe the decimals and tick size it has
  // just stored.
  ResetState();
  m_strSymbol = symbol;
  {
    std::lock_guard<std::mutex> hold(m_SymbolLock);
    m_strPollSymbol = Ansi(symbol);
  }
  m_pMode->SetSymbol(Ansi(symbol));
  UpdateData(FALSE);
}

void CQuickOrderPane::OnSymbolKillFocus() {
  CString text;
  m_SymbolEdit.GetWindowText(text);
  text.Trim();
  UpdateSymbol(text);
}

void CQuickOrderPane::OnSymbolButton() {
  if (m_bSymbolLock) return;
  CRect button;
  if (CWnd* item = GetDlgItem(kGqSymbolButton)) item->GetWindowRect(&button);
  // Opens at the lower right corner of the button, in screen coordinates.
  CSelSymbol selector(this, CPoint(button.right, button.bottom));
  if (selector.DoModal() != IDOK) return;
  UpdateSymbol(selector.GetSymbolStr());
  m_QtyEdit.SetFocus();
}

void CQuickOrderPane::OnContextMenu(CWnd* /*pWnd*/, CPoint point) {
  if (m_bSymbolLock) return;
  CMenu menu;
  if (!menu.CreatePopupMenu()) return;
  menu.AppendMenu(MF_STRING, kSelectSymbolCommand, order_ticket::LoadOrderTicketString(kSelectSymbolText));
  menu.TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, this);
}

void CQuickOrderPane::OnSelectSymbolCommand() {
  // Tested again although the menu tests it too, because the command can arrive by another way
  // than the menu.
  if (m_bSymbolLock) return;
  WCHAR entry[kInsertSymbolChars] = {};
  if (GetInsertSymbol(entry) == 0) return;
  CString symbol(entry);
  symbol.Trim();
  // The search rewrites symbol in place, and an empty result means that nothing was found.
  CSymbolDetailDataBase::GetInstance()->SearchSymbolNameEx(symbol);
  if (symbol.IsEmpty()) {
    ShowInvalidSymbol();
    return;
  }
  UpdateBringData(symbol, 0);
}

// The members are set first, since the edits and captions below are formatted from them.
// SetPriceProperty comes before SetValue so that the offset is written with the new symbol's
// decimals.
void CQuickOrderPane::UpdateSymbolDetails(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP* details) {
  if (details == nullptr || details->TotalItem <= 0) return;
  m_nDecimals = details->DecInPremium;
  m_nTicksPerPoint = details->TicksPerPoint;
  m_dTickSize = details->TickSize;
  m_strExchange = order_ticket::WideFieldText(details->Exchange);
  m_strCurrency = order_ticket::WideFieldText(details->CCY);
  m_AskOffsetEdit.SetPriceProperty(m_nDecimals, m_nTicksPerPoint, m_dTickSize);
  m_BidOffsetEdit.SetPriceProperty(m_nDecimals, m_nTicksPerPoint, m_dTickSize);
  m_AskOffsetEdit.SetValue(m_dAskOffset);
  m_BidOffsetEdit.SetValue(m_dBidOffset);
  UpdateAskBtnPrice();
  UpdateBidBtnPrice();
  SetCurWinodwSymbolTitle(details);
}

// Takes the name for language 1 or 2 and falls back to the symbol code for other languages or an
// empty name. It returns 1 in every case, which the callback in SetLang turns into true.
int CQuickOrderPane::SetCurWinodwSymbolTitle(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP* details) {
  if (details == nullptr) return 1;
  const int language = CConfigData::GetInstance()->GetLangue();
  CString title;
  if (language == 1) {
    title = order_ticket::WideNameText(details->Tname);
  } else if (language == 2) {
    title = order_ticket::WideNameText(details->CName);
  }
  if (title.IsEmpty()) title = order_ticket::WideFieldText(details->Symbol);
  CWnd* parent = GetParent();
  if (parent != nullptr) parent->SetWindowText(title);
  // The pane's own text is set as well when some control of this thread has the focus, unless that
  // control is the quantity field.
  if (CWnd* focus = CWnd::GetFocus()) {
    if (focus->GetSafeHwnd() == m_QtyEdit.GetSafeHwnd()) {
      if (parent != nullptr) parent->SetWindowText(title);
    } else {
      SetWindowText(title);
    }
  }
  return 1;
}

CString CQuickOrderPane::DefaultTitle() const {
  CString title = order_ticket::LoadOrderTicketString(kQuickOrderCaptionText);
  if (!IsEnglishUi()) title.Remove(u' ');
  return title;
}

// A floating pane shows its caption on the popup frame, any other on its own window.
void CQuickOrderPane::SetTitle(const CString& title) {
  CWnd* frame = GetParent();
  if (frame != nullptr && frame->IsKindOf(RUNTIME_CLASS(CPopupPaneCaptionFrameWnd))) {
    frame->SetWindowText(title);
  } else {
    SetWindowText(title);
  }
}

void CQuickOrderPane::ShowInvalidSymbol() {
  TrvMessageBox(this, order_ticket::LoadOrderTicketString(kQuickOrderCaptionText),
                order_ticket::LoadOrderTicketString(kInvalidSymbolText), nullptr, CSize(0, 0), kTrvMessageBoxOk, TRUE);
}

// False means that the field holds no usable symbol: it was empty, which passes silently, or the
// search emptied text, which is reported and clears the field. On success the field shows the name
// as the search returned it.
bool CQuickOrderPane::ResetValidSymbolName() {
  CString text;
  m_SymbolEdit.GetWindowText(text);
  if (text.IsEmpty()) return false;
  CSymbolDetailDataBase::GetInstance()->SearchSymbolName(text);
  if (text.IsEmpty()) {
    ShowInvalidSymbol();
    m_SymbolEdit.SetWindowText(u"");
    m_SymbolEdit.SetFocus();
    return false;
  }
  m_SymbolEdit.SetWindowText(text);
  return true;
}

// Prices ---------------------------------------------------------------------------------------

void CQuickOrderPane::UpdateBidAsk(const boost::shared_ptr<CPriceInfoBidAsk>& bid_ask) {
  // Takes the ask side, then the bid side, through references to the members, so both follow the
  // same steps. A side in auction loses its market price and offset, a side with a new price is
  // shown anew, and an unchanged side is skipped without a redraw.
  if (!bid_ask || GetSafeHwnd() == nullptr) return;
  struct Side {
    bool at_auction;
    double price;
    std::atomic<double>& market;
    std::atomic<int>& auction;
    double& offset;
    CGlobalFuturesPriceEdit& edit;
    UINT label;
    bool ask;
  };
  Side sides[] = {{bid_ask->IsAskAO(), bid_ask->GetAskPrice(), m_dMarketAsk, m_bAskAO, m_dAskOffset, m_AskOffsetEdit,
                   kGqAskPrice, true},
                  {bid_ask->IsBidAO(), bid_ask->GetBidPrice(), m_dMarketBid, m_bBidAO, m_dBidOffset, m_BidOffsetEdit,
                   kGqBidPrice, false}};
  for (Side& side : sides) {
    if (side.at_auction) {
      // The flag is set before the edit is zeroed, because OffsetChanged ignores changes while it
      // is set.
      side.auction.store(1);
      side.market.store(0);
      side.offset = 0;
      side.edit.SetValue(0);
      UpdateData(FALSE);
    } else if (side.price != side.market.load()) {
      // An auction left the market at 0, so the first non-zero price after it differs, lands here
      // and ends the auction state.
      side.auction.store(0);
      UpdateData(TRUE);
      side.market.store(side.price);
      SetDlgItemText(side.label, PriceText(side.price, m_nTicksPerPoint, m_nDecimals));
      if (CWnd* label = GetDlgItem(side.label)) label->Invalidate();
    } else {
      continue;
    }
    if (side.ask) {
      UpdateAskBtnPrice();
    } else {
      UpdateBidBtnPrice();
    }
  }
}

// Adds a negative offset to a price whose decimals count ticks, not hundredths. With 32 ticks per
// point and 2 decimals, 110.05 is 110 points and 5 ticks; adding -0.07 must borrow a point: (32 -
// 7 + 5) * 0.01 + 109 = 109.30, where plain addition gives 109.98.
double CQuickOrderPane::PlusCurAskAndAskDelta(double price, double offset, int ticks_per_point, int decimals) {
  // Clamped to 0..15, about the number of decimal digits a double can hold.
  const int digits = decimals < 0 ? 0 : (decimals > 15 ? 15 : decimals);
  const double unit = std::pow(10.0, -digits);
  // A tick count as the price's text shows it: six significant digits, whole or nothing.
  const auto count = [](double value, long long& out) {
    char text[32] = {};
    // Rounds away the binary error: 0.05 / 0.01 may come out just beside 5 but prints as "5". A
    // part of a tick such as "5.5", or a count printed as "1e+06", is not read to its end and
    // fails.
    std::snprintf(text, sizeof(text), "%.6g", value);
    char* end = nullptr;
    out = std::strtoll(text, &end, 10);
    return end != text && *end == '\0';
  };
  const double price_points = std::trunc(price);
  const double offset_points = std::trunc(offset);
  long long price_ticks = 0;
  long long offset_ticks = 0;
  if (!count((price - price_points) / unit, price_ticks) ||
      !count(std::fabs(offset - offset_points) / unit, offset_ticks)) {
    return 0;
  }
  // Enough ticks to subtract from, so no borrow: 110.07 with -0.05 is 110.02.
  if (price_ticks >= offset_ticks) return price + offset;
  const long long ticks = ticks_per_point;
  if (ticks <= 0) return price + offset;
  // An offset may hold more ticks than one point has. With 32 per point, 40 ticks are q = 1 point
  // and r = 8 ticks: from 110.10 that leaves 109.02, while from 110.05 one more point is borrowed
  // and (32 - 8 + 5) ticks give 108.29.
  const long long q = offset_ticks / ticks;
  const long long r = offset_ticks % ticks;
  if (q == 0)
    return static_cast<double>(ticks - offset_ticks + price_ticks) * unit + (price_points - 1 + offset_points);
  if (r <= price_ticks) {
    return static_cast<double>(price_ticks - r) * unit + (price_points + offset_points - static_cast<double>(q));
  }
  return static_cast<double>(ticks - r + price_ticks) * unit +
         (price_points + offset_points - static_cast<double>(q) - 1);
}

// The single source of a side's price, for the caption as well as the order. Without a market
// price (DBL_MAX) the offset stands alone. A negative offset on a symbol with ticks and decimals
// goes through the borrowing sum, the rest is plain addition, and each result then passes through
// GetValidPrice.
double CQuickOrderPane::ButtonPrice(double market, double offset) const {
  double price = 0;
  if (market == DBL_MAX) {
    price = offset;
  } else if (market != 0 && offset < 0 && m_nTicksPerPoint != 0 && m_nDecimals != 0) {
    price = PlusCurAskAndAskDelta(market, offset, m_nTicksPerPoint, m_nDecimals);
  } else {
    price = market + offset;
  }
  return SymbolPriceDelta(price, m_nTicksPerPoint, m_dTickSize, m_nDecimals).GetValidPrice();
}

double CQuickOrderPane::AskButtonPrice() const { return ButtonPrice(m_dMarketAsk.load(), m_dAskOffset); }

double CQuickOrderPane::BidButtonPrice() const { return ButtonPrice(m_dMarketBid.load(), m_dBidOffset); }

CString CQuickOrderPane::CaptionOf(UINT text, double price) const {
  return order_ticket::LoadOrderTicketString(text) + u" " + PriceText(price, m_nTicksPerPoint, m_nDecimals);
}

// Does nothing before the button exists. In an auction the caption shows the market text instead
// of a price, in line with Order, which then sends 0.
void CQuickOrderPane::UpdateAskBtnPrice() {
  if (m_BuyButton.GetSafeHwnd() == nullptr) return;
  m_BuyButton.SetWindowText(m_bAskAO.load() != 0 ? order_ticket::LoadOrderTicketString(kBuyText) +
                                                       order_ticket::LoadOrderTicketString(kMarketText)
                                                 : CaptionOf(kBuyText, AskButtonPrice()));
  m_BuyButton.Invalidate();
}

void CQuickOrderPane::UpdateBidBtnPrice() {
  if (m_SellButton.GetSafeHwnd() == nullptr) return;
  m_SellButton.SetWindowText(m_bBidAO.load() != 0 ? order_ticket::LoadOrderTicketString(kSellText) +
                                                        order_ticket::LoadOrderTicketString(kMarketText)
                                                  : CaptionOf(kSellText, BidButtonPrice()));
  m_SellButton.Invalidate();
}

// Ordering -------------------------------------------------------------------------------------

void CQuickOrderPane::OnBuyClicked() { ClickSide(true); }

void CQuickOrderPane::OnSellClicked() { ClickSide(false); }

void CQuickOrderPane::ClickSide(bool buy) {
  UpdateData(TRUE);
  int quantity = m_nQty;
  CCommData::GetInstance()->CheckSymbolQty(m_strSymbol, &quantity);
  // The check changed the quantity, so this click orders nothing: the new value is shown selected,
  // and it takes another click to order it.
  if (quantity != m_nQty) {
    m_nQty = quantity;
    UpdateData(FALSE);
    m_QtyEdit.SetFocus();
    m_QtyEdit.SetSel(0, -1);
    return;
  }
  Order(buy);
}

void CQuickOrderPane::Order(bool buy) {
  if (m_strSymbol.IsEmpty()) return;
  UpdateData(TRUE);
  // UpdateData reads the controls again just above, so the order uses what they hold now.
  if (m_nQty < 1) return;
  const bool at_auction = (buy ? m_bAskAO.load() : m_bBidAO.load()) != 0;
  // The order goes at the price its button shows.
  const double price = at_auction ? 0 : (buy ? AskButtonPrice() : BidButtonPrice());
  // The check box counts only for a symbol of exchange HKF; for others its state is ignored and 0
  // is sent.
  const int t_plus_1 = m_strExchange == u"HKF" ? m_bTPlusOne : 0;
  const int confirm = CConfigData::GetInstance()->EnableEnterOrderConfirmationByDefault() ? 1 : 0;
  m_pMode->BuildQuickOrderRequest(buy, price, m_nQty, at_auction, t_plus_1, confirm);
}

// Quantity and offsets -------------------------------------------------------------------------

void CQuickOrderPane::StepQty(int steps) {
  UpdateData(TRUE);
  // Computed in long long, so that a large quantity plus a step cannot overflow, and then held
  // within 1..INT_MAX: 3 with a spread of 5 and one step down gives -2 and becomes 1.
  // CheckSymbolQty can still change the result.
  const long long next =
      static_cast<long long>(m_nQty) + static_cast<long long>(steps) * CConfigData::GetInstance()->GetQtySpread();
  int quantity = static_cast<int>(std::max<long long>(1, std::min<long long>(next, INT_MAX)));
  CCommData::GetInstance()->CheckSymbolQty(m_strSymbol, &quantity);
  m_nQty = quantity;
  UpdateData(FALSE);
}

void CQuickOrderPane::OnQtyUp() {
  if (!m_bQtyLock) StepQty(1);
}

void CQuickOrderPane::OnQtyDown() {
  if (!m_bQtyLock) StepQty(-1);
}

void CQuickOrderPane::OnQtySpin(NMHDR* pNMHDR, LRESULT* pResult) {
  // The spin's delta counts against the quantity's direction, hence the minus sign. The result of
  // 1 refuses the control's own move, as the quantity lives in m_nQty.
  StepQty(-reinterpret_cast<NMUPDOWN*>(pNMHDR)->iDelta);
  *pResult = 1;
}

void CQuickOrderPane::OnQtyChange() {
  // Follows the typing without writing back to the field, which would disturb the entry.
  if (!m_bInitialised) return;
  CString text;
  m_QtyEdit.GetWindowText(text);
  const double value = m_QtyEdit.GetValue();
  // Written as a negated range so that a NaN is refused too.
  if (text.IsEmpty() || !(value >= 1 && value <= INT_MAX)) return;
  const int quantity = static_cast<int>(value);
  if (quantity != 0 && quantity != m_nQty) m_nQty = quantity;
}

// Takes the offset from the edit's text and refreshes the caption of that side. During an auction
// it does nothing, so the offset stays at the 0 that UpdateBidAsk set.
void CQuickOrderPane::OffsetChanged(bool ask) {
  if (!m_bInitialised || (ask ? m_bAskAO.load() : m_bBidAO.load()) != 0) return;
  CString text;
  (ask ? m_AskOffsetEdit : m_BidOffsetEdit).GetWindowText(text);
  // A text that gives no finite number counts as offset 0, which keeps infinity and NaN out of the
  // button price and so out of an order.
  const double offset = CConfigData::GetInstance()->FractionToDouble(text);
  (ask ? m_dAskOffset : m_dBidOffset) = std::isfinite(offset) ? offset : 0;
  if (ask) {
    UpdateAskBtnPrice();
  } else {
    UpdateBidBtnPrice();
  }
}

void CQuickOrderPane::OnAskOffsetChange() { OffsetChanged(true); }

void CQuickOrderPane::OnBidOffsetChange() { OffsetChanged(false); }

// Tidies the offset once typing is over: the value becomes a valid price for the symbol's ticks,
// and the field is rewritten from it, so text and member agree again.
void CQuickOrderPane::OffsetLeft(bool ask) {
  if ((ask ? m_bAskAO.load() : m_bBidAO.load()) != 0) return;
  double& offset = ask ? m_dAskOffset : m_dBidOffset;
  offset = SymbolPriceDelta(offset, m_nTicksPerPoint, m_dTickSize, m_nDecimals).GetValidPrice();
  (ask ? m_AskOffsetEdit : m_BidOffsetEdit).SetWindowText(PriceText(offset, m_nTicksPerPoint, m_nDecimals));
}

void CQuickOrderPane::OnAskOffsetKillFocus() { OffsetLeft(true); }

void CQuickOrderPane::OnBidOffsetKillFocus() { OffsetLeft(false); }

// The edit moves its own text by the spin's step, and OffsetChanged then reads that text back, so
// typing and spinning share one path. The result is 1 in an auction too, where nothing moves.
void CQuickOrderPane::SpinOffset(bool ask, NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 1;
  if ((ask ? m_bAskAO.load() : m_bBidAO.load()) != 0) return;
  CGlobalFuturesPriceEdit& edit = ask ? m_AskOffsetEdit : m_BidOffsetEdit;
  edit.HandleDeltaposSpinCtrlEvent(pNMHDR);
  OffsetChanged(ask);
}

void CQuickOrderPane::OnAskSpin(NMHDR* pNMHDR, LRESULT* pResult) { SpinOffset(true, pNMHDR, pResult); }

void CQuickOrderPane::OnBidSpin(NMHDR* pNMHDR, LRESULT* pResult) { SpinOffset(false, pNMHDR, pResult); }

// Calls OffsetChanged itself, so the outcome does not depend on a change message from the edit.
void CQuickOrderPane::SetAskOffsetForTesting(double offset) {
  m_AskOffsetEdit.SetValue(offset);
  OffsetChanged(true);
}

void CQuickOrderPane::SetBidOffsetForTesting(double offset) {
  m_BidOffsetEdit.SetValue(offset);
  OffsetChanged(false);
}

// Works from the lock members, so callers read the check boxes with UpdateData(TRUE) first. The
// quantity and symbol buttons stay enabled; their handlers test the locks themselves.
void CQuickOrderPane::ApplyLocks() {
  m_SymbolEdit.EnableWindow(m_bSymbolLock ? FALSE : TRUE);
  m_QtyEdit.EnableWindow(m_bQtyLock ? FALSE : TRUE);
  m_QtySpin.EnableWindow(m_bQtyLock ? FALSE : TRUE);
}

void CQuickOrderPane::OnSymbolLock() {
  UpdateData(TRUE);
  ApplyLocks();
}

void CQuickOrderPane::OnQtyLock() {
  UpdateData(TRUE);
  ApplyLocks();
}

void CQuickOrderPane::OnTPlusOne() { UpdateData(TRUE); }

void CQuickOrderPane::OnUpdateAlwaysEnabled(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }

// Timer messages end here and are not passed to the base class.
void CQuickOrderPane::OnTimer(UINT_PTR /*nIDEvent*/) {}

// Drawing --------------------------------------------------------------------------------------

BOOL CQuickOrderPane::OnEraseBkgnd(CDC* pDC) {
  // Paints three areas whose borders come from two line controls of the dialog. If a line is
  // missing, the top area takes a quarter of the height and the sides meet in the middle: a client
  // of 300 by 200 is divided at y = 50 and x = 150.
  CRect client;
  GetClientRect(&client);
  CRect top_line(0, 0, 0, client.Height() / 4);
  CRect middle_line(client.Width() / 2, 0, client.Width() / 2, 0);
  if (CWnd* line = GetDlgItem(kGqTopLine)) {
    line->GetWindowRect(&top_line);
    ScreenToClient(&top_line);
  }
  if (CWnd* line = GetDlgItem(kGqMiddleLine)) {
    line->GetWindowRect(&middle_line);
    ScreenToClient(&middle_line);
  }
  pDC->FillSolidRect(CRect(client.left, client.top, client.right, top_line.top), kGqTopColour);
  pDC->FillSolidRect(CRect(client.left, top_line.top, middle_line.left, client.bottom), kGqBuyColour);
  pDC->FillSolidRect(CRect(middle_line.left, top_line.top, client.right, client.bottom), kGqSellColour);
  // Tells Windows that the background is done, so it is not erased again over these colours.
  return TRUE;
}

HBRUSH CQuickOrderPane::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  const int id = pWnd != nullptr ? pWnd->GetDlgCtrlID() : 0;
  switch (id) {
    case kGqSymbolEdit:
    case kGqQtyEdit:
    case kGqAskOffset:
    case kGqBidOffset:
      // The edits keep the base class's colours, so that entry fields stand out from the coloured
      // areas.
      return CRCPaneDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    case kGqSymbolLock:
    case kGqQtyLock:
    case kGqTPlusOne:
    case kGqSymbolButton:
    case kGqSymbolLabel:
    case kGqQtyLabel:
      pDC->SetBkColor(kGqTopColour);
      pDC->SetBkMode(TRANSPARENT);
      return static_cast<HBRUSH>(m_brushTop.GetSafeHandle());
    // The labels of a side stand on its colour, which they fill again as their text
    // changes, so that a new price never lies over the old one.
    case kGqBuyButton:
    case kGqAskLabel:
    case kGqAskPrice:
      pDC->SetBkColor(kGqBuyColour);
      pDC->SetBkMode(TRANSPARENT);
      return static_cast<HBRUSH>(m_brushBuy.GetSafeHandle());
    case kGqSellButton:
    case kGqBidLabel:
    case kGqBidPrice:
      pDC->SetBkColor(kGqSellColour);
      pDC->SetBkMode(TRANSPARENT);
      return static_cast<HBRUSH>(m_brushSell.GetSafeHandle());
    default:
      break;
  }
  // Other static controls get no fill of their own and let the painted area show through.
  if (nCtlColor == CTLCOLOR_STATIC) {
    pDC->SetBkMode(TRANSPARENT);
    return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
  }
  return CRCPaneDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}

// Language and saved state ---------------------------------------------------------------------

void CQuickOrderPane::SetLang(int /*language*/) {
  // The argument is not used: the texts come from LoadOrderTicketString and the captions from the
  // current state. Without a window there is nothing to relabel.
  if (GetSafeHwnd() == nullptr) return;
  SetDlgItemText(kGqSymbolButton, order_ticket::LoadOrderTicketString(kSymbolButtonText));
  SetDlgItemText(kGqQtyLabel, order_ticket::LoadOrderTicketString(kQtyText));
  SetDlgItemText(kGqAskLabel, order_ticket::LoadOrderTicketString(kAskText));
  SetDlgItemText(kGqBidLabel, order_ticket::LoadOrderTicketString(kBidText));
  UpdateAskBtnPrice();
  UpdateBidBtnPrice();
  if (m_strSymbol.IsEmpty()) {
    SetTitle(DefaultTitle());
  } else {
    // The symbol's name depends on the language, so its details are asked for again. The pane's
    // address is the key under which OnDestroy withdraws the request.
    CCommData::GetInstance()->GetSymbolDetailFinal(
        this, Ansi(m_strSymbol),
        [this](void* item) {
          return SetCurWinodwSymbolTitle(static_cast<tagEXCHANGE_SYMBOLDETAILS_LIST_RSP*>(item)) != 0;
        },
        true);
  }
  Invalidate();
}

CString CQuickOrderPane::StateKey(LPCWSTR profile, int index, UINT id) const {
  // The literal is part of the key, so changing it would leave state saved under the old key
  // unfound.
  return widget_panes::PaneStateKeyById(*this, u"GlobalQuickOrderPane", profile, index, id);
}
