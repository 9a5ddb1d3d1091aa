/*
 * Shows the depth model as a virtual list in which each symbol takes two rows: prices on the even
 * row, quantities on the odd one below. A worker thread copies newer cached depth records into the
 * model; the model's callback posts a message back here, and a short timer on the UI thread then
 * repaints. User actions change the model through the handler, after which the list's count or
 * picture is refreshed. AttachHandler must run before the list is of use, and OnDestroy stops the
 * thread before saving the symbols.
 */
#include "five_level/price_depth_list_view.h"

#include <cfloat>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "common_api/comm_data.h"
#include "common_api/i_master.h"
#include "common_api/price_depth_data.h"
#include "common_api/symbol_detail_database.h"
#include "config_store/config_data.h"
#include "depth_ladder/depth_ladder_exports.h"
#include "depth_ladder/ladder_worker.h"
#include "depth_ladder/price_depth_traits.h"
#include "five_level/five_level_ids.h"
#include "five_level/price_depth_cmd_handler.h"
#include "five_level/price_depth_sub_menu.h"
#include "five_level/price_depth_tree_view.h"
#include "mfc/data_exchange.h"
#include "mfc/menu.h"
#include "mfc/message_map.h"
#include "mfc/settings_store.h"
#include "mfc/win_app.h"
#include "module/depth_ladder_strings.h"
#include "module/order_price_text.h"
#include "module/pane_choices.h"
#include "order_ticket/picker_exports.h"
#include "torviapi/context_api_delegate.h"
#include "torviapi/df_push_records.h"
#include "torviapi/exchange_symbol_details_list_rsp.h"
#include "torviapi/price_cache_depth.h"
#include "ui/grid/grid_column_manager_profile.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/grid/traits/grid_column_trait_multi_button.h"
#include "win32/code_page.h"
#include "win32/input.h"
#include "win32/listview.h"
#include "win32/message_box.h"

using namespace five_level_ids;

namespace {

constexpr char16_t kHistorySection[] = u"Workspace\\PriceDepth";
constexpr char16_t kHistoryKey[] = u"PriceDepthSymbolHistory2";
// Read when the newer key is missing. Its codes are separated by '|', those of the newer key by
// commas.
constexpr char16_t kOldHistoryKey[] = u"PriceDepthSymbolHistory";

// The price columns' pick-list colours.
constexpr COLORREF kBidListColour = RGB(255, 192, 203);
constexpr COLORREF kAskListColour = RGB(153, 204, 255);

struct ColumnSetup {
  const char16_t* heading;
  int format;
  int width;
};

// The index is the list's column number. Bids run from level 5 in column 4 to level 1 in column 8,
// column 9 is the spacer, and asks run from level 1 in column 10 to level 5 in column 14. Entry 0
// stands for the hidden label column and is not read by BuildColumns.
const ColumnSetup kColumns[CPriceDepthRightPartFormView::kColumnCount] = {
    {u"", LVCFMT_LEFT, 0},        {u"          ", LVCFMT_LEFT, 43},
    {u"Symbol", LVCFMT_LEFT, 75}, {u"SymbolName", LVCFMT_LEFT, 75},
    {u"BID5", LVCFMT_RIGHT, 68},  {u"BID4", LVCFMT_RIGHT, 68},
    {u"BID3", LVCFMT_RIGHT, 68},  {u"BID2", LVCFMT_RIGHT, 68},
    {u"BID1", LVCFMT_RIGHT, 68},  {u"", LVCFMT_RIGHT, 20},
    {u"ASK1", LVCFMT_RIGHT, 68},  {u"ASK2", LVCFMT_RIGHT, 68},
    {u"ASK3", LVCFMT_RIGHT, 68},  {u"ASK4", LVCFMT_RIGHT, 68},
    {u"ASK5", LVCFMT_RIGHT, 68},
};

// The chart commands and the period each asks for.
constexpr depth_ladder::ChartCommand kChartCommands[] = {
    {1033, 8074, WM_OPEN_KCHART, 1},     {1034, 8075, WM_OPEN_KCHART, 2},      {1035, 8076, WM_OPEN_KCHART, 3},
    {1041, 8077, WM_OPEN_KCHART, 23},    {1036, 8104, WM_OPEN_KCHART, 4},      {1037, 8078, WM_OPEN_KCHART, 5},
    {1038, 8079, WM_OPEN_KCHART, 6},     {1042, 8074, WM_OPEN_ADV_KCHART, 1},  {1043, 8075, WM_OPEN_ADV_KCHART, 2},
    {1044, 8076, WM_OPEN_ADV_KCHART, 3}, {1045, 8077, WM_OPEN_ADV_KCHART, 23}, {1046, 8104, WM_OPEN_ADV_KCHART, 4},
    {1047, 8078, WM_OPEN_ADV_KCHART, 5}, {1048, 8079, WM_OPEN_ADV_KCHART, 6},  {1049, 8080, WM_OPEN_ADV_KCHART, 7},
};

// A price cell of the list: a pick list on the price rows only; up and down colours on the
// best bid and best ask only.
template <class Base>
class CPriceDepthColumnTrai3DCellEx_template : public CGridColumnTraitPriceSubMenu<Base> {
 public:
  bool IsShowUpDownColor(CGridListCtrlEx&, NMLVCUSTOMDRAW* pLVCD) override {
    return pLVCD->iSubItem == CPriceDepthRightPartFormView::kBestBidColumn ||
           pLVCD->iSubItem == CPriceDepthRightPartFormView::kBestAskColumn;
  }
  CWnd* OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) override {
    // Odd rows hold quantities, and a null result means that no editor opens there.
    if (nRow % 2 != 0) return nullptr;
    return CGridColumnTraitPriceSubMenu<Base>::OnEditBegin(owner, nRow, nCol);
  }
  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override {
    // Quantity rows skip the price drawing, and *pResult stays as the caller left it.
    if (pLVCD->nmcd.dwItemSpec % 2 != 0) return;
    CGridColumnTraitPriceSubMenu<Base>::OnCustomDraw(owner, pLVCD, pResult);
  }
};
using DepthPriceTrait = CPriceDepthColumnTrai3DCellEx_template<CGridColumnTraitPriceEx>;

