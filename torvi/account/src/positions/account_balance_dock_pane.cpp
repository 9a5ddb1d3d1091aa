/*
 * Fills a virtual grid with one column of balance figures for each market, next to a column of
 * labels. Deliver stores a collection under m_Lock and posts one message; OnBalanceMessage takes
 * it up on the window's thread, starts the market groups of the position control and repaints. The
 * grid keeps no text, so each paint comes back through OnGetDispInfo to GetCellText, which also
 * records the numbers that CellColour judges later. Columns fold and unfold from a triangle in
 * their heading. Timer-driven repaints work apart from this, through dirty flags for the columns.
 */
#include "account/positions/account_balance_dock_pane.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cwchar>

#include "account/account_number_texts.h"
#include "account/positions/position_control.h"
#include "account/property_value_cells.h"
#include "account_record_text.h"
#include "cells/account_cell_drawing.h"
#include "common_api/account_balance_collection.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "mfc/message_map.h"
#include "module/account_strings.h"
#include "torviapi/packed_fields.h"
#include "win32/cursor.h"
#include "win32/time_ticks.h"

namespace {

// One string resource holds the labels of column 0, separated by bars; SetLang splits it.
constexpr UINT kLabelsText = 1282;
// This array and the two below it are indexed by market, which is the grid column minus one.
constexpr UINT kHeadingTexts[] = {11577, 1461, 1460};
constexpr COLORREF kColumnBackgrounds[] = {RGB(255, 255, 255), RGB(248, 248, 248), RGB(255, 255, 255)};
// Expanded widths after a fit: HK futures keeps the fitted one.
constexpr int kExpandedWidths[] = {0, 130, 160};

// The texts of rows 1 to 21 without a collection; row 21 is the signed-on user's ID.
const char16_t* const kDefaultTexts[] = {u"",     u"0.00", u"0.00",      u"0.00",  u"0.00", u"0.00", u"0.00", u"0.00",
                                         u"0.00", u"0.00", u"Day Trade", u"0.00",  u"0.00", u"0.00", u"0.00", u"0.00",
                                         u"0.00", u"0.00", u"STD",       u"0.00%", u"0.00", u""};

// The rows whose number is kept for the cell colours.
bool IsColouredRow(int row) { return (row >= 1 && row <= 9) || (row >= 11 && row <= 15) || row == 17; }

// Parsing stops at the first character that cannot belong to a number: "-1,234.50" gives -1, while
// "--" and an empty text give 0. That is enough for CellColour, which looks only at the sign and
// at zero.
double LeadingNumber(const CString& text) {
  std::wstring wide(text.GetString(), text.GetString() + text.GetLength());
  return std::wcstod(wide.c_str(), nullptr);
}

}  // namespace

BEGIN_MESSAGE_MAP(CAccountBlanceList, CGridListCtrlEx)
  ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

CString CAccountBlanceList::LabelTooltip(int row) {
  // Row 0 and rows past 21 have no explanation and give an empty text. The case numbers must stay
  // in step with those in MarketCellText.
  switch (row) {
    case 1:
      return u"FUT: Cash Balance +(-) Profit/Loss - Initial Margin + ContractValue - Charges\r\n"
             u"STK: Cash-Balance + AdjustedPremium - Initial-Margin + ContractValue - Charges\r\n"
             u"GLB: Cash Balance +(-) Profit/Loss - Initial Margin + ContractValue - Charges";
    case 2:
      return u"FUT: Cash Balance +(-) Profit/Loss - Charges\r\n"
             u"STK: Cash Balance - Charges + TransactionAmount + OptionsValue";
    case 3:
      return u"FUT: MARGIN CALL(>=0) = Initial Margin - Net Asset Value\r\nSTK:\r\n"
             u" If BUYING POWER >= 0, MARGIN CALL = 0\r\n If BUYING POWER < 0, MARGIN CALL = |BUYING POWER|";
    case 4:
      return u"Settled Profit/Loss + Floating Profit/Loss";
    case 5:
      return u"Settled Profit/Loss + Floating Today Profit/Loss";
    case 6:
      return u"The floating options value according to the market price.";
    case 7:
      return u"The initial margin for the account\uFF0As position";
    case 8:
      return u"Initial Margin* Margin Percentage";
    case 9:
      return u"FUT: (Net Asset Value/Initial Margin) * 100%\r\n"
             u"STK: ((OpenBalance+ CashIO + Transaction Amount)/Initial Margin) * 100%";
    case 10:
      return u"The margin period for different Margin Percentage";
    case 11:
      return u"The premium in and out.";
    case 12:
      return u"Contract Value";
    case 13:
      return u"Open Balance";
    case 14:
      return u"CHARGES";
    case 15:
      return u"CASH IO";
    case 16:
      return u"CREDIT LIMIT";
    case 17:
      return u"MAX MARGIN";
    case 18:
      return u"CONTROL LEVEL";
    case 19:
      return u"MARGIN LEVEL";
    case 20:
      return u"DELTA";
    case 21:
      return u"AE";
    default:
      return CString();
  }
}

