/*
 * Shows an account's cash vouchers in a form view, narrowed to one account type and currency.
 * RequestVoucherData asks through the document's voucher command, whose handler passes the reply
 * to SetVoucherList. The full list stays in m_pVouchers, and ShowVouchers copies the matching
 * entries into m_pGridMode, so a new filter needs no new request. Single pushed vouchers are
 * merged in by OnCashVoucherUpdate. A right click stores a row from which SendHandle later builds
 * a request, and the reply ends in a message box.
 */
#include "account/cash_voucher/cash_balance_breakdown_view.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "account/account_document.h"
#include "account/cash_voucher/cash_balance_summary_view.h"
#include "account/cash_voucher/cash_voucher_grid_mode.h"
#include "account/cash_voucher/cash_voucher_status_strategy.h"
#include "account_record_text.h"
#include "account_reply_helpers.h"
#include "cash_voucher/cash_voucher_columns.h"
#include "cash_voucher/cash_voucher_texts.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "mfc/data_exchange.h"
#include "mfc/menu.h"
#include "mfc/message_map.h"
#include "mfc/ole_date_time_span.h"
#include "module/account_strings.h"
#include "torviapi/api_handles.h"
#include "torviapi/replies/client_password_voucher_replies.h"
#include "ui/grid/grid_row_trait_xp.h"
#include "ui/grid/grid_task_process_strategy.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/commctrl.h"
#include "win32/cursor.h"
#include "win32/listview.h"
#include "win32/scroll_bar.h"

namespace {

// Built-in look of one column; the heading stands unless LoadColumnHeadings finds a translated
// one.
struct BreakdownColumn {
  const char16_t* heading;
  int format;
  int width;
};

// Must keep the order of the view's column enum, because InitColumns reads entry column - 1 for
// each column.
constexpr BreakdownColumn kColumns[] = {
    {u"History", LVCFMT_LEFT, 100},    {u"VoucherNo.", LVCFMT_LEFT, 100},   {u"Date", LVCFMT_LEFT, 100},
    {u"Input Date", LVCFMT_LEFT, 100}, {u"Account Type", LVCFMT_LEFT, 100}, {u"Details", LVCFMT_LEFT, 100},
    {u"Currency", LVCFMT_LEFT, 100},   {u"Withdrawal", LVCFMT_RIGHT, 100},  {u"Deposit", LVCFMT_RIGHT, 100},
    {u"Status", LVCFMT_LEFT, 80},      {u"Remark", LVCFMT_LEFT, 100},
};

// Voucher type with two account types that count, so it can belong to the view by its source or by
// its target.
constexpr int kTransfer = 3;

// Works from the account type's number, where the history pane has to compare displayed text.
const char* ExchangeOf(int from_type) {
  if (from_type == 2) return "NHK";
  if (from_type == 0 || from_type == 1) return "HKF";
  return "";
}

// The picker's date as "yyyy-mm-dd", `days` later.
CString BoundOf(const CDateTimeCtrl& picker, int days) {
  COleDateTime date;
  picker.GetTime(date);
  // Date arithmetic carries over month ends: 31 January 2024 with days 1 comes out as
  // "2024-02-01".
  date += COleDateTimeSpan(days, 0, 0, 0);
  CString text;
  text.Format(u"%04d-%02d-%02d", date.GetYear(), date.GetMonth(), date.GetDay());
  return text;
}

void StepPicker(CDateTimeCtrl& picker, int delta) {
  COleDateTime date;
  // If the picker yields no date there is nothing to step from, and it is left alone.
  if (!picker.GetTime(date)) return;
  date += COleDateTimeSpan(delta == 1 ? 1 : -1, 0, 0, 0);
  picker.SetTime(date);
}

}  // namespace

IMPLEMENT_DYNCREATE(CCashBalanceBreakdownView, CBaseFormView)

