/*
 * Shows past cash vouchers for a date range in a dockable pane, from which the grid can be
 * exported and an approved voucher cancelled. OnRequest sends the dates and requester through
 * m_pVoucherMode, whose list handler, bound in HandleInitDialog, brings the reply to
 * OnUpdateListData and so to the grid. A right click stores its row in m_nClickedRow, which the
 * cancel command reads later. An answered cancel leads back to OnRequest, so the grid shows the
 * server's new state rather than a local edit.
 */
#include "account/cash_voucher/ae_cash_voucher_history_pane.h"

#include <algorithm>
#include <cstring>
#include <string>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "account/cash_voucher/cash_voucher_grid_mode.h"
#include "account/cash_voucher/cash_voucher_mode.h"
#include "account/cash_voucher/cash_voucher_status_strategy.h"
#include "account_record_text.h"
#include "account_reply_helpers.h"
#include "cash_voucher/cash_voucher_columns.h"
#include "cash_voucher/cash_voucher_texts.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "module/account_strings.h"
#include "shared_controls/rows_menu.h"
#include "torviapi/api_handles.h"
#include "ui/grid/grid_row_trait_xp.h"
#include "ui/widgets/csv_export.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/listview.h"
#include "win32/timer.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

namespace {

// Given to m_Rest together with the request button; OnTimer offers each event to m_Rest first and
// passes on what it does not claim.
constexpr UINT_PTR kRequestTimer = 101;

// The order must match kHistoryColumns, whose entry n - 1 describes column n. kHistoryColumnEnd is
// 15, so kHistoryColumnEnd - 1 gives the 14 visible columns.
enum HistoryColumn {
  kHistoryStatusColumn = 1,
  kHistoryAccountIdColumn,
  kHistoryAccountNameColumn,
  kHistoryAccountTypeColumn,
  kHistoryWithdrawalColumn,
  kHistoryDepositColumn,
  kHistoryDateColumn,
  kHistoryDetailsColumn,
  kHistoryRequestByColumn,
  kHistoryRemarkColumn,
  kHistoryCurrencyColumn,
  kHistoryApprovedByColumn,
  kHistoryApprovedAtColumn,
  kHistoryVoucherNoColumn,
  kHistoryColumnEnd
};

using HistoryKind = account::CashVoucherColumnKind;

// The built-in headings, formats, widths and kinds of columns 1 to 14.
constexpr account::CashVoucherColumnSetup kHistoryColumns[kHistoryColumnEnd - 1] = {
    {u"Status", LVCFMT_LEFT, 80, HistoryKind::kStatus},
    {u"Account ID", LVCFMT_LEFT, -1, HistoryKind::kPlain},
    {u"Account Name", LVCFMT_LEFT, -1, HistoryKind::kPlain},
    {u"Account Type", LVCFMT_LEFT, -1, HistoryKind::kPlain},
    {u"Withdrawal", LVCFMT_RIGHT, -1, HistoryKind::kWithdrawal},
    {u"Deposit", LVCFMT_RIGHT, -1, HistoryKind::kDeposit},
    {u"Date", LVCFMT_LEFT, -1, HistoryKind::kDate},
    {u"Details", LVCFMT_LEFT, -1, HistoryKind::kPickFilter},
    {u"Request By", LVCFMT_LEFT, -1, HistoryKind::kPickFilter},
    {u"Remark", LVCFMT_LEFT, -1, HistoryKind::kPlain},
    {u"CCY", LVCFMT_LEFT, -1, HistoryKind::kPlain},
    {u"App/Rej By", LVCFMT_LEFT, -1, HistoryKind::kPickFilter},
    {u"App/Rej Date Time", LVCFMT_LEFT, -1, HistoryKind::kApprovedAt},
    {u"Voucher No", LVCFMT_LEFT, -1, HistoryKind::kPlain},
};

// The exchange a cancel names, from the account type's text.
const char* CancelExchangeOf(const CString& account_type) {
  // The match is on displayed text, so the cell and the loaded strings must be in the same
  // wording. A type that matches none of the three gives an empty exchange.
  if (account_type == account::LoadAccountString(account::kGlobalFuturesText)) return "NHK";
  if (account_type == account::LoadAccountString(account::kHkFuturesText) ||
      account_type == account::LoadAccountString(account::kStockOptionsText)) {
    return "HKF";
  }
  return "";
}

}  // namespace

