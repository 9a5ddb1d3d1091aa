/*
 * Runs one tab of quotes: a form with order settings and, below it, a framed grid that a worker
 * thread keeps fresh. The thread wakes about every 250 ms, has the model refresh from the price
 * caches through the grid, and posts to the UI thread when columns need fitting. Model changes
 * also start a redraw timer, which advances highlights until none is pending. Startup ends with a
 * posted message that starts the thread; teardown stops the thread before the model, the grid or
 * the stop event goes away. The tab is saved as comma-separated text and restored by parsing that
 * text.
 */
#include "quoteboard/quote_board_view.h"

#include <exception>

#include "base/logging.h"
#include "common_api/comm_data.h"
#include "common_api/position_mode.h"
#include "common_api/symbol_detail_database.h"
#include "config_store/config_data.h"
#include "config_store/support_feature_base.h"
#include "module/frame_below_form.h"
#include "module/order_form_steps.h"
#include "module/quoteboard_ids.h"
#include "module/quoteboard_module.h"
#include "order_ticket/price_text.h"
#include "quoteboard/quote_board_document.h"
#include "quoteboard/quote_board_frame.h"
#include "quoteboard/quote_board_item.h"
#include "quoteboard/quote_board_list.h"
#include "quoteboard/tree_selection_link.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/broadcast_manage.h"
#include "torviapi/context_api_delegate.h"
#include "torviapi/error_rsp.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/code_page.h"
#include "win32/message_queue.h"
#include "win32/sync.h"
#include "win32/tchar.h"
#include "win32/thread.h"

namespace {

using namespace quoteboard_ids;

// This is the wait between passes, so the real period is 250 ms plus the time a pass takes.
constexpr DWORD kRefreshPeriodMs = 250;
// Passes between two fittings of the columns: about once a second.
constexpr int kPassesPerFit = 4;
constexpr UINT kRedrawTimer = 1;
constexpr int kRedrawInterval = 100;
// Posted by the refresh thread: the grid's columns are to be fitted on the UI thread.
constexpr UINT kFitColumns = WM_APP + 0x1C5B;
// Posted by the initial update: the refresh thread starts once the tab's panes are all
// built, the list pane's grid attached to its window.
constexpr UINT kStartRefresh = WM_APP + 0x1C5C;

CConfigData* Config() { return CConfigData::GetInstance(); }

std::string SignedOnUser() { return CCommData::GetInstance()->m_UserLogin.AccountID; }

// The pieces of `text` between `separator`s, up to the first empty one.
std::vector<CString> SplitUntilEmpty(const CString& text, char16_t separator) {
  std::vector<CString> pieces;
  int start = 0;
  while (start <= text.GetLength()) {
    int end = text.Find(separator, start);
    if (end < 0) end = text.GetLength();
    const CString piece = text.Mid(start, end - start);
    // For "1,2,,3" the result is 1 and 2. Empty text yields one empty piece at once, so the result
    // has no entries.
    if (piece.IsEmpty()) break;
    pieces.push_back(piece);
    start = end + 1;
  }
  return pieces;
}

}  // namespace

IMPLEMENT_DYNCREATE(CQuoteBoardView, CBaseFormView)

BEGIN_MESSAGE_MAP(CQuoteBoardView, CBaseFormView)
  ON_WM_DESTROY()
  ON_WM_SIZE()
  ON_WM_TIMER()
  ON_MESSAGE(WM_QUOTE_LAYOUT_FRAME, &CQuoteBoardView::LayoutFrame)
  ON_MESSAGE(WM_QUOTE_DROP_SYMBOL, &CQuoteBoardView::OnDropSymbol)
  ON_MESSAGE(kFitColumns, &CQuoteBoardView::OnFitColumns)
  ON_MESSAGE(kStartRefresh, &CQuoteBoardView::OnStartRefresh)
  ON_BN_CLICKED(kQuoteRequestButton, &CQuoteBoardView::OnQuoteRequest)
  ON_BN_CLICKED(kConfirmNoRadio, &CQuoteBoardView::OnConfirmNo)
  ON_BN_CLICKED(kTreeButton, &CQuoteBoardView::OnTreeButton)
  ON_NOTIFY(UDN_DELTAPOS, kQtySpin, &CQuoteBoardView::OnQtySpin)
