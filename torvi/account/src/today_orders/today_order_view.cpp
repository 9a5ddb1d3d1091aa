/*
 * Runs the tab that shows one account's orders of the day: a form with a filter bar and action
 * buttons above a frame whose splitter holds four lists. The tab keeps the filter flags and the
 * layout, while the orders sit in the document that the lists share. Create builds the frame,
 * OnInitialUpdate sets the starting state, InitRegAndReq subscribes and asks for the orders, and
 * from then on window messages bring new orders, layout and pane changes. OnDestroy saves the
 * places and clears up while the windows still exist.
 */
#include "account/today_orders/today_order_view.h"

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "account/account_tab_pages.h"
#include "account/event_information_dlg.h"
#include "account/unfilled/list_panel_up_view.h"
#include "account_record_text.h"
#include "account_workspace.h"
#include "common_api/module_exports.h"
#include "config_store/config_data.h"
#include "mfc/data_exchange.h"
#include "mfc/settings_store.h"
#include "mfc/win_app.h"
#include "module/account_strings.h"
#include "shared_controls/embed_frame_wnd.h"
#include "torviapi/api_handles.h"
#include "torviapi/broadcast_manage.h"
#include "win32/cursor.h"
#include "win32/module.h"
#include "win32/system_metrics.h"

namespace {

constexpr int kFilterBarHeight = 42;
constexpr UINT kFilterBarText = 11741;
constexpr UINT kFilterBarIds[] = {CTodayOrderView::kShowCheck, CTodayOrderView::kHiddenCheck};
// In step with m_ActionButtons by index: DoDataExchange ties each button to the entry at its
// place, and EnableActions counts on 0 to 3 for the single actions, 4 for Ack and 5 to 7 for
// "All".
constexpr UINT kActionIds[] = {CTodayOrderView::kCancelButton,     CTodayOrderView::kAmendButton,
                               CTodayOrderView::kReleaseButton,    CTodayOrderView::kInactiveButton,
                               CTodayOrderView::kAckButton,        CTodayOrderView::kCancelAllButton,
                               CTodayOrderView::kReleaseAllButton, CTodayOrderView::kInactiveAllButton};

HMODULE AccountLibraryHandle() {
  static const HMODULE module = GetModuleHandleW(u"account");
  return module;
}

}  // namespace

IMPLEMENT_DYNCREATE(CTodayOrderView, CBaseFormView)

namespace {

// The account window's first tab.
const AccountTabPageRegistration kTodayOrderPage(kTodayOrderTabPage, RUNTIME_CLASS(CTodayOrderView));

}  // namespace

