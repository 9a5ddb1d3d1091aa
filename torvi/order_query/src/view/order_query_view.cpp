#include "order_query/order_query_view.h"

#include <algorithm>

#include "account/event_information_dlg.h"
#include "config_store/config_data.h"
#include "mfc/data_exchange.h"
#include "mfc/settings_store.h"
#include "mfc/win_app.h"
#include "module/order_query_module.h"
#include "order_query/order_query_document.h"
#include "order_query/order_query_filled_view.h"
#include "order_query/order_query_mm_order_view.h"
#include "order_query/order_query_trigger_view.h"
#include "order_query/order_query_unfilled_view.h"
#include "shared_controls/embed_frame_wnd.h"
#include "shared_controls/sh_btn_splitter.h"

namespace {

constexpr UINT kButtonIds[] = {
    COrderQueryView::kCancelButton,     COrderQueryView::kAmendButton,       COrderQueryView::kReleaseButton,
    COrderQueryView::kInactiveButton,   COrderQueryView::kAckButton,         COrderQueryView::kDeleteAllButton,
    COrderQueryView::kReleaseAllButton, COrderQueryView::kInactiveAllButton, COrderQueryView::kModeButton};
constexpr UINT kOwnerBoxes[] = {COrderQueryView::kByMeCheck, COrderQueryView::kByOtherAECheck,
                                COrderQueryView::kByMyClientsCheck, COrderQueryView::kByOtherClientsCheck};
// From the first separator on, the controls that follow the owner boxes.
constexpr UINT kMarketRow[] = {COrderQueryView::kFirstSeparator,    COrderQueryView::kFuturesCheck,
                               COrderQueryView::kStockOptionsCheck, COrderQueryView::kGlobalFuturesCheck,
                               COrderQueryView::kSecondSeparator,   COrderQueryView::kShowCheck,
                               COrderQueryView::kHiddenCheck};

// The splitter's rows.
constexpr int kTriggerRow = 0;
constexpr int kMarketMakerRow = 1;
constexpr int kWorkingRow = 2;
constexpr int kFilledRow = 3;

// The split position's key, below the application's profile; empty without a registry key
// or profile name.
CString WorkspacePath() {
  CWinApp* app = AfxGetApp();
  if (app == nullptr || app->m_pszRegistryKey == nullptr || app->m_pszProfileName == nullptr ||
      *app->m_pszRegistryKey == 0 || *app->m_pszProfileName == 0) {
    return CString();
  }
  CString path;
  path.Format(u"SOFTWARE\\%s\\%s\\Workspace", app->m_pszRegistryKey, app->m_pszProfileName);
  return path;
}

}  // namespace

IMPLEMENT_DYNCREATE(COrderQueryView, CBaseFormView)