bool CAccountBlanceList::OnDisplayCellTooltip(int nRow, int nCol, CString& text) {
  if (nRow < 0 || nCol < 0) return false;
  if (nCol == 0 && nRow >= 1 && nRow < CAccountBlanceDockPane::kRows) {
    text = LabelTooltip(nRow);
    return true;
  }
  // Other cells show their own text as the tip. The list is virtual, so this asks the pane for the
  // text again and does not read a stored copy.
  text = GetItemText(nRow, nCol);
  return true;
}

BOOL CAccountBlanceList::OnToolNeedText(UINT id, NMHDR* pNMHDR, LRESULT* pResult) {
  // Long explanations wrap at 500 pixels.
  if (pNMHDR != nullptr && pNMHDR->hwndFrom != nullptr) ::SendMessage(pNMHDR->hwndFrom, TTM_SETMAXTIPWIDTH, 0, 500);
  return CGridListCtrlEx::OnToolNeedText(id, pNMHDR, pResult);
}

void CAccountBlanceList::OnMouseMove(UINT nFlags, CPoint point) {
  CGridListCtrlEx::OnMouseMove(nFlags, point);
  // The three value traits are fetched before anything is coloured. If one is missing or of
  // another kind, the move ends here with no hover effect.
  CGridColumnTraitText* traits[3] = {};
  for (int col = 1; col <= 3; ++col) {
    traits[col - 1] = dynamic_cast<CGridColumnTraitText*>(GetColumnTrait(col));
    if (traits[col - 1] == nullptr) return;
  }
  // Both stay -1 when the hit test finds no cell, which leads to the branch that takes the hover
  // colours back.
  int row = -1;
  int col = -1;
  CellHitTest(point, row, col);
  if (row == 0 && col >= 1 && col <= 3) {
    traits[col - 1]->SetRowColor(kHoverColour, static_cast<COLORREF>(-1));
    ::SetCursor(::LoadCursor(nullptr, IDC_HAND));
    Invalidate();
    return;
  }
  if (row == 0 && col == 0) {
    Invalidate();
    return;
  }
  // The hand marks the row whose click OnGridClick can pass to the main window.
  if (row == CAccountBlanceDockPane::kDeltaRow) ::SetCursor(::LoadCursor(nullptr, IDC_HAND));
  for (CGridColumnTraitText* trait : traits) trait->SetRowColor(static_cast<COLORREF>(-1), static_cast<COLORREF>(-1));
  Invalidate();
}

IMPLEMENT_DYNAMIC(CAccountBlanceDockPane, CSimpleDockpane)

BEGIN_MESSAGE_MAP(CAccountBlanceDockPane, CSimpleDockpane)
  ON_WM_CREATE()
  ON_WM_DESTROY()
  ON_WM_SIZE()
  ON_WM_TIMER()
  ON_WM_NCCALCSIZE()
  ON_NOTIFY(NM_CLICK, CAccountBlanceDockPane::kGridId, &CAccountBlanceDockPane::OnGridClick)
  ON_NOTIFY(NM_NCHITTEST, CAccountBlanceDockPane::kGridId, &CAccountBlanceDockPane::OnGridNcHitTest)
  ON_NOTIFY(LVN_GETDISPINFOW, CAccountBlanceDockPane::kGridId, &CAccountBlanceDockPane::OnGetDispInfo)
  ON_MESSAGE(CAccountBlanceDockPane::kFontMessage, &CAccountBlanceDockPane::OnFontMessage)
  ON_MESSAGE(CAccountBlanceDockPane::kBalanceMessage, &CAccountBlanceDockPane::OnBalanceMessage)
END_MESSAGE_MAP()

CAccountBlanceDockPane::CAccountBlanceDockPane() : m_Controller(this) { ResetNumbers(); }

