/*
 * Shows an account's strategy positions in a grid and sends the user's changes to them as
 * requests. InitRegAndReq or the refresh button starts a new session and asks for the positions;
 * the answer goes to m_pGridMode, from which the grid gets its rows and, through
 * FormatPositionCell, their texts. Requests are bound to the view by a bare pointer, so the
 * session must be gone before the view is. The split and the strategy pick read the same grid mode
 * and send through the same session. Data columns count from 1, as column 0 is a hidden label.
 */
#include "account/strategy/strategy_position_view.h"

#include <cfloat>
#include <iterator>

#include <boost/make_shared.hpp>

#include "account/account_document.h"
#include "account/account_number_texts.h"
#include "account/account_tab_pages.h"
#include "account/strategy/strategy_cell.h"
#include "account/strategy/strategy_position_requests.h"
#include "account/strategy/strategy_position_summary_view.h"
#include "account_record_text.h"
#include "base/bind.h"
#include "base/time.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "mfc/data_exchange.h"
#include "mfc/menu.h"
#include "module/account_strings.h"
#include "positions/position_view_support.h"
#include "torviapi/context/client_strategy_position_list.h"
#include "torviapi/context/context_api_session.h"
#include "torviapi/context_api_delegate.h"
#include "ui/grid/grid_row_trait_xp.h"
#include "ui/grid/grid_sorter.h"
#include "ui/grid/grid_task_process_strategy.h"
#include "ui/widgets/csv_export.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/cursor.h"
#include "win32/listview.h"
#include "win32/window_position.h"

namespace {

// Built during start-up, this object registers the page by its runtime class, from which the view
// can be created because of the IMPLEMENT_DYNCREATE below.
const AccountTabPageRegistration kStrategyPage(kStrategyTabPage, RUNTIME_CLASS(CStrategyPositionView));

enum class Sort { kNone, kPrice, kQty };
struct StrategyColumn {
  LPCWSTR heading;
  Sort sort;
};

// Columns 1 to 23.
constexpr StrategyColumn kStrategyColumns[] = {
    {u"Order No", Sort::kNone},    {u"SKey", Sort::kNone},        {u"Symbol", Sort::kNone},
    {u"Open Date", Sort::kNone},   {u"Call Put", Sort::kNone},    {u"Strike Price", Sort::kNone},
    {u"Expiry Date", Sort::kNone}, {u"Buy/Sell", Sort::kNone},    {u"Open Price", Sort::kPrice},
    {u"Qty", Sort::kQty},          {u"PL", Sort::kPrice},         {u"PPL", Sort::kPrice},
    {u"NPL", Sort::kPrice},        {u"Delta Eqvt", Sort::kPrice}, {u"Theta Eqvt", Sort::kPrice},
    {u"Gamma Eqvt", Sort::kPrice}, {u"Vega Eqvt", Sort::kPrice},  {u"Volatility", Sort::kPrice},
    {u"Delta", Sort::kPrice},      {u"Theta", Sort::kPrice},      {u"Gamma", Sort::kPrice},
    {u"Vega", Sort::kPrice},       {u"Strategy", Sort::kQty},
};
// The Strategy column must stay last: loops run up to kStrategyColumn, and the cases of
// FormatPositionCell follow this table's order.
static_assert(std::size(kStrategyColumns) == CStrategyPositionView::kStrategyColumn);

constexpr int kStrategyColumnWidth = 100;
constexpr UINT kBuyText = 1483;
constexpr UINT kSellText = 1487;

CString Wide(const std::string& text) { return account::WideOf(text); }

CString Amount(double value, int decimals) { return CString(FormatDoubleString(value, decimals, true, true)); }

}  // namespace

IMPLEMENT_DYNCREATE(CStrategyPositionView, CBaseFormView)

