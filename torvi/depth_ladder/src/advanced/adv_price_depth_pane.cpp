/*
 * Shows the price depth of one symbol in a virtual list, fed by two sources: a five-level record
 * when the exchange is HKF and a longer container of levels otherwise, with m_bHKF choosing which
 * one is read. Feed callbacks replace the held copies under their locks and raise m_bDirty; the
 * refresh worker turns that flag into a posted redraw, and the list then asks for cell texts,
 * which are read from the copies under the same locks. A second worker polls the price caches and
 * passes newer records to the subscriber. Changing the symbol clears the old copies and stamps
 * before the new subscription begins.
 */
#include "depth_ladder/adv_price_depth_pane.h"

#include <algorithm>
#include <cfloat>
#include <cstring>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "advanced/adv_ids.h"
#include "advanced/adv_price_depth_down_part.h"
#include "base/logging.h"
#include "common_api/comm_data.h"
#include "common_api/i_master.h"
#include "common_api/price_depth_data.h"
#include "common_api/symbol_detail_database.h"
#include "config_store/config_data.h"
#include "depth_ladder/depth_ladder_exports.h"
#include "depth_ladder/depth_records.h"
#include "depth_ladder/ladder_worker.h"
#include "depth_ladder/long_price_depth_mode.h"
#include "depth_ladder/price_depth_traits.h"
#include "depth_ladder/symbol_subscriber.h"
#include "mfc/data_exchange.h"
#include "mfc/menu.h"
#include "mfc/message_map.h"
#include "mfc/settings_store.h"
#include "mfc/win_app.h"
#include "module/cache_stamps.h"
#include "module/depth_ladder_strings.h"
#include "module/order_price_text.h"
#include "module/pane_choices.h"
#include "order_ticket/picker_exports.h"
#include "torviapi/df_push_records.h"
#include "torviapi/price_cache_depth.h"
#include "torviapi/price_cache_info.h"
#include "ui/grid/grid_column_manager_profile.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/grid/grid_torvi_list.h"
#include "ui/panes/pane_state_key.h"
#include "ui/panes/popup_frames.h"
#include "ui/widgets/list_popup.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/code_page.h"
#include "win32/listview.h"

using namespace adv_ids;

namespace {

constexpr UINT kWmMainFrameMenu = 3125;
constexpr WPARAM kOpenedWindowsMenu = 3137;
constexpr UINT WM_OPEN_TICK_CHART = 3255;
constexpr UINT WM_OPEN_KCHART = 3256;
constexpr UINT WM_OPEN_TICK_DATA = 3257;
constexpr UINT WM_OPEN_ADV_KCHART = 3258;

// 1016 is the host's one-minute chart without a menu item of its own.
constexpr depth_ladder::ChartCommand kChartCommands[] = {
    {1014, 8072, WM_OPEN_TICK_DATA, 0},  {1015, 8073, WM_OPEN_TICK_CHART, 0}, {1016, 8074, WM_OPEN_KCHART, 1},
    {1017, 8074, WM_OPEN_KCHART, 1},     {1018, 8075, WM_OPEN_KCHART, 2},     {1019, 8076, WM_OPEN_KCHART, 3},
    {1024, 8077, WM_OPEN_KCHART, 23},    {1020, 8104, WM_OPEN_KCHART, 4},     {1021, 8078, WM_OPEN_KCHART, 5},
    {1022, 8079, WM_OPEN_KCHART, 6},     {1023, 8080, WM_OPEN_KCHART, 7},     {1025, 8074, WM_OPEN_ADV_KCHART, 1},
    {1026, 8075, WM_OPEN_ADV_KCHART, 2}, {1027, 8076, WM_OPEN_ADV_KCHART, 3}, {1028, 8077, WM_OPEN_ADV_KCHART, 23},
    {1029, 8104, WM_OPEN_ADV_KCHART, 4}, {1030, 8078, WM_OPEN_ADV_KCHART, 5}, {1031, 8079, WM_OPEN_ADV_KCHART, 6},
    {1032, 8080, WM_OPEN_ADV_KCHART, 7},
};
// The K-chart sub-menu: one minute to 60 minutes; the second sub-menu adds the day.
constexpr UINT kKChartItems[] = {1017, 1018, 1019, 1024, 1020, 1021, 1022};
constexpr UINT kAdvChartItems[] = {1025, 1026, 1027, 1028, 1029, 1030, 1031, 1032};

// Subscriber and cache keys are narrow strings in the ANSI code page, so symbols from the UI go
// through this conversion before they are compared or looked up.
std::string Narrow(const CString& text) { return win32::WideToMultiByte(text.GetString(), CP_ACP); }
CString Wide(const std::string& text) { return CString(win32::MultiByteToWide(text, CP_ACP).c_str()); }

// A picked price opens the advanced order pane: the advanced pane never sends an order itself.
class CAdvPriceDepthPriceSubMenuCmdHandle : public CSubMenuCommandHandle {
 public:
  explicit CAdvPriceDepthPriceSubMenuCmdHandle(CAdvPriceDepthDockPane* pane) : m_pPane(pane) {}
  void DoCommand(CGridListCtrlEx*, int, int, double price) override {
    IMaster* master = DepthLadderModule::GetMaster();
    // Without a master there is nothing to open the order pane with, and the pick is ignored.
    if (master == nullptr) return;
    const CString account = Wide(CCommData::GetInstance()->GetCurAccountID());
    // The symbol is read when the command runs, from the data then held, so it is empty if the
    // pane was cleared while the menu was open.
    master->CreateAdvOrderDlg(account.GetString(), m_pPane->GetCurrentSymbol().GetString(), price, -1);
  }

 private:
  // Not owned: the handler belongs to a price column of this pane's own list.
  CAdvPriceDepthDockPane* m_pPane;
};

}  // namespace

IMPLEMENT_SERIAL(CAdvPriceDepthDockPane, CRCPaneDialog, VERSIONABLE_SCHEMA | 3)