END_MESSAGE_MAP()

CQuoteBoardView::CQuoteBoardView()
    : CBaseFormView(IDD),
      m_pFrame(MakeQuoteBoardFrame()),
      m_AccountEdit(static_cast<BYTE>(CSupportFeatureBase().SupportAutoFillAccountID())),
      m_nTPlusOneChoice(Config()->EnableTPlusByDefault() ? 0 : 1),
      m_pTreeLink(new CTreeSelectionLink) {}

// The thread waits on the stop event, so it must have ended before the handle is closed.
CQuoteBoardView::~CQuoteBoardView() {
  StopRefreshThread();
  if (m_hStopEvent) CloseHandle(m_hStopEvent);
}

// Gives null when no document is attached or it is of another class, so callers test the result.
CQuoteBoardDocument* CQuoteBoardView::GetQuoteDocument() const {
  return dynamic_cast<CQuoteBoardDocument*>(GetDocument());
}

BOOL CQuoteBoardView::Create(LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                             CWnd* pParentWnd, UINT nID, CCreateContext* pContext) {
  quoteboard::ScopedQuoteBoardResources resources;
  if (!CBaseFormView::Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, pContext)) return FALSE;
  // The frame is made as a child of this view, so it can only follow the view's own window.
  // Without a frame the form still works, but there is no grid.
  if (m_pFrame) m_pFrame->CreateFrame(this, CRect(rect), pContext);
  return TRUE;
}

void CQuoteBoardView::DoDataExchange(CDataExchange* pDX) {
  CBaseFormView::DoDataExchange(pDX);
  DDX_Control(pDX, kAccountEdit, m_AccountEdit);
  DDX_Text(pDX, kAccountEdit, m_strAccount);
  DDX_Control(pDX, kQtyEdit, m_QtyEdit);
  DDX_Text(pDX, kQtyEdit, m_nQty);
  DDX_Control(pDX, kQtySpin, m_QtySpin);
  // DDX_Radio stores the position in the radio group, counted from 0 at the button named here.
  // IsConfirm and IsTPlusOne therefore read 0 as yes.
  DDX_Radio(pDX, kConfirmYesRadio, m_nConfirmChoice);
  DDX_Radio(pDX, kTPlusOneYesRadio, m_nTPlusOneChoice);
  DDX_Control(pDX, kTreeButton, m_TreeButton);
}

