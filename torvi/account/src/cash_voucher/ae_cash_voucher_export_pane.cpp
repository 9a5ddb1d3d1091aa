/*
 * Lets a user tick vouchers for export, send the ticks, and reset export counts across three
 * markets. An arriving mark list is kept whole in m_pAll, and the check boxes cut it down to
 * m_pShown, which the grid displays and the export, reset and menu code work on. Exports and
 * resets go out as one request per market, and a good reply leads to the list being requested
 * again. m_nExporting and m_nRefreshing record why a list was requested: after a refresh the
 * remembered unticked vouchers are unticked again, while after an export the marks stay as
 * received.
 */
#include "account/cash_voucher/ae_cash_voucher_export_pane.h"

#include <cstdlib>
#include <map>
#include <new>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "account/cash_voucher/cash_voucher_grid_mode.h"
#include "account/cash_voucher/cash_voucher_mode.h"
#include "account/cash_voucher/cash_voucher_status_strategy.h"
#include "account_record_text.h"
#include "account_reply_helpers.h"
#include "cash_voucher/cash_voucher_columns.h"
#include "cash_voucher/cash_voucher_texts.h"
#include "config_store/config_data.h"
#include "mfc/data_exchange.h"
#include "mfc/gdi_objects.h"
#include "mfc/menu.h"
#include "mfc/message_map.h"
#include "module/account_strings.h"
#include "torviapi/api_handle_record.h"
#include "torviapi/api_handles.h"
#include "ui/grid/grid_row_trait_xp.h"
#include "win32/cursor.h"
#include "win32/listview.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

namespace {

// The order has to match kExportColumns, because the table is handed over with only a count and no
// column numbers. For example, kExportStatusColumn is 5 and takes entry 4, the one whose kind is
// kStatus.
enum ExportColumn {
  kExportCheckedColumn = 1,
  kExportVoucherNoColumn,
  kExportExternalNoColumn,
  kExportAccountIdColumn,
  kExportStatusColumn,
  kExportAccountNameColumn,
  kExportAccountTypeColumn,
  kExportCurrencyColumn,
  kExportWithdrawalColumn,
  kExportDepositColumn,
  kExportDateColumn,
  kExportDetailsColumn,
  kExportRequestByColumn,
  kExportRemarkColumn,
  kExportCountColumn,
  kExportApprovedByColumn,
  kExportApprovedAtColumn,
  kExportColumnEnd
};

using Kind = account::CashVoucherColumnKind;

// The built-in headings, formats, widths and kinds of columns 1 to 17.
constexpr account::CashVoucherColumnSetup kExportColumns[kExportColumnEnd - 1] = {
    {u"Checked", LVCFMT_CENTER, -1, Kind::kPlain},
    {u"Voucher No.", LVCFMT_LEFT, -1, Kind::kPlain},
    {u"External Voucher No.", LVCFMT_LEFT, -1, Kind::kPlain},
    {u"Account ID", LVCFMT_LEFT, -1, Kind::kPlain},
    {u"Status", LVCFMT_LEFT, 80, Kind::kStatus},
    {u"Account Name", LVCFMT_LEFT, -1, Kind::kPlain},
    {u"Account Type", LVCFMT_LEFT, -1, Kind::kPlain},
    {u"Currency", LVCFMT_LEFT, -1, Kind::kPlain},
    {u"Withdrawal", LVCFMT_RIGHT, -1, Kind::kWithdrawal},
    {u"Deposit", LVCFMT_RIGHT, -1, Kind::kDeposit},
    {u"Date", LVCFMT_LEFT, -1, Kind::kDate},
    {u"Details", LVCFMT_LEFT, -1, Kind::kPickFilter},
    {u"Request By", LVCFMT_LEFT, -1, Kind::kPickFilter},
    {u"Remark", LVCFMT_LEFT, -1, Kind::kPlain},
    {u"Export Count", LVCFMT_LEFT, -1, Kind::kPlain},
    {u"App/Rej By", LVCFMT_LEFT, -1, Kind::kPickFilter},
    {u"App/Rej Date Time", LVCFMT_LEFT, -1, Kind::kApprovedAt},
};

// Market numbers run from 0 to 2, in the order futures, stock options, global futures. The arrays
// built from the check boxes must keep that order, since GetFromAccountType is used as their
// index.
constexpr int kMarkets = 3;

// The CString order of the reset's voucher numbers.
struct TextOrder {
  // Numbers that compare equal count as one entry, so a set using this order drops repeats.
  bool operator()(const CString& a, const CString& b) const { return a.Compare(b.GetString()) < 0; }
};

// Rows for a request record, allocated as its handle frees them.
template <class Row>
Row* HandleRows(std::size_t count) {
  // No rows means a null pointer, to be paired with a count of zero in the record.
  if (count == 0) return nullptr;
  void* rows = AllocateHandleRows(count * sizeof(Row));
  if (rows == nullptr) throw std::bad_alloc();
  Row* typed = static_cast<Row*>(rows);
  // The allocator returns raw memory, so the rows are constructed in place. They must not be
  // released with delete, because the handle frees the block as a whole.
  for (std::size_t i = 0; i < count; ++i) new (&typed[i]) Row();
  return typed;
}

}  // namespace

