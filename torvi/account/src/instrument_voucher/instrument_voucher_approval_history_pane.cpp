/*
 * Lists past instrument vouchers for a requester and a span of days, without any command on the
 * rows. OnRequest reads the edit and the pickers and passes them to the history mode, and
 * OnListUpdate swaps the grid's rows for the list it is handed. The grid mode gets cell texts from
 * GetCellText, which finds the voucher field through the column table. The dated base pane is told
 * the ids of the list, pickers and button in the constructor. No callback for single vouchers is
 * set, so the rows change only when a new list comes in.
 */
#include "account/instrument_voucher/instrument_voucher_approval_history_pane.h"

#include <iterator>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "account/instrument_voucher/instrument_voucher_modes.h"
#include "account/voucher_grid_mode.h"
#include "cash_voucher/cash_voucher_columns.h"
#include "cash_voucher/cash_voucher_texts.h"
#include "instrument_voucher/instrument_voucher_columns.h"
#include "instrument_voucher/instrument_voucher_texts.h"
#include "mfc/cmd_target.h"
#include "mfc/controls.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "module/account_strings.h"
#include "positions/position_view_support.h"
#include "ui/grid/grid_row_trait_xp.h"
#include "ui/grid/grid_task_process_strategy.h"
#include "win32/listview.h"

using boost::placeholders::_1;

namespace {

using Voucher = InstrumentVoucherApprovalHistoryPane::Voucher;

using Field = account::InstrumentVoucherField;
using Cell = account::InstrumentVoucherCell;

// The built-in headings, formats, widths, texts, cells and filters of columns 1 to 12.
constexpr account::InstrumentVoucherColumn kHistoryColumns[] = {
    {u"Status", LVCFMT_LEFT, 80, Field::kStatus, Cell::kStatus, true},
    {u"Account ID", LVCFMT_LEFT, -1, Field::kAccountId, Cell::kPlain, false},
    {u"Account Name", LVCFMT_LEFT, -1, Field::kAccountName, Cell::kPlain, false},
    {u"Stock Code", LVCFMT_LEFT, -1, Field::kStockCode, Cell::kPlain, false},
    {u"Withdrawal", LVCFMT_RIGHT, -1, Field::kWithdrawal, Cell::kQuantity, false},
    {u"Deposit", LVCFMT_RIGHT, -1, Field::kDeposit, Cell::kQuantity, false},
    {u"Date", LVCFMT_LEFT, -1, Field::kDate, Cell::kPlain, false},
    {u"Details", LVCFMT_LEFT, -1, Field::kDetails, Cell::kPlain, true},
    {u"Request By", LVCFMT_LEFT, -1, Field::kRequestBy, Cell::kPlain, true},
    {u"Remark", LVCFMT_LEFT, -1, Field::kRemark, Cell::kPlain, false},
    {u"App/Rej By", LVCFMT_LEFT, -1, Field::kApprovedBy, Cell::kPlain, true},
    {u"App/Rej Date Time", LVCFMT_LEFT, -1, Field::kApprovedAt, Cell::kPlain, false},
};
// 12 for this table; the inserted columns, the headings and the check in GetCellText follow it.
constexpr int kHistoryColumnCount = static_cast<int>(std::size(kHistoryColumns));

// The request's RequestBy field holds 254 characters.
constexpr int kRequestByLimit = 254;

// REQUEST does not rest here: its timer never runs.
constexpr UINT_PTR kNoRestTimer = 0;

}  // namespace

IMPLEMENT_DYNCREATE(InstrumentVoucherApprovalHistoryPane, CDatedHistoryPane)

BEGIN_MESSAGE_MAP(InstrumentVoucherApprovalHistoryPane, CDatedHistoryPane)
  ON_MESSAGE(WM_INITDIALOG, &InstrumentVoucherApprovalHistoryPane::HandleInitDialog)
  ON_BN_CLICKED(InstrumentVoucherApprovalHistoryPane::kRequestButton, &InstrumentVoucherApprovalHistoryPane::OnRequest)
  ON_UPDATE_COMMAND_UI(InstrumentVoucherApprovalHistoryPane::kRequestButton,
                       &InstrumentVoucherApprovalHistoryPane::OnUpdateRequest)
END_MESSAGE_MAP()

InstrumentVoucherApprovalHistoryPane::InstrumentVoucherApprovalHistoryPane()
    : CDatedHistoryPane({kTemplate, kHistoryList, kFromPicker, kToPicker, kRequestButton, kNoRestTimer}),
      m_pGridMode(new GridMode(new CGridTaskAsynProcessStrategy)),
      m_pMode(new InstrumentVoucherHistoryMode) {}

// The callback holds a bare `this`, and OnListUpdate uses m_pGridMode without a null test. It is
// therefore emptied first, before the move leaves m_pGridMode null; in the other order a late list
// could reach a pane that has no grid mode.
InstrumentVoucherApprovalHistoryPane::~InstrumentVoucherApprovalHistoryPane() {
  m_pMode->SetListCallback({});
  account::ReleaseGridModeBehindGridWork(&m_wndList, std::move(m_pGridMode));
}