// The row buttons' 11 x 11 pictures: an up and a down triangle and a cross, in dark grey on
// black (which the image list keeps transparent).
void MakeButtonPicture(CBitmap& bitmap, int kind) {
  constexpr int kSize = 11;
  DWORD pixels[kSize * kSize] = {};
  constexpr DWORD kInk = 0x00404040;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      bool on = false;
      // The up triangle widens by one pixel on both sides per line: at y = 2 just x = 5 is inked,
      // at y = 7 the whole width from 0 to 10. The down triangle is the same shape turned over,
      // from y = 3 to y = 8.
      if (kind == 0) on = y >= 2 && y <= 7 && std::abs(x - 5) <= y - 2;
      if (kind == 1) on = y >= 3 && y <= 8 && std::abs(x - 5) <= 8 - y;
      // Both diagonals are three pixels thick and cut to the square 1..9: line y = 1 inks x = 1,
      // 2, 8 and 9.
      if (kind == 2) on = x >= 1 && x <= 9 && (std::abs(x - y) <= 1 || std::abs(x + y - 10) <= 1) && y >= 1 && y <= 9;
      if (on) pixels[y * kSize + x] = kInk;
    }
  }
  bitmap.CreateBitmap(kSize, kSize, 1, 32, pixels);
}

// Row commands of the button column.
class RowCommand : public CGridColumnButtonCommand {
 public:
  // Binds one of the view's row methods to a button. The view is not owned, so it must outlive the
  // command.
  RowCommand(CPriceDepthRightPartFormView* view, void (CPriceDepthRightPartFormView::*action)(int))
      : view_(view), action_(action) {}
  void Execute(CGridListCtrlEx&, int row) override { (view_->*action_)(row); }

 private:
  CPriceDepthRightPartFormView* view_;
  void (CPriceDepthRightPartFormView::*action_)(int);
};

std::string Narrow(const CString& text) { return win32::WideToMultiByte(text.GetString(), CP_ACP); }

}  // namespace

namespace depth_ladder {

DROPEFFECT CGetTargetList::OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
  const DROPEFFECT effect = CGridTorviList::OnDragEnter(pDataObject, dwKeyState, point);
  // A move would tell the drag source that it may delete what was dragged. Reporting a copy leaves
  // the symbol in its source.
  return effect == DROPEFFECT_MOVE ? DROPEFFECT_COPY : effect;
}

DROPEFFECT CGetTargetList::OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
  const DROPEFFECT effect = CGridTorviList::OnDragOver(pDataObject, dwKeyState, point);
  // OLE asks again while the mouse moves, so this has to give the same answer as OnDragEnter.
  return effect == DROPEFFECT_MOVE ? DROPEFFECT_COPY : effect;
}

bool CGetTargetList::OnDropExternal(COleDataObject*, DROPEFFECT, CPoint) {
  CWnd* parent = GetParent();
  // The data object is not read. The parent view has the handler take the symbol from the tree's
  // selection. The message is sent, not posted, so this happens while the drop is still under way.
  return parent != nullptr && parent->SendMessage(WM_DEPTH_LIST_DROP, 0, 0) != 0;
}

}  // namespace depth_ladder

IMPLEMENT_DYNCREATE(CPriceDepthRightPartFormView, CBaseFormView)

BEGIN_MESSAGE_MAP(CPriceDepthRightPartFormView, CBaseFormView)
  ON_NOTIFY(LVN_GETDISPINFOW, kList, &CPriceDepthRightPartFormView::OnGetDispInfo)
  ON_NOTIFY(NM_RCLICK, kList, &CPriceDepthRightPartFormView::OnRClickList)
  ON_NOTIFY(NM_DBLCLK, kList, &CPriceDepthRightPartFormView::OnDblClickList)
  ON_WM_TIMER()
  ON_WM_SIZE()
  ON_WM_DESTROY()
  ON_WM_ERASEBKGND()
  ON_MESSAGE(WM_DEPTH_LIST_DROP, &CPriceDepthRightPartFormView::OnDropSymbol)
  ON_MESSAGE(WM_DEPTH_ARM_REFRESH, &CPriceDepthRightPartFormView::OnArmRefresh)
  ON_COMMAND(kCmdAdvancedOrder, &CPriceDepthRightPartFormView::OnOrderAtClickedPrice)
  ON_COMMAND(kCmdToggleTree, &CPriceDepthRightPartFormView::OnToggleSymbolTree)
  ON_COMMAND(kCmdInsertSymbol, &CPriceDepthRightPartFormView::OnInsertSymbol)
  ON_COMMAND(kCmdRemoveSymbol, &CPriceDepthRightPartFormView::OnRemoveSymbol)
  ON_COMMAND(kCmdMoveUp, &CPriceDepthRightPartFormView::OnMoveUp)
  ON_COMMAND(kCmdMoveDown, &CPriceDepthRightPartFormView::OnMoveDown)
  ON_COMMAND(kCmdClearAll, &CPriceDepthRightPartFormView::OnClearAll)
  ON_COMMAND(kCmdTickerData, &CPriceDepthRightPartFormView::OnTickerData)
  ON_COMMAND(kCmdTickerChart, &CPriceDepthRightPartFormView::OnTickerChart)
  ON_COMMAND_RANGE(1033, 1049, &CPriceDepthRightPartFormView::OnChartCommand)
  ON_PANE_LANG_MESSAGE()
  ON_PANE_FONT_MESSAGE()