IMPLEMENT_DYNCREATE(CAeCashVoucherExportPane, CAeCashVoucherPaneBase)

BEGIN_MESSAGE_MAP(CAeCashVoucherExportPane, CAeCashVoucherPaneBase)
  ON_MESSAGE(WM_INITDIALOG, &CAeCashVoucherExportPane::HandleInitDialog)
  ON_BN_CLICKED(CAeCashVoucherExportPane::kExportButton, &CAeCashVoucherExportPane::OnExport)
  ON_BN_CLICKED(CAeCashVoucherExportPane::kListAllButton, &CAeCashVoucherExportPane::OnListAll)
  ON_BN_CLICKED(CAeCashVoucherExportPane::kFuturesCheck, &CAeCashVoucherExportPane::OnFilterBox)
  ON_BN_CLICKED(CAeCashVoucherExportPane::kGlobalFuturesCheck, &CAeCashVoucherExportPane::OnFilterBox)
  ON_BN_CLICKED(CAeCashVoucherExportPane::kStockOptionsCheck, &CAeCashVoucherExportPane::OnFilterBox)
  ON_BN_CLICKED(CAeCashVoucherExportPane::kDepositCheck, &CAeCashVoucherExportPane::OnFilterBox)
  ON_BN_CLICKED(CAeCashVoucherExportPane::kWithdrawCheck, &CAeCashVoucherExportPane::OnFilterBox)
  ON_BN_CLICKED(CAeCashVoucherExportPane::kRefreshButton, &CAeCashVoucherExportPane::OnRefresh)
  ON_BN_CLICKED(CAeCashVoucherExportPane::kResetCountButton, &CAeCashVoucherExportPane::OnResetExportCount)
  ON_COMMAND(CAeCashVoucherExportPane::kCheckCommand, &CAeCashVoucherExportPane::OnCheck)
  ON_COMMAND(CAeCashVoucherExportPane::kCheckAllCommand, &CAeCashVoucherExportPane::OnCheckAll)
  ON_COMMAND(CAeCashVoucherExportPane::kUnCheckCommand, &CAeCashVoucherExportPane::OnUnCheck)
  ON_COMMAND(CAeCashVoucherExportPane::kUnCheckAllCommand, &CAeCashVoucherExportPane::OnUnCheckAll)
  ON_NOTIFY(NM_RCLICK, CAeCashVoucherExportPane::kExportList, &CAeCashVoucherExportPane::OnRClickList)
END_MESSAGE_MAP()

CAeCashVoucherExportPane::CAeCashVoucherExportPane()
    : CAeCashVoucherPaneBase({account::kExportPaneTemplate, kExportList, account::kExportPaneTitleText,
                              account::kExportHeadingsText, kExportColumnEnd - 1}),
      m_pVoucherMode(std::make_unique<CCashVoucherMode>()) {}

// The handler is bound to this pane, so it is detached before the members go away and a late list
// cannot call into a destroyed object.
CAeCashVoucherExportPane::~CAeCashVoucherExportPane() { m_pVoucherMode->SetMarkListHandler({}); }

