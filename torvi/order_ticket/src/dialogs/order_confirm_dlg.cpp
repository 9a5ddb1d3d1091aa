/*
 * Shows a client, trigger or market-making order as label and value rows and lets the user confirm
 * or cancel it. A constructor copies the request and sets the mode flags, which then decide the
 * symbol, the label text and the value of each row. OnInitDialog fills the list, sizes the dialog
 * around it and, except for market making, asks the owner for a margin that arrives later as
 * WM_MARGIN_PREVIEW. Some rows are deleted after filling, so m_rowTokens keeps the label index of
 * each remaining row and SetLang can relabel them. Both buttons hand the window position back to
 * the owner before the dialog ends.
 */
#include "order_ticket/order_confirm_dlg.h"

#include <algorithm>
#include <memory>

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "dialogs/confirm_rows.h"
#include "dialogs/dialog_support.h"
#include "mfc/c_time.h"
#include "mfc/data_exchange.h"
#include "mfc/dc.h"
#include "mfc/message_map.h"
#include "module/order_ticket_ids.h"
#include "module/order_ticket_module.h"
#include "order_ticket/adv_order_obj.h"
#include "order_ticket/order_texts.h"
#include "order_ticket/price_text.h"
#include "texts/text_fields.h"
#include "ui/panes/lang_text_reload.h"
#include "ui/widgets/title_caption.h"
#include "win32/controls.h"
#include "win32/dialog_message.h"
#include "win32/gdi.h"
#include "win32/input.h"
#include "win32/listview.h"
#include "win32/system_metrics.h"
#include "win32/window.h"
#include "win32/window_position.h"

using namespace order_ticket_ids;
using order_ticket::FieldText;
using order_ticket::LoadLanguageString;
using order_ticket::LoadOrderTicketString;
using order_ticket::NowText;
using order_ticket::WideFieldText;

