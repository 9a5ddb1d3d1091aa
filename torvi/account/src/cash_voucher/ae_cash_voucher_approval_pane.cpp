/*
 * Shows cash vouchers in a grid where a user approves or rejects one by pressing a button cell in
 * its row. When the dialog is created the columns are built first, then handlers are attached to
 * the requester, then the whole list is requested and single-voucher pushes are registered. Both
 * kinds of data end in the grid mode, which gets its cell text by calling back into
 * GetListItemText. A button press goes from the cell through a small command object to
 * CCashVoucherCmd::ConfirmHandleVoucher. The pane and CCashVoucherCmd share one requester and one
 * grid mode.
 */
#include "account/cash_voucher/ae_cash_voucher_approval_pane.h"

#include <string>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "account/cash_voucher/cash_voucher_account_details_dlg.h"
#include "account/cash_voucher/cash_voucher_cells.h"
#include "account/cash_voucher/cash_voucher_cmd.h"
#include "account/cash_voucher/cash_voucher_grid_mode.h"
#include "account/cash_voucher/cash_voucher_mode.h"
#include "account/cash_voucher/cash_voucher_status_strategy.h"
#include "cash_voucher/cash_voucher_columns.h"
#include "cash_voucher/cash_voucher_texts.h"
#include "config_store/config_data.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "module/account_strings.h"
#include "ui/grid/filters/grid_header_ctrl_trait_type_filter.h"
#include "ui/grid/grid_sorter.h"
#include "win32/gdi.h"
#include "win32/listview.h"

using boost::placeholders::_1;

namespace {

using ApprovalButtonCell = CGridColumnTrait3DStringCell<CGridColumnTraitButton<CGridColumnTrait3DCell>>;

// Numbering starts at 1 because the hidden label column takes 0. A value minus one indexes
// kApprovalColumns, so kStatusColumn, which is 4, reads entry 3; a new column has to go in at the
// same position in both.
enum ApprovalColumn {
  kApproveColumn = 1,
  kRejectColumn,
  kVoucherNoColumn,
  kStatusColumn,
  kAccountIdColumn,
  kAccountNameColumn,
  kAccountTypeColumn,
  kWithdrawalColumn,
  kDepositColumn,
  kRequestByColumn,
  kDateColumn,
  kApprovedByColumn,
  kApprovedAtColumn,
  kDetailsColumn,
  kRemarkColumn,
  kCurrencyColumn,
  kApprovalColumnEnd
};

struct ApprovalColumnSetup {
  const char16_t* heading;
  int format;
  int width;
};

// The built-in headings, formats and widths of columns 1 to 16.
constexpr ApprovalColumnSetup kApprovalColumns[kApprovalColumnEnd - 1] = {
    {u"", LVCFMT_CENTER, 70},
    {u"", LVCFMT_CENTER, 70},
    {u"VoucherNo", LVCFMT_LEFT, -1},
    {u"Status", LVCFMT_LEFT, 80},
    {u"Account ID", LVCFMT_LEFT, -1},
    {u"Account Name", LVCFMT_LEFT, -1},
    {u"Account Type", LVCFMT_LEFT, -1},
    {u"Withdrawal", LVCFMT_RIGHT, -1},
    {u"Deposit", LVCFMT_RIGHT, -1},
    {u"RequestBy", LVCFMT_LEFT, -1},
    {u"Date", LVCFMT_LEFT, -1},
    {u"App/Rej By", LVCFMT_LEFT, -1},
    {u"App/Rej Date Time", LVCFMT_LEFT, -1},
    {u"Details", LVCFMT_LEFT, -1},
    {u"Remark", LVCFMT_LEFT, -1},
    {u"CCY", LVCFMT_LEFT, -1},
};

// Builds the cell for one of the two button columns. The approve value picks the colour, green for
// 1 and red for 0, and is also stored in the command that the press runs. That command keeps a
// plain pointer, so the CCashVoucherCmd has to outlive the grid's cells.
CGridColumnTrait* ApprovalButton(CCashVoucherCmd* command, int approve) {
  auto* trait = ApprovalButtonCell::CreateInstance();
  trait->SetCommand(boost::make_shared<CCashVoucherHandleGridColumnButtonCommand>(approve, command));
  trait->alwaysVisible = 1;
  trait->resizable = 0;
  LOGFONTW font = account::CashVoucherHeavyFont();
  trait->SetFont(&font);
  trait->SetRowColor(RGB(0, 0, 0), approve != 0 ? RGB(153, 204, 0) : RGB(255, 89, 89));
  return trait;
}

// The approval list's status texts and button captions, by status.
CString ApprovalStatusText(const CCashVoucherItem& voucher) {
  // Status 12 borrows the text of status 1, so the two look the same in this list. Statuses 6 and
  // 10 have wording of their own, and the rest fall through to the shared status text.
  switch (voucher.GetStatus()) {
    case 12:
      return account::VoucherStatusText(1);
    case 6:
      return account::LoadAccountString(account::kCompletedText);
    case 10:
      return account::LoadAccountString(account::kHandlingText);
    default:
      return account::VoucherStatusText(voucher.GetStatus());
  }
}

CString ApprovalCaption(const CCashVoucherItem& voucher, bool approve) {
  const int status = voucher.GetStatus();
  // Both buttons carry their normal caption in these two states.
  if (status == 1 || status == 6) {
    return account::LoadAccountString(approve ? account::kApproveCaptionText : account::kRejectCaptionText);
  }
  // While a voucher is being handled only the button that matches the pending action is captioned:
  // action 1 labels the approve cell and leaves the reject cell blank, action 2 does the reverse.
  if (status == 10 && voucher.GetPendingAction() == (approve ? 1 : 2)) {
    return account::LoadAccountString(account::kHandlingCaptionText);
  }
  return CString();
}

}  // namespace