// May run more than once for a view. The part above the m_bInitialized test is repeated each time;
// callbacks, ranges and the thread's start are set up only once.
void CQuoteBoardView::OnInitialUpdate() {
  CBaseFormView::OnInitialUpdate();
  // The account of a tab comes from the sign-on, the saved state and the host's changes:
  // its controls stay hidden.
  m_strAccount = CString(win32::MultiByteToWide(SignedOnUser(), CP_ACP).c_str());
  m_AccountEdit.SetAccount(m_strAccount, CString());
  m_AccountEdit.EnableWindow(FALSE);
  m_AccountEdit.ShowWindow(SW_HIDE);
  if (CWnd* label = GetDlgItem(kAccountLabel)) label->ShowWindow(SW_HIDE);
  UpdateData(FALSE);
  // The link gets its view and frame before the frame gets the link, so it is complete when first
  // used.
  m_pTreeLink->SetView(this);
  m_pTreeLink->SetFrame(m_pFrame.get());
  if (m_pFrame) m_pFrame->SetTreeSelectionLink(m_pTreeLink.get());
  m_TreeButton.SetIcon(kTreeButtonIcon, kTreeButtonIcon);
  m_TreeButton.SetWindowText(u"");
  m_AccountEdit.EnableBrowseButton();
  // Limits typing to six characters, so 999999 is the largest number a user can key in. Text set
  // by the program is not cut by this limit.
  m_QtyEdit.SendMessage(EM_LIMITTEXT, 6, 0);
  if (m_bInitialized) return;
  m_bInitialized = true;
  m_QtySpin.SetRange32(Config()->GetMinQty(), Config()->GetMaxQty());
  m_QtyEdit.SetFractionalDigitCount(0);
  m_RedrawTrigger.Set(GetSafeHwnd(), kRedrawTimer, kRedrawInterval);
  CQuoteBoardDocument* document = GetQuoteDocument();
  // Each reported change goes through the trigger, which starts the redraw timer only after a
  // pause between changes.
  if (document) document->GetModel().SetChangeCallback([this] { m_RedrawTrigger.Trigger(); });
  // Stays null without a frame, and then OnStartRefresh starts no thread.
  if (m_pFrame) m_pGrid = m_pFrame->GetQuoteGrid();
  if (document) {
    // The model's address is both the key of this registration and the target of its handler.
    // OnDestroy unregisters with the same address, which has to happen while the model still
    // exists.
    CQuoteBoardModel* model = &document->GetModel();
    ContextAPIDelegate::s_ptr->GetBroadcastManageInstance()->RegSymbolExchangeStatus(
        model, [model](const boost::shared_ptr<BasePushRespond>& push, boost::function<void()>* closure) {
          model->GetExchangeStatusHandler(push, closure);
        });
  }
  UpdateConfirmRadios();
  UpdateData(FALSE);
  SetLang(Config()->GetLangue());
  // A manual-reset event stays set after SetEvent. A stop requested in the middle of a pass is
  // therefore still seen at the loop's next wait.
  if (m_hStopEvent == nullptr) m_hStopEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  // The list pane's own initial update, which attaches the grid the thread writes into, may
  // come after this one.
  PostMessage(kStartRefresh, 0, 0);
}

// Starts at most one thread, and only when there is a grid to write to. If _beginthreadex fails it
// returns 0, so the handle stays null and StopRefreshThread has nothing to wait for.
LRESULT CQuoteBoardView::OnStartRefresh(WPARAM, LPARAM) {
  if (m_hRefreshThread == nullptr && m_pGrid != nullptr) {
    m_hRefreshThread = reinterpret_cast<HANDLE>(
        _beginthreadex(nullptr, 0, &CQuoteBoardView::RefreshThreadProc, this, 0, &m_nRefreshThreadId));
  }
  return 0;
}

// Refresh thread ---------------------------------------------------------------------------

unsigned __stdcall CQuoteBoardView::RefreshThreadProc(void* view) {
  static_cast<CQuoteBoardView*>(view)->RefreshLoop();
  return 0;
}

// Body of the refresh thread. It touches the view, its document and its grid, so all three must
// outlive it; StopRefreshThread is what guarantees the end of the loop.
void CQuoteBoardView::RefreshLoop() {
  int passes = 0;
  int last = 0;
  while (true) {
    // The wait serves as both the pause and the stop signal, so a stop cuts the pause short
    // instead of waiting out the period.
    const DWORD waited = WaitForSingleObject(m_hStopEvent, kRefreshPeriodMs);
    if (waited == WAIT_OBJECT_0) return;
    if (waited != WAIT_TIMEOUT) continue;
    ++passes;
    try {
      last = RefreshFromPriceCaches();
    } catch (const std::exception& error) {
      // A failed pass is logged and the loop goes on with the next one. Were the exception to
      // leave the thread function, it would end the whole process. Setting last to 0 also holds
      // back a column fit for this pass.
      LOG(ERROR) << "a quote refresh pass failed: " << error.what();
      last = 0;
    }
    // Passes 1 to 3 go straight back to the wait. Pass 4 posts the fit if that pass did its work,
    // and then the count starts again; the results of the first three don't matter here.
    if (passes < kPassesPerFit) continue;
    // Posting returns at once, so the loop is not held up by a UI thread that is busy.
    if (last != 0) ::PostMessageW(GetSafeHwnd(), kFitColumns, 0, 0);
    passes = 0;
  }
}

