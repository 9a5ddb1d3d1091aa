/*
 * Shows the audit trail in a paged grid, filtered by user, account, order, date and action.
 * Opening the dialog sets up the grid and asks for the action names; the request button then sends
 * the filter through the list mode. The answer comes back through the callback set in
 * OnInitDialog, is kept whole in m_pResult, and is cut into pages from there without asking again.
 * The request button is disabled while a request is out and enabled by the answer.
 */
#include "monitor/audit_trail_pane.h"

#include <algorithm>
#include <memory>

#include <boost/make_shared.hpp>

#include "config_store/config_data.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "monitor/monitoring_texts.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/replies/audit_bank_notice_replies.h"
#include "ui/grid/grid_task_process_strategy.h"
#include "ui/grid/multi_grid_list_ctrl_manager_profile.h"
#include "ui/panes/popup_frames.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/code_page.h"
#include "win32/listview.h"

namespace {

constexpr UINT kHeadingsText = 44660;
constexpr UINT kTooLongText = 44640;
constexpr int kColumnWidth = 100;
// In seconds, taken off the creation time: a pane made at 01:30 starts with the date of the day
// before.
constexpr time_t kLogDateLead = 7200;

// Counts from 1 because column 0 is the hidden label column that InitGrid inserts. kColumnEnd is
// therefore one more than the number of headings, and a new column needs its heading at the same
// place in kHeadings.
enum AuditColumn {
  kMessageTypeColumn = 1,
  kActionColumn,
  kTimeColumn,
  kUserColumn,
  kAccountColumn,
  kOrderColumn,
  kSessionColumn,
  kReferenceColumn,
  kDescriptionColumn,
  kColumnEnd,
};

constexpr const char16_t* kHeadings[kColumnEnd - 1] = {
    u"Message Type", u"Action",  u"Time",      u"User ID",     u"Account ID",
    u"Order No.",    u"Session", u"Reference", u"Description",
};

// Converts to the system's ANSI code page, so one character may become more than one byte; the
// limits in Fits apply to this result.
std::string Narrow(const CString& text) {
  return win32::WideToMultiByte(std::u16string_view(text.GetString(), static_cast<size_t>(text.GetLength())), CP_ACP);
}

}  // namespace

IMPLEMENT_SERIAL(CAuditTrailPane, CRCPaneDialog, VERSIONABLE_SCHEMA | 3)

BEGIN_MESSAGE_MAP(CAuditTrailPane, CRCPaneDialog)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_MESSAGE(WM_INITDIALOG, &CAuditTrailPane::OnInitDialog)
  ON_BN_CLICKED(CAuditTrailPane::kRequestButton, &CAuditTrailPane::OnRequest)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CAuditTrailPane::CAuditTrailPane() : CAuditTrailPane(CTime::GetCurrentTime()) {}

CAuditTrailPane::CAuditTrailPane(CTime created)
    : m_pListMode(std::make_unique<CAuditTrailListMode>()),
      m_pGridMode(std::make_unique<CAsynGridMode<CAuditTrailList>>(new CGridTaskAsynProcessStrategy)),
      m_LogDate(created - CTimeSpan(kLogDateLead)),
      m_Pager(this),
      m_Sender([](const Handle& handle) { handle->Request(); }) {}

// The callback captures this, so it is cleared before anything is taken down. The explicit resets
// fix the order, grid mode before list mode, whatever the order of the members' declarations.
CAuditTrailPane::~CAuditTrailPane() {
  m_pListMode->SetCallback({});
  m_pGridMode.reset();
  m_pListMode.reset();
}

// Two senders are in use: the pane's own for the action names and the list mode's for the trail.
// Both must be replaced, or one kind of request would still go out.
void CAuditTrailPane::SetSenderForTesting(CAuditTrailListMode::Sender sender) {
  m_Sender = sender;
  m_pListMode->SetSenderForTesting(sender);
}

void CAuditTrailPane::DoDataExchange(CDataExchange* pDX) {
  CRCPaneDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kGrid, m_wndGrid);
  DDX_Text(pDX, kUserEdit, m_strUserID);
  DDX_Text(pDX, kAccountEdit, m_strAccountID);
  DDX_Text(pDX, kOrderEdit, m_strOrderNo);
  DDX_Control(pDX, kLogDatePicker, m_LogDatePicker);
  DDX_Control(pDX, kActionBox, m_ActionBox);
  DDX_Control(pDX, kFilterGroup, m_FilterFrame);
}

int CAuditTrailPane::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CRCPaneDialog::OnCreate(lpCreateStruct) == -1) return -1;
  SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCaptionFrameWnd));
  return 0;
}

