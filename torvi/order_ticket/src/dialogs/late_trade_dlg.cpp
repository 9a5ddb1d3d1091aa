// The late trade pane's life, its controls, locks and spins, and the symbol and account
// look-ups.
#include "order_ticket/late_trade_dlg.h"

#include <cmath>

#include <boost/bind/bind.hpp>

#include "amendment/dialog_support.h"
#include "common_api/comm_data.h"
#include "common_api/symbol_detail_database.h"
#include "config_store/config_data.h"
#include "dialogs/late_trade_ids.h"
#include "dialogs/numeric_exchange.h"
#include "dialogs/symbol_detail_reply.h"
#include "mfc/data_exchange.h"
#include "mfc/dc.h"
#include "mfc/message_map.h"
#include "module/order_ticket_module.h"
#include "shared_controls/sel_symbol.h"
#include "texts/text_fields.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/requests/reference_list_requests.h"
#include "ui/panes/popup_frames.h"
#include "ui/widgets/symbol_price_delta.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/commctrl.h"
#include "win32/controls.h"
#include "win32/gdi.h"
#include "win32/window.h"

using boost::placeholders::_1;
using boost::placeholders::_2;
using namespace late_trade_ids;

namespace {

constexpr COLORREF kBackground = RGB(214, 227, 188);
// Bounds the price spin on both sides of zero. The spin counts in integers, so this limits the
// whole part of the price.
constexpr int kPriceSpinLimit = 1000000;
constexpr int kClientLimit = 49;
constexpr int kSymbolLimit = 32;
constexpr int kPriceLimit = 21;
constexpr int kQtyLimit = 7;
constexpr int kTradeNoLimit = 162;

// A string_view need not end in a null character, so it is copied into a std::string before a C
// string is passed on.
CString NarrowToWide(std::string_view text) { return order_amendment::FromAnsi(std::string(text).c_str()); }

// A button face: the fill with a border one shade darker, and a white inner frame for focus.
void PaintFace(CBitmap& bitmap, CSize size, COLORREF fill, COLORREF edge, bool focus_frame) {
  // A null window gives the screen's device context, so the bitmap gets the display's colour
  // format. One made compatible with the fresh memory context would be monochrome.
  CClientDC screen(nullptr);
  bitmap.CreateCompatibleBitmap(&screen, size.cx, size.cy);
  CDC memory;
  memory.CreateCompatibleDC(&screen);
  CBitmap* previous = memory.SelectObject(&bitmap);
  const CRect all(0, 0, size.cx, size.cy);
  // Layers are painted from the outside in. For 80 by 24 the edge colour fills the whole, the fill
  // covers (2,2) to (78,22), and the focus frame runs along (4,4) to (76,20). Right and bottom are
  // exclusive, hence the - 1 for the last column and row.
  memory.FillSolidRect(all, edge);
  CRect inner = all;
  inner.DeflateRect(2, 2);
  memory.FillSolidRect(inner, fill);
  if (focus_frame) {
    CRect frame = inner;
    frame.DeflateRect(2, 2);
    memory.FillSolidRect(CRect(frame.left, frame.top, frame.right, frame.top + 1), RGB(255, 255, 255));
    memory.FillSolidRect(CRect(frame.left, frame.bottom - 1, frame.right, frame.bottom), RGB(255, 255, 255));
    memory.FillSolidRect(CRect(frame.left, frame.top, frame.left + 1, frame.bottom), RGB(255, 255, 255));
    memory.FillSolidRect(CRect(frame.right - 1, frame.top, frame.right, frame.bottom), RGB(255, 255, 255));
  }
  // The bitmap must leave the memory context before that is deleted, since a bitmap can be
  // selected into one context at a time and the button will draw it through another.
  memory.SelectObject(previous);
}

// The focus face is the normal face plus the white frame, and the disabled face is grey whatever
// colours are passed in.
void PaintFaces(CTxtBitmapBT& button, CSize size, COLORREF fill, COLORREF pressed, COLORREF edge) {
  PaintFace(button.m_bitmap, size, fill, edge, false);
  PaintFace(button.m_bitmapSel, size, pressed, edge, false);
  PaintFace(button.m_bitmapFocus, size, fill, edge, true);
  PaintFace(button.m_bitmapDisabled, size, RGB(150, 150, 150), RGB(110, 110, 110), false);
}

}  // namespace

