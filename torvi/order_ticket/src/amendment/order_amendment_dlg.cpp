/*
 * Lets the user change the price and quantity of an existing order and turns the result into an
 * amendment request. Initialize fills the members before the window opens, OnInitDialog loads them
 * into the controls, OnOK reads them back and checks them, and BuildClientOrderRequestAmend then
 * compares them with the previous values. The quantity at opening, kept in m_nPreQty, is the
 * ceiling for both the arrows and the confirmation. Minus signs and downward price steps depend on
 * what kind of symbol the order is for.
 */
#include "order_ticket/order_amendment_dlg.h"

#include <cfloat>
#include <cstdlib>

#include "amendment/amendment_ids.h"
#include "amendment/dialog_support.h"
#include "base/logging.h"
#include "common_api/comm_data.h"
#include "common_api/symbol_detail_from_db_provider.h"
#include "mfc/data_exchange.h"
#include "mfc/dc.h"
#include "mfc/message_map.h"
#include "mfc/settings_store.h"
#include "mfc/win_app.h"
#include "module/order_ticket_module.h"
#include "order_ticket/order_texts.h"
#include "order_ticket/price_text.h"
#include "texts/text_fields.h"
#include "torviapi/context/symbol_detail.h"
#include "torviapi/requests/order_entry_requests.h"
#include "ui/widgets/title_caption.h"
#include "win32/commctrl.h"
#include "win32/controls.h"
#include "win32/dialog_message.h"
#include "win32/gdi.h"
#include "win32/input.h"
#include "win32/message_box.h"
#include "win32/message_queue.h"
#include "win32/tchar.h"
#include "win32/window.h"
#include "win32/window_position.h"

using namespace amendment_ids;
using order_amendment::ChildRect;
using order_amendment::FromAnsi;
using order_amendment::MoveChild;
using order_amendment::ResizeChild;

namespace {

constexpr int kPriceSpinRange = 10000000;
// Whole points, converted to pixels in OnInitDialog, whereas kPricePoints is in tenths of a point:
// 115 is 11.5 points.
constexpr int kTitlePoints = 10;
constexpr int kPricePoints = 115;

constexpr COLORREF kBuyLight = RGB(237, 240, 254);
constexpr COLORREF kBuyDark = RGB(194, 210, 254);
constexpr COLORREF kSellLight = RGB(254, 243, 248);
constexpr COLORREF kSellDark = RGB(255, 213, 213);

constexpr UINT kLightStatics[] = {kAmendQtyLabel, kAmendOrderNoLabel, kAmendOrderNo, kAmendPriceLabel, kAmendMaxQty};
constexpr UINT kDarkStatics[] = {kAmendAccountLabel, kAmendSideLabel, kAmendCurrencyLabel, kAmendSymbolLabel,
                                 kAmendCurrency,     kAmendAccount,   kAmendSymbol,        kAmendSide};

bool IsMinusKey(WPARAM key) { return key == VK_OEM_MINUS || key == VK_SUBTRACT; }

CString PriceText(double price, int decimals) { return CString(FormatPriceText(price, decimals, false, false)); }

}  // namespace

IMPLEMENT_DYNAMIC(COrderAmendmentDlg, CDialog)

BEGIN_MESSAGE_MAP(COrderAmendmentDlg, CDialog)
  ON_BN_CLICKED(kAmendConfirm, &COrderAmendmentDlg::OnBnClickedBtnSubmit)
  ON_BN_CLICKED(kAmendCancel, &COrderAmendmentDlg::OnBnClickedBtnCancel)
  ON_EN_SETFOCUS(kAmendPriceEdit, &COrderAmendmentDlg::OnPriceFocus)
  ON_MESSAGE(kWmPriceSelect, &COrderAmendmentDlg::OnPriceSel)
  ON_NOTIFY(UDN_DELTAPOS, kAmendPriceSpin, &COrderAmendmentDlg::OnDeltaposSpinPrice)
  ON_NOTIFY(UDN_DELTAPOS, kAmendQtySpin, &COrderAmendmentDlg::OnDeltaposSpinQty)
  ON_WM_CTLCOLOR()
  ON_WM_ERASEBKGND()
  ON_WM_NCHITTEST()
END_MESSAGE_MAP()

