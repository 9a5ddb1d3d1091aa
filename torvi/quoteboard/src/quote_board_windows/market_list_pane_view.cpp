/*
 * Runs one tab's quote list: it builds the grid's columns, fills a line for each row the
 * document's model reports, and turns clicks, keys and commands into order dialogs, charts and
 * edits of the list. The model holds the rows by shared pointer while the grid keeps bare pointers
 * as item data, so a row has to leave the grid before it leaves the model. Additions start at the
 * model, which calls back into AddRow; removals start here and are passed on to the model.
 * OnInitialUpdate connects the callbacks, then builds the columns and applies language and font.
 * The highest group id, -1 when the list has no groups, is shared by the row, group and clearing
 * code.
 */
#include "quoteboard/market_list_pane_view.h"

#include <cfloat>
#include <iterator>
#include <vector>

#include "common_api/comm_data.h"
#include "common_api/i_master.h"
#include "common_api/position_mode.h"
#include "common_api/symbol_detail_database.h"
#include "config_store/config_data.h"
#include "module/quoteboard_module.h"
#include "order_ticket/picker_exports.h"
#include "order_ticket/price_text.h"
#include "quoteboard/edit_name_dlg.h"
#include "quoteboard/quote_board_dock_pane.h"
#include "quoteboard/quote_board_item.h"
#include "quoteboard/quote_board_view.h"
#include "quoteboard/quote_cell_traits.h"
#include "quoteboard/quoteboard_exports.h"
#include "quoteboard/rename_group_header_dlg.h"
#include "quoteboard/tree_selection_link.h"
#include "shared_controls/depth_pane_seam.h"
#include "torviapi/format_date_time_by_type.h"
#include "ui/grid/grid_column_manager_profile.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/grid/traits/grid_column_trait_multi_button.h"
#include "ui/grid/traits/grid_column_trait_trading_cells.h"
#include "ui/panes/split_child_frame.h"
#include "ui/widgets/list_popup.h"
#include "win32/code_page.h"