// Turns the stored number back into the yes or no that ConfirmHandleVoucher takes. A command built
// without a target does nothing.
void CCashVoucherHandleGridColumnButtonCommand::Execute(CGridListCtrlEx& grid, int row) {
  if (m_pCommand != nullptr) m_pCommand->ConfirmHandleVoucher(&grid, row, m_nApprove != 0);
}

IMPLEMENT_DYNCREATE(CAeCashVoucherApprovalPane, CAeCashVoucherPaneBase)

BEGIN_MESSAGE_MAP(CAeCashVoucherApprovalPane, CAeCashVoucherPaneBase)
  ON_MESSAGE(WM_INITDIALOG, &CAeCashVoucherApprovalPane::HandleInitDialog)
  ON_NOTIFY(NM_DBLCLK, account::kApprovalListControl, &CAeCashVoucherApprovalPane::OnNMDblclkListAeApproval)
END_MESSAGE_MAP()

CAeCashVoucherApprovalPane::CAeCashVoucherApprovalPane()
    : CAeCashVoucherPaneBase({account::kApprovalPaneTemplate, account::kApprovalListControl,
                              account::kApprovalPaneTitleText, account::kApprovalHeadingsText, kApprovalColumnEnd - 1}),
      m_pCommand(std::make_unique<CCashVoucherCmd>()),
      m_pVoucherMode(m_pCommand->GetRequester()) {}

// Defined here, where CCashVoucherCmd is a complete type, because deleting the owned object needs
// its full definition.
CAeCashVoucherApprovalPane::~CAeCashVoucherApprovalPane() = default;

LRESULT CAeCashVoucherApprovalPane::HandleInitDialog(WPARAM wParam, LPARAM lParam) {
  CPaneDialog::HandleInitDialog(wParam, lParam);
  m_pCommand->SetGridMode(m_pGridMode.get());
  InitCashApproval();
  // Both handlers go in before the request and the push registration below, so that data has
  // somewhere to go whenever it arrives.
  m_pVoucherMode->SetPushHandler(boost::bind(&CAeCashVoucherApprovalPane::OnCashVoucherPushUpdate, this, _1));
  m_pVoucherMode->SetListDataHandler(boost::bind(&CAeCashVoucherApprovalPane::OnUpdateListData, this, _1));
  m_pVoucherMode->RequestAllVouchers(1);
  m_pVoucherMode->RegisterVoucherPush();
  SetLang(CConfigData::GetInstance()->GetLangue());
  ApplyConfiguredFont();
  m_wndList.FitAllColumns(TRUE);
  return 1;
}