BEGIN_MESSAGE_MAP(COrderQueryView, CBaseFormView)
  ON_WM_SIZE()
  ON_WM_DESTROY()
  ON_MESSAGE(COrderQueryView::kNudgeRows, &COrderQueryView::OnNudgeRows)
  ON_MESSAGE(kOrderQueryLeaderMessage, &COrderQueryView::OnLeaderNotice)
  ON_MESSAGE(COrderQueryView::kSelectionNotice, &COrderQueryView::OnSelectionNotice)
  ON_MESSAGE(COrderQueryView::kFilledEvent, &COrderQueryView::OnFilledEvent)
  ON_MESSAGE(COrderQueryView::kTriggerEvent, &COrderQueryView::OnTriggerEvent)
  ON_MESSAGE(COrderQueryView::kMarketMakerEvent, &COrderQueryView::OnMarketMakerEvent)
  ON_BN_CLICKED(COrderQueryView::kByMeCheck, &COrderQueryView::OnOwnerBox)
  ON_BN_CLICKED(COrderQueryView::kByOtherAECheck, &COrderQueryView::OnOwnerBox)
  ON_BN_CLICKED(COrderQueryView::kByMyClientsCheck, &COrderQueryView::OnOwnerBox)
  ON_BN_CLICKED(COrderQueryView::kByOtherClientsCheck, &COrderQueryView::OnOwnerBox)
  ON_BN_CLICKED(COrderQueryView::kFuturesCheck, &COrderQueryView::OnMarketBox)
  ON_BN_CLICKED(COrderQueryView::kStockOptionsCheck, &COrderQueryView::OnMarketBox)
  ON_BN_CLICKED(COrderQueryView::kGlobalFuturesCheck, &COrderQueryView::OnMarketBox)
  ON_BN_CLICKED(COrderQueryView::kShowCheck, &COrderQueryView::OnShowBox)
  ON_BN_CLICKED(COrderQueryView::kHiddenCheck, &COrderQueryView::OnHiddenBox)
  ON_BN_CLICKED(COrderQueryView::kCancelButton, &COrderQueryView::OnBtnCancel)
  ON_BN_CLICKED(COrderQueryView::kAmendButton, &COrderQueryView::OnBtnAmend)
  ON_BN_CLICKED(COrderQueryView::kReleaseButton, &COrderQueryView::OnBtnRelease)
  ON_BN_CLICKED(COrderQueryView::kInactiveButton, &COrderQueryView::OnBtnInactive)
  ON_BN_CLICKED(COrderQueryView::kAckButton, &COrderQueryView::OnBtnAck)
  ON_BN_CLICKED(COrderQueryView::kDeleteAllButton, &COrderQueryView::OnBtnDeleteAll)
  ON_BN_CLICKED(COrderQueryView::kInactiveAllButton, &COrderQueryView::OnBtnInactiveAll)
  ON_BN_CLICKED(COrderQueryView::kReleaseAllButton, &COrderQueryView::OnBtnReleaseAll)
  ON_PANE_LANG_MESSAGE()
  ON_PANE_FONT_MESSAGE()
END_MESSAGE_MAP()

COrderQueryView::COrderQueryView() : CBaseFormView(kTemplateId) {}

// The pop-ups are modeless windows that delete themselves when destroyed.
COrderQueryView::~COrderQueryView() = default;

COrderQueryDocument* COrderQueryView::Document() const { return dynamic_cast<COrderQueryDocument*>(m_pDocument); }

BOOL COrderQueryView::Create(LPCWSTR class_name, LPCWSTR window_name, DWORD style, const RECT& rect, CWnd* parent,
                             UINT id, CCreateContext* context) {
  order_query::ScopedOrderQueryResources resources;
  return CBaseFormView::Create(class_name, window_name, style, rect, parent, id, context);
}

void COrderQueryView::DoDataExchange(CDataExchange* exchange) {
  CBaseFormView::DoDataExchange(exchange);
  DDX_Check(exchange, kByMeCheck, m_nByMe);
  DDX_Check(exchange, kByOtherAECheck, m_nByOtherAE);
  DDX_Check(exchange, kByMyClientsCheck, m_nByMyClients);
  DDX_Check(exchange, kByOtherClientsCheck, m_nByOtherClients);
  DDX_Check(exchange, kFuturesCheck, m_nHKFutures);
  DDX_Check(exchange, kStockOptionsCheck, m_nStockOptions);
  DDX_Check(exchange, kGlobalFuturesCheck, m_nGlobalFutures);
  DDX_Check(exchange, kShowCheck, m_nShowShown);
  DDX_Check(exchange, kHiddenCheck, m_nShowHidden);
  for (std::size_t i = 0; i < m_Buttons.size(); ++i) DDX_Control(exchange, kButtonIds[i], m_Buttons[i]);
}

