/*
 * Shows one account type's margin call rows in a grid on a form view, with totals in the header,
 * and turns the grid into CSV text. SetAccountType picks the columns, and SetData gives the same
 * set to the grid mode, which supplies the rows, and to the view, which reads the totals. Cell
 * text comes from the static CellText, which the grid mode reaches through a shared copy of the
 * account type, not through the view. Cell colours and totals are callbacks bound to the view, so
 * the destructor detaches the mode and destroys the list before the mode is released. Clicks on
 * rows are passed to the main frame or the owner pane.
 */
#include "monitor/margin_call_view.h"

#include <cfloat>
#include <iterator>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "common_api/comm_data.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "mfc/string_conversion.h"
#include "monitor/margin_call_monitor.h"
#include "monitor/monitoring_texts.h"
#include "shared_controls/monitoring/monitoring_cell_traits.h"
#include "torvi_core/taskmanage.h"
#include "ui/grid/grid_header_ctrl_trait_text.h"
#include "ui/grid/grid_row_trait_xp.h"
#include "ui/grid/grid_sorter.h"
#include "ui/grid/grid_task_process_strategy.h"
#include "ui/grid/tasks/grid_base_work_task.h"
#include "ui/grid/traits/grid_column_trait_xp_font.h"
#include "ui/widget_module.h"
#include "ui/widgets/format_double_string.h"
#include "win32/gdi.h"
#include "win32/input.h"
#include "win32/listview.h"
#include "win32/system_metrics.h"

using boost::placeholders::_1;
using boost::placeholders::_2;
using boost::placeholders::_3;
using boost::placeholders::_4;
using boost::placeholders::_5;

