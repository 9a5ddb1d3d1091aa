/*
 * Shows an option document as a list without stored rows, with calls on the left, strikes in the
 * middle and puts on the right, and turns clicks, drags, picked prices and menu commands into
 * orders, other windows or an export. Cells and handlers read the document's row at the moment of
 * use, so the view holds no prices itself. OnInitialUpdate must build the columns before the
 * document's calls can show anything. Redraw requests may come from other threads; they are
 * counted in atomics and served together by a timer.
 */
#include "quoteboard/option_list_view.h"

#include <cfloat>
#include <cstring>
#include <string>
#include <vector>

#include "common_api/i_master.h"
#include "config_store/config_data.h"
#include "mfc/common_dialogs.h"
#include "mfc/ole_drag_drop.h"
#include "mfc/settings_store.h"
#include "mfc/win_app.h"
#include "module/quoteboard_module.h"
#include "quoteboard/multi_head_ctrl.h"
#include "quoteboard/option_chain_cells.h"
#include "quoteboard/option_price.h"
#include "quoteboard/option_price_document.h"
#include "quoteboard/quoteboard_exports.h"
#include "shared_controls/depth_pane_seam.h"
#include "torviapi/df_push_records.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/widgets/export_file.h"
#include "win32/clipboard.h"
#include "win32/code_page.h"
#include "win32/listview.h"

IMPLEMENT_DYNCREATE(COptionListView, CBaseFormView)

namespace {

constexpr UINT kChainFirstCommand = 50000;
constexpr UINT kChainLastCommand = 50025;
constexpr UINT kChainPickedPrice = WM_USER + 0xA28;
constexpr UINT kChainFitColumns = WM_USER + 0x6C;
// Posted by RequestRedraw from another thread: the timer is set on the view's own.
constexpr UINT kChainStartRedrawTimer = WM_APP + 0x2E11;
constexpr UINT kChainPriceDepth = 3424;
constexpr UINT kChainTickData = 3257;
constexpr UINT kChainTickChart = 3255;
constexpr UINT kChainKChart = 3256;
constexpr UINT kChainSecondKChart = 3258;
// Indexed by the command's distance from the first of its range: 50008 to 50014 use the first
// seven entries, and 50016 to 50023 use all eight.
constexpr LPARAM kChainKChartPeriods[] = {1, 2, 3, 23, 4, 5, 6, 7};
constexpr UINT kChainGreekHeadings = 6806;
constexpr UINT kChainScrollRetryMs = 2000;
constexpr int kChainMaxScrollRetries = 10;
constexpr COLORREF kChainOddRow = RGB(225, 231, 232);
constexpr COLORREF kChainEvenRow = RGB(183, 196, 198);
constexpr int kChainGreekColumns[] = {3, 4, 5, 6, 29, 28, 27, 26};

CString ViewWide(const std::string& text) { return CString(win32::MultiByteToWide(text, CP_THREAD_ACP).c_str()); }

CGridColumnTraitText* ChainTraitFor(int column, IOptionPriceRows* rows) {
  // A quantity column uses the same trait class as the price beside it and differs by one flag.
  // The trait is given the rows interface so that it can reach the options.
  const auto side = [rows](auto* trait, bool quantity) {
    trait->SetOptionListView(rows);
    if (quantity) trait->SetQuantityColumn(1);
    return trait;
  };
  switch (column) {
    case 11: {
      auto* trait = new CGridColumnTraitOpLastCallCell;
      trait->SetOptionListView(rows);
      return trait;
    }
    case 21: {
      auto* trait = new CGridColumnTraitOpLastPutCell;
      trait->SetOptionListView(rows);
      return trait;
    }
    case 12:
      return side(new CGridColumnTraitOpBCallCell, true);
    case 13:
      return side(new CGridColumnTraitOpBCallCell, false);
    case 14:
      return side(new CGridColumnTraitOpACallCell, false);
    case 15:
      return side(new CGridColumnTraitOpACallCell, true);
    case 16:
      return new CGridColumnTraitStrikeCell;
    case 17:
      return side(new CGridColumnTraitOpBPutCell, true);
    case 18:
      return side(new CGridColumnTraitOpBPutCell, false);
    case 19:
      return side(new CGridColumnTraitOpAPutCell, false);
    case 20:
      return side(new CGridColumnTraitOpAPutCell, true);
    default:
      break;
  }
  // Position, greek and statistics columns need no trait of their own beyond the side of the
  // strike they stand on.
  return column < 16 ? static_cast<CGridColumnTraitText*>(new CGridColumnTraitOpStrikeLeftCell)
                     : new CGridColumnTraitOpStrikeRightCell;
}

std::vector<CString> ChainHeadings(const CString& text) {
  std::vector<CString> parts;
  const std::u16string all(text.GetString());
  std::size_t start = 0;
  // Empty parts are kept, even after a final bar, so that each heading stays at its column's
  // place: "A||B" gives three parts.
  while (start <= all.size()) {
    const std::size_t bar = all.find(u'|', start);
    parts.emplace_back(all.substr(start, bar == std::u16string::npos ? std::u16string::npos : bar - start).c_str());
    if (bar == std::u16string::npos) break;
    start = bar + 1;
  }
  return parts;
}

}  // namespace

