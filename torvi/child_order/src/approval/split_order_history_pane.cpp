/*
 * Shows past split requests for a requester and a range of dates, with an export of the list. A
 * click reads the inputs, sends the query and starts a rest period; the answer ends the rest and
 * replaces the rows as a whole. No push is registered and no row is changed in place, so the grid
 * mode gets no row key here. The cell texts come from the mapping shared with the approval list,
 * and the request object drops answers to earlier queries before they reach this pane.
 */
#include "child_order/split_order_history_pane.h"

#include <memory>
#include <string>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "approval/split_approval_columns.h"
#include "child_order/split_order_approval_request.h"
#include "child_order/split_order_color_strategies.h"
#include "child_order/split_texts.h"
#include "config_store/config_data.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "module/child_order_ids.h"
#include "shared_controls/approval_grid.h"
#include "shared_controls/rows_menu.h"
#include "split/split_field_texts.h"
#include "ui/grid/grid_sorter.h"
#include "ui/grid/grid_task_process_strategy.h"
#include "ui/widgets/csv_export.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/listview.h"
#include "win32/window.h"

using boost::placeholders::_1;
using namespace child_order_ids;

namespace {

using Item = boost::shared_ptr<CSplitOrderApprovalItem>;

// The status is column 1 here, as there are no button columns. The order must agree with
// kHistoryColumns, with the headings text and with the fields of RequestFieldText.
enum HistoryColumn {
  kHistoryStatusColumn = 1,
  kHistoryFromOrderNoColumn,
  kHistoryFromTradeNoColumn,
  kHistoryFromAccountColumn,
  kHistoryFromAccountNameColumn,
  kHistoryToAccountColumn,
  kHistoryToAccountNameColumn,
  kHistorySymbolColumn,
  kHistoryBuySellColumn,
  kHistoryFillPriceColumn,
  kHistoryFillQtyColumn,
  kHistorySplitQtyColumn,
  kHistorySalesRepColumn,
  kHistoryFromDealNoColumn,
  kHistoryRequestByColumn,
  kHistoryHandlingAEColumn,
  kHistoryRequestDateTimeColumn,
  kHistoryCommentColumn,
  kHistoryAppRejByColumn,
  kHistoryAppRejDateTimeColumn,
  kHistoryColumnCount
};

// Carries no width, unlike the approval list's table; -1 is passed for these columns at insertion.
struct HistoryColumnSetup {
  const char16_t* heading;
  int format;
};

// The inserted headings and alignments of columns 1 to 20; every width is fitted.
constexpr HistoryColumnSetup kHistoryColumns[kHistoryColumnCount - 1] = {
    {u"Status", LVCFMT_LEFT},
    {u"From Order No", LVCFMT_LEFT},
    {u"From Trade No", LVCFMT_LEFT},
    {u"From Account ID", LVCFMT_LEFT},
    {u"From Account Name", LVCFMT_LEFT},
    {u"To Account ID", LVCFMT_LEFT},
    {u"To Account Name", LVCFMT_LEFT},
    {u"Symbol", LVCFMT_LEFT},
    {u"Buy/Sell", LVCFMT_LEFT},
    {u"Fill Price", LVCFMT_RIGHT},
    {u"Fill Qty", LVCFMT_RIGHT},
    {u"Split Qty", LVCFMT_RIGHT},
    {u"SalesRep", LVCFMT_LEFT},
    {u"From Deal No.", LVCFMT_LEFT},
    {u"Request By", LVCFMT_LEFT},
    {u"HandlingAE", LVCFMT_LEFT},
    {u"Request DateTime", LVCFMT_LEFT},
    {u"Comment", LVCFMT_LEFT},
    {u"App/Rej By", LVCFMT_LEFT},
    {u"App/Rej Date Time", LVCFMT_LEFT},
};

}  // namespace

IMPLEMENT_DYNAMIC(SplitOrderAppHistroy, CDatedHistoryPane)

BEGIN_MESSAGE_MAP(SplitOrderAppHistroy, CDatedHistoryPane)
  ON_MESSAGE(WM_INITDIALOG, &SplitOrderAppHistroy::HandleInitDialog)
  ON_BN_CLICKED(kHistoryRequestButton, &SplitOrderAppHistroy::OnBnClickedRequest)
  ON_UPDATE_COMMAND_UI(kHistoryRequestButton, &SplitOrderAppHistroy::OnUpdateRequest)
  ON_NOTIFY(NM_RCLICK, kHistoryList, &SplitOrderAppHistroy::OnNMRClickList)
  ON_COMMAND(kHistoryExportCommand, &SplitOrderAppHistroy::OnExportCsv)
