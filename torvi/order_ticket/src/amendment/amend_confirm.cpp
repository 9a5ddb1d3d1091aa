/*
 * Shows an order amendment as eight label and value rows and lets the user confirm or cancel it.
 * SetData has to fill the preview request before the dialog opens, because OnInitDialog builds the
 * rows and then sends that request. The answer comes back through DialogAnswers as a closure that
 * writes the margin row on the UI thread. The buttons, Escape and the close command go through
 * Close to CloseSafely, and CloseMsg finally ends the dialog with OK or Cancel.
 */
#include "order_ticket/amend_confirm.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "amendment/amendment_ids.h"
#include "amendment/dialog_answers.h"
#include "amendment/dialog_support.h"
#include "config_store/config_data.h"
#include "mfc/data_exchange.h"
#include "mfc/dc.h"
#include "mfc/message_map.h"
#include "module/order_ticket_module.h"
#include "order_ticket/price_text.h"
#include "texts/text_fields.h"
#include "torviapi/api_handles.h"
#include "torviapi/error_rsp.h"
#include "torviapi/replies/order_request_replies.h"
#include "torviapi/requests/order_entry_requests.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/widgets/title_caption.h"
#include "win32/controls.h"
#include "win32/dialog_message.h"
#include "win32/gdi.h"
#include "win32/listview.h"
#include "win32/message_queue.h"
#include "win32/window.h"
#include "win32/window_position.h"

using namespace amendment_ids;
using order_amendment::ChildRect;
using order_ticket::CopyNarrowField;
using order_ticket::FieldText;

namespace {

constexpr int kRows = 8;
// Index into the row order shared by kDefaultLabels and the values array in OnInitDialog; moving
// the margin row in either means changing this too.
constexpr int kMarginRow = 6;
constexpr int kValueColumn = 2;
constexpr int kLabelColumn = 1;
constexpr int kTitlePoints = 10;
// In tenths of a point, as CreatePointFont takes it, so 85 is 8.5 points; kTitlePoints is in whole
// points.
constexpr int kListPoints = 85;
constexpr double kCellMargin = 1.2;
constexpr int kErrorNoMarginChange = 86;
constexpr double kNoChange = 1e-5;
constexpr int kLabelPadding = 12;

constexpr LPCWSTR kDefaultLabels[kRows] = {u"Account ID",         u"Symbol",   u"Price", u"B/S", u"Qty", u"CCY",
                                           u"Margin Requirement", u"Date Time"};

// Tokenize skips empty parts, so "A||B" gives two tokens and B lands in row 1, not row 2. The
// position turns negative only on the call after the last token, so that token is still kept.
std::vector<CString> Tokens(const CString& text) {
  std::vector<CString> tokens;
  int at = 0;
  for (;;) {
    const CString token = text.Tokenize(u"|", at);
    if (at < 0) break;
    tokens.push_back(token);
  }
  return tokens;
}

}  // namespace

IMPLEMENT_DYNAMIC(CAmendConfirm, CDialog)

BEGIN_MESSAGE_MAP(CAmendConfirm, CDialog)
  ON_BN_CLICKED(kAmendConfirmButton, &CAmendConfirm::OnBnClickedBtnAmendConfirm)
  ON_BN_CLICKED(kAmendConfirmCancel, &CAmendConfirm::OnBnClickedBtnAmendCancel)
  ON_MESSAGE(kWmSafeQuit, &CAmendConfirm::CloseMsg)
  ON_WM_CLOSE()
  ON_WM_NCHITTEST()
END_MESSAGE_MAP()

CAmendConfirm::CAmendConfirm(CWnd* parent)
    : CDialog(kAmendConfirmDialog, parent),
      m_pPreview(CAPI_client_order_previewamend_field::CreateInstance()),
      m_pAnswers(std::make_unique<order_amendment::DialogAnswers>(this)) {}

// A preview answered after the dialog ended touches nothing of it.
CAmendConfirm::~CAmendConfirm() { m_pAnswers->Drop(); }

