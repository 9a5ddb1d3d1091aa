/*
 * Asks for market-making time totals by account, symbol and date range, and lists the answer in a
 * grid that can be exported as CSV. The request button reads the boxes and passes them to the
 * mode, which sends the enquiry. The answer returns through the handler bound while the dialog
 * initialises and replaces the rows of the grid mode. The pane owns both modes, and the rest that
 * begins with an accepted request ends when rows arrive.
 */
#include "order_query/mm_stats_history_pane.h"

#include <memory>
#include <string>

#include <boost/bind/bind.hpp>

#include "auto_reverse/pane_texts.h"
#include "config_store/config_data.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "module/order_query_module.h"
#include "shared_controls/rows_menu.h"
#include "ui/grid/filters/grid_date_time_ex_filter.h"
#include "ui/grid/filters/grid_header_ctrl_trait_date_filters.h"
#include "ui/grid/filters/grid_header_ctrl_trait_type_filter.h"
#include "ui/grid/grid_row_trait_xp.h"
#include "ui/grid/grid_task_process_strategy.h"
#include "ui/grid/multi_grid_list_ctrl_manager_profile.h"
#include "ui/widgets/csv_export.h"
#include "win32/code_page.h"
#include "win32/listview.h"

using boost::placeholders::_1;

namespace {

using Item = boost::shared_ptr<CMMStatsHistoryItem>;

// Column 0 is the hidden label column, so data starts at 1 and kColumnCount is 6 for five shown
// columns. CMMStatsHistoryItem::GetColumnText switches on the same numbers as literals, and
// kHeadings follows the same order, so the three must change together.
enum Column { kAccountColumn = 1, kOrderDateColumn, kSessionColumn, kSymbolColumn, kTotalSecondColumn, kColumnCount };

constexpr const char16_t* kHeadings[kColumnCount - 1] = {u"Account ID", u"Order Date", u"Session", u"Symbol",
                                                         u"Total Second"};
constexpr UINT kTooLongText = 7131;

// Picks the filter in the column's header: none for the total, a date filter for the order date
// and a type filter for the rest.
CGridHeaderCtrlTrait* HeaderOf(int column) {
  if (column == kTotalSecondColumn) return nullptr;
  if (column != kOrderDateColumn) return CGridHeaderCtrlTraitTypeFilter::CreateInstance();
  // The date filter works on parsed dates, not on cell text. A null row gives a default
  // COleDateTime instead of being dereferenced.
  auto* creator = new CGridHeaderTraitDateTimeExTaskCreator<CMMStatsHistoryItem>(
      [](Item row) { return row ? row->GetOrderDateTime() : COleDateTime(); });
  return CGridHeaderCtrlTraitDateFilter::CreateInstance(creator);
}

// The result is counted in bytes of the thread's code page, which is what RequestHistory compares
// with its fields. A character that takes two bytes there uses two places.
std::string Ansi(const CString& text) { return win32::WideToMultiByte(text.GetString(), CP_THREAD_ACP); }

}  // namespace

IMPLEMENT_DYNAMIC(CMMStatsHistoryPane, CDatedHistoryPane)

BEGIN_MESSAGE_MAP(CMMStatsHistoryPane, CDatedHistoryPane)
  ON_MESSAGE(WM_INITDIALOG, &CMMStatsHistoryPane::HandleInitDialog)
  ON_BN_CLICKED(CMMStatsHistoryPane::kRequest, &CMMStatsHistoryPane::OnBnClickedRequest)
  ON_UPDATE_COMMAND_UI(CMMStatsHistoryPane::kRequest, &CMMStatsHistoryPane::OnUpdateRequest)
  ON_NOTIFY(NM_RCLICK, CMMStatsHistoryPane::kList, &CMMStatsHistoryPane::OnNMRClickList)
  ON_COMMAND(CMMStatsHistoryPane::kExportCommand, &CMMStatsHistoryPane::OnExportCsv)
END_MESSAGE_MAP()

CMMStatsHistoryPane::CMMStatsHistoryPane()
    : CDatedHistoryPane({kTemplate, kList, kDateFrom, kDateTo, kRequest, kCountdownTimer}),
      m_pGridMode(std::make_unique<CAsynGridMode<CMMStatsHistoryContain>>(new CGridTaskAsynProcessStrategy)),
      m_pMode(std::make_unique<CMMStatsMode>()) {}

CMMStatsHistoryPane::~CMMStatsHistoryPane() = default;

BOOL CMMStatsHistoryPane::Create(LPCWSTR lpszCaption, CWnd* pParentWnd, UINT nStyle) {
  // Must live until the base Create returns, because the template is looked up in the current
  // resource module. Its destructor restores the previous module.
  order_query::ScopedOrderQueryResources resources;
  return CDatedHistoryPane::Create(lpszCaption, pParentWnd, nStyle, kTemplate);
}

