// The order details dialog's frame: its controls, sections, layout, painting, texts and
// closing.
#include "account/order_details/today_order_details.h"

#include <boost/bind/bind.hpp>

#include "common_api/comm_data.h"
#include "common_api/safe_close.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "mfc/data_exchange.h"
#include "mfc/dc.h"
#include "mfc/message_map.h"
#include "mfc/settings_store.h"
#include "module/account_strings.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "win32/code_page.h"
#include "win32/message_queue.h"
#include "win32/window.h"

namespace {

constexpr UINT kTitleText = 1475;
constexpr UINT kSplitPromptText = 1472;
constexpr UINT kOpenIcon = 1384;
constexpr UINT kClosedIcon = 1386;
constexpr UINT kDialogIcon = 1196;
constexpr COLORREF kAmendBandColour = RGB(95, 117, 122);
constexpr COLORREF kFillBandColour = RGB(102, 102, 102);

// Section heights of the first layout and of the toggles.
constexpr int kBaseHeight = 193;
// kBaseHeight plus kAmendHeight, 193 + 92. The three have to change together, since OnAmendToggle
// moves the window by kAmendHeight alone.
constexpr int kBaseWithAmendHeight = 285;
constexpr int kAmendHeight = 92;
constexpr int kMMHeight = 65;
constexpr int kCreditOpenHeight = 129;
constexpr int kClosedSectionHeight = 29;
constexpr int kFillOpenHeight = 129;
// The open credit height less the closed one, 129 - 29, so a toggle changes the window by what
// SetSectionHeights would have counted.
constexpr int kCreditToggleHeight = 100;
// Added once to the sum of the sections, because MoveWindow takes the height of the whole window
// and not of its client area.
constexpr int kFrameAllowance = 50;

}  // namespace

IMPLEMENT_DYNAMIC(CTodayOrderDetails, CDialog)

BEGIN_MESSAGE_MAP(CTodayOrderDetails, CDialog)
  ON_WM_ERASEBKGND()
  ON_WM_CTLCOLOR()
  ON_WM_SIZE()
  ON_MESSAGE(CTodayOrderDetails::kCloseMessage, &CTodayOrderDetails::OnCloseMessage)
  ON_BN_CLICKED(CTodayOrderDetails::kAmendToggle, &CTodayOrderDetails::OnAmendToggle)
  ON_BN_CLICKED(CTodayOrderDetails::kCreditToggle, &CTodayOrderDetails::OnCreditToggle)
  ON_BN_CLICKED(CTodayOrderDetails::kFillToggle, &CTodayOrderDetails::OnFillToggle)
  ON_BN_CLICKED(CTodayOrderDetails::kMMToggle, &CTodayOrderDetails::OnMMToggle)
END_MESSAGE_MAP()

CTodayOrderDetails::CTodayOrderDetails(CWnd* parent)
    : CDialog(kTemplate, parent), m_bMMEnabled(CCommData::GetInstance()->GetMMOrderType() == 1) {}

CTodayOrderDetails::~CTodayOrderDetails() {
  // What the dialog last showed of the user and the account, kept for the workspace.
  CSettingsStore store(FALSE, FALSE);
  const CString path = AFXGetRegPath(u"Workspace") + u"OrderDetails\\";
  if (store.CreateKey(path.GetString())) {
    store.Write(u"USER_INFO", 0);
    store.Write(u"ACCOUNT_INFO", 1);
  }
}

// An id without a case of its own, kOrderList included, gives m_OrderList, so a new list needs a
// case here or its headings land in the first one.
COrderDetailsList& CTodayOrderDetails::List(UINT id) {
  switch (id) {
    case kOrderList2:
      return m_OrderList2;
    case kAmendList:
      return m_AmendList;
    case kMMList:
      return m_MMList;
    case kFillList:
      return m_FillList;
    case kSplitList:
      return m_SplitList;
    case kCreditList:
      return m_CreditList;
    default:
      return m_OrderList;
  }
}