BEGIN_MESSAGE_MAP(CAdvPriceDepthDockPane, CRCPaneDialog)
  ON_WM_CREATE()
  ON_MESSAGE(WM_INITDIALOG, &CAdvPriceDepthDockPane::OnInitDialogMessage)
  ON_WM_SIZE()
  ON_WM_NCDESTROY()
  ON_NOTIFY(NM_RCLICK, kList, &CAdvPriceDepthDockPane::OnRClickList)
  ON_NOTIFY(NM_DBLCLK, kList, &CAdvPriceDepthDockPane::OnDblClickList)
  ON_NOTIFY(LVN_GETDISPINFOW, kList, &CAdvPriceDepthDockPane::OnGetDispInfo)
  ON_MESSAGE(WM_ADV_DEPTH_REDRAW, &CAdvPriceDepthDockPane::OnRedraw)
  ON_MESSAGE(WM_ADV_DEPTH_PRICE_INFO, &CAdvPriceDepthDockPane::OnPriceInfoWaiting)
  ON_COMMAND(kCmdInsertSymbol, &CAdvPriceDepthDockPane::OnInsertSymbol)
  ON_COMMAND(kCmdAdvancedOrder, &CAdvPriceDepthDockPane::OnOrderTicket)
  ON_COMMAND(kCmdQuoteRequest, &CAdvPriceDepthDockPane::OnQuoteRequest)
  ON_COMMAND(kCmdClearAll, &CAdvPriceDepthDockPane::OnClearAllCommand)
  ON_COMMAND(kCmdTickerData, &CAdvPriceDepthDockPane::OnTickerData)
  ON_COMMAND(kCmdTickerChart, &CAdvPriceDepthDockPane::OnTickerChart)
  ON_COMMAND_RANGE(kCmdFirstChart, kCmdLastChart, &CAdvPriceDepthDockPane::OnChartCommand)
END_MESSAGE_MAP()

CAdvPriceDepthDockPane::CAdvPriceDepthDockPane()
    : m_pList(std::make_unique<CGridTorviList>()),
      m_pLowerPart(std::make_unique<CAdvPriceDepthDownPart>()),
      m_pStrip(std::make_unique<CAdvPriceDepthSplitter>()),
      m_pSubscriber(std::make_unique<CSymbolSubscriber>()),
      m_pLongDepth(std::make_unique<CLongPriceDepthMode>()),
      m_SymbolTime(base::TimeTicks::Now()),
      m_nFitWindowSeconds(kFitWindowSeconds) {
  // Both passes reach the pane through `this`. The workers are only built here;
  // OnInitDialogMessage starts them once the windows and callbacks exist.
  m_pPriceWorker = std::make_unique<LadderWorker>("adv-depth-price", [this] { Update_ViewItem(); });
  m_pRefreshWorker = std::make_unique<LadderWorker>("adv-depth-refresh", [this] { Update_BidAskUIRefresh(); });
}

// The explicit resets fix the order of destruction, whatever order the members are declared in.
CAdvPriceDepthDockPane::~CAdvPriceDepthDockPane() {
  // A pane whose window never closed still has its threads: they go before what they use.
  m_pRefreshWorker.reset();
  m_pPriceWorker.reset();
  // The feeds next, while the copies and locks their callbacks reach are still there.
  m_pLongDepth.reset();
  m_pSubscriber.reset();
}

UINT CAdvPriceDepthDockPane::GetDlgTemplateID() const { return kPaneTemplate; }

void CAdvPriceDepthDockPane::DoDataExchange(CDataExchange* pDX) {
  CRCPaneDialog::DoDataExchange(pDX);
  // The first exchange attaches m_pList to the dialog's list control, so SetupList can only work
  // after UpdateData has run.
  DDX_Control(pDX, kList, *m_pList);
}

int CAdvPriceDepthDockPane::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CDockablePane::OnCreate(lpCreateStruct) == -1) return -1;
  // Names the frame class MFC creates when the pane floats; it has to be known before the pane is
  // first floated.
  SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCaptionFrameWnd));
  return 0;
}

// The order matters: the lower part is created, the list is attached and given its columns, the
// strip learns its panes, the callbacks are set, and only then do the threads start. The language
// comes last because it renames columns that must already exist.
LRESULT CAdvPriceDepthDockPane::OnInitDialogMessage(WPARAM wParam, LPARAM lParam) {
  CRCPaneDialog::HandleInitDialog(wParam, lParam);
  CRect lower;
  if (CWnd* placeholder = GetDlgItem(kLowerPlaceholder)) {
    placeholder->GetWindowRect(&lower);
    ScreenToClient(&lower);
  }
  // The window is kStripHeight taller than the 216 pixels it paints. OnSize counts on that surplus
  // when it shares out the height.
  lower.bottom = lower.top + kStripHeight + CAdvPriceDepthDownPart::GetHeight();
  m_pLowerPart->Create(nullptr, u"", WS_CHILD | WS_VISIBLE, lower, this, kLowerPart);
  UpdateData(FALSE);
  SetupList();
  m_pStrip->SubclassDlgItem(kStrip, this);
  m_pStrip->SetPanes(m_pList.get(), m_pLowerPart.get());
  // Both reach the lower part on the UI thread: the price information by a hand-over.
  m_pSubscriber->SetUpdateCallback(
      boost::bind(&CAdvPriceDepthDockPane::HandOverPriceInfo, this, boost::placeholders::_1));
  m_pSubscriber->SetStatusCallback(
      boost::bind(&CAdvPriceDepthDownPart::OnExchangeStatus, m_pLowerPart.get(), boost::placeholders::_1));
  // A first pass may deliver a record right away, so the callbacks above must already be in place.
  m_pPriceWorker->Start();
  m_pRefreshWorker->Start();
  SetLang(CConfigData::GetInstance()->GetLangue());
  return TRUE;
}