// A null request, or a preview that could not be created, leaves everything as it was. Quantity
// and price fields not selected by Status are not written.
void CAmendConfirm::SetData(ClientOrderRequestAmendField* request) {
  if (request == nullptr || !m_pPreview) return;
  ClientOrderPreviewamendField& preview = m_pPreview->GetData();
  CopyNarrowField(preview.Exchange, FieldText(request->Exchange));
  CopyNarrowField(preview.AccountID, FieldText(request->AccountID));
  CopyNarrowField(preview.OrderNo, FieldText(request->OrderNo));
  preview.Status = request->Status;
  // Status 1 carries quantities, 2 prices and 3 both: with 3, both flags are true and all four
  // from/to fields are copied.
  const bool quantities = request->Status == 1 || request->Status == 3;
  const bool prices = request->Status == 2 || request->Status == 3;
  if (quantities) {
    preview.FromQty = request->FromQty;
    preview.ToQty = request->ToQty;
  }
  if (prices) {
    CopyNarrowField(preview.FromPrice, FieldText(request->FromPrice));
    CopyNarrowField(preview.ToPrice, FieldText(request->ToPrice));
  }
}

void CAmendConfirm::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kAmendConfirmList, m_listCtrl);
}

BOOL CAmendConfirm::OnInitDialog() {
  CDialog::OnInitDialog();
  // Painting stays off while rows are added and sizes change; the Invalidate after SetRedraw(TRUE)
  // is what gets the finished list drawn.
  SetRedraw(FALSE);
  {
    CClientDC dc(this);
    // A negative height asks for character height: 10 points at 96 dpi gives MulDiv(10, 96, 72) =
    // 13, passed as -13.
    m_fontTitle.CreateFont(-MulDiv(kTitlePoints, dc.GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0, FW_BOLD, FALSE, FALSE, 0,
                           DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           DEFAULT_PITCH | FF_SWISS, u"Arial");
  }
  if (CWnd* title = GetDlgItem(kAmendConfirmTitle)) title->SetFont(&m_fontTitle);

  m_listCtrl.SuppressMouse(true);
  // Side 0 gets blue rows and side 1 red ones; with another value the list keeps its own colours.
  if (m_nSide == 0) {
    m_listCtrl.SetRowColor(RGB(218, 225, 252), RGB(156, 183, 254));
  } else if (m_nSide == 1) {
    m_listCtrl.SetRowColor(RGB(253, 217, 230), RGB(255, 166, 166));
  }
  m_listCtrl.SetCellMargin(kCellMargin);
  m_listCtrl.InsertHiddenLabelColumn();
  CFont font;
  if (font.CreatePointFont(kListPoints, u"Arial")) {
    LOGFONTW logfont{};
    font.GetLogFont(&logfont);
    m_listCtrl.SetListFont(logfont);
  }
  m_listCtrl.InsertColumnTrait(kLabelColumn, u"", LVCFMT_RIGHT, 100, kLabelColumn,
                               CGridColumnTraitText::CreateInstance());
  m_listCtrl.InsertColumnTrait(kValueColumn, u"", LVCFMT_LEFT, 100, kValueColumn,
                               CGridColumnTraitText::CreateInstance());
  // The order must match kDefaultLabels, since both are indexed by the same row number.
  const CString* values[kRows] = {&m_strAccount, &m_strSymbol,   &m_strPrice,  &m_strSide,
                                  &m_strQty,     &m_strCurrency, &m_strMargin, &m_strDateTime};
  for (int row = 0; row < kRows; ++row) {
    m_listCtrl.InsertItem(row, u"");
    m_listCtrl.SetItemText(row, kLabelColumn, kDefaultLabels[row]);
    m_listCtrl.SetItemText(row, kValueColumn, values[row]->GetString());
  }
  // Laid out with the default labels first, because SetLang returns before its own LayOut when the
  // language library has no labels.
  LayOut();

  RequireMargin();
  SetRedraw(TRUE);
  Invalidate();
  SetLang(CConfigData::GetInstance()->GetLangue());
  CenterWindow(CWnd::FromHandle(::GetDesktopWindow()));
  SetWindowPos(CWnd::FromHandle(HWND_TOPMOST), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  return TRUE;
}

// The list as tall as its eight rows, without scroll bars; both columns half its width, and
// the dialog wider when a label or a value would not fit its half; the buttons below the list and the
// dialog around them.
void CAmendConfirm::LayOut() {
  CRect row;
  m_listCtrl.GetItemRect(0, &row, LVIR_BOUNDS);
  CRect list = ChildRect(this, kAmendConfirmList);
  list.bottom = list.top + kRows * row.Height() + 4;
  m_listCtrl.MoveWindow(&list);

  int label_width = 0;
  int value_width = 0;
  {
    CClientDC dc(&m_listCtrl);
    // Text has to be measured in the font the cells are drawn with, or the computed widths would
    // not fit it.
    CFont* font = m_listCtrl.GetCellFont() != nullptr ? m_listCtrl.GetCellFont() : m_listCtrl.GetFont();
    CFont* old = dc.SelectObject(font);
    for (int each = 0; each < kRows; ++each) {
      label_width = std::max(label_width, static_cast<int>(dc.GetTextExtent(GetRowLabel(each)).cx));
      value_width = std::max(value_width, static_cast<int>(dc.GetTextExtent(GetRowValue(each)).cx));
    }
    dc.SelectObject(old);
  }
  const int widest = std::max(label_width, value_width) + kLabelPadding;
  CRect inside;
  m_listCtrl.GetClientRect(&inside);
  // With a label of 150 pixels and a value of 90, widest is 162; a list 300 pixels wide inside
  // then grows by 24. The lower bound of 0 means the dialog is never narrowed here.
  const int grow = std::max(0, 2 * widest - inside.Width());
  CRect window;
  GetWindowRect(&window);
  if (grow > 0) {
    SetWindowPos(nullptr, 0, 0, window.Width() + grow, window.Height(), SWP_NOMOVE | SWP_NOZORDER);
    list.right += grow;
    m_listCtrl.MoveWindow(&list);
    const CRect title = ChildRect(this, kAmendConfirmTitle);
    order_amendment::ResizeChild(this, kAmendConfirmTitle, title.Width() + grow, title.Height());
    // Each button moves by half the growth, which keeps the pair centred under the wider list.
    for (UINT id : {kAmendConfirmButton, kAmendConfirmCancel}) {
      const CRect button = ChildRect(this, id);
      order_amendment::MoveChild(this, id, button.left + grow / 2, button.top);
    }
    // Read again because the final SetWindowPos reuses the window's width and height.
    GetWindowRect(&window);
  }
  m_listCtrl.GetClientRect(&inside);
  m_listCtrl.SetColumnWidth(kLabelColumn, inside.Width() / 2);
  // The value column takes the remainder, so an odd width of 301 splits into 150 and 151 with no
  // gap.
  m_listCtrl.SetColumnWidth(kValueColumn, inside.Width() - inside.Width() / 2);

  int bottom = list.bottom;
  for (UINT id : {kAmendConfirmButton, kAmendConfirmCancel}) {
    const CRect button = ChildRect(this, id);
    order_amendment::MoveChild(this, id, button.left, list.bottom + 5);
    bottom = list.bottom + 5 + button.Height();
  }
  CRect client;
  GetClientRect(&client);
  // Window height minus client height is the frame and caption; adding the lower edge of the
  // buttons and 8 pixels gives the new outer height.
  SetWindowPos(nullptr, 0, 0, window.Width(), window.Height() - client.Height() + bottom + 8,
               SWP_NOMOVE | SWP_NOZORDER);
}

// The handler may capture this because DialogAnswers runs it, and the closure it makes, only while
// its gate is open, and the destructor closes that gate.
void CAmendConfirm::RequireMargin() {
  if (!m_pPreview) return;
  m_pAnswers->Send(m_pPreview, [this](const boost::shared_ptr<CAPITrait>& answer, boost::function<void()>* closure) {
    Req_client_order_previewamend_RSP(answer, closure);
  });
}

// Touches no control itself: it only prepares a closure for the UI thread. When it sets none, the
// margin row keeps the text it was opened with.
void CAmendConfirm::Req_client_order_previewamend_RSP(const boost::shared_ptr<CAPITrait>& handle,
                                                      boost::function<void()>* closure) {
  auto* preview = dynamic_cast<CAPI_client_order_previewamend_field*>(handle.get());
  if (preview == nullptr || closure == nullptr) return;
  if (const error_rsp* error = preview->m_pRspError) {
    // Only "nothing changes" has a text of its own; other refusals keep the caller's.
    if (error->ErrNo == kErrorNoMarginChange) *closure = [this] { SetMargin(0); };
    return;
  }
  const auto* reply = static_cast<const tagCLIENT_ORDER_PREVIEWAMEND_RSP*>(preview->m_pAPIStruct);
  if (reply == nullptr) return;
  // Copied out now, so the closure that runs later does not depend on the reply still existing.
  const double margin = reply->ClientMargin;
  *closure = [this, margin] { SetMargin(margin); };
}

// Changes within 0.00001 of zero show the "no change" text instead of a number; the refusal for an
// unchanged margin takes the same path with 0.
void CAmendConfirm::SetMargin(double margin) {
  const CString text = std::fabs(margin) <= kNoChange ? order_ticket::LoadOrderTicketString(kNoMarginChangeText)
                                                      : CString(FormatPriceText(margin, m_nDecimals, true, true));
  m_listCtrl.SetItemText(kMarginRow, kValueColumn, text.GetString());
}

// The language number is not used; the texts come from the loaded library. With fewer than eight
// tokens the remaining rows keep their labels, and extra tokens are ignored. New labels can be
// wider, hence the second LayOut.
void CAmendConfirm::SetLang(int) {
  order_amendment::ApplyLanguageTexts(this, false);
  SetCaptionFromTitle(*this, kAmendConfirmTitle);
  const CString labels = order_ticket::LoadLanguageString(kAmendConfirmLabelsText);
  if (labels.IsEmpty()) return;
  const std::vector<CString> tokens = Tokens(labels);
  for (int row = 0; row < kRows && row < static_cast<int>(tokens.size()); ++row) {
    m_listCtrl.SetItemText(row, kLabelColumn, tokens[static_cast<std::size_t>(row)].GetString());
  }
  LayOut();
}

// Read back from the list, so LayOut measures the text currently shown, after a language change
// too.
CString CAmendConfirm::GetRowLabel(int row) const { return m_listCtrl.GetItemText(row, kLabelColumn); }

CString CAmendConfirm::GetRowValue(int row) const { return m_listCtrl.GetItemText(row, kValueColumn); }

// Posts rather than ends the dialog directly, so the end happens in the window's own message loop;
// without a window it does nothing.
void CAmendConfirm::SafeQuitOK(int ok) {
  if (GetSafeHwnd() != nullptr) PostMessage(kWmSafeQuit, static_cast<WPARAM>(ok), 0);
}

// The flag is never reset here, so a second click or a close after a confirm has no effect.
void CAmendConfirm::Close(int ok) {
  if (m_bClosing) return;
  m_bClosing = true;
  order_amendment::CloseSafely(this, ok);
}

// Calls the base class directly: this class's OnCancel leads to Close, which returns at once when
// m_bClosing is set, and the dialog would never end.
LRESULT CAmendConfirm::CloseMsg(WPARAM wParam, LPARAM) {
  if (wParam != 0) {
    CDialog::OnOK();
  } else {
    CDialog::OnCancel();
  }
  return 0;
}

void CAmendConfirm::OnBnClickedBtnAmendConfirm() { Close(1); }

void CAmendConfirm::OnBnClickedBtnAmendCancel() { Close(0); }

void CAmendConfirm::OnCancel() { Close(0); }

void CAmendConfirm::OnClose() { Close(0); }

// Reporting the client area as caption lets the user drag the dialog by its background.
LRESULT CAmendConfirm::OnNcHitTest(CPoint) { return HTCAPTION; }
