/*
 * Shows the split requests that wait for a decision and lets the user approve or reject them. At
 * start it sets up the grid, binds the request object's three handlers, then asks for the waiting
 * list and registers for pushes. Lists, pushes and refusals change the rows through the grid mode,
 * which finds a row by its order number, trade number and sequence number. A decision marks the
 * row as sending before it goes out; a refusal puts it back to waiting, and a push brings the
 * final status.
 */
#include "child_order/split_order_approval_pane.h"

#include <memory>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "approval/split_approval_columns.h"
#include "child_order/split_approval_button_cells.h"
#include "child_order/split_order_approval_request.h"
#include "child_order/split_order_color_strategies.h"
#include "child_order/split_texts.h"
#include "common_api/module_messages.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "mfc/settings_store.h"
#include "module/child_order_ids.h"
#include "shared_controls/approval_grid.h"
#include "shared_controls/fit_list_to_pane.h"
#include "ui/grid/grid_sorter.h"
#include "ui/grid/grid_task_process_strategy.h"
#include "ui/grid/list_status.h"
#include "ui/panes/pane_messages.h"
#include "ui/panes/pane_state_key.h"
#include "ui/panes/popup_frames.h"
#include "win32/gdi.h"
#include "win32/listview.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

namespace {

using Item = boost::shared_ptr<CSplitOrderApprovalItem>;

// The name under which the list's state is both saved and loaded; changing it makes states already
// stored unreadable.
constexpr LPCWSTR kListValue = u"SplitOrderApprovalList";

// The order is shared by three things: kColumns at index column - 1, the tokens of the headings
// text, and RequestFieldText at column - kStatusColumn. From the status column on, a column moved
// here alone shows another field's text under its heading.
enum Column {
  kApproveColumn = 1,
  kRejectColumn,
  kStatusColumn,
  kFromOrderNoColumn,
  kFromTradeNoColumn,
  kFromAccountColumn,
  kFromAccountNameColumn,
  kToAccountColumn,
  kToAccountNameColumn,
  kSymbolColumn,
  kBuySellColumn,
  kFillPriceColumn,
  kFillQtyColumn,
  kSplitQtyColumn,
  kSalesRepColumn,
  kFromDealNoColumn,
  kRequestByColumn,
  kHandlingAEColumn,
  kRequestDateTimeColumn,
  kCommentColumn,
  kAppRejByColumn,
  kAppRejDateTimeColumn,
  kColumnCount
};

// One column's set-up; both button columns have a fixed width of 80 and an empty heading.
struct ColumnSetup {
  const char16_t* heading;
  int format;
  int width;
};

// The English headings, formats and widths of columns 1 to 22.
constexpr ColumnSetup kColumns[kColumnCount - 1] = {
    {u"", LVCFMT_CENTER, 80},
    {u"", LVCFMT_CENTER, 80},
    {u"Status", LVCFMT_LEFT, -1},
    {u"From Order No", LVCFMT_LEFT, -1},
    {u"From Trade No", LVCFMT_LEFT, -1},
    {u"From Account ID", LVCFMT_LEFT, -1},
    {u"From Account Name", LVCFMT_LEFT, -1},
    {u"To Account ID", LVCFMT_LEFT, -1},
    {u"To Account Name", LVCFMT_LEFT, -1},
    {u"Symbol", LVCFMT_LEFT, -1},
    {u"Buy/Sell", LVCFMT_LEFT, -1},
    {u"Fill Price", LVCFMT_RIGHT, -1},
    {u"Fill Qty", LVCFMT_RIGHT, -1},
    {u"Split Qty", LVCFMT_RIGHT, -1},
    {u"SalesRep", LVCFMT_LEFT, -1},
    {u"From Deal No.", LVCFMT_LEFT, -1},
    {u"Request By", LVCFMT_LEFT, -1},
    {u"HandlingAE", LVCFMT_LEFT, -1},
    {u"Request DateTime", LVCFMT_LEFT, -1},
    {u"Comment", LVCFMT_LEFT, -1},
    {u"App/Rej By", LVCFMT_LEFT, -1},
    {u"App/Rej Date Time", LVCFMT_LEFT, -1},
};

// Builds a button column whose command keeps the raw pane pointer and the decision, so one command
// class serves both columns.
CGridColumnTrait* HandleButton(CSplitOrderApprovalPane* pane, bool approve) {
  auto* trait = CGridColumnSplitOrderHandleBtnTrait::CreateInstance();
  trait->SetCommand(boost::make_shared<CSplitOrderHandleGridButtonCommand>(pane, approve));
  return approval_grid::StyleDecisionButton(trait, approve);
}

// The test by which UpdateItem finds a row. It compares the request and not the pointer, because a
// new list brings new objects for the same requests; null on either side matches nothing.
bool SameRequestAs(boost::shared_ptr<const CSplitOrderApprovalItem> wanted, Item row) {
  return row && wanted && row->IsSameRequest(*wanted);
}

}  // namespace