void CAdvPriceDepthDockPane::SetupList() {
  CGridTorviList& list = *m_pList;
  // Does nothing before the control is attached, and the column count keeps a second call from
  // inserting everything twice.
  if (list.GetSafeHwnd() == nullptr || list.GetColumnCount() > 0) return;
  list.EnableHeaderMenu(FALSE);
  list.SetCellMargin(1.2);
  CFont font;
  // The size is in tenths of a point, so 85 is 8.5 points. The list receives the LOGFONT, as the
  // local font object ends with this block.
  if (font.CreatePointFont(85, u"Arial")) {
    LOGFONTW logfont{};
    font.GetLogFont(&logfont);
    list.SetListFont(logfont);
  }
  // The hidden column takes index 0, which is why the visible columns are 1 to 4 here and in the
  // code that supplies their texts.
  list.InsertHiddenLabelColumn();
  list.SetRowColor(RGB(183, 196, 198), RGB(225, 231, 232));
  list.InsertColumnTrait(1, u"BQty", LVCFMT_RIGHT, 70, 1, CGridColumnTraitText::CreateInstance());
  list.EnableScrollFitAll(FALSE);
  const struct {
    int column;
    const char16_t* heading;
    COLORREF colour;
    int side;
  } prices[] = {{2, u"BPrice", RGB(255, 192, 203), 0}, {3, u"APrice", RGB(153, 204, 255), 1}};
  // The two price columns share one setup and differ in heading, colour and side: 0 for bid in
  // column 2, 1 for ask in column 3.
  for (const auto& price : prices) {
    auto* trait = CGridColumnTraitAdvPrice::CreateInstance();
    trait->SetPopupColor(price.colour);
    trait->SetSide(price.side);
    // The bound callbacks hold a bare pointer to the pane, which owns the list and so outlives its
    // columns.
    trait->SetGetPriceChangeState(boost::bind(&CAdvPriceDepthDockPane::GetPriceChangeState, this,
                                              boost::placeholders::_1, boost::placeholders::_2));
    trait->SetGetTickSize(boost::bind(&CAdvPriceDepthDockPane::GetSymbolTickPrice, this, boost::placeholders::_1));
    trait->SetGetDecimals(boost::bind(&CAdvPriceDepthDockPane::GetSymbolDecIn, this, boost::placeholders::_1));
    trait->SetGetTicksPerPoint(
        boost::bind(&CAdvPriceDepthDockPane::GetSymbolTickPerPoint, this, boost::placeholders::_1));
    trait->SetCommandHandler(boost::make_shared<CAdvPriceDepthPriceSubMenuCmdHandle>(this));
    list.InsertColumnTrait(price.column, price.heading, LVCFMT_CENTER, 100, price.column, trait);
  }
  list.InsertColumnTrait(4, u"AQty", LVCFMT_RIGHT, 65, 4, CGridColumnTraitText::CreateInstance());
  // Replaces the literal headings above with the loaded ones, now that all the columns exist.
  DoSetLang();
  auto* profiles = new CGridColumnManagerProfile(CString(u"PriceDepth\\AdvPriceDepth"));
  profiles->AddColumnProfile(u"Default");
  profiles->AddColumnProfile(u"Special");
  list.SetupColumnConfig(profiles);
}

// Symbol ---------------------------------------------------------------------------------------

bool CAdvPriceDepthDockPane::TakeModeFromDetails(const std::string& symbol) {
  const auto details = CCommData::GetInstance()->GetSymboldetailDB(symbol.c_str());
  // Without details m_bHKF keeps the previous symbol's value, and the caller has to try again
  // later.
  if (!details) return false;
  // The bound keeps the comparison inside the fixed-size field even if it has no terminator.
  m_bHKF = std::strncmp(details->Exchange, "HKF", sizeof(details->Exchange)) == 0;
  return true;
}

// The list stores no rows, only a count, and asks for texts as it draws. The flag suppresses a
// full repaint here; the redraw message invalidates the rows later.
void CAdvPriceDepthDockPane::SetRowCount() {
  if (m_pList->GetSafeHwnd() != nullptr) {
    m_pList->SetItemCountEx(m_bHKF ? kFiveLevelRows : kLongDepthRows, LVSICF_NOINVALIDATEALL);
  }
}

// The mode is settled first because the row count depends on it. Clearing comes before the new
// subscriptions since it unregisters the old one, and the row count and title come after it since
// it empties both.
void CAdvPriceDepthDockPane::SetSymbol(const CString& symbol) {
  const std::string narrow = Narrow(symbol);
  CString title = symbol;
  if (TakeModeFromDetails(narrow)) {
    const auto details = CCommData::GetInstance()->GetSymboldetailDB(narrow.c_str());
    // strnlen stops at the field's size, so a name that fills the whole field is still read
    // correctly.
    const std::string english(details->EName, strnlen(details->EName, sizeof(details->EName)));
    title = symbol + u"(" + Wide(english) + u")" + u" -- " + depth_ladder::LoadLadderString(kTitleSuffixText);
    m_strAwaitingDetails.clear();
  } else {
    // The view follows the details once they arrive (the redraw looks again).
    m_strAwaitingDetails = narrow;
  }
  // Set before SetSymbol on the feeds, so the first record of the new symbol finds a receiver.
  m_pLongDepth->SetDetailCallback(
      boost::bind(&CAdvPriceDepthDockPane::OnUpdateLongPriceDepth, this, boost::placeholders::_1));
  m_pSubscriber->SetDetailCallback(
      boost::bind(&CAdvPriceDepthDockPane::OnUpdatePriceDepth, this, boost::placeholders::_1));
  OnClearAll();
  m_pSubscriber->SetSymbol(narrow);
  m_pLongDepth->SetSymbol(narrow);
  SetRowCount();
  SetTitle(title);
  if (GetSafeHwnd() != nullptr) SetWindowText(title);
  if (CWnd* frame = CCommData::GetInstance()->GetMainWnd()) {
    // SendMessage returns only after the frame has handled it. It follows SetWindowText, so a
    // handler reading the window's text gets the new title.
    if (frame->GetSafeHwnd() != nullptr) frame->SendMessage(kWmMainFrameMenu, kOpenedWindowsMenu, 0);
  }
  // Restarts the period in which each redraw fits the columns to the new symbol's texts.
  m_SymbolTime = base::TimeTicks::Now();
}