IMPLEMENT_DYNCREATE(CLateTradeDlg, CRCPaneDialog)

BEGIN_MESSAGE_MAP(CLateTradeDlg, CRCPaneDialog)
  ON_WM_CREATE()
  ON_MESSAGE(WM_INITDIALOG, &CLateTradeDlg::OnInitDialogMessage)
  ON_WM_DESTROY()
  ON_WM_ERASEBKGND()
  ON_WM_CTLCOLOR()
  ON_MESSAGE(kWmPriceSelect, &CLateTradeDlg::OnPriceSelect)
  ON_NOTIFY(UDN_DELTAPOS, kPriceSpin, &CLateTradeDlg::OnPriceSpin)
  ON_NOTIFY(UDN_DELTAPOS, kQtySpin, &CLateTradeDlg::OnQtySpin)
  ON_UPDATE_COMMAND_UI(kBuyButton, &CLateTradeDlg::OnUpdateAlwaysEnabled)
  ON_UPDATE_COMMAND_UI(kSellButton, &CLateTradeDlg::OnUpdateAlwaysEnabled)
  ON_UPDATE_COMMAND_UI(kSymbolButton, &CLateTradeDlg::OnUpdateAlwaysEnabled)
END_MESSAGE_MAP()

CLateTradeDlg::CLateTradeDlg() { m_BackgroundBrush.CreateSolidBrush(kBackground); }

CLateTradeDlg::~CLateTradeDlg() = default;

UINT CLateTradeDlg::GetDlgTemplateID() const { return kLateTradeDialog; }

// Order matters: ExchangeValue works through m_PriceEdit and m_QtyEdit, so their DDX_Control lines
// must come first. One call moves the whole set of fields: UpdateData(FALSE) also overwrites what
// the user typed since the last UpdateData(TRUE) with the members' values.
void CLateTradeDlg::DoDataExchange(CDataExchange* pDX) {
  CRCPaneDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kClientEdit, m_ClientEdit);
  DDX_Control(pDX, kSymbolEdit, m_SymbolEdit);
  DDX_Control(pDX, kPriceEdit, m_PriceEdit);
  DDX_Control(pDX, kQtyEdit, m_QtyEdit);
  DDX_Control(pDX, kPriceSpin, m_PriceSpin);
  DDX_Control(pDX, kQtySpin, m_QtySpin);
  DDX_Control(pDX, kChannelCombo, m_ChannelCombo);
  DDX_Control(pDX, kExecuteDate, m_ExecuteDate);
  DDX_Control(pDX, kExecuteTime, m_ExecuteTime);
  DDX_Control(pDX, kClearDate, m_ClearDate);
  DDX_Control(pDX, kBuyButton, m_BuyButton);
  DDX_Control(pDX, kSellButton, m_SellButton);
  DDX_Text(pDX, kClientEdit, m_strClient);
  DDX_Text(pDX, kSymbolEdit, m_strSymbol);
  order_ticket::ExchangeValue(pDX, m_PriceEdit, m_dPrice);
  order_ticket::ExchangeValue(pDX, m_QtyEdit, m_nQty);
  DDX_Check(pDX, kClientLock, m_bClientLock);
  DDX_Check(pDX, kSymbolLock, m_bSymbolLock);
  DDX_Check(pDX, kPriceLock, m_bPriceLock);
  DDX_Check(pDX, kQtyLock, m_bQtyLock);
  DDX_Check(pDX, kFifoCheck, m_bFifo);
  DDX_Check(pDX, kOpenCheck, m_bOpen);
  DDX_Check(pDX, kTPlusOneCheck, m_bTPlusOne);
  DDX_Check(pDX, kEnableCheck, m_bOptionEnable);
  DDX_Text(pDX, kTradeNoEdit, m_strTradeNo);
  DDX_CBIndex(pDX, kChannelCombo, m_nChannel);
}

