#include "account/event_information_dlg.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "config_store/config_data.h"
#include "event_popup/event_popup_ids.h"
#include "mfc/dc.h"
#include "mfc/message_map.h"
#include "module/account_module.h"
#include "module/account_strings.h"
#include "shared_controls/order_details_seam.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/widgets/title_caption.h"
#include "win32/controls.h"
#include "win32/gdi.h"
#include "win32/image_loader.h"
#include "win32/listview.h"
#include "win32/window.h"
#include "win32/window_class.h"
#include "win32/window_position.h"

using namespace event_popup_ids;
using account::LoadAccountString;

namespace {

constexpr double kCellMargin = 1.2;
constexpr int kListPoints = 85;
constexpr int kTitlePoints = 10;
constexpr int kLabelColumn = 1;
constexpr int kValueColumn = 2;
constexpr int kPriceRow = 3;
constexpr int kSideRow = 4;
constexpr int kTriggerTypeRow = 6;
constexpr int kIconSize = 16;

// What each mode shows: its English row labels, its title and its language's labels.
struct ModeRows {
  std::array<const char16_t*, 9> labels;
  UINT title;
  UINT label_text;
};

constexpr ModeRows kModeRows[] = {
    {{u"Client Code", u"OrderNo.", u"Symbol", u"Price", u"B/S", u"Filled Qty", u"Filled Date Time"},
     kFilledTitleText,
     kFilledLabelsText},
    {{u"Client Code", u"OrderNo.", u"Symbol", u"Price", u"B/S", u"Qty", u"Trigger Type", u"Conditions",
      u"Trigger Date Time"},
     kTriggerTitleText,
     kTriggerLabelsText},
    {{u"Client Code", u"OrderNo.", u"Symbol", u"Price", u"B/S", u"Qty", u"Reason", u"Date Time"},
     kRejectedTitleText,
     kRejectedLabelsText},
    {{u"Client Code", u"OrderNo.", u"ErrorNo.", u"Reason"}, kErrorTitleText, kErrorLabelsText},
    {{u"Client Code", u"OrderNo.", u"Symbol", u"Price", u"B/S", u"Qty", u"Conditions", u"Date Time"},
     kMarketMakerTitleText,
     kMarketMakerLabelsText},
};

struct TriggerTypeText {
  int type;
  UINT text;
};

constexpr TriggerTypeText kTriggerTypeTexts[] = {
    {1, 13362}, {3, 13321}, {8, 13361}, {11, 13307}, {12, 13319}, {13, 13320}, {14, 13363}, {15, 13386}, {16, 13392},
};

// The text of a trigger type; false for a type without one.
bool TriggerTypeName(int type, CString& text) {
  for (const TriggerTypeText& entry : kTriggerTypeTexts) {
    if (entry.type == type) {
      text = LoadAccountString(entry.text);
      return true;
    }
  }
  return false;
}

CString SideText(bool buy) { return LoadAccountString(buy ? kBuyText : kSellText); }

CString PriceText(double price, int ticks_per_point, int decimals) {
  return CString(CConfigData::GetInstance()->DoubleToFraction(price, ticks_per_point, decimals, true));
}

template <class Queue>
auto* Head(const Queue& queue) {
  return queue.empty() ? nullptr : queue.front().get();
}

template <class Record>
void Enqueue(std::deque<std::unique_ptr<Record>>& queue, Record* record) {
  if (record != nullptr) queue.emplace_back(record);
}

CRect ChildRect(CWnd* parent, UINT id) {
  CRect rect;
  if (CWnd* child = parent->GetDlgItem(id)) {
    child->GetWindowRect(&rect);
    parent->ScreenToClient(&rect);
  }
  return rect;
}

void MoveChild(CWnd* parent, UINT id, int x, int y) {
  if (CWnd* child = parent->GetDlgItem(id)) child->SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

}  // namespace

IMPLEMENT_DYNAMIC(CEventInformationDlg, CDialog)

BEGIN_MESSAGE_MAP(CEventInformationDlg, CDialog)
  ON_BN_CLICKED(kOkButton, &CEventInformationDlg::OnBnClickedEventNextOk)
  ON_BN_CLICKED(kDetailsButton, &CEventInformationDlg::OnBnClickedEventDetail)
  ON_BN_CLICKED(kCloseButton, &CEventInformationDlg::OnBnClickedClose)
  ON_BN_CLICKED(kCloseCornerButton, &CEventInformationDlg::OnBnClickedClose)
  ON_WM_CLOSE()
  ON_WM_CTLCOLOR()
  ON_WM_NCHITTEST()
END_MESSAGE_MAP()

CEventInformationDlg::CEventInformationDlg(CWnd* parent) : CDialog(kDialog, parent) {}

CEventInformationDlg::~CEventInformationDlg() = default;

BOOL CEventInformationDlg::Create(CWnd* parent) {
  account::ScopedAccountResources resources;
  return CDialog::Create(kDialog, parent);
}

BOOL CEventInformationDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  {
    CClientDC dc(this);
    m_fontTitle.CreateFont(-MulDiv(kTitlePoints, dc.GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0, FW_BOLD, FALSE, FALSE, 0,
                           DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           DEFAULT_PITCH | FF_SWISS, u"Arial");
  }
  if (CWnd* title = GetDlgItem(kTitle)) title->SetFont(&m_fontTitle);

  m_btnClose.SubclassDlgItem(kCloseCornerButton, this);
  if (HMODULE module = account::ModuleHandle()) {
    if (HICON icon = static_cast<HICON>(
            ::LoadImageW(module, MAKEINTRESOURCEW(kCloseIcon), IMAGE_ICON, kIconSize, kIconSize, 0))) {
      m_btnClose.SetIcon(icon);
    }
  }
  m_list.SubclassDlgItem(kList, this);
  m_list.SetCellMargin(kCellMargin);
  CFont font;
  if (font.CreatePointFont(kListPoints, u"Arial")) {
    LOGFONTW logfont{};
    font.GetLogFont(&logfont);
    m_list.SetListFont(logfont);
  }
  ModifyStyleEx(0, WS_EX_TOOLWINDOW);

  if (CWnd* details = GetDlgItem(kDetailsButton)) details->EnableWindow(HasOrderDetailsOpener() ? TRUE : FALSE);

  CRect window;
  GetWindowRect(&window);
  m_nBaseWidth = window.Width();
  InitList();
  return FALSE;
}

CEventInformationDlg::Mode CEventInformationDlg::GetMode() const {
  if (m_bRejected) return kRejectedMode;
  if (m_bError) return kErrorMode;
  if (m_bTrigger) return kTriggerMode;
  if (m_bMarketMaker) return kMarketMakerMode;
  return kFilledMode;
}

void CEventInformationDlg::IsTrigger(bool on) {
  m_bTrigger = on;
  InitList();
}

void CEventInformationDlg::IsRejected(bool on) {
  m_bRejected = on;
  InitList();
}

void CEventInformationDlg::IsError(bool on) {
  m_bError = on;
  InitList();
}

void CEventInformationDlg::IsMarketMaker(bool on) {
  m_bMarketMaker = on;
  InitList();
}

void CEventInformationDlg::InitList() {
  if (m_list.GetSafeHwnd() == nullptr) return;
  m_list.SetRedraw(FALSE);
  m_list.DeleteAllItems();
  for (int column = m_list.GetColumnCount() - 1; column >= 0; --column) m_list.DeleteColumn(column);
  m_list.InsertHiddenLabelColumn();
  m_list.InsertColumnTrait(kLabelColumn, u"", LVCFMT_RIGHT, 100, kLabelColumn, CGridColumnTraitText::CreateInstance());
  m_list.InsertColumnTrait(kValueColumn, u"", LVCFMT_LEFT, 100, kValueColumn, CGridColumnTraitText::CreateInstance());

  const ModeRows& rows = kModeRows[GetMode()];
  for (const char16_t* label : rows.labels) {
    if (label == nullptr) break;
    const int row = m_list.InsertItem(m_list.GetItemCount(), label);
    m_list.SetItemText(row, kLabelColumn, label);
  }
  SetDlgItemText(kTitle, LoadAccountString(rows.title));
  SetCaptionFromTitle(*this, kTitle);
  m_list.SetRedraw(TRUE);
  ShowHead();
  FitToRows();
}

// The columns share the width, the list is as tall as its rows, the buttons sit under it
// and the pop-up closes round them, centred on the desktop.
void CEventInformationDlg::FitToRows() {
  CRect window;
  GetWindowRect(&window);
  const bool error = GetMode() == kErrorMode;
  const int width = error ? m_nBaseWidth * 3 / 2 : m_nBaseWidth;
  if (error) {
    m_list.SetColumnWidth(kLabelColumn, 80);
    m_list.SetColumnWidth(kValueColumn, width - 80);
  } else {
    m_list.SetColumnWidth(kLabelColumn, width / 2 - 30);
    m_list.SetColumnWidth(kValueColumn, width / 2 + 27);
  }

  CRect row;
  const int row_height = m_list.GetItemCount() > 0 && m_list.GetItemRect(0, &row, LVIR_BOUNDS) ? row.Height() : 0;
  int list_height = m_list.GetItemCount() * (row_height + 1) - 5;
  if (GetMode() != kTriggerMode) list_height += 2;
  CRect client;
  GetClientRect(&client);
  const int frame_width = window.Width() - client.Width();
  const int frame_height = window.Height() - client.Height();
  const CRect list = ChildRect(this, kList);
  m_list.SetWindowPos(nullptr, 0, list.top, width - frame_width, list_height, SWP_NOZORDER);

  const int buttons_top = list.top + list_height + 5;
  for (UINT id : {kOkButton, kDetailsButton, kCloseButton}) {
    MoveChild(this, id, ChildRect(this, id).left, buttons_top);
  }
  MoveChild(this, kCloseCornerButton, width - 42, ChildRect(this, kCloseCornerButton).top);
  const int buttons_bottom = ChildRect(this, kOkButton).bottom;
  SetWindowPos(nullptr, 0, 0, width, buttons_bottom + 8 + frame_height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  CenterWindow(CWnd::FromHandle(::GetDesktopWindow()));
}

void CEventInformationDlg::SetValue(int row, const CString& text) {
  if (row < m_list.GetItemCount()) m_list.SetItemText(row, kValueColumn, text.GetString());
}

void CEventInformationDlg::ShowHead() {
  if (m_list.GetSafeHwnd() == nullptr) return;
  switch (GetMode()) {
    case kFilledMode:
      if (auto* head = Head(m_filled)) ShowFilledOrder(*head);
      break;
    case kTriggerMode:
      if (auto* head = Head(m_trigger)) ShowTriggerOrder(*head);
      break;
    case kRejectedMode:
      if (auto* head = Head(m_rejected)) ShowRejectedOrder(*head);
      break;
    case kErrorMode:
      if (auto* head = Head(m_error)) ShowErrorOrder(*head);
      break;
    case kMarketMakerMode:
      if (auto* head = Head(m_marketMaker)) ShowMarketMakerOrder(*head);
      break;
  }
}

void CEventInformationDlg::ShowPriceRows(const CString& account, const CString& order_no, const CString& symbol,
                                         double price, int ticks_per_point, int decimals, bool buy) {
  SetValue(0, account);
  SetValue(1, order_no);
  SetValue(2, symbol);
  SetValue(kPriceRow, PriceText(price, ticks_per_point, decimals));
  SetValue(kSideRow, SideText(buy));
}

void CEventInformationDlg::ColourBySide(bool buy) {
  if (buy) {
    m_list.SetRowColor(RGB(237, 240, 254), RGB(194, 210, 254));
  } else {
    m_list.SetRowColor(RGB(254, 243, 248), RGB(255, 213, 213));
  }
}

void CEventInformationDlg::ShowFilledOrder(const FilledInfo& info) {
  m_list.SetRedraw(FALSE);
  ShowPriceRows(info.account, info.order_no, info.symbol, info.price, info.ticks_per_point, info.price_decimals,
                info.buy);
  SetValue(5, info.quantity);
  SetValue(6, info.time);
  ColourBySide(info.buy);
  m_list.SetRedraw(TRUE);
  m_list.Invalidate();
  ReSetBtnText();
}

void CEventInformationDlg::ShowTriggerOrder(const TriggerInfo& info) {
  m_list.SetRedraw(FALSE);
  ShowPriceRows(info.account, info.order_no, info.symbol, info.price, info.ticks_per_point, info.price_decimals,
                info.buy);
  SetValue(5, info.quantity);
  CString type;
  if (TriggerTypeName(info.trigger_type, type)) SetValue(kTriggerTypeRow, type);
  SetValue(7, info.trigger_text);
  SetValue(8, info.time);
  ColourBySide(info.buy);
  m_list.SetRedraw(TRUE);
  m_list.Invalidate();
  ReSetBtnText();
}

void CEventInformationDlg::ShowRejectedOrder(const RejectedInfo& info) {
  m_list.SetRedraw(FALSE);
  ShowPriceRows(info.account, info.order_no, info.symbol, info.price, info.ticks_per_point, info.price_decimals,
                info.buy);
  SetValue(5, info.quantity);
  SetValue(6, info.reason);
  SetValue(7, info.time);
  ColourBySide(info.buy);
  m_list.SetRedraw(TRUE);
  m_list.Invalidate();
  ReSetBtnText();
}

void CEventInformationDlg::ShowErrorOrder(const ErrorInfo& info) {
  m_list.SetRedraw(FALSE);
  SetValue(0, info.account);
  SetValue(1, info.order_no);
  SetValue(2, info.error_text);
  SetValue(3, info.description);
  m_list.SetRedraw(TRUE);
  m_list.Invalidate();
  ReSetBtnText();
}

void CEventInformationDlg::ShowMarketMakerOrder(const MarketMakerInfo& info) {
  m_list.SetRedraw(FALSE);
  ShowPriceRows(info.account, info.order_no, info.symbol, info.price, info.ticks_per_point, info.price_decimals,
                info.buy);
  SetValue(5, info.quantity);
  SetValue(6, info.trigger_text);
  SetValue(7, info.time);
  ColourBySide(info.buy);
  m_list.SetRedraw(TRUE);
  m_list.Invalidate();
  ReSetBtnText();
}

int CEventInformationDlg::GetQueuedCount() const {
  switch (GetMode()) {
    case kFilledMode:
      return static_cast<int>(m_filled.size());
    case kTriggerMode:
      return static_cast<int>(m_trigger.size());
    case kRejectedMode:
      return static_cast<int>(m_rejected.size());
    case kErrorMode:
      return static_cast<int>(m_error.size());
    case kMarketMakerMode:
      return static_cast<int>(m_marketMaker.size());
  }
  return 0;
}

int CEventInformationDlg::GetRowCount() const { return m_list.GetSafeHwnd() ? m_list.GetItemCount() : 0; }

CString CEventInformationDlg::GetRowLabel(int row) const { return m_list.GetItemText(row, kLabelColumn); }

CString CEventInformationDlg::GetRowValue(int row) const { return m_list.GetItemText(row, kValueColumn); }

void CEventInformationDlg::ReSetBtnText() {
  if (GetSafeHwnd() == nullptr) return;
  const int queued = GetQueuedCount();
  CString caption;
  if (queued >= 2) {
    caption.Format(LoadAccountString(kOkMoreText), queued - 1);
  } else {
    caption = LoadAccountString(kOkButton);
  }
  SetDlgItemText(kOkButton, caption);
}

void CEventInformationDlg::AddFilledInfo(FilledInfo* info) {
  Enqueue(m_filled, info);
  ReSetBtnText();
}

void CEventInformationDlg::AddTriggerInfo(TriggerInfo* info) {
  Enqueue(m_trigger, info);
  ReSetBtnText();
}

void CEventInformationDlg::AddRejectedInfo(RejectedInfo* info) {
  Enqueue(m_rejected, info);
  ReSetBtnText();
}

void CEventInformationDlg::AddErrorInfo(ErrorInfo* info) {
  Enqueue(m_error, info);
  ReSetBtnText();
}

void CEventInformationDlg::AddMarketMakerInfo(MarketMakerInfo* info) {
  Enqueue(m_marketMaker, info);
  ReSetBtnText();
}

void CEventInformationDlg::PopUpWnd() {
  if (GetQueuedCount() == 0 || GetSafeHwnd() == nullptr) return;
  ShowHead();
  if (CConfigData::GetInstance()->GetFillCom() != 0) {
    ShowWindow(SW_HIDE);
  } else {
    ShowWindow(SW_SHOWNOACTIVATE);
  }
}

bool CEventInformationDlg::PopHead() {
  const auto pop = [](auto& queue) {
    if (queue.empty()) return false;
    queue.pop_front();
    return true;
  };
  switch (GetMode()) {
    case kFilledMode:
      return pop(m_filled);
    case kTriggerMode:
      return pop(m_trigger);
    case kRejectedMode:
      return pop(m_rejected);
    case kErrorMode:
      return pop(m_error);
    case kMarketMakerMode:
      return pop(m_marketMaker);
  }
  return false;
}

void CEventInformationDlg::OnBnClickedEventNextOk() {
  if (!PopHead()) return;
  if (GetQueuedCount() > 0) {
    ShowHead();
  } else {
    ShowWindow(SW_HIDE);
  }
  ReSetBtnText();
}

// The shown order (row 1) of the shown client (row 0).
void CEventInformationDlg::OnBnClickedEventDetail() {
  if (m_list.GetSafeHwnd() == nullptr || m_list.GetItemCount() < 2) return;
  const CString client = m_list.GetItemText(0, kValueColumn);
  const CString order_no = m_list.GetItemText(1, kValueColumn);
  if (order_no.IsEmpty()) return;
  ShowOrderDetails(order_no.GetString(), client.GetString(), 0, 0);
}

void CEventInformationDlg::ClearData() {
  switch (GetMode()) {
    case kFilledMode:
      m_filled.clear();
      break;
    case kTriggerMode:
      m_trigger.clear();
      break;
    case kRejectedMode:
      m_rejected.clear();
      break;
    case kErrorMode:
      m_error.clear();
      break;
    case kMarketMakerMode:
      m_marketMaker.clear();
      break;
  }
}

void CEventInformationDlg::OnBnClickedClose() {
  ShowWindow(SW_HIDE);
  ClearData();
  ReSetBtnText();
}

void CEventInformationDlg::OnOK() { OnBnClickedClose(); }

void CEventInformationDlg::OnCancel() { OnBnClickedClose(); }

void CEventInformationDlg::OnClose() { OnBnClickedClose(); }

void CEventInformationDlg::PostNcDestroy() {
  CDialog::PostNcDestroy();
  delete this;
}

bool CEventInformationDlg::HeadBuy() const {
  switch (GetMode()) {
    case kFilledMode:
      return Head(m_filled) && Head(m_filled)->buy;
    case kTriggerMode:
      return Head(m_trigger) && Head(m_trigger)->buy;
    case kRejectedMode:
      return Head(m_rejected) && Head(m_rejected)->buy;
    case kMarketMakerMode:
      return Head(m_marketMaker) && Head(m_marketMaker)->buy;
    case kErrorMode:
      break;
  }
  return false;
}

bool CEventInformationDlg::HeadPrice(double& price, int& ticks_per_point, int& decimals) const {
  const auto take = [&](const auto* head) {
    if (head == nullptr) return false;
    price = head->price;
    ticks_per_point = head->ticks_per_point;
    decimals = head->price_decimals;
    return true;
  };
  switch (GetMode()) {
    case kFilledMode:
      return take(Head(m_filled));
    case kTriggerMode:
      return take(Head(m_trigger));
    case kRejectedMode:
      return take(Head(m_rejected));
    case kMarketMakerMode:
      return take(Head(m_marketMaker));
    case kErrorMode:
      break;
  }
  return false;
}

int CEventInformationDlg::HeadTriggerType() const {
  const TriggerInfo* head = Head(m_trigger);
  return head != nullptr ? head->trigger_type : 0;
}

void CEventInformationDlg::SetLang(int lang) {
  m_nLang = lang >= 0 && lang <= 2 ? lang : 0;
  if (GetSafeHwnd() == nullptr) return;
  for (CWnd* child = GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
    WCHAR class_name[32] = {};
    ::GetClassNameW(child->GetSafeHwnd(), class_name, static_cast<int>(std::size(class_name)));
    if (CString(class_name).CompareNoCase(u"BUTTON") != 0) continue;
    const CString text = LoadAccountString(static_cast<UINT>(child->GetDlgCtrlID()));
    if (!text.IsEmpty()) child->SetWindowText(text);
  }
  const ModeRows& rows = kModeRows[GetMode()];
  SetDlgItemText(kTitle, LoadAccountString(rows.title));
  SetCaptionFromTitle(*this, kTitle);
  for (int row = 0; row < m_list.GetItemCount(); ++row) {
    const CString label = account::AccountStringToken(rows.label_text, row);
    if (label.IsEmpty()) break;
    m_list.SetItemText(row, kLabelColumn, label.GetString());
  }
  if (GetQueuedCount() > 0 && GetMode() != kErrorMode) {
    SetValue(kSideRow, SideText(HeadBuy()));
    CString type;
    if (GetMode() == kTriggerMode && TriggerTypeName(HeadTriggerType(), type)) SetValue(kTriggerTypeRow, type);
  }
  ReSetBtnText();
}

void CEventInformationDlg::UpdatePriceShowType() {
  if (m_list.GetSafeHwnd() == nullptr || m_list.GetItemCount() == 0) return;
  double price = 0;
  int ticks_per_point = 0;
  int decimals = 0;
  if (HeadPrice(price, ticks_per_point, decimals)) SetValue(kPriceRow, PriceText(price, ticks_per_point, decimals));
}

HBRUSH CEventInformationDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  const Mode mode = GetMode();
  if ((mode == kRejectedMode || mode == kErrorMode) && pWnd != nullptr &&
      static_cast<UINT>(pWnd->GetDlgCtrlID()) == kTitle) {
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(RGB(255, 0, 0));
    return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
  }
  return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}

LRESULT CEventInformationDlg::OnNcHitTest(CPoint) { return HTCAPTION; }

CEventInformationDlg* CreateEventInformationDlg(CWnd* parent) {
  auto* dialog = new CEventInformationDlg(nullptr);
  if (!dialog->Create(parent)) {
    delete dialog;
    return nullptr;
  }
  return dialog;
}