END_MESSAGE_MAP()

CPriceDepthRightPartFormView::CPriceDepthRightPartFormView()
    : CBaseFormView(kListTemplate), m_RowCountTime(base::TimeTicks::Now()), m_nFitWindowSeconds(kFitWindowSeconds) {
  // The worker is made here but started in AttachHandler, because PollDepth has no model to fill
  // until a handler is set.
  m_pPoller = std::make_unique<LadderWorker>("price-depth-poll", [this] { PollDepth(); });
}

// Dropped first, while the members that PollDepth uses still exist.
CPriceDepthRightPartFormView::~CPriceDepthRightPartFormView() { m_pPoller.reset(); }

void CPriceDepthRightPartFormView::DoDataExchange(CDataExchange* pDX) {
  CBaseFormView::DoDataExchange(pDX);
  DDX_Control(pDX, kList, m_List);
}

void CPriceDepthRightPartFormView::AttachHandler(CPriceDepthCmdHander* handler) {
  // The handler is stored first because BuildColumns gives it to the price menus and
  // LoadSymbolHistory adds symbols through it. The thread starts last, once columns and symbols
  // are in place.
  m_pHandler = handler;
  // The first exchange attaches m_List to its control; without it BuildColumns would return at
  // once.
  if (m_List.GetSafeHwnd() == nullptr) UpdateData(FALSE);
  BuildColumns();
  if (m_pHandler != nullptr) m_pHandler->ShowSymbolTree(FALSE);
  LoadSymbolHistory();
  m_pPoller->Start();
}

void CPriceDepthRightPartFormView::BuildColumns() {
  // Existing columns make a second call do nothing, so the columns are not inserted twice.
  if (m_List.GetSafeHwnd() == nullptr || m_List.GetColumnCount() > 0) return;
  // Symbols dragged from the tree are dropped here.
  m_List.RegisterDropTarget();
  m_List.SetCellMargin(1.2);
  m_List.SetRowColor(RGB(183, 196, 198), RGB(225, 231, 232));
  m_List.InsertHiddenLabelColumn();
  auto* buttons = CGridColumnTraitPriceDepthMultiButton::CreateInstance();
  buttons->alwaysVisible = 1;
  const struct {
    int kind;
    void (CPriceDepthRightPartFormView::*action)(int);
  } row_buttons[] = {{0, &CPriceDepthRightPartFormView::MoveRowUp},
                     {1, &CPriceDepthRightPartFormView::MoveRowDown},
                     {2, &CPriceDepthRightPartFormView::RemoveRow}};
  for (const auto& button : row_buttons) {
    CBitmap picture;
    MakeButtonPicture(picture, button.kind);
    buttons->AddButton(&picture, boost::make_shared<RowCommand>(this, button.action));
  }
  m_List.InsertColumnTrait(1, kColumns[1].heading, kColumns[1].format, kColumns[1].width, 1, buttons);
  for (int column = 2; column < kColumnCount; ++column) {
    CGridColumnTrait* trait = nullptr;
    // Columns 4 to 8 are bids and 10 to 14 are asks. Columns 2, 3 and the spacer 9 match neither
    // test and get the plain text trait.
    const bool bid = column >= 4 && column <= kBestBidColumn;
    const bool ask = column >= kBestAskColumn;
    if (bid || ask) {
      auto* price = new DepthPriceTrait;
      if (bid) {
        price->SetCommandHandler(boost::make_shared<CPriceDepthBidPriceSubMenuCmdHandle>(m_pHandler));
        price->SetPopupColor(kBidListColour);
        price->SetSide(0);
      } else {
        price->SetCommandHandler(boost::make_shared<CPriceDepthAskPriceSubMenuCmdHandle>(m_pHandler));
        price->SetPopupColor(kAskListColour);
        price->SetSide(1);
        price->SetBidAskMode(CGridColumnTraitBidAsk::ASK_MODE);
      }
      // The trait knows rows, not symbols, so it asks the view for the tick size, decimals and
      // ticks per point of the row it works on.
      price->SetGetTickSize(boost::bind(&CPriceDepthRightPartFormView::GetPriceStep, this, boost::placeholders::_1));
      price->SetGetDecimals(boost::bind(&CPriceDepthRightPartFormView::GetDecimals, this, boost::placeholders::_1));
      price->SetGetTicksPerPoint(
          boost::bind(&CPriceDepthRightPartFormView::GetTicksPerPoint, this, boost::placeholders::_1));
      // Other levels carry no direction in the depth data, so just the two best prices get this
      // callback.
      if (column == kBestBidColumn || column == kBestAskColumn) {
        price->SetGetPriceChangeState(boost::bind(&CPriceDepthRightPartFormView::GetPriceChangeState, this,
                                                  boost::placeholders::_1, boost::placeholders::_2));
      }
      trait = price;
    } else {
      trait = CGridColumnTraitText::CreateInstance();
      if (column == kSpacerColumn) trait->alwaysVisible = 1;
    }
    m_List.InsertColumnTrait(column, kColumns[column].heading, kColumns[column].format, kColumns[column].width, column,
                             trait);
  }
  // Must follow the loop: with fewer than kColumnCount columns the headings are not set.
  SetColumnHeadings();
  auto* profiles = new CGridColumnManagerProfile(CString(u"list\\PriceDepthList"));
  profiles->AddColumnProfile(u"Default");
  profiles->AddColumnProfile(u"Special");
  m_List.SetupColumnConfig(profiles);
  FitColumns(TRUE);
}