// Supplies the runtime class by which the tab dock pane's RelabelTabs recognises this pane.
IMPLEMENT_DYNCREATE(CAeCashVoucherHistoryPane, CAeCashVoucherPaneBase)

BEGIN_MESSAGE_MAP(CAeCashVoucherHistoryPane, CAeCashVoucherPaneBase)
  ON_MESSAGE(WM_INITDIALOG, &CAeCashVoucherHistoryPane::HandleInitDialog)
  ON_WM_TIMER()
  ON_BN_CLICKED(CAeCashVoucherHistoryPane::kRequestButton, &CAeCashVoucherHistoryPane::OnRequest)
  ON_COMMAND(CAeCashVoucherHistoryPane::kExportCsvCommand, &CAeCashVoucherHistoryPane::OnExportCsv)
  ON_COMMAND(CAeCashVoucherHistoryPane::kCancelVoucherCommand, &CAeCashVoucherHistoryPane::OnCancelVoucher)
  ON_NOTIFY(NM_RCLICK, CAeCashVoucherHistoryPane::kHistoryList, &CAeCashVoucherHistoryPane::OnRClickList)
END_MESSAGE_MAP()

CAeCashVoucherHistoryPane::CAeCashVoucherHistoryPane()
    : CAeCashVoucherPaneBase({account::kHistoryPaneTemplate, kHistoryList, account::kHistoryPaneTitleText,
                              account::kHistoryHeadingsText, kHistoryColumnEnd - 1}),
      m_pVoucherMode(std::make_unique<CCashVoucherMode>()),
      m_Rest(*this, kRequestButton, kRequestTimer) {}

// The handler was bound to a raw this, so it is dropped before the members go; a list arriving
// during teardown would otherwise call into a half-destroyed pane.
CAeCashVoucherHistoryPane::~CAeCashVoucherHistoryPane() { m_pVoucherMode->SetListDataHandler({}); }

void CAeCashVoucherHistoryPane::DoDataExchange(CDataExchange* pDX) {
  CAeCashVoucherPaneBase::DoDataExchange(pDX);
  DDX_Control(pDX, kFromPicker, m_FromPicker);
  DDX_Control(pDX, kToPicker, m_ToPicker);
  DDX_Text(pDX, kRequestByEdit, m_strRequestBy);
}

// The columns must exist before SetLang, which rewrites their headings, and before
// ApplyConfiguredFont, which refits their widths.
LRESULT CAeCashVoucherHistoryPane::HandleInitDialog(WPARAM wParam, LPARAM lParam) {
  CPaneDialog::HandleInitDialog(wParam, lParam);
  InitGrid();
  // Bound once the grid is ready, because OnUpdateListData fills and refits it straight away.
  m_pVoucherMode->SetListDataHandler(boost::bind(&CAeCashVoucherHistoryPane::OnUpdateListData, this, _1));
  SetLang(CConfigData::GetInstance()->GetLangue());
  ApplyConfiguredFont();
  // A nonzero answer to WM_INITDIALOG leaves the initial focus to the dialog manager.
  return 1;
}

void CAeCashVoucherHistoryPane::InitGrid() {
  ShowGridMode([this](Voucher voucher, int column) {
    CString text;
    GetListItemText(voucher, column, text);
    return text;
  });
  m_wndList.SetDefaultRowTrait(CGridRowTraitXP::CreateInstance());
  m_wndList.SetRowColor(RGB(183, 196, 198), RGB(225, 231, 232));
  // Comes before the visible columns, which is why the enum starts at 1 and not 0.
  m_wndList.InsertHiddenLabelColumn();
  account::InsertCashVoucherColumns(
      m_wndList, kHistoryColumns, kHistoryColumnEnd - 1,
      boost::make_shared<CGridCashVoucherStatusColumnStrategy<CAeCashVoucherHistoryPane>>(this));
  // Headings are set before the fit below, so that the widths allow for the translated words.
  DoSetLang();
  // Currency is hidden rather than left out, so the columns after it keep their enum numbers.
  m_wndList.ShowColumn(kHistoryCurrencyColumn, FALSE);
  m_wndList.FitAllColumns(TRUE);
  account::SetupCashVoucherColumnProfile(m_wndList, u"list\\AeCashVoucherHistoryList");
}