// Lifecycle ----------------------------------------------------------------------------------

int CLateTradeDlg::OnCreate(LPCREATESTRUCT create) {
  if (CRCPaneDialog::OnCreate(create) == -1) return -1;
  // Names the frame class that holds the pane while it floats. SetLang checks the parent's class
  // to decide which window gets the caption.
  SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCaptionStableSizeFrameWnd));
  return 0;
}

// The base handler must run first: HandleInitDialog disables m_ClientEdit before its own first
// UpdateData, so the control has to be attached by then.
LRESULT CLateTradeDlg::OnInitDialogMessage(WPARAM wParam, LPARAM lParam) {
  CRCPaneDialog::HandleInitDialog(wParam, lParam);
  HandleInitDialog();
  return TRUE;
}

void CLateTradeDlg::HandleInitDialog() {
  CConfigData* config = CConfigData::GetInstance();
  // The ticket opens with the configured minimum quantity. The flags are stored as 0 or 1, as
  // DDX_Check expects.
  m_nQty = config->GetMinQty();
  m_bTPlusOne = config->EnableTPlusByDefault() ? 1 : 0;

  // The client is the signed-on user for the life of the pane.
  m_strClient = NarrowToWide(order_ticket::FieldText(CCommData::GetInstance()->m_UserLogin.AccountID));
  m_ClientEdit.EnableWindow(FALSE);
  ShowItem(kClientLock, false);
  // The hidden lock box is ticked as well, so that a later UpdateData(TRUE) reads the same locked
  // state back.
  m_bClientLock = 1;
  UpdateData(FALSE);

  MakeFonts();
  m_ClientEdit.SetLimitText(kClientLimit);
  m_ClientEdit.EnableBrowseButton(TRUE);
  m_SymbolEdit.SetLimitText(kSymbolLimit);
  m_PriceEdit.SetLimitText(kPriceLimit);
  m_QtyEdit.SetLimitText(kQtyLimit);
  if (CEdit* trade_no = static_cast<CEdit*>(GetDlgItem(kTradeNoEdit))) trade_no->SetLimitText(kTradeNoLimit);
  m_PriceSpin.SetRange32(-kPriceSpinLimit, kPriceSpinLimit);
  m_QtySpin.SetRange32(config->GetMinQty(), config->GetMaxQty());
  // No symbol is known yet, so prices start without decimals; OnSymbolChanged sets the count for
  // the chosen symbol.
  m_QtyEdit.SetFractionalDigitCount(0);
  m_PriceEdit.SetFractionalDigitCount(0);
  m_PriceEdit.SetShowLeadingZero(TRUE);

  m_ChannelCombo.ResetContent();
  m_ChannelCombo.AddString(u"AE");
  m_ChannelCombo.AddString(u"Client");
  // The index follows the order of the two strings: 0 is "AE" and 1 is "Client". A negative index
  // means no selection and falls back to "AE".
  if (m_nChannel < 0) m_nChannel = 0;
  m_ChannelCombo.SetCurSel(m_nChannel);

  MakeButtonFaces();
  SetLang(config->GetLangue());
  UpdateData(FALSE);
}

void CLateTradeDlg::MakeFonts() {
  CClientDC dc(this);
  // The -16 is a character height in pixels, while CreatePointFont below counts in tenths of a
  // point, so 85 is 8.5 points. Both fonts are members because the controls keep using the handles
  // without owning them.
  m_NameFont.CreateFont(-16, 0, 0, 0, 900, FALSE, FALSE, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                        DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, u"Calibri");
  m_LabelFont.CreatePointFont(85, u"Arial", &dc);
  if (CWnd* name = GetDlgItem(kNameLabel)) name->SetFont(&m_NameFont);
  for (UINT id :
       {kClientLabel, kSymbolButton, kPriceLabel, kQtyLabel, kFifoCheck, kOpenCheck, kTPlusOneCheck, kChannelLabel}) {
    if (CWnd* item = GetDlgItem(id)) item->SetFont(&m_LabelFont);
  }
}