// Takes the locks one after another, never nested, so clearing cannot deadlock with a thread that
// holds one of them for an update.
void CAdvPriceDepthDockPane::OnClearAll() {
  // With a count of zero the list asks for no texts while the copies are being dropped.
  if (m_pList->GetSafeHwnd() != nullptr) m_pList->SetItemCountEx(0, LVSICF_NOINVALIDATEALL);
  m_pSubscriber->UnRegSymbol();
  {
    std::lock_guard<std::mutex> hold(m_PriceInfoLock);
    m_pWaitingPriceInfo.reset();
  }
  // An empty record is needed here: OnPriceInfo ignores null, and the old values would stay on
  // screen.
  m_pLowerPart->OnPriceInfo(boost::make_shared<CPriceInfo>());
  {
    std::lock_guard<std::recursive_mutex> hold(m_LongDepthLock);
    m_pLongDepthCopy.reset();
  }
  {
    // The old symbol's levels never show under a new title.
    std::lock_guard<std::mutex> hold(m_DepthLock);
    m_pDepthCopy.reset();
  }
  SetTitle(CString());
  std::lock_guard<std::mutex> hold(m_StampLock);
  // Forgetting the stamps lets the next polling pass accept a cached record again, even when the
  // same symbol is chosen and its record has not changed since.
  m_PriceStamps.clear();
  m_DepthStamps.clear();
}

void CAdvPriceDepthDockPane::SetTitle(const CString& title) { depth_ladder::ShowPaneTitle(*this, title); }

// This is the symbol of the data held, not of the subscription, so it stays empty until the first
// record arrives. Callers use that to tell whether there is anything to act on.
CString CAdvPriceDepthDockPane::GetCurrentSymbol() const {
  if (m_bHKF) {
    std::lock_guard<std::mutex> hold(m_DepthLock);
    return m_pDepthCopy ? CString(m_pDepthCopy->code) : CString();
  }
  std::lock_guard<std::recursive_mutex> hold(m_LongDepthLock);
  return m_pLongDepthCopy ? Wide(m_pLongDepthCopy->GetSymbol()) : CString();
}

// The row is ignored because one symbol fills the whole list. The lock covers the read, as a feed
// callback may replace the copy at the same time.
int CAdvPriceDepthDockPane::GetSymbolDecIn(int) const {
  if (m_bHKF) {
    std::lock_guard<std::mutex> hold(m_DepthLock);
    return m_pDepthCopy ? m_pDepthCopy->decimals() : 0;
  }
  std::lock_guard<std::recursive_mutex> hold(m_LongDepthLock);
  return m_pLongDepthCopy ? m_pLongDepthCopy->GetDecimals() : 0;
}

int CAdvPriceDepthDockPane::GetSymbolTickPerPoint(int) const {
  if (m_bHKF) {
    std::lock_guard<std::mutex> hold(m_DepthLock);
    return m_pDepthCopy ? m_pDepthCopy->ticks_per_point() : 0;
  }
  std::lock_guard<std::recursive_mutex> hold(m_LongDepthLock);
  return m_pLongDepthCopy ? m_pLongDepthCopy->GetTicksPerPoint() : 0;
}

double CAdvPriceDepthDockPane::GetSymbolTickPrice(int) const {
  if (m_bHKF) {
    std::lock_guard<std::mutex> hold(m_DepthLock);
    // Without data the step is 1.0 rather than 0, so a caller can still divide by it or count in
    // it.
    return m_pDepthCopy ? m_pDepthCopy->price_step() : 1.0;
  }
  std::lock_guard<std::recursive_mutex> hold(m_LongDepthLock);
  return m_pLongDepthCopy ? m_pLongDepthCopy->GetTickSize() : 1.0;
}

// The state is that of the best level, the front row of the container, whichever row is asked for.
// Column 2 gives the bid side and column 3 the ask side; with no levels, or in another column, it
// is 0.
int CAdvPriceDepthDockPane::GetPriceChangeState(int, int column) const {
  std::lock_guard<std::recursive_mutex> hold(m_LongDepthLock);
  if (!m_pLongDepthCopy || m_pLongDepthCopy->GetRows().empty()) return 0;
  const CLongPriceDepth& best = *m_pLongDepthCopy->GetRows().front();
  if (column == 2) return best.GetBidPriceCell().GetChange();
  if (column == 3) return best.GetAskPriceCell().GetChange();
  return 0;
}

// Maps a list row to a level counted from the middle outwards. If kLongDepthRows were 20, rows 9
// and 10 would both give level 0, the best ask and best bid, while rows 0 and 19 would give level
// 9. The result is -1 for a row outside the list or a level the container does not have.
int CAdvPriceDepthDockPane::GetLongPriceDepthIndex(int row) const {
  // The index holds only while the copy stays the same, so callers keep this lock over both the
  // call and the use of the result. That re-entry is why the mutex is recursive.
  std::lock_guard<std::recursive_mutex> hold(m_LongDepthLock);
  if (row < 0 || row >= kLongDepthRows || !m_pLongDepthCopy) return -1;
  const int index = row >= kLongDepthRows / 2 ? row - kLongDepthRows / 2 : kLongDepthRows / 2 - 1 - row;
  return index < static_cast<int>(m_pLongDepthCopy->GetRows().size()) ? index : -1;
}

// Data -----------------------------------------------------------------------------------------

void CAdvPriceDepthDockPane::OnUpdatePriceDepth(boost::shared_ptr<CPriceDepth_Data> record) {
  // A record of the symbol held before a change comes too late: it is dropped.
  if (record && Narrow(CString(record->code)) == m_pSubscriber->GetSymbol()) {
    std::lock_guard<std::mutex> hold(m_DepthLock);
    // The directions are worked out against the outgoing copy, so this must happen before it is
    // replaced. The first record after a clear has nothing to compare with.
    if (m_pDepthCopy) {
      record->best_bid.UpdateDirection(m_pDepthCopy->best_bid);
      record->best_ask.UpdateDirection(m_pDepthCopy->best_ask);
    }
    m_pDepthCopy = std::move(record);
  }
  // Raised for a dropped record as well, which costs one redraw of unchanged data.
  m_bDirty = true;
}

void CAdvPriceDepthDockPane::OnUpdateLongPriceDepth(boost::shared_ptr<CLongPriceDepthContain> container) {
  // A container still on its way when the symbol changed no longer matches the feed's symbol and
  // is dropped.
  if (!container || container->GetSymbol() != m_pLongDepth->GetSymbol()) return;
  {
    std::lock_guard<std::recursive_mutex> hold(m_LongDepthLock);
    // The new container takes over what it needs from the old one while both exist, and only then
    // becomes visible to readers.
    if (m_pLongDepthCopy) container->UpdateFrom(*m_pLongDepthCopy);
    m_pLongDepthCopy = std::move(container);
  }
  m_bDirty = true;
}

