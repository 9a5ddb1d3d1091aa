/*
 * Lists instrument vouchers and lets the user approve or reject each from two button columns.
 * HandleInitDialog builds the grid, sets the callbacks and only then asks for the list. A click
 * runs from the button's command to OnHandleClick, which asks for confirmation, sends the decision
 * through the voucher mode and marks the row as sent; OnDecisionRefused takes the mark off again.
 * The button captions are worked out from the voucher's state, so changing the row is what changes
 * the buttons. The grid mode is made in InitGrid and not in the constructor, so several methods
 * test it for null.
 */
#include "account/instrument_voucher/instrument_voucher_approval_pane.h"

#include <iterator>

#include <boost/bind/bind.hpp>
#include <boost/function.hpp>
#include <boost/make_shared.hpp>

#include "account/instrument_voucher/instrument_voucher_modes.h"
#include "account/voucher_grid_mode.h"
#include "cash_voucher/cash_voucher_columns.h"
#include "cash_voucher/cash_voucher_texts.h"
#include "config_store/config_data.h"
#include "instrument_voucher/instrument_voucher_columns.h"
#include "instrument_voucher/instrument_voucher_texts.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "module/account_strings.h"
#include "positions/position_view_support.h"
#include "shared_controls/fit_list_to_pane.h"
#include "ui/grid/grid_task_process_strategy.h"
#include "ui/grid/traits/grid_column_trait_3d_string_cell.h"
#include "ui/panes/popup_frames.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/listview.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

namespace {

using Voucher = InstrumentVoucherApprovalPane::Voucher;
using ApprovalButtonCell = CGridColumnTrait3DStringCell<CGridColumnTraitButton<CGridColumnTrait3DCell>>;

using account::InstrumentVoucherCell;
using account::InstrumentVoucherField;
using Field = InstrumentVoucherField;
using Cell = InstrumentVoucherCell;

// The built-in headings, formats, widths, texts, cells and filters of columns 1 to 15.
constexpr account::InstrumentVoucherColumn kApprovalColumns[] = {
    {u"", LVCFMT_CENTER, 75, Field::kApproveButton, Cell::kButton, false},
    {u"", LVCFMT_CENTER, 75, Field::kRejectButton, Cell::kButton, false},
    {u"VoucherNo", LVCFMT_LEFT, -1, Field::kVoucherNo, Cell::kPlain, false},
    {u"Status", LVCFMT_LEFT, 80, Field::kStatus, Cell::kStatus, false},
    {u"Account ID", LVCFMT_LEFT, -1, Field::kAccountId, Cell::kText, true},
    {u"Account Name", LVCFMT_LEFT, -1, Field::kAccountName, Cell::kPlain, false},
    {u"Stock Code", LVCFMT_LEFT, -1, Field::kStockCode, Cell::kText, true},
    {u"Withdrawal", LVCFMT_RIGHT, -1, Field::kWithdrawal, Cell::kQuantity, false},
    {u"Deposit", LVCFMT_RIGHT, -1, Field::kDeposit, Cell::kQuantity, false},
    {u"RequestBy", LVCFMT_LEFT, -1, Field::kRequestBy, Cell::kPlain, true},
    {u"Date", LVCFMT_LEFT, -1, Field::kDate, Cell::kText, false},
    {u"App/Rej By", LVCFMT_LEFT, -1, Field::kApprovedBy, Cell::kPlain, true},
    {u"App/Rej Date Time", LVCFMT_LEFT, -1, Field::kApprovedAt, Cell::kPlain, false},
    {u"Details", LVCFMT_LEFT, -1, Field::kDetails, Cell::kPlain, true},
    {u"Remark", LVCFMT_LEFT, -1, Field::kRemark, Cell::kPlain, false},
};
// 15 for this table, the two button columns included.
constexpr int kApprovalColumnCount = static_cast<int>(std::size(kApprovalColumns));

// A button cell's command: the function it was given, for the grid and the row.
class CGridColumnButtonCommandDelegate : public CGridColumnButtonCommand {
 public:
  using Function = boost::function<void(CGridListCtrlEx&, int)>;
  explicit CGridColumnButtonCommandDelegate(Function function) : m_fnExecute(function) {}
  ~CGridColumnButtonCommandDelegate() override { m_fnExecute.clear(); }

  // Calling an empty boost::function throws, so a command made without a function does nothing
  // instead.
  void Execute(CGridListCtrlEx& grid, int row) override {
    if (m_fnExecute) m_fnExecute(grid, row);
  }