// BUY green and SELL red, drawn at the buttons' size; each side's cancel label stands on
// the other side's button.
void CLateTradeDlg::MakeButtonFaces() {
  // Both rectangles are taken before SizeToContent can change the buttons, so the faces and the
  // cancel labels get the original sizes. They are in the pane's client coordinates, which
  // MoveWindow expects for a child.
  const CRect buy = order_amendment::ChildRect(this, kBuyButton);
  const CRect sell = order_amendment::ChildRect(this, kSellButton);
  PaintFaces(m_BuyButton, buy.Size(), RGB(0, 150, 60), RGB(0, 110, 40), RGB(0, 90, 30));
  PaintFaces(m_SellButton, sell.Size(), RGB(200, 30, 30), RGB(150, 20, 20), RGB(120, 10, 10));
  m_BuyButton.SizeToContent();
  m_SellButton.SizeToContent();
  ShowItem(kCancelBuyLabel, false);
  ShowItem(kCancelSellLabel, false);
  if (CWnd* label = GetDlgItem(kCancelSellLabel)) label->MoveWindow(&buy);
  if (CWnd* label = GetDlgItem(kCancelBuyLabel)) label->MoveWindow(&sell);
}

// Sets m_bClosing so that a symbol edit losing focus during shutdown starts no new look-up. The
// pointer added for the pane is the one OnSymbolChanged stores as m_pVistor in its requests.
void CLateTradeDlg::GetVistors(std::vector<void*>& visitors) {
  m_bClosing = true;
  visitors.push_back(this);
  m_ClientEdit.OnOnwerWindowsClose(visitors);
}

void CLateTradeDlg::OnDestroy() {
  // Withdraws the look-up that OnAccountChanged registered under this pointer, as its callback is
  // bound to this object.
  CCommData::GetInstance()->RemoveFindAccountDetailFinal(this);
  CRCPaneDialog::OnDestroy();
}

// The setting replaces the box's current state, even if the user had changed it by hand.
void CLateTradeDlg::OnCustomerSettingChange() {
  m_bTPlusOne = CConfigData::GetInstance()->EnableTPlusByDefault() ? 1 : 0;
  UpdateData(FALSE);
}

// The argument is ignored, and the caption's text id is the pane's own control id. A floating pane
// puts the caption on its popup frame, otherwise on itself; an empty text leaves the old caption.
void CLateTradeDlg::SetLang(int) {
  const CString caption = order_ticket::LoadOrderTicketString(static_cast<UINT>(GetDlgCtrlID()));
  if (!caption.IsEmpty()) {
    CWnd* frame = GetParent();
    if (frame != nullptr && frame->IsKindOf(RUNTIME_CLASS(CPopupPaneCaptionFrameWnd))) {
      frame->SetWindowText(caption);
    } else {
      SetWindowText(caption);
    }
  }
  order_amendment::ApplyLanguageTexts(this, true);
  // Comes after the language texts so that the name label ends up with the account name once one
  // is known.
  if (!m_strAccountName.IsEmpty()) SetDlgItemText(kNameLabel, m_strAccountName);
}

// Colours ------------------------------------------------------------------------------------

BOOL CLateTradeDlg::OnEraseBkgnd(CDC* pDC) {
  // Paints the same colour as m_BackgroundBrush, so labels and pane match. TRUE tells Windows that
  // the background is done, so no default erase follows.
  CRect client;
  GetClientRect(&client);
  pDC->FillSolidRect(client, kBackground);
  return TRUE;
}