BEGIN_MESSAGE_MAP(COptionListView, CBaseFormView)
  ON_WM_SIZE()
  ON_WM_TIMER()
  ON_NOTIFY(LVN_ITEMCHANGED, COptionListView::kGridId, &COptionListView::OnItemChanged)
  ON_NOTIFY(NM_RCLICK, COptionListView::kGridId, &COptionListView::OnRightClick)
  ON_NOTIFY(NM_DBLCLK, COptionListView::kGridId, &COptionListView::OnDoubleClick)
  ON_NOTIFY(LVN_BEGINDRAG, COptionListView::kGridId, &COptionListView::OnBeginDrag)
  ON_COMMAND_RANGE(kChainFirstCommand, kChainLastCommand, &COptionListView::OnMenuCommand)
  ON_MESSAGE(kChainPickedPrice, &COptionListView::OnPickedPrice)
  ON_MESSAGE(multi_head::kUnderlyingOrder, &COptionListView::OnUnderlyingOrder)
  ON_MESSAGE(kChainStartRedrawTimer, &COptionListView::OnStartRedrawTimer)
  ON_MESSAGE(kChainFitColumns, &COptionListView::OnFitColumns)
END_MESSAGE_MAP()

COptionListView::COptionListView() : CBaseFormView(IDD) {}

COptionListView::~COptionListView() = default;

void COptionListView::DoDataExchange(CDataExchange* pDX) {
  CBaseFormView::DoDataExchange(pDX);
  DDX_Control(pDX, kGridId, m_List);
}

COptionPriceDocument* COptionListView::GetOptionDocument() const {
  return dynamic_cast<COptionPriceDocument*>(GetDocument());
}

// Set-up --------------------------------------------------------------------------------------

void COptionListView::OnInitialUpdate() {
  CBaseFormView::OnInitialUpdate();
  // The initial update can arrive more than once, and a second pass would add all the columns
  // again.
  if (m_bInitialised) return;
  m_bInitialised = true;
  SetScrollSizes(MM_TEXT, CSize(0, 0));
  m_List.GetHeader().SetDocument(GetOptionDocument());
  BuildColumns();
  // The getter asks for the document and the row anew on each call, so a repaint is enough to show
  // new prices.
  m_List.SetCellTextGetter([this](int row, int column) {
    COptionPriceDocument* document = GetOptionDocument();
    if (document == nullptr) return CString();
    return option_chain::CellText(document->RowAt(row), column, m_bGreeks,
                                  [document](const std::string& symbol) { return document->GetPositionText(symbol); });
  });
  // The font comes before the headings and the fit, because the fitted widths depend on it.
  SetFont(static_cast<int>(CConfigData::GetInstance()->GetFontSizeString()));
  m_List.ReloadHeadings();
  m_List.ResetFittedWidths();
  m_List.FitColumns(TRUE);
  m_List.SetRedraw(FALSE);
  ShowGreekColumns(false);
  m_List.SetRedraw(TRUE);
  if (COptionPriceDocument* document = GetOptionDocument()) document->ForwardToPriceView(SW_HIDE, 0);
  CRect client;
  GetClientRect(&client);
  m_List.MoveWindow(client);
}