// The five event messages run on from kFilledEventMessage. DropQueuedEvents takes the same offsets
// as event kinds, so a new kind needs its message and handler here and its case there, at the same
// offset.
BEGIN_MESSAGE_MAP(CTodayOrderView, CBaseFormView)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_WM_DESTROY()
  ON_WM_RBUTTONUP()
  ON_MESSAGE(CTodayOrderView::kSelectionNotice, &CTodayOrderView::OnSelectionNotice)
  ON_MESSAGE(CTodayOrderView::kFileNewOrder, &CTodayOrderView::OnFileNewOrder)
  ON_MESSAGE(CTodayOrderView::kUpdateSubPanes, &CTodayOrderView::OnUpdateSubPanesMessage)
  ON_MESSAGE(CTodayOrderView::kReconnected, &CTodayOrderView::OnReconnected)
  ON_MESSAGE(CTodayOrderView::kCollapseNotice, &CTodayOrderView::OnCollapseNotice)
  ON_MESSAGE(CTodayOrderView::kLayout, &CTodayOrderView::OnLayout)
  ON_MESSAGE(CTodayOrderView::kFilledEventMessage, &CTodayOrderView::OnFilledEvent)
  ON_MESSAGE(CTodayOrderView::kFilledEventMessage + 1, &CTodayOrderView::OnTriggerEvent)
  ON_MESSAGE(CTodayOrderView::kFilledEventMessage + 2, &CTodayOrderView::OnRejectedEvent)
  ON_MESSAGE(CTodayOrderView::kFilledEventMessage + 3, &CTodayOrderView::OnErrorEvent)
  ON_MESSAGE(CTodayOrderView::kFilledEventMessage + 4, &CTodayOrderView::OnMarketMakerEvent)
  ON_BN_CLICKED(CTodayOrderView::kCancelButton, &CTodayOrderView::OnCancel)
  ON_BN_CLICKED(CTodayOrderView::kAmendButton, &CTodayOrderView::OnAmend)
  ON_BN_CLICKED(CTodayOrderView::kReleaseButton, &CTodayOrderView::OnRelease)
  ON_BN_CLICKED(CTodayOrderView::kInactiveButton, &CTodayOrderView::OnInactive)
  ON_BN_CLICKED(CTodayOrderView::kAckButton, &CTodayOrderView::OnAck)
  ON_BN_CLICKED(CTodayOrderView::kCancelAllButton, &CTodayOrderView::OnCancelAll)
  ON_BN_CLICKED(CTodayOrderView::kReleaseAllButton, &CTodayOrderView::OnReleaseAll)
  ON_BN_CLICKED(CTodayOrderView::kInactiveAllButton, &CTodayOrderView::OnInactiveAll)
  ON_BN_CLICKED(CTodayOrderView::kShowCheck, &CTodayOrderView::OnShowSwitch)
  ON_BN_CLICKED(CTodayOrderView::kHiddenCheck, &CTodayOrderView::OnHiddenSwitch)
  ON_BN_CLICKED(CTodayOrderView::kFuturesCheck, &CTodayOrderView::OnMarketCheck)
  ON_BN_CLICKED(CTodayOrderView::kStockOptionsCheck, &CTodayOrderView::OnMarketCheck)
  ON_BN_CLICKED(CTodayOrderView::kGlobalFuturesCheck, &CTodayOrderView::OnMarketCheck)
  ON_COMMAND(CTodayOrderView::kFilterBarCommand, &CTodayOrderView::OnFilterBarCommand)
  ON_PANE_LANG_MESSAGE()
  ON_PANE_FONT_MESSAGE()
END_MESSAGE_MAP()

CTodayOrderView::CTodayOrderView() : CBaseFormView(kTemplateId) {}

// The pop-ups are modeless windows that delete themselves when destroyed.
CTodayOrderView::~CTodayOrderView() { m_ContextMenu.DestroyMenu(); }

// Null without a document and for one of another type, so callers test it before use.
CAccountDocument* CTodayOrderView::Document() const { return dynamic_cast<CAccountDocument*>(m_pDocument); }

BOOL CTodayOrderView::Create(LPCWSTR class_name, LPCWSTR window_name, DWORD style, const RECT& rect, CWnd* parent,
                             UINT id, CCreateContext* context) {
  // The form and the lists are the library's own resources.
  const HINSTANCE previous = AfxGetResourceHandle();
  // Stays set until both the form and the list frame are made; the caller's handle is put back
  // whether or not the form was created, or later loads would look in the wrong module.
  AfxSetResourceHandle(AccountLibraryHandle());
  const BOOL made = CBaseFormView::Create(class_name, window_name, style, rect, parent, id, context);
  if (made) CreateListFrame();
  AfxSetResourceHandle(previous);
  return made;
}

void CTodayOrderView::CreateListFrame() {
  m_pListFrame = new CEmbedFrameWnd;
  // Added in row order, so that a TodayOrderRow value is also the row number that GetPane takes.
  for (int row = 0; row < kTodayOrderRows; ++row) {
    m_pListFrame->AddView(TodayOrderListClass(static_cast<TodayOrderRow>(row)));
  }
  CCreateContext context;
  context.m_pCurrentDoc = m_pDocument;
  CRect client;
  GetClientRect(&client);
  if (!m_pListFrame->Create(nullptr, u"Frame", WS_CHILD | WS_VISIBLE, client, this, nullptr, 0, &context)) {
    // A null frame is allowed for: GetSplitter then returns null and LayOut stops early.
    m_pListFrame = nullptr;
    return;
  }
  m_pListFrame->ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
  m_pListFrame->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
}