void CMMStatsHistoryPane::DoDataExchange(CDataExchange* pDX) {
  CDatedHistoryPane::DoDataExchange(pDX);
  DDX_Text(pDX, kAccount, m_strAccount);
  DDX_Text(pDX, kSymbol, m_strSymbol);
}

LRESULT CMMStatsHistoryPane::HandleInitDialog(WPARAM wParam, LPARAM lParam) {
  CPaneDialog::HandleInitDialog(wParam, lParam);
  m_wndList.SetMode(m_pGridMode.get());
  m_wndList.SetMultiColumnsSorter();
  // The grid mode keeps a function that captures this pane, so it must not be asked for text once
  // the pane is gone.
  m_pGridMode->SetGetItemTextFunc([this](Item row, int column) {
    CString text;
    GetCellText(row, column, text);
    return text;
  });
  m_wndList.SetCellMargin(1.2);
  m_wndList.SetDefaultRowTrait(CGridRowTraitXP::CreateInstance());
  m_wndList.SetRowColor(RGB(183, 196, 198), RGB(225, 231, 232));
  m_wndList.InsertHiddenLabelColumn();
  // Headings and the fifth argument count from 0 while columns count from 1: column 1 takes
  // kHeadings[0], and column 5 takes kHeadings[4].
  for (int column = kAccountColumn; column < kColumnCount; ++column) {
    m_wndList.InsertColumnTrait(column, kHeadings[column - 1], LVCFMT_LEFT, -1, column - 1, nullptr, HeaderOf(column),
                                nullptr);
  }
  order_query::ApplyHeadings(m_wndList, kHeadingsText, kColumnCount - 1);
  m_wndList.FitAllColumns(TRUE);
  auto* profile = new CMultiGridListCtrlManagerProfile(CString(u"list\\MMStatsHistoryList"));
  profile->AddColumnProfile(CString(u"Default"));
  profile->AddColumnProfile(CString(u"Special"));
  m_wndList.SetupColumnConfig(profile);
  m_pMode->SetHistoryHandler(boost::bind(&CMMStatsHistoryPane::OnHistoryResult, this, _1));
  SetLang(CConfigData::GetInstance()->GetLangue());
  ApplyConfiguredFont();
  return TRUE;
}

// A null row or a column outside 1 to 5 leaves the text as it was. The caller above passes an
// empty string, so such a cell is blank.
void CMMStatsHistoryPane::GetCellText(Row row, int nCol, CString& text) const {
  if (row && nCol >= kAccountColumn && nCol < kColumnCount) text = row->GetColumnText(nCol);
}

void CMMStatsHistoryPane::OnBnClickedRequest() {
  // Copies the boxes into m_strAccount and m_strSymbol; without it the request would use the
  // values of the previous exchange.
  UpdateData(TRUE);
  COleDateTime from;
  COleDateTime to;
  GetPickedDates(from, to);
  // A cut text would ask for another account's or symbol's time: refused instead.
  if (!m_pMode->RequestHistory(Ansi(m_strAccount), Ansi(m_strSymbol), from, to)) {
    AfxMessageBox(order_query::LoadOrderQueryString(kTooLongText), MB_OK);
    return;
  }
  // Reached only when the request was accepted, so a refused text can be corrected and asked again
  // at once.
  m_Rest.Begin();
}

void CMMStatsHistoryPane::OnHistoryResult(boost::shared_ptr<CMMStatsHistoryContain> rows) {
  m_Rest.End();
  m_pGridMode->SetData(rows);
  m_wndList.FitAllColumns(TRUE);
}

// The menu has the single export command, which comes back through the message map to OnExportCsv.
void CMMStatsHistoryPane::OnNMRClickList(NMHDR* header, LRESULT* result) {
  ShowRowsMenu(*this, header, result, {{kExportCommand, order_query::LoadOrderQueryString(kExportText)}});
}

CString CMMStatsHistoryPane::MakeCsvText() {
  return GridCsvText(m_wndList, u"MM Stats History", kAccountColumn, kColumnCount - 1);
}

void CMMStatsHistoryPane::OnExportCsv() {
  ExportCsv(this, u"MMStatsHistory", [this] { return MakeCsvText(); });
}

// Ignores its argument, since the texts come from the resource lookup. It also runs during
// initialisation, after the columns exist, because the headings are set on them.
void CMMStatsHistoryPane::SetLang(int) {
  order_query::LoadChildTexts(*this);
  order_query::ApplyHeadings(m_wndList, kHeadingsText, kColumnCount - 1);
  m_wndList.OnLangChange();
  SetWindowText(order_query::LoadOrderQueryString(kTitleText).GetString());
}

// Adds the mode besides the list's own entries, because RequestHistory marks its requests with
// that same pointer.
void CMMStatsHistoryPane::GetVistors(std::vector<void*>& visitors) {
  m_wndList.Close(visitors);
  visitors.push_back(m_pMode.get());
}