void COptionListView::BuildColumns() {
  m_List.SetCellMargin(1.2);
  // The label column takes index 0, which is why the chain's own columns count from 1.
  m_List.InsertHiddenLabelColumn();
  const std::vector<CString> headings = ChainHeadings(quoteboard::LoadQuoteBoardString(6073));
  // All columns are built or none, since the loops below read headings up to index 30.
  if (headings.size() >= 31) {
    m_List.AddColumnGroup(0, u"CALL OPTIONS");
    for (int column = 1; column <= 15; ++column) {
      m_List.AddGroupColumn(0, headings[column - 1], LVCFMT_RIGHT, 100, ChainTraitFor(column, this));
    }
    m_List.AddColumnGroup(1, u"CENT");
    m_List.AddGroupColumn(1, headings[15], LVCFMT_CENTER, 100, ChainTraitFor(16, this));
    m_List.AddColumnGroup(2, u"PUT OPTIONS");
    for (int column = 17; column <= 31; ++column) {
      m_List.AddGroupColumn(2, headings[column - 1], LVCFMT_RIGHT, 100, ChainTraitFor(column, this));
    }
  }
  m_List.SetRowColor(kChainOddRow, kChainEvenRow);
}

void COptionListView::ShowGreekColumns(bool show) {
  for (const int column : kChainGreekColumns) {
    m_List.ShowColumn(column, show ? TRUE : FALSE);
    // A column shown again may still have no width and would stay invisible, so it is given one
    // that fits its heading.
    if (show && m_List.GetColumnWidth(column) == 0) m_List.SetColumnWidth(column, LVSCW_AUTOSIZE_USEHEADER);
  }
}

void COptionListView::SetLang(int language) {
  CBaseFormView::SetLang(language);
  m_List.ReloadHeadings();
  m_List.ResetFittedWidths();
  m_List.FitColumns(FALSE);
}

void COptionListView::SetFont(int size) {
  // A font may be set before the list has a window; OnInitialUpdate applies the configured size
  // later.
  if (m_List.GetSafeHwnd() == nullptr) return;
  m_List.CreateViewListFont(size);
  m_List.FitColumns(FALSE);
}

void COptionListView::OnSize(UINT nType, int cx, int cy) {
  CBaseFormView::OnSize(nType, cx, cy);
  // WM_SIZE can arrive while the form is being created, before the data exchange has attached the
  // list.
  if (m_List.GetSafeHwnd() != nullptr) m_List.MoveWindow(0, 0, cx, cy);
}

// The document's calls ------------------------------------------------------------------------

void COptionListView::SetRowCount(int count) {
  if (m_List.GetSafeHwnd() == nullptr || count == m_List.GetItemCount()) return;
  // The flag stops the list from repainting everything just because the number of rows changed.
  m_List.SetItemCountEx(count, LVSICF_NOINVALIDATEALL);
  m_List.FitColumns(FALSE);
}

// Takes away all that belongs to the old chain: rows, underlying, selected symbol and header
// state. The retry count goes back to zero so that the next chain gets its full number of scroll
// attempts.
void COptionListView::ResetChain() {
  if (m_List.GetSafeHwnd() == nullptr) return;
  m_List.SetItemCountEx(0, LVSICF_NOINVALIDATEALL);
  m_List.FitColumns(FALSE);
  m_List.SetUnderlyingPrice(nullptr);
  m_List.SetSelectedSymbol(CString());
  m_List.ClearHeader();
  m_nScrollRetries.store(0);
}

void COptionListView::SetUnderlying(const boost::shared_ptr<UnderlyingOptionPrice>& underlying) {
  m_List.SetUnderlyingPrice(underlying);
}