IMPLEMENT_SERIAL(CSplitOrderApprovalPane, CPaneDialog, VERSIONABLE_SCHEMA | 3)

BEGIN_MESSAGE_MAP(CSplitOrderApprovalPane, CPaneDialog)
  ON_MESSAGE(WM_INITDIALOG, &CSplitOrderApprovalPane::HandleInitDialog)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_MESSAGE(kWmDataFeedConnected, &CSplitOrderApprovalPane::OnReconnected)
  ON_MESSAGE(WM_PANE_SETLANG, &CSplitOrderApprovalPane::OnSetLang)
  ON_MESSAGE(WM_PANE_SETFONT, &CSplitOrderApprovalPane::OnSetFontSize)
END_MESSAGE_MAP()

CSplitOrderApprovalPane::CSplitOrderApprovalPane()
    : m_pGridMode(std::make_unique<CAsynGridMode<CSplitOrderApproval>>(new CGridTaskAsynProcessStrategy)),
      m_pRequest(std::make_unique<CSplitOrderApprovalRequest>()) {}

CSplitOrderApprovalPane::~CSplitOrderApprovalPane() = default;

BOOL CSplitOrderApprovalPane::Create(LPCWSTR lpszCaption, CWnd* pParentWnd, UINT nStyle, UINT nID) {
  return CPaneDialog::Create(lpszCaption, pParentWnd, FALSE, GetDlgTemplateID(), nStyle, nID);
}

UINT CSplitOrderApprovalPane::GetDlgTemplateID() const { return child_order_ids::kApprovalTemplate; }

// Ties m_wndList to the list control of the template; the grid set-up in InitListCtrl works on
// that control.
void CSplitOrderApprovalPane::DoDataExchange(CDataExchange* pDX) {
  CPaneDialog::DoDataExchange(pDX);
  DDX_Control(pDX, child_order_ids::kApprovalList, m_wndList);
}

// Returning -1 makes Windows give up creating the pane. The frame class set here is the one used
// when the pane floats.
int CSplitOrderApprovalPane::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CDockablePane::OnCreate(lpCreateStruct) == -1) return -1;
  SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCaptionFrameWnd));
  return 0;
}

void CSplitOrderApprovalPane::OnSize(UINT nType, int cx, int cy) {
  CBasePane::OnSize(nType, cx, cy);
  FitListToPane(*this, m_wndList);
}

// The order matters: the grid must be ready and the handlers bound before the list is asked for,
// or a reply would find nowhere to go. Language and font come last because they work on the
// columns that InitListCtrl inserts.
LRESULT CSplitOrderApprovalPane::HandleInitDialog(WPARAM wParam, LPARAM lParam) {
  CPaneDialog::HandleInitDialog(wParam, lParam);
  InitListCtrl();
  m_pRequest->SetListHandler(boost::bind(&CSplitOrderApprovalPane::OnSplitOrderListUpdate, this, _1));
  m_pRequest->SetPushHandler(boost::bind(&CSplitOrderApprovalPane::OnCreditOrderPushUpdate, this, _1));
  m_pRequest->SetHandleErrorHandler(boost::bind(&CSplitOrderApprovalPane::OnSplitOrderHandleErr, this, _1));
  m_pRequest->RequestWaitingList();
  m_pRequest->RegisterSplitPush();
  const int language = CConfigData::GetInstance()->GetLangue();
  // A language number outside 0 to 2 is passed over; the headings that InitListCtrl has loaded
  // then stay.
  if (language >= 0 && language <= 2) SetLang(language);
  SetFont(static_cast<int>(CConfigData::GetInstance()->GetFontSizeString()));
  return 1;
}

