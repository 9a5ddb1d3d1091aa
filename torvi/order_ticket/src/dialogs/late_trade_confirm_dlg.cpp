/*
 * Lists the details of a late trade in label and value rows and lets the user confirm or cancel
 * it. The constructor copies the request; OnInitDialog then finds the symbol's price decimals,
 * fills the list and sizes the dialog around it. When the symbol is not in the local database a
 * request is sent, and its answer rewrites the price row later on the UI thread. The buttons,
 * Cancel and WM_CLOSE meet in Close, and OnSafeQuit ends the modal loop.
 */
#include "order_ticket/late_trade_confirm_dlg.h"

#include <algorithm>
#include <string>
#include <vector>

#include "amendment/dialog_answers.h"
#include "amendment/dialog_support.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "dialogs/confirm_rows.h"
#include "dialogs/dialog_support.h"
#include "dialogs/symbol_detail_reply.h"
#include "mfc/c_time.h"
#include "mfc/data_exchange.h"
#include "mfc/dc.h"
#include "mfc/message_map.h"
#include "module/order_ticket_ids.h"
#include "module/order_ticket_module.h"
#include "order_ticket/order_texts.h"
#include "order_ticket/price_text.h"
#include "texts/text_fields.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/requests/reference_list_requests.h"
#include "ui/widgets/title_caption.h"
#include "win32/controls.h"
#include "win32/dialog_message.h"
#include "win32/gdi.h"
#include "win32/input.h"
#include "win32/listview.h"
#include "win32/message_queue.h"
#include "win32/window.h"
#include "win32/window_position.h"

using namespace order_ticket_ids;
using order_ticket::ChildRect;
using order_ticket::FieldText;
using order_ticket::NowText;
using order_ticket::WideFieldText;

namespace {

constexpr int kTitlePoints = 10;
constexpr int kLabelColumn = 1;
constexpr int kValueColumn = 2;
constexpr int kPriceRow = 2;
constexpr int kButtonGap = 3;
constexpr int kButtonHeight = 30;
constexpr int kBottomMargin = 18;
// Ends the modal loop: wParam non-zero for IDOK.
constexpr UINT kWmSafeQuit = 0x0400 + 0x12A;

// Splits at "|" and drops empty parts, so "A|B||C" gives A, B and C. The end is told by the
// position going negative, not by an empty token, so that test comes first.
std::vector<CString> NonEmptyTokens(const CString& text) {
  std::vector<CString> tokens;
  int at = 0;
  for (;;) {
    const CString token = text.Tokenize(u"|", at);
    if (at < 0) break;
    if (!token.IsEmpty()) tokens.push_back(token);
  }
  return tokens;
}

// Moves and sizes in one step, in the parent's client coordinates; an id without a control is
// skipped. SWP_NOZORDER makes the null insert-after window irrelevant.
void MoveChild(CWnd* parent, UINT id, int x, int y, int width, int height) {
  if (CWnd* child = parent->GetDlgItem(id)) child->SetWindowPos(nullptr, x, y, width, height, SWP_NOZORDER);
}

}  // namespace

IMPLEMENT_DYNAMIC(CLateTradeConfirmDlg, CDialog)

BEGIN_MESSAGE_MAP(CLateTradeConfirmDlg, CDialog)
  ON_BN_CLICKED(kLateConfirmButton, &CLateTradeConfirmDlg::OnConfirm)
  ON_BN_CLICKED(kLateConfirmCancelButton, &CLateTradeConfirmDlg::OnCancelButton)
  ON_MESSAGE(kWmSafeQuit, &CLateTradeConfirmDlg::OnSafeQuit)
  ON_WM_CLOSE()
  ON_WM_DESTROY()
  ON_WM_LBUTTONDOWN()
  ON_WM_NCHITTEST()
END_MESSAGE_MAP()

CLateTradeConfirmDlg::CLateTradeConfirmDlg(CWnd* parent, const tagCLIENT_TRADE_REQUESTCREATE* trade, int decimals)
    : CDialog(kLateConfirmDialog, parent),
      m_nDecimals(decimals),
      m_pAnswers(std::make_unique<order_amendment::DialogAnswers>(this)) {
  // The request is copied, so the caller's structure need not outlive the constructor. A null
  // pointer leaves m_Trade as initialised, and a BuySell other than 1 leaves m_bBuy false.
  if (trade != nullptr) m_Trade = *trade;
  m_bBuy = m_Trade.BuySell == 1;
}