void COptionListView::SetEas(const boost::shared_ptr<BasePushRespond>& record) {
  const auto eas = boost::dynamic_pointer_cast<tagSYMBOL_PRICEINFO_EAS_RSP>(record);
  if (!eas) return;
  // The update runs on a copy, so the underlying shared with the header stays as it was and the
  // resulting text is all that is used.
  UnderlyingOptionPrice priced;
  if (const auto& underlying = m_List.GetHeader().m_pUnderlying) priced = *underlying;
  std::string text;
  priced.UpdateByEAS(eas, &text);
  m_List.GetHeader().SetEasText(ViewWide(text));
}

void COptionListView::RequestRedraw() {
  // The count is raised before the flag is read. Of several callers at once, the one that turns
  // the flag on posts the message and the others return.
  m_nPendingRedraws.fetch_add(1);
  if (m_bTimerOn.exchange(true)) return;
  // Without a window yet there is no timer to start: the next request tries again.
  if (GetSafeHwnd() == nullptr || !::PostMessageW(GetSafeHwnd(), kChainStartRedrawTimer, 0, 0)) m_bTimerOn.store(false);
}

LRESULT COptionListView::OnStartRedrawTimer(WPARAM, LPARAM) {
  SetTimer(kRedrawTimer, kRedrawPeriodMs, nullptr);
  return 0;
}

LRESULT COptionListView::OnFitColumns(WPARAM, LPARAM) {
  m_List.FitColumns(FALSE);
  return 0;
}

void COptionListView::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent == kRedrawTimer) {
    // Taking the whole count at once folds many requests into one repaint: forty within a period
    // cost one. A period without requests stops the timer, and the cleared flag lets the next
    // request start it again.
    if (m_nPendingRedraws.exchange(0) > 0) {
      ++m_nTimedRepaints;
      m_List.FitColumns(FALSE);
    } else {
      KillTimer(kRedrawTimer);
      m_bTimerOn.store(false);
    }
    return;
  }
  if (nIDEvent == kScrollRetryTimer) {
    // Makes the timer fire once. It is stopped before the call because a failed scroll sets it
    // again.
    KillTimer(kScrollRetryTimer);
    if (COptionPriceDocument* document = GetOptionDocument()) document->ScrollToAtm();
    return;
  }
  CBaseFormView::OnTimer(nIDEvent);
}

OptionChainRow COptionListView::GetOptionPriceAt(int row) {
  OptionChainRow prices;
  if (COptionPriceDocument* document = GetOptionDocument()) {
    // The row is copied, so its shared pointers keep both options alive while they are handed
    // over.
    const OptionChainPair pair = document->RowAt(row);
    prices.call = pair.get<1>();
    prices.put = pair.get<2>();
  }
  return prices;
}

bool COptionListView::ScrollToAtm(double strike, int) { return ScrollToStrike(strike); }

bool COptionListView::ScrollToStrike(double price) {
  const int rows = m_List.GetItemCount();
  COptionPriceDocument* document = GetOptionDocument();
  if (rows < 1 || document == nullptr) return false;
  std::vector<std::string> strikes;
  for (int row = 0; row < rows; ++row) strikes.push_back(document->RowAt(row).get<0>());
  const int found = option_chain::FindAtmRow(strikes, price);
  int per_page = m_List.GetCountPerPage();
  // A page of no rows or one means that the window has no useful size yet. The scroll is tried
  // again every two seconds, up to ten times, and after that a page of 20 rows is assumed.
  if (per_page / 2 == 0) {
    if (m_nScrollRetries.load() < kChainMaxScrollRetries) {
      m_nScrollRetries.fetch_add(1);
      SetTimer(kScrollRetryTimer, kChainScrollRetryMs, nullptr);
      return false;
    }
    per_page = 20;
  }
  const int first = option_chain::FirstShownRow(found, rows, per_page);
  // Scroll moves by a distance, not to a position, so the list goes to the top first. With a first
  // row of 41 and rows 18 pixels high it then moves 738 pixels.
  m_List.EnsureVisible(0, FALSE);
  CRect row_rect;
  m_List.GetItemRect(0, &row_rect, LVIR_BOUNDS);
  m_List.Scroll(CSize(0, first * row_rect.Height()));
  return true;
}

