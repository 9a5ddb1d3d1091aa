/*
 * Ties a depth pane's list to one price column, on which its market data, order book, order entry
 * and order amend objects are built. TakeSymbol has to run before FollowDepthFeeds and
 * SubscribeSymbol, which use the symbol and exchange flag it stores. One worker updates the market
 * data; the other refreshes the individual list and has the window repaint. The list belongs to
 * the UI thread, so UpdateCell posts rows over from other threads. When the window goes, the
 * column is marked as stopping and both workers are joined before the order push and the feeds are
 * dropped.
 */
#include "depth_ladder/price_ladder_pane_base.h"

#include <cfloat>
#include <cstring>
#include <utility>

#include <boost/bind/bind.hpp>

#include "base/logging.h"
#include "common_api/broadcast_manage2.h"
#include "common_api/comm_data.h"
#include "depth_ladder/ladder_market_data.h"
#include "depth_ladder/ladder_order_amend.h"
#include "depth_ladder/ladder_order_book.h"
#include "depth_ladder/ladder_order_entry.h"
#include "depth_ladder/ladder_price_column.h"
#include "depth_ladder/ladder_worker.h"
#include "depth_ladder/long_price_depth_mode.h"
#include "depth_ladder/symbol_subscriber.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "module/depth_ladder_strings.h"
#include "module/pane_choices.h"
#include "order_panes/order_pane_shared.h"
#include "order_ticket/order_ticket_exports.h"
#include "ui/grid/grid_torvi_list.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/thread.h"

using depth_ladder::LoadLadderString;

IMPLEMENT_DYNAMIC(CPriceLadderPaneBase, CRCPaneDialog)

BEGIN_MESSAGE_MAP(CPriceLadderPaneBase, CRCPaneDialog)
END_MESSAGE_MAP()

CPriceLadderPaneBase::CPriceLadderPaneBase(std::unique_ptr<CGridTorviList> list, const PaneIds& ids)
    : m_pList(std::move(list)),
      m_pSubscriber(std::make_unique<CSymbolSubscriber>()),
      m_pLongDepth(std::make_unique<CLongPriceDepthMode>()),
      m_pColumn(std::make_unique<LadderPriceColumn>()),
      m_pBook(std::make_unique<LadderOrderBook>(*m_pColumn)),
      m_pMarket(std::make_unique<LadderMarketData>(*m_pColumn, *m_pSubscriber)),
      m_pEntry(std::make_unique<LadderOrderEntry>(*m_pColumn, *m_pMarket)),
      m_pAmend(std::make_unique<LadderOrderAmend>(*m_pColumn)),
      m_Ids(ids) {
  // The list must not be null, since later methods dereference it without a test. The initialisers
  // above also dereference m_pColumn, m_pSubscriber and m_pMarket, so the class has to declare
  // those before the members built from them.
  DCHECK(m_pList);
  m_pEntry->visitor = this;
  // The dialog gets the pane's centre in screen coordinates: a pane from 100 to 500 across gives x
  // = 300. Any result but 0 lets the order go on.
  m_pEntry->confirm_order = [this](tagCLIENT_ORDER_REQUESTCREATE* record) {
    CRect rect;
    GetWindowRect(&rect);
    return OrderConfirmDlg(record, (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2) != 0;
  };
  m_pAmend->visitor = this;
  m_pAmend->confirm = [this](unsigned title_id, const std::u16string& text) {
    const CString title = LoadLadderString(title_id);
    return TrvMessageBox(this, title.GetString(), text.c_str(), nullptr, CSize(0, 0), kTrvMessageBoxConfirm, 1) == IDOK;
  };
  // Posted rather than sent, so whoever finished the build does not wait for the window to handle
  // it.
  m_pColumn->on_built = [this] {
    m_pMarket->UpdateIndividualListOnUI();
    if (GetSafeHwnd() != nullptr) PostMessage(m_Ids.column_built_message, 0, 0);
  };
  m_pColumn->repaint_row = [this](int row) { UpdateCell(row); };
  // The workers are only created here; StartWorkers starts them. Their functions use the market
  // data and the column through `this`.
  m_pPriceWorker = std::make_unique<LadderWorker>(ids.price_worker_name, [this] { Update_Item(); });
  m_pRefreshWorker = std::make_unique<LadderWorker>(ids.refresh_worker_name, [this] { Update_UIRefresh(true); });
}

// The workers were joined when the window went; resetting them here, price update first,
// joins any that a pane never shown had started. The rest go in the reverse of their order.
CPriceLadderPaneBase::~CPriceLadderPaneBase() {
  // The workers' functions use m_pMarket and m_pColumn, so both threads have to end before those
  // members are destroyed.
  m_pPriceWorker.reset();
  m_pRefreshWorker.reset();
}

int CPriceLadderPaneBase::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CDockablePane::OnCreate(lpCreateStruct) == -1) return -1;
  SetMiniFrameRTC(m_Ids.mini_frame);
  CRect rect(lpCreateStruct->x, lpCreateStruct->y, lpCreateStruct->x + lpCreateStruct->cx,
             lpCreateStruct->y + lpCreateStruct->cy);
  // The creation rectangle is relative to the parent's client area, while a floating position is
  // in screen coordinates. An empty rectangle leaves the remembered one as it was.
  if (CWnd* parent = GetParent()) parent->ClientToScreen(&rect);
  if (!rect.IsRectEmpty()) m_recentDockInfo.m_rectRecentFloatingRect = rect;
  return 0;
}