void COrderQueryView::CreateListFrame() {
  m_pFrame = new CEmbedFrameWnd;
  m_pFrame->AddView(RUNTIME_CLASS(COrderQueryTriggerView));
  m_pFrame->AddView(RUNTIME_CLASS(COrderQueryMMOrderView));
  m_pFrame->AddView(RUNTIME_CLASS(COrderQueryUnFilledView));
  m_pFrame->AddView(RUNTIME_CLASS(COrderQueryFilledView));
  CCreateContext context;
  context.m_pNewViewClass = RUNTIME_CLASS(COrderQueryUnFilledView);
  context.m_pCurrentDoc = m_pDocument;
  CRect client;
  GetClientRect(&client);
  const CRect place(0, 35, client.right, std::max<int>(35, client.bottom - 70));
  if (!m_pFrame->Create(nullptr, u"", WS_CHILD | WS_VISIBLE, place, this, nullptr, 0, &context)) {
    m_pFrame = nullptr;
    return;
  }
  m_pFrame->ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
  CRect moved = client;
  moved.top += 30;
  m_pFrame->MoveWindow(&moved);
}

CSHBtnSplitter* COrderQueryView::GetSplitter() const {
  return m_pFrame != nullptr && m_pFrame->IsClientCreated() ? &m_pFrame->GetSplitter() : nullptr;
}

COrderQueryUnFilledView* COrderQueryView::GetUnFilledView() const {
  CSHBtnSplitter* splitter = GetSplitter();
  return splitter ? dynamic_cast<COrderQueryUnFilledView*>(splitter->GetPane(kWorkingRow, 0)) : nullptr;
}

COrderQueryTriggerView* COrderQueryView::GetTriggerView() const {
  CSHBtnSplitter* splitter = GetSplitter();
  return splitter ? dynamic_cast<COrderQueryTriggerView*>(splitter->GetPane(kTriggerRow, 0)) : nullptr;
}

COrderQueryMMOrderView* COrderQueryView::GetMMOrderView() const {
  CSHBtnSplitter* splitter = GetSplitter();
  return splitter ? dynamic_cast<COrderQueryMMOrderView*>(splitter->GetPane(kMarketMakerRow, 0)) : nullptr;
}

COrderQueryFilledView* COrderQueryView::GetFilledView() const {
  CSHBtnSplitter* splitter = GetSplitter();
  return splitter ? dynamic_cast<COrderQueryFilledView*>(splitter->GetPane(kFilledRow, 0)) : nullptr;
}

void COrderQueryView::OnInitialUpdate() {
  CBaseFormView::OnInitialUpdate();
  if (m_bInitialised) return;
  m_bInitialised = true;
  {
    order_query::ScopedOrderQueryResources resources;
    CreateListFrame();
  }
  if (CSHBtnSplitter* splitter = GetSplitter()) {
    splitter->HideFirstRow();
    splitter->HideSecondRow();
  }
  RestoreSplitPosition();
  for (CButton& button : m_Buttons) button.EnableWindow(FALSE);
  m_Buttons[8].ShowWindow(SW_HIDE);
  if (COrderQueryDocument* document = Document()) document->InitGridData();
  EnableFilterBoxes(0, 0, 0, 0, 0, 0, 0);
  SetLang(CConfigData::GetInstance()->GetLangue());
  CRect client;
  GetClientRect(&client);
  LayOut(client.Width(), client.Height());
}

// Boxes -----------------------------------------------------------------------------------------

OrderQueryBoxes COrderQueryView::GetFilterBoxes() {
  OrderQueryBoxes boxes;
  boxes.by_me = m_nByMe;
  boxes.by_other_ae = m_nByOtherAE;
  boxes.by_my_clients = m_nByMyClients;
  boxes.by_other_clients = m_nByOtherClients;
  boxes.hk_futures = m_nHKFutures;
  boxes.stock_options = m_nStockOptions;
  boxes.global_futures = m_nGlobalFutures;
  return boxes;
}