namespace {

using AccountType = AccountTypeClientMarginCall::AccountType;

// To the main frame: bring this account forward (lParam the account as a CString*).
constexpr UINT kPaneNotifyMessage = 3125;
constexpr WPARAM kPaneAsksForAccount = 3138;

// Numbering starts at 1 because the hidden label column takes index 0. The setup for a column is
// therefore kMarginCallColumns[column - 1]: kMarginCallColumn is 13 and reads entry 12. Keep the
// enum and the table in the same order, as nothing checks that a heading belongs to its number.
enum MarginCallColumn {
  kHandlingAEColumn = 1,
  kAccountIdColumn,
  kAccountNameColumn,
  kAccountTypeColumn,
  kAvailableBalanceColumn,
  kCreditLimitColumn,
  kProfitLossColumn,
  kOptionValueColumn,
  kTransactionAmountColumn,
  kBuyingPowerColumn,
  kInitMarginColumn,
  kMaintainMarginColumn,
  kMarginCallColumn,
  kMarginPercentColumn,
  kFuturesOnlyColumn,
};

// Chooses the column trait that InitColumns creates; kDefault creates none and passes null.
enum class CellKind { kXpFont, kAccountId, kDefault, kColored, kMarginCall };

// One row of the column table. A false price_sorter passes no sorter of its own to the grid.
struct MarginCallColumnSetup {
  const char16_t* heading;
  int format;
  CellKind cell;
  bool price_sorter;
};

// Columns 1 to 15: the English headings, used until a language is applied.
constexpr MarginCallColumnSetup kMarginCallColumns[] = {
    {u"HANDLING AE", LVCFMT_LEFT, CellKind::kXpFont, false},
    {u"ACCOUNT ID", LVCFMT_LEFT, CellKind::kAccountId, false},
    {u"ACCOUNT NAME", LVCFMT_LEFT, CellKind::kXpFont, false},
    {u"ACCOUNT TYPE", LVCFMT_LEFT, CellKind::kDefault, false},
    {u"AVAILABLE BAL", LVCFMT_RIGHT, CellKind::kDefault, true},
    {u"CREDIT LIMIT", LVCFMT_RIGHT, CellKind::kDefault, true},
    {u"PROFIT/LOSS", LVCFMT_RIGHT, CellKind::kColored, true},
    {u"Options Value", LVCFMT_RIGHT, CellKind::kColored, true},
    {u"Transaction Amount", LVCFMT_RIGHT, CellKind::kDefault, true},
    {u"Buying Power", LVCFMT_RIGHT, CellKind::kDefault, true},
    {u"INIT MARGIN", LVCFMT_RIGHT, CellKind::kDefault, true},
    {u"M.MARGIN", LVCFMT_RIGHT, CellKind::kDefault, true},
    {u"MARGIN CALL", LVCFMT_RIGHT, CellKind::kMarginCall, true},
    {u"MARGIN PERCENT", LVCFMT_LEFT, CellKind::kColored, true},
    {u"FUTURES ONLY", LVCFMT_LEFT, CellKind::kDefault, false},
};
// Catches a column added to the table but not to the class constant, which ApplyHeadings uses as
// the number of headings to set.
static_assert(std::size(kMarginCallColumns) == AccountMarginCallMonitorView::kColumnCount);

// Indexed by account type, so the order must follow the values 0 to 2. OnRClickList searches it
// the other way, from text back to type.
constexpr UINT kAccountTypeTexts[] = {13358, 13359, 13360};
constexpr UINT kHeadingsText = 44008;
constexpr COLORREF kLossColor = RGB(117, 0, 0);
constexpr COLORREF kGainColor = RGB(0, 64, 64);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// Cells and header totals both go through here, so a column and its total are formatted alike.
CString Amount(double value) { return CString(FormatDoubleToString(value, 2, true, true).c_str()); }

// Whether the CSV of the account type holds the column.
bool InCsv(int type, int column) {
  // Stock options leave out only profit/loss, which gives 14 columns. The other types leave out
  // option value and transaction amount, which gives 13.
  if (column == kProfitLossColumn) return type != AccountTypeClientMarginCall::kAccountTypeStockOptions;
  if (column == kOptionValueColumn || column == kTransactionAmountColumn) {
    return type == AccountTypeClientMarginCall::kAccountTypeStockOptions;
  }
  return true;
}

// Zero is neither loss nor gain and stays black.
COLORREF SignColor(double value) { return value < 0 ? kLossColor : value > 0 ? kGainColor : kBlack; }

}  // namespace

IMPLEMENT_DYNCREATE(AccountMarginCallMonitorView, CFormView)

BEGIN_MESSAGE_MAP(AccountMarginCallMonitorView, CFormView)
  ON_WM_SIZE()
  ON_NOTIFY(NM_CLICK, AccountMarginCallMonitorView::kListId, &AccountMarginCallMonitorView::OnClickList)
  ON_NOTIFY(NM_RCLICK, AccountMarginCallMonitorView::kListId, &AccountMarginCallMonitorView::OnRClickList)
END_MESSAGE_MAP()

AccountMarginCallMonitorView::AccountMarginCallMonitorView()
    : CFormView(kTemplateId),
      m_pGridMode(new CAsynGridMode<AccountTypeClientMarginCallSet>(new CGridTaskAsynProcessStrategy)) {}

AccountMarginCallMonitorView::~AccountMarginCallMonitorView() {
  m_mapSelected.clear();
  // The list's queued GRID work is withdrawn, but a task the GRID thread is running may still
  // reach the mode: unbound from the list that goes with this view, the mode goes on that
  // thread after it (or with the queue, should the queue be cleared first).
  ITaskManage* grid_queue = WidgetModule::GetGridListTaskManageInstance();
  // The order matters: queued work goes first, then the mode loses its pointer to the list, and
  // only then is the list window destroyed. With the window gone first, work still in the queue
  // would refer to a dead list.
  grid_queue->RemoveTask(&m_wndList);
  m_pGridMode->SetAsynGridListPtr(nullptr);
  if (m_wndList.GetSafeHwnd() != nullptr) m_wndList.DestroyWindow();
  // The shared pointer takes over the mode, so it is deleted when the closure's copy goes, whether
  // by the reset or with the closure itself. Nothing here may use the mode after this line.
  grid_queue->AddTaskInPack(boost::make_shared<CHPGridListBaseWorkTask>(
      nullptr, [mode = std::shared_ptr<CAsynGridMode<AccountTypeClientMarginCallSet>>(m_pGridMode)]() mutable {
        mode.reset();
      }));
  m_pGridMode = nullptr;
  m_pSet.reset();
}