// Returns 1 when a pass was run and 0 when the document or the grid is absent; RefreshLoop uses
// this to decide whether a fit makes sense.
int CQuoteBoardView::RefreshFromPriceCaches() {
  CQuoteBoardDocument* document = GetQuoteDocument();
  CQuoteBoardList* grid = m_pGrid;
  if (document == nullptr || grid == nullptr) return 0;
  // The model's refresh is handed over as a callback, so the grid decides when it runs in relation
  // to its own cell writing.
  grid->WriteCellsAfter([document] { document->GetModel().RefreshFromPriceCaches(); });
  return 1;
}

// The thread must end first, because a running pass holds its own copy of the grid pointer and
// clearing the member would not stop it.
void CQuoteBoardView::ReleaseGrid() {
  StopRefreshThread();
  m_pGrid = nullptr;
}

// Stops the thread and waits for its end, answering meanwhile what a pass sends.
void CQuoteBoardView::StopRefreshThread() {
  // ReleaseGrid, OnDestroy and the destructor all come through here. The first call clears the
  // handle, so later ones return at once.
  if (m_hRefreshThread == nullptr) return;
  // Wakes the loop if it is waiting; a pass that is already running is first allowed to finish.
  SetEvent(m_hStopEvent);
  // A message the pass sent before this wait began counts too: it may already be marked seen.
  while (MsgWaitForMultipleObjectsEx(1, &m_hRefreshThread, INFINITE, QS_SENDMESSAGE, MWMO_INPUTAVAILABLE) ==
         WAIT_OBJECT_0 + 1) {
    // The wait gives WAIT_OBJECT_0 + 1 when a sent message is waiting and WAIT_OBJECT_0 once the
    // thread has ended. PeekMessage delivers sent messages from within the call, even though it
    // removes nothing. Without it, a pass that sends to a window of this thread would block while
    // this thread waits for it, and neither would go on.
    MSG message;
    ::PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  }
  CloseHandle(m_hRefreshThread);
  m_hRefreshThread = nullptr;
  m_nRefreshThreadId = 0;
}

LRESULT CQuoteBoardView::OnFitColumns(WPARAM, LPARAM) {
  // The message was posted, so the grid may have been released or its window destroyed before it
  // arrives.
  if (m_pGrid && m_pGrid->GetSafeHwnd()) m_pGrid->FitAllColumns(FALSE);
  return 0;
}

void CQuoteBoardView::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent == kRedrawTimer && m_pGrid && m_pGrid->GetSafeHwnd()) {
    // Painting is off while highlights change, so a tick that touches many cells does not paint
    // them one by one. It must be on again before the handler leaves.
    m_pGrid->SetRedraw(FALSE);
    CQuoteBoardDocument* document = GetQuoteDocument();
    const int pending = document ? document->GetModel().TickHighlights() : 0;
    m_pGrid->SetRedraw(TRUE);
    m_pGrid->FitAllColumns(FALSE);
    // A nonzero pending count keeps the timer alive. At zero the trigger still waits until no
    // change has come for longer than the interval.
    m_RedrawTrigger.StopIfIdle(pending != 0);
  }
  CBaseFormView::OnTimer(nIDEvent);
}

// The order matters: the thread uses the model, so it ends first. Then the model's registrations
// go while GetQuoteDocument can still reach it, and the base class and the frame window follow.
void CQuoteBoardView::OnDestroy() {
  StopRefreshThread();
  if (CQuoteBoardDocument* document = GetQuoteDocument()) {
    document->GetModel().UnregisterAll();
    ContextAPIDelegate::s_ptr->GetBroadcastManageInstance()->UnRegSymbolExchangeStatus(&document->GetModel());
  }
  CBaseFormView::OnDestroy();
  // The frame window may never have been made or may already be gone, so both the object and its
  // handle are tested.
  if (m_pFrame && m_pFrame->GetFrameWnd() && m_pFrame->GetFrameWnd()->GetSafeHwnd()) {
    m_pFrame->GetFrameWnd()->DestroyWindow();
  }
  m_pGrid = nullptr;
}

// Order settings -----------------------------------------------------------------------------

CString CQuoteBoardView::GetAccount() {
  UpdateData(TRUE);
  return m_strAccount;
}