void CPriceDepthRightPartFormView::FitColumns(BOOL force) {
  m_List.FitAllColumns(force);
  // Fitting changes the widths of the buttons and the spacer too, so they are put back afterwards.
  KeepFixedWidths();
}

void CPriceDepthRightPartFormView::KeepFixedWidths() {
  // The buttons and the spacer draw no text to fit: they keep their widths.
  m_List.SetColumnWidth(1, kColumns[1].width);
  m_List.SetColumnWidth(kSpacerColumn, kColumns[kSpacerColumn].width);
}

// Splits one resource text at '|' and heads the columns from 1 on, column 0 being the hidden
// label. An empty part is skipped without using up a column: "A|B||C" heads columns 1, 2 and 3
// with A, B and C, and column 4 is then blanked. A column that should look unheaded therefore
// needs a part with at least a space. An empty resource text leaves the headings as they were.
void CPriceDepthRightPartFormView::SetColumnHeadings() {
  if (m_List.GetSafeHwnd() == nullptr || m_List.GetColumnCount() < kColumnCount) return;
  const CString headings = depth_ladder::LoadLadderString(kHeadingsText);
  if (headings.IsEmpty()) return;
  int column = 1;
  int start = 0;
  // The test allows start to equal the length, which happens after a trailing '|': Mid then gives
  // an empty part and the loop ends.
  while (column < kColumnCount && start <= headings.GetLength()) {
    const int end = headings.Find(u'|', start);
    const CString part = end < 0 ? headings.Mid(start) : headings.Mid(start, end - start);
    if (!part.IsEmpty()) m_List.SetColumnHeading(column++, part);
    if (end < 0) break;
    start = end + 1;
  }
  // The column after the last part is headed by nothing.
  if (column < kColumnCount) m_List.SetColumnHeading(column, CString());
}

void CPriceDepthRightPartFormView::RefreshItemCount() {
  if (m_pHandler == nullptr || m_List.GetSafeHwnd() == nullptr) return;
  // The flag stops the list from invalidating all its rows when the count changes.
  m_List.SetItemCountEx(m_pHandler->GetMode().GetSize(), LVSICF_NOINVALIDATEALL);
  // Restarts the period in which OnTimer fits the columns, so a newly added symbol's texts get
  // their width.
  m_RowCountTime = base::TimeTicks::Now();
}

void CPriceDepthRightPartFormView::ArmRefresh() {
  // Called from the polling thread while PollDepth may hold m_StampLock. Posting returns at once;
  // a sent message could deadlock with the UI thread waiting for that lock in RemoveRow.
  if (GetSafeHwnd() != nullptr) PostMessage(WM_DEPTH_ARM_REFRESH, 0, 0);
}

LRESULT CPriceDepthRightPartFormView::OnArmRefresh(WPARAM, LPARAM) {
  // The flag is true while no timer is pending. The first message starts the 100 ms timer and
  // clears the flag; further ones find it false and do nothing, so a burst of updates ends in one
  // repaint. SetTimer runs here because the timer belongs to the window's own thread.
  if (m_bRefreshArmed) {
    SetTimer(kRefreshTimer, kRefreshDelayMs, nullptr);
    m_bRefreshArmed = false;
  }
  return 0;
}

void CPriceDepthRightPartFormView::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent != kRefreshTimer) {
    CBaseFormView::OnTimer(nIDEvent);
    return;
  }
  if (m_List.GetSafeHwnd() != nullptr) {
    // For kFitWindowSeconds = 120 the limit is 120000 ms since the row count was last refreshed.
    // Until then the columns are fitted again at each tick; afterwards the widths stay put and the
    // rows are redrawn.
    if ((base::TimeTicks::Now() - m_RowCountTime).InMilliseconds() > m_nFitWindowSeconds * 1000LL) {
      const int rows = m_List.GetItemCount();
      for (int row = 0; row < rows; ++row) m_List.RedrawItems(row, row);
    } else {
      FitColumns(TRUE);
    }
  }
  // Lets the next depth update start a new timer; this one is killed, so it fires once per arming.
  m_bRefreshArmed = true;
  KillTimer(kRefreshTimer);
}

CString CPriceDepthRightPartFormView::GetCurrentSymbol() {
  if (m_List.GetSafeHwnd() == nullptr) return CString();
  int last = -1;
  // Walks the whole selection, so with several rows selected the lowest one counts.
  for (int row = m_List.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_List.GetNextItem(row, LVNI_SELECTED)) {
    last = row;
  }
  if (last < 0) return CString();
  // The symbol is shown on the even row of the pair: a selected row 5 reads its text from row 4.
  return m_List.GetItemText(last - last % 2, kSymbolColumn);
}