// A symbol's details answered after the dialog ended touch nothing of it.
CLateTradeConfirmDlg::~CLateTradeConfirmDlg() { m_pAnswers->Drop(); }

// The list control is attached here, during CDialog::OnInitDialog, so m_listCtrl cannot be used
// before that call returns.
void CLateTradeConfirmDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kLateConfirmList, m_listCtrl);
  DDX_Text(pDX, kLateConfirmTitle, m_strTitle);
}

// The three row getters read the list control itself, so there are rows to read from FillRows
// until OnDestroy deletes them.
int CLateTradeConfirmDlg::GetRowCount() const { return m_listCtrl.GetItemCount(); }

CString CLateTradeConfirmDlg::GetRowLabel(int row) const { return m_listCtrl.GetItemText(row, kLabelColumn); }

CString CLateTradeConfirmDlg::GetRowValue(int row) const { return m_listCtrl.GetItemText(row, kValueColumn); }

BOOL CLateTradeConfirmDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  const std::string symbol(FieldText(m_Trade.Symbol));
  // A detail in the database replaces the decimals given to the constructor. Without one, those
  // decimals stand until OnSymbolDetailRsp brings the answer.
  if (const auto detail = CCommData::GetInstance()->GetSymboldetailDB(symbol.c_str())) {
    m_nDecimals = detail->DecInPremium;
  } else {
    auto handle = CAPI_exchange_symboldetails_list_field::CreateInstance();
    order_ticket::CopyNarrowField(handle->GetData().Symbol, symbol);
    m_pAnswers->Send(handle, [this](const boost::shared_ptr<CAPITrait>& answer, boost::function<void()>* closure) {
      OnSymbolDetailRsp(answer, closure);
    });
  }

  {
    // The block releases the device context as soon as the font is made. A negative height asks
    // for character height: at 96 dpi MulDiv(10, 96, 81) rounds 11.85 to 12, giving -12.
    CClientDC dc(this);
    m_fontTitle.CreateFont(-MulDiv(kTitlePoints, dc.GetDeviceCaps(LOGPIXELSY), 81), 0, 0, 0, FW_BOLD, FALSE, FALSE, 0,
                           DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           DEFAULT_PITCH | FF_SWISS, u"Arial");
  }
  if (CWnd* title = GetDlgItem(kLateConfirmTitle)) title->SetFont(&m_fontTitle);

  order_ticket::SetUpConfirmRows(m_listCtrl, m_bBuy != FALSE, 200);
  m_listCtrl.FitAllColumns(1);

  // The order matters: FitTitle settles the list's width, FillRows supplies the rows, and
  // LayOutRows needs both to halve the columns and work out the height.
  FitTitle();
  FillRows();
  LayOutRows();

  // UpdateData(FALSE) carries the title into its control, and SetLang further down takes the
  // caption from that control.
  m_strTitle = order_ticket::LoadOrderTicketString(kLateConfirmTitleText);
  UpdateData(FALSE);
  CenterWindow(CWnd::FromHandle(::GetDesktopWindow()));
  SetWindowPos(CWnd::FromHandle(HWND_TOPMOST), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  SetLang(CConfigData::GetInstance()->GetLangue());
  return TRUE;
}

// A long symbol (or time text) widens the list so that half of it holds the text; the
// buttons move along by a quarter and three quarters of the growth.
void CLateTradeConfirmDlg::FitTitle() {
  // Worked example: a list 200 wide with w = 130 has halves of 100, too narrow, so d = 60. The
  // list becomes 260 and the window 280 wide, the confirm button moves right by 15 and the cancel
  // button by 45.
  int w = 0;
  {
    CClientDC dc(this);
    // A new device context starts with the system font, so the dialog's font is selected for
    // measuring and the old one is put back before the context goes.
    CFont* old = dc.SelectObject(GetFont());
    w = std::max(dc.GetTextExtent(WideFieldText(m_Trade.Symbol)).cx, dc.GetTextExtent(NowText()).cx) + 10;
    dc.SelectObject(old);
  }
  const CRect list = ChildRect(this, kLateConfirmList);
  if (list.Width() / 2 >= w) return;
  const int d = 2 * w - list.Width();
  m_listCtrl.SetWindowPos(nullptr, 0, 0, 2 * w, list.Height(), SWP_NOMOVE | SWP_NOZORDER);
  CRect window;
  GetWindowRect(&window);
  SetWindowPos(nullptr, 0, 0, 2 * w + 20, window.Height(), SWP_NOMOVE | SWP_NOZORDER);
  const CRect confirm = ChildRect(this, kLateConfirmButton);
  order_amendment::MoveChild(this, kLateConfirmButton, confirm.left + d / 4, confirm.top);
  const CRect cancel = ChildRect(this, kLateConfirmCancelButton);
  order_amendment::MoveChild(this, kLateConfirmCancelButton, cancel.left + 3 * d / 4, cancel.top);
}