COrderAmendmentDlg::COrderAmendmentDlg(CWnd* parent) : CDialog(kOrderAmendmentDialog, parent) { MakeBrushes(false); }

COrderAmendmentDlg::~COrderAmendmentDlg() = default;

void COrderAmendmentDlg::MakeBrushes(bool buy) {
  // A brush object must let go of its old handle before it can take a new one; this runs again for
  // each change of side.
  m_brushLight.DeleteObject();
  m_brushDark.DeleteObject();
  m_brushLight.CreateSolidBrush(buy ? kBuyLight : kSellLight);
  m_brushDark.CreateSolidBrush(buy ? kBuyDark : kSellDark);
}

// Call this before the dialog opens: OnInitDialog takes the texts, the quantity limit and the
// price steps from the members set here. Null strings are read as empty.
void COrderAmendmentDlg::Initialize(korvane_common::BuySellType side, const char* account, const char* order_no,
                                    const char* symbol, const char* currency, double price, int qty, int decimals,
                                    int ticks_per_point, double tick_price, bool auction) {
  const std::string code = currency != nullptr ? currency : "";
  for (const auto& [entry_code, name] : CCommData::GetInstance()->GetCurrencyList()) {
    // A code missing from the list leaves m_strCurrency as it was.
    if (entry_code == code) m_strCurrency = name;
  }
  m_nSide = static_cast<int>(side);
  // Side 1 takes the buy tones, any other value the sell tones.
  MakeBrushes(m_nSide == 1);
  m_strSide = CCommData::GetInstance()->GetBuyOrSellStr(side);
  m_strAccount = FromAnsi(account);
  m_strOrderNo = FromAnsi(order_no);
  m_strSymbol = FromAnsi(symbol);
  // The narrow code is kept beside the display text because the symbol lookup takes it in this
  // form.
  m_sSymbol = symbol != nullptr ? symbol : "";
  m_nQty = qty;
  m_nDecimals = decimals;
  m_nTicksPerPoint = ticks_per_point;
  m_dTickPrice = tick_price;
  // DBL_MAX stands for no price here and is shown as 0.
  m_dPrice = price == DBL_MAX ? 0 : price;
  if (auction) m_nEditMode = kAuctionEditing;
  // Kept apart from m_strOrderNo, which gets a leading blank for display; the request is built
  // from this copy.
  m_sOrderNo = order_no != nullptr ? order_no : "";
}

void COrderAmendmentDlg::EnableEdit(int mode) {
  m_nEditMode = mode;
  // Before the window exists the mode is just stored, and OnInitDialog applies it.
  if (GetSafeHwnd() != nullptr) ApplyEditMode();
}

void COrderAmendmentDlg::SetBgColorType(int type) { MakeBrushes(type != 0); }

// OnInitDialog hands these values to the price edit, so set them before the dialog opens.
void COrderAmendmentDlg::SetPriceProperty(int ticks_per_point, double tick_price) {
  m_nTicksPerPoint = ticks_per_point;
  m_dTickPrice = tick_price;
}

void COrderAmendmentDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  // The first exchange, made by the base OnInitDialog, attaches the three control members; they
  // cannot be used before it.
  DDX_Control(pDX, kAmendPriceEdit, m_editPrice);
  DDX_Control(pDX, kAmendPriceSpin, m_spinPrice);
  DDX_Control(pDX, kAmendQtySpin, m_spinQty);
  DDX_Text(pDX, kAmendAccount, m_strAccount);
  DDX_Text(pDX, kAmendOrderNo, m_strOrderNo);
  DDX_Text(pDX, kAmendSymbol, m_strSymbol);
  DDX_Text(pDX, kAmendSide, m_strSide);
  DDX_Text(pDX, kAmendCurrency, m_strCurrency);
  DDX_Text(pDX, kAmendMaxQty, m_strMaxQty);
  // The quantity edit takes digits only; an emptied one reads as 0, which CONFIRM lets
  // through as the server's to refuse.
  if (pDX->m_bSaveAndValidate) {
    CString qty;
    GetDlgItemText(kAmendQtyEdit, qty);
    // Text that does not start with a number gives 0.
    m_nQty = _wtoi(qty.GetString());
    m_dPrice = m_editPrice.GetValue();
  } else {
    SetDlgItemInt(kAmendQtyEdit, static_cast<UINT>(m_nQty), TRUE);
    m_editPrice.SetValue(m_dPrice);
  }
}