namespace {

using namespace quote_columns;
using namespace quote_list_columns;

constexpr UINT kHeadingsText = 6119;
constexpr UINT kInvalidSymbolText = 6758;
// The rename box's title, label, hint, OK and Cancel texts, in this order from here.
constexpr UINT kRenameTitleText = 6752;
constexpr UINT kRemoveButtonImage = 6065;
// Given to the splitter as its row position right after pane 2 is hidden.
constexpr int kHiddenTreeWidth = 150;
constexpr int kRemoveColumnWidth = 10;

// The host's messages (wParam the symbol text).
constexpr UINT kPriceDepthMessage = 3424;
constexpr UINT kDepthOrderMessage = 3384;
constexpr UINT kLadderOrderMessage = 3385;
constexpr UINT kTickDataMessage = 3257;
constexpr UINT kKChartMessage = 3256;
constexpr UINT kSecondKChartMessage = 3258;
// The K-line periods of the two chart pop-ups, in the order of their commands.
constexpr LPARAM kKChartPeriods[] = {1, 2, 3, 23, 4, 5, 6, 7};

// Chooses the grid trait of a column, through TraitFor; it has no part in what text the cell gets.
enum class Cell { kText, kSymbol, kBid, kAsk, kLast, kUpDown, kNormalPrice };

// One grid column. The column number serves both as the position and as the id when the column is
// inserted, so an entry stays correct only while its number matches the quote column constants.
struct ColumnDef {
  int column;
  const char16_t* heading;
  int format;
  int width;
  Cell cell;
};

// The headings here are the ones the columns are created with. SetHeadings then overwrites them
// from the string resource, and any column that resource does not reach keeps the text from this
// table.
constexpr ColumnDef kColumns[] = {
    {kSymbol, u"Symbol", LVCFMT_CENTER, 100, Cell::kSymbol},
    {kName, u"SymbolName", LVCFMT_LEFT, 100, Cell::kText},
    {kMonth, u"Month", LVCFMT_LEFT, 100, Cell::kText},
    {kStatus, u"Status", LVCFMT_LEFT, 100, Cell::kText},
    {kBidQty, u"BQty", LVCFMT_RIGHT, 100, Cell::kText},
    {kBid, u"Bid", LVCFMT_RIGHT, 100, Cell::kBid},
    {kAsk, u"Ask", LVCFMT_RIGHT, 100, Cell::kAsk},
    {kAskQty, u"AQty", LVCFMT_RIGHT, 100, Cell::kText},
    {kEquilibrium, u"EP", LVCFMT_RIGHT, 100, Cell::kNormalPrice},
    {kLast, u"Last", LVCFMT_RIGHT, 100, Cell::kLast},
    {kChange, u"Chg", LVCFMT_RIGHT, 120, Cell::kUpDown},
    {kChangePercent, u"Chg%", LVCFMT_RIGHT, 120, Cell::kUpDown},
    {kLastQty, u"LQty", LVCFMT_RIGHT, 100, Cell::kText},
    {kPreviousClose, u"P.Close", LVCFMT_RIGHT, 100, Cell::kNormalPrice},
    {kOpen, u"Open", LVCFMT_RIGHT, 100, Cell::kNormalPrice},
    {kHigh, u"High", LVCFMT_RIGHT, 100, Cell::kNormalPrice},
    {kLow, u"Low", LVCFMT_RIGHT, 100, Cell::kNormalPrice},
    {kVolume, u"Volume", LVCFMT_RIGHT, 100, Cell::kText},
    {kStrike, u"Strike", LVCFMT_RIGHT, 100, Cell::kNormalPrice},
    {kCallPut, u"Call/Put", LVCFMT_LEFT, 100, Cell::kText},
    {kExchange, u"Exchange", LVCFMT_LEFT, 100, Cell::kText},
    {kOpenInterest, u"OpenInt", LVCFMT_RIGHT, 100, Cell::kText},
    {kPosition, u"Pos", LVCFMT_LEFT, 100, Cell::kText},
};

// The plain text trait is the common exit, so a cell kind without a case of its own still gets a
// usable trait.
CGridColumnTrait* TraitFor(Cell cell) {
  switch (cell) {
    case Cell::kSymbol:
      return CGridColumnTraitSymbolCell::CreateInstance();
    case Cell::kBid:
      return CGridColumnTraitBidCell::CreateInstance();
    case Cell::kAsk:
      return CGridColumnTraitAskCell::CreateInstance();
    case Cell::kLast:
      return CGridColumnTraitLastCell::CreateInstance();
    case Cell::kUpDown:
      return CGridColumnTraitUpDown::CreateInstance();
    case Cell::kNormalPrice:
      return CGridColumnTraitNormalPriceCell::CreateInstance();
    case Cell::kText:
      break;
  }
  return CGridColumnTraitText::CreateInstance();
}

CConfigData* Config() { return CConfigData::GetInstance(); }
IMaster* Master() { return GetMaster(); }
std::string SignedOnUser() { return CCommData::GetInstance()->m_UserLogin.AccountID; }

CString Wide(const char* text, UINT code_page) { return CString(win32::MultiByteToWide(text, code_page).c_str()); }
std::string Narrow(const CString& text, UINT code_page) { return win32::WideToMultiByte(text.GetString(), code_page); }

// DBL_MAX marks a price that is not there. Order dialogs are given 0 in that case, so the marker
// never shows up as a huge price.
double PriceOrZero(double price) { return price == DBL_MAX ? 0 : price; }

// The remove button's picture: a small dark cross on the cell's background. The button
// column copies it into its image list.
void MakeRemoveButtonBitmap(CBitmap* bitmap) {
  // The resource picture wins when it loads; the cross below is drawn only when it does not.
  if (bitmap->LoadBitmap(kRemoveButtonImage)) return;
  CWindowDC screen(nullptr);
  CDC dc;
  dc.CreateCompatibleDC(&screen);
  constexpr int kSize = 9;
  bitmap->CreateCompatibleBitmap(&screen, kSize, kSize);
  CBitmap* previous = dc.SelectObject(bitmap);
  dc.FillSolidRect(0, 0, kSize, kSize, RGB(255, 255, 255));
  CPen pen(PS_SOLID, 2, RGB(160, 30, 30));
  CPen* old_pen = dc.SelectObject(&pen);
  dc.MoveTo(1, 1);
  dc.LineTo(kSize - 1, kSize - 1);
  dc.MoveTo(kSize - 2, 1);
  dc.LineTo(0, kSize - 1);
  // The pen and the bitmap are both selected out before the function ends: GDI does not delete a
  // pen that is still selected, and a bitmap held by one device context cannot be selected into
  // another.
  dc.SelectObject(old_pen);
  dc.SelectObject(previous);
}

}  // namespace

IMPLEMENT_DYNCREATE(CMarketListPaneView, CBaseFormView)

BEGIN_MESSAGE_MAP(CMarketListPaneView, CBaseFormView)
  ON_WM_DESTROY()
  ON_NOTIFY(NM_CLICK, kQuoteGridId, &CMarketListPaneView::OnGridClick)
  ON_NOTIFY(NM_DBLCLK, kQuoteGridId, &CMarketListPaneView::OnGridDoubleClick)
  ON_NOTIFY(NM_RCLICK, kQuoteGridId, &CMarketListPaneView::OnGridRightClick)
  ON_MESSAGE(WM_LIST_POPUP_PICKED, &CMarketListPaneView::OnPricePicked)
  ON_WM_SIZE()
  ON_COMMAND_RANGE(kFirstQuoteCommand, kLastQuoteCommand, &CMarketListPaneView::OnQuoteCommand)
  ON_MESSAGE(WM_QUOTE_DROP_SYMBOL, &CMarketListPaneView::OnGridDrop)
END_MESSAGE_MAP()

CMarketListPaneView::CMarketListPaneView() : CBaseFormView(IDD) {}

// Withdraws look-ups that InsertSymbol may have left open. Their callback captures this view, so a
// reply arriving after destruction would call into a dead object.
CMarketListPaneView::~CMarketListPaneView() { CCommData::GetInstance()->RemoveGetSymbolDetailFinal(this); }

void CMarketListPaneView::DoDataExchange(CDataExchange* pDX) {
  CBaseFormView::DoDataExchange(pDX);
  DDX_Control(pDX, kQuoteGridId, m_Grid);
}

// Gives null when the view has no document or one of another class, which is why callers test the
// result before they touch the model.
CQuoteBoardDocument* CMarketListPaneView::QuoteDocument() { return dynamic_cast<CQuoteBoardDocument*>(GetDocument()); }