namespace {

using order_ticket::ChildRect;
using order_ticket::Wide;

// In points; OnInitDialog turns it into pixels for the screen's resolution.
constexpr int kTitlePoints = 10;
constexpr int kWideGrowth = 60;
constexpr int kTimeFormatGrowth = 40;
constexpr int kNarrowestColumn = 100;
// List row of the validity, whose label LabelGoodTillDate replaces. It lies before the rows
// FillRows deletes, so its label index and list row stay equal.
constexpr int kValidityRow = 6;
// Also before the deleted rows. RequestRowValue gives this row an empty text, which stands until
// the margin preview arrives.
constexpr int kMarginRow = 10;
constexpr int kGoodTillDateValidity = 5;

// The rows of the client-order labels that the rows of other modes line up with.
constexpr int kConditionsRow = 11;
// An index into the labels, not a list row: once the conditions row is deleted, the option value
// of a client order moves up to row 11.
constexpr int kOptionValueRow = 12;

double PriceOf(const char* field, std::size_t width) {
  return WStringToDoubleNoCommas(Wide(WideFieldText(field, width)));
}
// Takes the width from the array itself, so a call cannot pass a width that differs from the
// field's size. A plain pointer does not match this overload.
template <std::size_t N>
double PriceOf(const char (&field)[N]) {
  return PriceOf(field, N);
}

CString YesNo(bool yes, int language) {
  return order_ticket::TextInLanguage(yes ? order_ticket::kYesText : order_ticket::kNoText, language);
}

CString Integer(int value) { return CString(FormatIntegerToString(value, true)); }

// A number without a name here gives an empty text, which leaves the cell blank.
CString SettleSourceName(int source) {
  switch (source) {
    case 1:
      return u"HKF";
    case 2:
      return u"NHK";
    case 3:
      return u"IB";
    default:
      return CString();
  }
}

// Keeps the child's size and z-order; a child the dialog does not have is skipped.
void MoveChild(CWnd* parent, UINT id, int x, int y) {
  if (CWnd* child = parent->GetDlgItem(id)) child->SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

// Tokenize skips empty parts, so "A||B" gives two tokens, not three. A token's position is its row
// number in the GetRowValue switches, so an empty label in the text would shift the values of the
// rows after it.
std::vector<CString> Tokens(const CString& text) {
  std::vector<CString> tokens;
  int at = 0;
  for (;;) {
    const CString token = text.Tokenize(u"|", at);
    if (at < 0 || token.IsEmpty()) break;
    tokens.push_back(token);
  }
  return tokens;
}

}  // namespace

IMPLEMENT_DYNAMIC(COrderConfirmDlg, CDialog)

BEGIN_MESSAGE_MAP(COrderConfirmDlg, CDialog)
  ON_BN_CLICKED(kConfirmButton, &COrderConfirmDlg::OnConfirm)
  ON_BN_CLICKED(kConfirmCancelButton, &COrderConfirmDlg::OnCancelButton)
  ON_MESSAGE(WM_MARGIN_PREVIEW, &COrderConfirmDlg::OnMarginPreview)
  ON_WM_DESTROY()
  ON_WM_LBUTTONDOWN()
  ON_WM_NCHITTEST()
END_MESSAGE_MAP()

COrderConfirmDlg::COrderConfirmDlg(CAdvOrderObj* owner, int x, int y, int decimals, int wide, CString option_value)
    : CDialog(kOrderConfirmDialog, nullptr),
      m_nDecimals(decimals),
      m_bWide(wide),
      m_pOwner(owner),
      m_nX(x),
      m_nY(y),
      m_strOptionValue(option_value) {}

// Keeps a copy, so the caller's record need not outlive the dialog. A client order passes 0 for
// the wide flag, and the decimals passed in hold only until LookUpSymbol finds the symbol.
COrderConfirmDlg::COrderConfirmDlg(CAdvOrderObj* owner, tagCLIENT_ORDER_REQUESTCREATE* order, int x, int y,
                                   int decimals, CString option_value)
    : COrderConfirmDlg(owner, x, y, decimals, 0, option_value) {
  if (order != nullptr) m_Order = *order;
  m_bBuy = m_Order.BuySell == 1;
  LookUpSymbol();
}

// The trigger flag has to be set before LookUpSymbol, because Symbol() uses it to choose the
// record it reads.
COrderConfirmDlg::COrderConfirmDlg(CAdvOrderObj* owner, tagTRIGGER_ORDER_REQUESTCREATE* order, int x, int y,
                                   int decimals, int wide, CString option_value)
    : COrderConfirmDlg(owner, x, y, decimals, wide, option_value) {
  if (order != nullptr) m_TriggerOrder = *order;
  m_bTrigger = TRUE;
  m_bBuy = m_TriggerOrder.BuySell == 1;
  LookUpSymbol();
}

// The market-maker flag has to be set before LookUpSymbol for the same reason. The source names
// are needed later, when MarketMakerRowValue turns source numbers into text.
COrderConfirmDlg::COrderConfirmDlg(CAdvOrderObj* owner, tagMARKET_MAKING_REQUESTCREATE_FIELD* order, int x, int y,
                                   const SourceNames& source_names, int decimals, int wide, CString option_value)
    : COrderConfirmDlg(owner, x, y, decimals, wide, option_value) {
  if (order != nullptr) m_MarketMakerOrder = *order;
  m_bMarketMaker = TRUE;
  m_bStockOption = false;
  m_mapSourceName = source_names;
  m_bBuy = m_MarketMakerOrder.BuySell == 1;
  LookUpSymbol();
}

COrderConfirmDlg::~COrderConfirmDlg() = default;

// The market-maker flag is tested first and the client order is the fallback, the same precedence
// as in GetRowValue.
const char* COrderConfirmDlg::Symbol() const {
  if (m_bMarketMaker) return m_MarketMakerOrder.Symbol;
  if (m_bTrigger) return m_TriggerOrder.Symbol;
  return m_Order.Symbol;
}

// A symbol that is not in the cache leaves the decimals and the stock-option flag as they were.
// Both flag characters must be '1' for a stock option, which decides whether the option value row
// is kept.
void COrderConfirmDlg::LookUpSymbol() {
  const std::string symbol(FieldText(Symbol(), 50));
  const auto detail = CCommData::GetInstance()->GetSymboldetailDB(symbol.c_str());
  if (!detail) return;
  m_nDecimals = detail->DecInPremium;
  m_bStockOption = detail->StatusFlag[0] == '1' && detail->StatusFlag[3] == '1';
}

// DDX_Control attaches m_listCtrl to the dialog's list, so the list can be used only after the
// base OnInitDialog has run the first exchange.
void COrderConfirmDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kConfirmList, m_listCtrl);
  DDX_Text(pDX, kConfirmTitle, m_strTitle);
}

int COrderConfirmDlg::GetRowCount() const { return m_listCtrl.GetItemCount(); }

