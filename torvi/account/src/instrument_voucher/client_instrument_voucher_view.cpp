/*
 * Shows the instrument vouchers of the document's current account in a grid and lets the user
 * cancel a pending one. The voucher mode sends the requests and reports through two callbacks set
 * in OnInitialUpdate: a list replaces the grid mode's rows, a single voucher is put among them.
 * The grid mode holds the rows and gets each cell's text from GetValueAtText, where the column
 * table ties a column number to a voucher field. InitRegAndReq and UnRegAndReq are a pair around
 * the time an account is shown, and both read the account from the document.
 */
#include "account/instrument_voucher/client_instrument_voucher_view.h"

#include <iterator>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "account/account_document.h"
#include "account/instrument_voucher/instrument_voucher_modes.h"
#include "account/voucher_grid_mode.h"
#include "cash_voucher/cash_voucher_columns.h"
#include "cash_voucher/cash_voucher_texts.h"
#include "config_store/config_data.h"
#include "instrument_voucher/instrument_voucher_columns.h"
#include "instrument_voucher/instrument_voucher_texts.h"
#include "mfc/data_exchange.h"
#include "mfc/menu.h"
#include "mfc/message_map.h"
#include "module/account_strings.h"
#include "positions/position_view_support.h"
#include "shared_controls/fit_list_to_pane.h"
#include "ui/grid/grid_row_trait_xp.h"
#include "ui/grid/grid_task_process_strategy.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/cursor.h"
#include "win32/listview.h"

using boost::placeholders::_1;

namespace {

using Voucher = ClientInstrumentVoucherView::Voucher;
using Field = account::InstrumentVoucherField;
using Cell = account::InstrumentVoucherCell;

// The built-in headings, formats, widths, texts, cells and filters of columns 1 to 8.
constexpr account::InstrumentVoucherColumn kClientColumns[] = {
    {u"VoucherNo", LVCFMT_LEFT, -1, Field::kVoucherNo, Cell::kPlain, false},
    {u"Date", LVCFMT_LEFT, -1, Field::kDate, Cell::kPlain, false},
    {u"Stock Code", LVCFMT_LEFT, -1, Field::kStockCode, Cell::kPlain, false},
    {u"Details", LVCFMT_LEFT, -1, Field::kDetails, Cell::kPlain, true},
    {u"Withdrawal", LVCFMT_RIGHT, -1, Field::kWithdrawal, Cell::kQuantity, false},
    {u"Deposit", LVCFMT_RIGHT, -1, Field::kDeposit, Cell::kQuantity, false},
    {u"Status", LVCFMT_LEFT, 80, Field::kStatus, Cell::kStatus, true},
    {u"Remark", LVCFMT_LEFT, -1, Field::kRemark, Cell::kPlain, false},
};
// 8 for this table. Column insertion, the headings and the range check in GetValueAtText all use
// it, so a new table row reaches all three; the translated headings are a separate text that has
// to keep the same order.
constexpr int kClientColumnCount = static_cast<int>(std::size(kClientColumns));

// The list's headings, "|"-separated, and the cancel item.
constexpr UINT kClientHeadingsText = 1632;
constexpr UINT kCancelItemText = 11590;

// The days a list may span: the last seven up to now.
constexpr double kPickerDays = 7.0;

}  // namespace

IMPLEMENT_DYNCREATE(ClientInstrumentVoucherView, CBaseFormView)

BEGIN_MESSAGE_MAP(ClientInstrumentVoucherView, CBaseFormView)
  ON_WM_SIZE()
  ON_BN_CLICKED(ClientInstrumentVoucherView::kRequestButton, &ClientInstrumentVoucherView::OnBnClickedRequest)
  ON_NOTIFY(NM_RCLICK, ClientInstrumentVoucherView::kList, &ClientInstrumentVoucherView::OnNMRClickList)
  ON_COMMAND(ClientInstrumentVoucherView::kCancelCommand, &ClientInstrumentVoucherView::OnCancelVoucher)
END_MESSAGE_MAP()

ClientInstrumentVoucherView::ClientInstrumentVoucherView()
    : CBaseFormView(kTemplate),
      m_pGridMode(new GridMode(new CGridTaskAsynProcessStrategy)),
      m_pMode(new InstrumentVoucherApprovalMode) {}

// The list was given the grid mode as a bare pointer in InitListCtrl, so ownership is handed over
// here, while m_wndList still exists; the members themselves are destroyed only after this body.
ClientInstrumentVoucherView::~ClientInstrumentVoucherView() {
  account::ReleaseGridModeBehindGridWork(&m_wndList, std::move(m_pGridMode));
}