 private:
  Function m_fnExecute;
};

// Both button columns share one handler: the pane and the `approve` flag are bound here, while the
// grid and the row are filled in at the click. The pane is bound as a bare pointer, so the column
// must not be used after the pane is gone.
CGridColumnTrait* ApprovalButton(InstrumentVoucherApprovalPane* pane, bool approve) {
  auto* trait = ApprovalButtonCell::CreateInstance();
  trait->SetCommand(boost::make_shared<CGridColumnButtonCommandDelegate>(
      boost::bind(&InstrumentVoucherApprovalPane::OnHandleClick, pane, _1, _2, approve)));
  LOGFONTW font = account::CashVoucherHeavyFont();
  trait->SetFont(&font);
  trait->SetRowColor(RGB(0, 0, 0), approve ? RGB(153, 204, 0) : RGB(255, 89, 89));
  return trait;
}

// A voucher that can be handled shows a caption in both columns. Once it can't, only the column
// whose decision was sent shows the handling text: after an approval is sent, the approve cell
// reads as being handled and the reject cell is blank. A voucher with neither mark is blank in
// both.
CString ApprovalCaption(const InstrumentVoucher& voucher, bool approve) {
  if (voucher.CanHandle()) {
    return account::LoadAccountString(approve ? account::kApproveCaptionText : account::kRejectCaptionText);
  }
  if (approve ? voucher.IsApproveSent() : voucher.IsRejectSent()) {
    return account::LoadAccountString(account::kHandlingCaptionText);
  }
  return CString();
}

}  // namespace

IMPLEMENT_DYNCREATE(InstrumentVoucherApprovalPane, CPaneDialog)

BEGIN_MESSAGE_MAP(InstrumentVoucherApprovalPane, CPaneDialog)
  ON_WM_CREATE()
  ON_MESSAGE(WM_INITDIALOG, &InstrumentVoucherApprovalPane::HandleInitDialog)
  ON_WM_SIZE()
END_MESSAGE_MAP()

InstrumentVoucherApprovalPane::InstrumentVoucherApprovalPane() : m_pMode(new InstrumentVoucherApprovalMode) {}

InstrumentVoucherApprovalPane::~InstrumentVoucherApprovalPane() {
  account::ReleaseGridModeBehindGridWork(&m_wndList, std::move(m_pGridMode));
}

// The FALSE creates the pane without a gripper.
BOOL InstrumentVoucherApprovalPane::Create(LPCWSTR title, CWnd* parent, UINT style, UINT id) {
  return CPaneDialog::Create(title, parent, FALSE, kTemplate, style, id);
}

void InstrumentVoucherApprovalPane::DoDataExchange(CDataExchange* pDX) {
  CPaneDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kListControl, m_wndList);
}

// Returning -1 makes the window's creation fail, as the base class asked. The frame class is set
// this early because it is used when the pane is put into a floating frame.
int InstrumentVoucherApprovalPane::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CPaneDialog::OnCreate(lpCreateStruct) == -1) return -1;
  SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCaptionFrameWnd));
  return 0;
}

void InstrumentVoucherApprovalPane::OnSize(UINT nType, int cx, int cy) {
  CPaneDialog::OnSize(nType, cx, cy);
  FitListToPane(*this, m_wndList);
}

// The order matters: OnListUpdate and OnVoucherUpdate drop what they are given while there is no
// grid mode, so InitGrid comes before the callbacks, and the request comes after both.
LRESULT InstrumentVoucherApprovalPane::HandleInitDialog(WPARAM wParam, LPARAM lParam) {
  CPaneDialog::HandleInitDialog(wParam, lParam);
  InitGrid();
  m_pMode->SetVoucherCallback(boost::bind(&InstrumentVoucherApprovalPane::OnVoucherUpdate, this, _1));
  m_pMode->SetListCallback(boost::bind(&InstrumentVoucherApprovalPane::OnListUpdate, this, _1));
  // InitGrid fitted the columns with the earlier font, so they are fitted again after the
  // configured one is made.
  m_wndList.CreateViewListFont(static_cast<int>(CConfigData::GetInstance()->GetFontSizeString()));
  m_wndList.FitAllColumns(FALSE);
  m_pMode->RequestList();
  return 1;
}

void InstrumentVoucherApprovalPane::InitGrid() {
  // A second set-up replaces the first mode; the grid takes the new one before it goes.
  auto mode = std::make_unique<GridMode>(new CGridTaskAsynProcessStrategy);
  m_wndList.SetMode(mode.get());
  m_pGridMode = std::move(mode);
  m_wndList.SetMultiColumnsSorter();
  m_pGridMode->SetGetItemTextFunc([this](Voucher voucher, int column) {
    CString text;
    GetCellText(voucher, column, text);
    return text;
  });
  m_wndList.SetCellMargin(1.2);
  m_wndList.InsertHiddenLabelColumn();
  // The same two greys as in the client view and the history pane, but in the opposite order.
  m_wndList.SetRowColor(RGB(225, 231, 232), RGB(183, 196, 198));
  const auto status = boost::make_shared<InstrumentVoucherStatusColumnStrategy<InstrumentVoucherApprovalPane>>(this);
  // The last argument makes the trait for a button column from its field: kApproveButton gives the
  // approving button, the other button field the rejecting one.
  account::InsertInstrumentVoucherColumns(
      m_wndList, kApprovalColumns, kApprovalColumnCount, status,
      [this](Field field) { return ApprovalButton(this, field == Field::kApproveButton); });
  ReloadHeadings();
  m_wndList.FitAllColumns(TRUE);
  // Comes last, when the columns, their headings and their first widths are in place.
  account::SetupCashVoucherColumnProfile(m_wndList, u"list\\InstrumentVoucherApprovalList");
}