BEGIN_MESSAGE_MAP(CCashBalanceBreakdownView, CBaseFormView)
  ON_WM_SIZE()
  ON_BN_CLICKED(CCashBalanceBreakdownView::kRequestButton, &CCashBalanceBreakdownView::RequestVoucherData)
  ON_BN_CLICKED(CCashBalanceBreakdownView::kHistoryCheck, &CCashBalanceBreakdownView::ToggleIncludeHistory)
  ON_NOTIFY(UDN_DELTAPOS, CCashBalanceBreakdownView::kFromSpin, &CCashBalanceBreakdownView::OnSpinFromDate)
  ON_NOTIFY(UDN_DELTAPOS, CCashBalanceBreakdownView::kToSpin, &CCashBalanceBreakdownView::OnSpinToDate)
  ON_NOTIFY(NM_RCLICK, CCashBalanceBreakdownView::kList, &CCashBalanceBreakdownView::OnVoucherContextMenu)
  ON_COMMAND(CCashBalanceBreakdownView::kHandleCommand, &CCashBalanceBreakdownView::OnVoucherMenuCommand)
  ON_COMMAND(CCashBalanceBreakdownView::kHandleCommandOther, &CCashBalanceBreakdownView::OnVoucherHandleCommand)
  ON_COMMAND(CCashBalanceBreakdownView::kHandleCommandLast, &CCashBalanceBreakdownView::OnVoucherHandleCommand)
END_MESSAGE_MAP()

CCashBalanceBreakdownView::CCashBalanceBreakdownView()
    : CBaseFormView(kTemplate), m_pGridMode(std::make_unique<CCashVoucherGridMode>(new CGridTaskSynProcessStrategy)) {}

CCashBalanceBreakdownView::~CCashBalanceBreakdownView() {
  // Unhooks just if this view is still the registered one; a view that has since taken its place
  // keeps its own registration and handler.
  if (CClientCashVoucherCmd* command = Command(); command != nullptr && command->GetBreakdownView() == this) {
    command->SetBreakdownView(nullptr);
    command->SetVoucherListHandler({});
  }
  // Before the pickers, the vouchers and the weak pointers declared after it.
  m_pGridMode.reset();
}

// Null when there is no document or it is of another type, so callers test the result.
CAccountDocument* CCashBalanceBreakdownView::Document() const { return dynamic_cast<CAccountDocument*>(m_pDocument); }

// Looked up from the document on each call, and tested for null by each caller, the destructor
// included.
CClientCashVoucherCmd* CCashBalanceBreakdownView::Command() const {
  return account::ClientCashVoucherCmdOf(m_pDocument);
}

void CCashBalanceBreakdownView::DoDataExchange(CDataExchange* pDX) {
  CBaseFormView::DoDataExchange(pDX);
  DDX_Control(pDX, kList, m_wndList);
  DDX_Control(pDX, kFromPicker, m_FromPicker);
  DDX_Control(pDX, kToPicker, m_ToPicker);
  DDX_Check(pDX, kHistoryCheck, m_bIncludeHistory);
}

void CCashBalanceBreakdownView::GetVistors(std::vector<void*>& visitors) {
  // The command's own entries come first, as the voucher list is requested through it and not by
  // this view.
  if (CClientCashVoucherCmd* command = Command()) command->GetVistors(visitors);
  visitors.push_back(this);
}

void CCashBalanceBreakdownView::OnInitialUpdate() {
  // A second pass would insert the columns again and reset the pickers to today.
  if (m_bInitialised) return;
  m_bInitialised = true;
  CBaseFormView::OnInitialUpdate();
  ::EnableScrollBar(GetSafeHwnd(), SB_BOTH, ESB_DISABLE_BOTH);
  ::ShowScrollBar(GetSafeHwnd(), SB_BOTH, FALSE);
  // A scroll size of one pixel leaves the form nothing to scroll, so the bars stay away; OnSize
  // fits the list to the window instead.
  SetScrollSizes(MM_TEXT, CSize(1, 1));
  if (CClientCashVoucherCmd* command = Command()) {
    // The handler holds a weak pointer, so a list that arrives after the view has gone is dropped.
    command->SetVoucherListHandler(
        [weak = m_WeakFactory.GetWeakPtr()](boost::shared_ptr<CCashVoucherContain> vouchers) {
          if (weak) weak->SetVoucherList(std::move(vouchers), false);
        });
    // Lets the destructor tell whether the command still belongs to this view.
    command->SetBreakdownView(this);
  }
  if (m_wndList.GetSafeHwnd() == nullptr) return;
  InitColumns();
  // The pickers matter to a request just when history is included, so they follow the flag here
  // and in ToggleIncludeHistory.
  const BOOL enable = m_bIncludeHistory;
  m_FromPicker.EnableWindow(enable);
  m_ToPicker.EnableWindow(enable);
  CRect client;
  GetClientRect(&client);
  // Size messages that came before the list had a window skipped it, so the layout is done once by
  // hand.
  OnSize(0, client.Width(), client.Height());
  CConfigData* config = CConfigData::GetInstance();
  SetLang(config->GetLangue());
  SetFont(static_cast<int>(config->GetFontSizeString()));
}