// Runs from CDialog::OnInitDialog and ties the members to their windows. Before that the members
// have no window, which is what LayoutSections tests for.
void CTodayOrderDetails::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kOrderList, m_OrderList);
  DDX_Control(pDX, kOrderList2, m_OrderList2);
  DDX_Control(pDX, kAmendList, m_AmendList);
  DDX_Control(pDX, kMMList, m_MMList);
  DDX_Control(pDX, kFillList, m_FillList);
  DDX_Control(pDX, kSplitList, m_SplitList);
  DDX_Control(pDX, kCreditList, m_CreditList);
  DDX_Control(pDX, kCreditReason, m_CreditReason);
  DDX_Control(pDX, kAmendToggle, m_AmendToggle);
  DDX_Control(pDX, kMMToggle, m_MMToggle);
  DDX_Control(pDX, kFillToggle, m_FillToggle);
  DDX_Control(pDX, kCreditToggle, m_CreditToggle);
}

// The base call comes first because it attaches the controls that the remaining steps use. The
// sections get their size before the order is requested, so an answer meets a dialog that is
// already laid out.
BOOL CTodayOrderDetails::OnInitDialog() {
  CDialog::OnInitDialog();
  m_bSeveralFillPrices = false;
  for (CButtonST* toggle : {&m_AmendToggle, &m_MMToggle, &m_FillToggle, &m_CreditToggle}) {
    toggle->DrawTransparent();
    toggle->SetIcon(static_cast<int>(kOpenIcon), static_cast<int>(kClosedIcon));
  }
  for (UINT id : {kCreditToggle, kCreditBand2, kCreditList}) ShowControl(id, false);
  if (!m_bMMEnabled) {
    for (UINT id : {kMMToggle, kMMBand, kMMList}) ShowControl(id, false);
  }
  {
    // The band's device context is only needed for the pixels per inch. At 96 dpi, 9 points give
    // MulDiv(9, 96, 72) = 12, and the minus sign asks for a character height of 12 pixels instead
    // of a cell height.
    CClientDC dc(GetDlgItem(kAmendBand));
    LOGFONTW logfont{};
    logfont.lfHeight = -::MulDiv(9, dc.GetDeviceCaps(LOGPIXELSY), 72);
    logfont.lfWeight = FW_BOLD;
    logfont.lfCharSet = DEFAULT_CHARSET;
    // Six characters: the five letters and the terminating zero.
    std::char_traits<char16_t>::copy(logfont.lfFaceName, u"Arial", 6);
    // A control does not take over the font it is given, so the font is a member and lives as long
    // as the bands that draw with it.
    m_LabelFont.CreateFontIndirect(&logfont);
  }
  for (UINT id : {kAmendBand, kFillBand, kMMBand, kCreditBand2, kCreditBand, kSplitBand}) {
    if (CWnd* band = GetDlgItem(id)) band->SetFont(&m_LabelFont);
  }
  if (m_hResInst != nullptr) {
    if (HICON icon = ::LoadIconW(m_hResInst, MAKEINTRESOURCEW(kDialogIcon))) SetIcon(icon, TRUE);
  }
  SetWindowText((account::LoadAccountString(kTitleText) + m_strOrderNo).GetString());
  InitListColumns();
  m_SplitList.SetPrompt(account::LoadAccountString(kSplitPromptText));
  SetSectionHeights();

  // Converted before the length is tested, as the limit counts bytes of the thread's code page and
  // not UTF-16 units. A number of exactly kOrderNoLimit bytes still goes out.
  const std::string order_no = win32::WideToMultiByte(m_strOrderNo.GetString(), CP_THREAD_ACP);
  // A number longer than the field would be cut into another order's: nothing is asked.
  if (!order_no.empty() && order_no.size() <= static_cast<size_t>(kOrderNoLimit)) {
    auto handle = CAPI_simple_order_detail_list::CreateInstance();
    handle->SetOrderNo(order_no);
    if (m_nHistory != 0) handle->ReqHistory();
    handle->m_pVistor = this;
    // The callback carries a plain pointer to this dialog, so the dialog must not go while an
    // answer can still come. Visitor and callback are set before Request, so that even an early
    // answer finds them.
    handle->m_fnCallback =
        boost::bind(&CTodayOrderDetails::OnOrderDetailRsp, this, boost::placeholders::_1, boost::placeholders::_2);
    handle->Request();
  }
  // SetColumnHeadings writes only to columns a list already has, so the columns have to be there
  // before LoadLanguageTexts runs.
  InitCreditListColumns();
  LoadLanguageTexts();
  return TRUE;
}

