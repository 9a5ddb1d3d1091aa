/*
 * Builds the position tab: a strip of market check boxes and a close button above a split frame
 * with the summary list and the lots of a position. OnInitialUpdate creates the frame and
 * introduces both lists to m_Hub, the PositionControl through which modes, lists and balance pane
 * are connected. The market choices are held in three flags, which go to the hub inverted.
 * ClearData releases the hub's modes and account, InitRegAndReq gives it the document's account,
 * and OnDestroy takes the links apart in a fixed order.
 */
#include "account/positions/position_main_view.h"

#include <algorithm>
#include <cstdlib>

#include "account/account_document.h"
#include "account/account_tab_pages.h"
#include "account/positions/account_balance_dock_pane.h"
#include "account/positions/open_position_view.h"
#include "account/positions/position_summary_view.h"
#include "account_workspace.h"
#include "common_api/symbol_position_summary.h"
#include "config_store/config_data.h"
#include "mfc/c_time.h"
#include "mfc/data_exchange.h"
#include "mfc/settings_store.h"
#include "module/account_module.h"
#include "module/account_strings.h"
#include "shared_controls/embed_frame_wnd.h"
#include "win32/system_metrics.h"

namespace {

const AccountTabPageRegistration kPositionPage(kPositionTabPage, RUNTIME_CLASS(CPositionMainView));

constexpr int kStripTop = 5;
constexpr int kStripBottom = 30;

}  // namespace

IMPLEMENT_DYNCREATE(CPositionMainView, CBaseView)

BEGIN_MESSAGE_MAP(CPositionMainView, CBaseView)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_WM_DESTROY()
  ON_WM_ERASEBKGND()
  ON_WM_CTLCOLOR()
  ON_MESSAGE(CPositionMainView::kNudge, &CPositionMainView::OnNudge)
  ON_BN_CLICKED(CPositionMainView::kFuturesCheck, &CPositionMainView::OnMarketCheck)
  ON_BN_CLICKED(CPositionMainView::kStockOptionsCheck, &CPositionMainView::OnMarketCheck)
  ON_BN_CLICKED(CPositionMainView::kGlobalFuturesCheck, &CPositionMainView::OnMarketCheck)
  ON_BN_CLICKED(CPositionMainView::kCloseButton, &CPositionMainView::OnClosePosition)
END_MESSAGE_MAP()

CPositionMainView::CPositionMainView() = default;

// The frame is a child window that deletes itself when it is destroyed with the view.
CPositionMainView::~CPositionMainView() { UnlinkBalancePane(); }

void CPositionMainView::SetSummaryWnd(CAccountBlanceDockPane* pane) {
  // The old pane is unlinked first, otherwise it would go on pointing at this hub. A new pane
  // without a window is remembered but is not given the hub.
  UnlinkBalancePane();
  m_pBalancePane = pane;
  m_Hub.SetBalancePane(pane);
  if (pane != nullptr && pane->GetSafeHwnd() != nullptr) pane->SetPositionControl(&m_Hub);
}

void CPositionMainView::UnlinkBalancePane() {
  // The pane is cleared only if it still points at this hub, since another view may have linked
  // itself to it in the meantime. A second call finds a null pane and changes nothing, which
  // matters because both OnDestroy and the destructor call this.
  if (m_pBalancePane != nullptr && m_pBalancePane->GetPositionControl() == &m_Hub) {
    m_pBalancePane->SetPositionControl(nullptr);
  }
  m_pBalancePane = nullptr;
  m_Hub.SetBalancePane(nullptr);
}

CAccountDocument* CPositionMainView::Document() const { return dynamic_cast<CAccountDocument*>(m_pDocument); }

int CPositionMainView::OnCreate(LPCREATESTRUCT create) {
  if (CBaseView::OnCreate(create) == -1) return -1;
  const struct {
    CButton* box;
    UINT id;
    CRect place;
  } checks[] = {{&m_FuturesCheck, kFuturesCheck, CRect(10, kStripTop, 120, kStripBottom)},
                {&m_StockOptionsCheck, kStockOptionsCheck, CRect(120, kStripTop, 235, kStripBottom)},
                {&m_GlobalFuturesCheck, kGlobalFuturesCheck, CRect(245, kStripTop, 360, kStripBottom)}};
  for (const auto& check : checks) {
    check.box->Create(account::LoadAccountString(check.id).GetString(),
                      WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, check.place, this, check.id);
  }
  m_StripFont.CreatePointFont(85, u"Arial");
  SetFont(&m_StripFont);
  for (const auto& check : checks) check.box->SetFont(&m_StripFont);
  m_StripBrush.CreateSysColorBrush(COLOR_MENU);
  m_Separator.Create(u"", WS_CHILD | WS_VISIBLE | SS_ETCHEDVERT, CRect(360, kStripTop, 475, kStripBottom), this,
                     kSeparator);
  m_CloseButton.Create(account::LoadAccountString(kCloseButton).GetString(), WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                       CRect(365, kStripTop, 480, kStripBottom), this, kCloseButton);
  m_CloseButton.SetFont(&m_StripFont);
  return 0;
}