void CPriceLadderPaneBase::DoDataExchange(CDataExchange* pDX) {
  CRCPaneDialog::DoDataExchange(pDX);
  // The first exchange attaches the list object to its control. Until then it has no handle, which
  // is why other methods test GetSafeHwnd.
  DDX_Control(pDX, static_cast<int>(m_Ids.list), *m_pList);
  ExchangeOrderQty(pDX);
  DDX_Check(pDX, static_cast<int>(m_Ids.t_plus_1_check), m_nTPlus1);
  DDX_Check(pDX, static_cast<int>(m_Ids.confirm_check), m_nConfirm);
}

void CPriceLadderPaneBase::StartWorkers() {
  // Set before the workers start. The callback holds a plain pointer to the market data, so it
  // must not be called after that object is gone.
  m_pSubscriber->SetUpdateCallback(
      boost::bind(&LadderMarketData::OnPriceInfoUpdate, m_pMarket.get(), boost::placeholders::_1));
  m_pPriceWorker->Start();
  m_pRefreshWorker->Start();
}

void CPriceLadderPaneBase::RegisterOrderPush() {
  // Kept because OnNcDestroy has to unregister under the same account, even if the current one has
  // changed by then.
  m_strPushAccount = CCommData::GetInstance()->GetCurAccountID();
  IBroadcastManage2::Manager()->RegClientOrderPush(m_strPushAccount, this,
                                                   boost::bind(&LadderOrderBook::RtnClient_Order_Push, m_pBook.get(),
                                                               boost::placeholders::_1, boost::placeholders::_2));
}

// Symbols ------------------------------------------------------------------------------------

CString CPriceLadderPaneBase::TakeSymbol(const CString& symbol, UINT pane_name) {
  m_strSymbol = order_panes::NarrowText(symbol);
  CString title = symbol;
  if (const auto details = CCommData::GetInstance()->GetSymboldetailDB(m_strSymbol.c_str())) {
    m_bHasDetails = true;
    // The match is exact, since the terminator is compared too: "HKFE" does not count as "HKF".
    m_bHKF = std::strncmp(details->Exchange, "HKF", sizeof(details->Exchange)) == 0;
    m_pColumn->SetSymbolParameters(details->DecInPremium, details->TicksPerPoint, details->TickSize);
    const std::string english(details->EName, strnlen(details->EName, sizeof(details->EName)));
    // Symbol ABC with the English name Alpha and a pane text of Depth gives "ABC(Alpha) -- Depth".
    // Without details the title is the bare symbol.
    title = symbol + u"(" + order_panes::WideText(english) + u")" + u" -- " + LoadLadderString(pane_name);
  } else {
    // Without details the grid and the exchange are unknown: nothing is traded until a later
    // load finds them.
    m_bHasDetails = false;
  }
  return title;
}

void CPriceLadderPaneBase::FollowDepthFeeds() {
  // The exchange flag is set before the depth callbacks are attached, so that the first depth they
  // deliver is handled with the new symbol's flag.
  m_pMarket->SetHKF(m_bHKF);
  m_pLongDepth->SetDetailCallback(
      boost::bind(&LadderMarketData::OnUpdateLPriceDepth, m_pMarket.get(), boost::placeholders::_1));
  m_pSubscriber->SetDetailCallback(
      boost::bind(&LadderMarketData::OnUpdatePriceDepth, m_pMarket.get(), boost::placeholders::_1));
}