void CCashBalanceBreakdownView::InitColumns() {
  const COleDateTime now = COleDateTime::GetCurrentTime();
  m_FromPicker.SetTime(now);
  m_ToPicker.SetTime(now);
  const COleDateTime week_ago = now - COleDateTimeSpan(7, 0, 0, 0);
  // The From date is limited to the last seven days: on 15 March it can be set from 8 to 15 March.
  // The To picker gets no range.
  m_FromPicker.SetRange(&week_ago, &now);
  m_wndList.SetMode(m_pGridMode.get());
  // Text is asked for through GetCellText when needed, so cells follow the current language and
  // account type without being stored.
  m_pGridMode->SetGetItemTextFunc([this](Voucher voucher, int column) { return GetCellText(voucher, column); });
  m_wndList.SetCellMargin(1.2);
  m_wndList.SetDefaultRowTrait(CGridRowTraitXP::CreateInstance());
  m_wndList.SetRowColor(RGB(225, 231, 232), RGB(183, 196, 198));
  m_wndList.InsertHiddenLabelColumn();
  const auto status = boost::make_shared<CGridCashVoucherStatusColumnStrategy<CCashBalanceBreakdownView>>(this);
  for (int column = kHistoryColumn; column < kColumnEnd; ++column) {
    const BreakdownColumn& setup = kColumns[column - 1];
    // Stays null for plain columns; withdrawal, deposit and status get a cell trait of their own.
    CGridColumnTrait* trait = nullptr;
    if (column == kWithdrawalColumn) trait = account::CashVoucherAmountCell(RGB(255, 192, 203));
    if (column == kDepositColumn) trait = account::CashVoucherAmountCell(RGB(153, 204, 255));
    if (column == kStatusColumn) trait = account::CashVoucherStatusCell(status);
    m_wndList.InsertColumnTrait(column, setup.heading, setup.format, setup.width, column - 1, trait);
  }
  LoadColumnHeadings();
  m_wndList.FitAllColumns(TRUE);
  account::SetupCashVoucherColumnProfile(m_wndList, u"list\\CashBalanceBreakdownList");
}

void CCashBalanceBreakdownView::LoadColumnHeadings() {
  const CString headings = account::LoadAccountString(kHeadingsText);
  // With no translated text the headings in place, at first those from kColumns, are kept.
  if (!headings.IsEmpty()) account::SetCashVoucherHeadings(m_wndList, headings, kColumnEnd - 1);
}

void CCashBalanceBreakdownView::OnSize(UINT nType, int cx, int cy) {
  CBaseFormView::OnSize(nType, cx, cy);
  // Leaves 38 pixels above the list for the controls and 2 below. A height of 300 gives a list 260
  // high; a height of 30 gives 0 instead of a negative size. The list may have no window yet when
  // the first size arrives.
  if (m_wndList.GetSafeHwnd() != nullptr) m_wndList.MoveWindow(0, 38, cx, std::max(0, cy - 40));
}

// Asks for the present list and then turns on pushes for the same account, so later changes reach
// the view without another request.
void CCashBalanceBreakdownView::InitRegAndReq() {
  RequestVoucherData();
  CAccountDocument* document = Document();
  CClientCashVoucherCmd* command = Command();
  if (document == nullptr || command == nullptr) return;
  const std::string account = document->GetCurAccountID();
  // The 1 here is undone by the 0 in UnRegAndReq.
  command->SetClientVoucherPush(account, 1);
  CCommData::GetInstance()->SaveCurLoginAccountID(account);
}

// Has to run while the document still names the account that InitRegAndReq registered; after a
// switch it would turn off pushes for the new account and leave the old one on.
void CCashBalanceBreakdownView::UnRegAndReq() {
  CAccountDocument* document = Document();
  if (CClientCashVoucherCmd* command = Command(); command != nullptr && document != nullptr) {
    command->SetClientVoucherPush(document->GetCurAccountID(), 0);
  }
  m_nAccountType = 0;
  // An empty container clears the rows at once, without waiting for a reply.
  m_pGridMode->SetVouchers(boost::make_shared<CCashVoucherContain>());
}