// The list stores no texts and asks for them here while it draws. The buffer belongs to the list,
// so the text is copied into it.
void CPriceDepthRightPartFormView::OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  auto* info = reinterpret_cast<NMLVDISPINFOW*>(pNMHDR);
  LVITEMW& item = info->item;
  if ((item.mask & LVIF_TEXT) == 0 || item.pszText == nullptr || item.cchTextMax <= 0) return;
  // Ends the text at once, so that the early returns and the columns without data show an empty
  // cell.
  item.pszText[0] = 0;
  if (m_pHandler == nullptr) return;
  const CPriceDepthMode::Row row = RowAt(item.iItem);
  if (!row) return;
  const bool prices = item.iItem % 2 == 0;
  const CPriceDepth_Data& data = *row;
  CStringW text;
  const int column = item.iSubItem;
  if (column == kSymbolColumn) {
    if (prices) text = data.code;
  } else if (column == kNameColumn) {
    if (prices) {
      const int language = CConfigData::GetInstance()->GetLangue();
      // 1 selects the traditional name, 2 the simplified one, and other values fall back to
      // English.
      text = language == 1 ? data.traditional_name : language == 2 ? data.simplified_name : data.english_name;
    }
  } else if (column >= 4 && column <= 7) {
    const int level = 9 - column;  // columns 4..7 show levels 5..2
    // Level 1 prices are kept apart in best_bid, so the price array starts at level 2 while the
    // quantity array starts at level 1. Column 4 is level 5: price index 3, quantity index 4.
    text = prices ? data.bid_price_texts[level - 2] : data.bid_qty_texts[level - 1];
  } else if (column == kBestBidColumn) {
    text = prices ? data.best_bid.text : data.bid_qty_texts[0];
  } else if (column == kBestAskColumn) {
    text = prices ? data.best_ask.text : data.ask_qty_texts[0];
  } else if (column >= 11 && column <= 14) {
    const int level = column - 9;  // columns 11..14 show levels 2..5
    // The same shift as for the bids: column 11 is level 2, with price index 0 and quantity index
    // 1.
    text = prices ? data.ask_price_texts[level - 2] : data.ask_qty_texts[level - 1];
  }
  // Leaves room for the terminating zero and copies 255 characters at most: a buffer of 260 takes
  // 255, a buffer of 10 takes 9.
  const int length = std::min(text.GetLength(), std::min(item.cchTextMax - 1, 255));
  std::memcpy(item.pszText, text.GetString(), static_cast<size_t>(length) * sizeof(WCHAR));
  item.pszText[length] = 0;
}

CPriceDepthMode::Row CPriceDepthRightPartFormView::RowAt(int row) const {
  if (m_pHandler == nullptr) return {};
  // The list can still ask for a row that the model has just dropped. Such a row comes back empty
  // instead of throwing out of a message handler or the polling thread, so callers test the result
  // before using it.
  try {
    return m_pHandler->GetMode().GetAt(row);
  } catch (const std::out_of_range&) {
    return {};
  }
}

int CPriceDepthRightPartFormView::GetPriceChangeState(int row, int column) const {
  if (column != kBestBidColumn && column != kBestAskColumn) return 0;
  const CPriceDepthMode::Row data = RowAt(row);
  if (!data) return 0;
  return column == kBestBidColumn ? data->best_bid.direction : data->best_ask.direction;
}

int CPriceDepthRightPartFormView::GetDecimals(int row) const {
  const CPriceDepthMode::Row data = RowAt(row);
  return data ? data->decimals() : 0;
}

int CPriceDepthRightPartFormView::GetTicksPerPoint(int row) const {
  const CPriceDepthMode::Row data = RowAt(row);
  return data ? data->ticks_per_point() : 0;
}

double CPriceDepthRightPartFormView::GetPriceStep(int row) const {
  const CPriceDepthMode::Row data = RowAt(row);
  // The fallback is 1.0, not 0 as in the other getters, so a missing row does not yield a zero
  // step.
  return data ? data->price_step() : 1.0;
}

std::vector<std::string> CPriceDepthRightPartFormView::ListedCodes() const {
  std::vector<std::string> codes;
  if (m_pHandler == nullptr) return codes;
  const int size = m_pHandler->GetMode().GetSize();
  // Steps over the quantity rows: a size of 6 reads rows 0, 2 and 4. The list of codes ends at the
  // first row that is missing or has no code. Both the polling thread and SaveSymbolHistory use
  // this.
  for (int row = 0; row < size; row += 2) {
    const CPriceDepthMode::Row data = RowAt(row);
    if (!data || data->code.IsEmpty()) break;
    codes.push_back(Narrow(data->code));
  }
  return codes;
}

bool CPriceDepthRightPartFormView::IsPolling() const { return m_pPoller->IsRunning(); }