END_MESSAGE_MAP()

SplitOrderAppHistroy::SplitOrderAppHistroy()
    : CDatedHistoryPane({kHistoryTemplate, kHistoryList, kHistoryDateFrom, kHistoryDateTo, kHistoryRequestButton,
                         kHistoryCountdownTimer}),
      m_pGridMode(std::make_unique<CAsynGridMode<CSplitOrderContain>>(new CGridTaskAsynProcessStrategy)),
      m_pRequest(std::make_unique<CSplitOrderApprovalRequest>()) {}

SplitOrderAppHistroy::~SplitOrderAppHistroy() = default;

// Links the requester box to m_strRequestBy; the text moves only when UpdateData is called.
void SplitOrderAppHistroy::DoDataExchange(CDataExchange* pDX) {
  CDatedHistoryPane::DoDataExchange(pDX);
  DDX_Text(pDX, kHistoryRequestBy, m_strRequestBy);
}

// Sets up the grid before anything that works on its columns: headings, fitting, saved profiles,
// language and font. No query is sent at start, so the list is empty until the user asks.
LRESULT SplitOrderAppHistroy::HandleInitDialog(WPARAM wParam, LPARAM lParam) {
  CPaneDialog::HandleInitDialog(wParam, lParam);
  m_wndList.SetMode(m_pGridMode.get());
  // The mode draws its texts through this function, which captures the pane and so depends on it
  // staying alive.
  m_pGridMode->SetGetItemTextFunc([this](Item row, int column) {
    CString text;
    GetCellText(row, column, text);
    return text;
  });
  approval_grid::PrepareList(m_wndList);
  // One row getter serves both colour strategies, which need not know this pane's class.
  const auto rows = boost::bind(&SplitOrderAppHistroy::GetSplitOrderApprovalItem, this, _1);
  for (int column = kHistoryStatusColumn; column < kHistoryColumnCount; ++column) {
    CGridColumnTrait* trait = nullptr;
    CGridSorter* sorter = nullptr;
    switch (column) {
      case kHistoryStatusColumn:
        trait =
            approval_grid::ColouredCell(boost::make_shared<CSplitOrderHistroyGridStatusColumnStrategy>(rows), false);
        break;
      case kHistoryBuySellColumn:
        trait = CGridColumnTraitStrategyRowColor<CGridColumnTraitText>::CreateInstance(
            boost::make_shared<CSplitOrderApprovalGridBuyOrSellColumnStrategy>(rows));
        break;
      case kHistoryFillPriceColumn:
        sorter = CGridSorterPrice::CreateInstance();
        break;
      case kHistoryFillQtyColumn:
      case kHistorySplitQtyColumn:
        sorter = CGridSorterQty::CreateInstance();
        break;
      case kHistoryRequestDateTimeColumn:
        sorter = CGridSorterDateTime::CreateInstance();
        break;
      default:
        break;
    }
    // Column 1 reads entry 0 and column 20 entry 19; the table's size is tied to the enum, so an
    // added column leaves a blank entry if the table isn't extended.
    const HistoryColumnSetup& setup = kHistoryColumns[column - 1];
    m_wndList.InsertColumnTrait(column, setup.heading, setup.format, -1, column - 1, trait, nullptr, sorter);
  }
  // SetLang loads the headings again later, but they are needed here already so that FitAllColumns
  // measures the translated ones.
  LoadHeadings();
  m_wndList.FitAllColumns(TRUE);
  approval_grid::KeepColumnProfiles(m_wndList, CString(u"list\\SplitOrderApprovalHistroyList"));
  m_pRequest->SetHistoryHandler(boost::bind(&SplitOrderAppHistroy::OnHistoryResult, this, _1));
  SetLang(CConfigData::GetInstance()->GetLangue());
  ApplyConfiguredFont();
  return 1;
}

void SplitOrderAppHistroy::LoadHeadings() { ApplyHeadings(LoadResText(kHistoryHeadingsText)); }