void CPositionMainView::DoDataExchange(CDataExchange* exchange) {
  CBaseView::DoDataExchange(exchange);
  DDX_Check(exchange, kFuturesCheck, m_nFutures);
  DDX_Check(exchange, kStockOptionsCheck, m_nStockOptions);
  DDX_Check(exchange, kGlobalFuturesCheck, m_nGlobalFutures);
}

// The first update ---------------------------------------------------------------------------

void CPositionMainView::OnInitialUpdate() {
  CBaseView::OnInitialUpdate();
  if (m_bInitialised) return;
  m_bInitialised = true;
  m_CloseButton.EnableWindow(FALSE);
  CreatePositionFrame();
  SaveLoadSplitPos(true);
  // The frame must exist before the lists can be found in it. Both are linked before the account
  // is opened below, because StartMarketModes starts nothing until the hub knows both lists.
  if (CPositionSummaryView* summary = GetSummaryView()) {
    summary->SetPositionControl(&m_Hub);
    m_Hub.SetSummaryView(summary);
  }
  if (COpenPositionView* lots = GetOpenPositionView()) {
    lots->SetHub(&m_Hub);
    m_Hub.SetOpenPositionView(lots);
  }
  // The tab starts the requests and pushes of the account the window opened with.
  CAccountDocument* document = Document();
  if (document != nullptr && !document->GetCurAccountID().empty()) {
    document->ChangeSubClientID(document->GetCurAccountID(), 0);
  }
}

void CPositionMainView::CreatePositionFrame() {
  m_pFrame = new CEmbedFrameWnd;
  m_pFrame->AddView(RUNTIME_CLASS(CPositionSummaryView));
  m_pFrame->AddView(RUNTIME_CLASS(COpenPositionView));
  CCreateContext context;
  // The document goes into the context so that the list views are created attached to it;
  // COpenPositionView later asks it for the current account.
  context.m_pCurrentDoc = m_pDocument;
  context.m_pNewViewClass = RUNTIME_CLASS(CPositionMainView);
  CRect client;
  GetClientRect(&client);
  client.top = kCreateFrameTop;
  if (client.bottom < client.top) client.bottom = client.top;
  if (!m_pFrame->Create(nullptr, u"Frame", WS_CHILD | WS_VISIBLE, client, this, nullptr, 0, &context)) {
    // With the pointer dropped, GetSplitter and both list getters return null, and their callers
    // skip the lists.
    m_pFrame = nullptr;
    return;
  }
  m_pFrame->ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
  m_pFrame->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
}

CSHBtnSplitter* CPositionMainView::GetSplitter() const {
  return m_pFrame != nullptr && m_pFrame->IsClientCreated() ? &m_pFrame->GetSplitter() : nullptr;
}

CPositionSummaryView* CPositionMainView::GetSummaryView() const {
  CSHBtnSplitter* splitter = GetSplitter();
  return splitter != nullptr ? dynamic_cast<CPositionSummaryView*>(splitter->GetPane(0, 0)) : nullptr;
}

COpenPositionView* CPositionMainView::GetOpenPositionView() const {
  CSHBtnSplitter* splitter = GetSplitter();
  return splitter != nullptr ? dynamic_cast<COpenPositionView*>(splitter->GetPane(1, 0)) : nullptr;
}

void CPositionMainView::SaveLoadSplitPos(bool load) {
  CSHBtnSplitter* splitter = GetSplitter();
  const CString path = account::WorkspacePath();
  if (splitter == nullptr || path.IsEmpty()) return;
  if (load) {
    // The second argument opens the store read-only, so loading creates nothing. Saving, further
    // down, uses CreateKey, which makes the key if it is absent.
    CSettingsStore store(FALSE, TRUE);
    if (!store.Open(path)) return;
    int height = 0;
    if (store.Read(u"Position_Split_Pos", height)) {
      splitter->SetRowInfo(0, height, 0);
      splitter->RecalcLayout();
    }
    return;
  }
  CSettingsStore store(FALSE, FALSE);
  if (!store.CreateKey(path)) return;
  int height = 0;
  int minimum = 0;
  splitter->GetRowInfo(0, height, minimum);
  store.Write(u"Position_Split_Pos", height);
}