int CQuoteBoardView::GetQty() {
  UpdateData(TRUE);
  // When the check returns false the member is written back to the form, so the field shows the
  // same number that is returned.
  if (!Config()->CheckQty(m_nQty)) UpdateData(FALSE);
  return m_nQty;
}

bool CQuoteBoardView::IsConfirm() {
  UpdateData(TRUE);
  return m_nConfirmChoice == 0;
}

bool CQuoteBoardView::IsTPlusOne() {
  UpdateData(TRUE);
  return m_nTPlusOneChoice == 0;
}

void CQuoteBoardView::ResetQty() {
  m_nQty = Config()->GetMinQty();
  UpdateData(FALSE);
}

// Changes the member only. Both callers follow it with UpdateData(FALSE), without which the radio
// buttons would not move.
void CQuoteBoardView::UpdateConfirmRadios() {
  m_nConfirmChoice = quoteboard::FollowConfirmSetting(*this, kConfirmYesRadio, kConfirmNoRadio);
}

void CQuoteBoardView::OnCustomerSettingChange() {
  UpdateConfirmRadios();
  UpdateData(FALSE);
  if (m_pGrid && m_pGrid->GetSafeHwnd()) m_pGrid->OnCustomSettingChange();
}

void CQuoteBoardView::SetLang(int language) { CBaseFormView::SetLang(language); }

// Sets the account on the form and then rewrites the position cell of each row that has an item.
// An empty account puts 0 in those cells without a lookup. Without a grid only the form changes.
void CQuoteBoardView::SetAccount(const CString& account) {
  m_strAccount = account;
  m_AccountEdit.SetAccount(account, account);
  UpdateData(FALSE);
  if (m_pGrid == nullptr) return;
  CPositionMode& positions = QuoteBoardPositionMode();
  for (int row = 0; row < m_pGrid->GetItemCount(); ++row) {
    const auto* item = reinterpret_cast<CQuoteBoardItem*>(m_pGrid->GetItemData(row));
    if (item == nullptr) continue;
    positions.RegByAccID(SignedOnUser());
    const CString text =
        m_strAccount.IsEmpty()
            ? CString(u"0")
            : CString(FormatIntegerToString(positions.GetPositionValue(item->GetData().symbol), true).c_str());
    m_pGrid->SetItemText(row, quote_columns::kPosition, text);
  }
}

// True means one more symbol may be added, and a missing grid counts as having room. A grid
// exactly at the limit already fails, because the next symbol would exceed it. The user is told
// here, so callers need no message of their own.
bool CQuoteBoardView::CheckSymbolLimit() {
  if (m_pGrid == nullptr || m_pGrid->GetItemCount() < kQuoteTabSymbolLimit) return true;
  TrvMessageBox(this, u"QuoteBoard", u"Symbol add over limit. (20 per tab)", nullptr, CSize(0, 0), kTrvMessageBoxOk,
                TRUE);
  return false;
}

void CQuoteBoardView::ToggleTreeSelection(bool show) {
  m_TreeButton.SetCheck(show ? BST_CHECKED : BST_UNCHECKED, TRUE);
  m_nTreeShown = m_nTreeShown ? 0 : 1;
}

// Asks for the opposite of the current state and leaves the flag alone, since ShowTree calls back
// into ToggleTreeSelection, which flips it. With m_nTreeShown at 0 this calls ShowTree(true), and
// the flag becomes 1.
void CQuoteBoardView::OnTreeButton() { m_pTreeLink->ShowTree(m_nTreeShown == 0); }

int CQuoteBoardView::OnSymbolDetail(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP* detail, int group) {
  CQuoteBoardDocument* document = GetQuoteDocument();
  // Without a detail record or a document the call has no effect; the result is 0 either way.
  if (detail && document) document->GetModel().AddSymbol(*detail, group);
  return 0;
}

LRESULT CQuoteBoardView::OnDropSymbol(WPARAM, LPARAM) {
  if (m_pFrame) m_pFrame->PickDraggedTreeSymbol();
  return 0;
}

// Quote request ------------------------------------------------------------------------------