// Column 0 is filled with empty text; labels stand in column 1 and values in column 2.
CString COrderConfirmDlg::GetRowLabel(int row) const { return m_listCtrl.GetItemText(row, 1); }

CString COrderConfirmDlg::GetRowValueText(int row) const { return m_listCtrl.GetItemText(row, 2); }

// The list grows with the dialog and the cancel button moves right by the same amount, while the
// confirm button stays where it is.
void COrderConfirmDlg::Widen(int pixels) {
  CRect window;
  GetWindowRect(&window);
  SetWindowPos(nullptr, 0, 0, window.Width() + pixels, window.Height(), SWP_NOMOVE | SWP_NOZORDER);
  CRect list = ChildRect(this, kConfirmList);
  m_listCtrl.SetWindowPos(nullptr, 0, 0, list.Width() + pixels, list.Height(), SWP_NOMOVE | SWP_NOZORDER);
  const CRect cancel = ChildRect(this, kConfirmCancelButton);
  MoveChild(this, kConfirmCancelButton, cancel.left + pixels, cancel.top);
}

// The order of steps matters: the base call attaches the list, the columns must exist before rows
// are filled, and the rows must exist before a margin can be written into one.
BOOL COrderConfirmDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (m_bWide) {
    Widen(kWideGrowth);
  } else if (CConfigData::GetInstance()->GetTimeFormatW() != 0) {
    Widen(kTimeFormatGrowth);
  }
  // Looks again although the constructors did, so a symbol cached since then still gives its
  // decimals before any price is formatted.
  LookUpSymbol();

  {
    CClientDC dc(this);
    // A negative height asks for the character height without internal leading: 10 points at 96
    // dpi give -13. The font is a member because the title control uses the handle without owning
    // it, so it has to live as long as the control.
    m_fontTitle.CreateFont(-MulDiv(kTitlePoints, dc.GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0, FW_BOLD, FALSE, FALSE, 0,
                           DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           DEFAULT_PITCH | FF_SWISS, u"Calibri");
  }
  if (CWnd* title = GetDlgItem(kConfirmTitle)) title->SetFont(&m_fontTitle);

  order_ticket::SetUpConfirmRows(m_listCtrl, m_bBuy, 100);

  FitTitle();
  FillRows();
  m_strTitle = LoadOrderTicketString(kConfirmTitleText);
  // Moves m_strTitle into the title control, so the text has to be loaded before this call.
  UpdateData(FALSE);

  // One of the two order pointers is set and the other is null, according to the mode. The window
  // handle tells the owner where to send the answer and is also what CancelMarginPreview takes.
  if (!m_bMarketMaker && m_pOwner != nullptr) {
    m_pOwner->RequestMarginPreview(GetSafeHwnd(), m_bTrigger ? nullptr : &m_Order,
                                   m_bTrigger ? &m_TriggerOrder : nullptr);
  }

  CWnd* confirm = GetDlgItem(kConfirmButton);
  CWnd* cancel = GetDlgItem(kConfirmCancelButton);
  // The configuration chooses which button Enter presses. The default style is taken from the
  // other button first, so that two buttons are not drawn as the default.
  const bool confirm_first = CConfigData::GetInstance()->IsOrderConfirmationDlgDefaultOption() != 0;
  CWnd* preferred = confirm_first ? confirm : cancel;
  CWnd* other = confirm_first ? cancel : confirm;
  if (other != nullptr) other->ModifyStyle(BS_DEFPUSHBUTTON, BS_PUSHBUTTON);
  if (preferred != nullptr) {
    preferred->ModifyStyle(BS_PUSHBUTTON, BS_DEFPUSHBUTTON);
    SetDefID(static_cast<UINT>(preferred->GetDlgCtrlID()));
    preferred->SetFocus();
  }
  // Runs after FillRows, since it relabels the rows through m_rowTokens.
  SetLang(CConfigData::GetInstance()->GetLangue());
  // FALSE keeps the focus set above; TRUE would let the dialog manager move it to the first
  // control in tab order.
  return FALSE;
}