void CAdvPriceDepthDockPane::HandOverPriceInfo(boost::shared_ptr<CPriceInfo> info) {
  if (!info) return;
  {
    std::lock_guard<std::mutex> hold(m_PriceInfoLock);
    // A record not yet collected is replaced, so only the newest reaches the lower part.
    m_pWaitingPriceInfo = std::move(info);
  }
  // One message carries the latest record however many arrived meanwhile.
  if (!m_bPriceInfoPosted.exchange(true) && GetSafeHwnd() != nullptr) {
    PostMessage(WM_ADV_DEPTH_PRICE_INFO, 0, 0);
  }
}

LRESULT CAdvPriceDepthDockPane::OnPriceInfoWaiting(WPARAM, LPARAM) {
  // Cleared before the record is taken. A record arriving after the swap then posts its own
  // message; with the order reversed it could find the flag still set and wait without one.
  m_bPriceInfoPosted = false;
  boost::shared_ptr<CPriceInfo> info;
  {
    std::lock_guard<std::mutex> hold(m_PriceInfoLock);
    info.swap(m_pWaitingPriceInfo);
  }
  // The symbol may have changed while the message was queued, so the record is checked again. The
  // lower part is updated outside the lock, leaving the feed free to hand over the next record.
  if (info && info->GetSymbol() == m_pSubscriber->GetSymbol()) m_pLowerPart->OnPriceInfo(info);
  return 0;
}

// One pass of the price worker: fetch both cached records, judge them by their stamps, then give
// the newer ones to the subscriber, whose callbacks bring them back into this pane.
void CAdvPriceDepthDockPane::Update_ViewItem() {
  const std::string symbol = m_pSubscriber->GetSymbol();
  if (symbol.empty()) return;
  boost::shared_ptr<tagSYMBOL_PRICEDEPTH_RSP> depth;
  CSymbolPriceDepth::GetInstance()->GetPriceDepthPtr(symbol, depth);
  boost::shared_ptr<tagSYMBOL_PRICEINFO_PRICE_RSP> price;
  CSymbolPriceInfo::GetInstance()->GetPriceInfoPricePtr(symbol, price);
  bool depth_new = false;
  bool price_new = false;
  {
    // OnClearAll empties the stamps on the UI thread, hence the lock. It covers only the
    // comparison, so the subscriber's callbacks below run without it.
    std::lock_guard<std::mutex> hold(m_StampLock);
    depth_ladder::ApplyWhenNewer(depth, symbol, m_DepthStamps, [&](const auto&) { depth_new = true; });
    depth_ladder::ApplyWhenNewer(price, symbol, m_PriceStamps, [&](const auto&) { price_new = true; });
  }
  if (depth_new) m_pSubscriber->UpdatePriceDepth(depth);
  if (price_new) m_pSubscriber->UpdatePriceInfo(price);
}

void CAdvPriceDepthDockPane::Update_BidAskUIRefresh() {
  // The flag is only read here; OnRedraw lowers it, so a change is not lost before it is drawn.
  if (!m_bDirty) return;
  // The list belongs to the UI thread: the redraw is asked for, once until it ran.
  if (!m_bRedrawPosted.exchange(true) && GetSafeHwnd() != nullptr) PostMessage(WM_ADV_DEPTH_REDRAW, 0, 0);
}

LRESULT CAdvPriceDepthDockPane::OnRedraw(WPARAM, LPARAM) {
  // Both flags are lowered before any data is read. A record arriving during the redraw raises
  // m_bDirty again, and the next pass can post another message.
  m_bRedrawPosted = false;
  m_bDirty = false;
  // Details can arrive after the symbol was set. The exchange then decides the mode anew, which
  // may change the number of rows, and the title gains the English name. The comparison skips
  // details awaited for a symbol that is no longer subscribed.
  if (!m_strAwaitingDetails.empty() && m_strAwaitingDetails == m_pSubscriber->GetSymbol() &&
      TakeModeFromDetails(m_strAwaitingDetails)) {
    m_strAwaitingDetails.clear();
    SetRowCount();
    SetLang(CConfigData::GetInstance()->GetLangue());
  }
  if (m_pList->GetSafeHwnd() == nullptr) return 0;
  // Within the period after a symbol change the columns are fitted on each redraw; later only the
  // rows are invalidated, so column widths stay as they are. With a setting of 10 the change comes
  // after 10000 ms, and the LL keeps the product in 64 bits.
  if ((base::TimeTicks::Now() - m_SymbolTime).InMilliseconds() > m_nFitWindowSeconds * 1000LL) {
    const int rows = m_pList->GetItemCount();
    for (int row = 0; row < rows; ++row) m_pList->InvalidateRow(row);
  } else {
    m_pList->FitAllColumns(TRUE);
  }
  return 0;
}

bool CAdvPriceDepthDockPane::AreThreadsRunning() const {
  return m_pPriceWorker->IsRunning() && m_pRefreshWorker->IsRunning();
}

// Cells ----------------------------------------------------------------------------------------

CString CAdvPriceDepthDockPane::PriceDepthText(int row, int column) const {
  std::lock_guard<std::mutex> hold(m_DepthLock);
  // No data and rows outside the ten give an empty text, so callers may pass a row of -1.
  if (!m_pDepthCopy || row < 0 || row >= kFiveLevelRows) return CString();
  const CPriceDepth_Data& data = *m_pDepthCopy;
  if (row < kFiveLevelRows / 2) {
    const int level = kFiveLevelRows / 2 - row;  // rows 0..4 show ask levels 5..1
    // The best price has a cell of its own, so the price array starts at level 2 while the
    // quantity array starts at level 1. Row 0 is level 5 and reads ask_price_texts[3] and
    // ask_qty_texts[4]; row 4 is level 1 and reads best_ask.
    if (column == 3) return level == 1 ? data.best_ask.text : data.ask_price_texts[level - 2];
    if (column == 4) return data.ask_qty_texts[level - 1];
    return CString();
  }
  const int level = row - kFiveLevelRows / 2 + 1;  // rows 5..9 show bid levels 1..5
  // The same offsets run downwards: row 5 reads best_bid and bid_qty_texts[0], and row 9 reads
  // bid_price_texts[3] and bid_qty_texts[4].
  if (column == 2) return level == 1 ? data.best_bid.text : data.bid_price_texts[level - 2];
  if (column == 1) return data.bid_qty_texts[level - 1];
  return CString();
}