void CPriceLadderPaneBase::SubscribeSymbol() {
  // The book is given the symbol before it asks for the unfilled orders.
  m_pBook->SetSymbol(m_strSymbol);
  m_pBook->RequestUnFilledOrderList(this);
  m_pSubscriber->SetSymbol(m_strSymbol);
  // The market data learns the long depth symbol before that feed is started, so it is prepared
  // for the feed's first update.
  m_pMarket->SetLongDepthSymbol(m_strSymbol);
  m_pLongDepth->SetSymbol(m_strSymbol);
}

void CPriceLadderPaneBase::OnClearAll() {
  DCHECK(m_dwUiThread == 0 || GetCurrentThreadId() == m_dwUiThread) << "UI thread";
  // Emptied first, so the list stops asking for rows before the column behind it is cleared. The
  // feeds are then dropped ahead of the data they fill.
  if (m_pList->GetSafeHwnd() != nullptr) m_pList->SetItemCountEx(0, LVSICF_NOINVALIDATEALL);
  m_pSubscriber->UnRegSymbol();
  m_pLongDepth->Clear();
  m_pMarket->Clear();
  SetTitle(CString());
  m_pColumn->Clear();
  // Lifted last, when the column is empty: while it is set, UpdateCell, RefreshList and the
  // refresh pass do nothing.
  m_pColumn->SetStopping(false);
}

void CPriceLadderPaneBase::SetTitle(const CString& title) { depth_ladder::ShowPaneTitle(*this, title); }

void CPriceLadderPaneBase::FocusList() {
  if (m_pList->GetSafeHwnd() != nullptr) m_pList->SetFocus();
}

// Appends to the vector without clearing it, so entries already there are kept.
void CPriceLadderPaneBase::GetVistors(std::vector<void*>& visitors) {
  visitors.push_back(m_pSubscriber.get());
  visitors.push_back(m_pLongDepth.get());
  // The pane owns its list and settings requests, its order push and its orders' requests.
  visitors.push_back(this);
}

// Workers ------------------------------------------------------------------------------------

void CPriceLadderPaneBase::Update_Item() { m_pMarket->Update_Item(); }

void CPriceLadderPaneBase::Update_UIRefresh(bool) {
  // A pass with no new market data ends here and costs the UI thread nothing.
  if (m_pColumn->IsStopping() || !m_pMarket->IsDirty()) return;
  m_pMarket->UpdateIndividualListOnUI();
  // The list's own work runs on the UI thread while this thread waits.
  if (GetSafeHwnd() != nullptr) SendMessage(m_Ids.refresh_list_message, 0, 0);
  m_pMarket->TakeDirty();
}

bool CPriceLadderPaneBase::AreWorkersRunning() const {
  return m_pPriceWorker->IsRunning() && m_pRefreshWorker->IsRunning();
}

bool CPriceLadderPaneBase::RefreshList() {
  // The refresh worker sends it; the list is touched on the UI thread only.
  DCHECK(m_dwUiThread == 0 || GetCurrentThreadId() == m_dwUiThread) << "UI thread";
  // False tells the caller that the list was left untouched.
  if (m_pColumn->IsStopping() || m_pList->GetSafeHwnd() == nullptr) return false;
  m_pList->FitAllColumns(FALSE);
  // FALSE leaves the background unerased, which avoids flicker on frequent refreshes.
  m_pList->Invalidate(FALSE);
  return true;
}

LRESULT CPriceLadderPaneBase::OnRepaintRow(WPARAM wParam, LPARAM) {
  // The receiving end of UpdateCell's post: now on the UI thread, the same call goes on to
  // invalidate the row. The stop flag and the handles are tested again, as they may have changed
  // while the message waited.
  UpdateCell(static_cast<int>(wParam));
  return 0;
}

void CPriceLadderPaneBase::UpdateCell(int row) {
  if (m_pColumn->IsStopping() || GetSafeHwnd() == nullptr) return;
  // m_dwUiThread has to hold the UI thread's id before this is called; with any other value, even
  // the UI thread would keep posting the row to itself.
  if (GetCurrentThreadId() != m_dwUiThread) {
    PostMessage(m_Ids.repaint_row_message, static_cast<WPARAM>(row), 0);
    return;
  }
  if (m_pList->GetSafeHwnd() == nullptr) return;
  // A row shows at its own place, or shifted by the freeze window.
  int list_row = row;
  if (m_pColumn->IsFreeze() && m_pColumn->GetMidRow() >= 0) {
    // The freeze window shows the middle row at the freeze limit. With a middle row of 500 and a
    // limit of 10, row 503 is at list row 13; row 480 comes to -10 and is dropped by the range
    // test.
    list_row = row - m_pColumn->GetMidRow() + m_pColumn->GetFreezeLimit();
  }
  if (list_row >= 0 && list_row < m_pList->GetItemCount()) m_pList->InvalidateRow(list_row);
}