// A long symbol widens the list so that half of it holds the symbol.
void COrderConfirmDlg::FitTitle() {
  CClientDC dc(this);
  // The dialog's font is selected for the measurement and the old one put back, since a selected
  // font must not stay in a context that is being released.
  CFont* old = dc.SelectObject(GetFont());
  const int w = dc.GetTextExtent(WideFieldText(Symbol(), 50)).cx + 10;
  dc.SelectObject(old);
  const CRect list = ChildRect(this, kConfirmList);
  if (list.Width() / 2 >= w) return;
  // With a text width w of 150 and a list 200 wide, d is 100: the list becomes 300 wide, the
  // confirm button moves by 25 and the cancel button by 75. Those shifts, a quarter and three
  // quarters of the growth, follow the centres of the list's two halves.
  const int d = 2 * w - list.Width();
  m_listCtrl.SetWindowPos(nullptr, 0, 0, 2 * w, list.Height(), SWP_NOMOVE | SWP_NOZORDER);
  CRect window;
  GetWindowRect(&window);
  SetWindowPos(nullptr, 0, 0, 2 * w + 20, window.Height(), SWP_NOMOVE | SWP_NOZORDER);
  const CRect confirm = ChildRect(this, kConfirmButton);
  MoveChild(this, kConfirmButton, confirm.left + d / 4, confirm.top);
  const CRect cancel = ChildRect(this, kConfirmCancelButton);
  MoveChild(this, kConfirmCancelButton, cancel.left + 3 * d / 4, cancel.top);
}

// Market making has one text with a strategy and another without, and ignores language_only. For
// the other orders it selects the loader: FillRows passes false and SetLang true.
CString COrderConfirmDlg::LabelsText(bool language_only) const {
  if (m_bMarketMaker) {
    return LoadLanguageString(m_MarketMakerOrder.StrategyID != 0 ? kMarketMakerStrategyLabelsText
                                                                 : kMarketMakerLabelsText);
  }
  return language_only ? LoadLanguageString(kConfirmLabelsText) : LoadOrderTicketString(kConfirmLabelsText);
}

// Fills a row for each label first, then deletes those that do not apply. Values are asked for by
// label index, so deleting afterwards keeps the numbering of the value switches independent of the
// mode.
void COrderConfirmDlg::FillRows() {
  const std::vector<CString> labels = Tokens(LabelsText(false));
  m_rowTokens.clear();
  for (int i = 0; i < static_cast<int>(labels.size()); ++i) {
    const int row = m_listCtrl.InsertItem(i, u"");
    m_listCtrl.SetItemText(row, 1, labels[static_cast<std::size_t>(i)].GetString());
    m_listCtrl.SetItemText(row, 2, GetRowValue(i).GetString());
    m_rowTokens.push_back(i);
  }
  if (!m_bMarketMaker) {
    // Removes the list row and its m_rowTokens entry together; if the two got out of step, SetLang
    // would put labels on the wrong rows. A list too short for the offset is left alone.
    const auto remove_from_end = [this](int from_end) {
      const int row = m_listCtrl.GetItemCount() - from_end;
      if (row < 0) return;
      m_listCtrl.DeleteItem(row);
      m_rowTokens.erase(m_rowTokens.begin() + row);
    };
    // The order of the two removals matters, as the second counts from a list already shortened.
    // With 14 labels a client order loses row 11, the conditions; of the 13 left, an order that is
    // no stock option loses row 11 again, now the option value. The last row stays in either case.
    if (!m_bTrigger) remove_from_end(3);
    if (!m_bStockOption) remove_from_end(2);
    LabelGoodTillDate();
  }
  LayOutRows();
}

// A client order good till its date shows that date under the validity's row.
void COrderConfirmDlg::LabelGoodTillDate() {
  if (!m_bMarketMaker && !m_bTrigger && m_Order.OV == kGoodTillDateValidity &&
      m_listCtrl.GetItemCount() > kValidityRow) {
    m_listCtrl.SetItemText(kValidityRow, 1, u"Expiry Date");
  }
}

// Widths of 80 and 130 give 130 for both columns; 60 and 70 give 100.
int COrderConfirmDlg::ColumnWidth(int labels, int values) { return std::max({labels, values, kNarrowestColumn}); }