LRESULT CAuditTrailPane::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  // Runs the data exchange that binds the controls, so the date picker, the grid and the filter
  // frame can be used only after it.
  HandleInitDialog(wParam, lParam);
  m_LogDatePicker.SetTime(&m_LogDate);
  InitGrid();
  m_pListMode->SetCallback([this](boost::shared_ptr<CAuditTrailList> list) { OnListUpdate(list); });
  CConfigData* config = CConfigData::GetInstance();
  // Comes after InitGrid because it rewrites the headings of columns that must already exist.
  SetLang(config->GetLangue());
  SetFont(static_cast<int>(config->GetFontSizeString()));
  CRect frame;
  m_FilterFrame.GetWindowRect(&frame);
  ScreenToClient(&frame);
  // The filter frame was converted to the dialog's client coordinates first, so the pager sits 20
  // pixels to its right and 22 above its bottom edge.
  m_Pager.Create(CPoint(frame.right + 20, frame.bottom - 22), this);
  m_Pager.SetProperty(1, 1);
  m_Pager.SetBitmaps();
  RequestActionList();
  return TRUE;
}

void CAuditTrailPane::InitGrid() {
  m_wndGrid.SetMode(m_pGridMode.get());
  m_wndGrid.EnableSortColumn(false);
  m_wndGrid.SetCellMargin(1.2);
  m_wndGrid.SetRowColor(RGB(183, 196, 198), RGB(225, 231, 232));
  m_wndGrid.InsertHiddenLabelColumn();
  for (int column = kMessageTypeColumn; column < kColumnEnd; ++column) {
    const int format = column == kDescriptionColumn ? LVCFMT_LEFT : LVCFMT_CENTER;
    // The headings have no entry for the hidden column, so column 1 takes kHeadings[0].
    m_wndGrid.InsertColumnTrait(column, kHeadings[column - 1], format, kColumnWidth, column - 1, nullptr);
  }
  LoadHeadings();
  m_wndGrid.FitAllColumns(TRUE);
  m_pGridMode->SetGetItemTextFunc([this](Item item, int column) {
    CString text;
    GetItemText(item, column, text);
    return text;
  });
  auto* profile = new CMultiGridListCtrlManagerProfile(CString(u"list\\CAuditTrailList"));
  profile->AddColumnProfile(CString(u"Default"));
  profile->AddColumnProfile(CString(u"Special"));
  m_wndGrid.SetupColumnConfig(profile);
}

void CAuditTrailPane::LoadHeadings() {
  monitor::SetColumnHeadings(m_wndGrid, monitor::LanguageText(kHeadingsText), kColumnEnd - 1);
}

void CAuditTrailPane::GetItemText(Item item, int column, CString& text) const {
  // Without an item the text stays as the caller passed it; InitGrid's function passes an empty
  // one, giving a blank cell.
  if (!item) return;
  switch (column) {
    case kMessageTypeColumn:
      text = monitor::WideText(item->m_strMessageType);
      break;
    case kActionColumn:
      text = monitor::WideText(item->m_strAction);
      break;
    case kTimeColumn:
      text = monitor::WideText(item->m_strUpdateDateTime);
      break;
    case kUserColumn:
      text = monitor::WideText(item->m_strRequestBy);
      break;
    case kAccountColumn:
      text = monitor::WideText(item->m_strAccountID);
      break;
    case kOrderColumn:
      text = monitor::WideText(item->m_strOrderNo);
      break;
    case kSessionColumn:
      text = monitor::WideText(item->m_strSession);
      break;
    case kReferenceColumn:
      text = monitor::WideText(item->m_strReference);
      break;
    case kDescriptionColumn:
      text = monitor::WideText(item->m_strDescription);
      break;
    default:
      break;
  }
}

void CAuditTrailPane::RequestActionList() {
  // The number travels in the callback and is compared with m_nActionRequest when the answer's
  // closure runs, so only the latest request may fill the box.
  const int number = ++m_nActionRequests;
  m_nActionRequest = number;
  auto handle = CAPI_audit_trail_action_list::CreateInstance();
  handle->m_pVistor = this;
  handle->m_fnCallback = [this, number](const Handle& answered, Closure* out) {
    OnActionListResponse(answered, number, out);
  };
  if (m_Sender) m_Sender(handle);
}

void CAuditTrailPane::OnActionListResponse(const Handle& handle, int number, Closure* out) {
  if (!handle) return;
  if (handle->m_pRspError != nullptr) throw new CAPIException(handle->m_pRspError->ErrNo);
  const auto* reply = dynamic_cast<const AuditTrailActionListRsp*>(handle->m_pAPIStruct);
  // With no names, no closure is set and the box keeps what it holds.
  if (reply == nullptr || reply->TotalItem <= 0 || out == nullptr) return;
  auto names = boost::make_shared<CApiDataActionList>();
  names->Load(reply);
  *out = [this, number, names] {
    // The closure runs later than the answer arrives, and the box may have no window by then.
    if (m_ActionBox.GetSafeHwnd() == nullptr) return;
    if (names->empty() || number != m_nActionRequest) return;
    // The choice is carried over by position, not by name: entry 3 is selected again as entry 3.
    // With nothing selected before, entry 0, ALL, is taken.
    const int selected = m_ActionBox.GetCurSel();
    m_ActionBox.ResetContent();
    m_ActionBox.InsertString(0, u"ALL");
    for (const CString& name : *names) m_ActionBox.AddString(name.GetString());
    if (m_ActionBox.GetCount() > 0) m_ActionBox.SetCurSel(selected >= 0 ? selected : 0);
  };
}