BEGIN_MESSAGE_MAP(CStrategyPositionView, CBaseFormView)
  ON_WM_SIZE()
  ON_BN_CLICKED(CStrategyPositionView::kStockCheck, &CStrategyPositionView::OnCheckBox)
  ON_BN_CLICKED(CStrategyPositionView::kFuturesCheck, &CStrategyPositionView::OnCheckBox)
  ON_BN_CLICKED(CStrategyPositionView::kGlobalFuturesCheck, &CStrategyPositionView::OnCheckBox)
  ON_BN_CLICKED(CStrategyPositionView::kRefreshButton, &CStrategyPositionView::OnClickButtonRefresh)
  ON_BN_CLICKED(CStrategyPositionView::kSummaryButton, &CStrategyPositionView::OnClickButtonSummary)
  ON_NOTIFY(NM_RCLICK, CStrategyPositionView::kList, &CStrategyPositionView::OnRClickList)
  ON_COMMAND(CStrategyPositionView::kSplitCommand, &CStrategyPositionView::OnSplitQty)
  ON_COMMAND(CStrategyPositionView::kExportCommand, &CStrategyPositionView::OnExportCSV)
  ON_MESSAGE(CStrategyPositionView::kStrategyPicked, &CStrategyPositionView::OnStraegyModify)
  ON_MESSAGE(CStrategyPositionView::kPickListOpening, &CStrategyPositionView::OnPickListOpening)
END_MESSAGE_MAP()

CStrategyPositionView::CStrategyPositionView()
    : CBaseFormView(kTemplate), m_pGridMode(boost::make_shared<GridMode>(new CGridTaskAsynProcessStrategy)) {
  // The mode starts with an empty set, so it has rows to work on before the first answer.
  m_pGridMode->SetData(boost::make_shared<Positions>());
}

// The order matters. The summary dialog has this view as its parent and goes first. The session
// goes before the grid mode, because an answer would write to the mode through a bare pointer. The
// mode is handed over last and must not be used after that.
CStrategyPositionView::~CStrategyPositionView() {
  m_pSummaryDlg.reset();
  CBaseFormView::UnRegAndReq();
  m_pSession.reset();
  // Drops a delayed EnableRefreshButton call that is still waiting.
  m_WeakFactory.InvalidateWeakPtrs();
  account::ReleaseGridModeBehindGridWork(&m_wndList, std::move(m_pGridMode));
}

CAccountDocument* CStrategyPositionView::Document() const { return dynamic_cast<CAccountDocument*>(m_pDocument); }

void CStrategyPositionView::DoDataExchange(CDataExchange* exchange) {
  CBaseFormView::DoDataExchange(exchange);
  DDX_Control(exchange, kRefreshButton, m_btnRefresh);
  DDX_Control(exchange, kSummaryButton, m_btnSummary);
  DDX_Check(exchange, kStockCheck, m_nStock);
  DDX_Check(exchange, kFuturesCheck, m_nFutures);
  DDX_Check(exchange, kGlobalFuturesCheck, m_nGlobalFutures);
  DDX_Control(exchange, kList, m_wndList);
}

// Set-up --------------------------------------------------------------------------------------

void CStrategyPositionView::OnInitialUpdate() {
  // A second run would insert all the columns again.
  if (m_bInitialised) return;
  m_bInitialised = true;
  CBaseFormView::OnInitialUpdate();
  for (UINT check : {kStockCheck, kFuturesCheck, kGlobalFuturesCheck}) {
    if (CWnd* box = GetDlgItem(check)) box->ShowWindow(SW_HIDE);
  }
  if (m_wndList.GetSafeHwnd() == nullptr) return;
  // The grid gets a bare pointer while the view keeps the mode, so the mode has to outlive the
  // grid's use of it.
  m_wndList.SetMode(m_pGridMode.get());
  m_pGridMode->SetGetItemTextFunc([this](Position row, int column) {
    CString text;
    FormatPositionCell(row, column, text);
    return text;
  });
  m_wndList.SetMultiColumnsSorter();
  m_wndList.SetCellMargin(1.2);
  m_wndList.SetDefaultRowTrait(CGridRowTraitXP::CreateInstance());
  m_wndList.InsertHiddenLabelColumn();
  for (int index = 0; index < static_cast<int>(std::size(kStrategyColumns)); ++index) {
    const int column = index + 1;
    CGridColumnTrait* trait = nullptr;
    if (column == kStrategyColumn) {
      m_pStrategyCell = new CGridColumnTraitStrategyCell(this, &CStrategyPositionView::GetCurStrategyValue);
      trait = m_pStrategyCell;
    }
    CGridSorter* sorter = nullptr;
    if (kStrategyColumns[index].sort == Sort::kPrice) sorter = CGridSorterPrice::CreateInstance();
    if (kStrategyColumns[index].sort == Sort::kQty) sorter = CGridSorterQty::CreateInstance();
    m_wndList.InsertColumnTrait(column, kStrategyColumns[index].heading, LVCFMT_LEFT, kStrategyColumnWidth, index,
                                trait, nullptr, sorter);
  }
  m_wndList.SetRowColor(0xE8E7E1, 0xC6C4B7);
  ApplyHeadings();
  account::SetupDefaultAndSpecialProfiles(m_wndList, CString(u"list\\Account_StrategyPositionList"));
  CConfigData* config = CConfigData::GetInstance();
  // ApplyHeadings and SetFont do nothing to the grid until all columns exist, so these calls come
  // after the loop.
  SetLang(config->GetLangue());
  SetFont(static_cast<int>(config->GetFontSizeString()));
  StretchList();
}