void CPositionMainView::OnDestroy() {
  // Windows sends WM_DESTROY to a parent before its children are destroyed, so the splitter still
  // exists here and its height can be read.
  SaveLoadSplitPos(false);
  // The lists go with the frame: no mode may reach them, nor the refresh thread through the
  // hub, once they are gone. The balance pane's refresh thread lets go of the hub first.
  UnlinkBalancePane();
  // Release clears both lists through the hub's pointers, so those are set to null only
  // afterwards.
  m_Hub.Release();
  m_Hub.SetSummaryView(nullptr);
  m_Hub.SetOpenPositionView(nullptr);
  CBaseView::OnDestroy();
}

// Layout -------------------------------------------------------------------------------------

void CPositionMainView::OnSize(UINT type, int cx, int cy) {
  CBaseView::OnSize(type, cx, cy);
  // A height of zero, as on minimising, is skipped, so the frame keeps its last place and
  // m_nLastWidth its last value.
  if (cy == 0 || m_pFrame == nullptr || !::IsWindow(m_pFrame->GetSafeHwnd())) return;
  CRect check;
  if (CWnd* box = GetDlgItem(kStockOptionsCheck)) {
    box->GetWindowRect(&check);
    ScreenToClient(&check);
  }
  const int right_edge = check.right;
  const int scroll = ::GetSystemMetrics(SM_CXHSCROLL);
  int bottom = cy;
  // Narrower than the checks, the frame keeps their width and a horizontal scroll bar's
  // height is given up once; widening gives it back.
  if (cx > right_edge && m_nLastWidth <= right_edge) {
    bottom = cy + scroll;
  } else if (cx <= right_edge && m_nLastWidth >= right_edge) {
    bottom = cy - scroll;
  }
  // A last width of 0 means there is no earlier size to compare with, so the scroll bar correction
  // above is undone.
  if (m_nLastWidth == 0) bottom = cy;
  // The frame is never made narrower than the right edge of the stock options box: with that edge
  // at 235, a view 200 wide still gets a frame 235 wide. The height is held at zero or more for a
  // view shorter than the strip.
  m_pFrame->MoveWindow(0, kFrameTop, std::max(cx, right_edge), std::max(bottom - kFrameTop, 0));
  m_pFrame->RecalcLayout();
  m_nLastWidth = cx;
  PostMessage(kNudge, 0, 0);
}

LRESULT CPositionMainView::OnNudge(WPARAM, LPARAM) {
  CSHBtnSplitter* splitter = GetSplitter();
  if (splitter == nullptr || splitter->GetSafeHwnd() == nullptr) return 0;
  // The direction flips after each run, so repeated sizing causes no drift: with a step of -1,
  // rows of 200 and 100 become 199 and 99, and the next run brings back 200 and 100. A hidden
  // first row is passed over, as giving it a height would disturb its hidden state.
  const int step = m_bNudgeUp ? 1 : -1;
  for (int row = 0; row < 2; ++row) {
    if (row == 0 && !splitter->IsFirstRowShown()) continue;
    int height = 0;
    int minimum = 0;
    splitter->GetRowInfo(row, height, minimum);
    splitter->SetRowInfo(row, std::max(height + step, 0), minimum);
  }
  m_bNudgeUp = !m_bNudgeUp;
  splitter->RecalcLayout();
  return 0;
}

BOOL CPositionMainView::OnEraseBkgnd(CDC* dc) {
  CBaseView::OnEraseBkgnd(dc);
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(&client, ::GetSysColor(COLOR_MENU));
  return FALSE;
}

HBRUSH CPositionMainView::OnCtlColor(CDC* dc, CWnd* window, UINT kind) {
  // Check boxes ask for their colours as static controls, so this branch puts the strip's colour
  // behind their text too. The brush stays owned by m_StripBrush and must live as long as the
  // controls draw with it.
  if (kind != CTLCOLOR_STATIC) return CBaseView::OnCtlColor(dc, window, kind);
  dc->SetBkMode(TRANSPARENT);
  return static_cast<HBRUSH>(m_StripBrush.GetSafeHandle());
}

// Markets --------------------------------------------------------------------------------

void CPositionMainView::ApplyClassOptions() {
  // UpdateData(FALSE) copies the flags into the boxes, which is possible only once those exist;
  // before that just the hub is told. The hub's flags have the opposite sense, so 1, 0, 1 is
  // passed on as 0, 1, 0.
  if (GetSafeHwnd() != nullptr && m_FuturesCheck.GetSafeHwnd() != nullptr) UpdateData(FALSE);
  m_Hub.SetClassOptions(m_nFutures == 0 ? 1 : 0, m_nStockOptions == 0 ? 1 : 0, m_nGlobalFutures == 0 ? 1 : 0);
}