// The way to the panes. Null until the frame has made its client, so it is asked for anew at each
// use and not kept.
CSHBtnSplitter* CTodayOrderView::GetSplitter() const {
  return m_pListFrame && m_pListFrame->IsClientCreated() ? &m_pListFrame->GetSplitter() : nullptr;
}

// Null too when the row's view does not implement ITodayOrderList, as with the empty placeholder
// view.
ITodayOrderList* CTodayOrderView::GetList(TodayOrderRow row) const {
  CSHBtnSplitter* splitter = GetSplitter();
  return splitter ? dynamic_cast<ITodayOrderList*>(splitter->GetPane(static_cast<int>(row), 0)) : nullptr;
}

CListPanelUpView* CTodayOrderView::GetUnfilledList() const {
  CSHBtnSplitter* splitter = GetSplitter();
  return splitter ? dynamic_cast<CListPanelUpView*>(splitter->GetPane(static_cast<int>(TodayOrderRow::kUnfilled), 0))
                  : nullptr;
}

void CTodayOrderView::DoDataExchange(CDataExchange* exchange) {
  CBaseFormView::DoDataExchange(exchange);
  for (std::size_t i = 0; i < m_ActionButtons.size(); ++i) DDX_Control(exchange, kActionIds[i], m_ActionButtons[i]);
  DDX_Control(exchange, kModeButton, m_ModeButton);
  DDX_Control(exchange, kShowCheck, m_ShowCheck);
  DDX_Control(exchange, kHiddenCheck, m_HiddenCheck);
  // DDX_Check copies in the direction of the exchange: UpdateData(FALSE) in InitRegAndReq puts the
  // three flags onto the boxes.
  DDX_Check(exchange, kFuturesCheck, m_nFutures);
  DDX_Check(exchange, kStockOptionsCheck, m_nStockOptions);
  DDX_Check(exchange, kGlobalFuturesCheck, m_nGlobalFutures);
}

int CTodayOrderView::OnCreate(LPCREATESTRUCT create) { return CBaseFormView::OnCreate(create) == -1 ? -1 : 0; }

// The first update ---------------------------------------------------------------------------

void CTodayOrderView::OnInitialUpdate() {
  CBaseFormView::OnInitialUpdate();
  // The starting state is set once; a further update must not hide rows that have orders or reset
  // the checks the user chose.
  if (m_bInitialised) return;
  m_bInitialised = true;
  if (CSHBtnSplitter* splitter = GetSplitter()) {
    // The trigger and market-maker rows start hidden; UpdateSubPanes brings each back when its
    // list has an order.
    splitter->HideFirstRow();
    splitter->HideSecondRow();
  }
  ApplySplitterPlace();
  // No list has a selection yet; OnSelectionNotice turns the buttons on.
  for (CButton& button : m_ActionButtons) button.EnableWindow(FALSE);
  m_ShowCheck.SetCheck(BST_CHECKED);
  m_HiddenCheck.SetCheck(BST_UNCHECKED);
  if (CListPanelUpView* unfilled = GetUnfilledList()) unfilled->SetHiddenSwitch(0);
  // Out of sight, but EnableActions still sets its state and the hot key still reaches OnAck.
  m_ActionButtons[4].ShowWindow(SW_HIDE);
  m_ModeButton.ShowWindow(SW_HIDE);
  SetLang(CConfigData::GetInstance()->GetLangue());
}