void COrderQueryView::EnableFilterBoxes(int by_me, int by_other_ae, int by_my_clients, int hk_futures,
                                        int stock_options, int global_futures, int by_other_clients) {
  const struct {
    UINT id;
    int enable;
  } boxes[] = {{kByMeCheck, by_me},
               {kByOtherAECheck, by_other_ae},
               {kByMyClientsCheck, by_my_clients},
               {kFuturesCheck, hk_futures},
               {kStockOptionsCheck, stock_options},
               {kGlobalFuturesCheck, global_futures},
               {kByOtherClientsCheck, by_other_clients}};
  for (const auto& box : boxes) {
    if (CWnd* control = GetDlgItem(box.id)) control->EnableWindow(box.enable != 0);
  }
}

void COrderQueryView::GetByFilters(int& by_me, int& by_other_ae, int& by_my_clients, int& by_other_clients) const {
  by_me = m_nByMe;
  by_other_ae = m_nByOtherAE;
  by_my_clients = m_nByMyClients;
  by_other_clients = m_nByOtherClients;
}

void COrderQueryView::GetFilterStates(int& by_me, int& by_other_ae, int& by_my_clients, int& hk_futures,
                                      int& stock_options, int& global_futures, int& show, int& hidden,
                                      int& by_other_clients) {
  UpdateData(TRUE);
  by_me = m_nByMe;
  by_other_ae = m_nByOtherAE;
  by_my_clients = m_nByMyClients;
  hk_futures = m_nHKFutures;
  stock_options = m_nStockOptions;
  global_futures = m_nGlobalFutures;
  show = m_nShowShown;
  hidden = m_nShowHidden;
  by_other_clients = m_nByOtherClients;
}

void COrderQueryView::SetFilterStates(int by_me, int by_other_ae, int by_my_clients, int hk_futures, int stock_options,
                                      int global_futures, int show, int hidden, int by_other_clients) {
  m_nByMe = by_me;
  m_nByOtherAE = by_other_ae;
  m_nByMyClients = by_my_clients;
  m_nHKFutures = hk_futures;
  m_nStockOptions = stock_options;
  m_nGlobalFutures = global_futures;
  m_nShowShown = show;
  m_nShowHidden = hidden;
  m_nByOtherClients = by_other_clients;
  UpdateData(FALSE);
  if (COrderQueryDocument* document = Document()) document->InitRegAndReq();
  UpdateData(TRUE);
  if (COrderQueryUnFilledView* working = GetUnFilledView()) {
    working->SetShowHideCheck(1, m_nShowShown);
    working->SetShowHideCheck(0, m_nShowHidden);
  }
  if (COrderQueryFilledView* filled = GetFilledView()) {
    filled->SetShowHideFilterCheck(1, m_nShowShown);
    filled->SetShowHideFilterCheck(0, m_nShowHidden);
  }
}

void COrderQueryView::OnOwnerBox() {
  UpdateData(TRUE);
  EnableFilterBoxes(0, 0, 0, 0, 0, 0, 0);
  if (COrderQueryDocument* document = Document()) document->ReRequestData();
}

void COrderQueryView::OnMarketBox() {
  UpdateData(TRUE);
  EnableFilterBoxes(0, 0, 0, 0, 0, 0, 0);
  if (COrderQueryDocument* document = Document()) {
    document->ClassOrderUseTask(m_nByMe, m_nByOtherAE, m_nByMyClients, m_nHKFutures, m_nStockOptions, m_nGlobalFutures,
                                m_nByOtherClients);
  }
}

void COrderQueryView::OnShowBox() {
  UpdateData(TRUE);
  if (COrderQueryUnFilledView* working = GetUnFilledView()) working->SetShowHideCheck(1, m_nShowShown);
  if (COrderQueryFilledView* filled = GetFilledView()) filled->SetShowHideFilterCheck(1, m_nShowShown);
}

void COrderQueryView::OnHiddenBox() {
  UpdateData(TRUE);
  if (COrderQueryUnFilledView* working = GetUnFilledView()) working->SetShowHideCheck(0, m_nShowHidden);
  if (COrderQueryFilledView* filled = GetFilledView()) filled->SetShowHideFilterCheck(0, m_nShowHidden);
}