void CAeCashVoucherApprovalPane::InitCashApproval() {
  ShowGridMode([this](Voucher voucher, int column) {
    CString text;
    GetListItemText(voucher, column, text);
    return text;
  });
  // Two entries are the same voucher when their numbers compare equal. A null on either side never
  // matches, which also keeps the comparison from dereferencing it.
  m_pGridMode->SetItemMatchFunc([](Voucher kept, Voucher shown) {
    return kept && shown && kept->GetVoucherNo().Compare(shown->GetVoucherNo().GetString()) == 0;
  });
  // This has to be inserted before the others, as it occupies column 0 and the loop below starts
  // at 1.
  m_wndList.InsertHiddenLabelColumn();
  m_wndList.SetRowColor(RGB(225, 231, 232), RGB(183, 196, 198));
  const auto status = boost::make_shared<CGridCashVoucherStatusColumnStrategy<CAeCashVoucherApprovalPane>>(this);
  for (int column = kApproveColumn; column < kApprovalColumnEnd; ++column) {
    const ApprovalColumnSetup& setup = kApprovalColumns[column - 1];
    CGridColumnTrait* trait = nullptr;
    CGridHeaderCtrlTrait* header = nullptr;
    CGridSorter* sorter = nullptr;
    // The zero-based partner of the column number: voucher number is column 3 and sub-item 2.
    int sub_item = column - 1;
    // The three pointers stay null unless a case sets them, so a column that falls to the default,
    // such as Remark, is inserted with no trait, header or sorter of its own.
    switch (column) {
      case kApproveColumn:
        trait = ApprovalButton(m_pCommand.get(), 1);
        break;
      case kRejectColumn:
        trait = ApprovalButton(m_pCommand.get(), 0);
        break;
      case kStatusColumn: {
        trait = account::CashVoucherStatusCell(status);
        break;
      }
      case kAccountIdColumn:
      case kAccountTypeColumn:
        trait = new CGridColumnTraitText;
        header = CGridHeaderCtrlTraitTypeFilter::CreateInstance();
        break;
      case kWithdrawalColumn:
        trait = account::CashVoucherAmountCell(RGB(255, 192, 203));
        // Amounts get their own sorter because comparing them as text would put 1000 before 200.
        sorter = CGridSorterPrice::CreateInstance();
        break;
      case kDepositColumn:
        trait = account::CashVoucherAmountCell(RGB(153, 204, 255));
        sorter = CGridSorterPrice::CreateInstance();
        break;
      case kRequestByColumn:
      case kApprovedByColumn:
      case kDetailsColumn:
        header = CGridHeaderCtrlTraitTypeFilter::CreateInstance();
        break;
      case kDateColumn:
        trait = new CGridColumnTraitText;
        // The filter reads the date from the voucher through this getter, not from the displayed
        // text. The flag is false here and true for the approval time, in step with GetDateStr and
        // GetDateTimeStr in GetListItemText.
        header = account::CashVoucherDateFilter(&CCashVoucherItem::GetVoucherDate, false);
        break;
      case kApprovedAtColumn:
        header = account::CashVoucherDateFilter(&CCashVoucherItem::GetApprovalDateTime, true);
        break;
      default:
        break;
    }
    m_wndList.InsertColumnTrait(column, setup.heading, setup.format, setup.width, sub_item, trait, header, sorter);
  }
  DoSetLang();
  // Currency starts hidden but is still a real column, so its number stays valid and
  // GetListItemText can serve it.
  m_wndList.ShowColumn(kCurrencyColumn, FALSE);
  m_wndList.FitAllColumns(TRUE);
  // The profile is set up last, when every column exists with its starting width and visibility.
  account::SetupCashVoucherColumnProfile(m_wndList, u"list\\AeCashVoucherApprovalList");
}