void CTodayOrderDetails::ShowControl(UINT id, bool show) {
  if (CWnd* control = GetDlgItem(id)) control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// Derives the first window height from the four open flags and brings the toggles and lists in
// line with them. With everything closed it is 193 + 29 + 29 + 50 = 301; with amendments and fills
// open it is 285 + 29 + 129 + 50 = 493. Lists of open sections are not shown here, only those of
// closed ones are hidden.
void CTodayOrderDetails::SetSectionHeights() {
  int height = m_nAmendOpen != 0 ? kBaseWithAmendHeight : kBaseHeight;
  if (m_nAmendOpen == 0) ShowControl(kAmendList, false);
  m_AmendToggle.SetCheck(m_nAmendOpen != 0 ? BST_CHECKED : BST_UNCHECKED);
  m_MMToggle.SetCheck(m_nMMOpen != 0 ? BST_CHECKED : BST_UNCHECKED);
  m_CreditToggle.SetCheck(m_nCreditOpen != 0 ? BST_CHECKED : BST_UNCHECKED);
  m_FillToggle.SetCheck(m_nFillOpen != 0 ? BST_CHECKED : BST_UNCHECKED);
  if (m_nMMOpen != 0) {
    height += kMMHeight;
  } else {
    ShowControl(kMMList, false);
  }
  if (m_nCreditOpen != 0) {
    height += kCreditOpenHeight;
  } else {
    height += kClosedSectionHeight;
    for (UINT id : {kCreditList, kCreditReason, kCreditBand2}) ShowControl(id, false);
  }
  if (m_nFillOpen != 0) {
    height += kFillOpenHeight;
  } else {
    height += kClosedSectionHeight;
    for (UINT id : {kFillList, kSplitList, kSplitBand}) ShowControl(id, false);
  }
  CRect window;
  GetWindowRect(&window);
  // A changed size sends WM_SIZE from within this call, so OnSize has already placed the controls
  // when CenterWindow runs.
  MoveWindow(window.left, window.top, window.Width(), height + kFrameAllowance);
  CenterWindow();
}

// Layout ---------------------------------------------------------------------------------

void CTodayOrderDetails::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  LayoutSections(cx, cy);
}

// Places the sections from the top down and stops at the first one that starts below the client
// area. With amendments closed and the MM section enabled but closed, y is 164, the MM band stands
// at 169, the fill band at 198 and the fill lists at 222. Without the MM section the fill band
// moves up to 169.
void CTodayOrderDetails::LayoutSections(int cx, int cy) {
  // WM_SIZE also arrives while the dialog is being created, before the members have windows.
  if (m_OrderList.GetSafeHwnd() == nullptr) return;
  auto place = [this](UINT id, int x, int y, int width, int height) {
    if (CWnd* control = GetDlgItem(id)) control->MoveWindow(x, y, width, height);
  };
  place(kOrderList, 0, 0, cx, 65);
  if (cy < 70) return;
  place(kOrderList2, 0, 70, cx, 65);
  if (cy < 140) return;
  // The band leaves the last 20 pixels of the row to its toggle.
  place(kAmendBand, 0, 140, cx - 20, 24);
  place(kAmendToggle, cx - 20, 140, 20, 24);
  if (cy < 164) return;
  int y = 164;
  if (m_nAmendOpen != 0) {
    place(kAmendList, 0, 164, cx, kAmendHeight);
    if (cy < 256) return;
    y = 256;
  }
  int c = y + 5;
  if (m_bMMEnabled) {
    place(kMMBand, 0, c, cx - 20, 24);
    place(kMMToggle, cx - 20, c, 20, 24);
    c = y + 29;
    if (cy < c) return;
    if (m_nMMOpen != 0) {
      place(kMMList, 0, c, cx, kMMHeight);
      c = y + 94;
      if (cy < c) return;
    }
    c += 5;
  } else {
    for (UINT id : {kMMToggle, kMMBand, kMMList}) ShowControl(id, false);
  }
  for (UINT id : {kCreditList, kCreditReason, kCreditBand}) ShowControl(id, false);
  // The fills take five sevenths of the width. For cx = 700, w is 500: the fill list is 500 wide
  // and the split list starts at 505 with 195.
  const int w = cx * 5 / 7;
  place(kFillBand, 0, c, w - 20, 24);
  place(kSplitBand, w + 5, c, cx - w + 15, 24);
  place(kFillToggle, w - 20, c, 20, 24);
  c += 24;
  if (cy < c) return;
  if (m_nFillOpen != 0) {
    // Both lists take all the height that is left, so a taller window lengthens these two and no
    // other section.
    place(kFillList, 0, c, w, cy - c);
    place(kSplitList, w + 5, c, cx - w - 5, cy - c);
  }
  // The coloured bands are painted by OnEraseBkgnd at the place of their labels, so moving the
  // labels calls for a fresh background.
  Invalidate();
}