// Connects the list to its mode, tells the mode how to key, read and match rows, then inserts
// columns 1 to 22. The columns that need more than plain text or default sorting are picked out in
// the switch.
void CSplitOrderApprovalPane::InitListCtrl() {
  m_wndList.SetMode(m_pGridMode.get());
  // A request's key: what IsSameRequest compares, which a push never changes.
  m_pGridMode->SetItemKeyFunc([](Item row) {
    // The separator is a character not expected in order numbers; it keeps order 12 with trade 3
    // apart from order 1 with trade 23, which would otherwise both begin with 123.
    if (!row) return CString();
    CString seq;
    seq.Format(u"%d", row->m_nSplitSeqNo);
    return row->m_strFromOrderNo + u'\x01' + row->m_strFromTradeNo + u'\x01' + seq;
  });
  m_pGridMode->SetGetItemTextFunc([this](Item row, int nCol) {
    CString text;
    GetValutAtText(row, nCol, text);
    return text;
  });
  m_pGridMode->SetItemMatchFunc([](Item kept, Item shown) { return kept && shown && kept->IsSameRequest(*shown); });
  approval_grid::PrepareList(m_wndList);
  for (int column = kApproveColumn; column < kColumnCount; ++column) {
    // Columns count from 1 and the table from 0, so the status column, 3, reads kColumns[2].
    const ColumnSetup& setup = kColumns[column - 1];
    CGridColumnTrait* trait = nullptr;
    CGridSorter* sorter = nullptr;
    switch (column) {
      case kApproveColumn:
      case kRejectColumn:
        trait = HandleButton(this, column == kApproveColumn);
        break;
      case kStatusColumn:
        trait =
            approval_grid::ColouredCell(boost::make_shared<CSplitOrderApprovalGridStatusColumnStrategy>(this), false);
        break;
      case kBuySellColumn:
        trait = CGridColumnTraitStrategyRowColor<CGridColumnTraitText>::CreateInstance(
            boost::make_shared<CSplitOrderApprovalGridBuyOrSellColumnStrategy>(
                boost::bind(&CSplitOrderApprovalPane::GetSplitOrderApprovalItem, this, _1)));
        break;
      case kFillPriceColumn:
        // Prices, quantities and date-times get sorters of their own because as plain text 100
        // would come before 20.
        sorter = CGridSorterPrice::CreateInstance();
        break;
      case kFillQtyColumn:
      case kSplitQtyColumn:
        sorter = CGridSorterQty::CreateInstance();
        break;
      case kRequestDateTimeColumn:
        sorter = CGridSorterDateTime::CreateInstance();
        break;
      default:
        break;
    }
    m_wndList.InsertColumnTrait(column, setup.heading, setup.format, setup.width, column - 1, trait, nullptr, sorter);
  }
  // The translated headings go in before the widths are fitted, so that the fit measures the
  // headings the user will see.
  DoSetLang();
  m_wndList.FitAllColumns(TRUE);
  approval_grid::KeepColumnProfiles(m_wndList, CString(u"list\\SplitOrderApprovalList"));
}

// Tries the resource manager first and the module's own text second; if both are empty the present
// headings stay. The text holds one token a column, parted by bars.
void CSplitOrderApprovalPane::DoSetLang() {
  WCHAR buffer[CResMgr::kResStringBufferChars] = {};
  CResMgr::GetInstance()->LoadResString(child_order_ids::kApprovalHeadingsText, buffer);
  CString text(buffer);
  if (text.IsEmpty()) text = LoadResText(child_order_ids::kApprovalHeadingsText);
  if (text.IsEmpty()) return;
  int position = 0;
  for (int column = kApproveColumn; column < kColumnCount; ++column) {
    // Tokenize skips empty tokens, so a column without a heading has to be written as a single
    // space between bars. From " | |Status" columns 1 and 2 get a space, made empty here, and
    // column 3 gets Status; with nothing between the bars, Status would land on column 1.
    CString token = text.Tokenize(u"|", position);
    if (token == u" ") token.Empty();
    m_wndList.SetColumnHeading(column, token);
    // The position turns negative only on the call that finds no further token. A text with 21
    // tokens thus sets column 22 to an empty heading before the loop ends; with a shorter text,
    // the columns after that one keep theirs.
    if (position < 0) break;
  }
}

// Hands out the row as const, so that the buttons and colour strategies can read it while changes
// go through the grid mode. Callers test the result for null.
boost::shared_ptr<const CSplitOrderApprovalItem> CSplitOrderApprovalPane::GetSplitOrderApprovalItem(int nRow) const {
  return m_pGridMode->GetItemAt(nRow);
}

// Gives the buttons a caption only while the row is waiting, so they go blank once a decision is
// sent. Other columns are shifted to field numbers: fill price, column 12, becomes field 9, while
// column 0 becomes -3 and so an empty text.
void CSplitOrderApprovalPane::GetValutAtText(Row row, int nCol, CString& text) {
  if (!row) return;
  switch (nCol) {
    case kApproveColumn:
      text = row->IsWaiting() ? LoadResText(child_order_ids::kApproveCaptionText) : CString();
      break;
    case kRejectColumn:
      text = row->IsWaiting() ? LoadResText(child_order_ids::kRejectCaptionText) : CString();
      break;
    default:
      text = split_columns::RequestFieldText(*row, nCol - kStatusColumn);
      break;
  }
}

// Called once the user has confirmed. An accepted decision brings no change from its reply; the
// row shows as sending until a push or a fresh list gives its new status.
void CSplitOrderApprovalPane::HandleSplitOrder(boost::shared_ptr<const CSplitOrderApprovalItem> row, bool approve) {
  // The row is marked as sending before the request leaves, so that a refusal, which gives
  // the row back, always comes after the mark in the mode's queue.
  m_pGridMode->UpdateItem(boost::bind(&SameRequestAs, row, _1), [](Item item) { return item->BeginHandle(); });
  m_pRequest->RequestHandle(row, approve);
}