CString CAdvPriceDepthDockPane::LongPriceDepthText(int row, int column) const {
  // Held until the text has been copied out, so the container cannot be exchanged between finding
  // the index and using it.
  std::lock_guard<std::recursive_mutex> hold(m_LongDepthLock);
  const int index = GetLongPriceDepthIndex(row);
  if (index < 0) return CString();
  const CLongPriceDepth& level = *m_pLongDepthCopy->GetRows()[static_cast<size_t>(index)];
  // The lower half holds bids and fills columns 1 and 2; the upper half holds asks and fills
  // columns 3 and 4. The opposite side of a row stays empty.
  if (row >= kLongDepthRows / 2) {
    if (column == 1) return level.GetBidQtyText();
    if (column == 2) return level.GetBidPriceCell().GetText();
  } else {
    if (column == 3) return level.GetAskPriceCell().GetText();
    if (column == 4) return level.GetAskQtyText();
  }
  return CString();
}

// The virtual list calls this for each cell text it needs, so it reads the copies as they are at
// that moment and stores nothing.
void CAdvPriceDepthDockPane::OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  LVITEMW& item = reinterpret_cast<NMLVDISPINFOW*>(pNMHDR)->item;
  // The list may ask for other item properties only, and writing needs a buffer with room for at
  // least the terminator.
  if ((item.mask & LVIF_TEXT) == 0 || item.pszText == nullptr || item.cchTextMax <= 0) return;
  const CString text =
      m_bHKF ? PriceDepthText(item.iItem, item.iSubItem) : LongPriceDepthText(item.iItem, item.iSubItem);
  // One place is kept for the terminator and the text is cut at 255 characters. With a buffer of
  // 260, a text of 300 gives min(300, min(259, 255)) = 255, and the zero goes to index 255.
  const int length = std::min(text.GetLength(), std::min(item.cchTextMax - 1, 255));
  std::memcpy(item.pszText, text.GetString(), static_cast<size_t>(length) * sizeof(WCHAR));
  item.pszText[length] = 0;
}

// Layout ---------------------------------------------------------------------------------------

void CAdvPriceDepthDockPane::OnSize(UINT nType, int cx, int cy) {
  CRCPaneDialog::OnSize(nType, cx, cy);
  // Size messages can arrive while the dialog is still being built, before the list and strip are
  // attached.
  if (m_pList->GetSafeHwnd() == nullptr || m_pStrip->GetSafeHwnd() == nullptr) return;
  const bool collapsed = m_pStrip->IsCollapsed() != 0;
  if (collapsed) {
    // The lower part is only hidden, not moved or shrunk, so its height and bottom edge are still
    // there when the strip expands it again.
    m_pLowerPart->ShowWindow(SW_HIDE);
    m_pList->MoveWindow(0, 0, cx, std::max(0, cy - kCollapsedListGap));
    m_pStrip->MoveWindow(0, cy - kCollapsedListGap, cx, kStripHeight);
  } else {
    m_pLowerPart->ShowWindow(SW_SHOW);
    CRect lower;
    m_pLowerPart->GetWindowRect(&lower);
    // The lower part's height already includes the strip's. With cy = 600 and a strip of s, the
    // list gets 600 - (216 + s), the strip ends at 384, and exactly the 216 painted pixels show
    // below it.
    const int h = std::max(0, cy - lower.Height());
    m_pList->MoveWindow(0, 0, cx, h);
    m_pStrip->MoveWindow(0, h, cx, kStripHeight);
    m_pLowerPart->MoveWindow(0, h + kStripHeight, cx, lower.Height());
  }
  // The first size event, and the first two while collapsed, keep the columns as they are.
  const bool first = m_nSizeEvents++ == 0;
  // The second counter moves only while collapsed, since && stops before it otherwise. Collapsed
  // events see 0, 1 and then 2, so the third one lays out the columns.
  const bool early_collapsed = collapsed && m_nCollapsedSizeEvents++ < 2;
  if (!first && !early_collapsed) ListCtrLayout();
}

void CAdvPriceDepthDockPane::ListCtrLayout() {
  CRect window;
  m_pList->GetWindowRect(&window);
  // Leaves 20 pixels over and splits the rest equally: a list 420 wide gives four columns of 100.
  // The lower limit keeps a very narrow list from yielding a negative width.
  const int width = std::max(0, (window.Width() - 20) / 4);
  for (int column : {1, 2, 4, 3}) m_pList->SetColumnWidth(column, width);
}

void CAdvPriceDepthDockPane::OnNcDestroy() {
  try {
    // Both workers are told to stop before either is joined, so they wind down side by side.
    m_pRefreshWorker->Signal();
    m_pPriceWorker->Signal();
    // A pass may be waiting for this thread: the joins serve what it sends.
    m_pRefreshWorker->Join();
    m_pPriceWorker->Join();
    // The feeds are closed only after the joins, when no pass can hand them another record.
    m_pSubscriber->UnRegSymbol();
    m_pLongDepth->Clear();
  } catch (...) {
    LOG(WARNING) << "The advanced depth pane's closing steps failed";
  }
  // Reached even when a step above throws, because MFC detaches the window handle and finishes the
  // object's cleanup here.
  CRCPaneDialog::OnNcDestroy();
}

// The pointers lose their types and stay owned by the pane, so the receiver has to know the order:
// the subscriber first, then the long depth feed.
void CAdvPriceDepthDockPane::GetVistors(std::vector<void*>& visitors) {
  visitors.push_back(m_pSubscriber.get());
  visitors.push_back(m_pLongDepth.get());
}

void CAdvPriceDepthDockPane::OnCustomerSettingChange() {
  {
    // The texts are rewritten inside the shared copy, so a feed callback must not replace or read
    // it meanwhile.
    std::lock_guard<std::recursive_mutex> hold(m_LongDepthLock);
    if (m_pLongDepthCopy) {
      for (const auto& row : m_pLongDepthCopy->GetRows()) row->FormatTexts();
    }
  }
  m_pLowerPart->OnCustomerSettingChange();
  if (m_pList->GetSafeHwnd() != nullptr) {
    // The list draws whatever texts the copies hold, so it is refreshed after they have been
    // formatted again.
    m_pList->OnCustomSettingChange();
    m_pList->Invalidate();
  }
  if (GetSafeHwnd() != nullptr) Invalidate();
}