// Moves the requester between the edit and m_strRequestBy in either direction; OnRequest relies on
// this to fetch what was typed.
void InstrumentVoucherApprovalHistoryPane::DoDataExchange(CDataExchange* pDX) {
  CDatedHistoryPane::DoDataExchange(pDX);
  DDX_Text(pDX, kRequestByEdit, m_strRequestBy);
}

// The base call comes first because the grid and the edit have to exist for the steps after it.
// The list callback may be set ahead of InitGrid, as the grid mode has existed since the
// constructor.
LRESULT InstrumentVoucherApprovalHistoryPane::HandleInitDialog(WPARAM wParam, LPARAM lParam) {
  CPaneDialog::HandleInitDialog(wParam, lParam);
  m_pMode->SetListCallback(boost::bind(&InstrumentVoucherApprovalHistoryPane::OnListUpdate, this, _1));
  InitGrid();
  ApplyConfiguredFont();
  account::TranslateCashVoucherControls(*this);
  // What is typed fits the request: a cut requester would name another user.
  if (auto* edit = static_cast<CEdit*>(GetDlgItem(kRequestByEdit))) edit->SetLimitText(kRequestByLimit);
  return 1;
}

void InstrumentVoucherApprovalHistoryPane::InitGrid() {
  m_wndList.SetMode(m_pGridMode.get());
  m_wndList.SetMultiColumnsSorter();
  // The function is given the voucher itself and not a row number, so the text does not depend on
  // where the row stands after sorting. A null voucher or an unknown column gives a blank cell.
  m_pGridMode->SetGetItemTextFunc([this](Voucher voucher, int column) {
    CString text;
    GetCellText(voucher, column, text);
    return text;
  });
  m_wndList.SetCellMargin(1.2);
  m_wndList.SetDefaultRowTrait(CGridRowTraitXP::CreateInstance());
  m_wndList.SetRowColor(RGB(183, 196, 198), RGB(225, 231, 232));
  // Takes column 0, so that the 12 columns of the table are numbered from 1, as GetCellText
  // expects.
  m_wndList.InsertHiddenLabelColumn();
  const auto status =
      boost::make_shared<InstrumentVoucherStatusColumnStrategy<InstrumentVoucherApprovalHistoryPane>>(this);
  account::InsertInstrumentVoucherColumns(m_wndList, kHistoryColumns, kHistoryColumnCount, status);
  // The loaded headings replace the built-in ones before the fit, so the widths are worked out
  // with the final texts in place.
  ReloadHeadings();
  m_wndList.FitAllColumns(TRUE);
}

void InstrumentVoucherApprovalHistoryPane::ReloadHeadings() {
  account::SetCashVoucherHeadings(m_wndList, account::LoadAccountString(account::kInstrumentHistoryHeadingsText),
                                  kHistoryColumnCount);
}

// Before the window exists there is nothing to translate, and HandleInitDialog does the same work
// once it does. The headings are replaced before the columns are fitted again.
void InstrumentVoucherApprovalHistoryPane::SetLang() {
  if (GetSafeHwnd() == nullptr) return;
  account::TranslateCashVoucherControls(*this);
  ReloadHeadings();
  m_wndList.OnLangChange();
  m_wndList.FitAllColumns(TRUE);
}

// Leaves `text` untouched for a null voucher or a column outside 1 to 12. Column 7 reads
// kHistoryColumns[6], the date.
void InstrumentVoucherApprovalHistoryPane::GetCellText(const Voucher& voucher, int column, CString& text) const {
  if (!voucher || column < 1 || column > kHistoryColumnCount) return;
  text = account::InstrumentVoucherCellText(*voucher, kHistoryColumns[column - 1].field);
}

// The row is checked against the present count, since a newer list may be shorter than the one the
// row number came from; a row outside it gives a null voucher.
Voucher InstrumentVoucherApprovalHistoryPane::GetVoucherAt(int row) const {
  if (row < 0 || row >= m_pGridMode->GetItemCount()) return Voucher();
  return m_pGridMode->GetItemAt(row);
}

// UpdateData has to run first, or the request would carry the requester of an earlier call. An
// empty edit is passed on as an empty text, and the dates go out as days without a time. The old
// rows stay in the grid until a list arrives.
void InstrumentVoucherApprovalHistoryPane::OnRequest() {
  UpdateData(TRUE);
  COleDateTime from;
  COleDateTime to;
  GetPickedDates(from, to);
  m_pMode->RequestHistory(account::VoucherWireText(m_strRequestBy), account::VoucherWireText(from.Format(u"%Y-%m-%d")),
                          account::VoucherWireText(to.Format(u"%Y-%m-%d")));
}

void InstrumentVoucherApprovalHistoryPane::OnListUpdate(boost::shared_ptr<InstruemtVoucherContain> vouchers) {
  m_pGridMode->SetVouchers(vouchers);
}

// The mode is added as a bare pointer and m_pMode goes on owning it.
void InstrumentVoucherApprovalHistoryPane::GetVistors(std::vector<void*>& visitors) {
  m_wndList.Close(visitors);
  visitors.push_back(m_pMode.get());
}