// Brings back what SaveSplitterPlace stored. Without a path or a key the splitter keeps its own
// heights.
void CTodayOrderView::ApplySplitterPlace() {
  CSHBtnSplitter* splitter = GetSplitter();
  const CString path = account::WorkspacePath();
  if (splitter == nullptr || path.IsEmpty()) return;
  CSettingsStore store(FALSE, TRUE);
  if (!store.Open(path)) return;
  int height = 0;
  if (store.Read(u"TodayOrder_Split_Pos", height)) {
    splitter->SetRowInfo(static_cast<int>(TodayOrderRow::kUnfilled), height, 0);
    splitter->RecalcLayout();
  }
  int folded = 0;
  // 2 is the stored mark for a folded last row, 0 for an open one. The height is set first, so the
  // fold starts from the restored layout.
  if (store.Read(u"TodayOrder_Split_Hiden", folded) && folded == 2) {
    splitter->ToggleLastRow();
    splitter->RecalcLayout();
  }
}

void CTodayOrderView::SaveSplitterPlace() {
  CSHBtnSplitter* splitter = GetSplitter();
  const CString path = account::WorkspacePath();
  if (splitter == nullptr || path.IsEmpty()) return;
  CSettingsStore store(FALSE, FALSE);
  if (!store.CreateKey(path)) return;
  // Folded, row 2 holds row 3's height too: the height it had before is the place to keep,
  // or the next start would fold row 3 away for good.
  store.Write(u"TodayOrder_Split_Pos", splitter->GetUnfoldedThirdRowHeight());
  store.Write(u"TodayOrder_Split_Hiden", splitter->IsLastRowFolded() ? 2 : 0);
}

void CTodayOrderView::OnDestroy() {
  // Both saves need live windows, so they come before DestroyEventPopups and the base class. The
  // queue is emptied after the pop-ups are gone, while m_hWnd can still be used to find the
  // messages.
  SaveSplitterPlace();
  SaveEventPlaces();
  DestroyEventPopups();
  DropQueuedEvents();
  if (CAccountDocument* document = Document()) document->ClearTodaorder();
  CBaseFormView::OnDestroy();
}

// Layout -------------------------------------------------------------------------------------

void CTodayOrderView::OnSize(UINT type, int cx, int cy) {
  CBaseFormView::OnSize(type, cx, cy);
  // WM_SIZE also comes during creation, before the frame and the last button exist. The layout is
  // posted, not done here, so it runs after the sizing is finished; LayOut measures the view
  // itself and ignores the size in the message.
  if (m_pListFrame != nullptr && ::IsWindow(m_pListFrame->GetSafeHwnd()) && GetDlgItem(kInactiveAllButton) != nullptr) {
    PostMessage(kLayout, type, MAKELPARAM(cx, cy));
  }
}

LRESULT CTodayOrderView::OnLayout(WPARAM, LPARAM) {
  LayOut();
  return 0;
}