CQuoteBoardView* CMarketListPaneView::QuoteView() {
  CQuoteBoardDocument* document = QuoteDocument();
  return document ? document->GetQuoteBoardView() : nullptr;
}

void CMarketListPaneView::OnInitialUpdate() {
  CBaseFormView::OnInitialUpdate();
  QuoteBoardPositionMode().RegByAccID(SignedOnUser());
  // Rows remember their own position in the list, so a reorder inside the grid has to be followed
  // by a renumbering.
  m_Grid.SetReorderCallback([this] { RenumberRows(); });
  // Everything below is done once per view. A later initial update repeats only the steps above:
  // the base class call, the registration of the account and the reorder callback.
  if (m_bInitialized) return;
  if (CQuoteBoardDocument* document = QuoteDocument()) {
    CQuoteBoardModel& model = document->GetModel();
    model.SetRowAddedCallback([this](const CQuoteBoardModel::Row& row) { AddRow(row); });
    model.SetCellTextCallback([this](const CQuoteBoardModel::Row& row, int column, const CString& text) {
      m_Grid.QueueCellText(row, column, text);
    });
    // The four numbers change meaning with the kind; RedrawCells holds the key to them.
    model.SetUnhighlightCallback([this](int kind, int a, int b, int c, int d) { RedrawCells(kind, a, b, c, d); });
  }
  // Only when the parent is a splitter: the list takes over the whole client area and pane 2, the
  // tree, starts hidden.
  if (auto* splitter = dynamic_cast<CSHSplitter*>(GetParent())) {
    CRect client;
    splitter->GetClientRect(&client);
    MoveWindow(client);
    splitter->HidePane(2);
    splitter->SetRowPos(kHiddenTreeWidth);
    splitter->RecalcLayout();
  }
  SetLang(Config()->GetLangue());
  m_bInitialized = true;
  // The grid does its own scrolling, so the form gets an empty scroll size and its vertical bar is
  // disabled.
  SetScrollSizes(MM_TEXT, CSize(0, 0));
  ::EnableScrollBar(GetSafeHwnd(), SB_VERT, ESB_DISABLE_BOTH);
  BuildColumns();
  // The earlier call came before the columns existed and so skipped the headings. This one runs
  // with the columns in place, so that the grid also hears of the language once it has them.
  SetLang(Config()->GetLangue());
  SetFont(static_cast<int>(Config()->GetFontSizeString()));
}

// Columns ----------------------------------------------------------------------------------

CString CMarketListPaneView::ColumnProfileName() const {
  // Walks up the parents to the enclosing dock pane and puts its control id in the name, so lists
  // in different panes get different profile names. Pane 7 gives "MarketListPaneList - 7" below
  // "list"; without a dock pane the number is 0.
  int pane_id = 0;
  for (CWnd* window = GetParent(); window != nullptr; window = window->GetParent()) {
    if (window->IsKindOf(RUNTIME_CLASS(CQuoteBoardDockPane))) {
      pane_id = window->GetDlgCtrlID();
      break;
    }
  }
  CString name;
  name.Format(u"list\\MarketListPaneList - %d", pane_id);
  return name;
}

void CMarketListPaneView::BuildColumns() {
  // The flag is set only once the grid window exists, so a call that comes too early does nothing
  // and a later one can still build the columns.
  if (m_bColumnsBuilt || m_Grid.GetSafeHwnd() == nullptr) return;
  m_bColumnsBuilt = true;
  m_Grid.SetCellMargin(1.2);
  m_Grid.ModifyStyle(0, LVS_SINGLESEL);
  m_Grid.SetDefaultRowTrait();
  m_Grid.InsertHiddenLabelColumn();
  auto* buttons = CGridColumnTraitMultiButton::CreateInstance();
  CBitmap remove_picture;
  MakeRemoveButtonBitmap(&remove_picture);
  // The button hands RemoveRow the row index at the time of the click, the same path the delete
  // command takes.
  buttons->AddButton(&remove_picture, boost::shared_ptr<CGridColumnButtonCommand>(
                                          new CQuoteBoardListCtrlRowCommand([this](int row) { RemoveRow(row); })));
  buttons->alwaysVisible = 1;
  m_Grid.InsertColumnTrait(kRemove, u"", LVCFMT_LEFT, kRemoveColumnWidth, kRemove, buttons);
  m_Grid.SetColumnWidth(kRemove, kRemoveColumnWidth);
  for (const ColumnDef& def : kColumns) {
    m_Grid.InsertColumnTrait(def.column, def.heading, def.format, def.width, def.column, TraitFor(def.cell));
  }
  SetHeadings();
  m_Grid.SetRowColor(RGB(225, 231, 232), RGB(183, 196, 198));
  m_Grid.FitAllColumns(TRUE);
  // Added on top of the fitted width, so these two lines have to follow FitAllColumns; before it
  // the fit could undo them.
  m_Grid.SetColumnWidth(kChange, m_Grid.GetColumnWidth(kChange) + 30);
  m_Grid.SetColumnWidth(kChangePercent, m_Grid.GetColumnWidth(kChangePercent) + 20);
  for (int column : {kName, kMonth, kStrike, kCallPut}) m_Grid.ShowColumn(column, FALSE);
  m_Grid.ShowColumn(kPosition, TRUE);
  auto* profiles = new CGridColumnManagerProfile(ColumnProfileName());
  profiles->AddColumnProfile(u"Default");
  profiles->AddColumnProfile(u"Special");
  m_Grid.SetupColumnConfig(profiles);
}