void COrderAmendmentDlg::SetLang() {
  order_amendment::ApplyLanguageTexts(this, false);
  SetCaptionFromTitle(*this, kAmendTitle);
}

// Auction editing enables all four controls and then hides the two for the price, so the quantity
// is what can be changed.
void COrderAmendmentDlg::ApplyEditMode() {
  const BOOL enable = m_nEditMode != kNoEditing;
  for (UINT id : {kAmendPriceEdit, kAmendPriceSpin, kAmendQtyEdit, kAmendQtySpin}) {
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(enable);
  }
  if (m_nEditMode == kAuctionEditing) {
    for (UINT id : {kAmendPriceEdit, kAmendPriceSpin}) {
      if (CWnd* control = GetDlgItem(id)) control->ShowWindow(SW_HIDE);
    }
  }
}

BOOL COrderAmendmentDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetLang();
  UpdateData(FALSE);
  {
    CClientDC dc(this);
    // A negative height asks for a character height in pixels: 10 points at 96 dpi is 10 * 96 /
    // 72, rounded to -13.
    m_fontTitle.CreateFont(-MulDiv(kTitlePoints, dc.GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0, FW_BOLD, FALSE, FALSE, 0,
                           DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           DEFAULT_PITCH | FF_SWISS, u"Arial");
  }
  if (CWnd* title = GetDlgItem(kAmendTitle)) title->SetFont(&m_fontTitle);
  if (m_fontPrice.CreatePointFont(kPricePoints, u"Arial")) m_editPrice.SetFont(&m_fontPrice);

  ApplyEditMode();
  m_spinPrice.SetRange32(-kPriceSpinRange, kPriceSpinRange);
  // The upper end is the order's present quantity, so the arrows can lower it but not raise it
  // beyond that.
  m_spinQty.SetRange32(1, m_nQty);
  // The edit is reset and given its decimals and tick after the first load, so the price is
  // written into it again by the second UpdateData below.
  m_editPrice.Reset();
  m_editPrice.SetPriceProperty(m_nDecimals, m_nTicksPerPoint, m_dTickPrice);

  m_strMaxQty = u" <= " + CString(FormatIntegerToString(m_nQty, true));
  // The blanks are a margin for the display statics; requests use the unpadded copies.
  m_strAccount = u" " + m_strAccount;
  m_strOrderNo = u" " + m_strOrderNo;
  m_strSide = u" " + m_strSide;

  m_editPrice.SetFocus();
  UpdateData(FALSE);
  m_editPrice.SetSel(0, -1);
  // From here on this is the ceiling that OnDeltaposSpinQty and OnOK hold the quantity to.
  m_nPreQty = m_nQty;
  m_spinQty.SetPos32(m_nQty);

  CenterWindow();
  SetWindowPos(CWnd::FromHandle(HWND_TOPMOST), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  CRect saved;
  const bool has_saved = LoadOrderAmendDlgPostion(&saved);
  // The width has to be settled before the final placement, because centring depends on it.
  LayoutListWidth();
  if (has_saved) {
    // Just the saved corner is used; the size comes from the layout above.
    SetWindowPos(nullptr, saved.left, saved.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  } else {
    CenterWindow();
  }
  // FALSE leaves the focus on the price edit.
  return FALSE;
}

// Widens the dialog when the symbol text needs more room than its static has. With a text 240
// pixels wide, a symbol static of 150, a label of 100 and a frame of 16, the wanted width is 220,
// the window becomes 100 + 220 + 16 = 336 wide, and Cancel moves right by 70.
void COrderAmendmentDlg::LayoutListWidth() {
  CClientDC dc(this);
  // The text is measured in the dialog's own font, and the old font goes back before the DC is
  // released.
  CFont* old = dc.SelectObject(GetFont());
  const int width = dc.GetTextExtent(u" " + m_strSymbol).cx - 20;
  dc.SelectObject(old);
  const CRect symbol = ChildRect(this, kAmendSymbol);
  if (symbol.Width() >= width) return;
  const CRect label = ChildRect(this, kAmendSymbolLabel);
  CRect window;
  GetWindowRect(&window);
  // The difference between window and client width, added back because SetWindowPos takes the
  // outer size.
  const int frame = window.Width() - [this] {
    CRect client;
    GetClientRect(&client);
    return client.Width();
  }();
  SetWindowPos(nullptr, 0, 0, label.Width() + width + frame, window.Height(), SWP_NOMOVE | SWP_NOZORDER);
  for (UINT id : {kAmendSymbol, kAmendAccount, kAmendOrderNo, kAmendSide, kAmendCurrency}) {
    ResizeChild(this, id, width, ChildRect(this, id).Height());
  }
  const CRect cancel = ChildRect(this, kAmendCancel);
  // symbol still holds the rectangle from before the resize, so the difference is the growth.
  MoveChild(this, kAmendCancel, cancel.left + width - symbol.Width(), cancel.top);
}

bool COrderAmendmentDlg::LoadOrderAmendDlgPostion(CRect* rect) const {
  CSettingsStoreSP factory;
  CSettingsStore& store = factory.Create(FALSE, TRUE);
  if (!store.Open(order_ticket::AdvOrderDlgSettingsKey())) return false;
  // Only a value of exactly one rectangle places the dialog; anything else is left alone.
  BYTE* data = nullptr;
  UINT size = 0;
  // The first read is for the size alone. Read allocates the buffer and the caller frees it, here
  // before the size is judged.
  if (!store.Read(order_ticket::kEnterOrderAmendRectPos, &data, &size)) return false;
  delete[] data;
  if (size != 4 * sizeof(LONG)) return false;
  return store.Read(order_ticket::kEnterOrderAmendRectPos, *rect) != FALSE;
}

void COrderAmendmentDlg::SaveOrderAmendDlgPostion() {
  // The window must still exist, so both buttons save before they end the dialog.
  GetWindowRect(&m_rcLast);
  CSettingsStoreSP factory;
  CSettingsStore& store = factory.Create(FALSE, FALSE);
  if (store.CreateKey(order_ticket::AdvOrderDlgSettingsKey()))
    store.Write(order_ticket::kEnterOrderAmendRectPos, CRect(m_rcLast));
}

// Posted so that the selection is made after the edit has finished handling the click or focus
// change, which would otherwise place its own caret.
void COrderAmendmentDlg::OnPriceFocus() { PostMessage(kWmPriceSelect, 0, 0); }

LRESULT COrderAmendmentDlg::OnPriceSel(WPARAM, LPARAM) {
  CString text;
  m_editPrice.GetWindowText(text);
  const int length = text.GetLength();
  if (length <= 2) {
    m_editPrice.SetSel(0, -1);
    return 0;
  }
  // Selects the end of the price, the part most often changed, with one more character when the
  // point is among the last two. "12.50" selects "50", and "12.5" selects "2.5". Texts of two
  // characters or fewer were selected whole above, so the start cannot fall below 0.
  const bool point_near_end = text.Right(2).Find(u'.') >= 0;
  m_editPrice.SetSel(length - (point_near_end ? 3 : 2), length);
  return 0;
}

// known separates a symbol that is not a spread from one whose details were not found; in the
// second case all three answers are false.
bool COrderAmendmentDlg::IsSpreadSymbol(bool* known, bool* nhk) const {
  const auto detail = SymbolDetailFromDBProvider::CreateInstance()->GetSymbolDetail(m_sSymbol);
  *known = detail != nullptr;
  *nhk = detail != nullptr && detail->IsNHK();
  return detail != nullptr && detail->IsSpreads();
}

void COrderAmendmentDlg::OnDeltaposSpinPrice(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 1;
  const auto* updown = reinterpret_cast<NMUPDOWN*>(pNMHDR);
  m_dPrice = m_editPrice.GetValue();
  // The symbol is looked up just at 0, where a step down would turn the price negative. An unknown
  // symbol is let through.
  if (m_dPrice == 0 && !m_strSymbol.IsEmpty()) {
    bool known = false;
    bool nhk = false;
    const bool spread = IsSpreadSymbol(&known, &nhk);
    // Only a spread trades below 0.
    if (known && !spread && updown->iDelta < 0) return;
  }
  m_editPrice.HandleDeltaposSpinCtrlEvent(pNMHDR);
  m_dPrice = m_editPrice.GetValue();
}

void COrderAmendmentDlg::OnDeltaposSpinQty(NMHDR* pNMHDR, LRESULT* pResult) {
  const auto* updown = reinterpret_cast<NMUPDOWN*>(pNMHDR);
  *pResult = 0;
  // Down is the arrows' own step, within their range.
  if (updown->iDelta < 0) return;
  *pResult = 1;
  CString text;
  GetDlgItemText(kAmendQtyEdit, text);
  m_nQty = _wtoi(text.GetString());
  // A step up stops at the original quantity: with 100 at opening, 98 in the edit and a step of 5,
  // min(103, 100) gives 100. At or above the ceiling the text is left alone.
  if (m_spinQty.GetPos32() < m_nPreQty && m_nQty < m_nPreQty) {
    m_nQty = std::min(m_nQty + updown->iDelta, m_nPreQty);
    SetDlgItemInt(kAmendQtyEdit, static_cast<UINT>(m_nQty), TRUE);
  }
  // Brings the arrows into line with a typed quantity, so their position does not lag behind the
  // text.
  m_spinQty.SetPos32(m_nQty);
}

// True means the key is used up; false lets it go on to the focused control. Spreads and unknown
// symbols may have a minus, and so may one that IsNHK reports, while any other known symbol gets
// the message.
bool COrderAmendmentDlg::OnMinusKey() {
  bool known = false;
  bool nhk = false;
  const bool spread = IsSpreadSymbol(&known, &nhk);
  if (spread) {
    // On the first minus for a spread, a text that already starts with one is replaced by a
    // negative zero price and the key is swallowed. Later presses go straight to the edit.
    if (m_bAllowMinus == 0) {
      m_bAllowMinus = 1;
      CString text;
      m_editPrice.GetWindowText(text);
      if (text.Left(1) == u"-") {
        m_dPrice = -0.0;
        m_editPrice.SetWindowText(u"-" + CString(FormatPriceText(0, m_nDecimals, true, false)));
        return true;
      }
    }
    return false;
  }
  if (known && !nhk) {
    m_bAllowMinus = 0;
    MessageBox(order_ticket::LoadOrderTicketString(kNoNegativePriceText).GetString(), nullptr, MB_OK);
    return true;
  }
  return false;
}

BOOL COrderAmendmentDlg::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_KEYDOWN) {
    // Tested before anything else and whichever control has the focus, but not when the order has
    // no symbol.
    if (IsMinusKey(pMsg->wParam) && !m_strSymbol.IsEmpty() && OnMinusKey()) return TRUE;
    CWnd* focus = CWnd::GetFocus();
    const HWND focused = focus != nullptr ? focus->GetSafeHwnd() : nullptr;
    CWnd* confirm = GetDlgItem(kAmendConfirm);
    CWnd* cancel = GetDlgItem(kAmendCancel);
    const bool on_confirm = confirm != nullptr && focused == confirm->GetSafeHwnd();
    const bool on_cancel = cancel != nullptr && focused == cancel->GetSafeHwnd();
    // Tab on Cancel wraps round to the price with its text selected; Shift+Tab keeps the usual
    // backward move. The 0x8000 bit tells that the key is down.
    if (pMsg->wParam == VK_TAB && on_cancel && (::GetKeyState(VK_SHIFT) & 0x8000) == 0) {
      GotoDlgCtrl(&m_editPrice);
      m_editPrice.SetSel(0, -1);
      return TRUE;
    }
    if (pMsg->wParam == VK_RETURN) {
      // FALSE passes Ctrl+Enter to the focused control without the dialog's own key handling.
      if ((::GetKeyState(VK_CONTROL) & 0x8000) != 0) return FALSE;
      // Elsewhere Enter moves on like Tab, so it confirms or cancels just when one of those
      // buttons has the focus.
      if (!on_confirm && !on_cancel) {
        NextDlgCtrl();
        return TRUE;
      }
    }
  }
  return CDialog::PreTranslateMessage(pMsg);
}