// Also called from OnFilterBarCommand and InitRegAndReq, so it takes its measures from the windows
// and not from a message.
void CTodayOrderView::LayOut() {
  CWnd* inactive_all = GetDlgItem(kInactiveAllButton);
  if (m_pListFrame == nullptr || !::IsWindow(m_pListFrame->GetSafeHwnd()) || inactive_all == nullptr) return;
  CRect view;
  GetWindowRect(&view);
  ScreenToClient(&view);
  const int width = view.right;
  const int height = view.bottom;
  // Button places are read in client coordinates, which move with the scroll position; with the
  // horizontal one back at 0 they agree with the frame's left edge.
  if (GetScrollPosition().x != 0) ScrollToPosition(CPoint(0, GetScrollPosition().y));
  const int top = m_nFilterBarShown ? kFilterBarHeight : 0;

  // Preset to 1, so without a document the three markets count as traded.
  int futures = 1;
  int stock_options = 1;
  int global = 1;
  CAccountDocument* document = Document();
  if (document != nullptr) document->GetCurAccountIDType(futures, stock_options, global);
  // A layout can come before the account's details; the one after them settles the filters.
  const bool markets_known = document == nullptr || document->IsAccountDetailKnown();
  const int shown = m_nFilterBarShown ? SW_SHOW : SW_HIDE;
  for (UINT id : kFilterBarIds) {
    if (CWnd* control = GetDlgItem(id)) control->ShowWindow(shown);
  }
  // The first separator is the form's first static without an ID.
  for (CWnd* child = GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
    if (child->GetDlgCtrlID() == 0xFFFF || child->GetDlgCtrlID() == -1) {
      child->ShowWindow(shown);
      break;
    }
  }
  const struct {
    UINT id;
    int has;
    int* filter;
  } markets[] = {{kFuturesCheck, futures, &m_nFutures},
                 {kStockOptionsCheck, stock_options, &m_nStockOptions},
                 {kGlobalFuturesCheck, global, &m_nGlobalFutures}};
  for (const auto& market : markets) {
    // Say the bar is shown and the account has 0 for a market: its box is hidden, and a filter of
    // 1 drops to 0 if the details are known. Before that a 0 may just mean not known yet, so the
    // filter is kept.
    if (CWnd* check = GetDlgItem(market.id)) check->ShowWindow(m_nFilterBarShown && market.has ? SW_SHOW : SW_HIDE);
    // A market the account does not trade shows none of its orders.
    if (markets_known && !market.has && *market.filter == 1) *market.filter = 0;
  }
  ShowMarketFilters();

  for (UINT id : kActionIds) {
    CWnd* button = GetDlgItem(id);
    if (button == nullptr) continue;
    CRect place;
    button->GetWindowRect(&place);
    ScreenToClient(&place);
    button->MoveWindow(place.left, top, place.Width(), place.Height());
  }
  CRect mode_place;
  m_ModeButton.GetWindowRect(&mode_place);
  ScreenToClient(&mode_place);
  m_ModeButton.MoveWindow(mode_place.left, top, mode_place.Width(), mode_place.Height());

  CRect last;
  inactive_all->GetWindowRect(&last);
  ScreenToClient(&last);
  // With the bar shown and buttons 20 high the frame starts at 42 + 20 + 2 = 64, without the bar
  // at 22.
  const int y = top + last.Height() + 2;
  const int right = last.right;
  const int scroll_bar = GetSystemMetrics(SM_CXHSCROLL);
  // Corrected below when the width crosses the last button's right edge. With that edge at 560,
  // going from 600 to 500 takes the scroll bar's size off and going back to 600 adds it; going
  // from 600 to 700 changes nothing.
  int frame_height = height - y;
  // A horizontal scroll bar comes when the view gets narrower than the buttons and goes
  // when it gets wider.
  if (width > right && m_nLastWidth <= right) frame_height += scroll_bar;
  if (width <= right && m_nLastWidth >= right) frame_height -= scroll_bar;
  // A view lower than the buttons gives a negative height, which becomes 0.
  m_pListFrame->MoveWindow(0, y, width, std::max(frame_height, 0));
  m_nLastWidth = width;
}

// The trigger and market-maker rows ----------------------------------------------------------------

void CTodayOrderView::UpdateSubPanes() {
  // Compares each of the two lists with its row and acts just on a difference, so repeated
  // messages leave the height of a row already shown alone.
  CSHBtnSplitter* splitter = GetSplitter();
  CAccountDocument* document = Document();
  if (splitter == nullptr || document == nullptr) return;
  const bool triggers = !document->GetTriggerList().empty();
  if (!triggers && splitter->IsFirstRowShown()) {
    splitter->HideFirstRow();
  } else if (triggers && !splitter->IsFirstRowShown()) {
    splitter->ShowFirstRow(kSubPaneHeight);
  }
  const bool market_making = !document->GetMarketMakerList().empty();
  bool changed = false;
  if (!market_making && splitter->IsSecondRowShown()) {
    splitter->HideSecondRow();
    changed = true;
  } else if (market_making && !splitter->IsSecondRowShown()) {
    splitter->ShowSecondRow(kSubPaneHeight);
    changed = true;
  }
  if (changed) splitter->RecalcLayout();
}

LRESULT CTodayOrderView::OnUpdateSubPanesMessage(WPARAM, LPARAM) {
  UpdateSubPanes();
  return 0;
}