// Links the five check boxes to their fields. UpdateData(TRUE) copies boxes to fields and
// UpdateData(FALSE) copies fields to boxes.
void CAeCashVoucherExportPane::DoDataExchange(CDataExchange* pDX) {
  CAeCashVoucherPaneBase::DoDataExchange(pDX);
  DDX_Check(pDX, kFuturesCheck, m_nFutures);
  DDX_Check(pDX, kStockOptionsCheck, m_nStockOptions);
  DDX_Check(pDX, kGlobalFuturesCheck, m_nGlobalFutures);
  DDX_Check(pDX, kDepositCheck, m_nDeposit);
  DDX_Check(pDX, kWithdrawCheck, m_nWithdraw);
}

LRESULT CAeCashVoucherExportPane::HandleInitDialog(WPARAM wParam, LPARAM lParam) {
  CPaneDialog::HandleInitDialog(wParam, lParam);
  InitGrid();
  // Attached before the request, so the reply finds its handler, and after InitGrid, since
  // handling a list fills the grid.
  m_pVoucherMode->SetMarkListHandler(boost::bind(&CAeCashVoucherExportPane::OnMarkListData, this, _1));
  RequestMarkList();
  SetLang(CConfigData::GetInstance()->GetLangue());
  ApplyConfiguredFont();
  return 1;
}

void CAeCashVoucherExportPane::InitGrid() {
  ShowGridMode([this](Voucher voucher, int column) {
    CString text;
    GetListItemText(voucher, column, text);
    return text;
  });
  {
    CClientDC dc(&m_wndList);
    CFont font;
    // CreatePointFont counts in tenths of a point, so 85 asks for 8.5 point. If the font cannot be
    // created the grid keeps the one it had.
    if (font.CreatePointFont(85, u"Arial", &dc)) {
      LOGFONTW logfont{};
      font.GetLogFont(&logfont);
      m_wndList.SetListFont(logfont);
    }
  }
  m_wndList.SetDefaultRowTrait(CGridRowTraitXP::CreateInstance());
  m_wndList.SetRowColor(RGB(183, 196, 198), RGB(225, 231, 232));
  m_wndList.InsertHiddenLabelColumn();
  // The status strategy is given this pane, and the kinds in the table decide which columns get
  // special treatment.
  account::InsertCashVoucherColumns(
      m_wndList, kExportColumns, kExportColumnEnd - 1,
      boost::make_shared<CGridCashVoucherStatusColumnStrategy<CAeCashVoucherExportPane>>(this));
  DoSetLang();
  m_wndList.FitAllColumns(TRUE);
  account::SetupCashVoucherColumnProfile(m_wndList, u"list\\AeCashVoucherExportList");
}

// Answers the grid's request for one cell's text. The Checked column comes from the voucher's own
// mark, so a change of mark shows up as soon as the list is redrawn.
void CAeCashVoucherExportPane::GetListItemText(Voucher voucher, int column, CString& text) {
  if (!voucher) return;
  CConfigData* config = CConfigData::GetInstance();
  switch (column) {
    case kExportCheckedColumn:
      text = voucher->GetExportMark();
      break;
    case kExportVoucherNoColumn:
      text = voucher->GetVoucherNo();
      break;
    case kExportExternalNoColumn:
      text = voucher->GetExternalVoucherNo();
      break;
    case kExportAccountIdColumn:
      text = voucher->GetAccountID();
      break;
    case kExportStatusColumn:
      text = voucher->GetStatusText();
      break;
    case kExportAccountNameColumn:
      text = voucher->GetAccountName();
      break;
    case kExportAccountTypeColumn:
      text = voucher->GetAccountTypeText();
      break;
    case kExportCurrencyColumn:
      text = voucher->GetCurrency();
      break;
    case kExportWithdrawalColumn:
      text = voucher->GetWithdrawalText();
      break;
    case kExportDepositColumn:
      text = voucher->GetDepositText();
      break;
    case kExportDateColumn:
      text = config->GetDateStr(voucher->GetVoucherDate());
      break;
    case kExportDetailsColumn:
      text = voucher->GetVoucherSourceText();
      break;
    case kExportRequestByColumn:
      text = voucher->GetRequestBy();
      break;
    case kExportRemarkColumn:
      text = voucher->GetRemark();
      break;
    case kExportCountColumn:
      text = voucher->GetExportCountText();
      break;
    case kExportApprovedByColumn:
      text = voucher->GetApprovalUser();
      break;
    case kExportApprovedAtColumn:
      text = config->GetDateTimeStr(voucher->GetApprovalDateTime());
      break;
    default:
      break;
  }
}