// Language and state ---------------------------------------------------------------------------

void CAdvPriceDepthDockPane::SetLang(int language) {
  CRCPaneDialog::SetLang(language);
  DoSetLang();
  if (m_pLowerPart->GetSafeHwnd() != nullptr) m_pLowerPart->Invalidate();
  const CString suffix = depth_ladder::LoadLadderString(kTitleSuffixText);
  CString symbol = GetCurrentSymbol();
  // Before the first record the held data names no symbol, so the subscribed one is used and the
  // title does not lose it on a language change.
  if (symbol.IsEmpty()) symbol = m_pSubscriber->GetSymbolText();
  CString title = suffix;
  if (!symbol.IsEmpty()) {
    // With symbol ABC, suffix S and English name N the title becomes "ABC -- S(N)"; without
    // details it stops at S, and without a symbol it is S alone.
    title = symbol + u" -- " + suffix;
    if (const auto details = CCommData::GetInstance()->GetSymboldetailDB(Narrow(symbol).c_str())) {
      title += u"(" + Wide(std::string(details->EName, strnlen(details->EName, sizeof(details->EName)))) + u")";
    }
  }
  SetTitle(title);
}

void CAdvPriceDepthDockPane::DoSetLang() {
  // Five columns are the hidden one plus the four visible ones; with fewer, SetupList has not
  // finished and there is nothing to rename.
  if (m_pList->GetSafeHwnd() == nullptr || m_pList->GetColumnCount() < 5) return;
  const CString headings = depth_ladder::LoadLadderString(kHeadingsText);
  int column = 1;
  int start = 0;
  // One string carries the headings, divided by bars: "A|B|C|D" names columns 1 to 4. A shorter
  // string or an empty part ends the loop and leaves the remaining headings alone; parts beyond
  // the fourth are ignored.
  while (!headings.IsEmpty() && column < 5 && start <= headings.GetLength()) {
    const int end = headings.Find(u'|', start);
    const CString part = end < 0 ? headings.Mid(start) : headings.Mid(start, end - start);
    if (part.IsEmpty()) break;
    m_pList->SetColumnHeading(column++, part);
    if (end < 0) break;
    start = end + 1;
  }
  m_pList->FitAllColumns(TRUE);
}

// Saving and loading both build their key here, so a change to it also changes where earlier
// settings are looked for.
CString CAdvPriceDepthDockPane::GetSectionStr(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  return widget_panes::PaneStateKey(*this, u"AdvPriceDepthPane", lpszProfileName, nIndex, uiID);
}

BOOL CAdvPriceDepthDockPane::SaveState(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  CSettingsStoreSP store;
  CSettingsStore& registry = store.Create(FALSE, FALSE);
  // If the key cannot be created, the symbol and the strip's state are skipped but the base class
  // still saves the pane.
  if (registry.CreateKey(GetSectionStr(lpszProfileName, nIndex, uiID))) {
    registry.Write(u"SymbolHistory", m_pSubscriber->GetSymbolText().GetString());
    registry.Write(u"ExtendStatus", m_pStrip->IsCollapsed());
  }
  return CRCPaneDialog::SaveState(lpszProfileName, nIndex, uiID);
}

BOOL CAdvPriceDepthDockPane::LoadState(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  CSettingsStoreSP store;
  // The second argument opens the store read-only, which is enough for loading.
  CSettingsStore& registry = store.Create(FALSE, TRUE);
  if (registry.Open(GetSectionStr(lpszProfileName, nIndex, uiID))) {
    // The symbol is restored through SetSymbol, so loading a state also clears the pane and
    // subscribes anew.
    const CString symbol = depth_ladder::ReadSymbolHistory(registry);
    if (!symbol.IsEmpty()) SetSymbol(symbol);
    int collapsed = 0;
    // The state is recorded even when there are no windows to resize yet; the next OnSize then
    // lays the pane out by it.
    if (registry.Read(u"ExtendStatus", collapsed)) m_pStrip->SetCollapsed(collapsed, true);
  }
  return CRCPaneDialog::LoadState(lpszProfileName, nIndex, uiID);
}

// Commands -------------------------------------------------------------------------------------

void CAdvPriceDepthDockPane::OnRClickList(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  const auto* activate = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR);
  // Remembered for the order command, which arrives later without a position. A click below the
  // rows gives -1.
  m_nClickedRow = activate->iItem;
  m_nClickedColumn = activate->iSubItem;
  // The point is relative to the list, while the menu is placed in screen coordinates.
  CPoint point = activate->ptAction;
  m_pList->ClientToScreen(&point);
  TrackMenu(point);
}

void CAdvPriceDepthDockPane::TrackMenu(CPoint screen_point) {
  // Judged by the data held, so the symbol commands stay grey until the first record arrives.
  const bool symbol = !GetCurrentSymbol().IsEmpty();
  auto text = [](UINT id) { return depth_ladder::LoadLadderString(id); };
  auto state = [](bool enabled) { return static_cast<UINT>(MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED)); };
  CMenu menu;
  menu.CreatePopupMenu();
  menu.AppendMenu(MF_STRING, kCmdInsertSymbol, text(8068));
  menu.AppendMenu(state(m_nClickedRow >= 0), kCmdAdvancedOrder, text(8069));
  menu.AppendMenu(state(symbol), kCmdQuoteRequest, text(8070));
  // The cast selects the text overload of AppendMenu; a bare nullptr would fit the bitmap overload
  // as well.
  menu.AppendMenu(MF_SEPARATOR, 0, static_cast<LPCWSTR>(nullptr));
  menu.AppendMenu(state(symbol), kCmdClearAll, text(8071));
  menu.AppendMenu(MF_SEPARATOR, 0, static_cast<LPCWSTR>(nullptr));
  menu.AppendMenu(state(symbol), kCmdTickerData, text(8072));
  menu.AppendMenu(state(symbol), kCmdTickerChart, text(8073));
  // The lookup result is used unchecked, so each id in the two item lists must have an entry in
  // kChartCommands.
  auto chart_text = [&text](UINT id) { return text(depth_ladder::FindChartCommand(kChartCommands, id)->text); };
  CMenu charts;
  charts.CreatePopupMenu();
  for (UINT id : kKChartItems) charts.AppendMenu(MF_STRING, id, chart_text(id));
  CMenu adv_charts;
  adv_charts.CreatePopupMenu();
  for (UINT id : kAdvChartItems) adv_charts.AppendMenu(MF_STRING, id, chart_text(id));
  // Detach hands the sub-menu to its parent, which destroys it along with itself. Otherwise both
  // CMenu objects would destroy the same handle.
  menu.AppendMenu(MF_POPUP | (symbol ? MF_ENABLED : MF_GRAYED), reinterpret_cast<UINT_PTR>(charts.Detach()),
                  text(8081));
  menu.AppendMenu(MF_POPUP | (symbol ? MF_ENABLED : MF_GRAYED), reinterpret_cast<UINT_PTR>(adv_charts.Detach()),
                  text(kSecondChartMenuText));
  menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_TOPALIGN, screen_point.x, screen_point.y, this);
}