// OnDestroy has already called Shutdown if there was a window. This second call also covers a pane
// whose window was never created.
CAccountBlanceDockPane::~CAccountBlanceDockPane() {
  // The refresh thread and the models deliver to this pane: they end before its lock and
  // collections go.
  m_Controller.Shutdown();
}

void CAccountBlanceDockPane::SetPositionControl(PositionControl* positions) {
  // PollPositions holds the same lock for the whole of its poll. Once this method has returned, no
  // poll of the former control is still running.
  std::lock_guard<std::mutex> lock(m_PositionLock);
  if (positions != m_pPositionControl.load()) {
    // A new tab's groups start afresh at the next delivery.
    for (bool& told : m_bHubTold) told = false;
  }
  // The pointer is atomic because OnBalanceMessage reads it without taking m_PositionLock.
  m_pPositionControl.store(positions);
}

// Does nothing while no position control is set. The lock stays held during PollBidAsk, so
// SetPositionControl waits for a running poll to end.
void CAccountBlanceDockPane::PollPositions() {
  std::lock_guard<std::mutex> lock(m_PositionLock);
  if (PositionControl* positions = m_pPositionControl.load()) positions->PollBidAsk();
}

void CAccountBlanceDockPane::ResetNumbers() {
  for (MarketNumbers& numbers : m_Numbers) {
    for (double& number : numbers.row) number = 0;
    // CellColour tests row 9 only for being negative, so this start value leaves the cell plain
    // until GetCellText stores a number read from a real text.
    numbers.row[9] = DBL_MAX;
  }
}

int CAccountBlanceDockPane::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CSimpleDockpane::OnCreate(lpCreateStruct) == -1) return -1;
  // LVS_OWNERDATA makes the list virtual: it knows only the row count set below and asks for texts
  // through LVN_GETDISPINFO. The heading row is the grid's own row 0, as the real header is
  // switched off.
  if (!m_Grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_NOCOLUMNHEADER | LVS_OWNERDATA | LVS_REPORT, CRect(), this,
                     kGridId)) {
    return -1;
  }
  m_Grid.SetCellMargin(1.2);
  m_Grid.SetDefaultRowTrait();
  const int language = CConfigData::GetInstance()->GetLangue();
  m_pPropertyTrait = new CGridColumnTraitProperty(language);
  m_Grid.InsertColumnTrait(0, u"type", LVCFMT_LEFT, 150, -1, m_pPropertyTrait);
  for (int market = 0; market < kMarkets; ++market) {
    // The trait gets this pane and a static function, through which it asks for the colour code of
    // a cell while drawing.
    m_pValueTraits[market] = new CGridColumnTraitValue(this, &CAccountBlanceDockPane::ColourOf);
    m_pValueTraits[market]->m_Background = kColumnBackgrounds[market];
    m_Grid.InsertColumnTrait(market + 1, account::LoadAccountString(kHeadingTexts[market]).GetString(), LVCFMT_LEFT,
                             150, market, m_pValueTraits[market]);
  }
  m_Grid.SetItemCountEx(kRows, LVSICF_NOINVALIDATEALL);
  for (int col = 1; col <= kMarkets; ++col) m_Grid.ShowColumn(col, m_Grid.IsColumnVisible(col));
  m_Grid.FitAllColumns(TRUE);
  // The font is set by a posted message, so SetFont and its column fitting run only after creation
  // has returned.
  PostMessage(kFontMessage, 0, 0);
  SetLang(language);
  // Set last, when the grid and its traits exist. A delivery before this point finds no target, so
  // its collection and group bit wait for the next delivery to post the message.
  m_hDeliveryTarget.store(GetSafeHwnd());
  return 0;
}

void CAccountBlanceDockPane::OnDestroy() {
  // Cleared before Shutdown so that deliveries made while the controller is ending no longer post
  // to this window.
  m_hDeliveryTarget.store(nullptr);
  // The refresh thread polls the position tab and the models deliver here: both end before
  // the frame's windows, the tab's lists among them, are freed.
  m_Controller.Shutdown();
  CSimpleDockpane::OnDestroy();
}

LRESULT CAccountBlanceDockPane::OnFontMessage(WPARAM, LPARAM) {
  SetFont(static_cast<int>(CConfigData::GetInstance()->GetFontSizeString()));
  return 0;
}