// Both columns as wide as the wider one (at least 100 pixels), the list as big as its rows,
// the buttons centred under the columns, the dialog around them at the remembered corner.
void COrderConfirmDlg::LayOutRows() {
  m_listCtrl.FitAllColumns(0);
  const int width = ColumnWidth(m_listCtrl.GetColumnWidth(1), m_listCtrl.GetColumnWidth(2));
  m_listCtrl.SetColumnWidth(1, width);
  m_listCtrl.SetColumnWidth(2, width);

  CRect list = ChildRect(this, kConfirmList);
  const CRect confirm = ChildRect(this, kConfirmButton);
  // The gap is measured before the list is resized, so the distance between list and buttons
  // survives the new height. It is used again below the buttons.
  const int gap = confirm.top - list.bottom;
  // The view of every row with the list's frame: no row hidden and no scroll bar, which
  // would take room from the columns and bring a horizontal bar with it. The frame the list
  // measures includes the scroll bars it shows, so it measures again once it shows none.
  for (int pass = 0; pass < 2; ++pass) {
    const CSize view = m_listCtrl.ApproximateViewRect(CSize(-1, -1), m_listCtrl.GetItemCount());
    list.right = list.left + view.cx;
    list.bottom = list.top + view.cy + 5;
    m_listCtrl.MoveWindow(&list);
  }

  const int buttons_top = list.bottom + gap;
  MoveChild(this, kConfirmButton, list.left + (width - confirm.Width()) / 2, buttons_top);
  MoveChild(this, kConfirmCancelButton, list.left + width + (width - confirm.Width()) / 2, buttons_top);
  // The list's left offset is repeated on the right, and the frame is counted on both sides.
  const int dialog_width = list.Width() + 2 * (list.left + GetSystemMetrics(SM_CXFRAME));
  const int dialog_height = list.bottom + confirm.Height() + 2 * (GetSystemMetrics(SM_CYFRAME) + gap);
  const CPoint corner = Corner(CSize(dialog_width, dialog_height));
  SetWindowPos(nullptr, corner.x, corner.y, dialog_width, dialog_height, SWP_NOZORDER);
}

// When centred, the stored point is the middle of the dialog and the result is kept inside the
// work area; otherwise it is the corner, used unchanged. For a work area from 0 to 1920, a width
// of 400 and a middle at 1900, the left edge would be 1700 and becomes 1520. The lower bound is
// applied last, so a dialog larger than the work area keeps its top left corner visible.
CPoint COrderConfirmDlg::Corner(const CSize& size) const {
  if (!m_bCentred) return CPoint(m_nX, m_nY);
  CRect work;
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const auto inside = [](int place, int low, int high) { return std::max(low, std::min(place, high)); };
  return CPoint(inside(m_nX - size.cx / 2, work.left, work.right - size.cx),
                inside(m_nY - size.cy / 2, work.top, work.bottom - size.cy));
}

// The currency comes from the cached symbol detail, so a symbol that is not cached gives an empty
// text.
CString COrderConfirmDlg::GetCurrencyText(const char* symbol, int language) {
  const auto detail = CCommData::GetInstance()->GetSymboldetailDB(std::string(FieldText(symbol, 50)).c_str());
  if (!detail) return CString();
  return order_ticket::CurrencyText(WideFieldText(detail->CCY), language);
}

// The row is the label's index from FillRows, not the position in the list after rows are deleted.
CString COrderConfirmDlg::GetRowValue(int row) {
  if (m_bMarketMaker) return MarketMakerRowValue(row);
  return m_bTrigger ? TriggerRowValue(row) : ClientRowValue(row);
}

CString COrderConfirmDlg::ClientRowValue(int row) {
  const int language = CConfigData::GetInstance()->GetLangue();
  const tagCLIENT_ORDER_REQUESTCREATE& order = m_Order;
  if (row != 2) return RequestRowValue(order, row, language);
  // The comparison is on the text, not the number: "0" with OI of 1 shows the auction wording,
  // while "0.00" is formatted as a price.
  if (order.OI == 1 && FieldText(order.Price) == "0")
    return order_ticket::TextInLanguage(order_ticket::kAuctionPriceText, language);
  return CString(FormatPriceText(PriceOf(order.Price), m_nDecimals, true, true));
}

// Handles the price and the conditions itself and leaves the other rows to RequestRowValue.
CString COrderConfirmDlg::TriggerRowValue(int row) {
  const tagTRIGGER_ORDER_REQUESTCREATE& order = m_TriggerOrder;
  if (row == 2) return CString(FormatPriceText(PriceOf(order.Price), m_nDecimals, false, false));
  if (row == kConditionsRow) return ConditionsText();
  return RequestRowValue(order, row, CConfigData::GetInstance()->GetLangue());
}