void AccountMarginCallMonitorView::DoDataExchange(CDataExchange* pDX) {
  CFormView::DoDataExchange(pDX);
  DDX_Control(pDX, kListId, m_wndList);
}

void AccountMarginCallMonitorView::OnInitialUpdate() {
  // The base call runs the data exchange that attaches m_wndList to its control. InitColumns sends
  // messages to that window, so it has to come second.
  CFormView::OnInitialUpdate();
  InitColumns();
}

// Builds the grid once: mode and colours first, then the columns from the table, then the
// callbacks that supply text and totals.
void AccountMarginCallMonitorView::InitColumns() {
  m_wndList.SetCellMargin(1.2);
  m_wndList.SetMode(m_pGridMode);
  m_wndList.SendMessage(LVM_SETBKCOLOR, 0, static_cast<LPARAM>(::GetSysColor(COLOR_BTNFACE)));
  m_wndList.SetHeaderColors(RGB(109, 135, 139), RGB(255, 255, 255));
  m_wndList.SetDefaultRowTrait(CGridRowTraitXP::CreateInstance());
  // Takes index 0, which lets the real columns start at 1 as the enum expects.
  m_wndList.InsertHiddenLabelColumn();
  for (int column = kHandlingAEColumn; column <= kFuturesOnlyColumn; ++column) {
    const MarginCallColumnSetup& setup = kMarginCallColumns[column - 1];
    auto* header = CGridHeaderCtrlTraitText::CreateInstance();
    header->SetRowColor(RGB(255, 255, 255), RGB(109, 135, 139));
    CGridColumnTrait* trait = nullptr;
    switch (setup.cell) {
      case CellKind::kXpFont:
        trait = CGridColumnTraitXpFont::CreateInstance();
        break;
      case CellKind::kAccountId:
        trait = new CGridColumnTraitAccountID;
        break;
      case CellKind::kMarginCall:
        trait = new CGridColumnTraitMarginCall;
        break;
      case CellKind::kColored: {
        auto delegate = boost::make_shared<CGridColumnRowColorStrategyDelegate>();
        // The delegate holds a plain pointer to this view, so it may be called only while the view
        // lives.
        delegate->SetFunction(boost::bind(&AccountMarginCallMonitorView::GetCellColor, this, _1, _2, _3, _4, _5));
        trait = CGridColumnTraitStrategyRowColor<CGridColumnTraitText>::CreateInstance(delegate);
        break;
      }
      case CellKind::kDefault:
        break;
    }
    m_wndList.InsertColumnTrait(column, setup.heading, setup.format, -1, column - 1, trait, header,
                                setup.price_sorter ? CGridSorterPrice::CreateInstance() : nullptr);
  }
  m_wndList.SetRowColor(RGB(183, 196, 198), RGB(225, 231, 232));
  // Hidden until SetAccountType is told that the rows are futures accounts.
  m_wndList.ShowColumn(kFuturesOnlyColumn, FALSE);
  m_wndList.FitAllColumns(TRUE);
  // Captures the shared account type and not this, so text can be built on the grid's thread
  // without touching the view. The type is loaded for each cell, so a later SetAccountType takes
  // effect without setting the function again.
  m_pGridMode->SetGetItemTextFunc([type = m_pGridAccountType](Row row, int column) {
    CString text;
    CellText(row, column, type->load(), text);
    return text;
  });
  m_wndList.SetTotalTextCallback(boost::bind(&AccountMarginCallMonitorView::GetHeaderTotalText, this, _1, _2));
}