// Keeps the top left corner and moves the lower edge; a negative number shrinks the window. The
// resize runs LayoutSections before this returns.
void CTodayOrderDetails::GrowBy(int pixels) {
  CRect window;
  GetWindowRect(&window);
  MoveWindow(window.left, window.top, window.Width(), window.Height() + pixels);
}

void CTodayOrderDetails::OnAmendToggle() {
  // The flag must be set before GrowBy, because the layout that GrowBy sets off reads it. The
  // other toggles keep the same order.
  m_nAmendOpen = m_AmendToggle.GetCheck() == BST_CHECKED ? 1 : 0;
  ShowControl(kAmendList, m_nAmendOpen != 0);
  GrowBy(m_nAmendOpen != 0 ? kAmendHeight : -kAmendHeight);
}

void CTodayOrderDetails::OnMMToggle() {
  m_nMMOpen = m_MMToggle.GetCheck() == BST_CHECKED ? 1 : 0;
  ShowControl(kMMList, m_nMMOpen != 0);
  GrowBy(m_nMMOpen != 0 ? kMMHeight : -kMMHeight);
}

void CTodayOrderDetails::OnCreditToggle() {
  m_nCreditOpen = m_CreditToggle.GetCheck() == BST_CHECKED ? 1 : 0;
  ShowControl(kCreditList, m_nCreditOpen != 0);
  ShowControl(kCreditReason, m_nCreditOpen != 0);
  GrowBy(m_nCreditOpen != 0 ? kCreditToggleHeight : -kCreditToggleHeight);
}

void CTodayOrderDetails::OnFillToggle() {
  m_nFillOpen = m_FillToggle.GetCheck() == BST_CHECKED ? 1 : 0;
  ShowControl(kFillList, m_nFillOpen != 0);
  ShowControl(kSplitList, m_nFillOpen != 0);
  // The list's real height is used instead of kFillOpenHeight, as it grows with the window. A
  // closed list is not moved by the layout and keeps its height: one that is 200 high takes 200
  // off on closing and brings 200 back on opening.
  CRect fills;
  m_FillList.GetWindowRect(&fills);
  GrowBy(m_nFillOpen != 0 ? fills.Height() : -fills.Height());
}

// Painting -------------------------------------------------------------------------------

BOOL CTodayOrderDetails::OnEraseBkgnd(CDC* dc) {
  // The base paints the whole background first; the bands go on top of it.
  CDialog::OnEraseBkgnd(dc);
  auto band = [this, dc](UINT id, int widen, COLORREF colour) {
    CWnd* label = GetDlgItem(id);
    if (label == nullptr) return;
    CRect rect;
    label->GetWindowRect(&rect);
    ScreenToClient(&rect);
    // Widened by the 20 pixels of the toggle next to the label, so the transparent button stands
    // on the same colour. The split band has no toggle and passes 0.
    rect.right += widen;
    dc->FillSolidRect(&rect, colour);
  };
  band(kAmendBand, 20, kAmendBandColour);
  if (m_bMMEnabled) band(kMMBand, 20, kAmendBandColour);
  band(kFillBand, 20, kFillBandColour);
  band(kSplitBand, 0, kFillBandColour);
  return TRUE;
}

HBRUSH CTodayOrderDetails::OnCtlColor(CDC* dc, CWnd* wnd, UINT type) {
  HBRUSH brush = CDialog::OnCtlColor(dc, wnd, type);
  // Statics draw white text without a background of their own, so the band painted by OnEraseBkgnd
  // shows through. With another brush they would cover it.
  if (type == CTLCOLOR_STATIC) {
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(RGB(255, 255, 255));
    return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
  }
  // The credit reason turns blue only while it holds text, and it keeps the brush the base chose.
  if (type == CTLCOLOR_EDIT && wnd != nullptr && wnd->GetSafeHwnd() == m_CreditReason.GetSafeHwnd() &&
      m_CreditReason.GetWindowTextLength() > 0) {
    dc->SetTextColor(RGB(0, 0, 255));
  }
  return brush;
}