// Uses m_nDecimals as it stands at the call, so text already in the list does not follow a later
// change; OnSymbolDetailRsp writes the row again for that reason.
CString CLateTradeConfirmDlg::PriceText(bool show_zero) const {
  const double price = WStringToDoubleNoCommas(order_ticket::Wide(WideFieldText(m_Trade.Price)));
  return CString(FormatPriceText(price, m_nDecimals, show_zero, show_zero));
}

// The row numbers must match the order of the labels in the kLateConfirmLabelsText string: a label
// inserted there shifts the values below it. A row past 6 gets an empty value. The time in row 6
// is taken when the row is filled, not when the user confirms.
CString CLateTradeConfirmDlg::RowValue(int row) const {
  CCommData* data = CCommData::GetInstance();
  switch (row) {
    case 0:
      return WideFieldText(m_Trade.AccountID);
    case 1:
      return WideFieldText(m_Trade.Symbol);
    case kPriceRow:
      return PriceText(false);
    case 3:
      return data->GetBuyOrSellStr(static_cast<korvane_common::BuySellType>(m_Trade.BuySell));
    case 4:
      return CString(FormatIntegerToString(m_Trade.Qty, true));
    case 5: {
      const auto detail = data->GetSymboldetailDB(std::string(FieldText(m_Trade.Symbol)).c_str());
      if (!detail) {
        return order_ticket::TextInLanguage(order_ticket::kDefaultCurrencyText,
                                            CConfigData::GetInstance()->GetLangue());
      }
      return data->CurrencyStrToLang(WideFieldText(detail->CCY));
    }
    case 6:
      return NowText();
    default:
      return CString();
  }
}

// The number of labels decides the number of rows. Column 0 stays empty, and the texts go into
// columns 1 and 2.
void CLateTradeConfirmDlg::FillRows() {
  const std::vector<CString> labels = NonEmptyTokens(order_ticket::LoadOrderTicketString(kLateConfirmLabelsText));
  for (int i = 0; i < static_cast<int>(labels.size()); ++i) {
    const int row = m_listCtrl.InsertItem(i, u"");
    m_listCtrl.SetItemText(row, kLabelColumn, labels[static_cast<std::size_t>(i)].GetString());
    m_listCtrl.SetItemText(row, kValueColumn, RowValue(i).GetString());
  }
}

// The list as tall as its rows, its columns halving it, the buttons just under it and the
// dialog around them.
void CLateTradeConfirmDlg::LayOutRows() {
  // With 7 rows of 20 pixels the list becomes 7 * 21 = 147 high. An empty list has no item to
  // measure, so its height becomes 0.
  CRect list = ChildRect(this, kLateConfirmList);
  int row_height = 0;
  if (m_listCtrl.GetItemCount() > 0) {
    CRect row;
    m_listCtrl.GetItemRect(0, &row, LVIR_BOUNDS);
    row_height = row.Height();
  }
  list.bottom = list.top + m_listCtrl.GetItemCount() * (row_height + 1);
  m_listCtrl.MoveWindow(&list);
  // The two columns stay 5 pixels short of the list's width: at 200 they get 97 and 98.
  m_listCtrl.SetColumnWidth(kLabelColumn, list.Width() / 2 - 3);
  m_listCtrl.SetColumnWidth(kValueColumn, list.Width() / 2 - 2);
  const int top = list.bottom + kButtonGap;
  for (UINT id : {kLateConfirmButton, kLateConfirmCancelButton}) {
    const CRect button = ChildRect(this, id);
    MoveChild(this, id, button.left, top, button.Width(), kButtonHeight);
  }
  CRect window;
  GetWindowRect(&window);
  CRect client;
  GetClientRect(&client);
  // Window height less client height is the caption and borders; added to the wanted client height
  // it gives the new outer height. With top = 160 the client area becomes 160 + 30 + 18 = 208
  // high.
  SetWindowPos(nullptr, 0, 0, window.Width(), window.Height() - client.Height() + top + kButtonHeight + kBottomMargin,
               SWP_NOMOVE | SWP_NOZORDER);
}