void COptionListView::CentreRows() {
  const int rows = m_List.GetItemCount();
  const int per_page = m_List.GetCountPerPage();
  if (rows <= per_page) return;
  // Showing the upper edge and then the lower one leaves the middle in view: 100 rows with 20 a
  // page ask for row 40, then row 60.
  m_List.EnsureVisible(rows / 2 - per_page / 2, FALSE);
  m_List.EnsureVisible(std::min(rows - 1, per_page / 2 + rows / 2), FALSE);
  m_List.EnsureColumnVisible(20, TRUE);
}

void COptionListView::ShowGreeks(bool show) {
  // Set first because the cell getter reads it: the bid and ask columns change to the IV quotes as
  // the greek columns appear.
  m_bGreeks = show;
  m_List.GetHeader().SetGroupFlag(show ? 1 : 0);
  m_List.ReloadHeadings();
  m_List.ResetFittedWidths();
  // Repainting is held back while eight columns change, so that they do not appear one by one.
  m_List.SetRedraw(FALSE);
  ShowGreekColumns(show);
  COptionPriceDocument* document = GetOptionDocument();
  if (document != nullptr) document->ForwardToPriceView(SW_HIDE, 0);
  m_List.SetRedraw(TRUE);
  if (show && document != nullptr) document->RenewStat();
  m_List.FitColumns(FALSE);
}

void COptionListView::SaveState(CSettingsStore& store) { store.Write(u"ShowDelta", m_bGreeks ? 1 : 0); }

void COptionListView::LoadState(CSettingsStore& store) {
  int shown = 0;
  // Acts on a stored value that differs from the present state; a missing one leaves the view as
  // it is.
  if (store.Read(u"ShowDelta", shown) && (shown != 0) != m_bGreeks) ShowGreeks(shown != 0);
}

CString COptionListView::GetSelectedSymbol() {
  return m_List.GetItemCount() > 0 ? m_List.GetHeader().GetCaption() : CString();
}

// The user's clicks ----------------------------------------------------------------------------

void COptionListView::OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  // Stored before the filters below, because the menu's price depth command reads it later and
  // needs the column even when no row was newly selected.
  m_nFocusColumn = m_List.GetFocusCell();
  const auto* change = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
  // The notification also comes for deselected rows, and with item -1 for a change to all rows.
  if ((change->uNewState & LVIS_SELECTED) == 0 || m_List.GetItemCount() == 0 || change->iItem < 0) return;
  COptionPriceDocument* document = GetOptionDocument();
  if (document == nullptr) return;
  // A strike belongs to neither side, so the selected symbol is cleared.
  if (m_nFocusColumn == option_chain::kStrikeColumn) {
    m_List.SetSelectedSymbol(CString());
    return;
  }
  const OptionChainPair row = document->RowAt(change->iItem);
  const auto& option = m_nFocusColumn > option_chain::kStrikeColumn ? row.get<2>() : row.get<1>();
  if (option) m_List.SetSelectedSymbol(ViewWide(option->GetSymbolText()));
}

void COptionListView::OnRightClick(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR);
  // OnMenuCommand runs after the menu has closed and uses this column to choose between call and
  // put.
  m_nClickedColumn = click->iSubItem;
  m_nFocusColumn = m_List.GetFocusCell();
  if (click->iSubItem == option_chain::kStrikeColumn) return;
  const int tree = m_pTreeToggle != nullptr && m_pTreeToggle->IsTreeShown() ? 1 : 0;
  ShowOptionpriceContextMenu(tree, this, click->iItem, click->iSubItem, m_List.GetItemCount(), 1, 1, m_bGreeks ? 1 : 0,
                             0);
}

void COptionListView::OnDoubleClick(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR);
  const int row = click->iItem;
  const int column = click->iSubItem;
  if (row < 0 || column == option_chain::kStrikeColumn) return;
  COptionPriceDocument* document = GetOptionDocument();
  const OptionChainPair pair = document != nullptr ? document->RowAt(row) : OptionChainPair();
  // A row without options, or no document, opens an order dialog with no symbol. Beyond this block
  // `document` cannot be null, since that case gives an empty pair.
  if (!pair.get<1>() && !pair.get<2>()) {
    if (IMaster* master = GetMaster()) master->CreateAdvOrderDlg(-1, true);
    return;
  }
  const auto& option = option_chain::IsPutClickColumn(column) ? pair.get<2>() : pair.get<1>();
  // The row has an option on the other side alone, so the click does nothing.
  if (!option) return;
  document->OpenOrderDialog(option->GetSymbolText(), option_chain::ClickedPrice(*option, column));
}