// Runs on the worker thread. It works from a copy of the codes, so symbols may be added or removed
// on the UI thread during a pass.
void CPriceDepthRightPartFormView::PollDepth() {
  if (m_pHandler == nullptr) return;
  CPriceDepthMode& mode = m_pHandler->GetMode();
  for (const std::string& code : ListedCodes()) {
    boost::shared_ptr<tagSYMBOL_PRICEDEPTH_RSP> record;
    CSymbolPriceDepth::GetInstance()->GetPriceDepthPtr(code, record);
    // No depth has been cached for this symbol yet; a later pass tries again.
    if (!record) continue;
    // TimeStamp is a fixed array that may lack a terminating zero, so it is cut to its bounds
    // before being read as a decimal number.
    const long long stamp = std::strtoll(
        std::string(record->TimeStamp, strnlen(record->TimeStamp, sizeof(record->TimeStamp))).c_str(), nullptr, 10);
    // The stamp is taken once the model holds the record: a pass that finds the stamp
    // taken (another thread's, or the list's own) knows the record is shown, not on its way.
    std::lock_guard<std::mutex> hold(m_StampLock);
    const auto known = m_DepthStamps.find(code);
    // An equal stamp counts as already shown: with 100 known, 99 and 100 are skipped and 101 is
    // taken. A code without a stored stamp is taken whatever its stamp is.
    if (known != m_DepthStamps.end() && stamp <= known->second) continue;
    mode.UpdateByPriceDepth(record.get());
    m_DepthStamps[code] = stamp;
  }
}

void CPriceDepthRightPartFormView::LoadSymbolHistory() {
  if (m_pHandler == nullptr) return;
  CSettingsStoreSP store;
  CSettingsStore& registry = store.Create(FALSE, TRUE);
  if (!registry.Open(AFXGetRegPath(kHistorySection))) return;
  CString history;
  wchar_t separator = u',';
  // The older key is tried just when the newer one cannot be read, and the separator follows the
  // key that was found.
  if (!registry.Read(kHistoryKey, history)) {
    if (!registry.Read(kOldHistoryKey, history)) return;
    separator = u'|';
  }
  int start = 0;
  while (start <= history.GetLength()) {
    const int end = history.Find(static_cast<char16_t>(separator), start);
    const CString part = end < 0 ? history.Mid(start) : history.Mid(start, end - start);
    // The handler drops codes that are already listed, so "A,B,,A" adds A and B once, in that
    // order.
    if (!part.IsEmpty()) m_pHandler->AddSymbolByCode(Narrow(part));
    if (end < 0) break;
    start = end + 1;
  }
}

void CPriceDepthRightPartFormView::SaveSymbolHistory() {
  CString history;
  // The codes are saved in their present row order, so moves made by the user survive a restart.
  for (const std::string& code : ListedCodes()) {
    if (!history.IsEmpty()) history += u",";
    history += CString(win32::MultiByteToWide(code, CP_ACP).c_str());
  }
  CSettingsStoreSP store;
  CSettingsStore& registry = store.Create(FALSE, FALSE);
  if (!registry.CreateKey(AFXGetRegPath(kHistorySection))) return;
  registry.Write(kHistoryKey, history.GetString());
  registry.Write(kOldHistoryKey, u"");
}

void CPriceDepthRightPartFormView::OnDestroy() {
  // The thread goes first: it reads the model and posts to this window.
  m_pPoller->Signal();
  m_pPoller->Join();
  // A symbol's details that arrive later find no view.
  if (ContextAPIDelegate::s_ptr != nullptr) CCommData::GetInstance()->RemoveGetSymbolDetailFinal(this);
  // Reads the codes from the handler's model, so the handler must still be alive when this window
  // is destroyed.
  SaveSymbolHistory();
  KillTimer(kRefreshTimer);
  CBaseFormView::OnDestroy();
}

void CPriceDepthRightPartFormView::OnSize(UINT nType, int cx, int cy) {
  CBaseFormView::OnSize(nType, cx, cy);
  // WM_SIZE can arrive before the list is attached, hence the test.
  if (m_List.GetSafeHwnd() != nullptr) m_List.MoveWindow(0, 0, cx, cy);
}

CString CPriceDepthRightPartFormView::PriceRowText(int row, int column) {
  // A click on a quantity row means the price above it: row 7 reads row 6.
  return m_List.GetItemText(row - row % 2, column);
}

void CPriceDepthRightPartFormView::OpenOrderAtPrice(const CString& symbol, const CString& price_text) {
  IMaster* master = DepthLadderModule::GetMaster();
  if (master == nullptr || m_pHandler == nullptr) return;
  // A level without a number (empty, at auction) opens the order without a price.
  const double price = depth_ladder::OrderPriceOf(price_text);
  master->CreateAdvOrderDlg(m_pHandler->GetClientCode().GetString(), symbol.GetString(), price, -1);
  // The quantity is reset once the order dialog has been asked for, not when the call returned
  // early.
  m_pHandler->ResetQty();
}

void CPriceDepthRightPartFormView::OnOrderAtClickedPrice() {
  // The menu command carries no position, so it uses the cell that OnRClickList stored. Both
  // values are -1 when the click hit no cell.
  if (m_nClickedRow < 0 || m_nClickedColumn < 0) return;
  OpenOrderAtPrice(PriceRowText(m_nClickedRow, kSymbolColumn), PriceRowText(m_nClickedRow, m_nClickedColumn));
}

void CPriceDepthRightPartFormView::OnDblClickList(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  const auto* activate = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR);
  const int row = activate->iItem;
  const int column = activate->iSubItem;
  // Leaves the price and quantity columns 4 to 8 and 10 to 14; a double click below the last row
  // has row -1.
  if (row < 0 || column < 4 || column > 14 || column == kSpacerColumn) return;
  OpenOrderAtPrice(PriceRowText(row, kSymbolColumn), PriceRowText(row, column));
}