void CCashBalanceBreakdownView::SetLang(int language) {
  CBaseFormView::SetLang(language);
  account::TranslateCashVoucherControls(*this);
  if (m_wndList.GetSafeHwnd() == nullptr) return;
  // The account type, details and status texts are read from the vouchers as they draw.
  LoadColumnHeadings();
  m_wndList.OnLangChange();
  m_wndList.Invalidate();
}

void CCashBalanceBreakdownView::SetFont(int size) {
  if (m_wndList.GetSafeHwnd() == nullptr) return;
  m_wndList.CreateViewListFont(size);
  m_wndList.FitAllColumns(FALSE);
}

void CCashBalanceBreakdownView::OnCustomerSettingChange() {
  if (m_wndList.GetSafeHwnd() != nullptr) m_wndList.OnCustomSettingChange();
}

// Sends nothing without a document, command, usable account or pickers, and each of these returns
// leaves the request button enabled.
void CCashBalanceBreakdownView::RequestVoucherData() {
  CAccountDocument* document = Document();
  CClientCashVoucherCmd* command = Command();
  if (document == nullptr || command == nullptr) return;
  const std::string account = document->GetCurAccountID();
  if (account.empty()) return;
  // Account ids beginning with "new" in any case, such as "New" or "NEW1", are not requested. An
  // id shorter than three characters is taken whole.
  std::string head = account.substr(0, 3);
  // The character goes in as unsigned because std::tolower is undefined for negative values.
  std::transform(head.begin(), head.end(), head.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (head == "new") return;
  // With nothing selected in the summary view the filter is opened to all types, or the reply
  // could be hidden by an earlier choice. Without a summary view the present filter stays.
  if (auto* summary = dynamic_cast<CCashBalanceSummaryView*>(document->GetView(RUNTIME_CLASS(CCashBalanceSummaryView)));
      summary != nullptr && !summary->HasSelection()) {
    m_nAccountType = kAllTypes;
  }
  if (m_FromPicker.GetSafeHwnd() == nullptr || m_ToPicker.GetSafeHwnd() == nullptr) return;
  CString from;
  CString to;
  // Without history both bounds go out empty. With it, 5 to 7 May 2024 sends "2024-05-05" and
  // "2024-05-08": the upper bound is the day after the one picked.
  if (m_bIncludeHistory) {
    from = BoundOf(m_FromPicker, 0);
    to = BoundOf(m_ToPicker, 1);
  }
  command->RequestCashVoucherList(account, from, to);
  // Stays disabled until SetVoucherList runs, which holds back a second request while one is under
  // way.
  if (CWnd* button = GetDlgItem(kRequestButton)) button->EnableWindow(FALSE);
}

// Changes just the flag and the controls; the list stays as it is until the next request.
void CCashBalanceBreakdownView::ToggleIncludeHistory() {
  m_bIncludeHistory = m_bIncludeHistory ? FALSE : TRUE;
  // Writes the flag back to the box, so the two agree whatever the click did to the box itself.
  UpdateData(FALSE);
  m_FromPicker.EnableWindow(m_bIncludeHistory);
  m_ToPicker.EnableWindow(m_bIncludeHistory);
}

void CCashBalanceBreakdownView::OnSpinFromDate(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  StepPicker(m_FromPicker, reinterpret_cast<NMUPDOWN*>(pNMHDR)->iDelta);
}

void CCashBalanceBreakdownView::OnSpinToDate(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  StepPicker(m_ToPicker, reinterpret_cast<NMUPDOWN*>(pNMHDR)->iDelta);
}

// The account type is tested first and then the currency. A transfer from type 0 to type 2 shows
// under either type, while any other voucher shows under its source type alone. With kAllTypes the
// currency is not looked at.
bool CCashBalanceBreakdownView::IsShown(const CCashVoucherItem& voucher) const {
  if (m_nAccountType == kAllTypes) return true;
  const bool market = voucher.GetFromAccountType() == m_nAccountType ||
                      (voucher.GetToAccountType() == m_nAccountType && voucher.GetVoucherType() == kTransfer);
  if (!market) return false;
  // An empty m_strCurrency lets every currency through.
  return m_strCurrency.empty() || account::VoucherWireText(voucher.GetCurrency()) == m_strCurrency;
}

// Builds a new container that shares the voucher records and leaves m_pVouchers whole, so the
// filter can be widened again later.
void CCashBalanceBreakdownView::ShowVouchers(bool fit) {
  auto shown = boost::make_shared<CCashVoucherContain>();
  if (m_pVouchers) {
    for (const Voucher& voucher : *m_pVouchers) {
      if (voucher && IsShown(*voucher)) shown->push_back(voucher);
    }
  }
  m_pGridMode->SetVouchers(shown);
  // The columns are refitted when fit is false, which is what both calls in this view pass.
  if (m_wndList.GetSafeHwnd() != nullptr && !fit) m_wndList.FitAllColumns(TRUE);
}

void CCashBalanceBreakdownView::SetVoucherList(boost::shared_ptr<CCashVoucherContain> vouchers, bool fit) {
  if (CWnd* button = GetDlgItem(kRequestButton)) button->EnableWindow(TRUE);
  // A null reply becomes an empty list. OnCashVoucherUpdate and ChangeAccount take a non-null
  // m_pVouchers as the sign that a first list has arrived.
  m_pVouchers = vouchers ? vouchers : boost::make_shared<CCashVoucherContain>();
  ShowVouchers(fit);
}

void CCashBalanceBreakdownView::OnCashVoucherUpdate(Voucher voucher) {
  // Before the first list there is nothing to merge into, so the voucher is dropped here.
  if (!m_pVouchers || !voucher) return;
  // The rows shown stay as they are; only the voucher's own row changes, or a new one joins.
  auto shown = boost::make_shared<CCashVoucherContain>();
  // A new container is filled and handed over, instead of changing the one the grid is using.
  for (int row = 0; row < m_pGridMode->GetItemCount(); ++row) shown->push_back(m_pGridMode->GetItemAt(row));
  // Taken by reference, so that the assignment of copy below replaces the entry in m_pVouchers
  // itself.
  for (Voucher& kept : *m_pVouchers) {
    if (!kept || !(kept->GetVoucherNo() == voucher->GetVoucherNo())) continue;
    // A listed voucher changes whatever its date: the list without history holds vouchers of
    // any day. A copy changed, so that a row being drawn keeps its record.
    Voucher copy = kept->Clone();
    copy->Update(voucher);
    // Rows are matched by pointer, so this must run before kept is replaced. A voucher hidden by
    // the filter is not found here; it changes in m_pVouchers alone.
    for (Voucher& row : *shown) {
      if (row == kept) row = copy;
    }
    kept = copy;
    m_pGridMode->SetVouchers(shown);
    if (m_wndList.GetSafeHwnd() != nullptr) m_wndList.FitAllColumns(TRUE);
    return;
  }
  // Applies to vouchers not yet listed: one dated outside the pickers is not added.
  if (!WithinPickers(voucher->GetVoucherDate())) return;
  m_pVouchers->push_back(voucher);
  // A new voucher shows whatever the filter.
  shown->push_back(voucher);
  m_pGridMode->SetVouchers(shown);
}

// From the From picker's midnight to the end of the To picker's day; an invalid picker date
// leaves that side open.
bool CCashBalanceBreakdownView::WithinPickers(const COleDateTime& date) {
  // A voucher without a real date counts as inside. The zero test is needed because a default
  // COleDateTime holds 0.0 and still reports a valid status.
  if (date.GetStatus() != COleDateTime::valid || date.m_dt == 0.0) return true;
  COleDateTime from;
  COleDateTime to;
  const bool has_from =
      m_FromPicker.GetSafeHwnd() != nullptr && m_FromPicker.GetTime(from) && from.GetStatus() == COleDateTime::valid;
  const bool has_to =
      m_ToPicker.GetSafeHwnd() != nullptr && m_ToPicker.GetTime(to) && to.GetStatus() == COleDateTime::valid;
  COleDateTime start;
  // The pickers were set from the current time and can carry a time of day. With From at 14:30, a
  // voucher dated midnight of that day would fall outside, so just the date part is used.
  start.SetDateTime(from.GetYear(), from.GetMonth(), from.GetDay(), 0, 0, 0);
  COleDateTime end;
  // A voucher at 18:00 on the To day is inside, one at 00:00 on the next day is not.
  end.SetDateTime(to.GetYear(), to.GetMonth(), to.GetDay(), 23, 59, 59);
  return !((has_from && date < start) || (has_to && date > end));
}

void CCashBalanceBreakdownView::ChangeAccount(int account_type, const std::string& currency) {
  // Choosing the same type and currency again would just rebuild the same rows.
  if (account_type == m_nAccountType && currency == m_strCurrency) return;
  m_nAccountType = account_type;
  m_strCurrency = currency;
  // Filters the stored list again without a request. If no list has come yet, the new filter waits
  // for the first one.
  if (m_pVouchers) SetVoucherList(m_pVouchers, false);
}

// Dates are formatted as the cells are drawn, so a repaint is enough to show a changed date
// format.
void CCashBalanceBreakdownView::RefreshDateColumns() {
  if (m_wndList.GetSafeHwnd() != nullptr) m_wndList.Invalidate();
}

// A row out of range gives an empty voucher, which covers an m_nClickedRow of -1 and a list that
// has shrunk since the click.
CCashBalanceBreakdownView::Voucher CCashBalanceBreakdownView::GetCashVoucherAt(int row) const {
  if (row < 0 || row >= m_pGridMode->GetItemCount()) return Voucher();
  return m_pGridMode->GetItemAt(row);
}

CString CCashBalanceBreakdownView::GetCellText(const Voucher& voucher, int column) const {
  if (!voucher) return CString();
  CConfigData* config = CConfigData::GetInstance();
  const bool transfer = voucher->GetVoucherType() == kTransfer;
  switch (column) {
    case kHistoryColumn:
      return voucher->GetHistoryMark();
    case kVoucherNoColumn:
      return voucher->GetVoucherNo();
    case kDateColumn:
      return config->GetDateStr(voucher->GetVoucherDate());
    case kInputDateColumn:
      return config->GetDateStr(voucher->GetInputDateTime());
    case kAccountTypeColumn:
      return voucher->GetAccountTypeText();
    case kDetailsColumn:
      return voucher->GetVoucherSourceText();
    case kCurrencyColumn:
      return voucher->GetCurrency();
    // A transfer shows its amount on the side the filter stands for. One from type 0 to type 2 has
    // a withdrawal and no deposit under type 0, and the reverse under type 2.
    case kWithdrawalColumn:
      if (!transfer) return voucher->GetWithdrawalText();
      return voucher->GetFromAccountType() == m_nAccountType ? voucher->GetWithdrawalText() : CString();
    case kDepositColumn:
      if (!transfer) return voucher->GetDepositText();
      return voucher->GetToAccountType() == m_nAccountType ? voucher->GetDepositText() : CString();
    case kStatusColumn:
      return voucher->GetStatusText();
    case kRemarkColumn:
      return voucher->GetRemark();
    default:
      return CString();
  }
}

void CCashBalanceBreakdownView::OnVoucherContextMenu(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  const auto* item = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR);
  // Kept for the menu commands, which run after this method has read it. A click beside the rows
  // gives -1 and finds no voucher.
  m_nClickedRow = item != nullptr ? item->iItem : -1;
  CMenu menu;
  menu.CreatePopupMenu();
  const Voucher voucher = GetCashVoucherAt(m_nClickedRow);
  // The item is added for a pending voucher only; for any other row the menu stays empty.
  if (voucher && voucher->IsPending()) {
    menu.AppendMenu(MF_STRING, kHandleCommand, account::LoadAccountString(kHandleItemText).GetString());
  }
  CPoint cursor;
  ::GetCursorPos(&cursor);
  // The choice comes back to this view as a command message, which the message map routes to
  // OnVoucherMenuCommand.
  menu.TrackPopupMenu(TPM_RIGHTBUTTON, cursor.x, cursor.y, this);
  menu.DestroyMenu();
}