void CStrategyPositionView::ApplyHeadings() {
  // The 23 columns plus the hidden one make a count of 24. With fewer, the set-up isn't done yet,
  // and OnInitialUpdate calls this once it is.
  if (m_wndList.GetSafeHwnd() == nullptr || m_wndList.GetColumnCount() <= kStrategyColumn) return;
  int column = 1;
  for (const CString& token : account::SplitAccountText(account::LoadAccountString(kHeadingsText))) {
    // An empty token is skipped without using up a column, so the headings after it move up by
    // one.
    if (token.IsEmpty()) continue;
    if (column > kStrategyColumn) break;
    m_wndList.SetColumnHeading(column++, token);
  }
  m_wndList.FitAllColumns(FALSE);
}

void CStrategyPositionView::SetLang(int language) {
  CBaseFormView::SetLang(language);
  ApplyHeadings();
}

void CStrategyPositionView::SetFont(int size) {
  if (m_wndList.GetSafeHwnd() == nullptr || m_wndList.GetColumnCount() <= kStrategyColumn) return;
  m_wndList.CreateViewListFont(size);
  m_wndList.FitAllColumns(FALSE);
}

void CStrategyPositionView::OnCustomerSettingChange() {
  if (m_wndList.GetSafeHwnd() != nullptr) m_wndList.OnCustomSettingChange();
}

void CStrategyPositionView::OnSize(UINT type, int cx, int cy) {
  CBaseFormView::OnSize(type, cx, cy);
  StretchList();
}

void CStrategyPositionView::StretchList() {
  if (m_wndList.GetSafeHwnd() == nullptr) return;
  CRect place;
  m_wndList.GetWindowRect(&place);
  ScreenToClient(&place);
  CRect client;
  GetClientRect(&client);
  // SWP_NOMOVE makes the two zeros count for nothing: only the size changes. For a list at left 12
  // in a client area 800 wide the width becomes 788; an area smaller than the offset gives 0
  // rather than a negative size.
  m_wndList.SetWindowPos(nullptr, 0, 0, std::max(client.right - place.left, 0), std::max(client.bottom - place.top, 0),
                         SWP_NOMOVE | SWP_NOZORDER);
}

// Cells ---------------------------------------------------------------------------------------

void CStrategyPositionView::FormatPositionCell(const Position& row, int column, CString& text) const {
  if (!row) return;
  const ClientStrategyPosition& position = *row;
  // The decimals are read for every column, so each position needs a symbol detail, also for the
  // plain text columns.
  const int decimals = position.symbol_detail()->decin_premium();
  switch (column) {
    case 1:
      text = Wide(position.order_no());
      break;
    case 2:
      text = Wide(position.skey());
      break;
    case 3:
      text = Wide(position.symbol());
      break;
    case 4:
      text = Wide(position.open_date());
      break;
    case 5:
      // Only 1 counts as a call; every other value shows as a put.
      text = position.call_put() == 1 ? u"Call" : u"Put";
      break;
    case 6:
      text = Wide(position.strike_price());
      break;
    case 7:
      text = Wide(position.expiry_date());
      break;
    case 8:
      text = account::LoadAccountString(position.buy_or_sell() == 1 ? kBuyText : kSellText);
      break;
    case 9:
      text = Amount(position.open_price(), decimals);
      break;
    case 10:
      text = CString(FormatQtyString(position.qty(), true));
      break;
    case 11:
      text = Amount(position.profit_loss(), decimals);
      break;
    case 12:
      text = Amount(position.previous_profit_loss(), decimals);
      break;
    case 13:
      text = Amount(position.npl(), decimals);
      break;
    case 14:
      text = Amount(position.delta_eqvt(), decimals);
      break;
    case 15:
      text = Amount(position.theta_eqvt(), decimals);
      break;
    case 16:
      text = Amount(position.gamma_eqvt(), decimals);
      break;
    case 17:
      text = Amount(position.vega_eqvt(), decimals);
      break;
    case 18:
      text = Amount(position.volatility(), decimals);
      break;
    case 19:
      text = Amount(position.delta(), decimals);
      break;
    case 20:
      text = Amount(position.theta(), decimals);
      break;
    case 21:
      text = Amount(position.gamma(), decimals);
      break;
    case 22:
      text = Amount(position.vega(), decimals);
      break;
    case 23:
      text = CString(FormatQtyString(position.strategy(), true));
      break;
    default:
      break;
  }
}