// The rows an ordinary and a trigger request show alike; the price and the conditions are
// each kind's own.
template <typename Request>
CString COrderConfirmDlg::RequestRowValue(const Request& order, int row, int language) {
  // Case 2 is missing because both callers answer the price row themselves. Rows 10 and 11 fall to
  // the empty default: the margin is written later, and a client order's conditions row is
  // deleted.
  switch (row) {
    case 0:
      return WideFieldText(order.AccountID);
    case 1:
      return WideFieldText(order.Symbol);
    case 3:
      return CCommData::GetInstance()->GetBuyOrSellStr(static_cast<korvane_common::BuySellType>(order.BuySell));
    case 4:
      return Integer(order.Qty);
    case 5:
      return GetCurrencyText(order.Symbol, language);
    case 6:
      return CCommData::GetInstance()->GetOVTypeString(static_cast<korvane_common::OVType>(order.OV), language);
    case 7:
      return YesNo(order.OI == 1, language);
    case 8:
      return YesNo(order.Status == 3, language);
    case 9:
      return YesNo(order.T_Plus_1 != 0, language);
    case kOptionValueRow:
      return m_bStockOption ? CString() : NowText();
    case 13:
      return NowText();
    default:
      return CString();
  }
}

// Builds the condition text from the trigger type. The comparison signs follow the side, and a
// type without its own case reads as a "Down <=" condition on the trigger price.
CString COrderConfirmDlg::ConditionsText() {
  const tagTRIGGER_ORDER_REQUESTCREATE& order = m_TriggerOrder;
  const auto p = [this](double value) { return CString(FormatPriceText(value, m_nDecimals, true, true)); };
  const bool buy = order.BuySell == 1;
  switch (order.TriggerType) {
    case 1: {
      const std::string time(FieldText(order.TriggerTime));
      // The time is cut by position from a text laid out as YYYYMMDDhhmm. A part that starts past
      // the end becomes empty, where substr alone would throw.
      const auto part = [&time](std::size_t at, std::size_t count) {
        return at < time.size() ? CString(time.substr(at, count).c_str()) : CString();
      };
      return u"T >= " + part(0, 4) + u"-" + part(4, 2) + u"-" + part(6, 2) + u" " + part(8, 2) + u":" + part(10, 2);
    }
    case 3: {
      // The tolerance is added for a buy and subtracted for a sell. With a price of 20000 and a
      // tolerance of 10, a buy shows 20010 with (>=20000) and a sell 19990 with (<=20000), before
      // number formatting.
      const double toler_price = PriceOf(order.TriggerTolerPrice);
      const double toler = PriceOf(order.TriggerToler);
      return u"OCO SL:" + p(buy ? toler_price + toler : toler_price - toler) + (buy ? u"(>=" : u"(<=") +
             p(toler_price) + u")";
    }
    case 8: {
      CString step;
      // The step is cut to a whole number before it is compared with "0", so a step of 0.5 counts
      // as none and drops the part about Tr. A step of 5 appears as -5 for a buy and +5 for a
      // sell.
      step.Format(u"%d", static_cast<int>(order.TriggerStepValue));
      CString text;
      if (buy) {
        if (step == u"0") {
          text.Format(u"SL >= %s", p(PriceOf(order.TriggerTolerPrice)).GetString());
        } else {
          text.Format(u"SL >= %s, (Tr <= Trigger Price, %s)", p(PriceOf(order.TriggerPrice)).GetString(),
                      (u"-" + step).GetString());
        }
      } else if (step == u"0") {
        text.Format(u"SL <= %s", p(PriceOf(order.TriggerTolerPrice)).GetString());
      } else {
        text.Format(u"SL <= %s, (Tr >= Trigger Price, %s)", p(PriceOf(order.TriggerTolerPrice)).GetString(),
                    (u"+" + step).GetString());
      }
      return text;
    }
    case 11:
      return u"Price = " + p(PriceOf(order.TriggerPrice));
    case 14: {
      const CString amounts = p(PriceOf(order.TriggerTolerGain)) + u", Loss " + p(PriceOf(order.TriggerTolerLoss)) +
                              u" (+" + p(PriceOf(order.TriggerToler)) + u")";
      if (order.BuySell == 1) return u"Bull Gain " + amounts;
      if (order.BuySell == 2) return u"Bear Gain " + amounts;
      // A side other than 1 or 2 leaves the conditions empty.
      return CString();
    }
    case 15:
      return u"Pong Price:(=" + p(PriceOf(order.TriggerTolerPrice)) + u")";
    case 16:
      return u"PP2 Spread (Ask:" + Integer(order.TriggerAskSpread) + u", Bid:" + Integer(order.TriggerBidSpread) +
             u") (Loop:" + Integer(order.TriggerAutoRegen) + u")";
    case 12:
      return u"UP >=" + p(PriceOf(order.TriggerPrice));
    default:
      return u"Down <=" + p(PriceOf(order.TriggerPrice));
  }
}