void COrderAmendmentDlg::OnBnClickedBtnSubmit() {
  // The position is saved even if OnOK then refuses the values and the dialog stays open.
  SaveOrderAmendDlgPostion();
  OnOK();
}

void COrderAmendmentDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  // In auction editing the price is hidden, so its validity is not asked for.
  if (m_nEditMode != kAuctionEditing && !m_editPrice.IsPriceValid()) {
    m_dPrice = m_editPrice.GetValue();
    return;
  }
  // A quantity above the original is cut back to it and the dialog stays open with the field
  // selected, so the user sees the new figure before confirming. With an original of 10, a typed
  // 15 becomes 10 and needs a second confirmation.
  if (m_nPreQty > 0 && m_nQty > m_nPreQty) {
    m_nQty = m_nPreQty;
    SetDlgItemInt(kAmendQtyEdit, static_cast<UINT>(m_nQty), TRUE);
    if (CWnd* qty = GetDlgItem(kAmendQtyEdit)) {
      GotoDlgCtrl(qty);
      qty->SendMessage(EM_SETSEL, 0, -1);
    }
    return;
  }
  CDialog::OnOK();
}

void COrderAmendmentDlg::OnBnClickedBtnCancel() {
  SaveOrderAmendDlgPostion();
  EndDialog(IDCANCEL);
}