// Stores the type twice, for the view's own use and for the grid's text function, and the two must
// stay equal. Without a list window only the values are stored. The column changes start from the
// layout InitColumns leaves, where only the futures column is hidden.
void AccountMarginCallMonitorView::SetAccountType(int type) {
  m_nAccountType = type;
  m_pGridAccountType->store(type);
  if (m_wndList.GetSafeHwnd() == nullptr) return;
  if (type == AccountTypeClientMarginCall::kAccountTypeStockOptions) {
    m_wndList.ShowColumn(kProfitLossColumn, FALSE);
    return;
  }
  m_wndList.ShowColumn(kOptionValueColumn, FALSE);
  m_wndList.ShowColumn(kTransactionAmountColumn, FALSE);
  if (type == AccountTypeClientMarginCall::kAccountTypeFutures) m_wndList.ShowColumn(kFuturesOnlyColumn, TRUE);
}

// A null set is ignored and the previous rows and totals stay.
void AccountMarginCallMonitorView::SetData(SetPtr set) {
  if (!set) return;
  m_pSet = set;
  m_pGridMode->SetData(set);
  // The totals are drawn in the header, so it needs its own repaint to ask GetHeaderTotalText for
  // the new figures.
  if (m_wndList.GetHeaderCtrl() != nullptr) m_wndList.GetHeaderCtrl()->Invalidate();
}

// A type outside 0 to 2 gives an empty text and never indexes the table.
CString AccountMarginCallMonitorView::AccountTypeText(int type) {
  if (type < 0 || type >= static_cast<int>(std::size(kAccountTypeTexts))) return CString();
  return monitor::LanguageText(kAccountTypeTexts[type]);
}

void AccountMarginCallMonitorView::GetCellText(Row row, int column, CString& text) const {
  CellText(row, column, m_nAccountType, text);
}

// Static so that the grid mode can call it without a view; the type comes in as an argument
// because the row is not asked for it. A null row or an unknown column leaves the text as it was.
void AccountMarginCallMonitorView::CellText(Row row, int column, int account_type, CString& text) {
  if (!row) return;
  switch (column) {
    case kHandlingAEColumn:
      text = monitor::WideText(row->GetHandlingAE());
      break;
    case kAccountIdColumn:
      text = monitor::WideText(row->GetAccountID());
      break;
    case kAccountNameColumn:
      text = monitor::WideText(row->GetAccountName());
      break;
    case kAccountTypeColumn:
      text = AccountTypeText(account_type);
      break;
    case kAvailableBalanceColumn:
      text = Amount(row->GetCashBalance());
      break;
    case kCreditLimitColumn:
      text = Amount(row->GetCreditLimit());
      break;
    case kProfitLossColumn:
      text = Amount(row->GetProfitLoss());
      break;
    case kOptionValueColumn:
      text = Amount(row->GetOptionValue());
      break;
    case kTransactionAmountColumn:
      text = Amount(row->GetTransactionAmount());
      break;
    case kBuyingPowerColumn:
      text = Amount(row->GetBuyingPower());
      break;
    case kInitMarginColumn:
      text = Amount(row->GetInitialMargin());
      break;
    case kMaintainMarginColumn:
      text = Amount(row->GetMaintainMargin());
      break;
    case kMarginCallColumn:
      text = Amount(row->GetMarginCall());
      break;
    case kMarginPercentColumn:
      // DBL_MAX marks a percentage that has no value. It is shown as dashes, since formatting it
      // would give a number hundreds of digits long.
      text = row->GetMarginPercent() == DBL_MAX ? CString(u"--") : Amount(row->GetMarginPercent()) + u"%";
      break;
    case kFuturesOnlyColumn:
      // Without an initial margin the question does not arise and a dash is shown. Otherwise a
      // maintenance ratio of exactly 1.0 gives N and another value, say 0.8, gives Y.
      if (row->GetInitialMargin() == 0) {
        text = u"-";
      } else {
        text = row->GetMaintainPercent() == 1.0 ? u"N" : u"Y";
      }
      break;
    default:
      break;
  }
}