// Leaves text untouched for a null voucher or an unknown column. The lambda in InitGrid passes a
// new CString, so such cells come out empty.
void CAeCashVoucherHistoryPane::GetListItemText(Voucher voucher, int column, CString& text) {
  if (!voucher) return;
  CConfigData* config = CConfigData::GetInstance();
  switch (column) {
    case kHistoryStatusColumn:
      text = voucher->GetStatusText();
      break;
    case kHistoryAccountIdColumn:
      text = voucher->GetAccountID();
      break;
    case kHistoryAccountNameColumn:
      text = voucher->GetAccountName();
      break;
    case kHistoryAccountTypeColumn:
      text = voucher->GetAccountTypeText();
      break;
    case kHistoryWithdrawalColumn:
      text = voucher->GetWithdrawalText();
      break;
    case kHistoryDepositColumn:
      text = voucher->GetDepositText();
      break;
    case kHistoryDateColumn:
      text = config->GetDateStr(voucher->GetVoucherDate());
      break;
    case kHistoryDetailsColumn:
      text = voucher->GetVoucherSourceText();
      break;
    case kHistoryRequestByColumn:
      text = voucher->GetRequestBy();
      break;
    case kHistoryRemarkColumn:
      text = voucher->GetRemark();
      break;
    case kHistoryCurrencyColumn:
      text = voucher->GetCurrency();
      break;
    case kHistoryApprovedByColumn:
      text = voucher->GetApprovalUser();
      break;
    case kHistoryApprovedAtColumn:
      text = config->GetDateTimeStr(voucher->GetApprovalDateTime());
      break;
    case kHistoryVoucherNoColumn:
      text = voucher->GetVoucherNo();
      break;
    default:
      break;
  }
}

// Runs for the request button and again after an answered cancel, with whatever the controls hold
// at that moment.
void CAeCashVoucherHistoryPane::OnRequest() {
  // Paired with the End in OnUpdateListData.
  m_Rest.Begin();
  // Brings the edit's text into m_strRequestBy; the pickers are read directly below.
  UpdateData(TRUE);
  COleDateTime from;
  COleDateTime to;
  m_FromPicker.GetTime(from);
  m_ToPicker.GetTime(to);
  m_pVoucherMode->RequestHistoryList(account::VoucherWireText(m_strRequestBy), from, to);
}

void CAeCashVoucherHistoryPane::OnTimer(UINT_PTR nIDEvent) {
  if (!m_Rest.OnTimer(nIDEvent)) CPaneDialog::OnTimer(nIDEvent);
}

void CAeCashVoucherHistoryPane::OnUpdateListData(boost::shared_ptr<CCashVoucherContain> vouchers) {
  m_Rest.End();
  // The new rows go in before the fit, which would otherwise measure the old ones.
  m_pGridMode->SetVouchers(vouchers);
  m_wndList.FitAllColumns(TRUE);
}

void CAeCashVoucherHistoryPane::OnRClickList(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  const int row = ClickedRow(pNMHDR);
  // A click that gives no row shows no menu and leaves m_nClickedRow as it was.
  if (row == -1) return;
  m_nClickedRow = row;
  // Judged by the status cell's text, not by a status number. The result goes with the cancel
  // item, while the export item carries no such condition.
  const bool approved =
      m_wndList.GetItemText(m_nClickedRow, kHistoryStatusColumn) == account::LoadAccountString(account::kApprovedText);
  TrackRowsMenu(*this,
                {{kExportCsvCommand, account::LoadAccountString(account::kExportCsvItemText)},
                 {kCancelVoucherCommand, account::LoadAccountString(account::kCancelVoucherItemText), approved}});
}