void CAccountBlanceDockPane::OnSize(UINT nType, int cx, int cy) {
  CSimpleDockpane::OnSize(nType, cx, cy);
  // A size message can arrive before OnCreate has made the grid, hence the check.
  if (m_Grid.GetSafeHwnd() != nullptr) m_Grid.MoveWindow(0, 0, cx, cy, TRUE);
  if (auto* frame = dynamic_cast<CFrameWnd*>(GetParent())) frame->RecalcLayout(TRUE);
}

void CAccountBlanceDockPane::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp) {
  // Default passes the message on with its original parameters, so the base pane's own handler
  // does not run and cannot alter the client area.
  Default();
  (void)bCalcValidRects;
  (void)lpncsp;
}

// May be called before the window exists: labels and headings are then only stored, and the grid
// part is skipped.
void CAccountBlanceDockPane::SetLang(int language) {
  CSimpleDockpane::SetLang(language);
  m_Labels.clear();
  if (m_pPropertyTrait != nullptr) m_pPropertyTrait->SetLang(language);
  const CString labels = account::LoadAccountString(kLabelsText);
  int start = 0;
  // Splits the text at the bars, one label for each row from row 0. "A|B|C" gives three labels,
  // and the rows after them show an empty text. An empty part ends the list early, so "A||C" gives
  // "A" and an empty label, and "C" is never reached.
  while (static_cast<int>(m_Labels.size()) < kRows) {
    const int bar = labels.Find(u'|', start);
    const CString part = bar < 0 ? labels.Mid(start) : labels.Mid(start, bar - start);
    m_Labels.push_back(part);
    if (part.IsEmpty() || bar < 0) break;
    start = bar + 1;
  }
  for (int market = 0; market < kMarkets; ++market)
    m_Headings[market] = account::LoadAccountString(kHeadingTexts[market]);
  if (m_Grid.GetSafeHwnd() != nullptr) {
    m_Grid.SetColumnWidth(0, LVSCW_AUTOSIZE_USEHEADER);
    // The headings and labels of the new language may be wider than the old ones.
    WidenToTexts();
    m_Grid.Invalidate(TRUE);
  }
}

void CAccountBlanceDockPane::SetFont(int size) {
  if (m_Grid.GetSafeHwnd() == nullptr) return;
  LOGFONTW logfont{};
  CFont font;
  // CreatePointFont counts in tenths of a point: a size of 100 becomes 120, which is a 12 point
  // font.
  if (font.CreatePointFont((size + 20), u"Calibri") && font.GetLogFont(&logfont)) {
    m_Grid.SetListFont(logfont);
    if (m_pPropertyTrait != nullptr) m_pPropertyTrait->SetFontSize(size);
    for (CGridColumnTraitValue* trait : m_pValueTraits) {
      // The value traits keep fonts of their own, which the list font does not change, so they are
      // flagged here.
      if (trait != nullptr) trait->m_bFontsStale = true;
    }
  }
  m_Grid.SetColumnWidth(0, LVSCW_AUTOSIZE_USEHEADER);
  ApplyColumnWidths();
}

// Sets folded columns to the fixed folded width. Expanded ones keep the width they have and can
// only grow, in WidenToTexts. Hidden columns are passed over, so no width is set on a column that
// should not show.
void CAccountBlanceDockPane::ApplyColumnWidths() {
  if (m_Grid.GetSafeHwnd() == nullptr) return;
  m_Grid.SetColumnWidth(0, LVSCW_AUTOSIZE_USEHEADER);
  for (int market = 0; market < kMarkets; ++market) {
    if (m_pValueTraits[market] == nullptr || !m_Grid.IsColumnVisible(market + 1)) continue;
    if (!m_pValueTraits[market]->m_bExpanded) m_Grid.SetColumnWidth(market + 1, kFoldedWidth);
  }
  WidenToTexts();
}

// Returns the widest cell of a column in pixels, or 0 without a grid or for a column out of range.
// For columns 1 and up the value trait must exist, which WidenToTexts checks first. Fetching the
// texts through GetCellText also refreshes the stored colour numbers.
int CAccountBlanceDockPane::DrawnWidth(int column) {
  if (m_Grid.GetSafeHwnd() == nullptr || column < 0 || column > kMarkets) return 0;
  // The cells draw in fonts of their own (bold names, smaller decimals and headings), which the
  // list's auto-size, measuring in the list font, does not see.
  CClientDC dc(&m_Grid);
  int width = 0;
  for (int row = 0; row < kRows; ++row) {
    const CString text = GetCellText(row, column);
    if (text.IsEmpty()) continue;
    const int cell = column == 0 ? (m_pPropertyTrait != nullptr ? m_pPropertyTrait->DrawnWidth(dc, text) : 0)
                                 : m_pValueTraits[column - 1]->DrawnWidth(m_Grid, dc, row, text);
    width = std::max(width, cell);
  }
  return width;
}