void CMarketListPaneView::SetHeadings() {
  // One resource string holds all headings, split at '|' and dealt out from the button column
  // onwards. With " |A|B" the button column stays blank and the next two columns become A and B.
  // The string must therefore follow the column numbers without gaps.
  const CString headings = quoteboard::LoadQuoteBoardString(kHeadingsText);
  int column = kRemove;
  int start = 0;
  while (column < m_Grid.GetColumnCount() && start <= headings.GetLength()) {
    int end = headings.Find(u'|', start);
    if (end < 0) end = headings.GetLength();
    CString token = headings.Mid(start, end - start);
    // A token with no characters at all, from two bars in a row or a bar at the end, stops the
    // loop. A column that is to stay blank needs at least one space.
    if (token.IsEmpty()) break;
    // A blank token names the button column, whose heading stays empty.
    m_Grid.SetColumnHeading(column++, CString(token).Trim().IsEmpty() ? CString() : token);
    start = end + 1;
  }
}

// Rows -------------------------------------------------------------------------------------

CQuoteBoardItem* CMarketListPaneView::RowAt(int index) {
  // Click notifications carry -1 when no item was hit, and SelectedRow gives -1 when nothing is
  // selected. Both end here as null, so callers need just the one test.
  if (index < 0 || index >= m_Grid.GetItemCount()) return nullptr;
  return reinterpret_cast<CQuoteBoardItem*>(m_Grid.GetItemData(index));
}

CString CMarketListPaneView::NameFor(const CQuoteBoardItem& row, int language) const {
  const QuoteRowData& data = row.GetData();
  // The order fixes the language numbers: 0 English, 1 traditional, 2 simplified. Any other
  // number, or a name left empty, falls back to the symbol, so the name cell is not blank for a
  // row that has a symbol.
  const WCHAR* names[] = {data.englishName, data.traditionalName, data.simplifiedName};
  const CString name = language >= 0 && language < 3 ? CString(names[language]) : CString();
  return name.IsEmpty() ? Wide(data.symbol, CP_ACP) : name;
}

void CMarketListPaneView::AddRow(const boost::shared_ptr<CQuoteBoardItem>& row) {
  if (!row || m_Grid.GetSafeHwnd() == nullptr) return;
  const QuoteRowData& data = row->GetData();
  const CString symbol = Wide(data.symbol, CP_ACP);
  // Appended at the end. The index used from here on is the one the grid returns, and the row is
  // told it at once so that later cell updates can find their line.
  const int at = m_Grid.InsertItem(m_Grid.GetItemCount(), symbol.GetString());
  if (at < 0) return;
  row->SetListIndex(at);
  // Group -2 stands for "the last group". With groups 0 to 2 the row goes into 2; with no groups
  // yet the last id is -1 and the row stays ungrouped.
  if (row->GetGroupId() == -2) {
    if (m_nLastGroupId >= 0) m_Grid.SetRowGroupId(at, m_nLastGroupId);
  } else {
    m_Grid.SetRowGroupId(at, row->GetGroupId());
  }
  // The grid keeps a bare pointer and no share of the ownership. It stays valid only as long as
  // the model holds the row, hence the removal order in RemoveRow and ClearTab.
  m_Grid.SetItemData(at, reinterpret_cast<DWORD_PTR>(row.get()));
  m_Grid.SetItemText(at, kSymbol, symbol);
  m_Grid.SetItemText(at, kName, NameFor(*row, Config()->GetLangue()));
  m_Grid.SetItemText(at, kExchange, Wide(data.exchange, CP_ACP));
  m_Grid.SetItemText(at, kStatus, CCommData::GetInstance()->GetExchangeStatusData().GetExchangeStatus(data.atsCode));
  // "NHK" contracts carry their month in the contract trade date.
  const bool nhk = std::string(data.exchange) == "NHK";
  // An empty date is passed on as null, not as an empty text.
  const CString date = Wide(nhk ? data.contractTradeDate : data.expiryDate, CP_ACP);
  m_Grid.SetItemText(at, kMonth, FormatDateTimeByType(date.IsEmpty() ? nullptr : date.GetString(), 1));
  // Only type 2 has a strike and a call or put side; other rows show "-" in both cells.
  const bool option = data.futuresOptionsType == 2;
  m_Grid.SetItemText(
      at, kStrike,
      option ? CString(Config()->DoubleToFraction(data.strikePrice, data.ticksPerPoint, data.decimals, false).c_str())
             : CString(u"-"));
  m_Grid.SetItemText(
      at, kCallPut,
      option ? CCommData::GetInstance()->GetCallOrPutStr(static_cast<korvane_common::CallPutType>(data.callPut))
             : CString(u"-"));
  // The closing price of the symbol's reference data, until the first price record.
  m_Grid.SetItemText(
      at, kPreviousClose,
      CString(Config()->DoubleToFraction(data.previousClose, data.ticksPerPoint, data.decimals, false).c_str()));
  CPositionMode& positions = QuoteBoardPositionMode();
  positions.RegByAccID(SignedOnUser());
  // Without a current account the position is shown as "0" and the position table is not asked.
  const CString position = CCommData::GetInstance()->GetCurAccountID().empty()
                               ? CString(u"0")
                               : CString(FormatIntegerToString(positions.GetPositionValue(data.symbol), true).c_str());
  m_Grid.SetItemText(at, kPosition, position);
  m_Grid.FitAllColumns(FALSE);
}