HBRUSH CLateTradeDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  switch (nCtlColor) {
    // A standard edit control that is disabled also asks as CTLCOLOR_STATIC, so a locked field
    // takes the pane's colour. The member keeps ownership of the returned brush.
    case CTLCOLOR_STATIC:
    case CTLCOLOR_DLG:
      pDC->SetBkMode(TRANSPARENT);
      return static_cast<HBRUSH>(m_BackgroundBrush.GetSafeHandle());
    case CTLCOLOR_BTN:
      pDC->SetBkMode(TRANSPARENT);
      return CRCPaneDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    default:
      return CRCPaneDialog::OnCtlColor(pDC, pWnd, nCtlColor);
  }
}

// Commands -----------------------------------------------------------------------------------

BOOL CLateTradeDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The low word is the control and the high word its notification. Returning TRUE ends the
  // handling here, while a break lets the base class see the message too.
  const UINT id = LOWORD(wParam);
  const UINT code = HIWORD(wParam);
  switch (code) {
    case BN_CLICKED:
      switch (id) {
        case kClientLock:
        case kSymbolLock:
        case kPriceLock:
        case kQtyLock:
          OnLockBox(id);
          return TRUE;
        case kFifoCheck:
        case kOpenCheck:
        case kTPlusOneCheck:
          // These boxes have no side effects; their members just have to follow the controls.
          UpdateData(TRUE);
          return TRUE;
        case kEnableCheck:
          OnEnableBox();
          return TRUE;
        case kSymbolButton:
          OnSymbolButton();
          return TRUE;
        case kBuyButton:
          OnBuyButtonClick();
          return TRUE;
        case kSellButton:
          OnSellButtonClick();
          return TRUE;
        default:
          break;
      }
      break;
    // The symbol is looked up when the user leaves the field, not at each key.
    case EN_KILLFOCUS:
      if (id == kSymbolEdit) {
        OnSymbolChanged();
        return TRUE;
      }
      break;
    case EN_SETFOCUS:
      // Posted rather than done at once, so that the selection is made after the edit has finished
      // taking the focus; a mouse click would otherwise place the caret over it.
      if (id == kPriceEdit) PostMessage(kWmPriceSelect, 0, 0);
      break;
    case EN_CHANGE:
      if (id == kQtyEdit) OnQtyChange();
      break;
    case EN_ACCOUNT_ID_CHANGE:
      if (id == kClientEdit) {
        OnAccountChanged();
        return TRUE;
      }
      break;
    case EN_ACCOUNT_ID_NOT_EXIST:
      if (id == kClientEdit) {
        ShowTextId(kAccountUnknownText);
        m_ClientEdit.SetFocus();
        return TRUE;
      }
      break;
    default:
      break;
  }
  return CRCPaneDialog::OnCommand(wParam, lParam);
}

// Clicks on these buttons are handled in OnCommand and have no entry in the message map. MFC's
// idle update can grey out a button for which it finds no handler, and this update handler keeps
// them enabled.
void CLateTradeDlg::OnUpdateAlwaysEnabled(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }

// UpdateData(TRUE) comes first so that the lock flags hold the new state of the boxes. A locked
// price or quantity disables its spin too, since that would still change the value.
void CLateTradeDlg::OnLockBox(UINT id) {
  UpdateData(TRUE);
  switch (id) {
    case kClientLock:
      m_ClientEdit.EnableWindow(!m_bClientLock);
      break;
    case kSymbolLock:
      m_SymbolEdit.EnableWindow(!m_bSymbolLock);
      break;
    case kPriceLock:
      m_PriceEdit.EnableWindow(!m_bPriceLock);
      m_PriceSpin.EnableWindow(!m_bPriceLock);
      break;
    case kQtyLock:
      m_QtyEdit.EnableWindow(!m_bQtyLock);
      m_QtySpin.EnableWindow(!m_bQtyLock);
      break;
    default:
      break;
  }
}