void CAeCashVoucherExportPane::RequestMarkList() { m_pVoucherMode->RequestMarkList(); }

// Shared by the five check boxes. The list is filtered again from m_pAll, so ticking a box back on
// brings its vouchers back without a new request.
void CAeCashVoucherExportPane::OnFilterBox() {
  UpdateData(TRUE);
  ApplyFilter();
}

// Rebuilds m_pShown from m_pAll. A voucher needs both its market and its type ticked: one of
// market 1 and type 2 appears only with Stock Options and Withdraw on, and with no market ticked
// the list is empty. Null entries are dropped here, which is why the loops over m_pShown elsewhere
// use the vouchers without testing them.
void CAeCashVoucherExportPane::ApplyFilter() {
  UpdateData(TRUE);
  const bool markets[kMarkets] = {m_nFutures != 0, m_nStockOptions != 0, m_nGlobalFutures != 0};
  auto shown = boost::make_shared<CCashVoucherContain>();
  if (m_pAll) {
    for (const Voucher& voucher : *m_pAll) {
      if (!voucher) continue;
      const int market = voucher->GetFromAccountType();
      const int type = voucher->GetVoucherType();
      // The range test comes first so that an unexpected market number hides the voucher instead
      // of reading outside the array.
      const bool market_ticked = market >= 0 && market < kMarkets && markets[market];
      const bool type_ticked = (type == 1 && m_nDeposit != 0) || (type == 2 && m_nWithdraw != 0);
      // Only the pointer is copied, so both lists refer to the same voucher and a mark set through
      // m_pShown survives a change of filter.
      if (market_ticked && type_ticked) shown->push_back(voucher);
    }
  }
  m_pShown = shown;
  m_pGridMode->SetVouchers(shown);
  m_wndList.FitAllColumns(TRUE);
}

// Receives a mark list, whatever caused the request. Both paths run ApplyFilter before anything
// else uses m_pShown, so the unfiltered list assigned here is replaced at once.
void CAeCashVoucherExportPane::OnMarkListData(Vouchers vouchers) {
  m_pAll = vouchers;
  m_pShown = vouchers;
  // A list that follows an export is shown with its marks as received, and the return skips the
  // restore step. With two markets exported the counter can reach 2, and two arriving lists bring
  // it back to 0.
  if (m_nExporting.load() != 0) {
    ApplyFilter();
    if (--m_nExporting <= 0) m_nExporting = 0;
    return;
  }
  ApplyFilter();
  if (m_nRefreshing.load() > 0) {
    // Has to follow ApplyFilter, as it writes the marks on the newly filtered vouchers.
    RestoreUncheckedMarks();
    if (--m_nRefreshing < 0) m_nRefreshing = 0;
  }
}

// Puts back the ticks as they stood when OnRefresh ran. If A, B and C were shown with B unticked,
// a new list of A, B, C and D gets the marks 1, 0, 1 and 1: a voucher not remembered as unticked
// is ticked.
void CAeCashVoucherExportPane::RestoreUncheckedMarks() {
  if (!m_pShown) return;
  for (const Voucher& voucher : *m_pShown) {
    const bool unticked = m_Unchecked.count(account::VoucherWireText(voucher->GetVoucherNo())) != 0;
    voucher->SetMarkedForExport(unticked ? 0 : 1);
  }
  // The marks were changed on the vouchers and not through the grid, so it must be told to redraw.
  m_wndList.Invalidate();
}

void CAeCashVoucherExportPane::OnExport() {
  UpdateData(TRUE);
  const int ticked[kMarkets] = {m_nFutures, m_nStockOptions, m_nGlobalFutures};
  for (int market = 0; market < kMarkets; ++market) {
    // A market with its box off sends nothing, whatever marks its vouchers hold.
    if (ticked[market] != 0) SendMarkExport(market);
  }
}