void CMarketListPaneView::RenumberRows() {
  // The count is asked once, not twice a row: each asking is a message to the list.
  const int count = m_Grid.GetItemCount();
  for (int index = 0; index < count; ++index) {
    if (auto* row = reinterpret_cast<CQuoteBoardItem*>(m_Grid.GetItemData(index))) row->SetListIndex(index);
  }
}

BOOL CMarketListPaneView::RemoveRow(int index) {
  // An index outside the list is answered with FALSE and changes nothing.
  CQuoteBoardItem* item = RowAt(index);
  if (item == nullptr) return FALSE;
  // The model holds the row; keep it alive until it has left the model.
  const CQuoteBoardModel::Row row = item->shared_from_this();
  // The line goes first, while the object behind its item data is still alive. After row 2 of 0 to
  // 4 is deleted, rows 3 and 4 are renumbered 2 and 3, and only then is the model told.
  m_Grid.DeleteItem(index);
  RenumberRows();
  if (CQuoteBoardDocument* document = QuoteDocument()) document->GetModel().RemoveSymbol(row);
  return TRUE;
}

void CMarketListPaneView::RedrawCells(int kind, int a, int b, int c, int d) {
  // Kind 0 redraws cell (a, b), or the whole grid when a is negative. Kind 1 redraws rows a to b.
  // Kind 2 covers the rectangle from cell (a, b) to cell (c, d). Kind 3 sets the item count to c
  // and redraws rows a to b unless a is negative. Kind 4 switches drawing on when a is above 0 and
  // off otherwise. Other kinds are ignored.
  switch (kind) {
    case 0:
      if (a < 0) {
        m_Grid.Invalidate(FALSE);
      } else {
        m_Grid.InvalidateCell(a, b, FALSE);
      }
      break;
    case 1:
      m_Grid.RedrawItems(a, b);
      break;
    case 2: {
      CRect first;
      CRect last;
      // Both corner cells must yield a rectangle; if either does not, nothing is redrawn.
      if (m_Grid.GetCellRect(a, b, LVIR_BOUNDS, first) && m_Grid.GetCellRect(c, d, LVIR_BOUNDS, last)) {
        m_Grid.InvalidateRect(CRect(first.left, first.top, last.right, last.bottom), TRUE);
      }
      break;
    }
    case 3:
      // The flag keeps the new count from repainting the whole list, which is why the changed rows
      // are redrawn separately.
      m_Grid.SetItemCountEx(c, LVSICF_NOINVALIDATEALL);
      if (a >= 0) m_Grid.RedrawItems(a, b);
      break;
    case 4:
      m_Grid.SetRedraw(a > 0);
      break;
    default:
      break;
  }
}

void CMarketListPaneView::AddGroup(int group_id, const CString& header) {
  // The first group switches group view on. After that the member keeps the highest id seen,
  // whatever the order of arrival: ids 0, 2, 1 leave it at 2.
  if (m_nLastGroupId == -1) {
    m_nLastGroupId = group_id;
    m_Grid.EnableGroupView(TRUE);
  }
  m_Grid.InsertGroupHeader(group_id, group_id, header);
  if (group_id > m_nLastGroupId) m_nLastGroupId = group_id;
}

// Input ------------------------------------------------------------------------------------

void CMarketListPaneView::OnDestroy() {
  // The tab's quote view refreshes this grid from a thread of its own, which must not
  // outlive it.
  CQuoteBoardView* view = QuoteView();
  // The grid is released only if it is this one the quote view is working on, and before the base
  // class handles the destruction.
  if (view != nullptr && view->GetGrid() == &m_Grid) view->ReleaseGrid();
  CBaseFormView::OnDestroy();
}

void CMarketListPaneView::OnSize(UINT nType, int cx, int cy) {
  CBaseFormView::OnSize(nType, cx, cy);
  // Size messages can arrive before the grid window has been attached.
  if (m_Grid.GetSafeHwnd()) m_Grid.MoveWindow(0, 0, cx, cy);
}

BOOL CMarketListPaneView::PreTranslateMessage(MSG* pMsg) {
  // Insert and Delete count only when the grid or this view is the target. In another window, such
  // as an edit box inside the grid, the keys keep their normal meaning.
  const bool ours = pMsg->hwnd == m_Grid.GetSafeHwnd() || pMsg->hwnd == GetSafeHwnd();
  if (pMsg->message == WM_KEYDOWN && ours && (pMsg->wParam == VK_INSERT || pMsg->wParam == VK_DELETE)) {
    // Sent through the command handler so that key and menu behave alike; returning TRUE keeps the
    // key from reaching the grid as well.
    OnQuoteCommand(pMsg->wParam == VK_INSERT ? 50024 : 50010);
    return TRUE;
  }
  return CBaseFormView::PreTranslateMessage(pMsg);
}