// The controls are attached the first time this runs. Until then their handles are null, which is
// why LimitPickers, SetLang and GetSelectedVoucher test GetSafeHwnd first.
void ClientInstrumentVoucherView::DoDataExchange(CDataExchange* pDX) {
  CBaseFormView::DoDataExchange(pDX);
  DDX_Control(pDX, kList, m_wndList);
  DDX_Control(pDX, kFromPicker, m_FromPicker);
  DDX_Control(pDX, kToPicker, m_ToPicker);
}

// The base call has to come first, because it attaches the controls that the later steps use. The
// grid is set up before the callbacks are given to the voucher mode, so a voucher that arrives
// finds the list ready.
void ClientInstrumentVoucherView::OnInitialUpdate() {
  CBaseFormView::OnInitialUpdate();
  // These two controls of the template are hidden at run time; the null test lets a template
  // without them pass.
  for (UINT spin : {1225u, 1229u}) {
    if (CWnd* unused = GetDlgItem(spin)) unused->ShowWindow(SW_HIDE);
  }
  LimitPickers();
  InitListCtrl();
  m_pMode->SetListCallback(boost::bind(&ClientInstrumentVoucherView::OnVoucherListData, this, _1));
  m_pMode->SetVoucherCallback(boost::bind(&ClientInstrumentVoucherView::OnVoucherPush, this, _1));
  m_wndList.CreateViewListFont(static_cast<int>(CConfigData::GetInstance()->GetFontSizeString()));
  m_wndList.FitAllColumns(FALSE);
  // The qualified call passes over this class's own SetLang, whose work on the headings
  // InitListCtrl has already done.
  CBaseFormView::SetLang(CConfigData::GetInstance()->GetLangue());
}

// COleDateTime counts in days, so taking 7.0 off m_dt goes back one week to the same time of day:
// 15:00 on the 20th gives 15:00 on the 13th. The range is fixed when it is set, so InitRegAndReq
// calls this again to move it up to the present.
void ClientInstrumentVoucherView::LimitPickers() {
  if (m_FromPicker.GetSafeHwnd() == nullptr) return;
  const COleDateTime now = COleDateTime::GetCurrentTime();
  const COleDateTime first(now.m_dt - kPickerDays);
  m_FromPicker.SetRange(&first, &now);
  m_ToPicker.SetRange(&first, &now);
}

void ClientInstrumentVoucherView::InitListCtrl() {
  m_wndList.SetMode(m_pGridMode.get());
  m_wndList.SetMultiColumnsSorter();
  // The text starts out empty and GetValueAtText leaves it alone for a null voucher or an unknown
  // column, so such a cell comes out blank.
  m_pGridMode->SetGetItemTextFunc([this](Voucher voucher, int column) {
    CString text;
    GetValueAtText(voucher, column, text);
    return text;
  });
  m_wndList.SetCellMargin(1.2);
  m_wndList.SetDefaultRowTrait(CGridRowTraitXP::CreateInstance());
  m_wndList.SetRowColor(RGB(183, 196, 198), RGB(225, 231, 232));
  // The hidden label takes column 0, which puts the first row of the table at column 1. The
  // "column - 1" in GetValueAtText depends on this.
  m_wndList.InsertHiddenLabelColumn();
  const auto status = boost::make_shared<InstrumentVoucherStatusColumnStrategy<ClientInstrumentVoucherView>>(this);
  account::InsertInstrumentVoucherColumns(m_wndList, kClientColumns, kClientColumnCount, status);
  DoSetLang();
  m_wndList.FitAllColumns(TRUE);
}

// InitListCtrl uses this too, so the built-in headings give way to the loaded texts before the
// columns are fitted.
void ClientInstrumentVoucherView::DoSetLang() {
  account::SetCashVoucherHeadings(m_wndList, account::LoadAccountString(kClientHeadingsText), kClientColumnCount);
}

// A language change may come before the list's window exists. It is then enough to stop, since
// InitListCtrl loads the headings itself later.
void ClientInstrumentVoucherView::SetLang(int lang) {
  CBaseFormView::SetLang(lang);
  if (m_wndList.GetSafeHwnd() == nullptr) return;
  DoSetLang();
  m_wndList.FitAllColumns(TRUE);
}

void ClientInstrumentVoucherView::OnSize(UINT nType, int cx, int cy) {
  CBaseFormView::OnSize(nType, cx, cy);
  FitListToPane(*this, m_wndList);
}

// With no document, or one of another type, the cast gives null and the result is empty. Callers
// take an empty text as "no account" and send nothing.
std::string ClientInstrumentVoucherView::CurrentAccount() const {
  auto* document = dynamic_cast<CAccountDocument*>(GetDocument());
  return document != nullptr ? document->GetCurAccountID() : std::string();
}