// Filing a created order -----------------------------------------------------------------------

LRESULT CTodayOrderView::OnFileNewOrder(WPARAM row, LPARAM state) {
  // wParam is the document's own shared pointer to the row: the tab becomes one more owner.
  const auto* held = reinterpret_cast<const CAccountDocument::OrderRow*>(row);
  CAccountDocument* document = Document();
  if (held == nullptr || !*held || document == nullptr) return 0;
  // A copy, so the order lives through the filing whatever happens to the pointer it came from.
  // The sender must keep that pointer valid until this line.
  const CAccountDocument::OrderRow item = *held;
  // The state picks the list: 0 unfilled, 1 filled, 2 trigger, 5 market maker; another value files
  // nothing.
  switch (static_cast<int>(state)) {
    case 0:
      document->AppendUnFilled2Vec(item);
      break;
    case 1:
      document->AppendFilledOrder2Vec(item);
      break;
    case 2:
      document->AppendTriggerOrder2Vec(item);
      break;
    case 5:
      document->AppendMarketMakerOrder2Vec(item);
      break;
    default:
      break;
  }
  return 0;
}

// The filter bar -----------------------------------------------------------------------------------

void CTodayOrderView::GetPanelFlags(bool& futures, bool& stock_options, bool& global) {
  futures = m_nFutures != 0;
  stock_options = m_nStockOptions != 0;
  global = m_nGlobalFutures != 0;
}

// SetCheck sends no click, so this does not come back through OnMarketCheck.
void CTodayOrderView::ShowMarketFilters() {
  const struct {
    UINT id;
    int value;
  } checks[] = {
      {kFuturesCheck, m_nFutures}, {kStockOptionsCheck, m_nStockOptions}, {kGlobalFuturesCheck, m_nGlobalFutures}};
  for (const auto& check : checks) {
    if (auto* box = static_cast<CButton*>(GetDlgItem(check.id)))
      box->SetCheck(check.value ? BST_CHECKED : BST_UNCHECKED);
  }
}

void CTodayOrderView::ReadMarketFilters() {
  auto read = [this](UINT id, int& value) {
    if (auto* box = static_cast<CButton*>(GetDlgItem(id))) value = box->GetCheck() == BST_CHECKED ? 1 : 0;
  };
  read(kFuturesCheck, m_nFutures);
  read(kStockOptionsCheck, m_nStockOptions);
  read(kGlobalFuturesCheck, m_nGlobalFutures);
}

// Sets the filter by call and not by the boxes. Unlike OnMarketCheck it does not pass the filter
// on to the position view, so a call from that side is not sent back.
void CTodayOrderView::SetMarketFilter(bool futures, bool stock_options, bool global) {
  m_nFutures = futures ? 1 : 0;
  m_nStockOptions = stock_options ? 1 : 0;
  m_nGlobalFutures = global ? 1 : 0;
  ShowMarketFilters();
  if (CAccountDocument* document = Document()) document->ClassOrder(m_nFutures, m_nStockOptions, m_nGlobalFutures);
}

void CTodayOrderView::OnMarketCheck() {
  // At a click the boxes have the new state and the flags the old one, so the flags are brought up
  // to date before the document uses them.
  ReadMarketFilters();
  CAccountDocument* document = Document();
  if (document == nullptr) return;
  document->ClassOrder(m_nFutures, m_nStockOptions, m_nGlobalFutures);
  // The open position tab keeps the same market filter.
  if (IPositionMainView* positions = document->GetPosMainView()) {
    positions->SetClassOptions(m_nFutures, m_nStockOptions, m_nGlobalFutures);
  }
}

void CTodayOrderView::OnShowSwitch() {
  if (CListPanelUpView* unfilled = GetUnfilledList()) unfilled->SetShowSwitch(m_ShowCheck.GetCheck() == BST_CHECKED);
}