// Supplies the text for one cell through the callback given to ShowGridMode. For a null voucher or
// an unknown column the caller's string is left untouched, which in that callback means empty.
void CAeCashVoucherApprovalPane::GetListItemText(Voucher voucher, int column, CString& text) {
  if (!voucher) return;
  CConfigData* config = CConfigData::GetInstance();
  switch (column) {
    case kApproveColumn:
      text = ApprovalCaption(*voucher, true);
      break;
    case kRejectColumn:
      text = ApprovalCaption(*voucher, false);
      break;
    case kVoucherNoColumn:
      text = voucher->GetVoucherNo();
      break;
    case kStatusColumn:
      text = ApprovalStatusText(*voucher);
      break;
    case kAccountIdColumn:
      text = voucher->GetAccountID();
      break;
    case kAccountNameColumn:
      text = voucher->GetAccountName();
      break;
    case kAccountTypeColumn:
      text = voucher->GetAccountTypeText();
      break;
    case kWithdrawalColumn:
      text = voucher->GetWithdrawalText();
      break;
    case kDepositColumn:
      text = voucher->GetDepositText();
      break;
    case kRequestByColumn:
      text = voucher->GetRequestBy();
      break;
    case kDateColumn:
      text = config->GetDateStr(voucher->GetVoucherDate());
      break;
    case kApprovedByColumn:
      text = voucher->GetApprovalUser();
      break;
    case kApprovedAtColumn:
      text = config->GetDateTimeStr(voucher->GetApprovalDateTime());
      break;
    case kDetailsColumn:
      text = voucher->GetVoucherSourceText();
      break;
    case kRemarkColumn:
      text = voucher->GetRemark();
      break;
    case kCurrencyColumn:
      text = voucher->GetCurrency();
      break;
    default:
      break;
  }
}

boost::shared_ptr<const CCashVoucherItem> CAeCashVoucherApprovalPane::GetCashVoucherItem(int row) const {
  return GetCashVoucherAt(row);
}

void CAeCashVoucherApprovalPane::OnUpdateListData(boost::shared_ptr<CCashVoucherContain> vouchers) {
  m_pGridMode->SetVouchers(vouchers);
}

void CAeCashVoucherApprovalPane::OnCashVoucherPushUpdate(Voucher voucher) {
  if (!voucher) return;
  // A push carries a single voucher, so it is put into the current list instead of replacing it as
  // OnUpdateListData does.
  m_pGridMode->PutVoucher(voucher, boost::bind(&CAeCashVoucherApprovalPane::CanPushBack, this, _1));
}

// Accepts whatever voucher it is asked about, so it never holds one back. Its real effect is the
// order sound, played once per call.
bool CAeCashVoucherApprovalPane::CanPushBack(Voucher /*voucher*/) {
  CConfigData::GetInstance()->PlayCashOrderSound();
  return true;
}

void CAeCashVoucherApprovalPane::OnReconnected() {
  // Empties the rows first so that entries from before the reconnect are not on view while the new
  // list is awaited. The handlers set at creation are still attached and receive the reply.
  m_wndList.SendMessage(LVM_DELETEALLITEMS, 0, 0);
  m_pVoucherMode->RequestAllVouchers(1);
}

void CAeCashVoucherApprovalPane::GetVistors(std::vector<void*>& visitors) {
  m_wndList.Close(visitors);
  m_pCommand->GetVistors(visitors);
}

void CAeCashVoucherApprovalPane::SetLang(int lang) {
  CAeCashVoucherPaneBase::SetLang(lang);
  // There may be no details dialog yet, so the language is passed on only when one exists.
  if (CCashVoucherAccountDetailsDlg* details = m_pCommand->GetDetailsDlg()) details->SetLang(lang);
}

void CAeCashVoucherApprovalPane::OnNMDblclkListAeApproval(NMHDR* header, LRESULT* result) {
  *result = 0;
  const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(header);
  // A double click below the last row reports item -1, which has no voucher to look up.
  if (click->iItem < 0) return;
  m_pCommand->ShowAccountDetails(GetCashVoucherAt(click->iItem), &m_wndList, click->iItem);
}

BOOL CAeCashVoucherApprovalPane::SaveState(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  // Goes to CPaneDialog directly, as LoadState does, so any handling in the nearer base class is
  // bypassed.
  return CPaneDialog::SaveState(lpszProfileName, nIndex, uiID);
}

BOOL CAeCashVoucherApprovalPane::LoadState(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  return CPaneDialog::LoadState(lpszProfileName, nIndex, uiID);
}