void CQuoteBoardView::OnQuoteRequest() {
  if (m_pGrid == nullptr) return;
  // Only the first selected row is used, however many are selected, and with no selection nothing
  // is asked.
  POSITION position = m_pGrid->GetFirstSelectedItemPosition();
  if (position == nullptr) return;
  const int row = m_pGrid->GetNextSelectedItem(position);
  const CString symbol = m_pGrid->GetItemText(row, quote_columns::kSymbol);
  const CString exchange = m_pGrid->GetItemText(row, quote_columns::kExchange);
  CString title;
  // The title text from the resources is a format string with a place for the symbol, so a
  // translated text must keep that placeholder.
  title.Format(quoteboard::LoadQuoteBoardString(kQuoteRequestTitleText).GetString(), symbol.GetString());
  const CString message = quoteboard::LoadQuoteBoardString(kQuoteRequestMessageText);
  int quantity = 0;
  // The box fills in the quantity. Any answer but OK leaves here, before a request is built.
  if (QuoteMessageBox(quantity, nullptr, title, message, nullptr, CSize(0, 0), kTrvMessageBoxConfirm) != IDOK) return;
  ClientSymbolQuoteRequestField record;
  quoteboard::PutNarrowField(record.RequestBy, SignedOnUser());
  record.From = 0;
  quoteboard::PutNarrowField(record.Symbol, win32::WideToMultiByte(symbol.GetString(), CP_THREAD_ACP));
  record.Qty = quantity;
  quoteboard::PutNarrowField(record.Exchange, win32::WideToMultiByte(exchange.GetString(), CP_THREAD_ACP));
  auto handle = CAPI_client_symbol_quoterequestField::CreateInstance();
  handle->SetData(record);
  handle->m_pVistor = this;
  // The reply arrives through this callback, which holds a plain pointer to the view, so the view
  // must still exist at that time.
  handle->m_fnCallback = [this](const boost::shared_ptr<CAPITrait>& reply, boost::function<void()>* closure) {
    OnQuoteRequestReply(reply, closure);
  };
  handle->Request();
}

void CQuoteBoardView::OnQuoteRequestReply(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>*) {
  // The exception is thrown as a pointer, so a handler has to catch CAPIException* or a pointer to
  // a base; catching by reference would not match. A reply without an error record needs no
  // action.
  if (const error_rsp* error = handle->m_pRspError) throw new CAPIException(error->ErrNo);
}

// Keys, confirmation, quantity, layout ---------------------------------------------------------

BOOL CQuoteBoardView::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_KEYDOWN) {
    // Swallowed for the whole form, so the space bar cannot press a focused button such as the
    // quote request.
    if (pMsg->wParam == VK_SPACE) return TRUE;
    // Covers the minus of the number pad and that of the main keys. It is dropped only while the
    // quantity field has the focus, so a negative number cannot be typed there and other fields
    // still take the key.
    const bool minus = pMsg->wParam == VK_SUBTRACT || pMsg->wParam == VK_OEM_MINUS;
    if (minus && ::GetFocus() == m_QtyEdit.GetSafeHwnd()) return TRUE;
  }
  return CBaseFormView::PreTranslateMessage(pMsg);
}

void CQuoteBoardView::OnConfirmNo() {
  quoteboard::AskBeforeConfirmOff(*this, m_nConfirmChoice, this, quoteboard::LoadQuoteBoardString(kNoConfirmTitleText),
                                  quoteboard::LoadQuoteBoardString(kNoConfirmMessageText));
}

void CQuoteBoardView::OnQtySpin(NMHDR* pNMHDR, LRESULT* pResult) {
  if (quoteboard::StepQtyBySpin(*this, *reinterpret_cast<NMUPDOWN*>(pNMHDR), m_QtySpin, m_nQty)) {
    // The position is set here, and the result of 1 keeps the spin control from adding its own
    // step on top.
    m_QtySpin.SetPos32(m_nQty);
    *pResult = 1;
    return;
  }
  Config()->CheckQty(m_nQty);
  m_QtySpin.SetPos32(m_nQty);
}