void CMarketListPaneView::OnGridClick(NMHDR* pNMHDR, LRESULT* pResult) {
  const auto* click = reinterpret_cast<NMITEMACTIVATE*>(pNMHDR);
  *pResult = 0;
  // A single click does something only in the symbol column, and only while the setting allows it.
  // Rows of an underlying are skipped too.
  if (click->iSubItem != kSymbol || !Config()->IsEnablePriceSubMenuPopup()) return;
  const CQuoteBoardItem* row = RowAt(click->iItem);
  if (row == nullptr || row->IsUnderlying()) return;
  CreateAdvPriceDepth(SymbolOf(click->iItem).GetString());
}

void CMarketListPaneView::OnGridDoubleClick(NMHDR* pNMHDR, LRESULT* pResult) {
  const auto* click = reinterpret_cast<NMITEMACTIVATE*>(pNMHDR);
  *pResult = 0;
  const CQuoteBoardItem* row = RowAt(click->iItem);
  if (row == nullptr || click->iSubItem == kRemove || Master() == nullptr) return;
  // The clicked column picks the price: bid column the bid, ask column the ask, any other the last
  // price. The button column has already been turned away above, so removing a row by fast clicks
  // does not open an order.
  const double price = row->GetPrice(click->iSubItem == kBid   ? CQuoteBoardItem::kBidMark
                                     : click->iSubItem == kAsk ? CQuoteBoardItem::kAskMark
                                                               : CQuoteBoardItem::kLastMark);
  CQuoteBoardView* view = QuoteView();
  const CString account = view ? view->GetAccount() : CString();
  Master()->CreateAdvOrderDlg(account.GetString(), SymbolOf(click->iItem).GetString(), PriceOrZero(price), -1);
  if (view) view->ResetQty();
}

void CMarketListPaneView::OnGridRightClick(NMHDR* pNMHDR, LRESULT* pResult) {
  const auto* click = reinterpret_cast<NMITEMACTIVATE*>(pNMHDR);
  *pResult = 0;
  if (Master() == nullptr) return;
  const int tree_shown = m_pTreeLink ? m_pTreeLink->IsTreeShown() : 0;
  // The clicked row goes along for the menu's sake only. OnQuoteCommand works on the selected row,
  // not on the one passed here.
  Master()->ShowQuoteBoardContextMenu(this, click->iItem, click->iSubItem, m_Grid.GetItemCount(), tree_shown,
                                      m_Grid.IsGroupViewEnabled() ? 1 : 0);
}

LRESULT CMarketListPaneView::OnPricePicked(WPARAM wParam, LPARAM lParam) {
  // Row and column share one value, the row in the low half: 0x00030005 means row 5, column 3. The
  // row is tested again below because the list may have changed while the popup was open.
  const int row = LOWORD(lParam);
  const int column = HIWORD(lParam);
  CQuoteBoardView* view = QuoteView();
  if (RowAt(row) == nullptr || view == nullptr || Master() == nullptr || wParam == 0) return 0;
  const CString account = view->GetAccount();
  const int quantity = view->GetQty();
  const bool confirm = view->IsConfirm();
  const bool t_plus_one = view->IsTPlusOne();
  const double price = Config()->FractionToDouble(CString(reinterpret_cast<LPCWSTR>(wParam)));
  const CString symbol = SymbolOf(row);
  // With no account chosen the order dialog opens with the picked price instead of an order being
  // entered directly.
  if (account.IsEmpty()) {
    Master()->CreateAdvOrderDlg(account.GetString(), symbol.GetString(), price, -1);
  } else {
    // The side follows from the column the price was picked in: 0 for the bid column, 1 for any
    // other.
    Master()->EnterOrder(account.GetString(), symbol.GetString(), t_plus_one ? 1 : 0, price,
                         static_cast<unsigned>(quantity), column == kBid ? 0 : 1, confirm ? 1 : 0, 0, CString());
  }
  return 0;
}

LRESULT CMarketListPaneView::OnGridDrop(WPARAM wParam, LPARAM lParam) {
  // Climbs to the third window above this one, the parent and then two more, and passes the drop
  // on unchanged. A change in the nesting of the panes has to be matched in this count; if the
  // chain is shorter the drop is ignored.
  CWnd* view = GetParent();
  for (int up = 1; view != nullptr && up < 3; ++up) view = view->GetParent();
  if (view) view->SendMessage(WM_QUOTE_DROP_SYMBOL, wParam, lParam);
  return 0;
}

// Commands ---------------------------------------------------------------------------------

int CMarketListPaneView::SelectedRow() {
  // With several rows selected the first one counts, so the row commands act on a single row.
  POSITION position = m_Grid.GetFirstSelectedItemPosition();
  return position ? m_Grid.GetNextSelectedItem(position) : -1;
}

CString CMarketListPaneView::SymbolOf(int index) {
  const CQuoteBoardItem* row = RowAt(index);
  return row ? Wide(row->GetData().symbol, CP_ACP) : CString();
}

void CMarketListPaneView::SendToHost(UINT message, const CString& symbol, LPARAM lParam) {
  CWnd* main = CCommData::GetInstance()->GetMainWnd();
  if (main == nullptr || main->GetSafeHwnd() == nullptr) return;
  // The receiver gets a pointer into the caller's string. SendMessage returns only after the
  // message is handled, so the text is still there; a posted message would leave the pointer
  // dangling.
  main->SendMessage(message, reinterpret_cast<WPARAM>(symbol.GetString()), lParam);
}