// The owner boxes shown or hidden -----------------------------------------------------------------

void COrderQueryView::MoveMarketBoxes(int left) {
  for (UINT id : kMarketRow) {
    CWnd* control = GetDlgItem(id);
    if (control == nullptr) continue;
    CRect place;
    control->GetWindowRect(&place);
    ScreenToClient(&place);
    control->MoveWindow(left, place.top, place.Width(), place.Height());
    left += place.Width() + 5;
  }
}

LRESULT COrderQueryView::OnLeaderNotice(WPARAM shown, LPARAM) {
  const bool wanted = shown != 0;
  if (m_pFrame == nullptr || wanted == m_bAEFiltersShown) return 0;
  m_bAEFiltersShown = wanted;
  if (wanted) {
    for (UINT id : kOwnerBoxes) {
      if (CWnd* box = GetDlgItem(id)) box->ShowWindow(SW_SHOW);
    }
    CRect last;
    GetDlgItem(kByOtherClientsCheck)->GetWindowRect(&last);
    ScreenToClient(&last);
    MoveMarketBoxes(last.right + 5);
  } else {
    m_nByMe = 1;
    m_nByOtherAE = 0;
    m_nByMyClients = 1;
    m_nByOtherClients = 1;
    UpdateData(FALSE);
    for (UINT id : kOwnerBoxes) {
      if (CWnd* box = GetDlgItem(id)) box->ShowWindow(SW_HIDE);
    }
    CRect first;
    GetDlgItem(kByMeCheck)->GetWindowRect(&first);
    ScreenToClient(&first);
    MoveMarketBoxes(first.left);
  }
  Invalidate();
  return 0;
}

// Layout ------------------------------------------------------------------------------------

void COrderQueryView::OnSize(UINT type, int cx, int cy) {
  CBaseFormView::OnSize(type, cx, cy);
  if (m_pFrame == nullptr || !::IsWindow(m_pFrame->GetSafeHwnd())) return;
  LayOut(cx, cy);
}

void COrderQueryView::LayOut(int cx, int cy) {
  if (m_pFrame == nullptr || !::IsWindow(m_pFrame->GetSafeHwnd())) return;
  if (GetScrollPosition().x != 0) ScrollToPosition(CPoint(0, GetScrollPosition().y));
  const int bottom = cy - 4;
  const int top = bottom - 30;
  for (int i = 0; i < 5; ++i) {
    if (::IsWindow(m_Buttons[static_cast<std::size_t>(i)].GetSafeHwnd())) {
      m_Buttons[static_cast<std::size_t>(i)].MoveWindow(5 + 95 * i, top, 93, 30);
    }
  }
  for (int i = 0; i < 4; ++i) {
    if (::IsWindow(m_Buttons[static_cast<std::size_t>(5 + i)].GetSafeHwnd())) {
      m_Buttons[static_cast<std::size_t>(5 + i)].MoveWindow(527 + 112 * i, top, 108, 30);
    }
  }
  // "Inactive All" is the third of the second group.
  const int inactive_all_right = 751 + 108;
  const CRect frame(0, 30, std::max(inactive_all_right, cx), std::max(30, top - 4));
  SetScrollSizes(MM_TEXT, CSize(std::max(0, inactive_all_right + 2), std::max(0, bottom + 2)));
  m_pFrame->MoveWindow(&frame);
  if (CSHBtnSplitter* splitter = GetSplitter()) splitter->RecalcLayout();
  PostMessage(kNudgeRows, 0, 0);
}