// Sends the marks of one market's shown vouchers. Unticked vouchers go too, with mark 0, so the
// request carries the full state and not just the ticked ones.
void CAeCashVoucherExportPane::SendMarkExport(int market) {
  if (!m_pShown || m_pShown->empty()) return;
  // Keyed by voucher number, so a number that occurs twice yields one row and the later voucher's
  // mark wins.
  std::map<std::string, int> marks;
  std::string account_type;
  for (const Voucher& voucher : *m_pShown) {
    if (voucher->GetFromAccountType() != market) continue;
    marks[account::VoucherWireText(voucher->GetVoucherNo())] = voucher->IsMarkedForExport();
    // Overwritten on each pass, so the record gets the account type of the last matching voucher.
    // This relies on one market having one account type.
    account_type = voucher->GetAccountType();
  }
  auto handle = CAPI_client_cashvoucher_markexport::CreateInstance();
  tagCLIENT_CASHVOUCHER_MARKEXPORT& record = handle->GetData();
  account::StoreText(record.AccountType, account_type);
  VoucherMarkItem* rows = HandleRows<VoucherMarkItem>(marks.size());
  std::size_t at = 0;
  for (const auto& [voucher_no, mark] : marks) {
    account::StoreText(rows[at].VoucherNo, voucher_no);
    rows[at].Mark = mark;
    ++at;
  }
  // The handle owns the rows from here and frees them with the allocator's free.
  record.VoucherCount = static_cast<int>(marks.size());
  record.Vouchers = rows;
  // Names this pane as the visitor of the request, which is why GetVistors lists the pane itself.
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CAeCashVoucherExportPane::OnMarkExportReply, this, _1, _2);
  handle->Request();
}

// Reports an error first, so a failed export leaves no follow-up behind. The reply does not touch
// the list itself but hands AfterMarkExport to the caller through the closure.
void CAeCashVoucherExportPane::OnMarkExportReply(const boost::shared_ptr<CAPITrait>& handle, Closure* closure) {
  if (!handle) return;
  account::ThrowIfError(handle);
  if (handle->m_pAPIStruct != nullptr && closure != nullptr) {
    *closure = boost::bind(&CAeCashVoucherExportPane::AfterMarkExport, this);
  }
}

void CAeCashVoucherExportPane::AfterMarkExport() {
  if (!m_pShown || m_pShown->empty()) return;
  // Counted before the request goes out, so OnMarkListData sees the resulting list as one that
  // follows an export.
  ++m_nExporting;
  RequestMarkList();
}

void CAeCashVoucherExportPane::OnListAll() {
  // Forgets any list still expected from an export, so the next one is not taken for it.
  m_nExporting = 0;
  RequestMarkList();
  m_nFutures = m_nStockOptions = m_nGlobalFutures = m_nDeposit = m_nWithdraw = 1;
  // The fields have to be written to the boxes, because ApplyFilter starts by reading the boxes
  // back and would otherwise undo the change.
  UpdateData(FALSE);
}

void CAeCashVoucherExportPane::OnRefresh() {
  // Without this, a pending export count would send the next list down the branch that never
  // restores the ticks.
  m_nExporting = 0;
  // The set is rebuilt from the vouchers now shown, using the same text conversion as the lookup
  // in RestoreUncheckedMarks so that the keys match. Those hidden by the filter are not
  // remembered.
  m_Unchecked.clear();
  if (m_pShown) {
    for (const Voucher& voucher : *m_pShown) {
      if (voucher->IsMarkedForExport() == 0) m_Unchecked.insert(account::VoucherWireText(voucher->GetVoucherNo()));
    }
  }
  RequestMarkList();
  ++m_nRefreshing;
}

std::vector<CString> CAeCashVoucherExportPane::SelectedNumbers() {
  std::vector<CString> numbers;
  // Starting at -1 makes the search include row 0. With rows 0 and 3 selected the calls return 0,
  // 3 and then -1, which ends the loop.
  int item = -1;
  while ((item = static_cast<int>(m_wndList.SendMessage(LVM_GETNEXTITEM, static_cast<WPARAM>(item), LVNI_SELECTED))) >=
         0) {
    numbers.push_back(m_wndList.GetItemText(item, kExportVoucherNoColumn));
  }
  return numbers;
}