// Only widens. A column of 130 pixels with a text of 140 becomes 140, and one whose widest text is
// 90 stays at 130. Repeated deliveries therefore do not make the columns jump back and forth.
// Column 0 is checked whenever the grid exists; value columns only when expanded and visible.
void CAccountBlanceDockPane::WidenToTexts() {
  if (m_Grid.GetSafeHwnd() == nullptr) return;
  for (int column = 0; column <= kMarkets; ++column) {
    if (column > 0) {
      const CGridColumnTraitValue* trait = m_pValueTraits[column - 1];
      if (trait == nullptr || !trait->m_bExpanded || !m_Grid.IsColumnVisible(column)) continue;
    }
    const int width = DrawnWidth(column);
    if (width > m_Grid.GetColumnWidth(column)) m_Grid.SetColumnWidth(column, width);
  }
}

void CAccountBlanceDockPane::ShowMarketColumns(unsigned flags) {
  if (m_Grid.GetSafeHwnd() == nullptr) return;
  // Bit 0 stands for column 1, bit 1 for column 2 and so on: flags of 5 show columns 1 and 3 and
  // hide column 2.
  for (int market = 0; market < kMarkets; ++market) m_Grid.ShowColumn(market + 1, (flags & (1u << market)) != 0);
  ApplyColumnWidths();
}

void CAccountBlanceDockPane::GetVistors(std::vector<void*>& visitors) {
  visitors.push_back(this);
  visitors.push_back(&m_Controller);
  m_Controller.GetVistors(visitors);
}

// Gives 1 only for a column that is both visible and expanded. A hidden column reads as 0, the
// same as a folded one.
void CAccountBlanceDockPane::GetColumnState(int& first, int& second, int& third) {
  int* out[kMarkets] = {&first, &second, &third};
  for (int market = 0; market < kMarkets; ++market) {
    const bool shown = m_Grid.GetSafeHwnd() != nullptr && m_Grid.IsColumnVisible(market + 1);
    *out[market] = shown && m_pValueTraits[market] != nullptr && m_pValueTraits[market]->m_bExpanded ? 1 : 0;
  }
}

// Only sets expanded flags: a 0 does not fold a column. The traits must exist, so a call before
// OnCreate has no effect. No width changes here; the flag counts the next time ApplyColumnWidths
// or WidenToTexts runs.
void CAccountBlanceDockPane::SetColumnState(int first, int second, int third) {
  const int in[kMarkets] = {first, second, third};
  for (int market = 0; market < kMarkets; ++market) {
    if (m_pValueTraits[market] != nullptr && in[market] != 0) m_pValueTraits[market]->m_bExpanded = true;
  }
}

bool CAccountBlanceDockPane::IsNAVReady(int market) {
  if (market < 0 || market >= kMarkets) return false;
  // The collection pointer can be replaced by a delivery, so both the test and the call happen
  // under the lock.
  CCSAutoLock lock(&m_Lock);
  return m_pCollections[market] && m_pCollections[market]->IsNAVReady();
}

void CAccountBlanceDockPane::OnHKFuturesBalance(boost::shared_ptr<CAccountBalanceCollection> collection) {
  Deliver(kHKFutures, std::move(collection), true);
}

void CAccountBlanceDockPane::OnStockOptionsBalance(boost::shared_ptr<CAccountBalanceCollection> collection) {
  Deliver(kStockOptions, std::move(collection), true);
}

void CAccountBlanceDockPane::OnGlobalFuturesBalance(boost::shared_ptr<CAccountBalanceCollection> collection) {
  Deliver(kGlobalFutures, std::move(collection), false);
}