// The trade number, the execution date and time and the clear date are open for input just while
// the enable box is ticked.
void CLateTradeDlg::OnEnableBox() {
  UpdateData(TRUE);
  for (UINT id : {kTradeNoEdit, kExecuteDate, kExecuteTime, kClearDate}) EnableItem(id, m_bOptionEnable != 0);
}

// Keeps the last non-zero quantity while the user edits: clearing a field that held 5 leaves
// m_nQty at 5, and typing 12 makes it 1 and then 12. The handle test covers a change notice that
// comes before the control is attached.
void CLateTradeDlg::OnQtyChange() {
  if (m_QtyEdit.GetSafeHwnd() == nullptr) return;
  CString text;
  m_QtyEdit.GetWindowText(text);
  const int value = static_cast<int>(m_QtyEdit.GetValue());
  if (value != 0 && value != m_nQty && !text.IsEmpty()) m_nQty = value;
}

// Selects the last two characters so that the next key replaces them: for "1234.56" characters 5
// to 7, the "56". A text of two characters or fewer is selected whole.
LRESULT CLateTradeDlg::OnPriceSelect(WPARAM, LPARAM) {
  CString text;
  m_PriceEdit.GetWindowText(text);
  const int length = text.GetLength();
  m_PriceEdit.SetSel(length <= 2 ? 0 : length - 2, length);
  return 0;
}

// Spins --------------------------------------------------------------------------------------

void CLateTradeDlg::OnPriceSpin(NMHDR* notification, LRESULT* result) {
  const auto* updown = reinterpret_cast<NMUPDOWN*>(notification);
  // Starts from the text in the edit, so a price typed by hand is stepped from where it stands.
  m_dPrice = m_PriceEdit.GetValue();
  int low = 0;
  int high = 0;
  m_PriceSpin.GetRange32(low, high);
  const int position = updown->iPos;
  const int delta = updown->iDelta;
  const int whole = static_cast<int>(m_dPrice);
  // A step down needs both the spin's position and the whole part of the price above the low end,
  // and a step up needs both below the high end. With delta = 1 and a price of 1000000, whole <
  // high fails and the price stays.
  const bool may_fall = delta >= 0 || (low < position && low < whole);
  const bool may_rise = delta <= 0 || (position < high && whole < high);
  if (may_fall && may_rise) {
    // The step is worked out from the symbol's tick data, not from the spin's own unit of 1.
    SymbolPriceDelta step(m_dPrice, m_nTicksPerPoint, m_dTickSize, m_nDecimals);
    m_dPrice = delta == 1 ? step.NextPrice() : step.PrevPrice();
    UpdateData(FALSE);
    // The spin can hold just the whole part, 12 for 12.75, so m_dPrice stays the real value. The
    // non-zero result below tells the control not to apply its own change on top.
    m_PriceSpin.SetPos(static_cast<int>(m_dPrice));
    *result = 1;
    return;
  }
  m_PriceSpin.SetPos(whole);
  *result = 0;
}

void CLateTradeDlg::OnQtySpin(NMHDR* notification, LRESULT* result) {
  const auto* updown = reinterpret_cast<NMUPDOWN*>(notification);
  // Scales the spin's movement by the configured spread: 10 with a spread of 5 and a delta of -1
  // gives 5. CheckSymbolQty gets the address and may adjust the result before it is shown; the
  // control's own step is then refused through the result.
  m_nQty = static_cast<int>(m_QtyEdit.GetValue()) + CConfigData::GetInstance()->GetQtySpread() * updown->iDelta;
  CString symbol;
  m_SymbolEdit.GetWindowText(symbol);
  CCommData::GetInstance()->CheckSymbolQty(symbol, &m_nQty);
  m_QtyEdit.SetValue(m_nQty);
  *result = 1;
}

// Symbol -------------------------------------------------------------------------------------