// Called through the delegate of the kColored columns. It changes only the text colour; a row
// without an item, or another column, keeps the colour the grid passed in.
void AccountMarginCallMonitorView::GetCellColor(CGridListCtrlEx& /*grid*/, int row, int column, COLORREF& text,
                                                COLORREF& /*background*/) {
  const Row item = m_pGridMode->GetItemAt(row);
  if (!item) return;
  switch (column) {
    case kProfitLossColumn:
      text = SignColor(item->GetProfitLoss());
      break;
    case kOptionValueColumn:
      text = SignColor(item->GetOptionValue());
      break;
    case kMarginPercentColumn:
      // The no-value mark is the largest double: not negative, so black.
      text = item->GetMarginPercent() < 0 ? kLossColor : kBlack;
      break;
    default:
      break;
  }
}

// Returns 0 only while there is no set. A column without a total still returns 1 and leaves the
// text untouched.
int AccountMarginCallMonitorView::GetHeaderTotalText(const int& column, CString& text) {
  if (!m_pSet) return 0;
  const AccountTypeClientMarginCallSet& set = *m_pSet;
  switch (column) {
    case kAvailableBalanceColumn:
      text = Amount(set.GetTotalCashBalance());
      break;
    case kCreditLimitColumn:
      text = Amount(set.GetTotalCreditLimit());
      break;
    case kProfitLossColumn:
      text = Amount(set.GetTotalProfitLoss());
      break;
    case kOptionValueColumn:
      text = Amount(set.GetTotalOptionValue());
      break;
    case kTransactionAmountColumn:
      text = Amount(set.GetTotalTransactionAmount());
      break;
    case kBuyingPowerColumn:
      text = Amount(set.GetTotalBuyingPower());
      break;
    case kInitMarginColumn:
      text = Amount(set.GetTotalInitialMargin());
      break;
    case kMaintainMarginColumn:
      text = Amount(set.GetTotalMaintainMargin());
      break;
    case kMarginCallColumn:
      text = Amount(set.GetTotalMarginCall());
      break;
    default:
      break;
  }
  return 1;
}

// Reads headings and cells back from the list, so the file has the rows in the list's order and
// the texts in its format. Hidden columns are not skipped as such: InCsv alone decides, so
// futures-only is written for the other types too.
CString AccountMarginCallMonitorView::GetCsvText() {
  static constexpr const char16_t* kLabels[] = {u"Futures PART \r\n", u"Stock Options PART \r\n",
                                                u"GFutures PART \r\n"};
  CString csv;
  if (m_nAccountType >= 0 && m_nAccountType < static_cast<int>(std::size(kLabels))) csv = kLabels[m_nAccountType];
  // The first heading is written outside the loop so that each later one can simply put a comma
  // before itself.
  csv += m_wndList.GetColumnHeading(kHandlingAEColumn);
  for (int column = kAccountIdColumn; column <= kFuturesOnlyColumn; ++column) {
    if (!InCsv(m_nAccountType, column)) continue;
    csv += u",";
    csv += m_wndList.GetColumnHeading(column);
  }
  csv += u"\r\n";
  const int rows = static_cast<int>(m_wndList.SendMessage(LVM_GETITEMCOUNT, 0, 0));
  for (int row = 0; row < rows; ++row) {
    for (int column = kHandlingAEColumn; column <= kFuturesOnlyColumn; ++column) {
      if (!InCsv(m_nAccountType, column)) continue;
      if (column != kHandlingAEColumn) csv += u",";
      CString cell = m_wndList.GetItemText(row, column);
      // Cells are not quoted, so a comma inside one would start a new field: "1,234.50" is written
      // as "1234.50".
      cell.Remove(u',');
      csv += cell;
    }
    csv += u"\r\n";
  }
  return csv;
}