// Only the days are sent: the format drops the time of day that the pickers hold.
void ClientInstrumentVoucherView::OnBnClickedRequest() {
  const std::string account = CurrentAccount();
  if (account.empty()) return;
  COleDateTime from;
  COleDateTime to;
  m_FromPicker.GetTime(from);
  m_ToPicker.GetTime(to);
  m_pMode->RequestClientList(account, account::VoucherWireText(from.Format(u"%Y-%m-%d")),
                             account::VoucherWireText(to.Format(u"%Y-%m-%d")));
}

// Registers for pushes but asks for no list; that waits for the request button. Without an account
// the registration is skipped, yet the pickers' range is still renewed.
void ClientInstrumentVoucherView::InitRegAndReq() {
  if (dynamic_cast<CAccountDocument*>(GetDocument()) == nullptr) return;
  const std::string account = CurrentAccount();
  if (!account.empty()) m_pMode->RegisterClientPush(account);
  LimitPickers();
}

// The rows are cleared even when there is no document. The account is read at the moment of the
// call, so this has to run before the document moves to another account, or the earlier account
// would stay registered.
void ClientInstrumentVoucherView::UnRegAndReq() {
  m_pGridMode->SetVouchers(boost::make_shared<InstruemtVoucherContain>());
  if (dynamic_cast<CAccountDocument*>(GetDocument()) == nullptr) return;
  const std::string account = CurrentAccount();
  if (!account.empty()) m_pMode->UnregisterClientPush(account);
}

void ClientInstrumentVoucherView::GetVistors(std::vector<void*>& visitors) {
  m_wndList.Close(visitors);
  visitors.push_back(m_pMode.get());
}

// Leaves `text` as it was for a null voucher or a column outside 1 to 8. Column 5 reads
// kClientColumns[4], the withdrawal.
void ClientInstrumentVoucherView::GetValueAtText(const Voucher& voucher, int column, CString& text) const {
  if (!voucher || column < 1 || column > kClientColumnCount) return;
  text = account::InstrumentVoucherCellText(*voucher, kClientColumns[column - 1].field);
}

Voucher ClientInstrumentVoucherView::GetVoucherAt(int row) const {
  if (row < 0 || row >= m_pGridMode->GetItemCount()) return Voucher();
  return m_pGridMode->GetItemAt(row);
}

// The search starts at -1, before the first row, so with several rows selected the topmost counts.
// With none selected the message returns -1, which GetVoucherAt turns into a null voucher.
Voucher ClientInstrumentVoucherView::GetSelectedVoucher() const {
  if (m_wndList.GetSafeHwnd() == nullptr) return Voucher();
  const int row = static_cast<int>(m_wndList.SendMessage(LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
  return GetVoucherAt(row);
}

void ClientInstrumentVoucherView::OnVoucherListData(boost::shared_ptr<InstruemtVoucherContain> vouchers) {
  m_pGridMode->SetVouchers(vouchers);
}

void ClientInstrumentVoucherView::OnVoucherPush(Voucher voucher) { m_pGridMode->PutVoucher(voucher); }

// Cancelling is offered for a pending voucher only; for any other the menu gets no item.
void ClientInstrumentVoucherView::BuildMenu(CMenu& menu) const {
  const Voucher voucher = GetSelectedVoucher();
  if (voucher && voucher->IsPending()) {
    menu.AppendMenu(MF_STRING, kCancelCommand, account::LoadAccountString(kCancelItemText).GetString());
  }
}

// Works on the selected row, not on the point clicked. The chosen item comes back to this window
// as a command and reaches OnCancelVoucher through the message map. The cursor position is in
// screen coordinates, as TrackPopupMenu expects.
void ClientInstrumentVoucherView::OnNMRClickList(NMHDR* /*pNMHDR*/, LRESULT* pResult) {
  *pResult = 0;
  if (!GetSelectedVoucher()) return;
  CMenu menu;
  menu.CreatePopupMenu();
  BuildMenu(menu);
  CPoint cursor;
  ::GetCursorPos(&cursor);
  menu.TrackPopupMenu(TPM_RIGHTBUTTON, cursor.x, cursor.y, this);
  menu.DestroyMenu();
}

// The selection and the status are read again, because a push may have changed the voucher while
// the menu was open. The row is not altered here; a false result from the mode brings up the "too
// long" message.
void ClientInstrumentVoucherView::OnCancelVoucher() {
  const Voucher voucher = GetSelectedVoucher();
  if (!voucher || !voucher->IsPending()) return;
  if (!m_pMode->CancelVoucher(voucher)) {
    TrvMessageBox(this, account::LoadAccountString(account::kInstrumentVoucherPaneTitleText).GetString(),
                  account::LoadAccountString(account::kInstrumentVoucherTooLongText).GetString(), nullptr,
                  CSize(229, 110), kTrvMessageBoxOk, 1);
  }
}