// Receives a whole waiting list, with prices already formatted, and hands it to the mode as its
// new data.
void CSplitOrderApprovalPane::OnSplitOrderListUpdate(boost::shared_ptr<CSplitOrderApproval> list) {
  m_pGridMode->SetData(list);
}

// A push for a request on view changes that row's status and approver details in place; one for an
// unknown request is offered as a new row, whatever its status.
void CSplitOrderApprovalPane::OnCreditOrderPushUpdate(Row row) {
  if (!row) return;
  // The keyed road: a burst of pushes looks only at the rows of each request's key and hands
  // the rows to the window once.
  m_pGridMode->UpdateOrAddItem(
      row, [](Item shown, Item pushed) { return shown && shown->IsSameRequest(*pushed); },
      [](Item shown, Item pushed) { return shown->UpdateFromPush(*pushed) ? 1 : 0; }, [](Item) { return true; });
}

// Gives a refused row its buttons back. The row is looked up again by its request, since the list
// may have been replaced while the decision was on its way.
void CSplitOrderApprovalPane::OnSplitOrderHandleErr(boost::shared_ptr<const CSplitOrderApprovalItem> row) {
  m_pGridMode->UpdateItem(boost::bind(&SameRequestAs, row, _1), [](Item item) { return item->CancelHandle(); });
}

// After the data feed returns, the waiting list is asked for again to pick up changes missed while
// it was down. The rows on view are not cleared first.
LRESULT CSplitOrderApprovalPane::OnReconnected(WPARAM, LPARAM) {
  m_pRequest->RequestWaitingList();
  return 0;
}

// Unlike the message handler, this empties the list window at once, before the new list is asked
// for.
void CSplitOrderApprovalPane::Reconnected() {
  m_wndList.SendMessage(LVM_DELETEALLITEMS, 0, 0);
  m_pRequest->RequestWaitingList();
}

// The number is not used: DoSetLang takes whatever texts the resources now give, so the language
// must have been switched there beforehand.
void CSplitOrderApprovalPane::SetLang(int) {
  DoSetLang();
  m_wndList.OnLangChange();
}

LRESULT CSplitOrderApprovalPane::OnSetLang(WPARAM wParam, LPARAM) {
  SetLang(static_cast<int>(wParam));
  return 0;
}

// The columns are fitted after the font is set because the width of their texts depends on it.
void CSplitOrderApprovalPane::SetFont(int size) {
  m_wndList.CreateViewListFont(size);
  m_wndList.FitAllColumns(FALSE);
}

LRESULT CSplitOrderApprovalPane::OnSetFontSize(WPARAM wParam, LPARAM) {
  SetFont(static_cast<int>(wParam));
  return 0;
}

void CSplitOrderApprovalPane::OnCustomerSettingChange() { m_wndList.OnCustomSettingChange(); }

// The request object's address is what its handles carry in m_pVistor, so that address, and not
// the pane's, is reported here.
void CSplitOrderApprovalPane::GetVistors(std::vector<void*>& visitors) {
  visitors.push_back(m_pRequest.get());
  m_wndList.Close(visitors);
}

// SaveState and LoadState both build their key here, which keeps the written and the read location
// the same.
CString CSplitOrderApprovalPane::GetSectionStr(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  return widget_panes::PaneStateKey(*this, u"SplitOrderApprovalPane", lpszProfileName, nIndex, uiID);
}

// Opens the store for writing. If the list's status can't be had, nothing is written for it, but
// the pane's own docking state is still saved.
BOOL CSplitOrderApprovalPane::SaveState(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  CSettingsStoreSP store;
  CSettingsStore& settings = store.Create(FALSE, FALSE);
  if (settings.CreateKey(GetSectionStr(lpszProfileName, nIndex, uiID).GetString())) {
    CString status;
    if (COMFUN4CTL::GetListStatus(&m_wndList, status)) settings.Write(kListValue, status.GetString());
  }
  return CDockablePane::SaveState(lpszProfileName, nIndex, uiID);
}

// Opens the store read-only. Without a saved key the list keeps its present layout, and the
// docking state is loaded in either case.
BOOL CSplitOrderApprovalPane::LoadState(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  CSettingsStoreSP store;
  CSettingsStore& settings = store.Create(FALSE, TRUE);
  if (settings.Open(GetSectionStr(lpszProfileName, nIndex, uiID).GetString())) {
    CString status;
    settings.Read(kListValue, status);
    COMFUN4CTL::SetListStatus(&m_wndList, status);
  }
  return CDockablePane::LoadState(lpszProfileName, nIndex, uiID);
}