void CPositionMainView::SetClassOptions(int futures, int stock_options, int global) {
  m_nFutures = futures != 0 ? 1 : 0;
  m_nStockOptions = stock_options != 0 ? 1 : 0;
  m_nGlobalFutures = global != 0 ? 1 : 0;
  ApplyClassOptions();
}

void CPositionMainView::GetClassOptions(int& futures, int& stock_options, int& global) const {
  futures = m_nFutures;
  stock_options = m_nStockOptions;
  global = m_nGlobalFutures;
}

void CPositionMainView::OnMarketCheck() {
  // The boxes change their own state on a click, so they are read into the flags here, the reverse
  // of ApplyClassOptions, and need no writing back. The order view below receives the flags as
  // they are, not inverted.
  m_nFutures = m_FuturesCheck.GetCheck() == BST_CHECKED ? 1 : 0;
  m_nStockOptions = m_StockOptionsCheck.GetCheck() == BST_CHECKED ? 1 : 0;
  m_nGlobalFutures = m_GlobalFuturesCheck.GetCheck() == BST_CHECKED ? 1 : 0;
  m_Hub.SetClassOptions(m_nFutures == 0 ? 1 : 0, m_nStockOptions == 0 ? 1 : 0, m_nGlobalFutures == 0 ? 1 : 0);
  CAccountDocument* document = Document();
  if (ITodayOrderView* today = document != nullptr ? document->GetTodayView() : nullptr) {
    today->SetMarketFilter(m_nFutures != 0, m_nStockOptions != 0, m_nGlobalFutures != 0);
  }
}

// The account ------------------------------------------------------------------------------

void CPositionMainView::InitRegAndReq() {
  CAccountDocument* document = Document();
  if (document != nullptr) {
    int futures = 0;
    int stock_options = 0;
    int global = 0;
    document->GetCurAccountIDType(futures, stock_options, global);
    SetClassOptions(futures, stock_options, global);
    const struct {
      CButton* box;
      int shown;
    } checks[] = {{&m_FuturesCheck, futures}, {&m_StockOptionsCheck, stock_options}, {&m_GlobalFuturesCheck, global}};
    for (const auto& check : checks) {
      if (check.box->GetSafeHwnd() != nullptr) check.box->ShowWindow(check.shown != 0 ? SW_SHOW : SW_HIDE);
    }
    // Where a today view exists, its panel flags replace those just set, so both show the same
    // markets. Which boxes are visible still follows the account's own types.
    if (ITodayOrderView* today = document->GetTodayView()) {
      bool today_futures = false;
      bool today_stock_options = false;
      bool today_global = false;
      today->GetPanelFlags(today_futures, today_stock_options, today_global);
      SetClassOptions(today_futures, today_stock_options, today_global);
    }
    // The positions are the account's the document shows, which a switch changes.
    m_Hub.SetAccount(document->GetCurAccountID());
  }
  // Called last, so that whatever it starts finds the account already in the hub: Release empties
  // it, and StartMarketModes does nothing without one. It also runs when there is no document.
  CBaseView::InitRegAndReq();
}

void CPositionMainView::ClearData() { m_Hub.Release(); }

void CPositionMainView::GetVistors(std::vector<void*>& visitors) { m_Hub.GetVistors(visitors); }

void CPositionMainView::EnableControls(BOOL enable) {
  // While the fair price flag is set, enabling is refused but disabling still goes through.
  if (enable && m_bFairPriceFlag) return;
  if (m_CloseButton.GetSafeHwnd() != nullptr) m_CloseButton.EnableWindow(enable);
}

void CPositionMainView::SetFairPrice(int value) {
  if (!m_bFairPriceFlag) return;
  m_nFairPrice.store(value);
  m_Hub.SetFairPrice(value != 0);
}

void CPositionMainView::OnMarginCut(int, int, int, CString text) { m_strMarginCut = std::move(text); }

void CPositionMainView::OnCustomerSettingChange() {
  if (CPositionSummaryView* summary = GetSummaryView()) summary->OnCustomerSettingChange();
  if (COpenPositionView* lots = GetOpenPositionView()) lots->OnCustomerSettingChange();
}

// Close ------------------------------------------------------------------------------------

void CPositionMainView::ClosePosition() {
  const PositionSummaryPtr summary = m_Hub.GetSelectedSummary();
  if (!summary) return;
  CTime now = CTime::GetCurrentTime();
  CString time_text;
  CConfigData::GetInstance()->GetFormatDateTimeAMPM(time_text, now);
  const int net = summary->get_net_qty();
  // The close trades the absolute net quantity on the other side: a net of -3 becomes 3 at side 1,
  // a buy, and a net of 3 becomes 3 at side 2, a sell.
  m_Hub.ClosePosition(summary, summary->get_market_price(), std::abs(net), net > 0 ? 2 : 1, time_text);
}