void CLateTradeDlg::ValidateSymbol() {
  CString symbol;
  m_SymbolEdit.GetWindowText(symbol);
  if (symbol.IsEmpty()) return;
  CCommData* data = CCommData::GetInstance();
  // The search works on the symbol variable itself, which may come back empty, so it is tested
  // again before the look-up.
  CSymbolDetailDataBase::GetInstance()->SearchSymbolName(symbol);
  const auto detail = symbol.IsEmpty() ? nullptr : data->GetSymboldetailDB(order_amendment::ToAnsi(symbol).c_str());
  if (detail) {
    // The spelling stored in the detail replaces what the user typed.
    m_strSymbol = NarrowToWide(order_ticket::FieldText(detail->Symbol));
    m_SymbolEdit.SetWindowText(m_strSymbol);
    return;
  }
  // An unknown symbol is reported and cleared, and the focus goes back to the field for a new
  // entry.
  m_SymbolEdit.SetFocus();
  ShowTextId(kInvalidSymbolText);
  m_strSymbol.Empty();
  m_SymbolEdit.SetWindowText(u"");
}

// Runs when the symbol field loses focus and after a pick in the selector. An empty or unchanged
// symbol stops here, so just passing through the field does not look it up again.
void CLateTradeDlg::OnSymbolChanged() {
  if (m_bClosing) return;
  UpdateData(TRUE);
  if (m_strSymbol.IsEmpty() || m_strSymbol == m_strLastSymbol) return;
  // Stored before SetFocus below, which can take the focus from the symbol edit and lead back into
  // this method; the nested call then finds the symbol unchanged and returns.
  m_strLastSymbol = m_strSymbol;
  m_dPrice = 0;
  m_PriceEdit.SetFocus();
  UpdateData(FALSE);
  SetWindowText(m_strSymbol);
  CCommData* data = CCommData::GetInstance();
  const std::string symbol = order_amendment::ToAnsi(m_strSymbol);
  if (const auto detail = data->GetSymboldetailDB(symbol.c_str())) {
    // These three values feed SymbolPriceDelta in OnPriceSpin; the decimals also set how many
    // digits the price edit shows.
    m_nDecimals = detail->DecInPremium;
    m_nTicksPerPoint = detail->TicksPerPoint;
    m_dTickSize = detail->TickSize;
    m_PriceEdit.SetFractionalDigitCount(m_nDecimals);
    return;
  }
  auto handle = CAPI_exchange_symboldetails_list_field::CreateInstance();
  order_ticket::CopyNarrowField(handle->GetData().Symbol, symbol);
  // The exchange is filled in when the symbol is found in this second look-up; otherwise the
  // request carries just the symbol.
  if (const auto* known = data->findSymboldetail(symbol)) {
    order_ticket::CopyNarrowField(handle->GetData().Exchange, order_ticket::FieldText(known->Exchange));
  }
  // Visitor and callback must be in place before Request, as the answer is delivered through them.
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CLateTradeDlg::OnSymbolDetails, this, _1, _2);
  handle->Request();
}

void CLateTradeDlg::OnSymbolDetails(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure) {
  // An error is thrown on to the caller before a closure is set, so the pane's decimals stay as
  // they were. An answer without decimals changes nothing either.
  int error = 0;
  const std::optional<int> decimals = order_ticket::AddAnsweredSymbol(handle, &error);
  if (error != 0) throw new CAPIException(error);
  // The decimals are written on the UI thread, which reads them.
  if (decimals && closure != nullptr) {
    *closure = [this, digits = *decimals] {
      m_nDecimals = digits;
      m_PriceEdit.SetFractionalDigitCount(digits);
    };
  }
}

void CLateTradeDlg::OnSymbolButton() {
  // The symbol button itself stays enabled, so the lock is checked here.
  if (m_bSymbolLock) return;
  CRect button = order_amendment::ChildRect(this, kSymbolButton);
  // ChildRect gives client coordinates, but the selector is a window of its own and is placed in
  // screen coordinates, at the button's lower right corner.
  ClientToScreen(&button);
  CSelSymbol selector(this, CPoint(button.right, button.bottom));
  if (selector.DoModal() != IDOK) return;
  m_strSymbol = selector.GetSymbolStr();
  // OnSymbolChanged begins by reading the controls, so the picked symbol must be written to the
  // edit first or the old text would replace it.
  UpdateData(FALSE);
  OnSymbolChanged();
}