// With keep_on_empty a null collection leaves the column as it was. Without it, null replaces the
// old collection and the column falls back to the default texts. Both cases still ask for a
// repaint.
void CAccountBlanceDockPane::Deliver(int market, boost::shared_ptr<CAccountBalanceCollection> collection,
                                     bool keep_on_empty) {
  bool post = false;
  {
    CCSAutoLock lock(&m_Lock);
    if (collection || !keep_on_empty) {
      m_pCollections[market] = std::move(collection);
      m_nPendingGroups |= 1 << market;
    }
    // The thread that finds the flag clear is the one that posts; later deliveries only add their
    // bits until OnBalanceMessage clears it.
    post = !m_bBalancePosted;
    m_bBalancePosted = true;
  }
  // One message however many deliveries come before the UI thread takes them up.
  const HWND target = m_hDeliveryTarget.load();
  if (post && (target == nullptr || !::PostMessageW(target, kBalanceMessage, 0, 0))) {
    CCSAutoLock lock(&m_Lock);
    // No message is on its way, so the flag is taken back. Otherwise later deliveries would wait
    // for a message that never comes. The pending group bits stay set for the next post.
    m_bBalancePosted = false;
  }
}

LRESULT CAccountBlanceDockPane::OnBalanceMessage(WPARAM, LPARAM) {
  int groups = 0;
  {
    CCSAutoLock lock(&m_Lock);
    // Bits and flag are taken together under the lock before the work starts. A delivery that
    // comes during the repaint finds the flag clear and posts a new message.
    groups = m_nPendingGroups;
    m_nPendingGroups = 0;
    m_bBalancePosted = false;
  }
  if (PositionControl* positions = m_pPositionControl.load()) {
    for (const int market : {kHKFutures, kStockOptions}) {
      // These two groups are started once for each position control. SetPositionControl and
      // ClearBalances clear the mark, so the next delivery starts them again.
      if ((groups & (1 << market)) == 0 || m_bHubTold[market]) continue;
      m_bHubTold[market] = true;
      positions->StartMarketModes(1 << market);
    }
    // The global futures group is asked at each delivery; a started group stays as it is.
    if ((groups & (1 << kGlobalFutures)) != 0) positions->StartMarketModes(PositionControl::kGlobalFuturesGroup);
  }
  if (m_Grid.GetSafeHwnd() != nullptr) {
    // The figures that arrived may be wider than what the columns were fitted to.
    WidenToTexts();
    m_Grid.Invalidate(TRUE);
  }
  return 0;
}

// The caller must hold m_Lock, since the collection is used by reference, and must pass a row from
// 0 to 21, since the row indexes kDefaultTexts directly. GetCellText takes care of the lock and
// the range.
CString CAccountBlanceDockPane::MarketCellText(int market, int row) {
  const boost::shared_ptr<CAccountBalanceCollection>& c = m_pCollections[market];
  if (!c) {
    if (row == 21) return account::WideOf(TextOf(CCommData::GetInstance()->GetUserLogin().AccountID));
    return kDefaultTexts[row];
  }
  // Margin type 1 swaps two rows: row 5 shows "--" and row 6 the option value. For other types it
  // is the other way round.
  const bool stock_options = c->GetMarginType() == 1;
  switch (row) {
    case 1:
      return c->GetTotalBuyingPowerStr();
    case 2:
      return c->GetTotalNetAssetValueStr();
    case 3:
      return c->GetTotalMarginCallStr();
    case 4:
      return c->GetTotalProfitLossStr();
    case 5:
      return stock_options ? CString(u"--") : CString(c->GetTotalTodayProfitLossStr());
    case 6:
      return stock_options ? CString(c->GetTotalOptionValeStr()) : CString(u"--");
    case 7:
      return c->GetTotalInitialMarginStr();
    case 8:
      return c->GetTotalMaintainMarginStr();
    case 9:
      return c->GetTotalMarginPercentStr();
    case 10:
      return c->GetPeriodStr();
    case 11:
      return c->GetTranscationAmountStr();
    case 12:
      return c->GetTotalContractValueStr();
    case 13:
      return c->GetTotalOpenBalanceStr();
    case 14:
      return c->GetTotalChargesStr();
    case 15:
      return c->GetTotalCashIOStr();
    case 16:
      return c->GetTotalCreditLimitStr();
    case 17:
      return CString(c->GetMaxMarginStr()).Left(99);
    case 18:
      return c->GetControlLevelStr();
    case 19:
      return c->GetTotalMarginLevelStr();
    case 20:
      return c->GetDeltaStr();
    case 21:
      return c->GetHandleAEStr();
    default:
      return CString();
  }
}