// Texts ----------------------------------------------------------------------------------

void CTodayOrderDetails::LoadLanguageTexts() {
  // Goes through the direct children and uses each control's id as the id of its text as well.
  // Lists and edit fields are passed over, which leaves their contents alone.
  for (CWnd* child = GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
    char16_t name[32] = {};
    ::GetClassNameW(child->GetSafeHwnd(), name, 31);
    const CString kind(name);
    if (kind.CompareNoCase(u"STATIC") != 0 && kind.CompareNoCase(u"DIALOG") != 0 &&
        kind.CompareNoCase(u"BUTTON") != 0) {
      continue;
    }
    const CString text = account::LoadAccountString(static_cast<UINT>(child->GetDlgCtrlID()));
    child->SetWindowText(text.GetString());
  }
  SetColumnHeadings();
  for (UINT id : {kOrderList, kOrderList2, kAmendList, kMMList, kCreditList, kFillList, kSplitList}) {
    List(id).OnLangChange();
  }
}

void CTodayOrderDetails::SetColumnHeadings() {
  struct Headings {
    UINT list;
    UINT text;
  };
  constexpr Headings kHeadings[] = {{kOrderList, 1424},  {kOrderList2, 11581}, {kAmendList, 11582}, {kMMList, 1678},
                                    {kCreditList, 1427}, {kFillList, 1428},    {kSplitList, 1429}};
  const bool company_two = AfxGetCompanyType() == 2;
  for (const Headings& headings : kHeadings) {
    COrderDetailsList& list = List(headings.list);
    const CString text = account::LoadAccountString(headings.text);
    // Column 0 is never given a heading; the first token belongs to column 1.
    int column = 1;
    int start = 0;
    // For "A||B", column 1 gets A and column 2 gets B, as the doubled delimiter leaves no gap.
    // Column 3, if the list has one, is then set to the empty token that ends the loop.
    for (;;) {
      // Empty tokens between delimiters are skipped; the first empty one ends the walk.
      while (start < text.GetLength() && text[start] == u'|') ++start;
      const int end = start < text.GetLength() ? text.Find(u'|', start) : -1;
      const CString token =
          start >= text.GetLength() ? CString() : text.Mid(start, (end < 0 ? text.GetLength() : end) - start);
      if (column < list.GetColumnCount()) list.SetColumnHeading(column, token);
      if (token.IsEmpty()) break;
      // Outside company type 2 the second order list takes headings up to column 10, and its later
      // columns keep what they have.
      if (headings.list == kOrderList2 && !company_two && column >= 10) break;
      ++column;
      start = end < 0 ? text.GetLength() : end + 1;
    }
  }
}

// Closing --------------------------------------------------------------------------------

void CTodayOrderDetails::OnOK() { PostCloseThroughChain(1); }

void CTodayOrderDetails::OnCancel() { PostCloseThroughChain(0); }

// Closes only once: further calls return at the flag. The lambda holds the window handle and not
// the dialog, because it may run when the dialog is gone; IsWindow then drops the message.
void CTodayOrderDetails::PostCloseThroughChain(int ok) {
  if (m_bClosing) return;
  m_bClosing = true;
  const HWND window = GetSafeHwnd();
  SafeCloseWindow2({this}, [window, ok] {
    if (::IsWindow(window)) ::PostMessage(window, kCloseMessage, static_cast<WPARAM>(ok), 0);
  });
}

// Posts the close message directly, past both the closing flag and SafeCloseWindow2.
void CTodayOrderDetails::PostClose(int ok) {
  if (GetSafeHwnd() != nullptr) PostMessage(kCloseMessage, static_cast<WPARAM>(ok), 0);
}

// The base versions are named explicitly. A virtual call would lead back to PostCloseThroughChain,
// which returns at its flag, and the dialog would stay open.
LRESULT CTodayOrderDetails::OnCloseMessage(WPARAM ok, LPARAM) {
  if (ok != 0) {
    CDialog::OnOK();
  } else {
    CDialog::OnCancel();
  }
  return 0;
}