// Sorts the selected voucher numbers by market, then sends one request for each market that has
// some. Two rows of market 0 and one of market 2 give two requests, with two rows and one row.
void CAeCashVoucherExportPane::OnResetExportCount() {
  const std::vector<CString> selected = SelectedNumbers();
  std::set<CString, TextOrder> numbers[kMarkets];
  std::string account_types[kMarkets];
  if (m_pShown) {
    for (const CString& number : selected) {
      for (const Voucher& voucher : *m_pShown) {
        // The grid yields only the number as text, so the voucher is searched for in m_pShown to
        // learn its market and account type.
        if (voucher->GetVoucherNo().Compare(number.GetString()) != 0) continue;
        const int market = voucher->GetFromAccountType();
        if (market < 0 || market >= kMarkets) continue;
        numbers[market].insert(number);
        account_types[market] = voucher->GetAccountType();
      }
    }
  }
  for (int market = 0; market < kMarkets; ++market) {
    if (!m_pShown || m_pShown->empty() || numbers[market].empty() || account_types[market].empty()) continue;
    auto handle = CAPI_client_cashvoucher_resetexportcount::CreateInstance();
    tagCLIENT_CASHVOUCHER_RESETEXPORTCOUNT& record = handle->GetData();
    account::StoreText(record.AccountType, account_types[market]);
    VoucherNoItem* rows = HandleRows<VoucherNoItem>(numbers[market].size());
    std::size_t at = 0;
    for (const CString& number : numbers[market])
      account::StoreText(rows[at++].VoucherNo, account::VoucherWireText(number));
    record.VoucherCount = static_cast<int>(numbers[market].size());
    record.Vouchers = rows;
    handle->m_pVistor = this;
    handle->m_fnCallback = boost::bind(&CAeCashVoucherExportPane::OnResetExportCountReply, this, _1, _2);
    handle->Request();
  }
}

void CAeCashVoucherExportPane::OnResetExportCountReply(const boost::shared_ptr<CAPITrait>& handle, Closure* closure) {
  if (!handle) return;
  account::ThrowIfError(handle);
  // A successful reset leads to OnRefresh, which fetches the new counts while keeping the user's
  // ticks.
  if (handle->m_pAPIStruct != nullptr && closure != nullptr) {
    *closure = boost::bind(&CAeCashVoucherExportPane::OnRefresh, this);
  }
}

void CAeCashVoucherExportPane::OnRClickList(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  const auto* item = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR);
  if (item->iItem < 0) return;
  // Taken before the menu opens, because the menu commands work on m_Selection and not on the live
  // selection. If the menu is dismissed, the next right click that hits a row overwrites it.
  m_Selection = SelectedNumbers();
  if (m_Selection.empty()) return;
  CMenu menu;
  menu.CreatePopupMenu();
  menu.AppendMenu(MF_STRING, kCheckCommand, u"Check");
  menu.AppendMenu(MF_STRING, kCheckAllCommand, u"Check All");
  menu.AppendMenu(MF_STRING, kUnCheckCommand, u"UnCheck");
  menu.AppendMenu(MF_STRING, kUnCheckAllCommand, u"UnCheck All");
  CPoint cursor;
  ::GetCursorPos(&cursor);
  menu.TrackPopupMenu(TPM_RIGHTBUTTON, cursor.x, cursor.y, this);
  menu.DestroyMenu();
}

// Sets one mark on the chosen vouchers or on all that are shown; vouchers hidden by the filter
// keep theirs. The change stays local until OnExport sends it.
void CAeCashVoucherExportPane::SetMarks(bool selected_only, int mark) {
  if (!m_pShown || m_pShown->empty()) return;
  for (const Voucher& voucher : *m_pShown) {
    if (selected_only) {
      bool chosen = false;
      for (const CString& number : m_Selection)
        chosen = chosen || voucher->GetVoucherNo().Compare(number.GetString()) == 0;
      if (!chosen) continue;
    }
    voucher->SetMarkedForExport(mark);
  }
  // The remembered selection serves one command only, so a later one cannot act on old rows.
  m_Selection.clear();
  m_wndList.Invalidate();
}

void CAeCashVoucherExportPane::OnCheck() { SetMarks(true, 1); }
void CAeCashVoucherExportPane::OnCheckAll() { SetMarks(false, 1); }
void CAeCashVoucherExportPane::OnUnCheck() { SetMarks(true, 0); }
void CAeCashVoucherExportPane::OnUnCheckAll() { SetMarks(false, 0); }

void CAeCashVoucherExportPane::GetVistors(std::vector<void*>& visitors) {
  m_wndList.Close(visitors);
  // Both the mode and this pane are listed; the pane belongs here because its export and reset
  // requests carry it as their visitor.
  visitors.push_back(m_pVoucherMode.get());
  visitors.push_back(this);
}