// The case numbers must follow the order of the market-maker labels. FillRows asks only for as
// many rows as the label text has, so a shorter text ends before the later cases.
CString COrderConfirmDlg::MarketMakerRowValue(int row) {
  const int language = CConfigData::GetInstance()->GetLangue();
  const tagMARKET_MAKING_REQUESTCREATE_FIELD& order = m_MarketMakerOrder;
  const auto p = [this](double value) { return CString(FormatPriceText(value, m_nDecimals, true, true)); };
  // A source number missing from the map gives an empty text; find is used because operator[]
  // would add an entry.
  const auto source = [this](int number) {
    const auto found = m_mapSourceName.find(number);
    return found != m_mapSourceName.end() ? CString(found->second.c_str()) : CString();
  };
  // Without automatic settlement the settle sources and spreads are blank, while the settle
  // symbols are shown regardless.
  const bool settles = order.AutoSettle != 0;
  switch (row) {
    case 0:
      return WideFieldText(order.AccountID);
    case 1:
      return WideFieldText(order.Symbol);
    case 2:
      return CString(FormatPriceText(PriceOf(order.BidPrice), m_nDecimals, false, false));
    case 3:
      return Integer(order.BidQty);
    case 4:
      return CString(FormatPriceText(PriceOf(order.AskPrice), m_nDecimals, false, false));
    case 5:
      return Integer(order.AskQty);
    case 6:
      return GetCurrencyText(order.Symbol, language);
    case 7:
      return CCommData::GetInstance()->GetOVTypeString(static_cast<korvane_common::OVType>(order.OV), language);
    case 8:
      return YesNo(order.OI == 1, language);
    case 9:
      return YesNo(order.Status == 3, language);
    case 10:
      return YesNo(order.T_Plus_1 != 0, language);
    case 11:
      return NowText();
    case 12:
      return Integer(order.StrategyID);
    case 13:
      return WideFieldText(order.Symbol_1);
    case 14:
      return source(order.Symbol_1_Src);
    case 15:
      return WideFieldText(order.Symbol_2);
    case 16:
      return source(order.Symbol_2_Src);
    case 17:
      return WideFieldText(order.Symbol_3);
    case 18:
      return source(order.Symbol_3_Src);
    case 19:
      // Uses 15 decimals, and the thresholds below 6, instead of the symbol's own decimals that
      // the prices use.
      return CString(FormatPriceText(order.Adjustment, 15, true, true));
    case 20:
      return Integer(order.BidSpread);
    case 21:
      return Integer(order.AskSpread);
    case 22:
      return Integer(order.BidSpread_1);
    case 23:
      return Integer(order.AskSpread_1);
    case 24:
      return p(PriceOf(order.MinFairBid));
    case 25:
      return p(PriceOf(order.MaxFairAsk));
    case 26:
      return CString(FormatPriceText(order.Threshold, 6, true, true));
    case 27:
      return CString(FormatPriceText(order.Threshold_1, 6, true, true));
    case 28:
      return Integer(order.AutoSettle);
    case 29:
      return WideFieldText(order.Settle_Symbol);
    case 30:
      return settles ? SettleSourceName(order.Settle_Symbol_Src) : CString();
    case 31:
      return settles ? Integer(order.SettleSpread) : CString();
    case 32:
      return WideFieldText(order.Settle_Symbol_1);
    case 33:
      return settles ? SettleSourceName(order.Settle_Symbol_1_Src) : CString();
    case 34:
      return settles ? Integer(order.SettleSpread_1) : CString();
    case 35:
      return settles ? Integer(order.SettleBoundSpread) : CString();
    case 36:
      return Integer(order.ExeQty2Cancel);
    case 37:
      return Integer(order.AutoRegen);
    default:
      return CString();
  }
}