// An empty text leaves the headings as they are, so the English ones from the insertion serve as
// the fallback.
void SplitOrderAppHistroy::ApplyHeadings(const CString& text) {
  if (text.IsEmpty()) return;
  // The tokens name columns 1, 2 and so on; the column after the last token gets the empty
  // text that follows it, and the later columns keep their headings.
  int position = 0;
  for (int column = kHistoryStatusColumn; column < kHistoryColumnCount; ++column) {
    // For "Status|From Order No" the first two calls name columns 1 and 2. The third finds
    // nothing, empties column 3 and makes the position negative, which ends the loop before column
    // 4.
    const CString token = text.Tokenize(u"|", position);
    m_wndList.SetColumnHeading(column, token);
    if (position < 0) break;
  }
}

// For a null row or a column outside 1 to 20 the text is left as passed in. Fill price, column 10,
// becomes field 9.
void SplitOrderAppHistroy::GetCellText(Item row, int nCol, CString& text) const {
  if (row && nCol >= kHistoryStatusColumn && nCol < kHistoryColumnCount)
    text = split_columns::RequestFieldText(*row, nCol - kHistoryStatusColumn);
}

// Reads through the grid mode, so the row number means the row as the list has it now; both colour
// strategies test for null.
boost::shared_ptr<const CSplitOrderApprovalItem> SplitOrderAppHistroy::GetSplitOrderApprovalItem(int nRow) const {
  return m_pGridMode->GetItemAt(nRow);
}

// UpdateData must come first, or the query would use the requester from the previous click. The
// rest period begins only after a query has gone out, so a requester that is too long can be
// corrected and sent at once.
void SplitOrderAppHistroy::OnBnClickedRequest() {
  UpdateData(TRUE);
  COleDateTime from;
  COleDateTime to;
  GetPickedDates(from, to);
  if (!m_pRequest->RequestHistory(split_fields::Narrow(m_strRequestBy), from, to)) {
    TrvMessageBox(this, LoadResText(kHistoryTabText).GetString(), LoadResText(kRequestByTooLongText).GetString(),
                  nullptr, CSize(230, 100), kTrvMessageBoxOk, TRUE);
    return;
  }
  m_Rest.Begin();
}

// Ends the rest early, since the answer is here, and puts the new list in place of the old one. An
// answer with no records also arrives and empties the list.
void SplitOrderAppHistroy::OnHistoryResult(boost::shared_ptr<CSplitOrderContain> list) {
  m_Rest.End();
  m_pGridMode->SetData(list);
}

void SplitOrderAppHistroy::OnNMRClickList(NMHDR* header, LRESULT* result) {
  ShowRowsMenu(*this, header, result, {{kHistoryExportCommand, LoadResText(kExportCsvText)}});
}

// Passes columns 1 to 20 as the range, status to approval date-time; the last column is the count
// less 1 because numbering starts at 1.
CString SplitOrderAppHistroy::MakeCsvText() {
  return GridCsvText(m_wndList, u"Split Order History PART ", kHistoryStatusColumn, kHistoryColumnCount - 1);
}

void SplitOrderAppHistroy::OnExportCsv() {
  ExportCsv(this, u"SplitOrderHistory", [this] { return MakeCsvText(); });
}

// The number is not used; texts come from the resources as they are now. A label's control id is
// also the id of its text, so a new label or button in the template needs a text under the same
// number.
void SplitOrderAppHistroy::SetLang(int) {
  static constexpr const char16_t* kLabelled[] = {u"STATIC", u"DIALOG", u"BUTTON"};
  // Walks the direct children only; other kinds, such as the requester box and the list, are
  // skipped so that their contents aren't overwritten.
  for (CWnd* child = GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
    WCHAR name[64] = {};
    ::GetClassNameW(child->GetSafeHwnd(), name, 64);
    for (const char16_t* wanted : kLabelled) {
      // The comparison ignores case because Windows reports these classes as Static and Button.
      if (CString(name).CompareNoCase(wanted) == 0) {
        child->SetWindowText(LoadResText(static_cast<UINT>(child->GetDlgCtrlID())).GetString());
      }
    }
  }
  LoadHeadings();
  m_wndList.OnLangChange();
  SetWindowText(LoadResText(kHistoryTabText).GetString());
}

// As in the approval pane, the request object is reported because its address is what the query
// handles carry in m_pVistor.
void SplitOrderAppHistroy::GetVistors(std::vector<void*>& visitors) {
  m_wndList.Close(visitors);
  visitors.push_back(m_pRequest.get());
}