void CPriceLadderPaneBase::OnNcDestroy() {
  // An exception skips the remaining steps of this block but is logged, and the base class still
  // gets the message.
  try {
    // Both workers are signalled and the column is marked as stopping before the first join, so
    // they can wind down side by side.
    m_pRefreshWorker->Signal();
    m_pColumn->SetStopping(true);
    m_pPriceWorker->Signal();
    // The refresh pass may be waiting for this thread: the joins serve what it sends.
    m_pRefreshWorker->Join();
    m_pPriceWorker->Join();
    // Dropped after the joins, when neither worker is running any more.
    IBroadcastManage2::Manager()->UnRegClientOrderPush(m_strPushAccount, this);
    m_pSubscriber->UnRegSymbol();
    m_pLongDepth->Clear();
  } catch (...) {
    LOG(WARNING) << m_Ids.closing_failure;
  }
  CPane::OnNcDestroy();
}

// Layout and scrolling -----------------------------------------------------------------------

void CPriceLadderPaneBase::LayOutPane(int cx, int cy, int list_bottom, std::span<const ControlPlace> places) {
  if (m_pList->GetSafeHwnd() == nullptr) return;
  // The list starts 80 down, so `list_bottom` covers that strip as well as the one below. With cy
  // = 600 and list_bottom = 130, the list is 470 high, ends at 550 and leaves 50 underneath.
  m_pList->MoveWindow(0, 80, cx, cy - list_bottom);
  for (const ControlPlace& place : places) {
    // `dy` is measured up from the pane's bottom edge, so the controls move with it. An id without
    // a control is skipped.
    if (CWnd* control = GetDlgItem(place.id)) control->MoveWindow(place.x, cy - place.dy, place.w, 27);
  }
  // The first two sizes come while the pane is set up: the widths are laid out from the third.
  if (!m_bFirstSize) {
    m_bLayoutSwitch = false;
    m_bFirstSize = true;
  } else if (!m_bSecondSize) {
    m_bLayoutSwitch = false;
    m_bSecondSize = true;
  } else {
    m_bLayoutSwitch = true;
  }
  ListCtrLayout();
}

void CPriceLadderPaneBase::SetUpPriceList(const std::function<CGridColumnTrait*(int column)>& trait_of) {
  CGridTorviList& list = *m_pList;
  list.EnableHeaderMenu(FALSE);
  list.SetCellMargin(1.2);
  CFont font;
  // The size is in tenths of a point, so this is 8.5 points. The list receives the LOGFONT
  // description, not the local font, which is destroyed on return.
  font.CreatePointFont(85, u"Arial");
  LOGFONTW logfont{};
  font.GetLogFont(&logfont);
  list.SetListFont(logfont);
  list.InsertHiddenLabelColumn();
  list.SetRowColor(RGB(183, 196, 198), RGB(225, 231, 232));
  // Starts at 1 because the hidden label column already takes 0, which keeps list column numbers
  // equal to the indexes of kColumnSetups.
  for (int column = 1; column < order_panes::kColumnCount; ++column) {
    const order_panes::ColumnSetup& setup = order_panes::kColumnSetups[column];
    // Switched off just before the price column goes in, so columns 1 to 4 are inserted under the
    // earlier setting.
    if (column == order_panes::kPriceColumn) list.EnableScrollFitAll(FALSE);
    list.InsertColumnTrait(column, setup.heading, setup.format, setup.width, column, trait_of(column));
  }
}

void CPriceLadderPaneBase::ListCtrLayout() {
  if (m_bLayoutSwitch) order_panes::LayOutColumns(*m_pList);
  // The switch holds back a single call: it is on again afterwards, so the next call lays the
  // columns out unless LayOutPane clears it first.
  m_bLayoutSwitch = true;
}

void CPriceLadderPaneBase::ScrollToPosInListCtrl(double first, double second) {
  DCHECK(m_dwUiThread == 0 || GetCurrentThreadId() == m_dwUiThread) << "UI thread";
  // The freeze window holds its middle row at a fixed place, so the prices are ignored and the
  // list returns to that place.
  if (m_pColumn->IsFreeze()) {
    ScrollToListCtrlCenter();
    return;
  }
  order_panes::ScrollToPrices(*m_pList, *m_pColumn, first, second);
}