// The message carries ownership of a heap record in wParam. The unique_ptr takes it first, so it
// is freed on the early return as well.
LRESULT COrderConfirmDlg::OnMarginPreview(WPARAM wParam, LPARAM) {
  const std::unique_ptr<MarginPreviewResult> result(reinterpret_cast<MarginPreviewResult*>(wParam));
  if (!result || m_bMarketMaker) return 0;
  m_listCtrl.SetItemText(kMarginRow, 2, FormatPriceText(result->margin, m_nDecimals, true, true).c_str());
  if (m_bStockOption) {
    // The option value follows the margin directly for a client order, in row 11, and one row
    // lower for a trigger order, whose conditions row stays between them.
    m_listCtrl.SetItemText(
        kMarginRow + 1 + (m_bTrigger ? 1 : 0), 2,
        FormatPriceText(WStringToDoubleNoCommas(Wide(m_strOptionValue)), m_nDecimals, true, true).c_str());
  }
  return 0;
}

// A margin still queued would go with the window, its record never freed: stop waiting, then
// free what came meanwhile.
void COrderConfirmDlg::OnDestroy() {
  // Also covers a window closed without HandBackPosition, which otherwise cancels the preview. It
  // has to come before the loop, or a new answer could be queued after the loop has ended.
  if (m_pOwner != nullptr) m_pOwner->CancelMarginPreview(m_hWnd);
  MSG message;
  while (::PeekMessageW(&message, m_hWnd, WM_MARGIN_PREVIEW, WM_MARGIN_PREVIEW, PM_REMOVE)) {
    delete reinterpret_cast<MarginPreviewResult*>(message.wParam);
  }
  CDialog::OnDestroy();
}

// The argument is not used; the loaders choose the language. Labels are fetched by the stored
// index, because list row 11 may hold label 12 or 13 once rows are deleted.
void COrderConfirmDlg::SetLang(int) {
  CLangTextReload().Reload(this);
  SetCaptionFromTitle(*this, kConfirmTitle);
  const std::vector<CString> labels = Tokens(LabelsText(true));
  if (labels.empty()) return;
  for (int row = 0; row < static_cast<int>(m_rowTokens.size()) && row < m_listCtrl.GetItemCount(); ++row) {
    const int token = m_rowTokens[static_cast<std::size_t>(row)];
    if (token < static_cast<int>(labels.size()))
      m_listCtrl.SetItemText(row, 1, labels[static_cast<std::size_t>(token)].GetString());
  }
  // The loop has just overwritten the validity row's label, so the expiry wording is put back.
  LabelGoodTillDate();
}

// A message that ReturnToConfirm handles stops here and is not dispatched; the rest take the
// dialog's usual route.
BOOL COrderConfirmDlg::PreTranslateMessage(MSG* pMsg) {
  if (order_ticket::ReturnToConfirm(this, pMsg, kConfirmButton, kConfirmCancelButton)) return TRUE;
  return CDialog::PreTranslateMessage(pMsg);
}

// If either coordinate is past its limit, both are replaced. On a full-screen area of 1920 by
// 1040, a 400 by 300 window at (1600, 100) is handed back as (1520, 740). Without an owner nothing
// is stored.
void COrderConfirmDlg::HandBackPosition() {
  CRect window;
  GetWindowRect(&window);
  const int most_left = GetSystemMetrics(SM_CXFULLSCREEN) - window.Width();
  const int most_top = GetSystemMetrics(SM_CYFULLSCREEN) - window.Height();
  int x = window.left;
  int y = window.top;
  if (x > most_left || y > most_top) {
    x = most_left;
    y = most_top;
  }
  if (m_pOwner == nullptr) return;
  m_pOwner->CancelMarginPreview(GetSafeHwnd());
  m_pOwner->SetConfirmPosition(x, y);
}

// The position is handed back before OnOK ends the dialog, while the window can still be measured.
void COrderConfirmDlg::OnConfirm() {
  HandBackPosition();
  CDialog::OnOK();
}

void COrderConfirmDlg::OnCancelButton() {
  HandBackPosition();
  CDialog::OnCancel();
}

// Escape arrives here and not at the button handler, so it is routed there to hand back the
// position too. The handler calls the base OnCancel by name, which avoids a recursion.
void COrderConfirmDlg::OnCancel() { OnCancelButton(); }

// The command is sent, not posted, so it has finished before Default runs the standard handling of
// the press.
void COrderConfirmDlg::OnLButtonDown(UINT, CPoint) {
  SendMessage(WM_SYSCOMMAND, 0xF012, 0);
  Default();
}

// Reports the dialog's own surface as caption, so it can be dragged by any point not covered by a
// child control.
LRESULT COrderConfirmDlg::OnNcHitTest(CPoint) { return HTCAPTION; }