void CPriceDepthRightPartFormView::OnRClickList(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  const auto* activate = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR);
  // Stored before the menu opens, because TrackMenu enables its entries by the clicked row.
  m_nClickedRow = activate->iItem;
  m_nClickedColumn = activate->iSubItem;
  CPoint point = activate->ptAction;
  // ptAction is relative to the list, while TrackPopupMenu wants screen coordinates.
  m_List.ClientToScreen(&point);
  TrackMenu(point);
}

void CPriceDepthRightPartFormView::TrackMenu(CPoint screen_point) {
  const int rows = m_List.GetItemCount();
  const bool on_row = m_nClickedRow >= 0 && m_nClickedRow < rows;
  // A block is a symbol's pair of rows. With 6 rows, rows 0 and 1 are the first block and cannot
  // move up, and rows 4 and 5 are the last and cannot move down. With one symbol both tests hold
  // and both moves are grey.
  const bool first_block = on_row && m_nClickedRow < 2;
  const bool last_block = on_row && m_nClickedRow >= rows - 2;
  const bool tree_shown = m_pHandler != nullptr && m_pHandler->IsSymbolTreeVisable() != 0;
  auto text = [](UINT id) { return depth_ladder::LoadLadderString(id); };
  auto state = [](bool enabled) { return static_cast<UINT>(MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED)); };

  CMenu menu;
  menu.CreatePopupMenu();
  menu.AppendMenu(state(on_row), kCmdAdvancedOrder, text(8069));
  menu.AppendMenu(MF_SEPARATOR, 0, static_cast<LPCWSTR>(nullptr));
  menu.AppendMenu(MF_STRING, kCmdToggleTree, text(tree_shown ? 8083 : 8082));
  menu.AppendMenu(MF_STRING, kCmdInsertSymbol, text(8084));
  menu.AppendMenu(state(on_row), kCmdRemoveSymbol, text(8085));
  menu.AppendMenu(state(on_row && !first_block), kCmdMoveUp, text(8086));
  menu.AppendMenu(state(on_row && !last_block), kCmdMoveDown, text(8087));
  menu.AppendMenu(state(rows > 0), kCmdClearAll, text(8071));
  menu.AppendMenu(MF_SEPARATOR, 0, static_cast<LPCWSTR>(nullptr));
  menu.AppendMenu(state(on_row), kCmdTickerData, text(8072));
  menu.AppendMenu(state(on_row), kCmdTickerChart, text(8073));
  CMenu charts;
  charts.CreatePopupMenu();
  CMenu adv_charts;
  adv_charts.CreatePopupMenu();
  for (const depth_ladder::ChartCommand& command : kChartCommands) {
    // One table feeds both submenus; the message tells them apart. OnChartCommand later finds the
    // entry again by its id.
    CMenu& target = command.message == WM_OPEN_KCHART ? charts : adv_charts;
    target.AppendMenu(state(on_row), command.id, text(command.text));
  }
  // Detach passes the submenu's handle to the parent menu, which destroys it along with itself.
  // Otherwise the CMenu destructor would destroy it as well.
  menu.AppendMenu(MF_POPUP | (on_row ? MF_ENABLED : MF_GRAYED), reinterpret_cast<UINT_PTR>(charts.Detach()),
                  text(8081));
  menu.AppendMenu(MF_POPUP | (on_row ? MF_ENABLED : MF_GRAYED), reinterpret_cast<UINT_PTR>(adv_charts.Detach()),
                  text(kSecondChartMenuText));
  menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_TOPALIGN, screen_point.x, screen_point.y, this);
}

void CPriceDepthRightPartFormView::OnInsertSymbol() {
  WCHAR buffer[128] = {};
  // A zero result means no symbol was entered, and then just the focus is taken back.
  if (GetInsertSymbol(buffer) != 0) {
    CString symbol(buffer);
    CSymbolDetailDataBase::GetInstance()->SearchSymbolNameEx(symbol);
    // The search takes the text by reference and can change it, so it is tested for empty
    // afterwards.
    if (!symbol.IsEmpty()) {
      // The answer comes through OnSymbolDetail, possibly later. The request is registered under
      // this view, which is how OnDestroy withdraws it.
      CCommData::GetInstance()->GetSymbolDetailFinal(
          this, Narrow(symbol),
          boost::bind(&CPriceDepthRightPartFormView::OnSymbolDetail, this, boost::placeholders::_1), true);
    }
  }
  SetFocus();
}

void CPriceDepthRightPartFormView::InsertSymbol(const CString& symbol) {
  if (symbol.IsEmpty()) return;
  // The same request as in OnInsertSymbol, but for a given symbol and without the name search.
  CCommData::GetInstance()->GetSymbolDetailFinal(
      this, Narrow(symbol), boost::bind(&CPriceDepthRightPartFormView::OnSymbolDetail, this, boost::placeholders::_1),
      true);
}

bool CPriceDepthRightPartFormView::OnSymbolDetail(void* reply) {
  const auto* record = static_cast<const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP*>(reply);
  // A null reply or an empty Symbol means that the symbol is not known, and the user is told so.
  // One already listed is dropped silently by AddSymbolDetail.
  if (record != nullptr && record->Symbol[0] != 0) {
    if (m_pHandler != nullptr) m_pHandler->AddSymbolDetail(record);
  } else {
    ::MessageBoxW(GetSafeHwnd(), depth_ladder::LoadLadderString(kInvalidSymbolText).GetString(), u"", MB_OK);
  }
  return true;
}