void CQuoteBoardView::OnSize(UINT nType, int cx, int cy) {
  CBaseFormView::OnSize(nType, cx, cy);
  // WM_SIZE also comes while the view is being created, before there is a frame to lay out.
  // Posting lets the current sizing finish before the frame is moved.
  if (m_pFrame && m_pFrame->GetFrameWnd() && m_pFrame->GetFrameWnd()->GetSafeHwnd()) {
    PostMessage(WM_QUOTE_LAYOUT_FRAME, nType, MAKELPARAM(cx, cy));
  }
}

// Ignores its parameters and works from the two windows, so RestoreTabState can call it directly
// with zeros, and several queued messages do no more than repeat the layout.
LRESULT CQuoteBoardView::LayoutFrame(WPARAM, LPARAM) {
  CWnd* frame = m_pFrame ? m_pFrame->GetFrameWnd() : nullptr;
  if (frame == nullptr || frame->GetSafeHwnd() == nullptr) return 0;
  // The frame is placed first, because RecalcLayout divides the frame's current size among its
  // panes.
  quoteboard::PlaceFrameBelowForm(*this, *frame);
  m_pFrame->RecalcLayout();
  return 0;
}

// Saved state -------------------------------------------------------------------------------

CString CQuoteBoardView::BuildSymbolList() {
  CString list;
  if (m_pGrid == nullptr) return list;
  for (int row = 0; row < m_pGrid->GetItemCount(); ++row) {
    const auto* item = reinterpret_cast<CQuoteBoardItem*>(m_pGrid->GetItemData(row));
    if (item == nullptr) continue;
    list += CString(win32::MultiByteToWide(item->GetData().symbol, CP_THREAD_ACP).c_str());
    list += item->IsUnderlying() ? u";1," : u";0,";
  }
  if (!list.IsEmpty()) list.Delete(list.GetLength() - 1);
  return list;
}

void CQuoteBoardView::SaveTabState(CSettingsStore& store) {
  UpdateData(TRUE);
  store.Write(u"AccountID", m_strAccount.GetString());
  store.Write(u"AccountIDList2", BuildSymbolList().GetString());
  // LoadTabState turns to this key only if AccountIDList2 cannot be read; blanking it leaves no
  // outdated list behind.
  store.Write(u"AccountIDList", u"");
  Config()->CheckQty(m_nQty);
  store.Write(u"Qty", m_nQty);
  // Both strings stay empty when the group view is off, and writing them anyway replaces groups
  // saved earlier.
  CString group_infos;
  CString row_groups;
  if (m_pGrid && m_pGrid->IsGroupViewEnabled()) {
    int previous = 0;
    for (int row = 0; row < m_pGrid->GetItemCount(); ++row) {
      const int group = m_pGrid->GetRowGroupId(row);
      // A header is written where the group changes from one row to the next. Rows in groups 1, 1,
      // 2 with headers A and B give "A|1,B|2" and the row list "1,1,2". Row 0 is tested separately
      // because previous starts at 0, which may itself be the first row's group.
      if (row == 0 || group != previous) {
        CString entry;
        entry.Format(u"%s|%d", m_pGrid->GetGroupHeader(group).GetString(), group);
        group_infos += (group_infos.IsEmpty() ? CString() : CString(u",")) + entry;
      }
      CString id;
      id.Format(u"%d", group);
      row_groups += (row == 0 ? CString() : CString(u",")) + id;
      previous = group;
    }
  }
  store.Write(u"GridGroupInfos", group_infos.GetString());
  store.Write(u"GridRowGroupInfo", row_groups.GetString());
}

void CQuoteBoardView::LoadTabState(CSettingsStore& store) {
  CString saved_account;
  store.Read(u"AccountID", saved_account);
  const CString account(win32::MultiByteToWide(CCommData::GetInstance()->GetCurAccountID(), CP_ACP).c_str());
  CString list;
  // Which key was found also decides the format: entries of AccountIDList2 use ';' before the
  // flag, those of AccountIDList use '|'.
  const bool is_list2 = store.Read(u"AccountIDList2", list) != FALSE;
  if (!is_list2) store.Read(u"AccountIDList", list);
  int qty = 0;
  store.Read(u"Qty", qty);
  CString group_infos;
  CString row_groups;
  store.Read(u"GridGroupInfos", group_infos);
  store.Read(u"GridRowGroupInfo", row_groups);
  RestoreTabState(account, list, is_list2, group_infos, row_groups, qty, 1);
}