void CMarketListPaneView::OnQuoteCommand(UINT id) {
  const int selected = SelectedRow();
  const CString symbol = SymbolOf(selected);
  // Row commands test this first, so without a selection they do nothing.
  const bool has_row = RowAt(selected) != nullptr;
  // Seven consecutive ids index the period table: 50017 gives 1 and 50020 gives 23. The eighth
  // period has id 50025, since 50024 inserts a symbol, and is handled in the switch.
  if (id >= 50017 && id <= 50023) {
    if (has_row) SendToHost(kKChartMessage, symbol, kKChartPeriods[id - 50017]);
    return;
  }
  // The second chart has all eight ids in one run, 50026 to 50033, matching the table's eight
  // entries. A longer run would need a longer table.
  if (id >= 50026 && id <= 50033) {
    if (has_row) SendToHost(kSecondKChartMessage, symbol, kKChartPeriods[id - 50026]);
    return;
  }
  switch (id) {
    case 50000: {
      if (Master() == nullptr) return;
      if (has_row) {
        Master()->CreateAdvOrderDlg(u"", symbol.GetString(),
                                    PriceOrZero(RowAt(selected)->GetPrice(CQuoteBoardItem::kLastMark)), -1);
      } else {
        // With no row selected the dialog is opened through the overload that takes no symbol or
        // price.
        Master()->CreateAdvOrderDlg(-1, true);
      }
      if (CQuoteBoardView* view = QuoteView()) view->ResetQty();
      return;
    }
    case 50001:
      if (Master()) Master()->QuickOrder(u"", u"", 0);
      return;
    case 50002:
      if (m_pTreeLink) m_pTreeLink->ShowTree(!m_pTreeLink->IsTreeShown());
      return;
    case 50003:
      if (has_row) SendToHost(kPriceDepthMessage, symbol, 0);
      return;
    case 50004:
      if (has_row) CreateAdvPriceDepth(symbol.GetString());
      return;
    case 50005:
      if (has_row) SendToHost(kDepthOrderMessage, symbol, 0);
      return;
    case 50006:
      if (has_row) SendToHost(kLadderOrderMessage, symbol, 0);
      return;
    case 50007:
      NewGroup();
      return;
    case 50008:
      RenameGroup();
      return;
    case 50009:
      RemoveGroup();
      return;
    case 50010: {
      CQuoteBoardView* view = QuoteView();
      if (has_row && view && view->GetDocument()) RemoveRow(selected);
      return;
    }
    case 50011:
      if (has_row) m_Grid.MoveUp(selected);
      return;
    case 50012:
      if (has_row) m_Grid.MoveDown(selected);
      return;
    case 50013:
      ClearTab();
      return;
    case 50014:
      RenameTab();
      return;
    case 50015:
      if (has_row) SendToHost(kTickDataMessage, symbol, 0);
      return;
    case 50016:
      if (has_row) SendToHost(QuoteBoardModule::WM_OPEN_TICK_CHART, symbol, 0);
      return;
    case 50024:
      InsertSymbol();
      return;
    case 50025:
      if (has_row) SendToHost(kKChartMessage, symbol, kKChartPeriods[7]);
      return;
    default:
      return;
  }
}

// Groups and the tab -------------------------------------------------------------------------

void CMarketListPaneView::NewGroup() {
  // An empty list gets no groups.
  if (m_Grid.GetItemCount() == 0) return;
  CString header;
  // The first use makes two groups: the existing rows move into id 0, "Group 1", and the new empty
  // one is id 1, "Group 2". Headers count from 1, ids from 0. Symbols inserted afterwards land in
  // the new group, as it is now the last.
  if (m_nLastGroupId == -1) {
    m_nLastGroupId = 0;
    m_Grid.EnableGroupView(TRUE);
    header.Format(u"Group %d", 1);
    m_Grid.InsertGroupHeader(0, 0, header);
    for (int index = 0; index < m_Grid.GetItemCount(); ++index) m_Grid.SetRowGroupId(index, 0);
  }
  ++m_nLastGroupId;
  header.Format(u"Group %d", m_nLastGroupId + 1);
  m_Grid.InsertGroupHeader(m_nLastGroupId, m_nLastGroupId, header);
}

void CMarketListPaneView::RemoveGroup() {
  const int mark = m_Grid.GetSelectionMark();
  if (!m_Grid.IsGroupViewEnabled() || mark < 0) return;
  const int group = m_Grid.GetRowGroupId(mark);
  if (group < 0) return;
  // Runs from the end because each removal shifts the rows behind it. With rows 1 and 3 in the
  // group, 3 goes first and 1 is still in its place.
  for (int index = m_Grid.GetItemCount() - 1; index >= 0; --index) {
    if (m_Grid.GetRowGroupId(index) == group) RemoveRow(index);
  }
  m_Grid.RemoveGroup(group);
  // When no rows remain, the other group headers go as well and the list returns to its ungrouped
  // state.
  if (m_Grid.GetItemCount() == 0) {
    ClearTab();
  } else if (m_nLastGroupId == group) {
    // The id becomes free again: after group 2 of 0 to 2 is removed, the next new group is 2 once
    // more. Removing a group in the middle leaves the highest id alone.
    --m_nLastGroupId;
  }
}