void CTodayOrderView::OnHiddenSwitch() {
  if (CListPanelUpView* unfilled = GetUnfilledList()) {
    unfilled->SetHiddenSwitch(m_HiddenCheck.GetCheck() == BST_CHECKED);
  }
}

void CTodayOrderView::LoadFilterState(CSettingsStore* store) {
  // What the two switches get without a store: shown on, hidden off. The market flags keep their
  // values then.
  int show = 1;
  int hidden = 0;
  if (store != nullptr) {
    store->Read(u"TodayOrderShowStatus", show);
    store->Read(u"TodayOrderHiddenStatus", hidden);
    store->Read(u"Future", m_nFutures);
    store->Read(u"StkOption", m_nStockOptions);
    store->Read(u"Global Futures", m_nGlobalFutures);
    // Takes effect with the next LayOut, such as the one in InitRegAndReq.
    store->Read(u"TodayOrderShowFilter", m_nFilterBarShown);
    ShowMarketFilters();
  }
  // SetCheck needs a window, and the state may be loaded before the form's controls are attached.
  if (::IsWindow(m_ShowCheck.GetSafeHwnd())) m_ShowCheck.SetCheck(show ? BST_CHECKED : BST_UNCHECKED);
  if (::IsWindow(m_HiddenCheck.GetSafeHwnd())) m_HiddenCheck.SetCheck(hidden ? BST_CHECKED : BST_UNCHECKED);
  if (CListPanelUpView* unfilled = GetUnfilledList()) {
    unfilled->SetShowSwitch(show);
    unfilled->SetHiddenSwitch(hidden);
  }
}

void CTodayOrderView::SaveFilterState(CSettingsStore* store) {
  if (store == nullptr) return;
  // Read from the boxes, while the market filters and the bar are written from their flags.
  store->Write(u"TodayOrderShowStatus", m_ShowCheck.GetCheck() == BST_CHECKED ? 1 : 0);
  store->Write(u"TodayOrderHiddenStatus", m_HiddenCheck.GetCheck() == BST_CHECKED ? 1 : 0);
  store->Write(u"Future", m_nFutures);
  store->Write(u"StkOption", m_nStockOptions);
  store->Write(u"Global Futures", m_nGlobalFutures);
  store->Write(u"TodayOrderShowFilter", m_nFilterBarShown);
}

// The context menu ---------------------------------------------------------------

void CTodayOrderView::OnRButtonUp(UINT, CPoint) {
  m_ContextMenu.DestroyMenu();
  m_ContextMenu.CreatePopupMenu();
  m_ContextMenu.AppendMenu(MF_STRING | (m_nFilterBarShown ? MF_CHECKED : MF_UNCHECKED), kFilterBarCommand,
                           account::LoadAccountString(kFilterBarText));
  CPoint cursor;
  ::GetCursorPos(&cursor);
  // Returns when the menu is closed; the choice arrives as a WM_COMMAND message of its own, so the
  // menu can be destroyed at once.
  m_ContextMenu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, cursor.x + 1, cursor.y + 2, this);
  m_ContextMenu.DestroyMenu();
}

void CTodayOrderView::OnFilterBarCommand() {
  m_nFilterBarShown = m_nFilterBarShown ? 0 : 1;
  LayOut();
}

// Language and font ------------------------------------------------------------------------------

void CTodayOrderView::SetLang(int language) {
  CBaseFormView::SetLang(language);
  if (CWnd* frame = GetParentFrame()) frame->SendMessage(WM_PANE_SETLANG, language, 0);
  // Covers the pop-ups that exist; EventPopup gives later ones the language when it makes them.
  for (int kind = 0; kind < kEventKinds; ++kind) {
    if (CEventInformationDlg* popup = GetEventPopup(static_cast<EventKind>(kind))) popup->SetLang(language);
  }
}

void CTodayOrderView::SetFont(int size) {
  if (CWnd* frame = GetParentFrame()) frame->SendMessage(WM_PANE_SETFONT, size, 0);
}