// On an error the closure asks the dialog to close and the error is thrown on to the caller; the
// closure has to be stored before the throw. It captures the window handle instead of this and
// tests it with IsWindow, as the dialog may be gone by then. The posted WM_CLOSE ends in Close(0),
// like a cancel.
void CLateTradeConfirmDlg::OnSymbolDetailRsp(const boost::shared_ptr<CAPITrait>& handle,
                                             boost::function<void()>* closure) {
  int error = 0;
  const std::optional<int> decimals = order_ticket::AddAnsweredSymbol(handle, &error);
  if (error != 0) {
    const HWND window = GetSafeHwnd();
    if (closure != nullptr) {
      *closure = [window] {
        if (::IsWindow(window)) ::PostMessageW(window, WM_CLOSE, 0, 0);
      };
    }
    throw new CAPIException(error);
  }
  // The decimals are written on the UI thread, which reads them.
  if (decimals && closure != nullptr) {
    *closure = [this, digits = *decimals] {
      m_nDecimals = digits;
      m_listCtrl.SetItemText(kPriceRow, kValueColumn, PriceText(true).GetString());
    };
  }
}

// The argument is not used. Labels are rewritten in place, bounded by both the label and the row
// count, and the values stay as they are.
void CLateTradeConfirmDlg::SetLang(int) {
  order_amendment::ApplyLanguageTexts(this, false);
  SetCaptionFromTitle(*this, kLateConfirmTitle);
  const std::vector<CString> labels = NonEmptyTokens(order_ticket::LoadLanguageString(kLateConfirmLabelsText));
  for (int row = 0; row < static_cast<int>(labels.size()) && row < m_listCtrl.GetItemCount(); ++row) {
    m_listCtrl.SetItemText(row, kLabelColumn, labels[static_cast<std::size_t>(row)].GetString());
  }
}

// ReturnToConfirm sees the message first; TRUE marks it as handled and stops its dispatch.
BOOL CLateTradeConfirmDlg::PreTranslateMessage(MSG* pMsg) {
  if (order_ticket::ReturnToConfirm(this, pMsg, kLateConfirmButton, kLateConfirmCancelButton)) return TRUE;
  return CDialog::PreTranslateMessage(pMsg);
}

// The flag lets the first request through and drops later ones, so a double click or a WM_CLOSE
// after a button press cannot end the dialog twice or change the answer.
void CLateTradeConfirmDlg::Close(int ok) {
  if (m_bClosing) return;
  m_bClosing = true;
  order_amendment::CloseSafely(this, ok);
}

// Calls the CDialog versions directly. The overridden OnCancel would go back to Close, which
// returns at once because m_bClosing is set, and the modal loop would go on.
LRESULT CLateTradeConfirmDlg::OnSafeQuit(WPARAM wParam, LPARAM) {
  if (wParam != 0) {
    CDialog::OnOK();
  } else {
    CDialog::OnCancel();
  }
  return 0;
}

void CLateTradeConfirmDlg::OnConfirm() { Close(1); }

void CLateTradeConfirmDlg::OnCancelButton() { Close(0); }

void CLateTradeConfirmDlg::OnCancel() { Close(0); }

void CLateTradeConfirmDlg::OnClose() { Close(0); }

// WM_DESTROY reaches the dialog before its children are destroyed, so the list can still be
// emptied here.
void CLateTradeConfirmDlg::OnDestroy() {
  m_listCtrl.DeleteAllItems();
  CDialog::OnDestroy();
}

void CLateTradeConfirmDlg::OnLButtonDown(UINT, CPoint) {
  SendMessage(WM_SYSCOMMAND, 0xF012, 0);
  Default();
}

// Reports the dialog's own surface as caption, so the system lets the user drag it from there.
// Child windows answer their own hit tests, so the buttons still take clicks.
LRESULT CLateTradeConfirmDlg::OnNcHitTest(CPoint) { return HTCAPTION; }