void CMarketListPaneView::RenameGroup() {
  const int mark = m_Grid.GetSelectionMark();
  if (!m_Grid.IsGroupViewEnabled() || mark < 0) return;
  const int group = m_Grid.GetRowGroupId(mark);
  if (group < 0) return;
  RenameGroupHeaderDlg dialog(m_Grid.GetGroupHeader(group), this);
  if (dialog.DoModal() == 0) return;
  // The header is changed by removing the group and inserting it again, so its rows and its
  // position are noted beforehand. The id stays the same and the rows are then put back under it.
  std::vector<int> rows;
  for (int index = 0; index < m_Grid.GetItemCount(); ++index) {
    if (m_Grid.GetRowGroupId(index) == group) rows.push_back(index);
  }
  const int at = m_Grid.GetGroupIndexByGroupId(group);
  m_Grid.RemoveGroup(group);
  m_Grid.InsertGroupHeader(at, group, dialog.GetName());
  for (int index : rows) m_Grid.SetRowGroupId(index, group);
}

void CMarketListPaneView::RenameTab() {
  CEditNameDlg dialog(this);
  dialog.SetTitle(quoteboard::LoadQuoteBoardString(kRenameTitleText));
  // The box's texts are taken by offset from the title's id, so the five string resources must
  // stay consecutive.
  dialog.SetLabel(quoteboard::LoadQuoteBoardString(kRenameTitleText + 1));
  dialog.SetHint(quoteboard::LoadQuoteBoardString(kRenameTitleText + 2));
  dialog.SetOkText(quoteboard::LoadQuoteBoardString(kRenameTitleText + 3));
  dialog.SetCancelText(quoteboard::LoadQuoteBoardString(kRenameTitleText + 4));
  if (dialog.DoModal() != IDOK) return;
  if (CQuoteBoardDocument* document = QuoteDocument()) document->SetTitle(dialog.GetName().GetString());
}

void CMarketListPaneView::ClearTab() {
  m_Grid.RemoveAllGroups();
  // Back to -1, so that new rows are ungrouped and NewGroup starts again from "Group 1".
  m_nLastGroupId = -1;
  m_Grid.EnableGroupView(FALSE);
  // The lines go before the model drops its rows, otherwise the grid would be left for a moment
  // with pointers to deleted objects.
  m_Grid.DeleteAllItems();
  if (CQuoteBoardDocument* document = QuoteDocument()) document->GetModel().RemoveAll();
}

void CMarketListPaneView::InsertSymbol() {
  WCHAR buffer[128] = {};
  if (!GetInsertSymbol(buffer)) return;
  CString text(buffer);
  CSymbolDetailDataBase::GetInstance()->SearchSymbolNameEx(text);
  const std::string symbol = Narrow(text, CP_ACP);
  CQuoteBoardDocument* document = QuoteDocument();
  if (document == nullptr) return;
  // An underlying is added by its code straight away. Any other symbol needs its details first,
  // and the row is added when the look-up calls back.
  if (CCommData::GetInstance()->GetUnderLyingDetail(symbol) != nullptr) {
    document->GetModel().AddSymbolByCode(symbol, -2);
  } else if (!CCommData::GetInstance()->GetSymbolDetailFinal(
                 this, symbol,
                 [this](void* record) {
                   return OnInsertedSymbolDetail(static_cast<const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP*>(record)) != 0;
                 },
                 true)) {
    // A code the look-up refuses (empty, or too long) is no symbol either.
    OnInsertedSymbolDetail(nullptr);
  }
  SetFocus();
}

int CMarketListPaneView::OnInsertedSymbolDetail(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP* detail) {
  // Serves both a refused look-up, which passes null, and a reply with an empty symbol: either
  // shows the message and adds nothing.
  if (detail == nullptr || detail->Symbol[0] == 0) {
    AfxMessageBox(quoteboard::LoadQuoteBoardString(kInvalidSymbolText).GetString(), MB_OK);
    return 0;
  }
  // Only the model is told; it reports the new row back to AddRow. Group -2 places it in the last
  // group.
  if (CQuoteBoardDocument* document = QuoteDocument()) document->GetModel().AddSymbol(*detail, -2);
  return 1;
}

// Language and font ------------------------------------------------------------------------

void CMarketListPaneView::SetLang(int language) {
  CBaseFormView::SetLang(language);
  if (m_Grid.GetSafeHwnd() == nullptr) return;
  // Before the columns are built there is nothing to name, and BuildColumns sets the headings
  // itself.
  if (m_bColumnsBuilt) SetHeadings();
  for (int index = 0; index < m_Grid.GetItemCount(); ++index) {
    // Names are looked up again for each row, as they are the only cells written here that depend
    // on the language.
    if (const CQuoteBoardItem* row = RowAt(index)) m_Grid.SetItemText(index, kName, NameFor(*row, language));
  }
  m_Grid.OnLangChange();
}

void CMarketListPaneView::SetFont(int size) {
  if (m_Grid.GetSafeHwnd() == nullptr) return;
  m_Grid.CreateViewListFont(size);
  // The fit comes after the new font, because the width a text needs depends on it.
  m_Grid.FitAllColumns(FALSE);
}