void CPriceDepthRightPartFormView::RemoveRow(int row) {
  if (m_pHandler == nullptr || row < 0) return;
  // Either row of the pair removes the symbol: row 5 looks up row 4, which carries the code.
  const CPriceDepthMode::Row data = RowAt(row - row % 2);
  if (!data) return;
  const std::string code = Narrow(data->code);
  m_pHandler->RemoveSymbol(code);
  {
    std::lock_guard<std::mutex> hold(m_StampLock);
    // With the old stamp left in place, a symbol added again would show no depth until a newer
    // record came in.
    m_DepthStamps.erase(code);
  }
  m_List.SetItemCountEx(m_pHandler->GetMode().GetSize(), LVSICF_NOINVALIDATEALL);
  // Needed because the count call above does not invalidate, and the rows below the removed pair
  // have moved up.
  m_List.Invalidate();
}

void CPriceDepthRightPartFormView::MoveRowUp(int row) {
  if (m_pHandler == nullptr || row < 0) return;
  // The row count stays the same, so a repaint is enough. The stamps are kept by code, not by row,
  // and need no change.
  m_pHandler->GetMode().MoveItemUp(row);
  m_List.Invalidate();
}

void CPriceDepthRightPartFormView::MoveRowDown(int row) {
  if (m_pHandler == nullptr || row < 0) return;
  m_pHandler->GetMode().MoveItemDown(row);
  m_List.Invalidate();
}

void CPriceDepthRightPartFormView::OnRemoveSymbol() {
  // The Delete key and the menu command both come here, so the row is the list's selection mark,
  // not the stored right-click row.
  const int mark = m_List.GetSelectionMark();
  if (mark >= 0) RemoveRow(mark);
}

void CPriceDepthRightPartFormView::OnMoveUp() {
  const int mark = m_List.GetSelectionMark();
  if (mark >= 0) MoveRowUp(mark);
}

void CPriceDepthRightPartFormView::OnMoveDown() {
  const int mark = m_List.GetSelectionMark();
  if (mark >= 0) MoveRowDown(mark);
}

void CPriceDepthRightPartFormView::OnClearAll() {
  if (m_pHandler == nullptr) return;
  m_pHandler->RemoveAllSymbol();
  {
    std::lock_guard<std::mutex> hold(m_StampLock);
    // As in RemoveRow, the stamps go with the symbols, so that symbols listed again take their
    // cached depth at once.
    m_DepthStamps.clear();
  }
  m_List.SetItemCountEx(m_pHandler->GetMode().GetSize(), LVSICF_NOINVALIDATEALL);
  m_List.Invalidate();
}

void CPriceDepthRightPartFormView::OnToggleSymbolTree() {
  // The state is read from the pane at each call and not kept here, so the toggle follows changes
  // made elsewhere.
  if (m_pHandler != nullptr) m_pHandler->ShowSymbolTree(!m_pHandler->IsSymbolTreeVisable());
}

void CPriceDepthRightPartFormView::SendToMainWindow(UINT message, LPARAM period) {
  // The host reads the symbol as a narrow text.
  depth_ladder::SendChartMessage(message, Narrow(GetCurrentSymbol()), period);
}

void CPriceDepthRightPartFormView::OnTickerData() { SendToMainWindow(WM_OPEN_TICK_DATA, 0); }

void CPriceDepthRightPartFormView::OnTickerChart() { SendToMainWindow(WM_OPEN_TICK_CHART, 0); }

void CPriceDepthRightPartFormView::OnChartCommand(UINT id) {
  // The message map sends ids 1033 to 1049 here, but the table has no 1039 or 1040. Id 1040 is the
  // tree toggle, whose own entry stands earlier in the map and so wins; 1039 finds no command and
  // does nothing.
  if (const depth_ladder::ChartCommand* command = depth_ladder::FindChartCommand(kChartCommands, id)) {
    SendToMainWindow(command->message, command->period);
  }
}

LRESULT CPriceDepthRightPartFormView::OnDropSymbol(WPARAM, LPARAM) {
  if (m_pHandler != nullptr) m_pHandler->InsertTreeSelection();
  return 0;
}

BOOL CPriceDepthRightPartFormView::PreTranslateMessage(MSG* pMsg) {
  // Keys are caught before they are dispatched, so Insert and Delete work while the list inside
  // this view has the focus. TRUE marks the key as handled.
  if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_INSERT || pMsg->wParam == VK_DELETE)) {
    if (pMsg->wParam == VK_INSERT) {
      OnInsertSymbol();
    } else {
      OnRemoveSymbol();
    }
    return TRUE;
  }
  return CBaseFormView::PreTranslateMessage(pMsg);
}

void CPriceDepthRightPartFormView::SetLang(int language) {
  CBaseFormView::SetLang(language);
  // The headings are replaced before the list's own language change, and the fixed widths are
  // restored after it.
  SetColumnHeadings();
  if (m_List.GetSafeHwnd() == nullptr) return;
  m_List.OnLangChange();
  KeepFixedWidths();
}

void CPriceDepthRightPartFormView::SetFont(int size) {
  if (m_List.GetSafeHwnd() == nullptr) return;
  m_List.CreateViewListFont(size);
  // The new font may need other widths, but they are fitted just when the setting allows it, and
  // without forcing.
  if (CConfigData::GetInstance()->IsFitCol() != 0) FitColumns(FALSE);
}