void InstrumentVoucherApprovalPane::ReloadHeadings() {
  account::SetCashVoucherHeadings(m_wndList, account::LoadAccountString(account::kInstrumentApprovalHeadingsText),
                                  kApprovalColumnCount);
}

// The button captions need no reload here, because ApprovalCaption loads its text each time a cell
// is asked for.
void InstrumentVoucherApprovalPane::SetLang() {
  if (GetSafeHwnd() == nullptr) return;
  ReloadHeadings();
  m_wndList.OnLangChange();
  m_wndList.FitAllColumns(TRUE);
}

// Columns 1 and 2 are buttons, whose caption depends on the voucher's state; the others take the
// text of their field. A null voucher or a column outside 1 to 15 leaves `text` as it was.
void InstrumentVoucherApprovalPane::GetCellText(const Voucher& voucher, int column, CString& text) const {
  if (!voucher || column < 1 || column > kApprovalColumnCount) return;
  const Field field = kApprovalColumns[column - 1].field;
  if (field == Field::kApproveButton || field == Field::kRejectButton) {
    text = ApprovalCaption(*voucher, field == Field::kApproveButton);
  } else {
    text = account::InstrumentVoucherCellText(*voucher, field);
  }
}

// Also gives a null voucher before InitGrid has made the grid mode, so callers have one test for
// "no such row".
Voucher InstrumentVoucherApprovalPane::GetVoucherAt(int row) const {
  if (!m_pGridMode || row < 0 || row >= m_pGridMode->GetItemCount()) return Voucher();
  return m_pGridMode->GetItemAt(row);
}

void InstrumentVoucherApprovalPane::OnListUpdate(boost::shared_ptr<InstruemtVoucherContain> vouchers) {
  if (m_pGridMode) m_pGridMode->SetVouchers(vouchers);
}

void InstrumentVoucherApprovalPane::OnVoucherUpdate(Voucher voucher) {
  if (m_pGridMode) m_pGridMode->PutVoucher(voucher);
}

// The shared pointer keeps the voucher alive while the message box is open, even if a new list
// replaces the rows meanwhile. A voucher that can't be handled, such as one already decided, ends
// the click without a question.
void InstrumentVoucherApprovalPane::OnHandleClick(CGridListCtrlEx& grid, int row, bool approve) {
  const Voucher voucher = GetVoucherAt(row);
  if (!voucher || !voucher->CanHandle()) return;
  const CString title =
      account::LoadAccountString(approve ? account::kApproveConfirmTitleText : account::kRejectConfirmTitleText);
  const CString text = account::LoadAccountString(approve ? account::kApproveConfirmText : account::kRejectConfirmText);
  // Only a result of 1, the OK button's id, goes on; any other answer leaves the voucher and the
  // row as they are.
  if (TrvMessageBox(grid.GetParent(), title.GetString(), text.GetString(), nullptr, CSize(229, 110),
                    kTrvMessageBoxConfirm, 1) != 1) {
    return;
  }
  // From here on the voucher is found by its number, because the row may have moved while the box
  // was open. The bind stores its own copy of the number, so the callback can be called after this
  // method has returned.
  const std::string voucher_no = voucher->GetVoucherNo();
  const auto refused = boost::bind(&InstrumentVoucherApprovalPane::OnDecisionRefused, this, voucher_no);
  // A false result means that the decision was not taken on: the user gets a message and the
  // method ends before the row is marked, so both buttons stay usable.
  if (!m_pMode->HandleVoucher(voucher, approve, refused)) {
    TrvMessageBox(grid.GetParent(), title.GetString(),
                  account::LoadAccountString(account::kInstrumentVoucherTooLongText).GetString(), nullptr,
                  CSize(229, 110), kTrvMessageBoxOk, 1);
    return;
  }
  // SetAction stores 1 for an approval and 2 for a rejection and returns 1. Inside the function
  // `row` is the voucher, not the row number of the click.
  m_pGridMode->ChangeVoucher(voucher_no, [approve](InstrumentVoucher& row) { return row.SetAction(approve); });
}

// InstrumentVoucher::Clone sets m_nAction to 0, so a function that alters nothing and returns 1 is
// enough to clear the mark, and the captions go back to what the status allows.
void InstrumentVoucherApprovalPane::OnDecisionRefused(const std::string& voucher_no) {
  // The clone swapped in carries no mark.
  if (m_pGridMode) m_pGridMode->ChangeVoucher(voucher_no, [](InstrumentVoucher&) { return 1; });
}

// The list is closed before the mode is added; the mode goes in as a bare pointer and still
// belongs to m_pMode.
void InstrumentVoucherApprovalPane::GetVistors(std::vector<void*>& visitors) {
  m_wndList.Close(visitors);
  visitors.push_back(m_pMode.get());
}