// Meant for after the dialog has ended with IDOK, when m_dPrice and m_nQty hold the confirmed
// values. Only changed parts are filled in, so the caller's request should start out cleared.
void COrderAmendmentDlg::BuildClientOrderRequestAmend(ClientOrderRequestAmendField* request, double previous_price,
                                                      int previous_qty) {
  if (request == nullptr) return;
  // Equal length is refused too, as the terminator needs a byte; the request is then left as it
  // came.
  if (m_sOrderNo.size() >= sizeof(request->OrderNo)) {
    LOG(WARNING) << "An order number of " << m_sOrderNo.size() << " characters does not fit the amendment";
    return;
  }
  order_ticket::CopyNarrowField(request->OrderNo, m_sOrderNo);
  order_ticket::CopyNarrowField(request->RequestBy,
                                order_ticket::FieldText(CCommData::GetInstance()->m_UserLogin.AccountID));
  const bool price_changed = m_dPrice != previous_price;
  const bool qty_changed = m_nQty != previous_qty;
  if (price_changed) {
    order_ticket::CopyAnsiField(request->FromPrice, PriceText(previous_price, m_nDecimals));
    order_ticket::CopyAnsiField(request->ToPrice, PriceText(m_dPrice, m_nDecimals));
  }
  if (qty_changed) {
    request->FromQty = previous_qty;
    request->ToQty = m_nQty;
  }
  // Status tells which parts changed: 1 for quantity, 2 for price, 3 for both. If only the price
  // goes from 10.5 to 10.6, Status is 2 and the quantity fields are not written; with no change
  // Status is not written either.
  if (price_changed && qty_changed) {
    request->Status = 3;
  } else if (price_changed) {
    request->Status = 2;
  } else if (qty_changed) {
    request->Status = 1;
  }
}

HBRUSH COrderAmendmentDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  const std::optional<HBRUSH> tone =
      order_amendment::TwoToneStaticBrush(pDC, pWnd, kLightStatics, kDarkStatics, m_brushLight, m_brushDark);
  // The brush stays the dialog's own; the system just borrows the handle for painting.
  return tone ? *tone : CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}

BOOL COrderAmendmentDlg::OnEraseBkgnd(CDC* pDC) {
  CDialog::OnEraseBkgnd(pDC);
  CRect client;
  GetClientRect(&client);
  // The labels are measured at each erase, so the two black lines follow any change of layout.
  const CRect account = ChildRect(this, kAmendAccountLabel);
  const CRect currency = ChildRect(this, kAmendCurrencyLabel);
  pDC->FillSolidRect(0, account.top - 1, client.Width(), 1, RGB(0, 0, 0));
  pDC->FillSolidRect(0, currency.bottom, client.Width(), 1, RGB(0, 0, 0));
  return TRUE;
}

// The dialog's own surface counts as caption and can be dragged anywhere; child controls answer
// their own hit tests.
LRESULT COrderAmendmentDlg::OnNcHitTest(CPoint) { return HTCAPTION; }