CString COptionListView::GetDragSymbol(int row, int column) {
  COptionPriceDocument* document = GetOptionDocument();
  if (row < 0 || column == option_chain::kStrikeColumn || document == nullptr) return CString();
  const OptionChainPair pair = document->RowAt(row);
  const auto& option = column > 15 ? pair.get<2>() : pair.get<1>();
  if (!option) return CString();
  return CString(win32::MultiByteToWide(option->GetSymbolText(), CP_THREAD_ACP).c_str());
}

void COptionListView::OnBeginDrag(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  const auto* drag = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
  const CString symbol = GetDragSymbol(drag->iItem, drag->iSubItem);
  if (symbol.IsEmpty()) return;
  // The drop targets of the system (the price alert's among them) read UTF-16 text under
  // format 1.
  const size_t bytes = (static_cast<size_t>(symbol.GetLength()) + 1) * sizeof(char16_t);
  // OLE transfers need a movable block. Its size includes the terminator, so a symbol of 3
  // characters takes 8 bytes.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (block == nullptr) return;
  std::memcpy(GlobalLock(block), symbol.GetString(), bytes);
  GlobalUnlock(block);
  COleDataSource source;
  // Hands the block over to the data source, which frees it; freeing it here as well would release
  // it twice.
  source.CacheGlobalData(static_cast<CLIPFORMAT>(1), block);
  source.DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK);
}

LRESULT COptionListView::OnPickedPrice(WPARAM wParam, LPARAM lParam) {
  // wParam points to the sender's text, which is copied before anything else is called.
  const CString text(reinterpret_cast<LPCWSTR>(wParam));
  const int column = HIWORD(lParam);
  const int row = LOWORD(lParam);
  COptionPriceDocument* document = GetOptionDocument();
  if (document == nullptr) return 0;
  const double price = CConfigData::GetInstance()->FractionToDouble(text);
  // Columns 13 and 18 are the two bids and give side 0; the asks in 14 and 19 give 1.
  const int side = column == 13 || column == 18 ? 0 : 1;
  // The row has 16 bits here, so the strip's row of -1 arrives as 0xFFFF and means the underlying
  // instead of an option.
  if (row == 0xFFFF) {
    const auto& underlying = m_List.GetHeader().m_pUnderlying;
    if (!underlying) return 0;
    document->OpenOrder(underlying->GetSymbol(), price, underlying->GetPriceDecimals(), side);
    return 0;
  }
  const OptionChainPair pair = document->RowAt(row);
  const auto& option = column < 17 ? pair.get<1>() : pair.get<2>();
  if (!option) return 0;
  document->OpenOrder(option->GetSymbolText(), price, option->GetDecimals(), side);
  return 0;
}

// Opens an order at the underlying's last price; if there is no underlying or no document, the
// dialog opens without a symbol.
LRESULT COptionListView::OnUnderlyingOrder(WPARAM, LPARAM) {
  const auto& underlying = m_List.GetHeader().m_pUnderlying;
  COptionPriceDocument* document = GetOptionDocument();
  if (underlying && document != nullptr) {
    document->OpenOrderDialog(underlying->GetSymbol(), underlying->GetLastPrice());
  } else if (IMaster* master = GetMaster()) {
    master->CreateAdvOrderDlg(-1, true);
  }
  return 0;
}

// Null has two meanings that `dropped` tells apart: it stays false when nothing usable is selected
// and turns true when the row has an option on the other side alone. OnMenuCommand ignores the
// command in the second case and goes on with an empty symbol in the first.
boost::shared_ptr<OptionPrice> COptionListView::SelectedOption(int column, bool* dropped) {
  *dropped = false;
  POSITION position = m_List.GetFirstSelectedItemPosition();
  const int row = position != nullptr ? m_List.GetNextSelectedItem(position) : -1;
  COptionPriceDocument* document = GetOptionDocument();
  if (row < 0 || document == nullptr) return nullptr;
  const OptionChainPair pair = document->RowAt(row);
  if (!pair.get<1>() && !pair.get<2>()) return nullptr;
  auto option = column > 15 ? pair.get<2>() : pair.get<1>();
  if (!option) *dropped = true;
  return option;
}