void CTodayOrderView::OnCustomerSettingChange() {
  if (m_pListFrame == nullptr || !::IsWindow(m_pListFrame->GetSafeHwnd())) return;
  for (TodayOrderRow row :
       {TodayOrderRow::kTrigger, TodayOrderRow::kUnfilled, TodayOrderRow::kFilled, TodayOrderRow::kMarketMaker}) {
    CWnd* pane = GetSplitter() ? GetSplitter()->GetPane(static_cast<int>(row), 0) : nullptr;
    if (pane == nullptr) continue;
    // The grids are looked for among each pane's direct children, so a list needs no method of its
    // own for this; a grid nested deeper would not be reached.
    for (CWnd* child = pane->GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
      if (auto* grid = dynamic_cast<CGridListCtrlEx*>(child)) grid->OnCustomSettingChange();
    }
  }
}

// Pushes and requests ---------------------------------------------------------------------------------

void CTodayOrderView::InitRegAndReq() {
  // LayOut comes first: it may drop filters for markets the account does not trade, and UpdateData
  // then shows the result.
  LayOut();
  UpdateData(FALSE);
  CAccountDocument* document = Document();
  if (document != nullptr) {
    const std::string account = document->GetCurAccountID();
    IBroadcastManage* broadcasts = GetBroadcastManageInstance();
    // The pushes are registered before the lists are asked for, so a change that comes in between
    // is not missed. The callbacks hold the bare document pointer, so UnRegAndReq has to run
    // before the document goes.
    broadcasts->RegClientOrderPush(account, document,
                                   boost::bind(&CAccountDocument::RtnClient_Order_Push, document,
                                               boost::placeholders::_1, boost::placeholders::_2));
    broadcasts->RegOrderShowHidePush(document, boost::bind(&CAccountDocument::Rtn_order_showhide_push, document,
                                                           boost::placeholders::_1, boost::placeholders::_2));
    SendListRequests();
  }
  CBaseFormView::InitRegAndReq();
}

void CTodayOrderView::SendListRequests() {
  CAccountDocument* document = Document();
  if (document == nullptr) return;
  const std::string account = document->GetCurAccountID();
  using boost::placeholders::_1;
  using boost::placeholders::_2;
  // Each of the three requests carries the account and names the document twice: as m_pVistor and
  // inside the callback that takes the reply.
  auto triggers = CAPI_client_trigger_orders_listField::CreateInstance();
  account::StoreText(triggers->GetData().AccountID, account);
  triggers->m_pVistor = document;
  triggers->m_fnCallback = boost::bind(&CAccountDocument::API_trigger_orders_listfill_RSP, document, _1, _2);
  triggers->Request();
  auto filled = CAPI_client_orders_listfill_field::CreateInstance();
  account::StoreText(filled->GetData().AccountID, account);
  filled->m_pVistor = document;
  filled->m_fnCallback = boost::bind(&CAccountDocument::API_client_orders_listfill_RSP, document, _1, _2);
  filled->Request();
  auto working = CAPI_client_orders_listunfill_field::CreateInstance();
  account::StoreText(working->GetData().AccountID, account);
  working->m_pVistor = document;
  working->m_fnCallback = boost::bind(&CAccountDocument::API_client_orders_listunfill_RSP, document, _1, _2);
  working->Request();
}

LRESULT CTodayOrderView::OnReconnected(WPARAM, LPARAM) {
  // Asks for the lists again and leaves the registrations as they are; InitRegAndReq is not
  // repeated.
  SendListRequests();
  return 0;
}

void CTodayOrderView::UnRegAndReq() {
  CAccountDocument* document = Document();
  if (document != nullptr && !document->GetCurAccountID().empty()) {
    IBroadcastManage* broadcasts = GetBroadcastManageInstance();
    // The order push was registered under the account ID, so the document must still have the same
    // one here.
    broadcasts->UnRegClientOrderPush(document->GetCurAccountID(), document);
    broadcasts->UnRegOrderShowHidePush(document);
  }
  CBaseFormView::UnRegAndReq();
}