void CCashBalanceBreakdownView::OnVoucherMenuCommand() { SendHandle(false); }

// Serves two command ids and passes true, which lets a voucher of status 12 be treated like a
// pending one.
void CCashBalanceBreakdownView::OnVoucherHandleCommand() { SendHandle(true); }

void CCashBalanceBreakdownView::SendHandle(bool inactive_too) {
  // The row is looked up again, as the list may have changed while the menu was open.
  const Voucher voucher = GetCashVoucherAt(m_nClickedRow);
  if (!voucher) return;
  const std::string account_id = account::VoucherWireText(voucher->GetAccountID());
  const std::string voucher_no = account::VoucherWireText(voucher->GetVoucherNo());
  const std::string request_by = account::VoucherWireText(voucher->GetRequestBy());
  ClientVoucherRequestHandleField field;
  // A key cut to its field would name another voucher.
  if (account_id.size() >= sizeof(field.AccountID) || voucher_no.size() >= sizeof(field.VoucherNo) ||
      request_by.size() >= sizeof(field.RequestBy)) {
    // A field of 16 bytes gets here from 16 characters up, since the last byte is needed for the
    // closing zero. The user sees the failure text and nothing is sent.
    ShowAnswer(false);
    return;
  }
  account::StoreText(field.AccountID, account_id);
  account::StoreText(field.VoucherNo, voucher_no);
  account::StoreText(field.RequestBy, request_by);
  const int from_type = voucher->GetFromAccountType();
  if (voucher->GetVoucherType() != kTransfer) {
    field.VoucherType = 1;
  } else {
    // Tells which side of the transfer the filter stands for: 1 for the source, 2 for the target,
    // 0 for neither. A transfer from type 0 to type 2 sends 2 when viewed under type 2. If both
    // sides match, the source wins.
    field.VoucherType = from_type == m_nAccountType ? 1 : voucher->GetToAccountType() == m_nAccountType ? 2 : 0;
  }
  field.From = 0;
  // A pending voucher (shown as waiting) is cancelled; the other commands also take one
  // that is inactive and new.
  const bool waiting = voucher->IsPending() || (inactive_too && voucher->GetStatus() == 12);
  field.VoucherStatus = waiting ? 4 : 0;
  const CString& remark = voucher->GetRemark();
  constexpr int kRemarkRoom = static_cast<int>(sizeof(field.Remark) / sizeof(char16_t));
  int length = std::min(remark.GetLength(), kRemarkRoom);
  // Cut at a character's boundary: never half of a surrogate pair.
  if (length < remark.GetLength() && length > 0 && remark[length - 1] >= 0xD800 && remark[length - 1] <= 0xDBFF) {
    // With room for 64 units, a longer remark whose 64th unit opens a pair is cut to 63.
    --length;
  }
  std::memcpy(&field.Remark, remark.GetString(), static_cast<std::size_t>(length) * sizeof(char16_t));
  account::StoreText(field.Exchange, ExchangeOf(from_type));
  auto handle = CAPI_cashvoucher_request::CreateInstance(field);
  // The pointer that GetVistors reports for this view; it and the callback are set before the
  // request goes out.
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CCashBalanceBreakdownView::OnVoucherHandleReply, this, boost::placeholders::_1,
                                     boost::placeholders::_2);
  handle->Request();
}