CStrategyPositionView::Position CStrategyPositionView::GetPositionAt(int row) const {
  return m_pGridMode->GetItemAt(row);
}

// Requests and answers ------------------------------------------------------------------------

int CStrategyPositionView::GetSessionID() const { return m_pSession ? m_pSession->GetSessionID() : 0; }

// The rows shown stay until the answer comes, unless the caller empties them first as the refresh
// button does.
void CStrategyPositionView::RequestPositions() {
  // The old session goes first: its answers still on their way are dropped.
  m_pSession.reset();
  m_pSession = std::make_unique<ContextAPISession>();
  StrategyPositionRequests::Get()->RequestPositions(
      m_strAccountID, m_pSession->AsWeakPtr(),
      base::Bind(&CStrategyPositionView::OnStrategyPositionReply, base::Unretained(this)));
}

void CStrategyPositionView::InitRegAndReq() {
  CAccountDocument* document = Document();
  if (document == nullptr) return;
  // The account is taken from the document on each call, while the refresh button reuses the
  // stored one.
  m_strAccountID = document->GetCurAccountID();
  RequestPositions();
}

void CStrategyPositionView::ClearData() {
  if (m_wndList.GetSafeHwnd() != nullptr) m_wndList.DeleteAllItems();
  // The mode lets go of the rows too: a later sort or filter must not bring another
  // account's positions back.
  m_pGridMode->SetData(boost::make_shared<Positions>());
}

void CStrategyPositionView::OnStrategyPositionReply(boost::shared_ptr<const ClientStrategyPositionList> positions) {
  // A fresh set is filled and then handed over whole, so rows the mode may still be working on are
  // not changed. A null answer ends as an empty grid.
  auto rows = boost::make_shared<Positions>();
  if (positions) positions->GetContain(rows.get());
  m_pGridMode->SetData(rows);
  // Usually the answer frees the button here, ahead of the delayed EnableRefreshButton.
  if (m_btnRefresh.GetSafeHwnd() != nullptr) m_btnRefresh.EnableWindow(TRUE);
}

// Greys the button until the answer comes or kRefreshWaitMicroseconds have passed, whichever is
// first. With a delegate to post the delayed call, a lost answer doesn't leave the button greyed.
void CStrategyPositionView::OnClickButtonRefresh() {
  if (m_btnRefresh.GetSafeHwnd() != nullptr) m_btnRefresh.EnableWindow(FALSE);
  m_pGridMode->SetData(boost::make_shared<Positions>());
  if (m_wndList.GetSafeHwnd() != nullptr) m_wndList.FitAllColumns(FALSE);
  // This has to come before the delayed call is bound, because GetSessionID() must give the new
  // session's number there.
  RequestPositions();
  if (ContextAPIDelegate* delegate = ContextAPIDelegate::s_ptr) {
    delegate->PostTaskToMainThread(
        FROM_HERE, base::Bind(&CStrategyPositionView::EnableRefreshButton, m_WeakFactory.GetWeakPtr(), GetSessionID()),
        base::TimeDelta::FromMicroseconds(kRefreshWaitMicroseconds));
  }
  // Once the summary dialog has been made, it is loaded again together with the positions.
  if (m_pSummaryDlg) m_pSummaryDlg->ReqStrategySummaryPosition();
}