void CAuditTrailPane::EnableRequest(bool enable) {
  if (CWnd* button = GetDlgItem(kRequestButton)) button->EnableWindow(enable ? TRUE : FALSE);
}

void CAuditTrailPane::OnRequest() {
  // Fetches the three edit texts. The date picker is bound as a control only, so its time is read
  // separately.
  UpdateData(TRUE);
  m_LogDatePicker.GetTime(m_LogDate);
  AuditTrailFilter filter;
  filter.user = Narrow(m_strUserID);
  filter.account = Narrow(m_strAccountID);
  filter.order = Narrow(m_strOrderNo);
  filter.logDate = Narrow(m_LogDate.Format(u"%Y-%m-%d"));
  if (!CAuditTrailListMode::Fits(filter)) {
    // A cut number could name another account or order: nothing goes out.
    TrvMessageBox(this, u"", monitor::LanguageText(kTooLongText), nullptr, CSize(0, 0), kTrvMessageBoxOk, TRUE);
    return;
  }
  // Done after the length check, so a refused filter leaves the earlier rows on show.
  m_wndGrid.SendMessage(LVM_DELETEALLITEMS, 0, 0);
  EnableRequest(false);
  const int selected = m_ActionBox.GetCurSel();
  if (selected < 0) {
    // Nothing is selected while the box is still empty. No request goes out then, so no answer
    // would enable the button again.
    EnableRequest(true);
    return;
  }
  CString action;
  m_ActionBox.GetLBText(selected, action);
  filter.action = Narrow(action);
  m_pListMode->Request(filter);
  m_wndGrid.FitAllColumns(TRUE);
}

// Called through the list mode with the latest answer. An empty list goes the whole way too: it
// clears the grid and enables the button.
void CAuditTrailPane::OnListUpdate(boost::shared_ptr<CAuditTrailList> list) {
  if (!list) return;
  m_pResult = list;
  const int count = static_cast<int>(list->size());
  // Rounds up, so a part-filled last page counts: if kPageRows were 50, 100 rows would make 2
  // pages and 101 would make 3.
  m_Pager.SetProperty((count + kPageRows - 1) / kPageRows, 1);
  ShowPage(0);
  EnableRequest(true);
}

// Needs m_pResult to be set. Pages count from 0; with 50 rows a page, page 2 of 120 rows shows
// rows 100 to 119.
void CAuditTrailPane::ShowPage(int page) {
  const int count = static_cast<int>(m_pResult->size());
  const int first = page * kPageRows;
  // Page 0 of an empty result passes, so that the grid is given an empty list and shows no old
  // rows.
  if (page < 0 || (first >= count && count > 0)) return;
  auto rows = boost::make_shared<CAuditTrailList>();
  rows->assign(m_pResult->begin() + first, m_pResult->begin() + std::min(count, first + kPageRows));
  m_pGridMode->SetData(rows);
}

void CAuditTrailPane::OnPageChanged(int nPage) {
  // The pager can call before the first answer, when there is no result for ShowPage to cut from.
  if (!m_pResult || m_pResult->empty()) {
    EnableRequest(true);
    return;
  }
  ShowPage(nPage);
}

void CAuditTrailPane::SetLang(int language) {
  CRCPaneDialog::SetLang(language);
  LoadHeadings();
  m_wndGrid.OnLangChange();
}

void CAuditTrailPane::SetFont(int size) {
  m_wndGrid.CreateViewListFont(size);
  m_wndGrid.FitAllColumns(FALSE);
}

void CAuditTrailPane::OnSize(UINT nType, int cx, int cy) {
  CRCPaneDialog::OnSize(nType, cx, cy);
  // A size message can come before the data exchange has bound the grid.
  if (m_wndGrid.GetSafeHwnd() == nullptr) return;
  CRect grid;
  m_wndGrid.GetWindowRect(&grid);
  ScreenToClient(&grid);
  CRect client;
  GetClientRect(&client);
  // The grid keeps its top left corner and takes the rest of the client area, less 5 pixels at the
  // right.
  m_wndGrid.MoveWindow(grid.left, grid.top, client.Width() - grid.left - 5, client.Height() - grid.top);
}

void CAuditTrailPane::OnDestroy() {
  // The list mode outlives the window until the destructor, so an answer arriving in between must
  // find no callback to a pane without controls.
  m_pListMode->SetCallback({});
  CRCPaneDialog::OnDestroy();
}

void CAuditTrailPane::GetVistors(std::vector<void*>& visitors) {
  // Both objects are named as visitors in requests: the pane for the action names, the list mode
  // for the trail.
  visitors.push_back(this);
  visitors.push_back(m_pListMode.get());
  m_wndGrid.Close(visitors);
}