LRESULT COrderQueryView::OnNudgeRows(WPARAM, LPARAM) {
  CSHBtnSplitter* splitter = GetSplitter();
  if (splitter == nullptr) return 0;
  const auto nudge = [this, splitter](int row) {
    int current = 0;
    int minimum = 0;
    splitter->GetRowInfo(row, current, minimum);
    splitter->SetRowInfo(row, std::max(0, current + (m_bNudgeUp ? 1 : -1)), minimum);
  };
  if (splitter->IsFirstRowShown()) nudge(kTriggerRow);
  if (splitter->IsSecondRowShown()) nudge(kMarketMakerRow);
  nudge(kWorkingRow);
  m_bNudgeUp = !m_bNudgeUp;
  splitter->RecalcLayout();
  return 0;
}

// The trigger and market-making rows ----------------------------------------------------------------

void COrderQueryView::ShowTriggerPane(bool show) {
  CSHBtnSplitter* splitter = GetSplitter();
  if (splitter == nullptr || show == splitter->IsFirstRowShown()) return;
  if (show) {
    splitter->ShowFirstRow(kSideRowHeight);
  } else {
    splitter->HideFirstRow();
  }
  splitter->RecalcLayout();
}

void COrderQueryView::ShowTriggerAndMMPanes(bool trigger, bool market_maker) {
  ShowTriggerPane(trigger);
  CSHBtnSplitter* splitter = GetSplitter();
  if (splitter == nullptr || market_maker == splitter->IsSecondRowShown()) return;
  if (market_maker) {
    splitter->ShowSecondRow(kSideRowHeight);
  } else {
    splitter->HideSecondRow();
  }
  splitter->RecalcLayout();
}

void COrderQueryView::ShowSidePane(bool trigger) {
  CSHBtnSplitter* splitter = GetSplitter();
  if (splitter == nullptr) return;
  if (trigger) {
    ShowTriggerPane(true);
  } else if (!splitter->IsSecondRowShown()) {
    splitter->ShowSecondRow(kSideRowHeight);
    splitter->RecalcLayout();
  }
}

// The split position --------------------------------------------------------------------------------

void COrderQueryView::RestoreSplitPosition() {
  CSHBtnSplitter* splitter = GetSplitter();
  const CString path = WorkspacePath();
  if (splitter == nullptr || path.IsEmpty()) return;
  CSettingsStore store(FALSE, FALSE);
  if (!store.Open(path)) return;
  int height = 0;
  if (store.Read(u"OrderQuery_Split_Pos", height)) {
    splitter->SetRowInfo(kWorkingRow, height, 0);
    splitter->RecalcLayout();
  }
  int folded = 0;
  if (store.Read(u"OrderQuery_Split_Hiden", folded) && folded == 2) {
    splitter->ToggleLastRow();
    splitter->RecalcLayout();
  }
}

void COrderQueryView::SaveSplitPosition() {
  CSHBtnSplitter* splitter = GetSplitter();
  const CString path = WorkspacePath();
  if (splitter == nullptr || path.IsEmpty()) return;
  CSettingsStore store(FALSE, FALSE);
  if (!store.CreateKey(path)) return;
  // Folded, row 2 holds row 3's height too: the height it had before is the one to keep.
  store.Write(u"OrderQuery_Split_Pos", splitter->GetUnfoldedThirdRowHeight());
  store.Write(u"OrderQuery_Split_Hiden", splitter->IsLastRowFolded() ? 2 : 0);
}

void COrderQueryView::OnDestroy() {
  SaveEventPlaces();
  SaveSplitPosition();
  for (int kind = 0; kind < kPopupKinds; ++kind) {
    if (CEventInformationDlg* popup = GetEventPopup(kind)) popup->DestroyWindow();
    m_Popups[static_cast<std::size_t>(kind)] = nullptr;
    m_PopupWindows[static_cast<std::size_t>(kind)] = nullptr;
  }
  DropQueuedEvents();
  CBaseFormView::OnDestroy();
}

void COrderQueryView::SetLang(int language) {
  CBaseFormView::SetLang(language);
  for (int kind = 0; kind < kPopupKinds; ++kind) {
    if (CEventInformationDlg* popup = GetEventPopup(kind)) popup->SetLang(language);
  }
}