void CPriceLadderPaneBase::ScrollToPosInListCtrl(double price) {
  DCHECK(m_dwUiThread == 0 || GetCurrentThreadId() == m_dwUiThread) << "UI thread";
  // Unlike the form with two prices, this one does not move a frozen list at all.
  if (m_pColumn->IsFreeze()) return;
  order_panes::ScrollToPrice(*m_pList, *m_pColumn, price);
}

void CPriceLadderPaneBase::ScrollToListCtrlCenter() {
  DCHECK(m_dwUiThread == 0 || GetCurrentThreadId() == m_dwUiThread) << "UI thread";
  // The freeze limit is the list row where UpdateCell's shift puts the middle row.
  order_panes::EnsureVisibleAround(*m_pList,
                                   m_pColumn->IsFreeze() ? m_pColumn->GetFreezeLimit() : LadderSymbolData::kCentreRow);
}

bool CPriceLadderPaneBase::GetSelectedPriceFromListCtrl(int list_row, double& price, CString& text) {
  if (list_row < 0) return false;
  // Reads the price from the text shown in the cell, so it needs no correction for the freeze
  // window's shift. A negative row, as from a click outside the rows, has already returned false
  // with the outputs unchanged.
  return order_panes::ReadRowPrice(GetCellText(list_row, order_panes::kPriceColumn), price, text);
}

// The four price buttons share this pattern: scroll to the price, which does nothing while frozen,
// then move the focus from the button back to the list.
void CPriceLadderPaneBase::OnBnClickedButtonHigh() {
  ScrollToPosInListCtrl(m_pMarket->GetHigh());
  FocusList();
}

void CPriceLadderPaneBase::OnBnClickedButtonLow() {
  ScrollToPosInListCtrl(m_pMarket->GetLow());
  FocusList();
}

void CPriceLadderPaneBase::OnBnClickedButtonPClose() {
  ScrollToPosInListCtrl(m_pMarket->GetPrevClose());
  FocusList();
}

void CPriceLadderPaneBase::OnBnClickedButtonOpen() {
  ScrollToPosInListCtrl(m_pMarket->GetOpen());
  FocusList();
}

// Orders -------------------------------------------------------------------------------------

int CPriceLadderPaneBase::GetBuySellType(int column) {
  // Columns 1 to 4 are the bid side and 6 to 9 the ask side. The price column and the hidden one
  // give 0, which callers take as no side.
  if (column >= 1 && column <= 4) return LadderOrderAmend::kBuy;
  if (column >= 6 && column <= 9) return LadderOrderAmend::kSell;
  return 0;
}

void CPriceLadderPaneBase::OnClickCheckConfirm() {
  m_nConfirm = m_nConfirm != 0 ? 0 : 1;
  // Reads the controls back into the members, so the value that stays is the check box's own
  // state. The order quantity and the other check box are read along with it.
  UpdateData(TRUE);
}

void CPriceLadderPaneBase::OnClickCheckTPlus1() {
  m_nTPlus1 = m_nTPlus1 != 0 ? 0 : 1;
  UpdateData(TRUE);
}

void CPriceLadderPaneBase::OnNMRClickList(NMHDR* pNMHDR, LRESULT* pResult) {
  const auto* activate = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR);
  *pResult = 0;
  // Read first, so that m_nConfirm below reflects the check box as it stands now.
  UpdateData(TRUE);
  double price = DBL_MAX;
  CString text;
  const int side = GetBuySellType(activate->iSubItem);
  // A click on the price column or on a row without a price cancels nothing, but the list still
  // takes the focus.
  if (side != 0 && GetSelectedPriceFromListCtrl(activate->iItem, price, text)) {
    m_pAmend->CancelAtPrice(price, std::u16string(text.GetString()), side, m_nConfirm != 0);
  }
  FocusList();
}

// Unlike the right click on a row, the three cancel buttons do not pass the pane's confirmation
// choice on.
void CPriceLadderPaneBase::OnBnClickedButtonCancelAll() {
  m_pAmend->CancelAll();
  FocusList();
}

void CPriceLadderPaneBase::OnBnClickedButtonCancelBid() {
  m_pAmend->CancelSide(LadderOrderAmend::kBuy);
  FocusList();
}

void CPriceLadderPaneBase::OnBnClickedButtonCancelAsk() {
  m_pAmend->CancelSide(LadderOrderAmend::kSell);
  FocusList();
}