// Client -------------------------------------------------------------------------------------

void CLateTradeDlg::OnAccountChanged() {
  // The name is refreshed even when the account id is the same; the comparison below saves just
  // the look-up.
  m_strAccountName = m_ClientEdit.GetAccountName();
  SetDlgItemText(kNameLabel, m_strAccountName);
  m_ClientEdit.GetWindowText(m_strClient);
  if (m_strClient == m_strLastAccount) return;
  CCommData* data = CCommData::GetInstance();
  // The earlier registration under this pointer is withdrawn before the new one is made, so that
  // an answer for the previous account does not fill in this one.
  data->RemoveFindAccountDetailFinal(this);
  data->FindAccountDetailFinalWithAE(this, std::string(order_ticket::FieldText(data->m_UserLogin.AccountID)),
                                     order_amendment::ToAnsi(m_strClient),
                                     boost::bind(&CLateTradeDlg::OnAccountDetail, this, _1));
  m_strLastAccount = m_strClient;
}

// A null item means there is no record, and the pane stays as it is. Otherwise the account's name
// and FIFO setting are taken over and the focus moves on to the symbol.
bool CLateTradeDlg::OnAccountDetail(void* item) {
  if (item == nullptr) return true;
  const auto* account = static_cast<const CCommData::AccountRecord*>(item);
  m_strLastAccount = m_strClient;
  m_strAccountName = NarrowToWide(order_ticket::FieldText(account->AccountName));
  SetDlgItemText(kNameLabel, m_strAccountName);
  m_bFifo = account->FIFO == 1 ? 1 : 0;
  UpdateData(FALSE);
  // Must follow UpdateData(FALSE), which rewrites the price edit. The tolerance treats a price
  // with a tiny rounding residue as zero.
  if (std::fabs(m_dPrice) < 1e-12) m_PriceEdit.SetWindowText(u"0");
  m_SymbolEdit.SetFocus();
  return true;
}

// Helpers ------------------------------------------------------------------------------------

void CLateTradeDlg::ShowTextId(UINT text_id) {
  TrvMessageBox(this, order_ticket::LoadOrderTicketString(late_trade_ids::kWarningText),
                order_ticket::LoadOrderTicketString(text_id), nullptr, CSize(0, 0), kTrvMessageBoxOk, TRUE);
}

// Climbs from the focused window to the pane's direct child, so focus in the inner edit of the
// client field gives kClientEdit. With the focus outside the pane the climb ends at null and the
// result is 0.
UINT CLateTradeDlg::FocusedId() const {
  CWnd* focus = CWnd::GetFocus();
  // A browse edit's inner part counts as its control.
  while (focus != nullptr && focus->GetParent() != this) focus = focus->GetParent();
  return focus != nullptr ? static_cast<UINT>(focus->GetDlgCtrlID()) : 0;
}

// The range 0 to -1 selects the whole text, so the next key replaces it. An id without a control
// is ignored.
void CLateTradeDlg::FocusAndSelect(UINT id) {
  CWnd* item = GetDlgItem(id);
  if (item == nullptr) return;
  item->SetFocus();
  item->SendMessage(EM_SETSEL, 0, -1);
}

// Like EnableItem below, does nothing for an id that the template does not contain, so callers
// need not check.
void CLateTradeDlg::ShowItem(UINT id, bool show) {
  if (CWnd* item = GetDlgItem(id)) item->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CLateTradeDlg::EnableItem(UINT id, bool enable) {
  if (CWnd* item = GetDlgItem(id)) item->EnableWindow(enable ? TRUE : FALSE);
}