void CCashBalanceBreakdownView::OnVoucherHandleReply(const boost::shared_ptr<CAPITrait>& handle,
                                                     boost::function<void()>* closure) {
  if (!handle) return;
  account::ThrowIfError(handle);
  // The cast relies on SendHandle binding this callback to voucher handle requests alone, whose
  // answers have this type.
  const auto* answer = static_cast<const ClientVoucherRequestHandleRsp*>(handle->m_pAPIStruct);
  // A voucher number in the answer is what counts as success; a missing record or an empty number
  // leads to the failure text.
  const bool with_voucher_no = answer != nullptr && answer->VoucherNo[0] != '\0';
  // The message box is left to the closure. It carries the result as a copied flag, so it does not
  // need the answer record, and a weak pointer, so nothing is shown once the view has gone.
  if (closure != nullptr) {
    *closure = [weak = m_WeakFactory.GetWeakPtr(), with_voucher_no] {
      if (weak) weak->ShowAnswer(with_voucher_no);
    };
  }
}

// Also called straight from SendHandle, with false, when a key does not fit its field.
void CCashBalanceBreakdownView::ShowAnswer(bool with_voucher_no) {
  const CString text = account::LoadAccountString(with_voucher_no ? kSuccessText : kFailureText);
  TrvMessageBox(this, nullptr, text.GetString(), nullptr, CSize(0, 0), kTrvMessageBoxOk, 1);
}