// The order of steps counts: groups are added to the list pane, and the queue of row groups is
// filled, before ParseSymbolList adds the rows that refer to them.
void CQuoteBoardView::RestoreTabState(const CString& account, const CString& list, bool is_list2,
                                      const CString& group_infos, const CString& row_group_info, int qty, int confirm) {
  m_AccountEdit.SetAccount(account, account);
  m_strAccount = account;
  m_nQty = qty;
  Config()->CheckQty(m_nQty);
  // SaveTabState does not store this choice. LoadTabState passes 1, so a reloaded tab starts with
  // confirmation on.
  if (confirm == 1) m_nConfirmChoice = 0;
  CQuoteBoardDocument* document = GetQuoteDocument();
  IQuoteListPane* list_pane = document ? document->GetListView() : nullptr;
  if (list_pane && !group_infos.IsEmpty()) {
    for (const CString& entry : SplitUntilEmpty(group_infos, u',')) {
      // "A|1" gives header A with id 1. An entry without a bar is taken whole as the header, with
      // id 0.
      const int bar = entry.Find(u'|');
      const CString header = bar < 0 ? entry : entry.Left(bar);
      const int id = bar < 0 ? 0 : _wtoi(entry.Mid(bar + 1).GetString());
      list_pane->AddGroup(id, header);
    }
  }
  for (const CString& id : SplitUntilEmpty(row_group_info, u',')) m_RestoreGroups.push_back(_wtoi(id.GetString()));
  // The frame takes the view's size first: its own layout, posted by OnSize, comes after the
  // rows, which would fit the columns to the grid at the size it was made with, and a last
  // column that fills the rest of a small grid stays narrow at the grid's real size.
  LayoutFrame(0, 0);
  ParseSymbolList(list, is_list2);
  UpdateData(FALSE);
}

// Turns the saved list into entries and hands them to the model in one call. With groups 3 and 4
// queued, "AB;0,CD;1" becomes AB, not underlying, group 3, and CD, underlying, group 4, provided
// the lookup keeps AB.
void CQuoteBoardView::ParseSymbolList(const CString& list, bool is_list2) {
  std::vector<CQuoteBoardModel::SymbolEntry> entries;
  const char16_t separator = is_list2 ? u';' : u'|';
  int start = 0;
  while (start <= list.GetLength()) {
    int end = list.Find(u',', start);
    if (end < 0) end = list.GetLength();
    const CString entry = list.Mid(start, end - start);
    start = end + 1;
    // Empty entries are passed over without taking a group from the queue, so a stray comma does
    // not shift the groups of later rows.
    if (entry.IsEmpty()) continue;
    const int split = entry.Find(separator);
    CString symbol = split < 0 ? entry : entry.Left(split);
    const int flag = split < 0 ? 0 : _wtoi(entry.Mid(split + 1).GetString());
    // Passed on when no saved group is left, which includes every row after the queue has been
    // cleared below.
    int group = -2;
    // The group is taken before the symbol is looked up, because the queue has one id for each
    // entry, whether or not that entry survives.
    if (!m_RestoreGroups.empty()) {
      group = m_RestoreGroups.front();
      m_RestoreGroups.pop_front();
    }
    // Only entries with flag 0 go through the symbol lookup; underlyings keep the name as saved.
    // An entry whose symbol is empty after the lookup is left out.
    if (flag == 0) {
      CSymbolDetailDataBase::GetInstance()->SearchSymbolName(symbol);
      if (symbol.IsEmpty()) {
        // The saved groups no longer line up with the rows that follow.
        m_RestoreGroups.clear();
        continue;
      }
    }
    entries.push_back({win32::WideToMultiByte(symbol.GetString(), CP_ACP), flag != 0, group});
  }
  if (CQuoteBoardDocument* document = GetQuoteDocument()) document->GetModel().AddSymbols(entries);
}