void AccountMarginCallMonitorView::OnClickList(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  const auto* item = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR);
  // An index of -1 means the click hit no row. Only the account ID cell acts as a link.
  if (item->iItem == -1 || item->iSubItem != kAccountIdColumn) return;
  const Row row = m_pGridMode->GetItemAt(item->iItem);
  if (!row) return;
  CWnd* frame = CCommData::GetInstance()->GetMainWnd();
  if (frame == nullptr || frame->GetSafeHwnd() == nullptr) return;
  CString account = monitor::WideText(row->GetAccountID());
  // SendMessage returns only after the frame has handled the message, so the address of a local
  // string stays valid. A posted message would carry a dangling pointer.
  frame->SendMessage(kPaneNotifyMessage, kPaneAsksForAccount, reinterpret_cast<LPARAM>(&account));
}

// Rebuilds the account-to-type map from all selected rows, not just the clicked one. A click
// outside the rows returns early and keeps the earlier map.
void AccountMarginCallMonitorView::OnRClickList(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  const auto* item = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR);
  if (item->iItem < 0) return;
  m_mapSelected.clear();
  for (int row = m_wndList.GetNextItem(-1, LVNI_SELECTED); row != -1; row = m_wndList.GetNextItem(row, LVNI_SELECTED)) {
    // The same code page as WideText used to widen the ID, so the key matches the account's
    // original bytes.
    const std::string account(CW2A(m_wndList.GetItemText(row, kAccountIdColumn).GetString(), CP_THREAD_ACP));
    const CString type_text = m_wndList.GetItemText(row, kAccountTypeColumn);
    // The type is found by comparing the cell's text with each type's text in the current
    // language. Without a match it stays kAccountTypeNone.
    int type = AccountTypeClientMarginCall::kAccountTypeNone;
    for (int candidate = 0; candidate < static_cast<int>(std::size(kAccountTypeTexts)); ++candidate) {
      if (type_text == AccountTypeText(candidate)) {
        type = candidate;
        break;
      }
    }
    // An account selected in two rows keeps one entry, with the type of the later row.
    m_mapSelected[account] = type;
  }
  // Done after the map is filled, so the pane finds the new selection if it reads the map during
  // the call.
  if (!m_mapSelected.empty() && m_pOwnerPane != nullptr) m_pOwnerPane->SetReportSource(m_nAccountType);
}

void AccountMarginCallMonitorView::ApplyLanguage() {
  ApplyHeadings(monitor::LanguageText(kHeadingsText));
  // New headings may be wider or narrower than the old ones, so the widths are fitted afterwards.
  m_wndList.FitAllColumns(FALSE);
}

void AccountMarginCallMonitorView::ApplyHeadings(const CString& headings) {
  monitor::SetColumnHeadings(m_wndList, headings, kColumnCount);
}

void AccountMarginCallMonitorView::ApplyFont(int size) {
  m_wndList.CreateViewListFont(size);
  m_wndList.FitAllColumns(FALSE);
}

void AccountMarginCallMonitorView::OnCustomerSettingChange() { m_wndList.OnCustomSettingChange(); }

BOOL AccountMarginCallMonitorView::PreTranslateMessage(MSG* pMsg) {
  // Returning FALSE skips the form's own dialog key handling without consuming the key, so F5
  // travels on to the parent windows and normal dispatch.
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F5) return FALSE;
  return CFormView::PreTranslateMessage(pMsg);
}

void AccountMarginCallMonitorView::OnSize(UINT nType, int cx, int cy) {
  CFormView::OnSize(nType, cx, cy);
  // Size messages can arrive before the data exchange has attached the list, hence the handle
  // test.
  if (m_wndList.GetSafeHwnd() != nullptr) m_wndList.MoveWindow(0, 0, cx, cy, TRUE);
}