// Source of every text in the grid. A row or column out of range gives an empty text, and so does
// a row without a label.
CString CAccountBlanceDockPane::GetCellText(int row, int column) {
  if (row < 0 || row >= kRows) return CString();
  if (column == 0) return row < static_cast<int>(m_Labels.size()) ? m_Labels[row] : CString();
  if (column < 1 || column > kMarkets) return CString();
  const int market = column - 1;
  if (row == 0) return m_Headings[market];
  CString text;
  {
    CCSAutoLock lock(&m_Lock);
    text = MarketCellText(market, row);
  }
  // Storing the number here ties a cell's colour to the text last fetched for it. m_Lock guards
  // the collections, not m_Numbers, and is already released.
  if (IsColouredRow(row)) m_Numbers[market].row[row] = LeadingNumber(text);
  // An empty margin percent is shown as "--" once its number was read.
  if (row == 9 && text.IsEmpty()) text = u"--";
  return text;
}

void CAccountBlanceDockPane::OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  account_cells::AnswerDispInfoText(pNMHDR, [this](int row, int column) { return GetCellText(row, column); });
}

// Returns a code for the value trait: 1 for a negative number, -1 for a positive one and 0 for
// plain. Rows 1, 2, 4, 5 and 6 use all three, so -5 gives 1 and 5 gives -1.
int CAccountBlanceDockPane::CellColour(int row, int column) const {
  if (column < 1 || column > kMarkets) return 0;
  const double* numbers = m_Numbers[column - 1].row;
  switch (row) {
    case 1:
    case 2:
    case 4:
    case 5:
    case 6:
      return numbers[row] < 0 ? 1 : numbers[row] > 0 ? -1 : 0;
    case 3:
      // Here any amount other than zero is marked, whatever its sign.
      return numbers[row] != 0 ? 1 : 0;
    case 7:
    case 8:
    case 9:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      // These rows are marked when negative and stay plain when positive.
      return numbers[row] < 0 ? 1 : 0;
    case 17:
      return numbers[12] < 0 ? 1 : 0;
    default:
      return 0;
  }
}

// The pointer comes back as void, so it must be the same pane address that OnCreate gave to the
// trait.
int CAccountBlanceDockPane::ColourOf(unsigned row, int column, int*, void* pane) {
  return pane != nullptr ? static_cast<const CAccountBlanceDockPane*>(pane)->CellColour(static_cast<int>(row), column)
                         : 0;
}

// The first call repaints at once and starts the timer. Calls that follow within the throttle time
// only mark their column and move the time stamp on, and the next timer tick paints them. A burst
// therefore costs one repaint for each tick, not one for each call.
void CAccountBlanceDockPane::RefreshMarketColumn(int market) {
  m_bDirty[market] = 1;
  const ULONGLONG now = ::GetTickCount64();
  if (now - m_nLastRefresh <= static_cast<ULONGLONG>(kThrottleMilliseconds) && m_nLastRefresh != 0) {
    m_nLastRefresh = now;
    return;
  }
  if (GetSafeHwnd() != nullptr) SetTimer(kThrottleTimer, kThrottleMilliseconds, nullptr);
  m_bThrottleRunning = true;
  m_nLastRefresh = now;
  InvalidateDirtyColumns();
}

void CAccountBlanceDockPane::InvalidateDirtyColumns() {
  for (int market = 0; market < kMarkets; ++market) {
    if (m_bDirty[market] == 0) continue;
    // Cleared even when there is no grid, because a grid made later paints all its cells anyway.
    m_bDirty[market] = 0;
    if (m_Grid.GetSafeHwnd() == nullptr) continue;
    CRect column;
    CRect client;
    m_Grid.GetClientRect(&client);
    if (m_Grid.GetSubItemRect(0, market + 1, LVIR_BOUNDS, column)) {
      // The rectangle of row 0 gives the left and right edges; top and bottom are stretched to the
      // client area so that one call covers the whole column.
      column.top = client.top;
      column.bottom = client.bottom;
      m_Grid.InvalidateRect(&column, FALSE);
    }
  }
}

void CAccountBlanceDockPane::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent != kThrottleTimer) {
    CSimpleDockpane::OnTimer(nIDEvent);
    return;
  }
  // The timer runs on until a full throttle time has passed without a new call. The repaint below
  // still follows the last tick, so marks set just before it are not lost.
  if (::GetTickCount64() - m_nLastRefresh > static_cast<ULONGLONG>(kThrottleMilliseconds)) {
    KillTimer(kThrottleTimer);
    m_bThrottleRunning = false;
  }
  InvalidateDirtyColumns();
}