CString CAeCashVoucherHistoryPane::BuildCsvText() {
  // The columns passed run from Status, 1, to App/Rej Date Time, 13, so Voucher No, 14, lies
  // outside them.
  return GridCsvText(m_wndList, u"CashVoucher History PART ", kHistoryStatusColumn, kHistoryApprovedAtColumn);
}

void CAeCashVoucherHistoryPane::OnExportCsv() {
  // The text is handed over as a callback, so it is built when ExportCsv asks for it.
  ExportCsv(this, u"CashVoucherHistory", [this] { return BuildCsvText(); });
}

void CAeCashVoucherHistoryPane::OnCancelVoucher() {
  // The list may have been replaced since the right click, so the stored row is checked against
  // the present count.
  if (m_nClickedRow < 0 || m_nClickedRow >= m_wndList.GetItemCount()) return;
  // The cells are read before the question is shown. If the list refreshes while the box is open,
  // the request still names the voucher the user was asked about.
  const std::string account_id =
      account::VoucherWireText(m_wndList.GetItemText(m_nClickedRow, kHistoryAccountIdColumn));
  const CString voucher_no = m_wndList.GetItemText(m_nClickedRow, kHistoryVoucherNoColumn);
  const CString deposit = m_wndList.GetItemText(m_nClickedRow, kHistoryDepositColumn);
  const CString account_type = m_wndList.GetItemText(m_nClickedRow, kHistoryAccountTypeColumn);
  CString question;
  question.Format(u"Are you sure to cancel Voucher No. '%s' ?", voucher_no.GetString());
  // Any answer other than 1 ends here with nothing sent.
  if (TrvMessageBox(this, u"CANCEL CONFIRMATION", question.GetString(), nullptr, CSize(255, 101), kTrvMessageBoxConfirm,
                    1) != 1) {
    return;
  }
  ClientVoucherRequestHandleField field;
  account::StoreText(field.AccountID, account_id);
  account::StoreText(field.VoucherNo, account::VoucherWireText(voucher_no));
  // The grid row has no type number, so the type is taken from which amount is filled. A row with
  // a deposit sends 1; a row whose deposit cell is empty sends 2.
  field.VoucherType = deposit.IsEmpty() ? 2 : 1;
  // Names the signed-on user, whereas the breakdown view's SendHandle repeats the voucher's own
  // requester.
  account::StoreText(field.RequestBy, TextOf(CCommData::GetInstance()->GetUserLogin().AccountID));
  field.From = 0;
  field.VoucherStatus = 5;
  const CString remark(u"Voucher cancel-approval by user");
  // The length counts UTF-16 units and holds one back. The remark has 31 units, so a field of 32
  // or more takes it whole, while one of 20 would take 19.
  const int length = std::min(remark.GetLength(), static_cast<int>(sizeof(field.Remark) / sizeof(char16_t)) - 1);
  std::memcpy(&field.Remark, remark.GetString(), static_cast<std::size_t>(length) * sizeof(char16_t));
  account::StoreText(field.Exchange, CancelExchangeOf(account_type));
  auto handle = CAPI_cashvoucher_request::CreateInstance(field);
  // The same pointer that GetVistors reports for this pane. It and the callback are set before
  // Request, so that an answer finds both in place.
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CAeCashVoucherHistoryPane::OnCancelReply, this, _1, _2);
  handle->Request();
}

// Does not refresh the list itself: it fills closure and leaves running it to the caller. If
// ThrowIfError throws, closure stays unset and no new request follows.
void CAeCashVoucherHistoryPane::OnCancelReply(const boost::shared_ptr<CAPITrait>& handle,
                                              boost::function<void()>* closure) {
  if (!handle) return;
  account::ThrowIfError(handle);
  // Without an answer record the grid keeps its present rows.
  if (handle->m_pAPIStruct != nullptr && closure != nullptr) {
    *closure = boost::bind(&CAeCashVoucherHistoryPane::OnRequest, this);
  }
}

// The pointers are raw and stand for the grid's entries, the voucher mode and the pane, so they
// hold good only during the pane's life.
void CAeCashVoucherHistoryPane::GetVistors(std::vector<void*>& visitors) {
  m_wndList.Close(visitors);
  visitors.push_back(m_pVoucherMode.get());
  visitors.push_back(this);
}