void COptionListView::SendToMainWindow(UINT message, const CString& symbol, LPARAM lParam) {
  if (CWnd* main = AfxGetMainWnd(); main != nullptr && main->GetSafeHwnd() != nullptr) {
    // Sent and not posted, because the pointer to the symbol is good only until this call returns.
    main->SendMessage(message, reinterpret_cast<WPARAM>(symbol.GetString()), lParam);
  }
}

void COptionListView::OnMenuCommand(UINT id) {
  bool dropped = false;
  const boost::shared_ptr<OptionPrice> option = SelectedOption(m_nClickedColumn, &dropped);
  if (dropped) return;
  const CString symbol = option ? ViewWide(option->GetSymbolText()) : CString();
  const double last = option && !option->IsLastBlank() ? option->GetLastPrice() : 0;
  COptionPriceDocument* document = GetOptionDocument();
  if (id == 50000) {
    if (option && document != nullptr) document->OpenOrderDialog(option->GetSymbolText(), last);
  } else if (id == 50002) {
    if (m_pTreeToggle != nullptr) m_pTreeToggle->ShowTree(!m_pTreeToggle->IsTreeShown());
  } else if (id == 50004) {
    SendToMainWindow(kChainPriceDepth, symbol, 0);
  } else if (id == 50005) {
    // This command walks through the whole selection, while the others use its first row. It ends
    // at the first row that has no option on the focused side.
    POSITION position = m_List.GetFirstSelectedItemPosition();
    while (position != nullptr && document != nullptr) {
      const OptionChainPair pair = document->RowAt(m_List.GetNextSelectedItem(position));
      const auto& side = m_nFocusColumn > 15 ? pair.get<2>() : pair.get<1>();
      if (!side) break;
      CreateAdvPriceDepth(ViewWide(side->GetSymbolText()).GetString());
    }
  } else if (id == 50006) {
    SendToMainWindow(kChainTickData, symbol, 0);
  } else if (id == 50007) {
    SendToMainWindow(kChainTickChart, symbol, 0);
  } else if (id >= 50008 && id <= 50014) {
    SendToMainWindow(kChainKChart, symbol, kChainKChartPeriods[id - 50008]);
  } else if (id >= 50016 && id <= 50023) {
    SendToMainWindow(kChainSecondKChart, symbol, kChainKChartPeriods[id - 50016]);
  } else if (id == 50024) {
    // Column 3 is one of the greek columns, so what is on the screen decides which way to switch.
    ShowGreeks(!m_List.IsColumnVisible(3));
  } else if (id == 50025) {
    ExportToFile();
  }
}

// Export --------------------------------------------------------------------------------------

CString COptionListView::BuildExportText() {
  // The export follows the screen: hidden columns are left out and each cell is read through the
  // list, greeks included. The column count is checked first, as the list may hold fewer columns
  // than the export counts through.
  return option_chain::ExportText(
      quoteboard::LoadQuoteBoardString(kChainGreekHeadings),
      [this](int column) { return column < m_List.GetColumnCount() && m_List.IsColumnVisible(column) != FALSE; },
      m_List.GetItemCount(), [this](int row, int column) { return m_List.GetItemText(row, column); });
}

void COptionListView::ExportToFile() {
  CFileDialog dialog(FALSE, u"csv", u"", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                     u"Excel files (*.csv)|*.csv|All Files (*.*)|*.*||", this);
  if (dialog.DoModal() != IDOK) return;
  // Built after the file dialog closes, so the file holds the prices of that moment and not those
  // from when the command was chosen.
  const CString text = BuildExportText();
  WriteExportFile(this, dialog.GetPathName(),
                  win32::WideToMultiByte(
                      std::u16string_view(text.GetString(), static_cast<std::size_t>(text.GetLength())), CP_ACP));
}