void CAdvPriceDepthDockPane::OnDblClickList(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  const auto* activate = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR);
  // A double click on empty space has no row and opens nothing.
  if (activate->iItem < 0) return;
  m_nClickedRow = activate->iItem;
  m_nClickedColumn = activate->iSubItem;
  OnOrderTicket();
}

// Finds symbol and price from the last clicked row, then opens the order pane. In both modes the
// row's half picks the side, whichever column was clicked. Without any data the order still opens,
// at price 0.
void CAdvPriceDepthDockPane::OnOrderTicket() {
  IMaster* master = DepthLadderModule::GetMaster();
  if (master == nullptr) return;
  const CString account = Wide(CCommData::GetInstance()->GetCurAccountID());
  CString symbol;
  double price = 0;
  if (m_bHKF) {
    std::unique_lock<std::mutex> hold(m_DepthLock);
    if (m_pDepthCopy) {
      if (m_nClickedRow < 0 || m_nClickedColumn < 0 || m_nClickedRow >= kFiveLevelRows) return;
      symbol = m_pDepthCopy->code;
      // PriceDepthText takes this same mutex, which is not recursive, so holding on to it here
      // would block the thread on itself.
      hold.unlock();
      const int side_column = m_nClickedRow < kFiveLevelRows / 2 ? 3 : 2;
      CString text = PriceDepthText(m_nClickedRow, side_column);
      // Grouping commas are taken out before the text is read as a number: "18,250" becomes
      // "18250".
      text.Remove(u',');
      // An empty, at-auction or unreadable level opens the order without a price.
      price = depth_ladder::OrderPriceOf(text);
    }
  } else {
    std::lock_guard<std::recursive_mutex> hold(m_LongDepthLock);
    if (!m_pLongDepthCopy) {
      CString title;
      if (GetSafeHwnd() != nullptr) GetWindowText(title);
      // With no data the window's text may stand in, since SetSymbol shows the bare symbol while
      // details are missing. A text over 14 characters is taken for a full title, and the symbol
      // stays empty.
      if (title.GetLength() <= 14) symbol = title;
    } else {
      const int index = GetLongPriceDepthIndex(m_nClickedRow);
      if (m_nClickedRow < 0 || m_nClickedColumn < 0 || index < 0) return;
      const CLongPriceDepth& level = *m_pLongDepthCopy->GetRows()[static_cast<size_t>(index)];
      const bool bid = m_nClickedRow >= kLongDepthRows / 2;
      const PriceTextCell& cell = bid ? level.GetBidPriceCell() : level.GetAskPriceCell();
      // A level with neither a price text nor a quantity is an empty row, and no order is opened
      // from it.
      if (cell.GetText().IsEmpty() && (bid ? level.GetBidDemand() : level.GetAskDemand()) == 0) return;
      symbol = Wide(m_pLongDepthCopy->GetSymbol());
      // A text that is no price, on a level that does have quantity, passes DBL_MAX in place of
      // the level's number.
      price = depth_ladder::IsPriceText(cell.GetText()) ? (bid ? level.GetBidPrice() : level.GetAskPrice()) : DBL_MAX;
    }
  }
  // Both locks are released by now, so the feeds keep updating however long this call takes.
  master->CreateAdvOrderDlg(account.GetString(), symbol.GetString(), price, -1);
}

void CAdvPriceDepthDockPane::OnQuoteRequest() {
  const CString symbol = m_pSubscriber->GetSymbolText();
  if (symbol.IsEmpty()) return;
  CString text;
  // The loaded text serves as the format, so each translation has to keep its placeholder for the
  // symbol.
  text.Format(depth_ladder::LoadLadderString(8066).GetString(), symbol.GetString());
  int quantity = 0;
  // The box fills in the quantity through the reference, and any answer other than 1 ends without
  // a request.
  if (QuoteMessageBox(quantity, nullptr, text.GetString(), depth_ladder::LoadLadderString(8067).GetString(), nullptr,
                      CSize(229, 105), kTrvMessageBoxConfirm) != 1) {
    return;
  }
  m_pSubscriber->RequestQuote(quantity);
}

void CAdvPriceDepthDockPane::OnInsertSymbol() {
  WCHAR buffer[128] = {};
  if (GetInsertSymbol(buffer) == 0) return;
  CString symbol(buffer);
  // The search rewrites its argument, so it gets a copy; when that comes back empty, the symbol as
  // typed is used.
  CString found(symbol);
  CSymbolDetailDataBase::GetInstance()->SearchSymbolNameEx(found);
  SetSymbol(found.IsEmpty() ? symbol : found);
}

void CAdvPriceDepthDockPane::OnChartCommand(UINT id) {
  // The message map passes on a whole range of ids, and one without an entry in the table is
  // ignored. Id 1028, for example, sends WM_OPEN_ADV_KCHART with 23.
  if (const depth_ladder::ChartCommand* command = depth_ladder::FindChartCommand(kChartCommands, id)) {
    depth_ladder::SendChartMessage(command->message, m_pSubscriber->GetSymbol(), command->period);
  }
}