void CStrategyPositionView::EnableRefreshButton(int session_id) {
  // Say a click makes session 7, its answer frees the button, and a second click makes session 8.
  // The delayed call for 7 then differs from the current 8 and leaves the button greyed for the
  // newer request.
  if (session_id != GetSessionID() || m_btnRefresh.GetSafeHwnd() == nullptr) return;
  m_btnRefresh.EnableWindow(TRUE);
}

// Shared by the split and the strategy pick. Zero means success and shows nothing; any other code
// is posted to the main window, so this returns without waiting for it to be handled.
void CStrategyPositionView::OnRequestResult(int error_no) {
  if (error_no == 0) return;
  if (CWnd* main = CCommData::GetInstance()->GetMainWnd()) {
    ::PostMessage(main->GetSafeHwnd(), 19033, static_cast<WPARAM>(error_no), 0);
  }
}

void CStrategyPositionView::OnClickButtonSummary() {
  if (!m_pSummaryDlg) {
    // The dialog stays in a local pointer until Create succeeds, so after a failure m_pSummaryDlg
    // is still empty and the next click tries again.
    auto dialog = std::make_unique<CStrategySummaryDlg>(this);
    if (!dialog->Create(CStrategySummaryDlg::kTemplate, this)) return;
    dialog->SetAccountID(m_strAccountID);
    CRect grid;
    m_wndList.GetWindowRect(&grid);
    CRect box;
    dialog->GetWindowRect(&box);
    // Centred on the grid: with the grid's centre at x 600 and a box 400 wide, the left edge goes
    // to 400.
    dialog->SetWindowPos(nullptr, grid.CenterPoint().x - box.Width() / 2, grid.CenterPoint().y - box.Height() / 2, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_pSummaryDlg = std::move(dialog);
  }
  m_pSummaryDlg->ReqStrategySummaryPosition();
  ::SetWindowPos(m_pSummaryDlg->GetSafeHwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
}

// The row menu and the export --------------------------------------------------------------

void CStrategyPositionView::BuildRowMenu(int row, CMenu& menu) const {
  if (row < 0) return;
  if (const Position position = GetPositionAt(row)) {
    // Both parts need at least 1, so a quantity of 1 can't be split; ReadSplits would refuse every
    // pair.
    const UINT state = position->qty() < 2 ? MF_GRAYED | MF_DISABLED : MF_ENABLED;
    menu.AppendMenu(MF_STRING | state, kSplitCommand, u"Split Qty");
  }
  menu.AppendMenu(MF_STRING, kExportCommand, account::LoadAccountString(kExportText).GetString());
}

void CStrategyPositionView::OnRClickList(NMHDR* header, LRESULT* result) {
  *result = 0;
  const int row = reinterpret_cast<NMITEMACTIVATE*>(header)->iItem;
  if (row == -1) return;
  m_nLastRClickRow = row;
  CMenu menu;
  menu.CreatePopupMenu();
  BuildRowMenu(row, menu);
  CPoint cursor;
  ::GetCursorPos(&cursor);
  // The choice comes back as a WM_COMMAND message, which the message map sends to OnSplitQty or
  // OnExportCSV. OnSplitQty takes its row from the list's selection mark, not from
  // m_nLastRClickRow.
  menu.TrackPopupMenu(TPM_RIGHTBUTTON, cursor.x, cursor.y, this);
  menu.DestroyMenu();
}

CString CStrategyPositionView::BuildCSVText() {
  CString text = u"Strategy Position PART \r\n";
  for (int column = 1; column <= kStrategyColumn && column < m_wndList.GetColumnCount(); ++column) {
    if (column > 1) text += u",";
    text += m_wndList.GetColumnHeading(column);
  }
  text += u"\r\n";
  const int rows = m_wndList.GetSafeHwnd() != nullptr ? m_wndList.GetItemCount() : 0;
  for (int row = 0; row < rows; ++row) {
    for (int column = 1; column <= kStrategyColumn; ++column) {
      if (column > 1) text += u",";
      CString cell = m_pGridMode->GetCellText(row, column);
      // A comma separates the cells and no quotes are written, so a number such as 1,200 goes out
      // as 1200.
      cell.Remove(u',');
      text += cell;
    }
    text += u"\r\n";
  }
  return text;
}

void CStrategyPositionView::OnExportCSV() {
  // The text is passed as a function, so ExportCsv decides whether and when it is built.
  ExportCsv(this, u"Strategy Position List", [this] { return BuildCSVText(); });
}