void CAccountBlanceDockPane::ClearBalances() {
  ResetNumbers();
  {
    CCSAutoLock lock(&m_Lock);
    for (const auto& collection : m_pCollections) {
      // The collections are reset in place and kept, so the columns show the texts of a reset
      // collection and not the defaults. Other holders of the same collection see the reset too.
      if (collection) collection->Reset();
    }
  }
  // The three calls come one after another, so at most the first repaints at once and the others
  // wait for the timer.
  for (const int market : {kHKFutures, kStockOptions, kGlobalFutures}) RefreshMarketColumn(market);
  m_bHubTold[kHKFutures] = false;
  m_bHubTold[kStockOptions] = false;
}

void CAccountBlanceDockPane::SetMarketValue(double credit_limit, int market) {
  if (market < 0 || market >= kMarkets) return;
  double* numbers = m_Numbers[market].row;
  numbers[16] = credit_limit;
  // With a limit of 1000, row 4 at 200 and row 7 at 300, row 1 becomes 900, or 700 for stock
  // options, which leave row 4 out. Only the stored numbers change; the text shown still comes
  // from the collection.
  numbers[1] = market == kStockOptions ? credit_limit - numbers[7] : credit_limit + numbers[4] - numbers[7];
  RefreshMarketColumn(market);
}

void CAccountBlanceDockPane::SetGroupText(const CString& text) {
  // All markets get the same text, cut to 127 characters.
  for (MarketNumbers& numbers : m_Numbers) numbers.group_text = text.Left(127);
  for (const int market : {kHKFutures, kStockOptions, kGlobalFutures}) RefreshMarketColumn(market);
}

void CAccountBlanceDockPane::OnGridClick(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  const auto* item = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR);
  const int row = item->iItem;
  const int col = item->iSubItem;
  // A click outside the items reports row -1 and matches neither branch.
  if (row == 0 && col >= 1 && col <= kMarkets) {
    const int market = col - 1;
    CGridColumnTraitValue* trait = m_pValueTraits[market];
    CRect triangle(trait->m_TriangleRect);
    // The trait stores the triangle in grid coordinates while the cursor position is in screen
    // coordinates. The extra 5 pixels on each side make it easier to hit.
    m_Grid.ClientToScreen(&triangle);
    triangle.InflateRect(5, 5);
    POINT cursor{};
    ::GetCursorPos(&cursor);
    if (!triangle.PtInRect(cursor)) {
      // A heading click beside the triangle sends the market, counted from 0. The delta row below
      // sends the column, counted from 1: column 2 sends 1 here and 2 there.
      if (CWnd* main = AfxGetMainWnd()) main->SendMessage(kOpenBalanceMessage, static_cast<WPARAM>(market), 0);
      return;
    }
    if (trait->m_bExpanded) {
      trait->m_bExpanded = false;
      m_Grid.SetColumnWidth(col, kFoldedWidth);
    } else {
      trait->m_bExpanded = true;
      // Order matters: fit first, then the fixed width where there is one, then widening, so that
      // a fixed width never cuts off a text.
      m_Grid.SetColumnWidth(col, LVSCW_AUTOSIZE_USEHEADER);
      if (kExpandedWidths[market] != 0) m_Grid.SetColumnWidth(col, kExpandedWidths[market]);
      WidenToTexts();
    }
    m_Grid.Invalidate();
    return;
  }
  if (row == kDeltaRow && (col == 1 || col == 2)) {
    if (CWnd* main = AfxGetMainWnd()) main->SendMessage(kOpenDeltaMessage, static_cast<WPARAM>(col), 0);
  }
}

void CAccountBlanceDockPane::OnGridNcHitTest(NMHDR*, LRESULT* pResult) {
  *pResult = 0;
  POINT point{};
  ::GetCursorPos(&point);
  m_Grid.ScreenToClient(&point);
  int row = -1;
  int col = -1;
  m_Grid.CellHitTest(CPoint(point), row, col);
  // Only the heading of column 3 gets this cursor, and only beside its triangle.
  if (row == 0 && col == 3 && m_pValueTraits[kGlobalFutures] != nullptr &&
      !CRect(m_pValueTraits[kGlobalFutures]->m_TriangleRect).PtInRect(point)) {
    ::SetCursor(::LoadCursor(nullptr, IDC_HELP));
  }
}
